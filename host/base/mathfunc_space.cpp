// CZyrMathFunc: the functions that work in space.
#include "base/mathfunc.h"

namespace {

/// Unlike T_ZYR_POINT, computes with all three coordinates.
struct Vector {
    double x, y, z;

    Vector(double atX, double atY, double atZ) : x(atX), y(atY), z(atZ) {}
    explicit Vector(const T_ZYR_POINT& point) : Vector(point.x, point.y, point.z) {}

    Vector operator+(const Vector& other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector operator-(const Vector& other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vector operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    Vector operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }

    double Dot(const Vector& other) const { return x * other.x + y * other.y + z * other.z; }
    Vector Cross(const Vector& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    double Length() const { return std::sqrt(Dot(*this)); }
    // Has no guard: a zero vector gives NaN components, so each caller tests the length before it
    // uses the result.
    Vector Unit() const { return *this / Length(); }
};

} // namespace

double CZyrMathFunc::mathLength(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return Vector(x2 - x1, y2 - y1, z2 - z1).Length();
}

void CZyrMathFunc::mathRotate(double angle, double cx, double cy, double cz, double ax, double ay, double az, double& x,
                              double& y, double& z)
{
    const Vector direction(ax, ay, az);
    if (direction.Length() < Get_NormalZero())
        return;

    const Vector axis = direction.Unit();
    const Vector center(cx, cy, cz);
    const Vector arm = Vector(x, y, z) - center;
    // The part of the arm parallel to the axis stays put; only the rest turns. About the z axis by
    // 90 degrees, the arm (1, 0, 5) splits into (0, 0, 5) and (1, 0, 0) and becomes (0, 1, 5).
    const Vector along = axis * axis.Dot(arm);
    // Holds the cosine in x and the sine in y, and keeps multiples of 90 degrees exact.
    const Point turn = mathRotateZ(angle, {1.0, 0.0});
    const Vector turned = center + (along + (arm - along) * turn.x + axis.Cross(arm) * turn.y);
    x = turned.x;
    y = turned.y;
    z = turned.z;
}

void CZyrMathFunc::mathRotate(double angle, double ax, double ay, double az, double& x, double& y, double& z)
{
    mathRotate(angle, 0.0, 0.0, 0.0, ax, ay, az, x, y, z);
}

bool CZyrMathFunc::project_on_plane_normal(const Point& point, const Point& normal, const Point& origin,
                                           const Point& direction, double tolerance, Point& result)
{
    const Vector zAxis = Vector(normal).Unit();
    // Since zAxis has unit length, the length of this product is that of the direction's part
    // within the plane.
    const Vector across = zAxis.Cross(Vector(direction));
    // Written as a negated "greater than" so that the NaN from a zero normal also ends up here.
    if (!(Vector(normal).Length() > tolerance && across.Length() > tolerance)) {
        result = {};
        return false;
    }
    const Vector yAxis = across.Unit();
    const Vector arm = Vector(point) - Vector(origin);
    result = {arm.Dot(yAxis.Cross(zAxis)), arm.Dot(yAxis)};
    return true;
}

bool CZyrMathFunc::mathIntersectLine(const Point& a1, const Point& a2, const Point& b1, const Point& b2,
                                     double tolerance, Point& crossing)
{
    const Vector a = Vector(a2) - Vector(a1);
    const Vector b = Vector(b2) - Vector(b1);
    const Vector normal = a.Cross(b);
    // Dividing by both lengths would leave the sine of the angle between the lines, so the limit
    // does not depend on their scale. A zero-length line fails too, as 0 > 0 is false.
    if (!(normal.Length() > Get_NormalZero() * a.Length() * b.Length())) {
        crossing = a1;
        return false;
    }
    const Vector between = Vector(b1) - Vector(a1);
    // The factor on a is not clamped, so the point may lie beyond a1 or a2. For a = (2, 0, 0), b =
    // (0, 2, 0) and between = (1, -1, 3) it is 8 / 16, halfway along a.
    const Vector nearest = Vector(a1) + a * between.Cross(b).Dot(normal) / normal.Dot(normal);
    crossing = {nearest.x, nearest.y, nearest.z};
    // The gap is measured along the common normal, 3 in that example. The crossing is already set
    // even when this is false.
    return std::abs(between.Dot(normal.Unit())) <= tolerance;
}
