// The member-drawing base: steel members in elevation and plan, bolt heads, nuts, ribs and studs.

#include "zyrdrawbase/frame/zyrdrawbase_common.h"

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

#include <cmath>

using namespace zyr;

namespace {

// Draws steel members and their fittings. Elevations are upright lines standing on a foot point,
// with separate keys for the edges and for the lines inside. Rolled sections in plan take their
// outline from the toolbox, centred on the origin, and are then turned and moved into place; boxes
// and pipes are two nested shapes. Bolt heads, nuts, ribs and studs are built here from their own
// proportions, and the leader lines share one construction.
std::array<double, 8> RolledSizes(double depth, double width, double web, double flange, double radius)
{
    // The toolbox receives these by position, so the order matters. Width and flange are entered
    // twice.
    return {depth, width, web, flange, width, flange, radius, 0};
}

/// The first outer polygon of a shape, its box centred on the origin; empty when there is none.
CArray<T_ZYR_POINT> CentredOutline(const CString& shape, std::span<const double> sizes)
{
    // P and SR have a single leading size that serves as both depth and width. Other shapes need
    // at least two sizes; a shorter list gives an empty outline before any element is read.
    const std::size_t widthIndex = shape == L"P" || shape == L"SR" ? 0 : 1;
    if (sizes.size() <= widthIndex)
        return {};
    const double depth = sizes[0];
    const double width = sizes[widthIndex];
    SectionPolygons outer;
    SectionPolygons openings;
    ZYR_GSEC_BOX box;
    T_ZYR_POLYLINE_R outline;
    // The shift by half the width and half the depth centres the box, so that callers can turn the
    // outline about its middle.
    CZyrDrawBase_Tool::Get_SectionPolygonData(shape, sizes, outer, openings, box, -width / 2, -depth / 2);
    // Only the first outer polygon is used; the openings are fetched but not drawn.
    if (!outer.IsEmpty())
        CZyrDrawBase_Common::ConvertToPolylineData(outer[0], outline);
    return outline.points;
}

/// `shoulder` is the share of the leader's rise by which its second leg runs in x.
CArray<T_ZYR_POINT> LeaderPoints(const T_ZYR_POINT& tip, double reachX, double reachY, bool side, double angle,
                                 double shoulder)
{
    // The angle is measured from the vertical. With reaches of 10, angle 0, `side` true and
    // shoulder 0.8, a tip at (0, 0) gives the knee (0, 10) and the end (8, 10). `side` mirrors the
    // first leg only: with false the knee is (0, -10) and the end (8, -10).
    const double run = reachX * std::sin(Radians(angle));
    const double rise = reachY * std::cos(Radians(angle));
    const double sense = side ? 1 : -1;
    const T_ZYR_POINT knee{tip.x - sense * run, tip.y + sense * rise};
    return {{tip.x, tip.y}, knee, {knee.x + shoulder * rise, knee.y + 0.8 * run}};
}

} // namespace

// The abscissas count from the foot, not from the drawing's origin. All lines go into one unit, so
// they share one key.
void CZyrDrawBase_Common::AddUprights(int key, const T_ZYR_POINT& foot, double length,
                                      std::initializer_list<double> abscissas)
{
    T_ZYR_LINE_R_GROUP lines;
    for (const double x : abscissas)
        lines.Add({{foot.x + x, foot.y}, {foot.x + x, foot.y + length}});
    AddUnit(key, std::move(lines));
}

// The unnamed sizes have no influence on this view. A width of 200 with a wall of 10 gives edges
// at -100 and 100 and inner lines at -90 and 90.
bool CZyrDrawBase_Common::DrawElev_Stl_B(const T_ZYR_POINT& foot, double, double width, double wall, double,
                                         double length, int edgeKey, int innerKey)
{
    AddUprights(edgeKey, foot, length, {-width / 2, width / 2});
    AddUprights(innerKey, foot, length, {-width / 2 + wall, width / 2 - wall});
    return true;
}

