// Automatic chart axes: round steps that leave room for the labels, and limits a little beyond the data.

#include "framework/convert.h"
#include "zyrdrawbase/paint/chart_labels.h"
#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace {

using Painter = CZyrDrawBase_DrawFunc;

/// The leading digits of a round step. The tenfold step counts as StepOfTwo.
enum StepKind : int { StepOfOne = 0, StepOfTwo = 1, StepOfTwoAndAHalf = 2, StepOfFive = 3 };

constexpr double kMostDivisions = 40; // minor steps along the longer axis
constexpr double kLabelPitch = 1.5;   // least distance of major ticks, in label widths
constexpr double kZeroReach = 3;      // zero joins the axis when it lies within this many data ranges
constexpr double kHeadroom = 0.05;    // free part of the data range beyond each end
constexpr double kManySteps = 5;      // from this many steps on, each end gets one step more
constexpr int kFallbackAttempts = 1000;

/// The power of ten at or below a positive value, once that is rounded to six significant digits.
double DecadeOf(double value)
{
    const CString text = zyr::Format(L"%.5e", value);
    return std::pow(10.0, std::wcstol(text.GetString() + text.Find(L'e') + 1, nullptr, 10));
}

int EstimateLabelWidth(int labelHeight, int decimals, double dataMax, double dataMin, bool isNarrow)
{
    const int characters =
        std::max(zyr::AxisLabelText(dataMax, decimals).GetLength(), zyr::AxisLabelText(dataMin, decimals).GetLength());
    const double height = labelHeight;
    return zyr::Truncate(std::max(1.5 * height, characters * height / (isNarrow ? 4 : 2)));
}

/// How many minor steps an axis has room for: at most one for each third of a label's width.
double MinorDivisions(int length, int otherLength, int labelWidth)
{
    double divisions = kMostDivisions;
    if (length < otherLength && otherLength != 0)
        divisions = std::trunc(kMostDivisions * length / otherLength);
    if (const double leastPitch = std::trunc(labelWidth / 3.0); leastPitch != 0)
        divisions = std::min(divisions, std::trunc(length / leastPitch));
    return divisions > 0 ? divisions : 1;
}

/// The smallest round multiple of the minor step that keeps the labels apart.
double MajorStep(double minorStep, double range, int length, int labelWidth)
{
    int kind = StepOfOne;
    const double unit = Painter::FindAutoSpace(minorStep, kind);

    double attempts = 1;
    if (range * unit * length != 0) {
        attempts = std::trunc(labelWidth / (length / (range / unit))) + 1;
        if (attempts < 1)
            attempts = kFallbackAttempts;
    }

    double step = Painter::GetIncreaseDiv(kind, 0) * unit;
    for (int i = 1; i < attempts && std::isfinite(step); ++i) {
        if (length / (range / step) > kLabelPitch * labelWidth)
            break;
        step = Painter::GetIncreaseDiv(kind, i) * unit;
    }
    return step;
}

double MinorStepOf(double majorStep)
{
    int kind = StepOfOne;
    const double step = Painter::FindAutoSpace(majorStep, kind);
    return kind == StepOfTwo ? step * 0.25 : step / 5;
}

/// A multiple of the step beyond one end of the data: direction is +1 for the upper end and -1 for the lower.
double LimitBeyond(double dataEnd, double dataRange, double step, int direction)
{
    const double end = dataEnd + direction * kHeadroom * dataRange;
    if (end == 0)
        return direction * step;

    // Truncation moves towards zero, which is inwards for an end that lies on its own side of zero.
    const int inwardsCut = end * direction > 0 ? 1 : 0;
    const int spare = (1 + kHeadroom) * dataRange / step >= kManySteps ? 1 : 0;
    return (std::trunc(end / step) + direction * (inwardsCut + spare)) * step;
}

} // namespace

double CZyrDrawBase_DrawFunc::FindAutoSpace(double spacing, int& stepKind)
{
    struct RoundStep {
        double below;
        double factor;
        StepKind kind;
    };
    static constexpr RoundStep kSteps[] = {
        {1.5, 1, StepOfOne}, {2.25, 2, StepOfTwo}, {3.75, 2.5, StepOfTwoAndAHalf}, {7.5, 5, StepOfFive}};

    stepKind = StepOfOne;
    if (spacing == 0 || !std::isfinite(spacing))
        return 1;

    const double size = std::abs(spacing);
    const double decade = DecadeOf(size);
    for (const RoundStep& step : kSteps) {
        if (size < step.below * decade) {
            stepKind = step.kind;
            return step.factor * decade;
        }
    }
    stepKind = StepOfTwo;
    return 10 * decade;
}

double CZyrDrawBase_DrawFunc::GetIncreaseDiv(int stepKind, int index)
{
    static constexpr double kRatios[][3] = {{5, 10, 20}, {5, 10, 25}, {4, 8, 20}, {4, 10, 20}};

    const int row = stepKind >= StepOfOne && stepKind <= StepOfFive ? stepKind : StepOfFive;
    const auto [decades, column] = std::div(std::max(index, 0), 3);
    return kRatios[row][column] * std::pow(10.0, decades);
}

void CZyrDrawBase_DrawFunc::GetAutoAxisInfo(int length, int otherLength, int labelHeight, int decimals, double dataMax,
                                            double dataMin, T_ZYR_CHART_INFO_AXIS& axis, bool isNarrow)
{
    const double dataRange = dataMax - dataMin;
    const bool endsAtZero = axis.autoMax && dataMax < 0 && dataMax + kZeroReach * dataRange > 0;
    const bool startsAtZero = axis.autoMin && dataMin > 0 && dataMin - kZeroReach * dataRange < 0;
    if (axis.autoMax)
        axis.max = endsAtZero ? 0 : dataMax;
    if (axis.autoMin)
        axis.min = startsAtZero ? 0 : dataMin;

    if (axis.autoStep) {
        const double range = axis.max - axis.min;
        const int labelWidth = EstimateLabelWidth(labelHeight, decimals, dataMax, dataMin, isNarrow);
        if (axis.autoMinorStep) {
            int kind = StepOfOne;
            axis.minorStep = FindAutoSpace(range / MinorDivisions(length, otherLength, labelWidth), kind);
        }
        axis.step = MajorStep(axis.minorStep, range, length, labelWidth);
    } else if (axis.autoMinorStep) {
        axis.minorStep = MinorStepOf(axis.step);
    }
    if (axis.step == 0)
        axis.step = 1;

    if (axis.autoMax && !endsAtZero)
        axis.max = LimitBeyond(dataMax, dataRange, axis.step, +1);
    if (axis.autoMin && !startsAtZero)
        axis.min = LimitBeyond(dataMin, dataRange, axis.step, -1);
}

int CZyrDrawBase_DrawFunc::ConvertToChartValue(int p1, int p2, double value1, double value2, double value)
{
    if (value1 == value2)
        return p1;
    const double start = p1;
    const double offset = (start - p2) / (value1 - value2) * (value - value1);
    return std::isnan(offset) ? p1 : zyr::Truncate(start + std::trunc(offset));
}
