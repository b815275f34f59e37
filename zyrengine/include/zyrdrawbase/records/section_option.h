// How a general section (ZYR_GSEC_SHAPE_D) is to be drawn.
#pragma once

#include "framework/geometry.h"
#include "zyrdrawbase/records/formats.h"

/// Unit codes: 0 mm, 1 cm, 2 m, 3 in, 4 ft. Sizes of type int are device units.
struct ZYRDRAW_SECT_OPTION {
    CRect rcCanvas;
    int nOutputType = 0; ///< 1: an enhanced metafile, whose y axis points up; otherwise a screen or a printer
    int nAxisMode = 0;   ///< 0 no axes and no label, 1 lines, 2 and 3 arrows; for a regular section a zyr::AxisMode
    CString strLabel;    ///< written at the origin
    ZYR_POSITION_TYPE nLabelAnchor = ZYR_POSITION_TYPE::CentreMiddle;
    int nDimExtMode = 0; ///< 1: the dimensions keep 1.5 text heights off the section instead of 1
    int nDimLayout = 0;  ///< 2: the overall width and height only; otherwise the shape's own dimensions
    /// 0 to 14. Styles 1, 3, 11 and 13 end dimension lines with dots, the others with arrows; 3, 4, 13 and 14 write
    /// symbols instead of figures.
    int nDimStyle = 0;
    int nTextHeight = 0;       ///< also the measure of arrows and of the room for dimensions
    int nRebarPosiMode = 0;    ///< handed on to the section drawer: its bar-position mode
    int nBarMarkSize = 0;      ///< handed on to the section drawer: the size of a bar mark
    int nLineWidth = 0;        ///< of the outlines
    int nChkPointSize = 0;     ///< diameter of a check point's circle
    int nDataUnit = 0;         ///< unit code of the section record
    int nDimUnit = 0;          ///< unit code of the dimension figures
    int nStripUnit = 0;        ///< handed on to the section drawer: unit code of a strip's unit width
    double dCanvasRatio = 0.0; ///< share of the canvas to use; each margin is half of the rest
    bool bFixedSize = false;   ///< fit the box below, centred on the section, instead of the section itself
    double dFixedHeight = 0.0; ///< in the record's unit
    double dFixedWidth = 0.0;
    bool bEraseBkgnd = false;   ///< GDraw_Section paints the canvas in the background colour first
    bool bDrawShape = false;    ///< draw the outlines
    bool bDrawDim = false;      ///< draw dimensions and keep room for them
    bool bFillShape = false;    ///< fill the outlines
    bool bDrawChkPoint = false; ///< mark and number the check points
    /// [0] to [12] are the section drawer's first thirteen canvas colours: [0] background, [1] concrete, [2] steel,
    /// [7] lines and texts, [12] check points. [13] and [14] are further colours of the general-section drawers.
    COLORREF crColor[15] = {};
};
