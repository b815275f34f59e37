// Interaction diagrams of a fixed size, written straight into enhanced metafiles without a drawing model.

#pragma once

#include "framework/geometry.h"
#include "zyrdrawbase/records/pm_curve.h"

class CDC;

struct ZYRDRAW_PM_CURVE_IN_D {
    CString filePath; ///< of the metafile to write
    CString horizontalTitle;
    CString verticalTitle;
};

struct MN_CURVE_POINT {
    double x = 0; ///< along the horizontal axis
    double y = 0;
};

/// Values are shown as they are. The curves are not closed.
struct ZYRDRAW_MN_CURVE_D {
    double pointX = 0; ///< the point that is marked in red
    double pointY = 0;
    CArray<MN_CURVE_POINT> firstCurve;  ///< dashed
    CArray<MN_CURVE_POINT> secondCurve; ///< solid
};

/// One point of a column's interaction curve. Compression is positive.
struct ZYREDRAW_RC_PM_UNIT {
    double dPhi = 0; ///< strength reduction factor
    double dPn = 0;  ///< nominal axial strength
    double dMn1 = 0; ///< the two components of the nominal moment strength
    double dMn2 = 0;
};

using ZYREDRAW_RC_PMDATA_UNIT = ZYRDRAW_PMCURVE_UNIT2;

/// The fields that it shares with `ZYRDRAW_PMCURVE_D` mean the same.
struct ZYRDRAW_RC_COL_PM_DATA {
    static constexpr int kMomentAtLoadMode = 1;

    int nMode = 0; ///< kMomentAtLoadMode marks (`dMPu`, `dPu`) in place of the balance point
    int nKind = 0; ///< see zyr::PMLoadKind; here the axes reach out to named loads of both kinds
    double dPu = 0;
    double dMu = 0;
    double dPhiPn = 0;
    double dPhiMn = 0;
    double dPhiMny = 0;
    double dPhiMnz = 0;
    double dPhiPnMax = 0;
    double dPemin = 0;
    double dMemin = 0;
    double dEmin = 0;
    double dPb = 0;
    double dMb = 0;
    double dEb = 0;
    double dMPu = 0;            ///< the moment that goes with `dPu`
    double dPhiPnMaxSwitch = 0; ///< from 1.0 on, `dPhiPnMax` is not drawn
    double dNAAngle = 0;
    double dLenFactor = 1;
    double dForceFactor = 1;
    double dMomentFactor = 1;
    CString strLenUnit;
    CString strForceUnit;
    CString strMomentUnit;
    CMap<int, ZYREDRAW_RC_PM_UNIT> curvePoints; ///< keyed in curve order from 1
    CArray<ZYREDRAW_RC_PMDATA_UNIT> loadPoints;
};

/// Each Draw operation writes one file, and reports nothing when it cannot. Its Paint twin is the picture itself, on a
/// context in MM_HIMETRIC.
class CZyrDrawBase_PMDiagram {
public:
    /// The `mode` that marks a record's moments as one load; any other marks them on the two axes.
    static constexpr int kLoadPointMode = 0;

    // The frames of the three pictures, in 0.01 mm with y down.
    static constexpr CRect kPointListFrame{-420, -3000, 3000, 250};
    static constexpr CRect kBiaxialFrame{-5500, -5500, 5500, 5500};
    static constexpr CRect kColumnFrame{0, 0, 11910, 10580};

    explicit CZyrDrawBase_PMDiagram(int nationCode = 0) : m_nationCode(nationCode) {}
    virtual ~CZyrDrawBase_PMDiagram() = default;

    /// An M-M diagram of two point lists. There is no file when all the points have the same x or the same y.
    static void DrawMMDiagram(const ZYRDRAW_PM_CURVE_IN_D& input, const ZYRDRAW_MN_CURVE_D& curves);
    static void PaintMMDiagram(CDC& dc, const ZYRDRAW_PM_CURVE_IN_D& input, const ZYRDRAW_MN_CURVE_D& curves);

    /// The nominal M-M curve of a record, with the moments `dDirY` and `dDirZ`.
    static void DrawMMDiagram(const CString& path, const ZYRDRAW_PMCURVE_D& curve, int mode);
    static void PaintMMDiagram(CDC& dc, const ZYRDRAW_PMCURVE_D& curve, int mode);

    /// The nominal and the design P-M curve of a column, with its loads and characteristic points.
    static void DrawPMDiagram(const CString& path, const ZYRDRAW_RC_COL_PM_DATA& column);
    static void PaintPMDiagram(CDC& dc, const ZYRDRAW_RC_COL_PM_DATA& column);

    bool IsNationCodeUS() const { return m_nationCode == kUnitedStates; }

private:
    static constexpr int kUnitedStates = 1;

    /// Degrees from the horizontal, folded into 0 to 90.
    static double GetRotationAngle(double dx, double dy);

    int m_nationCode;
};
