// Welded joints: the entry point, the formats, and the member's section with its welds and dimensions.

#include "zyrdrawbase/members/connection/zyrdrawbase_weldingdraw.h"

#include "base/zyrbase_tool.h"
#include "zyrdrawbase/frame/dimension_style.h"
#include "zyrdrawbase/frame/dimension_tiers.h"
#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/frame/shapes.h"

#include <algorithm>
#include <cmath>

using namespace zyr;

namespace {

// A COLORREF holds blue, green and red from the high byte down, the reverse of the usual web
// order. 0x37B5FB is therefore red FB, green B5 and blue 37.
constexpr COLORREF kAngleGrey = 0xA5A5A5;
constexpr COLORREF kAmber = 0x37B5FB;
constexpr COLORREF kStiffenerPink = 0xE1C8FF;
constexpr COLORREF kDarkRed = 0x0000C8;
constexpr COLORREF kWeldGrey = 0xC8C8C8;
constexpr int kHatchSpacing = 5;

} // namespace

// The dimensions land in H, B, tw, tf order, and the structured bindings further down rely on that
// order. For a pipe, H is the diameter and B the wall thickness.
CZyrDrawBase_WeldingDraw::Sizes CZyrDrawBase_WeldingDraw::Sizes::Of(const ZYRDRAW_SECT& section)
{
    return {section.dDim[0], section.dDim[1], section.dDim[2], section.dDim[3]};
}

// The joint is copied before SetData, which reads the copy, and each case draws about the origin.
// An unknown type returns before FitAndDraw.
void CZyrDrawBase_WeldingDraw::DRAW_KUSWE(CDC* dc, const ZYRDRAW_KUSWE& joint)
{
    m_data = joint;
    BeginDrawing(dc);
    SetData();
    switch (m_data.type) {
    case WeldedJointType::MemberSection:
        DrawSection_Dir({});
        break;
    case WeldedJointType::Angles:
        DrawSection_Ang({});
        break;
    case WeldedJointType::BeamToColumn:
        DrawSection_Col({});
        break;
    default:
        return;
    }
    FitAndDraw(PictureMargins());
}

// A weld band is never thicker than the steel it belongs to: level bands are held to tf and
// upright ones to tw. A size of 10 on a flange of 8 gives 8.
void CZyrDrawBase_WeldingDraw::SetData()
{
    m_member = Sizes::Of(m_data.member);
    m_levelWeld = std::min(m_data.firstWeldSize, m_member.tf);
    m_uprightWeld = std::min(m_data.secondWeldSize, m_member.tw);
}

// A preview uses the same margins for every joint type. Otherwise a beam-to-column joint takes
// half the bottom margin of the other types.
Margins CZyrDrawBase_WeldingDraw::PictureMargins() const
{
    if (m_isPreview)
        return {.top = 0.02, .bottom = 0.25, .left = 0.1, .right = 0.1};
    return {.top = 0.05, .bottom = m_data.type == WeldedJointType::BeamToColumn ? 0.1 : 0.2, .left = 0.1, .right = 0.1};
}

void CZyrDrawBase_WeldingDraw::Set_EntityFormat()
{
    SetFormatObj();
    SetFormatDim();
}

