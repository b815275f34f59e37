// One scene through a device context and directly with Cairo and Pango. The first may take 1.3 times the second.

#include "graphics/dc.h"

#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <numbers>
#include <string>

namespace {

constexpr CSize kCanvas{1000, 800};
constexpr int kLineCount = 200;
constexpr int kCircleCount = 50;
constexpr int kLabelCount = 40;
constexpr int kRadius = 12;
constexpr int kEmSize = 14;
constexpr COLORREF kFill = RGB(200, 220, 255);

// Scatters the points without random numbers, so both scenes get the same ones. Index 3 gives x =
// 30 + 1011 % 870 = 171 and y = 30 + 633 % 740 = 663. x stays within 30 to 899 and y within 30 to
// 769, which keeps the circles of radius 12 on the canvas.
CPoint Place(int index)
{
    return {30 + index * 337 % (kCanvas.cx - 130), 30 + index * 211 % (kCanvas.cy - 60)};
}

/// Level, plumb and slanting in turn.
CPoint LineEnd(int index)
{
    const CPoint start = Place(index);
    const CPoint next = Place(index + 1);
    return {index % 3 == 1 ? start.x : next.x, index % 3 == 0 ? start.y : next.y};
}

// Twelve colours in turn, and neighbours always differ, so a colour cannot be carried over from
// one shape to the next.
COLORREF Color(int index)
{
    return RGB(index % 4 * 60, 0, index % 3 * 90);
}

std::string Label(int index)
{
    return std::to_string(index + 2) + "-D25@150";
}

// Draws the same shapes in the same order as DrawDirectly. A change to one has to be made in the
// other, or the two times no longer compare.
void SceneThroughDC(benchmark::State& state)
{
    zyr::BitmapDC dc(kCanvas.cx, kCanvas.cy);
    dc.SetBkMode(TRANSPARENT);
    for (auto _ : state) {
        for (int i = 0; i < kLineCount; ++i) {
            // Pens, brushes and fonts are made and selected for each shape, so that this cost is
            // part of the measurement.
            zyr::Selection pen(dc, CPen(PS_SOLID, 1, Color(i)));
            dc.MoveTo(Place(i));
            dc.LineTo(LineEnd(i));
        }
        for (int i = 0; i < kCircleCount; ++i) {
            zyr::Selection pen(dc, CPen(PS_SOLID, 1, Color(i)));
            zyr::Selection brush(dc, CBrush(kFill));
            const auto [x, y] = Place(i);
            dc.Ellipse(x - kRadius, y - kRadius, x + kRadius, y + kRadius);
        }
        for (int i = 0; i < kLabelCount; ++i) {
            // A negative height asks for the size of the em, not of the whole line, which matches
            // the absolute size set in SceneDirectly.
            zyr::Selection font(dc, CFont({.lfHeight = -kEmSize, .lfFaceName = L"Arial"}));
            const CString label = zyr::FromUtf8(Label(i));
            dc.SetTextColor(Color(i));
            // Place gives the label's lower left corner, so the measured height is taken off to
            // get the top.
            dc.TextOutW(Place(i).x, Place(i).y - dc.GetTextExtentPoint32W(label).cy, label);
        }
    }
}
BENCHMARK(SceneThroughDC)->Unit(benchmark::kMillisecond);

void SetColor(cairo_t* cairo, COLORREF color)
{
    cairo_set_source_rgb(cairo, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

void DrawDirectly(cairo_t* cairo, PangoLayout* layout)
{
    for (int i = 0; i < kLineCount; ++i) {
        SetColor(cairo, Color(i));
        // A line one unit wide is centred on its path. At y = 30.5 it covers pixel row 30 exactly;
        // at 30 it would spread over two rows.
        cairo_move_to(cairo, Place(i).x + 0.5, Place(i).y + 0.5);
        cairo_line_to(cairo, LineEnd(i).x + 0.5, LineEnd(i).y + 0.5);
        cairo_stroke(cairo);
    }
    for (int i = 0; i < kCircleCount; ++i) {
        // The path has a radius of 11.5, so that the outer edge of the stroke, half a unit further
        // out, lies at 12.
        cairo_arc(cairo, Place(i).x, Place(i).y, kRadius - 0.5, 0, 2 * std::numbers::pi);
        SetColor(cairo, kFill);
        // Keeps the path, which the stroke below needs for the outline.
        cairo_fill_preserve(cairo);
        SetColor(cairo, Color(i));
        cairo_stroke(cairo);
    }
    for (int i = 0; i < kLabelCount; ++i) {
        int height = 0;
        pango_layout_set_text(layout, Label(i).c_str(), -1);
        pango_layout_get_pixel_size(layout, nullptr, &height);
        SetColor(cairo, Color(i));
        cairo_move_to(cairo, Place(i).x, Place(i).y - height);
        pango_cairo_show_layout(cairo, layout);
        // Drops the current point left by the label, so that nothing of it enters the next path.
        cairo_new_path(cairo);
    }
}

void SceneDirectly(benchmark::State& state)
{
    // Surface, layout and font are made once and serve all rounds, so the loop times drawing
    // alone.
    cairo_surface_t* const surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kCanvas.cx, kCanvas.cy);
    cairo_t* const cairo = cairo_create(surface);
    cairo_set_line_width(cairo, 1);
    PangoLayout* const layout = pango_cairo_create_layout(cairo);
    // This face has the same character widths as Arial, which the other scene asks for.
    PangoFontDescription* const font = pango_font_description_from_string("Liberation Sans");
    pango_font_description_set_absolute_size(font, kEmSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);

    for (auto _ : state)
        DrawDirectly(cairo, layout);

    // The layout keeps its own copy of the description. What was made on the context is released
    // before it, and the surface last.
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}
BENCHMARK(SceneDirectly)->Unit(benchmark::kMillisecond);

} // namespace
