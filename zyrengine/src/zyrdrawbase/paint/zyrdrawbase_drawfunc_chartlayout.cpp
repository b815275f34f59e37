// Lays a chart out as plain lines and texts in device units, and converts such a chart back.

#include "base/mathfunc.h"
#include "framework/convert.h"
#include "zyrdrawbase/paint/chart_labels.h"
#include "zyrdrawbase/paint/least_spacing.h"
#include "zyrdrawbase/paint/page_frame.h"
#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Painter = CZyrDrawBase_DrawFunc;
using zyr::LineBetween;
using zyr::Truncate;

// Turns a chart given in axis values into lines, texts and points in device units. MakeChartData
// first settles limits, steps and crossings in the target's own copy of the info, then builds one
// Scale for each axis, and only then lays out axes, series and legend, which all take their
// positions from those scales. AxisLayout serves both directions by working along and across the
// axis and swapping coordinates at the very end. The way back restores frames, title position,
// info and formats, but no point values.
constexpr int kUpright = 900;       // label angles are tenths of a degree
constexpr int kAngleSlack = 50;     // labels within this of crossing their axis take little room along it
constexpr double kStepSlack = 1e-9; // in steps: what rounding may add to a multiple of the step
constexpr double kTitleGapFactor = 1.3;

/// Integer halving of a length that may exceed the int range.
double Half(double length)
{
    return std::trunc(length / 2);
}

// Axis values

struct DataRange {
    double max = 0;
    double min = 0;
};

// The member pointer selects x or y. Without any points the range is 0 to 0.
DataRange RangeOf(const CArray<T_ZYR_CHART_DATA_R>& allSeries, double T_ZYR_POINT::*coordinate)
{
    DataRange range;
    // The first value has to replace the initial zeros; otherwise data from 5 to 9 would give a
    // range from 0 to 9.
    bool isFirst = true;
    for (const T_ZYR_CHART_DATA_R& series : allSeries) {
        for (const T_ZYR_POINT& point : series.points) {
            const double value = point.*coordinate;
            range =
                isFirst ? DataRange{value, value} : DataRange{std::max(range.max, value), std::min(range.min, value)};
            isFirst = false;
        }
    }
    return range;
}

void SettleScale(T_ZYR_CHART_INFO_AXIS& axis, int length, int otherLength, int labelHeight, const DataRange& data,
                 bool isNarrow)
{
    // An axis with every value set by hand is left exactly as it is, even with a step of zero,
    // which TickValues handles later.
    if (axis.autoMax || axis.autoMin || axis.autoStep || axis.autoMinorStep)
        Painter::GetAutoAxisInfo(length, otherLength, labelHeight, axis.decimals, data.max, data.min, axis, isNarrow);
}

bool ContainsZero(const T_ZYR_CHART_INFO_AXIS& axis)
{
    return axis.min <= 0 && 0 <= axis.max;
}

/// The value on the other axis at which an axis line is drawn.
double CrossingOf(const T_ZYR_CHART_INFO_AXIS& axis, const T_ZYR_CHART_INFO_AXIS& other)
{
    // A crossing set by hand is kept within the other axis: for 0 to 10, 15 becomes 10 and -3
    // becomes 0.
    if (!axis.autoCross)
        return axis.cross > other.max ? other.max : std::max(axis.cross, other.min);
    if (ContainsZero(other))
        return 0;
    // Without zero in range the line goes to the end nearest to it: 5 for an axis from 5 to 20, -5
    // for one from -20 to -5.
    return other.max > 0 ? other.min : other.max;
}

void SettleAxes(T_ZYR_CHART_INFO& info, const T_ZYR_CHART_FORMAT& format, const CArray<T_ZYR_CHART_DATA_R>& series,
                const CRect& plot)
{
    const int width = plot.Width();
    const int height = plot.Height();
    // The last argument tells that labels take little room along the axis: beyond 850 tenths of a
    // degree for X, where they stand nearly upright, and below 50 for Y, where they lie nearly
    // level.
    SettleScale(info.axisX, width, height, format.axisX.labelHeight, RangeOf(series, &T_ZYR_POINT::x),
                std::fabs(format.axisX.labelAngle) > kUpright - kAngleSlack);
    SettleScale(info.axisY, height, width, format.axisY.labelHeight, RangeOf(series, &T_ZYR_POINT::y),
                std::fabs(format.axisY.labelAngle) < kAngleSlack);
    // Each crossing depends on the limits of the other axis, so both scales must be settled before
    // either is computed.
    info.axisX.cross = CrossingOf(info.axisX, info.axisY);
    info.axisY.cross = CrossingOf(info.axisY, info.axisX);
}

