// Unbounded lines and their crossings, for the strut-and-tie model of a frame corner.

#pragma once

#include "base/mathfunc.h"
#include "zyrdrawbase/records/primitives.h"

#include <limits>

namespace zyr::corner {

inline T_ZYR_LINE_R Sloping(const T_ZYR_POINT& through, double slope)
{
    return {through, through + T_ZYR_POINT{1, slope}};
}

inline T_ZYR_LINE_R LevelThrough(const T_ZYR_POINT& point)
{
    return Sloping(point, 0);
}

inline T_ZYR_LINE_R PlumbThrough(const T_ZYR_POINT& point)
{
    return {point, point + T_ZYR_POINT{0, 1}};
}

inline double Slope(const T_ZYR_POINT& from, const T_ZYR_POINT& to)
{
    return (from.y - to.y) / (from.x - to.x);
}

/// The angle between a line and the horizontal, in radians and never negative.
inline double Inclination(const T_ZYR_POINT& from, const T_ZYR_POINT& to)
{
    return std::atan(std::abs(Slope(from, to)));
}

inline T_ZYR_POINT Direction(double radians)
{
    return {std::cos(radians), std::sin(radians)};
}

inline double Distance(const T_ZYR_POINT& point, const T_ZYR_LINE_R& line)
{
    return CZyrMathFunc::mathDistanceFromIntersectPointToLine2D(line.p1, line.p2, point);
}

/// Not a number where there is no crossing, and so is everything that is constructed from it.
inline T_ZYR_POINT Crossing(const T_ZYR_LINE_R& first, const T_ZYR_LINE_R& second)
{
    constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();
    T_ZYR_POINT crossing;
    if (!CZyrMathFunc::mathLineLineCross2D(first.p1, first.p2, second.p1, second.p2, crossing))
        return {kMissing, kMissing};
    return crossing;
}

inline bool IsSound(const T_ZYR_POINT& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace zyr::corner
