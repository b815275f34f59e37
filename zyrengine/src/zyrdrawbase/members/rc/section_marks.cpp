// The symbols that the beam and slab sections share: break lines and bar crosses.

#include "zyrdrawbase/members/rc/section_marks.h"

namespace zyr::rc {

// Produces break lines and bar crosses through a common drawer. The zigzag points come from Notch
// and are handed to DrawBreakLine, which adds a straight stretch at both ends.
CArray<T_ZYR_POINT> Notch(const T_ZYR_POINT& centre, double width, double height, bool upward)
{
    CArray<T_ZYR_POINT> points;
    CZyrDrawBase_Common::GetCuttingLinePoint(points, centre, width, height, upward, true);
    return points;
}

void DrawBreakLine(CZyrDrawBase_Common& drawer, const CArray<T_ZYR_POINT>& notch, double thickness, int key)
{
    // The centre is read back from the notch, x from its first point and y from its second, so the
    // array needs at least two points.
    const T_ZYR_POINT centre{notch[0].x, notch[1].y};
    const T_ZYR_POINT reach{0, 0.75 * thickness};
    // The path starts above the centre and ends below it, hence the downward order of the notch. A
    // thickness of 200 gives 150 to either side.
    CArray<T_ZYR_POINT> points{centre + reach};
    points.Append(notch);
    points.Add(centre - reach);
    drawer.DrawLine(points, key);
}

void DrawCross(CZyrDrawBase_Common& drawer, const T_ZYR_POINT& centre, double size, int key)
{
    const double half = size / 2;
    drawer.DrawLine(centre.x - half, centre.y + half, centre.x + half, centre.y - half, key);
    drawer.DrawLine(centre.x - half, centre.y - half, centre.x + half, centre.y + half, key);
}

} // namespace zyr::rc
