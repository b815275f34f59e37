// The small drawing operations that the stair and the corbel drawer share.

#include "zyrdrawbase/members/wall/detail_drawer.h"

#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/members/wall/detailing.h"

namespace zyr {

using namespace detailing;

template <class Base>
void DetailDrawer<Base>::DrawLine(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key)
{
    this->AddLine(key, Flat(from), Flat(to));
}

// Heights grow upward, so a positive `drop` goes down: from (0, 10) with run 3 and drop 4 the line
// ends at (3, 6).
template <class Base>
void DetailDrawer<Base>::DrawLine(const T_ZYR_POINT& from, double run, double drop, int key)
{
    DrawLine(from, {from.x + run, from.y - drop}, key);
}

template <class Base>
void DetailDrawer<Base>::DrawArrowLine(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key)
{
    this->AddArrow(key, Flat(from), Flat(to));
}

template <class Base>
void DetailDrawer<Base>::DrawRect(const T_ZYR_POINT& corner, const T_ZYR_POINT& opposite, int key, double inset)
{
    // An inset of zero or less leaves the rectangle as given.
    const T_ZYR_POINT shift = inset > 0 ? T_ZYR_POINT{inset, inset} : T_ZYR_POINT{};
    this->AddRect(key, Flat(corner) + shift, Flat(opposite) - shift);
}

template <class Base>
void DetailDrawer<Base>::DrawRect(const T_ZYR_POINT& corner, double width, double height, int key, double inset)
{
    DrawRect(corner, {corner.x + width, corner.y - height}, key, inset);
}

// Passes the four corners as a polygon, going down from `corner`, across and up again; the closing
// edge is left to the polygon.
template <class Base>
void DetailDrawer<Base>::DrawRectByPolyGon(const T_ZYR_POINT& corner, double width, double height, int key)
{
    const double x = corner.x + width;
    const double y = corner.y - height;
    this->AddPolygon(key, {Flat(corner), {corner.x, y}, {x, y}, {x, corner.y}});
}

// Draws a line with a zigzag break in its middle, scaled to a tenth of the line's length. From (0,
// 30) to (0, 0) it runs to (0, 16), out to (-3, 15), across to (3, 15), back to (0, 14) and on to
// the end. When both points coincide, the whole figure shrinks to that point.
template <class Base>
void DetailDrawer<Base>::DrawEllipsis(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key)
{
    const T_ZYR_POINT middle = Midpoint(from, to);
    const T_ZYR_POINT along = Flat(from - to) / 10;
    const T_ZYR_POINT across{-along.y, along.x};
    const T_ZYR_POINT entry = middle + along / 3;
    const T_ZYR_POINT exit = middle - along / 3;
    this->AddUnit(key, T_ZYR_LINE_R_GROUP{{Flat(from), entry},
                                          {middle + across, entry},
                                          {middle + across, middle - across},
                                          {exit, middle - across},
                                          {exit, Flat(to)}});
}

// The signed angle from the positive x axis to the direction (dx, dy). A vector that cannot be
// normalised, such as one of zero length, has no direction and gives 0.
template <class Base>
double DetailDrawer<Base>::Calc_AngleXAxis(double dx, double dy)
{
    T_ZYR_POINT direction;
    return CZyrMathFunc::mathNormalize2D({dx, dy}, direction) ? CZyrMathFunc::mathCrossAngle2DSign({1, 0}, direction)
                                                              : 0;
}

template <class Base>
void DetailDrawer<Base>::GetOffsetPoint(const T_ZYR_POINT& point, T_ZYR_POINT& out, double distance, double angle)
{
    // The sum is complete before `out` is written, so `out` may be the same object as `point`.
    out = Flat(point) + Polar(distance, angle);
}

// The member templates are defined in this source file, so a further base class needs its own
// instantiation here, or its users will not link.
template class DetailDrawer<CanvasDrawer>;
template class DetailDrawer<CZyrDrawBase_Common>;

} // namespace zyr
