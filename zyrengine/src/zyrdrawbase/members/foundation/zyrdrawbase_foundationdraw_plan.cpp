// The foundation drawer: the plans and the primitives that they are made of.

#include "zyrdrawbase/members/foundation/zyrdrawbase_foundationdraw.h"

#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/members/foundation/footing_keys.h"
#include "zyrdrawbase/members/foundation/footing_schematic.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::footing;

namespace {

/// The share of a column's size that the line of its bars spans.
constexpr double kCoreShare = 0.8;

// The full depth, unlike the class's GetEffectiveDepth, which returns half and prefers the given
// depths.
double EffectiveDepth(const ZYRDRAW_SECT_FOUNDATION& footing)
{
    return footing.thickness - footing.cover;
}

/// From the column's centre to the sections that are critical for one-way shear.
T_ZYR_POINT CriticalDistances(const ZYRDRAW_SECT_FOUNDATION& footing, const T_ZYR_POINT& columnSize)
{
    // Here each direction has its own given depth; in the other cases thickness less cover serves
    // both. A column of 500 with a depth of 520 puts the section 250 + 520 = 770 from the centre.
    if (footing.kind == FoundationKind::OnPiles && footing.perimeterRule == PerimeterRule::Rounded)
        return columnSize / 2 + T_ZYR_POINT{footing.depthX, footing.depthY};
    return columnSize / 2 + T_ZYR_POINT{EffectiveDepth(footing), EffectiveDepth(footing)};
}

/// From the face of a round column to its perimeter.
double RoundPerimeterOffset(const ZYRDRAW_SECT_FOUNDATION& footing)
{
    // With a depth of 500 this gives 250, and under the rounded rule 1000 on soil, while a footing
    // on piles brings its own offset.
    if (footing.perimeterRule != PerimeterRule::Rounded)
        return EffectiveDepth(footing) / 2;
    return footing.kind == FoundationKind::OnPiles ? footing.perimeterOffset : 2 * EffectiveDepth(footing);
}

// The text comes from the length and not from the two points, so the caller has to keep them in
// step.
T_ZYR_DIMENSION_R Measured(double length, const T_ZYR_POINT& from, const T_ZYR_POINT& to)
{
    return {CZyrDrawBase_DrawCtrl::GetNumStr(length, true), from, to};
}

} // namespace

void CZyrDrawBase_FoundationDraw::DrawSoilPlan(const T_ZYR_POINT& origin, const Foundation& footing, bool annotated)
{
    DrawShapeRect(origin, footing.width, footing.length, Body, annotated);
    DrawColumnPlan(origin, footing, annotated);
    if (annotated) {
        // Each cut lies a third of the way from the edge to the column's face when the column is
        // centred. A width of 3500 and a column of 500 leave 1500 on each side, and the upright
        // cut lies 3000 / 6 = 500 inside the edge, at 1250. DrawCutLines knows no origin, so an
        // annotated plan has to be drawn at {0, 0}.
        DrawCutLines(footing, {footing.width / 2 - (footing.width - footing.colWidth) / 6,
                               (footing.length - footing.colDepth) / 6 - footing.length / 2});
    }
    DrawCenterLine(origin, footing, annotated, true);
}

void CZyrDrawBase_FoundationDraw::DrawPilePlan(const T_ZYR_POINT& origin, const Foundation& footing, bool annotated)
{
    // Only the column, the centre lines and the piles take the shift; the outline of the cap stays
    // on the origin.
    const T_ZYR_POINT shifted{origin.x, origin.y + CapShift(footing)};
    DrawShapeRect(origin, footing.width, footing.length, Body, annotated);
    DrawColumnPlan(shifted, footing, annotated);
    if (annotated) {
        // The cuts run through the outer piles' zone rather than by the column's size: a pile
        // diameter of 500 puts them 200 inside the right and the lower edge.
        const double inset = 0.4 * footing.pileDiameter;
        DrawCutLines(footing, {footing.width / 2 - inset, inset - footing.length / 2});
    }
    DrawCenterLine(shifted, footing, false, true);
    DrawShapePilePlan(shifted, footing);
}

