// Fitting of the primitives to the pixel grid.

#include "graphics/detail/raster_surface.h"

#include "graphics/dc.h"

#include <algorithm>
#include <cmath>

namespace zyr::detail {
namespace {

using page::Point;
using page::Stroke;

double Snapped(double coordinate)
{
    return std::floor(coordinate + 0.5);
}

page::Box Snapped(const page::Box& box)
{
    return {Snapped(box.left), Snapped(box.top), Snapped(box.right), Snapped(box.bottom)};
}

/// Millimetres per pixel: from the bitmap's size on paper, or those of the screen.
double PixelSize(const CBitmap& bitmap)
{
    const CSize paper = bitmap.GetBitmapDimension();
    return paper.cx > 0 ? 0.1 * paper.cx / bitmap.Width() : kScreenPixelSize;
}

/// The thinnest line, and the unit of the patterns of thin pens, are whole pixels as long as on paper, and at least
/// one.
Sheet SheetOf(const CBitmap& bitmap)
{
    const double pixelSize = PixelSize(bitmap);
    return {.box = {0, 0, 1.0 * bitmap.Width(), 1.0 * bitmap.Height()},
            .hairline = std::max(Snapped(kPaperHairline / pixelSize), 1.0),
            .dashUnit = std::max(Snapped(kScreenPixelSize / pixelSize), 1.0)};
}

Stroke Snapped(Stroke stroke, double hairline)
{
    stroke.width = std::max(Snapped(stroke.width), hairline);
    return stroke;
}

/// A line of odd width runs through the centres of pixels, one of even width between them.
double GridOffset(double width)
{
    return std::fmod(width, 2) / 2;
}

double GridOffset(const Stroke& stroke)
{
    return GridOffset(stroke.width);
}

std::vector<Point> Snapped(std::vector<Point> points, double offset)
{
    for (Point& point : points)
        point = {Snapped(point.x) + offset, Snapped(point.y) + offset};
    return points;
}

/// The pixels that the outline of a box of whole pixels runs through, each named by its top-left corner.
page::Box OuterPixels(const page::Box& box, const Stroke& stroke)
{
    const page::Box outline = StrokedOutline(box, stroke.width);
    return {outline.left - 0.5, outline.top - 0.5, outline.right - 0.5, outline.bottom - 0.5};
}

/// Half a pixel along the segment's longer axis.
Point HalfStep(Point from, Point to)
{
    const double steps = 2 * std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    return {(to.x - from.x) / steps, (to.y - from.y) / steps};
}

/// Makes a thin line with flat ends cover all of its first pixel and none of its last.
void ShiftEndsBack(std::vector<Point>& points)
{
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2)
        return;
    const Point first = HalfStep(points[0], points[1]);
    const Point last = HalfStep(points[points.size() - 2], points.back());
    points.front() = {points.front().x - first.x, points.front().y - first.y};
    points.back() = {points.back().x - last.x, points.back().y - last.y};
}

} // namespace

RasterSurface::RasterSurface(const CBitmap& bitmap) : RasterSurface(bitmap, SheetOf(bitmap)) {}

RasterSurface::RasterSurface(const CBitmap& bitmap, const Sheet& sheet)
    : CairoSurface(WrapPixels(bitmap).get(), sheet), m_bitmap(bitmap), m_hairline(sheet.hairline)
{
}

void RasterSurface::Draw(const page::Polyline& polyline)
{
    Stroke stroke = Snapped(polyline.stroke, m_hairline);
    std::vector<Point> points = Snapped(polyline.points, GridOffset(stroke));
    if (stroke.width == 1) {
        ShiftEndsBack(points);
        stroke.endCap = PS_ENDCAP_FLAT;
    }
    DrawFigure({std::move(points)}, stroke, {});
}

void RasterSurface::Draw(const page::Polygon& polygon)
{
    if (polygon.stroke && polygon.stroke->style == PS_SOLID) {
        const Stroke stroke = Snapped(*polygon.stroke, m_hairline);
        DrawFigure({Snapped(polygon.points, GridOffset(stroke)), true}, stroke, polygon.fill);
        return;
    }
    if (polygon.fill)
        DrawFigure({Snapped(polygon.points, 0), true}, {}, polygon.fill);
    if (polygon.stroke && !polygon.points.empty()) {
        page::Polyline outline{polygon.points, *polygon.stroke};
        outline.points.push_back(polygon.points.front());
        Draw(outline);
    }
}

void RasterSurface::Draw(const page::Rectangle& rectangle)
{
    page::Box box = Snapped(rectangle.box);
    if (rectangle.stroke) {
        const Stroke stroke = Snapped(*rectangle.stroke, m_hairline);
        box = OuterPixels(box, stroke);
        if (stroke.width == 1 && rectangle.stroke->style == PS_SOLID && (box.Width() == 0 || box.Height() == 0)) {
            const page::Box pixels{box.left, box.top, box.right + 1, box.bottom + 1};
            DrawFigure({Corners(pixels), true}, {}, rectangle.stroke->color);
            return;
        }
    }
    Draw(page::Polygon{Corners(box), rectangle.stroke, rectangle.fill});
}

void RasterSurface::Draw(const page::Ellipse& ellipse)
{
    if (!ellipse.stroke) {
        CairoSurface::Draw(ellipse);
    } else if (std::min(ellipse.box.Width(), ellipse.box.Height()) <= 1) {
        Draw(page::Rectangle{ellipse.box, ellipse.stroke, ellipse.fill});
    } else {
        CairoSurface::Draw(page::Ellipse{ellipse.box, Snapped(*ellipse.stroke, m_hairline), ellipse.fill});
    }
}

void RasterSurface::Draw(const page::Arc& arc)
{
    page::Arc fitted = arc;
    fitted.stroke = Snapped(arc.stroke, m_hairline);
    fitted.center = Snapped(std::vector{arc.center}, GridOffset(fitted.stroke)).front();
    CairoSurface::Draw(fitted);
}

void RasterSurface::Draw(const page::Pixel& pixel)
{
    const Point corner{Snapped(pixel.position.x), Snapped(pixel.position.y)};
    if (m_hairline == 1) {
        m_bitmap.SetPixel(Truncate(corner.x), Truncate(corner.y), pixel.color);
        return;
    }
    // A dot as wide as the thinnest line, where such a line through the point would run.
    const double from = GridOffset(m_hairline) - m_hairline / 2;
    const page::Box dot{corner.x + from, corner.y + from, corner.x + from + m_hairline, corner.y + from + m_hairline};
    DrawFigure({Corners(dot), true}, {}, pixel.color);
}

void RasterSurface::Draw(const page::Image& image)
{
    CairoSurface::Draw(page::Image{image.bitmap, Snapped(image.box)});
}

} // namespace zyr::detail