// Seen from the side, a pipe shows the same four lines as a box as wide as its diameter.
bool CZyrDrawBase_Common::DrawElev_Stl_P(const T_ZYR_POINT& foot, double diameter, double wall, double length,
                                         int edgeKey, int innerKey)
{
    return DrawElev_Stl_B(foot, diameter, diameter, wall, wall, length, edgeKey, innerKey);
}

// The inner lines are the two faces of the web about the middle; without `inner` only the outer
// edges appear.
bool CZyrDrawBase_Common::DrawElev_Stl_H(const T_ZYR_POINT& foot, double, double width, double web, double, double,
                                         double length, int edgeKey, int innerKey, bool inner)
{
    AddUprights(edgeKey, foot, length, {width / 2, -width / 2});
    if (inner)
        AddUprights(innerKey, foot, length, {-web / 2, web / 2});
    return true;
}

// The web lies at the left edge, so a single inner line is enough: width 80 and web 8 put it at
// -32.
bool CZyrDrawBase_Common::DrawElev_Stl_C(const T_ZYR_POINT& foot, double, double width, double web, double, double,
                                         double length, int edgeKey, int innerKey, bool inner)
{
    AddUprights(edgeKey, foot, length, {width / 2, -width / 2});
    if (inner)
        AddUprights(innerKey, foot, length, {-width / 2 + web});
    return true;
}

// The line of the leg appears in both cases. `inner` only decides its key: the inner one, by way
// of the channel's drawing, or the edge key.
bool CZyrDrawBase_Common::DrawElev_Stl_L(const T_ZYR_POINT& foot, double depth, double width, double leg, double flange,
                                         double radius, double length, int edgeKey, int innerKey, bool inner)
{
    if (inner)
        return DrawElev_Stl_C(foot, depth, width, leg, flange, radius, length, edgeKey, innerKey, true);
    AddUprights(edgeKey, foot, length, {width / 2, -width / 2, -width / 2 + leg});
    return true;
}

// `web` is taken off twice from the width and `flange` twice from the depth: 200 wide with a web
// of 10 leaves 180 inside. DrawRect expects the width before the depth.
bool CZyrDrawBase_Common::DrawPlan_Stl_B(const T_ZYR_POINT& centre, double depth, double width, double web,
                                         double flange, int outerKey, int innerKey)
{
    DrawRect(centre, width, depth, outerKey);
    DrawRect(centre, width - 2 * web, depth - 2 * flange, innerKey);
    return true;
}

bool CZyrDrawBase_Common::DrawPlan_Stl_P(const T_ZYR_POINT& centre, double diameter, double wall, int outerKey,
                                         int innerKey)
{
    DrawCircle(diameter / 2, centre, outerKey);
    DrawCircle(diameter / 2 - wall, centre, innerKey);
    return true;
}

bool CZyrDrawBase_Common::DrawPlan_Stl_H(const T_ZYR_POINT& centre, double depth, double width, double web,
                                         double flange, double radius, int key, double angle)
{
    return DrawPlanSteelSectionRotated(centre, L"H", RolledSizes(depth, width, web, flange, radius), key, angle);
}

bool CZyrDrawBase_Common::DrawPlan_Stl_C(const T_ZYR_POINT& centre, double depth, double width, double web,
                                         double flange, double radius, int key)
{
    return DrawPlanSteelSectionRotated(centre, L"C", RolledSizes(depth, width, web, flange, radius), key, 0);
}

bool CZyrDrawBase_Common::DrawPlan_Stl_L(const T_ZYR_POINT& centre, double depth, double width, double web,
                                         double flange, double radius, int key)
{
    return DrawPlanSteelSectionRotated(centre, L"L", RolledSizes(depth, width, web, flange, radius), key, 0);
}

