// What all surfaces that make a picture have in common.

#pragma once

#include "graphics/detail/figure.h"
#include "graphics/detail/text_shaper.h"
#include "graphics/surface.h"

#include <optional>
#include <span>

namespace zyr::detail {

/// Millimetres: the thinnest line on paper.
inline constexpr double kPaperHairline = 0.18;

/// Lengths are device pixels.
struct Sheet {
    page::Box box;       ///< what can be seen
    double hairline = 1; ///< width of the thinnest line
    double dashUnit = 1; ///< the unit in which the patterns of thin pens are counted
};

/// A text that is ready to be put on its baseline.
struct PlacedText {
    const page::Text& source;
    const ShapedText& shaped;
    page::Point origin;  ///< left end of the baseline
    double emWidth = 0;  ///< pixels
    double emHeight = 0; ///< pixels
};

/// Reduces the primitives to solid figures near the sheet, so that dashes, curves and clipping are the same on every
/// output, and far-away coordinates neither cost time nor overflow.
class FigureSurface : public Surface {
public:
    explicit FigureSurface(const Sheet& sheet) : m_sheet(sheet) {}

    void Draw(const page::Polyline& polyline) override;
    void Draw(const page::Polygon& polygon) override;
    void Draw(const page::Rectangle& rectangle) override;
    void Draw(const page::Ellipse& ellipse) override;
    void Draw(const page::Arc& arc) override;
    void Draw(const page::Pixel& pixel) override;
    void Draw(const page::Text& text) override;
    void Draw(const page::Image& image) override;

protected:
    using OptionalStroke = std::optional<page::Stroke>;
    using OptionalFill = std::optional<COLORREF>;

    /// The stroke is solid and at least a hairline wide. There is a fill only with one closed figure.
    virtual void PutFigures(std::span<const Figure> figures, const OptionalStroke& stroke, OptionalFill fill) = 0;
    virtual void PutText(const PlacedText& text) = 0;
    virtual void PutImage(const page::Image& image) = 0;

    /// The sheet with a margin, beyond which nothing is put.
    page::Box Reach(const OptionalStroke& stroke = {}) const;
    void DrawFigure(Figure figure, const OptionalStroke& stroke, OptionalFill fill);

private:
    OptionalStroke Visible(OptionalStroke stroke) const;
    /// Where a closed shape with this box is filled and stroked.
    page::Box OutlineOf(const page::Box& box, const OptionalStroke& stroke) const;
    void DrawCurve(const page::Arc& arc, bool isClosed, const OptionalStroke& stroke, OptionalFill fill);
    void FillClipped(const Figure& figure, COLORREF fill);
    void StrokeClipped(Figure figure, page::Stroke stroke);

    Sheet m_sheet;
};

} // namespace zyr::detail
