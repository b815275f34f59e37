// The composite beam: its three pictures and their formats.

#include "zyrdrawbase/members/steel/zyrdrawbase_compositebeamdraw.h"

#include "framework/convert.h"
#include "zyrdrawbase/members/steel/composite_beam_keys.h"
#include "zyrdrawbase/members/steel/steel_formats.h"

using namespace zyr;
using namespace zyr::composite_beam;
using namespace zyr::steel_member;

namespace {

// Produces the pictures of a composite beam: its section, its vibration chart, or its internal
// forces over a greyed section. DRAW_COMP_BEAM stores the beam in m_beam, which the drawing steps
// and SetDrawFormat read, then picks the picture by nDrawType. Each branch draws its shapes first
// and sets the paper format after them, and ConvertAndDraw closes the job. DRAW_VIBRATION is a
// second entry that draws a chart from its own argument. Set_EntityFormat fills the pen, text and
// dimension tables that those shapes refer to by key.
constexpr COLORREF kGreyedOut = 0xEBEBEB;
// A COLORREF holds its bytes as blue, green, red from the top, the reverse of the usual RGB
// notation: 0xCB7832 is red 50, green 120, blue 203.
constexpr COLORREF kCompressionBlue = 0xCB7832;
constexpr COLORREF kTensionRed = 0x5F3AD9;

} // namespace

void CZyrDrawBase_CompositeBeamDraw::DRAW_COMP_BEAM(CDC* dc, const ZYRDRAW_SECT_COMPOSITEBEAM& beam, bool pointText,
                                                    bool point)
{
    // Comes before BeginDrawing and the switch, since the formats depend on nDrawType and the
    // drawing steps take their sizes from this copy.
    m_beam = beam;
    BeginDrawing(dc);
    // There is no default branch: a type outside these three adds no shapes, yet ConvertAndDraw
    // still runs.
    switch (m_beam.nDrawType) {
    case CompositeBeamView::Section:
        DRAW_SECT();
        break;
    case CompositeBeamView::Vibration:
        DRAW_VIBR(pointText, point);
        break;
    case CompositeBeamView::Forces:
        // Leaves the beam and slab as bare outlines behind the force arrows. DrawCentroid does not
        // test this flag, so the height of the neutral axis can still be dimensioned.
        m_showDimensions = false;
        DRAW_DIAG();
        break;
    }
    ConvertAndDraw();
}

void CZyrDrawBase_CompositeBeamDraw::DRAW_VIBRATION(CDC* dc, const ZYRDRAW_VIB& vibration, bool pointText)
{
    BeginDrawing(dc);
    DrawVibrChart(vibration);
    // Unlike DRAW_VIBR, this entry has no switch for the result point; pointText alone is left to
    // the caller.
    DrawVibrPoint(vibration, pointText);
    FitAndDraw({.top = 0.075, .bottom = 0.075, .left = 0.05, .right = 0.05});
}

void CZyrDrawBase_CompositeBeamDraw::DRAW_SECT()
{
    DrawConcrete();
    DrawSectBeam();
    // IsRebarExist is false for a slab on a deck, so bars are drawn in plain slabs alone.
    if (IsRebarExist(m_beam))
        DrawSlabRbar();
    // A connector type other than these two leaves the flange without connectors.
    if (m_beam.nConnType == CompositeConnector::Studs)
        DrawSectStud();
    else if (m_beam.nConnType == CompositeConnector::Channel)
        DrawSectChnl();
    SetScaleForSectAndDiagram();
}

void CZyrDrawBase_CompositeBeamDraw::DRAW_DIAG()
{
    DrawConcrete();
    DrawSectBeam();
    DrawDiagram();
    SetScaleForSectAndDiagram();
}

void CZyrDrawBase_CompositeBeamDraw::DRAW_VIBR(bool pointText, bool point)
{
    DrawVibrChart(m_beam.vib);
    if (point)
        DrawVibrPoint(m_beam.vib, pointText);
    Auto_PaperFormat(m_rcCanvas, Margins::All(0.05));
}

