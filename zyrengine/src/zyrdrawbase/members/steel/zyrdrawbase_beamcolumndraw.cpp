// The steel section drawer: its entry, formats, outlines and marks.

#include "zyrdrawbase/members/steel/zyrdrawbase_beamcolumndraw.h"

#include "framework/convert.h"
#include "zyrdrawbase/frame/section_axes.h"
#include "zyrdrawbase/frame/shapes.h"
#include "zyrdrawbase/members/steel/steel_formats.h"
#include "zyrdrawbase/members/steel/steel_shapes.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::steel_member;

// BeginDrawing has to come first and FitAndDraw last, because the steps between them only add to
// the drawing. Each flag adds its part independently, so a call may ask for check points or axes
// without the shape.
void CZyrDrawBase_BeamColumnDraw::Draw_Section(CDC* dc, const ZYRDRAW_SECT& sect, bool shape, bool dimensions,
                                               bool fill, bool checkPoints, bool fit, bool axes, double angle)
{
    BeginDrawing(dc);
    // Set before Draw_Shape, which reads it twice: AddSize looks at its sign to choose the
    // direction of some dimensions, and the finished shape is then turned by it.
    m_rotation = angle;
    if (shape)
        Draw_Shape(sect, {.dimensions = dimensions, .fill = fill, .fit = fit});
    if (checkPoints)
        Draw_ChkPoint(sect);
    // dDim[0] serves as the height; for a round section it is also the width that AxisWidth
    // returns, so both axes span the diameter.
    if (axes)
        Draw_AxisYZ_Tavik(AxisWidth(sect), sect.dDim[0], sect.dCentroidX, sect.dCentroidY, true);
    FitAndDraw(MarginsOf(sect));
}

// Picks one painter by shape code, lets it add outline and dimensions, and then rotates what was
// added. Check points and axes come later in Draw_Section, after this rotation has been asked for.
void CZyrDrawBase_BeamColumnDraw::Draw_Shape(const ZYRDRAW_SECT& sect, const ShapeOptions& options)
{
    using Self = CZyrDrawBase_BeamColumnDraw;
    // By shape index.
    static constexpr std::array kPainters = {
        &Self::Draw_Shape_Angle,  &Self::Draw_Shape_Channel,  &Self::Draw_Shape_HBeam,   &Self::Draw_Shape_Tee,
        &Self::Draw_Shape_vRect,  &Self::Draw_Shape_vCirc,    &Self::Draw_Shape_sCirc,   &Self::Draw_Shape_sRect,
        &Self::Draw_Shape_2Angle, &Self::Draw_Shape_2Channel, &Self::Draw_Shape_CChannel};
    // The order of the table must match the numbers that GetSectionShape returns, since nothing
    // else ties a code to its painter. A number past the end of the table selects no painter, so
    // such a shape adds nothing.
    if (const UINT index = GetSectionShape(sect.strShape); index < kPainters.size())
        (this->*kPainters[index])(sect, options);

    // Runs after the painter, because the data to be turned must exist by then. The absolute value
    // lets turns in either direction through and skips the call at an angle of zero.
    if (std::abs(m_rotation) > 0) {
        UINT firstKey = 1;
        RotateDrawData(m_rotation, 0, 0, firstKey);
    }
}

// The five axis keys name formats that the calls below fill: the two lines in SetDrawFormat, the
// two names and the centre label in SetTextFormat. Renumbering or dropping one of those formats
// therefore affects the axes too.
void CZyrDrawBase_BeamColumnDraw::Set_EntityFormat()
{
    m_nAxisKey = {AxisLine, CentroidLine, HorizontalAxisName, VerticalAxisName, CentreLabel};
    SetDrawFormat();
    SetTextFormat();
    SetDimmFormat();
}

