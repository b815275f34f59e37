// The composite beam: the chart of a floor's peak acceleration over its natural frequency, in units of its own.

#include "zyrdrawbase/members/steel/zyrdrawbase_compositebeamdraw.h"

#include "zyrdrawbase/members/steel/composite_beam_keys.h"

#include <cmath>
#include <iterator>

using namespace zyr;
using namespace zyr::composite_beam;

namespace {

// Draws the chart that sets a floor's peak acceleration against acceptance curves over its natural
// frequency. MakeLocationData turns both tick lists into maps from value to position, and
// ChartPoint reads those maps for the curves, the guide lines and the result mark alike, so that
// all of them agree with the ticks. DrawVibrChart fills the maps before it draws the frame, the
// curves and the guide lines. DrawVibrPoint fills nothing itself, so it needs the maps that an
// earlier MakeLocationData has left.
constexpr double kFrequencyTicks[] = {1, 3, 4, 5, 8, 10, 25, 40};
constexpr double kAccelerationTicks[] = {0.05, 0.1, 0.25, 0.5, 1, 2.5, 5, 10, 25};

constexpr double kScaleLength = 800; ///< of either logarithmic scale
constexpr double kZeroGap = 40;      ///< from the acceleration 0 to the start of its scale
constexpr double kWidth = kScaleLength;
constexpr double kHeight = kZeroGap + kScaleLength;
constexpr double kTickLength = 5;
constexpr double kMarkReach = 8;

constexpr double kCurveFrequencies[] = {1, 4, 8.5, 40};
constexpr double kLabelFrequency = 6; ///< on the level part of every curve

// Each row gives one acceleration for each entry of kCurveFrequencies. The second and third are
// equal in every row, which makes the curve level from 4 to 8.5 Hz; DrawVibrBoundary relies on
// this when it puts the label at 6 Hz on the height of accelerations[1].
constexpr struct {
    double accelerations[std::size(kCurveFrequencies)];
    const wchar_t* label;
} kAcceptanceCurves[] = {
    {{0.1, 0.05, 0.05, 0.25}, L"ISO Baseline Curve\nfor RMS Acceleration"},
    {{1.0, 0.5, 0.5, 2.5}, L"Offices,\nResidences"},
    {{3.12, 1.5, 1.5, 7.5}, L"Indoor Footbridges,\nShopping Malls,\nDining and Dancing"},
    {{10.0, 5.0, 5.0, 25.0}, L"Rhythmic Activities,\nOutdoor Footbridges"},
};

using Scale = std::map<double, double>;

// The ticks must be positive and ascending, because the first and last set the ends of the scale.
// On the frequency axis 1 lies at 0, 40 at 800, and 10 at 800 * ln 10 / ln 40, about 499.
Scale LogarithmicScale(std::span<const double> ticks, double start)
{
    Scale scale;
    for (const double tick : ticks)
        scale[tick] = start + kScaleLength * std::log(tick / ticks.front()) / std::log(ticks.back() / ticks.front());
    return scale;
}

/// Linear between neighbouring ticks, and held at both ends of the scale.
double PositionOn(const Scale& scale, double value)
{
    // The scale must not be empty, since its first entry is read even when no tick reaches the
    // value. For 6 Hz the neighbours are 5 at about 349 and 8 at about 451, which gives 349 + 102
    // / 3 = 383; the logarithm itself would give about 389.
    const auto upper = scale.lower_bound(value);
    if (upper == scale.begin())
        return upper->second;
    const auto [tick, position] = *std::prev(upper);
    if (upper == scale.end())
        return position;
    return position + (value - tick) * (upper->second - position) / (upper->first - tick);
}

/// A value that lies off its scale says on which side.
CString ResultText(const Scale& scale, double value)
{
    // 50 Hz reads "50.000(+)" and 0.5 Hz "0.500(-)". The mark for such a value sits at the end of
    // the scale, so the text is what tells the reader that it lies beyond.
    if (value < scale.begin()->first)
        return Format(L"%.3f(-)", value);
    return Format(value > scale.rbegin()->first ? L"%.3f(+)" : L"%.3f", value);
}

} // namespace

void CZyrDrawBase_CompositeBeamDraw::MakeLocationData()
{
    m_frequencyTicks = LogarithmicScale(kFrequencyTicks, 0);
    m_accelerationTicks = LogarithmicScale(kAccelerationTicks, kZeroGap);
    // Zero has no logarithm, so it joins the finished scale by hand. Accelerations from 0 to 0.05
    // then run linearly over the gap of 40; 0.025 lands at 20.
    m_accelerationTicks[0] = 0;
}

double CZyrDrawBase_CompositeBeamDraw::GetFreqPosFromValue(double frequency) const
{
    return PositionOn(m_frequencyTicks, frequency);
}

double CZyrDrawBase_CompositeBeamDraw::GetAccePosFromValue(double acceleration) const
{
    return PositionOn(m_accelerationTicks, acceleration);
}

