// The plan of a rectangular slab panel: beams, strips, edge lines, labels and supports.

#include "zyrdrawbase/members/rc/zyrdrawbase_slabdraw.h"

#include "zyrdrawbase/members/rc/slab_panel.h"

#include <cmath>

using namespace zyr;
using namespace zyr::rc::panel;

namespace {

/// The edge cases of a one-way panel, by the supports at its top and bottom.
enum OneWayCase { BothPinned = 0, BothFixed = 1, FixedAndPinned = 2, Cantilever = 3 };

// The order of the fields matters: the rows of the table in ContinuityOf are filled in by
// position.
struct ContinuousEdges {
    bool top, left, bottom, right;
};

// Looks up which edges are continuous. Case 2, for example, gives left and right, and case 7 gives
// every edge but the bottom one.
ContinuousEdges ContinuityOf(int twoWayCase)
{
    constexpr ContinuousEdges kCases[] = {
        {false, false, false, false}, {true, true, true, true},   {false, true, false, true},
        {false, true, true, false},   {true, false, true, false}, {true, false, false, false},
        {false, false, false, true},  {true, true, false, true},  {true, false, true, true},
    };
    // A number outside the table counts as case 0, with no continuous edge, instead of reading
    // past the array.
    return twoWayCase >= 0 && twoWayCase < std::ssize(kCases) ? kCases[twoWayCase] : ContinuousEdges{};
}

// Sorts edge lines into two groups, so that each kind can be added to the drawing as one unit
// under its own key.
struct EdgeLines {
    T_ZYR_LINE_R_GROUP discontinuous;
    T_ZYR_LINE_R_GROUP continuous;

    void Add(bool isContinuous, const T_ZYR_LINE_R& line) { (isContinuous ? continuous : discontinuous).Add(line); }

    void AddTo(CZyrDrawBase_DrawCtrl& model) const
    {
        // Both groups are added, even if one has stayed empty.
        model.AddDrawUnit(DiscontinuousEdge, discontinuous);
        model.AddDrawUnit(ContinuousEdge, continuous);
    }
};

/// How far the beams run on past the corners; one-way beams stop as far short of them.
T_ZYR_POINT StubLength(const ZYRDRAW_SECT_SLAB& slab)
{
    // This one length ties several parts of the plan together: beam outlines, cut ends, axes,
    // strip dimensions and the support strip are placed by it, so a change here moves them
    // together.
    return {slab.lengthX / 6, slab.lengthY / 6};
}

} // namespace

