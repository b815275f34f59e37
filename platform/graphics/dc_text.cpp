// The device context: measuring and placing of text.

#include "graphics/dc.h"

#include "graphics/detail/figure.h"
#include "graphics/detail/text_shaper.h"
#include "graphics/surface.h"

#include <cmath>
#include <numbers>

namespace page = zyr::page;

/// In logical units.
struct CDC::TextSize {
    double width = 0;
    double height = 0;
    double baseline = 0; ///< as a fraction of the height

    CSize Rounded() const { return {zyr::Round(width), zyr::Round(height)}; }
};

namespace {

constexpr double kDefaultCellPixels = 16;
// Measured in ems, as the metrics of real fonts are, so Measure can treat both alike.
constexpr zyr::detail::FaceMetrics kFixedMetrics{.ascent = 0.8, .cellHeight = 1, .letterWidth = 0.5};

double Fraction(bool isMiddle, bool isEnd)
{
    return isMiddle ? 0.5 : isEnd ? 1 : 0;
}

} // namespace

CDC::TextSize CDC::Measure(const CString& text, zyr::TextMetrics metrics) const
{
    const LOGFONT& font = m_state.font.GetLogFont();
    zyr::detail::FaceMetrics face = kFixedMetrics;
    // Four characters count as 2 ems; with a font height of 20 the text is 40 wide.
    double widthInEms = text.GetLength() * face.letterWidth;
    if (metrics == zyr::TextMetrics::Real) {
        const zyr::detail::ShapedText& shaped = zyr::detail::Shape(font, text);
        face = shaped.metrics;
        widthInEms = shaped.width;
    }

    // A positive height is that of the cell, a negative one that of the em: -10 with a cell of 1.2
    // ems gives 12. Zero means 16 device pixels, turned into logical units by the current scale.
    const double height = font.lfHeight > 0   ? font.lfHeight
                          : font.lfHeight < 0 ? font.lfHeight * -face.cellHeight
                                              : kDefaultCellPixels / std::abs(Scale().y);
    // A font width is that of a letter: 6 with letters of 0.5 em makes the em 12 wide, whatever
    // the height.
    const double emWidth = font.lfWidth != 0 ? std::abs(font.lfWidth / face.letterWidth) : height / face.cellHeight;
    return {widthInEms * emWidth, height, face.ascent / face.cellHeight};
}

CSize CDC::GetTextExtentPoint32W(const CString& text) const
{
    return Measure(text, m_state.attributeMetrics).Rounded();
}

CSize CDC::GetOutputTextExtent(const CString& text) const
{
    return Measure(text, m_state.outputMetrics).Rounded();
}

void CDC::TextOutW(int x, int y, const CString& text)
{
    const TextSize size = Measure(text, m_state.outputMetrics);
    // TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM. So the bits are
    // masked out and compared as whole values; testing single bits would confuse them.
    const UINT horizontal = m_state.textAlign & TA_CENTER;
    const UINT vertical = m_state.textAlign & TA_BASELINE;
    PlaceText(text, size, ToPage(x, y), Fraction(horizontal == TA_CENTER, horizontal == TA_RIGHT),
              vertical == TA_BASELINE ? size.baseline : Fraction(false, vertical == TA_BOTTOM));
}

void CDC::DrawText(const CString& text, const CRect& rect, UINT format)
{
    const page::Box box = ToPage(rect.left, rect.top, rect.right, rect.bottom);
    const double across = format & DT_CENTER ? 0.5 : 0;
    const double down = format & DT_VCENTER ? 0.5 : 0;
    // The same fractions apply to the rectangle and to the text, so 0.5 puts the middle of one on
    // the middle of the other. The text alignment of the context plays no part.
    const page::Point anchor{box.left + across * box.Width(), box.top + down * box.Height()};
    PlaceText(text, Measure(text, m_state.outputMetrics), anchor, across, down);
}

void CDC::PlaceText(const CString& text, const TextSize& size, page::Point anchor, double across, double down)
{
    if (!m_surface || text.IsEmpty())
        return;
    const LOGFONT& font = m_state.font.GetLogFont();
    const Pair scale = Scale();
    // The escapement is in tenths of a degree: 900 is a quarter turn.
    const page::Point direction = zyr::detail::Direction(font.lfEscapement / 10.0);
    // The length of this vector is the number of pixels per logical unit along the line of text.
    // The height uses the direction at right angles instead, so with unequal scales a quarter turn
    // swaps the two factors.
    const page::Point along{direction.x * scale.x, direction.y * scale.y};

    page::Text placed{.text = text,
                      .position = anchor,
                      .width = size.width * std::hypot(along.x, along.y),
                      .height = size.height * std::hypot(direction.y * scale.x, direction.x * scale.y),
                      .angle = std::atan2(-along.y, along.x) / std::numbers::pi * 180,
                      .font = font,
                      .color = m_state.textColor};
    // Steps back from the anchor along the turned axes of the text. It needs the width, height and
    // angle set above, so it cannot be part of the initialiser.
    placed.position = zyr::detail::PointOfText(placed, -across * placed.width, -down * placed.height);
    if (m_state.backMode == OPAQUE)
        placed.background = m_state.backColor;
    m_surface->Draw(placed);
}
