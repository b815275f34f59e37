// Shear connections and column splices: the arrangement of the views, bolt grids, plate sizes and dimension chains.

#include "zyrdrawbase/members/connection/zyrdrawbase_sbc_ec.h"

#include "base/qsortd.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/connection/sbc_ec_entries.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::sbc;

namespace {

constexpr double kPreviewMargin = 0.1;
constexpr double kReportMargin = 0.05;

// The views, the report margins and singleWebPlate all branch on this test. A type that is neither
// a beam nor a ColumnSplice gets no views from BuildViews.
bool IsBeam(const ZYRDRAW_SBC_EC& connection)
{
    return IsOnGirder(connection) || IsOnColumn(connection);
}

} // namespace

void CZyrDrawBase_SBC_EC::DRAW_PREVIEW(CDC* dc, const ZYRDRAW_SBC_EC& connection)
{
    BuildViews(dc, connection);
    FitAndDraw(Margins::All(kPreviewMargin));
}

// Unlike the preview, the report adjusts the margins to the extent of the drawing, so the views
// have to be built before GetMinMax is called. Types without views skip the adjustment.
void CZyrDrawBase_SBC_EC::DRAW_REPORT(CDC* dc, const ZYRDRAW_SBC_EC& connection)
{
    BuildViews(dc, connection);
    const bool isSplice = connection.connType == ColumnSplice;
    if (isSplice || IsBeam(connection)) {
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        GetMinMax(minX, maxX, minY, maxY);
        // Only the size of the drawing is passed on, not its position. The bottom flag is set for
        // splices alone.
        AdjustMarginToFitImage(m_rcCanvas, kReportMargin, std::abs(maxX - minX), std::abs(maxY - minY), /*top=*/false,
                               /*bottom=*/isSplice, /*left=*/false, /*right=*/false, /*minExtra=*/true);
    }
    ConvertAndDraw();
}

// The order matters: SetVariables fills m_data and the view mode, which the drawing functions read
// instead of taking the connection as an argument.
void CZyrDrawBase_SBC_EC::BuildViews(CDC* dc, const ZYRDRAW_SBC_EC& connection)
{
    BeginDrawing(dc);
    SetVariables(connection);
    if (IsBeam(connection))
        DrawFinEnd({});
    else if (connection.connType == ColumnSplice)
        DrawColumn({});
}

void CZyrDrawBase_SBC_EC::SetVariables(const ZYRDRAW_SBC_EC& connection)
{
    m_data = connection;
    // section1 becomes the current member, so base functions called without a section work with
    // its sizes.
    SetCurrentMember(connection.section1);
    connType = static_cast<int>(connection.connType);
    SetViewMode(connection.viewMode);
    // Beams set singleWebPlate and splices clear it; other types leave it as it was.
    if (IsBeam(connection) || connection.connType == ColumnSplice)
        singleWebPlate = IsBeam(connection);
}

void CZyrDrawBase_SBC_EC::DrawFinEnd(const T_ZYR_POINT& origin)
{
    // Beams have no plan of their own, so a request for the plan alone gets the elevation.
    if (Shows(viewMode, ConnectionView::Elevation) || viewMode == ConnectionView::Plan)
        DrawFinEndElev(origin);
    // The section keeps its shift to the right even when the elevation isn't drawn.
    if (Shows(viewMode, ConnectionView::Side))
        DrawFinEndSect({origin.x + GetSpaceForSectElev(), origin.y});
}

void CZyrDrawBase_SBC_EC::DrawColumn(const T_ZYR_POINT& origin)
{
    // The plan stays at the origin and the other two views hang below it, sharing the level of the
    // joint so that they line up.
    const double jointLevel = origin.y - GetSpaceForPlanElev();
    if (Shows(viewMode, ConnectionView::Elevation))
        DrawColumnElev({origin.x, jointLevel});
    if (Shows(viewMode, ConnectionView::Side))
        DrawColumnSect({origin.x + GetSpaceForSectElev(), jointLevel});
    if (Shows(viewMode, ConnectionView::Plan))
        DrawColumnPlan(origin);
}

