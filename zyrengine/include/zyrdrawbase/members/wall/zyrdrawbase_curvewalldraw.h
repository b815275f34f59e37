// A curved wall's reinforcement as a fixed picture with the wall's own figures.

#pragma once

#include "zyrdrawbase/frame/canvas_drawer.h"

struct ZYRDRAW_SECT_CURVEWALL;

/// Paints the picture of the wall's bar layout as large as the canvas allows, and writes the thickness, the cover and
/// the bar spacing at its dimension lines. Only the canvas's size counts: the picture's area starts at the device
/// origin. An unknown layout draws nothing. The record is in "zyrdrawbase/records/section.h".
class CZyrDrawBase_CurveWallDraw : public zyr::CanvasDrawer {
public:
    /// Does nothing: the picture is white and its figures are black.
    void Set_CanvasColor(COLORREF, COLORREF, COLORREF, COLORREF, COLORREF, COLORREF, COLORREF, COLORREF, COLORREF,
                         COLORREF, COLORREF, COLORREF, COLORREF, COLORREF)
    {
    }

    void Draw_CurveWall(CDC* dc, const ZYRDRAW_SECT_CURVEWALL& wall);

    void Set_EntityFormat() override;
    /// Paints at once on the stored context, and adds no unit.
    void Draw_CurveWallSect(const ZYRDRAW_SECT_CURVEWALL& wall);
    /// Adds a line unit from the point, and moves the point to its end.
    void DrawLine(T_ZYR_POINT& point, double dx, double dy, int key);

private:
    void WriteFigure(double value, CPoint pixel, CSize direction) const;

    // From a pixel of the picture to the canvas
    double m_pictureScale = 1;
    T_ZYR_POINT m_pictureOffset;
};
