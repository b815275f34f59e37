// The geometry of a section's axes, which the member drawers and the section drawers share.

#pragma once

#include "zyrdrawbase/records/primitives.h"

namespace zyr {

/// The line through `centroid` at `angle` radians, from border to border of `box` (lower-left to upper-right corner).
/// It runs from the end that lies at `angle` to the opposite one.
T_ZYR_LINE_R PrincipalAxis(const T_ZYR_POINT& centroid, double angle, const T_ZYR_RECT_R& box);

} // namespace zyr
