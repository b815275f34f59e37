// The base of the drawers of general sections: their flow, formats, outlines, axes and check points.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw_base.h"

#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/frame/section_axes.h"
#include "zyrdrawbase/frame/shapes.h"

using namespace zyr;

// The callback adds the shapes between BeginSection and ConvertAndDraw, and its result decides
// what is shown. On false the picture is begun again with bare axes, so ConvertAndDraw runs once
// on either path. The callback must hold a function, since calling an empty std::function throws.
bool CZyrDrawBase_SectDraw_Base::DrawSection(CDC* dc, const ZYRDRAW_SECT_OPTION& option,
                                             const std::function<bool()>& makeSection)
{
    BeginSection(dc, option);
    if (!makeSection()) {
        Draw_AxisYZOnly(dc, option);
        return false;
    }
    ConvertAndDraw();
    return true;
}

// It begins its own picture, so it can be called alone as well as after a failed section. The axes
// cross at the centre of a unit square, which gives FitSpan an extent to work with.
void CZyrDrawBase_SectDraw_Base::Draw_AxisYZOnly(CDC* dc, const ZYRDRAW_SECT_OPTION& option)
{
    BeginSection(dc, option);
    FitSpan(Span::Centred(1, 1), true, {1, 1, 1, 1});
    Draw_AxisYZ(1, 1, 0.5, 0.5);
    ConvertAndDraw();
}

void CZyrDrawBase_SectDraw_Base::BeginSection(CDC* dc, const ZYRDRAW_SECT_OPTION& option)
{
    // The option is applied first and the two extra colours after it, and drawing begins only once
    // they are set. SetDrawFormats reads them for ExtraLine and ExtraFill. The colour array needs
    // at least 15 entries.
    ApplyOption(option);
    SetCanvasColor(CanvasRole::SecondFaint, option.crColor[13]);
    SetCanvasColor(CanvasRole::Fixed, option.crColor[14]);
    BeginDrawing(dc);
}

void CZyrDrawBase_SectDraw_Base::Set_EntityFormat()
{
    SetDrawFormats();
    SetTextFormats();

    // The four rows share one style and differ only in their offsets; negating a row moves the
    // dimension to the opposite side of the points it measures.
    const T_ZYR_DIMENSION_FORMAT styled = StyledDimensionFormat();
    m_dimensionFormats[FarAbove] = WithOffsets(styled, FarRow());
    m_dimensionFormats[FarBelow] = WithOffsets(styled, -FarRow());
    m_dimensionFormats[NearAbove] = WithOffsets(styled, NearRow());
    m_dimensionFormats[NearBelow] = WithOffsets(styled, -NearRow());
}

void CZyrDrawBase_SectDraw_Base::SetDrawFormats()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF background = CanvasColor(CanvasRole::Background);
    const COLORREF concrete = CanvasColor(CanvasRole::Concrete);
    const COLORREF steel = CanvasColor(CanvasRole::Steel);
    const COLORREF bar = CanvasColor(CanvasRole::Bar);
    const COLORREF extra = CanvasColor(CanvasRole::SecondFaint);

    // AxisLine, BarFill, ExtraLine and ExtraFill name no pen width and so keep the default of the
    // helper; the other formats follow m_nPenWidth.
    m_drawFormats[AxisLine] = UnfilledFormat(line, kWhite);
    // Openings are painted in the background colour over the part they pierce, which makes them
    // look cut out. Their border keeps the line colour, unlike that of BackgroundFill, which
    // vanishes into the background.
    m_drawFormats[OpeningFill] = FilledFormat(line, background, m_nPenWidth);
    m_drawFormats[ConcreteFill] = FilledFormat(line, concrete, m_nPenWidth);
    m_drawFormats[SteelFill] = FilledFormat(line, steel, m_nPenWidth);
    m_drawFormats[SteelLine] = FilledFormat(steel, steel, m_nPenWidth);
    m_drawFormats[BarFill] = FilledFormat(bar, bar);
    m_drawFormats[ExtraLine] = UnfilledFormat(extra, extra);
    m_drawFormats[ExtraFill] = FilledFormat(line, CanvasColor(CanvasRole::Fixed));
    // AddPolygons falls back on this format when the option asks for no fill, for solid parts and
    // openings alike.
    m_drawFormats[Outline] = UnfilledFormat(line, concrete, m_nPenWidth);
    m_drawFormats[CheckPoint] = FilledFormat(line, CanvasColor(CanvasRole::Mark), m_nPenWidth);
    m_drawFormats[BackgroundFill] = FilledFormat(background, background, m_nPenWidth);
}

