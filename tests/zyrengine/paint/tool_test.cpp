// CZyrDrawBase_Tool: number texts, default looks, point lists and outlines.

#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using Tool = CZyrDrawBase_Tool;
using Points = CArray<T_ZYR_POINT>;

// The sine and cosine of 45 degrees.
const double kRootHalf = std::sqrt(0.5);

// The sizes are compared first, which keeps the index valid for both lists. The distance includes
// z, so bulges are compared too, and the negated comparison makes a NaN coordinate fail.
testing::AssertionResult AreNear(const Points& actual, const Points& expected)
{
    if (actual.GetSize() != expected.GetSize())
        return testing::AssertionFailure() << actual.GetSize() << " points instead of " << expected.GetSize();
    for (int i = 0; i < actual.GetSize(); ++i) {
        const T_ZYR_POINT& point = actual[i];
        if (!(std::hypot(point.x - expected[i].x, point.y - expected[i].y, point.z - expected[i].z) < 1e-6))
            return testing::AssertionFailure()
                   << "point " << i << " is (" << point.x << ", " << point.y << ", " << point.z << ")";
    }
    return testing::AssertionSuccess();
}

// The check for success sits in here, so this helper is for outlines that can be rounded; the
// refused one calls the tool directly.
Points Rounded(const Points& outline, const CArray<double>& radii)
{
    T_ZYR_POLYLINE_R result;
    EXPECT_TRUE(Tool::TransferRoundPolyLine({outline}, radii, result));
    return result.points;
}

double QuarterBulge(double radius)
{
    return radius * (1 - kRootHalf);
}

