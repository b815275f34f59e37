// The result views of plates: which values a view shows, and the ranges over which its colours are spread.

#include "zyrdrawbase/members/plate/plate_result_picture.h"

#include <algorithm>
#include <cmath>

namespace zyr::plates {

namespace {

// Picks the forces that the current view shows and works out two ranges from them: m_bandRange,
// over which the colours are spread, and m_fullRange, which the legend's end labels read. The
// counts bound the loops over parallel arrays, PlateValues and BeamValues choose the array, and a
// SetMinMaxValue method stores the ranges. One of these has to run before GetFormatIDbyValues and
// GetScaleFactor, as both read m_bandRange and would otherwise find (0, 0).
class Mean {
public:
    void Add(double value)
    {
        m_sum += value;
        ++m_count;
    }

    // 0 without values, so a sign that does not occur gives a peak limit of 0 in
    // SetMinMaxValue_Plate.
    double Value() const { return m_count > 0 ? m_sum / m_count : 0; }

private:
    double m_sum = 0;
    int m_count = 0;
};

void GetMaxMinAvg(std::span<const double> values, double& largest, double& smallest, double& average)
{
    Extremes extremes;
    Mean mean;
    for (const double value : values) {
        extremes.Add(value);
        mean.Add(value);
    }
    largest = extremes.Range().upper;
    smallest = extremes.Range().lower;
    average = mean.Value();
}

} // namespace

void SetFormatForDiagram(T_ZYR_DRAW_FORMAT& format, PlateView view)
{
    format.Init();
    if (view >= PlateView::PlanAndSection && view <= PlateView::PlateShear2)
        format = {.lineColor = kWhite, .isFill = true, .isLine = false};
}

int PlateResultPicture::PlateCount() const
{
    // The shorter array decides, so an index is valid in both: 10 plates with 8 force records
    // count as 8.
    return std::min(m_result.plates.GetSize(), m_result.plateForces.GetSize());
}

int PlateResultPicture::BeamCount() const
{
    return std::min(m_result.beams.GetSize(), m_result.beamForces.GetSize());
}

int PlateResultPicture::ReactionCount() const
{
    return std::min(m_result.nodes.GetSize(), m_result.reactions.GetSize());
}

PlateResultPicture::CornerValues PlateResultPicture::PlateValues(int index) const
{
    const ZYRDRAW_RESULT_MODEL_PLATE_FORCE& forces = m_result.plateForces[index];
    switch (m_options.view) {
    case PlateView::PlateMoment1:
        return forces.dMoment1;
    case PlateView::PlateMoment2:
        return forces.dMoment2;
    case PlateView::PlateShear1:
        return forces.dShear1;
    default:
        return forces.dShear2;
    }
}

const CArray<double>& PlateResultPicture::BeamValues(int index) const
{
    const ZYRDRAW_BASEPLATE_RESULT_BEAM& forces = m_result.beamForces[index];
    return m_options.view == PlateView::BeamMoment ? forces.moment : forces.shear;
}

bool PlateResultPicture::IsColumnMember(const Beam& beam)
{
    return beam.nKind == Beam::Column1 || beam.nKind == Beam::Column2;
}

/// Peaks beyond three times the mean of their sign stay out of the bands, lest they leave all the rest in one colour.
void PlateResultPicture::SetMinMaxValue_Plate()
{
    constexpr double kPeakFactor = 3;
    Extremes all;
    Mean positive;
    Mean others;
    for (int i = 0; i < PlateCount(); ++i) {
        for (const double value : PlateValues(i)) {
            all.Add(value);
            (value > 0 ? positive : others).Add(value);
        }
    }

    // Nine values of 1 and one of 20 have a mean of 2.9, so the upper limit is 8.7; the 20 is left
    // out and the bands end at 1.
    const ValueRange peaks{kPeakFactor * others.Value(), kPeakFactor * positive.Value()};
    Extremes aboveLowPeaks;
    Extremes belowHighPeaks;
    for (int i = 0; i < PlateCount(); ++i) {
        for (const double value : PlateValues(i)) {
            if (value > peaks.lower)
                aboveLowPeaks.Add(value);
            if (value < peaks.upper)
                belowHighPeaks.Add(value);
        }
    }
    m_fullRange = all.Range();
    // Each trimmed set gives one end; m_fullRange keeps the peaks for the legend's end labels.
    m_bandRange = {aboveLowPeaks.Range().lower, belowHighPeaks.Range().upper};
}

void PlateResultPicture::SetMinMaxValue_Beam()
{
    Extremes extremes;
    for (int i = 0; i < BeamCount(); ++i) {
        const Beam& beam = m_result.beams[i];
        // Columns, and wing plates unless wingsInRange is set, must not stretch the bands. With no
        // beam left, the range is (0, 0).
        if (IsColumnMember(beam) || (beam.nKind == Beam::WingPlate && !m_options.wingsInRange))
            continue;
        for (const double value : BeamValues(i))
            extremes.Add(value);
    }
    SetRange(extremes.Range());
}

/// Gives the indices of the first largest and the first smallest bearing reaction.
void PlateResultPicture::SetMinMaxValue_Reaction(int& largest, int& smallest)
{
    std::optional<ValueRange> range;
    for (int i = 0; i < ReactionCount(); ++i) {
        const double value = m_result.reactions[i].value;
        // The negated test also skips NaN. Without a bearing reaction, both indices keep what the
        // caller put in them.
        if (!(value >= 0))
            continue;
        // The strict comparisons keep the first of equal values: 5, 2, 5, 2 gives largest 0 and
        // smallest 1. The first value sets both indices, so they can be read below.
        if (!range || value > range->upper)
            largest = i;
        if (!range || value < range->lower)
            smallest = i;
        range = {m_result.reactions[smallest].value, m_result.reactions[largest].value};
    }
    SetRange(range.value_or(ValueRange{}));
    ModifyMaxMinValue();
}

void PlateResultPicture::ModifyMaxMinValue()
{
    // Takes 5 % off both ends: 0 to 200 becomes 10 to 190, and values beyond that get the end
    // colours. m_fullRange stays as it is.
    const double inset = std::abs(m_bandRange.upper - m_bandRange.lower) * 0.05;
    m_bandRange = {m_bandRange.lower + inset, m_bandRange.upper - inset};
}

void PlateResultPicture::SetMinMaxValue_Tension()
{
    Extremes extremes;
    for (int i = 0; m_options.hasAnchors && i < ReactionCount(); ++i) {
        if (m_result.reactions[i].value <= 0)
            extremes.Add(m_result.reactions[i].value);
    }
    SetRange(extremes.Range());
}

/// An element has one colour: that of its largest value when it is highly loaded, else that of its smallest.
int PlateResultPicture::GetFormatIDbyValues(std::span<const double> values) const
{
    double largest = 0;
    double smallest = 0;
    double mean = 0;
    GetMaxMinAvg(values, largest, smallest, mean);
    // With an upper end of 10, the values 2, 4, 8, 10 have a mean of 6, above 5, and take the
    // colour of 10; 1, 2, 3, 10 with a mean of 4 take that of 1.
    return GetFormatIDbyValue(mean > m_bandRange.upper / 2 ? largest : smallest);
}

/// The span of the bands, or the value itself where all are equal, is drawn a fifth of the plate long.
double PlateResultPicture::GetScaleFactor() const
{
    double span = std::abs(m_bandRange.upper - m_bandRange.lower);
    if (IsZero(span))
        span = std::max(std::abs(m_bandRange.lower), std::abs(m_bandRange.upper));
    // A plate of 500 by 300 with bands from -20 to 30 gives 500 / 5 / 50 = 2. When all values are
    // 0, the factor is 0 instead of a division by zero.
    return IsZero(span) ? 0 : std::max(m_options.plateWidth, m_options.plateHeight) / 5 / span;
}

} // namespace zyr::plates