// Builds the outer outline of the four crossing beams as one polygon, corner by corner from the
// top left counter-clockwise. The inner faces are not part of it; DrawInLine2Way adds them as the
// clear area.
void CZyrDrawBase_SlabDraw::DrawOutLine(const ZYRDRAW_SECT_SLAB& slab)
{
    const auto [left, right, bottom, top] = m_panel;
    const T_ZYR_POINT stub = StubLength(slab);
    // The outward signs say which way the stubs leave the corner, so that one list of points,
    // written for the top right corner, can be mirrored to serve the other three.
    const struct {
        T_ZYR_POINT crossing;
        T_ZYR_POINT halfWidths; // of the upright and the level beam
        T_ZYR_POINT outward;
    } corners[] = {
        {{left, top}, {slab.beamWidth3 / 2, slab.beamWidth1 / 2}, {-1, 1}},
        {{left, bottom}, {slab.beamWidth3 / 2, slab.beamWidth2 / 2}, {-1, -1}},
        {{right, bottom}, {slab.beamWidth4 / 2, slab.beamWidth2 / 2}, {1, -1}},
        {{right, top}, {slab.beamWidth4 / 2, slab.beamWidth1 / 2}, {1, 1}},
    };

    Outline frame;
    T_ZYR_LINE_R_GROUP cutEnds;
    for (const auto& [crossing, half, outward] : corners) {
        // The points go clockwise round the top right corner: up the inner side of the upright
        // stub, across its end, down to the outer corner, out along the level stub, across its end
        // and back.
        Outline stubs{{-half.x, half.y}, {-half.x, stub.y}, {half.x, stub.y}, half,
                      {stub.x, half.y},  {stub.x, -half.y}, {half.x, -half.y}};
        for (T_ZYR_POINT& point : stubs)
            point = crossing + T_ZYR_POINT{point.x * outward.x, point.y * outward.y};
        // Mirroring in one axis turns the clockwise list round, while mirroring in both or in
        // neither keeps it clockwise. Equal signs therefore mark the two corners, bottom left and
        // top right, that have to be reversed.
        if (outward.x == outward.y) // so that the frame runs counter-clockwise throughout
            std::ranges::reverse(stubs);
        frame.Append(stubs);
        // Of the seven points, 1 and 2 close one stub and 4 and 5 the other. Reversing maps index
        // i to 6 - i, which only swaps the two pairs, so the same indices hold for all four
        // corners.
        cutEnds.items.Append({{stubs[1], stubs[2]}, {stubs[4], stubs[5]}});
    }
    AddPolygon(Beams, std::move(frame));
    AddUnit(CutEnd, std::move(cutEnds));

    // Lx is measured upright and Ly level, in agreement with Draw_AxisXY, where x points down and
    // y to the right. Both dimensions stand beyond the ends of the stubs, clear of the strip
    // dimensions, which start at those ends.
    const double x = left - 2 * stub.x;
    const double y = top + stub.x + stub.y;
    AddUnit(Far, T_ZYR_DIMENSION_R_GROUP{{L"Lx", {x, bottom}, {x, top}}, {L"Ly", {left, y}, {right, y}}});
}

// Draws the two supporting beams as separate rectangles that stop short of the panel's left and
// right sides, with a break mark at either end to show that the slab goes on.
void CZyrDrawBase_SlabDraw::DrawOutLine1Way(const ZYRDRAW_SECT_SLAB& slab)
{
    const double inset = StubLength(slab).x;
    const double left = m_panel.left + inset;
    const double right = m_panel.right - inset;
    const auto beam = [=](double axis, double width) {
        // The corners run counter-clockwise from the top left, so 0 and 1 form the left end and 2
        // and 3 the right end. The cut ends and break marks below depend on this order.
        return Outline{
            {left, axis + width / 2}, {left, axis - width / 2}, {right, axis - width / 2}, {right, axis + width / 2}};
    };
    const Outline upper = beam(m_panel.top, slab.beamWidth1);
    const Outline lower = beam(m_panel.bottom, slab.beamWidth2);

    AddUnit(Beams, T_ZYR_POLYGON_R_GROUP{T_ZYR_POLYLINE_R{upper}, T_ZYR_POLYLINE_R{lower}});
    AddUnit(CutEnd,
            T_ZYR_LINE_R_GROUP{{upper[0], upper[1]}, {upper[2], upper[3]}, {lower[0], lower[1]}, {lower[2], lower[3]}});
    // The mark runs from the top face of the upper beam to the bottom face of the lower one, so it
    // covers both beams and the slab between them.
    DrawEllipseMark(upper[0], lower[1], inset, Symbol);
    DrawEllipseMark(upper[3], lower[2], inset, Symbol);
    AddDimension(Far, L"Lx", {left - inset / 2, m_panel.bottom}, {left - inset / 2, m_panel.top});
}

