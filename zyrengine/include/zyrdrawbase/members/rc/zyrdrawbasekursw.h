// Plan section of a reinforced-concrete shear wall.

#pragma once

#include "base/zyrbasekursw.h"
#include "zyrdrawbase/frame/zyrdrawbase_common.h"

/// All lengths share one unit.
struct ZYRDRAW_KURSW {
    double thickness = 0;
    double cover = 0; ///< from a face to the outer edge of the horizontal bars
    double length = 0;
    /// The depths of the vertical bars from a wall end and from a face. Unless `endDepth` is 0, the cover at the ends
    /// exceeds `cover` by their difference. When both are given, they are dimensioned in place of the cover.
    double endDepth = 0;
    double faceDepth = 0;
    ZYRBASE_KURSW_BAR webBar;
    ZYRBASE_KURSW_BAR horizontalBar;
    ZYRBASE_KURSW_BAR endBar;

    void Init() { *this = {}; }
};

/// Draws a wall with its vertical and horizontal bars and its dimensions: a short wall whole, and of a long one the
/// left end with the first few columns of web bars. `CZyrBaseKURSW` places the bars and chooses the view.
class CZyrDrawBaseKURSW : public CZyrDrawBase_Common {
public:
    /// False, with nothing painted, when fewer than three vertical bars fit.
    bool DRAW_KURSW(CDC* dc, const ZYRDRAW_KURSW& wall);

    void Set_EntityFormat() override;

private:
    void SetFormatDraw();
    void SetFormatText();
    void SetFormatDimm();

    void SetData(CDC* dc, const ZYRDRAW_KURSW& wall);
    bool GetBarPos();
    void DrawSect();
    void DrawVBar();
    void DrawVerBar(const CArray<T_ZYR_POINT>& centres, double diameter, int key);
    void DrawFirstSpacing(const CArray<double>& columns, double y);
    void DrawHBar();
    /// One edge of the horizontal bars.
    void DrawHorBar(double faceOffset, double endOffset, double radius);
    void DrawCoverDimensions();
    void DrawToDC();

    bool IsFullSectDraw() const { return m_bars.isFullSection; }
    bool IsExistEndBar() const { return !m_bars.endBars.IsEmpty(); }
    int GetLastMBarIndexToDraw() const;
    double GetDrawLength() const;
    /// The shift that brings the wall's left end onto that of the drawn piece.
    double GetDrawOffset() const;
    void GetBarToDraw(CArray<T_ZYR_POINT>& endBars, CArray<T_ZYR_POINT>& webBars) const;

    ZYRDRAW_KURSW m_wall;
    ZYRBASE_KURSW_RES m_bars;
};
