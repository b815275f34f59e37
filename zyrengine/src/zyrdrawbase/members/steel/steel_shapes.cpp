// The sizes and outlines of sections, as the drawers of steel members share them.

#include "zyrdrawbase/members/steel/steel_shapes.h"

#include "base/zyrbase_tool.h"
#include "zyrdrawbase/frame/shapes.h"

namespace zyr::steel_member {

namespace {

// The same two codes choose the circle routines in Draw_Shape_Sect, so a new round code has to be
// added in both places.
bool IsRound(const ZYRDRAW_SECT& sect)
{
    return sect.strShape == L"SR" || sect.strShape == L"P";
}

} // namespace

SectionOutlines OutlinesOf(const ZYRDRAW_SECT& sect, const T_ZYR_POINT& corner, bool flip)
{
    SectionPolygons outer, inner;
    ZYR_GSEC_BOX box;
    // The polygons and the box come back through the arguments; sizes, shape code and the first
    // two options decide them.
    CZyrBase_Tool::Get_SectionPolygonData16(sect.strShape, sect.dDim, outer, inner, box, corner.x, corner.y, flip,
                                            sect.nOption1, sect.nOption2);
    return {PolygonsOf(outer), PolygonsOf(inner), box};
}

// Used as the span of the axes, so a round section must answer with its diameter.
double AxisWidth(const ZYRDRAW_SECT& sect)
{
    return sect.dDim[IsRound(sect) ? 0 : 1];
}

Margins MarginsOf(const ZYRDRAW_SECT& sect)
{
    return {.top = 0.1, .bottom = 0.2, .left = IsRound(sect) ? 0.2 : 0.25, .right = 0.15};
}

} // namespace zyr::steel_member
