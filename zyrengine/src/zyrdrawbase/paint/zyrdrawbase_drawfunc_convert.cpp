// The painter's conversions between real units and device units.

#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include "base/mathfunc.h"
#include "zyrdrawbase/paint/page_frame.h"

#include <algorithm>
#include <cmath>

using zyr::Round;

namespace {

// AppendBulge aims at this step. A sweep of 90 degrees gives 90 / 5 - 1 = 17 points between the
// ends, so 18 steps of 5 degrees. A remainder is spread over the steps: 92 degrees also gives 18
// steps, of about 5.1 degrees.
constexpr double kBulgeStep = 5.0; // degrees
// Takes over for sweeps under 20 degrees. A sweep of 10 degrees would leave a single point and
// gets three instead, at steps of 2.5 degrees.
constexpr int kMinBulgePoints = 3;

// The absolute values keep a radius positive when ConvertPaperFormat_Mirror has made a scale
// negative. One mean serves both axes, so a circle stays a circle: scales 2 and -4 give 3, and a
// real radius of 30 becomes 10 device units.
double MeanScale(const T_ZYR_PAPER_FORMAT& paper)
{
    return (std::abs(paper.scaleX) + std::abs(paper.scaleY)) / 2.0;
}

// Replaces whatever the target held. SetSize has to come first, because transform writes over
// existing elements and adds none. An empty source leaves an empty target.
template <class Source, class Target, class Convert>
void ConvertAll(const Source& source, CArray<Target>& target, Convert convert)
{
    target.SetSize(zyr::Saturate(std::ranges::ssize(source)));
    std::ranges::transform(source, target.begin(), convert);
}

// The element type picks the ToPaper overload. A polyline passes through here with the declared
// default for closed, so ConvertToArPolygon cannot use this helper.
template <class Source, class Target>
void AllToPaper(const CZyrDrawBase_DrawFunc& painter, const T_ZYR_PAPER_FORMAT& paper, const Source& source,
                CArray<Target>& target)
{
    ConvertAll(source, target, [&](const auto& real) { return painter.ToPaper(paper, real); });
}

// Serves polygons as well as polylines, since ToReal takes no closed argument.
template <class Source, class Target>
void AllToReal(const CZyrDrawBase_DrawFunc& painter, const T_ZYR_PAPER_FORMAT& paper, const Source& source,
               CArray<Target>& target)
{
    ConvertAll(source, target, [&](const auto& device) { return painter.ToReal(paper, device); });
}

// Appends the points between the ends of the arc whose height is from.z.
void AppendBulge(const T_ZYR_POINT& from, const T_ZYR_POINT& to, double tolerance, CArray<T_ZYR_POINT>& path)
{
    // The sign is kept: it carries through to the sweep and so decides to which side the arc bows.
    const double bulge = from.z;
    const double chord = CZyrMathFunc::mathLength(from, to);
    // A height of zero is a straight edge. The negated comparison also turns away a chord that is
    // not a number, and it keeps a zero chord out of the division below.
    if (bulge == 0.0 || !(chord > tolerance))
        return;

    const T_ZYR_POINT centre = CZyrMathFunc::GetCenter_Bulge(from, to, bulge);
    // Height over half the chord is the tangent of a quarter of the sweep. Chord 10 and height 5
    // give atan(1) = 45 degrees, so a sweep of 180; height 10 gives about 254.
    const double sweep = 4.0 * zyr_math_lib::degree(std::atan(2.0 * bulge / chord));
    // The tolerance keeps a sweep that is a multiple of the step from losing a point to rounding.
    const int count = std::max(kMinBulgePoints, zyr::Truncate(std::abs(sweep) / kBulgeStep + tolerance) - 1);
    T_ZYR_POLYLINE_R arc;
    // Dividing by count + 1 leaves one last step to reach the end vertex: a half circle gets 35
    // points, at 5, 10 and so on up to 175 degrees.
    CZyrDrawBase_DrawFunc::GetArcPolylineR(from, centre, sweep / (count + 1), count, arc);
    // ConvertToPathline adds the vertices themselves, so the loop starts at 1 and no vertex is
    // doubled.
    for (int i = 1; i <= count; ++i)
        path.Add(arc.points[i]);
}

} // namespace

