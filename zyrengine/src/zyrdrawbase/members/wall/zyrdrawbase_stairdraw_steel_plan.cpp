// The steel stair's plan with its stringers, beams, joists, plates and columns.

#include "zyrdrawbase/members/wall/stair_parts.h"

using namespace zyr;
using namespace zyr::detailing;
using namespace zyr::stairs;

namespace {

/// The two sides of the plan's middle line.
constexpr double kHalves[] = {+1, -1};

struct Bay {
    double left;
    double right;
};

/// For each landing, the clear length between its cross beams.
CArray<Bay> LandingBays(const ZYRDRAW_STAIR& stair)
{
    // Positions count from the centre of the lower landing's outer beam at 0. With landings of
    // 1200, a run of 3000 and beams 200 wide, the bays are 100 to 1100 and 4300 to 5300. A landing
    // that the stair lacks adds no bay.
    const double halfBeam = stair.ST2.dBreadth / 2;
    const double head = stair.dLanding1 + stair.dRun;
    CArray<Bay> bays;
    if (HasLowerLanding(stair))
        bays.Add({halfBeam, stair.dLanding1 - halfBeam});
    if (HasUpperLanding(stair))
        bays.Add({head + halfBeam, head + stair.dLanding2 - halfBeam});
    return bays;
}

/// From the plan's middle line to the inner face of an edge stringer.
double ClearHalfWidth(const ZYRDRAW_STAIR& stair)
{
    // The edge stringers are centred on the plan's edges, so half a breadth reaches inwards: a
    // width of 2400 and a breadth of 200 leave 1100 on either side.
    return (stair.dWidth - stair.ST1.dBreadth) / 2;
}

double LabelGap(const ZYRDRAW_STAIR& stair)
{
    return stair.ST1.dDepth / 20;
}

} // namespace

void CZyrDrawBase_StairDraw::Draw_StlStair_Floor(const ZYRDRAW_STAIR& stair)
{
    Draw_StlStair_FloorStringer(stair);
    Draw_StlStair_FloorColumn(stair);
}

// The support type decides the framing. Full stringers carry joists across the landings, and cross
// beams carry joists along them. Other types get only edge stringers and landing beams, and return
// before plates and treads.
void CZyrDrawBase_StairDraw::Draw_StlStair_FloorStringer(const ZYRDRAW_STAIR& stair)
{
    DrawEdgeStringers(stair);
    if (stair.nSupportType == StairSupport::FullStringers) {
        DrawWellStringers(stair);
        DrawCrossBeams(stair);
        DrawJoistsAcross(stair);
    } else if (stair.nSupportType == StairSupport::CrossBeams) {
        DrawCrossBeams(stair);
        DrawWellStringers(stair);
        DrawJoistsAlong(stair);
    } else {
        DrawCrossBeams(stair);
        return;
    }
    DrawLandingPlates(stair);
    DrawTreads(stair);
}

void CZyrDrawBase_StairDraw::AddLabel(int key, const CString& text, const Point& position)
{
    // The labels of the steel members and plates pass through here, so the drawing methods can ask
    // for them without testing the flag themselves.
    if (m_bLabel)
        AddText(key, text, position);
}

void CZyrDrawBase_StairDraw::DrawEdgeStringers(const ZYRDRAW_STAIR& stair)
{
    const double left = StringerStart(stair);
    const double right = StringerEnd(stair);
    const double halfBreadth = stair.ST1.dBreadth / 2;
    for (const double half : kHalves) {
        const double axis = half > 0 ? m_layout.planTop : m_layout.planBottom;
        CZyrDrawBase_Common::DrawRect(left, axis - halfBreadth, right, axis + halfBreadth, Body);
        // Subtracting towards the middle puts both labels on the inner side of their stringers.
        AddLabel(half > 0 ? LabelBelow : LabelAbove, L"ST1",
                 {(left + right) / 2, axis - half * (halfBreadth + LabelGap(stair))});
    }
}

