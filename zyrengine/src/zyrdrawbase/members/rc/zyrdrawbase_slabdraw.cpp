// The plan of a slab panel: the entry points and the formats.

#include "zyrdrawbase/members/rc/zyrdrawbase_slabdraw.h"

#include "zyrdrawbase/frame/dimension_style.h"
#include "zyrdrawbase/frame/dimension_tiers.h"
#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/members/rc/slab_panel.h"

using namespace zyr;
using namespace zyr::rc::panel;

// Draws the plan of a slab panel and holds its entry points and formats. The public section calls
// differ in their margins and meet in DrawPicture, which clears old data, sets the formats and the
// panel bounds, lets Draw_Shape add the content and then fits it to the canvas. Formats come in
// two steps: Set_EntityFormat fills the maps from canvas colours and text height, and
// Set_DrawFormat then adds or replaces further entries, so it has to run second.
CZyrDrawBase_SlabDraw::CZyrDrawBase_SlabDraw()
{
    // Set_DrawFormat reads this colour for the strip boundary, so it is set first. COLORREF keeps
    // red in the lowest byte, which makes this a dark red.
    SetCanvasColor(CanvasRole::Steel, 0x000080);
    Set_DrawFormat();
}

void CZyrDrawBase_SlabDraw::Draw_Section_Slab(CDC* dc, ZYRDRAW_SECT_SLAB& slab, bool detail)
{
    constexpr Margins kRoomOnTheLeft{.top = 0.05, .bottom = 0.05, .left = 0.25, .right = 0.05};
    constexpr Margins kRoomAboveAndLeft{.top = 0.2, .bottom = 0.1, .left = 0.2, .right = 0.1};
    DrawPicture(dc, slab, detail, slab.edgeCase == 0 ? kRoomOnTheLeft : kRoomAboveAndLeft);
}

void CZyrDrawBase_SlabDraw::Draw_Section_Slab_QReport(CDC* dc, ZYRDRAW_SECT_SLAB& slab, bool detail)
{
    DrawPicture(dc, slab, detail, {.top = 0.15, .bottom = 0.1, .left = 0.15, .right = 0.1});
}

void CZyrDrawBase_SlabDraw::DrawPicture(CDC* dc, ZYRDRAW_SECT_SLAB& slab, bool detail, const Margins& panelMargins)
{
    SetCDC(dc);
    RemoveDrawData();
    Set_EntityFormat(slab);
    // The panel is centred on the origin, with lengthY in the first pair of bounds and lengthX in
    // the second: lengthY 4000 and lengthX 6000 give -2000, 2000, -3000 and 3000.
    m_panel = {-slab.lengthY / 2, slab.lengthY / 2, -slab.lengthX / 2, slab.lengthX / 2};
    m_detail = detail;
    Draw_Shape(slab);
    // A general slab ignores the caller's margins and takes 5 percent on each side.
    FitAndDraw(slab.isGeneral ? Margins::All(0.05) : panelMargins);
}

void CZyrDrawBase_SlabDraw::Draw_Shape(ZYRDRAW_SECT_SLAB& slab)
{
    // Runs after Set_EntityFormat has filled the maps, because it replaces the DashedLine format
    // set there.
    Set_DrawFormat();
    if (slab.isGeneral)
        return DrawGeneralSectionSlab(slab);

    if (slab.slabType == SlabSpan::TwoWay) {
        DrawOutLine(slab);
    } else {
        // One-way panels get uniform beam widths, 400 for a lengthX of 6000. They are written into
        // the caller's record, where they replace the given values and remain after drawing.
        slab.beamWidth1 = slab.beamWidth2 = slab.beamWidth3 = slab.beamWidth4 = slab.lengthX / 15;
        DrawOutLine1Way(slab);
    }
    DrawInLine(slab);
    DrawSteelLine(slab);
    DrawCenterSteel(slab);
    DrawRebarText(slab);
    Draw_AxisXY(slab);
}

void CZyrDrawBase_SlabDraw::Make_DrawUnit(CDC* dc, bool fit)
{
    SetCDC(dc);
    RemoveDrawData(false, true, false);
    // Uses fixed bounds of 400 by 600 in place of a slab's lengths, and adds no shapes of its own
    // before drawing.
    m_panel = {-200, 200, -300, 300};
    // Halving right and bottom gives the middle of a canvas whose left and top are 0: 800 by 600
    // gives 400, 300.
    m_canvasCentre.Set(Truncate(m_rcCanvas.right / 2.0), Truncate(m_rcCanvas.bottom / 2.0));
    if (fit)
        Auto_PaperFormat(m_rcCanvas, Margins::All(0.1));
    ConvertAndDraw();
}

