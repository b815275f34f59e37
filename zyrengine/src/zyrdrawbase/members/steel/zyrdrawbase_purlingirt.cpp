// The purlin and girt drawer: its entry, formats and section view.

#include "zyrdrawbase/members/steel/zyrdrawbase_purlingirt.h"

#include "base/zyrbase_tool.h"
#include "framework/convert.h"
#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/members/steel/steel_formats.h"

#include <algorithm>

using namespace zyr;

namespace {

// Draws a purlin or girt either as its section on a cut piece of the supporting member or as a
// schematic building with wind-load zones. DRAW_KUSPG stores the member, and SetData derives from
// it the angle, the building and the sizes of the support, which the drawing methods and the
// margins then read. The section is drawn upright and turned at the end, whereas the zones leave
// the angle to the methods behind DrawINFO.
constexpr COLORREF kHighlightPink = 0xD7D7FF;

/// Places in `ZYRDRAW_KUSPG::dSect`.
enum SectionValue { SizeCount = 16, CentroidFromLeft = 16, CentroidFromBottom = 17 };

// Gives the proportions of the schematic figures; the sizes are fixed and not taken from the
// member.
struct Building {
    double width;
    double depth;
    double height;
};

Building SchematicBuilding(const ZYRDRAW_KUSPG& member)
{
    // Free-standing roofs are tested first, because the later lines look only at the kind of
    // member and bOver. A free-standing roof of any other type falls through to them.
    if (member.bStandAlone && member.nRoofType == PurlinRoof::Gable)
        return {10000, 7000, 3500};
    if (member.bStandAlone && member.nRoofType == PurlinRoof::MonoSlope)
        return {7000, 10000, 3500};
    if (member.nMemberType == PurlinMember::Purlin)
        return {8000, 10000, member.bOver ? 10000.0 : 4000.0};
    return member.bOver ? Building{8000, 8000, 10000} : Building{8000, 4000, 4000};
}

} // namespace

void CZyrDrawBase_PurlinGirt::DRAW_KUSPG(CDC* dc, const ZYRDRAW_KUSPG& member)
{
    // Stored before anything is derived or drawn, since SetData and GetMargin take no argument and
    // read the copy.
    m_member = member;
    BeginDrawing(dc);
    SetData();
    if (member.nDrawType == PurlinView::Section) {
        DrawSECT();
        UINT firstKey = 1;
        // Turns what has been added so far, so it must follow DrawSECT. A girt is turned by 90
        // degrees, a purlin by its slope.
        RotateDrawData(m_angle, 0, 0, firstKey);
    } else if (member.nDrawType == PurlinView::Zones) {
        DrawINFO();
    }
    FitAndDraw(GetMargin());
}

void CZyrDrawBase_PurlinGirt::SetHatchSpace(UINT spacing)
{
    // Reaches the drawing only through Set_EntityFormat, which copies it into the zone formats;
    // formats already made keep their spacing.
    m_hatchSpace = std::max(Truncate(spacing), kLeastHatchSpace);
}

void CZyrDrawBase_PurlinGirt::Set_EntityFormat()
{
    // The base comes first, so that an entry set here wins if both use the same key.
    CZyrDrawBase_BeamColumnDraw::Set_EntityFormat();

    const COLORREF background = CanvasColor(CanvasRole::Background);
    const COLORREF line = CanvasColor(CanvasRole::Line);
    T_ZYR_DRAW_FORMAT zone{.lineColor = line,
                           .fillColor = background,
                           .hatchColor = kGrey,
                           .isFill = true,
                           .isHatch = true,
                           .hatchSize = m_hatchSpace,
                           .hatchType = Hatch::Rising};
    m_drawFormats[HatchedZone] = zone;
    zone.fillColor = kHighlightPink;
    m_drawFormats[HighlightedZone] = zone;
    m_drawFormats[CentreLine] = {.lineColor = steel_member::kDarkGrey, .fillColor = background, .lineStyle = DashLine};

    m_textFormats[PlanText] = TextFormat(line, m_nTextHeight, TextAnchor::CentreMiddle);
    m_textFormats[ElevationText] = TextFormat(line, m_nTextHeight, TextAnchor::CentreBottom);
}

void CZyrDrawBase_PurlinGirt::SetData()
{
    m_angle = IsPurlin() ? m_member.dSlope : 90;
    const Building building = SchematicBuilding(m_member);
    m_buildingWidth = building.width;
    m_buildingDepth = building.depth;
    m_buildingHeight = building.height;
    SetDataSize();
}

void CZyrDrawBase_PurlinGirt::SetDataSize()
{
    ZYR_GSEC_SHAPE_D shape;
    GetSectionData(shape);
    ZYR_GSEC_BOX box;
    // The boundary comes back with each maximum before its minimum, unlike the usual order.
    CZyrBase_Tool::Get_SectionBoundary(shape, box.maxX, box.minX, box.maxY, box.minY);
    m_sectionWidth = box.Width();
    m_sectionHeight = box.Height();
    // The support is sized from the section to keep their proportion. A section 200 high and 75
    // wide gets a support 300 deep and 300 long with flanges of 10.
    m_supportDepth = 1.5 * m_sectionHeight;
    m_supportLength = 4 * m_sectionWidth;
    m_supportFlange = 0.05 * m_sectionHeight;
}