// Draws a break line: a vertical line with a zigzag halfway down, running on by size beyond both
// given points. With size = 1000 the zigzag reaches 500 to either side, and its upper and lower
// ends lie 200 above and below the middle.
void CZyrDrawBase_SlabDraw::DrawEllipseMark(const T_ZYR_POINT& top, const T_ZYR_POINT& bottom, double size, int key)
{
    const double middle = (top.y + bottom.y) / 2;
    const T_ZYR_POINT upper{top.x, middle + size / 5};
    const T_ZYR_POINT left{top.x - size / 2, middle};
    const T_ZYR_POINT right{bottom.x + size / 2, middle};
    const T_ZYR_POINT lower{bottom.x, middle - size / 5};
    AddUnit(key, T_ZYR_LINE_R_GROUP{{{top.x, top.y + size}, upper},
                                    {left, upper},
                                    {left, right},
                                    {lower, right},
                                    {lower, {bottom.x, bottom.y - size}}});
}

void CZyrDrawBase_SlabDraw::DrawInLine(const ZYRDRAW_SECT_SLAB& slab)
{
    // Half the width of a beam reaches its face, so 0.7 of the widest one puts the edge lines
    // inside the clear area. With beams 400 wide they lie 280 from the axes, 80 inside the faces.
    const double inset = 0.7 * std::max({slab.beamWidth1, slab.beamWidth2, slab.beamWidth3, slab.beamWidth4});
    if (slab.slabType == SlabSpan::TwoWay)
        DrawInLine2Way(slab, inset);
    else
        DrawInLine1Way(slab, inset);
}

void CZyrDrawBase_SlabDraw::DrawInLine2Way(const ZYRDRAW_SECT_SLAB& slab, double inset)
{
    // The names must follow the order in which the lambda below lists its corners.
    enum Corner { TopLeft, BottomLeft, BottomRight, TopRight };
    // The arguments are distances inward from the beam axes, not coordinates.
    const auto inside = [this](double top, double bottom, double left, double right) {
        const T_ZYR_POINT low{m_panel.left + left, m_panel.bottom + bottom};
        const T_ZYR_POINT high{m_panel.right - right, m_panel.top - top};
        return Outline{{low.x, high.y}, low, {high.x, low.y}, high};
    };
    AddPolygon(ClearArea, inside(slab.beamWidth1 / 2, slab.beamWidth2 / 2, slab.beamWidth3 / 2, slab.beamWidth4 / 2));
    // Straight bars have no bends to locate, so no strip boundary is drawn for them.
    const double strip = StripWidth(slab);
    if (slab.rebarType != SlabBarScheme::StraightBars)
        AddPolygon(StripBoundary, inside(strip, strip, strip, strip));

    const Outline corners = inside(inset, inset, inset, inset);
    const ContinuousEdges continuous = ContinuityOf(slab.edgeCase);
    EdgeLines edges;
    edges.Add(continuous.top, {corners[TopLeft], corners[TopRight]});
    edges.Add(continuous.left, {corners[TopLeft], corners[BottomLeft]});
    edges.Add(continuous.bottom, {corners[BottomRight], corners[BottomLeft]});
    edges.Add(continuous.right, {corners[BottomRight], corners[TopRight]});
    edges.AddTo(*this);
}

// Draws level lines alone, shortened at both ends to match the beams of DrawOutLine1Way.
void CZyrDrawBase_SlabDraw::DrawInLine1Way(const ZYRDRAW_SECT_SLAB& slab, double inset)
{
    const auto across = [&](double y) {
        return T_ZYR_LINE_R{{m_panel.left + StubLength(slab).x, y}, {m_panel.right - StubLength(slab).x, y}};
    };
    const double strip = StripWidth(slab);
    if (slab.rebarType != SlabBarScheme::StraightBars)
        AddUnit(StripBoundary, T_ZYR_LINE_R_GROUP{across(m_panel.top - strip), across(m_panel.bottom + strip)});

    EdgeLines edges;
    // The upper edge is continuous in every case but BothPinned.
    edges.Add(slab.edgeCase != BothPinned, across(m_panel.top - inset));
    // A cantilever has no support at the bottom and so gets no edge line there. In the other cases
    // the edge is continuous for BothFixed alone; FixedAndPinned thus gives a continuous top and a
    // discontinuous bottom.
    if (slab.edgeCase >= BothPinned && slab.edgeCase < Cantilever)
        edges.Add(slab.edgeCase == BothFixed, across(m_panel.bottom + inset));
    edges.AddTo(*this);
}

