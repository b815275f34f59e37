// The canvas that a host asks for with each metafile request.

#pragma once

#include "zyrdrawbase/records/canvas.h"

#include <array>

/// Sizes are in 0.01 mm. The fields without a remark are those of `zyr::CanvasSettings`.
struct ZYRDRAW_CANVAS_OPTION {
    CRect frame;     ///< of the metafile, y down; also the canvas
    int emfFlag = 0; ///< must be 1 for the picture to lie upright inside the frame
    int axisMode = zyr::NoAxes;
    CString axisLabel;
    ZYR_POSITION_TYPE textAnchor = ZYR_POSITION_TYPE::CentreMiddle;
    int axisStyle = 0;
    int dimLevel = 0;
    int drawKind = 0;
    int textHeight = 0;
    int barMarkSize = 0;
    int rebarPosiMode = 0;
    int penWidth = 0;
    int markSize = 0;
    int lenUnit = 0;
    int dimLenUnit = 0;
    int lenUnit2 = 0;
    double areaRatio = 0;
    CString fontName;                  ///< unless empty, the font of all texts
    std::array<COLORREF, 14> colors{}; ///< in the order of `zyr::CanvasRole`
};
