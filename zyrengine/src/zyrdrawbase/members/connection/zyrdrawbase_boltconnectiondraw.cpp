// Bolted splices and shear connections: the entry points, the fitting and what all types share.

#include "zyrdrawbase/members/connection/zyrdrawbase_boltconnectiondraw.h"

#include "zyrdrawbase/frame/pens.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace zyr;

namespace {

// Draws bolted joints in stages: the geometry and its dimensions are built first, then fitted to
// the canvas, then converted and drawn. The window and report entry points differ in the fitting
// step alone. Draw_BoltConnection_Detail copies the input into m_data, which the fitting, the
// member length and the dimension helpers read later, so nothing may use them before that copy. A
// bolt hole takes a shorter route with a temporary record in place of m_data.
constexpr COLORREF kFadedBolt = 0xB4B4B4;

/// None for a view or a type that draws nothing.
std::optional<Margins> MarginsOf(ConnectionView view, BoltConnectionType type)
{
    constexpr Margins kEven = Margins::All(0.05);
    // Plan, elevation and side view, each for a girder splice, a column splice and a shear connection.
    constexpr Margins kSingleViews[3][3] = {
        {kEven, {0.2, 0.1, 0.2, 0.25}, kEven},
        {{0.25, 0.1, 0.05, 0.05}, {0.05, 0.05, 0.1, 0.1}, {0.18, 0.05, 0.05, 0.05}},
        {{0.25, 0.1, 0.1, 0.2}, kEven, {0.25, 0.15, 0.2, 0.15}},
    };
    // The combined view has one set of margins for the three types and no row in the table, so it
    // is answered before the lookup.
    if (view == ConnectionView::All)
        return Margins{0.1, 0.05, 0.1, 0.1};
    // Single views count from 1 and rows from 0. A view value of 0 would wrap round to a huge
    // unsigned number, which the range check below turns into no margins.
    const std::size_t row = static_cast<std::size_t>(view) - 1;
    const auto column = static_cast<std::size_t>(type);
    if (row >= std::size(kSingleViews) || column >= std::size(kSingleViews[0]))
        return std::nullopt;
    // View value 2 with type value 1 reads row 1, column 1, the elevation of a column splice:
    // 0.05, 0.05, 0.1, 0.1.
    return kSingleViews[row][column];
}

} // namespace

void CZyrDrawBase_BoltConnectionDraw::Draw_BoltConnection(CDC* dc, const ZYRDRAW_BOLTCON& connection)
{
    BeginDrawing(dc);
    Draw_BoltConnection_Detail(connection);
    AdjustImageSize();
    ConvertAndDraw();
}

void CZyrDrawBase_BoltConnectionDraw::Draw_BoltConnectionForReport(CDC* dc, const ZYRDRAW_BOLTCON& connection)
{
    BeginDrawing(dc);
    Draw_BoltConnection_Detail(connection);
    // This fit measures the finished drawing, so the details have to be in place before it.
    AdjustReportSize();
    ConvertAndDraw();
}

void CZyrDrawBase_BoltConnectionDraw::DrawBoltHole(CDC* dc, const ZYRDRAW_BOLT_HOLE& hole)
{
    BeginDrawing(dc);
    ChangeEntityFormatForBoltHole();
    DrawBoltHoleDetail(hole);
    FitAndDraw({.top = 0.05, .bottom = 0.05, .left = 0.1, .right = 0.1});
}

void CZyrDrawBase_BoltConnectionDraw::Draw_BoltConnection_Detail(const ZYRDRAW_BOLTCON& connection)
{
    m_data = connection;
    // Reads m_data, so it must follow the copy; the view mode it sets decides which views the
    // detail methods draw.
    SetVariables();
    if (m_data.connType == BoltConnectionType::GirderSplice)
        DrawDetail_GirderSplice({});
    else if (m_data.connType == BoltConnectionType::ColumnSplice)
        DrawDetail_ColumnSplice({});
    else if (m_data.connType == BoltConnectionType::Shear)
        DrawDetail_ShearConnect({});
}

void CZyrDrawBase_BoltConnectionDraw::SetVariables()
{
    SetCurrentMember(m_data);
    SetViewMode(m_data.viewMode);
    connType = static_cast<int>(m_data.connType);
    singleWebPlate = m_data.singleWebPlate;
}

void CZyrDrawBase_BoltConnectionDraw::AdjustImageSize()
{
    // Without margins the paper format is left as it is.
    if (const std::optional<Margins> margins = MarginsOf(m_data.viewMode, m_data.connType))
        Auto_PaperFormat(m_rcCanvas, *margins);
}

void CZyrDrawBase_BoltConnectionDraw::AdjustReportSize()
{
    constexpr struct {
        BoltConnectionType type;
        double margin;
        bool top, left, right; ///< the sides that get more room
    } kFits[] = {
        {BoltConnectionType::GirderSplice, 0.05, false, false, true},
        {BoltConnectionType::ColumnSplice, 0.05, true, true, false},
        {BoltConnectionType::Shear, 0.1, true, false, true},
    };
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    // The extent is taken from what has been drawn so far: x from -300 to 500 gives a width of
    // 800. A connection type without a row in the table leaves the fit untouched.
    GetMinMax(minX, maxX, minY, maxY);
    for (const auto& fit : kFits) {
        if (fit.type == m_data.connType) {
            AdjustMarginToFitImage(m_rcCanvas, fit.margin, std::abs(maxX - minX), std::abs(maxY - minY), fit.top, false,
                                   fit.left, fit.right, true);
        }
    }
}

