// CZyrDrawBase_Tool: point lists along lines, arcs and circles.

#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

#include "base/mathfunc.h"

#include <cmath>

using zyr::Flat;

namespace {

using Math = CZyrMathFunc;
using Points = CArray<T_ZYR_POINT>;

constexpr double kZero = Math::Get_NormalZero();
// Holds for the arc through three points and for the circle; a higher count gives an empty list,
// not a shortened one.
constexpr int kMaxArcPoints = 999;
/// Keeps a vanishing spacing or a wild count from exhausting the memory.
constexpr int kMaxPoints = 1 << 24;

/// Equally spaced positions along a path, ends included.
struct Stations {
    int count = 0;
    double step = 0;
};

Stations SpreadOver(double length, bool byCount, int count, double spacing, bool withEnds)
{
    // A length of 10 with spacing 3 gives 4 stations, at 0, 3, 6 and 9. A spacing of 0 or less
    // gives none.
    if (!byCount)
        return {spacing > 0 ? zyr::SaturatingAdd(zyr::Truncate(length / spacing), 1) : 0, spacing};
    // Without ends the count means the inner points, so both ends are added here and Sample leaves
    // them out again: 3 points over a length of 10 make 5 stations, 2.5 apart.
    const int total = withEnds ? count : zyr::SaturatingAdd(count, 2);
    return {total, total >= 2 ? length / (total - 1) : 0.0};
}

/// The points numbered 0 to count - 1; none when they are more than the limit.
template <class PointAt>
Points Sample(int count, int limit, bool withEnds, PointAt pointAt)
{
    Points points;
    const int skipped = withEnds ? 0 : 1;
    if (count <= limit)
        for (int i = skipped; i + skipped < count; ++i)
            points.Add(Flat(pointAt(i)));
    return points;
}

T_ZYR_POINT OnCircle(const T_ZYR_POINT& centre, double radius, double angle)
{
    return centre + Math::mathRotateZ(angle, {radius, 0});
}

/// Whether the count leaves room for a point between the ends of an arc.
bool HasInnerPoints(int count, bool withEnds)
{
    return count >= (withEnds ? 3 : 1);
}

/// The answer for a count without inner points: only two points with ends make sense.
bool TakeEndsOnly(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, int count, Points& points)
{
    // A count of 2 gets here only when ends are wanted, since without them HasInnerPoints accepts
    // it.
    points = count == 2 ? Points{Flat(p1), Flat(p2)} : Points();
    return !points.IsEmpty();
}

} // namespace

void CZyrDrawBase_Tool::GetLinePolyline(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, bool byCount, int count,
                                        double spacing, bool withEnds, Points& points)
{
    T_ZYR_POINT direction;
    if (!Math::mathNormalize2D(p2 - p1, direction)) {
        points = {Flat(p1)};
        return;
    }
    const Stations stations = SpreadOver(Math::mathLength(p1, p2), byCount, count, spacing, withEnds);
    points = Sample(stations.count, kMaxPoints, withEnds, [&](int i) { return p1 + i * stations.step * direction; });
}

void CZyrDrawBase_Tool::GetArcPolyline(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, const T_ZYR_POINT& p3,
                                       bool byCount, int count, double spacing, bool withEnds, Points& points)
{
    zyr::ArcFit arc;
    // Where no arc fits the three points, the path is the straight line from p1 to p3, and p2
    // plays no part.
    if (!Math::mathArcForm3Point(p1, p2, p3, arc))
        return GetLinePolyline(p1, p3, byCount, count, spacing, withEnds, points);

    const double length = std::abs(2 * Math::Get_pi() * arc.radius * arc.sweepAngle / 360);
    if (length < kZero) {
        points = {Flat(p1)};
        return;
    }
    const Stations stations = SpreadOver(length, byCount, count, spacing, withEnds);
    // The sweep keeps its sign here, unlike the length, so the points run the way the arc does: a
    // sweep of -90 cut into 10 steps gives -9 each.
    const double stepAngle = stations.step * arc.sweepAngle / length;
    points = Sample(stations.count, kMaxArcPoints, withEnds,
                    [&](int i) { return OnCircle(arc.center, arc.radius, arc.startAngle + i * stepAngle); });
}

