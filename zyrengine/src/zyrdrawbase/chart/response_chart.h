// What the M-φ and P-Δ charts share: the chart record, the conversion of units and the names of the key points.

#pragma once

#include "zyrdrawbase/chart/zyrdrawbase_etcdraw.h"

#include <span>

namespace zyr::response {

inline constexpr int kChartKey = 1;

enum class Direction { Positive, Negative };

/// A square chart without series. With one direction, both axes start at zero.
T_ZYR_CHART_R EmptyChart(bool bothDirections);
void LabelAxis(T_ZYR_CHART_INFO_AXIS& axis, const CString& title, int decimals);

/// Turns the values of a record into those that are shown.
class DisplayUnits {
public:
    explicit DisplayUnits(const ChartUnits& units);

    double Force(double value) const { return value / m_force; }
    double Length(double value) const { return value / m_length; }
    double Moment(double value) const { return value / m_force / m_length; }
    double Curvature(double value) const { return value * m_length; }

private:
    double m_force; ///< record units in one display unit
    double m_length;
};

/// The names of the key points of one direction, by text format: each group has its own anchor.
struct KeyPointNames {
    T_ZYR_TEXT_GROUP cracking;
    T_ZYR_TEXT_GROUP firstYield;
    T_ZYR_TEXT_GROUP yieldAndUltimate;
};

/// Places the names clear of the curve. The four device points are in the order of `CurveKeyPoint`.
KeyPointNames NameKeyPoints(std::span<const CPoint> points, Direction direction, int textHeight, bool yUp);
/// Adds three text units, empty ones too.
void AddNames(CZyrDrawBase_DrawCtrl& model, KeyPointNames names, Direction direction);
void SetNameFormats(CZyrDrawBase_DrawCtrl& model, int textHeight);

} // namespace zyr::response