struct TickSeries {
    double first;
    double increment;
    // Kept as a double because a tiny step can give a number of ticks beyond the int range.
    double count;
};

TickSeries MultiplesOf(double step, const T_ZYR_CHART_INFO_AXIS& axis)
{
    const double low = axis.min / step;
    const double high = axis.max / step;
    // With zero in range, truncation moves inwards at both ends. From -0.75 to 1.25 with step 0.5
    // the quotients -1.5 and 2.5 become -1 and 2, giving four ticks from -0.5 to 1.
    if (ContainsZero(axis))
        return {std::trunc(low) * step, step, std::trunc(high) - std::trunc(low) + 1};
    // The slack keeps an end that is itself a multiple: 0.3 / 0.1 comes out just below 3, and a
    // bare floor would lose the tick at 0.3.
    const double first = std::ceil(low - kStepSlack);
    return {first * step, step, std::floor(high + kStepSlack) - first + 1};
}

TickSeries TicksOf(double step, const T_ZYR_CHART_INFO_AXIS& axis)
{
    if (axis.tickOrigin == zyr::TickOrigin::MultiplesOfStep)
        return MultiplesOf(step, axis);
    // An axis from 0 to 10 with step 3 gets four ticks: 0, 3, 6, 9 from the minimum, or 10, 7, 4,
    // 1 from the maximum.
    const double count = std::trunc((axis.max - axis.min) / step) + 1;
    if (axis.tickOrigin == zyr::TickOrigin::Maximum)
        return {axis.max, -step, count};
    return {axis.min, step, count};
}

/// The values of the ticks of one step. None when more of them than an axis of `length` device units can show apart.
std::vector<double> TickValues(double step, const T_ZYR_CHART_INFO_AXIS& axis, double length)
{
    std::vector<double> values;
    if (step == 0 || !std::isfinite(step))
        return values;

    const TickSeries ticks = TicksOf(step, axis);
    const double mostTicks = std::floor(length / zyr::kLeastVisibleSpacing) + 1;
    // The count is compared as a double before anything is added, so the int index stays within
    // what the axis length allows. A count that is zero, negative or not a number yields no ticks.
    for (int i = 0; i < ticks.count && ticks.count <= mostTicks; ++i) {
        // -0.3 + 3 * 0.1 misses zero by a rounding error, which a label in the shortest form would spell out.
        const double value = ticks.first + i * ticks.increment;
        // The error is measured in steps, so the test works alike for very small and very large
        // steps.
        values.push_back(std::abs(value / step) < kStepSlack ? 0 : value);
    }
    return values;
}

// Axis geometry

/// Maps the values of one axis onto the plot rectangle.
struct Scale {
    int start; ///< the left or top edge as seen on the page
    int end;
    bool startsAtMax;
    int forward; ///< +1 when device coordinates grow from start to end, else -1
    // Refers to the info of the chart being laid out, which must stay in place while the scale is
    // in use.
    const T_ZYR_CHART_INFO_AXIS& axis;

    // With start 100, end 500 and limits 0 to 10, the value 2.5 lands on 200, or on 400 when the
    // axis starts at its maximum. Values beyond the limits land outside the plot, and equal limits
    // put everything on the start.
    int operator()(double value) const
    {
        return startsAtMax ? Painter::ConvertToChartValue(start, end, axis.max, axis.min, value)
                           : Painter::ConvertToChartValue(start, end, axis.min, axis.max, value);
    }

    // The start may be the larger coordinate, so the numeric order has to be found here.
    int Low() const { return std::min(start, end); }
    int High() const { return std::max(start, end); }
    double Length() const { return static_cast<double>(High()) - Low(); }
    double Middle() const { return Half(static_cast<double>(start) + end); }
    int EdgeOfMin() const { return startsAtMax ? end : start; }
    int EdgeOfMax() const { return startsAtMax ? start : end; }
    // The sign of a device offset that leads towards the edge of the minimum. Ticks and labels use
    // it to find the outer side whichever way the axis runs.
    int TowardsMin() const { return startsAtMax ? forward : -forward; }
};

enum class Direction { Horizontal, Vertical };

/// Lays out either axis, in terms of positions along it and across it.
class AxisLayout {
public:
    // The crossing is a value on the other axis, hence the scale across. Both scales are held by
    // reference and must outlive the layout.
    AxisLayout(Direction direction, const Scale& along, const Scale& across, const T_ZYR_CHART_AXIS_FORMAT& format)
        : m_isHorizontal(direction == Direction::Horizontal), m_along(along), m_across(across), m_info(along.axis),
          m_format(format), m_linePosition(across(m_info.cross))
    {
    }