// Returns false and adds nothing when the toolbox supplies no outline for the shape.
bool CZyrDrawBase_Common::DrawPlanSteelSectionRotated(const T_ZYR_POINT& centre, const CString& shape,
                                                      std::span<const double> sizes, int key, double angle)
{
    CArray<T_ZYR_POINT> outline = CentredOutline(shape, sizes);
    if (outline.IsEmpty())
        return false;
    // Turning has to come before moving: the outline is still centred on the origin, and turning
    // it afterwards would swing it away from `centre`.
    for (T_ZYR_POINT& vertex : outline)
        vertex = Rotated(vertex, angle) + centre;
    AddPolygon(key, std::move(outline));
    return true;
}

// Places the outline unturned and then turns the stored drawing data, whereas
// DrawPlanSteelSectionRotated turns the vertices before they are added. After a failure nothing is
// turned.
bool CZyrDrawBase_Common::DrawPlan_Stl_Sect(const T_ZYR_POINT& centre, const CString& shape,
                                            std::span<const double> sizes, int key, double angle)
{
    if (!DrawPlanSteelSectionRotated(centre, shape, sizes, key, 0))
        return false;
    if (angle != 0) {
        UINT firstKey = 0;
        RotateDrawData(angle, 0, 0, firstKey);
    }
    return true;
}

// The shoulders stand out beyond the given width by 0.05 of the height on each side. Width 30 and
// height 20 give a top from -15 to 15 at height 20 and shoulders at -16 and 16 at height 19. No
// line is drawn along the seat.
void CZyrDrawBase_Common::DrawPlan_AnchorCap(const T_ZYR_POINT& seat, double width, double height, int key)
{
    const double chamfer = 0.05 * height;
    const double left = seat.x - width / 2;
    const double right = seat.x + width / 2;
    const double top = seat.y + height;
    const T_ZYR_POINT leftShoulder{left - chamfer, top - chamfer};
    const T_ZYR_POINT rightShoulder{right + chamfer, top - chamfer};
    AddUnit(key, T_ZYR_LINE_R_GROUP{{{leftShoulder.x, seat.y}, leftShoulder},
                                    {leftShoulder, {left, top}},
                                    {{left, top}, {right, top}},
                                    {{right, top}, rightShoulder},
                                    {rightShoulder, {rightShoulder.x, seat.y}},
                                    {{left, seat.y}, {left, top}},
                                    {{right, seat.y}, {right, top}},
                                    {leftShoulder, rightShoulder}});
}

void CZyrDrawBase_Common::DrawPlan_HTBoltCap(const T_ZYR_POINT& seat, double width, double height, int key)
{
    DrawPlan_AnchorCap(seat, width, height, key);
}

// Shows three faces, of which the middle one takes two fifths. For a width of 50, orientation 1
// puts the edges at 0, 10, 30 and 50 from the left; any other value mirrors this to 0, 20, 40 and
// 50.
void CZyrDrawBase_Common::DrawPlan_AnchorNut(const T_ZYR_POINT& seat, double width, double height, int orientation,
                                             int key)
{
    const double fifth = width / 5;
    if (orientation == 1)
        DrawNut(seat, width, height, fifth, 2 * fifth, key);
    else
        DrawNut(seat, width, height, 2 * fifth, fifth, key);
}

// Both outer faces take a fifth, which leaves three fifths for the middle one.
void CZyrDrawBase_Common::DrawPlan_HTBoltNut(const T_ZYR_POINT& seat, double width, double height, int key)
{
    DrawNut(seat, width, height, width / 5, width / 5, key);
}