// With origin (100, 400) and both scales 2, the real point (50, 50) becomes (125, 375), or (125,
// -375) in an EMF. The z of the point, a polyline's bulge, is ignored.
CPoint CZyrDrawBase_DrawFunc::ToPaper(const Paper& paper, const T_ZYR_POINT& real) const
{
    // The origin is widened to double so that adding a large offset cannot overflow an int.
    const double x = static_cast<double>(paper.originX) + Round(real.x / paper.scaleX);
    // Subtracted, because y grows upwards in real units and downwards on the device.
    const double y = static_cast<double>(paper.originY) - Round(real.y / paper.scaleY);
    return {zyr::Truncate(x), zyr::Truncate(m_bIsEMF ? -y : y)};
}

// Undoes ToPaper except for its rounding, and sets z to 0, so a converted point never carries a
// bulge.
T_ZYR_POINT CZyrDrawBase_DrawFunc::ToReal(const Paper& paper, const CPoint& device) const
{
    const auto [x, y] = zyr::ToVector(device);
    // The EMF sign has to be taken off y before the origin is applied, the reverse of the order in
    // ToPaper.
    return {(x - paper.originX) * paper.scaleX, (paper.originY - (m_bIsEMF ? -y : y)) * paper.scaleY, 0.0};
}

// Rounding each end by itself can tilt a 45 degree line by a device unit, which shows as a kink,
// so such a line is evened out afterwards.
T_ZYR_LINE CZyrDrawBase_DrawFunc::ToPaper(const Paper& paper, const T_ZYR_LINE_R& real) const
{
    const CPoint start = ToPaper(paper, real.p1);
    CPoint end = ToPaper(paper, real.p2);

    const double width = std::abs(real.p1.x - real.p2.x);
    const double height = std::abs(real.p1.y - real.p2.y);
    // The tolerance is relative to the longer side. A line without length gives 0 < 0 and is left
    // alone.
    const bool isDiagonal = std::abs(width - height) < m_dTolerance * std::max(width, height);
    if (isDiagonal) {
        const double run = std::abs(static_cast<double>(end.x) - start.x);
        // The width decides and the direction of y is kept: from (10, 40) to (20, 29) the run is
        // 10, so the end moves to (20, 30).
        end.y = zyr::Truncate(start.y + (end.y < start.y ? -run : run));
    }
    return zyr::LineBetween(start, end);
}

// Converts each end by itself; the evening out of diagonals is not undone.
T_ZYR_LINE_R CZyrDrawBase_DrawFunc::ToReal(const Paper& paper, const T_ZYR_LINE& device) const
{
    return {ToReal(paper, CPoint(device.x1, device.y1)), ToReal(paper, CPoint(device.x2, device.y2))};
}

// The radius goes through MeanScale rather than one axis, so it does not depend on which axis has
// the larger scale.
T_ZYR_CIRCLE CZyrDrawBase_DrawFunc::ToPaper(const Paper& paper, const T_ZYR_CIRCLE_R& real) const
{
    const CPoint centre = ToPaper(paper, real.centre);
    return {centre.x, centre.y, Round(real.radius / MeanScale(paper))};
}

T_ZYR_CIRCLE_R CZyrDrawBase_DrawFunc::ToReal(const Paper& paper, const T_ZYR_CIRCLE& device) const
{
    return {ToReal(paper, CPoint(device.x, device.y)), device.radius * MeanScale(paper)};
}

