// Records of units, made from section outlines and from runs of points.

#pragma once

#include "base/gsec.h"
#include "zyrdrawbase/records/groups.h"

namespace zyr {

CArray<T_ZYR_POINT> PointsOf(const CArray<ZYR_GSEC_VERTEX>& vertices);
T_ZYR_POLYGON_R_GROUP PolygonsOf(const SectionPolygons& polygons);

/// The lines from each point to the next.
T_ZYR_LINE_R_GROUP LinesThrough(const CArray<T_ZYR_POINT>& points);

/// The polyline through the corners, each bent with its own radius; 0 leaves a corner sharp.
T_ZYR_POLYLINE_R WithRoundCorners(CArray<T_ZYR_POINT> corners, const CArray<double>& radii);

} // namespace zyr
