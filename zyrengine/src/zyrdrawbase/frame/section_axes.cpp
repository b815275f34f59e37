// The geometry of a section's axes, which the member drawers and the section drawers share.

#include "zyrdrawbase/frame/section_axes.h"

#include "base/mathfunc.h"

#include <cmath>

namespace zyr {

namespace {

/// Moves the ends of the axis onto those of the box's two borders across `along` that it meets between the corners.
void StretchToBorders(T_ZYR_LINE_R& axis, const T_ZYR_RECT_R& box, double T_ZYR_POINT::*along,
                      double T_ZYR_POINT::*across)
{
    const T_ZYR_LINE_R line = axis;
    const bool firstIsHigher = line.p1.*along > line.p2.*along;
    const auto stretch = [&](T_ZYR_POINT& end, double border) {
        T_ZYR_LINE_R edge = box;
        edge.p1.*along = edge.p2.*along = border;
        T_ZYR_POINT crossing;
        if (CZyrMathFunc::mathIntersectLine2D(line.p1, line.p2, edge.p1, edge.p2, crossing) &&
            crossing.*across >= box.p1.*across && crossing.*across <= box.p2.*across)
            end = crossing;
    };
    stretch(firstIsHigher ? axis.p1 : axis.p2, box.p2.*along);
    stretch(firstIsHigher ? axis.p2 : axis.p1, box.p1.*along);
}

} // namespace

T_ZYR_LINE_R PrincipalAxis(const T_ZYR_POINT& centroid, double angle, const T_ZYR_RECT_R& box)
{
    const T_ZYR_POINT direction{std::cos(angle), std::sin(angle)};
    T_ZYR_LINE_R axis{centroid + direction, centroid - direction};
    StretchToBorders(axis, box, &T_ZYR_POINT::y, &T_ZYR_POINT::x);
    StretchToBorders(axis, box, &T_ZYR_POINT::x, &T_ZYR_POINT::y);
    return axis;
}

} // namespace zyr