void CZyrDrawBase_SectDraw_Base::SetTextFormats()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    m_textFormats[HorizontalAxisName] = TextFormat(line, m_nTextHeight, TextAnchor::CentreMiddle);
    m_textFormats[VerticalAxisName] = TextFormat(line, m_nTextHeight, TextAnchor::CentreMiddle);
    // A number to the right of its check point is anchored at its left end and one to the left at
    // its right end, so both grow away from the mark. The anchor of Label comes from the settings
    // instead.
    m_textFormats[RightNumbers] = TextFormat(line, m_nTextHeight, TextAnchor::LeftBottom);
    m_textFormats[LeftNumbers] = TextFormat(line, m_nTextHeight, TextAnchor::RightBottom);
    m_textFormats[Label] = TextFormat(kCaptionGrey, m_nTextHeight, m_nTextAnchor);
}

// These four keys are not filled by Set_EntityFormat, so a drawer that uses them has to call this
// as well. It builds on the styled format, so the colours and text height have to be set before.
void CZyrDrawBase_SectDraw_Base::SetGirderDimensionFormats()
{
    constexpr DimensionOffsets kClose{0.15, 0.25, 0.25};
    // Both flipped formats are copied from this one, so its options have to be set before the
    // WithOffsets calls.
    T_ZYR_DIMENSION_FORMAT flipped = FlippedTextFormat();
    flipped.dimOption = false;
    flipped.dimType2 = TextPlacement::FarBeyondSecond;

    m_dimensionFormats[CloseAbove] = WithOffsets(StyledDimensionFormat(), kClose);
    m_dimensionFormats[OnPoints] = OnPointsFormat();
    m_dimensionFormats[NearRightFlipped] = WithOffsets(flipped, -NearRow());
    m_dimensionFormats[CloseBelowFlipped] = WithOffsets(flipped, -kClose);
}

T_ZYR_DIMENSION_FORMAT CZyrDrawBase_SectDraw_Base::OnPointsFormat() const
{
    // The offsets are left at their defaults, and the fallback tells where the text goes when it
    // does not fit between the points.
    return WithOffsets(WithFallback(StyledDimensionFormat(), TextPlacement::FarBeyondSecond), {});
}

T_ZYR_DIMENSION_FORMAT CZyrDrawBase_SectDraw_Base::FlippedTextFormat() const
{
    T_ZYR_DIMENSION_FORMAT format = StyledDimensionFormat();
    // Only the style with dot ends needs another place for the text; with other ends the styled
    // format comes back unchanged.
    if (HasDotEnds())
        format.dimType1 = TextPlacement::Near;
    return format;
}

void CZyrDrawBase_SectDraw_Base::AddPolygons(const ZYRDRAW_SECT_OPTION& option, const SectionPolygons& polygons,
                                             DrawKey fillKey)
{
    // The key passed in counts only when shapes are filled, so unfilled openings are drawn just
    // like the outer outline.
    if (!polygons.IsEmpty())
        AddUnit(option.bFillShape ? fillKey : Outline, PolygonsOf(polygons));
}

void CZyrDrawBase_SectDraw_Base::AddPart(const ZYRDRAW_SECT_OPTION& option, const SectionPolygons& outer,
                                         const SectionPolygons& openings, const CArray<ZYR_GSEC_VERTEXLINE>& lines,
                                         DrawKey fillKey)
{
    // The order matters: the openings have to come after the outer polygons to cover them, and the
    // steel lines after both so that neither hides them.
    AddPolygons(option, outer, fillKey);
    AddPolygons(option, openings, OpeningFill);

    T_ZYR_LINE_R_GROUP group;
    for (const ZYR_GSEC_VERTEXLINE& source : lines) {
        // A line whose conversion reports failure is left out of the group, and the rest are still
        // drawn.
        if (T_ZYR_LINE_R line; ConvertToCalcBase_LineData(source, line))
            group.Add(line);
    }
    AddUnit(SteelLine, std::move(group));
}

