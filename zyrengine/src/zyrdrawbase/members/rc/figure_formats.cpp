// The formats that the shear wall and the two-way slab figure share.

#include "zyrdrawbase/members/rc/figure_formats.h"

namespace zyr::rc::figure {

T_ZYR_DRAW_FORMAT CentreLineFormat()
{
    T_ZYR_DRAW_FORMAT format = UnfilledFormat(RGB(255, 0, 0), kWhite);
    format.lineStyle = DashDotDotLine;
    return format;
}

void SizeArrows(CZyrDrawBase_DrawCtrl& model, int textHeight)
{
    for (auto& [key, format] : model.m_drawFormats)
        format.arrowLength = format.arrowWidth = textHeight * 0.5;
}

void SetTextFormats(CZyrDrawBase_DrawCtrl& model, COLORREF color, int textHeight)
{
    constexpr COLORREF kGrey = 0x828282;
    model.m_textFormats[Caption] = TextFormat(kGrey, textHeight, TextAnchor::CentreTop);
    model.m_textFormats[LabelRightward] = TextFormat(color, textHeight, TextAnchor::LeftMiddle);
    model.m_textFormats[LabelLeftward] = TextFormat(color, textHeight, TextAnchor::RightMiddle);
}

} // namespace zyr::rc::figure