T_ZYR_POINT CZyrDrawBase_CompositeBeamDraw::ChartPoint(double frequency, double acceleration) const
{
    return {GetFreqPosFromValue(frequency), GetAccePosFromValue(acceleration)};
}

void CZyrDrawBase_CompositeBeamDraw::DrawVibrChart(const ZYRDRAW_VIB& vibration)
{
    MakeLocationData();
    DrawVibrFrame();
    DrawVibrBoundary();
    DrawVibrGuideLine(vibration);
}

void CZyrDrawBase_CompositeBeamDraw::DrawVibrFrame()
{
    AddPolygon(ChartFrame, {{0, 0}, {kWidth, 0}, {kWidth, kHeight}, {0, kHeight}});
    DrawFrequencyTicks();
    DrawAccelerationTicks();
    AddText(FrequencyTitle, L"Frequency ( Hz )", {kWidth / 2, -70});
    AddText(AccelerationTitle, L"Peak Acceleration ( % Gravity )", {-84, kHeight / 2});
}

void CZyrDrawBase_CompositeBeamDraw::DrawFrequencyTicks()
{
    T_ZYR_LINE_R_GROUP ticks;
    T_ZYR_TEXT_R_GROUP labels;
    for (const auto& [frequency, x] : m_frequencyTicks) {
        ticks.Add({{x, 0}, {x, kTickLength}});
        ticks.Add({{x, kHeight}, {x, kHeight - kTickLength}});
        labels.Add({GetValue(frequency), {x, -kTickLength}});
    }
    AddUnit(ChartFrame, std::move(ticks));
    AddUnit(FrequencyLabel, std::move(labels));
}

void CZyrDrawBase_CompositeBeamDraw::DrawAccelerationTicks()
{
    T_ZYR_LINE_R_GROUP ticks;
    T_ZYR_TEXT_R_GROUP labels;
    for (const auto& [acceleration, y] : m_accelerationTicks) {
        ticks.Add({{0, y}, {kTickLength, y}});
        ticks.Add({{kWidth, y}, {kWidth - kTickLength, y}});
        // The tick at 0 falls on the frame's bottom edge and is left without a number.
        if (acceleration > m_dTolerance)
            labels.Add({GetValue(acceleration), {-kTickLength, y}});
    }
    AddUnit(ChartFrame, std::move(ticks));
    AddUnit(AccelerationLabel, std::move(labels));
}

void CZyrDrawBase_CompositeBeamDraw::DrawVibrBoundary()
{
    T_ZYR_TEXT_R_GROUP labels;
    for (const auto& [accelerations, label] : kAcceptanceCurves) {
        T_ZYR_LINE_R_GROUP curve;
        for (std::size_t i = 1; i < std::size(kCurveFrequencies); ++i) {
            // Straight lines join the points, and a frequency between ticks, such as 8.5, goes
            // through the same interpolation as a result.
            curve.Add({ChartPoint(kCurveFrequencies[i - 1], accelerations[i - 1]),
                       ChartPoint(kCurveFrequencies[i], accelerations[i])});
        }
        AddUnit(AcceptanceCurve, std::move(curve));
        labels.Add({label, ChartPoint(kLabelFrequency, accelerations[1])});
    }
    AddUnit(CurveLabel, std::move(labels));
}

void CZyrDrawBase_CompositeBeamDraw::DrawVibrGuideLine(const ZYRDRAW_VIB& vibration)
{
    // PositionOn holds values at the ends of the scales, so the two lines cross inside the frame
    // or on its edge even for a guide value off the chart.
    const T_ZYR_POINT at = ChartPoint(vibration.dFreqGuide, vibration.dAccelGuide);
    AddUnit(vibration.bCheck ? BlueGuide : RedGuide,
            T_ZYR_LINE_R_GROUP{{{at.x, 0}, {at.x, kHeight}}, {{0, at.y}, {kWidth, at.y}}});
}

void CZyrDrawBase_CompositeBeamDraw::DrawVibrPoint(const ZYRDRAW_VIB& vibration, bool pointText)
{
    constexpr T_ZYR_POINT kRising{kMarkReach, kMarkReach};
    constexpr T_ZYR_POINT kFalling{kMarkReach, -kMarkReach};
    const T_ZYR_POINT at = ChartPoint(vibration.dFreq, vibration.dAccel);
    // Two diagonals through the point make a cross that reaches 8 units each way.
    AddUnit(vibration.bCheck ? BlueMark : RedMark,
            T_ZYR_LINE_R_GROUP{{at - kRising, at + kRising}, {at + kFalling, at - kFalling}});
    if (!pointText)
        return;

    const CString text = Format(L"Freq.=%s, Accel.=%s", ResultText(m_frequencyTicks, vibration.dFreq),
                                ResultText(m_accelerationTicks, vibration.dAccel));
    AddText(vibration.bCheck ? BlueResult : RedResult, text, {at.x, at.y - kMarkReach});
}
