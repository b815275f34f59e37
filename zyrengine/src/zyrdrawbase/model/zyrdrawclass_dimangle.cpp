// The unit of angular dimensions.

#include "zyrdrawbase/model/entities.h"

void CZyrDrawClass_DimAngle::Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const
{
    painter->Draw_DimAngle(dc, FormatOf(format), m_paper.items);
}

// The angle can be picked only near its centre point, so the inside flag has nothing to act on
// here.
bool CZyrDrawClass_DimAngle::IsHit(const T_ZYR_ANGLE& angle, CPoint point, bool /*inside*/, int tolerance) const
{
    return IsInPickCircle(angle.centre, point, tolerance);
}
