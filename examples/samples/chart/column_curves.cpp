// The strength of the sample column, by strain compatibility over a grid of fibres.

#include "samples/chart/column_curves.h"

#include "zyrdrawbase/frame/drawing_aids.h"

#include <algorithm>
#include <cmath>

namespace zyr::samples {
namespace {

// Computes the column's strength by giving each concrete fibre and bar a strain proportional to
// its distance from the neutral axis, and summing the resulting forces and moments. Bend does this
// for one position of the axis, AtCrushing picks the curvature that brings the extreme corner to
// its crushing strain, and FindDepth searches for the axis that meets a condition. Strength turns
// such a state into a curve point, which holds nominal values beside their reduction factor. The
// public functions string these points into curves and add the loads and capacities to be drawn.
constexpr double kSide = 500;
constexpr double kBarOffset = 187.5;
constexpr double kBarArea = 491;
constexpr double kConcreteStress = 0.85 * 30;
constexpr double kPeakStrain = 0.002;
constexpr double kCrushingStrain = 0.003;
constexpr double kYieldStress = 400;
constexpr double kYieldStrain = 0.002;
constexpr int kFibres = 40; // along each side
constexpr double kNeutralAxisAngle = 15;

/// The neutral axis lies `depth` below the most compressed corner and is turned from the y axis by `angle` degrees.
SectionState Bend(double curvature, double depth, double angle)
{
    const T_ZYR_POINT up = Rotated({0, 1}, -angle);
    // Distances are measured along `up` from the centre. The extreme corner lies at 250 for an
    // angle of 0 and at about 306 for 15 degrees, so at 0 a depth of 100 puts the axis at 150.
    const double axis = (std::abs(up.x) + std::abs(up.y)) * kSide / 2 - depth;
    SectionState state{.curvature = curvature, .depth = depth, .concreteStrain = curvature * depth};
    const auto addMoments = [&state](const T_ZYR_POINT& place, double force) {
        state.momentY += force * place.y;
        state.momentZ += force * place.x;
    };

    constexpr double kFibreSide = kSide / kFibres;
    for (int row = 0; row < kFibres; ++row) {
        for (int column = 0; column < kFibres; ++column) {
            const T_ZYR_POINT place{(column + 0.5) * kFibreSide - kSide / 2, (row + 0.5) * kFibreSide - kSide / 2};
            // The clamp gives fibres in tension no stress and holds the stress constant past the
            // peak strain. In between it follows a parabola: a strain of 0.001 gives a rise of 0.5
            // and 0.75 of the full stress.
            const double rise = std::clamp(curvature * (Dot(place, up) - axis) / kPeakStrain, 0.0, 1.0);
            const double force = kConcreteStress * rise * (2 - rise) * kFibreSide * kFibreSide;
            state.concreteForce += force;
            addMoments(place, force);
        }
    }
    // Each side supplies three of its four bars, at -187.5, -62.5 and 62.5. The one at 187.5 is a
    // corner that the neighbouring side supplies, so no corner is counted twice.
    for (const double side : {0, 90, 180, 270}) {
        for (const double along : {-kBarOffset, -kBarOffset / 3, kBarOffset / 3}) {
            const T_ZYR_POINT place = Rotated({along, kBarOffset}, side);
            const double strain = curvature * (Dot(place, up) - axis);
            const double force = kYieldStress * kBarArea * std::clamp(strain / kYieldStrain, -1.0, 1.0);
            (force > 0 ? state.steelCompression : state.steelTension) += std::abs(force);
            // Tension is negative in `strain`, hence the sign. The result stays 0 while every bar
            // is compressed.
            state.steelStrain = std::max(state.steelStrain, -strain);
            addMoments(place, force);
        }
    }
    return state;
}

SectionState AtCrushing(double depth, double angle = kNeutralAxisAngle)
{
    // The depth must be above 0, as it divides the strain.
    return Bend(kCrushingStrain / depth, depth, angle);
}

/// The shallowest neutral axis that is deep enough, by bisection.
template <class Test>
double FindDepth(const Test& isDeepEnough)
{
    // The test must change from false to true once as the depth grows. Halving 4000 down to 0.05
    // takes 17 steps, and 0 itself is never tried. If no trial passes, the result is the upper
    // limit, 4000.
    double shallow = 0;
    double deep = 8 * kSide;
    while (deep - shallow > 0.05) {
        const double middle = (shallow + deep) / 2;
        (isDeepEnough(middle) ? deep : shallow) = middle;
    }
    return deep;
}

ZYRDRAW_PMCURVE_UNIT Strength(const SectionState& state)
{
    // The factor rises from 0.65 at a steel strain of 0.002 to 0.85 at 0.005; a strain of 0.0035
    // gives 0.75.
    const double ductility = std::clamp((state.steelStrain - kYieldStrain) / 0.003, 0.0, 1.0);
    return {.dPhi = 0.65 + 0.2 * ductility,
            .dPn = state.AxialForce(),
            .dMn = std::hypot(state.momentY, state.momentZ),
            .dMny = state.momentY,
            .dMnz = state.momentZ};
}

ZYRDRAW_PMCURVE_UNIT StrengthAtEccentricity(double eccentricity)
{
    return Strength(AtCrushing(FindDepth([&](double depth) {
        const ZYRDRAW_PMCURVE_UNIT point = Strength(AtCrushing(depth));
        // A deeper axis lowers the ratio of moment to force. Comparing products instead of
        // dividing keeps the test valid where the force is zero, and a net tension fails it, which
        // sends the search deeper.
        return point.dPn * eccentricity > point.dMn;
    })));
}

ZYRDRAW_PMCURVE_D InDisplayUnits()
{
    return {.dForceFactor = 1e-3,
            .dMomentFactor = 1e-6,
            .strLenUnit = L"mm",
            .strForceUnit = L"kN",
            .strMomentUnit = L"kN·m",
            .dRho = 12 * kBarArea / (kSide * kSide)};
}

void SetCapacity(ZYRDRAW_PMCURVE_D& curve, const ZYRDRAW_PMCURVE_UNIT& point, double utilisation)
{
    // Capacity is the reduced strength, and the load is the same share of each of its components,
    // so both lie on one ray from the origin.
    curve.dPhiPn = point.dPhi * point.dPn;
    curve.dPhiMn = point.dPhi * point.dMn;
    curve.dPhiMny = point.dPhi * point.dMny;
    curve.dPhiMnz = point.dPhi * point.dMnz;
    curve.dPu = utilisation * curve.dPhiPn;
    curve.dMu = utilisation * curve.dPhiMn;
    curve.dDirY = utilisation * curve.dPhiMny;
    curve.dDirZ = utilisation * curve.dPhiMnz;
}

} // namespace

ZYRDRAW_PMCURVE_D ColumnInteraction(double utilisation)
{
    ZYRDRAW_PMCURVE_D curve = InDisplayUnits();
    // The depths must run from deep to shallow: the first is practically pure compression and the
    // last practically pure tension. Each point takes the current count as its key, giving 0 to
    // 18.
    for (const double depth : {1e5, 1100., 850., 720., 630., 560., 500., 450., 405., 360., 320., 285., 250., 215., 180.,
                               145., 110., 70., 0.01})
        curve.curvePoints.SetAt(curve.curvePoints.GetCount(), Strength(AtCrushing(depth)));
    curve.dNAAngle = Radians(kNeutralAxisAngle);
    // This relies on key 0 being the point of pure compression.
    curve.dPhiPnMax = 0.8 * curve.curvePoints[0].dPhi * curve.curvePoints[0].dPn;
    SetCapacity(curve, StrengthAtEccentricity(90), utilisation);

    curve.dEmin = 15 + 0.03 * kSide;
    const ZYRDRAW_PMCURVE_UNIT nearlyAxial = StrengthAtEccentricity(curve.dEmin);
    curve.dPemin = nearlyAxial.dPhi * nearlyAxial.dPn;
    curve.dMemin = nearlyAxial.dPhi * nearlyAxial.dMn;

    // The strain of the outermost bar falls as the axis deepens, so the search stops where that
    // bar just reaches yield.
    const ZYRDRAW_PMCURVE_UNIT balance =
        Strength(AtCrushing(FindDepth([](double depth) { return AtCrushing(depth).steelStrain < kYieldStrain; })));
    curve.dPb = balance.dPhi * balance.dPn;
    curve.dMb = balance.dPhi * balance.dMn;
    curve.dEb = balance.dMn / balance.dPn;
    return curve;
}

ZYRDRAW_PMCURVE_D ColumnInteractionWithNamedLoads()
{
    ZYRDRAW_PMCURVE_D curve = ColumnInteraction();
    curve.nKind = PMNamedLoadsInRange;
    curve.loadPoints = {{3400e3, 90e6, L"1.2D+1.6L"},
                        {2500e3, 230e6, L"1.2D+L+W"},
                        {600e3, 330e6, L"0.9D+E"},
                        {-600e3, 140e6, L"0.9D-E"}};
    return curve;
}

ZYRDRAW_PMCURVE_D ColumnSignedInteraction()
{
    ZYRDRAW_PMCURVE_D curve = ColumnInteraction();
    // The old points are moved out first, so that none of their keys, which start at 0, is left
    // among the new ones.
    const auto oneSide = std::exchange(curve.curvePoints, {});
    const int lastKey = 2 * oneSide.GetCount() - 1;
    for (const auto& [key, point] : oneSide) {
        // With 19 points the last key is 37: point 0 goes to 37 mirrored and to 1 as it is. Both
        // writes of point 18 meet at key 19, where the unmirrored one stays.
        curve.curvePoints[lastKey - key] = {point.dPhi, point.dPn, point.dMn, -point.dMny, -point.dMnz};
        curve.curvePoints[1 + key] = point;
    }
    return curve;
}

ZYRDRAW_PMCURVE_D ColumnBiaxialInteraction()
{
    ZYRDRAW_PMCURVE_D curve = InDisplayUnits();
    constexpr int kSteps = 24;
    for (int key = 0; key <= kSteps; ++key) {
        // Steps of 15 degrees; key 24 repeats the direction of key 0 and so closes the curve.
        const double angle = 360.0 * key / kSteps;
        const double depth = FindDepth([&](double trial) { return AtCrushing(trial, angle).AxialForce() > 2000e3; });
        curve.curvePoints[key] = Strength(AtCrushing(depth, angle));
    }
    SetCapacity(curve, curve.curvePoints[4], 0.7);
    // Both axes of this diagram are moments, so the load's My and Mz replace the force and moment
    // that SetCapacity has just stored.
    curve.dPu = curve.dDirY;
    curve.dMu = curve.dDirZ;
    return curve;
}

ZYRDRAW_CLUSTER ColumnCheckRatios()
{
    return {.dHeight = 400,
            .dLabelWidth = 575,
            .items = {{.strLabel1 = L"Axial force, P_u", .dRatio = 0.72},
                      {.strLabel1 = L"Moment about y, M_uy", .dRatio = 0.86},
                      {.strLabel1 = L"Moment about z, M_uz", .dRatio = 0.41},
                      {.strLabel1 = L"Shear along y, V_uy", .dRatio = 1.14},
                      {.bShowBar = false, .strLabel1 = L"Torsion (negligible)"},
                      {.strLabel1 = L"Reinforcement ratio", .dRatio = 0.3},
                      {.strLabel1 = L"Hoop spacing", .dRatio = 1.33, .nKind = ZYRDRAW_CLUSTER_ITEM::kSecondaryKind}}};
}

SectionState ColumnAtCurvature(double curvature, double axialForce)
{
    // The curvature must be positive: at 0 no depth gives any force, and a compressive load would
    // leave the search at its upper limit.
    const double depth = FindDepth([&](double trial) { return Bend(curvature, trial, 0).AxialForce() > axialForce; });
    return Bend(curvature, depth, 0);
}

} // namespace zyr::samples
