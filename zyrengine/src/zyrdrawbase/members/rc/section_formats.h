// The formats that the beam, column, wall and slab sections share.

#pragma once

#include "zyrdrawbase/frame/dimension_tiers.h"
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
    ThirdBelow = 8,
    ThirdAbove = 9,
    ThirdLeft = 10,
    ThirdRight = 11,
};

// Draw formats with thin solid lines and no end marks.
T_ZYR_DRAW_FORMAT FilledFormat(COLORREF line, COLORREF fill);
T_ZYR_DRAW_FORMAT FilledFormat(COLORREF color);
T_ZYR_DRAW_FORMAT UnfilledFormat(COLORREF line, COLORREF fill);

void SetSectionTextFormats(CZyrDrawBase_DrawCtrl& model, COLORREF color, int textHeight);
/// Sets the four keys from `below` on, one for each side.
void SetDimensionSides(CZyrDrawBase_DrawCtrl& model, DimensionKey below, COLORREF color, int textHeight,
                       const DimensionOffsets& offsets);
/// Sets the first eight keys; `offsets` places the first four.
void SetSectionDimensionFormats(CZyrDrawBase_DrawCtrl& model, COLORREF color, int textHeight,
                                const DimensionOffsets& offsets);

} // namespace zyr::rc
