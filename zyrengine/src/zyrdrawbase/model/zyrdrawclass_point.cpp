// The unit of point marks.

#include "zyrdrawbase/model/entities.h"

void CZyrDrawClass_Point::Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const
{
    painter->Draw_Point(dc, FormatOf(format), m_paper.items);
}

// A mark has no extent of its own; the pick square around its position is the whole target.
bool CZyrDrawClass_Point::IsHit(const CPoint& mark, CPoint point, bool /*inside*/, int tolerance) const
{
    return IsInPickSquare(mark, point, tolerance);
}
