// The surface of a bitmap.

#pragma once

#include "graphics/detail/cairo_surface.h"

namespace zyr::detail {

/// Fits straight lines and stroke widths to the pixel grid, so that level and plumb lines are crisp. A whole
/// coordinate names the pixel to its right and below it. On a bitmap with a size on paper, the thinnest lines and the
/// dots of thin pens are as large as on a printed page.
class RasterSurface : public CairoSurface {
public:
    explicit RasterSurface(const CBitmap& bitmap);

    using CairoSurface::Draw;
    void Draw(const page::Polyline& polyline) override;
    void Draw(const page::Polygon& polygon) override;
    void Draw(const page::Rectangle& rectangle) override;
    void Draw(const page::Ellipse& ellipse) override;
    void Draw(const page::Arc& arc) override;
    void Draw(const page::Pixel& pixel) override;
    void Draw(const page::Image& image) override;

private:
    RasterSurface(const CBitmap& bitmap, const Sheet& sheet);

    CBitmap m_bitmap;
    double m_hairline; ///< pixels
};

} // namespace zyr::detail
