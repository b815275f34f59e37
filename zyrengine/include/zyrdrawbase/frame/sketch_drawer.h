// What the footing drawers and the check drawers share: formats, axes, unit texts and bar marks.

#pragma once

#include "base/gsec.h"
#include "zyrdrawbase/frame/canvas_drawer.h"
#include "zyrdrawbase/frame/number_texts.h"

namespace zyr {

/// Of the canvas settings, `drawKind` is the dimension style: 1 and 3 end the dimension lines with dots, 3 and 4 write
/// letters in place of figures.
class SketchDrawer : public CanvasDrawer, protected NumberTexts {
public:
    /// Draws nothing but the axes and the centre label.
    void Draw_AxisYZOnly(CDC* dc);

protected:
    /// Values of the `kind` of bar marks; any other gives a third colour.
    enum BarKind : int { FirstBarKind = 1, SecondBarKind = 2 };

    struct DrawFormatRow {
        int key;
        COLORREF line, fill;
        bool isFill;
        int style = SolidLine;
        int width = 1;
    };

    SketchDrawer();

    T_ZYR_POINT UnitShift() const override { return {m_dMoveX, m_dMoveY}; }

    /// Stores the formats that all these drawers have alike; `arrows` as below.
    void SetSketchFormats(const T_ZYR_DRAW_FORMAT& arrows);
    /// Each format takes what its row does not give from `arrows`.
    void StoreDrawFormats(std::initializer_list<DrawFormatRow> rows, const T_ZYR_DRAW_FORMAT& arrows);
    /// The format of the axes: an arrow gets an open head at its first point.
    T_ZYR_DRAW_FORMAT OpenArrowFormat() const;

    /// The axes of a section whose origin lies fromLeft and fromBottom inside it, named x and y or else y and z.
    /// They cross yOffset above the origin. The model must have been fitted.
    void Draw_AxisYZ(double width, double height, double fromLeft, double fromBottom, bool bXY, double yOffset = 0);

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

    /// Replaces the points of `outline` and returns true.
    static bool ConvertToCalcBase_PolyData(const ZYR_GSEC_POLYGON& polygon, T_ZYR_POLYLINE_R& outline);

    double m_dMoveX = 0;
    double m_dMoveY = 0;
    double m_dAxisAngle = 0; ///< of the principal axis, in radians
    int m_nForceUnit = 0;

private:
    void SetSketchDrawFormats(const T_ZYR_DRAW_FORMAT& arrows);
    void SetSketchTextFormats();
    void SetDimensionFormats();
    void SetNoteFormats();
    static int BarKey(int kind);
};

} // namespace zyr
