// What the footing drawer and the combined-footing drawer share: canvas, formats, axes, unit texts and bar marks.

#pragma once

#include "zyrdrawbase/frame/canvas_drawer.h"
#include "zyrdrawbase/frame/number_texts.h"
#include "zyrdrawbase/members/foundation/footing_sections.h"

namespace zyr {

/// Of the canvas settings, `drawKind` is the dimension style: 1 and 3 end the dimension lines with dots, 3 and 4 write
/// letters in place of figures.
class FootingDrawerBase : public CanvasDrawer, protected NumberTexts {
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

    /// Draws nothing but the axes and the centre label.
    void Draw_AxisYZOnly(CDC* dc);

protected:
    /// Values of the `kind` of bar marks; any other gives a third colour.
    enum BarKind : int { FirstBarKind = 1, SecondBarKind = 2 };

    FootingDrawerBase();

    void ApplyCanvas(const CanvasSettings& settings) override;
    T_ZYR_POINT UnitShift() const override { return {m_dMoveX, m_dMoveY}; }

    /// Stores all formats but the fills of the soils. `lineEnds` is what arrows get in any format but that of the axes.
    void SetSharedFormats(EndMark lineEnds);
    void SetSoilFormats();

    /// The axes of a section whose origin lies fromLeft and fromBottom inside it, named x and y or else y and z.
    /// They cross yOffset above the origin. The model must have been fitted.
    void Draw_AxisYZ(double width, double height, double fromLeft, double fromBottom, bool bXY, double yOffset);

    /// The factor that turns a force of the records into the given unit; 1 when either unit is unknown.
    double Cng_UnitForce(int unit) const;
    /// Both are empty for an unknown unit.
    static CString Get_UnitString_Length(int unit);
    static CString Get_UnitString_Force(int unit);

    /// Whether dimensions show letters in place of figures.
    bool IsDimMark() const;
    CString LetterOrLength(const wchar_t* letter, double length) const;

    // These append the places of bars to `bars`, as "zyrdrawbase/frame/bar_placing.h" describes. The circles have their
    // centre at (x2, y2) and pass through (x1, y1); the two halves are drawn `gap` apart.
    static bool Draw_LineChkRebar(bool withStart, double x1, double x2, double y1, double y2, int count,
                                  CArray<T_ZYR_POINT>& bars);
    static bool Draw_LineChkRebar_BeamType(bool withStart, double x1, double x2, double y1, double y2, double count,
                                           CArray<T_ZYR_POINT>& bars, bool& addedEnd);
    static bool Draw_CircChkRebar(double x1, double x2, double y1, double y2, int count, CArray<T_ZYR_POINT>& bars);
    static bool Draw_CirLChkRebar(double x1, double x2, double y1, double y2, double gap, int count,
                                  CArray<T_ZYR_POINT>& bars);
    static bool Draw_CirRChkRebar(double x1, double x2, double y1, double y2, double gap, int count,
                                  CArray<T_ZYR_POINT>& bars);

    /// Marks bars with circles, hollow or in the colour of their kind; the last one may be a cross.
    void Draw_Rebar(const CArray<T_ZYR_POINT>& bars, bool byKind, int kind, bool lastCross);
    void Draw_Rebar_CrossMark(const CArray<T_ZYR_POINT>& bars, int kind);
    /// The real size of a bar mark at the current scale.
    double BarMarkDiameter() const;

    /// Both replace the points of `outline` and return true.
    static bool ConvertToCalcBase_PolyData(const ZYR_GSEC_POLYGON& polygon, T_ZYR_POLYLINE_R& outline);
    static bool ConvertToCalcBase_PolyData(const ZYRDRAW_GSEC_POLYGON_FDN& polygon, T_ZYR_POLYLINE_R& outline);

    double m_dMoveX = 0;
    double m_dMoveY = 0;
    double m_dAxisAngle = 0; ///< of the principal axis, in radians
    int m_nForceUnit = 0;
    int m_nDispForceUnit = 0;
    int m_nTitleHeight = 0; ///< a text height that grows with the canvas

private:
    void SetDrawFormats(EndMark lineEnds);
    void SetTextFormats();
    void SetDimensionFormats();
    void SetNoteFormats();
    static int BarKey(int kind);

    std::array<COLORREF, 7> m_clrSoils = {0x99CCFF, 0x37B5FB, 0x0066FF, 0x3399FF, 0xBFBFBF, 0xA5A5A5, 0x7F7F7F};
    COLORREF m_clrWater = 0xFF4B00;
};

} // namespace zyr
