// The member-drawing base: shapes that are drawn in one call.

#include "zyrdrawbase/frame/zyrdrawbase_common.h"

#include "base/gsec.h"
#include "base/zyrbasecomm.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/frame/shapes.h"

#include <algorithm>
#include <cmath>

using namespace zyr;

namespace {

/// Not finite for collinear points.
T_ZYR_POINT Circumcentre(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, const T_ZYR_POINT& p3)
{
    // Turns lines, rectangles, circles, arcs, dimensions, polygons and texts into entries of the
    // drawing, each under the key of its format. Overloads that take other arguments reduce them
    // to one common form and pass on. An arc through three points first needs its centre, found
    // here with p2 as local origin. The cutting lines and ConvertToPolylineData add nothing to the
    // drawing; they only write points into the caller's polyline.
    const T_ZYR_POINT a = p1 - p2;
    const T_ZYR_POINT b = p3 - p2;
    const double aSquared = a.x * a.x + a.y * a.y;
    const double bSquared = b.x * b.x + b.y * b.y;
    // Twice the cross product of the two sides, hence zero when they are parallel. For a = (1, 0)
    // and b = (0, 1) it is 2, and the centre lies at p2 + (0.5, 0.5).
    const double divisor = 2 * (a.x * b.y - a.y * b.x);
    return {p2.x + (b.y * aSquared - a.y * bSquared) / divisor, p2.y + (a.x * bSquared - b.x * aSquared) / divisor};
}

} // namespace

void CZyrDrawBase_Common::DrawLine(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, int key)
{
    AddLine(key, p1, p2);
}

void CZyrDrawBase_Common::DrawLine(double x1, double y1, double x2, double y2, int key)
{
    AddLine(key, {x1, y1}, {x2, y2});
}

// Joins neighbouring points by separate lines and does not close the figure: n points give n - 1
// lines, and fewer than two give none.
void CZyrDrawBase_Common::DrawLine(const CArray<T_ZYR_POINT>& points, int key)
{
    for (int i = 1; i < points.GetSize(); ++i)
        AddLine(key, points[i], points[i - 1]);
}

void CZyrDrawBase_Common::DrawRect(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, int key)
{
    DrawRect(p1.x, p1.y, p2.x, p2.y, key);
}

void CZyrDrawBase_Common::DrawRect(const T_ZYR_POINT& centre, double width, double height, int key)
{
    const T_ZYR_POINT half{width / 2, height / 2};
    DrawRect(centre - half, centre + half, key);
}

// Any two opposite corners will do, since the four vertices go round the rectangle either way.
void CZyrDrawBase_Common::DrawRect(double x1, double y1, double x2, double y2, int key)
{
    AddPolygon(key, {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}});
}

void CZyrDrawBase_Common::DrawHatch(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, int key)
{
    AddRect(key, p1, p2);
}

void CZyrDrawBase_Common::DrawHatch(const T_ZYR_POINT& centre, double width, double height, int key)
{
    AddRect(key, {centre.x - width / 2, centre.y - height / 2}, {centre.x + width / 2, centre.y + height / 2});
}

void CZyrDrawBase_Common::DrawCircle(double radius, const T_ZYR_POINT& centre, int key)
{
    AddCircle(key, centre, radius);
}

// Takes a diameter, whereas DrawCircle takes a radius.
void CZyrDrawBase_Common::DrawRebar(double x, double y, double diameter, int key)
{
    AddCircle(key, {x, y}, diameter / 2);
}

void CZyrDrawBase_Common::DrawRebar(const T_ZYR_POINT& centre, double diameter, int key)
{
    AddCircle(key, centre, diameter / 2);
}

void CZyrDrawBase_Common::DrawDonut(double radius1, double radius2, const T_ZYR_POINT& centre, int key)
{
    AddDonut(key, centre, radius1, radius2);
}

// p2 serves only to fix the circle; the sweep is the angle of p3 minus that of p1. With
// `halfCircle` the arc runs from -180 to 0 degrees whatever the directions of p1 and p3.
void CZyrDrawBase_Common::DrawArc(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, const T_ZYR_POINT& p3, int key,
                                  bool halfCircle)
{
    const T_ZYR_POINT centre = Circumcentre(p1, p2, p3);
    // For exactly collinear points the radius may be NaN. The negated less-than below catches that
    // too, because each comparison with NaN is false; turning it into a plain greater-or-equal
    // would let NaN through. Coinciding p1 and p3 also end there.
    const double radius = GetLength(centre, p2);
    // Points that are collinear but for rounding give a finite, absurd radius.
    if (!(radius * kTolerance < GetLength(p1, p3)))
        return;

    const double start = halfCircle ? -180 : CZyrMathFunc::mathCrossAngle2D({1, 0}, p1 - centre);
    const double end = halfCircle ? 0 : CZyrMathFunc::mathCrossAngle2D({1, 0}, p3 - centre);
    AddArc(key, centre, radius, start, end - start);
}

void CZyrDrawBase_Common::DrawArc(const T_ZYR_POINT& centre, double start, double sweep, double radius, int key)
{
    AddArc(key, {centre.x, centre.y}, radius, start, sweep);
}