void CZyrDrawBase_FoundationDraw::DrawLinePlan(const Foundation& footing)
{
    const T_ZYR_POINT centre{footing.colOffsetX, 0};
    const T_ZYR_POINT reach = CriticalDistances(footing, {footing.colWidth, footing.colDepth});
    DrawShapeRect({}, footing.width, footing.length, Body, true, false);
    DrawShapeRect(centre, footing.colWidth, footing.colDepth, Body);
    DrawRebarWall(footing.colWidth, footing.colDepth, 0.05 * footing.colWidth, centre.x);
    // One point brings the right and the upper section, the other the left and the lower. Where
    // the wall is as long as the footing, the level ones fall outside the outline and
    // DrawRebarLine drops them.
    DrawRebarLine({}, footing, {centre + reach, centre - reach}, Critical);
    DrawRebarLineWall(footing.width, footing.length);
    DrawCenterLine({}, footing, true, false);
}

void CZyrDrawBase_FoundationDraw::DrawColumnPlan(const T_ZYR_POINT& origin, const Foundation& footing, bool annotated)
{
    const bool isRound = footing.shape == L"SR";
    // Other shapes get no column at all, and with it no bars, perimeter or critical sections.
    if (!isRound && footing.shape != L"SB")
        return;

    const T_ZYR_POINT centre = origin + T_ZYR_POINT{footing.colOffsetX, footing.colOffsetY};
    // A round column has colWidth as its diameter in both directions, so colDepth must not enter
    // the sizes derived from here.
    const T_ZYR_POINT size{footing.colWidth, isRound ? footing.colWidth : footing.colDepth};
    const T_ZYR_POINT core = size * kCoreShare;
    if (annotated)
        DrawPerimeter(centre, footing);
    // The outer line is the column's face, the inner one the line of its bars: 500 gives 500 and
    // 400.
    for (const T_ZYR_POINT& outline : {size, core}) {
        if (isRound)
            DrawShapeCirc(centre, outline.x, Body);
        else
            DrawShapeRect(centre, outline.x, outline.y, Body);
    }
    DrawRebarColumn(centre, core.x, core.y, footing.width / 100, isRound);
    if (annotated) {
        const T_ZYR_POINT reach = CriticalDistances(footing, size);
        DrawRebarLine(origin, footing, {centre + reach, centre - reach}, Critical);
    }
}

// The sizes grow on both sides, so adding one depth to the width sets the line half a depth off
// each face: 500 and a depth of 600 give 1100. A rectangular column under neither of the two rules
// gets no perimeter.
void CZyrDrawBase_FoundationDraw::DrawPerimeter(const T_ZYR_POINT& centre, const Foundation& footing)
{
    const double depth = EffectiveDepth(footing);
    if (footing.shape == L"SR")
        DrawShapeCirc(centre, footing.colWidth + 2 * RoundPerimeterOffset(footing), Critical);
    else if (footing.perimeterRule == PerimeterRule::HalfDepth)
        DrawShapeRect(centre, footing.colWidth + depth, footing.colDepth + depth, Critical);
    else if (footing.perimeterRule == PerimeterRule::Rounded)
        DrawShapeRectFilled(centre, footing.colWidth, footing.colDepth, footing.perimeterOffset, Critical);
}

void CZyrDrawBase_FoundationDraw::DrawShapePilePlan(const T_ZYR_POINT& origin, const Foundation& footing)
{
    // The positions are read in pairs by the index of pileX, so a shorter pileY would be read past
    // its end.
    if (footing.pileY.GetSize() < footing.pileX.GetSize())
        return;
    CArray<T_ZYR_POINT> centres;
    T_ZYR_CIRCLE_R_GROUP piles;
    for (int i = 0; i < footing.pileX.GetSize(); ++i) {
        centres.Add(origin + T_ZYR_POINT{footing.pileX[i], footing.pileY[i]});
        piles.Add({centres[i], footing.pileDiameter / 2});
    }
    AddUnit(Tie, std::move(piles));
    AddUnit(Bar, Crosses(centres, 0.9 * footing.pileDiameter));
}

