// What the footing drawer and the combined-footing drawer share: canvas, soil colours and formats.

#pragma once

#include "zyrdrawbase/frame/sketch_drawer.h"
#include "zyrdrawbase/members/foundation/footing_sections.h"

namespace zyr {

class FootingDrawerBase : public SketchDrawer {
public:
    /// The force units, of the records and of the texts, are 0 kgf, 1 tonf, 2 N, 3 kN, 4 lbf and 5 kip.
    void Set_Canvas(const CanvasSettings& settings, int forceUnit = 0, int dispForceUnit = 0);
    /// The same settings by position; an emfFlag of 1 means a metafile.
    void Set_Canvas(const CRect& canvas, int emfFlag, int axisMode, int axisStyle, int layoutStyle, int dimStyle,
                    int textHeight, int rebarPosiMode, int barMarkSize, int penWidth, int chkMarkSize, int lenUnit,
                    int dispLenUnit, int widthUnit, double areaRatio, const CString& centreLabel, int labelPos,
                    int forceUnit, int dispForceUnit);

    /// The colours of `CanvasRole`, the fills of seven kinds of soil, and the colour of water and critical sections.
    void Set_CanvasColor(COLORREF background, COLORREF concrete, COLORREF steel, COLORREF bar, COLORREF secondBar,
                         COLORREF thirdBar, COLORREF fourthBar, COLORREF line, COLORREF barZone, COLORREF guide,
                         COLORREF faint, COLORREF centreLine, COLORREF mark, COLORREF secondFaint, COLORREF soil1,
                         COLORREF soil2, COLORREF soil3, COLORREF soil4, COLORREF soil5, COLORREF soil6, COLORREF soil7,
                         COLORREF water);

protected:
    void ApplyCanvas(const CanvasSettings& settings) override;

    /// Stores all formats but the fills of the soils. `lineEnds` is what arrows get in any format but that of the axes.
    void SetSharedFormats(EndMark lineEnds);
    void SetSoilFormats();

    using SketchDrawer::ConvertToCalcBase_PolyData;
    static bool ConvertToCalcBase_PolyData(const ZYRDRAW_GSEC_POLYGON_FDN& polygon, T_ZYR_POLYLINE_R& outline);

    int m_nDispForceUnit = 0;
    int m_nTitleHeight = 0; ///< a text height that grows with the canvas

private:
    void SetTextFormats();

    std::array<COLORREF, 7> m_clrSoils = {0x99CCFF, 0x37B5FB, 0x0066FF, 0x3399FF, 0xBFBFBF, 0xA5A5A5, 0x7F7F7F};
    COLORREF m_clrWater = 0xFF4B00;
};

} // namespace zyr
