// The sketches that go with the stiffener checks of a steel plate girder or box girder.

#pragma once

#include "zyrdrawbase/members/plate/check_drawer_base.h"

using ZYRDRAW_SECT_STIFF = zyr::CheckSection;
using ZYRDRAW_GSEC_VERTEX_STIFF = ZYR_GSEC_VERTEX;
using ZYRDRAW_GSEC_POLYGON_STIFF = ZYR_GSEC_POLYGON;
using ZYRDRAW_GSEC_LINE_STIFF = ZYR_GSEC_LINE;

/// A web panel between longitudinal stiffeners. Its stresses may be in any unit. Their arrows point at the zero line,
/// so a positive stress presses on the panel.
struct ZYRDRAW_STIFFCHK_PANEL {
    double panelHeight = 0;
    double stressTop = 0;    ///< normal stress at the upper edge; a positive one is drawn to the right
    double stressBottom = 0; ///< at the lower edge
};

/// A stiffened girder. Lengths are in the length unit that the canvas names; each sketch reads its own group of fields.
struct ZYRDRAW_SECT_STIFFNERCHK {
    enum RibKind { Flat = 0, Shaped = 1 };

    CString designCode; ///< "KSCE-LSD15" has other labels, and 9 web thicknesses act with a stiffener in place of 12

    bool flangeCrossRibs = false; ///< the flange sketch shows the cross ribs
    int flangePanels = 0;         ///< equal panels between the webs, one more than there are ribs
    int flangeRibKind = Flat;     ///< anything but Flat is a trough
    double flangeWidth = 0;       ///< clear between the webs
    double flangeThickness = 0;
    double flangeRibHeight = 0;    ///< of a flat rib; a trough is at most so deep
    double flangeRibThickness = 0; ///< of the flat ribs, and of the webs in the flange sketch

    int crossRibKind = Flat;    ///< anything but Flat is a tee
    double crossRibSpacing = 0; ///< along the girder
    double crossRibHeight = 0;  ///< of its web
    double crossRibThickness = 0;
    double crossRibFlangeWidth = 0;
    double crossRibFlangeThickness = 0;

    bool webLongStiffeners = false; ///< the web sketch shows the longitudinal stiffeners; there must be one at least
    int webStiffenerCount = 0;      ///< how many of webStiffenerPositions count
    double webStiffenerWidth = 0;   ///< outstand of a longitudinal stiffener
    double webStiffenerThickness = 0;
    double webPanelLength = 0;     ///< spacing of the transverse stiffeners
    double webTransverseWidth = 0; ///< their outstand
    double webTransverseThickness = 0;
    double webHeight = 0;
    double webThickness = 0;
    CArray<double> webStiffenerPositions; ///< of the centre lines, from the web's first edge, ascending
    double webShearStress = 0;            ///< only its sign counts: a positive one points left along the top edge

    int supportStiffenerCount = 0;
    double supportStiffenerWidth = 0; ///< outstand on each side of the web
    double supportStiffenerThickness = 0;
    double supportStiffenerSpacing = 0;
    double supportWebThickness = 0;

    int jackUpStiffenerCount = 0;
    double jackUpInnerWidth = 0; ///< outstand on the first side of the web
    double jackUpOuterWidth = 0; ///< on the other side; 0 for none
    double jackUpStiffenerThickness = 0;
    double jackUpStiffenerSpacing = 0;
    double jackUpWebThickness = 0;

    CArray<ZYRDRAW_STIFFCHK_PANEL> webPanels;
};

/// Call `Set_Canvas`, perhaps `Set_CanvasColor`, and then any of the entry points:
///
///     drawer.Draw_Section_StiffnerChk_Support(&dc, girder, true, true, false, false);
///
/// A stiffener position or a panel that the record lacks, or an absurd count, throws the invalid-argument exception.
class CZyrDrawBase_StiffnerChkDraw : public zyr::CheckDrawerBase {
public:
    using Girder = ZYRDRAW_SECT_STIFFNERCHK;

    // Each entry point paints the sketch of its name, or nothing without `draw`. A canvas stays for later pictures.
    // The nameless flags have no effect.
    void Draw_Section_StiffnerChk_Flange(CDC* dc, const Girder& girder, bool draw, bool dimensions, bool, bool);
    void Draw_Section_StiffnerChk_Flange_CRib(CDC* dc, CRect canvas, const Girder& girder, bool draw, bool dimensions,
                                              bool, bool);
    void Draw_Section_StiffnerChk_JackUp(CDC* dc, const Girder& girder, bool draw, bool dimensions, bool, bool);
    void Draw_Section_StiffnerChk_Support(CDC* dc, const Girder& girder, bool draw, bool dimensions, bool, bool);
    void Draw_Section_StiffnerChk_Web(CDC* dc, const Girder& girder, bool draw, bool dimensions, bool, bool);
    void Draw_Section_StiffnerChk_WebDetail(CDC* dc, const Girder& girder, int panel, bool draw, bool dimensions,
                                            bool fill, bool);
    void Draw_Section_StiffnerChk_Web_HStiff(CDC* dc, CRect canvas, const Girder& girder, bool draw, bool dimensions,
                                             bool, bool);

    // Each sketch adds its units, centred on the origin, and fits them.

    /// A compression flange in section, above its plan. The figures are in the record's own unit.
    void Draw_StiffnerChk_Flange(const Girder& girder, bool dimensions, bool = false, bool = true);
    /// A cross rib in section.
    void Draw_StiffnerChk_Flange_CRib(const Girder& girder, bool dimensions, bool = false, bool = true);
    /// The bearing stiffeners in plan, with the strips of web that act with them.
    void Draw_StiffnerChk_JackUp(const Girder& girder, bool dimensions, bool = false, bool = true);
    void Draw_StiffnerChk_Support(const Girder& girder, bool dimensions, bool = false, bool = true);
    /// A web laid on its side in section, above its elevation. The figures are in the record's own unit.
    void Draw_StiffnerChk_Web(const Girder& girder, bool dimensions, bool = false, bool = true);
    /// A panel, counted from 0, with its normal and shear stresses. `dimensions` only leaves a margin.
    void Draw_StiffnerChk_Web_Detail(const Girder& girder, int panel, bool dimensions, bool fill, bool = true);
    /// A longitudinal web stiffener in section.
    void Draw_StiffnerChk_Web_HStiff(const Girder& girder, bool dimensions, bool = false, bool = true);

    void Set_EntityFormat() override;

protected:
    void DrawRegularShape(const ZYRDRAW_SECT_STIFF& section, ZYR_GSEC_BOX& extent, bool fill) override;

private:
    struct Bearing;

    void DrawFlangeRibs(const Girder& girder, double underside);
    void DrawFlangeRibPiece(const Girder& girder, const T_ZYR_POINT& start, double length);
    void DrawFlangePlan(const Girder& girder, double bottom);
    void DimensionFlange(const Girder& girder, const T_ZYR_POINT& topRight);

    void DrawBearing(const Bearing& bearing, bool dimensions);
    void DimensionBearing(const Bearing& bearing);

    void DrawTransverseStiffener(const Girder& girder, const T_ZYR_POINT& start);
    void DimensionWeb(const Girder& girder, const T_ZYR_POINT& topRight);

    void AddPlate(const T_ZYR_POINT& corner, double width, double height, bool fill = false);
    void AddLevelLines(double width, std::initializer_list<double> levels);
    void DimensionBays(int key, const T_ZYR_POINT& viewBottom, double spacing);
    CString LetterOrPlainLength(const wchar_t* letter, double length) const;
};