void CZyrDrawBase_SlabDraw::Set_EntityFormat()
{
    SetDrawFormats();
    SetTextFormats();
    SetDimensionFormats();
}

void CZyrDrawBase_SlabDraw::Set_EntityFormat(const ZYRDRAW_SECT_SLAB& slab)
{
    Set_EntityFormat();
    if (!slab.isGeneral)
        return;

    const COLORREF color = CanvasColor(CanvasRole::Line);
    // The names bind by position, so they must follow the order of the members in the general
    // section record.
    const auto& [rebarAngle, vertices, beams] = slab.general;
    // Text angles are in tenths of a degree, so a rebar angle of 30 becomes 300.
    m_textFormats[TurnedX] = m_textFormats[TurnedY] =
        TextFormat(color, Truncate(1.5 * m_nTextHeight), TextAnchor::LeftBottom, Truncate(10 * rebarAngle));
    m_textFormats[AngleText] = TextFormat(color, Truncate(1.2 * m_nTextHeight), TextAnchor::CentreTop);

    // Cleared before the early return, so that no keys of a previous slab remain.
    m_edgeTextKeys.RemoveAll();
    // Each beam needs a vertex to start from; with more beams than vertices the loop would read
    // past the end, so no edge texts are set up.
    if (beams.GetSize() > vertices.GetSize())
        return;
    for (int edge = 0; edge < beams.GetSize(); ++edge) {
        const ZYRDRAW_GSEC_VERTEX_SLAB& from = vertices[edge];
        // The remainder closes the polygon: with four beams and four vertices, edge 3 runs from
        // vertex 3 back to vertex 0.
        const ZYRDRAW_GSEC_VERTEX_SLAB& to = vertices[(edge + 1) % beams.GetSize()];
        const int escapement = Truncate(10 * CZyrMathFunc::GetAngle(from.x, from.y, to.x, to.y));
        // Each edge needs a format of its own because its text is turned to the direction of that
        // edge.
        m_textFormats[FirstEdgeText + edge] = TextFormat(color, m_nTextHeight, TextAnchor::CentreBottom, escapement);
        m_edgeTextKeys.Add(FirstEdgeText + edge);
    }
}

void CZyrDrawBase_SlabDraw::SetDrawFormats()
{
    using Role = CanvasRole;
    const Pens pens = Pens::ForText(m_nTextHeight, EndMark::Open);
    // Calls that name no style or width get a thin solid line; the heavier outlines pass
    // m_nPenWidth.
    const auto set = [&](DrawKey key, Role line, Role fill, bool isFill, int style = SolidLine, int width = 1) {
        m_drawFormats[key] = pens.Make(CanvasColor(line), CanvasColor(fill), isFill, style, width);
    };
    set(AxisArrow, Role::Line, Role::Background, false);
    set(ReferenceArrow, Role::CentreLine, Role::Guide, true, DashLine);
    set(ClearArea, Role::Line, Role::Background, true, SolidLine, m_nPenWidth);
    set(Beams, Role::Line, Role::Concrete, true, SolidLine, m_nPenWidth);
    set(SteelBody, Role::Line, Role::Steel, true, SolidLine, m_nPenWidth);
    set(SolidSteel, Role::Steel, Role::Steel, true, SolidLine, m_nPenWidth);
    set(SolidBar, Role::Bar, Role::Bar, true);
    set(SolidSecondBar, Role::SecondBar, Role::SecondBar, true);
    set(ThirdBarLine, Role::ThirdBar, Role::ThirdBar, false);
    set(BarZone, Role::BarZone, Role::BarZone, true);
    set(GuideLine, Role::Guide, Role::Guide, false, DotLine);
    set(HeavyOutline, Role::Line, Role::Concrete, false, SolidLine, m_nPenWidth);
    set(ThinOutline, Role::Line, Role::Concrete, false);
    set(CheckMark, Role::Line, Role::Mark, true);
    set(ThinBody, Role::Line, Role::Concrete, true);
    set(DashedLine, Role::FourthBar, Role::FourthBar, true); // until Set_DrawFormat replaces it
    set(ContinuousEdge, Role::Mark, Role::Mark, false, SolidLine, 2);
    set(DiscontinuousEdge, Role::Mark, Role::Mark, false, DotLine);
    set(Symbol, Role::Line, Role::Concrete, true);
    set(EdgeBeamAxis, Role::CentreLine, Role::Concrete, false, DashDotLine);
    set(SolidAxis, Role::CentreLine, Role::Concrete, false);
    set(DashedAxis, Role::CentreLine, Role::Concrete, false, DashLine);
    set(CutEnd, Role::Background, Role::Background, true, DashLine, 3);

    // Two colours do not follow the canvas.
    m_drawFormats[AxisArrow].fillColor = kWhite;
    // Must follow the calls above, which assign whole formats and would overwrite it. In
    // COLORREF's byte order this is a light blue.
    m_drawFormats[ContinuousEdge].lineColor = m_drawFormats[ContinuousEdge].fillColor = 0xFF8080;
}

