// A painter with a recording context, for the screen and for a metafile.

#pragma once

#include "graphics/recording.h"
#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Picture = std::vector<std::string>;

inline constexpr COLORREF kRed = 0x0000FF;
inline constexpr COLORREF kGreen = 0x00FF00;

/// With the metafile switch the context's y grows upwards, so both targets must record the same page.
/// A character is half as wide as it is high.
class Sheet : public testing::TestWithParam<bool> {
protected:
    Sheet();

    /// The device y of a page y.
    static int Y(int y) { return GetParam() ? -y : y; }
    static CPoint At(int x, int y) { return {x, Y(y)}; }

    /// Empties the record and gives one line of words for each primitive, without the end pixels of thin lines.
    Picture Take();

    zyr::RecordingDC dc;
    CZyrDrawBase_DrawFunc painter;
};

#define ZYR_ON_BOTH_TARGETS(Suite)                                                                                     \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Bool(),                                                                 \
                             [](const auto& run) { return run.param ? "Metafile" : "Screen"; })
