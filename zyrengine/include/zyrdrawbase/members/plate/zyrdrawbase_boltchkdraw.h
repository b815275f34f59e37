// The sketches that go with the check of a bolted splice: bolt patterns, and the bending stress of a web.

#pragma once

#include "zyrdrawbase/members/plate/check_drawer_base.h"

using ZYRDRAW_SECT_STL = zyr::CheckSection;
using ZYRDRAW_GSEC_VERTEX_STL = ZYR_GSEC_VERTEX;
using ZYRDRAW_GSEC_POLYGON_STL = ZYR_GSEC_POLYGON;
using ZYRDRAW_GSEC_LINE_STL = ZYR_GSEC_LINE;

struct ZYRDRAW_BOLTCHK_PLATE {
    int count = 0;        ///< on a flange: equal copies in a row; below 1, one copy without joint marks or dimensions
    double topOffset = 0; ///< on a web: from its top down to the top of the plate
    double width = 0;     ///< along x
    double height = 0;    ///< along y
    double gap = 0;       ///< on a flange: clear between two copies
    double offset = 0;    ///< on a flange: clear before the first copy, from the previous plate or the flange's edge
};

/// The bolts of a plate: one wherever a column crosses a row.
struct ZYRDRAW_BOLTCHK_LAYOUT {
    CArray<double> posX; ///< the columns, from the plate's left edge; on a flange, from the flange's left edge
    CArray<double> posY; ///< the rows, down from the plate's top edge
};

/// A bolted splice. Lengths are in the length unit that the canvas names.
struct ZYRDRAW_SECT_BOLTCHK {
    enum Member { Flange = 0, Web = 1, Rib = 2 };

    int drawType = Flange; ///< a Member; the sketch of another member stays empty
    int lastPlate = 0;     ///< a flange or web has the plates from 0 to this one, a rib only the first
    double length = 0;     ///< the width of the flange, or the length of the rib
    double webHeight = 0;
    CArray<ZYRDRAW_BOLTCHK_PLATE> plates;   ///< from left to right, or from the top of the web down
    CArray<ZYRDRAW_BOLTCHK_LAYOUT> layouts; ///< one for each plate

    double spliceWidth = 0;  ///< of the single splice plate, along x
    double spliceHeight = 0; ///< along y
    CArray<double> pitchX;   ///< from its left edge to the first column, then from column to column
    CArray<double> pitchY;   ///< from its top edge to the first row, then from row to row

    double stressTop = 0; ///< bending stress at the top of the web, in any unit; a positive one is drawn to the right
    double stressBottom = 0; ///< at its bottom
};

/// Call `Set_Canvas`, perhaps `Set_CanvasColor`, and then any of the entry points:
///
///     drawer.Draw_Section_BoltChk_Flange(&dc, splice, true, true, false, false);
///
/// A plate, layout, column or row that the record lacks, or an absurd count, throws the invalid-argument exception.
class CZyrDrawBase_BoltChkDraw : public zyr::CheckDrawerBase {
public:
    using Splice = ZYRDRAW_SECT_BOLTCHK;

    /// The colours of `zyr::CanvasRole`, then those of the bolts, of the lines through them and of the plates.
    void Set_CanvasColor(COLORREF background, COLORREF concrete, COLORREF steel, COLORREF bar, COLORREF secondBar,
                         COLORREF thirdBar, COLORREF fourthBar, COLORREF line, COLORREF barZone, COLORREF guide,
                         COLORREF faint, COLORREF centreLine, COLORREF mark, COLORREF secondFaint, COLORREF bolt,
                         COLORREF boltLine, COLORREF plate);

    // Each entry point paints the sketch of its name, or nothing without `draw`. A canvas stays for later pictures.
    // The nameless flags have no effect.
    void Draw_Section_BoltChk_Splice(CDC* dc, const Splice& splice, bool draw, bool dimensions, bool, bool);
    void Draw_Section_BoltChk_Flange(CDC* dc, const Splice& splice, bool draw, bool dimensions, bool, bool);
    void Draw_Section_BoltChk_Rib(CDC* dc, const Splice& splice, bool draw, bool dimensions, bool, bool);
    void Draw_Section_BoltChk_Web(CDC* dc, CRect canvas, const Splice& splice, bool draw, bool dimensions, bool, bool);
    void Draw_Section_BoltChk_Web_Stress(CDC* dc, const Splice& splice, bool draw, bool dimensions, bool, bool);

    // Each sketch adds its units, centred on the origin, and fits them.

    /// One splice plate of any member. It is always dimensioned; `dimensions` only leaves room for that.
    void Draw_BoltChk_Splice(const Splice& splice, bool dimensions, bool = false, bool = true);
    /// The plates in a row across a flange.
    void Draw_BoltChk_Flange(const Splice& splice, bool dimensions, bool = false, bool = true);
    /// The plate at the upper end of a rib.
    void Draw_BoltChk_Rib(const Splice& splice, bool dimensions, bool = false, bool = true);
    /// The plates down a web.
    void Draw_BoltChk_Web(const Splice& splice, bool dimensions, bool = false, bool = true);
    /// The same beside the web's bending stress. `dimensions` only leaves a margin.
    void Draw_BoltChk_Web_Stress(const Splice& splice, bool dimensions, bool = false, bool = true);

    void Set_EntityFormat() override;

private:
    struct BoltGrid;
    struct FlangePlate;

    static CArray<FlangePlate> FlangePlates(const Splice& splice);
    void DrawFlangeStrip(double width, double depth);
    void DrawJointMarks(const CArray<FlangePlate>& plates, double stripDepth);
    void DrawFlangeBolts(const Splice& splice, const CArray<FlangePlate>& plates);
    void DimensionFlange(const Splice& splice, const CArray<FlangePlate>& plates, double stripDepth);

    void DrawUprightStrip(int key, double width, double height, const T_ZYR_POINT& breakSize);
    void DimensionRib(const Splice& splice, double stripWidth);

    void DrawWebPlates(int key, const Splice& splice, double axis);
    void DrawWebBoltLines(int key, const Splice& splice, double axis);
    void DrawWebBolts(const Splice& splice, double axis);
    void DimensionWeb(const Splice& splice);

    void AddPlate(int key, const T_ZYR_POINT& corner, double width, double height);
    void AddRowLines(int key, const BoltGrid& grid, double from, double to);
    void AddColumnLines(int key, const BoltGrid& grid, double from, double to);
    void AddBolts(const BoltGrid& grid, double radius);
    void AddColumnChain(const T_ZYR_POINT& leftEnd, const CArray<double>& distances, double total);
    void AddRowChain(const T_ZYR_POINT& topEnd, const CArray<double>& distances, double total);

    COLORREF m_clrBolt = 0x4343F8;
    COLORREF m_clrBoltLine = 0xC0C0C0;
    COLORREF m_clrPlate = 0xF6EFF4;
};
