// A wall section that the host gives as plain lines.

#pragma once

#include "zyrdrawbase/frame/canvas_drawer.h"

/// In the drawing's own units, y up.
struct ZYRDRAW_GSEC_LINE_BATCHWALL {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

/// Three sets of lines; a later set lies on top of the earlier ones.
struct ZYRDRAW_SECT_BATCHWALL {
    CArray<ZYRDRAW_GSEC_LINE_BATCHWALL> arrLineA; ///< drawn thin and grey
    CArray<ZYRDRAW_GSEC_LINE_BATCHWALL> arrLineB; ///< drawn blue
    CArray<ZYRDRAW_GSEC_LINE_BATCHWALL> arrLineC; ///< drawn bold and red
};

/// Fits the three sets of lines to the canvas.
class CZyrDrawBase_BatchWallDraw : public zyr::CanvasDrawer {
public:
    void Draw_Section_BatchWall(CDC* dc, const ZYRDRAW_SECT_BATCHWALL& wall);

    void Set_EntityFormat() override;

private:
    void AddLines(int key, const CArray<ZYRDRAW_GSEC_LINE_BATCHWALL>& lines);
};
