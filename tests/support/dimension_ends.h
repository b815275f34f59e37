// Checks that the dimensions of a drawing measure something that is drawn.

#pragma once

#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

#include <set>
#include <string>
#include <vector>

namespace zyr::test {

/// The ends of dimensions that miss the model's polygons, rectangles and circles, such as "'tf' (100, 187)".
///
/// An end holds when its extension line, square to the dimension, meets a corner, touches a circle or passes through
/// its centre; or when the end lies on an edge, or its extension, that is not parallel to the dimension.
/// `ignoredKeys` are the dimension formats that carry notes instead of sizes.
std::vector<std::string> DimensionEndsOffOutline(const CZyrDrawBase_DrawCtrl& model,
                                                 const std::set<int>& ignoredKeys = {}, double tolerance = 1e-6);

} // namespace zyr::test
