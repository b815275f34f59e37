// Constructions, marks and formats of the stair, corbel and retaining-wall details.

#include "zyrdrawbase/members/wall/detailing.h"

#include "zyrdrawbase/frame/dimension_tiers.h"

namespace zyr::detailing {
namespace {

/// The arc height of a rounded corner, in radii; close to that of a quarter circle.
constexpr double kCornerBulge = 0.298;

// The third coordinate carries the arc height of the edge that leaves this vertex; its sign tells
// to which side the edge curves.
T_ZYR_POINT ArcStart(const T_ZYR_POINT& point, double bulge)
{
    return {point.x, point.y, bulge};
}

} // namespace

// The limit itself is excluded: 0, step 200, limit 600 gives 0, 200 and 400. A step of zero never
// advances, so there only `longest` ends the loop.
CArray<double> PositionsBefore(double first, double step, double limit, int longest)
{
    CArray<double> positions;
    for (double at = first; (step > 0 ? at < limit : at > limit) && positions.GetSize() < longest; at += step)
        positions.Add(at);
    return positions;
}

CArray<double> AtLeastOnePosition(double first, double step, double limit, int longest)
{
    CArray<double> positions = PositionsBefore(first, step, limit, longest);
    // This happens when `first` is at or beyond the limit, and also when `longest` is 0, so the
    // result is never empty and callers may use its first element.
    if (positions.IsEmpty())
        positions.Add(first);
    return positions;
}

CArray<T_ZYR_POINT> Slot(const T_ZYR_POINT& first, const T_ZYR_POINT& last, double radius, const T_ZYR_POINT& outward,
                         const T_ZYR_POINT& side)
{
    // The cross product is +1 or -1 for perpendicular unit vectors and follows the sense in which
    // the outline runs, so the ends curve outward whichever side is given.
    const double bulge = kCornerBulge * radius * Cross(outward, side);
    const T_ZYR_POINT tip = outward * radius;
    const T_ZYR_POINT flank = side * radius;
    // Each round end consists of two quarter arcs that meet at the tip. The sixth vertex starts an
    // arc back to the first, so the outline has to be drawn closed.
    return {ArcStart(first + tip, bulge), Flat(first + flank), ArcStart(last + flank, bulge),
            ArcStart(last - tip, bulge),  Flat(last - flank),  ArcStart(first - flank, bulge)};
}

CArray<T_ZYR_POINT> RoundedBox(const T_ZYR_POINT& corner, double width, double height, double radius, double direction)
{
    // A box to the left is traversed the other way round, so the arcs' sign must change with the
    // direction.
    const double bulge = -kCornerBulge * radius * direction;
    const double nearX = corner.x;
    const double farX = corner.x + direction * width;
    const double top = corner.y;
    const double bottom = corner.y - height;
    const double rim = direction * radius;
    // For corner (0, 100), width 50, height 20, radius 5 and direction +1 the vertices are (0,
    // 105), (50, 105), (55, 100), (55, 80), (50, 75), (0, 75), (-5, 80) and (-5, 100). The last
    // one starts the arc that closes the outline.
    return {{nearX, top + radius},       {farX, top + radius, bulge}, {farX + rim, top},
            {farX + rim, bottom, bulge}, {farX, bottom - radius},     {nearX, bottom - radius, bulge},
            {nearX - rim, bottom},       {nearX - rim, top, bulge}};
}

CString BarLabel(std::int64_t count, const CString& bar)
{
    return Format(L"%lld-%s", count, bar);
}

// Takes the overall dimension's format and replaces only the end marks, the text gap and the
// placement; the rest follows `OverallDimensionFormat`.
T_ZYR_DIMENSION_FORMAT NarrowDimensionFormat(COLORREF color, int textHeight, EndMark ends, double textGap,
                                             TextPlacement placement, const DimensionOffsets& offsets)
{
    T_ZYR_DIMENSION_FORMAT format = OverallDimensionFormat(color, textHeight, offsets);
    format.arrowType = ends;
    format.ratio1 = textGap;
    format.dimType1 = placement;
    return format;
}

} // namespace zyr::detailing
