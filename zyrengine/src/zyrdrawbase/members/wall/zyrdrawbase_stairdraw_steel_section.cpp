// The steel stair's section with its members, and the detail of its tread plate.

#include "zyrdrawbase/members/wall/stair_parts.h"

using namespace zyr;
using namespace zyr::detailing;
using namespace zyr::stairs;

namespace {

// Draws the lengthwise section of a steel stair and, as a separate step, an enlarged profile of
// its tread plate. Draw_StlStair_Sect has the outlines of two flights computed, adds them with
// their end supports, and goes on to joists or cross beams as the support type asks.
// Draw_StlStair_Plate_Sect marks a spot on the upper flight and sets the enlarged plate in a frame
// beside it. Both read the floor levels and flight ends from m_layout, which has to be filled
// before they run.
constexpr double kPlateMagnification = 7;

/// A tread plate as large as the detail shows it.
struct PlateSize {
    // Sizes are held magnified: a plate 6 thick becomes 42. The order of the fields matters, since
    // members are initialised in this order and the two edges are worked out from the thickness
    // and the flags.
    double thickness;
    double width;
    bool hasFirstUpstand;
    bool hasSecondUpstand;
    // Height of the plate's left edge. Without an upstand it falls back to the thickness, so for a
    // plate 6 thick an upstand of 30 gives 210 and none gives 42.
    double firstEdge;
    double secondEdge;

    explicit PlateSize(const ZYRDRAW_STAIR& stair)
        : thickness(kPlateMagnification * stair.dPlateT), width(kPlateMagnification * stair.dPlateW),
          hasFirstUpstand(!IsZero(kPlateMagnification * stair.dPlateH1)),
          hasSecondUpstand(!IsZero(kPlateMagnification * stair.dPlateH2)),
          firstEdge(hasFirstUpstand ? kPlateMagnification * stair.dPlateH1 : thickness),
          secondEdge(hasSecondUpstand ? kPlateMagnification * stair.dPlateH2 : thickness)
    {
    }

    // The thickness takes part too, as an upstand may be lower than the plate is thick.
    double Height() const { return std::max({thickness, firstEdge, secondEdge}); }
};

T_ZYR_LINE_R_GROUP Underside(const CArray<T_ZYR_POINT>& flight)
{
    return {{flight[FootEndUnderside], flight[FootSoffit]},
            {flight[FootSoffit], flight[HeadSoffit]},
            {flight[HeadSoffit], flight[HeadEndUnderside]}};
}

} // namespace

// Computes only the upper flight, which climbs half the height from the landing to top, and
// derives the lower one from it. The two share the landing and differ in the head and in the bends
// of the soffit.
void CZyrDrawBase_StairDraw::Calcu_Stair_Sect_Point_Stl(double x0, double x1, double x2, double x3, double top,
                                                        double height, double landingThick, double flightThick,
                                                        T_ZYR_POLYLINE_R& upper, T_ZYR_POLYLINE_R& lower) const
{
    Calcu_Stair_Sect_Point(x0, x1, x2, x3, top, height / 2, landingThick, flightThick, upper, false);
    lower = upper;
    // Drops the head by the full height. With top and height both 3000 the landing lies at 1500,
    // the upper head at 3000 and the lower head at 0, so the lower flight falls as steeply as the
    // upper one rises.
    for (const Corner corner : {HeadEnd, Head, HeadSoffit, HeadEndUnderside})
        lower.points[corner].y -= height;
    // A falling flight has its soffit bends on the opposite side of the flight's ends, so they are
    // mirrored about x1 and x2. With x1 at 1000, a bend at 1040 moves to 960.
    lower.points[FootSoffit].x = 2 * x1 - upper.points[FootSoffit].x;
    lower.points[HeadSoffit].x = 2 * x2 - upper.points[HeadSoffit].x;
}

