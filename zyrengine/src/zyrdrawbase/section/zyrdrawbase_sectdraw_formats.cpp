// The section drawer: its draw, text and dimension formats, and their keys.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "framework/convert.h"
#include "zyrdrawbase/frame/dimension_tiers.h"
#include "zyrdrawbase/frame/pens.h"

using namespace zyr;

namespace {

// COLORREF holds blue, green and red from the high byte down, so this is red 215, green 215 and
// blue 190.
constexpr COLORREF kPaleKhaki = 0xBED7D7;

/// Stores the format, and its key in the field of its role.
template <class Format>
void Define(CMap<int, Format>& formats, int& role, int key, const Format& format)
{
    // Drawers go by the role field, never by the bare number. A key used twice in one map would
    // replace the earlier format, while the three maps number their keys independently.
    role = key;
    formats[key] = format;
}

// Sets how a hatch would look but does not switch it on; only the m_nKeyHatch format does that,
// through isHatch.
T_ZYR_DRAW_FORMAT WithGreyHatch(T_ZYR_DRAW_FORMAT format)
{
    format.hatchColor = kGrey;
    format.hatchSize = 10;
    format.hatchType = Hatch::Rising;
    return format;
}

T_ZYR_DRAW_FORMAT WithArrows(T_ZYR_DRAW_FORMAT format, int size, EndMark start, EndMark end)
{
    // Flat ends stop at the end point, where round or square ones would add half the line width
    // beyond the arrow.
    format.extPenStyle = FlatEnds;
    format.arrowLength = format.arrowWidth = size;
    format.arrowStart = start;
    format.arrowEnd = end;
    return format;
}

} // namespace

// The formats take copies of the canvas colours, the pen width and the text height as they are
// now. A later change to any of these shows only after this has run again.
void CZyrDrawBase_SectDraw::Set_EntityFormat()
{
    SetDrawFormats();
    SetTextFormats();
    SetDimensionFormats();
    SetNoteDimensionFormats();
}