double CZyrDrawBase_SBC_EC::GetSpaceForPlanElev() const
{
    return GetHeightForColumnElevation(m_data.section1) + Larger(&ZYRDRAW_STL_SECT::H) + GetGapOfUpperLowerColumn();
}

// Distance between the axes of the elevation and of the section, estimated from the widths of the
// members. For a beam of B 200 on a girder of B 300 it is 600 + 150 = 750.
double CZyrDrawBase_SBC_EC::GetSpaceForSectElev() const
{
    const ZYRDRAW_STL_SECT& beam = m_data.section1;
    const ZYRDRAW_STL_SECT& support = m_data.section2;
    if (IsOnGirder(m_data))
        return 3 * beam.B + support.B / 2;
    if (IsOnColumn(m_data))
        return std::max(2 * beam.B, 1.5 * BoltedWidth()) + 1.5 * support.B;
    return Larger(&ZYRDRAW_STL_SECT::H) / 2 + Larger(&ZYRDRAW_STL_SECT::B);
}

double CZyrDrawBase_SBC_EC::GetHeightForColumnElevation(const ZYRDRAW_STL_SECT& section) const
{
    // The column has to show at least its longest plate plus a fifth of its width. With H 400, B
    // 400, a reach of 290 and a web plate of 250, the result is max(200, 290 + 80) = 370.
    return std::max(section.H / 2, std::max(ExternalPlateReach(), WebPlateSize().length) + section.B / 5);
}

// Reduces the bolts to their extent and to the distinct columns and rows they stand in. Bolts at
// (40, -60), (40, 0) and (40, 60) give xs {40} and ys {-60, 0, 60}. Without bolts both lists stay
// empty.
auto CZyrDrawBase_SBC_EC::GetGridInfoFromBoltPosition(const CArray<ZYRDRAW_BOLT_COORD>& bolts) -> BoltGrid
{
    BoltGrid grid;
    if (bolts.IsEmpty())
        return grid;
    // Starting from the first bolt keeps 0 out of the extent when all the bolts lie on one side of
    // it.
    grid.minX = grid.maxX = bolts[0].x;
    grid.minY = grid.maxY = bolts[0].y;
    for (const auto& [x, y] : bolts) {
        grid.minX = std::min(grid.minX, x);
        grid.maxX = std::max(grid.maxX, x);
        grid.minY = std::min(grid.minY, y);
        grid.maxY = std::max(grid.maxY, y);
        if (!IsExistPosition(grid.xs, x))
            grid.xs.Add(x);
        if (!IsExistPosition(grid.ys, y))
            grid.ys.Add(y);
    }
    // The lists arrive in the order of the bolts, but the dimension chains take their first and
    // last entries as the ends.
    CQSortD::QSortDbl(grid.xs);
    CQSortD::QSortDbl(grid.ys);
    return grid;
}

double CZyrDrawBase_SBC_EC::EdgeDistance(EdgeKind kind) const
{
    if (kind == EdgeKind::Web)
        return m_data.detail[WebEdge];
    return std::max(m_data.detail[FlangeEdge1], m_data.detail[FlangeEdge2]);
}

// An entered size counts only if both sides leave room for an edge distance at either end, within
// the tolerance. With an edge distance of 40 each side needs 80; smaller entries are replaced by a
// size worked out from the bolts.
bool CZyrDrawBase_SBC_EC::IsGiven(const PlateSize& size, EdgeKind kind) const
{
    const double edges = 2 * EdgeDistance(kind);
    return size.width + m_dTolerance > edges && size.length + m_dTolerance > edges;
}

auto CZyrDrawBase_SBC_EC::GetPlateSizeFromBoltPosition(const CArray<ZYRDRAW_BOLT_COORD>& bolts, const PlateSize& given,
                                                       EdgeKind kind) const -> PlateSize
{
    if (IsGiven(given, kind))
        return given;
    if (bolts.IsEmpty())
        return {};
    const BoltGrid grid = GetGridInfoFromBoltPosition(bolts);
    const double edges = 2 * EdgeDistance(kind);
    // Bolts in one column from -60 to 60 with an edge distance of 40 give a plate of 80 by 200.
    return {grid.maxX - grid.minX + edges, grid.maxY - grid.minY + edges};
}

