// The unit of linear dimensions.

#include "zyrdrawbase/model/entities.h"

void CZyrDrawClass_Dimension::Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const
{
    painter->Draw_Dimension(dc, FormatOf(format), m_paper.items);
}

// Either of the two points p1 and p2 is enough for a hit. A click between them, away from both,
// does not select the dimension.
bool CZyrDrawClass_Dimension::IsHit(const T_ZYR_DIMENSION& dimension, CPoint point, bool /*inside*/,
                                    int tolerance) const
{
    return IsInPickCircle(dimension.p1, point, tolerance) || IsInPickCircle(dimension.p2, point, tolerance);
}
