// The device context, through which everything is drawn.

#pragma once

#include "framework/cstring.h"
#include "framework/geometry.h"
#include "framework/types.h"
#include "graphics/bitmap.h"
#include "graphics/objects.h"

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// Mapping modes. The five of a fixed physical unit have y up.
inline constexpr int MM_TEXT = 1;        ///< device pixels, y down
inline constexpr int MM_LOMETRIC = 2;    ///< 0.1 mm
inline constexpr int MM_HIMETRIC = 3;    ///< 0.01 mm
inline constexpr int MM_LOENGLISH = 4;   ///< 0.01 inch
inline constexpr int MM_HIENGLISH = 5;   ///< 0.001 inch
inline constexpr int MM_TWIPS = 6;       ///< 1/1440 inch
inline constexpr int MM_ISOTROPIC = 7;   ///< the smaller ratio of viewport extent to window extent, on both axes
inline constexpr int MM_ANISOTROPIC = 8; ///< each axis has its own ratio

// Background modes of text.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Text alignment: one horizontal and one vertical value, joined by |.
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;

// Formats of CDC::DrawText. What is not centred starts at the left, or at the top.
inline constexpr UINT DT_CENTER = 1;
inline constexpr UINT DT_VCENTER = 4;
inline constexpr UINT DT_SINGLELINE = 0x20;

// Raster operations; copying is the only kind.
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD PATCOPY = 0x00F00021;

namespace zyr {

class Surface;

namespace page {
struct Point;
struct Box;
} // namespace page

/// Millimetres per pixel of the screen, which has 96 pixels per inch.
inline constexpr double kScreenPixelSize = 25.4 / 96;

/// How a context measures text.
enum class TextMetrics {
    Real,  ///< by the installed fonts, unhinted, and so alike on every device and at every scale
    Fixed, ///< every character is as wide as the font's width, or half its height; the baseline is 0.8 down the cell
};

} // namespace zyr

/// Keeps the drawing state and turns calls in logical units into primitives for its surface.
///
/// A new CDC is the screen without a display: it measures text and draws nothing. What it shall draw on is chosen by
/// CreateCompatibleDC and a bitmap, or by a derived class: zyr::BitmapDC, CMetaFileDC, zyr::PrinterDC,
/// zyr::RecordingDC. It starts in MM_TEXT with a black pen, a white brush, and black text on opaque white that is
/// aligned top-left. Every Set and Select call returns the previous value.
class CDC {
public:
    CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    /// Starts afresh as a memory context, which draws on the bitmap selected into it. It has the pixel size and text
    /// metrics of `other`, or of the screen if that is null.
    void CreateCompatibleDC(const CDC* other);
    /// Lets go of the surface and returns to the start state.
    void DeleteDC();
    /// From now on GetTextExtentPoint32W measures as `other` does; null goes back to the output device.
    void SetAttribDC(const CDC* other);
    /// Null when the context draws on nothing.
    zyr::Surface* GetSurface() const { return m_surface.get(); }
    /// Millimetres per device pixel.
    double GetPixelSize() const { return m_state.pixelSize; }

    CPen SelectObject(const CPen& pen) { return std::exchange(m_state.pen, pen); }
    CBrush SelectObject(const CBrush& brush) { return std::exchange(m_state.brush, brush); }
    CFont SelectObject(const CFont& font) { return std::exchange(m_state.font, font); }
    /// Only a memory context takes a bitmap; any other returns an empty one.
    CBitmap SelectObject(const CBitmap& bitmap);
    const CPen& GetCurrentPen() const { return m_state.pen; }
    const CBrush& GetCurrentBrush() const { return m_state.brush; }
    const CFont& GetCurrentFont() const { return m_state.font; }
    const CBitmap& GetCurrentBitmap() const { return m_state.bitmap; }

    /// Keeps the window origin. An unknown mode changes nothing and gives 0.
    int SetMapMode(int mode);
    int GetMapMode() const { return m_state.mapMode; }
    /// The logical point that lies on the top-left corner of the device.
    CPoint SetWindowOrg(int x, int y) { return std::exchange(m_state.windowOrigin, CPoint(x, y)); }
    /// Extents count only in MM_ISOTROPIC and MM_ANISOTROPIC, and only when neither side is 0.
    void SetWindowExt(int cx, int cy);
    void SetViewportExt(int cx, int cy);
    /// The logical coordinates of the edges of the window or bitmap that the context draws on; none on other devices.
    std::optional<CRect> GetClientArea() const;

    CPoint MoveTo(int x, int y) { return MoveTo(CPoint(x, y)); }
    CPoint MoveTo(CPoint point) { return std::exchange(m_state.position, point); }
    CPoint GetCurrentPosition() const { return m_state.position; }
    /// A line one pixel wide leaves out its last pixel.
    void LineTo(int x, int y) { LineTo(CPoint(x, y)); }
    void LineTo(CPoint point);
    void Polyline(std::span<const CPoint> points);
    /// Filled by the even-odd rule.
    void Polygon(std::span<const CPoint> points);
    /// The corners of a box may come in any order; its right and bottom pixels are left out.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    /// Draws a line from the current position to the start of the arc, then the arc, and moves to its end. The point
    /// at a degrees is (x + radius cos a, y - radius sin a) in every mapping mode.
    void AngleArc(int x, int y, int radius, double startAngle, double sweepAngle);
    void SetPixel(int x, int y, COLORREF color);

