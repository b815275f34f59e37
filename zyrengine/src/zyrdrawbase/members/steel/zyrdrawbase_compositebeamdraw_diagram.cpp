// The composite beam: its internal forces, from the host's results or as a schematic.

#include "zyrdrawbase/members/steel/zyrdrawbase_compositebeamdraw.h"

#include "base/qsortd.h"
#include "zyrdrawbase/members/steel/composite_beam_keys.h"
#include "zyrdrawbase/members/steel/steel_shapes.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::composite_beam;
using namespace zyr::steel_member;

namespace {

// Draws the internal forces as horizontal arrows whose heads lie on the beam's centre line,
// compression reaching right and tension left. GetDiagramData chooses between the host's forces,
// given a scale, and a made-up linear distribution when the host has none. DrawDiagram walks the
// resulting list: an entry with zero force marks the neutral axis and goes to DrawCentroid, the
// others go to DrawDiagramForce. Positions in the list count from the centre of the steel beam.
bool IsExistDiagramData(const ZYRDRAW_COMPBEAM_DIAGRAM& diagram)
{
    return std::ranges::any_of(diagram.arrForce, [](const auto& force) { return !IsZero(force.dForce); });
}

/// The host's forces, scaled so that the largest is three quarters of the beam's depth long.
ZYRDRAW_COMPBEAM_DIAGRAM GetDiagramDataFromRes(const ZYRDRAW_SECT_COMPOSITEBEAM& beam)
{
    constexpr double kScaleOfSmallForces = 99.99;
    const double depth = std::abs(ISection(beam.sectBeam.dDim).depth);
    double largest = 0;
    for (const ZYRDRAW_COMPBEAM_FORC& force : beam.diagram.arrForce)
        largest = std::max(largest, std::abs(force.dForce));

    ZYRDRAW_COMPBEAM_DIAGRAM diagram = beam.diagram;
    // With depth 400 and a largest force of 800 the scale is 0.375, so that arrow is 300 long.
    // Below 1.0 the division could blow up, so a fixed factor takes over, or zero for a beam
    // shallower than 1.
    if (largest >= 1.0)
        diagram.dScale = 0.75 * (depth / largest);
    else
        diagram.dScale = depth >= 1.0 ? 0.75 * kScaleOfSmallForces : 0;
    return diagram;
}

CArray<double> Ascending(CArray<double> levels)
{
    CQSortD::QSortDbl(levels);
    return levels;
}

/// Forces, given as lengths, of a linear distribution. Levels are measured from the underside of the beam.
ZYRDRAW_COMPBEAM_DIAGRAM GetDiagramDataNoneRes(const ZYRDRAW_SECT_COMPOSITEBEAM& beam)
{
    const ISection steel(beam.sectBeam.dDim);
    const ZYRDRAW_COMPBEAM_SLAB& slab = beam.slab;
    const double slabMiddle = steel.depth + slab.dThk / 2;
    const double topBars = steel.depth + slab.dThk - slab.barTop.dCover;
    // The two end points of the straight distribution; x is the force and y the level. Compression
    // is positive, so the lower point lies left of zero.
    const T_ZYR_POINT top{0.4 * steel.depth, slab.bRebar ? topBars - slab.barTop.dDia / 2 : slabMiddle};
    const T_ZYR_POINT bottom{-0.38 * steel.depth, steel.flange / 2};
    T_ZYR_POINT crossing;
    // The neutral axis is where the distribution meets the vertical line x = 0. For depth 400,
    // flange 16 and a slab of 150 without bars, the points (160, 475) and (-152, 8) put it at
    // about 235.5.
    CZyrMathFunc::mathIntersectLine2D({0, bottom.y}, {0, top.y}, bottom, top, crossing);
    const double axis = crossing.y;

    CArray<double> compressed{slabMiddle, steel.depth - steel.flange / 2, (axis + steel.depth) / 2};
    if (slab.bRebar)
        compressed.Append({topBars, steel.depth + slab.barBottom.dCover});

    ZYRDRAW_COMPBEAM_DIAGRAM diagram;
    // Each force is read off the line in proportion to its distance from the axis. In that example
    // the top flange's middle, level 392, gets about 104.5. Subtracting Top() moves the level from
    // the beam's underside to its centre, here 192.
    for (const double level : Ascending(compressed))
        diagram.arrForce.Add({level - steel.Top(), top.x * Ratio(level - axis, top.y - axis)});
    // The zero force is the signal by which DrawDiagram recognises the axis.
    diagram.arrForce.Add({axis - steel.Top(), 0});
    for (const double level : Ascending({axis / 2, bottom.y}))
        diagram.arrForce.Add({level - steel.Top(), bottom.x * Ratio(axis - level, axis)});
    return diagram;
}

struct WorkingDiagram {
    ZYRDRAW_COMPBEAM_DIAGRAM diagram;
    bool isSchematic = false;
};

WorkingDiagram GetDiagramData(const ZYRDRAW_SECT_COMPOSITEBEAM& beam)
{
    if (IsExistDiagramData(beam.diagram))
        return {GetDiagramDataFromRes(beam), false};
    return {GetDiagramDataNoneRes(beam), true};
}

} // namespace

