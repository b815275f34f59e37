// The unit of ellipses.

#include "zyrdrawbase/model/entities.h"

#include <cmath>

void CZyrDrawClass_Ellipse::Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const
{
    painter->Draw_Ellipse(dc, FormatOf(format), m_paper.items);
}

// Turns the ellipse into a circle whose radius depends on the direction of the click, then uses
// the circle test. For a box of 40 by 20 the radius is 20 sideways, 10 upwards and about 15.8 at
// 45 degrees, where the true outline is at about 12.6. A click on the centre gives direction 0 and
// distance 0.
bool CZyrDrawClass_Ellipse::IsHit(const T_ZYR_LINE& box, CPoint point, bool inside, int tolerance) const
{
    const zyr::Box extent = zyr::BoxOf(box);
    const double dx = point.x - extent.Middle().x;
    const double dy = point.y - extent.Middle().y;
    const double direction = std::atan2(dy, dx);
    // Exact along the two axes; between them it lies somewhat outside the true outline.
    const double radius =
        std::hypot(extent.Width() / 2 * std::cos(direction), extent.Height() / 2 * std::sin(direction));
    return IsPointOfCircle(std::hypot(dx, dy), radius, inside, tolerance);
}

// The centre is the only snap point. Its real position comes from the real box, not from the paper
// point; without a real box snapPointR stays unchanged.
bool CZyrDrawClass_Ellipse::SnapTo(const T_ZYR_LINE& box, const T_ZYR_LINE_R* real, CPoint point, CPoint& snapPoint,
                                   T_ZYR_POINT& snapPointR) const
{
    const CPoint centre = zyr::BoxOf(box).Centre();
    if (!IsInSnapArea(centre, point))
        return false;
    snapPoint = centre;
    if (real)
        snapPointR = zyr::BoxOf(*real).Middle();
    return true;
}
