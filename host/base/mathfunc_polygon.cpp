// CZyrMathFunc: containment, area and offsets of polygons.
#include "base/mathfunc.h"

#include <algorithm>
#include <optional>
#include <vector>

using zyr::Cross;
using zyr::Dot;

namespace {

using Math = CZyrMathFunc;
using Point = Math::Point;
using Polygon = Math::Polygon;

/// An edge this much shorter than the offset distance has no direction worth following.
constexpr double kNegligibleEdgeRatio = 1e-6;
/// An outline that turns by more than this at a corner doubles back on itself; a mitre there would be a long spike.
constexpr double kHairpinAngle = 170.0;

const Point& Vertex(Polygon polygon, std::size_t index)
{
    return polygon[index % polygon.size()];
}

Point Edge(Polygon polygon, std::size_t index)
{
    return Vertex(polygon, index + 1) - Vertex(polygon, index);
}

/// Area and first moments about the first vertex; all change sign with the winding.
struct Moments {
    double area = 0.0;
    Point first;
};

Moments MomentsOf(Polygon polygon)
{
    Moments moments;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        const Point a = polygon[i - 1] - polygon[0];
        const Point b = polygon[i] - polygon[0];
        const double triangleArea = Cross(a, b) / 2.0;
        moments.area += triangleArea;
        moments.first += (a + b) * triangleArea / 3.0;
    }
    return moments;
}

Point MeanOf(Polygon polygon)
{
    Point mean;
    for (const Point& vertex : polygon)
        mean += vertex / static_cast<double>(polygon.size());
    return mean;
}

using Directions = std::vector<std::optional<Point>>;

/// The unit vector of each edge, save those that are negligible or the shorter side of a hairpin.
Directions TrustedDirections(Polygon polygon, double offset)
{
    const std::size_t count = polygon.size();
    const double shortest = std::max(Math::Get_NormalZero(), kNegligibleEdgeRatio * std::abs(offset));
    Directions directions(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Point edge = Edge(polygon, i);
        const auto overshadows = [&](const Point& neighbour) {
            return Math::mathLength(neighbour) > Math::mathLength(edge) &&
                   Math::mathCrossAngle2D(edge, neighbour) > kHairpinAngle;
        };
        if (Math::mathLength(edge) >= shortest && !overshadows(Edge(polygon, i + count - 1)) &&
            !overshadows(Edge(polygon, i + 1)))
            directions[i] = Math::mathNormalize(edge);
    }
    return directions;
}

/// Spreads the turn between two known directions evenly over the unknown ones between them. `sense` is 1 for a
/// counter-clockwise outline, else -1.
void InterpolateDirections(Directions& directions, double sense)
{
    const std::size_t count = directions.size();
    if (std::ranges::none_of(directions, &std::optional<Point>::has_value))
        directions[0] = Point{1.0, 0.0};

    for (std::size_t from = 0; from < count; ++from) {
        if (!directions[from])
            continue;
        std::size_t steps = 1;
        while (!directions[(from + steps) % count])
            ++steps;
        double turn = sense * Math::mathCrossAngle2DSign(*directions[from], *directions[(from + steps) % count]);
        if (steps == count || turn < -kHairpinAngle)
            turn += 360.0;
        const double stepAngle = sense * turn / static_cast<double>(steps);
        for (std::size_t step = 1; step < steps; ++step)
            directions[(from + step) % count] = Math::mathRotateZ(stepAngle, *directions[(from + step - 1) % count]);
    }
}

/// Where a corner moves when both its edges move one unit to their right.
Point Mitre(const Point& incoming, const Point& outgoing)
{
    static const double kLeastSpread = 1.0 + std::cos(zyr_math_lib::radian(kHairpinAngle));
    const Point sum = incoming + outgoing;
    return Point{sum.y, -sum.x} / std::max(1.0 + Dot(incoming, outgoing), kLeastSpread);
}

} // namespace

bool CZyrMathFunc::mathIsInsidePoint2D(const Point& point, Polygon polygon, bool includeBoundary)
{
    bool isInside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = Vertex(polygon, i + 1);
        if (mathIsPointOfLine2D(a, b, point))
            return includeBoundary;
        if ((a.y > point.y) != (b.y > point.y) && (Cross(b - a, point - a) > 0.0) == (b.y > a.y))
            isInside = !isInside;
    }
    return isInside;
}

bool CZyrMathFunc::IsOverLap_Polyline(Polygon a, Polygon b)
{
    if (a.empty() || b.empty())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t k = 0; k < b.size(); ++k) {
            if (mathIntersect_ccw2D(a[i], Vertex(a, i + 1), b[k], Vertex(b, k + 1)) >= 0)
                return true;
        }
    }
    return mathIsInsidePoint2D(a[0], b, true) || mathIsInsidePoint2D(b[0], a, true);
}

zyr::Winding CZyrMathFunc::GetRotationType(Polygon polygon)
{
    return MomentsOf(polygon).area > 0.0 ? zyr::Winding::CounterClockwise : zyr::Winding::Clockwise;
}

bool CZyrMathFunc::mathPolyCentroid(Polygon polygon, Point& centroid, double& area)
{
    const Moments moments = MomentsOf(polygon);
    const bool hasArea = std::abs(moments.area) >= Get_NormalZero();
    area = hasArea ? std::abs(moments.area) : 0.0;
    centroid = hasArea ? moments.first / moments.area + polygon[0] : MeanOf(polygon);
    return hasArea;
}

bool CZyrMathFunc::mathOffsetOfPolyline(double distance, std::span<Point> polygon, zyr::Winding winding)
{
    const std::size_t count = polygon.size();
    if (count < 3 || !std::isfinite(distance))
        return false;

    const double sense = winding == zyr::Winding::CounterClockwise ? 1.0 : -1.0;
    Directions directions = TrustedDirections(polygon, distance);
    InterpolateDirections(directions, sense);
    for (std::size_t i = 0; i < count; ++i)
        polygon[i] += Mitre(*directions[(i + count - 1) % count], *directions[i]) * (sense * distance);
    return true;
}
