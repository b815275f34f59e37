// A footing under a row of columns: the entry, the formats, and what the plan and the section share.

#include "zyrdrawbase/members/foundation/zyrdrawbasekercf.h"

#include "zyrdrawbase/frame/color_bands.h"
#include "zyrdrawbase/frame/dimension_tiers.h"
#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/members/foundation/kercf_layout.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::kercf;

namespace {

// A COLORREF holds its bytes as blue, green, red from the high end, so 0xE10000 is a blue.
constexpr COLORREF kDeepBlue = 0xE10000;

/// From the plan's centre line down to the top face of the section.
double GetPlanSectGap(const ZYRDRAW_KERCF& footing)
{
    // Half the width leads to the plan's lower edge, and the column height leaves room for the
    // columns that stand on the section; twice the smallest column size stays free between the
    // views. A width of 2, a height of 1 and a size of 0.4 give 2.8.
    return footing.width / 2 + GetColmHeight(footing) + 2 * GetColmSizeMin(footing);
}

/// How far the centre line runs past the footing's ends.
double GetFootExtension(const ZYRDRAW_KERCF& footing)
{
    // Without extensions there is nothing to measure the overrun by, so a tenth of the footing's
    // size is used. Otherwise it is half the longer one: 0.6 and 0.4 give 0.3.
    if (IsZero(footing.leftExtension) && IsZero(footing.rightExtension))
        return GetFootSize(footing) * 0.1;
    return std::max(footing.leftExtension, footing.rightExtension) / 2;
}

} // namespace

bool CZyrDrawBaseKERCF::DRAW_KERCF(CDC* dc, const ZYRDRAW_KERCF& footing)
{
    SetData(dc, footing);
    // The view is composed first and fitted to the device context only on success. It fails for a
    // view that DrawView does not list or when the section's bars cannot be drawn.
    if (!DrawView())
        return false;
    DrawToDC();
    return true;
}

void CZyrDrawBaseKERCF::SetData(CDC* dc, const ZYRDRAW_KERCF& footing)
{
    // Set before drawing begins, because the formats and the views read it; SetFormatDimm takes
    // its font from here.
    m_footing = footing;
    BeginDrawing(dc);
}

bool CZyrDrawBaseKERCF::DrawView()
{
    switch (m_footing.view) {
    case KercfView::PlanAndSection:
    case KercfView::Plan:
    case KercfView::Section:
        // These three share one path, and DrawSECT sorts out which parts to draw. It is also the
        // only path whose result can be false.
        return DrawSECT({});
    case KercfView::FirstBearing:
    case KercfView::SecondBearing:
        DrawBEAR();
        return true;
    case KercfView::Moment:
        DrawBMDX();
        return true;
    case KercfView::Shear:
        DrawSFDX();
        return true;
    }
    return false;
}

bool CZyrDrawBaseKERCF::DrawSECT(const T_ZYR_POINT& centre)
{
    if (m_footing.view != KercfView::Section) {
        DrawPlanFoot(centre);
        DrawPlanColm(centre);
    }
    if (m_footing.view == KercfView::Plan)
        return true;

    // y grows upwards in these views, so subtracting the gap puts the section below the plan. The
    // point is the middle of the footing's top face.
    const T_ZYR_POINT sectionCentre{centre.x, centre.y - GetPlanSectGap(m_footing)};
    // Later parts lie over earlier ones: the bars come last so that the concrete does not cover
    // them, and only their result is passed on.
    DrawSectSoil(sectionCentre);
    DrawSectFoot(sectionCentre);
    DrawSectColm(sectionCentre);
    return DrawSectRbar(sectionCentre);
}

void CZyrDrawBaseKERCF::DrawToDC()
{
    // Rests on the order of KercfView: the plan and section views must come no later than Section,
    // and the bearing, moment and shear views after it.
    const bool isDiagram = m_footing.view > KercfView::Section;
    // A diagram gets the widest side margin whatever `showDimensions` says; for the other views
    // that flag doubles the margin from 0.025 to 0.05.
    const double side = isDiagram ? 0.1 : m_footing.showDimensions ? 0.05 : 0.025;
    FitAndDraw({.top = 0.025, .bottom = 0.025, .left = side, .right = side});
}

void CZyrDrawBaseKERCF::DrawCentreLine(const T_ZYR_POINT& centre)
{
    // For a size of 8 without extensions the line reaches 4 + 0.8 = 4.8 to each side.
    const double reach = GetFootSize(m_footing) / 2 + GetFootExtension(m_footing);
    DrawLine(centre.x - reach, centre.y, centre.x + reach, centre.y, CentreLine);
}

void CZyrDrawBaseKERCF::DrawSpacingDimension(const T_ZYR_POINT& centre, int index, double y)
{
    // The dimension runs from the column before, which the first column lacks. A caller may
    // therefore pass every index, and n columns give n - 1 dimensions.
    if (!m_footing.showDimensions || index == 0)
        return;
    DrawDimension(GetColumnCenter(m_footing, centre, index - 1).x, y, GetColumnCenter(m_footing, centre, index).x, y,
                  AboveOrLeft);
}

void CZyrDrawBaseKERCF::DrawExtensionDimensions(const T_ZYR_POINT& centre, double y)
{
    if (!m_footing.showDimensions)
        return;
    const double first = GetColumnCenter(m_footing, centre, 0).x;
    // The extensions count from the centres of the outer columns, so there must be at least one
    // column: the upper bound of an empty array is -1.
    const double last = GetColumnCenter(m_footing, centre, m_footing.columns.GetUpperBound()).x;
    // An extension below the tolerance would give a dimension of no length, so it is left out.
    if (m_footing.leftExtension >= kTolerance)
        DrawDimension(first - m_footing.leftExtension, y, first, y, AboveOrLeft);
    if (m_footing.rightExtension >= kTolerance)
        DrawDimension(last, y, last + m_footing.rightExtension, y, AboveOrLeft);
}

