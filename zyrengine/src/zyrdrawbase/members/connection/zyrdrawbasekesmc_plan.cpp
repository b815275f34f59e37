// An end-plate moment connection with a bracket: the plan, in which the column's depth runs along x.

#include "zyrdrawbase/members/connection/zyrdrawbasekesmc.h"

#include <algorithm>
#include <cmath>

using namespace zyr;

// Draws the connection seen from above, placed over the elevation on the same column axis. The
// parts are laid out about origin, the column's centre: stiffeners first, then the column, the
// girder from the plate's outer face, the bracket's tip, the plate and the bolts. Parts that occur
// on both sides of the web are drawn by one method, whose lower flag turns the direction outward
// from the web.
void CZyrDrawBaseKESMC::DRAW_PLAN()
{
    const double girderRise = GetTangent(m_data.jointGirder.angle) * GetGirderLength();
    // The elevation's column ends at the column length, so the plan is raised by that and by a
    // space. A column width of 300 needs 375 and a girder rise of 100 fits within it; with a
    // length of 1200 the centre is at 1575, and the column's lower edge at 1425 clears the
    // elevation by 225.
    const T_ZYR_POINT origin{0, std::max(1.25 * m_data.column.section.B, girderRise) + GetColumnLength()};
    DrawPlanStiffener(origin);
    DrawPlanColumn(origin, true);
    DrawPlanGirder(origin);
    DrawPlanBracket(origin);
    DrawPlanEndPlate(origin);
    DrawPlanBolt(origin);
}

void CZyrDrawBaseKESMC::DrawPlanStiffener(const T_ZYR_POINT& origin)
{
    const auto drawPair = [&](const Stiffener& stiffener, int key, bool edgeOnly) {
        if (!stiffener.present)
            return;
        DrawPlanStifFLG(origin, stiffener, false, key, edgeOnly);
        DrawPlanStifFLG(origin, stiffener, true, key, edgeOnly);
    };
    // The top and bottom stiffeners cover each other in this view, so the wider one is drawn whole
    // and the other as an outer edge. With 100 on top and 150 below, the upper edge is visible
    // against the lower plate. If the top is the wider, the lower edge lies beneath it and is
    // hidden. Equal widths count as the bottom being wider. An absent stiffener counts as 0 and
    // drawPair skips it.
    const bool topIsWider = GetStiffenerWidth(m_data.topStiffener) > GetStiffenerWidth(m_data.bottomStiffener);
    drawPair(topIsWider ? m_data.topStiffener : m_data.bottomStiffener, FmtStiffener, false);
    drawPair(topIsWider ? m_data.bottomStiffener : m_data.topStiffener, topIsWider ? FmtSteelHidden : FmtStiffener,
             true);

    const Doubler& doubler = m_data.webPlate;
    if (!doubler.present)
        return;
    DrawPlanStifWEB(origin, doubler, false, FmtSteelSection, false);
    // One plate goes on the upper side of the web; the lower side is used from two plates on.
    if (doubler.sides >= 2)
        DrawPlanStifWEB(origin, doubler, true, FmtSteelSection, false);
}

void CZyrDrawBaseKESMC::DrawPlanStifFLG(const T_ZYR_POINT& origin, const Stiffener& stiffener, bool lower, int key,
                                        bool edgeOnly)
{
    const Section& column = m_data.column.section;
    const Doubler& doubler = m_data.webPlate;
    const bool meetsDoubler = doubler.present && (!lower || doubler.sides == 2);
    const double outward = lower ? -1 : 1;
    // The stiffener starts at the doubler's face where there is one, but its width still counts
    // from the web, so the doubler does not push the outer edge out. With tw = 10, a doubler of 8
    // and a width of 120, inner is 13 and outer 125 from the axis.
    const double inner = origin.y + outward * (column.tw / 2 + (meetsDoubler ? doubler.thick : 0));
    const double clipped = inner + outward * stiffener.clip;
    const double outer = origin.y + outward * (column.tw / 2 + stiffener.width);
    const double left = origin.x - (column.H / 2 - column.tf);
    const double right = origin.x + (column.H / 2 - column.tf);

    if (edgeOnly) {
        DrawLine(left, outer, right, outer, key);
        return;
    }
    // The two corners next to the web are cut off by the clip in both directions, which turns the
    // rectangle into a hexagon.
    AddPolygon(key, {{left, clipped},
                     {left, outer},
                     {right, outer},
                     {right, clipped},
                     {right - stiffener.clip, inner},
                     {left + stiffener.clip, inner}});
}

