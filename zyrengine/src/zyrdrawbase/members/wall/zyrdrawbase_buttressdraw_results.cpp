// The moments and shears of a buttress wall's counterforts, in the coordinates of the analysis model.

#include "framework/convert.h"
#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/members/wall/buttress_parts.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::buttress;
using namespace zyr::earth_wall;

namespace {

/// The distinct values of one coordinate of the nodes, in the order in which they first occur.
struct NodeLines {
    CArray<double> positions;
    // Both limits stay 0 when there are no nodes.
    double min = 0;
    double max = 0;

    // The member pointer lets one constructor serve both directions: DrawResults passes x for the
    // columns and y for the rows.
    NodeLines(const CArray<ZYRDRAW_RESULT_MODEL_NODE>& nodes, double ZYRDRAW_RESULT_MODEL_NODE::*coordinate)
    {
        for (const ZYRDRAW_RESULT_MODEL_NODE& node : nodes) {
            if (!CZyrDrawBase_Common::IsExistPosition(positions, node.*coordinate))
                positions.Add(node.*coordinate);
        }
        if (!positions.IsEmpty()) {
            min = std::ranges::min(positions);
            max = std::ranges::max(positions);
        }
    }
};

/// The force diagram's width for a unit force.
double ForceScale(const CArray<ZYRDRAW_RESULT_MODEL_BEAM_FORCE>& forces, bool isShear, double widthOfPeak)
{
    double peak = 0;
    for (const ZYRDRAW_RESULT_MODEL_BEAM_FORCE& force : forces) {
        const auto [start, end] = EndForces(force, isShear);
        // The sign is dropped, so the widest point of the diagram is exactly widthOfPeak to
        // whichever side it points. A peak of 200 and a width of 3 give a scale of 0.015.
        peak = std::max({peak, std::abs(start), std::abs(end)});
    }
    // With no force at all the scale is 0, which avoids a division by zero and lets the curve fall
    // onto the counterfort's axis.
    return peak > 0 ? widthOfPeak / peak : 0;
}

// The x value is the length of the symbol's base and y its depth. DrawFloorSupport swaps the two,
// because its symbol lies on its side.
T_ZYR_POINT SupportSize(const ZYRDRAW_BUTTRESS& wall)
{
    return {0.25 * wall.dEndLength, wall.dFootHeight / 6};
}

} // namespace

// The values that the drawing steps of one DrawResults call share, so that they are worked out
// once. The model is held by reference and must outlive the diagram.
struct CZyrDrawBase_ButtressDraw::Diagram {
    const Model& model;
    bool isShear;
    CArray<double> levels;
    double footLevel;
    double scale;
    NodeLines columns;
    NodeLines rows;
};

// Works out the shared values first, then adds mesh, grid, supports, forces and design values in
// that order. The grid and the supports do not depend on an option.
void CZyrDrawBase_ButtressDraw::DrawResults(const Model& model, const CArray<Story>& stories, bool isShear)
{
    // The foot level is the last entry of arrY, and DrawGrid reads both ends of arrX, so neither
    // may be empty.
    if (model.arrX.IsEmpty() || model.arrY.IsEmpty())
        return;
    // The largest force reaches across half of the wider outer span: spans of 4 and 6 give a width
    // of 3.
    const double widthOfPeak = 0.5 * std::max(m_wall.dSpanL, m_wall.dSpanR);
    // The model's arrY counts downwards while the drawing counts upwards, so a last entry of 9
    // puts the foot at -9. The levels start at dTopLevel, which makes the ground y = 0 here,
    // unlike in the elevation.
    const Diagram diagram{.model = model,
                          .isShear = isShear,
                          .levels = FloorLevels(m_wall.soil.dTopLevel, stories),
                          .footLevel = -model.arrY.GetLast(),
                          .scale = ForceScale(model.arrBeamForce, isShear, widthOfPeak),
                          .columns = {model.arrNode, &ZYRDRAW_RESULT_MODEL_NODE::x},
                          .rows = {model.arrNode, &ZYRDRAW_RESULT_MODEL_NODE::y}};
    if (m_wall.option.bMesh)
        DrawMesh(diagram);
    DrawGrid(diagram);
    DrawSupports(diagram);
    // Forces and beams are matched by index, so the diagram is left out unless both arrays have
    // the same size.
    if (m_wall.option.bDiagram && model.arrBeamForce.GetSize() == model.arrBeam.GetSize())
        DrawForces(diagram);
    if (m_wall.option.bDesignValue)
        DrawDesignValues(diagram);
}

