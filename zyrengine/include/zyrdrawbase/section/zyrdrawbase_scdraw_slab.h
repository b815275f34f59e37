// Cross-section of a steel-plate concrete slab.

#pragma once

#include "zyrdrawbase/section/steel_plate_drawer.h"

/// Lengths are in the canvas's lenUnit.
struct ZYRDRAW_SC_SLAB {
    CString strRibShape;    ///< "H", "C", "T" or "L"
    int nAxisX = 0;         ///< not 0: the horizontal axis is named x instead of y
    double dBarDepth = 0;   ///< the bars lie dThick less this above the plate's underside
    double dBarSpacing = 0; ///< 0: no bars
    double dThick = 0;      ///< of the slab
    double dPlateThick = 0;
    double dStudHeight = 0;
    double dStudSpacing = 0; ///< between the two studs of a pair
    double dRibSpacing = 0;  ///< also scales the studs and the break marks
    double dRibA = 0;        ///< A to F: the rib's sizes, as `zyr::SteelPlateDrawer` lists them
    double dRibB = 0;
    double dRibC = 0;
    double dRibD = 0;
    double dRibE = 0;
    double dRibF = 0;
};

/// Draws the plate with three ribs and two pairs of studs, a row of bars above them, dimensions and the axes.
class CZyrDrawBase_SCDraw_Slab : public zyr::SteelPlateDrawer {
public:
    /// With bValueText the dimensions carry figures instead of symbols. Parameters without a name are not read.
    /// Leaves the canvas's barMarkSize at 4.
    void Draw_Section_ScSlab(CDC* pDC, const ZYRDRAW_SC_SLAB& data, int, bool bValueText, bool = false);

protected:
    void GetData(const ZYRDRAW_SC_SLAB& data) { ReadStrip(data); }
    void DrawSection();
    void DrawRebar(const ZYRDRAW_SC_SLAB& data);
    void DrawRib() { AddRibs(NearFace()); }
    void DrawStud() { AddStudPairs(NearFace()); }
    void DrawAxis(const ZYRDRAW_SC_SLAB& data);
    void DrawDimension_base(bool bValueText);
    void DrawDimension(bool bValueText) { AddSpacings(m_nDimKey4, 0, bValueText); }

private:
    double Top() const { return m_strip.DrawnPlate() + m_strip.thickness; }
};
