// The colours and dimension formats that the drawers of steel members share.

#pragma once

#include "zyrdrawbase/frame/dimension_style.h"
#include "zyrdrawbase/frame/dimension_tiers.h"
#include "zyrdrawbase/frame/pens.h"

class CZyrDrawBase_DrawCtrl;

namespace zyr::steel_member {

inline constexpr COLORREF kResultRed = 0x0000FA;
inline constexpr COLORREF kResultBlue = 0xFA0000;
inline constexpr COLORREF kLilac = 0xFFD2EB;
inline constexpr COLORREF kStudPurple = 0xC800C8;
inline constexpr COLORREF kDeckGreen = 0x00B400;
inline constexpr COLORREF kDarkGrey = 0x666666;

/// The dimension formats of composite columns and web openings. "Above" a dimension that runs rightward is left of one
/// that runs upward.
enum TierKey {
    OutermostAbove = 1,
    OutermostBelow = 2,
    OverallAbove = 3,
    OverallBelow = 4,
    FineAbove = 5,
    FineBelow = 6,
    FineBelowBeyondFirst = 7,
};

/// Fills every `TierKey`; `overall` places the overall sizes.
void SetDimensionTiers(CZyrDrawBase_DrawCtrl& model, COLORREF color, int textHeight, const DimensionOffsets& overall);

/// In text heights, from a measured point to its extension line: half of the style's usual gap.
double ExtensionGap(const DimensionStyle& style, int axisStyle);

/// The format of a plate's thickness: marks of their own size, and a place for a figure that does not fit.
T_ZYR_DIMENSION_FORMAT ThicknessDimension(T_ZYR_DIMENSION_FORMAT format, double markLength, double markWidth,
                                          TextPlacement fallback);

/// The leader that names a stud or a deck.
T_ZYR_DIMENSION_FORMAT LeaderFormat(COLORREF color, int textHeight, bool isNarrow);

} // namespace zyr::steel_member
