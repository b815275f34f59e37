// Conversions between real and device units.

#include "sheet.h"

#include <climits>
#include <cmath>

namespace {

using Conversions = Sheet;
ZYR_ON_BOTH_TARGETS(Conversions);

// The scales are real units per device unit: (10, 4) lands at 100 + 10 / 0.5 = 120 and 200 - 4 /
// 0.5 = 192, because real y grows upwards.
constexpr T_ZYR_PAPER_FORMAT kPaper{100, 200, 0.5, 0.5};

TEST_P(Conversions, PointsGoThereAndBack)
{
    // Two stale points go in and a single one is expected, so the conversion has to replace the
    // array instead of appending to it.
    CArray<CPoint> device{{1, 1}, {2, 2}};
    painter.ConvertToArCPoint(kPaper, CArray<T_ZYR_POINT>{{10, 4, 9}}, device);
    EXPECT_EQ(device, CArray<CPoint>{At(120, 192)});

    T_ZYR_POINT real{1, 1, 1};
    painter.ConvertToZYRPoint(kPaper, device[0], real);
    EXPECT_EQ(std::tie(real.x, real.y, real.z), std::tuple(10.0, 4.0, 0.0));
}

TEST_P(Conversions, PointsOutOfRangeSaturate)
{
    // NaN leaves y at the origin of 200, while the huge x is clamped instead of being cast out of
    // range, which C++ leaves undefined.
    EXPECT_EQ(painter.ToPaper(kPaper, T_ZYR_POINT{1e30, NAN}), At(INT_MAX, 200));
    EXPECT_EQ(painter.ToPaper(kPaper, T_ZYR_POINT{0, -1e30}).y, GetParam() ? INT_MIN : INT_MAX);
    // 65536 squared is 2^32, which is 0 in 32 bits, so a squared length held in an int could pass
    // for a short one.
    EXPECT_FALSE(painter.ToPaper({}, T_ZYR_DIMENSION_R{L"", {0, 0}, {65536, 0}}).isShort);
}

TEST_P(Conversions, OnlyDiagonalLinesAreKeptDiagonal)
{
    // Both differences are 4.5. Rounding each end alone gives (0, 1) and (5, 5), a slope of 5 by
    // 4, so y2 becomes 6; in the next case dy is 4.49 and plain rounding stands.
    EXPECT_EQ(painter.ToPaper({}, T_ZYR_LINE_R{{0.4, 0.6}, {4.9, 5.1}}), (T_ZYR_LINE{0, Y(-1), 5, Y(-6)}));
    EXPECT_EQ(painter.ToPaper({}, T_ZYR_LINE_R{{0.4, 0.6}, {4.9, 5.09}}), (T_ZYR_LINE{0, Y(-1), 5, Y(-5)}));
    EXPECT_EQ(painter.ToPaper({}, T_ZYR_LINE_R{{3, 3}, {3, 3}}), (T_ZYR_LINE{3, Y(-3), 3, Y(-3)}));
}

TEST_P(Conversions, RadiiTakeTheMeanScaleWithoutItsSign)
{
    // The mean of the magnitudes is 0.5, so 10 becomes 20; with the sign kept it would be 0.25 and
    // give 40.
    const T_ZYR_PAPER_FORMAT paper{0, 0, -0.25, 0.75};
    EXPECT_EQ(painter.ToPaper(paper, T_ZYR_CIRCLE_R{{1, 3}, 10}), (T_ZYR_CIRCLE{-4, Y(-4), 20}));
    EXPECT_EQ(painter.ToReal(paper, T_ZYR_CIRCLE{0, 0, 20}).radius, 10);

    const T_ZYR_DONUT ring = painter.ToPaper(paper, T_ZYR_DONUT_R{{}, 10, 4});
    EXPECT_EQ(std::pair(ring.radius1, ring.radius2), std::pair(20, 8));
    EXPECT_EQ(painter.ToReal(paper, ring).radius2, 4);

    const T_ZYR_ARC_R arc = painter.ToReal(paper, painter.ToPaper(paper, T_ZYR_ARC_R{{}, 10, 33.3333333, -90}));
    EXPECT_EQ(std::tie(arc.radius, arc.startAngle, arc.sweepAngle), std::tuple(10.0, double{33.3333333F}, -90.0));
}

TEST_P(Conversions, AnnotationsKeepTheirTextAndSwitches)
{
    const auto thereAndBack = [&](const auto& real) { return painter.ToReal(kPaper, painter.ToPaper(kPaper, real)); };
    const T_ZYR_TEXT_R text = thereAndBack(T_ZYR_TEXT_R{L"C1", {10, 4}, true, {.height = 14}});
    EXPECT_EQ(std::tie(text.text, text.position.y, text.ownFormat, text.format.height),
              std::tuple(L"C1", 4.0, true, 14));
    const T_ZYR_LEADERLINE_R leader = thereAndBack(T_ZYR_LEADERLINE_R{L"D25", false, {{1, 2}, {3, 4}}});
    EXPECT_EQ(std::tie(leader.text, leader.leaderKind, leader.points[1].x), std::tuple(L"D25", false, 3.0));
    const T_ZYR_ANGLE_R angle = thereAndBack(T_ZYR_ANGLE_R{L"45", {1, 2}, 10, 45});
    EXPECT_EQ(std::tie(angle.text, angle.centre.y, angle.angle1, angle.angle2), std::tuple(L"45", 2.0, 10.0, 45.0));
    const T_ZYR_DIMENSION_R dimension = thereAndBack(T_ZYR_DIMENSION_R{L"500", {1, 2}, {3, 4}});
    EXPECT_EQ(std::tie(dimension.text, dimension.p1.x, dimension.p2.y), std::tuple(L"500", 1.0, 4.0));
}

TEST_P(Conversions, DimensionsOfTwoUnitsOrLessAreShort)
{
    // 0.1 rounds to two equal device points, and isShort is what tells it from a true zero length.
    for (const auto& [length, isShort] : {std::pair{0.0, false}, {0.1, true}, {2.0, true}, {3.0, false}})
        EXPECT_EQ(painter.ToPaper({}, T_ZYR_DIMENSION_R{L"", {0, 0}, {length, 0}}).isShort, isShort) << length;
}

TEST(Pathline, BulgesBecomeArcPoints)
{
    // The chord of 8 with a radius of 5 has a minor arc of 106 degrees, 2 high, and a major one of 254, 8 high.
    const struct {
        double bulge;
        // The 180 degrees of bulge 4 are cut into 36 steps, leaving 35 points between the
        // vertices; the flat arc of 11.5 degrees still gets 4 steps.
        int arcPoints;
        T_ZYR_POINT centre;
    } cases[] = {{2, 20, {4, 3}},  {-2, 20, {4, -3}}, {8, 49, {4, -3}},
                 {-8, 49, {4, 3}}, {4, 35, {4, 0}},   {0.2, 3, {4, 39.9}}};
    for (const auto& [bulge, arcPoints, centre] : cases) {
        // The last vertex has a bulge too, but with false the path stays open and it adds nothing.
        // Source and destination are the same object, so the conversion must not overwrite
        // vertices it has yet to read.
        T_ZYR_POLYLINE_R path{{{0, 0, bulge}, {8, 0, 1}}};
        CZyrDrawBase_DrawFunc().ConvertToPathline(path, path, false);
        const CArray<T_ZYR_POINT>& points = path.points;
        ASSERT_EQ(points.GetSize(), arcPoints + 2) << bulge;
        EXPECT_EQ(points[0].z, bulge);
        EXPECT_NEAR(points[1].x, 8 - points[arcPoints].x, 1e-9) << "the steps do not reach the end of bulge " << bulge;
        for (int i = 1; i <= arcPoints; ++i) {
            EXPECT_NEAR(std::hypot(points[i].x - centre.x, points[i].y - centre.y), std::hypot(centre.x, centre.y),
                        1e-9);
            EXPECT_LT(points[i].y * bulge, 0);
            EXPECT_EQ(points[i].z, 0);
        }
    }
}

TEST_P(Conversions, OnlyPolygonsExpandTheLastBulge)
{
    // The closing side has a chord of 200 and a bulge of 100, a half circle of 35 points. After
    // the two vertices they fill indexes 2 to 36, with the middle one at 19. The single point has
    // no side to bend.
    const CArray<T_ZYR_POLYLINE_R> outlines{{{{0, 0, 0}, {200, 0, 100}}}, {{{5, 5, 3}}}};
    CArray<T_ZYR_POLYLINE> device;
    painter.ConvertToArPolyline({}, outlines, device);
    EXPECT_EQ(device[0].points.GetSize(), 2);
    painter.ConvertToArPolygon({}, outlines, device);
    ASSERT_EQ(device[0].points.GetSize(), 37);
    EXPECT_EQ(device[0].points[19], At(100, -100));
    EXPECT_EQ(device[1].points, CArray<CPoint>{At(5, -5)});
}

TEST(Mirror, ChangesOnlyTheAxesWhoseModeChanges)
{
    T_ZYR_PAPER_FORMAT paper{100, 600, 2, 3};
    // paper is captured by reference, so each call continues from the result of the one before and
    // their order matters.
    const auto change = [&](int oldMode, int newMode) {
        CZyrDrawBase_DrawFunc::ConvertPaperFormat_Mirror(paper, {10, 20, 1000, 800}, oldMode, newMode);
        return std::tuple(paper.originX, paper.originY, paper.scaleX, paper.scaleY);
    };
    EXPECT_EQ(change(3, 0), std::tuple(100, 600, 2.0, 3.0));
    // Mirroring reflects the origin within the rectangle: 10 + 1000 - 100 = 910, and in the next
    // call 20 + 800 - 600 = 220.
    EXPECT_EQ(change(0, 1), std::tuple(910, 600, -2.0, 3.0));
    EXPECT_EQ(change(1, 2), std::tuple(100, 220, 2.0, -3.0));
}

} // namespace
