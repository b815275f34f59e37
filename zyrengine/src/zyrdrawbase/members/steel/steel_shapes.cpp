// The sizes and outlines of sections, as the drawers of steel members share them.

#include "zyrdrawbase/members/steel/steel_shapes.h"

#include "base/zyrbase_tool.h"

namespace zyr::steel_member {

namespace {

bool IsRound(const ZYRDRAW_SECT& sect)
{
    return sect.strShape == L"SR" || sect.strShape == L"P";
}

T_ZYR_POLYGON_R_GROUP GroupOf(const SectionPolygons& polygons)
{
    T_ZYR_POLYGON_R_GROUP group;
    for (const ZYR_GSEC_POLYGON& polygon : polygons)
        group.Add({PointsOf(polygon.arVertex)});
    return group;
}

} // namespace

SectionOutlines OutlinesOf(const ZYRDRAW_SECT& sect, const T_ZYR_POINT& corner, bool flip)
{
    SectionPolygons outer, inner;
    ZYR_GSEC_BOX box;
    CZyrBase_Tool::Get_SectionPolygonData16(sect.strShape, sect.dDim, outer, inner, box, corner.x, corner.y, flip,
                                            sect.nOption1, sect.nOption2);
    return {GroupOf(outer), GroupOf(inner), box};
}

CArray<T_ZYR_POINT> PointsOf(const CArray<ZYRDRAW_GSEC_VERTEX>& vertices)
{
    CArray<T_ZYR_POINT> points;
    for (const auto& [x, y] : vertices)
        points.Add({x, y});
    return points;
}

double AxisWidth(const ZYRDRAW_SECT& sect)
{
    return sect.dDim[IsRound(sect) ? 0 : 1];
}

Margins MarginsOf(const ZYRDRAW_SECT& sect)
{
    return {.top = 0.1, .bottom = 0.2, .left = IsRound(sect) ? 0.2 : 0.25, .right = 0.15};
}

} // namespace zyr::steel_member
