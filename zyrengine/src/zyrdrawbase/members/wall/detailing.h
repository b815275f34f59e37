// Constructions, marks and formats of the stair, corbel and retaining-wall details.

#pragma once

#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/frame/drawing_aids.h"

#include <algorithm>
#include <cstdint>

namespace zyr::detailing {

constexpr int RowLength(std::int64_t count, int longest)
{
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, longest));
}

/// first, first + step, ... for as long as they lie before the limit, seen in the direction of the step; no more
/// than `longest`.
CArray<double> PositionsBefore(double first, double step, double limit, int longest);
/// The same, but the first position counts even beyond the limit.
CArray<double> AtLeastOnePosition(double first, double step, double limit, int longest);

/// The six vertices of a slot whose round ends have the centres `first` and `last`. They start at the tip that lies
/// `outward` of `first` and go on along the `side`; both are unit vectors. The fourth vertex is the other tip.
CArray<T_ZYR_POINT> Slot(const T_ZYR_POINT& first, const T_ZYR_POINT& last, double radius, const T_ZYR_POINT& outward,
                         const T_ZYR_POINT& side);

/// The eight vertices of an outline at the distance `radius` around a rectangle, which reaches from its top `corner`
/// downward and in the `direction` +1 (right) or -1 (left). The fifth and sixth vertices end the bottom side.
CArray<T_ZYR_POINT> RoundedBox(const T_ZYR_POINT& corner, double width, double height, double radius, double direction);

/// A label such as "4-D16".
CString BarLabel(std::int64_t count, const CString& bar);

/// Narrow figures, and end marks that are sized by the text height.
T_ZYR_DIMENSION_FORMAT NarrowDimensionFormat(COLORREF color, int textHeight, EndMark ends, double textGap,
                                             TextPlacement placement, const DimensionOffsets& offsets);

} // namespace zyr::detailing