void CZyrDrawBase_SectDraw::SetDrawFormats()
{
    // One colour for both line and fill, so that the edge does not show.
    const auto solid = [this](COLORREF color, int width = 1) { return FilledFormat(color, color, width); };
    const auto rimless = [](T_ZYR_DRAW_FORMAT format) {
        format.isLine = false;
        return format;
    };
    const auto define = [this](int& role, int key, const T_ZYR_DRAW_FORMAT& format) {
        Define(m_drawFormats, role, key, format);
    };

    const COLORREF background = CanvasColor(CanvasRole::Background);
    const COLORREF concrete = CanvasColor(CanvasRole::Concrete);
    const COLORREF steel = CanvasColor(CanvasRole::Steel);
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF tie = CanvasColor(CanvasRole::ThirdBar);
    const COLORREF guide = CanvasColor(CanvasRole::Guide);
    const int loadWidth = Truncate(m_nTextHeight * 0.25);
    // The head is divided by the line width so that head times width comes to about half the text
    // height. A text height of 12 gives a width of 3 and a head of 2. A height of 3 gives a width
    // of 0, and the divisor 1 stands in for it.
    const int loadHead = Truncate(m_nTextHeight * 0.5 / (loadWidth == 0 ? 1 : loadWidth));
    const T_ZYR_DRAW_FORMAT thinLine = WithGreyHatch(UnfilledFormat(line, kPaleKhaki));
    const T_ZYR_DRAW_FORMAT loadLine = WithGreyHatch(UnfilledFormat(line, kPaleKhaki, loadWidth));
    T_ZYR_DRAW_FORMAT hatch = WithGreyHatch(rimless(UnfilledFormat(kBlack, m_clrBar4)));
    hatch.isHatch = true;

    define(m_nKeyLine, 1, UnfilledFormat(line, kWhite));
    define(m_nKeyCentreLine, 2, FilledFormat(CanvasColor(CanvasRole::CentreLine), m_clrZone2Edge, 1, DashDotLine));
    // A hole is painted in the background colour, so it shows as a hole only when it lies over the
    // concrete.
    define(m_nKeyHole, 3, FilledFormat(line, background, m_nPenWidth));
    define(m_nKeyConcrete, 4, FilledFormat(line, concrete, m_nPenWidth));
    define(m_nKeySteel, 5, FilledFormat(line, steel, m_nPenWidth));
    define(m_nKeySteelSolid, 6, solid(steel, m_nPenWidth));
    define(m_nKeyBar1, 7, solid(CanvasColor(CanvasRole::Bar)));
    define(m_nKeyBar2, 8, solid(CanvasColor(CanvasRole::SecondBar)));
    define(m_nKeyTie, 9, UnfilledFormat(tie, tie));
    define(m_nKeyZone, 10, solid(CanvasColor(CanvasRole::BarZone)));
    define(m_nKeyZoneEdge, 11, UnfilledFormat(guide, guide, 1, DotLine));
    define(m_nKeyOutline, 12, UnfilledFormat(line, concrete, m_nPenWidth));
    define(m_nKeyOutlineThin, 13, UnfilledFormat(line, concrete));
    define(m_nKeyCheckPoint, 14, FilledFormat(line, CanvasColor(CanvasRole::Mark)));
    define(m_nKeyConcreteThin, 15, FilledFormat(line, concrete));
    define(m_nKeyBar3, 16, solid(CanvasColor(CanvasRole::FourthBar)));
    define(m_nKeyErase, 17, solid(background, m_nPenWidth));
    define(m_nKeyLoadArrow, 18, WithArrows(loadLine, loadHead, EndMark::Filled, EndMark::None));
    define(m_nKeyZone2, 19, solid(m_clrZone2Fill));
    define(m_nKeyZone2Edge, 20, UnfilledFormat(m_clrZone2Edge, m_clrZone2Edge, 1, DotLine));
    define(m_nKeyStrut, 21, WithGreyHatch(UnfilledFormat(0x969696, kPaleKhaki)));
    define(m_nKeyBackground, 22, rimless(FilledFormat(background, kBlack, m_nPenWidth)));
    define(m_nKeyBar4, 23, rimless(solid(m_clrBar4)));
    // Draw_Rebar_CurveWall4Tavik takes the start arrow off this entry; defining it again here
    // restores the plain format.
    define(m_nKeySpare1, 24, thinLine);
    define(m_nKeyHatch, 27, hatch);
    define(m_nKeyArrowLine, 28, WithArrows(thinLine, m_nTextHeight / 2, EndMark::Diamond, EndMark::Diamond));
    define(m_nKeyTendon, 30, solid(m_clrTendon));
}

void CZyrDrawBase_SectDraw::SetTextFormats()
{
    const auto define = [this](int& role, int key, COLORREF color, TextAnchor anchor, int escapement = 0) {
        Define(m_textFormats, role, key, TextFormat(color, m_nTextHeight, anchor, escapement));
    };
    const COLORREF line = CanvasColor(CanvasRole::Line);
    define(m_nTextKeyNormal, 1, line, TextAnchor::CentreMiddle);
    define(m_nTextKeyNormal2, 2, line, TextAnchor::CentreMiddle);
    define(m_nTextKeyLabel3, 3, line, TextAnchor::LeftBottom);
    define(m_nTextKeyLabel9, 4, line, TextAnchor::RightBottom);
    // This key and m_nTextKeyBlackNote follow the drawer's current anchor, while the others have a
    // fixed one. The stress diagram labels use the latter.
    define(m_nTextKeyGrey, 5, kCaptionGrey, m_nTextAnchor);
    define(m_nTextKeyBlack6, 6, kBlack, TextAnchor::CentreBottom);
    // A quarter turn, in tenths of a degree as GDI counts escapement.
    define(m_nTextKeyVertical, 7, line, TextAnchor::CentreMiddle, -900);
    define(m_nTextKeyVertical2, 8, line, TextAnchor::CentreMiddle, -900);
    define(m_nTextKeyBlack, 9, kBlack, TextAnchor::CentreMiddle);
    define(m_nTextKeyBlackNote, 10, kBlack, m_nTextAnchor);
}

