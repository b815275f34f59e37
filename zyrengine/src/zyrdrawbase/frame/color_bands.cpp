// The colours of result diagrams: bands from red over yellow, green and cyan to blue.

#include "zyrdrawbase/frame/color_bands.h"

#include "framework/convert.h"
#include "zyrdrawbase/frame/drawing_aids.h"

#include <algorithm>

namespace zyr {

// Colours a value by the band it falls into. BandOfValue cuts the range from min to max into
// kColorBands equal parts, and BandColor blends two neighbouring hues for a band, starting with
// red at band 0. Both clamp, so values outside the range get the colours at its ends.
COLORREF BandColor(int band, int bandCount)
{
    constexpr COLORREF kHues[] = {RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 255, 0), RGB(0, 255, 255), RGB(0, 0, 255)};
    constexpr int kLastHue = 4;
    const int stepsPerHue = std::max(bandCount / kLastHue, 1);
    // For 12 bands there are 3 steps per hue; band 4 is then one step from yellow to green, with
    // red at 255 - 255 / 3 = 170.
    band = std::clamp(band, 0, kLastHue * stepsPerHue);

    const COLORREF from = kHues[band / stepsPerHue];
    // The last hue has no successor, so it blends with itself instead of reading past the array.
    const COLORREF to = kHues[std::min(band / stepsPerHue + 1, kLastHue)];
    const auto blend = [=](int start, int end) { return start + band % stepsPerHue * (end - start) / stepsPerHue; };
    return RGB(blend(GetRValue(from), GetRValue(to)), blend(GetGValue(from), GetGValue(to)),
               blend(GetBValue(from), GetBValue(to)));
}

int BandOfValue(double value, double min, double max)
{
    // A range without width would make the division below meaningless, so every value then gets
    // the last band.
    if (max - min < kTolerance)
        return kColorBands - 1;
    return std::clamp(Truncate((value - min) / ((max - min) / kColorBands)), 0, kColorBands - 1);
}

} // namespace zyr