void CZyrDrawBase_Common::DrawNut(const T_ZYR_POINT& seat, double width, double height, double leftFace,
                                  double rightFace, int key)
{
    const double left = seat.x - width / 2;
    const double right = seat.x + width / 2;
    // The four bounds of the three faces from left to right; the two outer faces together must
    // stay narrower than the nut, or the middle one has no width.
    const double edges[] = {left, left + leftFace, right - rightFace, right};
    const double shoulder = seat.y + 0.9 * height;
    // The highest point of a face: halfway between its edges, at full height.
    const auto crown = [&](int face) { return T_ZYR_POINT{(edges[face] + edges[face + 1]) / 2, seat.y + height}; };

    // Each face gets an arc from shoulder to shoulder through its crown. With a height of 0 the
    // three points are collinear, and DrawArc leaves the arc out.
    for (int face = 0; face < 3; ++face)
        DrawArc({edges[face], shoulder}, crown(face), {edges[face + 1], shoulder}, key, false);
    T_ZYR_LINE_R_GROUP lines;
    for (const double x : edges)
        lines.Add({{x, seat.y}, {x, shoulder}});
    // One line touches all three crowns, since they share the same height.
    lines.Add({crown(0), crown(2)});
    lines.Add({{left, seat.y}, {right, seat.y}});
    AddUnit(key, std::move(lines));
}

// Draws the plate as a rectangle about the line from root to tip, half the thickness on either
// side. From (0, 0) to (100, 0) with thickness 10 and `mark` 20, a cross line joins (20, 5) and
// (20, -5).
void CZyrDrawBase_Common::DrawPlan_RibPL(const T_ZYR_POINT& origin, const ZYRDRAW_POINT& start,
                                         const ZYRDRAW_POINT& end, double thickness, double mark, int key)
{
    const T_ZYR_POINT root{origin.x + start.x, origin.y + start.y};
    const T_ZYR_POINT tip{origin.x + end.x, origin.y + end.y};
    const double angle = CZyrMathFunc::GetAngle(root, tip, true);
    const T_ZYR_POINT half = Rotated({0, thickness / 2}, angle);

    T_ZYR_LINE_R_GROUP lines{
        {root + half, tip + half}, {tip + half, tip - half}, {tip - half, root - half}, {root - half, root + half}};
    // The cross line is drawn only when it falls short of the tip.
    if (GetLength(root, tip) > mark) {
        const T_ZYR_POINT marked = root + Polar(mark, angle);
        lines.Add({marked + half, marked - half});
    }
    AddUnit(key, std::move(lines));
}

// The outline is set up standing on the origin, then turned about its foot and moved. Diameter 20,
// head 32, length 100 and head thickness 10 give a shank from -10 to 10 up to height 90 and a head
// from -16 to 16 above it. `length` therefore includes the head.
void CZyrDrawBase_Common::Draw_Stud(const ZYRDRAW_SECT_STUDBOLT& stud, const T_ZYR_POINT& foot, double angle, int key)
{
    const double shank = stud.diameter / 2;
    const double head = stud.headDiameter / 2;
    const double top = stud.length;
    const double neck = top - stud.headThickness;
    CArray<T_ZYR_POINT> outline{{0, 0},      {-shank, 0},  {-shank, neck}, {-head, neck}, {-head, top},
                                {head, top}, {head, neck}, {shank, neck},  {shank, 0}};
    for (T_ZYR_POINT& vertex : outline)
        vertex = Rotated(vertex, angle) + foot;
    AddPolygon(key, std::move(outline));
}

void CZyrDrawBase_Common::Draw_Stud_LeaderLine(const T_ZYR_POINT& tip, const CString& text, double reachX,
                                               double reachY, bool side, double angle, int key)
{
    AddLeader(key, text, LeaderPoints(tip, reachX, reachY, side, angle, 0.8));
}

// Differs from the stud's leader only in the shoulder: for a rise of 10 the second leg runs 3 in x
// instead of 8.
void CZyrDrawBase_Common::Draw_Channel_LeaderLine(const T_ZYR_POINT& tip, const CString& text, double reachX,
                                                  double reachY, bool side, double angle, int key)
{
    AddLeader(key, text, LeaderPoints(tip, reachX, reachY, side, angle, 0.3));
}
