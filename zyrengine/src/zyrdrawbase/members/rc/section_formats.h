// The text and dimension formats that the beam and column sections share.

#pragma once

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

namespace zyr::rc {

enum TextKey { SectionName = 0, LevelLabel = 1, UprightLabel = 2 };

/// The side on which a dimension that runs rightward or upward is drawn.
enum DimensionKey {
    Below = 0,
    Above = 1,
    Left = 2,
    Right = 3,
    SecondBelow = 4,
    SecondAbove = 5,
    SecondLeft = 6,
    SecondRight = 7,
};

void SetSectionTextFormats(CZyrDrawBase_DrawCtrl& model, COLORREF color, int textHeight);
/// `offsets` places the first four keys.
void SetSectionDimensionFormats(CZyrDrawBase_DrawCtrl& model, COLORREF color, int textHeight,
                                const DimensionOffsets& offsets);

} // namespace zyr::rc
