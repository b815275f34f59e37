// Figures, text and pictures through Cairo, for bitmaps and printed pages.

#pragma once

#include "graphics/detail/figure_surface.h"

#include <cairo.h>

#include <memory>

namespace zyr::detail {

struct CairoDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using CairoTarget = std::unique_ptr<cairo_surface_t, CairoDeleter>;

/// A Cairo surface on the pixels of a bitmap, which it keeps alive.
CairoTarget WrapPixels(const CBitmap& bitmap);

class CairoSurface : public FigureSurface {
public:
    /// `scale` is the number of the target's units per device pixel.
    CairoSurface(cairo_surface_t* target, const Sheet& sheet, double scale = 1);

protected:
    void PutFigures(std::span<const Figure> figures, const OptionalStroke& stroke, OptionalFill fill) override;
    void PutText(const PlacedText& text) override;
    void PutImage(const page::Image& image) override;

private:
    cairo_t* Context() const { return m_context.get(); }
    void SetColor(COLORREF color);
    void AppendPath(const Figure& figure);
    void StrokePath(const page::Stroke& stroke);

    std::unique_ptr<cairo_t, CairoDeleter> m_context;
};

} // namespace zyr::detail
