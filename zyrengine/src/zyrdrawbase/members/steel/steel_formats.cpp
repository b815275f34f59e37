// The colours, pens and dimension formats that the drawers of steel members share.

#include "zyrdrawbase/members/steel/steel_formats.h"

#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"
#include "zyrdrawbase/records/canvas.h"

namespace zyr::steel_member {

T_ZYR_DRAW_FORMAT Pens::Unfilled(COLORREF line, COLORREF fill, int style, int width) const
{
    return {.lineColor = line,
            .fillColor = fill,
            .lineStyle = style,
            .lineWidth = width,
            .arrowLength = textHeight * 0.5,
            .arrowWidth = textHeight * 0.5,
            .arrowStart = arrowStart,
            .arrowEnd = EndMark::None};
}

T_ZYR_DRAW_FORMAT Pens::Filled(COLORREF line, COLORREF fill, int style, int width) const
{
    T_ZYR_DRAW_FORMAT format = Unfilled(line, fill, style, width);
    format.isFill = true;
    return format;
}

void SetDimensionTiers(CZyrDrawBase_DrawCtrl& model, COLORREF color, int textHeight, const DimensionOffsets& overall)
{
    auto& formats = model.m_dimensionFormats;
    formats[OutermostAbove] = OverallDimensionFormat(color, textHeight, kFarDimension);
    formats[OutermostBelow] = OverallDimensionFormat(color, textHeight, -kFarDimension);
    formats[OverallAbove] = OverallDimensionFormat(color, textHeight, overall);
    formats[OverallBelow] = OverallDimensionFormat(color, textHeight, -overall);
    formats[FineAbove] = DetailDimensionFormat(color, textHeight, kNearDimension, TextPlacement::FarBeyondSecond);
    formats[FineBelow] = DetailDimensionFormat(color, textHeight, -kNearDimension, TextPlacement::FarBeyondSecond);
    formats[FineBelowBeyondFirst] =
        DetailDimensionFormat(color, textHeight, -kNearDimension, TextPlacement::FarBeyondFirst);
}

double ExtensionGap(const DimensionStyle& style, int axisStyle)
{
    return style.HasDots() || axisStyle == AxisLines ? 0.75 : 0.5;
}

T_ZYR_DIMENSION_FORMAT ThicknessDimension(T_ZYR_DIMENSION_FORMAT format, double markLength, double markWidth,
                                          TextPlacement fallback)
{
    format.arrowLength = markLength;
    format.arrowWidth = markWidth;
    format.dimOption = true;
    format.dimType2 = fallback;
    return format;
}

T_ZYR_DIMENSION_FORMAT LeaderFormat(COLORREF color, int textHeight, bool isNarrow)
{
    T_ZYR_DIMENSION_FORMAT leader = OverallDimensionFormat(color, textHeight, {0.5, 1.5, 0.5});
    leader.arrowType = EndMark::Open;
    leader.ratio1 = 0.7;
    leader.dimType1 = TextPlacement::InLine;
    leader.isNarrow = isNarrow;
    return leader;
}

} // namespace zyr::steel_member
