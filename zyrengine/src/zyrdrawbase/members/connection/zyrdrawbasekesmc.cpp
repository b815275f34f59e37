// An end-plate moment connection with a bracket: the arrangement of its views and what they share.

#include "zyrdrawbase/members/connection/zyrdrawbasekesmc.h"

#include "zyrdrawbase/frame/drawing_aids.h"

#include <algorithm>
#include <cmath>

using namespace zyr;

namespace {

// Prepares the connection's data, chooses the views and supplies the measurements they are laid
// out by. DRAW_KESMC copies the input, moves the bolt positions to the level the views measure
// from, runs the views that the mode asks for and fits the result to the device context last. The
// views take their heights from GetDistanceFromCompressZone and their lengths from GetGirderLength
// and GetColumnLength, so they agree with one another. Dimensions pass through one switch,
// m_showDimensions, which also decides the margins.
double LengthOf(const ZYRDRAW_KESMC_BRACKET& bracket)
{
    return bracket.present ? bracket.length : 0;
}

double FaceHeightOf(const ZYRDRAW_KESMC_BRACKET& bracket)
{
    return bracket.present ? bracket.faceHeight : 0;
}

double LargerSide(const ZYRDRAW_KESMC_SECT1& member)
{
    return std::max(member.section.B, member.section.H);
}

// The view whose dimensions need more room gets a wider margin on that side: the top for the side
// view, the left for the plan.
Margins MarginsForDimensions(ConnectionView mode)
{
    if (mode == ConnectionView::Side)
        return {.top = 0.15, .bottom = 0.05, .left = 0.05, .right = 0.05};
    return {.top = 0.05, .bottom = 0.05, .left = mode == ConnectionView::Plan ? 0.15 : 0.1, .right = 0.05};
}

} // namespace

bool CZyrDrawBaseKESMC::DRAW_KESMC(CDC* dc, const ZYRDRAW_KESMC& connection)
{
    SetData(dc, connection);
    MoveBoltBasePointToFlangeBottom();

    const bool withForces = m_data.viewMode == ConnectionView::ElevationWithForces;
    // This has to come before any view is drawn, because Dimension tests the flag at each call and
    // DrawPreviewToDC chooses the margins by it.
    if (withForces)
        m_showDimensions = false;
    if (Shows(m_data.viewMode, ConnectionView::Plan))
        DRAW_PLAN();
    if (Shows(m_data.viewMode, ConnectionView::Elevation) || withForces)
        DRAW_ELEV(withForces);
    if (Shows(m_data.viewMode, ConnectionView::Side))
        DRAW_SIDE();
    DrawPreviewToDC();
    return true;
}

void CZyrDrawBaseKESMC::SetData(CDC* dc, const ZYRDRAW_KESMC& connection)
{
    // The views work on this copy, which is renewed at each drawing. That lets
    // MoveBoltBasePointToFlangeBottom change the bolt positions without touching the caller's data
    // or adding the shift twice.
    m_data = connection;
    m_showDimensions = connection.showDimensions;
    BeginDrawing(dc);
}

// Raises the bolt heights by half the thickness of the lowest flange, so that they count from its
// underside, the Foot level, and not from its middle. A flange of 20 gives a shift of 10. A
// bracket that is present but not a tee has no flange here, so nothing moves. The gauges are
// horizontal and stay as they are.
void CZyrDrawBaseKESMC::MoveBoltBasePointToFlangeBottom()
{
    const ZYRDRAW_KESMC_BRACKET& bracket = m_data.bottomBracket;
    const double bracketFlange = bracket.kind == GirderBracketKind::Tee ? bracket.section.tf : 0;
    const double shift = (bracket.present ? bracketFlange : m_data.jointGirder.section.tf) / 2;
    if (IsZero(shift))
        return;
    for (ZYRDRAW_KESMC_BOLT1& bolt : m_data.bolts)
        bolt.y += shift;
    for (ZYRDRAW_KESMC_BOLT_POINT1& row : m_data.boltRows)
        row.pos += shift;
}

void CZyrDrawBaseKESMC::DrawPreviewToDC()
{
    FitAndDraw(m_showDimensions ? MarginsForDimensions(m_data.viewMode) : Margins::All(0.025));
}

double CZyrDrawBaseKESMC::GetGirderBracketHeight() const
{
    return m_data.jointGirder.section.H + FaceHeightOf(m_data.topBracket) + FaceHeightOf(m_data.bottomBracket);
}

double CZyrDrawBaseKESMC::GetGirderLength() const
{
    const double bracketLength = std::max(LengthOf(m_data.topBracket), LengthOf(m_data.bottomBracket));
    // The girder is drawn at least 1.25 times its larger side and always past the bracket's tip.
    // For a girder of 600 by 200 without a bracket that is max(750, 210) = 750; a bracket of 900
    // makes it 210 + 900 = 1110.
    return std::max(1.25 * LargerSide(m_data.girder), GetGirderExtension() + bracketLength);
}

double CZyrDrawBaseKESMC::GetGirderExtension() const
{
    return 0.35 * LargerSide(m_data.jointGirder);
}

