// Hatch patterns and the gravel fill.

#include "graphics/recording.h"
#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"
#include "zyrengine/paint/device_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

using zyr::Hatch;
using zyr::test::Numbers;
using zyr::test::NumbersOf;

// The highest number with a pattern. A new type above it has to be entered here and in HasPattern,
// or the loops below miss it.
constexpr int kLastType = 131;

template <class Shape>
Numbers Sorted(const CArray<Shape>& shapes)
{
    Numbers numbers = NumbersOf(shapes);
    std::ranges::sort(numbers);
    return numbers;
}

/// One coordinate of every line, ascending.
std::vector<int> Positions(const T_ZYR_HATCHING_D& hatch, int T_ZYR_LINE::*coordinate)
{
    std::vector<int> positions;
    for (const T_ZYR_LINE& line : hatch.lines)
        positions.push_back(line.*coordinate);
    std::ranges::sort(positions);
    return positions;
}

/// The ends, corners and vertices of all primitives and the centres of whole circles, with y times ySign, sorted.
Numbers Vertices(const T_ZYR_HATCHING_D& hatch, int ySign = 1)
{
    // Arcs are left out, because the part inside the rectangle says nothing about the centre,
    // which may lie beyond the edge.
    CArray<CPoint> points = hatch.dots;
    for (const T_ZYR_LINE& line : hatch.lines)
        points.Append({{line.x1, line.y1}, {line.x2, line.y2}});
    for (const T_ZYR_LINE& box : hatch.rects)
        points.Append({{box.x1, box.y1}, {box.x2, box.y1}, {box.x2, box.y2}, {box.x1, box.y2}});
    for (const T_ZYR_CIRCLE& circle : hatch.circles)
        points.Add({circle.x, circle.y});
    for (const auto* paths : {&hatch.polygons, &hatch.polylines})
        for (const T_ZYR_POLYLINE& path : *paths)
            points.Append(path.points);
    for (CPoint& point : points)
        point.y *= ySign;
    return Sorted(points);
}

// Numbers in the gaps, such as 17 or 104, must yield no primitives at all.
bool HasPattern(int type)
{
    return (type >= 1 && type <= 30 && type != 17 && type != 18 && type != 20) || (type >= 101 && type <= 103) ||
           (type >= 111 && type <= 118) || type == 121 || type == 122 || type == 131;
}

class Hatching : public testing::Test {
protected:
    CZyrDrawBase_DrawFunc painter;

    T_ZYR_HATCHING_D Make(Hatch type, int spacing, const T_ZYR_LINE& rect) const
    {
        // The stray dot shows whether MakeHatchingData clears its output: if it stayed, patterns
        // without dots would have a vertex too many.
        T_ZYR_HATCHING_D hatch{.dots = {{-1, -1}}};
        painter.MakeHatchingData({.hatchSize = spacing, .hatchType = type}, rect, hatch);
        return hatch;
    }

    /// The thirteen parameters in the order of the arguments, the mark box as four numbers.
    std::vector<int> Parameters(int type, int spacing) const
    {
        bool grid = false, lines = false, staggered = false;
        // No expected number is -1, so a parameter left unwritten would show.
        int multiplicity = -1, code = -1, direction = -1, lineOffset = -1, dotOffset = -1, pitch = -1;
        CSize step;
        T_ZYR_LINE box;
        painter.GetHatchingSubData(static_cast<Hatch>(type), spacing, grid, lines, multiplicity, staggered, code,
                                   direction, lineOffset, dotOffset, pitch, step.cx, step.cy, box);
        return {grid,  lines,   multiplicity, staggered, code,   direction, lineOffset, dotOffset,
                pitch, step.cx, step.cy,      box.x1,    box.y1, box.x2,    box.y2};
    }
};