void CZyrDrawBase_Tool::GetArcPolyline(const T_ZYR_POINT& start, const T_ZYR_POINT& centre, double stepAngle, int steps,
                                       bool withEnds, Points& points)
{
    // The sign of steps is dropped; the direction comes from stepAngle. The sum is done in 64 bits
    // because the absolute value of the smallest int, or one more than the largest, does not fit
    // an int.
    const int count = zyr::Saturate(std::abs(std::int64_t{steps}) + 1);
    points = Sample(count, kMaxPoints, withEnds,
                    [&](int i) { return i == 0 ? start : Math::mathRotate(i * stepAngle, centre, start); });
}

bool CZyrDrawBase_Tool::GetArcPolyline_Bulge(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, double bulge, int count,
                                             bool withEnds, Points& points)
{
    if (!HasInnerPoints(count, withEnds))
        return TakeEndsOnly(p1, p2, count, points);

    if (std::abs(bulge) < kZero) {
        GetLinePolyline(p1, p2, true, count, 0, withEnds, points);
    } else {
        const T_ZYR_POINT centre = Math::GetCenter_Bulge(p1, p2, bulge);
        const double minorSweep = Math::mathCrossAngle2D(p1 - centre, p2 - centre);
        // At half the chord the arc is a semicircle, and beyond that it goes the long way round: a
        // chord of 10 with bulge 8 takes 360 minus the angle between the radii, about 232 degrees.
        const double sweep = std::abs(bulge) > Math::mathLength(p1, p2) / 2 ? 360 - minorSweep : minorSweep;
        // With ends, count points leave count - 1 gaps; without them there are count + 1.
        // HasInnerPoints has already made sure of at least 2 steps, so the division below has no
        // zero divisor.
        const int steps = zyr::SaturatingAdd(count, withEnds ? -1 : 1);
        GetArcPolyline(p1, centre, std::copysign(sweep, bulge) / steps, steps, withEnds, points);
    }
    return !points.IsEmpty();
}

bool CZyrDrawBase_Tool::GetArcPolyline_Radius(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, double radius, bool isMinor,
                                              int count, bool withEnds, Points& points)
{
    // Two coinciding points do not settle where the circle lies, so the answer is false even when
    // the list gets p1.
    if (HasInnerPoints(count, withEnds) && Math::mathLength(p1, p2) < kZero) {
        points = withEnds ? Points{Flat(p1)} : Points();
        return false;
    }
    return GetArcPolyline_Bulge(p1, p2, Math::GetBulge(p1, p2, radius, isMinor), count, withEnds, points);
}

void CZyrDrawBase_Tool::GetCirclePolyline(const T_ZYR_POINT& centre, double radius, bool byCount, int count,
                                          double spacing, Points& points)
{
    if (radius < kZero) {
        points = {Flat(centre)};
        return;
    }
    const double circumference = 2 * Math::Get_pi() * radius;
    // A circle ends where it starts, so no station is added for the end: radius 5 with spacing 5
    // gives 31.4 / 5, so 6 points.
    const int total = byCount ? count : spacing > 0 ? zyr::Truncate(circumference / spacing) : 0;
    points = Sample(total, kMaxArcPoints, true, [&](int i) {
        // The first point stands at 90 degrees and the angles fall from there: a count of 4 gives
        // 90, 0, -90 and -180. A count of 0 does not reach this division, as Sample then asks for
        // no point.
        return OnCircle(centre, radius, 90 - (byCount ? i * 360.0 / count : i * spacing * 360 / circumference));
    });
}