void CZyrDrawBase_CompositeBeamDraw::SetScaleForSectAndDiagram()
{
    constexpr Margins kInnerBeam{.top = 0.1, .bottom = 0.15, .left = 0.1, .right = 0.1};
    constexpr Margins kEdgeBeam{.top = 0.1, .bottom = 0.2, .left = 0.2, .right = 0.15};
    // A slab on both sides gets even side margins. Any other reach uses the wider set, with more
    // room on the left than on the right.
    Auto_PaperFormat(m_rcCanvas, m_beam.nSlabType == CompositeSlabReach::BothSides ? kInnerBeam : kEdgeBeam);
}

CString CZyrDrawBase_CompositeBeamDraw::GetValue(double value)
{
    // %g drops trailing zeros and keeps six significant digits: 150.0 reads "150", and 1234567
    // reads "1.23457e+06".
    return Format(L"%g", value);
}

void CZyrDrawBase_CompositeBeamDraw::Set_EntityFormat()
{
    SetDrawFormat();
    SetTextFormat();
    SetDimmFormat();
}

void CZyrDrawBase_CompositeBeamDraw::SetDrawFormat()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF background = CanvasColor(CanvasRole::Background);
    const COLORREF concrete = CanvasColor(CanvasRole::Concrete);
    // In the force picture slab and steel share one pale fill, so that the coloured arrows stand
    // out; their outlines keep the normal line colour.
    const bool isGreyed = m_beam.nDrawType == CompositeBeamView::Forces;
    const COLORREF slabFill = isGreyed ? kGreyedOut : concrete;
    const COLORREF steelFill = isGreyed ? kGreyedOut : CanvasColor(CanvasRole::Steel);
    const int forceWidth = m_heavyForceLines ? 6 : 3;
    const Pens pens = Pens::ForText(m_nTextHeight, EndMark::Open);

    m_drawFormats[m_nAxisKey.line] = pens.Unfilled(line, kWhite);
    m_drawFormats[Slab] = pens.Filled(line, slabFill);
    m_drawFormats[SteelBeam] = pens.Filled(line, steelFill);
    m_drawFormats[ChannelFlange] = pens.Filled(line, steelFill, DotLine);
    m_drawFormats[Channel] = pens.Filled(line, kLilac);
    m_drawFormats[m_nAxisKey.principal] = pens.Filled(kRed, kLilac, DotLine);
    m_drawFormats[ChartFrame] = pens.Unfilled(line, concrete, SolidLine, m_nPenWidth);
    m_drawFormats[Leader] = pens.Unfilled(line, concrete);
    m_drawFormats[BlueGuide] = pens.Unfilled(kResultBlue, concrete, DotLine);
    m_drawFormats[RedGuide] = pens.Unfilled(kResultRed, concrete, DotLine);
    m_drawFormats[BlueMark] = pens.Filled(kResultBlue, kResultBlue, SolidLine, 3);
    m_drawFormats[RedMark] = pens.Filled(kResultRed, kResultRed, SolidLine, 3);
    m_drawFormats[AcceptanceCurve] = pens.Unfilled(kDarkGrey, background, DashLine);
    m_drawFormats[Stud] = pens.Unfilled(kStudPurple, background);
    m_drawFormats[DeckSheet] = pens.Unfilled(kDeckGreen, background);
    m_drawFormats[HiddenDeck] = pens.Unfilled(kDeckGreen, background, DashLine);
    m_drawFormats[BarLine] = pens.Unfilled(CanvasColor(CanvasRole::FourthBar), background);
    m_drawFormats[BarSection] = pens.Filled(CanvasColor(CanvasRole::ThirdBar), line);
    m_drawFormats[Compression] = pens.Filled(kCompressionBlue, line, SolidLine, forceWidth);
    m_drawFormats[Tension] = pens.Filled(kTensionRed, line, SolidLine, forceWidth);
    m_drawFormats[NeutralAxis] = pens.Filled(kRed, line, DashLine);
}

