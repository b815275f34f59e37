// The format tables of the footing drawer and the combined-footing drawer.

#include "zyrdrawbase/members/foundation/footing_drawer_base.h"

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/foundation/footing_keys.h"

namespace zyr {

using namespace footing;

// Fills the tables that turn format keys into line, fill and text styles for both footing drawers.
// The canvas and its colours must be set beforehand, since sizes and colours are copied into the
// formats. SetSharedFormats also sets the text formats, but SetSoilFormats is a separate step that
// has to follow it, because it starts from the Body format.
void FootingDrawerBase::SetSharedFormats(EndMark lineEnds)
{
    using enum CanvasRole;
    const COLORREF line = CanvasColor(Line);
    const COLORREF concrete = CanvasColor(Concrete);
    const COLORREF mark = CanvasColor(Mark);
    const T_ZYR_DRAW_FORMAT arrows{.arrowStart = lineEnds, .arrowEnd = lineEnds};
    SetSketchFormats(arrows);
    // Inside this method the plain names Steel and Bar mean canvas colours, so the format keys of
    // the same name need footing:: in front.
    StoreDrawFormats(
        {
            {footing::Steel, line, CanvasColor(Steel), true, SolidLine, m_nPenWidth},
            {VertexLine, CanvasColor(Steel), CanvasColor(Steel), true, SolidLine, m_nPenWidth},
            {footing::Bar, CanvasColor(Bar), CanvasColor(Bar), true},
            {ThinConcrete, line, concrete, true},
            {Body, line, concrete, true},
            {Water, m_clrWater, mark, false},
            {Diagram, line, mark, false},
            {NodeDot, line, line, true},
            {Critical, m_clrWater, mark, false, DashDotDotLine},
            {LoadLine, line, kWhite, true},
        },
        arrows);
    SetTextFormats();
}

void FootingDrawerBase::SetSoilFormats()
{
    T_ZYR_DRAW_FORMAT format = m_drawFormats[Body];
    int key = FirstSoil;
    // Seven colours fill keys 18 to 24, just below Body. Key 22 is also TransverseBar, so a format
    // for that bar must be stored after this loop or it is overwritten.
    for (const COLORREF fill : m_clrSoils) {
        format.fillColor = fill;
        m_drawFormats[key++] = format;
    }
}

void FootingDrawerBase::SetTextFormats()
{
    using enum ZYR_POSITION_TYPE;
    const int canvasHeight = m_rcCanvas.Height();
    m_textFormats[LayerName] = TextFormat(kBlack, m_nTitleHeight, LeftBottom);
    m_textFormats[LayerDepth] = TextFormat(kBlack, m_nTitleHeight, RightBottom);
    m_textFormats[TableText] = TextFormat(kBlack, m_nTitleHeight, CentreMiddle);
    m_textFormats[ScaleNumber] = TextFormat(kBlack, m_nTitleHeight, RightMiddle);
    // A canvas height of 610 gives 91 here, then 20 and 24 for the notes. Unlike the title height,
    // these have no lower limit.
    m_textFormats[ModelNumber] = TextFormat(kBlack, Truncate(canvasHeight * 0.15), CentreMiddle);
    m_textFormats[BearingNote] = TextFormat(kBlack, canvasHeight / 30, LeftMiddle);
    m_textFormats[SettlementNote] = TextFormat(kBlack, canvasHeight / 25, LeftMiddle);
}

} // namespace zyr
