// The colours of result diagrams.

#include "zyrdrawbase/frame/color_bands.h"

#include <gtest/gtest.h>

using namespace zyr;

namespace {

TEST(ColorBands, RunFromRedToBlueInThirdsOfAHue)
{
    // A COLORREF keeps red in its lowest byte, so 0x0000FF is red, and one step is 0x55, a third
    // of 0xFF.
    const COLORREF expected[kColorBands] = {0x0000FF, 0x0055FF, 0x00AAFF, 0x00FFFF, 0x00FFAA, 0x00FF55, 0x00FF00,
                                            0x55FF00, 0xAAFF00, 0xFFFF00, 0xFFAA00, 0xFF5500, 0xFF0000};
    for (int band = 0; band < kColorBands; ++band)
        EXPECT_EQ(BandColor(band), expected[band]) << band;
}

TEST(ColorBands, EveryValueHasABand)
{
    const struct {
        double value, min, max;
        int band;
    } cases[] = {{-30, -30, 100, 0}, {-20.1, -30, 100, 0}, {-20, -30, 100, 1}, {100, -30, 100, 12},
                 {-99, -30, 100, 0}, {999, -30, 100, 12},  {50, 50, 50, 12}};
    // Thirteen bands over 130 are 10 wide, so -20 opens band 1. Values outside go to the end
    // bands, and a range without width gives the last one.
    for (const auto& [value, min, max, band] : cases)
        EXPECT_EQ(BandOfValue(value, min, max), band) << value;
}

} // namespace
