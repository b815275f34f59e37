// Saturating conversions, colours, and whole-number geometry.
#include "framework/convert.h"
#include "framework/geometry.h"
#include "framework/types.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Convert, TruncatesAndRoundsWithinTheIntRange)
{
    // Halves round away from zero, values out of range stop at the nearest limit and NaN gives 0.
    // For 0.49999999999999994, adding 0.5 and cutting off would wrongly give 1, as the sum itself
    // rounds to 1.0.
    const struct {
        double value;
        int truncated;
        int rounded;
    } cases[] = {{2.5, 2, 3},
                 {-2.5, -2, -3},
                 {-2.4, -2, -2},
                 {0.49999999999999994, 0, 0},
                 {2147483646.7, INT_MAX - 1, INT_MAX},
                 {1e300, INT_MAX, INT_MAX},
                 {-HUGE_VAL, INT_MIN, INT_MIN},
                 {NAN, 0, 0}};
    for (const auto& [value, truncated, rounded] : cases) {
        EXPECT_EQ(zyr::Truncate(value), truncated) << value;
        EXPECT_EQ(zyr::Round(value), rounded) << value;
    }
}

TEST(Color, HasRedInTheLowByte)
{
    // Each part is cut to its low byte, so 0x133 counts as 0x33.
    EXPECT_EQ(RGB(0x11, 0x22, 0x133), 0x332211U);
    EXPECT_EQ(RGB(GetBValue(0x332211), GetGValue(0x332211), GetRValue(0x332211)), 0x112233U);
}

TEST(CRect, IsNormalisedDeflatedAndMoved)
{
    CRect rect(30, 40, 10, 20);
    EXPECT_TRUE(rect.IsRectEmpty());
    // The rectangle becomes (10, 20, 30, 40), then (11, 22, 29, 38), and the move takes 10 off
    // both x values.
    rect.NormalizeRect();
    rect.DeflateRect(1, 2);
    rect.OffsetRect(-10, 0);
    EXPECT_EQ(rect, CRect(1, 22, 19, 38));
}

TEST(CRect, NeverOverflows)
{
    CRect rect(INT_MIN, INT_MAX - 2, INT_MAX, INT_MAX);
    EXPECT_EQ(rect.Width(), INT_MAX);
    EXPECT_EQ(rect.CenterPoint(), CPoint(0, INT_MAX - 1));
    // Only the top has room to move by 5; the other sides stay at their limits.
    rect.InflateRect(5, 5);
    EXPECT_EQ(rect, CRect(INT_MIN, INT_MAX - 7, INT_MAX, INT_MAX));
}

} // namespace