auto CZyrDrawBase_SBC_EC::WebPlateSize() const -> PlateSize
{
    const PlateSize given{m_data.webPlate[WebPlateWidth], m_data.webPlate[WebPlateLength]};
    return GetPlateSizeFromBoltPosition(m_data.webBolts, given, EdgeKind::Web);
}

// The entered length covers both columns, so half of it is returned. A size worked out from the
// bolts isn't halved.
auto CZyrDrawBase_SBC_EC::ExternalPlateSize() const -> PlateSize
{
    const PlateSize given{m_data.flangePlate[ExternalWidth], m_data.flangePlate[ExternalLength]};
    if (IsGiven(given, EdgeKind::Flange))
        return {given.width, given.length / 2};
    return GetPlateSizeFromBoltPosition(m_data.flangeBolts, given, EdgeKind::Flange);
}

// The length is halved before the test, so the half itself must reach twice the edge distance.
// With edges of 40, an entered length of 150 leaves 75, and the bolts decide instead.
double CZyrDrawBase_SBC_EC::ExternalPlateReach() const
{
    const PlateSize half{m_data.flangePlate[ExternalWidth], m_data.flangePlate[ExternalLength] / 2};
    return GetPlateSizeFromBoltPosition(m_data.flangeBolts, half, EdgeKind::Flange).length;
}

double CZyrDrawBase_SBC_EC::BoltedWidth() const
{
    // The empty size fails the test in IsGiven when there is an edge distance, so the width
    // follows the bolts even if a plate width was entered.
    return GetPlateSizeFromBoltPosition(m_data.webBolts, {}, EdgeKind::Web).width;
}

// Finds the thickness that a flange bolt passes through and the middle of it, measured from the
// column's axis. Take an outer plate of 12, this column with H 390 and a web length of 364, and
// the other with H 400: the plies run from 182 to 212, so the grip is 30 and the middle 197,
// filler included.
auto CZyrDrawBase_SBC_EC::FlangePlies(const ZYRDRAW_STL_SECT& column) const -> Plies
{
    // The plate lies against the flange that stands further out, or further in; a filler makes up for the other.
    double inner = GetWebLength(column) / 2;
    double outer = column.H / 2;
    if (m_data.flangePlateLayout == FlangePlateLayout::External)
        outer = Larger(&ZYRDRAW_STL_SECT::H) / 2 + m_data.flangePlateThick;
    else
        inner = std::min(GetWebLength(m_data.section1), GetWebLength(m_data.section2)) / 2 - m_data.flangePlateThick;
    return {.grip = outer - inner, .middle = (outer + inner) / 2};
}

void CZyrDrawBase_SBC_EC::DrawDimensionByPosX(const CArray<double>& positions, const T_ZYR_POINT& base, double offset,
                                              int key)
{
    DrawPitchesWithSum(ChainLine::Level(base.x, base.y), positions, {0, offset}, key);
}

void CZyrDrawBase_SBC_EC::DrawDimensionByPosY(const CArray<double>& positions, const T_ZYR_POINT& base, double offset,
                                              int key)
{
    DrawPitchesWithSum(ChainLine::Upright(base.x, base.y), positions, {-offset, 0}, key);
}

void CZyrDrawBase_SBC_EC::DrawPitchesWithSum(const ChainLine& line, const CArray<double>& positions,
                                             const T_ZYR_POINT& shift, int key)
{
    DrawPitches(line, positions, key);
    // Two positions have a single pitch, which is already the total. With no shift the total would
    // land on the chain itself, so it is left out as well.
    if (positions.GetSize() >= 3 && !(IsZero(shift.x) && IsZero(shift.y)))
        DrawSpan({line.origin + shift, line.vertical}, positions[0], positions.GetLast(), key);
}

