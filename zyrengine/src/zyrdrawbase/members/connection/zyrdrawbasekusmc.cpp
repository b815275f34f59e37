// An end-plate moment connection: the arrangement of its views and the sizes that they share.

#include "zyrdrawbase/members/connection/zyrdrawbasekusmc.h"

#include <algorithm>
#include <cmath>

using namespace zyr;

namespace {

// Works out the sizes that the views share and sets out plan, elevation and side view in one
// drawing. DRAW_KUSMC copies the record into m_data first, then draws the views that the mode asks
// for, and DrawPreviewToDC comes last. The size methods read m_data, so they hold only after
// SetData. FaceLevel and PlateEdge count from the girder's centre, which GirderCentre places
// within a view.
double Range(const CArray<double>& values)
{
    if (values.IsEmpty())
        return 0;
    const auto [least, most] = std::ranges::minmax(values);
    return most - least;
}

/// Room for the plan's dimensions on the left.
double LeftMargin(ConnectionView mode)
{
    switch (mode) {
    case ConnectionView::Plan:
        return 0.15;
    case ConnectionView::Elevation:
    case ConnectionView::Side:
        return 0.05;
    default:
        return 0.1;
    }
}

} // namespace

bool CZyrDrawBaseKUSMC::DRAW_KUSMC(CDC* dc, const ZYRDRAW_KUSMC& connection)
{
    SetData(dc, connection);
    // The plan's column itself takes up column.B / 2 below the centre, so two gaps leave one
    // clear: with column.B 300 the plan's column ends at -150 and the elevation's begins at -300.
    const double lowerViews = -(GetColmLength() / 2 + 2 * GetGapPlanElev());
    if (IsDrawForPLAN(m_data.viewMode))
        DRAW_PLAN({0, 0});
    if (IsDrawForELEV(m_data.viewMode))
        DRAW_ELEV({0, lowerViews});
    // The girder's length is part of the offset, so that the side view stands clear of the
    // elevation's girder.
    if (IsDrawForSIDE(m_data.viewMode))
        DRAW_SIDE({2 * GetGapElevSide() + GetGirdLength(), lowerViews});
    DrawPreviewToDC();
    return true;
}

void CZyrDrawBaseKUSMC::SetData(CDC* dc, const ZYRDRAW_KUSMC& connection)
{
    m_data = connection;
    showDimensions = connection.drawDimensions;
    BeginDrawing(dc);
}

void CZyrDrawBaseKUSMC::DrawPreviewToDC()
{
    if (showDimensions)
        FitAndDraw({.top = 0.05, .bottom = 0.05, .left = LeftMargin(m_data.viewMode), .right = 0.05});
    else
        FitAndDraw(Margins::All(0.025));
}

// Distance from the girder's face to the plate's edge. Rows count from girder.tf / 2 inside the
// face, hence the deduction: rows -60 and 60, an edge of 40 and girder.tf 20 give 60 + 40 - 10 =
// 90.
double CZyrDrawBaseKUSMC::GetPlateExt(const ZYRDRAW_KUSMC_BOLT_D& group) const
{
    if (group.rows.IsEmpty())
        return m_data.plateEdgeAlong;
    const auto [lowest, highest] = std::ranges::minmax(group.rows);
    return std::max(std::abs(lowest), std::abs(highest)) + m_data.plateEdgeAlong - m_data.girder.tf / 2;
}

// The rib stops ribEndHeight short of the plate's edge: an extension of 90 less 20 gives 70. The
// result is held at 0 or above.
double CZyrDrawBaseKUSMC::GetStifSizeH(const ZYRDRAW_KUSMC_BOLT_D& group) const
{
    return group.rows.IsEmpty() ? 0 : std::max(0.0, GetPlateExt(group) - m_data.ribEndHeight);
}

double CZyrDrawBaseKUSMC::GetBoltSizeB(const ZYRDRAW_KUSMC_BOLT_D& group)
{
    return Range(group.gauges);
}

double CZyrDrawBaseKUSMC::GetBoltSizeB(const ZYRDRAW_KUSMC_BOLT& bolt)
{
    return std::max(GetBoltSizeB(bolt.upper), GetBoltSizeB(bolt.lower));
}