// An odd spacing exposes the integer divisions: half of 31 is 15 and one and a half times 31 is
// 46. Type 121 has a pitch of 30, two steps of 15, so lines and marks stay aligned. Type 50 has no
// pattern and still receives a full set of values.
TEST_F(Hatching, ParametersFollowTheSpacing)
{
    // clang-format off
    const std::pair<int, std::vector<int>> cases[] = {
        {50,  {0, 0, 1,  0, 22, 0,  0,  0, 31, 31,  31,  -6,  -4,  6,   4}},
        {8,   {1, 0, 1,  1, 22, 0,  0,  0, 31, 31,  31,  -2,  -2,  2,   2}},
        {12,  {0, 1, 2,  0, 22, 2,  15, 0, 31, 31,  31,  -6,  -4,  6,   4}},
        {16,  {0, 1, 2,  0, 22, 6,  0,  0, 31, 31,  31,  -6,  -4,  6,   4}},
        {22,  {1, 0, 1,  1, 22, 0,  0,  0, 31, 31,  31,  -6,  0,   6,   0}},
        {24,  {1, 1, 1,  1, 22, 1,  0,  0, 31, 46,  31,  0,   0,   0,   31}},
        {25,  {1, 0, 1,  0, 22, 0,  0,  0, 31, 124, 124, -62, -62, 62,  62}},
        {29,  {0, 1, 11, 0, 22, 12, 0,  0, 31, 31,  31,  -6,  -4,  6,   4}},
        {103, {1, 1, 3,  1, 22, 3,  31, 0, 62, 31,  31,  -6,  -6,  6,   6}},
        {114, {1, 1, 1,  1, 22, 4,  0,  0, 31, 31,  31,  -6,  -4,  6,   4}},
        {116, {1, 1, 1,  1, 22, 2,  0,  0, 31, 31,  31,  -3,  -2,  3,   2}},
        {121, {1, 1, 1,  1, 6,  3,  0,  0, 30, 15,  15,  0,   0,   15,  15}},
        {122, {1, 1, 1,  1, 16, 4,  0,  0, 30, 15,  15,  0,   0,   -15, 15}},
    };
    // clang-format on
    for (const auto& [type, expected] : cases)
        EXPECT_EQ(Parameters(type, 31), expected) << "type " << type;
}

TEST_F(Hatching, ParallelLinesAreCutToTheRectangle)
{
    // Swapped corners are put in order. Lines count from the left and top edges, at x 10 + 20 and
    // y 20, and none is drawn on the edges themselves. The right and bottom edges are exclusive,
    // so the lines end at 49 and 39.
    EXPECT_EQ(Sorted(Make(Hatch::Grid, 20, {50, 40, 10, 0}).lines), (Numbers{{10, 20, 49, 20}, {30, 0, 30, 39}}));
    // Diagonals are 20 apart along the edges, not square to themselves: here x + y is 20 and 40.
    EXPECT_EQ(Sorted(Make(Hatch::Rising, 20, {0, 0, 31, 21}).lines), (Numbers{{0, 20, 20, 0}, {30, 10, 20, 20}}));
    EXPECT_EQ(Sorted(Make(Hatch::Falling, 20, {0, 0, 21, 31}).lines), (Numbers{{0, 20, 10, 30}, {20, 20, 0, 0}}));
    // Two rising lines, x + y = 20 and 40, and three falling ones, y - x = -20, 0 and 20.
    EXPECT_EQ(Make(Hatch::DiagonalGrid, 20, {0, 0, 31, 31}).lines.GetSize(), 5);
    // Each pair lies 1 either side of the middle of its row, at 5 and 15.
    EXPECT_EQ(Positions(Make(Hatch::DoubleHorizontal, 10, {0, 0, 9, 20}), &T_ZYR_LINE::y1),
              (std::vector{4, 6, 14, 16}));
}

TEST_F(Hatching, TripleLinesRunBetweenTheCrosses)
{
    // The lines repeat every 40, so those of a triple lie 4 apart.
    EXPECT_EQ(Sorted(Make(Hatch::TripleRisingWithCrosses, 20, {0, 0, 23, 23}).lines),
              (Numbers{{0, 16, 16, 0}, {0, 20, 20, 0}, {16, 20, 22, 20}, {20, 16, 20, 22}, {22, 2, 2, 22}}));
}

TEST_F(Hatching, CylinderLinesCrowdTowardsTheEdges)
{
    // 50 cos 36 = 40.45 and 50 cos 72 = 15.45; with the roots of the cosines, 44.97 and 27.79.
    EXPECT_EQ(Positions(Make(Hatch::HorizontalCylinder, 20, {0, 0, 9, 100}), &T_ZYR_LINE::y1),
              (std::vector{10, 35, 65, 90}));
    // Offsets from the middle lose their fraction: 44 either side of 50 gives 6 and 94, and 27
    // gives 23 and 77.
    EXPECT_EQ(Positions(Make(Hatch::VerticalCylinderEdges, 20, {0, 0, 100, 9}), &T_ZYR_LINE::x1),
              (std::vector{6, 23, 77, 94}));
    EXPECT_TRUE(Make(Hatch::VerticalCylinder, 20, {0, 0, 10, 10}).lines.IsEmpty());
}

