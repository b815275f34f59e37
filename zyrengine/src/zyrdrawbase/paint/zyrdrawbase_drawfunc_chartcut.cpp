// Cuts the series of a chart to its plot area.

#include "base/mathfunc.h"
#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Reduces a series to what shows in the plot area: a point is kept or dropped whole, while a line
// is shortened. Cutting_OutRect selects points and lines by the exact area, but cuts the lines to
// a slightly widened one. Touches decides whether a line is kept, and CutTo then finds its new
// ends from the crossings with the four edges.
constexpr int kLeastMargin = 2;
constexpr int kSidePerMargin = 20; // the margin is at most this fraction of the shorter side

// All four sides count as inside, unlike CRect::PtInRect, which leaves out the right and bottom
// ones. The rectangle must be normalized.
bool Contains(const CRect& rect, CPoint point)
{
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

T_ZYR_LINE_R Segment(double x1, double y1, double x2, double y2)
{
    return {{x1, y1}, {x2, y2}};
}

std::array<T_ZYR_LINE_R, 4> EdgesOf(const CRect& rect)
{
    return {
        Segment(rect.left, rect.top, rect.right, rect.top), Segment(rect.left, rect.bottom, rect.right, rect.bottom),
        Segment(rect.left, rect.top, rect.left, rect.bottom), Segment(rect.right, rect.top, rect.right, rect.bottom)};
}

bool Touches(const CRect& rect, const T_ZYR_LINE& line)
{
    // One end inside is enough. A line with both ends outside may still pass through, which only
    // the edges can tell.
    if (Contains(rect, {line.x1, line.y1}) || Contains(rect, {line.x2, line.y2}))
        return true;
    const T_ZYR_LINE_R segment = Segment(line.x1, line.y1, line.x2, line.y2);
    return std::ranges::any_of(EdgesOf(rect), [&segment](const T_ZYR_LINE_R& edge) {
        return CZyrMathFunc::mathIntersect_ccw2D(segment.p1, segment.p2, edge.p1, edge.p2) >= 0;
    });
}

std::optional<CPoint> CrossingWith(const T_ZYR_LINE_R& edge, const T_ZYR_LINE& line)
{
    const T_ZYR_LINE_R segment = Segment(line.x1, line.y1, line.x2, line.y2);
    T_ZYR_POINT crossing;
    if (!CZyrMathFunc::mathLineSegCross2D(edge.p1, edge.p2, segment.p1, segment.p2, crossing))
        return std::nullopt;
    return CPoint(zyr::Truncate(crossing.x), zyr::Truncate(crossing.y));
}

std::optional<CPoint> IfWithin(const CRect& rect, CPoint point)
{
    return Contains(rect, point) ? std::optional(point) : std::nullopt;
}

/// A segment that is cut at both ends may come out reversed.
T_ZYR_LINE CutTo(const CRect& rect, const T_ZYR_LINE& line)
{
    std::optional<CPoint> start = IfWithin(rect, {line.x1, line.y1});
    std::optional<CPoint> end = IfWithin(rect, {line.x2, line.y2});
    // Edges come in the order top, bottom, left, right. With x from 0 to 100, a level line from
    // 200 to -100 meets the left edge first and comes out running from 0 to 100.
    for (const T_ZYR_LINE_R& edge : EdgesOf(rect)) {
        // Past this test at least one end is still empty, so an edge without a crossing equals
        // that end and is ignored below.
        if (start && end)
            break;
        // A corner is met through two edges, but can be only one of the ends.
        if (const std::optional<CPoint> crossing = CrossingWith(edge, line); crossing != start && crossing != end)
            (start ? end : start) = crossing;
    }
    // A single crossing gives a line of no length, with both ends on that point.
    const CPoint from = start.value_or(end.value_or(CPoint()));
    const CPoint to = end.value_or(from);
    return {from.x, from.y, to.x, to.y};
}

} // namespace

void CZyrDrawBase_DrawFunc::Cutting_OutRect(T_ZYR_LINE rect, int margin, std::span<const CPoint> points,
                                            std::span<const T_ZYR_LINE> lines, CArray<CPoint>& outPoints,
                                            CArray<T_ZYR_LINE>& outLines)
{
    CRect area(rect.x1, rect.y1, rect.x2, rect.y2);
    area.NormalizeRect();
    // For a plot of 400 by 300 the limit is 300 / 20 = 15, so a margin of 40 becomes 15 and a
    // margin of 0 becomes 2.
    const int overrun =
        std::max(kLeastMargin, std::min(margin, std::min(area.Width(), area.Height()) / kSidePerMargin));
    CRect widened = area;
    widened.InflateRect(overrun, overrun);

    // The output arrays are emptied before the input is read, so they must not be the arrays
    // behind the spans.
    outPoints.RemoveAll();
    for (const CPoint& point : points) {
        if (Contains(area, point))
            outPoints.Add(point);
    }
    outLines.RemoveAll();
    for (const T_ZYR_LINE& line : lines) {
        if (Touches(area, line))
            outLines.Add(CutTo(widened, line));
    }
}