double CZyrDrawBaseKUSMC::GetBoltSizeH(const ZYRDRAW_KUSMC_BOLT& bolt) const
{
    if (bolt.upper.rows.IsEmpty() || bolt.lower.rows.IsEmpty())
        return 0;
    CArray<double> levels;
    for (const double row : bolt.upper.rows)
        levels.Add(FaceLevel(Upper) + row);
    for (const double row : bolt.lower.rows)
        levels.Add(FaceLevel(Lower) - row);
    return Range(levels);
}

double CZyrDrawBaseKUSMC::GetColmLength() const
{
    return std::max(m_data.girder.H, GetBoltSizeH(m_data.bolt)) + std::min(m_data.column.H, m_data.column.B) / 2 +
           4 * m_data.plateEdgeAlong;
}

double CZyrDrawBaseKUSMC::GetGirdLength() const
{
    return m_data.rib1 || m_data.rib2 ? m_data.girder.B / 2 + m_data.ribLength : m_data.girder.B;
}

double CZyrDrawBaseKUSMC::GetColmStifDepthMax() const
{
    return m_data.column.H - 2 * m_data.column.tf;
}

double CZyrDrawBaseKUSMC::GetColmStifWidthMax() const
{
    return (m_data.column.B - m_data.column.tw) / 2;
}

double CZyrDrawBaseKUSMC::GetGapPlanElev() const
{
    return m_data.column.B / 2;
}

double CZyrDrawBaseKUSMC::GetGapElevSide() const
{
    return m_data.column.B / 2 + m_data.column.H / 2;
}

// The factor scales the break but not the overhang: a size of 200 with factor 2 gives 14, 50 and
// 30.
ZYRDRAW_CUTLINE CZyrDrawBaseKUSMC::GetCutlineData(double factor) const
{
    const double size = std::min({m_data.column.H, m_data.column.B, m_data.girder.H, m_data.girder.B});
    return {.breakLength = 0.035 * size * factor, .breakDepth = 0.125 * size * factor, .overhang = 0.15 * size};
}

ZYRDRAW_BOLTCON CZyrDrawBaseKUSMC::GetBoltDrawData() const
{
    ZYRDRAW_BOLTCON bolt;
    CopyBoltSizes(bolt, m_data.bolt);
    return bolt;
}

const ZYRDRAW_KUSMC_BOLT_D& CZyrDrawBaseKUSMC::BoltsAt(Flange flange) const
{
    return flange == Upper ? m_data.bolt.upper : m_data.bolt.lower;
}

// Trims a copy, so m_data keeps the sizes as given. A depth of 500 where 360 is clear becomes 360.
// Callers must test exists themselves.
ZYRDRAW_KUSMC_COLM_STIF CZyrDrawBaseKUSMC::StiffenerAt(Flange flange) const
{
    ZYRDRAW_KUSMC_COLM_STIF stiffener = flange == Upper ? m_data.columnStiffener1 : m_data.columnStiffener2;
    stiffener.width = std::min(stiffener.width, GetColmStifWidthMax());
    stiffener.depth = stiffener.fullDepth ? GetColmStifDepthMax() : std::min(stiffener.depth, GetColmStifDepthMax());
    return stiffener;
}

double CZyrDrawBaseKUSMC::FaceLevel(Flange flange) const
{
    return Outward(flange) * m_data.girder.H / 2;
}

double CZyrDrawBaseKUSMC::PlateEdge(Flange flange) const
{
    return FaceLevel(flange) + Outward(flange) * GetPlateExt(BoltsAt(flange));
}

double CZyrDrawBaseKUSMC::PlateHalfWidth() const
{
    return m_data.plateEdgeAcross + GetBoltSizeB(m_data.bolt) / 2;
}

// Brings the middle of the plate, not of the girder, to the origin's height: edges at 390 and -340
// lower the girder by 25, and the plate then reaches 365 either way.
T_ZYR_POINT CZyrDrawBaseKUSMC::GirderCentre(const T_ZYR_POINT& origin) const
{
    return {origin.x, origin.y - (PlateEdge(Upper) + PlateEdge(Lower)) / 2};
}