void CZyrDrawBase_CompositeBeamDraw::DrawDiagram()
{
    // Forces are numbered by sign in list order, so the sorting of the schematic levels decides
    // which one is C1 or T1.
    const auto [diagram, isSchematic] = GetDiagramData(m_beam);
    int compressions = 0;
    int tensions = 0;
    for (const ZYRDRAW_COMPBEAM_FORC& force : diagram.arrForce) {
        if (IsZero(force.dForce)) {
            DrawCentroid(force, diagram.arrForce, diagram.dScale);
            continue;
        }
        const CString label = force.dForce > 0 ? Format(L" C%d ", ++compressions) : Format(L" T%d ", ++tensions);
        DrawDiagramForce(force, diagram.strUnit, diagram.dScale, label, isSchematic);
    }
}

void CZyrDrawBase_CompositeBeamDraw::DrawDiagramForce(const ZYRDRAW_COMPBEAM_FORC& force, const CString& unit,
                                                      double scale, const CString& label, bool schematic)
{
    const bool isCompression = force.dForce > 0;
    const DrawKey key = isCompression ? Compression : Tension;
    const T_ZYR_POINT tip{0, force.dPos};
    const T_ZYR_POINT tail{scale * force.dForce, force.dPos};
    // Both barbs point back towards the tail, so the sign of x follows the force. A slab of 200
    // gives 35 along the arrow and 15 across it.
    const T_ZYR_POINT barb = T_ZYR_POINT{isCompression ? 0.175 : -0.175, 0.075} * m_beam.slab.dThk;
    DrawLine({tip + barb, tip, tip + T_ZYR_POINT{barb.x, -barb.y}}, key);
    DrawLine(tip, tail, key);
    // A schematic shows numbered names, since its values are mere lengths. Real forces show value
    // and unit without a space between them.
    DrawMessage(schematic ? label : Format(L"%g%s", force.dForce, unit), tail,
                isCompression ? CompressionLabel : TensionLabel);
}

void CZyrDrawBase_CompositeBeamDraw::DrawCentroid(const ZYRDRAW_COMPBEAM_FORC& axis,
                                                  const CArray<ZYRDRAW_COMPBEAM_FORC>& forces, double scale)
{
    if (forces.GetSize() < 2)
        return;
    // The axis line spans from the tail of the strongest tension to that of the strongest
    // compression. When all forces share one sign it covers just their range.
    const auto [least, greatest] = std::ranges::minmax(forces, {}, &ZYRDRAW_COMPBEAM_FORC::dForce);
    DrawLine(scale * least.dForce, axis.dPos, scale * greatest.dForce, axis.dPos, NeutralAxis);

    // Without host results the axis is part of the schematic, so its height is dimensioned in
    // debug mode alone.
    if (IsDebugMode() || IsExistDiagramData(m_beam.diagram)) {
        const ISection steel(m_beam.sectBeam.dDim);
        DrawDimension(1.25 * steel.width, -steel.Top(), 1.25 * steel.width, axis.dPos, true, AxisHeight);
    }
}