// Draws the axes of the beams, not reinforcement, and then the strip dimensions that start from
// the ends of these axes.
void CZyrDrawBase_SlabDraw::DrawSteelLine(const ZYRDRAW_SECT_SLAB& slab)
{
    const auto [left, right, bottom, top] = m_panel;
    // The negative sign turns the overshoot into a shortening, so the code below serves both kinds
    // of panel without further cases.
    const T_ZYR_POINT overshoot = slab.slabType == SlabSpan::OneWay ? -StubLength(slab) : StubLength(slab);
    T_ZYR_LINE_R_GROUP axes;
    for (const double y : {top, bottom})
        axes.Add({{left - overshoot.x, y}, {right + overshoot.x, y}});
    if (slab.slabType == SlabSpan::TwoWay) {
        for (const double x : {left, right})
            axes.Add({{x, top + overshoot.y}, {x, bottom - overshoot.y}});
    }
    AddUnit(BeamAxis, std::move(axes));
    if (slab.rebarType != SlabBarScheme::StraightBars)
        DrawStripDimensions(slab, overshoot);
}

// Dimensions the edge strips and the middle part between them. The positions come from StripWidth,
// while the texts are chosen separately, so both must follow the same rule.
void CZyrDrawBase_SlabDraw::DrawStripDimensions(const ZYRDRAW_SECT_SLAB& slab, const T_ZYR_POINT& overshoot)
{
    const auto [left, right, bottom, top] = m_panel;
    // The texts refer to the shorter side, and to Lx when the sides are equal or the slab spans
    // one way. With Lx = 4000 and Ly = 6000 they read Lx/4 (1000), Lx/2 (2000) and Ly - Lx/2
    // (4000).
    const bool followsX = slab.slabType == SlabSpan::OneWay || slab.lengthY >= slab.lengthX;
    const CString quarter = followsX ? L"Lx/4" : L"Ly/4";
    const double strip = StripWidth(slab);
    // For a one-way panel the overshoot is negative, so this lies on the cut ends of the beams
    // inside the panel; y is then not used.
    const double x = left - overshoot.x;
    const double y = top + overshoot.y;

    T_ZYR_DIMENSION_R_GROUP chains{{quarter, {x, top - strip}, {x, top}},
                                   {quarter, {x, bottom}, {x, bottom + strip}},
                                   {followsX ? L"Lx/2" : L"Lx - Ly/2", {x, bottom + strip}, {x, top - strip}}};
    if (slab.slabType == SlabSpan::TwoWay) {
        chains.Add({quarter, {left, y}, {left + strip, y}});
        chains.Add({quarter, {right - strip, y}, {right, y}});
        chains.Add({followsX ? L"Ly - Lx/2" : L"Ly/2", {left + strip, y}, {right - strip, y}});
    }
    AddUnit(Far, std::move(chains));
}

// Writes the names of the four beams, not of bars. One-way panels get none.
void CZyrDrawBase_SlabDraw::DrawRebarText(const ZYRDRAW_SECT_SLAB& slab)
{
    if (slab.slabType == SlabSpan::OneWay)
        return;
    const auto [left, right, bottom, top] = m_panel;
    const double x = left + slab.beamWidth3 / 2 + slab.lengthX / 3;
    const double y = bottom + slab.beamWidth2 / 2 + slab.lengthY / 6;
    // B1 and B3 are placed on the outer faces of their beams, B2 and B4 one beam width outside
    // theirs: 1.5 widths from the axis less the half width up to the face.
    AddUnit(LevelBeamName,
            T_ZYR_TEXT_R_GROUP{{L"B1", {x, top + slab.beamWidth1 / 2}}, {L"B2", {x, bottom - 1.5 * slab.beamWidth2}}});
    AddUnit(UprightBeamName,
            T_ZYR_TEXT_R_GROUP{{L"B3", {left - slab.beamWidth3 / 2, y}}, {L"B4", {right + 1.5 * slab.beamWidth4, y}}});
}

