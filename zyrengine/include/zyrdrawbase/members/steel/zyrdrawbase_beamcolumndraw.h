// Cross-section of a steel or aluminium member, with its dimensions, check points and axes.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/records/section.h"

/// Draws the shapes "L", "C", "H", "T", "B", "P", "SR", "SB", "2L", "2C" and "CC" with their centroid at the origin.
/// An unknown code is dimensioned as "H"; the other regular shapes are left out. The canvas settings choose the look:
///
///     axisMode   kCentroidDistances dimensions the centroid from the left and the bottom edge, in place of axes
///     dimLevel   kOverallSizes leaves out the thicknesses; kWidthOnly leaves a solid rectangle its width alone
///     drawKind   1, 3, 11 and 13 end dimensions in dots, others in arrows; 3, 4, 13 and 14 write symbols such as "tw"
///                for figures; 11 to 14 move a figure that does not fit beyond the end of its dimension
///
/// For two "CC" channels back to back, give half a channel's width as `dCentroidX`: the height is then dimensioned on
/// the pair's left edge.
class CZyrDrawBase_BeamColumnDraw : public CZyrDrawBase_Common {
public:
    static constexpr int kCentroidDistances = 4;
    static constexpr int kOverallSizes = 2;
    static constexpr int kWidthOnly = 3;

    /// The shape and its dimensions are turned by `angle` degrees; check points and axes are not. Without `fit`,
    /// check-point marks and the axes' overhang are sized as if a real unit were a device unit.
    void Draw_Section(CDC* dc, const ZYRDRAW_SECT& sect, bool shape, bool dimensions, bool fill, bool checkPoints,
                      bool fit, bool axes, double angle);

    /// The fill of every section that is not of concrete. Call it after `Set_CanvasColor`.
    void ReplaceSteelColorForAluminum(COLORREF color) { SetCanvasColor(zyr::CanvasRole::Steel, color); }
    void Set_EntityFormat() override;

protected:
    enum DrawKey {
        AxisLine = 1,
        CentroidLine = 2,
        Blank = 3, ///< outlined and filled with the background
        ConcreteBody = 4,
        SteelBody = 5,
        DottedSteelBody = 6,
        LilacBody = 7,
        Outline = 12,
        CheckPoint = 14,
        CentroidCircle = 15,
        DottedBlue = 91,
        DottedRed = 92,
        HeavyBlue = 93,
        HeavyRed = 94,
        DashedGrey = 95,
        Purple = 96,
        Green = 97,
        DashedGreen = 98,
        DottedCentreLine = 99,
    };

    enum TextKey {
        HorizontalAxisName = 1,
        VerticalAxisName = 2,
        RightPointNumber = 3,
        LeftPointNumber = 4,
        CentreLabel = 5,
        HangingText = 6,
        RightAlignedText = 7,
        Heading = 8,
        UprightHeading = 9,
        GreyNote = 10,
        BlueNote = 11,
        RedNote = 12,
    };

    /// "Above" a dimension that runs rightward is left of one that runs upward.
    enum DimensionKey {
        FarAbove = 1,
        FarBelow = 2,
        NearAbove = 3,
        NearBelow = 4,
        DetailAbove = 5,
        DetailBelow = 6,
        DetailBelowBeyondFirst = 7,
        DetailInPlace = 8,
        OpenArrows = 9,
    };

    struct ShapeOptions {
        bool dimensions = true;
        bool fill = true;
        bool fit = false;  ///< set the paper format for the shape and the room that its dimensions need
        bool label = true; ///< write the centre label; only solid shapes go without it
    };

    /// Adds the shape, then turns every unit by the angle of the last `Draw_Section`.
    void Draw_Shape(const ZYRDRAW_SECT& sect, const ShapeOptions& options);