// Body and line colours follow the roles of the canvas, while the blues, reds, purple and greens
// are constants that stay the same on any canvas. The background is read once here, so Blank
// matches the canvas only as long as its colour does not change afterwards.
void CZyrDrawBase_BeamColumnDraw::SetDrawFormat()
{
    const COLORREF background = CanvasColor(CanvasRole::Background);
    const COLORREF concrete = CanvasColor(CanvasRole::Concrete);
    const COLORREF steel = CanvasColor(CanvasRole::Steel);
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF centreLine = CanvasColor(CanvasRole::CentreLine);
    const Pens pens = Pens::ForText(m_nTextHeight, EndMark::Open);

    m_drawFormats[AxisLine] = pens.Unfilled(line, kWhite);
    m_drawFormats[CentroidLine] = pens.Filled(kRed, kLilac, DotLine);
    // Filled with the background colour, so that a bore or hole laid over a filled body looks
    // open.
    m_drawFormats[Blank] = pens.Filled(line, background);
    m_drawFormats[ConcreteBody] = pens.Filled(line, concrete);
    m_drawFormats[SteelBody] = pens.Filled(line, steel);
    m_drawFormats[DottedSteelBody] = pens.Filled(line, steel, DotLine);
    m_drawFormats[LilacBody] = pens.Filled(line, kLilac);
    // BodyKey falls back to this format when a shape is not to be filled, and holes use it then as
    // well. Its width comes from m_nPenWidth.
    m_drawFormats[Outline] = pens.Unfilled(line, concrete, SolidLine, m_nPenWidth);
    m_drawFormats[CheckPoint] = pens.Filled(line, CanvasColor(CanvasRole::Mark), SolidLine, m_nPenWidth);
    m_drawFormats[CentroidCircle] = pens.Unfilled(CanvasColor(CanvasRole::Fixed), background);
    m_drawFormats[DottedBlue] = pens.Unfilled(kResultBlue, centreLine, DotLine);
    m_drawFormats[DottedRed] = pens.Unfilled(kResultRed, centreLine, DotLine);
    m_drawFormats[HeavyBlue] = pens.Filled(kResultBlue, kResultBlue, SolidLine, 3);
    m_drawFormats[HeavyRed] = pens.Filled(kResultRed, kResultRed, SolidLine, 3);
    m_drawFormats[DashedGrey] = pens.Unfilled(kDarkGrey, background, DashLine);
    m_drawFormats[Purple] = pens.Unfilled(kStudPurple, background);
    m_drawFormats[Green] = pens.Unfilled(kDeckGreen, background);
    m_drawFormats[DashedGreen] = pens.Unfilled(kDeckGreen, background, DashLine);
    m_drawFormats[DottedCentreLine] = pens.Unfilled(centreLine, centreLine, DotLine);
}

void CZyrDrawBase_BeamColumnDraw::SetTextFormat()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const int height = m_nTextHeight;
    m_textFormats[HorizontalAxisName] = TextFormat(line, height, TextAnchor::CentreMiddle);
    m_textFormats[VerticalAxisName] = TextFormat(line, height, TextAnchor::CentreMiddle);
    // A number to the right of its point is anchored at its left end and one to the left at its
    // right end, so both grow away from the mark.
    m_textFormats[RightPointNumber] = TextFormat(line, height, TextAnchor::LeftBottom);
    m_textFormats[LeftPointNumber] = TextFormat(line, height, TextAnchor::RightBottom);
    // The label is the one text here whose anchor comes from a member; the others have fixed
    // anchors.
    m_textFormats[CentreLabel] = TextFormat(kCaptionGrey, height, m_nTextAnchor);
    m_textFormats[HangingText] = TextFormat(line, height, TextAnchor::CentreTop);
    m_textFormats[RightAlignedText] = TextFormat(line, height, TextAnchor::RightMiddle);
    m_textFormats[Heading] = TextFormat(line, Truncate(height * 1.5), TextAnchor::CentreMiddle);
    m_textFormats[UprightHeading] = TextFormat(line, Truncate(height * 1.5), TextAnchor::CentreMiddle, 900);
    m_textFormats[GreyNote] = TextFormat(kDarkGrey, Truncate(height * 1.2), TextAnchor::CentreMiddle);
    m_textFormats[BlueNote] = TextFormat(kBlue, height, TextAnchor::LeftTop);
    m_textFormats[RedNote] = TextFormat(kRed, height, TextAnchor::LeftTop);
}

