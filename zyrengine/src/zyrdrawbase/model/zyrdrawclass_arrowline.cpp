// The unit of straight lines with end marks.

#include "zyrdrawbase/model/entities.h"

void CZyrDrawClass_ArrowLine::Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const
{
    painter->Draw_Arrow(dc, FormatOf(format), m_paper.items);
}

bool CZyrDrawClass_ArrowLine::IsHit(const T_ZYR_LINE& line, CPoint point, bool /*inside*/, int tolerance) const
{
    return IsPointOfLine({line.x1, line.y1}, {line.x2, line.y2}, point, tolerance, true);
}