void CZyrDrawBase_StairDraw::Draw_StlStair_Sect(const ZYRDRAW_STAIR& stair)
{
    const double depth = stair.ST1.dDepth;
    T_ZYR_POLYLINE_R upper;
    T_ZYR_POLYLINE_R lower;
    Calcu_Stair_Sect_Point_Stl(StringerStart(stair), m_layout.flightStart, m_layout.flightEnd, StringerEnd(stair),
                               m_layout.upperFloor, stair.dHeight, depth, depth, upper, lower);
    AddPolygon(Body, lower.points);
    AddPolygon(Body, upper.points);

    // The right end takes two supports because the flights end there on two floors, while on the
    // left they share one landing. The sign of the width turns each rectangle outwards.
    if (stair.nRightEndType == StairEnd::Fixed) {
        DrawRect(upper.points[HeadEnd], depth / 2, depth, FixedSupport);
        DrawRect(lower.points[HeadEnd], depth / 2, depth, FixedSupport);
    }
    if (stair.nLeftEndType == StairEnd::Fixed)
        DrawRect(upper.points[FootEnd], -depth / 2, depth, FixedSupport);

    if (m_bLabel) {
        const auto above = [depth](const T_ZYR_POLYLINE_R& flight, Corner from, Corner to) {
            return Midpoint(flight.points[from], flight.points[to]) + Point{0, depth / 20};
        };
        AddUnit(LabelAbove, T_ZYR_TEXT_R_GROUP{{L"ST1", above(lower, Head, HeadEnd)},
                                               {L"ST1", above(upper, Foot, FootEnd)},
                                               {MemberLabel(L"ST1", stair.ST1), above(upper, Head, HeadEnd)}});
    }

    // With full stringers the joists are cut across and appear as sections. Between cross beams
    // they run along the drawing, so only their undersides are shown. Another support type adds
    // nothing here.
    if (stair.nSupportType == StairSupport::FullStringers && HasJoists(stair)) {
        DrawJoistSections(stair);
    } else if (stair.nSupportType == StairSupport::CrossBeams) {
        DrawCrossBeamSections(stair);
        DrawJoistUndersides(stair);
    }
}

void CZyrDrawBase_StairDraw::DrawJoistSections(const ZYRDRAW_STAIR& stair)
{
    const Layout& at = m_layout;
    const ZYRDRAW_STAIR_STL_MEMBER& joist = stair.ST4;
    // Gives the place of the row's second joist, which carries the label.
    const auto drawRow = [&](const Point& edge, double direction, double limit) {
        // Centre of the first joist, half a breadth outwards from the edge and half a depth below
        // the floor. From (1000, 3000) going left, with breadth 100 and depth 200, it is (950,
        // 2900); a spacing of 400 then returns (550, 2900).
        const Point first = edge + Point{direction * joist.dBreadth, -joist.dDepth} / 2;
        for (const double x : AtLeastOnePosition(first.x, direction * joist.dSpacing, limit, LongestRow(m_rcCanvas)))
            DrawPlan_Stl_Sect({x, first.y}, joist.strShape, joist.dDim, SteelSection, 0);
        return first + Point{direction * joist.dSpacing, 0};
    };

    if (HasLowerLanding(stair)) {
        const Point second = drawRow({at.flightStart, at.upperFloor - stair.dHeight / 2}, -1, StringerStart(stair));
        BoxMember(second, joist, JoistLabel(joist));
    }
    if (HasUpperLanding(stair)) {
        const Point second = drawRow({at.flightEnd, at.upperFloor}, +1, StringerEnd(stair));
        drawRow({at.flightEnd, at.lowerFloor}, +1, StringerEnd(stair));
        // The joists are labelled once, at the landing if there is one and otherwise at the upper
        // floor.
        if (!HasLowerLanding(stair))
            BoxMember(second, joist, JoistLabel(joist));
    }
}

