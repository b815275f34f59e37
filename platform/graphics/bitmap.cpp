// Pictures in memory.

#include "graphics/bitmap.h"

#include <algorithm>

namespace {

/// Turns a colour into a pixel, and back.
std::uint32_t SwapRedAndBlue(std::uint32_t value)
{
    // A COLORREF keeps red in its lowest byte, a stored pixel keeps blue there. The swap is its
    // own inverse, so both directions share it: 0x0000FF becomes 0xFF0000 and back.
    return RGB(GetBValue(value), GetGValue(value), GetRValue(value));
}

} // namespace

bool CBitmap::CreateBitmap(int width, int height, COLORREF color)
{
    // Comes before the size check so that a refused size leaves the handle empty. Other handles to
    // the old pixels keep them.
    DeleteObject();
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return false;
    m_pixels = std::make_shared_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(width) * height);
    m_width = width;
    m_height = height;
    // The allocation leaves the pixels uninitialised, so this fill must cover them all.
    std::ranges::fill(Pixels(), SwapRedAndBlue(color));
    return true;
}

COLORREF CBitmap::GetPixel(int x, int y) const
{
    return Contains(x, y) ? SwapRedAndBlue(m_pixels[y * m_width + x]) : CLR_INVALID;
}

void CBitmap::SetPixel(int x, int y, COLORREF color)
{
    if (Contains(x, y))
        m_pixels[y * m_width + x] = SwapRedAndBlue(color);
}

CBitmap CBitmap::Copy(const CRect& area) const
{
    // An area wholly outside gives a side below 1, which CreateBitmap refuses, so the copy stays
    // empty.
    const CRect kept(std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, m_width),
                     std::min(area.bottom, m_height));
    CBitmap copy;
    if (!m_pixels || !copy.CreateBitmap(kept.Width(), kept.Height()))
        return copy;
    for (int y = 0; y < copy.m_height; ++y)
        std::copy_n(&m_pixels[(kept.top + y) * m_width + kept.left], copy.m_width, &copy.m_pixels[y * copy.m_width]);
    return copy;
}