    void Draw_Shape_Angle(const ZYRDRAW_SECT& sect, const ShapeOptions& options);
    void Draw_Shape_Channel(const ZYRDRAW_SECT& sect, const ShapeOptions& options);
    void Draw_Shape_HBeam(const ZYRDRAW_SECT& sect, const ShapeOptions& options);
    void Draw_Shape_Tee(const ZYRDRAW_SECT& sect, const ShapeOptions& options);
    void Draw_Shape_vRect(const ZYRDRAW_SECT& sect, const ShapeOptions& options);
    void Draw_Shape_vCirc(const ZYRDRAW_SECT& sect, const ShapeOptions& options);
    void Draw_Shape_sCirc(const ZYRDRAW_SECT& sect, const ShapeOptions& options);
    void Draw_Shape_sRect(const ZYRDRAW_SECT& sect, const ShapeOptions& options);
    void Draw_Shape_2Angle(const ZYRDRAW_SECT& sect, const ShapeOptions& options);
    void Draw_Shape_2Channel(const ZYRDRAW_SECT& sect, const ShapeOptions& options);
    void Draw_Shape_CChannel(const ZYRDRAW_SECT& sect, const ShapeOptions& options);

    /// Each adds the outline with its lower-left corner at `corner`, and returns its extents: zeros when there is none.
    ZYR_GSEC_BOX Draw_Shape_Sect(const ZYRDRAW_SECT& sect, const T_ZYR_POINT& corner, bool fill, bool label);
    ZYR_GSEC_BOX Draw_Shape_Sect_sCirc(const ZYRDRAW_SECT& sect, const T_ZYR_POINT& corner, bool fill);
    ZYR_GSEC_BOX Draw_Shape_Sect_vCirc(const ZYRDRAW_SECT& sect, const T_ZYR_POINT& corner, bool fill);

    void Draw_ChkPoint(const ZYRDRAW_SECT& sect);
    /// A cross and a circle at the centroid of a section whose centre, not its centroid, is the origin.
    void Draw_Centroid(double width, double height, double fromLeft, double fromBottom);

    static bool ConvertToCalcBase_PolyData(const ZYRDRAW_GSEC_POLYGON& polygon, T_ZYR_POLYLINE_R& polyline);
    /// The fifth option, the count and arrangement of channels and the memo keep their values.
    static bool ConvertToCalcBase_SectData(const ZYR_GSEC_SHAPE_D& source, ZYRDRAW_SECT& target);

    /// Whether dimensions are labelled with symbols.
    bool IsDimMark() const;
    static void ChangeDimDirection(T_ZYR_DIMENSION_R& dimension);

private:
    struct Size;
    struct Placement;
    struct Room;

    void SetDrawFormat();
    void SetTextFormat();
    void SetDimmFormat();

    static DrawKey BodyKey(const ZYRDRAW_SECT& sect, bool fill);
    ZYR_GSEC_BOX DrawPolygonOutline(const ZYRDRAW_SECT& sect, const T_ZYR_POINT& corner, bool fill);

    bool HasDetails() const { return m_nDimLevel != kOverallSizes; }
    double DetailRoom() const { return HasDetails() ? 2 : 1; }
    void FitShape(const Placement& placement, const Room& room, const ShapeOptions& options);
    ZYR_GSEC_BOX FitAndOutline(const ZYRDRAW_SECT& sect, const Placement& placement, const Room& room,
                               const ShapeOptions& options);
    void DrawFlangedShape(const ZYRDRAW_SECT& sect, const ShapeOptions& options, bool isChannel);
    void DrawPair(const ZYRDRAW_SECT& sect, const ShapeOptions& options, bool hasBottomFlange);
    void DrawChannelPair(const ZYRDRAW_SECT& sect, const ShapeOptions& options);

    void AddSize(const Size& size);
    void AddDetails(std::initializer_list<Size> sizes);
    void AddCentroidDistances(const ZYRDRAW_SECT& sect, const ZYR_GSEC_BOX& box);

    double m_rotation = 0; ///< degrees
};
