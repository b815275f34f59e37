// The foundation drawer: its entry points and the perimeters of two-way shear.

#include "zyrdrawbase/members/foundation/zyrdrawbase_foundationdraw.h"

#include "base/qsortd.h"
#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/members/foundation/footing_keys.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::footing;

namespace {

// Draws a foundation as a plan with a section below it, or as four plans in a row that show the
// two-way shear perimeter of an interior, an edge and a corner column. Both entry points start
// with BeginDrawing, return early where there is nothing to draw, let the plan and section methods
// add their shapes, then fit the canvas and end with ConvertAndDraw. A footing on piles without a
// count or positions is not drawn. The pile rows are merged and sorted here, for the section and
// for the shift of a three-pile cap.
bool LacksPiles(const ZYRDRAW_SECT_FOUNDATION& footing)
{
    return footing.kind == FoundationKind::OnPiles && (footing.pileCount == 0 || footing.pileX.IsEmpty());
}

} // namespace

struct CZyrDrawBase_FoundationDraw::Perimeter {
    /// The extent in one direction, cut off at the footing's edges.
    struct Reach {
        // farSide is initialised from low and high, so those two must stay declared ahead of it. A
        // size of 3000, a centre of -1000 and a halfSize of 400 give low -1400, high -600,
        // nearEdge -1500 and farSide -600. A centred column counts as nearer to the negative edge.
        Reach(double footingSize, double centre, double halfSize)
            : low(std::max(-footingSize / 2, centre - halfSize)), high(std::min(footingSize / 2, centre + halfSize)),
              nearEdge(centre <= 0 ? -footingSize / 2 : footingSize / 2), farSide(centre <= 0 ? high : low)
        {
        }

        double low;
        double high;
        double nearEdge; ///< the footing's edge that is nearer to the column
        double farSide;  ///< the perimeter's side that is turned away from it
    };

    // GetEffectiveDepth already returns half the depth, so it is added to half the column as it
    // is. The shift of a three-pile cap is included, because the plan moves the column by it too.
    explicit Perimeter(const Foundation& footing)
        : x(footing.width, footing.colOffsetX, footing.colWidth / 2 + GetEffectiveDepth(footing)),
          y(footing.length, footing.colOffsetY + CapShift(footing), footing.colDepth / 2 + GetEffectiveDepth(footing))
    {
    }

    Reach x;
    Reach y;
};

void CZyrDrawBase_FoundationDraw::DrawFoundation(CDC* dc, const Foundation& footing)
{
    BeginDrawing(dc);
    if (LacksPiles(footing))
        return;

    switch (footing.kind) {
    case FoundationKind::OnSoil:
        DrawSoilPlan({}, footing, true);
        DrawSoilSect(footing);
        break;
    case FoundationKind::OnPiles:
        DrawPilePlan({}, footing, true);
        DrawPileSect(footing);
        break;
    case FoundationKind::Strip:
        DrawLinePlan(footing);
        DrawLineSect(footing);
        break;
    }
    AdjustMarginToFitImage(m_rcCanvas, footing.kind == FoundationKind::Strip ? 0.12 : 0.07, footing.width,
                           footing.length + footing.thickness + footing.length / 5, true, false, true, false, true);

    // The axes end just beyond the critical perimeter.
    const double depth = footing.thickness - footing.cover;
    // Half of what the column and the depth leave: 3000, 500 and 600 give (3000 - 600 - 500) / 2 =
    // 950, the stretch from the edge at 1500 to the perimeter at 550.
    Draw_AxisYZ(footing.width / 2, footing.length / 2, (footing.width - depth - footing.colWidth) / 2,
                (footing.length - depth - footing.colDepth) / 2, true,
                footing.pileCount == 3 ? GetCenterY(footing) : 0);
    ConvertAndDraw();
}

void CZyrDrawBase_FoundationDraw::Draw2WayShearInfo(CDC* dc, const Foundation& footing)
{
    BeginDrawing(dc);
    ChangeEntityFormatForShearInfo();
    if (footing.kind == FoundationKind::Strip || LacksPiles(footing))
        return;

    const CArray<ZYRDRAW_2WAY_INFO> cases = {{ZYRDRAW_2WAY_INFO::Interior, L"Interior"},
                                             {ZYRDRAW_2WAY_INFO::EdgeX, L"Edge( X )"},
                                             {ZYRDRAW_2WAY_INFO::EdgeY, L"Edge( Y )"},
                                             {ZYRDRAW_2WAY_INFO::Corner, L"Corner"}};
    // Leaves one column width between neighbours: a width of 3000 and a column of 500 put the
    // origins at 0, 3500, 7000 and 10500.
    const double pitch = footing.colWidth + footing.width;
    for (int i = 0; i < cases.GetSize(); ++i) {
        const T_ZYR_POINT origin{i * pitch, 0};
        // Plans without annotation leave out their own perimeter and critical sections, so the
        // shear line is the only thing marked Critical.
        if (footing.kind == FoundationKind::OnSoil)
            DrawSoilPlan(origin, footing, false);
        else if (footing.kind == FoundationKind::OnPiles)
            DrawPilePlan(origin, footing, false);
        DrawShearLine(origin, footing, cases[i]);
    }
    AdjustMarginToFitImage(m_rcCanvas, 0.001, cases.GetSize() * pitch, footing.length, false, true, false, false,
                           false);
    ConvertAndDraw();
}