void CZyrDrawBase_StairDraw::DrawWellStringers(const ZYRDRAW_STAIR& stair)
{
    const Layout& at = m_layout;
    const bool fullLength = stair.nSupportType == StairSupport::FullStringers;
    const double beam = stair.ST2.dBreadth;
    // These are the centre lines of the beams at either end; half a beam is taken off later so
    // that the stringer ends at their faces.
    Bay axes{at.flightStart, at.flightEnd};
    if (fullLength) {
        // Full stringers continue through the landings. Without a landing the axis moves out by a
        // whole beam, so after the cut the stringer reaches the beam's outer face: flightStart 0
        // and beam 200 give -200 + 100 = -100.
        axes = {HasLowerLanding(stair) ? at.start : at.flightStart - beam,
                HasUpperLanding(stair) ? at.end : at.flightEnd + beam};
    }
    const double breadth = (fullLength ? stair.ST1 : stair.ST3).dBreadth;
    for (const double half : kHalves) {
        const double inner = at.planMiddle + half * at.halfWell;
        // The breadth is added away from the middle, which keeps the well itself clear.
        const double outer = inner + half * breadth;
        CZyrDrawBase_Common::DrawRect(axes.left + beam / 2, inner, axes.right - beam / 2, outer,
                                      fullLength ? Body : FlightStringer);
        AddLabel(half > 0 ? LabelAbove : LabelBelow, fullLength ? L"ST1" : L"ST3",
                 {(axes.left + axes.right) / 2, outer - half * LabelGap(stair)});
    }
}

void CZyrDrawBase_StairDraw::DrawCrossBeams(const ZYRDRAW_STAIR& stair)
{
    const Layout& at = m_layout;
    const double halfBreadth = stair.ST2.dBreadth / 2;
    const auto drawBeam = [&](double x, double cutBack, StairEnd end) {
        // The cut at both ends leaves room for what the beam runs into: a column at the outer
        // ends, or the inner half of an edge stringer at the flight.
        CZyrDrawBase_Common::DrawRect(x - halfBreadth, at.planBottom + cutBack, x + halfBreadth, at.planTop - cutBack,
                                      end == StairEnd::Fixed ? FixedSupport : CrossBeam);
        AddLabel(LabelLeft, L"ST2", {x - halfBreadth, at.planMiddle});
    };
    if (HasLowerLanding(stair))
        drawBeam(at.start, HalfColumnWidth(stair), stair.nLeftEndType);
    if (HasUpperLanding(stair))
        drawBeam(at.end, HalfColumnWidth(stair), stair.nRightEndType);

    const auto drawFlightBeam = [&](double x, bool hasLanding, StairEnd end) {
        // With cross beams the flight always has a beam at each end. With full stringers it needs
        // one only where no landing beam closes that end, and that beam then shows the end's
        // support type.
        if (stair.nSupportType == StairSupport::CrossBeams)
            drawBeam(x, stair.ST1.dBreadth / 2, StairEnd::Pinned);
        else if (stair.nSupportType == StairSupport::FullStringers && !hasLanding)
            drawBeam(x, stair.ST1.dBreadth / 2, end);
    };
    drawFlightBeam(at.flightStart, HasLowerLanding(stair), stair.nLeftEndType);
    drawFlightBeam(at.flightEnd, HasUpperLanding(stair), stair.nRightEndType);
}

void CZyrDrawBase_StairDraw::DrawJoistsAcross(const ZYRDRAW_STAIR& stair)
{
    if (!HasJoists(stair))
        return;
    const Layout& at = m_layout;
    const ZYRDRAW_STAIR_STL_MEMBER& joist = stair.ST4;
    const auto drawLanding = [&](const CArray<double>& positions) {
        for (const double half : kHalves) {
            // Joists span from the outer face of the well stringer to the inner face of the edge
            // stringer, separately in each half.
            const double inner = at.planMiddle + half * (at.halfWell + stair.ST1.dBreadth);
            const double outer = at.planMiddle + half * ClearHalfWidth(stair);
            AddLabel(LabelLeft, L"ST4", {positions[0], (inner + outer) / 2});
            for (const double x : positions)
                Draw_StlStair_FloorStringer4({x, inner}, {x, outer}, joist.dBreadth, false);
        }
    };
    if (HasLowerLanding(stair))
        drawLanding(AtLeastOnePosition(at.flightStart - joist.dBreadth, -joist.dSpacing, StringerStart(stair),
                                       LongestRow(m_rcCanvas)));
    if (HasUpperLanding(stair))
        drawLanding(AtLeastOnePosition(at.flightEnd + joist.dBreadth, joist.dSpacing, StringerEnd(stair),
                                       LongestRow(m_rcCanvas)));
}

