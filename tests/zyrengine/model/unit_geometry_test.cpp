// The geometry of the entity base class: box relations, move vectors, hit tests and coincidence.

#include "entity_fixture.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using Base = CZyrDrawClass_Base;

// The relation is told from the unit's side: BoxContains when the given box lies within the unit,
// BoxInside when the unit lies within the box. Shared edges count as within, as x 10 does in both
// cases. BoxInLine needs the ranges to meet on just one axis, and touching is enough: {20, 500,
// 30, 600} meets x 10 to 20 at 20. One unit past on both axes, {21, 21, 30, 30}, is BoxApart.
TEST(UnitGeometry, BoxRelations)
{
    const auto unit = OnPaper(T_ZYR_LINE_GROUP{{10, 10, 20, 20}});
    unit->m_real = {{{10, 10}, {20, 20}}};
    const std::pair<std::array<int, 4>, BoxRelation> cases[] = {
        {{10, 10, 20, 20}, BoxSame},   {{10, 12, 18, 18}, BoxContains}, {{10, 0, 30, 30}, BoxInside},
        {{15, 15, 30, 30}, BoxInLine}, {{20, 500, 30, 600}, BoxInLine}, {{500, 0, 600, 10}, BoxInLine},
        {{21, 21, 30, 30}, BoxApart},
    };
    for (const auto& [box, relation] : cases) {
        // The same numbers go through the real-coordinate variant, so both must agree on each
        // relation.
        std::array<double, 4> realBox;
        std::ranges::copy(box, realBox.begin());
        EXPECT_EQ(unit->GetBoundaryInclude(box.data(), false), relation);
        EXPECT_EQ(unit->GetBoundaryIncludeR(realBox.data()), relation);
    }
}

// m_paper is written directly, which leaves the cached box at 10 to 20 until a boundary is asked
// for afresh.
TEST(UnitGeometry, OnlyGetBoundaryRefreshesTheCachedBox)
{
    const auto unit = OnPaper(T_ZYR_LINE_GROUP{{10, 10, 20, 20}});
    unit->m_paper = {{1, 2, 3, 4}};
    const int fresh[] = {1, 2, 3, 4};
    EXPECT_EQ(unit->GetBoundaryInclude(fresh, true), BoxSame);
    // This must follow the call with true: it shows that the box worked out there was compared but
    // not stored.
    EXPECT_EQ(unit->GetBoundaryInclude(fresh, false), BoxApart);

    int box[4];
    unit->GetBoundary(box[0], box[1], box[2], box[3], false);
    EXPECT_THAT(box, ElementsAre(10, 10, 20, 20));
    unit->GetBoundary(box[0], box[1], box[2], box[3], true);
    EXPECT_THAT(box, ElementsAre(1, 2, 3, 4));
}

// Both variants fill their outputs as maximum x, minimum x, maximum y, minimum y. The quarter arc
// about (100, 50) runs from (110, 50) to (100, 40), because on paper a positive sweep goes towards
// smaller y.
TEST(UnitGeometry, RegionsComeAsMaximumThenMinimum)
{
    int paper[4];
    CZyrDrawClass_Arc().GetPossessionRegion(T_ZYR_ARC{100, 50, 10, 0, 90}, paper[0], paper[1], paper[2], paper[3]);
    EXPECT_THAT(paper, ElementsAre(110, 100, 50, 40));
    double real[4];
    Base::GetPossessionRegionR(T_ZYR_CIRCLE_R{{100, 50}, 10}, real[0], real[1], real[2], real[3]);
    EXPECT_THAT(real, ElementsAre(110, 90, 60, 40));
}

