// The boxes of the records that are more than their points.

#include "zyrdrawbase/model/record_box.h"

#include "zyrdrawbase/model/zyrdrawclass_base.h"

#include <algorithm>
#include <cmath>

namespace zyr {
namespace {

// Works out, in doubles, the boxes of circles, donuts, arcs and charts, for device and real
// records alike. Circles and donuts are boxed from centre and radius, arcs by way of a polyline,
// and charts from the parts they show. All of them grow a Box through Include, and ToRect and
// Centre bring the result back to whole device units.
Box BoxAround(double x, double y, double radius)
{
    Box box;
    box.Include(x - radius, y - radius);
    box.Include(x + radius, y + radius);
    return box;
}

int ArcSegments(double sweepAngle)
{
    constexpr double kDegreesPerSegment = 5.0;
    constexpr int kFewest = 2;
    constexpr int kMost = 7200; // a hundred turns: an absurd sweep must not exhaust the memory
    // The sign of the sweep does not matter: 90 and -90 degrees both give 18 segments, while 3
    // degrees would give 0 and is raised to 2.
    return std::clamp(Truncate(std::fabs(sweepAngle) / kDegreesPerSegment), kFewest, kMost);
}

} // namespace

void Box::Include(double x, double y)
{
    // The first point sets all four edges, so the initial values of an unset box never mix into
    // the result.
    if (isSet)
        *this = {std::min(minX, x), std::min(minY, y), std::max(maxX, x), std::max(maxY, y), true};
    else
        *this = {x, y, x, y, true};
}

void Box::Include(const Box& other)
{
    Include(other.minX, other.minY);
    Include(other.maxX, other.maxY);
}

CRect Box::ToRect() const
{
    return {Truncate(minX), Truncate(minY), Truncate(maxX), Truncate(maxY)};
}

CPoint Box::Centre() const
{
    return {Truncate(Middle().x), Truncate(Middle().y)};
}

Box BoxOf(const T_ZYR_CIRCLE& circle)
{
    return BoxAround(circle.x, circle.y, circle.radius);
}

Box BoxOf(const T_ZYR_CIRCLE_R& circle)
{
    return BoxAround(circle.centre.x, circle.centre.y, circle.radius);
}

Box BoxOf(const T_ZYR_DONUT& donut)
{
    return BoxAround(donut.x, donut.y, donut.radius1);
}

Box BoxOf(const T_ZYR_DONUT_R& donut)
{
    return BoxAround(donut.centre.x, donut.centre.y, donut.radius1);
}

Box BoxOf(const T_ZYR_ARC& arc)
{
    CArray<CPoint> points;
    // Boxing a polyline of the arc covers just the part swept, where centre and radius would give
    // the whole circle.
    CZyrDrawClass_Base::GetArcPolyline(arc, ArcSegments(arc.sweepAngle), points);
    return BoxOf(points);
}

Box BoxOf(const T_ZYR_ARC_R& arc)
{
    T_ZYR_POLYLINE_R polyline;
    CZyrDrawClass_Base::GetArcPolylineR(arc, ArcSegments(arc.sweepAngle), polyline);
    return BoxOf(polyline);
}

Box BoxOf(const T_ZYR_CHART& chart)
{
    Box box;
    box.Include(BoxOf(chart.plot.lines));
    const auto include = [&box](int x, int y) { box.Include(x, y); };
    // A hidden title or legend must not widen the box.
    if (chart.info.showTitle)
        ForEachPoint(chart.plot.texts, include);
    if (chart.info.showLegend)
        ForEachPoint(chart.legend.lines, include);
    return box;
}

Box BoxOf(const T_ZYR_CHART_R& chart)
{
    Box box = BoxOf(chart.plotArea);
    // The title counts only as its position here, not with the extent of its text.
    if (chart.info.showTitle)
        box.Include(chart.titlePos.x, chart.titlePos.y);
    if (chart.info.showLegend)
        box.Include(BoxOf(chart.legendArea));
    return box;
}

} // namespace zyr
