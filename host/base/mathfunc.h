// Plane geometry of the base library.
//
// Angles are in degrees and counter-clockwise, with y up, unless said otherwise. A function that takes points reads
// only their x and y unless it says "in space", so polyline vertices can be passed with their bulges. Outputs are
// written on failure too, and are finite for finite input. A polygon is closed implicitly.
#pragma once

#include "base/point.h"
#include "framework/convert.h"

#include <cmath>
#include <numbers>
#include <span>

namespace zyr {

/// The order in which a polygon lists its vertices.
enum class Winding { CounterClockwise = 1, Clockwise = 2 };

/// The arc through three points.
struct ArcFit {
    T_ZYR_POINT center;
    double radius = 0.0;
    double startAngle = 0.0; ///< Direction from the centre to the first point, 0 to 360.
    double sweepAngle = 0.0; ///< Negative when clockwise.
    double bulge = 0.0;      ///< Over the chord from the first point to the last; see CZyrMathFunc::GetBulge.
};

} // namespace zyr

class CZyrMathFunc {
public:
    using Point = T_ZYR_POINT;
    using Polygon = std::span<const T_ZYR_POINT>;

    // Numbers

    static constexpr double Get_pi() { return std::numbers::pi; }
    /// Radians per degree.
    static constexpr double Get_trrad() { return std::numbers::pi / 180.0; }
    /// Degrees per radian.
    static constexpr double Get_trang() { return 180.0 / std::numbers::pi; }
    /// Lengths and angles below this count as zero.
    static constexpr double Get_NormalZero() { return 1e-9; }

    static double mathSin(double radians) { return std::sin(radians); }
    static double mathCos(double radians) { return std::cos(radians); }
    static double mathTan(double radians) { return std::tan(radians); }

    /// The nearest value with that many decimals that is not above, or not below, the given one.
    static double mathRoundDown(double value, int digits);
    static double mathRoundUp(double value, int digits);

    // Lengths and directions

    static double mathLength(const Point& vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }
    static double mathLength(const Point& a, const Point& b) { return mathLength(b - a); }
    static double mathLength(double x1, double y1, double x2, double y2) { return mathLength({x2 - x1, y2 - y1}); }
    /// In space.
    static double mathLength(double x1, double y1, double z1, double x2, double y2, double z2);

    /// The unit vector, with z = 0; (0, 0) for a zero vector.
    [[nodiscard]] static Point mathNormalize(const Point& vector);
    /// The same, and false for a zero vector.
    static bool mathNormalize2D(const Point& vector, Point& unit);

    /// The direction from one point to another, 0 up to 360: exact along the axes, 0 for coincident points.
    /// Without `fullCircle`, the slope of their line, -90 to 90.
    static double GetAngle(const Point& from, const Point& to, bool fullCircle = true);
    static double GetAngle(double x1, double y1, double x2, double y2, bool fullCircle = true);

    /// The angle between two vectors of any length, 0 to 180.
    static double mathCrossAngle2D(const Point& from, const Point& to);
    /// The turn from one vector to another, -180 to 180: exactly 0 for equal directions, +180 for opposite ones.
    static double mathCrossAngle2DSign(const Point& from, const Point& to);

    // Turning. Multiples of 90 degrees are exact.

    /// The point turned about a centre, or about the origin. Its z stays.
    [[nodiscard]] static Point mathRotate(double angle, const Point& center, const Point& point);
    [[nodiscard]] static Point mathRotateZ(double angle, const Point& point);
    /// In space: turns (x, y, z) in place about the axis of direction (ax, ay, az) through (cx, cy, cz), or through
    /// the origin. A zero axis turns nothing.
    static void mathRotate(double angle, double cx, double cy, double cz, double ax, double ay, double az, double& x,
                           double& y, double& z);
    static void mathRotate(double angle, double ax, double ay, double az, double& x, double& y, double& z);

    /// In space: projects the point on the plane through `origin`, and gives it in the frame whose x axis is
    /// `direction` and whose z axis is `normal`. False, and a zero result, when the normal or the part of the
    /// direction within the plane is not longer than the tolerance.
    static bool project_on_plane_normal(const Point& point, const Point& normal, const Point& origin,
                                        const Point& direction, double tolerance, Point& result);

    // Lines and segments

    /// 1 when a, b, c turn counter-clockwise, -1 when clockwise, 0 when they are in line.
    static int math_ccw(const Point& a, const Point& b, const Point& c);
    /// 1 when the segments a1-a2 and b1-b2 cross, 0 when they touch, -1 when they do not meet.
    static int mathIntersect_ccw2D(const Point& a1, const Point& a2, const Point& b1, const Point& b2);

