// Clipping lines, circles and closed outlines against a rectangle.

#include "base/mathfunc.h"
#include "zyrdrawbase/paint/clip_box.h"
#include "zyrdrawbase/paint/hatch_pattern.h"
#include "zyrdrawbase/paint/outline_cut.h"
#include "zyrdrawbase/paint/page_frame.h"
#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

using zyr::ClipBox;
using zyr::HatchLines;
using zyr::WideCoord;

namespace {

T_ZYR_POINT RealPoint(WideCoord x, WideCoord y)
{
    return {static_cast<double>(x), static_cast<double>(y)};
}

/// Right, left, then the edges of the largest and the smallest y.
std::array<T_ZYR_LINE_R, 4> EdgesOf(const ClipBox& box)
{
    return {{{RealPoint(box.maxX, box.minY), RealPoint(box.maxX, box.maxY)},
             {RealPoint(box.minX, box.minY), RealPoint(box.minX, box.maxY)},
             {RealPoint(box.minX, box.maxY), RealPoint(box.maxX, box.maxY)},
             {RealPoint(box.minX, box.minY), RealPoint(box.maxX, box.minY)}}};
}

/// The chord of the diagonal that runs from a point with the given signs of x and y.
bool FindDiagonalChord(const ClipBox& box, CPoint point, int signX, int signY, T_ZYR_LINE& chord)
{
    // The probe runs one way only, from the point, so it must enter and leave the box beyond it.
    // For a box from (0, 0) to (100, 40), the point (60, -10) and signs -1 and 1, it ends at (-40,
    // 90) and meets the edges at (10, 40) and (50, 0). The chord's ends come in the order of
    // EdgesOf, here (10, 40) first.
    const WideCoord reach = std::max(box.Width(), box.Height());
    const T_ZYR_POINT probeEnd = RealPoint(point.x + signX * reach, point.y + signY * reach);
    std::optional<CPoint> first;
    for (const T_ZYR_LINE_R& edge : EdgesOf(box)) {
        T_ZYR_POINT crossing;
        if (!CZyrMathFunc::mathLineSegCross2D(zyr::AsReal(point), probeEnd, edge.p1, edge.p2, crossing))
            continue;
        const CPoint found = zyr::TruncatePoint(crossing);
        // Two edges meet at a corner and report the same point there. Waiting for a different one
        // avoids a chord of no length, and a probe that only touches a corner gives none.
        if (first && found != *first) {
            chord = zyr::LineBetween(*first, found);
            return true;
        }
        first = found;
    }
    return false;
}

/// The directions, as seen on the page and ascending, in which a circle crosses the edges; corners do not count.
std::vector<double> CrossingAngles(const ClipBox& box, CPoint centre, double radius, int up)
{
    // Moving the box instead of the circle puts the centre at the origin, so half a chord follows
    // from the radius and an edge's distance alone.
    const ClipBox around = box.Moved(-WideCoord{centre.x}, -WideCoord{centre.y});
    const T_ZYR_POINT low = RealPoint(around.minX, around.minY);
    const T_ZYR_POINT high = RealPoint(around.maxX, around.maxY);

    std::vector<double> angles;
    // Here distance is the edge's fixed coordinate, and from and to are its limits in the other
    // one. With radius 10 and an edge at y = 6 from x = 0 to 20, half the chord is 8: the crossing
    // at x = 8 counts, the one at -8 is off the edge.
    const auto crossEdge = [&](double distance, double from, double to, bool isUpright) {
        if (std::abs(distance) >= radius)
            return;
        const double halfChord = std::sqrt(radius * radius - distance * distance);
        for (const double along : {halfChord, -halfChord})
            if (from < along && along < to)
                angles.push_back(isUpright ? CZyrMathFunc::GetAngle(0, 0, distance, up * along)
                                           : CZyrMathFunc::GetAngle(0, 0, along, up * distance));
    };
    crossEdge(low.x, low.y, high.y, true);
    crossEdge(high.x, low.y, high.y, true);
    crossEdge(low.y, low.x, high.x, false);
    crossEdge(high.y, low.x, high.x, false);
    // Both the removal of pairs and the pairing into arcs rely on neighbours in ascending order.
    std::ranges::sort(angles);
    return angles;
}

/// Crossings that fall together, where a circle grazes the box, vanish in pairs.
void RemoveGrazingPairs(std::vector<double>& angles)
{
    // When all angles fall together, they are dropped at once whatever their number, and so is a
    // single angle.
    if (!angles.empty() && angles.back() - angles.front() < zyr::kSameAngle)
        angles.clear();
    for (auto second = std::ssize(angles) - 1; second >= 1; --second) {
        if (angles[second] - angles[second - 1] < zyr::kSameAngle) {
            // Removing two at a time keeps the count's parity, and with it the turns of inside and
            // outside. The extra step back moves past the removed pair: after erasing 2 and 3,
            // angles 0 and 1 are compared next.
            angles.erase(angles.begin() + second - 1, angles.begin() + second + 1);
            --second;
        }
    }
}

T_ZYR_ARC ArcBetween(CPoint centre, int radius, double startAngle, double endAngle)
{
    // The sweep is measured from the start after rounding to float, so that rounding error does
    // not carry over to the arc's end.
    const auto start = static_cast<float>(startAngle);
    return {centre.x, centre.y, radius, start, static_cast<float>(endAngle - start)};
}

void AddInsidePieces(const ClipBox& box, const T_ZYR_POLYLINE& polygon, CArray<T_ZYR_POLYLINE>& pieces)
{
    const auto isInside = [&](CPoint point) { return box.Contains(point.x, point.y); };
    const auto isOnBoundary = [&](CPoint point) {
        // The test for being inside comes first because a shared coordinate is not enough: for a
        // box from 0 to 10, the point (0, 50) lies on the line of the left edge but not on the
        // edge.
        return isInside(point) &&
               (point.x == box.minX || point.x == box.maxX || point.y == box.minY || point.y == box.maxY);
    };
    const zyr::CutOutline cut = zyr::CutAtEdges(polygon.points, EdgesOf(box), isOnBoundary);
    if (!cut.IsSeparable())
        return;

    // Stretches do not simply alternate between inside and outside: a vertex may touch the boundary and turn back.
    for (int crossing = 0; crossing < cut.crossings.GetSize(); ++crossing) {
        T_ZYR_EX_POLYLINE stretch = cut.Stretch(crossing);
        // Checking the points is enough because a rectangle is convex: a segment between two
        // points inside cannot leave it. The ends of a stretch lie on the boundary, so the
        // boundary has to count as inside.
        if (std::ranges::all_of(stretch.points, isInside))
            pieces.Add({std::move(stretch.points)});
    }
}

} // namespace

