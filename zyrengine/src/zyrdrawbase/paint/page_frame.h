// A direction on the page, from which the painters step along it and across it.

#pragma once

#include "framework/convert.h"
#include "zyrdrawbase/records/primitives.h"

#include <cmath>
#include <numbers>

namespace zyr {

/// Measured points that lie no further apart than this, in device units, give no usable direction.
inline constexpr double kShortDimension = 2.0;

/// A position or displacement in device units, before rounding.
struct PageVector {
    double x = 0.0;
    double y = 0.0;

    PageVector operator+(const PageVector& other) const { return {x + other.x, y + other.y}; }
    PageVector operator-(const PageVector& other) const { return {x - other.x, y - other.y}; }
    CPoint Rounded() const { return {Round(x), Round(y)}; }
    CPoint Truncated() const { return {Truncate(x), Truncate(y)}; }
};

inline PageVector ToVector(const CPoint& point)
{
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

inline T_ZYR_LINE LineBetween(const CPoint& start, const CPoint& end)
{
    return {start.x, start.y, end.x, end.y};
}

inline double Distance(const CPoint& from, const CPoint& to)
{
    const PageVector way = ToVector(to) - ToVector(from);
    return std::sqrt(way.x * way.x + way.y * way.y);
}

/// The sign of a step down the page: a metafile's y grows upwards.
inline int DownSign(bool isEmf)
{
    return isEmf ? -1 : 1;
}

/// "Left" and "counter-clockwise" are meant as seen on the page, whichever way its y grows.
class PageFrame {
public:
    /// The direction from one point to another; it has no length when they coincide.
    static PageFrame Along(const CPoint& from, const CPoint& to, int downSign)
    {
        const double length = Distance(from, to);
        const PageVector way = ToVector(to) - ToVector(from);
        return {length > 0.0 ? PageVector{way.x / length, way.y / length} : PageVector{}, downSign};
    }

    /// The direction at an angle counter-clockwise from +x; quarter turns are exact.
    static PageFrame Turned(double degrees, int downSign)
    {
        constexpr double kNoise = 1e-9;
        const double radians = degrees * std::numbers::pi / 180.0;
        const auto exact = [](double value) { return std::abs(value) < kNoise ? 0.0 : value; };
        return {{exact(std::cos(radians)), -downSign * exact(std::sin(radians))}, downSign};
    }

    PageVector Offset(double along, double left) const
    {
        const double across = m_downSign * left;
        return {along * m_unit.x + across * m_unit.y, along * m_unit.y - across * m_unit.x};
    }

    /// The origin moved by the rounded offset, so that a figure has the same shape wherever it stands.
    CPoint At(const CPoint& origin, double along, double left = 0.0) const
    {
        return origin + Offset(along, left).Rounded();
    }

private:
    PageFrame(const PageVector& unit, int downSign) : m_unit(unit), m_downSign(downSign) {}

    PageVector m_unit;
    int m_downSign;
};

} // namespace zyr
