// The small drawing operations that the stair and the corbel drawer share.

#pragma once

#include "zyrdrawbase/records/primitives.h"

namespace zyr {

/// Adds them to `CanvasDrawer` or `CZyrDrawBase_Common`. Each Draw operation adds one unit. Widths run to the right,
/// drops and heights downward; angles are degrees, counter-clockwise.
template <class Base>
class DetailDrawer : public Base {
protected:
    void DrawLine(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key);
    void DrawLine(const T_ZYR_POINT& from, double run, double drop, int key);
    void DrawArrowLine(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key);
    /// A rectangle unit. A positive inset is added to both coordinates of `corner` and taken from those of `opposite`.
    void DrawRect(const T_ZYR_POINT& corner, const T_ZYR_POINT& opposite, int key, double inset = 0);
    void DrawRect(const T_ZYR_POINT& corner, double width, double height, int key, double inset = 0);
    void DrawRectByPolyGon(const T_ZYR_POINT& corner, double width, double height, int key);
    /// A line with a break mark in its middle.
    void DrawEllipsis(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key);

    /// The direction of a vector, -180 to 180; 0 for a zero vector.
    static double Calc_AngleXAxis(double dx, double dy);
    static void GetOffsetPoint(const T_ZYR_POINT& point, T_ZYR_POINT& out, double distance, double angle);
};

} // namespace zyr
