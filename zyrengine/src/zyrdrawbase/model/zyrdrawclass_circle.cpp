// The unit of circles.

#include "zyrdrawbase/model/entities.h"

void CZyrDrawClass_Circle::Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const
{
    painter->Draw_Circle(dc, FormatOf(format), m_paper.items);
}

// Reduces the test to the distance from the centre against the radius; the shared circle test then
// applies the inside flag and tolerance.
bool CZyrDrawClass_Circle::IsHit(const T_ZYR_CIRCLE& circle, CPoint point, bool inside, int tolerance) const
{
    return IsPointOfCircle(Distance({circle.x, circle.y}, point), circle.radius, inside, tolerance);
}