    T_ZYR_CHART_AXIS Build() const
    {
        T_ZYR_CHART_AXIS axis;
        axis.lines.Add(LineBetween(At(m_along.Low(), m_linePosition), At(m_along.High(), m_linePosition)));
        AddMajorDivisions(axis);
        AddMinorDivisions(axis);
        // The title has to come after the major divisions, because its distance depends on the
        // labels they add.
        if (m_info.showTitle && !m_info.title.IsEmpty())
            axis.title = {.text = m_info.title, .position = At(m_along.Middle(), TitlePosition(axis.labels))};
        return axis;
    }

private:
    /// The ends of a tick, measured from the axis line.
    struct TickReach {
        double from = 0;
        double to = 0;
    };

    // The only place where the two directions differ in coordinates; positions stay doubles until
    // they are truncated here.
    CPoint At(double along, double across) const
    {
        return m_isHorizontal ? CPoint(Truncate(along), Truncate(across)) : CPoint(Truncate(across), Truncate(along));
    }

    T_ZYR_LINE Tick(int position, const TickReach& reach) const
    {
        return LineBetween(At(position, m_linePosition + reach.from), At(position, m_linePosition + reach.to));
    }

    T_ZYR_LINE GridLine(int position) const
    {
        return LineBetween(At(position, m_across.Low()), At(position, m_across.High()));
    }

    // A ratio that is not positive stands for a third of the label height.
    double TickRatio() const { return m_info.tickRatio > 0 ? m_info.tickRatio : 1.0 / 3; }

    TickReach ReachOf(zyr::AxisTicks kind) const
    {
        // Label height 20 with ratio 0.5 gives 10, but an axis 6 wide raises it to 12, so a thick
        // line does not swallow its ticks.
        const double length = std::max(std::trunc(m_format.labelHeight * TickRatio()), 2.0 * m_format.axisWidth);
        switch (kind) {
        case zyr::AxisTicks::Outside:
            return {0, length * m_across.TowardsMin()};
        case zyr::AxisTicks::Inside:
            return {0, -length * m_across.TowardsMin()};
        case zyr::AxisTicks::BothSides:
            return {length * m_across.forward, -length * m_across.forward};
        default:
            return {};
        }
    }

    double LabelPosition() const
    {
        // One tick length at the set ratio plus one label height: 30 for height 20 and ratio 0.5.
        // At the far edge the offset is subtracted, which again leads out of the plot.
        const double offset = std::trunc((TickRatio() + 1) * m_format.labelHeight) * m_across.TowardsMin();
        switch (m_info.labelPos) {
        case zyr::AxisLabels::BesideAxis:
            return m_linePosition + offset;
        case zyr::AxisLabels::TopOrRight:
            return m_across.EdgeOfMax() - offset;
        default:
            return m_across.EdgeOfMin() + offset;
        }
    }

    void AddMajorDivisions(T_ZYR_CHART_AXIS& axis) const
    {
        const TickReach reach = ReachOf(m_info.majorTick);
        const double labelPosition = LabelPosition();
        for (const double value : TickValues(m_info.step, m_info, m_along.Length())) {
            const int position = m_along(value);
            if (m_info.majorTick != zyr::AxisTicks::None)
                axis.lines.Add(Tick(position, reach));
            if (m_info.majorGrid)
                axis.majorGridLines.Add(GridLine(position));
            // The grid, the ticks and the labels are independent switches, so labels can appear
            // without ticks.
            if (m_info.labelPos != zyr::AxisLabels::None)
                axis.labels.Add(T_ZYR_TEXT{zyr::AxisLabelText(value, m_info.decimals), At(position, labelPosition)});
        }
    }

    void AddMinorDivisions(T_ZYR_CHART_AXIS& axis) const
    {
        const TickReach major = ReachOf(m_info.minorTick);
        // Minor ticks reach two thirds as far as major ones of the same kind: 12 becomes 8.
        const TickReach reach{std::trunc(2 * major.from / 3), std::trunc(2 * major.to / 3)};
        for (const double value : TickValues(m_info.minorStep, m_info, m_along.Length())) {
            const int position = m_along(value);
            if (m_info.minorTick != zyr::AxisTicks::None)
                axis.lines.Add(Tick(position, reach));
            if (m_info.minorGrid)
                axis.minorGridLines.Add(GridLine(position));
        }
    }