void CZyrDrawBase_StairDraw::DrawCrossBeamSections(const ZYRDRAW_STAIR& stair)
{
    const Layout& at = m_layout;
    const ZYRDRAW_STAIR_STL_MEMBER& beam = stair.ST2;
    const ZYRDRAW_STAIR_STL_MEMBER& stringer = stair.ST3;
    T_ZYR_POLYLINE_R upper;
    T_ZYR_POLYLINE_R lower;
    // The flat ends get the breadth and depth of the cross beam, so each is just the beam's
    // rectangle. The midpoints below rely on this: with the flight end and the upper floor at 3000
    // and a beam 200 broad and 400 deep, the upper centre is (3100, 2800).
    Calcu_Stair_Sect_Point_Stl(at.flightStart - beam.dBreadth, at.flightStart, at.flightEnd,
                               at.flightEnd + beam.dBreadth, at.upperFloor, stair.dHeight, beam.dDepth, stringer.dDepth,
                               upper, lower);
    AddUnit(HiddenLine, Underside(upper.points));
    AddUnit(HiddenLine, Underside(lower.points));
    if (m_bLabel) {
        Point tip;
        // Starts a sixth of the way up the flight and goes one stringer depth at right angles to
        // the slope, which puts the arrow's tip on the underside.
        GetOffsetPoint((5 * upper.points[Foot] + upper.points[Head]) / 6, tip, stringer.dDepth, at.slope - 90);
        Draw_Sect_LeaderLine(tip, MemberLabel(L"ST3", stringer), (stringer.dDepth / 2 + at.leaderUnit) * 1.3, true,
                             at.slope, ArrowLeader);
    }

    const Point atUpperFloor = Midpoint(upper.points[Head], upper.points[HeadEndUnderside]);
    const Point atLanding = Midpoint(upper.points[Foot], upper.points[FootEndUnderside]);
    const Point atLowerFloor = Midpoint(lower.points[Head], lower.points[HeadEndUnderside]);
    for (const Point& centre : {atUpperFloor, atLanding, atLowerFloor})
        DrawPlan_Stl_Sect(centre, beam.strShape, beam.dDim, SteelSection, 0);
    BoxMember(atUpperFloor, beam, MemberLabel(L"ST2", beam));
    BoxMember(atLanding, beam, L"ST2");
    BoxMember(atLowerFloor, beam, L"ST2");
}

void CZyrDrawBase_StairDraw::DrawJoistUndersides(const ZYRDRAW_STAIR& stair)
{
    const Layout& at = m_layout;
    const auto underside = [&](double from, double to, double floor) {
        return T_ZYR_LINE_R{{from, floor - stair.ST4.dDepth}, {to, floor - stair.ST4.dDepth}};
    };
    const auto label = [&](const T_ZYR_LINE_R& line) {
        if (m_bLabel) {
            Draw_Sect_LeaderLine((4 * line.p1 + line.p2) / 5, JoistLabel(stair.ST4),
                                 (stair.ST3.dDepth + at.leaderUnit) * 1.3, false, 0, ArrowLeader);
        }
    };

    if (HasLowerLanding(stair)) {
        // The line stops at the face of the cross beam, so that it does not run through the beam's
        // section.
        const T_ZYR_LINE_R landing =
            underside(StringerStart(stair), at.flightStart - stair.ST2.dBreadth, at.upperFloor - stair.dHeight / 2);
        AddLine(HiddenLine, landing.p1, landing.p2);
        label(landing);
    }
    if (HasUpperLanding(stair)) {
        const double beamFace = at.flightEnd + stair.ST2.dBreadth;
        const T_ZYR_LINE_R upperFloor = underside(beamFace, StringerEnd(stair), at.upperFloor);
        AddUnit(HiddenLine, T_ZYR_LINE_R_GROUP{underside(beamFace, StringerEnd(stair), at.lowerFloor), upperFloor});
        if (!HasLowerLanding(stair))
            label(upperFloor);
    }
}

CString CZyrDrawBase_StairDraw::MemberLabel(const CString& code, const ZYRDRAW_STAIR_STL_MEMBER& member) const
{
    return m_bLabelName ? Format(L"%s: %s", code, member.strName) : code;
}

CString CZyrDrawBase_StairDraw::JoistLabel(const ZYRDRAW_STAIR_STL_MEMBER& joist) const
{
    // The spacing is rounded to a whole number, so 300.4 is written as @300.
    return m_bLabelName ? Format(L"ST4: %s@%3.f", joist.strName, joist.dSpacing) : CString(L"ST4");
}

void CZyrDrawBase_StairDraw::BoxMember(const Point& centre, const ZYRDRAW_STAIR_STL_MEMBER& member, const CString& text)
{
    // The corner radius is a fifth of the larger side: a member 400 deep and 200 broad gets 80.
    if (m_bLabel)
        Draw_Sect_LeaderBox(centre, text, member.dDepth, member.dBreadth, std::max(member.dDepth, member.dBreadth) / 5);
}

