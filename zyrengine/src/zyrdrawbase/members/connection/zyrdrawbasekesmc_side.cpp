// An end-plate moment connection with a bracket: the side view, which looks along the girder at the column's flange.

#include "zyrdrawbase/members/connection/zyrdrawbasekesmc.h"

#include <cmath>

using namespace zyr;

// Draws the view along the girder, to the right of the elevation and on the same base line, so
// that equal levels line up across the two. The heights come from AtLevel: the plate, the bracket
// and the bolts start at Foot, and the girder at GirderBottom. What lies behind the end plate or
// the flange is shown by hidden lines. The column is drawn in two passes with the plate between
// them, so the order of the calls matters.
void CZyrDrawBaseKESMC::DRAW_SIDE()
{
    // In the elevation the girder ends at half the column's depth plus the plate past its drawn
    // length. With a depth and a width of 400 and a plate of 25 it ends at length + 225, while
    // this column's edge is at length + 800.
    const T_ZYR_POINT origin{GetGirderLength() + 2.5 * m_data.column.section.H, 0};
    DrawSideColumn(origin, true);
    DrawSideEndPlate(origin);
    // The web's lines come after the plate, so they are laid over it and not under it.
    DrawSideColumn(origin, false);
    DrawSideStiffener(origin);
    DrawSideBracket(origin);
    DrawSideGirder(origin);
    DrawSideBolt(origin);
}

void CZyrDrawBaseKESMC::DrawSideColumn(const T_ZYR_POINT& origin, bool outline)
{
    if (outline)
        DrawColumnOutline(origin, m_data.column.section.B);
    else
        DrawColumnLines(origin, m_data.column.section.tw / 2, FmtSteelHidden);
}

void CZyrDrawBaseKESMC::DrawSideEndPlate(const T_ZYR_POINT& origin)
{
    using enum ZYRDRAW_KESMC::EndPlateEntry;
    const auto& plate = m_data.endPlate;
    const T_ZYR_POINT foot = AtLevel(origin, ZoneLevel::Foot);
    const T_ZYR_POINT corner = foot + T_ZYR_POINT{plate[PlateX1], plate[PlateY1]};
    const T_ZYR_POINT opposite = foot + T_ZYR_POINT{plate[PlateX2], plate[PlateY2]};
    DrawRect(corner, opposite, FmtEndPlate);
    Dimension(corner, {opposite.x, corner.y}, DimFmtMidNeg);
    Dimension(corner, {corner.x, opposite.y}, DimFmtMid);

    const double flangeWidth = m_data.column.section.B;
    // A plate wider than the flange covers the flange's edges, so they are added as hidden lines
    // over the plate's height. At equal width they would coincide with the plate's own edges, and
    // the tolerance keeps rounding from producing such doubles.
    if (std::abs(plate[PlateX2] - plate[PlateX1]) > flangeWidth + m_dTolerance)
        DrawUprights(origin.x, flangeWidth / 2, corner.y, opposite.y, FmtSteelHidden);
}

void CZyrDrawBaseKESMC::DrawSideStiffener(const T_ZYR_POINT& origin)
{
    const auto drawPair = [&](const Stiffener& stiffener, ZoneLevel level) {
        if (!stiffener.present)
            return;
        // A stiffener stands on both sides of the web, so each level is drawn twice, mirrored
        // about the axis.
        for (const bool left : {true, false})
            DrawSideStifFLG(AtLevel(origin, level), stiffener, level == ZoneLevel::Head, left);
    };
    drawPair(m_data.topStiffener, ZoneLevel::Head);
    drawPair(m_data.bottomStiffener, ZoneLevel::Foot);

    const Doubler& doubler = m_data.webPlate;
    if (!doubler.present)
        return;
    DrawSideStifWEB(origin, doubler, true);
    if (doubler.sides >= 2)
        DrawSideStifWEB(origin, doubler, false);
}