T_ZYR_DONUT CZyrDrawBase_DrawFunc::ToPaper(const Paper& paper, const T_ZYR_DONUT_R& real) const
{
    const CPoint centre = ToPaper(paper, real.centre);
    const double scale = MeanScale(paper);
    return {centre.x, centre.y, Round(real.radius1 / scale), Round(real.radius2 / scale)};
}

T_ZYR_DONUT_R CZyrDrawBase_DrawFunc::ToReal(const Paper& paper, const T_ZYR_DONUT& device) const
{
    const double scale = MeanScale(paper);
    return {ToReal(paper, CPoint(device.x, device.y)), device.radius1 * scale, device.radius2 * scale};
}

// Only the centre and the radius depend on the paper. The angles pass through unscaled and are
// narrowed to float.
T_ZYR_ARC CZyrDrawBase_DrawFunc::ToPaper(const Paper& paper, const T_ZYR_ARC_R& real) const
{
    const CPoint centre = ToPaper(paper, real.centre);
    return {centre.x, centre.y, Round(real.radius / MeanScale(paper)), static_cast<float>(real.startAngle),
            static_cast<float>(real.sweepAngle)};
}

T_ZYR_ARC_R CZyrDrawBase_DrawFunc::ToReal(const Paper& paper, const T_ZYR_ARC& device) const
{
    return {ToReal(paper, CPoint(device.x, device.y)), device.radius * MeanScale(paper), device.startAngle,
            device.sweepAngle};
}

// The record has no radius to scale: AngularDimension takes it from the dimension format when
// painting.
T_ZYR_ANGLE CZyrDrawBase_DrawFunc::ToPaper(const Paper& paper, const T_ZYR_ANGLE_R& real) const
{
    return {real.text, ToPaper(paper, real.centre), static_cast<float>(real.angle1), static_cast<float>(real.angle2)};
}

T_ZYR_ANGLE_R CZyrDrawBase_DrawFunc::ToReal(const Paper& paper, const T_ZYR_ANGLE& device) const
{
    return {device.text, ToReal(paper, device.centre), device.angle1, device.angle2};
}

T_ZYR_DIMENSION CZyrDrawBase_DrawFunc::ToPaper(const Paper& paper, const T_ZYR_DIMENSION_R& real) const
{
    T_ZYR_DIMENSION device{real.text, ToPaper(paper, real.p1), ToPaper(paper, real.p2)};
    const double length = CZyrMathFunc::mathLength(real.p1, real.p2);
    // Marks a dimension whose device ends lie too close together to give a reliable direction. One
    // without real length is not marked, and Draw_Dimension then skips it if its ends coincide.
    device.isShort = zyr::Distance(device.p1, device.p2) <= zyr::kShortDimension && length > m_dTolerance;
    if (device.isShort)
        device.angle = -zyr_math_lib::angle_2d(real.p2.x - real.p1.x, real.p2.y - real.p1.y);
    return device;
}

// Drops isShort and angle, which ToPaper derives afresh from the real points.
T_ZYR_DIMENSION_R CZyrDrawBase_DrawFunc::ToReal(const Paper& paper, const T_ZYR_DIMENSION& device) const
{
    return {device.text, ToReal(paper, device.p1), ToReal(paper, device.p2)};
}

T_ZYR_LEADERLINE CZyrDrawBase_DrawFunc::ToPaper(const Paper& paper, const T_ZYR_LEADERLINE_R& real) const
{
    T_ZYR_LEADERLINE device{real.text, real.leaderKind};
    AllToPaper(*this, paper, real.points, device.points);
    return device;
}

T_ZYR_LEADERLINE_R CZyrDrawBase_DrawFunc::ToReal(const Paper& paper, const T_ZYR_LEADERLINE& device) const
{
    T_ZYR_LEADERLINE_R real{device.text, device.leaderKind};
    AllToReal(*this, paper, device.points, real.points);
    return real;
}

