// Line charts: the host's own, moment against curvature (M-φ), and load against displacement (P-Δ).

#pragma once

#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

#include <array>

namespace zyr {

/// More charts than any canvas shows side by side; each is drawn whole, with its axes, grid and legend.
inline constexpr int kMostCharts = 1'000;

/// A negative margin of an M-φ or P-Δ chart stands for its default: top 0.05, bottom 0.1, left 0.15, right 0.05.
inline constexpr Margins kDefaultChartMargins = Margins::All(-1);

/// The units of a chart's record and those in which it is shown: zyr::ForceUnit and zyr::LengthUnit codes.
struct ChartUnits {
    int recordForce = 0;
    int recordLength = 0;
    int displayForce = 0;
    int displayLength = 0;
};

/// The key points of a response curve, as indices of `KeyValues`.
enum CurveKeyPoint : int { Cracking = 0, FirstYield = 1, Yield = 2, Ultimate = 3 };
using KeyValues = std::array<double, 4>;

/// The key points of one direction, in the record's units. Those of the negative direction are magnitudes too.
struct KeyPointBranch {
    KeyValues ordinates{}; ///< moments or loads
    KeyValues abscissae{}; ///< curvatures or displacements
};

/// What the vertical axis of the multi-series chart shows. Any other value gives a flat curve.
enum class ResponseQuantity : int {
    Moment = 0,
    NeutralAxisDepth = 1,
    ConcreteStrain = 2,
    SteelStrain = 3,
    ConcreteCompression = 4,
    SteelCompression = 5,
    SteelTension = 6,
};

/// One step of a moment-curvature analysis.
struct ResponseStep {
    double curvature = 0;
    double moment = 0;
    double neutralAxisDepth = 0; ///< shown as it is, whatever the display units
    double concreteStrain = 0;
    double steelStrain = 0;
    double concreteCompression = 0;
    double steelCompression = 0;
    double steelTension = 0;
};

/// The analysis of one bending direction, in the record's units. The negative direction holds magnitudes too.
struct ResponseBranch {
    KeyValues keyMoments{};
    double idealYieldMoment = 0;
    double idealUltimateMoment = 0; ///< used with hardening
    KeyValues keyCurvatures{};
    double idealYieldCurvature = 0;
    double idealUltimateCurvature = 0; ///< used with hardening
    double plateauEndCurvature = 0;    ///< used without
    CArray<ResponseStep> curve;
};

} // namespace zyr

struct ZYRDRAW_CHARTDRAW_OPTION {
    CRect canvas;
    int metafile = 0; ///< 1: the context is a metafile whose y axis points up
    zyr::Margins margins;
};

struct ZYRDRAW_CHARTDRAW_DATA {
    CArray<T_ZYR_CHART_FORMAT> formats; ///< one for each chart; the last serves all further charts
    CArray<T_ZYR_CHART_R> charts;
};

struct ZYRDRAW_MPHI_PDELTA_CHART_OPTION {
    CRect canvas;
    int metafile = 0;   ///< 1: the context is a metafile whose y axis points up
    int textHeight = 0; ///< device units; it sizes the lines and marks too
    zyr::ChartUnits units;
    int momentDecimals = 0; ///< of the axis numbers
    int loadDecimals = 0;
    int curvatureDecimals = 0;
    int displacementDecimals = 0;
    CString momentTitle; ///< of the axes
    CString curvatureTitle;
    CString loadTitle;
    CString displacementTitle;
    zyr::Margins margins = zyr::kDefaultChartMargins;
};

struct ZYRDRAW_MPHI_CHART_DATA {
    bool bothDirections = false; ///< the negative branch is drawn too
    zyr::KeyPointBranch positive;
    zyr::KeyPointBranch negative;
};

using ZYRDRAW_PDELTA_CHART_DATA = ZYRDRAW_MPHI_CHART_DATA;

struct ZYRDRAW_MPHI_MULTI_CHART_OPTION {
    CRect canvas;
    int metafile = 0;   ///< 1: the context is a metafile whose y axis points up
    int textHeight = 0; ///< device units
    zyr::ChartUnits units;
    int curvatureDecimals = 0; ///< of the axis numbers
    int momentDecimals = 0;
    int forceDecimals = 0;
    int strainDecimals = 0;
    CString curvatureName; ///< the horizontal axis title, without its unit
    zyr::Margins margins = zyr::kDefaultChartMargins;
};

struct ZYRDRAW_MPHI_MULTI_CHART_DATA {
    bool bothDirections = false; ///< the negative branch is drawn too
    bool idealModel = false;     ///< draw the bilinear model, and end the curve just beyond the ultimate point
    zyr::ResponseQuantity quantity = zyr::ResponseQuantity::Moment;
    zyr::ResponseBranch positive;
    zyr::ResponseBranch negative;
    bool hardening = false; ///< the bilinear model rises to its ultimate point, instead of staying level
};

/// Every entry point takes its canvas from the option record and builds its chart afresh. The painter chooses the
/// ranges and steps of the axes.
class CZyrDrawBase_EtcDraw : public CZyrDrawBase_DrawCtrl {
public:
    /// Draws the charts as the host has built them. Without a format or without a chart it changes nothing; more than
    /// kMostCharts charts throw the invalid-argument exception before anything is changed.
    void DrawChartData(CDC* dc, const ZYRDRAW_CHARTDRAW_OPTION& option, const ZYRDRAW_CHARTDRAW_DATA& data);

    /// One polyline through the origin and the key points, which are named C, Y0, Y and U.
    void DrawMPhiChartData(CDC* dc, const ZYRDRAW_MPHI_PDELTA_CHART_OPTION& option,
                           const ZYRDRAW_MPHI_CHART_DATA& data);
    void DrawPDeltaChartData(CDC* dc, const ZYRDRAW_MPHI_PDELTA_CHART_OPTION& option,
                             const ZYRDRAW_PDELTA_CHART_DATA& data);

    /// A quantity along all steps of the analysis; the moment has its key points and perhaps the bilinear model.
    /// Without `chartTexts` the axes are left unlabelled, and the chart is appended to the two arrays for the caller
    /// to label. If either array is null, the texts stay switched off for the other entry points too.
    void DrawMPhiChartData_Multi(CDC* dc, const ZYRDRAW_MPHI_MULTI_CHART_OPTION& option,
                                 const ZYRDRAW_MPHI_MULTI_CHART_DATA& data, bool chartTexts,
                                 CArray<T_ZYR_CHART_FORMAT>* formats, CArray<T_ZYR_CHART_GROUP>* charts);

    /// Fills the rectangle with white; `yUp` for a context whose y axis points up.
    void EraseBkgnd(CDC* dc, const CRect& rect, bool yUp);

private:
    void BeginChart(CDC* dc, const CRect& canvas, int metafile);
    void SetResponseFormats(int textHeight);
    /// Adds the chart and fits it. Gives its series in device units.
    CArray<T_ZYR_CHART_DATA> PlaceResponseChart(T_ZYR_CHART_R chart, const zyr::Margins& margins);
    void DrawKeyPointChart(CDC* dc, const ZYRDRAW_MPHI_PDELTA_CHART_OPTION& option, T_ZYR_CHART_R chart,
                           bool bothDirections);

    CRect m_rcCanvas;
};
