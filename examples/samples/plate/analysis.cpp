// A believable analysis of a rectangular plate under compression and bending, for the result pictures.

#include "samples/plate/analysis.h"

#include "framework/convert.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zyr::samples {

namespace {

// Serves as both the mesh spacing and the divisor in NodeAt. The width and height must be whole
// multiples of it, or the loops stop short of the far edges.
constexpr double kElementSize = 50;

using Beam = ZYRDRAW_RESULT_MODEL_BEAM;
using PlateForce = ZYRDRAW_RESULT_MODEL_PLATE_FORCE;

/// The moment across the plate, from -1 to 1: greatest at the faces of the member, none at the free edges.
double MomentShape(double position)
{
    // The squared sine is 0 at the centre and the edges, and the exponential pulls the centre down
    // to -0.4. Position 0.5 gives 1 - 0.02 = 0.98.
    const double wave = std::sin(std::numbers::pi * position);
    return wave * wave - 0.4 * std::exp(-12 * position * position);
}

double ShearShape(double position)
{
    // Odd about the centre and changing sign at 0.5: position 0.25 gives 0.875 and 0.75 gives
    // -0.625.
    return std::sin(2 * std::numbers::pi * position) * (1 - 0.5 * std::abs(position));
}

ZYRDRAW_BASEPLATE_RESULT_MAX1 LargestOf(const CArray<PlateForce>& forces, double (PlateForce::*values)[4])
{
    const auto peak = [values](const PlateForce& force) { return std::ranges::max(force.*values); };
    // A plate counts by its greatest signed corner value, so a large negative moment does not win.
    // The list must not be empty, because the iterator is dereferenced; the index returned counts
    // from 0.
    const auto largest = std::ranges::max_element(forces, {}, peak);
    return {largest - forces.begin(), Format(L"%.1f", peak(*largest))};
}

} // namespace

PlateAnalysis::PlateAnalysis(double width, double height) : m_width(width), m_height(height)
{
    // Nodes are added row by row from the lower left corner, which is the order NodeAt computes,
    // each with its reaction at the same index. A 500 x 400 plate gets 11 x 9 nodes.
    for (double y = -height / 2; y <= height / 2; y += kElementSize) {
        for (double x = -width / 2; x <= width / 2; x += kElementSize) {
            m_result.nodes.Add({.nNo = NodeAt(x, y), .x = x, .y = y});
            m_result.reactions.Add({std::max(0.0, 14 * Pressure(y) * (1 - std::pow(1.4 * x / width, 2)))});
        }
    }
    // The comparison is strict because a plate is named by its lower left corner. AddPlate reads
    // the stored nodes, so this loop comes second.
    for (double y = -height / 2; y < height / 2; y += kElementSize) {
        for (double x = -width / 2; x < width / 2; x += kElementSize)
            AddPlate(x, y);
    }
    m_result.firstMax = LargestOf(m_result.plateForces, &PlateForce::dMoment1);
    m_result.secondMax = LargestOf(m_result.plateForces, &PlateForce::dMoment2);
}

int PlateAnalysis::NodeAt(double x, double y) const
{
    // Numbers start at 1, so list indices are one less. On a 500 x 400 plate the origin gives 4 *
    // 11 + 5 + 1 = 50.
    const int nodesPerRow = Round(m_width / kElementSize) + 1;
    return Round((y + m_height / 2) / kElementSize) * nodesPerRow + Round((x + m_width / 2) / kElementSize) + 1;
}

/// 1 at the bottom edge, negative where the plate lifts off.
double PlateAnalysis::Pressure(double y) const
{
    // Passes through 0 at y = height / 8 and reaches -0.6 at the top edge.
    return 0.2 - 1.6 * y / m_height;
}

void PlateAnalysis::AddPlate(double left, double bottom)
{
    const double right = left + kElementSize;
    const double top = bottom + kElementSize;
    const ZYRDRAW_RESULT_MODEL_PLATE plate{
        {NodeAt(left, bottom), NodeAt(right, bottom), NodeAt(right, top), NodeAt(left, top)}};
    PlateForce force;
    for (int corner = 0; corner < 4; ++corner) {
        const ZYRDRAW_RESULT_MODEL_NODE& node = m_result.nodes[plate.nNode[corner] - 1];
        const double u = 2 * node.x / m_width;
        const double v = 2 * node.y / m_height;
        const double load = Pressure(node.y);
        force.dMoment1[corner] = 62 * load * MomentShape(u) * (1 - 0.5 * v * v);
        force.dMoment2[corner] = 115 * load * MomentShape(v) * (1 - 0.6 * u * u);
        force.dShear1[corner] = 340 * load * ShearShape(u) * (1 - 0.5 * v * v);
        force.dShear2[corner] = 520 * load * ShearShape(v) * (1 - 0.6 * u * u);
    }
    m_result.plates.Add(plate);
    m_result.plateForces.Add(force);
}

/// The member is a cantilever from its root under the pressure at its tip.
void PlateAnalysis::AddMember(const ZYRDRAW_POINT& root, const ZYRDRAW_POINT& tip, Beam::Kind kind)
{
    const int elements = Round(std::hypot(tip.x - root.x, tip.y - root.y) / kElementSize);
    const auto node = [&](double index) {
        return NodeAt(std::lerp(root.x, tip.x, index / elements), std::lerp(root.y, tip.y, index / elements));
    };
    for (int i = 0; i < elements; ++i) {
        ZYRDRAW_BASEPLATE_RESULT_BEAM forces;
        // Inner stations appear twice, so the eight values form four pairs of start and end per
        // element.
        for (const double station : {0.0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1.0}) {
            // Falls from 1 at the root to 0 at the tip over the whole member: with 6 elements, the
            // middle of the third gives 1 - 2.5 / 6 = 0.58.
            const double toTip = 1 - (i + station) / elements;
            forces.shear.Add(180 * Pressure(tip.y) * toTip);
            forces.moment.Add(13.5 * Pressure(tip.y) * toTip * toTip);
        }
        m_result.beams.Add({node(i), node(i + 1), kind});
        m_result.beamForces.Add(forces);
    }
}

void PlateAnalysis::AddHSection(double depth, double width)
{
    AddMember({0, -depth / 2}, {0, depth / 2}, Beam::Column1);
    for (const double y : {-depth / 2, depth / 2})
        AddMember({-width / 2, y}, {width / 2, y}, Beam::Column2);
}

void PlateAnalysis::AddAnchor(const ZYRDRAW_POINT& position)
{
    const int index = NodeAt(position.x, position.y) - 1;
    m_result.nodes[index].bSupport = true;
    m_result.nodes[index].nKind = ZYRDRAW_RESULT_MODEL_NODE::Anchor;
    // Where the pressure is negative the constructor stored 0, which the anchor replaces with a
    // negative pull; elsewhere the bearing value stays. At (250, 250) on a 600 x 600 plate the
    // pull is 160 * -0.467 * 1.167 = -87.
    if (Pressure(position.y) < 0)
        m_result.reactions[index].value = 160 * Pressure(position.y) * (1 + 0.4 * position.x / m_width);
}

} // namespace zyr::samples