// The decimals shrink as the value grows: three for 9.8766, two for 12.5, none for 1234.56.
// Trimming stops at the decimal point, so 10 does not become 1. A value as small as 5e-8 counts as
// zero and gives a dash or a zero without sign, while 0.0004 still counts as a number although it
// prints as 0.000.
TEST(Tool, FormatsNumbersByMagnitude)
{
    const struct {
        double value;
        bool zeroAsNumber, trimZeros;
        const wchar_t* text;
    } cases[] = {
        {1234.56, true, false, L"1235"},  {100, true, true, L"100"},
        {-12.5, false, false, L"-12.50"}, {12.5, false, true, L"12.5"},
        {10, true, true, L"10"},          {9.8766, true, false, L"9.877"},
        {0.0004, false, false, L"0.000"}, {5e-8, false, true, L"-"},
        {-5e-8, true, false, L"0.000"},   {0, true, true, L"0"},
        {1.05, true, true, L"1.05"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Tool::FormatNum(row.value, row.zeroAsNumber, row.trimZeros), row.text) << row.value;
}

// The sizes are compared without sign, but the value returned keeps its own. In a tie both
// functions give the second argument.
TEST(Tool, MagnitudeTiesGoToTheSecondValue)
{
    EXPECT_EQ(Tool::AbsMax(-5, 3), -5);
    EXPECT_EQ(Tool::AbsMin(2, -3), 2);
    EXPECT_EQ(Tool::AbsMax(4, -4), -4);
    EXPECT_EQ(Tool::AbsMin(4, -4), -4);
}

// Indices beyond the tables and below zero still have to give a valid colour or mark. Colours are
// in COLORREF order, so 0x0000FF is red.
TEST(Tool, DefaultLooksRepeat)
{
    EXPECT_EQ(Tool::Get_DefaultColor(11, 0), 0xF0B000u);
    EXPECT_EQ(Tool::Get_DefaultColor(9, 2), 0xB63232u);
    EXPECT_EQ(Tool::Get_DefaultColor(-10, 1), 0xDCDDFFu);
    EXPECT_EQ(Tool::Get_DefaultColor(-3, 1), 0x0000FFu);
    EXPECT_EQ(Tool::Get_DefaultColor(2, 3), 0x0000FFu);
    EXPECT_EQ(Tool::Get_DefaultMarkType(17), ZYR_POINT_TYPE::FlatRectangle);
    EXPECT_EQ(Tool::Get_DefaultMarkType(18), ZYR_POINT_TYPE::Dot);
    EXPECT_EQ(Tool::Get_DefaultMarkType(-4), ZYR_POINT_TYPE::Dot);
}

// A count of 3 divides the line in two with ends and in four without. A spacing of 4 on a length
// of 10 gives 0, 4 and 8 and drops the rest; leaving out the ends then removes the first and the
// last of these points, not the point at 10. Spacings of zero or nearly zero and negative counts
// give an empty list.
TEST(Tool, SpreadsPointsAlongALine)
{
    const struct {
        bool byCount;
        int count;
        double spacing;
        bool withEnds;
        Points expected;
    } cases[] = {
        {true, 3, 0, true, {{0, 0}, {5, 0}, {10, 0}}},
        {true, 3, 0, false, {{2.5, 0}, {5, 0}, {7.5, 0}}},
        {true, 1, 0, true, {{0, 0}}},
        {false, 0, 4, true, {{0, 0}, {4, 0}, {8, 0}}},
        {false, 0, 4, false, {{4, 0}}},
        {false, 0, 0, true, {}},
        {false, 0, 1e-300, true, {}},
        {true, INT_MIN, 0, true, {}},
    };
    for (const auto& row : cases) {
        // The point at 9,9 must be gone in each case, also where nothing is produced. The z of 7
        // at the start must not reach the result.
        Points points{{9, 9}};
        Tool::GetLinePolyline({0, 0, 7}, {10, 0}, row.byCount, row.count, row.spacing, row.withEnds, points);
        EXPECT_TRUE(AreNear(points, row.expected)) << "case " << &row - cases;
    }

    // A line without length gives its one point, whatever count is asked for.
    Points points;
    Tool::GetLinePolyline({2, 3}, {2, 3}, true, 5, 0, false, points);
    EXPECT_TRUE(AreNear(points, {{2, 3}}));
}

// The three points lie on a circle about 1,5 with radius 2. Three points without ends divide the
// half turn into four steps of 45 degrees.
TEST(Tool, FollowsTheArcThroughThreePoints)
{
    Points points;
    Tool::GetArcPolyline({-1, 5}, {1, 7}, {3, 5}, true, 3, 0, false, points);
    EXPECT_TRUE(
        AreNear(points, {{1 - 2 * kRootHalf, 5 + 2 * kRootHalf}, {1, 7}, {1 + 2 * kRootHalf, 5 + 2 * kRootHalf}}));

    // Spacing is measured along the arc. On the unit circle 2 is also the angle in radians, and a
    // third point at 4 would lie beyond the arc's length of pi.
    Tool::GetArcPolyline({1, 0}, {0, 1}, {-1, 0}, false, 0, 2, true, points);
    EXPECT_TRUE(AreNear(points, {{1, 0}, {std::cos(2.0), std::sin(2.0)}}));

    // Points in one line have no circle, so the straight way from first to last is divided. The
    // middle point is not kept: 2,2 appears and not 1,1.
    Tool::GetArcPolyline({0, 0}, {1, 1}, {4, 4}, true, 3, 0, true, points);
    EXPECT_TRUE(AreNear(points, {{0, 0}, {2, 2}, {4, 4}}));

    // At most 999 points are made, and the ends count even when they are left out: 998 + 2 is
    // already too many and gives an empty list.
    Tool::GetArcPolyline({1, 0}, {0, 1}, {-1, 0}, true, 999, 0, true, points);
    EXPECT_EQ(points.GetSize(), 999);
    Tool::GetArcPolyline({1, 0}, {0, 1}, {-1, 0}, true, 998, 0, false, points);
    EXPECT_TRUE(points.IsEmpty());
}

// The angle is that of one step and the sign of the count is ignored, so -2 means two steps of 90
// degrees. Positive angles turn counterclockwise. Without ends a single step has nothing between
// its start and its end.
TEST(Tool, TurnsAPointAboutACentre)
{
    Points points;
    Tool::GetArcPolyline({2, 1}, {1, 1}, 90, -2, true, points);
    EXPECT_TRUE(AreNear(points, {{2, 1}, {1, 2}, {0, 1}}));
    Tool::GetArcPolyline({2, 1}, {1, 1}, -90, 2, false, points);
    EXPECT_TRUE(AreNear(points, {{1, 0}}));
    Tool::GetArcPolyline({2, 1}, {1, 1}, 90, 1, false, points);
    EXPECT_TRUE(points.IsEmpty());
}

TEST(Tool, BulgeGivesTheMinorOrMajorArcInEitherSense)
{
    // A chord of 6 on a circle of radius 5 has the heights 1 and 9.
    for (const double bulge : {1.0, -1.0, 3.0, 9.0, -9.0, 0.0}) {
        // The middle point shows the height directly. Positive bulges lie to the right of the
        // direction of travel, here below the chord; 3 is the half circle over the chord, and 0
        // the chord itself.
        Points points;
        EXPECT_TRUE(Tool::GetArcPolyline_Bulge({0, 0}, {6, 0}, bulge, 3, true, points));
        EXPECT_TRUE(AreNear(points, {{0, 0}, {3, -bulge}, {6, 0}})) << bulge;
        EXPECT_TRUE(Tool::GetArcPolyline_Bulge({0, 0}, {6, 0}, bulge, 1, false, points));
        EXPECT_TRUE(AreNear(points, {{3, -bulge}})) << bulge;
    }
}

// The same chord as for the bulges: the minor arc rises 5 - 4 = 1 and the major one 5 + 4 = 9. A
// negative radius moves the arc to the other side, and radius 0 gives the straight chord.
TEST(Tool, SignOfTheRadiusGivesTheSense)
{
    const struct {
        double radius;
        bool isMinor;
        double apexY;
    } cases[] = {{5, true, -1}, {-5, true, 1}, {5, false, -9}, {-5, false, 9}, {0, true, 0}};
    for (const auto& [radius, isMinor, apexY] : cases) {
        Points points;
        EXPECT_TRUE(Tool::GetArcPolyline_Radius({0, 0}, {6, 0}, radius, isMinor, 3, true, points));
        EXPECT_TRUE(AreNear(points, {{0, 0}, {3, apexY}, {6, 0}})) << radius;
    }
}

// With ends at least two points are needed, without ends at least one. A refused count leaves the
// list empty, while a chord without length also returns false but leaves the shared point in it.
TEST(Tool, ArcsNeedAChordAndEnoughPoints)
{
    Points points;
    EXPECT_TRUE(Tool::GetArcPolyline_Radius({0, 0}, {6, 0}, 5, true, 2, true, points));
    EXPECT_TRUE(AreNear(points, {{0, 0}, {6, 0}}));
    EXPECT_FALSE(Tool::GetArcPolyline_Bulge({0, 0}, {6, 0}, 1, 1, true, points));
    EXPECT_TRUE(points.IsEmpty());
    EXPECT_FALSE(Tool::GetArcPolyline_Bulge({0, 0}, {6, 0}, 1, 0, false, points));
    EXPECT_FALSE(Tool::GetArcPolyline_Radius({1, 2}, {1, 2}, 5, true, 4, true, points));
    EXPECT_TRUE(AreNear(points, {{1, 2}}));
}

// The first point is not repeated at the end. A spacing of 3 fits twice into the circumference of
// 6.28, so there are two points and none at 6, close to the start.
TEST(Tool, CircleRunsClockwiseFromTheTop)
{
    Points points;
    Tool::GetCirclePolyline({5, 5}, 1, true, 4, 0, points);
    EXPECT_TRUE(AreNear(points, {{5, 6}, {6, 5}, {5, 4}, {4, 5}}));
    Tool::GetCirclePolyline({0, 0}, 1, false, 0, 3, points);
    EXPECT_TRUE(AreNear(points, {{0, 1}, {std::sin(3.0), std::cos(3.0)}}));
    // A radius of 0 gives the centre once instead of four equal points. The limit of 999 points
    // holds here as well.
    Tool::GetCirclePolyline({5, 5}, 0, true, 4, 0, points);
    EXPECT_TRUE(AreNear(points, {{5, 5}}));
    Tool::GetCirclePolyline({5, 5}, 1, true, 1000, 0, points);
    EXPECT_TRUE(points.IsEmpty());
}

TEST(Tool, AnEmptyOutlineAddsTheOriginToTheBoundary)
{
    T_ZYR_POLYGON_R_GROUP group{{{{2, 3}, {5, 1}}}, {{{4, 9}}}};
    // Reads the group anew on each call, so the second check sees the added outline. The boundary
    // takes high before low for each axis.
    const auto corners = [&] {
        T_ZYR_POINT high, low;
        Tool::GetBoundary(group, high.x, low.x, high.y, low.y);
        return Points{low, high};
    };
    EXPECT_TRUE(AreNear(corners(), {{2, 1}, {5, 9}}));
    // An outline without points counts as a box at 0,0. It pulls the low corner from 2,1 to the
    // origin and leaves the high one alone.
    group.Add({});
    EXPECT_TRUE(AreNear(corners(), {{0, 0}, {5, 9}}));
}

// The z of an outline point holds a bulge, so it is set to 0 for the slicer. An empty list is
// refused, and the outline that was filled before is cleared.
TEST(Tool, SlicerPointsLoseTheirBulges)
{
    CArray<PVL_3dp> points;
    EXPECT_TRUE(Tool::Cng_PolyData(T_ZYR_POLYLINE_R{{{1, 2, 3}}}, points));
    EXPECT_TRUE(AreNear(points, {{1, 2, 0}}));

    T_ZYR_POLYLINE_R outline{points};
    EXPECT_FALSE(Tool::Cng_PolyData(CArray<PVL_3dp>(), outline));
    EXPECT_TRUE(outline.points.IsEmpty());
}

// At a right angle the tangent length equals the radius, so the corner at 0,0 becomes 0,1 and 1,0
// with the bulge on the point where the arc begins. Radii go to the corners by index; those
// without one keep their point and bulge. A clockwise outline gives a negative bulge.
TEST(Tool, RoundsCornersWithTheBulgeOfTheirTurn)
{
    const double bulge = QuarterBulge(1);
    EXPECT_TRUE(AreNear(Rounded({{0, 0}, {10, 0}, {10, 10, 0.5}, {0, 10}}, {1, 1}),
                        {{0, 1, bulge}, {1, 0}, {9, 0, bulge}, {10, 1}, {10, 10, 0.5}, {0, 10}}));
    EXPECT_TRUE(AreNear(Rounded({{0, 0}, {0, 10}, {10, 0}}, {1}), {{1, 0, -bulge}, {0, 1}, {0, 10}, {10, 0}}));

    // The first point lies on a straight run, and each of the doubled points has a neighbour at no
    // distance. None of them has a corner to round, so the outline stays as it is.
    const Points withoutCorners{{5, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 0}};
    EXPECT_TRUE(AreNear(Rounded(withoutCorners, {1, 1, 1}), withoutCorners));

    T_ZYR_POLYLINE_R result{{{1, 1}}};
    EXPECT_FALSE(Tool::TransferRoundPolyLine({{{0, 0}, {1, 0}}}, {1, 1}, result));
    EXPECT_TRUE(result.points.IsEmpty());
}

// The radii 8 and 6 need 14 on an edge of 10. Each gives up half of the excess, so 6 and 4 remain
// and the arcs meet at 6,0, which is listed once for each arc.
TEST(Tool, TangentsShrinkUntilTheyMeet)
{
    const Points strip{{0, 0}, {10, 0}, {10, 40}, {0, 40}};
    EXPECT_TRUE(AreNear(Rounded(strip, {8, 6}),
                        {{0, 6, QuarterBulge(6)}, {6, 0}, {6, 0, QuarterBulge(4)}, {10, 4}, {10, 40}, {0, 40}}));
    // An equal share would push the small radius below zero. It stops at zero, its corner stays,
    // and the large arc gets the whole edge of 10.
    for (const double smallRadius : {0.0, 1.0})
        EXPECT_TRUE(AreNear(Rounded(strip, {20, smallRadius}),
                            {{0, 10, QuarterBulge(10)}, {10, 0}, {10, 0}, {10, 40}, {0, 40}}));
}

} // namespace