void CZyrDrawBase_StairDraw::DrawJoistsAlong(const ZYRDRAW_STAIR& stair)
{
    if (!HasJoists(stair))
        return;
    const Layout& at = m_layout;
    const double spacing = stair.ST4.dSpacing;
    const int longest = LongestRow(m_rcCanvas);
    // The rows start half a spacing to either side of the middle line, so the two joists nearest
    // to it are also one full spacing apart. With a spacing of 600 they lie 300 above and 300
    // below it.
    CArray<double> positions = PositionsBefore(at.planMiddle + spacing / 2, spacing, at.planTop - spacing / 2, longest);
    positions.Append(PositionsBefore(at.planMiddle - spacing / 2, -spacing, at.planBottom + spacing / 2, longest));
    if (positions.IsEmpty())
        return;

    for (const Bay& bay : LandingBays(stair)) {
        for (const double y : positions)
            Draw_StlStair_FloorStringer4({bay.left, y}, {bay.right, y}, stair.ST4.dBreadth, true);
        AddLabel(LabelAbove, L"ST4", {(bay.left + bay.right) / 2, positions[0]});
    }
}

void CZyrDrawBase_StairDraw::Draw_StlStair_FloorStringer4(const Point& p1, const Point& p2, double width, bool alongX)
{
    // The points are the ends of the joist's axis. That axis must run parallel to x or y as the
    // flag says, because the width is added only at right angles to it.
    const double half = width / 2;
    if (alongX)
        AddPolygon(Joist, {{p1.x, p1.y - half}, {p1.x, p1.y + half}, {p2.x, p2.y + half}, {p2.x, p2.y - half}});
    else
        AddPolygon(Joist, {{p1.x - half, p1.y}, {p1.x - half, p2.y}, {p2.x + half, p2.y}, {p2.x + half, p1.y}});
}

void CZyrDrawBase_StairDraw::DrawLandingPlates(const ZYRDRAW_STAIR& stair)
{
    const Layout& at = m_layout;
    const double outer = ClearHalfWidth(stair);
    const double inner = at.halfWell + stair.ST1.dBreadth;
    for (const Bay& bay : LandingBays(stair)) {
        const auto drawPlate = [&](double bottom, double top) {
            const Point corner{bay.left, at.planMiddle + bottom};
            const Point opposite{bay.right, at.planMiddle + top};
            DrawRect(corner, opposite, LandingPlate, at.halfWell);
            AddLabel(LabelCentred, L"T2", Midpoint(corner, opposite));
        };
        // Full stringers run along the well through the landing and split its plate in two. With a
        // half well of 100, a breadth of 200 and a clear half width of 1100, the plates reach from
        // 300 to 1100 on either side. Otherwise one plate covers the whole clear width.
        if (stair.nSupportType == StairSupport::FullStringers) {
            drawPlate(inner, outer);
            drawPlate(-outer, -inner);
        } else {
            drawPlate(-outer, outer);
        }
    }
}

void CZyrDrawBase_StairDraw::DrawTreads(const ZYRDRAW_STAIR& stair)
{
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // widths, none of which could advance the row of lines.
    if (!(stair.dPlateW > kTolerance))
        return;
    const Layout& at = m_layout;
    const double left = at.flightStart - stair.ST2.dBreadth / 2;
    const double right = at.flightEnd + stair.ST2.dBreadth / 2;
    // Only full stringers take up space beside the well here; with cross beams the tread lines run
    // right up to its edge.
    const double stringer = stair.nSupportType == StairSupport::FullStringers ? stair.ST1.dBreadth : 0;
    for (const double half : kHalves) {
        const double inner = at.planMiddle + half * (at.halfWell + stringer);
        const double outer = at.planMiddle + half * ClearHalfWidth(stair);
        for (const double x : PositionsBefore(left, stair.dPlateW, right, LongestRow(m_rcCanvas)))
            AddLine(PlainLine, {x, inner}, {x, outer});
        AddLabel(LabelCentred, L"T1", Midpoint({left, inner}, {right, outer}));
    }
}

void CZyrDrawBase_StairDraw::Draw_StlStair_FloorColumn(const ZYRDRAW_STAIR& stair)
{
    // Columns stand where a landing's outer beam meets the edge stringers, so a stair without one
    // of its landings has no columns at that end.
    if (!stair.bColumn)
        return;
    const Layout& at = m_layout;
    const auto drawColumn = [&](double x, double y) {
        DrawPlanSteelSectionRotated({x, y}, stair.COL.strShape, stair.COL.dDim, Body, stair.COL.dSpacing);
    };
    if (HasLowerLanding(stair)) {
        drawColumn(at.start, at.planTop);
        drawColumn(at.start, at.planBottom);
    }
    if (HasUpperLanding(stair)) {
        drawColumn(at.end, at.planBottom);
        drawColumn(at.end, at.planTop);
    }
}
