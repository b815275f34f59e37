// For the drawers whose pens and sizes are meant for device units of 0.01 mm.

#pragma once

#include "graphics/dc.h"
#include "samples/catalogue.h"

namespace zyr::samples {

/// Switches the canvas's context to 0.01 mm with y up, and gives the settings for that, with texts 4 mm high.
inline CanvasSettings UseFineUnits(const Canvas& canvas)
{
    constexpr int kFineUnitsPerUnit = 25;
    canvas.dc->SetMapMode(MM_HIMETRIC);
    return {.canvas = {0, 0, canvas.rect.right * kFineUnitsPerUnit, canvas.rect.bottom * kFineUnitsPerUnit},
            .metafile = true,
            .textHeight = 400};
}

} // namespace zyr::samples