void CZyrDrawBase_PurlinGirt::GetSectionData(ZYR_GSEC_SHAPE_D& shape) const
{
    shape = {.strShape = CZyrBase_Tool::Get_SectShapeString(m_member.nShape)};
    // Copies the places 0 to 15 only; the centroid follows at 16 and 17. The unary plus makes the
    // count a plain integer instead of an enumerator.
    std::copy_n(m_member.dSect, +SizeCount, shape.dDim);
}

void CZyrDrawBase_PurlinGirt::GetSectionData(ZYRDRAW_SECT& sect) const
{
    sect = {.nType = ZYRDRAW_SECT::Steel,
            .strShape = CZyrBase_Tool::Get_SectShapeString(m_member.nShape),
            .dCentroidX = m_member.dSect[CentroidFromLeft],
            .dCentroidY = m_member.dSect[CentroidFromBottom]};
    std::copy_n(m_member.dSect, +SizeCount, sect.dDim);
}

Margins CZyrDrawBase_PurlinGirt::GetMargin() const
{
    // Margins are fractions in the order top, bottom, left, right.
    if (m_member.nDrawType == PurlinView::Section)
        return m_preview ? Margins{0.05, 0.02, 0.02, 0.02} : Margins::All(0.05);
    if (m_member.nDrawType != PurlinView::Zones)
        return {};
    if (m_member.bStandAlone)
        return {0.05, 0.1, m_member.nRoofType == PurlinRoof::Gable ? 0.2 : 0.1, 0.05};
    if (m_preview)
        return IsPurlin() ? Margins{0.05, 0.1, 0.05, 0.05} : Margins{0.2, 0.1, 0.1, 0.1};
    if (IsPurlin())
        return m_member.bOver ? Margins{0.15, 0.1, 0.15, 0.1} : Margins{0.05, 0.05, 0.1, 0.1};
    return m_member.nMemberType == PurlinMember::Girt ? Margins{0.2, 0.1, 0.15, 0.15} : Margins{};
}

void CZyrDrawBase_PurlinGirt::DrawSECT()
{
    // Puts the support's top at the section's lower edge, measured from the centroid at the
    // origin. With the centroid 100 above that edge and a support 300 deep, the centre is at -250
    // and the top at -100.
    const T_ZYR_POINT supportCentre{0, -m_member.dSect[CentroidFromBottom] - m_supportDepth / 2};
    DrawSectBeam(supportCentre);
    DrawSectSect();
    DrawCentLine(supportCentre);
}

double CZyrDrawBase_PurlinGirt::BreakMarkWidth() const
{
    return 0.45 * std::min(m_sectionWidth, m_sectionHeight);
}

void CZyrDrawBase_PurlinGirt::DrawSectBeam(const T_ZYR_POINT& centre)
{
    const double left = centre.x - m_supportLength / 2, right = centre.x + m_supportLength / 2;
    const double top = centre.y + m_supportDepth / 2, bottom = centre.y - m_supportDepth / 2;
    CArray<T_ZYR_POINT> leftBreak, rightBreak;
    GetCuttingLinePoint(leftBreak, {left, centre.y}, BreakMarkWidth(), BreakMarkWidth() / 3, false, true);
    GetCuttingLinePoint(rightBreak, {right, centre.y}, BreakMarkWidth(), BreakMarkWidth() / 3, true, true);

    // The outline runs along the bottom, up the right break, back along the top and down the left
    // break. The points of each break must follow that direction, or the polygon would cross
    // itself.
    CArray<T_ZYR_POINT> outline{{left, bottom}, {right, bottom}};
    outline.Append(rightBreak);
    outline.Append({{right, top}, {left, top}});
    outline.Append(leftBreak);
    AddPolygon(Blank, std::move(outline));

    DrawLine(left, top - m_supportFlange, right, top - m_supportFlange, Blank);
    DrawLine(left, bottom + m_supportFlange, right, bottom + m_supportFlange, Blank);
    DrawCutLineExtension({left, centre.y}, Blank);
    DrawCutLineExtension({right, centre.y}, Blank);
}

void CZyrDrawBase_PurlinGirt::DrawCutLineExtension(const T_ZYR_POINT& middle, int key)
{
    for (const double side : {1.0, -1.0}) {
        // The strokes go outwards from the support's top and bottom faces by half the width of the
        // break mark.
        const double face = middle.y + side * m_supportDepth / 2;
        DrawLine(middle.x, face, middle.x, face + side * BreakMarkWidth() / 2, key);
    }
}

void CZyrDrawBase_PurlinGirt::DrawSectSect()
{
    ZYRDRAW_SECT sect;
    GetSectionData(sect);
    Draw_Shape(sect, {.dimensions = true, .fill = true});
}

void CZyrDrawBase_PurlinGirt::DrawCentLine(const T_ZYR_POINT& centre)
{
    const T_ZYR_POINT reach{m_supportLength / 2 + m_supportDepth / 4, 0};
    DrawLine(centre - reach, centre + reach, CentreLine);
}
