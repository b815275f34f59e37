// Plane geometry.
#include "base/mathfunc.h"

#include <gmock/gmock.h>

namespace {

using Math = CZyrMathFunc;
using Point = T_ZYR_POINT;
using Points = std::vector<Point>;
using testing::ElementsAre;
using zyr::Winding;

// Compares x and y alone, so a point's third member is not checked. The found coordinates go to
// the listener because a failure would otherwise not show them.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    // Both comparisons are false for NaN, so a coordinate that is not a number fails the match.
    return std::abs(arg.x - x) < 1e-6 && std::abs(arg.y - y) < 1e-6;
}

// Counterclockwise, with its one reflex corner at (2, 2). It is a 6 by 2 bar under a 2 by 4 bar,
// so the area is 12 + 8 = 20 and the centroid is (12 * 3 + 8 * 1) / 20 = 2.2 in x and, by
// symmetry, in y.
const Points kEll = {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}};

TEST(Numbers, RoundDownAndUpToDecimals)
{
    EXPECT_EQ(Math::mathRoundDown(5.9, 0), 5.0);
    EXPECT_EQ(Math::mathRoundUp(4.1, 0), 5.0);
    EXPECT_EQ(Math::mathRoundUp(4.0, 0), 4.0);
    // In binary, 0.29 * 100 falls just below 29 and 0.07 * 100 just above 7. A bare floor or
    // ceiling would give 0.28 and 0.08, so values that already have the wanted decimals must come
    // back unchanged.
    EXPECT_EQ(Math::mathRoundDown(0.29, 2), 0.29);
    EXPECT_EQ(Math::mathRoundUp(0.07, 2), 0.07);
}

TEST(Directions, AreExactAlongTheAxes)
{
    // Direction runs counterclockwise from 0 up to but not including 360, slope folds it into -90
    // to 90, and onPage measures the other way round: (-2, 2) gives 135, -45 and 360 - 135 = 225.
    // The last row guards the wrap, since adding 360 to its tiny negative angle would round to 360
    // instead of 0.
    const struct {
        Point vector;
        double direction, slope, onPage;
    } cases[] = {{{3, 0}, 0, 0, 0},       {{0, 3}, 90, 90, 270},    {{-3, 0}, 180, 0, 180}, {{-3, -0.0}, 180, 0, 180},
                 {{0, -3}, 270, -90, 90}, {{-2, 2}, 135, -45, 225}, {{0, 0}, 0, 0, 0},      {{1, -1e-17}, 0, 0, 0}};
    for (const auto& [vector, direction, slope, onPage] : cases) {
        SCOPED_TRACE(direction);
        EXPECT_EQ(Math::GetAngle({}, vector), direction);
        EXPECT_EQ(Math::GetAngle({}, vector, false), slope);
        EXPECT_EQ(zyr_math_lib::angle_2d(vector.x, vector.y), onPage);
    }
    // The sign follows the turn from the first vector to the second: from up to right is
    // clockwise, hence -90. The variant without a sign gives the size of the same turn.
    EXPECT_EQ(Math::mathCrossAngle2DSign({0, 2}, {5, 0}), -90.0);
    EXPECT_EQ(Math::mathCrossAngle2D({0, 2}, {5, 0}), 90.0);
    // The second vector is three times the first in decimals but not exactly in binary, so a
    // rounding residue in the cross product must not turn into a small angle.
    EXPECT_EQ(Math::mathCrossAngle2DSign({0.1, 0.7}, {0.3, 2.1}), 0.0);
}

TEST(Directions, LengthsIgnoreBulgesAndZeroVectorsHaveNone)
{
    // The third members 9 and 0 play no part in this 3-4-5 length, while the overload taking six
    // numbers measures in space: 2, 3, 6 gives 7.
    EXPECT_EQ(Math::mathLength({1, 1, 9}, {4, 5, 0}), 5.0);
    EXPECT_EQ(Math::mathLength(0, 0, 0, 2, 3, 6), 7.0);
    EXPECT_EQ(Math::mathNormalize({3, -4, 9}), (Point{0.6, -0.8, 0}));
    Point unit{1, 1};
    // The result starts at (1, 1) to show that a failed call overwrites it with zeros.
    EXPECT_FALSE(Math::mathNormalize2D({}, unit));
    EXPECT_EQ(unit, Point{});
}

