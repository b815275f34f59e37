// The painter's switches, and its lines, closed shapes and bitmaps.

#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include "zyrdrawbase/paint/page_frame.h"
#include "zyrdrawbase/paint/paint_objects.h"

#include <algorithm>

using zyr::MakeBrush;
using zyr::MakePen;
using zyr::Selection;

namespace {

// Sets the painter's switches to their defaults and paints lines, boxes, ellipses, circles, rings,
// polygons, polylines and bitmaps on a device context. The overloads of a shape form a chain:
// those with a format resolve it to pen and fill, those for a single item wrap it in a span of
// one, and the one with plain values and a span does the painting. That last one returns early
// without a context or items, and selects one pen for the whole list. While m_bIsRectTrPolyDraw is
// set, boxes are painted by Draw_Polygon instead.
bool IsPoint(const T_ZYR_LINE& line)
{
    return line.x1 == line.x2 && line.y1 == line.y2;
}

// Uses whatever pen and brush are selected, so the caller decides whether the circle is filled.
// Radius 5 around (20, 20) gives the box from (15, 15) to (25, 25).
void PaintCircle(CDC& dc, const CPoint& centre, int radius)
{
    const CPoint topLeft = centre - CSize(radius, radius);
    const CPoint bottomRight = centre + CSize(radius, radius);
    dc.Ellipse(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

// A ring is filled by one stroke along its middle.
void FillDonut(CDC& dc, const T_ZYR_DONUT& donut, COLORREF color)
{
    // The pen is as wide as the ring and runs midway between the radii: 10 and 4 give a stroke of
    // 6 at radius 7, which covers 4 to 10. With an inner radius of 0 the stroke reaches the centre
    // and the ring becomes a disc.
    const int ringWidth = zyr::SaturatingSubtract(donut.radius1, donut.radius2);
    // The sum is taken in 64 bits because two large radii could overflow an int before the
    // halving.
    const int meanRadius = zyr::Saturate((std::int64_t{donut.radius1} + donut.radius2) / 2);
    // Equal radii enclose no area, yet a pen of width 0 would still draw a thin line, so they must
    // stop here.
    if (ringWidth == 0 || meanRadius == 0)
        return;
    const Selection pen(dc, MakePen(zyr::SolidLine, ringWidth, color));
    PaintCircle(dc, {donut.x, donut.y}, meanRadius);
}

// The largest centred rectangle with the picture's proportions, relative to the room's own corner.
// Both sides of the picture must be non-zero, since they are divisors; Draw_Image turns empty
// bitmaps away first.
CRect CentredFit(const CSize& picture, const CSize& room)
{
    // The tighter direction sets the scale: a picture of 200 by 100 in a room of 100 by 100 gets
    // min(0.5, 1) = 0.5, so it becomes 100 by 50 and starts at (0, 25).
    const double scale = std::min(static_cast<double>(room.cx) / picture.cx, static_cast<double>(room.cy) / picture.cy);
    const double width = picture.cx * scale;
    const double height = picture.cy * scale;
    return {CPoint(zyr::Truncate((room.cx - width) / 2.0), zyr::Truncate((room.cy - height) / 2.0)),
            CSize(zyr::Truncate(width), zyr::Truncate(height))};
}

} // namespace

// Several of these steer the painting: m_bIsEMF gives the direction of y for bitmaps, arrows and
// arcs, m_dTolerance is the least sweep at which an arc is stroked, and m_bIsRectTrPolyDraw sends
// boxes through Draw_Polygon.
void CZyrDrawBase_DrawFunc::Reset_Variables()
{
    m_bIsEMF = false;
    m_nMapMode = kDefaultMapMode;
    m_dTolerance = kDefaultTolerance;
    m_nFontAddSize_RZero = 0;
    m_bIsRectTrPolyDraw = false;
}

// The span refers to the caller's line without copying it, which is enough because the painting is
// finished when the call returns. The other single-item overloads work the same way.
void CZyrDrawBase_DrawFunc::Draw_Line(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_LINE& line) const
{
    Draw_Line(dc, format, std::span(&line, 1));
}

void CZyrDrawBase_DrawFunc::Draw_Line(CDC* dc, const T_ZYR_DRAW_FORMAT& format, std::span<const T_ZYR_LINE> lines) const
{
    // Lines need the line flag itself; unlike the closed shapes they do not fall back to the fill
    // colour when a format only fills.
    if (format.isLine)
        Draw_Line(dc, format.lineStyle, format.lineColor, format.lineWidth, lines, format.extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Line(CDC* dc, const T_ZYR_DRAW_FORMAT& format, int /*ignored*/, int x1, int y1, int x2,
                                      int y2) const
{
    Draw_Line(dc, format, T_ZYR_LINE{x1, y1, x2, y2});
}

void CZyrDrawBase_DrawFunc::Draw_Line(CDC* dc, int penStyle, COLORREF color, int width, int x1, int y1, int x2, int y2,
                                      int extPenStyle) const
{
    Draw_Line(dc, penStyle, color, width, T_ZYR_LINE{x1, y1, x2, y2}, extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Line(CDC* dc, int penStyle, COLORREF color, int width, const T_ZYR_LINE& line,
                                      int extPenStyle) const
{
    Draw_Line(dc, penStyle, color, width, std::span(&line, 1), extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Line(CDC* dc, int penStyle, COLORREF color, int width,
                                      std::span<const T_ZYR_LINE> lines, int extPenStyle) const
{
    if (!dc || lines.empty())
        return;
    const Selection pen(dc, MakePen(penStyle, width, color, extPenStyle));
    for (const T_ZYR_LINE& line : lines) {
        // A line without length is passed over here, but the second loop does not test for it, so
        // at width 1 it still shows as a single pixel.
        if (IsPoint(line))
            continue;
        dc->MoveTo(line.x1, line.y1);
        dc->LineTo(line.x2, line.y2);
    }
    // The end pixel is added only for a width of exactly 1. It is set in the pen's colour whatever
    // the pen style, so a dashed line also ends in a set pixel.
    if (width != 1)
        return;

    // LineTo leaves out the last pixel.
    for (const T_ZYR_LINE& line : lines)
        dc->SetPixel(line.x2, line.y2, color);
}

void CZyrDrawBase_DrawFunc::Draw_Rect(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_LINE& box) const
{
    Draw_Rect(dc, format, std::span(&box, 1));
}

void CZyrDrawBase_DrawFunc::Draw_Rect(CDC* dc, const T_ZYR_DRAW_FORMAT& format, std::span<const T_ZYR_LINE> boxes) const
{
    // No outline means that the format asks for neither line nor fill, and then nothing is
    // painted. The fill colour and flag still come from the format, because the outline only
    // describes the pen.
    if (const auto outline = zyr::OutlineOf(format))
        Draw_Rect(dc, outline->penStyle, outline->color, format.fillColor, format.isFill, outline->width, boxes,
                  format.extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Rect(CDC* dc, const T_ZYR_DRAW_FORMAT& format, int x1, int y1, int x2, int y2) const
{
    Draw_Rect(dc, format, T_ZYR_LINE{x1, y1, x2, y2});
}

void CZyrDrawBase_DrawFunc::Draw_Rect(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                                      int x1, int y1, int x2, int y2, int extPenStyle) const
{
    Draw_Rect(dc, penStyle, color, fillColor, isFill, width, T_ZYR_LINE{x1, y1, x2, y2}, extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Rect(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                                      const T_ZYR_LINE& box, int extPenStyle) const
{
    Draw_Rect(dc, penStyle, color, fillColor, isFill, width, std::span(&box, 1), extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Rect(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                                      std::span<const T_ZYR_LINE> boxes, int extPenStyle) const
{
    if (!dc || boxes.empty())
        return;
    // This way the boxes take the polygon's rules: an unfilled one is drawn as a closed polyline,
    // and a box shrunk to a point is not left out as it is below.
    if (m_bIsRectTrPolyDraw) {
        CArray<T_ZYR_POLYLINE> polygons;
        // The corners go round the box, so that its sides do not cross: 0, 0, 10, 5 becomes (0,
        // 0), (10, 0), (10, 5), (0, 5).
        for (const auto& [x1, y1, x2, y2] : boxes)
            polygons.Add({{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}});
        Draw_Polygon(dc, penStyle, color, fillColor, isFill, width, polygons, extPenStyle);
        return;
    }

    const Selection pen(dc, MakePen(penStyle, width, color, extPenStyle));
    const Selection brush(dc, MakeBrush(isFill, fillColor));
    for (const T_ZYR_LINE& box : boxes) {
        // Only a box with no extent in both directions is left out; one that is flat in a single
        // direction is still passed on.
        if (!IsPoint(box))
            dc->Rectangle(box.x1, box.y1, box.x2, box.y2);
    }
}

void CZyrDrawBase_DrawFunc::Draw_Ellipse(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_LINE& box) const
{
    Draw_Ellipse(dc, format, std::span(&box, 1));
}

void CZyrDrawBase_DrawFunc::Draw_Ellipse(CDC* dc, const T_ZYR_DRAW_FORMAT& format,
                                         std::span<const T_ZYR_LINE> boxes) const
{
    if (const auto outline = zyr::OutlineOf(format))
        Draw_Ellipse(dc, outline->penStyle, outline->color, format.fillColor, format.isFill, outline->width, boxes,
                     format.extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Ellipse(CDC* dc, const T_ZYR_DRAW_FORMAT& format, int x1, int y1, int x2, int y2) const
{
    Draw_Ellipse(dc, format, T_ZYR_LINE{x1, y1, x2, y2});
}

void CZyrDrawBase_DrawFunc::Draw_Ellipse(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill,
                                         int width, int x1, int y1, int x2, int y2, int extPenStyle) const
{
    Draw_Ellipse(dc, penStyle, color, fillColor, isFill, width, T_ZYR_LINE{x1, y1, x2, y2}, extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Ellipse(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill,
                                         int width, const T_ZYR_LINE& box, int extPenStyle) const
{
    Draw_Ellipse(dc, penStyle, color, fillColor, isFill, width, std::span(&box, 1), extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Ellipse(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill,
                                         int width, std::span<const T_ZYR_LINE> boxes, int extPenStyle) const
{
    if (!dc || boxes.empty())
        return;
    const Selection pen(dc, MakePen(penStyle, width, color, extPenStyle));
    // Without a fill the ellipse takes the brush that the context already has, not a hollow one as
    // boxes and circles do. Its inside therefore depends on what the caller has selected.
    const Selection brush(dc, isFill ? CBrush(fillColor) : dc->GetCurrentBrush());
    for (const T_ZYR_LINE& box : boxes) {
        if (!IsPoint(box))
            dc->Ellipse(box.x1, box.y1, box.x2, box.y2);
    }
}

void CZyrDrawBase_DrawFunc::Draw_Circle(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_CIRCLE& circle) const
{
    Draw_Circle(dc, format, std::span(&circle, 1));
}

void CZyrDrawBase_DrawFunc::Draw_Circle(CDC* dc, const T_ZYR_DRAW_FORMAT& format,
                                        std::span<const T_ZYR_CIRCLE> circles) const
{
    if (const auto outline = zyr::OutlineOf(format))
        Draw_Circle(dc, outline->penStyle, outline->color, format.fillColor, format.isFill, outline->width, circles,
                    format.extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Circle(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill,
                                        int width, const T_ZYR_CIRCLE& circle, int extPenStyle) const
{
    Draw_Circle(dc, penStyle, color, fillColor, isFill, width, std::span(&circle, 1), extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Circle(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill,
                                        int width, std::span<const T_ZYR_CIRCLE> circles, int extPenStyle) const
{
    if (!dc || circles.empty())
        return;
    const Selection pen(dc, MakePen(penStyle, width, color, extPenStyle));
    const Selection brush(dc, MakeBrush(isFill, fillColor));
    for (const T_ZYR_CIRCLE& circle : circles) {
        // A circle of radius 0 is left out altogether, so that its outline does not leave a speck
        // at the centre.
        if (circle.radius != 0)
            PaintCircle(*dc, {circle.x, circle.y}, circle.radius);
    }
}

void CZyrDrawBase_DrawFunc::Draw_Donut(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_DONUT& donut) const
{
    Draw_Donut(dc, format, std::span(&donut, 1));
}

void CZyrDrawBase_DrawFunc::Draw_Donut(CDC* dc, const T_ZYR_DRAW_FORMAT& format,
                                       std::span<const T_ZYR_DONUT> donuts) const
{
    if (const auto outline = zyr::OutlineOf(format))
        Draw_Donut(dc, outline->penStyle, outline->color, format.fillColor, format.isFill, outline->width, donuts,
                   format.extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Donut(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill,
                                       int width, const T_ZYR_DONUT& donut, int extPenStyle) const
{
    Draw_Donut(dc, penStyle, color, fillColor, isFill, width, std::span(&donut, 1), extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Donut(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill,
                                       int width, std::span<const T_ZYR_DONUT> donuts, int extPenStyle) const
{
    if (!dc || donuts.empty())
        return;
    // Must be in place before the fills as well as the outlines: FillDonut strokes a circle, and
    // with a solid brush that circle would also cover the hole.
    const Selection hollow(dc, CBrush::Hollow());
    // All rings are filled before any is outlined, so the outlines stay on top even where rings
    // overlap.
    if (isFill) {
        for (const T_ZYR_DONUT& donut : donuts)
            FillDonut(*dc, donut, fillColor);
    }

    const Selection pen(dc, MakePen(penStyle, width, color, extPenStyle));
    for (const T_ZYR_DONUT& donut : donuts) {
        // An outer radius of 0 drops the outline of the whole ring, the inner circle included; an
        // inner radius of 0 drops only the inner circle.
        if (donut.radius1 == 0)
            continue;
        PaintCircle(*dc, {donut.x, donut.y}, donut.radius1);
        if (donut.radius2 != 0)
            PaintCircle(*dc, {donut.x, donut.y}, donut.radius2);
    }
}

void CZyrDrawBase_DrawFunc::Draw_Polygon(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_POLYLINE& polygon) const
{
    Draw_Polygon(dc, format, std::span(&polygon, 1));
}

void CZyrDrawBase_DrawFunc::Draw_Polygon(CDC* dc, const T_ZYR_DRAW_FORMAT& format,
                                         std::span<const T_ZYR_POLYLINE> polygons) const
{
    if (const auto outline = zyr::OutlineOf(format))
        Draw_Polygon(dc, outline->penStyle, outline->color, format.fillColor, format.isFill, outline->width, polygons,
                     format.extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Polygon(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill,
                                         int width, const T_ZYR_POLYLINE& polygon, int extPenStyle) const
{
    Draw_Polygon(dc, penStyle, color, fillColor, isFill, width, std::span(&polygon, 1), extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Polygon(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill,
                                         int width, std::span<const T_ZYR_POLYLINE> polygons, int extPenStyle) const
{
    if (!dc || polygons.empty())
        return;
    const Selection pen(dc, MakePen(penStyle, width, color, extPenStyle));
    const Selection brush(dc, MakeBrush(isFill, fillColor));
    CArray<CPoint> outline;
    for (const auto& [points] : polygons) {
        if (points.IsEmpty())
            continue;
        // Polygon closes the shape itself and strokes it with the selected pen.
        if (isFill) {
            dc->Polygon(points);
        } else {
            // Polyline leaves its ends open, so the first point is repeated at the end: three
            // corners become four points. The assignment replaces what the previous polygon left
            // in the buffer.
            outline = points;
            outline.Add(points[0]);
            dc->Polyline(outline);
        }
    }
}

void CZyrDrawBase_DrawFunc::Draw_Polyline(CDC* dc, const T_ZYR_DRAW_FORMAT& format,
                                          const T_ZYR_POLYLINE& polyline) const
{
    Draw_Polyline(dc, format, std::span(&polyline, 1));
}

void CZyrDrawBase_DrawFunc::Draw_Polyline(CDC* dc, const T_ZYR_DRAW_FORMAT& format,
                                          std::span<const T_ZYR_POLYLINE> polylines) const
{
    // A format that only fills still yields a line here, of width 0 in the fill colour, although
    // the inside of a polyline is not painted.
    if (const auto outline = zyr::OutlineOf(format))
        Draw_Polyline(dc, outline->penStyle, outline->color, format.fillColor, format.isFill, outline->width, polylines,
                      format.extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Polyline(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill,
                                          int width, const T_ZYR_POLYLINE& polyline, int extPenStyle) const
{
    Draw_Polyline(dc, penStyle, color, fillColor, isFill, width, std::span(&polyline, 1), extPenStyle);
}

// The fill arguments have no effect; the points are stroked as they come and the last is not
// joined to the first.
void CZyrDrawBase_DrawFunc::Draw_Polyline(CDC* dc, int penStyle, COLORREF color, COLORREF /*fillColor*/,
                                          bool /*isFill*/, int width, std::span<const T_ZYR_POLYLINE> polylines,
                                          int extPenStyle) const
{
    if (!dc || polylines.empty())
        return;
    const Selection pen(dc, MakePen(penStyle, width, color, extPenStyle));
    for (const T_ZYR_POLYLINE& polyline : polylines)
        dc->Polyline(polyline.points);
}

void CZyrDrawBase_DrawFunc::Draw_Image(CDC* dc, const CBitmap* bitmap, const CRect& rect, bool stretch) const
{
    if (!dc || !bitmap || bitmap->IsEmpty())
        return;

    const CSize size(bitmap->Width(), bitmap->Height());
    // Only the size of the rectangle is used. Both results are measured from the origin of the
    // context, so the rectangle's own position does not move the picture.
    const CRect target = stretch ? CRect(CPoint(), rect.Size()) : CentredFit(size, rect.Size());
    CDC source;
    source.CreateCompatibleDC(dc);
    source.SelectObject(*bitmap);
    const int down = zyr::DownSign(m_bIsEMF);
    // Where y grows upwards, the offset and the height both change sign, so that the picture still
    // extends down the page: a top of 25 and a height of 50 become -25 and -50. Negating only one
    // of them would misplace or flip it.
    dc->StretchBlt(target.left, zyr::SaturatingMultiply(down, target.top), target.Width(),
                   zyr::SaturatingMultiply(down, target.Height()), &source, 0, 0, size.cx, size.cy, SRCCOPY);
}