// The paper's last two numbers are real units per device unit, and y changes sign between the two
// systems. By device, 2.75 becomes 5.5 and -2.75 becomes 1.375, while the device vector is cut to
// (2, -2). The other way, 2.75 / 2 gives 1 and 2.75 / 0.5 = 5.5 gives 6. The origin of 7 plays no
// part in a vector. Without a paper, or with scales of zero, the converted side is zero.
TEST(UnitGeometry, MoveVectors)
{
    const T_ZYR_PAPER_FORMAT paper{7, 7, 2.0, 0.5};
    const T_ZYR_PAPER_FORMAT collapsed{0, 0, 0.0, 0.0};
    const struct {
        bool byDevice;
        const T_ZYR_PAPER_FORMAT* paper;
        std::array<double, 2> real;
        std::array<int, 2> device;
    } cases[] = {
        {true, &paper, {5.5, 1.375}, {2, -2}},      {true, nullptr, {0, 0}, {2, -2}},
        {false, &paper, {2.75, -2.75}, {1, 6}},     {false, nullptr, {2.75, -2.75}, {0, 0}},
        {false, &collapsed, {2.75, -2.75}, {0, 0}},
    };
    for (const auto& test : cases) {
        const double vector[] = {2.75, -2.75};
        // The nines show up an output that was left unwritten, since zero is an expected result.
        std::array<double, 2> real{9, 9};
        std::array<int, 2> device{9, 9};
        Base::GetMoveVector(test.byDevice, vector, test.paper, real.data(), device.data());
        EXPECT_EQ(real, test.real);
        EXPECT_EQ(device, test.device);
    }
}

// Moves stop at the limits of int. Plain int arithmetic could not hold INT_MAX - INT_MIN; wrapped
// round it would be -1, which looks like a near hit.
TEST(UnitGeometry, FarCoordinatesDoNotOverflow)
{
    CPoint point(INT_MAX - 1, INT_MIN + 1);
    Base::MoveDrawUint(5, -5, point);
    EXPECT_EQ(point, CPoint(INT_MAX, INT_MIN));
    EXPECT_FALSE(Base::IsInSnapArea({INT_MAX, 0}, {INT_MIN, 0}));
    EXPECT_TRUE(OnPaper(T_ZYR_LINE_GROUP{{INT_MIN, 0, INT_MAX, 0}})->IsSelectCheck({0, 1}, false, 1));
}

// The size of the count is the number of chords and its sign the direction in y: 2 goes through 45
// degrees at (107, 57), -1 goes straight to (100, 40). Zero leaves just the start point. The array
// is reused on purpose, as each call must replace its contents.
TEST(UnitGeometry, ArcFlattening)
{
    CArray<CPoint> points;
    Base::GetArcPolyline({100, 50, 10, 0, 90}, 2, points);
    EXPECT_THAT(points, ElementsAre(CPoint(110, 50), CPoint(107, 57), CPoint(100, 60)));
    Base::GetArcPolyline({100, 50, 10, 0, 90}, -1, points);
    EXPECT_THAT(points, ElementsAre(CPoint(110, 50), CPoint(100, 40)));
    Base::GetArcPolyline({100, 50, 10, 0, 90}, 0, points);
    EXPECT_THAT(points, ElementsAre(CPoint(110, 50)));
}

TEST(UnitGeometry, PointOnPaperSegmentsAndPolylines)
{
    const CZyrDrawClass_Line unit;
    EXPECT_TRUE(unit.IsPointOfLine({0, 0}, {100, 100}, {51, 49}, 1, false)); // 1.41 away
    EXPECT_FALSE(unit.IsPointOfLine({0, 0}, {100, 100}, {52, 49}, 1, false));
    // The point is exactly on the line but too close to its end to count here.
    EXPECT_FALSE(unit.IsPointOfLine({0, 0}, {100, 100}, {1, 1}, 1, false));
    // A segment without length has no direction, so a point level with it is no hit.
    EXPECT_FALSE(unit.IsPointOfLine({5, 5}, {5, 5}, {50, 5}, 1, true));

    EXPECT_FALSE(unit.IsPointOfPolyLine({}, {0, 0}, true, true, 9));
    // A lone vertex is compared axis by axis: (7, 3) is 2 away on each, though 2.83 in a straight
    // line.
    EXPECT_TRUE(unit.IsPointOfPolyLine({{5, 5}}, {7, 3}, false, false, 2));
    EXPECT_FALSE(unit.IsPointOfPolyLine({{5, 5}}, {8, 5}, false, false, 2));
}