// Draws the axis cross outside the top left corner. With sides of 4000 and 6000 the arrows are 500
// long, and for a two-way panel the origin lies 1500 to the left of the corner and 1500 above it.
void CZyrDrawBase_SlabDraw::Draw_AxisXY(const ZYRDRAW_SECT_SLAB& slab)
{
    const double length = (slab.lengthX + slab.lengthY) / 20;
    const T_ZYR_POINT shift = slab.slabType == SlabSpan::OneWay
                                  ? T_ZYR_POINT{StubLength(slab).x - 3 * length, slab.beamWidth1 / 2 + 1.5 * length}
                                  : T_ZYR_POINT{-3 * length, 3 * length};
    const T_ZYR_POINT origin = T_ZYR_POINT{m_panel.left, m_panel.top} + shift;
    const T_ZYR_POINT alongY{length, 0};
    const T_ZYR_POINT alongX{0, -length};
    AddUnit(AxisArrow, T_ZYR_ARROWLINE_R_GROUP{{origin + alongY, origin}, {origin + alongX, origin}});
    // The names stand a third of the arrow's length beyond its far end.
    AddUnit(AxisName, T_ZYR_TEXT_R_GROUP{{L"y", origin + alongY * 4 / 3}, {L"x", origin + alongX * 4 / 3}});
}

// Draws a strip to the right of the panel, as high as the distance between the beam axes, and the
// supports at its ends. An edge case outside the known four leaves the strip without supports.
void CZyrDrawBase_SlabDraw::DrawSupport(const ZYRDRAW_SECT_SLAB& slab)
{
    const double size = slab.beamWidth1;
    const double left = m_panel.right + StubLength(slab).x;
    const double right = left + size;
    AddPolygon(Symbol, {{left, m_panel.top}, {left, m_panel.bottom}, {right, m_panel.bottom}, {right, m_panel.top}});

    const auto pin = [&](double y) { DrawSupport_Pin({right, y}, size, size); };
    const auto fix = [&](double y, bool up) { DrawSupport_Fix({right - size / 2, y}, 2 * size, size / 1.5, up); };
    // The choices must agree with the edge lines of DrawInLine1Way: what is fixed here is
    // continuous there, what is pinned is discontinuous, and the free end of a cantilever gets
    // nothing.
    if (slab.edgeCase == BothPinned)
        pin(m_panel.top);
    else if (slab.edgeCase >= BothFixed && slab.edgeCase <= Cantilever)
        fix(m_panel.top, true);
    if (slab.edgeCase == BothPinned || slab.edgeCase == FixedAndPinned)
        pin(m_panel.bottom);
    else if (slab.edgeCase == BothFixed)
        fix(m_panel.bottom, false);
}

// Draws a base line with eight slanted strokes on one side of it. The result is true in every case
// and carries no information.
bool CZyrDrawBase_SlabDraw::DrawSupport_Fix(const T_ZYR_POINT& middle, double width, double height, bool up)
{
    constexpr int kStrokes = 8;
    const double left = middle.x - width / 2;
    const double pitch = width / kStrokes;
    DrawLine({left, middle.y}, width, 0, Symbol);
    // Strokes start in the middle of each pitch and lean left by one pitch. With a width of 800
    // the first goes from 50 to -50 and the last from 750 to 650, measured from the left end.
    // DrawLine counts downward, so up needs a negative height.
    for (int stroke = 0; stroke < kStrokes; ++stroke)
        DrawLine({left + (stroke + 0.5) * pitch, middle.y}, -pitch, up ? -height : height, Symbol);
    return true;
}

