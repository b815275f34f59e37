// Draws a 400 x 400 column with four bars of 25 mm into column.emf.

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/rc/zyrdrawbaseurco.h"

int main()
{
    ZYRDRAW_UFCO_RCS column{.width = 400, .height = 400, .cover = 45, .bars = {.mainBarDiameter = 25}};
    column.bars.mainBars = {{-137, -137, 25}, {137, -137, 25}, {137, 137, 25}, {-137, 137, 25}};

    const CRect frame(0, 0, 12000, 12000); // 120 mm square
    CZyrDrawBaseURCO drawer;
    drawer.Set_Canvas({.canvas = frame, .metafile = true, .textHeight = 400});

    // Carries the drawer's own result out of the callback. It starts as false, so a callback that
    // is not run counts as a failure. The exit code is 0 only when both the drawing and the
    // metafile succeed.
    bool drawn = false;
    const bool written = zyr::DrawIntoMetafile(L"column.emf", frame, L"Column C1",
                                               [&](CDC& dc) { drawn = drawer.DRAW_KURCO(&dc, column); });
    return drawn && written ? 0 : 1;
}
