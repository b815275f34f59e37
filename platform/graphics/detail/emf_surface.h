// The surface that writes the records of an enhanced metafile.

#pragma once

#include "graphics/detail/binary.h"
#include "graphics/detail/figure_surface.h"
#include "graphics/metafile.h"

namespace zyr::detail {

/// Uses only what all readers agree on: no mapping records, a reference device of 0.01 mm per pixel, y down, Béziers,
/// plain solid pens, stock objects for no pen and no brush, filled outlines for wide flat-ended lines, and text at its
/// left baseline point with a spacing array.
class EmfSurface : public FigureSurface {
public:
    /// The frame is normalised and in 0.01 mm; `pixelSize` is millimetres per page unit.
    EmfSurface(const CRect& frame, const CString& description, double pixelSize);

    /// Ends the metafile; nothing may be drawn afterwards.
    Metafile Finish();

protected:
    void PutFigures(std::span<const Figure> figures, const OptionalStroke& stroke, OptionalFill fill) override;
    void PutText(const PlacedText& text) override;
    void PutImage(const page::Image& image) override;

private:
    enum class RecordType : std::uint32_t;

    /// The selected pen, brush or font. It owns two handles, so that a new object is selected before the old one goes.
    struct Slot {
        int firstHandle = 0;
        int handle = 0;    ///< the object made for the slot; 0 while there is none
        Bytes description; ///< of the selected object: its fields, or the handle of a stock object
    };

    /// A GDI player lights the pixel whose centre is nearest to each place. The middle of an inset outline one pixel
    /// wide lies half way between two centres and must stay on the inner one, where a bitmap has it: rounded to the
    /// nearest unit, it would fall to either side by the fraction of a unit, and the outlines of abutting boxes would
    /// part. So inset outlines are never rounded up, but for the error of a product; all else keeps the nearest unit.
    enum class Rounding { Nearest, Down };
    static Rounding RoundingOf(const Figure& figure) { return figure.isInset ? Rounding::Down : Rounding::Nearest; }

    int Units(double pixels, Rounding rounding = Rounding::Nearest) const;
    void AppendPoints(Bytes& bytes, std::span<const page::Point> points, Rounding rounding = Rounding::Nearest) const;
    std::vector<int> Spacing(const PlacedText& text) const;

    void Write(RecordType type, const Bytes& body = {});
    void WriteValues(RecordType type, std::integral auto... values);
    void WritePoints(RecordType type, std::span<const page::Point> points, Rounding rounding = Rounding::Nearest);
    void WriteClosedCurve(const Figure& figure, RecordType paint);
    void PutClosedFigure(const Figure& figure, const OptionalStroke& stroke, OptionalFill fill);
    void PutFlatEnded(const Figure& figure, const page::Stroke& stroke);
    void PutOutline(std::span<const page::Point> points, const page::Stroke& stroke);

    void Select(Slot& slot, RecordType creation, Bytes description);
    void SelectStock(Slot& slot, std::uint32_t index);
    void SelectSlot(Slot& slot, Bytes description, std::uint32_t handle, int made);
    void SelectPen(const OptionalStroke& stroke);
    void SelectBrush(OptionalFill fill);
    void SelectFont(const PlacedText& text);

    MetafileHeader m_header;
    double m_unitsPerPixel;
    double m_hairline;    ///< pixels
    double m_screenPixel; ///< pixels
    Bytes m_records;      ///< all but the header
    Slot m_pen{1};
    Slot m_brush{3};
    Slot m_font{5};
    std::optional<COLORREF> m_textColor;
};

} // namespace zyr::detail