void CZyrDrawBase_StairDraw::Draw_Sect_LeaderBox(const Point& centre, const CString& text, double height, double width,
                                                 double radius)
{
    DrawLabelledBox(Mark, RoundedBox({centre.x - width / 2, centre.y + height / 2}, width, height, radius, +1), text,
                    (2 * radius + height) / 2);
}

void CZyrDrawBase_StairDraw::Draw_StlStair_Plate_Sect(const ZYRDRAW_STAIR& stair)
{
    const Layout& at = m_layout;
    const double depth = stair.ST1.dDepth;
    const double margin = at.axisExtension;
    const double landing = at.upperFloor - stair.dHeight / 2;

    // The upper flight covers half the height, so its middle lies a quarter of the height below
    // the upper floor. Half a stringer depth more brings the mark inside the stringer.
    const Point mark{(at.flightStart + at.flightEnd) / 2, at.upperFloor - stair.dHeight / 4 - depth / 2};
    const Point knee{(3 * at.flightEnd + at.flightStart) / 4, landing - margin};
    AddCircle(HiddenLine, mark, depth);
    AddUnit(PlainLine, T_ZYR_LINE_R_GROUP{{{mark.x, mark.y - depth}, knee}, {knee, {at.flightEnd - margin, knee.y}}});

    const PlateSize plate(stair);
    // Lower left corner of the plate, chosen so that the plate is centred on the landing's level.
    const Point corner{at.flightEnd + margin / 2, landing - plate.Height() / 2};
    const double left = corner.x - 1.2 * margin;
    const double right = corner.x + plate.width + 1.2 * margin;
    // Leaves 1.3 margins below the plate. As the frame is two margins higher than the plate, 0.7
    // remain above it.
    const double bottom = corner.y - 1.3 * margin;
    const double top = bottom + plate.Height() + 2 * margin;
    AddPolygon(Mark, {{left, bottom}, {left, top}, {right, top}, {right, bottom}});
    AddText(LabelBelow, L"Plate Detail", {(left + right) / 2, top - m_nTextHeight});
    DrawPlateProfile(stair, corner);
}

void CZyrDrawBase_StairDraw::DrawPlateProfile(const ZYRDRAW_STAIR& stair, const Point& corner)
{
    const PlateSize plate(stair);
    const Point farCorner = corner + Point{plate.width, 0};
    const Point firstTop = corner + Point{0, plate.firstEdge};
    const Point secondTop = farCorner + Point{0, plate.secondEdge};
    const Point across{plate.thickness, 0};
    const Point up{0, plate.thickness};
    // One list of points serves a plate with two upstands, one or none. Where an upstand is
    // missing, the edge is as high as the thickness, so its inner points coincide and the end
    // comes out flat.
    AddPolygon(TreadPlate, {corner, firstTop, firstTop + across, corner + across + up, farCorner - across + up,
                            secondTop - across, secondTop, farCorner});

    const Point slope = Polar(m_layout.axisExtension, m_layout.slope);
    AddUnit(HiddenLine,
            T_ZYR_LINE_R_GROUP{{firstTop - slope, firstTop + 2 * slope}, {farCorner - slope, farCorner + slope}});

    // The text takes the real size while the points are magnified, so callers pass the stair's
    // value: an upstand of 30 is drawn 210 high but labelled 30.
    const auto dimension = [this](DimensionKey key, double value, const Point& from, const Point& to) {
        AddDimension(key, FormatNum(value, false, true), from, to);
    };
    if (plate.hasFirstUpstand)
        dimension(PlateLeftHand, stair.dPlateH1, corner, firstTop);
    if (plate.hasSecondUpstand)
        dimension(PlateRightHand, stair.dPlateH2, farCorner, secondTop);
    // The thickness is written at a plain edge, the left one first. With upstands on both sides
    // neither edge shows it, so it is measured across the top of the left upstand.
    if (!plate.hasFirstUpstand)
        dimension(PlateLeftHand, stair.dPlateT, corner, firstTop);
    else if (!plate.hasSecondUpstand)
        dimension(PlateRightHand, stair.dPlateT, farCorner, secondTop);
    else
        dimension(PlateLeftHand, stair.dPlateT, firstTop, firstTop + across);
    dimension(PlateRightHand, stair.dPlateW, corner, farCorner);
}
