// Clipping lines, circles and closed outlines against a polygon.

#include "base/mathfunc.h"
#include "zyrdrawbase/paint/clip_box.h"
#include "zyrdrawbase/paint/hatch_pattern.h"
#include "zyrdrawbase/paint/outline_cut.h"
#include "zyrdrawbase/paint/page_frame.h"
#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using zyr::AsReal;
using zyr::ClipBox;
using zyr::CutOutline;
using zyr::HatchLines;
using zyr::WideCoord;

namespace {

using Math = CZyrMathFunc;
using Ring = std::vector<T_ZYR_POINT>;
using Pieces = std::vector<T_ZYR_EX_POLYLINE>;

// The ring keeps the order of the points, so an index into the points also fits the ring. The
// closing edge is not stored: EdgesOf and the loops below wrap from the last vertex to the first.
Ring RingOf(const CArray<CPoint>& points)
{
    Ring ring(points.GetSize());
    std::ranges::transform(points, ring.begin(), AsReal);
    return ring;
}

/// Edge k runs from vertex k to the next.
std::vector<T_ZYR_LINE_R> EdgesOf(const Ring& ring)
{
    // The modulo adds the closing edge: with 4 vertices, edge 3 runs from vertex 3 to vertex 0. An
    // empty ring gives no edges.
    std::vector<T_ZYR_LINE_R> edges;
    for (std::size_t i = 0; i < ring.size(); ++i)
        edges.push_back({ring[i], ring[(i + 1) % ring.size()]});
    return edges;
}

/// Sorts by a key, and removes every item whose key lies within the tolerance of the one before.
template <class Item, class KeyOf = std::identity>
void SortDistinct(std::vector<Item>& items, double tolerance, KeyOf keyOf = {})
{
    std::ranges::stable_sort(items, {}, keyOf);
    // Going backwards, an erase shifts only items that were already compared. Each key is held
    // against its neighbour in sorted order, not against the last one kept, so keys 0, 0.6 and 1.2
    // with a tolerance of 1 shrink to 0 alone. The signed size lets an empty list skip the loop.
    for (auto i = std::ssize(items) - 1; i >= 1; --i)
        if (keyOf(items[i]) - keyOf(items[i - 1]) < tolerance)
            items.erase(items.begin() + i);
}

/// Adds the directions in which a circle about the origin meets an edge; a line through the centre always counts twice.
void AddCrossingAngles(const T_ZYR_LINE_R& edge, double radius, double tolerance, std::vector<double>& angles)
{
    T_ZYR_POINT along;
    // An edge whose distance equals the radius only touches the circle and adds nothing. The same
    // test keeps the value under the square root below positive.
    const double distance = Math::mathDistanceFromIntersectPointToLine(edge.p1, edge.p2, {});
    if (!Math::mathNormalize2D(edge.p2 - edge.p1, along) || distance >= radius)
        return;

    const bool isDiameter = distance < tolerance;
    // Taking away the part of p1 that runs along the edge leaves the point of the line nearest the
    // centre. For an edge from (3, -10) to (3, 10) and radius 5 the foot is (3, 0), half the chord
    // is 4, and the crossings are (3, 4) and (3, -4).
    const T_ZYR_POINT foot = isDiameter ? T_ZYR_POINT() : edge.p1 - along * zyr::Dot(edge.p1, along);
    const double halfChord = std::sqrt(radius * radius - distance * distance);
    for (const T_ZYR_POINT& crossing : {foot + along * halfChord, foot - along * halfChord}) {
        // The crossings were found on the endless line, so each must still prove to lie on the
        // edge itself. Two edges may both report a shared vertex; the caller merges such equal
        // angles.
        bool isOnEdge = false;
        Math::mathDistanceFromIntersectPointToLine2D(edge.p1, edge.p2, crossing, &isOnEdge);
        if (isOnEdge || isDiameter)
            angles.push_back(Math::GetAngle({}, crossing));
    }
}

/// For an outline with at most one crossing: tests a vertex that is not the crossing itself.
bool LiesInside(const CutOutline& cut, const Ring& clip)
{
    // The vertex after the crossing is taken, wrapping at the end: a crossing at vertex 4 of 5
    // points leads to vertex 0. The outline must have at least one point.
    const int vertex = cut.crossings.IsEmpty() ? 0 : (cut.crossings[0].vertex + 1) % cut.points.GetSize();
    return Math::mathIsInsidePoint2D(AsReal(cut.points[vertex]), clip, true);
}

// Inside and outside are taken to alternate at each crossing, so one test settles all stretches.
// If the segment leading up to the first crossing is inside, stretch 0 is outside and the odd ones
// are kept, otherwise the even ones. At least one crossing is needed.
Pieces InsideStretches(const CutOutline& cut, const Ring& clip)
{
    const int count = cut.points.GetSize();
    // Adding count before taking 1 away keeps the index from going negative when the first
    // crossing is vertex 0.
    const int first = cut.crossings[0].vertex;
    const T_ZYR_POINT approach =
        zyr::Midpoint(AsReal(cut.points[(first + count - 1) % count]), AsReal(cut.points[first]));

    Pieces stretches;
    for (int i = Math::mathIsInsidePoint2D(approach, clip, true) ? 1 : 0; i < cut.crossings.GetSize(); i += 2)
        stretches.push_back(cut.Stretch(i));
    return stretches;
}

/// The clip boundary, cut into runs from each crossing to the next.
Pieces BoundaryRuns(const CutOutline& cut, const CArray<CPoint>& clip)
{
    // A copy is sorted, because the cut's own list must stay in the order of the outline for its
    // stretches. The new order follows the clip boundary: by edge, then by distance from the
    // corner where that edge begins.
    CArray<T_ZYR_EX_CROSS_ID> crossings = cut.crossings;
    std::ranges::stable_sort(crossings, {}, [&](const T_ZYR_EX_CROSS_ID& crossing) {
        return std::pair(crossing.edge, zyr::Distance(clip[crossing.edge], cut.points[crossing.vertex]));
    });

    Pieces runs;
    for (int i = 0; i < crossings.GetSize(); ++i) {
        const bool wraps = i == crossings.GetUpperBound();
        T_ZYR_EX_POLYLINE run{{cut.points[crossings[i].vertex]}, crossings[i], crossings[wraps ? 0 : i + 1]};
        // The last run passes the end of the corner list, so its last corner is counted beyond the
        // size and brought back by the modulo. With 4 corners and crossings on edges 1 and 3, the
        // first run takes corners 2 and 3, and the last one counts 4 and 5, which are corners 0
        // and 1. Two successive crossings on one edge have no corner between them.
        const int lastCorner = run.end.edge + (wraps ? clip.GetSize() : 0);
        for (int corner = run.start.edge + 1; corner <= lastCorner; ++corner)
            run.points.Add(clip[corner % clip.GetSize()]);
        // A crossing that falls on the last corner is already there; adding it again would make a
        // segment of no length.
        if (run.points.GetLast() != cut.points[run.end.vertex])
            run.points.Add(cut.points[run.end.vertex]);
        runs.push_back(std::move(run));
    }
    return runs;
}

/// Runs lie inside and outside the outline by turns. Crossings are truncated, so a point near one may fall on the wrong
/// side: the middle of the longest segment decides for all.
Pieces RunsInside(const Pieces& runs, const Ring& outline)
{
    // Starting below zero lets even a segment of no length decide when there is nothing longer.
    double longest = -1;
    std::size_t firstInside = 0;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const Ring path = RingOf(runs[run].points);
        for (std::size_t i = 1; i < path.size(); ++i) {
            if (const double length = Math::mathLength(path[i - 1], path[i]); length > longest) {
                longest = length;
                const bool isInside = Math::mathIsInsidePoint2D(zyr::Midpoint(path[i - 1], path[i]), outline, true);
                // Only the parity matters. If run 3 is inside, 3 % 2 picks runs 1, 3 and so on; if
                // it is outside, 4 % 2 picks runs 0, 2 and so on.
                firstInside = (isInside ? run : run + 1) % 2;
            }
        }
    }