// The first flag adds the closing segment from (10, 10) back to (0, 0), which (5, 5) lies on. The
// second makes the enclosed area count, even for a path not flagged as closed, so (7, 3) is hit. A
// single vertex has a tolerance between 1e-7 and 0.001.
TEST(UnitGeometry, PointOnRealPolylines)
{
    const CZyrDrawClass_Line unit;
    const CArray<T_ZYR_POINT> path{{0, 0}, {10, 0}, {10, 10}};
    EXPECT_TRUE(unit.IsPointOfPolyLineR(path, {10, 5}, false, false));
    EXPECT_FALSE(unit.IsPointOfPolyLineR(path, {5, 5}, false, false));
    EXPECT_TRUE(unit.IsPointOfPolyLineR(path, {5, 5}, true, false));
    EXPECT_FALSE(unit.IsPointOfPolyLineR(path, {7, 3}, true, false));
    EXPECT_TRUE(unit.IsPointOfPolyLineR(path, {7, 3}, false, true));
    EXPECT_TRUE(unit.IsPointOfPolyLineR({{1, 1}}, {1, 1 + 1e-7}, false, false));
    EXPECT_FALSE(unit.IsPointOfPolyLineR({{1, 1}}, {1, 1.001}, false, true));
    EXPECT_FALSE(unit.IsPointOfPolyLineR({}, {0, 0}, true, true));
}

TEST(UnitGeometry, RectangleCornersSnapInOrder)
{
    CPoint snapPoint;
    T_ZYR_POINT snapPointR{0, 0, 5};
    const T_ZYR_LINE_R real{{1, 2}, {3, 4}};
    // The cursor is exactly on the corner (0, 50), yet (2, 50) wins: the first corner within reach
    // is taken, not the nearest.
    EXPECT_TRUE(Base::IsSnapCheck_Rect({0, 0, 2, 50}, real, true, {0, 50}, snapPoint, snapPointR));
    EXPECT_EQ(snapPoint, CPoint(2, 50));
    EXPECT_FALSE(Base::IsSnapCheck_Rect({0, 0, 2, 50}, real, true, {0, 47}, snapPoint, snapPointR));
    // The miss leaves the earlier result in place, and the third coordinate keeps the caller's 5.
    EXPECT_EQ(snapPointR, (T_ZYR_POINT{3, 4, 5}));
}

// With a tolerance of 3, which allows a gap of 2.
template <class Record, class Test>
void ExpectCoincidence(Test coincide, const Record& record, const Record& same, const Record& near, const Record& far)
{
    EXPECT_FALSE(coincide(OverlapOff, 3, record, same));
    EXPECT_TRUE(coincide(OverlapIdentical, 3, record, same));
    EXPECT_FALSE(coincide(OverlapIdentical, 3, record, near));
    EXPECT_TRUE(coincide(OverlapNear, 3, record, near));
    EXPECT_FALSE(coincide(OverlapNear, 3, record, far));
}

