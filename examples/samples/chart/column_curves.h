// The strength of one column, for the charts and the sample report: 500 x 500 with 12 bars of 25 mm, concrete of
// 30 MPa and steel of 400 MPa. Values are in newtons and millimetres, and are shown in kN, kN·m and mm.

#pragma once

#include "zyrdrawbase/records/cluster.h"
#include "zyrdrawbase/records/pm_curve.h"

namespace zyr::samples {

/// The P-M curve, keyed from 0, under a load that uses the given part of the capacity.
ZYRDRAW_PMCURVE_D ColumnInteraction(double utilisation = 0.72);
/// The same with four named load combinations.
ZYRDRAW_PMCURVE_D ColumnInteractionWithNamedLoads();
/// Both sides of the curve, keyed from 1, from pure compression round to pure compression.
ZYRDRAW_PMCURVE_D ColumnSignedInteraction();
/// The closed M-M curve under 2000 kN, keyed from 0.
ZYRDRAW_PMCURVE_D ColumnBiaxialInteraction();

/// The column's check ratios, two of them over the limit.
ZYRDRAW_CLUSTER ColumnCheckRatios();

/// The section in equilibrium with an axial force. Compression is positive.
struct SectionState {
    double curvature = 0;
    double depth = 0; ///< of the neutral axis
    double concreteStrain = 0;
    double steelStrain = 0; ///< of the bar furthest in tension, positive
    double concreteForce = 0;
    double steelCompression = 0;
    double steelTension = 0;
    double momentY = 0;
    double momentZ = 0;

    double AxialForce() const { return concreteForce + steelCompression - steelTension; }
};

/// Bent about y.
SectionState ColumnAtCurvature(double curvature, double axialForce);

} // namespace zyr::samples
