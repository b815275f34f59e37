// Footing sections with a simpler reinforcement.

#include "zyrdrawbase/members/foundation/zyrdrawbase_fdndrawhlx.h"

#include "base/mathfunc.h"

// Sends a footing's bars, if it has any, to the unit-width or the rectangular method; the latter
// draws the bar layers and, on request, the covers.
void CZyrDrawBase_FdnDrawHlx::Draw_Rebar_Found(const ZYRDRAW_SECT_FOUND_FDN& found, bool bRebarDims, bool bByKind,
                                               int nMode)
{
    if (!HasBars(found))
        return;
    if (found.bUnitWidth)
        Draw_Rebar_Found_UWidth(found, bRebarDims, bByKind, nMode);
    else
        Draw_Rebar_Found_Rect(found, bRebarDims, bByKind, nMode);
}

void CZyrDrawBase_FdnDrawHlx::Draw_Rebar_Found_Rect(const ZYRDRAW_SECT_FOUND_FDN& found, bool bRebarDims, bool bByKind,
                                                    int nMode)
{
    const double width = found.dSize[1];
    // The side cover is a tenth of the width, not a given value: a width of 2000 starts at -1000
    // with 200.
    const BarZone zone{
        .left = -width / 2, .width = width, .sideCover = 0.1 * width, .leastSpacing = CZyrMathFunc::Get_NormalZero()};
    DrawBarLayers(found, zone, bByKind, nMode);
    if (bRebarDims)
        DrawCovers(found, zone.left, nMode);
}