// Draws the arc as straight pieces. With `segments` 0 there is one piece per 5 degrees, so a sweep
// of 90 gives 18. Fewer than 5, whether given or derived, is raised to 5: a sweep of 12 would
// otherwise get only 2.
void CZyrDrawBase_Common::DrawArcPolyline(const T_ZYR_POINT& centre, double start, double sweep, double radius, int key,
                                          UINT segments)
{
    constexpr double kDegreesPerSegment = 5;
    constexpr UINT kFewestSegments = 5;
    // GetCurvePoint yields no points for equal angles, so a zero sweep is left to DrawArc.
    if (IsZero(sweep))
        return DrawArc(centre, start, sweep, radius, key);

    if (segments == 0)
        segments = Truncate(std::abs(sweep) / kDegreesPerSegment);
    CArray<T_ZYR_POINT> points;
    GetCurvePoint(points, centre, start, start + sweep, radius, std::max(segments, kFewestSegments));
    // GetCurvePoint leaves out the start of the arc; without this point the first piece would be
    // missing.
    points.InsertAt(0, Rotated({centre.x + radius, centre.y}, start, centre));
    DrawLine(points, key);
}

// Points with the same x are measured vertically, others horizontally: (0, 0) to (3, 4) shows 3,
// not 5.
void CZyrDrawBase_Common::DrawDimension(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, int key)
{
    DrawDimension(p1, p2, IsZero(p1.x - p2.x), key);
}

void CZyrDrawBase_Common::DrawDimension(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, bool vertical, int key)
{
    const double length = std::abs(vertical ? p2.y - p1.y : p2.x - p1.x);
    // Lengths of 10 and more are written with %g, which keeps six significant digits: 1234.567
    // becomes 1234.57.
    const bool isSmall = length <= 10 - kTolerance;
    AddDimension(key, isSmall ? CZyrBaseComm::FormatNum(length, L",", true) : Format(L"%g", length), p1, p2);
}

void CZyrDrawBase_Common::DrawDimension(double x1, double y1, double x2, double y2, int key)
{
    DrawDimension({x1, y1}, {x2, y2}, key);
}

void CZyrDrawBase_Common::DrawDimension(double x1, double y1, double x2, double y2, bool vertical, int key)
{
    DrawDimension({x1, y1}, {x2, y2}, vertical, key);
}

// The first vertex lies straight above the centre. The loop includes `sides` itself, so the last
// vertex repeats the first and a square has five. The caller gets the vertices back; with no sides
// the list is empty and nothing is drawn.
void CZyrDrawBase_Common::DrawPolygon(int sides, double radius, const T_ZYR_POINT& centre,
                                      CArray<T_ZYR_POINT>& vertices, int key)
{
    vertices.RemoveAll();
    if (sides <= 0)
        return;
    for (int i = 0; i <= sides; ++i)
        vertices.Add(Rotated(centre + T_ZYR_POINT{0, radius}, 360.0 * i / sides, centre));
    AddPolygon(key, vertices);
}

void CZyrDrawBase_Common::DrawPolyline(const CArray<T_ZYR_POINT>& points, int key)
{
    DrawPolyline(points, {}, key);
}

// Draws a closed polygon even from an open point list. Fewer than three points enclose no area,
// nor do three whose last repeats the first, so both cases are skipped.
void CZyrDrawBase_Common::DrawPolyline(const CArray<T_ZYR_POINT>& points, const T_ZYR_POINT& offset, int key)
{
    if (points.GetSize() < 3)
        return;
    const T_ZYR_POINT gap = points.GetLast() - points[0];
    const bool isClosed = IsZero(gap.x) && IsZero(gap.y);
    if (isClosed && points.GetSize() == 3)
        return;

    // A copy, so the caller's points stay where they are. The closing point is added before the
    // shift and therefore moves with the others.
    CArray<T_ZYR_POINT> outline = points;
    if (!isClosed)
        outline.Add(points[0]);
    for (T_ZYR_POINT& point : outline)
        point += offset;
    AddPolygon(key, std::move(outline));
}

void CZyrDrawBase_Common::DrawMessage(const CString& text, const T_ZYR_POINT& position, int key)
{
    AddText(key, text, {position.x, position.y});
}

// `along` and `across` are shares of `length` or, when that is not positive, of the distance
// between the points. For (0, 0) to (10, 0) with 0.1, 0.2 and length 0, the points are (4, 0), (5,
// 2), (5, -2), (6, 0). They are appended, so points already in `out` stay.
void CZyrDrawBase_Common::DrawCuttingLine(double along, double across, const T_ZYR_POINT& p1, const T_ZYR_POINT& p2,
                                          T_ZYR_POLYLINE_R& out, double length)
{
    const double distance = GetLength(p1, p2);
    const double size = length > kTolerance ? length : distance;
    // Coinciding points have no direction; the zero vector avoids a division by zero and puts all
    // four points on the middle.
    const T_ZYR_POINT direction = distance > 0 ? (p2 - p1) / distance : T_ZYR_POINT{};
    const T_ZYR_POINT forward = direction * (size * along);
    const T_ZYR_POINT sideways = T_ZYR_POINT{-direction.y, direction.x} * (size * across);
    const T_ZYR_POINT middle = Midpoint(p1, p2);
    out.points.Append({middle - forward, middle + sideways, middle - sideways, middle + forward});
}

// Here the half sizes are lengths, not shares, and the mark lies along x.
void CZyrDrawBase_Common::DrawCuttingLine(double halfWidth, double halfHeight, const T_ZYR_POINT& centre,
                                          T_ZYR_POLYLINE_R& out)
{
    const double x = centre.x;
    const double y = centre.y;
    out.points.Append({{x - halfWidth, y}, {x, y + halfHeight}, {x, y - halfHeight}, {x + halfWidth, y}});
}

// Replaces the points in `out`, unlike the cutting lines, which append.
bool CZyrDrawBase_Common::ConvertToPolylineData(const ZYR_GSEC_POLYGON& polygon, T_ZYR_POLYLINE_R& out)
{
    out.points = PointsOf(polygon.arVertex);
    return true;
}
