// A point or vector in real coordinates.
#pragma once

/// Drawings are flat: in a polyline, `z` is the height of the arc that starts at the vertex (0 for a straight
/// segment). Arithmetic therefore works on x and y and keeps the z of its left (or only) point.
struct T_ZYR_POINT {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr void Init() { *this = {}; }
    constexpr void Set(double newX, double newY, double newZ = 0.0) { *this = {newX, newY, newZ}; }

    constexpr T_ZYR_POINT operator+(const T_ZYR_POINT& other) const { return {x + other.x, y + other.y, z}; }
    constexpr T_ZYR_POINT operator-(const T_ZYR_POINT& other) const { return {x - other.x, y - other.y, z}; }
    constexpr T_ZYR_POINT operator-() const { return {-x, -y, z}; }
    constexpr T_ZYR_POINT operator*(double factor) const { return {x * factor, y * factor, z}; }
    constexpr T_ZYR_POINT operator/(double divisor) const { return {x / divisor, y / divisor, z}; }
    friend constexpr T_ZYR_POINT operator*(double factor, const T_ZYR_POINT& point) { return point * factor; }

    constexpr T_ZYR_POINT& operator+=(const T_ZYR_POINT& other) { return *this = *this + other; }
    constexpr T_ZYR_POINT& operator-=(const T_ZYR_POINT& other) { return *this = *this - other; }
    constexpr T_ZYR_POINT& operator*=(double factor) { return *this = *this * factor; }

    /// Exact, and z counts.
    bool operator==(const T_ZYR_POINT&) const = default;
};

namespace zyr {

/// The point without its z, which a polyline would take for the height of an arc.
constexpr T_ZYR_POINT Flat(const T_ZYR_POINT& point)
{
    return {point.x, point.y};
}

constexpr T_ZYR_POINT Midpoint(const T_ZYR_POINT& a, const T_ZYR_POINT& b)
{
    return Flat(a + b) / 2;
}

/// Dot and Cross are the products of plane vectors. Cross is positive when b points to the left of a.
constexpr double Dot(const T_ZYR_POINT& a, const T_ZYR_POINT& b)
{
    return a.x * b.x + a.y * b.y;
}

constexpr double Cross(const T_ZYR_POINT& a, const T_ZYR_POINT& b)
{
    return a.x * b.y - a.y * b.x;
}

} // namespace zyr