    Pieces inside;
    for (std::size_t run = firstInside; run < runs.size(); run += 2)
        inside.push_back(runs[run]);
    return inside;
}

/// Moves the first piece that continues the chain, forwards or backwards, from the list to the chain.
bool Continue(T_ZYR_EX_POLYLINE& chain, Pieces& pieces)
{
    // Pieces are matched by vertex number, not by position. This works because runs and stretches
    // take their crossings from the same cut.
    const auto next = std::ranges::find_if(pieces, [&](const T_ZYR_EX_POLYLINE& piece) {
        return piece.start.vertex == chain.end.vertex || piece.end.vertex == chain.end.vertex;
    });
    if (next == pieces.end())
        return false;

    // A piece found by its far end is turned round. Its two crossings must be swapped along with
    // its points, or the chain would take the wrong end below.
    if (next->start.vertex != chain.end.vertex) {
        std::ranges::reverse(next->points);
        std::swap(next->start, next->end);
    }
    chain.end = next->end;
    // The first point of the piece repeats the chain's last one and is skipped. When the piece
    // closes the chain, its last point repeats the chain's first and is left out too: points A, B,
    // C add B and C, or only B if C is where the chain began.
    const int count = next->points.GetSize() - (chain.end == chain.start ? 1 : 0);
    for (int i = 1; i < count; ++i)
        chain.points.Add(next->points[i]);
    pieces.erase(next);
    return true;
}

