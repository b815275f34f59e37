// The marks and labels that the graphs have in common, in drawing units with y up.

#pragma once

#include "zyrdrawbase/chart/plot_frame.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/records/groups.h"

#include <cmath>

namespace zyr::graph {

inline constexpr double kDotRadius = 50;
inline constexpr double kArm = 200;      ///< of a cross; also the overshoot of an axis
inline constexpr double kShortArm = 20;  ///< the right arm of a load's cross, which leaves room for the label
inline constexpr double kShoulder = 500; ///< the level end of the line to the balance point
inline constexpr T_ZYR_POINT kAboveRight{100, 300};
inline constexpr T_ZYR_POINT kBelowRight{100, -100};

/// The capacity point lies at this part of the load path, so that the path visibly crosses the curve.
inline constexpr double kCapacityOnPath = 0.95;

/// The plot boxes of the P-M diagrams; the small one leaves room for tables.
inline constexpr PlotFrame kLargePlot{.left = 2000, .right = 12000, .top = -1000, .bottom = -11000};
inline constexpr PlotFrame kSmallPlot{.left = 2000, .right = 10000, .top = -1000, .bottom = -9000};

inline T_ZYR_LINE_R LevelArms(const T_ZYR_POINT& centre, double rightArm)
{
    return {{centre.x - kArm, centre.y}, {centre.x + rightArm, centre.y}};
}

inline T_ZYR_LINE_R_GROUP Cross(const T_ZYR_POINT& centre, double rightArm = kArm)
{
    return {LevelArms(centre, rightArm), {{centre.x, centre.y + kArm}, {centre.x, centre.y - kArm}}};
}

inline T_ZYR_LINE_R VerticalAxis(const PlotFrame& frame, double x)
{
    return {{x, frame.top + kArm}, {x, frame.bottom - kArm}};
}

inline T_ZYR_LINE_R HorizontalAxis(double left, double right, double y)
{
    return {{left - kArm, y}, {right + kArm, y}};
}

/// The two axes of a plot, through a point of it.
inline T_ZYR_LINE_R_GROUP Axes(const PlotFrame& frame, const T_ZYR_POINT& origin)
{
    return {VerticalAxis(frame, origin.x), HorizontalAxis(frame.left, frame.right, origin.y)};
}

inline T_ZYR_LINE_R_GROUP BalanceLines(const T_ZYR_POINT& origin, const T_ZYR_POINT& balance)
{
    return {{origin, balance}, {balance, {balance.x + kShoulder, balance.y}}};
}

inline double Resultant(double a, double b)
{
    return std::sqrt(a * a + b * b);
}

/// The angle of a direction from the horizontal, folded into 0 to 90 degrees.
inline double AcuteAngle(double x, double y)
{
    if (x == 0)
        return y == 0 ? 0 : 90;
    return Degrees(std::atan(std::abs(y / x)));
}

/// A number in a format without decimals; what rounds to zero has no sign.
inline CString AxisNumber(const wchar_t* format, double value)
{
    return Format(format, std::abs(value) <= 0.5 ? 0.0 : value);
}

inline CString PairText(double first, double second)
{
    return Format(L"(%.0f,%.0f)", first, second);
}

// The texts of a record that has display factors and unit names.

template <class Record>
CString ForceMomentText(const Record& record, double force, double moment)
{
    return PairText(force * record.dForceFactor, moment * record.dMomentFactor);
}

template <class Record>
CString MinimumEccentricityText(const Record& record)
{
    return Format(L"emin=%.3f%s", record.dLenFactor * record.dEmin, record.strLenUnit);
}

template <class Record>
CString MaximumForceText(const Record& record)
{
    return Format(L"%6.0f", record.dForceFactor * record.dPhiPnMax);
}

template <class Record>
CString NeutralAxisText(const Record& record)
{
    return Format(L"N.A=%.2f˚", Degrees(record.dNAAngle));
}

} // namespace zyr::graph
