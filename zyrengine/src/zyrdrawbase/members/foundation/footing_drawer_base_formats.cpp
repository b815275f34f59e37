// The format tables of the footing drawer and the combined-footing drawer.

#include "zyrdrawbase/members/foundation/footing_drawer_base.h"

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/foundation/footing_keys.h"

namespace zyr {

using namespace footing;

namespace {

constexpr const wchar_t* kDimensionFont = L"Arial Narrow";

} // namespace

void FootingDrawerBase::SetSharedFormats(EndMark lineEnds)
{
    SetDrawFormats(lineEnds);
    SetTextFormats();
    SetDimensionFormats();
    SetNoteFormats();
}

void FootingDrawerBase::SetDrawFormats(EndMark lineEnds)
{
    using enum CanvasRole;
    const COLORREF line = CanvasColor(Line);
    const COLORREF concrete = CanvasColor(Concrete);
    const COLORREF mark = CanvasColor(Mark);
    const struct {
        DrawKey key;
        COLORREF line, fill;
        bool isFill;
        int style = SolidLine;
        int width = 1;
    } rows[] = {
        {CutLine, CanvasColor(CentreLine), CanvasColor(Guide), true, DashLine},
        {Opening, line, CanvasColor(Background), true, SolidLine, m_nPenWidth},
        {footing::Concrete, line, concrete, true, SolidLine, m_nPenWidth},
        {footing::Steel, line, CanvasColor(Steel), true, SolidLine, m_nPenWidth},
        {VertexLine, CanvasColor(Steel), CanvasColor(Steel), true, SolidLine, m_nPenWidth},
        {footing::Bar, CanvasColor(Bar), CanvasColor(Bar), true},
        {footing::SecondBar, CanvasColor(SecondBar), CanvasColor(SecondBar), true},
        {Tie, CanvasColor(ThirdBar), CanvasColor(ThirdBar), false},
        {Zone, CanvasColor(BarZone), CanvasColor(BarZone), true},
        {ZoneEdge, CanvasColor(Guide), CanvasColor(Guide), false, DotLine},
        {Unfilled, line, concrete, false, SolidLine, m_nPenWidth},
        {ThinUnfilled, line, concrete, false},
        {CheckPoint, line, mark, true},
        {ThinConcrete, line, concrete, true},
        {footing::ThirdBar, CanvasColor(FourthBar), CanvasColor(FourthBar), true},
        {footing::CentreLine, line, mark, false, DashDotLine},
        {Body, line, concrete, true},
        {Water, m_clrWater, mark, false},
        {Diagram, line, mark, false},
        {NodeDot, line, line, true},
        {Critical, m_clrWater, mark, false, DashDotDotLine},
        {LoadLine, line, kWhite, true},
    };
    for (const auto& row : rows) {
        m_drawFormats[row.key] = {.lineColor = row.line,
                                  .fillColor = row.fill,
                                  .isFill = row.isFill,
                                  .lineStyle = row.style,
                                  .lineWidth = row.width,
                                  .arrowStart = lineEnds,
                                  .arrowEnd = lineEnds};
    }
    m_drawFormats[ThinLine] = {.lineColor = line,
                               .arrowLength = m_nTextHeight * 0.5,
                               .arrowWidth = m_nTextHeight * 0.5,
                               .arrowStart = EndMark::Open,
                               .arrowEnd = EndMark::None};
}

void FootingDrawerBase::SetSoilFormats()
{
    T_ZYR_DRAW_FORMAT format = m_drawFormats[Body];
    int key = FirstSoil;
    for (const COLORREF fill : m_clrSoils) {
        format.fillColor = fill;
        m_drawFormats[key++] = format;
    }
}

void FootingDrawerBase::SetTextFormats()
{
    using enum ZYR_POSITION_TYPE;
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const int canvasHeight = m_rcCanvas.Height();
    m_textFormats[FirstAxisName] = TextFormat(line, m_nTextHeight, CentreMiddle);
    m_textFormats[SecondAxisName] = TextFormat(line, m_nTextHeight, CentreMiddle);
    m_textFormats[RightPointNumber] = TextFormat(line, m_nTextHeight, LeftBottom);
    m_textFormats[LeftPointNumber] = TextFormat(line, m_nTextHeight, RightBottom);
    m_textFormats[CentreLabel] = TextFormat(0x828282, m_nTextHeight, m_nTextAnchor);
    m_textFormats[LayerName] = TextFormat(kBlack, m_nTitleHeight, LeftBottom);
    m_textFormats[LayerDepth] = TextFormat(kBlack, m_nTitleHeight, RightBottom);
    m_textFormats[TableText] = TextFormat(kBlack, m_nTitleHeight, CentreMiddle);
    m_textFormats[ScaleNumber] = TextFormat(kBlack, m_nTitleHeight, RightMiddle);
    m_textFormats[ModelNumber] = TextFormat(kBlack, Truncate(canvasHeight * 0.15), CentreMiddle);
    m_textFormats[BearingNote] = TextFormat(kBlack, canvasHeight / 30, LeftMiddle);
    m_textFormats[SettlementNote] = TextFormat(kBlack, canvasHeight / 25, LeftMiddle);
}

void FootingDrawerBase::SetDimensionFormats()
{
    const bool hasDots = m_nDrawKind == 1 || m_nDrawKind == 3;
    const double gap = hasDots || m_nAxisStyle == AxisLines ? 1.5 : 1.0;
    const DimensionOffsets normal{gap, 2.0, 0.5};
    const DimensionOffsets close{gap, 0.5, 0.5};
    const struct {
        DimensionKey key;
        DimensionOffsets offsets;
        TextPlacement fallback = TextPlacement::LeaderToSecond;
    } rows[] = {
        {Ahead, normal},
        {Behind, -normal},
        {CloseAhead, close},
        {CloseBehind, -close},
        {FarAhead, {gap, 4.0, 0.5}},
        {FarBehind, {-gap, -2.5, -0.5}},
        {CloseBehindAtStart, -close, TextPlacement::FarBeyondFirst},
        {CloseBehindAtEnd, -close, TextPlacement::FarBeyondSecond},
        {AheadAtStart, normal, TextPlacement::FarBeyondFirst},
        {AheadAtEnd, normal, TextPlacement::FarBeyondSecond},
    };
    for (const auto& [key, offsets, fallback] : rows) {
        m_dimensionFormats[key] =
            WithOffsets({.textColor = CanvasColor(CanvasRole::Line),
                         .lineColor = CanvasColor(CanvasRole::Line),
                         .arrowLength = m_nTextHeight / 1.5,
                         .arrowWidth = m_nTextHeight / 3.0,
                         .arrowType = hasDots ? EndMark::Dot : EndMark::Filled,
                         .ratio1 = 0.1,
                         .dimType1 = hasDots ? TextPlacement::Far : TextPlacement::InLine,
                         .dimOption = fallback != TextPlacement::LeaderToSecond,
                         .dimType2 = fallback,
                         .textHeight = m_nTextHeight,
                         .isNarrow = !m_painter.Is_EMF() && (m_nDrawKind == 1 || m_nDrawKind == 2),
                         .fontName = kDimensionFont},
                        offsets);
    }
}

/// The dimension formats that write a text along two points, without any line.
void FootingDrawerBase::SetNoteFormats()
{
    T_ZYR_DIMENSION_FORMAT note{.lineColor = 0x0000FF, .dimType1 = TextPlacement::Near, .fontName = kDimensionFont};
    note.isArrow = note.isExtLine1 = note.isExtLine2 = false;
    note.arrowLength = note.arrowWidth = note.ratio1 = note.lineWidth = 0;
    note.arrowType = EndMark::None;
    note.dimOption = true;
    note.dimType2 = TextPlacement::FarBeyondSecond;

    note.textColor = CanvasColor(CanvasRole::Faint);
    note.textHeight = Truncate(m_nTextHeight * 0.92);
    m_dimensionFormats[ZoneNote] = WithOffsets(note, {});

    note.textColor = CanvasColor(CanvasRole::SecondFaint);
    note.textHeight = Truncate(m_nTextHeight * 1.4);
    m_dimensionFormats[SectionName] = WithOffsets(note, {.gap = -3.0});
}

} // namespace zyr
