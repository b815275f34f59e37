// Clipping lines, circles and outlines against rectangles and polygons.

#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"
#include "zyrengine/paint/device_shapes.h"

#include <gtest/gtest.h>

namespace {

using zyr::test::Numbers;
using zyr::test::NumbersOf;

// The values are passed on as plain numbers; tests use 0 and 5 as directions that do not exist.
// Rising and falling are meant as seen on the page.
enum Direction { Horizontal = 1, Vertical = 2, Rising = 3, Falling = 4 };

// The corners run from the top left by way of the top right. Expected pieces list their points in
// this order, so changing it changes them too.
T_ZYR_POLYLINE Box(int left, int top, int right, int bottom)
{
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

class Clipping : public testing::Test {
protected:
    /// With the default pen width, cut as x 0 to 100 and y 0 to 50; in a metafile as y 1 to 51.
    T_ZYR_LINE rect{101, 51, 0, 0};
    /// A U: two legs 30 wide hang from a bar 20 high.
    const T_ZYR_POLYLINE arch{{{0, 0}, {100, 0}, {100, 100}, {70, 100}, {70, 20}, {30, 20}, {30, 100}, {0, 100}}};
    // Switching to metafile coordinates lasts for the rest of a test; the next test gets a new
    // painter.
    CZyrDrawBase_DrawFunc painter;
    // Outlines that come out closed go to whole and open stretches to pieces. Each cut replaces
    // both.
    CArray<T_ZYR_POLYLINE> whole;
    CArray<T_ZYR_POLYLINE> pieces;

    // No crossing is given back as an empty list, so that hits and misses can be compared in the
    // same way.
    Numbers Chord(CPoint point, int direction, int width = 1) const
    {
        T_ZYR_LINE chord;
        return painter.GetCrossLine_Rect(rect, point, direction, chord, width) ? Numbers{NumbersOf(chord)} : Numbers();
    }

    Numbers ArcsInRect(CPoint centre, int radius) const
    {
        CArray<T_ZYR_ARC> arcs;
        const bool found = painter.GetCrossArc_Rect(rect, centre, radius, arcs, 1);
        // The return value must agree with the list, which saves each test from checking it.
        EXPECT_EQ(found, !arcs.IsEmpty());
        return NumbersOf(arcs);
    }

    Numbers ArcsInArch(CPoint centre, int radius) const
    {
        CArray<T_ZYR_ARC> arcs;
        const bool found = painter.GetCrossArc_Poly(arch, centre, radius, arcs);
        EXPECT_EQ(found, !arcs.IsEmpty());
        return NumbersOf(arcs);
    }

    Numbers LineInArch(CPoint point, int direction) const
    {
        CArray<T_ZYR_LINE> lines;
        // The four numbers match the extent of arch and have to change along with it.
        const bool found = painter.GetCrossLine_Poly(arch, point, direction, 100, 0, 100, 0, lines);
        EXPECT_EQ(found, !lines.IsEmpty());
        return NumbersOf(lines);
    }

    bool CutByRect(const CArray<T_ZYR_POLYLINE>& polygons)
    {
        return painter.GetCrossPolyline_Rect(rect, polygons, whole, pieces, 1);
    }

    bool CutBy(const T_ZYR_POLYLINE& clip, const CArray<T_ZYR_POLYLINE>& polygons, bool closePieces)
    {
        return painter.GetCrossPolyline_Poly(clip, polygons, whole, pieces, closePieces);
    }
};

// The point only fixes the line and may lie outside: from (120, 0) the rising line has x + y = 120
// and meets the rectangle at (100, 20) and (70, 50). A pen of 7 takes 3 off the bottom at 51,
// which leaves 48.
TEST_F(Clipping, ChordsStopInsideTheOutline)
{
    EXPECT_EQ(Chord({500, 10}, Horizontal), (Numbers{{0, 10, 100, 10}}));
    EXPECT_EQ(Chord({10, 0}, Vertical, 7), (Numbers{{10, 0, 10, 48}}));
    EXPECT_EQ(Chord({30, 0}, Rising), (Numbers{{0, 30, 30, 0}}));
    EXPECT_EQ(Chord({120, 0}, Rising), (Numbers{{100, 20, 70, 50}}));
    EXPECT_EQ(Chord({-20, 0}, Falling), (Numbers{{0, 20, 30, 50}}));
    EXPECT_EQ(Chord({50, 0}, Falling), (Numbers{{100, 50, 50, 0}})) << "a corner counts once";

    painter.SetIsEMF(true);
    EXPECT_EQ(Chord({10, 0}, Vertical), (Numbers{{10, 51, 10, 1}}));
    // In a metafile y grows upwards, so a rising line gains y with x: from (0, 21) to (30, 51).
    EXPECT_EQ(Chord({30, 51}, Rising), (Numbers{{0, 21, 30, 51}}));
    painter.SetIsRectTrPolyDraw(true);
    // In this mode the outline is taken as given, without the inset for the pen, so y runs from 51
    // to 0.
    EXPECT_EQ(Chord({100, 0}, Vertical, 7), (Numbers{{100, 51, 100, 0}}));
}

// Lines along an edge, and slanting ones that meet just a corner, do not enter the rectangle. The
// last case does pass through the inside, but its direction is unknown.
TEST_F(Clipping, LinesThatOnlyTouchHaveNoChord)
{
    const std::pair<CPoint, int> cases[] = {
        {{5, 0}, Horizontal}, {{5, 50}, Horizontal}, {{0, 5}, Vertical},  {{100, 5}, Vertical},
        {{0, 0}, Rising},     {{150, 0}, Rising},    {{100, 0}, Falling}, {{5, 5}, 5}};
    for (const auto& [point, direction] : cases)
        EXPECT_EQ(Chord(point, direction), Numbers()) << point.x << ", " << point.y;
}

TEST_F(Clipping, ARectangleThinnerThanItsInsetGivesNothing)
{
    // The rectangle is 2 wide and a pen of 10 takes more than that; its height of 50 does not
    // help.
    rect = {0, 0, 2, 50};
    CArray<T_ZYR_ARC> arcs;
    EXPECT_EQ(Chord({0, 10}, Horizontal, 10), Numbers());
    EXPECT_FALSE(painter.GetCrossArc_Rect(rect, {0, 20}, 10, arcs, 10));
    EXPECT_FALSE(painter.GetCrossPolyline_Rect(rect, CArray{Box(-9, 5, 9, 15)}, whole, pieces, 10));
}

// Angles run anticlockwise on the page from the right. About (5, 25) with radius 10 the left edge
// is met where the cosine is -0.5, at 120 and 240 degrees, and the part inside runs from 240 on by
// 240. Touching an edge from inside cuts nothing and gives the full circle; touching from outside
// gives nothing.
TEST_F(Clipping, CirclesAreCutIntoTheArcsInsideARectangle)
{
    EXPECT_EQ(ArcsInRect({10, 10}, 10), (Numbers{{10, 10, 10, 0, 360}}));
    EXPECT_EQ(ArcsInRect({5, 25}, 10), (Numbers{{5, 25, 10, 240, 240}}));
    EXPECT_EQ(ArcsInRect({105, 25}, 10), (Numbers{{105, 25, 10, 120, 120}}));
    EXPECT_EQ(ArcsInRect({0, 0}, 10), (Numbers{{0, 0, 10, 270, 90}}));
    EXPECT_EQ(ArcsInRect({50, 50}, 10), (Numbers{{50, 50, 10, 0, 180}}));
    EXPECT_EQ(ArcsInRect({50, 25}, 50), (Numbers{{50, 25, 50, 330, 60}, {50, 25, 50, 150, 60}}));
    EXPECT_EQ(ArcsInRect({-10, 25}, 10), Numbers());
    // The square around this circle overlaps the rectangle, but the corner (0, 0) is 12.7 away
    // from the centre.
    EXPECT_EQ(ArcsInRect({-9, -9}, 10), Numbers());

    painter.SetIsEMF(true);
    EXPECT_EQ(ArcsInRect({0, 51}, 10), (Numbers{{0, 51, 10, 270, 90}}));
}

TEST_F(Clipping, HugeCirclesDoNotOverflowAndGrazingCrossingsCancel)
{
    rect = {0, -2'000'000, 2'000'000, 2'000'000};
    // The square of this radius, 1e12, does not fit in 32 bits.
    EXPECT_EQ(ArcsInRect({-500'000, 0}, 1'000'000), (Numbers{{-500'000, 0, 1'000'000, 300, 120}}));

    rect = {-10, 0, 10, 2'000'000};
    // The circle crosses the narrow strip, but the two crossings are only about a thousandth of a
    // degree apart, and no arc is left.
    EXPECT_EQ(ArcsInRect({0, -500'000}, 1'000'000), Numbers());
}

// An outline that touches the boundary from inside stays whole. One that touches from outside, or
// surrounds the rectangle, is dropped, as is an empty one. A piece starts where the outline
// enters, so the box at the right begins at (100, 20), not at its first corner.
TEST_F(Clipping, OutlinesAreKeptCutOrDroppedByARectangle)
{
    EXPECT_TRUE(CutByRect({Box(0, 0, 10, 10),
                           {},
                           Box(90, 10, 110, 20),
                           Box(100, 0, 120, 9),
                           Box(-5, -5, 200, 200),
                           Box(40, -10, 50, 60)}));
    EXPECT_EQ(NumbersOf(whole), (Numbers{{0, 0, 10, 0, 10, 10, 0, 10}}));
    EXPECT_EQ(NumbersOf(pieces), (Numbers{{100, 20, 90, 20, 90, 10, 100, 10}, {50, 0, 50, 50}, {40, 50, 40, 0}}));

    // The vertex on the boundary at (50, 0) counts along with the crossings at (100, 20) and (100,
    // 30). Three cannot be paired into entering and leaving, so nothing comes back.
    EXPECT_FALSE(CutByRect({{{{50, 0}, {60, 20}, {110, 20}, {110, 30}, {40, 30}}}})) << "three crossings";
}

TEST_F(Clipping, VerticesThatTouchTheBoundaryDoNotTurnAnOutlineInsideOut)
{
    // Enters at (10, 0), touches at (20, 0) from inside, leaves at (30, 0) and touches at (40, 0) from outside.
    EXPECT_TRUE(CutByRect({{{{10, -9}, {10, 9}, {20, 0}, {30, 9}, {30, -5}, {40, 0}, {40, -9}}}}));
    // The touch from inside splits the stretch in two at (20, 0), while the one from outside
    // leaves no trace.
    EXPECT_EQ(NumbersOf(pieces), (Numbers{{10, 0, 10, 9, 20, 0}, {20, 0, 30, 9, 30, 0}}));
}

TEST_F(Clipping, ASegmentIsCutByAConcavePolygon)
{
    CArray<T_ZYR_LINE> lines;
    CArray<int> edges;
    EXPECT_TRUE(painter.GetCrossLine_Poly(arch, {120, 50, 10, 50}, lines, edges));
    EXPECT_EQ(NumbersOf(lines), (Numbers{{100, 50, 70, 50}, {30, 50, 10, 50}}));
    // An edge is named by the vertex it ends at: the one from vertex 1 to vertex 2 is 2, and the
    // closing edge is 0.
    EXPECT_EQ(edges, (CArray{2, 4, 6}));

    EXPECT_TRUE(painter.GetCrossLine_Poly(arch, {-5, -5, 9, 9}, lines, edges));
    EXPECT_EQ(NumbersOf(lines), (Numbers{{0, 0, 9, 9}}));
    // A crossing at a corner names both edges that meet there, but starts just one line.
    EXPECT_EQ(edges, (CArray{0, 1}));

    EXPECT_FALSE(painter.GetCrossLine_Poly(arch, {-5, 0, 50, 0}, lines)) << "along an edge";
}

TEST_F(Clipping, DirectionsThroughAPointAreMeantOnThePage)
{
    EXPECT_EQ(LineInArch({50, 10}, Horizontal), (Numbers{{0, 10, 100, 10}}));
    EXPECT_EQ(LineInArch({50, 10}, Vertical), (Numbers{{50, 0, 50, 20}}));
    // The line x + y = 60 enters the left leg, leaves it at (30, 30) and crosses the bar from (40,
    // 20) to (60, 0).
    EXPECT_EQ(LineInArch({50, 10}, Rising), (Numbers{{0, 60, 30, 30}, {40, 20, 60, 0}}));
    EXPECT_EQ(LineInArch({50, 10}, Falling), (Numbers{{40, 0, 60, 20}, {70, 30, 100, 60}}));
    EXPECT_EQ(LineInArch({50, 10}, 0), Numbers());
    // The point is level with the bar, but 101 beyond its right end, and gives no line.
    EXPECT_EQ(LineInArch({201, 10}, Horizontal), Numbers());

    painter.SetIsEMF(true);
    // With y upwards, rising gives the very points that falling gave above.
    EXPECT_EQ(LineInArch({50, 10}, Rising), (Numbers{{40, 0, 60, 20}, {70, 30, 100, 60}}));
}

TEST_F(Clipping, CirclesAreCutByAPolygon)
{
    EXPECT_EQ(ArcsInArch({50, -5}, 10), (Numbers{{50, -5, 10, 210, 120}}));
    EXPECT_EQ(ArcsInArch({0, 60}, 10), (Numbers{{0, 60, 10, 270, 180}}));
    // Unlike the rectangle, a polygon reports no arc for a circle that it does not cut.
    EXPECT_EQ(ArcsInArch({15, 60}, 10), Numbers()) << "wholly inside";
    // The circle spans the gap between the legs and leaves one arc in each, bounded where the
    // cosine is 20 / 30, at about 48 degrees from the horizontal.
    EXPECT_EQ(ArcsInArch({50, 65}, 30), (Numbers{{50, 65, 30, 132, 96}, {50, 65, 30, 312, 96}}));

    painter.SetIsEMF(true);
    EXPECT_EQ(ArcsInArch({50, -5}, 10), (Numbers{{50, -5, 10, 30, 120}}));
}

TEST_F(Clipping, APolygonLeavesOpenPiecesOfOutlines)
{
    // The box in the gap between the legs is inside the extent of the arch but outside its
    // outline, so it is dropped.
    EXPECT_TRUE(CutBy(arch, {Box(5, 5, 15, 15), Box(40, 40, 60, 60), Box(90, 40, 110, 60)}, false));
    EXPECT_EQ(NumbersOf(whole), (Numbers{{5, 5, 15, 5, 15, 15, 5, 15}}));
    EXPECT_EQ(NumbersOf(pieces), (Numbers{{100, 60, 90, 60, 90, 40, 100, 40}}));

    // A clip polygon without height encloses nothing, and the results of the cut before must be
    // gone.
    EXPECT_FALSE(CutBy(Box(0, 10, 100, 10), {Box(5, 5, 15, 15)}, false));
    EXPECT_TRUE(whole.IsEmpty() && pieces.IsEmpty());
}

TEST_F(Clipping, PiecesAreClosedAlongTheClipBoundary)
{
    EXPECT_TRUE(CutBy(arch, {Box(-10, -10, 10, 10)}, true));
    // The open piece runs from (10, 0) to (0, 10); closing it along the arch adds the corner (0,
    // 0). Closed pieces go to whole, which leaves pieces empty.
    EXPECT_EQ(NumbersOf(whole), (Numbers{{10, 0, 10, 10, 0, 10, 0, 0}}));
    EXPECT_TRUE(pieces.IsEmpty());

    EXPECT_TRUE(CutBy(arch, {Box(-10, 40, 110, 60)}, true));
    // Each leg gets its own closed outline; joining the four crossings in one chain would bridge
    // the gap.
    EXPECT_EQ(NumbersOf(whole), (Numbers{{0, 40, 30, 40, 30, 60, 0, 60}, {70, 40, 100, 40, 100, 60, 70, 60}}));

    // Four stretches in one chain, against the sense of the clip polygon.
    EXPECT_TRUE(CutBy(Box(0, 0, 100, 100), {{{{50, -20}, {-20, 50}, {50, 120}, {120, 50}}}}, true));
    EXPECT_EQ(NumbersOf(whole), (Numbers{{30, 0, 0, 30, 0, 70, 30, 100, 70, 100, 100, 70, 100, 30, 70, 0}}));
}

// The edges count as endless lines: (3, 500) is far below the box but 3 from the line of its left
// side. An empty polyline gives 0, the same as a point on a line, so callers have to tell the two
// apart themselves.
TEST_F(Clipping, DistanceIsToTheLinesOfTheEdges)
{
    EXPECT_EQ(painter.GetDistanceFromIntersectPointToPolyine({}, {3, 4}), 0);
    EXPECT_EQ(painter.GetDistanceFromIntersectPointToPolyine({{{0, 0}}}, {3, 4}), 5);
    EXPECT_EQ(painter.GetDistanceFromIntersectPointToPolyine(Box(0, 0, 100, 100), {3, 500}), 3);
}

} // namespace