// Two base formats are used: `plain` for the open arrows and `styled`, which follows the kind of
// drawing, for the rest. Both are changed step by step and copied into the table along the way, so
// the order of the statements decides what each key receives.
void CZyrDrawBase_BeamColumnDraw::SetDimmFormat()
{
    const DimensionStyle style(m_nDrawKind);
    T_ZYR_DIMENSION_FORMAT plain = OverallDimensionFormat(CanvasColor(CanvasRole::Line), m_nTextHeight, {});
    plain.fontName = FontOfLanguage();
    plain.isNarrow = style.IsNarrow(m_painter.Is_EMF());

    T_ZYR_DIMENSION_FORMAT styled = style.Format(CanvasColor(CanvasRole::Line), m_nTextHeight, m_painter.Is_EMF());
    const double gap = ExtensionGap(style, m_nAxisStyle);
    // Far and near differ only in the second offset, 2.0 against 0.5, which leaves room for a near
    // dimension between the shape and an overall one. The Below formats negate the same offsets.
    const DimensionOffsets far{gap, 2.0, 0.5};
    const DimensionOffsets near{gap, 0.5, 0.5};
    m_dimensionFormats[FarAbove] = WithOffsets(styled, far);
    m_dimensionFormats[FarBelow] = WithOffsets(styled, -far);
    m_dimensionFormats[NearAbove] = WithOffsets(styled, near);
    m_dimensionFormats[NearBelow] = WithOffsets(styled, -near);

    // Overwrites the base, so the far and near formats must already be stored; otherwise they
    // would take over the marks meant for plate thicknesses.
    styled = ThicknessDimension(styled, 2.0, 2.0, TextPlacement::FarBeyondSecond);
    m_dimensionFormats[DetailAbove] = WithOffsets(styled, kNearDimension);
    m_dimensionFormats[DetailBelow] = WithOffsets(styled, -kNearDimension);
    // This change stays in force for both formats that follow, so DetailInPlace also sends a
    // figure that does not fit beyond the first point.
    styled.dimType2 = TextPlacement::FarBeyondFirst;
    m_dimensionFormats[DetailBelowBeyondFirst] = WithOffsets(styled, -kNearDimension);
    // Without offsets of its own, for thicknesses measured inside the shape, such as the wall of a
    // pipe.
    m_dimensionFormats[DetailInPlace] = WithOffsets(styled, {});

    // Only OpenArrows is made from `plain`, so these changes reach no other key.
    plain.ratio1 = 0.25;
    plain.arrowType = EndMark::Open;
    plain.dimType1 = TextPlacement::InLine;
    m_dimensionFormats[OpenArrows] = WithOffsets(plain, {0.25, 1.5, 0.5});
}

// When this is true, AddSize leaves the symbol, such as "tw", as the text; otherwise it puts the
// measured figure in its place.
bool CZyrDrawBase_BeamColumnDraw::IsDimMark() const
{
    return DimensionStyle(m_nDrawKind).HasSymbols();
}

// Only the end points change places; the text and the measured length stay as they are.
void CZyrDrawBase_BeamColumnDraw::ChangeDimDirection(T_ZYR_DIMENSION_R& dimension)
{
    std::swap(dimension.p1, dimension.p2);
}

// The material matters only when filling. Concrete has a body colour of its own, and every other
// type is drawn as steel.
CZyrDrawBase_BeamColumnDraw::DrawKey CZyrDrawBase_BeamColumnDraw::BodyKey(const ZYRDRAW_SECT& sect, bool fill)
{
    if (!fill)
        return Outline;
    return sect.nType == ZYRDRAW_SECT::Concrete ? ConcreteBody : SteelBody;
}

// Goes by the shape code and not by the painter that calls it, so Draw_Shape_vCirc can reuse the
// painter of the solid circle and still get a bore. The returned box is what the painters hang
// their dimensions on, so each branch must return the extents in the coordinates it drew in.
ZYR_GSEC_BOX CZyrDrawBase_BeamColumnDraw::Draw_Shape_Sect(const ZYRDRAW_SECT& sect, const T_ZYR_POINT& corner,
                                                          bool fill, bool label)
{
    const ZYR_GSEC_BOX box = sect.strShape == L"P"    ? Draw_Shape_Sect_vCirc(sect, corner, fill)
                             : sect.strShape == L"SR" ? Draw_Shape_Sect_sCirc(sect, corner, fill)
                                                      : DrawPolygonOutline(sect, corner, fill);
    if (label)
        Draw_AxisYZ();
    return box;
}

ZYR_GSEC_BOX CZyrDrawBase_BeamColumnDraw::Draw_Shape_Sect_sCirc(const ZYRDRAW_SECT& sect, const T_ZYR_POINT& corner,
                                                                bool fill)
{
    // A diameter of 200 with its corner at (-100, -100) gives radius 100, centre (0, 0) and
    // extents from -100 to 100 both ways.
    const double radius = sect.dDim[0] / 2;
    const T_ZYR_POINT centre{corner.x + radius, corner.y + radius};
    DrawCircle(radius, centre, BodyKey(sect, fill));
    // The initialiser is positional: first the corner, then right, left, top and bottom. Changing
    // the order of the fields in the box would silently mix up the extents.
    return {corner.x, corner.y, centre.x + radius, centre.x - radius, centre.y + radius, centre.y - radius};
}

ZYR_GSEC_BOX CZyrDrawBase_BeamColumnDraw::Draw_Shape_Sect_vCirc(const ZYRDRAW_SECT& sect, const T_ZYR_POINT& corner,
                                                                bool fill)
{
    // The disc must be added before the bore, since a filled bore only looks open when it lies on
    // top.
    const ZYR_GSEC_BOX box = Draw_Shape_Sect_sCirc(sect, corner, fill);
    const double radius = sect.dDim[0] / 2;
    // The bore's radius is the outer radius less the wall: a diameter of 200 with a wall of 10
    // leaves 100 - 10 = 90. Its centre is computed the same way as that of the disc, which keeps
    // the two concentric.
    DrawCircle(radius - sect.dDim[1], {corner.x + radius, corner.y + radius}, fill ? Blank : Outline);
    return box;
}