    /// Fills with the brush; the width and the height may be negative.
    void PatBlt(int x, int y, int width, int height, DWORD operation = PATCOPY);
    /// Copy from the bitmap of a memory context, whose own mapping applies to the source area. The picture is mirrored
    /// along an axis on which the two areas run in opposite directions. False when there is nothing to copy.
    bool BitBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY,
                DWORD operation = SRCCOPY);
    bool StretchBlt(int x, int y, int width, int height, const CDC* source, int sourceX, int sourceY, int sourceWidth,
                    int sourceHeight, DWORD operation = SRCCOPY);

    COLORREF SetTextColor(COLORREF color) { return std::exchange(m_state.textColor, color); }
    COLORREF SetBkColor(COLORREF color) { return std::exchange(m_state.backColor, color); }
    int SetBkMode(int mode) { return std::exchange(m_state.backMode, mode); }
    UINT SetTextAlign(UINT alignment) { return std::exchange(m_state.textAlign, alignment); }
    COLORREF GetTextColor() const { return m_state.textColor; }
    COLORREF GetBkColor() const { return m_state.backColor; }
    int GetBkMode() const { return m_state.backMode; }
    UINT GetTextAlign() const { return m_state.textAlign; }

    /// Draws one line of text at the point that the text alignment names. Glyphs are never mirrored.
    void TextOutW(int x, int y, const CString& text);
    /// Draws one line of text placed in a rectangle, whose corners may come in any order. It is not cut off.
    void DrawText(const CString& text, const CRect& rect, UINT format);
    /// The positive, unturned logical size of a text in the selected font, blanks included, on the attribute context.
    CSize GetTextExtentPoint32W(const CString& text) const;
    /// The same on the output device.
    CSize GetOutputTextExtent(const CString& text) const;

    /// Begin and finish a printed page. Negative on failure, and so on any device without pages.
    virtual int StartPage() { return -1; }
    virtual int EndPage() { return -1; }

protected:
    /// Starts afresh on a device with pixels of `pixelSize` millimetres.
    void Open(std::shared_ptr<zyr::Surface> surface, double pixelSize,
              zyr::TextMetrics metrics = zyr::TextMetrics::Real);
    /// Changes the surface and keeps the state.
    void SetSurface(std::shared_ptr<zyr::Surface> surface) { m_surface = std::move(surface); }

private:
    struct Pair {
        double x = 1;
        double y = 1;
    };

    struct State {
        double pixelSize = zyr::kScreenPixelSize;
        zyr::TextMetrics outputMetrics = zyr::TextMetrics::Real;
        zyr::TextMetrics attributeMetrics = zyr::TextMetrics::Real;
        bool isMemory = false;
        CPen pen;
        CBrush brush;
        CFont font;
        CBitmap bitmap;
        int mapMode = MM_TEXT;
        CPoint windowOrigin;
        Pair windowExtent;
        Pair viewportExtent;
        CPoint position;
        COLORREF textColor = 0;
        COLORREF backColor = 0xFFFFFF;
        int backMode = OPAQUE;
        UINT textAlign = TA_LEFT | TA_TOP;
    };

    struct TextSize;

    /// Device pixels per logical unit, signed.
    Pair Scale() const;
    zyr::page::Point ToPage(double x, double y) const;
    zyr::page::Box ToPage(double x1, double y1, double x2, double y2) const;
    std::vector<zyr::page::Point> ToPage(std::span<const CPoint> points) const;
    void SetExtent(Pair& extent, int cx, int cy) const;
    bool HasPen() const { return m_surface && m_state.pen.Style() != PS_NULL; }
    template <class Shape>
    void DrawClosed(Shape shape);

    TextSize Measure(const CString& text, zyr::TextMetrics metrics) const;
    /// `across` and `down` are the fractions of the text's box that lie left of and above the anchor.
    void PlaceText(const CString& text, const TextSize& size, zyr::page::Point anchor, double across, double down);

    std::shared_ptr<zyr::Surface> m_surface;
    State m_state;
};

namespace zyr {

/// Selects a pen, brush, font or bitmap until the end of the scope: `zyr::Selection pen(dc, CPen(PS_DOT, 1, red));`
template <class Object>
class [[nodiscard]] Selection {
public:
    Selection(CDC& dc, const Object& object) : m_dc(dc), m_previous(dc.SelectObject(object)) {}
    Selection(CDC* dc, const Object& object) : Selection(*dc, object) {}
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection() { m_dc.SelectObject(m_previous); }

private:
    CDC& m_dc;
    Object m_previous;
};

/// A context on a white bitmap of its own, with the pixels of the screen.
class BitmapDC : public CDC {
public:
    BitmapDC(int width, int height);

    const CBitmap& Bitmap() const { return GetCurrentBitmap(); }
};

} // namespace zyr
