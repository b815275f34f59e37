// Reduction of the primitives to solid figures near the sheet.

#include "graphics/detail/figure_surface.h"

#include <algorithm>
#include <cmath>

namespace zyr::detail {
namespace {

// All in pixels.
constexpr double kSheetMargin = 32;
constexpr double kMaxStrokeWidth = 30000;
constexpr double kMaxDashedSpan = 100000; // on a sheet so absurdly large, dashes would only exhaust the memory
constexpr double kMinEm = 1.0 / 32;
constexpr double kMaxEm = 16000;

// In ems.
constexpr double kUnderlineOffset = 0.1;
constexpr double kUnderlineThickness = 0.07;

bool IsDashed(const std::optional<page::Stroke>& stroke)
{
    return stroke && stroke->style != PS_SOLID;
}

bool IsLegible(double em)
{
    return em >= kMinEm && em <= kMaxEm;
}

} // namespace

void FigureSurface::Draw(const page::Polyline& polyline)
{
    DrawFigure({polyline.points}, polyline.stroke, {});
}

void FigureSurface::Draw(const page::Polygon& polygon)
{
    DrawFigure({polygon.points, true}, polygon.stroke, polygon.fill);
}

void FigureSurface::Draw(const page::Rectangle& rectangle)
{
    const Figure outline{Corners(OutlineOf(rectangle.box, rectangle.stroke)), true, false,
                         rectangle.stroke.has_value()};
    DrawFigure(outline, rectangle.stroke, rectangle.fill);
}

void FigureSurface::Draw(const page::Ellipse& ellipse)
{
    const page::Box box = OutlineOf(ellipse.box, ellipse.stroke);
    // A box 21 pixels wide with a stroke of 1 is inset to a width of 20, which makes the radius
    // 10.
    DrawCurve({box.Center(), box.Width() / 2, box.Height() / 2, 0, 360}, true, ellipse.stroke, ellipse.fill);
}

void FigureSurface::Draw(const page::Arc& arc)
{
    DrawCurve(arc, false, arc.stroke, {});
}

void FigureSurface::Draw(const page::Pixel& pixel)
{
    const page::Box box = Inflated(BoxAround({&pixel.position, 1}), std::max(pixel.size, m_sheet.hairline) / 2);
    DrawFigure({Corners(box), true}, {}, pixel.color);
}

void FigureSurface::Draw(const page::Text& text)
{
    const std::vector<page::Point> cell = StripOfText(text, 0, text.height);
    if (!Overlap(BoxAround(cell), Reach()))
        return;
    if (text.background)
        DrawFigure({cell, true}, {}, text.background);

    // The reference points into a cache of this thread, which a later call of Shape may empty, so
    // it must not be kept beyond this drawing.
    const ShapedText& shaped = Shape(text.font, text.text);
    const double emHeight = text.height / shaped.metrics.cellHeight;
    // Width and height scale apart: 20 pixels over a cell of 1.25 ems give 16 per em, whatever the
    // width gives. A text without width gets 0, which IsLegible refuses, so no glyphs are put.
    const double emWidth = shaped.width > 0 ? text.width / shaped.width : 0;
    const double baseline = shaped.metrics.ascent * emHeight;
    if (IsLegible(emWidth) && IsLegible(emHeight))
        PutText({text, shaped, PointOfText(text, 0, baseline), emWidth, emHeight});

    // The underline does not depend on IsLegible, so it is drawn even where the glyphs are left
    // out.
    if (text.font.lfUnderline) {
        const double top = baseline + kUnderlineOffset * emHeight;
        const double thickness = std::max(kUnderlineThickness * emHeight, m_sheet.hairline);
        DrawFigure({StripOfText(text, top, top + thickness), true}, {}, text.color);
    }
}

void FigureSurface::Draw(const page::Image& image)
{
    if (image.box.Width() > 0 && image.box.Height() > 0 && Overlap(image.box, m_sheet.box))
        PutImage(image);
}

// A line beside the sheet can still paint into it with part of its width, so a stroke of 5 widens
// the margin from 32 to 37.
page::Box FigureSurface::Reach(const OptionalStroke& stroke) const
{
    return Inflated(m_sheet.box, kSheetMargin + (stroke ? std::min(stroke->width, kMaxStrokeWidth) : 0));
}

// A width of 0 becomes a hairline. The hairline must not exceed kMaxStrokeWidth, as std::clamp
// needs its bounds in order.
FigureSurface::OptionalStroke FigureSurface::Visible(OptionalStroke stroke) const
{
    if (stroke)
        stroke->width = std::clamp(stroke->width, m_sheet.hairline, kMaxStrokeWidth);
    return stroke;
}

page::Box FigureSurface::OutlineOf(const page::Box& box, const OptionalStroke& stroke) const
{
    return stroke ? StrokedOutline(box, Visible(stroke)->width) : box;
}

void FigureSurface::DrawCurve(const page::Arc& arc, bool isClosed, const OptionalStroke& stroke, OptionalFill fill)
{
    // The only closed curve is an ellipse, whose stroked outline is inset.
    const bool isInset = isClosed && stroke;
    const Figure curve{ToBeziers(arc), isClosed, true, isInset};
    // A Bézier lies within the box around its control points, so this test holds for the whole
    // curve. Other curves go on as chords, which can be clipped and dashed.
    if (!IsDashed(stroke) && Contains(Reach(stroke), BoxAround(curve.points)))
        PutFigures({&curve, 1}, Visible(stroke), fill);
    else
        DrawFigure({Flatten(arc, Reach(stroke)), isClosed, false, isInset}, stroke, fill);
}

void FigureSurface::DrawFigure(Figure figure, const OptionalStroke& stroke, OptionalFill fill)
{
    if (figure.points.size() < 2)
        return;
    if (!IsDashed(stroke) && Contains(Reach(stroke), BoxAround(figure.points))) {
        PutFigures({&figure, 1}, Visible(stroke), fill);
        return;
    }
    // Fill and stroke are clipped apart, because the clipped fill gains sides along the box that
    // must not be stroked. The fill goes first, so that the stroke lies over it.
    if (fill)
        FillClipped(figure, *fill);
    if (stroke)
        StrokeClipped(std::move(figure), *Visible(stroke));
}

void FigureSurface::FillClipped(const Figure& figure, COLORREF fill)
{
    const Figure clipped{ClipPolygon(figure.points, Reach()), true, false, figure.isInset};
    if (clipped.points.size() > 2)
        PutFigures({&clipped, 1}, {}, fill);
}

void FigureSurface::StrokeClipped(Figure figure, page::Stroke stroke)
{
    // ClipPolyline does not join the last point to the first, so the closing side has to be added
    // here.
    if (figure.isClosed)
        figure.points.push_back(figure.points.front());

    std::vector<Figure> pieces;
    for (LineRun& run : ClipPolyline(figure.points, Reach(stroke))) {
        const page::Box span = BoxAround(run.points);
        // The pattern grows with the pen: where dashUnit is 1, a width of 3.7 gives a unit of 3,
        // and PS_DASH then has dashes of 54 and gaps of 18.
        if (IsDashed(stroke) && span.Width() + span.Height() < kMaxDashedSpan)
            AppendDashes(pieces, run, stroke.style, std::max(m_sheet.dashUnit, std::floor(stroke.width)));
        else
            pieces.push_back({std::move(run.points), false, false, figure.isInset});
    }
    // This has to wait until after the loop, which reads the dashed style. The dashes are already
    // cut to length, and flat ends keep them from growing into the gaps.
    if (IsDashed(stroke))
        stroke = {.color = stroke.color, .width = stroke.width, .endCap = PS_ENDCAP_FLAT};
    if (!pieces.empty())
        PutFigures(pieces, stroke, {});
}

} // namespace zyr::detail
