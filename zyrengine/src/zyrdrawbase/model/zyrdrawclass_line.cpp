// The unit of straight lines.

#include "zyrdrawbase/model/entities.h"

void CZyrDrawClass_Line::Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const
{
    painter->Draw_Line(dc, FormatOf(format), m_paper.items);
}

// The line has no interior, so the inside flag is ignored and only closeness to the line from end
// to end decides.
bool CZyrDrawClass_Line::IsHit(const T_ZYR_LINE& line, CPoint point, bool /*inside*/, int tolerance) const
{
    return IsPointOfLine({line.x1, line.y1}, {line.x2, line.y2}, point, tolerance, true);
}
