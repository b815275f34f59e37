// The device context: devices, mapping, lines, shapes and copying of pictures.

#include "graphics/dc.h"

#include "graphics/detail/figure.h"
#include "graphics/detail/raster_surface.h"
#include "graphics/surface.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace page = zyr::page;

namespace {

/// Millimetres per logical unit of a mode from MM_LOMETRIC to MM_TWIPS.
double UnitSize(int mapMode)
{
    // Relies on the consecutive numbers of the modes: MM_TWIPS is 6, so it takes the entry at 4.
    // Other modes would index outside the table.
    constexpr double sizes[] = {0.1, 0.01, 0.254, 0.0254, 25.4 / 1440};
    return sizes[mapMode - MM_LOMETRIC];
}

/// A plain pen keeps its pattern only while it is at most one pixel wide. That pixel is the screen's on every device,
/// the one in which the surfaces count the patterns of thin pens: a metafile's pixels are larger than a bitmap's, and
/// the same drawing must keep the same lines dashed in both.
page::Stroke StrokeOf(const CPen& pen, double scale, double pixelSize)
{
    const double width = pen.Width() * std::abs(scale);
    // On a device whose pixels are twice as large as the screen's, a pen one pixel wide counts as
    // 2 and becomes solid. Geometric pens keep their style at any width.
    const bool mayBeDashed = pen.IsGeometric() || zyr::Round(width * pixelSize / zyr::kScreenPixelSize) <= 1;
    return {pen.Color(), width, mayBeDashed ? pen.Style() : PS_SOLID, pen.EndCap()};
}

/// An arc in logical units as it appears on a page whose axes may be reversed.
page::Arc Mirrored(page::Arc arc, bool reversesX, bool reversesY)
{
    // Reversing x takes 30 degrees to 150, reversing y takes it to -30. Each reversal also flips
    // the sense of turning, so two of them cancel and the sweep keeps its sign.
    if (reversesX)
        arc.start = 180 - arc.start;
    if (reversesY)
        arc.start = -arc.start;
    if (reversesX != reversesY)
        arc.sweep = -arc.sweep;
    return arc;
}

/// One axis of a copy between two areas.
struct BlitAxis {
    /// Narrows both areas to the part of the source that lies within its bitmap.
    BlitAxis(double sourceFrom, double sourceTo, int sourceSize, double targetFrom, double targetTo)
    {
        const int from = zyr::Round(sourceFrom);
        const int to = zyr::Round(sourceTo);
        // An area wholly outside the bitmap has both ends clamped to the same edge, which makes
        // the axis empty.
        sourceLow = std::clamp(std::min(from, to), 0, sourceSize);
        sourceHigh = std::clamp(std::max(from, to), 0, sourceSize);
        if (IsEmpty())
            return;
        // The divisor is not 0 here: equal ends would have made the axis empty above. The factor
        // 1.0 moves the subtraction to double, where it cannot overflow.
        const double scale = (targetTo - targetFrom) / (1.0 * to - from);
        // The target shrinks in proportion to what was cut from the source. Source -5 to 5 onto
        // target 0 to 20 has scale 2; the source is cut to 0 to 5, and the target to 10 to 20.
        const double ends[] = {targetFrom + (1.0 * sourceLow - from) * scale,
                               targetFrom + (1.0 * sourceHigh - from) * scale};
        std::tie(targetLow, targetHigh) = std::minmax(ends[0], ends[1]);
        // Both ranges are now sorted, so only this flag still tells that they ran in opposite
        // directions. If both ran backwards, the scale is positive and nothing is mirrored.
        isMirrored = scale < 0;
    }

    bool IsEmpty() const { return sourceLow == sourceHigh; }

