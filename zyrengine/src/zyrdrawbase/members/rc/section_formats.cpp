// The formats that the beam, column, wall and slab sections share.

#include "zyrdrawbase/members/rc/section_formats.h"

#include "zyrdrawbase/frame/pens.h"

namespace zyr::rc {

// Builds fill, text and dimension formats for member sections and stores the text and dimension
// formats in the drawing model by key. The dimension setters work in tiers of four consecutive
// keys, so one call places a whole tier around the section.
T_ZYR_DRAW_FORMAT FilledFormat(COLORREF line, COLORREF fill)
{
    return Pens{}.Filled(line, fill);
}

T_ZYR_DRAW_FORMAT FilledFormat(COLORREF color)
{
    return FilledFormat(color, color);
}

T_ZYR_DRAW_FORMAT UnfilledFormat(COLORREF line, COLORREF fill)
{
    return Pens{}.Unfilled(line, fill);
}

void SetSectionTextFormats(CZyrDrawBase_DrawCtrl& model, COLORREF color, int textHeight)
{
    // The section name is half as large again as the labels; a text height of 15 gives 22, because
    // the fraction is cut off.
    model.m_textFormats[SectionName] = TextFormat(color, Truncate(textHeight * 1.5), TextAnchor::CentreTop);
    model.m_textFormats[LevelLabel] = TextFormat(color, textHeight, TextAnchor::CentreBottom);
    model.m_textFormats[UprightLabel] = TextFormat(color, textHeight, TextAnchor::CentreBottom, 900);
}

void SetDimensionSides(CZyrDrawBase_DrawCtrl& model, DimensionKey below, COLORREF color, int textHeight,
                       const DimensionOffsets& offsets)
{
    auto& formats = model.m_dimensionFormats;
    // Keys are computed from the tier's first key, so a tier must keep the order below, above,
    // left, right: SecondBelow + Right is 4 + 3 = 7, which is SecondRight. The negated offsets put
    // the dimension on the opposite side of the measured line.
    formats[below] = formats[below + Right] = OverallDimensionFormat(color, textHeight, -offsets);
    formats[below + Above] = formats[below + Left] = OverallDimensionFormat(color, textHeight, offsets);
}

void SetSectionDimensionFormats(CZyrDrawBase_DrawCtrl& model, COLORREF color, int textHeight,
                                const DimensionOffsets& offsets)
{
    SetDimensionSides(model, Below, color, textHeight, offsets);
    SetDimensionSides(model, SecondBelow, color, textHeight, {.gap = 0.35, .distance = 1.65, .overshoot = 0.5});
}

} // namespace zyr::rc