void CZyrDrawBase_WeldingDraw::SetFormatObj()
{
    const COLORREF steel = CanvasColor(CanvasRole::Steel);
    const Pens pens{0.5 * m_nTextHeight, EndMark::Open, EndMark::Filled};
    const auto plain = [&](COLORREF fill, LineStyle style = SolidLine) {
        return pens.Filled(CanvasColor(CanvasRole::Line), fill, style);
    };
    // Welds are hatched in their own colour with no fill, except that isSolid swaps the hatch for
    // a solid fill, which the pipe's ring uses.
    const auto weld = [&](COLORREF color, bool isSolid = false) {
        T_ZYR_DRAW_FORMAT format = plain(isSolid ? color : steel);
        format.lineColor = format.hatchColor = color;
        format.isFill = isSolid;
        format.isHatch = !isSolid;
        format.hatchType = Hatch::Rising;
        format.hatchSize = kHatchSpacing;
        return format;
    };

    SetFormatID_AxisLine(AxisLine);
    m_drawFormats[AxisLine] = plain(kWhite);
    m_drawFormats[AxisLine].isFill = false;
    // Openings are painted in the background colour, so they look cut out only when added after
    // the steel around them.
    m_drawFormats[Hole] = plain(CanvasColor(CanvasRole::Background));
    m_drawFormats[Member] = plain(steel);
    m_drawFormats[Angle] = plain(kAngleGrey);
    m_drawFormats[Support] = plain(kWhite);
    m_drawFormats[SpareFill] = plain(kAmber);
    m_drawFormats[Stiffener] = plain(kStiffenerPink);
    m_drawFormats[HiddenEnd] = plain(kAngleGrey, DotLine);
    m_drawFormats[HiddenFlange] = plain(steel, DotLine);
    m_drawFormats[HiddenWeb] = plain(steel, DotLine);
    m_drawFormats[SpareHatch] = weld(kDarkRed);
    m_drawFormats[InnerWeld] = weld(kBlue);
    m_drawFormats[OuterWeld] = weld(kWeldGrey);
    m_drawFormats[PipeWeld] = weld(kBlue, true);
}

void CZyrDrawBase_WeldingDraw::SetFormatDim()
{
    using enum ZYR_DIMENSION_TYPE;
    const COLORREF color = CanvasColor(CanvasRole::Line);
    const int height = m_nTextHeight;
    // The sign of the distance chooses the side of the dimension line, so each left format and its
    // counterpart differ in sign alone. Which side that is on the page also depends on the order
    // of the two measured points.
    m_dimensionFormats[FarLeft] = OverallDimensionFormat(color, height, kFarDimension);
    m_dimensionFormats[FarRight] = OverallDimensionFormat(color, height, -kFarDimension);
    m_dimensionFormats[MiddleLeft] = OverallDimensionFormat(color, height, kMiddleDimension);
    m_dimensionFormats[OverallSize] = OverallDimensionFormat(color, height, -kMiddleDimension);
    m_dimensionFormats[NearLeft] = DetailDimensionFormat(color, height, kNearDimension, FarBeyondSecond);
    m_dimensionFormats[Thickness] = DetailDimensionFormat(color, height, -kNearDimension, FarBeyondSecond);
    m_dimensionFormats[ThicknessBeforeStart] = DetailDimensionFormat(color, height, -kNearDimension, FarBeyondFirst);

    T_ZYR_DIMENSION_FORMAT arrowed = OverallDimensionFormat(color, height, {0.5, 1.5, 0.5});
    arrowed.arrowType = EndMark::Open;
    arrowed.ratio1 = 0.7;
    arrowed.dimType1 = InLine;
    arrowed.isNarrow = DimensionStyle(m_nDrawKind).IsNarrow(m_painter.Is_EMF());
    m_dimensionFormats[Arrowed] = arrowed;
}

void CZyrDrawBase_WeldingDraw::DrawSection_Dir(const T_ZYR_POINT& centre)
{
    DrawSectionWeld(centre);
    DrawSectionSect(centre); // covers the half of each band that lies on the steel
    DrawDimension(centre);
}

void CZyrDrawBase_WeldingDraw::DrawSectionWeld(const T_ZYR_POINT& centre)
{
    // A channel's weld points count x from the back of its web, whereas the section is centred.
    // Moving them by half of B joins the two: with B 80, a point at x 0 lands 40 left of the
    // centre, on the back of the web.
    const bool fromBack = m_data.member.strShape == L"C" && m_data.type != WeldedJointType::Angles;
    DrawWelds(centre, m_data.welds, fromBack ? -m_member.B / 2 : 0);
}