void CZyrDrawBase_SectDraw_Base::Annotate(const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape,
                                          const ZYR_GSEC_BOX& box, const Span& axes,
                                          const std::function<void()>& addDetailDimensions)
{
    // The axes are laid out from the span given by the caller, while the overall dimensions and
    // the size of the check marks come from the box; the two may differ.
    if (m_nAxisMode != NoAxes)
        Draw_AxisYZ(axes.width, axes.height, axes.fromLeft, axes.fromBottom);
    // Detailed and overall dimensions exclude each other: the callback runs only if dimensions are
    // wanted and the drawer has detailed ones.
    if (option.bDrawDim && HasDetailDimensions())
        addDetailDimensions();
    else if (option.bDrawDim)
        AddOverallDimensions(box);
    if (option.bDrawChkPoint)
        Draw_ChkPoint(shape, box.Width(), box.Height());
}

void CZyrDrawBase_SectDraw_Base::AddOverallDimensions(const ZYR_GSEC_BOX& box)
{
    // The width goes into the far row below the section and the height into the far row at its
    // left.
    AddSizes({WidthOf(box, FarBelow), HeightOf(box, FarLeft)});
}

void CZyrDrawBase_SectDraw_Base::Draw_AxisYZ(double dWidth, double dHeight, double dOrgX, double dOrgY, bool bAxisXY,
                                             bool bSwapLetters)
{
    // Here the axis mode chooses between lines and arrows; there is no principal axis.
    AxesLook look{.mode = m_nAxisMode == SectionAndPrincipalAxes ? SectionAxes : m_nAxisMode,
                  .style = m_nAxisMode,
                  .textHeight = m_nTextHeight,
                  .horizontalName = bAxisXY ? L"x" : L"y",
                  .verticalName = bAxisXY ? L"y" : L"z",
                  .label = m_strAxisLabel,
                  .lineKey = AxisLine,
                  .horizontalNameKey = HorizontalAxisName,
                  .verticalNameKey = VerticalAxisName,
                  .labelKey = Label};
    if (bSwapLetters)
        std::swap(look.horizontalName, look.verticalName);
    // The axes cross at the origin, so dOrgX and dOrgY are the distances from the left and bottom
    // of the section to it; Annotate passes fromLeft and fromBottom for them.
    const double overhang = AxisOverhang(dWidth, dHeight, m_nTextHeight, m_paperFormat);
    AddSectionAxes(*this, {}, AxisBox(dWidth, dHeight, dOrgX, dOrgY, overhang), look);
}

void CZyrDrawBase_SectDraw_Base::Draw_ChkPoint(const ZYR_GSEC_SHAPE_D& shape, double dWidth, double dHeight)
{
    // Width plus height stands for the size of the section. No shift is given, as the axes of this
    // class have none either.
    AddCheckPoints(*this, PointsOf(shape.arChkPoint), dWidth + dHeight,
                   {.markSize = m_nMarkSize,
                    .textHeight = m_nTextHeight,
                    .tolerance = m_dTolerance,
                    .markKey = CheckPoint,
                    .rightLabelKey = RightNumbers,
                    .leftLabelKey = LeftNumbers});
}

bool CZyrDrawBase_SectDraw_Base::ConvertToCalcBase_LineData(const ZYR_GSEC_VERTEXLINE& source, T_ZYR_LINE_R& line)
{
    // The coordinates are complete here, so this form cannot fail; the result lets callers treat
    // it like the form that looks up vertices.
    line = {{source.x1, source.y1}, {source.x2, source.y2}};
    return true;
}

bool CZyrDrawBase_SectDraw_Base::ConvertToCalcBase_LineData(const ZYR_GSEC_POLYGON& polygon,
                                                            const ZYR_GSEC_LINE& source, T_ZYR_LINE_R& line)
{
    // The line is cleared first, so after a failure the caller holds a default line and not an
    // earlier one.
    line = {};
    const CArray<ZYR_GSEC_VERTEX>& vertices = polygon.arVertex;
    // Both indices have to exist in this polygon: with 4 vertices, 0 to 3 are accepted, and one
    // wrong index rejects the line.
    if (!vertices.IsValidIndex(source.nStart) || !vertices.IsValidIndex(source.nEnd))
        return false;
    const ZYR_GSEC_VERTEX start = vertices[source.nStart], end = vertices[source.nEnd];
    return ConvertToCalcBase_LineData({start.x, start.y, end.x, end.y}, line);
}

void zyr::AppendValue(CArray<double>& values, double value, bool skipZero)
{
    // A zero is dropped only on request; otherwise it is kept and holds its place in the list.
    if (!skipZero || !IsZero(value))
        values.Add(value);
}
