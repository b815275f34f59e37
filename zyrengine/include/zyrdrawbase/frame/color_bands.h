// The colours of result diagrams: bands from red over yellow, green and cyan to blue.

#pragma once

#include "framework/types.h"

namespace zyr {

/// The bands of the footing and wall diagrams.
inline constexpr int kColorBands = 13;

/// The colour of a band, from red for 0 to blue for the last. A scale has 4 n + 1 bands.
COLORREF BandColor(int band, int bandCount = kColorBands);

/// Which of thirteen equal bands from min to max holds the value. A range without width is all in the last band.
int BandOfValue(double value, double min, double max);

} // namespace zyr
