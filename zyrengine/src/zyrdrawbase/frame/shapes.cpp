// Records of units, made from section outlines and from runs of points.

#include "zyrdrawbase/frame/shapes.h"

#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

namespace zyr {

// Turns section outlines and runs of points into drawing records. PolygonsOf takes each polygon
// through PointsOf, LinesThrough makes separate strokes, and WithRoundCorners leaves the bending
// to CZyrDrawBase_Tool.
CArray<T_ZYR_POINT> PointsOf(const CArray<ZYR_GSEC_VERTEX>& vertices)
{
    CArray<T_ZYR_POINT> points;
    points.Reserve(vertices.GetSize());
    for (const auto& [x, y] : vertices)
        points.Add({x, y});
    return points;
}

T_ZYR_POLYGON_R_GROUP PolygonsOf(const SectionPolygons& polygons)
{
    T_ZYR_POLYGON_R_GROUP group;
    for (const ZYR_GSEC_POLYGON& polygon : polygons)
        group.Add({PointsOf(polygon.arVertex)});
    return group;
}

T_ZYR_LINE_R_GROUP LinesThrough(const CArray<T_ZYR_POINT>& points)
{
    T_ZYR_LINE_R_GROUP lines;
    // Starting at 1 means that one point or none gives no line. The run is not closed, so an
    // outline must repeat its first point at the end.
    for (int i = 1; i < points.GetSize(); ++i)
        lines.Add({points[i - 1], points[i]});
    return lines;
}

T_ZYR_POLYLINE_R WithRoundCorners(CArray<T_ZYR_POINT> corners, const CArray<double>& radii)
{
    T_ZYR_POLYLINE_R rounded;
    CZyrDrawBase_Tool::TransferRoundPolyLine({std::move(corners)}, radii, rounded);
    return rounded;
}

} // namespace zyr