void CZyrDrawBase_SlabDraw::DrawSupport_Pin(const T_ZYR_POINT& tip, double width, double halfHeight)
{
    // The triangle points left, and the tip is repeated at the end to close the polyline.
    AddPolyline(Symbol, {tip, {tip.x + width, tip.y - halfHeight}, {tip.x + width, tip.y + halfHeight}, tip});
}

void CZyrDrawBase_SlabDraw::DrawLine(const T_ZYR_POINT& from, double rightward, double downward, int key)
{
    AddLine(key, {from.x, from.y}, {from.x + rightward, from.y - downward});
}

// Draws the dimensions and bar names in a fixed layout: the distances from the panel are plain
// numbers that do not grow with the slab. The formats of the keys it uses are set first.
void CZyrDrawBase_SlabDraw::DrawDimension(const ZYRDRAW_SECT_SLAB& slab)
{
    // These two keys are borrowed for the leader of X1, and assigning their formats below replaces
    // whatever was set for them before.
    constexpr DrawKey kDashedLeader = EdgeBeamAxis;
    constexpr DrawKey kSolidLeader = SolidAxis;
    m_dimensionFormats[FixedLayout] = FixedLayoutFormat();
    m_drawFormats[kDashedLeader] = {.lineStyle = DashLine};
    m_drawFormats[kSolidLeader] = {.arrowStart = EndMark::None};
    m_textFormats[FixedBarName] = TextFormat(kBlack, 20, TextAnchor::CentreTop);

    const auto [left, right, bottom, top] = m_panel;
    const double strip = 0.25 * std::min(slab.lengthX, slab.lengthY);
    // The strip is a quarter of the shorter side, so a difference from lengthY / 4 means that X is
    // the shorter one. With sides of 4000 and 6000 the strip is 1000 against 1500. The tolerance
    // makes nearly equal sides count as equal, and these take the Ly texts.
    const bool followsX = std::abs(strip - slab.lengthY / 4) >= 0.1;
    const CString quarter = followsX ? L"Lx/4" : L"Ly/4";
    const double x = left - 50;
    const double y = top + 50;
    AddUnit(FixedLayout, T_ZYR_DIMENSION_R_GROUP{{L"Lx", {left - 125, bottom}, {left - 125, top}},
                                                 {quarter, {x, bottom}, {x, bottom + strip}},
                                                 {followsX ? L"Lx/2" : L"Ly/2", {x, bottom + strip}, {x, top - strip}},
                                                 {quarter, {x, top - strip}, {x, top}},
                                                 {L"Ly", {left, top + 125}, {right, top + 125}},
                                                 {quarter, {left, y}, {left + strip, y}},
                                                 {L"Ly-Lx/2", {left + strip, y}, {right - strip, y}},
                                                 {quarter, {right - strip, y}, {right, y}}});

    // The leader of X1 runs 30 to the left as a dashed line and then 25 down as a solid one. It
    // takes two keys because the line style belongs to the key.
    const T_ZYR_POINT knee{m_canvasCentre.x - 60, bottom - 35};
    const T_ZYR_POINT label{knee.x, bottom - 60};
    AddLine(kDashedLeader, {m_canvasCentre.x - 30, knee.y}, knee);
    AddLine(kSolidLeader, knee, label);
    AddText(FixedBarName, L"X1", label);

    // The sign of rise mirrors the whole leader: it sets the height of the start, the further way
    // up or down, and the height of the last piece. With 30 it goes from 30 to 60 above the
    // centre, with -30 as far below.
    const auto leader = [this](const wchar_t* name, double rise) {
        const T_ZYR_POINT start{m_panel.right + 30, m_canvasCentre.y + rise};
        return T_ZYR_LEADERLINE_R{name, true, {start, start + T_ZYR_POINT{0, rise}, start + T_ZYR_POINT{10, rise}}};
    };
    AddUnit(FixedLayout, T_ZYR_DIMLEADERLINE_R_GROUP{leader(L"Y1", 30), leader(L"Y3", -30)});
}
