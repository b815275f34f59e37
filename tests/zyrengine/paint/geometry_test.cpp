// Map lengths, arcs as polylines, dimension chains and boxes.

#include "graphics/dc.h"
#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Painter = CZyrDrawBase_DrawFunc;

TEST(MapLength, OfAHundredByKindAndMode)
{
    // Kind 4 behaves as millimetres: 100 of them are 10000 units of MM_HIMETRIC and 3937
    // thousandths of an inch under MM_HIENGLISH. Kind 5 passes unchanged in every row. Outside a
    // metafile, MM_HIMETRIC gives 378 instead of the 10000.
    const struct {
        bool isEmf;
        int mapMode;
        std::array<int, 5> byKind;
    } cases[] = {
        {false, MM_HIMETRIC, {100, 378, 100, 378, 100}},     {true, MM_TEXT, {100, 380, 100, 380, 100}},
        {true, MM_HIMETRIC, {1976, 7500, 2635, 10000, 100}}, {true, MM_LOMETRIC, {198, 750, 264, 1000, 100}},
        {true, MM_LOENGLISH, {78, 295, 104, 394, 100}},      {true, MM_HIENGLISH, {778, 2953, 1037, 3937, 100}},
        {true, MM_TWIPS, {1120, 4252, 1494, 5669, 100}},     {true, MM_ISOTROPIC, {100, 100, 100, 100, 100}},
    };
    Painter painter;
    for (const auto& [isEmf, mapMode, byKind] : cases) {
        painter.SetIsEMF(isEmf);
        painter.SetMapMode(mapMode);
        for (int kind = 1; kind <= 5; ++kind)
            EXPECT_EQ(painter.ConvertToMapLength(kind, 100.0), byKind[kind - 1]) << mapMode << ' ' << kind;
    }
}

TEST(ArcPolyline, RunsBackwardsForANegativeCount)
{
    const T_ZYR_ARC_R arc{{1, 2}, 10, 0, 90};
    T_ZYR_POLYLINE_R polyline;
    // A negative count mirrors the sweep: both runs pass x = 1 + 10 cos 45 = 8.071, but end at y
    // 12 and -8. Size 3 both times shows that the old points are dropped.
    for (const int sense : {1, -1}) {
        Painter::GetArcPolylineR(arc, 2 * sense, polyline);
        ASSERT_EQ(polyline.points.GetSize(), 3);
        EXPECT_NEAR(polyline.points[1].x, 8.071, 1e-3);
        EXPECT_NEAR(polyline.points[2].y, 2 + 10 * sense, 1e-9);
    }
    // No steps leave just the start point, at x = 1 + 10.
    Painter::GetArcPolylineR(arc, 0, polyline);
    ASSERT_EQ(polyline.points.GetSize(), 1);
    EXPECT_EQ(polyline.points[0].x, 11);

    // An absurd count must end in an empty polyline, not in an attempt to allocate it.
    Painter::GetArcPolylineR(arc, 2'000'000'000, polyline);
    EXPECT_TRUE(polyline.points.IsEmpty());
}

TEST(DimensionChain, Orders)
{
    const struct {
        int order;
        CArray<double> xs;
        CString firstText;
    } cases[] = {{0, {0, 100, 300}, L"100.0"}, {1, {300, 100, 0}, L"200.0"}, {2, {300, 0, 100}, L"300.0"}};
    CArray<T_ZYR_DIMENSION_R> chain;
    for (const auto& [order, ordered, firstText] : cases) {
        // The call sorts xs in place, ascending for 0 and descending for 1, while 2 keeps the
        // given order, so every case needs a fresh array.
        CArray<double> xs{300, 0, 100};
        Painter::GetHorizontalDimensionR(xs, chain, 50, 1, 1.0, order);
        EXPECT_EQ(xs, ordered);
        ASSERT_EQ(chain.GetSize(), 2);
        EXPECT_EQ(chain[0].text, firstText);
        EXPECT_EQ(std::tie(chain[1].p1.x, chain[1].p2.x, chain[1].p2.y), std::tuple(ordered[1], ordered[2], 50.0));
    }
    Painter::GetHorizontalDimensionR(T_ZYR_POLYLINE_R{{{1, 2}}}, chain, 50, 1, 1.0, 0);
    EXPECT_TRUE(chain.IsEmpty());
}

TEST(DimensionChain, RoundsBeforeTheFactor)
{
    // 1.23456 is rounded to 1.23 before the factor, giving 1230.00 rather than 1234.56. 5000 with
    // six decimals would be 5e9 as a scaled integer, too large for 32 bits. Negative decimals
    // count as none, and a zero length still gets its dimension.
    const struct {
        double length;
        int decimals;
        double factor;
        CString text;
    } cases[] = {
        {1.23456, 2, 1000, L"1230.00"}, {5000, 6, 1, L"5000.000000"}, {12.6, -1, -1, L"13"}, {0, 1, 1, L"0.0"}};
    for (const auto& [length, decimals, factor, text] : cases) {
        CArray<T_ZYR_DIMENSION_R> chain;
        Painter::GetVerticalDimensionR(T_ZYR_POLYLINE_R{{{3, 0}, {4, length}}}, chain, 7, decimals, factor, 0);
        EXPECT_EQ(chain[0].text, text);
        EXPECT_EQ(std::pair(chain[0].p2.x, chain[0].p2.y), std::pair(7.0, length));
    }
}

TEST(PossessionRegion, OfEachRecord)
{
    using Box = std::array<double, 4>;
    const auto boxOf = [](const auto& record) {
        // The box lists greatest x, least x, greatest y and least y. It starts at -1 so that the
        // zeros of an empty polyline prove that all four were written.
        Box box{-1, -1, -1, -1};
        Painter().GetPossessionRegion(record, box[0], box[1], box[2], box[3]);
        return box;
    };
    // The upper half circle reaches down only to its ends at y 2, not to the -8 of the full
    // circle.
    EXPECT_EQ(boxOf(T_ZYR_ARC_R{{1, 2}, 10, 0, 180}), (Box{11, -9, 12, 2}));
    EXPECT_EQ(boxOf(T_ZYR_CIRCLE_R{{1, 2}, -10}), (Box{-9, 11, -8, 12}));
    EXPECT_EQ(boxOf(T_ZYR_DONUT_R{{1, 2}, 10, 20}), (Box{11, -9, 12, -8}));
    EXPECT_EQ(boxOf(T_ZYR_LINE_R{{5, 2}, {1, 7}}), (Box{5, 1, 7, 2}));
    EXPECT_EQ(boxOf(T_ZYR_DIMENSION_R{L"4", {5, 2}, {1, 7}}), (Box{5, 1, 7, 2}));
    EXPECT_EQ(boxOf(T_ZYR_LEADERLINE_R{L"A", true, {{5, 2}, {1, 7}, {3, 9}}}), (Box{5, 1, 9, 2}));
    EXPECT_EQ(boxOf(T_ZYR_POLYLINE_R{}), (Box{0, 0, 0, 0}));
    EXPECT_EQ(boxOf(T_ZYR_TEXT_R{L"A", {5, 2}}), (Box{5, 5, 2, 2}));
    EXPECT_EQ(boxOf(T_ZYR_ANGLE_R{L"A", {5, 2}, 0, 90}), (Box{5, 5, 2, 2}));
}

} // namespace