TEST(Turning, QuarterTurnsAreExactAndKeepTheBulge)
{
    // Seen from the centre (1, 1) the point is (3, 1). A quarter turn makes that (-1, 3), which
    // lands on (0, 4), and the 7 passes through untouched.
    EXPECT_EQ(Math::mathRotate(90, {1, 1}, {4, 2, 7}), (Point{0, 4, 7}));
    // More than a full turn is allowed: -450 equals -90, which takes (x, y) to (y, -x) without any
    // rounding.
    EXPECT_EQ(Math::mathRotateZ(-450, {4, 2}), (Point{2, -4}));
    EXPECT_THAT(Math::mathRotateZ(30, {2, 0}), IsAt(std::sqrt(3.0), 1));

    // The same point runs through the next three turns, each updating its coordinates in place, so
    // every expected value builds on the one before.
    Point point{3, 5, 0};
    Math::mathRotate(180, 1, 0, 0, point.x, point.y, point.z);
    EXPECT_EQ(point, (Point{3, -5, 0}));
    // The first triple after the angle is a point on the axis and the second is the axis
    // direction, which need not have unit length. From (1, 1), the point (3, -5) is at (2, -6),
    // which turns to (6, 2) and so to (7, 3).
    Math::mathRotate(90, 1, 1, 0, 0, 0, 2, point.x, point.y, point.z);
    EXPECT_EQ(point, (Point{7, 3, 0}));
    // A third of a turn about the space diagonal cycles the coordinates, (x, y, z) to (z, x, y),
    // so (7, 3, 0) becomes (0, 7, 3).
    Math::mathRotate(120, 1, 1, 1, point.x, point.y, point.z);
    EXPECT_THAT(point, IsAt(0, 7));
    EXPECT_NEAR(point.z, 3, 1e-9);
}

TEST(Turning, ProjectsIntoTheFrameOfADirection)
{
    Point result;
    // The frame's x axis is the direction (0, 2, 0) and its y axis is normal cross x, or (-1, 0,
    // 0). The point (3, -4, 9) therefore reads -4 along x and -3 along y, and its height of 9
    // drops out.
    EXPECT_TRUE(Math::project_on_plane_normal({3, -4, 9}, {0, 0, 1}, {}, {0, 2, 0}, 1e-10, result));
    EXPECT_EQ(result, (Point{-4, -3, 0}));
    // A direction parallel to the normal leaves nothing in the plane to serve as the x axis, so
    // the call fails and clears the earlier result.
    EXPECT_FALSE(Math::project_on_plane_normal({3, -4, 9}, {0, 0, 1}, {}, {0, 0, 1}, 1e-10, result));
    EXPECT_EQ(result, Point{});
}

