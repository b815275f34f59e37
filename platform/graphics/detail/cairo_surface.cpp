// Figures, text and pictures through Cairo.

#include "graphics/detail/cairo_surface.h"

#include <algorithm>
#include <cmath>

namespace zyr::detail {
namespace {

// Figures, text and pictures are drawn in page units on one Cairo context, whose scale, fill rule
// and miter limit the constructor sets once. The drawing methods share that state and the
// context's current path, so each puts back what it changes and leaves the path empty. Colours are
// the exception: each method sets its own source before it paints.
constexpr double kMaxCachedEm = 256; // pixels; larger glyphs are filled as outlines

/// Keeps rounding noise from filling Cairo's font cache with sizes that look alike.
double Quantized(double em)
{
    // Steps of 1/256 pixel: 12.3456 times 256 is 3160.47, which rounds to 3160 and gives 12.34375.
    return std::round(em * 256) / 256;
}

/// From ems along and across the baseline to the page.
cairo_matrix_t TextMatrix(page::Point direction, double emWidth, double emHeight, page::Point origin = {})
{
    // The columns are one em along the baseline and one em across it. Direction (1, 0) gives a
    // plain scale; (0, -1) sends (1, 0) to (0, -emWidth), so the text runs up the page.
    return {.xx = emWidth * direction.x,
            .yx = emWidth * direction.y,
            .xy = -emHeight * direction.y,
            .yy = emHeight * direction.x,
            .x0 = origin.x,
            .y0 = origin.y};
}

// Tests only the origin of each glyph, so the caller must widen the box by as much as the ink may
// reach from there.
std::vector<cairo_glyph_t> GlyphsWithin(const GlyphRun& run, const cairo_matrix_t& toPage, const page::Box& box)
{
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(run.glyphs.size());
    for (cairo_glyph_t glyph : run.glyphs) {
        cairo_matrix_transform_point(&toPage, &glyph.x, &glyph.y);
        if (Contains(box, {glyph.x, glyph.y, glyph.x, glyph.y}))
            glyphs.push_back(glyph);
    }
    return glyphs;
}

} // namespace

CairoTarget WrapPixels(const CBitmap& bitmap)
{
    // Cairo tells keys apart by their address, so this must be static; its content does not
    // matter.
    static constexpr cairo_user_data_key_t kOwnerKey{};
    auto owner = std::make_unique<CBitmap>(bitmap);
    CairoTarget target(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(owner->Pixels().data()),
                                                           CAIRO_FORMAT_RGB24, bitmap.Width(), bitmap.Height(),
                                                           bitmap.Width() * 4));
    const auto release = [](void* data) { delete static_cast<CBitmap*>(data); };
    // From here the surface owns the copy and frees it when its last reference goes, which may be
    // after the returned pointer is gone.
    CBitmap* const kept = owner.release();
    if (cairo_surface_set_user_data(target.get(), &kOwnerKey, kept, release) != CAIRO_STATUS_SUCCESS)
        release(kept);
    return target;
}

CairoSurface::CairoSurface(cairo_surface_t* target, const Sheet& sheet, double scale)
    : FigureSurface(sheet), m_context(cairo_create(target))
{
    cairo_scale(Context(), scale, scale);
    cairo_set_fill_rule(Context(), CAIRO_FILL_RULE_EVEN_ODD);
    // A right angle has a miter ratio of 1.41 and stays sharp; corners below about 84 degrees are
    // cut off.
    cairo_set_miter_limit(Context(), 1.5);
    cairo_set_font_options(Context(), UnhintedFontOptions());
}