    /// The crossing of the unbounded lines a1-a2 and b1-b2. False for parallel, collinear or zero-length lines, and
    /// `crossing` is then put at a1. Its z is left alone. A crossing at whole numbers comes out exact.
    static bool mathLineLineCross2D(const Point& a1, const Point& a2, const Point& b1, const Point& b2,
                                    Point& crossing);
    /// Another name of mathLineLineCross2D.
    static constexpr auto& mathIntersectLine2D = mathLineLineCross2D;
    /// As mathLineLineCross2D, but true only when the crossing lies on both segments, their ends included.
    static bool mathLineSegCross2D(const Point& a1, const Point& a2, const Point& b1, const Point& b2, Point& crossing);
    /// In space: the point of the first line nearest to the second; true when they pass within the tolerance.
    static bool mathIntersectLine(const Point& a1, const Point& a2, const Point& b1, const Point& b2, double tolerance,
                                  Point& crossing);

    /// The distance, never negative, of a point from the unbounded line a-b; from a when the line has no length.
    static double mathDistanceToLine2D(const Point& a, const Point& b, const Point& point);
    /// Another name of mathDistanceToLine2D.
    static constexpr auto& mathDistanceFromIntersectPointToLine = mathDistanceToLine2D;
    /// The same distance; also tells whether the foot of the perpendicular lies on the segment, its ends included.
    static double mathDistanceFromIntersectPointToLine2D(const Point& a, const Point& b, const Point& point,
                                                         bool* isFootOnSegment = nullptr);
    /// Whether the point lies on the segment a-b, its ends included.
    static bool mathIsPointOfLine2D(const Point& a, const Point& b, const Point& point);

    // Arcs. A bulge is the height of an arc over its chord. A positive one runs counter-clockwise, and so lies to the
    // right of the way from start to end.

    /// False, with radius, angles and bulge 0 and the centre at `start`, when the points are in line.
    static bool mathArcForm3Point(const Point& start, const Point& through, const Point& end, zyr::ArcFit& arc);
    /// The bulge, signed like the radius, of the shorter (`minor`) or longer arc between two points. A radius below
    /// half the chord gives itself.
    static double GetBulge(const Point& start, const Point& end, double radius, bool minor);
    /// The centre of an arc, with z = 0; the middle of the chord when the bulge or the chord is zero.
    static Point GetCenter_Bulge(const Point& start, const Point& end, double bulge);

    // Polygons

    /// By the even-odd rule. A point on an edge gives `includeBoundary`.
    static bool mathIsInsidePoint2D(const Point& point, Polygon polygon, bool includeBoundary);
    /// Whether two polygons have any point in common, on their edges or inside.
    static bool IsOverLap_Polyline(Polygon a, Polygon b);
    /// A polygon without area counts as clockwise.
    static zyr::Winding GetRotationType(Polygon polygon);
    /// The centroid and the positive area, for either winding. False, with the mean of the vertices, without area.
    static bool mathPolyCentroid(Polygon polygon, Point& centroid, double& area);
    /// Moves every edge of a polygon of the given winding outward (inward for a negative distance), with mitred
    /// corners. A rectangle that has collapsed to a line or a point grows into a rectangle again. False, and no
    /// change, for fewer than three vertices.
    static bool mathOffsetOfPolyline(double distance, std::span<Point> polygon, zyr::Winding winding);
};

namespace zyr_math_lib {

/// The nearest int, halves away from zero; saturates.
constexpr int round_off(double value)
{
    return zyr::Round(value);
}

constexpr double radian(double degrees)
{
    return degrees * CZyrMathFunc::Get_trrad();
}

constexpr double degree(double radians)
{
    return radians * CZyrMathFunc::Get_trang();
}

inline double distance_2d(double x1, double y1, double x2, double y2)
{
    return CZyrMathFunc::mathLength(x1, y1, x2, y2);
}

/// The direction of a vector as it is seen on a page whose y runs down, 0 up to 360: the sense of a text escapement.
inline double angle_2d(double dx, double dy)
{
    return CZyrMathFunc::GetAngle(0.0, 0.0, dx, -dy);
}

/// Turns the point in place.
inline void rotate_2d(T_ZYR_POINT& point, const T_ZYR_POINT& center, double angle)
{
    point = CZyrMathFunc::mathRotate(angle, center, point);
}

} // namespace zyr_math_lib