TEST(Crossings, OfLinesAndSegments)
{
    const Point a1{0, 0}, a2{10, 0};
    // Meeting is 1 for a proper crossing, 0 for touching or overlapping and -1 for neither. The
    // two booleans ask for a single crossing point, which is why overlapping segments meet with 0
    // and yet have no crossing. In "short of the second", the line through (4, 1) and (5, 2)
    // reaches y = 0 at x = 3, before its segment starts.
    const struct {
        const char* name;
        Point b1, b2;
        int meeting;
        bool linesCross, segmentsCross;
        double x;
    } cases[] = {{"crossing", {2, -1}, {6, 3}, 1, true, true, 3},
                 {"at an end", {10, 0}, {12, 5}, 0, true, true, 10},
                 {"beyond the first", {11, -1}, {11, 1}, -1, true, false, 11},
                 {"short of the second", {4, 1}, {5, 2}, -1, true, false, 3},
                 {"parallel", {0, 1}, {10, 1}, -1, false, false, 0},
                 {"overlapping", {5, 0}, {15, 0}, 0, false, false, 0},
                 {"in line but apart", {11, 0}, {15, 0}, -1, false, false, 0},
                 {"zero length", {5, 0}, {5, 0}, 0, false, false, 0}};
    for (const auto& [name, b1, b2, meeting, linesCross, segmentsCross, x] : cases) {
        SCOPED_TRACE(name);
        // The NaNs show that x and y are written even on failure, where both become 0, and the 7
        // shows that the third member is left alone.
        Point crossing{NAN, NAN, 7};
        EXPECT_EQ(Math::mathIntersect_ccw2D(a1, a2, b1, b2), meeting);
        EXPECT_EQ(Math::mathIntersectLine2D(a1, a2, b1, b2, crossing), linesCross);
        EXPECT_EQ(crossing, (Point{x, 0, 7}));
        EXPECT_EQ(Math::mathLineSegCross2D(a1, a2, b1, b2, crossing), segmentsCross);
    }
}

TEST(Crossings, AtWholeNumbersAreExact)
{
    // The second line rises by 1013 over 1013, so at x = 49 its height is y - 49 + 49 = y. The
    // fraction 49 / 1013 has no exact binary form, yet the crossing must still be a whole number.
    // The loop includes 0 and 997, the ends of the upright segment.
    for (double y = 0; y <= 997; ++y) {
        Point crossing;
        ASSERT_TRUE(Math::mathLineSegCross2D({49, 0}, {49, 997}, {0, y - 49}, {1013, y + 964}, crossing));
        ASSERT_EQ(crossing, (Point{49, y}));
    }
}

TEST(Crossings, InSpaceNeedTheLinesToPassWithinTheTolerance)
{
    Point crossing;
    EXPECT_TRUE(Math::mathIntersectLine({0, 0, 0}, {4, 0, 4}, {1, -1, 1}, {1, 5, 1}, 1e-7, crossing));
    EXPECT_EQ(crossing, (Point{1, 0, 1}));
    // The lines pass each other at a distance of 1, just more than the tolerance of 0.9.
    EXPECT_FALSE(Math::mathIntersectLine({0, 0, 0}, {4, 0, 0}, {1, -1, 1}, {1, 5, 1}, 0.9, crossing));
    // These are 1 apart, well within the tolerance of 9, but parallel lines have no single
    // crossing point to report.
    EXPECT_FALSE(Math::mathIntersectLine({0, 0, 0}, {4, 0, 0}, {0, 1, 0}, {4, 1, 0}, 9, crossing));
}

TEST(Distances, AreFromTheUnboundedLine)
{
    bool isFootOnSegment = true;
    // The foot lies at x = 9, past the end at 4, yet the distance is still the perpendicular 3 and
    // not the distance to the nearer end.
    EXPECT_EQ(Math::mathDistanceFromIntersectPointToLine2D({0, 0}, {4, 0}, {9, -3}, &isFootOnSegment), 3.0);
    EXPECT_FALSE(isFootOnSegment);
    // A foot exactly on an end point counts as on the segment.
    Math::mathDistanceFromIntersectPointToLine2D({0, 0}, {4, 0}, {4, 3}, &isFootOnSegment);
    EXPECT_TRUE(isFootOnSegment);
    // With both ends equal there is no direction, so the distance is taken to that one point: 3
    // and 4 give 5.
    EXPECT_EQ(Math::mathDistanceFromIntersectPointToLine({1, 1}, {1, 1}, {4, 5}), 5.0);
    EXPECT_TRUE(Math::mathIsPointOfLine2D({0, 0}, {3, 1}, {1, 1.0 / 3}));
    // The point (6, 2) is on the unbounded line but past the end (3, 1), so this check, unlike the
    // distance, is limited to the segment.
    EXPECT_FALSE(Math::mathIsPointOfLine2D({0, 0}, {3, 1}, {6, 2}));
}

