// The formats that the shear wall and the two-way slab figure share.

#pragma once

#include "zyrdrawbase/members/rc/section_formats.h"

namespace zyr::rc::figure {

enum TextKey { Caption = 1, LabelRightward = 2, LabelLeftward = 3 };

/// The side on which a dimension that runs rightward or upward is drawn.
enum DimensionKey { AboveOrLeft = 1, BelowOrRight = 2 };

inline constexpr COLORREF kBarRed = 0x0000E1;
inline constexpr COLORREF kBarBlue = 0xE10000;

T_ZYR_DRAW_FORMAT CentreLineFormat();
/// Makes the arrow sizes of all draw formats half a text height.
void SizeArrows(CZyrDrawBase_DrawCtrl& model, int textHeight);
void SetTextFormats(CZyrDrawBase_DrawCtrl& model, COLORREF color, int textHeight);

} // namespace zyr::rc::figure