// Finds the bolt lines nearest to the axis on either side: {-110, -50, 50, 110} gives -50 and 50.
// Lines within the tolerance of 0 belong to neither side. If one side has no line, both results
// become 0 and the caller must use its fallback.
bool CZyrDrawBase_SBC_EC::GetNegativeMaxPositiveMin(const CArray<double>& positions, double& negMax, double& posMin)
{
    negMax = -HUGE_VAL;
    posMin = HUGE_VAL;
    for (const double position : positions) {
        if (position >= kTolerance)
            posMin = std::min(posMin, position);
        else if (position <= -kTolerance)
            negMax = std::max(negMax, position);
    }
    // The infinities stand for "nothing found", so both values are finite only when each side had
    // a line.
    if (std::isfinite(negMax) && std::isfinite(posMin))
        return true;
    negMax = posMin = 0;
    return false;
}

// Each pair holds the edge nearer the web first, then the outer one. Lines at -50 and 50 with an
// edge distance of 40 and a width of 100 give plates from -10 to -110 and from 10 to 110.
auto CZyrDrawBase_SBC_EC::GetPositionForColumnFlangeInt(const T_ZYR_POINT& axis) const -> InternalPlates
{
    if (double leftLine = 0, rightLine = 0; GetNegativeMaxPositiveMin(m_data.flangeIntPositions, leftLine, rightLine)) {
        const double left = axis.x + leftLine + m_data.detail[FlangeEdge1];
        const double right = axis.x + rightLine - m_data.detail[FlangeEdge1];
        const double width = m_data.flangePlate[InternalWidth];
        return {{left, left - width}, {right, right + width}};
    }

    const auto filletEnd = [](const ZYRDRAW_STL_SECT& section) { return section.tw / 2 + section.r; };
    // Without bolt lines on both sides, the plates run from the end of the fillet to the tip of
    // the flange. The larger value of the two columns is used, so the plates clear both fillets.
    const double root = std::max(filletEnd(m_data.section1), filletEnd(m_data.section2));
    const double tip = Larger(&ZYRDRAW_STL_SECT::B) / 2;
    return {{axis.x - root, axis.x - tip}, {axis.x + root, axis.x + tip}};
}

ZYRDRAW_CUTLINE CZyrDrawBase_SBC_EC::GetCutlineSizeFromSection(const ZYRDRAW_STL_SECT& section)
{
    // The depth of the section decides unless the flange is very thick: H 400 with tf 13 gives a
    // break 12 long and 40 deep.
    return {.breakLength = std::max(0.03 * section.H, 0.2 * section.tf),
            .breakDepth = std::max(0.1 * section.H, 0.75 * section.tf)};
}

double CZyrDrawBase_SBC_EC::GetGapOfUpperLowerColumn() const
{
    return m_data.hasDivisionPlate ? m_data.divisionPlateThick : 0;
}

double CZyrDrawBase_SBC_EC::GetAngleThickForDvPL() const
{
    return m_data.hasDivisionPlate ? m_data.webPlateThick : 0;
}

double CZyrDrawBase_SBC_EC::GetAngleWidthForDvPL() const
{
    if (!m_data.hasDivisionPlate)
        return 0;
    const double reach =
        Larger(&ZYRDRAW_STL_SECT::tw) / 2 + m_data.webPlateThick + 2 * m_data.webPlate[AngleToeToBolts];
    // The angle may not stick out past the wider flange. With tw 10, a web plate of 9 and a toe
    // distance of 40, the reach is 5 + 9 + 80 = 94, which stands as long as B is at least 188.
    return std::min(reach, Larger(&ZYRDRAW_STL_SECT::B) / 2);
}

// The pointer to a member lets the caller pick which size of the two sections to compare.
double CZyrDrawBase_SBC_EC::Larger(double ZYRDRAW_STL_SECT::*size) const
{
    return std::max(m_data.section1.*size, m_data.section2.*size);
}