TEST(Arcs, FitBulgeAndCentreAgree)
{
    // All on circles of radius 5 through (-4, 0) and (4, 0); the short arc spans 2 asin(0.8).
    const Point start{-4, 0}, end{4, 0};
    // A bulge is the height of the arc over its chord, positive to the right of the way from start
    // to end, where the sweep is counterclockwise. With radius 5 and half chord 4 the centre is 3
    // from the chord, so the short arc has bulge 5 - 3 = 2 and the long one 5 + 3 = 8.
    const struct {
        double bulge, centerY, startAngle, sweep;
    } cases[] = {{2, 3, 216.8699, 106.2602}, {-2, -3, 143.1301, -106.2602}, {8, -3, 143.1301, 253.7398}};
    for (const auto& [bulge, centerY, startAngle, sweep] : cases) {
        SCOPED_TRACE(bulge);
        zyr::ArcFit arc;
        ASSERT_TRUE(Math::mathArcForm3Point(start, {0, -bulge}, end, arc));
        EXPECT_THAT(arc.center, IsAt(0, centerY));
        EXPECT_NEAR(arc.radius, 5, 1e-9);
        EXPECT_NEAR(arc.startAngle, startAngle, 1e-4);
        EXPECT_NEAR(arc.sweepAngle, sweep, 1e-4);
        EXPECT_NEAR(arc.bulge, bulge, 1e-9);
        EXPECT_THAT(Math::GetCenter_Bulge(start, end, bulge), IsAt(0, centerY));
        // The radius carries the sign of the bulge, and the flag picks the shorter of the two arcs
        // that fit the same ends and radius.
        EXPECT_EQ(Math::GetBulge(start, end, std::copysign(5, bulge), std::abs(sweep) < 180), bulge);
    }
}

TEST(Arcs, DegenerateOnesStayFinite)
{
    // The radius is preset so that the failing fit below, through three points in line, can be
    // seen to reset it.
    zyr::ArcFit arc{.radius = 1};
    EXPECT_FALSE(Math::mathArcForm3Point({0, 0}, {1, 1}, {3, 3}, arc));
    EXPECT_EQ(arc.radius, 0.0);
    // The half chord of 4 is longer than the radius of 3, so no such arc exists and the root of 9
    // - 16 would be NaN. The radius itself is expected instead, as for a centre on the chord.
    EXPECT_EQ(Math::GetBulge({0, 0}, {8, 0}, 3, true), 3.0);
    EXPECT_THAT(Math::GetCenter_Bulge({0, 0}, {8, 0}, 0), IsAt(4, 0));
    EXPECT_THAT(Math::GetCenter_Bulge({1, 1}, {1, 1}, 2), IsAt(1, 1));
}

TEST(Polygons, ContainmentAndOverlap)
{
    // The last argument says whether the boundary counts as inside. This point and the next are
    // level with an edge and several vertices, where counting ray crossings can easily go wrong.
    EXPECT_TRUE(Math::mathIsInsidePoint2D({1, 2}, kEll, false));
    EXPECT_FALSE(Math::mathIsInsidePoint2D({-1, 2}, kEll, true));
    EXPECT_FALSE(Math::mathIsInsidePoint2D({4, 4}, kEll, true));
    EXPECT_TRUE(Math::mathIsInsidePoint2D({4, 2}, kEll, true));
    EXPECT_FALSE(Math::mathIsInsidePoint2D({4, 2}, kEll, false));

    // This triangle lies wholly inside, so no edges cross and the overlap has to be found by
    // containment, whichever polygon comes first.
    const Points within = {{1, 1}, {3, 1}, {1, 1.5}};
    EXPECT_TRUE(Math::IsOverLap_Polyline(kEll, within));
    EXPECT_TRUE(Math::IsOverLap_Polyline(within, kEll));
    // Neither polygon has a vertex inside the other here, so crossing edges are the sole evidence.
    EXPECT_TRUE(Math::IsOverLap_Polyline(kEll, Points{{4, 3}, {4, -1}, {5, -1}}));
    // The triangle sits in the notch: the bounding boxes overlap but the polygons do not.
    EXPECT_FALSE(Math::IsOverLap_Polyline(kEll, Points{{3, 3}, {5, 3}, {3, 5}}));
    EXPECT_FALSE(Math::IsOverLap_Polyline(kEll, {}));
}