    int sourceLow = 0;
    int sourceHigh = 0;
    double targetLow = 0;
    double targetHigh = 0;
    bool isMirrored = false;
};

void Mirror(CBitmap& bitmap, bool leftToRight, bool topToBottom)
{
    const std::span<std::uint32_t> pixels = bitmap.Pixels();
    if (topToBottom)
        std::ranges::reverse(pixels); // a half turn, which also swaps left and right
    // After the half turn the rows must be reversed again, unless a left-to-right mirror was
    // wanted too. Without the half turn this is the left-to-right mirror itself.
    if (leftToRight != topToBottom) {
        for (std::size_t row = 0; row < pixels.size(); row += bitmap.Width())
            std::ranges::reverse(pixels.subspan(row, bitmap.Width()));
    }
}

} // namespace

CDC::CDC() = default;
CDC::~CDC() = default;

void CDC::Open(std::shared_ptr<zyr::Surface> surface, double pixelSize, zyr::TextMetrics metrics)
{
    m_surface = std::move(surface);
    // Replaces the whole state, so the drawing objects, mapping, position and text settings return
    // to their defaults.
    m_state = {.pixelSize = pixelSize, .outputMetrics = metrics, .attributeMetrics = metrics};
}

void CDC::CreateCompatibleDC(const CDC* other)
{
    if (other)
        Open(nullptr, other->m_state.pixelSize, other->m_state.outputMetrics);
    else
        DeleteDC();
    // Must follow Open, which clears the flag, and without it SelectObject refuses bitmaps.
    m_state.isMemory = true;
}

void CDC::DeleteDC()
{
    Open(nullptr, zyr::kScreenPixelSize);
}

void CDC::SetAttribDC(const CDC* other)
{
    // Takes the attribute metrics of `other`, so a choice made there earlier carries over. Only
    // the value is kept; `other` need not outlive this context.
    m_state.attributeMetrics = other ? other->m_state.attributeMetrics : m_state.outputMetrics;
}

CBitmap CDC::SelectObject(const CBitmap& bitmap)
{
    if (!m_state.isMemory)
        return {};
    m_surface = bitmap.IsEmpty() ? nullptr : std::make_shared<zyr::detail::RasterSurface>(bitmap);
    // The copy is made before the exchange because `bitmap` may be the current one, as
    // GetCurrentBitmap returns it, and the exchange moves out of that before it assigns.
    return std::exchange(m_state.bitmap, CBitmap(bitmap));
}

int CDC::SetMapMode(int mode)
{
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC)
        return 0;
    // MM_ISOTROPIC and MM_ANISOTROPIC have no branch: they start with the extents of the mode
    // before, until the caller sets others.
    if (mode == MM_TEXT) {
        // An empty Pair is (1, 1), so one unit is one pixel.
        m_state.windowExtent = m_state.viewportExtent = {};
    } else if (mode <= MM_TWIPS) {
        // The ratio of the extents is the number of pixels per unit. For MM_LOMETRIC on the screen
        // it is 0.1 / 0.2646, about 0.378; the minus sign makes y point up.
        m_state.windowExtent = {m_state.pixelSize, -m_state.pixelSize};
        m_state.viewportExtent = {UnitSize(mode), UnitSize(mode)};
    }
    return std::exchange(m_state.mapMode, mode);
}

void CDC::SetWindowExt(int cx, int cy)
{
    SetExtent(m_state.windowExtent, cx, cy);
}

void CDC::SetViewportExt(int cx, int cy)
{
    SetExtent(m_state.viewportExtent, cx, cy);
}

std::optional<CRect> CDC::GetClientArea() const
{
    if (m_state.bitmap.IsEmpty())
        return std::nullopt;
    // The inverse of ToPage. In MM_LOMETRIC with the origin at 0, a bitmap 96 pixels high has its
    // bottom edge at -254, so the bottom may be less than the top.
    const auto toLogical = [this, scale = Scale()](double x, double y) {
        return CPoint(zyr::Round(x / scale.x + m_state.windowOrigin.x),
                      zyr::Round(y / scale.y + m_state.windowOrigin.y));
    };
    return CRect(toLogical(0, 0), toLogical(m_state.bitmap.Width(), m_state.bitmap.Height()));
}

