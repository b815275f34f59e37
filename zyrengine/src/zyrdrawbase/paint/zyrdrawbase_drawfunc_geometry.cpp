// The painter's helpers for drawers: map lengths, arcs as polylines, dimension chains and boxes of records.

#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include "base/mathfunc.h"
#include "framework/convert.h"
#include "graphics/dc.h"
#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <optional>

namespace {

// The two reduced kinds differ from the plain ones only in a metafile whose map mode has a
// physical unit. On screen and in MM_TEXT both pairs give the same result.
enum LengthKind { ReducedPixels = 1, ReducedMillimetres = 2, Pixels = 3, Millimetres = 4 };
// A chain order other than these two leaves the coordinates as they were given.
enum ChainOrder { Ascending = 0, Descending = 1 };

// These two are millimetres per pixel, so dividing by them turns millimetres into pixels: 10 mm is
// about 37.8 pixels on screen and 37.95 in a metafile.
constexpr double kScreenPixel = 0.2645;   // mm
constexpr double kMetafilePixel = 0.2635; // mm
constexpr double kInch = 25.4;            // mm
constexpr double kMetafileReduction = 0.75;
constexpr int kArcBoxSegments = 18;

// One inch, 25.4 mm, becomes 254 units in MM_LOMETRIC and 1440 in MM_TWIPS. The result is empty
// for modes without a fixed physical unit, such as MM_TEXT or MM_ISOTROPIC, and the caller must
// then choose a fallback.
std::optional<double> ToMapUnits(double millimetres, int mapMode)
{
    switch (mapMode) {
    case MM_LOMETRIC:
        return millimetres * 10.0;
    case MM_HIMETRIC:
        return millimetres * 100.0;
    case MM_LOENGLISH:
        return millimetres / kInch * 100.0;
    case MM_HIENGLISH:
        return millimetres / kInch * 1000.0;
    case MM_TWIPS:
        return millimetres / kInch * 1440.0;
    default:
        return std::nullopt;
    }
}

// The member pointer picks x or y, so one loop serves both chain directions. The result is a copy,
// which lets the chain be sorted without disturbing the polyline.
CArray<double> Coordinates(const T_ZYR_POLYLINE_R& polyline, double T_ZYR_POINT::*axis)
{
    CArray<double> coordinates;
    for (const T_ZYR_POINT& vertex : polyline.points)
        coordinates.Add(vertex.*axis);
    return coordinates;
}

// Sorts in place. Equal coordinates are kept, so they later yield dimensions of length zero.
void SortChain(CArray<double>& coordinates, int order)
{
    // Unlike <, weak_order stays an ordering when a value is not a number.
    if (order == Ascending)
        std::ranges::sort(coordinates, [](double a, double b) { return std::is_lt(std::weak_order(a, b)); });
    else if (order == Descending)
        std::ranges::sort(coordinates, [](double a, double b) { return std::is_gt(std::weak_order(a, b)); });
}

// The length is rounded before the factor is applied, so the text is a multiple of the rounded
// length: 1.256 with 2 decimals and factor 10 becomes 1.26 and then 12.60, not 12.56. The absolute
// value drops the minus sign that a descending chain gives to its differences.
CString LengthText(double length, int decimals, double factor)
{
    // A negative count would round to tens or hundreds and put a minus sign into the format
    // string.
    decimals = std::max(decimals, 0);
    const double power = std::pow(10.0, decimals);
    return zyr::Format(CZyrDrawBase_DrawFunc::GetDoubleStringFormat(decimals),
                       std::abs(std::round(length * power) / power * factor));
}

// Joins neighbours in the sorted list, so n coordinates give n - 1 dimensions and fewer than two
// give an empty chain. Ascending, 5, 0, 3 becomes the lengths 3 (from 0 to 3) and 2 (from 3 to 5).
// The callback supplies the fixed coordinate of the other axis.
template <class PointAt>
CArray<T_ZYR_DIMENSION_R> MakeChain(CArray<double>& coordinates, int decimals, double factor, int order,
                                    PointAt pointAt)
{
    SortChain(coordinates, order);
    CArray<T_ZYR_DIMENSION_R> chain;
    for (int i = 1; i < coordinates.GetSize(); ++i) {
        const double from = coordinates[i - 1];
        const double to = coordinates[i];
        chain.Add({LengthText(to - from, decimals, factor), pointAt(from), pointAt(to)});
    }
    return chain;
}

// A radius of 0 shrinks the box to the centre itself, which the records without an extent of their
// own rely on.
void GetSquareBox(const T_ZYR_POINT& centre, double radius, double& maxX, double& minX, double& maxY, double& minY)
{
    maxX = centre.x + radius;
    minX = centre.x - radius;
    maxY = centre.y + radius;
    minY = centre.y - radius;
}

void GetPointsBox(std::span<const T_ZYR_POINT> points, double& maxX, double& minX, double& maxY, double& minY)
{
    // Starting from the first point keeps the origin out of the box: (5, 5) and (7, 8) give a
    // minimum of 5, not 0. Without points, the box is that of a default point.
    GetSquareBox(points.empty() ? T_ZYR_POINT{} : points.front(), 0.0, maxX, minX, maxY, minY);
    for (const T_ZYR_POINT& point : points) {
        maxX = std::max(maxX, point.x);
        minX = std::min(minX, point.x);
        maxY = std::max(maxY, point.y);
        minY = std::min(minY, point.y);
    }
}

} // namespace