double CZyrDrawBaseKESMC::GetColumnExtension(ColumnPart part) const
{
    using enum ZYRDRAW_KESMC::EndPlateEntry;
    const auto& plate = m_data.endPlate;
    const double size = LargerSide(m_data.column);
    const double plates =
        std::max(std::abs(plate[PlateY2] - plate[PlateY1]), std::abs(m_data.webPlate.y2 - m_data.webPlate.y1));
    // Leaves half the column's larger side free beyond the plates at each end, and never less than
    // that beyond the girder and its brackets. With size 400, plates 800 and a height of 600 the
    // mean is 300. Projections of 150 above and 50 below give a shift of 50, so 250 below and 350
    // above, which is 200 past the plate at both ends.
    const double mean = (plates - GetGirderBracketHeight() + size) / 2;
    const double shift = (plate[TopProjection] - plate[BottomProjection]) / 2;
    const double below = std::max(size / 2, mean - shift);
    const double above = std::max(size / 2, mean + shift);
    return part == ColumnPart::Below ? below : part == ColumnPart::Above ? above : below + above;
}

double CZyrDrawBaseKESMC::GetColumnLength() const
{
    return GetColumnExtension(ColumnPart::Both) + GetGirderBracketHeight();
}

double CZyrDrawBaseKESMC::GetDistanceFromCompressZone(ZoneLevel level) const
{
    // The heights build up from the column's lower end, and each test adds one more part, so the
    // enumerators have to ascend from Foot to Head. With 300 below, a bracket of 200 and a girder
    // of 600, Foot is at 300, GirderBottom at 500 and GirderTop at 1100. An absent bracket adds 0,
    // which makes its two levels coincide.
    double height = GetColumnExtension(ColumnPart::Below);
    if (level >= ZoneLevel::GirderBottom)
        height += FaceHeightOf(m_data.bottomBracket);
    if (level >= ZoneLevel::GirderTop)
        height += m_data.jointGirder.section.H;
    if (level >= ZoneLevel::Head)
        height += FaceHeightOf(m_data.topBracket);
    return height;
}

double CZyrDrawBaseKESMC::GetColumnSize(bool first, SectionSize size) const
{
    return GetSectionSize((first ? m_data.column : m_data.column2).section, size);
}

double CZyrDrawBaseKESMC::GetGirderSize(bool first, SectionSize size) const
{
    return GetSectionSize((first ? m_data.jointGirder : m_data.jointGirder2).section, size);
}

double CZyrDrawBaseKESMC::GetSectionSize(const Section& section, SectionSize size)
{
    // The order has to match the enumerators of SectionSize, whose value is the index. A value
    // outside the list gives 0.
    const std::array sizes{section.H, section.B, section.tw, section.tf, section.r};
    const auto index = static_cast<std::size_t>(size);
    return index < sizes.size() ? sizes[index] : 0;
}

double CZyrDrawBaseKESMC::GetStiffenerWidth(const Stiffener& stiffener)
{
    return stiffener.present ? stiffener.width : 0;
}

ZYRDRAW_CUTLINE CZyrDrawBaseKESMC::GetCuttingLineSize(const Section& section)
{
    // The thinner of web and flange sets the break, so it stays in proportion to the section: tw =
    // 10 and tf = 16 give a length of 10 and a depth of 30.
    const double thinnest = std::min(section.tw, section.tf);
    return {.breakLength = thinnest, .breakDepth = 3 * thinnest, .overhang = 0.2 * std::min(section.B, section.H)};
}

T_ZYR_POINT CZyrDrawBaseKESMC::AtLevel(const T_ZYR_POINT& origin, ZoneLevel level) const
{
    return {origin.x, origin.y + GetDistanceFromCompressZone(level)};
}

// The distance from the column's axis to the outer face of the end plate, where the girder and the
// bracket begin.
double CZyrDrawBaseKESMC::GirderStart() const
{
    return m_data.column.section.H / 2 + m_data.endPlateThick;
}

double CZyrDrawBaseKESMC::Grip() const
{
    return m_data.column.section.tf + m_data.endPlateThick;
}

void CZyrDrawBaseKESMC::DrawColumnOutline(const T_ZYR_POINT& origin, double width)
{
    // The column's break symbols are as large as the girder's.
    const ZYRDRAW_CUTLINE cut = GetCuttingLineSize(m_data.girder.section);
    const double length = GetColumnLength();
    SetDataForCommon(m_data.column.section);
    // The origin is the middle of the column's lower end, while the rectangle is placed by its
    // centre, hence half the length.
    DrawCuttingRect2(cut.overhang, {2 * cut.breakLength, 2 * cut.breakDepth}, width, length,
                     {origin.x, origin.y + length / 2}, 180, FmtSteel);
}

void CZyrDrawBaseKESMC::DrawColumnLines(const T_ZYR_POINT& origin, double offset, int key)
{
    DrawUprights(origin.x, offset, origin.y, origin.y + GetColumnLength(), key);
}

void CZyrDrawBaseKESMC::DrawRolledSection(const T_ZYR_POINT& centre, const Section& section, const CString& shape,
                                          double depth, int key, double angle)
{
    // The depth is passed apart from the section so that a tee can be drawn with its own height.
    // The test below looks at the section's stored shape, not at the shape to draw, so a tee
    // bracket needs a section stored as H.
    const double sizes[] = {depth, section.B, section.tw, section.tf, 0, 0, section.r, 0};
    if (section.shape == L"H")
        DrawPlanSteelSectionRotated(centre, shape, sizes, key, angle);
}

void CZyrDrawBaseKESMC::Dimension(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key)
{
    if (m_showDimensions)
        DrawDimension(from, to, key);
}

void CZyrDrawBaseKESMC::DimensionPitches(const ChainLine& line, const CArray<ZYRDRAW_KESMC_BOLT_POINT1>& bolts, int key)
{
    // Starts at the second bolt and looks back, so an empty list or a single bolt gives no
    // dimension and n bolts give n - 1.
    for (int i = 1; i < bolts.GetSize(); ++i)
        Dimension(line.At(bolts[i - 1].pos), line.At(bolts[i].pos), key);
}