void CZyrDrawBase_FoundationDraw::DrawShapeRect(const T_ZYR_POINT& centre, double width, double height, int key,
                                                bool withDim, bool withHeight)
{
    const CArray<T_ZYR_POINT> corners = RectangleAround(centre, width, height);
    AddPolygon(key, corners);
    if (!withDim)
        return;
    // Corner 0 to 3 is the upper side and corner 1 to 0 the left one, so the width is dimensioned
    // above and the height on the left.
    T_ZYR_DIMENSION_R_GROUP sizes{Measured(width, corners[0], corners[3])};
    if (withHeight)
        sizes.Add(Measured(height, corners[1], corners[0]));
    AddUnit(Ahead, std::move(sizes));
}

/// The line that keeps the distance `radius` from the inner rectangle.
void CZyrDrawBase_FoundationDraw::DrawShapeRectFilled(const T_ZYR_POINT& centre, double innerWidth, double innerHeight,
                                                      double radius, int key)
{
    const CArray<T_ZYR_POINT> corners = RectangleAround(centre, innerWidth, innerHeight);
    // Moves one side outwards without lengthening it; the gaps left at the corners are filled by
    // the arcs. An inner square of 500 with radius 300 has its left line at x = -550, from y = 250
    // to -250.
    const auto side = [&](int from, int to, const T_ZYR_POINT& offset) {
        return T_ZYR_POLYLINE_R{{corners[from] + offset, corners[to] + offset}};
    };
    AddUnit(key, T_ZYR_POLYGON_R_GROUP{side(0, 1, {-radius, 0}), side(1, 2, {0, -radius}), side(2, 3, {radius, 0}),
                                       side(0, 3, {0, radius})});
    // The angles are a start and a sweep in degrees, and each pair covers the outer quarter of its
    // corner. This works only while the corners run upper left, lower left, lower right, upper
    // right, the order that the side offsets assume too.
    AddUnit(key, T_ZYR_ARC_R_GROUP{{corners[0], radius, -180, -90},
                                   {corners[1], radius, -180, 90},
                                   {corners[2], radius, -90, 90},
                                   {corners[3], radius, 0, 90}});
}

void CZyrDrawBase_FoundationDraw::DrawShapeCirc(const T_ZYR_POINT& centre, double diameter, int key)
{
    AddCircle(key, centre, diameter / 2);
}

void CZyrDrawBase_FoundationDraw::DrawCenterLine(const T_ZYR_POINT& origin, const Foundation& footing, bool withDim,
                                                 bool withCross)
{
    // A fifth of the smaller side, hence at most length / 5. For a plan at the origin the upright
    // line therefore does not pass the top of the section, which starts that far below the plan.
    const double overhang = std::min(footing.width, footing.length) / 5;
    const double left = origin.x - footing.width / 2;
    const double right = origin.x + footing.width / 2;
    const double bottom = origin.y - footing.length / 2;
    const double top = origin.y + footing.length / 2;
    const double x = origin.x + footing.colOffsetX;
    const double y = origin.y + footing.colOffsetY;

    T_ZYR_LINE_R_GROUP lines{T_ZYR_LINE_R{{x, top + overhang}, {x, bottom - overhang}}};
    // The distances run from the footing's edges to the column's axis, so they show its offset: a
    // width of 3000 and colOffsetX 200 give 1700 and 1300.
    T_ZYR_DIMENSION_R_GROUP distances{Measured(x - left, {left, top}, {x, top}),
                                      Measured(right - x, {x, top}, {right, top})};
    if (withCross) {
        // The line sticks out only half as far on the right: a 3000 by 2000 footing gives 400 on
        // the left and 200 on the right.
        lines.Add({{left - overhang, y}, {right + overhang / 2, y}});
        distances.Add(Measured(y - bottom, {left, bottom}, {left, y}));
        distances.Add(Measured(top - y, {left, y}, {left, top}));
    }
    AddUnit(CentreLine, std::move(lines));
    if (withDim)
        AddUnit(CloseAhead, std::move(distances));
}

