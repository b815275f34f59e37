// CZyrMathFunc: numbers, directions, turning, lines and arcs in the plane.
#include "base/mathfunc.h"

#include <algorithm>

using zyr::Cross;
using zyr::Dot;

namespace {

using Point = T_ZYR_POINT;

constexpr double kZero = CZyrMathFunc::Get_NormalZero();

/// Directions whose angle has a smaller sine than this differ only by rounding.
constexpr double kParallelSine = 1e-11;

/// Also true when either vector is zero or not finite.
bool AreParallel(const Point& a, const Point& b)
{
    return !(std::abs(Cross(a, b)) > kParallelSine * CZyrMathFunc::mathLength(a) * CZyrMathFunc::mathLength(b));
}

/// Whether the foot of the perpendicular from the point lies on the segment a-b.
bool IsAbreast(const Point& a, const Point& b, const Point& point)
{
    const double length = CZyrMathFunc::mathLength(a, b);
    if (length < kZero)
        return CZyrMathFunc::mathLength(a, point) < kZero;
    const double along = Dot(point - a, b - a) / length;
    const double slack = kZero * std::max(length, 1.0);
    return along >= -slack && along <= length + slack;
}

bool RangesOverlap(double a1, double a2, double b1, double b2)
{
    return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

Point UnitVectorAt(double angle)
{
    constexpr Point kAxes[] = {{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}};
    if (std::fmod(angle, 90.0) == 0.0)
        return kAxes[zyr::Round(std::fmod(angle, 360.0) / 90.0) & 3];
    const double radians = zyr_math_lib::radian(angle);
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

double CZyrMathFunc::mathRoundDown(double value, int digits)
{
    // The tolerance keeps 0.29, whose hundredfold is 28.999..., from dropping to 0.28.
    const double scale = std::pow(10.0, digits);
    return std::floor(value * scale + kZero) / scale;
}

double CZyrMathFunc::mathRoundUp(double value, int digits)
{
    return 0.0 - mathRoundDown(-value, digits);
}

Point CZyrMathFunc::mathNormalize(const Point& vector)
{
    Point unit;
    mathNormalize2D(vector, unit);
    return unit;
}

bool CZyrMathFunc::mathNormalize2D(const Point& vector, Point& unit)
{
    const double length = mathLength(vector);
    const bool hasDirection = length >= kZero && std::isfinite(length);
    unit = hasDirection ? Point{vector.x / length, vector.y / length} : Point{};
    return hasDirection;
}

double CZyrMathFunc::GetAngle(const Point& from, const Point& to, bool fullCircle)
{
    const Point vector = to - from;
    if (!fullCircle)
        return mathCrossAngle2DSign({1.0, 0.0}, vector.x < 0.0 ? -vector : vector);
    const double angle = mathCrossAngle2DSign({1.0, 0.0}, vector);
    return angle < 0.0 ? angle + 360.0 : angle;
}

double CZyrMathFunc::GetAngle(double x1, double y1, double x2, double y2, bool fullCircle)
{
    return GetAngle({x1, y1}, {x2, y2}, fullCircle);
}

double CZyrMathFunc::mathCrossAngle2D(const Point& from, const Point& to)
{
    return std::abs(mathCrossAngle2DSign(from, to));
}

double CZyrMathFunc::mathCrossAngle2DSign(const Point& from, const Point& to)
{
    if (AreParallel(from, to))
        return Dot(from, to) < 0.0 ? 180.0 : 0.0;
    return zyr_math_lib::degree(std::atan2(Cross(from, to), Dot(from, to)));
}

Point CZyrMathFunc::mathRotate(double angle, const Point& center, const Point& point)
{
    return mathRotateZ(angle, point - center) + center;
}

Point CZyrMathFunc::mathRotateZ(double angle, const Point& point)
{
    const Point turn = UnitVectorAt(angle);
    return {point.x * turn.x - point.y * turn.y, point.x * turn.y + point.y * turn.x, point.z};
}

int CZyrMathFunc::math_ccw(const Point& a, const Point& b, const Point& c)
{
    if (AreParallel(b - a, c - a))
        return 0;
    return Cross(b - a, c - a) > 0.0 ? 1 : -1;
}

int CZyrMathFunc::mathIntersect_ccw2D(const Point& a1, const Point& a2, const Point& b1, const Point& b2)
{
    if (!RangesOverlap(a1.x, a2.x, b1.x, b2.x) || !RangesOverlap(a1.y, a2.y, b1.y, b2.y))
        return -1;
    const int sidesOfA = math_ccw(a1, a2, b1) * math_ccw(a1, a2, b2);
    const int sidesOfB = math_ccw(b1, b2, a1) * math_ccw(b1, b2, a2);
    return -std::max(sidesOfA, sidesOfB);
}

bool CZyrMathFunc::mathLineLineCross2D(const Point& a1, const Point& a2, const Point& b1, const Point& b2,
                                       Point& crossing)
{
    const Point a = a2 - a1;
    const Point b = b2 - b1;
    if (AreParallel(a, b)) {
        crossing = {a1.x, a1.y, crossing.z};
        return false;
    }
    // Dividing last keeps whole numbers exact, and a level or plumb line gives its own coordinate.
    const Point found = a1 + a * Cross(b1 - a1, b) / Cross(a, b);
    crossing = {b.x == 0.0 ? b1.x : found.x, b.y == 0.0 ? b1.y : found.y, crossing.z};
    return true;
}

bool CZyrMathFunc::mathLineSegCross2D(const Point& a1, const Point& a2, const Point& b1, const Point& b2,
                                      Point& crossing)
{
    Point found = crossing;
    const bool meet =
        mathLineLineCross2D(a1, a2, b1, b2, found) && IsAbreast(a1, a2, found) && IsAbreast(b1, b2, found);
    crossing = found;
    return meet;
}

double CZyrMathFunc::mathDistanceToLine2D(const Point& a, const Point& b, const Point& point)
{
    const double length = mathLength(a, b);
    return length < kZero ? mathLength(a, point) : std::abs(Cross(b - a, point - a)) / length;
}

double CZyrMathFunc::mathDistanceFromIntersectPointToLine2D(const Point& a, const Point& b, const Point& point,
                                                            bool* isFootOnSegment)
{
    if (isFootOnSegment)
        *isFootOnSegment = IsAbreast(a, b, point);
    return mathDistanceToLine2D(a, b, point);
}

bool CZyrMathFunc::mathIsPointOfLine2D(const Point& a, const Point& b, const Point& point)
{
    return mathDistanceToLine2D(a, b, point) < kZero && IsAbreast(a, b, point);
}

bool CZyrMathFunc::mathArcForm3Point(const Point& start, const Point& through, const Point& end, zyr::ArcFit& arc)
{
    const Point first{start.x, start.y};
    const int sense = math_ccw(start, through, end);
    if (sense == 0) {
        arc = {.center = first};
        return false;
    }

    const Point side = through - start;
    const Point chord = end - start;
    const Point weighted = chord * Dot(side, side) - side * Dot(chord, chord);
    const Point center = first + Point{weighted.y, -weighted.x} / (2.0 * Cross(side, chord));
    // The path turns at any point of an arc by half the arc's sweep.
    const double sweep = 2.0 * sense * mathCrossAngle2D(side, end - through);
    arc = {.center = center,
           .radius = mathLength(center, start),
           .startAngle = GetAngle(center, start),
           .sweepAngle = sweep,
           .bulge = mathLength(chord) / 2.0 * std::tan(zyr_math_lib::radian(sweep / 4.0))};
    return true;
}

double CZyrMathFunc::GetBulge(const Point& start, const Point& end, double radius, bool minor)
{
    const double halfChord = mathLength(start, end) / 2.0;
    const double apothem = std::copysign(std::sqrt(std::max(radius * radius - halfChord * halfChord, 0.0)), radius);
    return minor ? radius - apothem : radius + apothem;
}

Point CZyrMathFunc::GetCenter_Bulge(const Point& start, const Point& end, double bulge)
{
    const Point middle{(start.x + end.x) / 2.0, (start.y + end.y) / 2.0};
    if (!(std::abs(bulge) >= kZero))
        return middle;
    const Point chord = end - start;
    const Point along = mathNormalize(chord);
    const double signedRadius = (Dot(chord, chord) / 4.0 + bulge * bulge) / (2.0 * bulge);
    return middle + Point{-along.y, along.x} * (signedRadius - bulge);
}