void CZyrDrawBase_SectDraw::SetDimensionFormats()
{
    const T_ZYR_DIMENSION_FORMAT styled = StyledDimensionFormat();
    // These two variants differ from the styled format only in where a text goes that does not
    // fit, beyond the first point or beyond the second.
    const T_ZYR_DIMENSION_FORMAT beyondFirst = WithFallback(styled, TextPlacement::FarBeyondFirst);
    const T_ZYR_DIMENSION_FORMAT beyondSecond = WithFallback(styled, TextPlacement::FarBeyondSecond);

    const double gap = ExtensionGap();
    const DimensionOffsets normal = FarRow();
    const DimensionOffsets close = NearRow();
    const DimensionOffsets veryClose{0.25, 0.5, 0.5};
    const DimensionOffsets drawnBack{1.5, -0.5, -0.5};

    const auto define = [this](int& role, int key, const T_ZYR_DIMENSION_FORMAT& format, DimensionOffsets offsets) {
        Define(m_dimensionFormats, role, key, WithOffsets(format, offsets));
    };
    define(m_nDimKey1, 1, styled, normal);
    // Negated offsets put the dimension on the other side of its points. The curved wall uses this
    // far row for the thickness and the near row of key 4 for the cover, so the two do not
    // collide.
    define(m_nDimKey2, 2, styled, -normal);
    define(m_nDimKey3, 3, styled, close);
    define(m_nDimKey4, 4, styled, -close);
    define(m_nDimKey7, 7, styled, {gap, 4.0, 0.5});
    // Not the mirror image of key 7, as its line stands at 2.5 instead of 4, so the offsets are
    // written out.
    define(m_nDimKey8, 8, styled, {-gap, -2.5, -0.5});
    define(m_nDimKey9, 9, beyondFirst, -close);
    define(m_nDimKey10, 10, beyondSecond, -close);
    define(m_nDimKey11, 11, beyondFirst, normal);
    define(m_nDimKey12, 12, beyondSecond, normal);
    // Keys 5, 6 and 17 to 20 are missing from this list because SetNoteDimensionFormats fills them
    // in the same map. A new key has to be free in both methods.
    define(m_nDimKey13, 13, beyondSecond, {});
    define(m_nDimKey14, 14, beyondFirst, {});
    define(m_nDimKey15, 15, styled, veryClose);
    define(m_nDimKey16, 16, styled, -veryClose);
    define(m_nDimKey21, 21, beyondSecond, drawnBack);
    define(m_nDimKey22, 22, beyondFirst, drawnBack);
}

/// The dimension formats that serve to write a text along two points.
void CZyrDrawBase_SectDraw::SetNoteDimensionFormats()
{
    // Sizes are given in text heights and cut to whole numbers: at a height of 12, 0.92 gives 11
    // and 1.4 gives 16.
    const auto note = [this](COLORREF color, double textHeights, double gap = 0) {
        return NoteDimensionFormat(color, Truncate(m_nTextHeight * textHeights), gap, TextPlacement::FarBeyondFirst);
    };
    // Starts from a plain note, then turns the arrows on and replaces the text placement, so these
    // assignments have to follow the call to note.
    const auto noteOverLine = [&](double textHeights) {
        T_ZYR_DIMENSION_FORMAT format = note(0x333333, textHeights);
        format.isArrow = true;
        format.lineColor = 0xC0C0C0;
        format.arrowType = EndMark::Filled;
        format.dimType1 = TextPlacement::Far;
        return format;
    };
    Define(m_dimensionFormats, m_nDimKeyZoneNote, 5, note(CanvasColor(CanvasRole::Faint), 0.92));
    // The negative gap sets this note off to the opposite side from m_nDimKey19, whose gap is
    // positive.
    Define(m_dimensionFormats, m_nDimKeyListName, 6, note(CanvasColor(CanvasRole::SecondFaint), 1.4, -3.0));
    Define(m_dimensionFormats, m_nDimKey17, 17, note(0x646464, 1.1));
    Define(m_dimensionFormats, m_nDimKey18, 18, noteOverLine(1.4));
    Define(m_dimensionFormats, m_nDimKey19, 19, note(0x646464, 1.1, 1.1));
    Define(m_dimensionFormats, m_nDimKey20, 20, noteOverLine(1.2));
}