    /// How far labels that do not run along the axis stick out from their anchors.
    double LabelOverhang(const CArray<T_ZYR_TEXT>& labels) const
    {
        if (labels.IsEmpty())
            return 0;
        // Only the first and last labels are measured, as the ends of the axis, and a character
        // counts as half the text height wide.
        const double characters = std::max(labels[0].text.GetLength(), labels.GetLast().text.GetLength());
        const double angle = m_format.labelAngle / 10.0 * CZyrMathFunc::Get_trrad();
        // Upright labels under the X axis stick out by their full half length, level ones beside
        // the Y axis likewise: six characters of height 20 give 60.
        const double share = m_isHorizontal ? std::sin(angle) : std::cos(angle);
        return std::trunc(std::abs(share * Half(m_format.labelHeight * characters)));
    }

    /// The title stands below or to the left of the plot, clear of the labels.
    double TitlePosition(const CArray<T_ZYR_TEXT>& labels) const
    {
        // Multiplying by this sign makes a position farther out the larger number, so one std::max
        // serves both axes; the final multiplication turns it back.
        const int outward = m_isHorizontal ? m_across.forward : -m_across.forward;
        const double edge = m_isHorizontal ? m_across.end : m_across.start;
        const bool labelsRunAlong = std::fabs(m_format.labelAngle) == (m_isHorizontal ? 0 : kUpright);

        const double gap = Half(static_cast<double>(m_format.labelHeight) + m_format.titleHeight);
        // With labels on the far side of the plot this falls behind the plot edge, which then
        // decides.
        const double labelsEnd = outward * LabelPosition() + (labelsRunAlong ? 0 : LabelOverhang(labels));
        const double plotEnd = outward * edge + Half(m_format.titleHeight);
        // For a Y axis with the plot starting at 100, labels at 70 that stick out by 40 and both
        // text heights 20, the maximum is -30, the gap 20 and the title position 10.
        return outward * (std::max(plotEnd, labelsEnd) + (labelsRunAlong ? std::trunc(gap * kTitleGapFactor) : gap));
    }

    bool m_isHorizontal;
    const Scale& m_along;
    const Scale& m_across;
    const T_ZYR_CHART_INFO_AXIS& m_info;
    const T_ZYR_CHART_AXIS_FORMAT& m_format;
    // Must stay declared after m_info, whose crossing its initializer reads.
    double m_linePosition;
};

// Series and legend

T_ZYR_CHART_DATA LayOutSeries(const T_ZYR_CHART_DATA_R& real, const Scale& x, const Scale& y)
{
    T_ZYR_CHART_DATA series{.format = real.format};
    for (const T_ZYR_POINT& point : real.points)
        series.points.Add(CPoint(x(point.x), y(point.y)));
    // Each line joins two neighbouring points, so fewer than two points give no line.
    for (int i = 1; i < series.points.GetSize(); ++i)
        series.lines.Add(LineBetween(series.points[i - 1], series.points[i]));
    return series;
}

bool IsInLegend(const T_ZYR_CHART_DATA& series)
{
    return series.format.labelKind == zyr::SeriesLabel::InLegend;
}

// Grows the box about its middle and never shrinks it. A box from 100 to 130 that needs 50 becomes
// 90 to 140, and one stored from 130 to 100 becomes 140 to 90.
T_ZYR_LINE GrownToHeight(T_ZYR_LINE box, double height)
{
    const double lack = height - std::abs(static_cast<double>(box.y1) - box.y2);
    if (lack > 0) {
        const double growth = box.y1 < box.y2 ? Half(lack) : -Half(lack);
        box.y1 = Truncate(box.y1 - growth);
        box.y2 = Truncate(box.y2 + growth);
    }
    return box;
}

/// One row for each listed series: a sample two text heights long, then the label.
void LayOutLegend(T_ZYR_CHART& chart, const T_ZYR_LINE& area, double textHeight, int down)
{
    const auto rows = static_cast<double>(std::ranges::count_if(chart.series, IsInLegend));
    const T_ZYR_LINE box = GrownToHeight(area, rows * textHeight);
    chart.legend.lines.Add(box);

    const double left = std::min(box.x1, box.x2);
    // With text height 20 the sample runs from 10 to 50 right of the box edge, its mark sits at 30
    // and the label starts at 60.
    const double sampleLeft = left + Half(textHeight);
    const double rowPitch = textHeight * down;
    // The rows are centred in the box. Two rows of pitch 25 about a middle of 115 lie at 103 and
    // 128.
    double rowY = Half(static_cast<double>(box.y1) + box.y2) - Half(rowPitch * (rows - 1));
    for (T_ZYR_CHART_DATA& series : chart.series) {
        if (!IsInLegend(series))
            continue;
        const int y = Truncate(rowY);
        chart.legend.texts.Add(T_ZYR_TEXT{series.format.label, CPoint(Truncate(left + 3 * textHeight), y)});
        // A series without points keeps its row and label but gets no sample.
        if (!series.points.IsEmpty()) {
            series.legendLine = {Truncate(sampleLeft), y, Truncate(sampleLeft + 2 * textHeight), y};
            series.legendMark = CPoint(Truncate(sampleLeft + textHeight), y);
        }
        rowY += rowPitch;
    }
}

} // namespace

