// The formats that the shear wall and the two-way slab figure share.

#include "zyrdrawbase/members/rc/figure_formats.h"

#include "zyrdrawbase/frame/pens.h"

namespace zyr::rc::figure {

// Builds the line, arrow and text formats that two figures store in their drawing model under
// shared keys. The setters write into the model's format maps, and SizeArrows works on the draw
// formats already stored there.
T_ZYR_DRAW_FORMAT CentreLineFormat()
{
    return Pens{}.Unfilled(kRed, kWhite, DashDotDotLine);
}

void SizeArrows(CZyrDrawBase_DrawCtrl& model, int textHeight)
{
    // A format added after this loop keeps its own arrow size, so the draw formats must be filled
    // in first.
    for (auto& [key, format] : model.m_drawFormats)
        format.arrowLength = format.arrowWidth = textHeight * 0.5;
}

void SetTextFormats(CZyrDrawBase_DrawCtrl& model, COLORREF color, int textHeight)
{
    model.m_textFormats[Caption] = TextFormat(kCaptionGrey, textHeight, TextAnchor::CentreTop);
    model.m_textFormats[LabelRightward] = TextFormat(color, textHeight, TextAnchor::LeftMiddle);
    model.m_textFormats[LabelLeftward] = TextFormat(color, textHeight, TextAnchor::RightMiddle);
}

} // namespace zyr::rc::figure