void CZyrDrawBase_ButtressDraw::DrawMesh(const Diagram& diagram)
{
    for (const double x : diagram.columns.positions)
        AddLine(MeshLine, {x, diagram.rows.min}, {x, diagram.rows.max});
    for (const double y : diagram.rows.positions)
        AddLine(MeshLine, {diagram.columns.min, y}, {diagram.columns.max, y});
}

void CZyrDrawBase_ButtressDraw::DrawGrid(const Diagram& diagram)
{
    const CArray<double>& gridX = diagram.model.arrX;
    for (const double x : gridX)
        AddLine(Outline, {x, diagram.footLevel}, {x, diagram.levels[0]});
    for (const double y : diagram.model.arrY)
        AddLine(CZyrDrawBase_Common::IsExistPosition(diagram.levels, y) ? FloorGrid : Outline, {gridX.GetLast(), -y},
                {gridX[0], -y});
}

// The inner counterforts stand at x = 0 and x = dSpanM; the outer ones are found at the first and
// last node columns. A span of zero leaves out the supports that belong to it.
void CZyrDrawBase_ButtressDraw::DrawSupports(const Diagram& diagram)
{
    if (m_wall.dSpanL > 0)
        DrawSupportLine(diagram.columns.min, diagram.levels);
    if (m_wall.dSpanM > 0) {
        DrawSupportLine(0, diagram.levels);
        DrawSupportLine(m_wall.dSpanM, diagram.levels);
    }
    if (m_wall.dSpanR > 0)
        DrawSupportLine(diagram.columns.max, diagram.levels);
}

// The first and last levels get the wall's own end supports, and the levels between them a floor
// support. Levels 0, -3 and -7 give one of each. The last argument makes the top symbol grow
// upwards and the bottom one downwards.
void CZyrDrawBase_ButtressDraw::DrawSupportLine(double x, const CArray<double>& levels)
{
    DrawEndSupport({x, levels[0]}, m_wall.nTopSupport, +1);
    for (int i = 1; i < levels.GetUpperBound(); ++i)
        DrawFloorSupport({x, levels[i]});
    // A single level already has its top support, so it gets no second symbol.
    if (levels.GetSize() > 1)
        DrawEndSupport({x, levels.GetLast()}, m_wall.nBottomSupport, -1);
}

void CZyrDrawBase_ButtressDraw::DrawEndSupport(const T_ZYR_POINT& point, WallEdgeSupport support, double outward)
{
    constexpr int kStrokes = 5;
    const T_ZYR_POINT size = SupportSize(m_wall);
    const double left = point.x - size.x / 2;
    const double right = point.x + size.x / 2;
    const double base = point.y + outward * size.y;
    if (support == WallEdgeSupport::Fixed) {
        // Each stroke slants back by one pitch: a width of 0.5 gives a pitch of 0.1, and the first
        // stroke runs from left + 0.05 at the edge to left - 0.05 at the base.
        const double pitch = size.x / kStrokes;
        AddLine(Outline, {left, point.y}, {right, point.y});
        for (int i = 0; i < kStrokes; ++i)
            AddLine(Outline, {left + (i + 0.5) * pitch, point.y}, {left + (i - 0.5) * pitch, base});
    } else if (support == WallEdgeSupport::Pinned || support == WallEdgeSupport::PartlyFixed) {
        AddPolygon(support == WallEdgeSupport::Pinned ? HollowSupport : ShadedSupport,
                   {point, {left, base}, {right, base}});
    }
}

void CZyrDrawBase_ButtressDraw::DrawFloorSupport(const T_ZYR_POINT& point)
{
    const T_ZYR_POINT size = SupportSize(m_wall);
    const T_ZYR_POINT upper{point.x + size.y, point.y + size.x / 2};
    const T_ZYR_POINT lower{upper.x, point.y - size.x / 2};
    AddLine(Outline, point, upper);
    AddLine(Outline, point, lower);
    AddLine(ShadedSupport, lower, upper);
}