// An unknown kind is only rounded. For the rest, the screen is decided first, then MM_TEXT, and
// only what remains goes through physical units.
int CZyrDrawBase_DrawFunc::ConvertToMapLength(int kind, double length) const
{
    const bool inPixels = kind == ReducedPixels || kind == Pixels;
    const bool inMillimetres = kind == ReducedMillimetres || kind == Millimetres;
    if (!inPixels && !inMillimetres)
        return zyr::Round(length);
    if (!m_bIsEMF)
        return zyr::Round(inPixels ? length : length / kScreenPixel);
    // In MM_TEXT a unit is a pixel, so pixel lengths stay as they are and only millimetres are
    // divided.
    if (m_nMapMode == MM_TEXT)
        return zyr::Round(inPixels ? length : length / kMetafilePixel);

    const double reduction = kind == ReducedPixels || kind == ReducedMillimetres ? kMetafileReduction : 1.0;
    // Pixels pass through millimetres first. In MM_HIMETRIC, 100 reduced pixels are 26.35 mm, then
    // 2635 units, and 1976 after the reduction to three quarters.
    const std::optional<double> units = ToMapUnits(inPixels ? length * kMetafilePixel : length, m_nMapMode);
    // When the mode has no fixed unit, the length is used as given, without the reduction.
    return zyr::Round(units ? *units * reduction : length);
}

// Turns the arc's angles, given in degrees, into a start point and a step for the overload below.
// A sweep of 90 with a count of 18 gives steps of 5 degrees; a count of 0 gives a step of 0
// instead of a division by zero.
void CZyrDrawBase_DrawFunc::GetArcPolylineR(const T_ZYR_ARC_R& arc, int count, T_ZYR_POLYLINE_R& polyline)
{
    const double angle = zyr_math_lib::radian(arc.startAngle);
    const T_ZYR_POINT start{arc.centre.x + arc.radius * std::cos(angle), arc.centre.y + arc.radius * std::sin(angle),
                            0.0};
    GetArcPolylineR(start, arc.centre, count != 0 ? arc.sweepAngle / count : 0.0, count, polyline);
}

void CZyrDrawBase_DrawFunc::GetArcPolylineR(const T_ZYR_POINT& start, const T_ZYR_POINT& centre, double stepAngle,
                                            int count, T_ZYR_POLYLINE_R& polyline)
{
    // The points are collected apart and moved in at the end, so start and centre may refer to
    // points of the polyline that is being replaced.
    CArray<T_ZYR_POINT> points;
    CZyrDrawBase_Tool::GetArcPolyline(start, centre, stepAngle, count, true, points);
    // The height of the start point is put on the first vertex by hand, and only if there is one.
    if (!points.IsEmpty())
        points[0].z = start.z;
    polyline.points = std::move(points);
}

// Sorts a copy of the x values, so the vertices keep their order.
void CZyrDrawBase_DrawFunc::GetHorizontalDimensionR(const T_ZYR_POLYLINE_R& polyline, CArray<T_ZYR_DIMENSION_R>& chain,
                                                    double y, int decimals, double factor, int order)
{
    CArray<double> xs = Coordinates(polyline, &T_ZYR_POINT::x);
    GetHorizontalDimensionR(xs, chain, y, decimals, factor, order);
}

