// The unit of open polylines with end marks.

#include "zyrdrawbase/model/entities.h"

void CZyrDrawClass_ArrowPolyline::Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const
{
    painter->Draw_ArrowPolyline(dc, FormatOf(format), m_paper.items);
}

bool CZyrDrawClass_ArrowPolyline::IsHit(const T_ZYR_POLYLINE& polyline, CPoint point, bool inside, int tolerance) const
{
    return IsPointOfPolyLine(polyline.points, point, /*closed=*/false, inside, tolerance);
}