void CZyrDrawBase_FoundationDraw::ChangeEntityFormatForShearInfo()
{
    // The entry belongs to the drawer, so the change applies to the key as a whole and is not
    // undone here.
    T_ZYR_DRAW_FORMAT& format = m_drawFormats[Critical];
    format.lineColor = kRed;
    format.lineStyle = DotLine;
    format.lineWidth = 1;
}

// The negated middle of the first two rows: rows at -600 and 1200 give -300, which moves them to
// -900 and 900. Fewer than two rows give 0.
double CZyrDrawBase_FoundationDraw::GetCenterY(const Foundation& footing)
{
    const CArray<double> rows = PileRows(footing);
    return rows.GetSize() < 2 ? 0 : -(rows[0] + rows[1]) / 2;
}

// Zero except for caps on three piles. The plan and the shear perimeter must both apply it, or the
// perimeter would no longer surround the column.
double CZyrDrawBase_FoundationDraw::CapShift(const Foundation& footing)
{
    return footing.kind == FoundationKind::OnPiles && footing.pileCount == 3 ? GetCenterY(footing) : 0;
}

// Levels closer than 0.001 count as one row, and the first one met stands for it: 0, 0.0004 and
// 900 give two rows. The section matches row codes to this result by index, so its order matters.
CArray<double> CZyrDrawBase_FoundationDraw::PileRows(const Foundation& footing)
{
    constexpr double kSameRow = 0.001;
    CArray<double> rows;
    for (const double y : footing.pileY) {
        if (std::ranges::none_of(rows, [y](double row) { return std::abs(row - y) < kSameRow; }))
            rows.Add(y);
    }
    CQSortD::QSortDbl(rows);
    return rows;
}

void CZyrDrawBase_FoundationDraw::DrawShearLine(const T_ZYR_POINT& origin, const Foundation& footing,
                                                const ZYRDRAW_2WAY_INFO& shearCase)
{
    // The type is used as the index, so the order here must follow the values of the types; at()
    // throws for a type beyond the table.
    constexpr std::array kByType = {GetPositionIntr, GetPositionEdgX, GetPositionEdgY, GetPositionCorn};
    T_ZYR_POLYLINE_R perimeter = kByType.at(shearCase.type)(footing);
    for (T_ZYR_POINT& point : perimeter.points)
        point += origin;
    AddPolyline(Critical, std::move(perimeter.points));

    CString name = shearCase.name;
    name.MakeUpper();
    AddText(CentreLabel, name, {origin.x, origin.y - footing.length / 2 - footing.colDepth});
}

// Returns half the depth, the distance from the column's face to the perimeter. Depths of 500 and
// 520 give 255; unless both are positive, thickness less cover counts, so 600 and 80 give 260.
double CZyrDrawBase_FoundationDraw::GetEffectiveDepth(const Foundation& footing)
{
    const bool isGiven = footing.depthX > 0 && footing.depthY > 0;
    return (isGiven ? (footing.depthX + footing.depthY) / 2 : footing.thickness - footing.cover) / 2;
}

// The first point is repeated as the fifth to close the loop.
T_ZYR_POLYLINE_R CZyrDrawBase_FoundationDraw::GetPositionIntr(const Foundation& footing)
{
    const auto [x, y] = Perimeter(footing);
    return {{{x.low, y.low}, {x.high, y.low}, {x.high, y.high}, {x.low, y.high}, {x.low, y.low}}};
}

// Three sides that start and end on the nearer edge. That edge is left out, since no concrete lies
// beyond it to carry shear.
T_ZYR_POLYLINE_R CZyrDrawBase_FoundationDraw::GetPositionEdgX(const Foundation& footing)
{
    const auto [x, y] = Perimeter(footing);
    return {{{x.nearEdge, y.low}, {x.farSide, y.low}, {x.farSide, y.high}, {x.nearEdge, y.high}}};
}

T_ZYR_POLYLINE_R CZyrDrawBase_FoundationDraw::GetPositionEdgY(const Foundation& footing)
{
    const auto [x, y] = Perimeter(footing);
    return {{{x.high, y.nearEdge}, {x.high, y.farSide}, {x.low, y.farSide}, {x.low, y.nearEdge}}};
}

// Two legs, each ending on an edge. With nearEdge -1500 and farSide -600 in both directions the
// points are (-600, -1500), (-600, -600) and (-1500, -600).
T_ZYR_POLYLINE_R CZyrDrawBase_FoundationDraw::GetPositionCorn(const Foundation& footing)
{
    const auto [x, y] = Perimeter(footing);
    return {{{x.farSide, y.nearEdge}, {x.farSide, y.farSide}, {x.nearEdge, y.farSide}}};
}
