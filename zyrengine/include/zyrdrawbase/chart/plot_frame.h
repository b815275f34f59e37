// The box of a graph, the values along its two axes, and the mapping between them.

#pragma once

#include "base/point.h"

namespace zyr {

/// The values of an axis. It always holds zero.
struct AxisRange {
    double min = 0;
    double max = 0;

    double Span() const { return max - min; }
    /// Lowers the minimum or raises the maximum.
    void Include(double value);
    /// Only raises the maximum.
    void RaiseTo(double value);
};

/// In drawing units, y up. The value 0 of the horizontal axis lies at `left`, the vertical minimum at `bottom`.
struct PlotFrame {
    static constexpr int kDivisions = 10; ///< of the grid, each way

    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    AxisRange horizontal;
    AxisRange vertical;
    double scaleX = 0; ///< drawing units per unit of value
    double scaleY = 0;

    /// Moves the ends of both ranges out to round values and sets the scales so that the ranges fill the box.
    /// An empty range has the scale 0.
    void RoundAndScale();

    /// A negative side that is longer than the positive one is drawn to the right.
    bool IsMirrored() const { return horizontal.min + horizontal.max < 0; }
    /// The end of the horizontal range that is further from zero.
    double LongerEnd() const { return IsMirrored() ? horizontal.min : horizontal.max; }

    // Scaled values are cut to whole drawing units.
    double X(double value) const;
    double Y(double value) const;
    T_ZYR_POINT At(double valueX, double valueY) const { return {X(valueX), Y(valueY)}; }
    T_ZYR_POINT Origin() const { return At(0, 0); }
    /// The vector from the origin to a pair of values, lengthened so that the pair lies at `fraction` of it.
    T_ZYR_POINT Offset(double valueX, double valueY, double fraction = 1) const;

    /// The distance of a grid line from the first one.
    double GridOffset(int line) const { return (top - bottom) * line / kDivisions; }
    /// The value of a level grid line, counted from the top.
    double RowValue(int line) const { return vertical.max - vertical.Span() * line / kDivisions; }
};

/// The number of characters of a value that is printed without decimals.
int WholeNumberLength(double value);

} // namespace zyr