void CZyrDrawBase_CompositeBeamDraw::SetTextFormat()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    // Sizes are factors of m_nTextHeight, so all labels grow together: at a height of 20, a factor
    // of 1.5 asks for 30.
    const auto define = [this](TextKey key, COLORREF color, double size, TextAnchor anchor, int escapement = 0) {
        m_textFormats[key] = TextFormat(color, Truncate(size * m_nTextHeight), anchor, escapement);
    };
    define(RightLabel, line, 1.0, TextAnchor::LeftMiddle);
    define(LeftLabel, line, 1.0, TextAnchor::RightMiddle);
    define(FrequencyLabel, line, 1.0, TextAnchor::CentreTop);
    define(AccelerationLabel, line, 1.0, TextAnchor::RightMiddle);
    define(FrequencyTitle, line, 1.5, TextAnchor::CentreMiddle);
    // The escapement counts tenths of a degree, as in GDI fonts, so 900 turns this title by 90
    // degrees to run along the vertical axis.
    define(AccelerationTitle, line, 1.5, TextAnchor::CentreMiddle, 900);
    define(GreyNote, kDarkGrey, 1.2, TextAnchor::CentreMiddle);
    define(BlueResult, kBlue, 1.0, TextAnchor::LeftTop);
    define(RedResult, kRed, 1.0, TextAnchor::LeftTop);
    define(CurveLabel, kDarkGrey, 1.25, TextAnchor::CentreBottom);
    define(CompressionLabel, line, 1.05, TextAnchor::LeftMiddle);
    define(TensionLabel, line, 1.05, TextAnchor::RightMiddle);
}

void CZyrDrawBase_CompositeBeamDraw::SetDimmFormat()
{
    const DimensionStyle style(m_nDrawKind);
    const T_ZYR_DIMENSION_FORMAT styled =
        style.Format(CanvasColor(CanvasRole::Line), m_nTextHeight, m_painter.Is_EMF());
    const double gap = ExtensionGap(style, m_nAxisStyle);
    const DimensionOffsets normal{gap, 1.0, 0.5};
    const DimensionOffsets close{gap, 0.5, 0.5};
    // Left and right formats share the same offsets with opposite signs, so a change to normal or
    // close moves both sides alike.
    m_dimensionFormats[Left] = WithOffsets(styled, normal);
    m_dimensionFormats[Right] = WithOffsets(styled, -normal);
    m_dimensionFormats[CloseLeft] = WithOffsets(styled, close);
    m_dimensionFormats[CloseRight] = WithOffsets(styled, -close);

    const T_ZYR_DIMENSION_FORMAT thickness = ThicknessDimension(styled, 1.0, 1.0, TextPlacement::FarBeyondSecond);
    m_dimensionFormats[FlangeThickness] = WithOffsets(thickness, kNearDimension);
    // Both keys start from the same format. The next line then changes the text placement of
    // WebThickness alone, so ThicknessRight keeps FarBeyondSecond.
    m_dimensionFormats[ThicknessRight] = m_dimensionFormats[WebThickness] = WithOffsets(thickness, -kNearDimension);
    m_dimensionFormats[WebThickness].dimType2 = TextPlacement::FarBeyondFirst;

    // Must follow the change to dimType2 above: the copy inherits that placement and the negative
    // offsets, and the lines below replace just the arrows, dimType1 and dimOption.
    T_ZYR_DIMENSION_FORMAT axisHeight = m_dimensionFormats[WebThickness];
    axisHeight.arrowType = EndMark::Open;
    // The 2.0 keeps the division in floating point: a text height of 15 gives 7.5, not 7.
    axisHeight.arrowLength = axisHeight.arrowWidth = m_nTextHeight / 2.0;
    axisHeight.dimType1 = TextPlacement::Far;
    axisHeight.dimOption = false;
    m_dimensionFormats[AxisHeight] = axisHeight;
}