// Only the position is converted; the format, with its text height, is handed over as it is.
T_ZYR_TEXT CZyrDrawBase_DrawFunc::ToPaper(const Paper& paper, const T_ZYR_TEXT_R& real) const
{
    return {real.text, ToPaper(paper, real.position), real.ownFormat, real.format};
}

T_ZYR_TEXT_R CZyrDrawBase_DrawFunc::ToReal(const Paper& paper, const T_ZYR_TEXT& device) const
{
    return {device.text, ToReal(paper, device.position), device.ownFormat, device.format};
}

// closed matters only when there are bulges, as it decides whether the last vertex's bulge is
// expanded. The first point is not repeated at the end in either case.
T_ZYR_POLYLINE CZyrDrawBase_DrawFunc::ToPaper(const Paper& paper, const T_ZYR_POLYLINE_R& real, bool closed) const
{
    // Without bulges the points are converted directly, which saves building an expanded copy.
    const bool hasBulges = std::ranges::any_of(real.points, [](const T_ZYR_POINT& vertex) { return vertex.z != 0.0; });
    T_ZYR_POLYLINE_R expanded;
    if (hasBulges)
        ConvertToPathline(real, expanded, closed);

    T_ZYR_POLYLINE device;
    AllToPaper(*this, paper, hasBulges ? expanded.points : real.points, device.points);
    return device;
}

// Arcs come back as the straight pieces ToPaper made of them, since every z is 0.
T_ZYR_POLYLINE_R CZyrDrawBase_DrawFunc::ToReal(const Paper& paper, const T_ZYR_POLYLINE& device) const
{
    T_ZYR_POLYLINE_R real;
    AllToReal(*this, paper, device.points, real.points);
    return real;
}

void CZyrDrawBase_DrawFunc::ConvertToPathline(const T_ZYR_POLYLINE_R& source, T_ZYR_POLYLINE_R& target,
                                              bool closed) const
{
    const std::span<const T_ZYR_POINT> vertices = source.points;
    // Built apart from the target, so source and target may be the same polyline: vertices looks
    // into the source until the loop is done.
    CArray<T_ZYR_POINT> path;
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The vertex keeps its z, which the conversion of the point later ignores.
        path.Add(vertices[i]);
        // The bulge belongs to the edge that leaves the vertex. In a closed figure of 4 vertices
        // the last edge runs from 3 to (3 + 1) % 4 = 0; in an open one the last z is unused.
        if (closed || i + 1 < vertices.size())
            AppendBulge(vertices[i], vertices[(i + 1) % vertices.size()], m_dTolerance, path);
    }
    target.points = std::move(path);
}

void CZyrDrawBase_DrawFunc::ConvertPaperFormat_Mirror(Paper& paper, const CRect& rect, int oldMode, int newMode)
{
    // Mirrors about the middle of the rectangle. With edges 0 and 200, origin 50 and scale 2, real
    // 20 lies at 60; afterwards origin 150 and scale -2 put it at 140, which is 200 - 60.
    const auto mirror = [](int& origin, double& scale, double nearEdge, double farEdge) {
        origin = zyr::Truncate(nearEdge + farEdge - origin);
        scale = -scale;
    };
    // Acts only when this mirroring is switched on or off, so repeating a mode changes nothing.
    // Going from left-right to top-bottom undoes the first here and applies the second below.
    if ((oldMode == zyr::MirrorLeftRight) != (newMode == zyr::MirrorLeftRight))
        mirror(paper.originX, paper.scaleX, rect.left, rect.right);
    if ((oldMode == zyr::MirrorTopBottom) != (newMode == zyr::MirrorTopBottom))
        mirror(paper.originY, paper.scaleY, rect.top, rect.bottom);
}

