// The base of a steel column: plate, pedestal, grout, stiffeners and anchor bolts.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/members/plate/plate_records.h"

namespace zyr {

/// Any other value draws no outline in plan and keeps the sizes of the drawer's previous picture.
enum class BasePlateShape : int { Rectangle = 0, Circle = 1 };

} // namespace zyr

/// All lengths share one unit. Widths run along x and depths along y in plan; positions are from the plate's centre.
struct ZYRDRAW_BASEPLATE {
    zyr::PlateView view = zyr::PlateView::PlanAndSection;

    zyr::AnchorKind anchorKind = zyr::AnchorKind::CastIn; ///< a cast-in anchor ends in a J hook
    double anchorDiameter = 0;
    double embedmentFactor = 0; ///< the embedded length in anchor diameters
    double anchorEdgeX = 0;     ///< from the outer anchors to the plate's edge
    double anchorEdgeY = 0;
    double nutWidth = 0; ///< across corners
    double nutHeight = 0;
    double washerWidth = 0;
    double washerThickness = 0;

    double columnDepth = 0;
    double columnWidth = 0;
    double webThickness = 0;    ///< of a box: the walls parallel to y
    double flangeThickness = 0; ///< of a box: the walls parallel to x
    double rootRadius = 0;
    double pipeDiameter = 0; ///< outer
    double pipeThickness = 0;

    double wingThickness = 0;
    double wingHeight = 0; ///< above the plate, as are the ribs' heights
    double ribThickness = 0;
    double ribLength = 0;
    double ribFlatLength = 0; ///< of the level top edge, from the column
    double ribHeightAtColumn = 0;
    double ribHeightAtEnd = 0;

    double pedestalWidth = 0;
    double pedestalDepth = 0;
    zyr::BasePlateShape pedestalShape = zyr::BasePlateShape::Rectangle;
    double pedestalDiameter = 0;

    double plateWidth = 0;
    double plateDepth = 0;
    double plateThickness = 0;
    zyr::BasePlateShape plateShape = zyr::BasePlateShape::Rectangle;
    double plateDiameter = 0;

    double groutThickness = 0;
    double columnHeight = 0;   ///< the column is cut off at 1.1 times this above the plate's underside
    double pedestalHeight = 0; ///< as much of it as the section shows
    double sectionOffset = 0;  ///< from the plan's centre down to the plate's underside in section; not in reports
    CString columnShape;       ///< "L", "C", "H", "B" or "P"; any other code draws no column in plan

    bool hasPedestal = false;
    bool hasWingPlates = false;
    bool wingAlongX = false; ///< the wing plates inside a box or pipe; an H column always has its two
    bool wingAlongY = false;
    bool hasRibs = false;
    bool showContours = false; ///< results: the coloured elements and the ordinary bearing symbols
    bool showLegend = false;   ///< results: the legend and the values at the symbols
    bool showMesh = false;

    CArray<ZYRDRAW_BASEPLATE_RIB> ribs;
    CArray<ZYRDRAW_POINT> anchors;
    ZYRDRAW_BASEPLATE_RESULT result; ///< its two marks belong to the views PlateMoment1 and PlateMoment2
};

/// Draws a column base in plan and in section along x, or the results of its plate's analysis.
class CZyrDrawBase_BasePlateDraw : public CZyrDrawBase_Common {
public:
    void Draw_BasePlate(CDC* dc, const ZYRDRAW_BASEPLATE& base);
    /// Puts the section beside the plan and writes smaller, shorter values. The drawer keeps this form from then on.
    void DrawBasePlateForReport(CDC* dc, const ZYRDRAW_BASEPLATE& base);

    void Set_EntityFormat() override;

protected:
    /// The open profile of a rib that leaves `root` toward -x when `angle` is 0. With `clip`, the part within
    /// `clipDistance` of the root is drawn as hidden.
    void DrawSection_RibPL(const T_ZYR_POINT& root, double length, double flatLength, double heightAtColumn,
                           double heightAtEnd, double angle, bool clip, double clipDistance, bool hidden);

private:
    struct Column {
        int shape = -1; ///< a ZYR_SECT_SHAPE index
        double depth = 0;
        double width = 0;
        double web = 0;
        double flange = 0;
        double radius = 0;
        double diameter = 0;
        double wall = 0;
    };

    /// In plan; a circle has its diameter twice.
    struct Size {
        double width = 0;
        double depth = 0;

        void Set(zyr::BasePlateShape shape, const Size& rectangle, double diameter);
    };

    void SetFormatDraw();
    void SetFormatText();
    void SetFormatDimm();

    void SetVariables(const ZYRDRAW_BASEPLATE& base);
    void DrawSection(const ZYRDRAW_BASEPLATE& base);
    void DrawResult(const ZYRDRAW_BASEPLATE& base);

    double GetWidth(const ZYRDRAW_BASEPLATE& base) const;
    double GetPedestalWidth(const ZYRDRAW_BASEPLATE& base) const;
    bool IsColumnShapeLC() const;
    bool IsPipe() const;
    bool IsHollow() const;
    Size ColumnSize() const;
    Size HollowSize() const;

    // The plan; its origin is the plate's centre.
    void DrawDetail_Plan(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawDetail_Plan_Pedestal(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawDetail_Plan_BasePlate(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawDetail_Plan_Column(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawDim_Plan_Column(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawDetail_Plan_Plate(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawDetail_Plan_WingPL(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawDetail_Plan_RibPL(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawDetail_Plan_AnchorBolt(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawAnchorEdgeDistances(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawPlanOutline(const T_ZYR_POINT& origin, zyr::BasePlateShape shape, const Size& size, int key);

    // The section; its origin is the middle of the plate's underside.
    void DrawDetail_Section(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawDetail_Section_Column(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawDetail_Section_Pedestal(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawDetail_Section_NonShrinkage(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawDetail_Section_WingPlate(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawDetail_Section_RibPlate(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawDetail_Section_BasePlate(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawDetail_Section_AnchorBolt(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base);
    void DrawColumnElevation(const T_ZYR_POINT& foot, double length);
    void DrawSection_RibPL(const T_ZYR_POINT& plateTop, const ZYRDRAW_POINT& columnEnd, const ZYRDRAW_POINT& outerEnd,
                           double thickness, double flatLength, double heightAtColumn, double heightAtEnd);

    // The base's steel shapes with this drawer's column and formats.
    bool DrawPlan_Stl_B(const T_ZYR_POINT& centre);
    bool DrawPlan_Stl_C(const T_ZYR_POINT& centre);
    bool DrawPlan_Stl_H(const T_ZYR_POINT& centre);
    bool DrawPlan_Stl_L(const T_ZYR_POINT& centre);
    bool DrawPlan_Stl_P(const T_ZYR_POINT& centre);
    bool DrawElev_Stl_B(const T_ZYR_POINT& foot, double length);
    bool DrawElev_Stl_C(const T_ZYR_POINT& foot, double length, bool inner);
    bool DrawElev_Stl_H(const T_ZYR_POINT& foot, double length, bool inner);
    bool DrawElev_Stl_L(const T_ZYR_POINT& foot, double length, bool inner);
    bool DrawElev_Stl_P(const T_ZYR_POINT& foot, double length);
    void DrawPlan_RibPL(const T_ZYR_POINT& origin, const ZYRDRAW_POINT& columnEnd, const ZYRDRAW_POINT& outerEnd,
                        double thickness, double flatLength);

    zyr::PlateView m_view = zyr::PlateView::PlanAndSection;
    bool m_isReport = false;
    Column m_column;
    Size m_plate;
    Size m_pedestal;
};
