// A reinforced-concrete corbel with the strut-and-tie model by which it was designed.

#pragma once

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

/// Lengths are in the canvas's lenUnit. The corbel projects to the left of its column: x = 0 is its outer end, and
/// y = 0 the bottom of the piece of column that is drawn. The drawer overwrites the fields marked "derived".
struct ZYRDRAW_STM_CORBEL_SHAPE {
    double b1 = 0;             ///< projection from the column's face
    double b2 = 0;             ///< depth of the column
    double h1 = 0;             ///< height of the outer end
    double h2 = 0;             ///< rise of the sloped bottom
    double breadth = 0;        ///< derived: as section A-A shows it
    double dc1 = 0;            ///< from the top to the main tie
    double dc2 = 0;            ///< from the column's far face to its bars
    double bp = 0;             ///< length of the bearing plate along the corbel
    double wp = 0;             ///< its width across the corbel
    double e = 0;              ///< from the plate's centre to the column's face
    double heightAbove = 0;    ///< derived: of the column drawn above the corbel
    double heightBelow = 0;    ///< derived: of the column drawn below it
    double detailX = 0;        ///< derived: lower left corner of the plate's detail
    double detailY = 0;        ///< derived
    double sectionX = 0;       ///< derived: lower left corner of section A-A
    double sectionY = 0;       ///< derived
    double viewGap = 0;        ///< derived: horizontal gap between views and annotations
    double annotHeight = 0;    ///< derived: vertical size of annotations
    double slopeAngle = 0;     ///< derived: of the bottom, in radians
    double drawCover = 0;      ///< derived: the cover at which bars are drawn
    double drawCoverSlope = 0; ///< derived: the same, measured level across the sloped bottom

    double Width() const { return b1 + b2; }
    double Top() const { return heightBelow + h2 + h1; }
    double LoadX() const { return b1 - e; }
};

/// The host's design. Nodes A and B lie on the column's far bars, at the corbel's bottom and at its main tie; C lies
/// under the load, and D next to the column's near face. Forces are in the canvas's force unit.
struct ZYRDRAW_STM_CORBEL_RESULT {
    double angleStrutCD = 0; ///< to the horizontal, in radians
    double angleStrutDB = 0;
    double forceStrutDB = 0;
    double forceStrutCD = 0;
    double forceStrutD = 0; ///< the vertical strut below D
    double forceTieCB = 0;
    double forceTieDA = 0;
    double forceTieAB = 0;
    double widthStrutDB = 0; ///< with any width 0, no strut bodies are drawn
    double widthStrutCD = 0;
    double widthStrutD = 0; ///< D lies in its middle; 0 counts as 0.3 b2 for that
};

struct ZYRDRAW_STM_CORBEL {
    enum ShearBarMode : int { WithShearBars = 0, WithoutShearBars = 1 };

    ShearBarMode shearBarMode = WithShearBars;
    ZYRDRAW_STM_CORBEL_SHAPE shape;
    CString mainBarName; ///< the bars of the main tie
    int mainBarCount = 0;
    CString tieBarName; ///< the ties of the column, from the corbel's bottom downward
    int tieBarCount = 0;
    double tieBarSpacing = 0;
    int shearBarCount = 0; ///< the horizontal bars below the main tie
    double shearBarSpacing = 0;
    ZYRDRAW_STM_CORBEL_RESULT result;
};

/// Draws the elevation, with a detail of the bearing plate on its left and the plan section A-A on its right.
class CZyrDrawBase_STMDraw_Corbel : public CZyrDrawBase_SectDraw {
public:
    /// Writes the derived fields of the record's shape, and returns true. The switches can be combined freely:
    ///
    ///     drawShape, dimShape   the outlines; their dimensions, with figures instead of symbols when dimValues is on
    ///     drawRebar, dimRebar   the bars and section A-A; the bars' labels and the main dimensions
    ///     drawModel             the centre lines of struts and ties, and the nodes
    ///     drawForces            the member forces
    ///     drawStruts            the strut bodies
    ///     drawLoads             the load arrows
    ///     drawDetail            the detail of the bearing plate
    bool Draw_Section_Corbel(CDC* dc, ZYRDRAW_STM_CORBEL& corbel, bool drawShape, bool dimShape, bool dimValues,
                             bool drawRebar, bool dimRebar, bool drawModel, bool drawForces, bool drawStruts,
                             bool drawLoads, bool drawDetail);

protected:
    using Shape = ZYRDRAW_STM_CORBEL_SHAPE;

    /// The formats that this drawer adds to those of the section drawer.
    enum FormatKey : int {
        PlainKey = 1000,
        TieGuideKey = 1003,
        CompressionBarKey = 1004,
        MainBarKey = 1005,
        TieBarKey = 1006,
        ShearBarKey = 1007,
        BarLabelKey = 1008,
    };

    /// The nodes, and the points below A and D at the bottom of the picture.
    struct ModelPoints {
        T_ZYR_POINT a, b, c, d, footA, footD;
    };

    void DefineDrawFormat();
    void GetData(ZYRDRAW_STM_CORBEL& corbel);
    /// The picture's size, and the distances of the origin from its left and bottom edges.
    static void GetDrawSize(const Shape& shape, bool drawShape, bool dimShape, bool drawRebar, bool dimRebar,
                            bool drawLoads, bool drawDetail, double& width, double& height, double& left,
                            double& bottom);

    void Draw_Shape(const Shape& shape, bool drawShape, bool drawDetail, bool drawRebar);
    void Draw_Shape_BasePlate(const Shape& shape);
    void Draw_Shape_Detail(const Shape& shape);
    void Draw_Shape_SectionAA(const Shape& shape);
    void Draw_DimShape(const Shape& shape, bool dimShape, bool dimValues, bool drawDetail);
    void Draw_DimShape_B1B2H1H2(const Shape& shape, bool dimValues);
    void Draw_DimShape_Detail(const Shape& shape, bool dimValues);
    void Draw_DimShape_SectionAA(const Shape& shape);

    void Draw_Rebar(const ZYRDRAW_STM_CORBEL& corbel, bool drawRebar);
    void Draw_Rebar_Comp(const Shape& shape);
    void Draw_Rebar_Main(const Shape& shape);
    void Draw_Rebar_TieDA(const ZYRDRAW_STM_CORBEL& corbel);
    void Draw_Rebar_Shear(const ZYRDRAW_STM_CORBEL& corbel);
    void Draw_Rebar_SectionAA(const ZYRDRAW_STM_CORBEL& corbel);
    void Draw_DimRebar(const ZYRDRAW_STM_CORBEL& corbel, bool dimRebar);

    void Draw_STM(const Shape& shape, bool drawModel);
    void Draw_STM_Element(const Shape& shape);
    void Draw_STM_Node(const Shape& shape);
    void Draw_Strut(const ZYRDRAW_STM_CORBEL& corbel, bool drawStruts);
    void Draw_STMFx(const ZYRDRAW_STM_CORBEL_RESULT& result, bool drawForces);
    void Draw_Load(const Shape& shape, bool drawLoads);
    /// The edges of the zones of the main tie and of the column's far bars.
    void Draw_TieGuide(const Shape& shape);

    ModelPoints stmPoint;

private:
    CString SizeText(bool dimValues, double size, const wchar_t* symbol) const;
};
