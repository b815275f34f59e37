// The soil-pressure map: its pressure and displacement diagrams. Each grows to the right of a vertical base line.

#include "zyrdrawbase/members/wall/zyrdrawbasesoilpress.h"

#include "zyrdrawbase/members/wall/earth_wall_parts.h"
#include "zyrdrawbase/members/wall/soil_map_keys.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::earth_wall;
using namespace zyr::soil_map;

namespace {

// Turns static and seismic results into diagrams, with pressure or displacement as the width and
// depth running downwards. Static segments are drawn directly, whereas seismic results first
// become a common list of points, are cut at the footing and are then paired into segments. Both
// go through PressureScale and DrawSegments, so they share one look and one rule for writing
// values. The widths follow from m_layout, which has to be computed beforehand.
constexpr double kScaleWithoutPressure = 10;

/// A floor's value is left out above the ground and where a segment shows the same number.
bool NeedsValue(const ZYRDRAW_SOILMAP_STAT_FORC& floor, const CArray<ZYRDRAW_SOILMAP_STAT_PRES>& segments)
{
    // Only the numbers are compared, not the depths: a floor with 12 stays without a value if some
    // segment starts or ends with 12.
    return std::ranges::none_of(segments, [&floor](const ZYRDRAW_SOILMAP_STAT_PRES& segment) {
        return floor.dDepth < 0 || IsZero(floor.dPress - segment.dPressTop) ||
               IsZero(floor.dPress - segment.dPressBottom);
    });
}

double MiddleDepth(const CArray<ZYRDRAW_SOILMAP_SEIS_SEIS>& points)
{
    // The minimum and maximum of an empty range are undefined, so this check has to come first.
    if (points.IsEmpty())
        return 0;
    const auto [highest, lowest] = std::ranges::minmax(points, {}, &ZYRDRAW_SOILMAP_SEIS_SEIS::dDepth);
    return (highest.dDepth + lowest.dDepth) / 2;
}

} // namespace

// Brings the results of either kind of method into one form. A method that is neither
// displacement-based nor pseudo-static yields no points, which HasResults reads as no results.
CZyrDrawBaseSoilPress::Points CZyrDrawBaseSoilPress::SeismicPoints(const ZYRDRAW_SOILMAP_RES_SEIS& result) const
{
    if (UsesDisplacements())
        return result.arrSeis;
    Points points;
    if (m_map.seis.nSeisMethod == SeismicPressureMethod::PseudoStatic) {
        // A pseudo-static point has a single pressure, used above and below it, so the diagram has
        // no jump there.
        for (const ZYRDRAW_SOILMAP_SEIS_STAT& point : result.arrStat)
            points.Add({.dDepth = point.dDepth, .dPressAbove = point.dPress, .dPressBelow = point.dPress});
    }
    return points;
}

CZyrDrawBaseSoilPress::Points CZyrDrawBaseSoilPress::AboveFooting(const Points& points) const
{
    const auto isTooDeep = [this](const ZYRDRAW_SOILMAP_SEIS_SEIS& point) { return IsBelowFooting(point.dDepth); };
    // Keeps the points before the first one that is too deep, which presumes that they are sorted
    // by increasing depth.
    return {points.begin(), std::ranges::find_if(points, isTooDeep)};
}

double CZyrDrawBaseSoilPress::PressureScale(const Segments& segments, double leastPeak) const
{
    double peak = std::max(0.0, leastPeak);
    for (const ZYRDRAW_SOILMAP_STAT_PRES& segment : segments) {
        // A segment reaching below the footing is skipped here. The pressure where it is cut
        // counts through leastPeak instead.
        if (!IsBelowFooting(segment.dDepthBottom))
            peak = std::max({peak, segment.dPressTop, segment.dPressBottom});
    }
    // Also prevents a division by zero.
    if (segments.IsEmpty() || IsZero(peak))
        return kScaleWithoutPressure;
    // The peak fills 0.45 of the distance to the soil: with 2.7 and a peak of 30 the scale is
    // 0.0405 and the peak 1.215 wide. In a dense map 0.75 nearly cancels the 1.35 in soilX, so the
    // extra distance is left for the texts.
    return std::abs(m_layout.soilX / peak) * 0.45 * (m_layout.dense ? 0.75 : 1);
}

void CZyrDrawBaseSoilPress::DrawSegments(const Segments& segments, double baseX, double cutPressure, double scale)
{
    for (int i = 0; i < segments.GetSize(); ++i) {
        const ZYRDRAW_SOILMAP_STAT_PRES& segment = segments[i];
        if (IsBelowFooting(segment.dDepthTop))
            continue;
        const bool isCut = IsBelowFooting(segment.dDepthBottom);
        const T_ZYR_POINT top{baseX + scale * segment.dPressTop, -segment.dDepthTop};
        // A segment crossing the footing ends at the footing's level with the given cut pressure,
        // not with its own bottom value.
        const T_ZYR_POINT bottom = isCut ? T_ZYR_POINT{baseX + scale * cutPressure, m_layout.footingLevel}
                                         : T_ZYR_POINT{baseX + scale * segment.dPressBottom, -segment.dDepthBottom};
        AddLine(Edge, {baseX, top.y}, top);
        AddLine(Edge, {baseX, bottom.y}, bottom);
        AddLine(Edge, {baseX, top.y}, {baseX, bottom.y});
        AddLine(Edge, top, bottom);

        // Where the next segment starts with the same pressure, the number is written once, as
        // that segment's top. Segments 0 to 10 and 10 to 25 show 0, 10 and 25; if the second began
        // at 14, both 10 and 14 would appear.
        const bool continues = segments.IsValidIndex(i + 1) && IsZero(segment.dPressBottom - segments[i + 1].dPressTop);
        if (!isCut || !continues)
            DrawPressure(TopPressure, segment.dPressTop, top);
        if (!isCut && !continues)
            DrawPressure(BottomPressure, segment.dPressBottom, bottom);
    }
}