// Defines the four named conversions of one kind of record.
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are types
#define ZYR_NAMED_CONVERSIONS(DeviceName, RealName, Device, Real)                                                      \
    void CZyrDrawBase_DrawFunc::ConvertTo##DeviceName(const Paper& paper, const Real& source, Device& target) const    \
    {                                                                                                                  \
        target = ToPaper(paper, source);                                                                               \
    }                                                                                                                  \
    void CZyrDrawBase_DrawFunc::ConvertToAr##DeviceName(const Paper& paper, std::span<const Real> source,              \
                                                        CArray<Device>& target) const                                  \
    {                                                                                                                  \
        AllToPaper(*this, paper, source, target);                                                                      \
    }                                                                                                                  \
    void CZyrDrawBase_DrawFunc::ConvertTo##RealName(const Paper& paper, const Device& source, Real& target) const      \
    {                                                                                                                  \
        target = ToReal(paper, source);                                                                                \
    }                                                                                                                  \
    void CZyrDrawBase_DrawFunc::ConvertToAr##RealName(const Paper& paper, std::span<const Device> source,              \
                                                      CArray<Real>& target) const                                      \
    {                                                                                                                  \
        AllToReal(*this, paper, source, target);                                                                       \
    }
// NOLINTEND(bugprone-macro-parentheses)

ZYR_NAMED_CONVERSIONS(CPoint, ZYRPoint, CPoint, T_ZYR_POINT)
ZYR_NAMED_CONVERSIONS(Line, LineR, T_ZYR_LINE, T_ZYR_LINE_R)
ZYR_NAMED_CONVERSIONS(Circle, CircleR, T_ZYR_CIRCLE, T_ZYR_CIRCLE_R)
ZYR_NAMED_CONVERSIONS(Donut, DonutR, T_ZYR_DONUT, T_ZYR_DONUT_R)
ZYR_NAMED_CONVERSIONS(Arc, ArcR, T_ZYR_ARC, T_ZYR_ARC_R)
ZYR_NAMED_CONVERSIONS(Angle, AngleR, T_ZYR_ANGLE, T_ZYR_ANGLE_R)
ZYR_NAMED_CONVERSIONS(Dimension, DimensionR, T_ZYR_DIMENSION, T_ZYR_DIMENSION_R)
ZYR_NAMED_CONVERSIONS(LeaderLine, LeaderLineR, T_ZYR_LEADERLINE, T_ZYR_LEADERLINE_R)
ZYR_NAMED_CONVERSIONS(Text, TextR, T_ZYR_TEXT, T_ZYR_TEXT_R)
ZYR_NAMED_CONVERSIONS(Polyline, PolylineR, T_ZYR_POLYLINE, T_ZYR_POLYLINE_R)

#undef ZYR_NAMED_CONVERSIONS

void CZyrDrawBase_DrawFunc::ConvertToPolygon(const Paper& paper, const T_ZYR_POLYLINE_R& source,
                                             T_ZYR_POLYLINE& target) const
{
    // The true makes the bulge of the closing edge, from the last vertex to the first, count.
    target = ToPaper(paper, source, true);
}

void CZyrDrawBase_DrawFunc::ConvertToArPolygon(const Paper& paper, std::span<const T_ZYR_POLYLINE_R> source,
                                               CArray<T_ZYR_POLYLINE>& target) const
{
    // Spells out closed for each figure, which AllToPaper has no way to pass on.
    ConvertAll(source, target, [&](const T_ZYR_POLYLINE_R& real) { return ToPaper(paper, real, true); });
}

void CZyrDrawBase_DrawFunc::ConvertToPolygonR(const Paper& paper, const T_ZYR_POLYLINE& source,
                                              T_ZYR_POLYLINE_R& target) const
{
    // Device points carry no bulge, so a closed figure converts just like an open one.
    ConvertToPolylineR(paper, source, target);
}

void CZyrDrawBase_DrawFunc::ConvertToArPolygonR(const Paper& paper, std::span<const T_ZYR_POLYLINE> source,
                                                CArray<T_ZYR_POLYLINE_R>& target) const
{
    ConvertToArPolylineR(paper, source, target);
}
