// A crane runway girder: its elevation under the wheels, and the section through girder, bracket and column.

#pragma once

#include "zyrdrawbase/frame/canvas_drawer.h"

namespace zyr {

/// Any other value draws nothing.
enum class CraneView : UINT { Elevation = 0, Section = 1 };

} // namespace zyr

/// All lengths share one unit. Column, bracket and back truss are schematic, and sized by the girder's depth.
struct ZYRDRAW_CRANE_SECT {
    double dHeight = 0; ///< of the girder
    double dWidth = 0;  ///< of its flanges
    double dWebThk = 0; ///< also that of the bracket's plates and of the stiffeners
    double dFlangeThk = 0;
    double dWebOffset = 0;  ///< from the end of the back truss to the web; also the girder's root radius
    double dRailHeight = 0; ///< 0 for no rail
    bool bBackTruss = false;
};

struct ZYRDRAW_CRANE_WHEEL {
    double dSpacing = 0; ///< in metres, from the previous wheel or else from the girder's reference point
    double dValue1 = 0;  ///< written above the wheel, such as its largest load
    double dValue2 = 0;  ///< written below the first
};

struct ZYRDRAW_CRANE_TYPE {
    CArray<ZYRDRAW_CRANE_WHEEL> arWheel; ///< from left to right
};

struct ZYRDRAW_CRANE {
    zyr::CraneView nDrawType = zyr::CraneView::Elevation;
    ZYRDRAW_CRANE_SECT stSect;
    ZYRDRAW_CRANE_TYPE stType;
};

/// Of the canvas it uses the rectangle, the text height, and the colours of the background and of lines. Figures are
/// written as the records give them, without a change of units.
class CZyrDrawBase_CraneGirderDraw : public zyr::CanvasDrawer {
public:
    void Draw_CraneGirder(CDC* dc, const ZYRDRAW_CRANE_TYPE& wheels);
    void Draw_CraneGirderSect(CDC* dc, const ZYRDRAW_CRANE_SECT& section);
    /// Either view, with margins of its own.
    void Draw_CraneGirder(CDC* dc, const ZYRDRAW_CRANE& crane);

    void Set_EntityFormat() override;

protected:
    /// The elevation; the origin is the upper left corner of the girder.
    void Draw_CraneGirder(const ZYRDRAW_CRANE_TYPE& wheels);
    /// The section; the origin is the middle of the column's upper end.
    void Draw_CraneGirder_Sect(const ZYRDRAW_CRANE_SECT& section);

    void SetVariables(const ZYRDRAW_CRANE_SECT& section);
    void DrawColumn();
    void DrawBackTruss();
    void DrawBraket();
    void DrawCrane();

    // Each adds one unit. Heights and drops are measured downward.
    void DrawRect(const T_ZYR_POINT& topLeft, double width, double height, int key);
    void DrawRectLine(const T_ZYR_POINT& topLeft, double width, double height, int key);
    void DrawLine(const T_ZYR_POINT& from, double run, double drop, int key);
    void DrawLine(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key) { AddLine(key, from, to); }
    void DrawArrowLine(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key) { AddArrow(key, from, to); }
    void Draw_LeaderLine(const T_ZYR_POINT& tip, double run1, double drop1, double run2, double drop2,
                         const CString& text, int key);

    static CString FormatNum(double value, bool zeroAsNumber, bool trimZeros);

private:
    void SetDrawFormats();
    void SetDimensionFormats();

    void Draw_Girder();
    void Draw_Wheel(const ZYRDRAW_CRANE_TYPE& wheels);
    void Draw_Wheel_Unit(const T_ZYR_POINT& foot, double first, double second);
    void Draw_Dim(const ZYRDRAW_CRANE_TYPE& wheels);

    void DrawPartName(const CString& name, const T_ZYR_POINT& tip, bool upward);
    void DrawGirderDimensions(double left, double bottom, double right, double top);
    bool HasRail() const;

    double m_girderLength = 0;

    ZYRDRAW_CRANE_SECT m_section;
    double m_columnHeight = 0;
    double m_columnFace = 0; ///< x of the face that carries the bracket
    double m_trussLength = 0;
    double m_bracketLength = 0;
    double m_bracketTop = 0;
    T_ZYR_POINT m_girderCentre;
};