void CDC::SetExtent(Pair& extent, int cx, int cy) const
{
    // Refusing 0 keeps Scale from dividing by zero, and the inverse mapping in GetClientArea as
    // well.
    if (m_state.mapMode >= MM_ISOTROPIC && cx != 0 && cy != 0)
        extent = {1.0 * cx, 1.0 * cy};
}

CDC::Pair CDC::Scale() const
{
    const Pair scale{m_state.viewportExtent.x / m_state.windowExtent.x,
                     m_state.viewportExtent.y / m_state.windowExtent.y};
    if (m_state.mapMode != MM_ISOTROPIC)
        return scale;
    // Both axes take the smaller size but keep their own direction: (2, -3) becomes (2, -2).
    const double smaller = std::min(std::abs(scale.x), std::abs(scale.y));
    return {std::copysign(smaller, scale.x), std::copysign(smaller, scale.y)};
}

page::Point CDC::ToPage(double x, double y) const
{
    const Pair scale = Scale();
    return {(x - m_state.windowOrigin.x) * scale.x, (y - m_state.windowOrigin.y) * scale.y};
}

page::Box CDC::ToPage(double x1, double y1, double x2, double y2) const
{
    // The corners are mapped first, since a negative scale can change which of them is left or
    // upper.
    const page::Point corners[] = {ToPage(x1, y1), ToPage(x2, y2)};
    return zyr::detail::BoxAround(corners);
}

std::vector<page::Point> CDC::ToPage(std::span<const CPoint> points) const
{
    std::vector<page::Point> mapped(points.size());
    std::ranges::transform(points, mapped.begin(), [this](CPoint point) { return ToPage(point.x, point.y); });
    return mapped;
}

// Completes a shape with the current pen and brush. A null pen leaves the stroke unset and a
// hollow brush the fill; with neither, nothing is drawn.
template <class Shape>
void CDC::DrawClosed(Shape shape)
{
    if (HasPen())
        shape.stroke = StrokeOf(m_state.pen, Scale().x, m_state.pixelSize);
    if (!m_state.brush.IsHollow())
        shape.fill = m_state.brush.Color();
    if (m_surface && (shape.stroke || shape.fill))
        m_surface->Draw(shape);
}

void CDC::LineTo(CPoint point)
{
    // The elements of a braced list are evaluated in order, so MoveTo gives the old position for
    // the first point. The position moves even when nothing can be drawn.
    const CPoint ends[] = {MoveTo(point), point};
    Polyline(ends);
}

void CDC::Polyline(std::span<const CPoint> points)
{
    // HasPen also checks that there is a surface, so the call through the pointer needs no test of
    // its own.
    if (HasPen() && points.size() > 1)
        m_surface->Draw(page::Polyline{ToPage(points), StrokeOf(m_state.pen, Scale().x, m_state.pixelSize)});
}

void CDC::Polygon(std::span<const CPoint> points)
{
    if (points.size() > 1)
        DrawClosed(page::Polygon{ToPage(points)});
}

void CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    DrawClosed(page::Rectangle{ToPage(x1, y1, x2, y2)});
}

void CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    DrawClosed(page::Ellipse{ToPage(x1, y1, x2, y2)});
}