void CZyrDrawBase_SlabDraw::SetTextFormats()
{
    const auto set = [this](TextKey key, TextAnchor anchor, int escapement = 0) {
        m_textFormats[key] = TextFormat(CanvasColor(CanvasRole::Line), m_nTextHeight, anchor, escapement);
    };
    set(Centred, TextAnchor::CentreMiddle);
    set(AxisName, TextAnchor::CentreMiddle);
    set(LeftAligned, TextAnchor::LeftBottom);
    set(LevelBeamName, TextAnchor::RightBottom);
    set(BarName, TextAnchor::CentreTop);
    set(UprightBeamName, TextAnchor::RightBottom, 900);
}

void CZyrDrawBase_SlabDraw::SetDimensionFormats()
{
    const DimensionStyle style(m_nDrawKind);
    const double gap = style.ExtensionGap(m_nAxisStyle);
    T_ZYR_DIMENSION_FORMAT format = OverallDimensionFormat(CanvasColor(CanvasRole::Line), m_nTextHeight, {});
    format.isNarrow = style.IsNarrow(m_painter.Is_EMF());
    // Done before the offsets are applied, so the four panel dimensions and the two note formats
    // inherit the same fallback.
    if (style.HasDots() && style.MovesLongFigures())
        format = WithFallback(format, TextPlacement::FarBeyondSecond);

    // The two rows share gap and overshoot and differ in distance, 2.0 against 0.5. Negating the
    // offsets gives the same rows on the opposite side.
    const DimensionOffsets farLine{gap, 2.0, 0.5};
    const DimensionOffsets nearLine{gap, 0.5, 0.5};
    m_dimensionFormats[Far] = WithOffsets(format, farLine);
    m_dimensionFormats[FarOpposite] = WithOffsets(format, -farLine);
    m_dimensionFormats[Near] = WithOffsets(format, nearLine);
    m_dimensionFormats[NearOpposite] = WithOffsets(format, -nearLine);
    // Takes over dimType2 from the common format, so it has to be built after the fallback is
    // decided.
    m_dimensionFormats[Note] =
        NoteDimensionFormat(CanvasColor(CanvasRole::Faint), Truncate(0.92 * m_nTextHeight), 0, format.dimType2);
    m_dimensionFormats[Caption] =
        NoteDimensionFormat(CanvasColor(CanvasRole::SecondFaint), Truncate(1.4 * m_nTextHeight), -3, format.dimType2);
}

void CZyrDrawBase_SlabDraw::Set_DrawFormat()
{
    const COLORREF bar = CanvasColor(CanvasRole::Bar);
    const COLORREF red = CanvasColor(CanvasRole::CentreLine);
    m_drawFormats[Body] = {.lineColor = CanvasColor(CanvasRole::Line),
                           .fillColor = CanvasColor(CanvasRole::Concrete),
                           .isFill = true,
                           .lineWidth = m_nPenWidth};
    m_drawFormats[StripBoundary] = {.lineColor = CanvasColor(CanvasRole::Steel),
                                    .fillColor = CanvasColor(CanvasRole::Background),
                                    .isFill = true,
                                    .lineStyle = DashDotDotLine};
    m_drawFormats[BeamAxis] = {.lineColor = bar, .fillColor = bar, .isFill = true, .lineStyle = DashDotLine};
    m_drawFormats[TopBar] = {.lineColor = bar, .fillColor = bar};
    // The dotted line tells bottom bars from top bars; ExtraTopBar shares this line colour but is
    // not dotted.
    m_drawFormats[BottomBar] = {.lineColor = red, .fillColor = bar, .lineStyle = DotLine};
    m_drawFormats[ExtraTopBar] = {.lineColor = red, .fillColor = bar};
    // No line colour is given, so the default of the format record applies; the assignment
    // replaces the earlier entry as a whole.
    m_drawFormats[DashedLine] = {.fillColor = bar, .lineStyle = DashLine};
    m_drawFormats[DashedPointer] = {.fillColor = bar, .lineStyle = DashLine, .arrowStart = EndMark::Dot};

    m_textFormats[FixedBarName] = TextFormat(kBlack, 20, TextAnchor::CentreTop);
    // Set after the assignment above, which replaces the whole format.
    m_textFormats[FixedBarName].isOpaque = true;
    // This format and the bar name above have constant text heights, 16 and 20, and do not follow
    // m_nTextHeight.
    m_dimensionFormats[FixedLayout] = FixedLayoutFormat();
}