/// Continues a chain with runs and stretches by turns; false when neither list can take it further.
bool Close(T_ZYR_EX_POLYLINE& chain, Pieces& runs, Pieces& stretches)
{
    // Two idle turns in a row mean that neither list has a fitting piece. Every other turn removes
    // a piece from a list, so the loop must end.
    int idleTurns = 0;
    for (bool isRunsTurn = true; idleTurns < 2; isRunsTurn = !isRunsTurn) {
        idleTurns = Continue(chain, isRunsTurn ? runs : stretches) ? 0 : idleTurns + 1;
        // The second test also closes a chain whose ends are different crossings at the same
        // position.
        if (chain.end == chain.start || chain.points.GetLast() == chain.points[0])
            return true;
    }
    return false;
}

// Both lists are taken by value because joining uses them up. Each chain starts from the first
// stretch left, so one outline can yield several parts. A chain that does not close is dropped
// together with the pieces it has taken.
void AddClosedParts(Pieces stretches, Pieces runs, CArray<T_ZYR_POLYLINE>& parts)
{
    while (!stretches.empty()) {
        T_ZYR_EX_POLYLINE chain = std::move(stretches.front());
        stretches.erase(stretches.begin());
        if (Close(chain, runs, stretches))
            parts.Add({std::move(chain.points)});
    }
}

/// One step to the right along a line of that direction, or for a vertical one a step in y.
std::optional<CSize> StepOf(HatchLines direction, int down)
{
    // A rising line goes against the down direction as x grows: with down = 1 its step is (1, -1).
    // An unknown direction gives no step, and the caller then reports false.
    switch (direction) {
    case HatchLines::Horizontal:
        return CSize(1, 0);
    case HatchLines::Vertical:
        return CSize(0, 1);
    case HatchLines::Rising:
        return CSize(1, -down);
    case HatchLines::Falling:
        return CSize(1, down);
    default:
        return std::nullopt;
    }
}

} // namespace