// Serves every code that is not round. Outer polygons go in first and holes over them, as with the
// bore of a pipe; the box is a separate value and stays valid after the polygons have been moved
// out.
ZYR_GSEC_BOX CZyrDrawBase_BeamColumnDraw::DrawPolygonOutline(const ZYRDRAW_SECT& sect, const T_ZYR_POINT& corner,
                                                             bool fill)
{
    auto [outer, holes, box] = OutlinesOf(sect, corner);
    AddUnit(BodyKey(sect, fill), std::move(outer));
    // A solid section has no holes, and then no second unit is added.
    if (!holes.items.IsEmpty())
        AddUnit(fill ? Blank : Outline, std::move(holes));
    return box;
}

void CZyrDrawBase_BeamColumnDraw::Draw_ChkPoint(const ZYRDRAW_SECT& sect)
{
    // A general section is measured by the box of its outline, which ConvertToCalcBase_SectData
    // stores; other codes use their first two sizes, so 300 by 150 gives 450.
    const double size = sect.strShape == L"GEN" ? sect.dGenHeight + sect.dGenWidth : sect.dDim[0] + sect.dDim[1];
    AddCheckPoints(*this, PointsOf(sect.arChkPoint), size,
                   {.markSize = m_nMarkSize,
                    .textHeight = m_nTextHeight,
                    .tolerance = m_dTolerance,
                    .markKey = CheckPoint,
                    .rightLabelKey = RightPointNumber,
                    .leftLabelKey = LeftPointNumber});
}

// Works from the middle of the overall box, not from the centroid. With a width of 200 and the
// centroid 60 from the left edge, it is marked at x = 60 - 100 = -40.
void CZyrDrawBase_BeamColumnDraw::Draw_Centroid(double width, double height, double fromLeft, double fromBottom)
{
    const double markSize = AxisOverhang(width, height, m_nTextHeight, m_paperFormat);
    const T_ZYR_POINT centroid{fromLeft - width / 2, fromBottom - height / 2};
    // The lines pass through the centroid, but their ends lie symmetrically about the middle of
    // the box. For a width of 200 and a mark size of 10 they reach 100 + 20 = 120 to each side.
    const T_ZYR_POINT reach{width / 2 + 2 * markSize, height / 2 + 2 * markSize};
    AddUnit(CentroidLine, T_ZYR_LINE_R_GROUP{{{reach.x, centroid.y}, {-reach.x, centroid.y}},
                                             {{centroid.x, reach.y}, {centroid.x, -reach.y}}});
    DrawCircle(markSize / 2, centroid, CentroidCircle);
    if (!m_strAxisLabel.IsEmpty())
        AddText(CentreLabel, m_strAxisLabel, centroid);
}

bool CZyrDrawBase_BeamColumnDraw::ConvertToCalcBase_PolyData(const ZYRDRAW_GSEC_POLYGON& polygon,
                                                             T_ZYR_POLYLINE_R& polyline)
{
    return ConvertToPolylineData(polygon, polyline);
}

// Copies field by field and returns true in every case, so the result says nothing about whether
// the sizes are usable. The reference point of the source becomes the centroid that the painters
// place at the origin.
bool CZyrDrawBase_BeamColumnDraw::ConvertToCalcBase_SectData(const ZYR_GSEC_SHAPE_D& source, ZYRDRAW_SECT& target)
{
    target.nType = source.nMatlType;
    target.strShape = source.strShape;
    // The copy does not check lengths: the target array must hold at least as many sizes as the
    // source.
    std::ranges::copy(source.dDim, target.dDim);
    target.dCentroidX = source.dRefX;
    target.dCentroidY = source.dRefY;
    target.nOption1 = source.nParam[0];
    target.nOption2 = source.nParam[1];
    target.nOption3 = source.nParam[2];
    target.nOption4 = source.nParam[3];
    target.arChkPoint = source.arChkPoint;
    target.arOuterPoly = source.arOutPoly;
    target.arInnerPoly = source.arInPoly;
    target.arLine = source.arLine;

    // Taken from the outer polygons alone. Draw_ChkPoint needs these two sizes for general
    // sections, whose extent it does not take from dDim.
    const ZYR_GSEC_BOX box = BoxOf(source.arOutPoly);
    target.dGenHeight = box.Height();
    target.dGenWidth = box.Width();
    return true;
}
