// Pieces that the plans and schematic sections of isolated and combined footings have in common.

#pragma once

#include "base/gsec.h"
#include "zyrdrawbase/frame/sketch_aids.h"
#include "zyrdrawbase/records/groups.h"

namespace zyr::footing {

/// first, first + step, ... while below the limit. None for a step that is not positive or gives absurdly many.
CArray<double> StepsBelow(double first, double step, double limit);

using sketch::Crosses;

/// Counter-clockwise from the upper left corner.
CArray<T_ZYR_POINT> RectangleAround(const T_ZYR_POINT& centre, double width, double height);

/// The slanting strokes under a ground line.
T_ZYR_LINE_R_GROUP GroundTicks(double left, double right, double level, double size);

/// The bottom reinforcement of a footing in section: two layers, each a bar in the plane with a row of cut bars on it.
struct BottomBars {
    double left = 0; ///< faces of the footing
    double right = 0;
    double bottom = 0;
    double cover = 0;

    double BarRadius() const { return (right - left) / 100; }
    /// How far the bars reach on the right.
    double End() const { return right - 2 * BarRadius(); }
    /// Of the cut bars of layer 1 or 2.
    double RowLevel(int layer) const { return bottom + layer * (cover + 2 * BarRadius()); }

    T_ZYR_LINE_R_GROUP Lines(bool lower, bool upper) const;
    T_ZYR_CIRCLE_R_GROUP Row(int layer, const CArray<double>& places) const;
};

/// The spacings of the rows to draw: the lower one counts, even without bars, when there is an upper one.
CArray<double> RowSpacings(double lower, double upper);

} // namespace zyr::footing