void CZyrDrawBase_WeldingDraw::DrawWelds(const T_ZYR_POINT& centre, const CArray<ZYRDRAW_KUSWE_WELD1>& welds,
                                         double offset)
{
    // A pipe ignores the weld list and gets one disc, which the pipe drawn later covers except for
    // the rim. DrawSectionSect shifts the pipe left by half of B, its wall, and the disc follows.
    // With diameter 200, wall 10, weld 6 and plate 12, its centre is at 100 - 5 = 95 and its
    // radius is 106.
    if (m_data.member.strShape == L"P") {
        const double radius = m_member.H / 2;
        const double wall = m_member.B;
        AddCircle(PipeWeld, {centre.x + radius - wall / 2, centre.y},
                  radius + std::min({wall, m_data.firstWeldSize, m_data.plateThickness}));
        return;
    }
    const auto at = [&](const ZYRDRAW_POINT& point) { return centre + T_ZYR_POINT{point.x + offset, point.y}; };
    for (const ZYRDRAW_KUSWE_WELD1& weld : welds) {
        DrawWeldHatch(at(weld.outerStart), at(weld.outerEnd), OuterWeld);
        DrawWeldHatch(at(weld.innerStart), at(weld.innerEnd), InnerWeld);
    }
}

// The band extends a full weld size to both sides of the line. A level weld of 8 from (0, 100) to
// (50, 100) fills y from 92 to 108, and the steel drawn afterwards hides the inner half. A line at
// exactly 45 degrees counts as upright.
void CZyrDrawBase_WeldingDraw::DrawWeldHatch(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key)
{
    const bool isLevel = std::abs(to.x - from.x) > std::abs(to.y - from.y);
    const T_ZYR_POINT half = isLevel ? T_ZYR_POINT{0, m_levelWeld} : T_ZYR_POINT{m_uprightWeld, 0};
    DrawHatch(from - half, to + half, key);
}

void CZyrDrawBase_WeldingDraw::DrawSectionSect(const T_ZYR_POINT& centre)
{
    // An angle is placed by its heel, so the given point is already its lower left corner. Other
    // shapes are centred on the point by half of B and H.
    const bool fromHeel = m_data.member.strShape == L"L";
    const T_ZYR_POINT lowerLeft = fromHeel ? centre : centre - T_ZYR_POINT{m_member.B, m_member.H} / 2;
    DrawSectionGen(m_data.member, Member, lowerLeft, true, 0);
}

void CZyrDrawBase_WeldingDraw::DrawSectionGen(const ZYRDRAW_SECT& section, int key, const T_ZYR_POINT& lowerLeft,
                                              bool flip, double angle)
{
    SectionPolygons outer, inner;
    ZYR_GSEC_BOX box;
    if (CZyrBase_Tool::Get_SectionPolygonData16(section.strShape, section.dDim, outer, inner, box, lowerLeft.x,
                                                lowerLeft.y, flip, section.nOption1, section.nOption2))
        AddUnit(key, PolygonsOf(outer));
    // The inner polygons must follow the outer ones, as their background fill is what opens the
    // hole.
    if (!inner.IsEmpty())
        AddUnit(Hole, PolygonsOf(inner));
    if (angle != 0) {
        UINT firstKey = 0;
        RotateDrawData(angle, 0, 0, firstKey);
    }
}

void CZyrDrawBase_WeldingDraw::DrawDimension(const T_ZYR_POINT& centre)
{
    // A shape outside these five is drawn without dimensions.
    const CString& shape = m_data.member.strShape;
    if (shape == L"H")
        DrawDimensionH(centre);
    else if (shape == L"B")
        DrawDimensionB(centre);
    else if (shape == L"C")
        DrawDimensionC(centre);
    else if (shape == L"L")
        DrawDimensionL(centre);
    else if (shape == L"P")
        DrawDimensionP(centre);
}

