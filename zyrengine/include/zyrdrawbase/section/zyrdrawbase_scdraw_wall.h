// Cross-section through the thickness of a steel-plate concrete wall.

#pragma once

#include "zyrdrawbase/section/steel_plate_drawer.h"

#include <cstdint>

/// Lengths are in the canvas's lenUnit.
struct ZYRDRAW_SC_WALL {
    /// With any other value only the plates are drawn.
    enum StudType : std::uint8_t { StudRows = 0, RibsAndStudPairs = 1 };

    CString strRibShape; ///< "H", "C", "T" or "L"
    bool bTie = false;   ///< tie bars among stud rows, or tie shapes between facing ribs
    StudType nStudType = StudRows;
    double dThick = 0;      ///< of the wall, plates included
    double dPlateThick = 0; ///< of each plate
    double dStudHeight = 0;
    double dStudSpacing = 0; ///< the pitch of a row, or between the two studs of a pair
    double dRibSpacing = 0;  ///< also scales the strip, the studs, the tie bars and the break marks
    double dTieSpacing = 0;  ///< between the two tie bars
    double dRibA = 0;        ///< A to F: the rib's sizes, as `zyr::SteelPlateDrawer` lists them
    double dRibB = 0;
    double dRibC = 0;
    double dRibD = 0;
    double dRibE = 0;
    double dRibF = 0;
};

/// Draws the two plates, near one below and far one above, with their studs, ribs, ties and dimensions.
class CZyrDrawBase_SCDraw_Wall : public zyr::SteelPlateDrawer {
public:
    /// With bValueText the dimensions carry figures instead of symbols. Parameters without a name are not read.
    void Draw_Section_ScWall(CDC* pDC, const ZYRDRAW_SC_WALL& data, int, bool bValueText, bool = false);

protected:
    void GetData(const ZYRDRAW_SC_WALL& data) { ReadStrip(data); }
    void DrawSection();
    void DrawDimension_base(bool bValueText);

    // With stud rows
    void DrawStud_case01();
    void DrawDimension_stud01(bool bValueText);
    void DrawTieBar(const ZYRDRAW_SC_WALL& data);
    void DrawDimension_tie(const ZYRDRAW_SC_WALL& data, bool bValueText);

    // With ribs and stud pairs
    void DrawRib();
    void DrawStud();
    void DrawDimension(bool bValueText) { AddSpacings(m_nDimKey3, FarFace().y, bValueText); }
    void DrawTieShape(const ZYRDRAW_SC_WALL& data);

private:
    PlateFace FarFace() const { return {m_strip.thickness - m_strip.DrawnPlate(), -1}; }
    /// A line across the wall that stops `clearance` short of both plates.
    void AddTieEdge(double x, double clearance);
};
