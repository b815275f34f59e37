// Looking at bitmaps.

#include "support/pictures.h"

#include <algorithm>

namespace zyr::test {
namespace {

// Examines bitmaps pixel by pixel, either for the bounds of what is drawn or for differences
// between two renderings. The comparison looks at each differing pixel channel by channel and
// searches a small square of the other picture for a value that is not its opposite. Only a dark
// value against a light one is opposite, so greys match everything.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kReach = 2;
constexpr int kDark = 100;
constexpr int kLight = 235;

bool IsOpposite(int value, int other)
{
    return (value < kDark && other > kLight) || (value > kLight && other < kDark);
}

bool HasMatch(const CBitmap& other, int x, int y, int shift, int value)
{
    for (int dy = -kReach; dy <= kReach; ++dy) {
        for (int dx = -kReach; dx <= kReach; ++dx) {
            const COLORREF color = other.GetPixel(x + dx, y + dy);
            // With a value of 0, a neighbour of 235 still matches and one of 236 does not. Places
            // that give CLR_INVALID never match.
            if (color != CLR_INVALID && !IsOpposite(value, color >> shift & 0xFF))
                return true;
        }
    }
    return false;
}

int CountUnmatched(const CBitmap& bitmap, const CBitmap& other)
{
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const COLORREF color = bitmap.GetPixel(x, y);
            // Each channel may find its match at a different neighbour.
            const auto isMatched = [&](int shift) { return HasMatch(other, x, y, shift, color >> shift & 0xFF); };
            count += color != other.GetPixel(x, y) && !(isMatched(0) && isMatched(8) && isMatched(16));
        }
    }
    return count;
}

} // namespace

CRect InkBox(const CBitmap& bitmap)
{
    // Starts inside out, so that the first ink pixel sets all sides: one at (3, 5) alone gives 3,
    // 5, 4, 6. Right and bottom are exclusive.
    CRect box(bitmap.Width(), bitmap.Height(), 0, 0);
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.GetPixel(x, y) != kWhite)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
        }
    }
    return box.IsRectEmpty() ? CRect() : box;
}

int CountStrayPixels(const CBitmap& a, const CBitmap& b)
{
    // Both directions are needed: a thin line missing from one picture shows only from the other,
    // since white pixels find white beside the line.
    return CountUnmatched(a, b) + CountUnmatched(b, a);
}

} // namespace zyr::test
