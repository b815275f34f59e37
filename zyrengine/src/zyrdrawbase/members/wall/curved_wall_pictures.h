// The two fixed pictures of a curved wall.

#pragma once

#include "graphics/bitmap.h"

namespace zyr {

/// The plan of a wall segment with dimension lines but no figures, 694 x 354 pixels: for layout 0 with bars near both
/// faces, for 1 with one layer in the middle. Null for any other layout. Each is painted once, on first use.
const CBitmap* CurvedWallPicture(int layout);

} // namespace zyr
