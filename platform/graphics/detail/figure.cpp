// Plane geometry of outlines.

#include "graphics/detail/figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace zyr::detail {
namespace {

using page::Arc;
using page::Box;
using page::Point;

// Turns arcs into Béziers or chords, cuts polygons and lines to a box, and splits lines into
// dashes, over points whose y points down. Clipping and dashing work on straight segments, so a
// curve has to go through Flatten before them. ClipPolyline hands on each piece with its distance
// along the whole line, and AppendDashes starts its pattern from there, so that cutting a line
// does not shift its dashes.
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kFlatness = 0.03; // pixels between a chord and its arc

Point Between(Point from, Point to, double fraction)
{
    return {std::lerp(from.x, to.x, fraction), std::lerp(from.y, to.y, fraction)};
}

double Distance(Point from, Point to)
{
    return std::hypot(to.x - from.x, to.y - from.y);
}

Point PointOfArc(const Arc& arc, double angle)
{
    const Point direction = Direction(angle);
    return {arc.center.x + arc.radiusX * direction.x, arc.center.y + arc.radiusY * direction.y};
}

/// The point of the arc at an angle, moved along the tangent there by `reach` radii.
Point ControlPoint(const Arc& arc, double angle, double reach)
{
    const Point direction = Direction(angle);
    return {arc.center.x + arc.radiusX * (direction.x + reach * direction.y),
            arc.center.y + arc.radiusY * (direction.y - reach * direction.x)};
}

// A sweep of 100 degrees in steps of 90 makes two pieces. A sweep of zero still makes one, so
// callers can divide by the count.
int PieceCount(const Arc& arc, double maxSweep)
{
    return std::max(Truncate(std::ceil(std::abs(arc.sweep) / maxSweep)), 1);
}

// Halves the sweep until a chord is close enough to the arc or out of sight. The last of `points`
// must already be the arc's point at `start`, because the chord begins there.
void AppendChords(std::vector<Point>& points, const Arc& arc, double start, double sweep, const Box& visible)
{
    const Point ends[] = {points.back(), PointOfArc(arc, start + sweep)};
    // The height of the arc over its chord, r * (1 - cos(sweep / 2)), where the larger radius
    // gives the bound for an ellipse. For a radius of 100 it is about 29.3 at 90 degrees and 7.6
    // at 45.
    const double rise = 2 * std::max(arc.radiusX, arc.radiusY) * std::pow(std::sin(sweep * kRadiansPerDegree / 4), 2);
    if (rise <= kFlatness || !Overlap(Inflated(BoxAround(ends), rise), visible)) {
        points.push_back(ends[1]);
        return;
    }
    AppendChords(points, arc, start, sweep / 2, visible);
    AppendChords(points, arc, start + sweep / 2, sweep / 2, visible);
}

/// One side of a box.
struct Edge {
    double Point::*axis;
    double limit;
    double inward;

    bool Keeps(Point point) const { return (point.*axis - limit) * inward >= 0; }

