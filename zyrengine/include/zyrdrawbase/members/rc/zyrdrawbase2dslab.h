// The figure that explains the bar layers of a two-way slab.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"

struct ZYRDRAW_2DSlab {
    int kind = 0; ///< the host's own; the figure is the same for every value
};

/// Draws a strip of unit length with its four bar layers, their names and their depths from the faces. The
/// proportions are fixed, and the pens are meant for device units of 0.01 mm.
class CZyrDrawBase2DSlab : public CZyrDrawBase_Common {
public:
    /// Always true.
    bool DRAW_2DSlab(CDC* dc, const ZYRDRAW_2DSlab& slab);

    void Set_EntityFormat() override;

private:
    void SetFormatDraw();
    void SetFormatText();
    void SetFormatDimm();

    void DrawSect();
    void DrawDir2();
    void DrawDir2Bar(const CArray<T_ZYR_POINT>& centres);
    void DrawDir1();
    void DrawDir1Bar(double inset, bool withBand);
    void DrawCircleLeaderLine(const T_ZYR_POINT& bar, const CString& text, double leg, bool up);
    void DrawDepthMark(double x, double fromY, double toY, const CString& name, double nameX);
    void DrawTextW(const T_ZYR_POINT& position, const CString& text);
    void DrawToDC();
};