void CZyrDrawBaseKESMC::DrawSideStifFLG(const T_ZYR_POINT& face, const Stiffener& stiffener, bool isTop, bool left)
{
    const Section& column = m_data.column.section;
    const double outward = left ? -1 : 1;
    const double inner = face.x + outward * column.tw / 2;
    const double outer = inner + outward * stiffener.width;
    const double clip = inner + outward * stiffener.clip;
    // The thickness goes inwards from the Head or the Foot, as in DrawElevStifFLG, so the two
    // views show the stiffener at the same height.
    const double farFace = face.y + (isTop ? -stiffener.thick : stiffener.thick);
    DrawLine(inner, face.y, outer, face.y, FmtSteelHidden);
    DrawLine(inner, farFace, outer, farFace, FmtSteelHidden);
    if (column.H / 2 - column.tw / 2 > stiffener.width)
        DrawLine(outer, face.y, outer, farFace, FmtSteelHidden);
    // The upright at the clip's distance from the web marks where the cut corner begins.
    DrawLine(clip, face.y, clip, farFace, FmtSteelHidden);
}

// Three sides are enough, because the fourth lies on the web's face, where DrawSideColumn has
// already put a line over the column's full height.
void CZyrDrawBaseKESMC::DrawSideStifWEB(const T_ZYR_POINT& origin, const Doubler& plate, bool left)
{
    const double outward = left ? -1 : 1;
    const double inner = origin.x + outward * m_data.column.section.tw / 2;
    const double outer = inner + outward * plate.thick;
    const double foot = AtLevel(origin, ZoneLevel::Foot).y;
    DrawLine(inner, foot + plate.y2, outer, foot + plate.y2, FmtSteelHidden);
    DrawLine(outer, foot + plate.y2, outer, foot + plate.y1, FmtSteelHidden);
    DrawLine(outer, foot + plate.y1, inner, foot + plate.y1, FmtSteelHidden);
}

void CZyrDrawBaseKESMC::DrawSideBracket(const T_ZYR_POINT& origin)
{
    const ZYRDRAW_KESMC_BRACKET& bracket = m_data.bottomBracket;
    if (!bracket.present)
        return;
    const double x = origin.x;
    const double y = AtLevel(origin, ZoneLevel::Foot).y;
    const double height = bracket.faceHeight;
    // The height from Foot is the bracket's face height, so its top meets the girder's underside
    // at GirderBottom. The tee is turned by 180 degrees, which puts its flange at the bottom as in
    // the elevation, and it is placed by its centre, half the height up.
    if (bracket.kind == GirderBracketKind::Tee)
        DrawRolledSection({x, y + height / 2}, bracket.section, L"T", height, FmtSteelSection, 180);
    else if (bracket.kind == GirderBracketKind::Plate)
        DrawRect(x - bracket.plateThick / 2, y + height, x + bracket.plateThick / 2, y, FmtSteelSection);
}

void CZyrDrawBaseKESMC::DrawSideGirder(const T_ZYR_POINT& origin)
{
    const Section& girder = m_data.jointGirder.section;
    // Half the depth above GirderBottom, so that the girder's top comes out at GirderTop.
    const T_ZYR_POINT centre = AtLevel(origin, ZoneLevel::GirderBottom) + T_ZYR_POINT{0, girder.H / 2};
    DrawRolledSection(centre, girder, girder.shape, girder.H, FmtSteel, 0);
}

void CZyrDrawBaseKESMC::DrawSideBolt(const T_ZYR_POINT& origin)
{
    const T_ZYR_POINT foot = AtLevel(origin, ZoneLevel::Foot);
    // The bolt heights were shifted by MoveBoltBasePointToFlangeBottom beforehand, which is why
    // they can be added to the Foot level directly.
    for (const ZYRDRAW_KESMC_BOLT1& bolt : m_data.bolts)
        Draw_HTBolt_Plan(foot + T_ZYR_POINT{bolt.x, bolt.y}, m_data, FmtBolt, true);

    const auto& gauges = m_data.boltGauges;
    const auto& rows = m_data.boltRows;
    // The code below reads rows[0] and gauges[1], so with fewer than two of either it has to stop
    // here. The bolts themselves are already drawn.
    if (gauges.GetSize() < 2 || rows.GetSize() < 2)
        return;
    // The gauges are dimensioned along the first row and the row pitches along the second gauge
    // line, so both chains pass through bolt positions.
    const ChainLine firstRow = ChainLine::Level(foot.x, foot.y + rows[0].pos);
    for (int i = 1; i < gauges.GetSize(); ++i)
        Dimension(firstRow.At(gauges[i].pos), firstRow.At(gauges[i - 1].pos), DimFmtMid);
    DimensionPitches(ChainLine::Upright(foot.x + gauges[1].pos, foot.y), rows, DimFmtMid);
}