// The caller's xs are sorted in place and stay sorted afterwards. Earlier contents of the chain
// are replaced.
void CZyrDrawBase_DrawFunc::GetHorizontalDimensionR(CArray<double>& xs, CArray<T_ZYR_DIMENSION_R>& chain, double y,
                                                    int decimals, double factor, int order)
{
    chain = MakeChain(xs, decimals, factor, order, [y](double x) { return T_ZYR_POINT{x, y, 0.0}; });
}

void CZyrDrawBase_DrawFunc::GetVerticalDimensionR(const T_ZYR_POLYLINE_R& polyline, CArray<T_ZYR_DIMENSION_R>& chain,
                                                  double x, int decimals, double factor, int order)
{
    CArray<double> ys = Coordinates(polyline, &T_ZYR_POINT::y);
    GetVerticalDimensionR(ys, chain, x, decimals, factor, order);
}

// The mirror of the horizontal case: ys is sorted in place and x is the same for both ends of each
// dimension.
void CZyrDrawBase_DrawFunc::GetVerticalDimensionR(CArray<double>& ys, CArray<T_ZYR_DIMENSION_R>& chain, double x,
                                                  int decimals, double factor, int order)
{
    chain = MakeChain(ys, decimals, factor, order, [x](double y) { return T_ZYR_POINT{x, y, 0.0}; });
}

// Builds the format that LengthText then applies: 2 decimals give %0.2f. The percent sign comes in
// as an argument, so it is not read as a placeholder here.
CString CZyrDrawBase_DrawFunc::GetDoubleStringFormat(int decimals)
{
    return zyr::Format(L"%s%d%s", L"%0.", decimals, L"f");
}

// Only the centre counts; the box has no width or height.
void CZyrDrawBase_DrawFunc::GetPossessionRegion(const T_ZYR_ANGLE_R& angle, double& maxX, double& minX, double& maxY,
                                                double& minY) const
{
    GetSquareBox(angle.centre, 0.0, maxX, minX, maxY, minY);
}

void CZyrDrawBase_DrawFunc::GetPossessionRegion(const T_ZYR_ARC_R& arc, double& maxX, double& minX, double& maxY,
                                                double& minY) const
{
    T_ZYR_POLYLINE_R polyline;
    // The box spans the vertices of the polyline, so it is as fine as the steps: a sweep of 90
    // degrees is sampled every 5.
    GetArcPolylineR(arc, kArcBoxSegments, polyline);
    GetPointsBox(polyline.points, maxX, minX, maxY, minY);
}

void CZyrDrawBase_DrawFunc::GetPossessionRegion(const T_ZYR_CIRCLE_R& circle, double& maxX, double& minX, double& maxY,
                                                double& minY) const
{
    GetSquareBox(circle.centre, circle.radius, maxX, minX, maxY, minY);
}

void CZyrDrawBase_DrawFunc::GetPossessionRegion(const T_ZYR_DIMENSION_R& dimension, double& maxX, double& minX,
                                                double& maxY, double& minY) const
{
    // Only the two end points count, not the space that the dimension text takes.
    GetPointsBox(std::array{dimension.p1, dimension.p2}, maxX, minX, maxY, minY);
}

void CZyrDrawBase_DrawFunc::GetPossessionRegion(const T_ZYR_DONUT_R& donut, double& maxX, double& minX, double& maxY,
                                                double& minY) const
{
    GetSquareBox(donut.centre, donut.radius1, maxX, minX, maxY, minY);
}

void CZyrDrawBase_DrawFunc::GetPossessionRegion(const T_ZYR_LEADERLINE_R& leader, double& maxX, double& minX,
                                                double& maxY, double& minY) const
{
    GetPointsBox(leader.points, maxX, minX, maxY, minY);
}

void CZyrDrawBase_DrawFunc::GetPossessionRegion(const T_ZYR_LINE_R& line, double& maxX, double& minX, double& maxY,
                                                double& minY) const
{
    GetPointsBox(std::array{line.p1, line.p2}, maxX, minX, maxY, minY);
}

void CZyrDrawBase_DrawFunc::GetPossessionRegion(const T_ZYR_POLYLINE_R& polyline, double& maxX, double& minX,
                                                double& maxY, double& minY) const
{
    // A polyline without vertices gives the box of a default point, not an error.
    GetPointsBox(polyline.points, maxX, minX, maxY, minY);
}

void CZyrDrawBase_DrawFunc::GetPossessionRegion(const T_ZYR_TEXT_R& text, double& maxX, double& minX, double& maxY,
                                                double& minY) const
{
    // Only the position counts; the extent of the string is not measured.
    GetSquareBox(text.position, 0.0, maxX, minX, maxY, minY);
}
