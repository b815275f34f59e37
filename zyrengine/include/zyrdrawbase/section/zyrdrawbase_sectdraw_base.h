// The base of the drawers of general sections: girders, built-up, composite and steel-reinforced sections.

#pragma once

#include "zyrdrawbase/records/section_option.h"
#include "zyrdrawbase/section/section_drawer.h"

#include <algorithm>

/// Each derived drawer has one entry point, which takes all its settings and colours from the options:
///
///     CZyrDrawBase_SectDraw_Combined drawer;
///     const bool drawn = drawer.Draw_Combined(&dc, option, shape);
///
/// The section's reference point is the origin of the picture. When the section cannot be drawn (another kind, sizes
/// that make no outline, an empty canvas), the entry point draws the axes alone and returns false. It never erases the
/// background. docs/section-shapes.md lists the shape codes with their sizes.
class CZyrDrawBase_SectDraw_Base : public zyr::SectionDrawer {
public:
    void Draw_AxisYZOnly(CDC* dc, const ZYRDRAW_SECT_OPTION& option);

    using SectionDrawer::Cng_UnitLen;
    /// The factor that turns a length in one unit into another; 1 when either is unknown.
    static double Cng_UnitLen(int to, int from) { return zyr::LengthFactor(from, to); }

protected:
    enum DrawKey {
        AxisLine = 1,
        OpeningFill = 3,
        ConcreteFill = 4,
        SteelFill = 5,
        SteelLine = 6,
        BarFill = 7,
        ExtraLine = 8,
        ExtraFill = 9,
        Outline = 12,
        CheckPoint = 14,
        BackgroundFill = 17,
    };

    enum TextKey { HorizontalAxisName = 1, VerticalAxisName = 2, RightNumbers = 3, LeftNumbers = 4, Label = 5 };

    /// Dimensions run rightward or upward, so one format puts a level one above and an upright one on the left.
    /// Keys from 13 up have a format only in the drawers that define them; for "Flipped" see `FlippedTextFormat`.
    enum DimensionKey {
        FarAbove = 1,
        FarBelow = 2,
        NearAbove = 3,
        NearBelow = 4,
        FarLeft = FarAbove,
        FarRight = FarBelow,
        NearLeft = NearAbove,
        NearRight = NearBelow,
        OnPoints = 13,
        CloseAbove = 15,
        CloseLeft = CloseAbove,
        FarLeftFlipped = 21,
        FarRightFlipped = 22,
        NearLeftFlipped = 23,
        NearRightFlipped = 24,
        CloseBelowFlipped = 26,
    };

    /// The flow of every entry point. `makeSection` fits the paper and adds the units, or returns false.
    bool DrawSection(CDC* dc, const ZYRDRAW_SECT_OPTION& option, const std::function<bool()>& makeSection);

    void Set_EntityFormat() override;
    /// The further dimension formats of steel and composite girders.
    void SetGirderDimensionFormats();
    /// The styled format for a thickness that is dimensioned across its plate.
    T_ZYR_DIMENSION_FORMAT OnPointsFormat() const;
    /// The styled format with its text, if that stands beside the line, below a level line and right of an upright one.
    T_ZYR_DIMENSION_FORMAT FlippedTextFormat() const;

    /// One unit for the polygons, if there are any: under `fillKey` when the options fill, else as outlines.
    void AddPolygons(const ZYRDRAW_SECT_OPTION& option, const zyr::SectionPolygons& polygons, DrawKey fillKey);
    /// The outlines, the openings, and one unit for the lines, even if there are none.
    void AddPart(const ZYRDRAW_SECT_OPTION& option, const zyr::SectionPolygons& outer,
                 const zyr::SectionPolygons& openings, const CArray<ZYR_GSEC_VERTEXLINE>& lines, DrawKey fillKey);
    /// The axes over `axes`, the dimensions and the check points, each if the options ask for it.
    void Annotate(const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape, const ZYR_GSEC_BOX& box,
                  const Span& axes, const std::function<void()>& addDetailDimensions);
    void AddOverallDimensions(const ZYR_GSEC_BOX& box);

    /// The axes through the origin, which lies dOrgX and dOrgY from the section's left and bottom edges, and the label.
    /// They are named y and z, or with bAxisXY x and y.
    void Draw_AxisYZ(double dWidth, double dHeight, double dOrgX, double dOrgY, bool bAxisXY = false,
                     bool bSwapLetters = false);
    void Draw_ChkPoint(const ZYR_GSEC_SHAPE_D& shape, double dWidth, double dHeight);

    static bool ConvertToCalcBase_LineData(const ZYR_GSEC_VERTEXLINE& source, T_ZYR_LINE_R& line);
    /// False, with a line of zeros, when an end is no vertex of the polygon.
    static bool ConvertToCalcBase_LineData(const ZYR_GSEC_POLYGON& polygon, const ZYR_GSEC_LINE& source,
                                           T_ZYR_LINE_R& line);

    /// The row of a drawer's table for the shape's code, or null.
    template <class Row, std::size_t Count>
    static const Row* FindCode(const Row (&table)[Count], const ZYR_GSEC_SHAPE_D& shape)
    {
        const Row* row = std::ranges::find(table, shape.strShape.View(), &Row::code);
        return row != std::end(table) ? row : nullptr;
    }

    /// The room for a shape's own dimensions; none for an unknown code, unless the size is fixed.
    template <class Row>
    static std::optional<Room> RoomOf(const Row* row, const ZYRDRAW_SECT_OPTION& option, const Room& fixedSizeRoom)
    {
        if (option.bFixedSize)
            return fixedSizeRoom;
        return row ? std::optional(row->room) : std::nullopt;
    }

private:
    void BeginSection(CDC* dc, const ZYRDRAW_SECT_OPTION& option);
    void SetDrawFormats();
    void SetTextFormats();
};

namespace zyr {

/// Appends the value, unless `skipZero` is set and it counts as zero.
void AppendValue(CArray<double>& values, double value, bool skipZero);

} // namespace zyr