void CZyrDrawBaseSoilPress::DrawPressure(int key, double pressure, const T_ZYR_POINT& edge)
{
    AddText(key, FormatNum(pressure), {edge.x + 0.2 * m_layout.slabThickness, edge.y});
}

void CZyrDrawBaseSoilPress::DrawStaticDiagram(double baseX)
{
    const ZYRDRAW_SOILMAP_RES_STAT& result = m_map.stat;
    // The last floor is taken as the wall's foot. Its pressure closes a segment cut at the footing
    // and also takes part in the scale.
    const double footPressure = result.arrForc.IsEmpty() ? 0 : result.arrForc.GetLast().dPress;
    const double scale = PressureScale(result.arrPres, footPressure);
    DrawSegments(result.arrPres, baseX, footPressure, scale);
    DrawFloorPressures(baseX, scale);
}

void CZyrDrawBaseSoilPress::DrawFloorPressures(double baseX, double scale)
{
    const CArray<ZYRDRAW_SOILMAP_STAT_FORC>& floors = m_map.stat.arrForc;
    for (const ZYRDRAW_SOILMAP_STAT_FORC& floor : floors) {
        const T_ZYR_POINT edge{baseX + scale * floor.dPress, -floor.dDepth};
        AddLine(FloorPressure, {baseX, edge.y}, edge);
        // The last floor is recognised by its address, so the loop has to use references. Its
        // value is written in any case, because DrawSegments writes none at a cut end.
        if (&floor == &floors.GetLast() || NeedsValue(floor, m_map.stat.arrPres))
            DrawPressure(FloorValue, floor.dPress, edge);
    }
}

void CZyrDrawBaseSoilPress::DrawSeismicDiagram(const ZYRDRAW_SOILMAP_RES_SEIS& result, double baseX, double widthShare)
{
    const Points points = AboveFooting(SeismicPoints(result));
    Segments segments;
    for (int i = 1; i < points.GetSize(); ++i) {
        // Joins the pressure below one point to the pressure above the next, which keeps jumps.
        // Points with (0, 5), (8, 12) and (20, 0) above and below give the segments 5 to 8 and 12
        // to 20.
        segments.Add({.dPressTop = points[i - 1].dPressBelow,
                      .dPressBottom = points[i].dPressAbove,
                      .dDepthTop = points[i - 1].dDepth,
                      .dDepthBottom = points[i].dDepth});
    }
    if (!segments.IsEmpty())
        DrawSegments(segments, baseX, segments.GetLast().dPressBottom, PressureScale(segments, 0) * widthShare);
}

void CZyrDrawBaseSoilPress::DrawDisplacement(double baseX, double widthShare)
{
    if (!UsesDisplacements())
        return;
    double peak = 0;
    for (const ZYRDRAW_SOILMAP_SEIS_SEIS& point : m_map.seisInc.arrSeis)
        peak = std::max(peak, point.dDisp);
    // The peak displacement takes half the distance to the soil, times the share. If the peak is
    // zero, the curve falls onto the base line.
    const double scale = IsZero(peak) ? 0 : std::abs(m_layout.soilX / peak) * 0.5 * widthShare;

    const Points points = AboveFooting(m_map.seisInc.arrSeis);
    for (int i = 1; i < points.GetSize(); ++i) {
        const T_ZYR_POINT upper{baseX + scale * points[i - 1].dDisp, -points[i - 1].dDepth};
        AddLine(Displacement, upper, {baseX + scale * points[i].dDisp, -points[i].dDepth});
        AddLine(Displacement, {baseX, upper.y}, upper);
    }
}

void CZyrDrawBaseSoilPress::DrawCombinedDiagrams()
{
    // The signs grow with the number of storeys, but only between two and five slab thicknesses.
    const double size = std::clamp(m_map.wall.arrStory.GetSize(), 2, 5) * m_layout.slabThickness;
    const double level = -MiddleDepth(AboveFooting(SeismicPoints(m_map.seisTotal)));
    const auto drawSignBar = [&](int beforeDiagram, const T_ZYR_POINT& corner, const T_ZYR_POINT& opposite) {
        // With a size of 0.6 the sign's centre lies 0.75 to the left of the diagram's base line,
        // so a bar 0.6 long ends 0.45 before it.
        const T_ZYR_POINT centre{BaseLine(beforeDiagram) - 1.25 * size, level};
        AddRect(SignStroke, centre + corner * size, centre + opposite * size);
    };

    DrawStaticDiagram(BaseLine(0));
    drawSignBar(1, {-0.5, -0.1}, {0.5, 0.1}); // plus
    drawSignBar(1, {-0.1, 0.5}, {0.1, -0.5});
    // Displacement and seismic increment share the second base line, both at half width.
    DrawDisplacement(BaseLine(1), 0.5);
    DrawSeismicDiagram(m_map.seisInc, BaseLine(1), 0.5);
    drawSignBar(2, {-0.5, 0.3}, {0.5, 0.1}); // equals
    drawSignBar(2, {-0.5, -0.1}, {0.5, -0.3});
    DrawSeismicDiagram(m_map.seisTotal, BaseLine(2), 1);
}