TEST_F(Hatching, MarksStandOnEveryOtherGridPoint)
{
    // Row plus column must be even, so (10, 0) and (0, 10) stay empty. Unlike the end of a line, a
    // dot may stand on the right edge itself, at x 20.
    EXPECT_EQ(Sorted(Make(Hatch::Dots, 10, {0, 0, 20, 15}).dots), (Numbers{{0, 0}, {10, 10}, {20, 0}}));
    EXPECT_EQ(Sorted(Make(Hatch::Checkerboard, 10, {0, 0, 25, 15}).rects),
              (Numbers{{10, 10, 0, 0}, {20, 15, 10, 10}, {25, 10, 20, 0}}));
    // A dash reaches 2 to each side of its grid point, and those around x 0 and 30 are cut to 0..2
    // and 28..29.
    EXPECT_EQ(Sorted(Make(Hatch::Dashes, 10, {0, 0, 30, 21}).lines),
              (Numbers{{0, 20, 2, 20}, {8, 10, 12, 10}, {18, 20, 22, 20}, {28, 10, 29, 10}}));
    // The courses are shifted by half a brick: the upright is at 30 above the joint and at 15
    // below it.
    EXPECT_EQ(Sorted(Make(Hatch::Bricks, 10, {0, 0, 40, 20}).lines),
              (Numbers{{0, 10, 39, 10}, {15, 10, 15, 19}, {30, 0, 30, 10}}));
}

TEST_F(Hatching, OnlyAnExtendedGridReachesBackIntoTheRectangle)
{
    // The mark at (20, 20) lies beyond the corner.
    EXPECT_EQ(Sorted(Make(Hatch::Blocks, 20, {0, 0, 19, 19}).rects), (Numbers{{4, 2, 0, 0}, {19, 19, 16, 18}}));
    // The cross at (60, 20) lies beyond the right edge, and its left arm reaches in.
    const std::vector arm{56, 20, 58, 20};
    EXPECT_EQ(std::ranges::count(Sorted(Make(Hatch::RisingWithCrosses, 20, {0, 0, 59, 30}).lines), arm), 1);
    // The grid of the triple pattern is not extended, so the same arm is missing here.
    EXPECT_EQ(std::ranges::count(Sorted(Make(Hatch::TripleRisingWithCrosses, 20, {0, 0, 59, 30}).lines), arm), 0);
}

TEST_F(Hatching, RingsBecomeArcsAtTheEdges)
{
    const T_ZYR_HATCHING_D pairs = Make(Hatch::RingPairs, 20, {0, 0, 50, 30});
    EXPECT_EQ(Sorted(pairs.circles), (Numbers{{20, 20, 4}, {40, 20, 2}}));
    // Only the part inside remains: a quarter from 270 by 90 at the corner and the lower half, 180
    // by 180, along the top edge.
    EXPECT_EQ(Sorted(pairs.arcs), (Numbers{{0, 0, 4, 270, 90}, {20, 0, 2, 180, 180}, {40, 0, 4, 180, 180}}));
    // Dashes lie 2 above and 2 below a grid point; at (20, 0) the upper one falls outside.
    EXPECT_EQ(Sorted(Make(Hatch::RingsAndDashes, 20, {0, 0, 50, 30}).lines),
              (Numbers{{18, 2, 22, 2}, {38, 18, 42, 18}, {38, 22, 42, 22}}));
}

TEST_F(Hatching, TicksSlideAlongThemselvesIntoTheRectangle)
{
    // The tick lies on y = x and meets the line x + y = 20 at (10, 10), beyond the right edge.
    // Moving its end along the slope gives (7, 7); clamping x alone would give (7, 10) and bend
    // it.
    EXPECT_EQ(Sorted(Make(Hatch::RisingWithTicks, 20, {0, 0, 8, 30}).lines), (Numbers{{0, 0, 7, 7}, {7, 13, 0, 20}}));
    EXPECT_EQ(Sorted(Make(Hatch::FallingWithTicks, 20, {0, 0, 16, 16}).lines),
              (Numbers{{10, 10, 5, 15}, {15, 15, 0, 0}}));
}

