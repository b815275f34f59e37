// A picture of everything that a device context can draw.

#pragma once

#include "framework/geometry.h"

class CDC;

namespace zyr::samples {

inline constexpr CSize kTestCardSize{780, 580};

/// Draws the card from the logical origin. The scales are logical units per unit of the card; `scaleY` is negative in
/// a mapping mode whose y axis points up.
void DrawTestCard(CDC& dc, double scaleX = 1, double scaleY = 1);

} // namespace zyr::samples
