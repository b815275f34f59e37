// Cutting a closed outline at the edges of a clip region.

#include "zyrdrawbase/paint/outline_cut.h"

#include "base/mathfunc.h"
#include "zyrdrawbase/paint/page_frame.h"

#include <algorithm>
#include <vector>

namespace zyr {
namespace {

// Inserts a vertex wherever a closed outline meets a clip edge, and hands out the pieces between
// neighbouring crossings. CutAtEdges walks the outline once and takes the crossings of each
// segment from CrossingsOf, nearest first, so their vertex indices never fall along the outline;
// Stretch depends on that order.
struct EdgeCrossing {
    CPoint point;
    int edge;
};

/// The crossings of one segment, nearest first. One that falls on its end is left to the next segment.
std::vector<EdgeCrossing> CrossingsOf(CPoint from, CPoint to, std::span<const T_ZYR_LINE_R> edges)
{
    const T_ZYR_POINT start = AsReal(from);
    const T_ZYR_POINT end = AsReal(to);
    std::vector<EdgeCrossing> found;
    for (int i = 0; i < std::ssize(edges); ++i) {
        const T_ZYR_LINE_R& edge = edges[i];
        T_ZYR_POINT crossing;
        if (CZyrMathFunc::mathIntersect_ccw2D(edge.p1, edge.p2, start, end) == 1 &&
            CZyrMathFunc::mathLineSegCross2D(edge.p1, edge.p2, start, end, crossing) && TruncatePoint(crossing) != to)
            found.push_back({TruncatePoint(crossing), i});
    }
    // Crossings at equal distance, as at a corner where two edges meet, stay in edge order.
    std::ranges::stable_sort(found, {}, [&](const EdgeCrossing& at) { return Distance(from, at.point); });
    return found;
}

} // namespace

T_ZYR_EX_POLYLINE CutOutline::Stretch(int crossing) const
{
    // From the last crossing the end index is raised by the point count and the modulo brings it
    // back: with 6 points, a stretch from vertex 5 to vertex 1 visits 5, 6 and 7, that is 5, 0 and
    // 1.
    const bool wraps = crossing == crossings.GetUpperBound();
    T_ZYR_EX_POLYLINE stretch{.start = crossings[crossing], .end = crossings[wraps ? 0 : crossing + 1]};
    const int last = stretch.end.vertex + (wraps ? points.GetSize() : 0);
    for (int vertex = stretch.start.vertex; vertex <= last; ++vertex)
        stretch.points.Add(points[vertex % points.GetSize()]);
    return stretch;
}

CutOutline CutAtEdges(const CArray<CPoint>& outline, std::span<const T_ZYR_LINE_R> edges,
                      const std::function<bool(CPoint)>& isOnBoundary)
{
    CutOutline cut;
    for (int i = 0; i < outline.GetSize(); ++i) {
        const CPoint from = outline[i];
        const int vertex = cut.points.Add(from);
        if (isOnBoundary && isOnBoundary(from)) {
            cut.crossings.Add({.vertex = vertex});
            continue;
        }
        // A crossing that truncates to the segment's start reuses that vertex instead of doubling
        // the point.
        for (const auto& [point, edge] : CrossingsOf(from, outline[(i + 1) % outline.GetSize()], edges))
            cut.crossings.Add({point == from ? vertex : cut.points.Add(point), edge});
    }
    return cut;
}

} // namespace zyr
