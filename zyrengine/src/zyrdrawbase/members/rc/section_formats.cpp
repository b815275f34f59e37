// The text and dimension formats that the beam and column sections share.

#include "zyrdrawbase/members/rc/section_formats.h"

namespace zyr::rc {

void SetSectionTextFormats(CZyrDrawBase_DrawCtrl& model, COLORREF color, int textHeight)
{
    model.m_textFormats[SectionName] = TextFormat(color, Truncate(textHeight * 1.5), TextAnchor::CentreTop);
    model.m_textFormats[LevelLabel] = TextFormat(color, textHeight, TextAnchor::CentreBottom);
    model.m_textFormats[UprightLabel] = TextFormat(color, textHeight, TextAnchor::CentreBottom, 900);
}

void SetSectionDimensionFormats(CZyrDrawBase_DrawCtrl& model, COLORREF color, int textHeight,
                                const DimensionOffsets& offsets)
{
    constexpr DimensionOffsets kSecond{.gap = 0.35, .distance = 1.65, .overshoot = 0.5};
    const T_ZYR_DIMENSION_FORMAT format{.textColor = color,
                                        .lineColor = color,
                                        .arrowLength = textHeight / 1.5,
                                        .arrowWidth = textHeight / 3.0,
                                        .arrowType = EndMark::Dot,
                                        .ratio1 = 0.1,
                                        .textHeight = textHeight,
                                        .fontName = L"Arial Narrow"};
    auto& formats = model.m_dimensionFormats;
    formats[Below] = formats[Right] = WithOffsets(format, -offsets);
    formats[Above] = formats[Left] = WithOffsets(format, offsets);
    formats[SecondBelow] = formats[SecondRight] = WithOffsets(format, -kSecond);
    formats[SecondAbove] = formats[SecondLeft] = WithOffsets(format, kSecond);
}

} // namespace zyr::rc