TEST(Polygons, CentroidIsTheSameForEitherWinding)
{
    const Points clockwise(kEll.rbegin(), kEll.rend());
    EXPECT_EQ(Math::GetRotationType(kEll), Winding::CounterClockwise);
    EXPECT_EQ(Math::GetRotationType(clockwise), Winding::Clockwise);
    Point centroid;
    double area = 0;
    for (const Points& polygon : {kEll, clockwise}) {
        EXPECT_TRUE(Math::mathPolyCentroid(polygon, centroid, area));
        EXPECT_THAT(centroid, IsAt(2.2, 2.2));
        EXPECT_EQ(area, 20.0);
    }
    // Without area the usual centroid formula would divide by zero. The call fails but still gives
    // the mean of the vertices, (0 + 1 + 5) / 3 = 2.
    EXPECT_FALSE(Math::mathPolyCentroid(Points{{0, 0}, {1, 1}, {5, 5}}, centroid, area));
    EXPECT_THAT(centroid, IsAt(2, 2));
}

// Takes its polygon by value because the offset works in place, and hands back the moved copy.
Points Grown(Points polygon, Winding winding)
{
    EXPECT_TRUE(Math::mathOffsetOfPolyline(1, polygon, winding));
    return polygon;
}

TEST(Offset, MitresConvexAndConcaveCorners)
{
    // Each vertex goes to where its two shifted edges meet, so the reflex corner (2, 2) moves into
    // the notch, to (3, 3).
    EXPECT_THAT(Grown(kEll, Winding::CounterClockwise),
                ElementsAre(IsAt(-1, -1), IsAt(7, -1), IsAt(7, 3), IsAt(3, 3), IsAt(3, 7), IsAt(-1, 7)));
    // The inscribed circle of the 3-4-5 triangle has radius 1, so the triangle doubles about its centre (1, 1).
    EXPECT_THAT(Grown({{0, 0}, {0, 3}, {4, 0}}, Winding::Clockwise),
                ElementsAre(IsAt(-1, -1), IsAt(-1, 5), IsAt(7, -1)));
}

TEST(Offset, CollapsedBandsGrowIntoRectangles)
{
    // At these depths the area is nil or has the wrong sign, so the winding passed in must decide
    // which side is outside. The negative depth turns the band slightly inside out.
    for (const double depth : {0.0, 1e-8, -1e-8}) {
        EXPECT_THAT(Grown({{0, 0}, {9, 0}, {9, -depth}, {0, -depth}}, Winding::Clockwise),
                    ElementsAre(IsAt(-1, 1), IsAt(10, 1), IsAt(10, -1), IsAt(-1, -1)));
        EXPECT_THAT(Grown({{0, 0}, {0, 9}, {-depth, 9}, {-depth, 0}}, Winding::CounterClockwise),
                    ElementsAre(IsAt(1, -1), IsAt(1, 10), IsAt(-1, 10), IsAt(-1, -1)));
    }
    // Four equal points give no edge directions at all, yet the result is a 2 by 2 square with its
    // corners in the order of a flat band.
    EXPECT_THAT(Grown(Points(4), Winding::Clockwise), ElementsAre(IsAt(-1, 1), IsAt(1, 1), IsAt(1, -1), IsAt(-1, -1)));
    // The ends slope so gently that true mitres would shoot out by about 200. Each corner is
    // instead expected to move by 1 along the band and 1 across it.
    EXPECT_THAT(Grown({{0, 0}, {9, 0}, {8, -0.01}, {1, -0.01}}, Winding::Clockwise),
                ElementsAre(IsAt(-1, 1), IsAt(10, 1), IsAt(9, -1.01), IsAt(0, -1.01)));
}

} // namespace
