// Plan of a footing under several columns, with a schematic section when it is a mat.

#pragma once

#include "zyrdrawbase/members/foundation/footing_drawer_base.h"

using ZYRDRAW_GSEC_VERTEX_COMBFOOTING = ZYR_GSEC_VERTEX;

struct ZYRDRAW_SECT_COMBFOOTING_COLM {
    enum Shape { Rectangle = 0, Circle = 1 };

    int shape = Rectangle; ///< round columns appear in the section only
    double width = 0;      ///< of a rectangle, along x
    double depth = 0;      ///< along y
    double radius = 0;     ///< of a circle
    double x = 0;          ///< of the centre
    double y = 0;
};

/// The section is placed for an outline that is centred on y = 0, or lies above it.
struct ZYRDRAW_SECT_COMBFOOTING {
    enum Kind { Mat = 0, OnPiles = 1 };

    int kind = Mat;                                  ///< only a mat gets a section
    CArray<ZYRDRAW_GSEC_VERTEX_COMBFOOTING> outline; ///< closed implicitly; drawing leaves it clockwise
    double thickness = 0;
    double cover = 0;                              ///< from the underside to the lower bars
    double soilDepth = 0;                          ///< from the ground down to the top of the mat
    CArray<ZYRDRAW_GSEC_VERTEX_COMBFOOTING> piles; ///< not drawn, but a footing on piles needs at least one
    CArray<ZYRDRAW_SECT_COMBFOOTING_COLM> columns;
    double barSpacing1 = 0; ///< of the lower row of cut bars; 0 for none
    double barSpacing2 = 0; ///< of the upper row
    double barLine1 = 0;    ///< the lower bar in the plane of the section is drawn when this is positive
    double barLine2 = 0;    ///< likewise the upper one
};

/// Call `Set_Canvas`, then `Draw_CombFooting`. The other members only add units. Dimension figures are truncated to
/// whole numbers, and arguments without a name are not read.
class CZyrDrawBase_CombFootingDraw : public zyr::FootingDrawerBase {
public:
    using Outline = CArray<ZYRDRAW_GSEC_VERTEX_COMBFOOTING>;
    using Columns = CArray<ZYRDRAW_SECT_COMBFOOTING_COLM>;

    void Set_EntityFormat() override;

    /// Draws nothing without an outline, or for a footing on piles that has none.
    void Draw_CombFooting(CDC* dc, ZYRDRAW_SECT_COMBFOOTING& footing, bool = true, bool = true, bool = true,
                          bool = true, bool = true, bool = true, int = 0);

    // Plan

    /// Makes the outline clockwise, so that the dimensions of its edges lie outside.
    void Draw_CombFooting_Footing(Outline& outline, UINT formatKey, bool withDims);
    /// A rectangular column moved by (dx, dy + dyShift); its dimensions follow dyShift alone. dimDepth needs dimWidth.
    void Draw_CombFooting_Column(const ZYRDRAW_SECT_COMBFOOTING_COLM& column, UINT formatKey, bool dimWidth, bool,
                                 double dx, double dy, double dyShift, bool dimDepth);
    /// A rectangle centred on (dx, yc + dy); its dimensions are those of one centred on (0, yc).
    void Draw_Shape_Rect(double width, double height, UINT formatKey, bool dims, bool halves, double dx, double dy,
                         double yc, bool dimHeight);

    /// The box of the vertices; an empty outline leaves the four values alone.
    static void GetPolylineBondary(const Outline& outline, double& minX, double& minY, double& maxX, double& maxY);
    static void ConvertPolylineCCWtoCW(Outline& outline);

    // Section, below a plan with the given box

    void Draw_Plane_Foun_Mat(const ZYRDRAW_SECT_COMBFOOTING& footing, bool = true);
    /// A footing on piles has no section, so this adds nothing.
    void Draw_Plane_Foun_Pile(const ZYRDRAW_SECT_COMBFOOTING&, bool = true) {}
    void Draw_Ground_Foun(double minX, double minY, double maxX, double maxY, double, double soilDepth, UINT formatKey,
                          bool withDim);
    void Draw_Plane_Out_Mat(double minX, double minY, double maxX, double maxY, const Columns& columns,
                            double thickness, double soilDepth, UINT formatKey, bool withDim);
    void Draw_Plane_In_Mat(double minX, double minY, double maxX, double maxY, const Columns&, double thickness,
                           double soilDepth, double cover, double barSpacing1, double barSpacing2, double barLine1,
                           double barLine2, UINT formatKey, bool = true);
};
