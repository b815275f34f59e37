// The formats that the footing drawers and the check drawers have alike.

#include "zyrdrawbase/frame/sketch_drawer.h"

#include "zyrdrawbase/frame/dimension_style.h"
#include "zyrdrawbase/frame/dimension_tiers.h"
#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/frame/sketch_aids.h"

#include <optional>

namespace zyr {

using namespace sketch;

// Fills the three format tables that the sketches draw from: m_drawFormats for lines and fills,
// m_textFormats for texts, m_dimensionFormats for dimensions and notes. One call runs the four
// setters below, and each stores finished formats under its own keys. Colours, text height, pen
// width and axis style are read from the drawer at that moment, so the canvas must be set up first
// and a later change needs another call. Only the first setter uses `arrows`.
void SketchDrawer::SetSketchFormats(const T_ZYR_DRAW_FORMAT& arrows)
{
    SetSketchDrawFormats(arrows);
    SetSketchTextFormats();
    SetDimensionFormats();
    SetNoteFormats();
}

// Each row starts as a full copy of `arrows`, so whatever the five assignments leave alone comes
// from there. Style and width left out of a row take the defaults of DrawFormatRow, not those of
// `arrows`. Of two rows with one key, the later wins.
void SketchDrawer::StoreDrawFormats(std::initializer_list<DrawFormatRow> rows, const T_ZYR_DRAW_FORMAT& arrows)
{
    for (const DrawFormatRow& row : rows) {
        // The reference is bound to the stored entry, so the lines below change the table and not
        // a copy.
        T_ZYR_DRAW_FORMAT& format = m_drawFormats[row.key] = arrows;
        format.lineColor = row.line;
        format.fillColor = row.fill;
        format.isFill = row.isFill;
        format.lineStyle = row.style;
        format.lineWidth = row.width;
    }
}

T_ZYR_DRAW_FORMAT SketchDrawer::OpenArrowFormat() const
{
    return Pens::ForText(m_nTextHeight, EndMark::Open).Unfilled(CanvasColor(CanvasRole::Line));
}

void SketchDrawer::SetSketchDrawFormats(const T_ZYR_DRAW_FORMAT& arrows)
{
    using enum CanvasRole;
    const COLORREF line = CanvasColor(Line);
    const COLORREF concrete = CanvasColor(Concrete);
    const COLORREF mark = CanvasColor(Mark);
    // The thin line does not build on `arrows`: it has an open end mark sized by the text height.
    m_drawFormats[ThinLine] = OpenArrowFormat();
    // Inside this function a bare name such as Concrete is the colour role, so a key of the same
    // name needs `sketch::`. Key and role need not match: the key ThirdBar takes the FourthBar
    // colour, and Tie takes ThirdBar.
    StoreDrawFormats(
        {
            {CutLine, CanvasColor(CentreLine), CanvasColor(Guide), true, DashLine},
            {Opening, line, CanvasColor(Background), true, SolidLine, m_nPenWidth},
            {sketch::Concrete, line, concrete, true, SolidLine, m_nPenWidth},
            {sketch::SecondBar, CanvasColor(SecondBar), CanvasColor(SecondBar), true},
            {Tie, CanvasColor(ThirdBar), CanvasColor(ThirdBar), false},
            {Zone, CanvasColor(BarZone), CanvasColor(BarZone), true},
            {ZoneEdge, CanvasColor(Guide), CanvasColor(Guide), false, DotLine},
            {Unfilled, line, concrete, false, SolidLine, m_nPenWidth},
            {ThinUnfilled, line, concrete, false},
            {CheckPoint, line, mark, true},
            {sketch::ThirdBar, CanvasColor(FourthBar), CanvasColor(FourthBar), true},
            {sketch::CentreLine, line, mark, false, DashDotLine},
        },
        arrows);
}

void SketchDrawer::SetSketchTextFormats()
{
    using enum ZYR_POSITION_TYPE;
    const COLORREF line = CanvasColor(CanvasRole::Line);
    m_textFormats[FirstAxisName] = TextFormat(line, m_nTextHeight, CentreMiddle);
    m_textFormats[SecondAxisName] = TextFormat(line, m_nTextHeight, CentreMiddle);
    m_textFormats[RightPointNumber] = TextFormat(line, m_nTextHeight, LeftBottom);
    m_textFormats[LeftPointNumber] = TextFormat(line, m_nTextHeight, RightBottom);
    // Unlike the other four, this label has a fixed grey and follows the anchor set on the canvas.
    m_textFormats[CentreLabel] = TextFormat(kCaptionGrey, m_nTextHeight, m_nTextAnchor);
}

void SketchDrawer::SetDimensionFormats()
{
    constexpr int kLastStyle = 4; // these drawers take any higher code for the plain style
    const DimensionStyle style(m_nDrawKind <= kLastStyle ? m_nDrawKind : 0);
    T_ZYR_DIMENSION_FORMAT styled = style.Format(CanvasColor(CanvasRole::Line), m_nTextHeight, m_painter.Is_EMF());
    styled.fontName = kDimensionFont;

    // The gap belongs to the style and the axis style, and all rows share it. A minus sign before
    // a set of offsets puts the dimension on the other side of its points.
    const double gap = style.ExtensionGap(m_nAxisStyle);
    const DimensionOffsets normal{gap, 2.0, 0.5};
    const DimensionOffsets close{gap, 0.5, 0.5};
    const struct {
        DimensionKey key;
        DimensionOffsets offsets;
        std::optional<TextPlacement> fallback;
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
    // A row without a fallback uses `styled` as it is. CloseBehindAtStart and CloseBehindAtEnd
    // share their offsets and differ only in the fallback.
    for (const auto& [key, offsets, fallback] : rows)
        m_dimensionFormats[key] = WithOffsets(fallback ? WithFallback(styled, *fallback) : styled, offsets);
}

/// The dimension formats that write a text along two points, without any line.
void SketchDrawer::SetNoteFormats()
{
    // The size is a factor on the text height: at a height of 10, 1.4 gives 14.
    const auto store = [this](DimensionKey key, CanvasRole color, double size, double gap) {
        m_dimensionFormats[key] = NoteDimensionFormat(CanvasColor(color), Truncate(m_nTextHeight * size), gap,
                                                      TextPlacement::FarBeyondSecond);
        // Has to follow the assignment above, which replaces the whole entry.
        m_dimensionFormats[key].dimOption = true;
    };
    store(ZoneNote, CanvasRole::Faint, 0.92, 0);
    store(SectionName, CanvasRole::SecondFaint, 1.4, -3);
}

} // namespace zyr
