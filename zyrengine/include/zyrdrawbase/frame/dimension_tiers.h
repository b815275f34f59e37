// The dimension formats that most drawers share: dots as end marks, on a far, a middle and a near line.

#pragma once

#include "zyrdrawbase/frame/drawing_aids.h"

namespace zyr {

inline constexpr DimensionOffsets kFarDimension{0.5, 4.0, 0.5};
inline constexpr DimensionOffsets kMiddleDimension{0.5, 2.5, 0.5};
inline constexpr DimensionOffsets kNearDimension{0.5, 1.0, 0.5};

/// For overall sizes: the dots grow with the text.
T_ZYR_DIMENSION_FORMAT OverallDimensionFormat(COLORREF color, int textHeight, const DimensionOffsets& offsets);
/// For pitches and thicknesses: the dots are small.
T_ZYR_DIMENSION_FORMAT DetailDimensionFormat(COLORREF color, int textHeight, const DimensionOffsets& offsets);
/// The same, with a place for figures that do not fit between the extension lines.
T_ZYR_DIMENSION_FORMAT DetailDimensionFormat(COLORREF color, int textHeight, const DimensionOffsets& offsets,
                                             TextPlacement fallback);

/// Only writes a text along the two points, `gap` text heights away from them.
T_ZYR_DIMENSION_FORMAT NoteDimensionFormat(COLORREF color, int textHeight, double gap, TextPlacement fallback);

} // namespace zyr