// Collects the line's ends and its crossings with the polygon as stops, sorts them along the line,
// and keeps each interval whose middle is inside.
bool CZyrDrawBase_DrawFunc::GetCrossLine_Poly(const T_ZYR_POLYLINE& polygon, T_ZYR_LINE line,
                                              CArray<T_ZYR_LINE>& pieces, CArray<int>& crossedEdges) const
{
    pieces.RemoveAll();
    crossedEdges.RemoveAll();
    const Ring ring = RingOf(polygon.points);
    const T_ZYR_POINT start = AsReal({line.x1, line.y1});
    const T_ZYR_POINT end = AsReal({line.x2, line.y2});

    std::vector<T_ZYR_POINT> stops{start, end};
    for (int vertex = 0, count = polygon.points.GetSize(); vertex < count; ++vertex) {
        // Edges are numbered here by the vertex where they end, unlike in EdgesOf: entry 0 in
        // crossedEdges is the closing edge from the last vertex to the first.
        const T_ZYR_POINT& previous = ring[(vertex + count - 1) % count];
        if (Math::mathIntersect_ccw2D(previous, ring[vertex], start, end) < 0)
            continue;
        crossedEdges.Add(vertex);
        if (T_ZYR_POINT crossing; Math::mathLineSegCross2D(start, end, previous, ring[vertex], crossing))
            stops.push_back(crossing);
    }
    // The start has distance 0 and so stays first. Merging close stops avoids tiny intervals where
    // the line passes through a vertex shared by two edges.
    SortDistinct(stops, m_dTolerance, [&](const T_ZYR_POINT& stop) { return Math::mathLength(start, stop); });

    // The middle is tested because the stops themselves lie on the boundary. With stops at 0, 10,
    // 30 and 50 in a convex polygon crossed at 10 and 30, only the middle at 20 is inside.
    // Rounding to whole points comes last, so the tests keep full precision.
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (Math::mathIsInsidePoint2D(zyr::Midpoint(stops[i - 1], stops[i]), ring, false))
            pieces.Add(zyr::LineBetween(zyr::TruncatePoint(stops[i - 1]), zyr::TruncatePoint(stops[i])));
    return !pieces.IsEmpty();
}

bool CZyrDrawBase_DrawFunc::GetCrossLine_Poly(const T_ZYR_POLYLINE& polygon, T_ZYR_LINE line,
                                              CArray<T_ZYR_LINE>& pieces) const
{
    CArray<int> crossedEdges;
    return GetCrossLine_Poly(polygon, line, pieces, crossedEdges);
}

// Note the order of the limits: each maximum comes before its minimum, while ClipBox takes the
// minimum first.
bool CZyrDrawBase_DrawFunc::GetCrossLine_Poly(const T_ZYR_POLYLINE& polygon, CPoint point, int direction, int maxX,
                                              int minX, int maxY, int minY, CArray<T_ZYR_LINE>& pieces) const
{
    pieces.RemoveAll();
    const ClipBox box{minX, maxX, minY, maxY};
    // The longer side of the box sets how far the line runs both ways from the point. For a box of
    // 100 by 40, a horizontal line through (50, 20) runs from x = -50 to 150.
    const WideCoord reach = std::max(box.Width(), box.Height());
    const ClipBox withinReach{minX - reach, maxX + reach, minY - reach, maxY + reach};
    const std::optional<CSize> step = StepOf(static_cast<HatchLines>(direction), zyr::DownSign(m_bIsEMF));
    if (reach <= 0 || !withinReach.Contains(point.x, point.y) || !step)
        return false;

    const WideCoord dx = step->cx * reach;
    const WideCoord dy = step->cy * reach;
    return GetCrossLine_Poly(polygon, zyr::DeviceLine(point.x - dx, point.y - dy, point.x + dx, point.y + dy), pieces);
}