void CDC::AngleArc(int x, int y, int radius, double startAngle, double sweepAngle)
{
    // The sum is infinite or not a number whenever one of the angles is, so one test covers both.
    if (radius < 0 || !std::isfinite(startAngle + sweepAngle))
        return;
    const auto pointAt = [&](double angle) {
        const page::Point direction = zyr::detail::Direction(angle);
        return CPoint(zyr::Round(x + radius * direction.x), zyr::Round(y + radius * direction.y));
    };

    // Callers move to the start of the arc by their own rounding; a line that short would only blot a wide arc.
    const CPoint lead = pointAt(startAngle) - m_state.position;
    // A difference of one unit on both axes is about 1.41 and draws no line; two units on one axis
    // do.
    if (std::hypot(lead.x, lead.y) > 1.5)
        LineTo(pointAt(startAngle));
    // Comes before the pen check so that the position reaches the end of the arc even when nothing
    // is drawn.
    MoveTo(pointAt(startAngle + sweepAngle));
    if (!HasPen())
        return;

    const Pair scale = Scale();
    // The radii are positive and the angles still logical; Mirrored then accounts for reversed
    // axes. A start of 450 becomes 90, and a sweep of -400 becomes -360, one full turn.
    const page::Arc arc{.center = ToPage(x, y),
                        .radiusX = radius * std::abs(scale.x),
                        .radiusY = radius * std::abs(scale.y),
                        .start = std::fmod(startAngle, 360),
                        .sweep = std::clamp(sweepAngle, -360.0, 360.0),
                        .stroke = StrokeOf(m_state.pen, scale.x, m_state.pixelSize)};
    // With y up, a start of 90 turns into -90, since the logical point y - radius then lies below
    // the centre on the page.
    m_surface->Draw(Mirrored(arc, scale.x < 0, scale.y < 0));
}

void CDC::SetPixel(int x, int y, COLORREF color)
{
    // The last value is the width of a logical unit in pixels, but at most 1: about 0.378 in
    // MM_LOMETRIC on the screen, 1 in MM_TEXT.
    if (m_surface)
        m_surface->Draw(page::Pixel{ToPage(x, y), color, std::min(std::abs(Scale().x), 1.0)});
}

void CDC::PatBlt(int x, int y, int width, int height, DWORD operation)
{
    if (!m_surface || operation != PATCOPY || m_state.brush.IsHollow())
        return;
    // The empty stroke means no outline, whatever pen is selected. Adding in double keeps large
    // coordinates from overflowing.
    m_surface->Draw(page::Rectangle{ToPage(x, y, 1.0 * x + width, 1.0 * y + height), {}, m_state.brush.Color()});
}

bool CDC::BitBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, DWORD operation)
{
    // The sizes agree in logical units only. Each context applies its own mapping, so the picture
    // may still be stretched.
    return StretchBlt(x, y, width, height, source, sourceX, sourceY, width, height, operation);
}

bool CDC::StretchBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, DWORD operation)
{
    if (!m_surface || !source || operation != SRCCOPY)
        return false;
    // A context without a bitmap gives sides of 0 here, so both axes come out empty and the call
    // returns false.
    const CBitmap& bitmap = source->m_state.bitmap;
    const page::Point sourceFrom = source->ToPage(sourceX, sourceY);
    const page::Point sourceTo = source->ToPage(1.0 * sourceX + sourceWidth, 1.0 * sourceY + sourceHeight);
    const page::Point from = ToPage(x, y);
    const page::Point to = ToPage(1.0 * x + width, 1.0 * y + height);
    const BlitAxis across(sourceFrom.x, sourceTo.x, bitmap.Width(), from.x, to.x);
    const BlitAxis down(sourceFrom.y, sourceTo.y, bitmap.Height(), from.y, to.y);
    if (across.IsEmpty() || down.IsEmpty())
        return false;

    // The copy has pixels of its own, so mirroring leaves the source alone and a context can copy
    // from its own bitmap.
    page::Image image{bitmap.Copy({across.sourceLow, down.sourceLow, across.sourceHigh, down.sourceHigh}),
                      {across.targetLow, down.targetLow, across.targetHigh, down.targetHigh}};
    Mirror(image.bitmap, across.isMirrored, down.isMirrored);
    m_surface->Draw(image);
    return true;
}

zyr::BitmapDC::BitmapDC(int width, int height)
{
    CBitmap bitmap;
    bitmap.CreateBitmap(width, height, RGB(255, 255, 255));
    // Must come before the selection, as it resets the state and makes this a memory context. The
    // selected handle then keeps the pixels alive after the local one is gone. With a refused size
    // the bitmap is empty and the context draws nothing.
    CreateCompatibleDC(nullptr);
    SelectObject(bitmap);
}