TEST_F(Hatching, GravelMotifScalesWithoutRepeatedPoints)
{
    CArray<T_ZYR_POLYLINE> stones;
    CArray<CPoint> sand;
    T_ZYR_LINE extent;
    // The bounds are passed greatest first: x2 before x1 and y2 before y1.
    painter.GetGravelData(20, 40, stones, sand, extent.x2, extent.x1, extent.y2, extent.y1);
    ASSERT_EQ(stones.GetSize(), 6);
    EXPECT_EQ(NumbersOf(stones[2]), (std::vector{9, -12, 11, -10, 12, -6, 12, -4, 10, 0, 9, 0, 7, -4, 8, -10}));
    EXPECT_EQ(sand.GetSize(), 45);
    EXPECT_EQ(extent, (T_ZYR_LINE{-10, -22, 12, 24}));

    // At a fifth, the third stone is (1, -1), (2, -1), (2, 0) three times, (1, 0) twice and (1, -1) again.
    painter.SetIsEMF(true);
    painter.GetGravelData(4, 4, stones, sand, extent.x2, extent.x1, extent.y2, extent.y1);
    // The repeats are dropped, the closing one too, and y changes sign for the metafile.
    EXPECT_EQ(NumbersOf(stones[2]), (std::vector{2, 1, 2, 0, 1, 0, 1, 1}));
}

TEST_F(Hatching, GravelRepeatsItsTile)
{
    const T_ZYR_HATCHING_D gravel = Make(Hatch::Gravel, 5, {0, 0, 39, 39});
    // This is the 20 by 20 motif moved by (20, 20): its third stone begins at (9, -6), half the
    // height of the one in the 20 by 40 motif, and so at (29, 14) here.
    const std::vector thirdStoneOfSecondTile{29, 14, 31, 15, 32, 17, 32, 18, 30, 20, 29, 20, 27, 18, 28, 15};
    EXPECT_EQ(std::ranges::count(Sorted(gravel.polygons), thirdStoneOfSecondTile), 1);
    EXPECT_FALSE(gravel.polylines.IsEmpty());
    // Plain gravel has no sand, which would appear as circles or arcs.
    EXPECT_TRUE(gravel.circles.IsEmpty() && gravel.arcs.IsEmpty() && gravel.dots.IsEmpty());

    const T_ZYR_HATCHING_D sandy = Make(Hatch::GravelAndSand, 5, {0, 0, 39, 39});
    const std::vector grainOfExtraTile{33, 33, 1};
    EXPECT_EQ(std::ranges::count(Sorted(sandy.circles), grainOfExtraTile), 1);
    EXPECT_FALSE(sandy.arcs.IsEmpty());
}

TEST_F(Hatching, EveryPatternStaysInsideAndLooksTheSameInAMetafile)
{
    for (int type = -1; type <= kLastType + 1; ++type) {
        for (const int spacing : {1, 5, 7, 12, 20}) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", spacing " << spacing);
            painter.SetIsEMF(false);
            const T_ZYR_HATCHING_D screen = Make(static_cast<Hatch>(type), spacing, {10, 20, 93, 77});
            painter.SetIsEMF(true);
            // The metafile rectangle is the screen's one with y negated, so negating the vertices
            // again must give an identical list.
            const T_ZYR_HATCHING_D metafile = Make(static_cast<Hatch>(type), spacing, {10, -20, 93, -77});

            const Numbers vertices = Vertices(screen);
            EXPECT_EQ(!vertices.empty(), HasPattern(type));
            EXPECT_TRUE(std::ranges::all_of(
                vertices, [](const auto& at) { return at[0] >= 10 && at[0] <= 93 && at[1] >= 20 && at[1] <= 77; }));
            EXPECT_EQ(vertices, Vertices(metafile, -1));
            // Vertices leaves arcs out, so at least their number is compared.
            EXPECT_EQ(screen.arcs.GetSize(), metafile.arcs.GetSize());
        }
    }
}