bool CZyrDrawBase_DrawFunc::GetCrossArc_Poly(const T_ZYR_POLYLINE& polygon, CPoint centre, int radius,
                                             CArray<T_ZYR_ARC>& arcs) const
{
    // Seen from the centre with y up the page, the frame of an arc's angles.
    Ring ring = RingOf(polygon.points);
    // AddCrossingAngles expects the circle about the origin. With a centre of (100, 100) and a
    // down sign of 1, the vertex (130, 60) becomes (30, 40).
    for (T_ZYR_POINT& vertex : ring)
        vertex = {vertex.x - centre.x, (centre.y - vertex.y) * zyr::DownSign(m_bIsEMF)};

    std::vector<double> angles;
    for (const T_ZYR_LINE_R& edge : EdgesOf(ring))
        AddCrossingAngles(edge, radius, m_dTolerance, angles);
    SortDistinct(angles, zyr::kSameAngle);

    arcs.RemoveAll();
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const double start = angles[i];
        // The last arc runs on past 360 degrees to the first angle. Angles 30 and 150 give the
        // arcs 30 to 150 and 150 to 390, and the point halfway along each, here at 90 and 270,
        // decides whether it is kept.
        const double end = i + 1 < angles.size() ? angles[i + 1] : angles.front() + 360;
        const T_ZYR_POINT middle = Math::mathRotateZ((start + end) / 2, AsReal({radius, 0}));
        if (Math::mathIsInsidePoint2D(middle, ring, false))
            arcs.Add({centre.x, centre.y, radius, static_cast<float>(start), static_cast<float>(end - start)});
    }
    return !arcs.IsEmpty();
}

// Outlines that lie inside go to whole. Those that are cut go to pieces as open stretches or, with
// closePieces, to whole as outlines closed along the clip boundary, and pieces then stays empty.
bool CZyrDrawBase_DrawFunc::GetCrossPolyline_Poly(const T_ZYR_POLYLINE& clip, std::span<const T_ZYR_POLYLINE> polygons,
                                                  CArray<T_ZYR_POLYLINE>& whole, CArray<T_ZYR_POLYLINE>& pieces,
                                                  bool closePieces) const
{
    whole.RemoveAll();
    pieces.RemoveAll();
    const ClipBox clipBox = ClipBox::OfPoints(clip.points);
    if (clipBox.IsEmpty())
        return false;

    const Ring ring = RingOf(clip.points);
    // Edge k must start at clip point k, since BoundaryRuns uses a crossing's edge number as an
    // index into the clip points.
    const std::vector<T_ZYR_LINE_R> edges = EdgesOf(ring);
    for (const T_ZYR_POLYLINE& polygon : polygons) {
        if (polygon.points.IsEmpty() || !clipBox.Overlaps(ClipBox::OfPoints(polygon.points)))
            continue;
        const CutOutline cut = zyr::CutAtEdges(polygon.points, edges);
        // With fewer than two crossings the outline does not pass through the boundary, so one
        // vertex can speak for all of it.
        if (cut.crossings.GetSize() < 2 && LiesInside(cut, ring))
            whole.Add({cut.points});
        if (!cut.IsSeparable())
            continue;

        const Pieces stretches = InsideStretches(cut, ring);
        if (closePieces)
            AddClosedParts(stretches, RunsInside(BoundaryRuns(cut, clip.points), RingOf(polygon.points)), whole);
        else
            for (const T_ZYR_EX_POLYLINE& stretch : stretches)
                pieces.Add({stretch.points});
    }
    return !whole.IsEmpty() || !pieces.IsEmpty();
}

double CZyrDrawBase_DrawFunc::GetDistanceFromIntersectPointToPolyine(const T_ZYR_POLYLINE& polyline, CPoint point) const
{
    // An empty polyline gives 0. The edges include the one from the last point back to the first,
    // so the polyline is measured as a closed outline.
    double nearest = polyline.points.IsEmpty() ? 0.0 : std::numeric_limits<double>::infinity();
    for (const T_ZYR_LINE_R& edge : EdgesOf(RingOf(polyline.points)))
        nearest = std::min(nearest, Math::mathDistanceFromIntersectPointToLine(edge.p1, edge.p2, AsReal(point)));
    return nearest;
}