// The chord is written only when the result is true. Horizontal and vertical lines use just one
// coordinate of the point and span the whole box, while diagonals start from the point itself.
bool CZyrDrawBase_DrawFunc::GetCrossLine_Rect(const T_ZYR_LINE& rect, CPoint point, int direction, T_ZYR_LINE& chord,
                                              int width) const
{
    const ClipBox box = ClipBox::OfCorners(rect).InsideOutline(*this, width);
    if (box.IsEmpty())
        return false;

    switch (static_cast<HatchLines>(direction)) {
    case HatchLines::Horizontal:
        // A line that runs exactly along an edge gives no chord.
        if (point.y <= box.minY || point.y >= box.maxY)
            return false;
        chord = zyr::DeviceLine(box.minX, point.y, box.maxX, point.y);
        return true;
    case HatchLines::Vertical:
        if (point.x <= box.minX || point.x >= box.maxX)
            return false;
        // For EMF the ends change places, so the chord starts at the largest y instead of the
        // smallest.
        chord = zyr::DeviceLine(point.x, m_bIsEMF ? box.maxY : box.minY, point.x, m_bIsEMF ? box.minY : box.maxY);
        return true;
    case HatchLines::Rising:
        // A rising line is followed from the point down the page, which leads to the left; a
        // falling one leads to the right.
        return FindDiagonalChord(box, point, -1, zyr::DownSign(m_bIsEMF), chord);
    case HatchLines::Falling:
        return FindDiagonalChord(box, point, 1, zyr::DownSign(m_bIsEMF), chord);
    default:
        return false;
    }
}

bool CZyrDrawBase_DrawFunc::GetCrossArc_Rect(const T_ZYR_LINE& rect, CPoint centre, int radius, CArray<T_ZYR_ARC>& arcs,
                                             int width) const
{
    const ClipBox box = ClipBox::OfCorners(rect).InsideOutline(*this, width);
    const ClipBox circle = ClipBox::OfCircle(centre.x, centre.y, radius);
    if (box.IsEmpty() || !box.Overlaps(circle))
        return false;

    arcs.RemoveAll();
    // A circle wholly in the box crosses no edge, so it has to be caught here, before an empty
    // list of angles is taken to mean no arcs.
    if (box.Contains(circle)) {
        arcs.Add(ArcBetween(centre, radius, 0, 360));
        return true;
    }

    const int down = zyr::DownSign(m_bIsEMF);
    std::vector<double> angles = CrossingAngles(box, centre, radius, -down);
    RemoveGrazingPairs(angles);
    // Angles are used in pairs, one where the circle enters and one where it leaves, so an odd
    // number cannot be turned into arcs.
    if (angles.empty() || angles.size() % 2 != 0)
        return false;

    // The arc that ends at the first crossing passes 0 degrees, or just below it when the crossing lies there.
    const bool wrapsInside = box.Contains(circle.maxX, WideCoord{centre.y} + (angles.front() == 0 ? down : 0));
    if (wrapsInside)
        arcs.Add(ArcBetween(centre, radius, angles.back(), angles.front() + 360));
    // The start depends on whether the arc through 0 degrees was already added. For angles 40,
    // 140, 220 and 320 with 0 degrees inside, the arcs are 320 to 400 and 140 to 220; otherwise
    // they are 40 to 140 and 220 to 320.
    for (std::size_t end = wrapsInside ? 2 : 1; end < angles.size(); end += 2)
        arcs.Add(ArcBetween(centre, radius, angles[end - 1], angles[end]));
    return true;
}

// Outlines whose extent fits in the box are copied to whole unchanged. Those that only overlap it
// are cut, and their inside stretches go to pieces as open lines.
bool CZyrDrawBase_DrawFunc::GetCrossPolyline_Rect(const T_ZYR_LINE& rect, std::span<const T_ZYR_POLYLINE> polygons,
                                                  CArray<T_ZYR_POLYLINE>& whole, CArray<T_ZYR_POLYLINE>& pieces,
                                                  int width) const
{
    whole.RemoveAll();
    pieces.RemoveAll();
    // Both lists are already cleared at this point, so an empty box leaves them empty as well as
    // giving false.
    const ClipBox box = ClipBox::OfCorners(rect).InsideOutline(*this, width);
    if (box.IsEmpty())
        return false;

    for (const T_ZYR_POLYLINE& polygon : polygons) {
        if (polygon.points.IsEmpty())
            continue;
        const ClipBox extent = ClipBox::OfPoints(polygon.points);
        if (box.Contains(extent))
            whole.Add(polygon);
        else if (box.Overlaps(extent))
            AddInsidePieces(box, polygon, pieces);
    }
    return !whole.IsEmpty() || !pieces.IsEmpty();
}