// All figures form one path, so under the even-odd rule a figure inside another leaves a hole. A
// fill needs at least one figure, since the first decides the smoothing for all.
void CairoSurface::PutFigures(std::span<const Figure> figures, const OptionalStroke& stroke, OptionalFill fill)
{
    for (const Figure& figure : figures)
        AppendPath(figure);
    if (fill) {
        // Smoothed edges would let the background shine through between abutting fills; an outline hides the steps.
        const bool isSmooth = figures.front().isCurved && !stroke;
        cairo_set_antialias(Context(), isSmooth ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
        SetColor(*fill);
        cairo_fill_preserve(Context());
        cairo_set_antialias(Context(), CAIRO_ANTIALIAS_DEFAULT);
    }
    if (stroke)
        StrokePath(*stroke);
    // The fill keeps the path for the stroke; without a stroke it would otherwise run into the
    // next drawing.
    cairo_new_path(Context());
}

void CairoSurface::PutText(const PlacedText& text)
{
    const page::Point direction = Direction(text.source.angle);
    const cairo_matrix_t toPage = TextMatrix(direction, text.emWidth, text.emHeight, text.origin);
    // Only the glyph shapes take the rounded size; their positions keep the exact one, so the
    // rounding does not add up along a line.
    const cairo_matrix_t toSize = TextMatrix(direction, Quantized(text.emWidth), Quantized(text.emHeight));
    const double em = std::max(text.emWidth, text.emHeight);

    SetColor(text.source.color);
    for (const GlyphRun& run : text.shaped.runs) {
        cairo_matrix_t fontMatrix;
        // The run's own shape applies first, in ems, and then the size and direction.
        cairo_matrix_multiply(&fontMatrix, &run.shape, &toSize);
        cairo_set_font_face(Context(), run.face.get());
        cairo_set_font_matrix(Context(), &fontMatrix);

        const std::vector<cairo_glyph_t> glyphs = GlyphsWithin(run, toPage, Inflated(Reach(), 2 * em));
        if (em <= kMaxCachedEm) {
            cairo_show_glyphs(Context(), glyphs.data(), static_cast<int>(glyphs.size()));
        } else {
            cairo_glyph_path(Context(), glyphs.data(), static_cast<int>(glyphs.size()));
            // Overlapping contours within a glyph would cancel out under the even-odd rule.
            cairo_set_fill_rule(Context(), CAIRO_FILL_RULE_WINDING);
            cairo_fill(Context());
            cairo_set_fill_rule(Context(), CAIRO_FILL_RULE_EVEN_ODD);
        }
    }
}

void CairoSurface::PutImage(const page::Image& image)
{
    const page::Box& box = image.box;
    const double scaleX = box.Width() / image.bitmap.Width();
    const double scaleY = box.Height() / image.bitmap.Height();

    cairo_save(Context());
    // The path is added before the context is moved and scaled, so its points are still page
    // units.
    AppendPath({ClipPolygon(Corners(box), Reach()), true});
    cairo_translate(Context(), box.left, box.top);
    cairo_scale(Context(), scaleX, scaleY);
    // The source pattern holds its own reference, so the surface outlives this temporary.
    cairo_set_source_surface(Context(), WrapPixels(image.bitmap).get(), 0, 0);
    // Without padding, filtering would blend the border pixels with the transparency outside the
    // bitmap. Both settings belong to the current source and must follow its selection.
    cairo_pattern_set_extend(cairo_get_source(Context()), CAIRO_EXTEND_PAD);
    // 400 pixels across 200 units give 0.5 and are smoothed; when neither side shrinks, pixels
    // keep hard edges.
    cairo_pattern_set_filter(cairo_get_source(Context()),
                             std::min(scaleX, scaleY) < 1 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_fill(Context());
    cairo_restore(Context());
}

void CairoSurface::SetColor(COLORREF color)
{
    cairo_set_source_rgb(Context(), GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

void CairoSurface::AppendPath(const Figure& figure)
{
    const std::vector<page::Point>& points = figure.points;
    // Keeps the first line_to from joining the previous figure: with no current point it acts as a
    // move.
    cairo_new_sub_path(Context());
    if (figure.isCurved) {
        cairo_move_to(Context(), points[0].x, points[0].y);
        // Seven points give two curves, at i = 1 and 4; a last group of fewer than three points is
        // ignored.
        for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
            cairo_curve_to(Context(), points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x,
                           points[i + 2].y);
        }
    } else {
        for (const page::Point& point : points)
            cairo_line_to(Context(), point.x, point.y);
    }
    // Closing joins the last corner to the first, where an open figure would get two line ends.
    if (figure.isClosed)
        cairo_close_path(Context());
}

void CairoSurface::StrokePath(const page::Stroke& stroke)
{
    SetColor(stroke.color);
    cairo_set_line_width(Context(), stroke.width);
    cairo_set_line_cap(Context(), stroke.endCap == PS_ENDCAP_FLAT ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
    // A round corner would not quite cover the corner pixel of a thin outline.
    cairo_set_line_join(Context(), stroke.width > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_stroke(Context());
}

} // namespace zyr::detail