void CZyrDrawBaseKERCF::Set_EntityFormat()
{
    // The drawing, text and dimension formats all derive from `m_nTextHeight`, which must be set
    // before this runs.
    SetFormatDraw();
    SetFormatDiagram();
    SetFormatText();
    SetFormatDimm();
}

void CZyrDrawBaseKERCF::SetFormatDraw()
{
    constexpr COLORREF kColumnGrey = 0xC8C8C8;
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF concrete = CanvasColor(CanvasRole::Concrete);
    const COLORREF bar = CanvasColor(CanvasRole::Bar);
    const COLORREF mark = CanvasColor(CanvasRole::FourthBar);
    // A row without a style or width gets a solid line of width 1. Rows that are not filled still
    // name a fill colour, which goes to Pens::Make with the flag.
    const struct {
        DrawKey key;
        COLORREF line, fill;
        bool isFill;
        int style = SolidLine;
        int width = 1;
    } rows[] = {
        {CentreLine, kRed, kWhite, false, DashDotDotLine},
        {PlanFooting, line, concrete, true},
        {PlanColumn, line, kColumnGrey, true},
        {SectionFooting, concrete, concrete, true},
        {Stub, kColumnGrey, kColumnGrey, true},
        {SectionOutline, line, kColumnGrey, true},
        {StubShading, 0xD7D7D7, kColumnGrey, true},
        {ColumnBar, line, line, true},
        {ColumnHoop, kDeepBlue, line, false},
        {Ground, 0x969696, 0x969696, true},
        {ZoneBar, line, line, true},
        {TransverseBar, bar, bar, true},
        {SpanBar, bar, bar, true},
        {BarLeader, bar, bar, false},
        {WholeDepthPerimeter, 0x878787, 0x878787, false, DashLine},
        {OtherPerimeter, 0xAFAFAF, 0xAFAFAF, false, DotLine},
        {GoverningPerimeter, 0x0000E1, 0x0000E1, false},
        {BeamLine, line, 0xAFAFAF, false, SolidLine, 2},
        {ColumnMark, line, mark, true},
        {ValueMark, kDeepBlue, mark, false},
        {DiagramOutline, line, mark, false},
    };
    const Pens pens = Pens::ForText(m_nTextHeight);
    for (const auto& row : rows)
        m_drawFormats[row.key] = pens.Make(row.line, row.fill, row.isFill, row.style, row.width);
}

void CZyrDrawBaseKERCF::SetFormatDiagram()
{
    for (int band = 0; band < kColorBands; ++band) {
        // The bands take consecutive keys from FirstBand on, so `kColorBands` keys must stay free
        // for them there. `m_nDiagramKey` leads from a band to its key.
        m_nDiagramKey[band] = FirstBand + band;
        m_drawFormats[FirstBand + band] = {.lineColor = BandColor(band)};
    }
}

void CZyrDrawBaseKERCF::SetFormatText()
{
    constexpr COLORREF kDarkGrey = 0x323232;
    constexpr COLORREF kOrangeRed = 0x0019E1;
    const COLORREF line = CanvasColor(CanvasRole::Line);
    // The anchor is the part of the text that sits on the given point, so text anchored at its
    // left runs to the right of it. The two shears therefore fall on opposite sides of their
    // points.
    const struct {
        TextKey key;
        COLORREF color;
        TextAnchor anchor;
    } rows[] = {
        {Caption, kCaptionGrey, TextAnchor::CentreTop},      {ColumnName, line, TextAnchor::CentreBottom},
        {GroundValue, line, TextAnchor::RightBottom},        {BarTextRightward, line, TextAnchor::LeftMiddle},
        {BarTextLeftward, line, TextAnchor::RightMiddle},    {ValueAtJ, kDarkGrey, TextAnchor::LeftMiddle},
        {ValueAtI, kDarkGrey, TextAnchor::RightMiddle},      {HoggingMoment, kDeepBlue, TextAnchor::RightMiddle},
        {SaggingMoment, kDeepBlue, TextAnchor::RightMiddle}, {FirstShear, kOrangeRed, TextAnchor::LeftMiddle},
        {SecondShear, kOrangeRed, TextAnchor::RightMiddle},
    };
    for (const auto& [key, color, anchor] : rows)
        m_textFormats[key] = TextFormat(color, m_nTextHeight, anchor);
}

void CZyrDrawBaseKERCF::SetFormatDimm()
{
    constexpr DimensionOffsets kOffsets{.gap = 0.5, .distance = 1.0, .overshoot = 0.5};
    T_ZYR_DIMENSION_FORMAT format = OverallDimensionFormat(CanvasColor(CanvasRole::Line), m_nTextHeight, kOffsets);
    // Dimension figures are a little smaller than the other text and cut to a whole number: 15
    // gives 13.5 and so 13.
    format.textHeight = Truncate(m_nTextHeight * 0.9);
    // An empty name keeps the font that the format came with.
    if (!m_footing.dimensionFont.IsEmpty())
        format.fontName = m_footing.dimensionFont;
    m_dimensionFormats[AboveOrLeft] = format;
    // The same format with its offsets negated, which puts the dimension on the other side of the
    // measured points.
    m_dimensionFormats[Below] = WithOffsets(format, -kOffsets);
}