void CZyrDrawBaseKESMC::DrawPlanStifWEB(const T_ZYR_POINT& origin, const Doubler& plate, bool lower, int key,
                                        bool linesOnly)
{
    const double outward = lower ? -1 : 1;
    const double inner = origin.y + outward * m_data.column.section.tw / 2;
    const double outer = inner + outward * plate.thick;
    const double left = origin.x + plate.x1;
    const double right = origin.x + plate.x2;

    if (linesOnly) {
        DrawLine(left, inner, left, outer, key);
        DrawLine(left, outer, right, outer, key);
        DrawLine(right, outer, right, inner, key);
    } else {
        DrawRect(left, inner, right, outer, key);
    }
    // The dimensions are given once, at the upper plate, since the lower one has the same
    // thickness and width.
    if (lower)
        return;
    Dimension({origin.x, inner}, {origin.x, outer}, DimFmtNearNegA);
    Dimension({left, outer}, {right, outer}, DimFmtNear);
}

void CZyrDrawBaseKESMC::DrawPlanColumn(const T_ZYR_POINT& origin, bool first)
{
    const Section& drawn = (first ? m_data.column : m_data.column2).section;
    DrawRolledSection(origin, drawn, drawn.shape, drawn.H, FmtSteel, 90);

    const Section& column = m_data.column.section;
    // The lower left corner of the turned section, with the depth H along x and the width B along
    // y. Both dimensions start there.
    const T_ZYR_POINT corner{origin.x - column.H / 2, origin.y - column.B / 2};
    Dimension(corner, {corner.x + column.H, corner.y}, DimFmtMidNeg);
    Dimension(corner, {corner.x, corner.y + column.B}, DimFmtMid);
}

void CZyrDrawBaseKESMC::DrawPlanGirder(const T_ZYR_POINT& origin)
{
    const Section& girder = m_data.girder.section;
    const ZYRDRAW_CUTLINE cut = GetCuttingLineSize(girder);
    const double start = origin.x + GirderStart();
    const double length = GetGirderLength();
    SetDataForCommon(girder);
    DrawCuttingRect(cut.overhang, cut, girder.B, length, {start, origin.y}, -90, FmtSteel);
    // The web is under the top flange in this view, so its two faces are hidden lines over the
    // whole drawn length.
    for (const double y : {origin.y - girder.tw / 2, origin.y + girder.tw / 2})
        DrawLine(start, y, start + length, y, FmtSteelHidden);
}

// The bracket lies below the girder, so its tip alone is marked, by a hidden line across its
// width. A tee is taken as wide as the girder's flange and a plate as thick as the girder's web.
void CZyrDrawBaseKESMC::DrawPlanBracket(const T_ZYR_POINT& origin)
{
    const ZYRDRAW_KESMC_BRACKET& bracket = m_data.bottomBracket;
    if (!bracket.present)
        return;
    const double width = bracket.kind == GirderBracketKind::Tee     ? m_data.girder.section.B
                         : bracket.kind == GirderBracketKind::Plate ? m_data.girder.section.tw
                                                                    : 0;
    const double start = origin.x + GirderStart();
    const double tip = start + bracket.length;
    // The length is dimensioned at the level of the column's lower edge, away from the girder's
    // axis.
    const double columnEdge = origin.y - m_data.column.section.B / 2;
    DrawLine(tip, origin.y - width / 2, tip, origin.y + width / 2, FmtSteelHidden);
    Dimension({start, columnEdge}, {tip, columnEdge}, DimFmtMidNeg);
}

void CZyrDrawBaseKESMC::DrawPlanEndPlate(const T_ZYR_POINT& origin)
{
    // The absolute value makes the order of the two entries irrelevant. The plate is then centred
    // on the girder's axis, so an uneven pair of entries affects the width and not the position.
    const double width = std::abs(m_data.endPlate[ZYRDRAW_KESMC::PlateX2] - m_data.endPlate[ZYRDRAW_KESMC::PlateX1]);
    const double inner = origin.x + m_data.column.section.H / 2;
    const double outer = origin.x + GirderStart();
    DrawRect(inner, origin.y - width / 2, outer, origin.y + width / 2, FmtEndPlate);
    Dimension({inner, origin.y}, {outer, origin.y}, DimFmtNearNegA);
}

void CZyrDrawBaseKESMC::DrawPlanBolt(const T_ZYR_POINT& origin)
{
    // The middle of the grip, as in DrawElevBolt, so the bolts stand at the same x in the plan and
    // the elevation.
    const double x = origin.x + GirderStart() - Grip() / 2;
    for (const ZYRDRAW_KESMC_BOLT_POINT1& gauge : m_data.boltGauges)
        DrawSection_HTBolt({x, origin.y + gauge.pos}, m_data, Grip(), 90, true, FmtBolt);

    const double pastNuts = x + m_data.endPlateThick + m_data.washerThickness + 2 * m_data.nutHeight;
    DimensionPitches(ChainLine::Upright(pastNuts, origin.y), m_data.boltGauges, DimFmtMidNeg);
}
