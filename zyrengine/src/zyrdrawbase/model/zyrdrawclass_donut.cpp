// The unit of rings.

#include "zyrdrawbase/model/entities.h"

void CZyrDrawClass_Donut::Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const
{
    painter->Draw_Donut(dc, FormatOf(format), m_paper.items);
}

// With radii 20 and 10 and a reach of 2, distances from 8 to 22 pass the first test. Without
// inside, only 8 to 12 and 18 to 22 hit, so 15 needs the flag. The hole never counts as inside.
bool CZyrDrawClass_Donut::IsHit(const T_ZYR_DONUT& donut, CPoint point, bool inside, int tolerance) const
{
    const double distance = Distance({donut.x, donut.y}, point);
    const double reach = tolerance + m_dTolerance;
    if (distance > donut.radius1 + reach || distance < donut.radius2 - reach)
        return false;
    return inside || distance >= donut.radius1 - reach || distance <= donut.radius2 + reach;
}
