// Looking at bitmaps.

#pragma once

#include "graphics/bitmap.h"

namespace zyr::test {

/// The smallest rectangle around the pixels that are not white; empty when there are none.
CRect InkBox(const CBitmap& bitmap);

/// Counts the pixels of either picture that are plainly dark or light, in some colour channel, where the other picture
/// has nothing like it within two pixels. Smoothing and the weight of thin lines do not count; a missing, moved or
/// mirrored element does.
int CountStrayPixels(const CBitmap& a, const CBitmap& b);

} // namespace zyr::test
