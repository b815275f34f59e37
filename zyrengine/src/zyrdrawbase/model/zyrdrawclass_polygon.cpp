// The unit of closed outlines.

#include "zyrdrawbase/model/entities.h"

void CZyrDrawClass_Polygon::Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const
{
    const Format& style = FormatOf(format);
    // The callback draws whatever outlines DrawHatched hands it, in the same style that
    // DrawHatched itself receives.
    DrawHatched(dc, painter, style, [&](const auto& outlines) { painter->Draw_Polygon(dc, style, outlines); });
}

// Closed makes the side from the last point back to the first part of the outline.
bool CZyrDrawClass_Polygon::IsHit(const T_ZYR_POLYLINE& polygon, CPoint point, bool inside, int tolerance) const
{
    return IsPointOfPolyLine(polygon.points, point, /*closed=*/true, inside, tolerance);
}