void CZyrDrawBase_DrawFunc::MakeChartData(const Paper& paper, const T_ZYR_CHART_FORMAT& format,
                                          const T_ZYR_CHART_R& real, T_ZYR_CHART& chart) const
{
    // Clearing comes before the test of the kind, so a chart of another kind ends up empty rather
    // than keeping old content.
    chart.Init();
    if (real.info.kind != zyr::ChartKind::Lines)
        return;

    const T_ZYR_LINE frame = ToPaper(paper, real.plotArea);
    chart.plot.lines.Add(frame);
    chart.plot.texts.Add(T_ZYR_TEXT{real.info.title, ToPaper(paper, real.titlePos)});

    CRect plot(frame.x1, frame.y1, frame.x2, frame.y2);
    plot.NormalizeRect();
    // The settled limits and steps go into this copy; the source keeps its settings.
    chart.info = real.info;
    SettleAxes(chart.info, format, real.series, plot);

    const int down = zyr::DownSign(m_bIsEMF);
    // The swap must wait until the axes are settled, since they need the positive height of a
    // normalized rectangle.
    if (m_bIsEMF)
        std::swap(plot.top, plot.bottom);
    const Scale x{plot.left, plot.right, chart.info.axisX.reversed, 1, chart.info.axisX};
    // An axis that is not reversed has its maximum at the top, hence the negation that the X axis
    // does not need.
    const Scale y{plot.top, plot.bottom, !chart.info.axisY.reversed, down, chart.info.axisY};
    chart.axisX = AxisLayout(Direction::Horizontal, x, y, format.axisX).Build();
    chart.axisY = AxisLayout(Direction::Vertical, y, x, format.axisY).Build();

    for (const T_ZYR_CHART_DATA_R& series : real.series)
        chart.series.Add(LayOutSeries(series, x, y));
    LayOutLegend(chart, ToPaper(paper, real.legendArea), format.legendBox.textHeight, down);
}

void CZyrDrawBase_DrawFunc::ConvertToChart(const Paper& paper, const T_ZYR_CHART_FORMAT& format,
                                           const T_ZYR_CHART_R& source, T_ZYR_CHART& target) const
{
    MakeChartData(paper, format, source, target);
}

void CZyrDrawBase_DrawFunc::ConvertToArChart(const Paper& paper, const T_ZYR_CHART_FORMAT& format,
                                             std::span<const T_ZYR_CHART_R> source, CArray<T_ZYR_CHART>& target) const
{
    target.SetSize(static_cast<int>(source.size()));
    for (int i = 0; i < target.GetSize(); ++i)
        ConvertToChart(paper, format, source[i], target[i]);
}

void CZyrDrawBase_DrawFunc::ConvertToChartR(const Paper& paper, const T_ZYR_CHART& source, T_ZYR_CHART_R& target) const
{
    // Resets everything except the info, which therefore survives when the source is not a line
    // chart.
    target = {.info = std::move(target.info)};
    if (source.info.kind != zyr::ChartKind::Lines)
        return;

    // A source that was never laid out has empty arrays, so each first element is tested before it
    // is read.
    if (!source.plot.lines.IsEmpty())
        target.plotArea = ToReal(paper, source.plot.lines[0]);
    if (!source.plot.texts.IsEmpty())
        target.titlePos = ToReal(paper, source.plot.texts[0].position);
    if (!source.legend.lines.IsEmpty())
        target.legendArea = ToReal(paper, source.legend.lines[0]);
    target.info = source.info;

    for (const T_ZYR_CHART_DATA& series : source.series) {
        T_ZYR_CHART_DATA_R real{.format = series.format};
        // Only the number of points is carried over; their values are not computed from the device
        // positions.
        real.points.SetSize(series.points.GetSize());
        target.series.Add(std::move(real));
    }
}

void CZyrDrawBase_DrawFunc::ConvertToArChartR(const Paper& paper, std::span<const T_ZYR_CHART> source,
                                              CArray<T_ZYR_CHART_R>& target) const
{
    target.SetSize(static_cast<int>(source.size()));
    for (int i = 0; i < target.GetSize(); ++i)
        ConvertToChartR(paper, source[i], target[i]);
}
