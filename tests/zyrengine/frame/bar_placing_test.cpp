// Bar centres along lines, circles and the sides of an octagon.

#include "zyrdrawbase/frame/bar_placing.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using namespace zyr;
using testing::ElementsAre;

namespace {

// The coordinates may differ by less than 0.001, which fits expectations rounded to three
// decimals, but z has to be exactly 0.
MATCHER_P2(At, x, y, "")
{
    return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3 && arg.z == 0;
}

TEST(BarPlacing, LineAppendsWithOrWithoutItsEnds)
{
    CArray<T_ZYR_POINT> bars;
    // With its ends a line needs at least two bars, without them at least one, and an enormous
    // count is refused. The exact list below also shows that these failed calls append nothing.
    EXPECT_FALSE(PlaceBarsOnLine(true, {0, 0}, {10, 20}, 1, bars));
    EXPECT_FALSE(PlaceBarsOnLine(false, {0, 0}, {10, 20}, 0, bars));
    EXPECT_FALSE(PlaceBarsOnLine(false, {0, 0}, {10, 20}, std::numeric_limits<int>::max(), bars));
    EXPECT_TRUE(PlaceBarsOnLine(true, {0, 0}, {10, 20}, 3, bars));
    // Without the ends two bars make three gaps, 30 / 3 = 10, and they join the three already in
    // the list.
    EXPECT_TRUE(PlaceBarsOnLine(false, {0, 0}, {30, 0}, 2, bars));
    EXPECT_THAT(bars, ElementsAre(At(0, 0), At(5, 10), At(10, 20), At(10, 0), At(20, 0)));
}

TEST(BarPlacing, PitchClosesAShortLastGapWithTheEndPoint)
{
    const struct {
        double length, count;
        std::vector<double> xs;
        bool endAdded;
    } cases[] = {
        {10, 3.5, {0, 4, 8, 10}, true},
        {10, 3, {0, 5, 10}, false},
        {10, 1, {0}, false},
        {10, 0.5, {0}, true},
        {0, 3, {0, 0, 0}, false},
        {10, 0, {}, false},
        {10, 1e12, {}, false},
        {10, std::numeric_limits<double>::infinity(), {}, false},
        {10, std::nan(""), {}, false},
    };
    // The pitch is length / (count - 1). A count of 3.5 gives 10 / 2.5 = 4, so bars stand at 0, 4
    // and 8, and the end point closes the last gap of 2.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.count);
        CArray<T_ZYR_POINT> bars;
        // Starting from true shows that the flag is also reset when nothing is placed.
        bool endAdded = true;
        EXPECT_EQ(PlaceBarsAtPitch(true, {0, 0}, {row.length, 0}, row.count, bars, endAdded), !row.xs.empty());
        EXPECT_EQ(endAdded, row.endAdded);
        std::vector<double> xs;
        for (const T_ZYR_POINT& bar : bars)
            xs.push_back(bar.x);
        EXPECT_THAT(xs, testing::Pointwise(testing::DoubleEq(), row.xs));
    }
}

TEST(BarPlacing, ArcsRunCounterClockwise)
{
    CArray<T_ZYR_POINT> ring, halves;
    EXPECT_FALSE(PlaceBarsOnCircle({10, 20}, 5, 0, ring));
    // A count of -1 succeeds but adds no bar, while 0 fails.
    EXPECT_TRUE(PlaceBarsOnCircle({10, 20}, 5, -1, ring));
    EXPECT_TRUE(PlaceBarsOnCircle({10, 20}, 5, 4, ring));
    EXPECT_THAT(ring, ElementsAre(At(10, 25), At(5, 20), At(10, 15), At(15, 20)));

    PlaceBarsOnLeftHalf({-100, 0}, 10, 2, halves);
    PlaceBarsOnRightHalf({100, 0}, 10, 2, halves);
    // Two bars cut each half circle into 60 degree steps and leave out its ends: 10 cos 30 = 8.660
    // and 10 sin 30 = 5.
    EXPECT_THAT(halves, ElementsAre(At(-108.660, 5), At(-108.660, -5), At(108.660, -5), At(108.660, 5)));
}

TEST(BarPlacing, OctagonRunsEndOnTheChamferMovedInwards)
{
    // 50 tan(22.5 degrees) = 20.711
    const OctagonCorners regular = OctagonBarCorners(600, 800, 100, 100, 50);
    // The height comes first: the outline corner (400 - 100, 300) moves down by 50 and back by
    // 20.711.
    EXPECT_THAT(regular.top, At(279.289, 250));
    EXPECT_THAT(regular.side, At(350, 179.289));

    const OctagonCorners squeezedSquare = OctagonBarCorners(600, 800, 0, 0, 50, 0.5);
    // The last argument scales only the sideways distance, 400 - 50 * 0.5 = 375.
    EXPECT_THAT(squeezedSquare.top, At(375, 250));
    EXPECT_THAT(squeezedSquare.side, At(375, 250));
    EXPECT_THAT(OctagonBarCorners(600, 800, 0, 100, 50).side, At(350, 200));
    EXPECT_THAT(OctagonBarCorners(600, 800, 100, 0, 50).top, At(300, 250));
}

TEST(BarPlacing, ARowIsAsLongAsItsCanvasCanShowApart)
{
    struct Case {
        CRect canvas;
        int longest;
    };
    // Neighbours 2 units apart across the width and the height together, and never more than any member has.
    const Case cases[] = {
        {{0, 0, 1000, 800}, (1000 + 800) / 2 + 1},
        {{1000, 0, 0, 800}, (1000 + 800) / 2 + 1},
        {{0, 0, 30000, 30000}, kMostInRow},
        {{}, kMostInRow},
    };
    // The second canvas runs from right to left, so its width counts without its sign.
    for (const auto& [canvas, longest] : cases)
        EXPECT_EQ(LongestRow(canvas), longest) << canvas.Width() << " x " << canvas.Height();
}

} // namespace
