// The interaction curve of a section with its loads, as the P-M and M-M diagrams and the reports take it.

#pragma once

#include "framework/array.h"
#include "framework/cstring.h"
#include "framework/map.h"

/// The frame of an exported P-M picture and its table. Any other value gives the A4 frame without a table.
enum class enPMTable : int {
    None = 0,         ///< 105 x 74.25 mm
    ResultsBelow = 1, ///< A4 upright; capacities and loads under the plot
    PointsBeside = 2, ///< 210 x 118.8 mm; every second point of the design curve right of the plot
};

namespace zyr {

/// Values of a P-M record's `nKind`. Any other value means the one load `dPu`, `dMu`.
enum PMLoadKind : int {
    PMNamedLoads = 99998,        ///< the loads are `loadPoints`
    PMNamedLoadsInRange = 99999, ///< the same, and the axes reach out to them
};

constexpr bool HasNamedLoads(int kind)
{
    return kind == PMNamedLoads || kind == PMNamedLoadsInRange;
}

} // namespace zyr

/// One point of an interaction curve. Compression is positive.
struct ZYRDRAW_PMCURVE_UNIT {
    double dPhi = 0; ///< strength reduction factor
    double dPn = 0;  ///< nominal axial strength
    double dMn = 0;  ///< nominal moment strength
    double dMny = 0; ///< its component about y
    double dMnz = 0; ///< its component about z
};

/// A named load.
struct ZYRDRAW_PMCURVE_UNIT2 {
    double dP = 0;
    double dM = 0;
    CString strName;
};

/// Forces, moments and lengths are in any units; each is printed times its factor.
struct ZYRDRAW_PMCURVE_D {
    int nKind = 0;        ///< see zyr::PMLoadKind; only the Hlx layout reads it
    double dPu = 0;       ///< axial load; in an M-M diagram the moment about y
    double dMu = 0;       ///< moment load; in an M-M diagram the moment about z
    double dDirY = 0;     ///< the load's moment about y
    double dDirZ = 0;     ///< and about z
    double dPhiPn = 0;    ///< design capacity where the load path meets the design curve
    double dPhiMn = 0;    ///< the moment of that point
    double dPhiMny = 0;   ///< its component about y
    double dPhiMnz = 0;   ///< its component about z
    double dPhiPnMax = 0; ///< maximum design axial force
    double dPemin = 0;    ///< axial force at the minimum eccentricity
    double dMemin = 0;    ///< moment at the minimum eccentricity
    double dEmin = 0;     ///< the minimum eccentricity
    double dPb = 0;       ///< axial force of the balance point
    double dMb = 0;       ///< its moment
    double dEb = 0;       ///< its eccentricity
    double dNAAngle = 0;  ///< of the neutral axis, in radians
    double dLenFactor = 1;
    double dForceFactor = 1;
    double dMomentFactor = 1;
    CString strLenUnit;
    CString strForceUnit;
    CString strMomentUnit;
    CMap<int, ZYRDRAW_PMCURVE_UNIT> curvePoints; ///< keyed in curve order from 0; for the Pqn layout from 1
    CArray<ZYRDRAW_PMCURVE_UNIT2> loadPoints;
    bool bNTitle = false; ///< the standard layout titles the axial axis "N", not "P"
    double dRho = 0;      ///< reinforcement ratio, for the result table

    void Init() { *this = {}; }
};