    // One end must be kept and the other not; the divisor is then not zero.
    Point Crossing(Point from, Point to) const
    {
        Point crossing = Between(from, to, (limit - from.*axis) / (to.*axis - from.*axis));
        // Rounding in the interpolation could leave the point just outside, where Keeps would
        // reject it.
        crossing.*axis = limit;
        return crossing;
    }
};

std::array<Edge, 4> Edges(const Box& box)
{
    return {
        {{&Point::x, box.left, 1}, {&Point::x, box.right, -1}, {&Point::y, box.top, 1}, {&Point::y, box.bottom, -1}}};
}

/// False when nothing of the segment is left.
bool ClipSegment(Point& from, Point& to, const Box& box)
{
    for (const Edge& edge : Edges(box)) {
        const bool keepsFrom = edge.Keeps(from);
        // With the left side at 0, a segment from (-10, 0) to (30, 20) now starts at (0, 5). The
        // later sides test what is left.
        if (keepsFrom != edge.Keeps(to))
            (keepsFrom ? to : from) = edge.Crossing(from, to);
        else if (!keepsFrom)
            return false;
    }
    return true;
}

/// Lengths of dash, gap, dash, gap and so on.
std::span<const double> DashPattern(int style)
{
    static const std::vector<double> patterns[] = {{18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
    return patterns[std::clamp(style, PS_DASH, PS_DASHDOTDOT) - PS_DASH];
}

/// Walks along a dash pattern.
class DashCursor {
public:
    DashCursor(int style, double unit, double distance) : m_pattern(DashPattern(style)), m_unit(unit)
    {
        // With lengths 18 and 6, a unit of 1 and a distance of 45, the period is 24 and the phase
        // 21. Taking off the dash leaves 3, so the cursor stands in the gap with 3 remaining.
        const double period = std::accumulate(m_pattern.begin(), m_pattern.end(), 0.0) * unit;
        double phase = std::fmod(distance, period);
        for (; phase >= Length(); Next())
            phase -= Length();
        remaining = Length() - phase;
    }

    bool IsDash() const { return m_index % 2 == 0; }

    void Next()
    {
        m_index = (m_index + 1) % m_pattern.size();
        remaining = Length();
    }

    double remaining = 0; ///< of the present dash or gap

private:
    double Length() const { return m_pattern[m_index] * m_unit; }

    std::span<const double> m_pattern;
    double m_unit;
    std::size_t m_index = 0;
};

} // namespace

Point Direction(double degrees)
{
    const double angle = std::fmod(degrees, 360);
    const Point direction{std::cos(angle * kRadiansPerDegree), -std::sin(angle * kRadiansPerDegree)};
    // In floating point the cosine of 90 degrees is near 6e-17, not 0, which would tilt level and
    // plumb edges slightly.
    return std::fmod(angle, 90) == 0 ? Point{std::round(direction.x), std::round(direction.y)} : direction;
}

Point PointOfText(const page::Text& text, double along, double down)
{
    const Point direction = Direction(text.angle);
    return {text.position.x + along * direction.x - down * direction.y,
            text.position.y + along * direction.y + down * direction.x};
}

std::vector<Point> StripOfText(const page::Text& text, double top, double bottom)
{
    std::vector<Point> corners = Corners({0, top, text.width, bottom});
    for (Point& corner : corners)
        corner = PointOfText(text, corner.x, corner.y);
    return corners;
}

std::vector<Point> Corners(const Box& box)
{
    return {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
}

Box BoxAround(std::span<const Point> points)
{
    Box box{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const auto& [x, y] : points)
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    return box;
}

Box Inflated(const Box& box, double margin)
{
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

Box StrokedOutline(const Box& box, double strokeWidth)
{
    const double inset = std::min(0.5, strokeWidth / 2);
    const double left = box.left + inset;
    const double top = box.top + inset;
    // A box narrower than twice the inset would turn inside out; it shrinks to zero width or
    // height instead.
    return {left, top, std::max(box.right - inset, left), std::max(box.bottom - inset, top)};
}

bool Contains(const Box& outer, const Box& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const Box& a, const Box& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

std::vector<Point> ToBeziers(const Arc& arc)
{
    // A quarter circle as one Bézier is off by 0.03 % of the radius, which would show on a large one.
    const int count = PieceCount(arc, std::max(arc.radiusX, arc.radiusY) < 200 ? 90 : 45);
    const double sweep = arc.sweep / count;
    // This length puts the middle of the Bézier on the arc: about 0.5523 radii for a quarter
    // circle. It takes the sign of the sweep.
    const double reach = 4.0 / 3 * std::tan(sweep * kRadiansPerDegree / 4);

    std::vector<Point> points{PointOfArc(arc, arc.start)};
    points.reserve(1 + 3 * count);
    for (int i = 0; i < count; ++i) {
        const double start = arc.start + i * sweep;
        points.push_back(ControlPoint(arc, start, reach));
        points.push_back(ControlPoint(arc, start + sweep, -reach));
        points.push_back(PointOfArc(arc, start + sweep));
    }
    return points;
}

std::vector<Point> Flatten(const Arc& arc, const Box& visible)
{
    // Up to a quarter, the rise grows with the sweep. Taken whole, a sweep of 720 degrees would
    // show practically no rise and shrink to a point.
    const int count = PieceCount(arc, 90);
    const double sweep = arc.sweep / count;
    std::vector<Point> points{PointOfArc(arc, arc.start)};
    for (int i = 0; i < count; ++i)
        AppendChords(points, arc, arc.start + i * sweep, sweep, visible);
    return points;
}

// Cuts by one side of the box after another. An outline that falls into several parts stays one
// polygon, with the parts joined along the sides of the box.
std::vector<Point> ClipPolygon(std::vector<Point> points, const Box& box)
{
    for (const Edge& edge : Edges(box)) {
        std::vector<Point> kept;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point from = points[i];
            const Point to = points[(i + 1) % points.size()];
            if (edge.Keeps(from))
                kept.push_back(from);
            if (edge.Keeps(from) != edge.Keeps(to))
                kept.push_back(edge.Crossing(from, to));
        }
        points = std::move(kept);
    }
    return points;
}

std::vector<LineRun> ClipPolyline(std::span<const Point> points, const Box& box)
{
    std::vector<LineRun> runs;
    double distance = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        Point from = points[i - 1];
        Point to = points[i];
        if (ClipSegment(from, to, box)) {
            // A segment that starts exactly where the last run ended extends it. One that comes
            // back in from outside opens a new run.
            if (runs.empty() || runs.back().points.back() != from)
                runs.push_back({{from}, distance + Distance(points[i - 1], from)});
            runs.back().points.push_back(to);
        }
        distance += Distance(points[i - 1], points[i]);
    }
    return runs;
}

void AppendDashes(std::vector<Figure>& dashes, const LineRun& run, int style, double unit)
{
    DashCursor cursor(style, unit, run.distance);
    if (cursor.IsDash())
        dashes.push_back({{run.points.front()}});

    for (std::size_t i = 1; i < run.points.size(); ++i) {
        const double length = Distance(run.points[i - 1], run.points[i]);
        double done = 0;
        // A border just on the segment's end waits for the next segment, so no dash begins at the
        // very end of a run. A segment of length zero never gets to the division.
        while (done + cursor.remaining < length) {
            done += cursor.remaining;
            cursor.Next();
            if (cursor.IsDash())
                dashes.emplace_back();
            // Ends the dash before a gap, or starts the new dash. A run that begins in a gap first
            // meets the start of a dash, so back() belongs to this run.
            dashes.back().points.push_back(Between(run.points[i - 1], run.points[i], done / length));
        }
        // The rest carries over the corner, so a dash can bend around it. With lengths 18 and 6, a
        // first segment of 30 leaves 12 of the second dash.
        cursor.remaining -= length - done;
        if (cursor.IsDash())
            dashes.back().points.push_back(run.points[i]);
    }
}

} // namespace zyr::detail