void CZyrDrawBase_WeldingDraw::DrawDimensionH(const T_ZYR_POINT& centre)
{
    DimensionOpenSection(centre, centre.x - m_member.tw / 2);
}

void CZyrDrawBase_WeldingDraw::DrawDimensionC(const T_ZYR_POINT& centre)
{
    DimensionOpenSection(centre, centre.x - m_member.B / 2);
}

// H and C sections differ here only in where the web begins. With tw 8, an H web starts 4 left of
// the centre; a channel with B 80 has its web 40 left of it.
void CZyrDrawBase_WeldingDraw::DimensionOpenSection(const T_ZYR_POINT& centre, double webLeft)
{
    const auto [H, B, tw, tf] = m_member;
    DimensionBox(centre - T_ZYR_POINT{B, H} / 2);
    AddUnit(Thickness, T_ZYR_DIMENSION_R_GROUP{Rising({centre.x + B / 2, centre.y - H / 2}, tf),
                                               Rightward({webLeft, centre.y}, tw)});
}

void CZyrDrawBase_WeldingDraw::DrawDimensionB(const T_ZYR_POINT& centre)
{
    const auto [H, B, tw, tf] = m_member;
    DimensionBox(centre - T_ZYR_POINT{B, H} / 2);
    // The thicknesses are shown on the top plate and the right wall. With H 300 and tf 12, the
    // first runs from 138 to 150 above the centre.
    AddUnit(Thickness, T_ZYR_DIMENSION_R_GROUP{Rising({centre.x, centre.y + H / 2 - tf}, tf),
                                               Rightward({centre.x + B / 2 - tw, centre.y}, tw)});
}

void CZyrDrawBase_WeldingDraw::DrawDimensionL(const T_ZYR_POINT& heel)
{
    DimensionBox(heel);
    // One thickness serves both legs, measured upward at the toe of the level leg.
    AddUnit(Thickness, T_ZYR_DIMENSION_R_GROUP{Rising({heel.x + m_member.B, heel.y}, m_member.tw)});
}

// The point given is at the pipe's left, at mid height. With a diameter of 200 the overall
// dimension falls from 100 above it to 100 below.
void CZyrDrawBase_WeldingDraw::DrawDimensionP(const T_ZYR_POINT& left)
{
    const double diameter = m_member.H;
    const double bottom = left.y - diameter / 2;
    AddUnit(OverallSize, T_ZYR_DIMENSION_R_GROUP{Falling({left.x, bottom}, diameter)});
    AddUnit(Thickness, T_ZYR_DIMENSION_R_GROUP{Rising({left.x + diameter / 2, bottom}, m_member.B)});
}

// The height is measured down to the corner and the breadth rightward from it. The box thus lies
// on the same hand of both directions, and one format can put both dimensions outside it.
void CZyrDrawBase_WeldingDraw::DimensionBox(const T_ZYR_POINT& lowerLeft)
{
    AddUnit(OverallSize, T_ZYR_DIMENSION_R_GROUP{Falling(lowerLeft, m_member.H), Rightward(lowerLeft, m_member.B)});
}

T_ZYR_DIMENSION_R CZyrDrawBase_WeldingDraw::Rising(const T_ZYR_POINT& from, double size) const
{
    return {LengthText(size), from, {from.x, from.y + size}};
}

// The point given is where the dimension ends. Falling to (0, 0) with size 300 starts at (0, 300);
// turning the points round would move the dimension to the other side.
T_ZYR_DIMENSION_R CZyrDrawBase_WeldingDraw::Falling(const T_ZYR_POINT& to, double size) const
{
    return {LengthText(size), {to.x, to.y + size}, to};
}

T_ZYR_DIMENSION_R CZyrDrawBase_WeldingDraw::Rightward(const T_ZYR_POINT& from, double size) const
{
    return {LengthText(size), from, {from.x + size, from.y}};
}