TEST_F(Hatching, ExtremeSizesEndAtOnce)
{
    const T_ZYR_LINE everything{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    for (int number = 1; number <= kLastType; ++number) {
        const auto type = static_cast<Hatch>(number);
        // A spacing of 0 would never advance a loop over the lines.
        EXPECT_EQ(Vertices(Make(type, 0, {0, 0, 50, 50})), Numbers()) << number;
        EXPECT_EQ(Vertices(Make(type, 10, {5, 0, 5, 50})), Numbers()) << number;
        // The width of 2^32 - 1 does not fit into an int, and at a spacing of 10 some 430 million
        // lines would be needed, so nothing is drawn.
        EXPECT_EQ(Vertices(Make(type, 10, everything)), Numbers()) << number;
        // With the largest spacing a few steps cross the whole range, and adding one more would
        // overflow an int.
        EXPECT_LT(Vertices(Make(type, INT_MAX, everything)).size(), 2000u) << number;
    }
}

TEST_F(Hatching, ArraysGetOneRecordPerShapeWhenHatchingIsOn)
{
    T_ZYR_DRAW_FORMAT format{.isHatch = true, .hatchSize = 10, .hatchType = Hatch::Horizontal};
    const CArray<T_ZYR_LINE> rects{{0, 0, 100, 50}, {0, 0, 100, 20}};
    CArray<T_ZYR_HATCHING_D> hatches;
    painter.MakeArHatchingData(format, rects, hatches);
    ASSERT_EQ(hatches.GetSize(), 2);
    EXPECT_EQ(Positions(hatches[0], &T_ZYR_LINE::y1), (std::vector{10, 20, 30, 40}));
    EXPECT_EQ(Positions(hatches[1], &T_ZYR_LINE::y1), (std::vector{10}));

    // A polygon gets its record as well, though an empty one, which keeps hatches parallel to the
    // shapes.
    painter.MakeArHatchingData(format, CArray<T_ZYR_POLYLINE>{{{{0, 0}, {90, 0}, {0, 90}}}}, hatches);
    ASSERT_EQ(hatches.GetSize(), 1);
    EXPECT_EQ(Vertices(hatches[0]), Numbers());

    format.isHatch = false;
    // Switched off, the array is emptied, so that no hatching of an earlier call remains.
    painter.MakeArHatchingData(format, rects, hatches);
    EXPECT_TRUE(hatches.IsEmpty());
}

TEST_F(Hatching, TheTypeDecidesWhatIsPaintedSolid)
{
    constexpr COLORREF kColor = 0x123456;
    const T_ZYR_HATCHING_D hatch{.lines = {{0, 0, 9, 0}},
                                 .rects = {{9, 9, 0, 0}},
                                 .circles = {{5, 5, 3}},
                                 .arcs = {{5, 5, 30, 0, 90}},
                                 .polygons = {{{{0, 0}, {9, 0}, {0, 9}}}}};
    const struct {
        Hatch type;
        bool fillsRects, fillsCircles;
        std::size_t filledPolygons; ///< the arc's segment and the triangle
    } cases[] = {{Hatch::Rings, false, false, 0},
                 {Hatch::Discs, true, true, 2},
                 {Hatch::Checkerboard, true, true, 2},
                 {Hatch::FallingWithSmallBlocks, true, true, 2},
                 {Hatch::GravelAndSand, false, true, 1}};
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.type));
        zyr::RecordingDC dc;
        painter.Draw_Hatching(&dc, {.hatchColor = kColor, .isHatch = true, .hatchWidth = 3, .hatchType = row.type},
                              hatch);

        // Flat caps end the stroke at the cut; others would run past the rectangle by half the
        // width.
        EXPECT_EQ(dc.All<zyr::page::Polyline>().at(0).stroke, (zyr::page::Stroke{kColor, 3, PS_SOLID, PS_ENDCAP_FLAT}));
        const auto rect = dc.All<zyr::page::Rectangle>().at(0);
        EXPECT_EQ(rect.fill == kColor, row.fillsRects);
        // Checkerboard squares meet at their corners, and an outline 3 wide would spill into the
        // empty neighbours.
        EXPECT_EQ(rect.stroke.value().width == 3, row.type != Hatch::Checkerboard);
        EXPECT_EQ(dc.All<zyr::page::Ellipse>().at(0).fill == kColor, row.fillsCircles);
        EXPECT_EQ(dc.All<zyr::page::Polygon>().size(), row.filledPolygons);
    }
}

TEST_F(Hatching, DotsAreAsLargeAsTheHatchWidth)
{
    const auto paintedPixels = [&](bool isOn, int width) {
        zyr::RecordingDC dc;
        painter.Draw_Hatching(&dc, Hatch::Dots, zyr::kBlack, isOn, width, {.dots = {{5, 5}}});
        return dc.Primitives().size();
    };
    // A dot of width 3 is painted as 3 by 3 pixels.
    EXPECT_EQ(paintedPixels(true, 3), 9u);
    EXPECT_EQ(paintedPixels(true, 0), 0u);
    EXPECT_EQ(paintedPixels(false, 3), 0u);
}

} // namespace
