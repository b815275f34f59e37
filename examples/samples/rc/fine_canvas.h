// For the drawers whose pens and sizes are meant for device units of 0.01 mm.

#pragma once

#include "samples/catalogue.h"

namespace zyr::samples {

/// Maps the whole canvas onto 25 fine units to each of its own, y up, and gives the settings for that, with texts 16 of
/// the canvas's units high.
inline CanvasSettings UseFineUnits(const Canvas& canvas)
{
    constexpr int kFineUnitsPerUnit = 25;
    const CRect fine(0, 0, canvas.rect.right * kFineUnitsPerUnit, canvas.rect.bottom * kFineUnitsPerUnit);
    canvas.Show(fine);
    return {.canvas = fine, .metafile = true, .textHeight = 400};
}

} // namespace zyr::samples
