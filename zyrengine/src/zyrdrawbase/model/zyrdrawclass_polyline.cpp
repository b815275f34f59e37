// The unit of open polylines.

#include "zyrdrawbase/model/entities.h"

void CZyrDrawClass_Polyline::Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const
{
    const Format& style = FormatOf(format);
    // As for polygons, the outlines pass through DrawHatched; only the painter call in the
    // callback differs.
    DrawHatched(dc, painter, style, [&](const auto& outlines) { painter->Draw_Polyline(dc, style, outlines); });
}

// Open means no closing side is tested, though the inside flag is still passed on.
bool CZyrDrawClass_Polyline::IsHit(const T_ZYR_POLYLINE& polyline, CPoint point, bool inside, int tolerance) const
{
    return IsPointOfPolyLine(polyline.points, point, /*closed=*/false, inside, tolerance);
}