// Gives the length of a member from its end at the joint to its cut. With a web plate of 290, a
// flange plate of 410, B = 300 and no extra length, a girder gets 710, a column 410 + 150 = 560
// and a shear connection 590. The splices also place their neighbouring views by this length, so a
// change here moves those too.
double CZyrDrawBase_BoltConnectionDraw::GetMemberLength() const
{
    const double longestPlate = std::max(m_data.webPlateLength, m_data.flangePlateLength);
    switch (m_data.connType) {
    case BoltConnectionType::GirderSplice:
        return longestPlate + m_data.B + m_data.extraLength;
    case BoltConnectionType::ColumnSplice:
        return longestPlate + m_data.B / 2;
    case BoltConnectionType::Shear:
        return m_data.webPlateLength + m_data.B + m_data.extraLength;
    }
    return 0;
}

void CZyrDrawBase_BoltConnectionDraw::GetBoltConnData(ZYRDRAW_BOLTCON& out, const ZYRDRAW_BOLT_HOLE& hole)
{
    // This assignment replaces the whole record and resets the fields not named, so the bolt sizes
    // must be copied after it or they would be lost.
    out = {.holeType = hole.holeType,
           .slotLengthMode = hole.slotLengthMode,
           .holeWidth = hole.holeWidth,
           .slotLength = hole.slotLength,
           .flangeBoltFlag = hole.flangeBoltFlag,
           .webBoltFlag = hole.webBoltFlag};
    CopyBoltSizes(out, hole);
}

void CZyrDrawBase_BoltConnectionDraw::ChangeEntityFormatForBoltHole()
{
    m_drawFormats[FmtBolt].lineColor = kFadedBolt;
    m_drawFormats[FmtBoltHole].lineColor = kBlue;
}

void CZyrDrawBase_BoltConnectionDraw::DrawBoltHoleDetail(const ZYRDRAW_BOLT_HOLE& hole)
{
    ZYRDRAW_BOLTCON bolt;
    GetBoltConnData(bolt, hole);
    Draw_HTBolt_Plan({}, bolt, FmtBolt, true);
    DrawBoltHoleDimension({}, bolt, true);
}

void CZyrDrawBase_BoltConnectionDraw::DrawMember(const Point& end, double width, double breakDepth, double angle)
{
    // A width of 300 and a cut size of 50 give (150 + 50) / 5 = 40.
    const double overhang = (width / 2 + m_data.cutSize) / 5;
    DrawCuttingRect(overhang, m_data.tw, breakDepth, width, GetMemberLength(), end, angle, FmtSteel);
}

bool CZyrDrawBase_BoltConnectionDraw::DrawSectionOfH(const Point& centre)
{
    // Another shape draws nothing and reports false, which lets a caller stop before adding plates
    // to a missing section.
    if (m_data.shape != L"H")
        return false;
    DrawSteelShape_H(centre);
    return true;
}

void CZyrDrawBase_BoltConnectionDraw::DimensionWebRows(const ChainLine& line, int key, int totalKey)
{
    // The rows are measured from the middle of the plate, so the line passed in must start at
    // mid-height of the web.
    const double half = m_data.webPlateHeight / 2;
    DrawBoltChain(line, -half, half, m_data.webEdgeAcross, m_data.webBoltRows, key, totalKey);
}

void CZyrDrawBase_BoltConnectionDraw::DimensionGauges(const ChainLine& line, int key, int totalKey)
{
    const double half = m_data.flangePlateWidth / 2;
    DrawBoltChain(line, -half, half, m_data.flangeEdgeAcross, m_data.flangeBoltGauges, key, totalKey);
}

void CZyrDrawBase_BoltConnectionDraw::DimensionPlateThicknesses(const Point& centre)
{
    const ChainLine topCorner = ChainLine::Upright(centre.x - m_data.B / 2, centre.y + m_data.H / 2);
    // Spans here count from the top face of the flange, upward for the outer plate.
    DrawSpan(topCorner, 0, m_data.flangePlateThick, DimFmtNearA);
    // The inner plate lies under the flange: with a flange of 19 and a plate of 10 the span runs
    // from -19 to -29.
    if (!m_data.noInnerPlates)
        DrawSpan(topCorner, -m_data.tf, -m_data.tf - m_data.innerPlateThick, DimFmtNearB);
    DrawSpan(ChainLine::Level(centre.x + m_data.tw / 2, centre.y - m_data.webPlateHeight / 2), 0, m_data.webPlateThick,
             DimFmtNearNegA);
}

void CZyrDrawBase_BoltConnectionDraw::DimensionDepth(const Point& centre, double offset, int key)
{
    DrawSpan(ChainLine::Upright(centre.x + offset, centre.y), -m_data.H / 2, m_data.H / 2, key);
}

void CZyrDrawBase_BoltConnectionDraw::DimensionFlangeAndWeb(const Point& centre, int webKey)
{
    // The flange is measured at the lower left corner, because the upper left one carries the
    // plate thicknesses. The caller picks the key for the web, as the two splices use different
    // ones.
    const double bottom = centre.y - m_data.H / 2;
    DrawSpan(ChainLine::Upright(centre.x - m_data.B / 2, bottom), 0, m_data.tf, DimFmtNearB);
    DrawSpan(ChainLine::Level(centre.x, bottom), -m_data.tw / 2, m_data.tw / 2, webKey);
}