void CZyrDrawBase_FoundationDraw::DrawRebarColumn(const T_ZYR_POINT& centre, double width, double depth,
                                                  double barRadius, bool circular)
{
    // Two radii inwards leave one radius between a bar and the line around it: width 400 and
    // radius 30 put the centre at 140 and the bar's edge at 170 of 200.
    const double x = width / 2 - 2 * barRadius;
    const double y = depth / 2 - 2 * barRadius;
    CArray<T_ZYR_POINT> places;
    // A circular column uses x alone as the radius, so the depth has no effect on it.
    if (circular)
        PlaceBarsOnCircle({}, x, 6, places);
    else
        places = {{-x, -y}, {x, -y}, {-x, y}, {x, y}};

    T_ZYR_CIRCLE_R_GROUP bars;
    for (const T_ZYR_POINT& place : places)
        bars.Add({centre + place, barRadius});
    AddUnit(Bar, std::move(bars));
}

/// Only the x of the origin counts, since the outline of a footing is always centred on y = 0.
void CZyrDrawBase_FoundationDraw::DrawRebarLine(const T_ZYR_POINT& origin, const Foundation& footing,
                                                const CArray<T_ZYR_POINT>& points, int key)
{
    const double halfWidth = footing.width / 2;
    const double top = footing.length / 2;
    T_ZYR_LINE_R_GROUP lines;
    for (const T_ZYR_POINT& point : points) {
        // Each point yields up to two lines, a level one through its y and an upright one through
        // its x. The strict tests drop a line that would fall on or outside the outline: with a
        // width of 3000, a point at x = 1600 gives no upright line.
        if (std::abs(point.y) < top)
            lines.Add({{origin.x - halfWidth, point.y}, {origin.x + halfWidth, point.y}});
        if (std::abs(point.x - origin.x) < halfWidth)
            lines.Add({{point.x, top}, {point.x, -top}});
    }
    AddUnit(key, std::move(lines));
}

// The crossing point fixes both cuts. The leader of X1 starts on the level cut and that of Y1 on
// the upright one, each halfway between the crossing and the middle of the footing, so the label
// keeps clear of the crossing.
void CZyrDrawBase_FoundationDraw::DrawCutLines(const Foundation& footing, const T_ZYR_POINT& crossing)
{
    DrawRebarLine({}, footing, {crossing}, CutLine);

    const double size = std::min(footing.width, footing.length);
    const T_ZYR_POINT shoulder{size / 20, 0};
    const T_ZYR_POINT onLevelCut{crossing.x / 2, crossing.y};
    const T_ZYR_POINT knee{onLevelCut.x, onLevelCut.y - size / 12};
    const T_ZYR_POINT onUprightCut{crossing.x, crossing.y / 2};
    // The Y1 leader has no knee; its first point is repeated so that both leaders have three
    // points.
    AddUnit(Ahead, T_ZYR_DIMLEADERLINE_R_GROUP{{L"X1", true, {onLevelCut, knee, knee + shoulder}},
                                               {L"Y1", true, {onUprightCut, onUprightCut, onUprightCut + shoulder}}});
}

// Five pairs of upright bars, with a line for the level bars outside them on each face. A wall 300
// thick has bars at 90 and lines at 120 from its axis; with the caller's radius of 15, a gap of 15
// remains between them.
void CZyrDrawBase_FoundationDraw::DrawRebarWall(double thickness, double length, double barRadius, double x)
{
    T_ZYR_CIRCLE_R_GROUP bars;
    for (const double share : {-0.4, -0.2, 0.0, 0.2, 0.4}) {
        bars.Add({{x - 0.3 * thickness, share * length}, barRadius});
        bars.Add({{x + 0.3 * thickness, share * length}, barRadius});
    }
    AddUnit(Bar, std::move(bars));

    T_ZYR_LINE_R_GROUP levelBars;
    for (const double face : {x - 0.4 * thickness, x + 0.4 * thickness})
        levelBars.Add({{face, -length / 2}, {face, length / 2}});
    AddUnit(Bar, std::move(levelBars));
}

// These are the cut lines of the strip's plan, not bars. They carry no labels and lie at fixed
// shares of the size: a strip 2000 wide and 1000 long is cut at x = 800 and y = -300.
void CZyrDrawBase_FoundationDraw::DrawRebarLineWall(double width, double length)
{
    AddUnit(CutLine, T_ZYR_LINE_R_GROUP{{{-width / 2, -0.3 * length}, {width / 2, -0.3 * length}},
                                        {{0.4 * width, -length / 2}, {0.4 * width, length / 2}}});
}
