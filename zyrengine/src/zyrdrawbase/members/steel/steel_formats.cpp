// The colours and dimension formats that the drawers of steel members share.

#include "zyrdrawbase/members/steel/steel_formats.h"

#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

namespace zyr::steel_member {

// Builds the formats that steel drawings share. SetDimensionTiers writes the dimension tiers
// straight into the model, while the other functions return a value for the caller to use. Only
// the overall tier takes its offsets from the caller; the outermost and fine tiers have fixed
// ones.
void SetDimensionTiers(CZyrDrawBase_DrawCtrl& model, COLORREF color, int textHeight, const DimensionOffsets& overall)
{
    auto& formats = model.m_dimensionFormats;
    formats[OutermostAbove] = OverallDimensionFormat(color, textHeight, kFarDimension);
    formats[OutermostBelow] = OverallDimensionFormat(color, textHeight, -kFarDimension);
    formats[OverallAbove] = OverallDimensionFormat(color, textHeight, overall);
    // Negating the offsets mirrors a tier to the other side of the measured line.
    formats[OverallBelow] = OverallDimensionFormat(color, textHeight, -overall);
    formats[FineAbove] = DetailDimensionFormat(color, textHeight, kNearDimension, TextPlacement::FarBeyondSecond);
    formats[FineBelow] = DetailDimensionFormat(color, textHeight, -kNearDimension, TextPlacement::FarBeyondSecond);
    // Differs from FineBelow only in the end beyond which the figure is placed.
    formats[FineBelowBeyondFirst] =
        DetailDimensionFormat(color, textHeight, -kNearDimension, TextPlacement::FarBeyondFirst);
}

double ExtensionGap(const DimensionStyle& style, int axisStyle)
{
    return style.ExtensionGap(axisStyle) / 2;
}

T_ZYR_DIMENSION_FORMAT ThicknessDimension(T_ZYR_DIMENSION_FORMAT format, double markLength, double markWidth,
                                          TextPlacement fallback)
{
    format.arrowLength = markLength;
    format.arrowWidth = markWidth;
    return WithFallback(std::move(format), fallback);
}

T_ZYR_DIMENSION_FORMAT LeaderFormat(COLORREF color, int textHeight, bool isNarrow)
{
    // Starts from an overall dimension with offsets of its own, then replaces the end mark, ratio
    // and text placement.
    T_ZYR_DIMENSION_FORMAT leader = OverallDimensionFormat(color, textHeight, {0.5, 1.5, 0.5});
    leader.arrowType = EndMark::Open;
    leader.ratio1 = 0.7;
    leader.dimType1 = TextPlacement::InLine;
    leader.isNarrow = isNarrow;
    return leader;
}

} // namespace zyr::steel_member