// Points are measured in a straight line, so (2, 1) at 2.24 is too far. For round shapes the gap
// between the outlines counts: centres 10 apart with radii 5 and 3 leave 2.
TEST(Coincidence, PointsAndRoundShapes)
{
    ExpectCoincidence<CPoint>(Base::IsOverLapDrawUnit_Point, {0, 0}, {0, 0}, {2, 0}, {2, 1});
    ExpectCoincidence<T_ZYR_CIRCLE>(Base::IsOverLapDrawUnit_Circle, {0, 0, 5}, {0, 0, 5}, {10, 0, 3}, {11, 0, 3});
    ExpectCoincidence<T_ZYR_DONUT>(Base::IsOverLapDrawUnit_Donut, {0, 0, 5, 1}, {0, 0, 5, 1}, {0, 0, 5, 2},
                                   {11, 0, 3, 2});
    // Circles of radius 15 about (0, 0) and of radius 5.
    ExpectCoincidence<T_ZYR_LINE>(Base::IsOverLapDrawUnit_Ellipse, {-20, -10, 20, 10}, {20, -10, -20, 10},
                                  {17, -5, 27, 5}, {18, -5, 28, 5});
    // Touching circles have a gap of 0. Taking one from a tolerance of INT_MIN must not wrap round
    // to a huge allowance.
    EXPECT_TRUE(Base::IsOverLapDrawUnit_Circle(OverlapNear, INT_MIN, {0, 0, 5}, {8, 0, 3}));
}

TEST(Coincidence, LinesAndRectangles)
{
    const T_ZYR_LINE line{0, 0, 100, 0};
    ExpectCoincidence<T_ZYR_LINE>(Base::IsOverLapDrawUnit_Line, line, {100, 0, 0, 0}, {90, 2, 150, -2}, {10, 2, 50, 3});
    EXPECT_FALSE(Base::IsOverLapDrawUnit_Line(OverlapNear, 3, line, {110, 0, 150, 0}));
    // The second line covers the first, but neither of its ends falls on the first, so this is no
    // match.
    EXPECT_FALSE(Base::IsOverLapDrawUnit_Line(OverlapNear, 3, {10, 0, 50, 0}, line));

    const T_ZYR_LINE rect{0, 0, 100, 50};
    ExpectCoincidence<T_ZYR_LINE>(Base::IsOverLapDrawUnit_Rect, rect, {100, 0, 0, 50}, {102, 52, 110, 60},
                                  {103, 10, 110, 20});
    EXPECT_TRUE(Base::IsOverLapDrawUnit_Rect(OverlapNear, 1, {0, 0, -10, -10}, rect));
    // The rectangles overlap, yet neither stored corner of the second, (0, 0) or (100, 50), lies
    // in the first.
    EXPECT_FALSE(Base::IsOverLapDrawUnit_Rect(OverlapNear, 1, {90, -10, 110, 10}, rect));
}

TEST(Coincidence, Polylines)
{
    const auto test = [](bool closed, bool whole) {
        return [=](int mode, int tolerance, const T_ZYR_POLYLINE& a, const T_ZYR_POLYLINE& b) {
            return Base::IsOverLapDrawUnit_Polyline(mode, tolerance, a, b, closed, whole);
        };
    };
    const T_ZYR_POLYLINE path{{{0, 0}, {100, 0}, {100, 100}}};
    const T_ZYR_POLYLINE alongClosing{{{20, 20}, {40, 40}}};
    // Segments are compared with one unit less of slack.
    ExpectCoincidence<T_ZYR_POLYLINE>(test(false, false), path, path, {{{101, 20}, {101, 40}}},
                                      {{{102, 20}, {102, 40}}});
    EXPECT_FALSE(test(false, false)(OverlapNear, 3, path, alongClosing));
    // The segment from (20, 20) to (40, 40) lies on the diagonal that exists only once the path is
    // closed.
    EXPECT_TRUE(test(true, false)(OverlapNear, 3, path, alongClosing));
    // With whole set, a vertex inside the area is enough, as (50, 20) is; (101, 20) is just
    // outside and does not count.
    ExpectCoincidence<T_ZYR_POLYLINE>(test(true, true), path, path, {{{50, 20}, {150, 20}, {150, 40}}},
                                      {{{101, 20}, {150, 20}, {150, 40}}});
    EXPECT_FALSE(test(true, false)(OverlapNear, 3, path, {}));
}

} // namespace
