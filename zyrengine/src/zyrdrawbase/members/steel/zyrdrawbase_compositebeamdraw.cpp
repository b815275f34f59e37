// The composite beam: its three pictures and their formats.

#include "zyrdrawbase/members/steel/zyrdrawbase_compositebeamdraw.h"

#include "framework/convert.h"
#include "zyrdrawbase/frame/dimension_style.h"
#include "zyrdrawbase/members/steel/beam_parts.h"
#include "zyrdrawbase/members/steel/composite_beam_keys.h"

using namespace zyr;
using namespace zyr::composite_beam;
using namespace zyr::steel_beam;

namespace {

constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kResultBlue = 0xFA0000;
constexpr COLORREF kResultRed = 0x0000FA;
constexpr COLORREF kCurveGrey = 0x666666;
constexpr COLORREF kGreyedOut = 0xEBEBEB;
constexpr COLORREF kChannelViolet = 0xFFD2EB;
constexpr COLORREF kCompressionBlue = 0xCB7832;
constexpr COLORREF kTensionRed = 0x5F3AD9;

} // namespace

void CZyrDrawBase_CompositeBeamDraw::DRAW_COMP_BEAM(CDC* dc, const ZYRDRAW_SECT_COMPOSITEBEAM& beam, bool pointText,
                                                    bool point)
{
    m_beam = beam;
    BeginDrawing(dc);
    switch (m_beam.nDrawType) {
    case CompositeBeamView::Section:
        DRAW_SECT();
        break;
    case CompositeBeamView::Vibration:
        DRAW_VIBR(pointText, point);
        break;
    case CompositeBeamView::Forces:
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
    DrawVibrPoint(vibration, pointText);
    FitAndDraw({.top = 0.075, .bottom = 0.075, .left = 0.05, .right = 0.05});
}

void CZyrDrawBase_CompositeBeamDraw::DRAW_SECT()
{
    DrawConcrete();
    DrawSectBeam();
    if (IsRebarExist(m_beam))
        DrawSlabRbar();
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
    Auto_PaperFormat(m_rcCanvas, m_beam.nSlabType == CompositeSlabReach::BothSides ? kInnerBeam : kEdgeBeam);
}

CString CZyrDrawBase_CompositeBeamDraw::GetValue(double value)
{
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
    const bool isGreyed = m_beam.nDrawType == CompositeBeamView::Forces;
    const COLORREF slabFill = isGreyed ? kGreyedOut : concrete;
    const COLORREF steelFill = isGreyed ? kGreyedOut : CanvasColor(CanvasRole::Steel);
    const int forceWidth = m_heavyForceLines ? 6 : 3;

    const struct {
        int key;
        COLORREF line, fill;
        bool isFill;
        LineStyle style = SolidLine;
        int width = 1;
    } rows[] = {
        {m_nAxisKey.line, line, kWhite, false},
        {Slab, line, slabFill, true},
        {SteelBeam, line, steelFill, true},
        {ChannelFlange, line, steelFill, true, DotLine},
        {Channel, line, kChannelViolet, true},
        {m_nAxisKey.principal, kRed, kChannelViolet, true, DotLine},
        {ChartFrame, line, concrete, false, SolidLine, m_nPenWidth},
        {Leader, line, concrete, false},
        {BlueGuide, kResultBlue, concrete, false, DotLine},
        {RedGuide, kResultRed, concrete, false, DotLine},
        {BlueMark, kResultBlue, kResultBlue, true, SolidLine, 3},
        {RedMark, kResultRed, kResultRed, true, SolidLine, 3},
        {AcceptanceCurve, kCurveGrey, background, false, DashLine},
        {Stud, kStudPurple, background, false},
        {DeckSheet, kDeckGreen, background, false},
        {HiddenDeck, kDeckGreen, background, false, DashLine},
        {BarLine, CanvasColor(CanvasRole::FourthBar), background, false},
        {BarSection, CanvasColor(CanvasRole::ThirdBar), line, true},
        {Compression, kCompressionBlue, line, true, SolidLine, forceWidth},
        {Tension, kTensionRed, line, true, SolidLine, forceWidth},
        {NeutralAxis, kRed, line, true, DashLine},
    };
    for (const auto& row : rows) {
        const T_ZYR_DRAW_FORMAT format{.lineColor = row.line,
                                       .fillColor = row.fill,
                                       .isFill = row.isFill,
                                       .lineStyle = row.style,
                                       .lineWidth = row.width};
        m_drawFormats[row.key] = WithStartMark(format, EndMark::Open, m_nTextHeight);
    }
}

void CZyrDrawBase_CompositeBeamDraw::SetTextFormat()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const auto define = [this](TextKey key, COLORREF color, double size, TextAnchor anchor, int escapement = 0) {
        m_textFormats[key] = TextFormat(color, Truncate(size * m_nTextHeight), anchor, escapement);
    };
    define(RightLabel, line, 1.0, TextAnchor::LeftMiddle);
    define(LeftLabel, line, 1.0, TextAnchor::RightMiddle);
    define(FrequencyLabel, line, 1.0, TextAnchor::CentreTop);
    define(AccelerationLabel, line, 1.0, TextAnchor::RightMiddle);
    define(FrequencyTitle, line, 1.5, TextAnchor::CentreMiddle);
    define(AccelerationTitle, line, 1.5, TextAnchor::CentreMiddle, 900);
    define(GreyNote, kCurveGrey, 1.2, TextAnchor::CentreMiddle);
    define(BlueResult, kBlue, 1.0, TextAnchor::LeftTop);
    define(RedResult, kRed, 1.0, TextAnchor::LeftTop);
    define(CurveLabel, kCurveGrey, 1.25, TextAnchor::CentreBottom);
    define(CompressionLabel, line, 1.05, TextAnchor::LeftMiddle);
    define(TensionLabel, line, 1.05, TextAnchor::RightMiddle);
}

void CZyrDrawBase_CompositeBeamDraw::SetDimmFormat()
{
    const DimensionStyle style(m_nDrawKind);
    const T_ZYR_DIMENSION_FORMAT styled =
        style.Format(CanvasColor(CanvasRole::Line), m_nTextHeight, m_painter.Is_EMF());
    const double gap = style.HasDots() || m_nAxisStyle == AxisLines ? 0.75 : 0.5;
    const DimensionOffsets normal{gap, 1.0, 0.5};
    const DimensionOffsets close{gap, 0.5, 0.5};
    m_dimensionFormats[Left] = WithOffsets(styled, normal);
    m_dimensionFormats[Right] = WithOffsets(styled, -normal);
    m_dimensionFormats[CloseLeft] = WithOffsets(styled, close);
    m_dimensionFormats[CloseRight] = WithOffsets(styled, -close);

    const T_ZYR_DIMENSION_FORMAT thickness = ThicknessDimension(styled, 1.0, 1.0, TextPlacement::FarBeyondSecond);
    m_dimensionFormats[FlangeThickness] = WithOffsets(thickness, kNearDimension);
    m_dimensionFormats[ThicknessRight] = m_dimensionFormats[WebThickness] = WithOffsets(thickness, -kNearDimension);
    m_dimensionFormats[WebThickness].dimType2 = TextPlacement::FarBeyondFirst;

    T_ZYR_DIMENSION_FORMAT axisHeight = m_dimensionFormats[WebThickness];
    axisHeight.arrowType = EndMark::Open;
    axisHeight.arrowLength = axisHeight.arrowWidth = m_nTextHeight / 2.0;
    axisHeight.dimType1 = TextPlacement::Far;
    axisHeight.dimOption = false;
    m_dimensionFormats[AxisHeight] = axisHeight;
}
