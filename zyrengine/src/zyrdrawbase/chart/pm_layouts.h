// What the layouts of the interaction diagrams share: format keys, the capacity check and access to the curve.

#pragma once

#include "zyrdrawbase/chart/graph_marks.h"
#include "zyrdrawbase/chart/zyrdrawbase_pmcurvedraw.h"

#include <algorithm>

namespace zyr::pm {

enum DrawKey {
    Grid = 100,
    Axis = 101, ///< also the rules of tables
    LightRule = 102,
    Section = 103,
    NominalCurve = 104,
    DesignCurve = 105,
    PathWithin = 106, ///< of a load within the capacity
    PathBeyond = 107,
    CapacityMark = 108,
    LoadMark = 109,
    MaximumForceLine = 110,
    BalanceLine = 111,
    SpareMark = 112,
    HeavyRule = 113,
    LoadRings = 114,
    ProjectionWithin = 115,
    ProjectionBeyond = 116,
};

enum TextKey {
    RowNumber = 1,
    ColumnNumber = 2,
    AxisTitle = 3,
    EccentricityLabel = 4,
    BalanceLabel = 5,
    ZeroLabel = 6,
    CornerLabel = 7,
    MaximumForceLabel = 8,
    CapacityLabel = 9,
    LoadLabel = 10,
    LeftTopLabel = 11,
    RightTopLabel = 12,
    TableHeading = 13,
    TableValue = 14,
};

// Text heights over the canvas's base height.
inline constexpr double kReportTextSize = 1.65;
inline constexpr double kPictureTextSize = 1.8;
inline constexpr double kVomuTextSize = 0.8;

/// From one label in the top right corner to the next.
inline constexpr double kCornerLineSpacing = 500;

/// Where the zero of the axial axis is written, from the left end of the moment axis.
inline constexpr T_ZYR_POINT kAxialZeroOffset{-600, 190};

inline bool IsWithinCapacity(double loadX, double capacityX, double loadY, double capacityY)
{
    return std::max(Ratio(loadX, capacityX), Ratio(loadY, capacityY)) <= 1;
}

inline bool IsWithinCapacity(const ZYRDRAW_PMCURVE_D& curve)
{
    return IsWithinCapacity(curve.dMu, curve.dPhiMn, curve.dPu, curve.dPhiPn);
}

inline CString CapacityText(const ZYRDRAW_PMCURVE_D& curve)
{
    return graph::ForceMomentText(curve, curve.dPhiPn, curve.dPhiMn);
}

inline CString MomentAngleText(const ZYRDRAW_PMCURVE_D& curve)
{
    return Format(L"θ=%.2f˚", graph::AcuteAngle(curve.dPhiMny, curve.dPhiMnz));
}

/// A point of zeros for a missing key.
inline ZYRDRAW_PMCURVE_UNIT PointOf(const ZYRDRAW_PMCURVE_D& curve, int key)
{
    ZYRDRAW_PMCURVE_UNIT point;
    curve.curvePoints.Lookup(key, point);
    return point;
}

/// The largest magnitude of a moment about y or z among the keys from 0 to `lastKey`.
inline double LargestComponent(const ZYRDRAW_PMCURVE_D& curve, int lastKey)
{
    double largest = 0;
    for (int key = 0; key <= lastKey; ++key) {
        const ZYRDRAW_PMCURVE_UNIT point = PointOf(curve, key);
        largest = std::max({largest, std::abs(point.dMny), std::abs(point.dMnz)});
    }
    return largest;
}

} // namespace zyr::pm