void CZyrDrawBase_ButtressDraw::DrawForces(const Diagram& diagram)
{
    const Model& model = diagram.model;
    T_ZYR_POINT previous;
    for (int i = 0; i < model.arrBeam.GetSize(); ++i) {
        const auto [forceI, forceJ] = EndForces(model.arrBeamForce[i], diagram.isShear);
        const T_ZYR_POINT nodeI = NodePoint(model.arrNode, model.arrBeam[i].nNodeI);
        const T_ZYR_POINT nodeJ = NodePoint(model.arrNode, model.arrBeam[i].nNodeJ);
        const T_ZYR_POINT start{nodeI.x + diagram.scale * forceI, nodeI.y};
        const T_ZYR_POINT end{nodeJ.x + diagram.scale * forceJ, nodeJ.y};

        // A beam that starts at the top level opens a new counterfort: a line joins the axis to
        // its first value, and previous moves onto the axis so that nothing is joined to the
        // counterfort before. This needs the beams listed downwards, one counterfort after
        // another, and node heights that equal the levels exactly.
        if (i == 0 || nodeI.y == diagram.levels[0]) {
            AddLine(Force, nodeI, start);
            previous = nodeI;
        } else if (nodeJ.y == diagram.footLevel) {
            AddLine(Force, end, nodeJ);
        }
        // Only shears are joined across beams: an end value of -40 followed by a start value of 60
        // gives a level line between the two. A previous point at the foot belongs to a finished
        // counterfort and is not joined.
        if (diagram.isShear && i > 0 && previous.y != diagram.footLevel)
            AddLine(Force, previous, start); // the step at a load or a support
        AddLine(Force, start, end);
        previous = end;
    }
}

// The arrays are not numbered from left to right: arrDesign3 is the left outer counterfort,
// arrDesign1 and arrDesign2 the inner ones and arrDesign4 the right outer one.
void CZyrDrawBase_ButtressDraw::DrawDesignValues(const Diagram& diagram)
{
    const auto drawCounterfort = [&](const CArray<ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE>& stories, double x) {
        for (const ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE& story : stories) {
            DrawDesignValue(diagram, story.top, x, true);
            DrawDesignValue(diagram, story.middle, x, false);
            DrawDesignValue(diagram, story.bottom, x, true);
        }
    };
    if (m_wall.dSpanL > 0)
        drawCounterfort(diagram.model.arrDesign3, diagram.columns.min);
    drawCounterfort(diagram.model.arrDesign1, 0);
    drawCounterfort(diagram.model.arrDesign2, m_wall.dSpanM);
    if (m_wall.dSpanR > 0)
        drawCounterfort(diagram.model.arrDesign4, diagram.columns.max);
}

void CZyrDrawBase_ButtressDraw::DrawDesignValue(const Diagram& diagram,
                                                const ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE_UNIT& forces, double x,
                                                bool atFloor)
{
    const Model& model = diagram.model;
    const ZYRDRAW_RESULT_MODEL_BEAM& beam = model.arrBeam[Saturate(diagram.isShear ? forces.nBeamVu : forces.nBeamMu)];
    // Node numbers count from 1, so a smaller number means there is no node to place the text at.
    if (beam.nNodeI < 1 || beam.nNodeJ < 1)
        return;

    const double value = diagram.isShear ? forces.dVu : forces.dMu;
    const CString text = Format(diagram.isShear ? L"Vu=%s" : L"Mu=%s", FormatNum(value));
    // The text follows the curve's edge: at a scale of 0.015 a value of -80 lies 1.2 to the left
    // of the axis. Its height is the middle of the beam.
    const double edge = x + diagram.scale * value;
    const double y = (NodePoint(model.arrNode, beam.nNodeI).y + NodePoint(model.arrNode, beam.nNodeJ).y) / 2;
    const double gap = m_wall.dSlabThick / 2;
    // Moments at a floor are written to the right of the edge whatever their sign. Other values
    // stand on the side to which the curve points, with zero on the left.
    if (atFloor && !diagram.isShear)
        AddText(ValueOnRight, text, {edge + std::abs(gap), y});
    else if (value > 0)
        AddText(ValueOnRight, text, {edge + gap, y});
    else
        AddText(ValueOnLeft, text, {edge - gap, y});
}
