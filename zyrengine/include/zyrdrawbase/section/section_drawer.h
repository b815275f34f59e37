// What the section drawer and the general-section drawers share: fitting with room, dimension styles and size rows.

#pragma once

#include "base/gsec.h"
#include "zyrdrawbase/frame/canvas_drawer.h"
#include "zyrdrawbase/frame/drawing_aids.h"

#include <optional>

struct ZYRDRAW_SECT_OPTION;

namespace zyr {

class SectionDrawer : public CanvasDrawer {
public:
    /// Whether the dimensions of a style, or of the canvas's style, carry symbols instead of figures.
    static bool IsDimMark(int style);
    bool IsDimMark() const { return IsDimMark(m_nDrawKind); }

protected:
    /// A section's box, and the distances from its left and bottom edges to the origin.
    struct Span {
        double width = 0;
        double height = 0;
        double fromLeft = 0;
        double fromBottom = 0;

        static Span Centred(double width, double height) { return {width, height, width / 2, height / 2}; }
        /// A box of the given size about the record's reference point.
        static Span Of(const ZYR_GSEC_SHAPE_D& shape, const ZYR_GSEC_BOX& box)
        {
            return {box.Width(), box.Height(), shape.dRefX, shape.dRefY};
        }
    };

    /// Room for dimensions around a section, in text heights.
    struct Room {
        double left = 0;
        double bottom = 0;
        double right = 0;
        double top = 0;
    };

    /// One dimension of a shape: it reads `symbol` or the figure of `size`, as `IsDimMark` says.
    struct SizeRow {
        const wchar_t* symbol;
        T_ZYR_POINT from;
        T_ZYR_POINT to;
        double size;
        int key;
        bool drawn = true;
    };

    /// Dimensions that run rightward and upward from a point, and the overall "B" and "H" of a box.
    static SizeRow Level(const wchar_t* symbol, const T_ZYR_POINT& from, double size, int key, bool drawn = true);
    static SizeRow Upright(const wchar_t* symbol, const T_ZYR_POINT& from, double size, int key, bool drawn = true);
    static SizeRow WidthOf(const ZYR_GSEC_BOX& box, int key, bool drawn = true);
    static SizeRow HeightOf(const ZYR_GSEC_BOX& box, int key);
    /// Dimensions that reach equally far to both sides of a point.
    static SizeRow LevelAbout(const wchar_t* symbol, const T_ZYR_POINT& mid, double size, int key, bool drawn = true);
    static SizeRow UprightAbout(const wchar_t* symbol, const T_ZYR_POINT& mid, double size, int key);

    /// Takes over the canvas settings and the first thirteen colours.
    void ApplyOption(const ZYRDRAW_SECT_OPTION& option);

    /// Fits the span, and with bDim the room around it. False for an empty canvas or span.
    bool FitSpan(const Span& span, bool bDim, const Room& room);
    /// Fits the span, or the option's fixed box about its middle. `detailRoom` is what the shape's own dimensions take;
    /// if they are asked for and there is none, the fit fails.
    bool FitSection(const ZYRDRAW_SECT_OPTION& option, Span span, const std::optional<Room>& detailRoom);

    /// Each row that is drawn becomes one dimension unit.
    void AddSizes(std::initializer_list<SizeRow> rows, const wchar_t* figureFormat = L"%g");
    /// Whether thicknesses and other details are dimensioned, and not only the overall sizes.
    bool HasDetailDimensions() const;

    /// A draw format with the open arrow head of the axes.
    T_ZYR_DRAW_FORMAT UnfilledFormat(COLORREF line, COLORREF fill, int width = 1, int style = SolidLine) const;
    T_ZYR_DRAW_FORMAT FilledFormat(COLORREF line, COLORREF fill, int width = 1, int style = SolidLine) const;

    /// The look of dimensions in the canvas's style, and the offsets of their outer and inner row.
    T_ZYR_DIMENSION_FORMAT StyledDimensionFormat() const;
    DimensionOffsets FarRow() const { return {ExtensionGap(), 2.0, 0.5}; }
    DimensionOffsets NearRow() const { return {ExtensionGap(), 0.5, 0.5}; }
    double ExtensionGap() const;
    bool HasDotEnds() const;

    static bool ConvertToCalcBase_PolyData(const ZYR_GSEC_POLYGON& polygon, T_ZYR_POLYLINE_R& polyline);

    double m_dTolerance = kTolerance;
};

} // namespace zyr
