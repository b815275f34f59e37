// Automatic axes, layout and painting of charts.

#include "graphics/recording.h"
#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Painter = CZyrDrawBase_DrawFunc;
using Texts = std::vector<CString>;
using zyr::AxisLabels;
using zyr::AxisTicks;
using zyr::TickOrigin;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Each automatic choice is switched off, so that expected positions follow from the given numbers
// alone. The minor step keeps its default unless a test sets it.
T_ZYR_CHART_INFO_AXIS FixedAxis(double min, double max, double step)
{
    return {.autoMax = false,
            .max = max,
            .autoMin = false,
            .min = min,
            .autoStep = false,
            .step = step,
            .autoMinorStep = false};
}

Texts TextsOf(const CArray<T_ZYR_TEXT>& records)
{
    Texts texts;
    for (const T_ZYR_TEXT& record : records)
        texts.push_back(record.text);
    return texts;
}

/// On a screen the plot covers x 100 to 500 and y 100 to 300, with 40 device units per x and 2 per y.
class Chart : public testing::Test {
protected:
    // Real y grows upwards and device y downwards, so with the origin at 400 the title at y 350
    // lands on 50.
    T_ZYR_CHART LayOut() const
    {
        T_ZYR_CHART chart;
        painter.MakeChartData({.originY = 400}, format, real, chart);
        return chart;
    }

    // The layout is made anew for each painting, so changes to the format or the data between two
    // calls take effect.
    void Paint()
    {
        dc.Clear();
        painter.Draw_Chart(&dc, format, LayOut());
    }

    zyr::page::Text PaintedText(const CString& text) const
    {
        const auto texts = dc.All<zyr::page::Text>();
        // A text that was not painted gives an index one past the end, and at() then throws
        // instead of reading beyond the vector.
        return texts.at(std::ranges::find(texts, text, &zyr::page::Text::text) - texts.begin());
    }

    Painter painter;
    zyr::RecordingDC dc;
    T_ZYR_CHART_FORMAT format{.axisX = {.labelHeight = 12}, .axisY = {.labelHeight = 12}};
    // The legend area is only 10 high, less than several rows need, which lets a test watch it
    // grow.
    T_ZYR_CHART_R real{.titlePos = {300, 350},
                       .plotArea = {{100, 100}, {500, 300}},
                       .legendArea = {{520, 205}, {600, 195}},
                       .info = {.title = L"Title", .axisX = FixedAxis(0, 10, 5), .axisY = FixedAxis(0, 100, 50)}};
    // References into real: assigning to x or y, even a whole axis, changes the chart that the
    // next LayOut reads.
    T_ZYR_CHART_INFO_AXIS& x = real.info.axisX;
    T_ZYR_CHART_INFO_AXIS& y = real.info.axisY;
};

// Steps are 1, 2, 2.5 or 5 times a power of ten. A spacing halfway between two of them goes up:
// 2.25 to 2.5, and 37.5 to 50. The sign is dropped, and zero, infinity and NaN fall back to 1. The
// kind cannot be told from the step alone, as 8 and 9.9999999 both give 10 but kinds 1 and 0.
TEST(ChartAxis, RoundsSpacingsToSteps)
{
    const struct {
        double spacing, step;
        int kind;
    } cases[] = {{0, 1, 0},          {1.4, 1, 0},       {-2, 2, 1},          {2.25, 2.5, 2},
                 {37.5, 50, 3},      {8, 10, 1},        {4e-4, 5e-4, 3},     {3e7, 2.5e7, 2},
                 {9.9999999, 10, 0}, {kInfinity, 1, 0}, {std::nan(""), 1, 0}};
    for (const auto& [spacing, step, kind] : cases) {
        int found = -1;
        EXPECT_DOUBLE_EQ(Painter::FindAutoSpace(spacing, found), step) << spacing;
        EXPECT_EQ(found, kind) << spacing;
    }
    EXPECT_EQ(Painter::GetIncreaseDiv(1, 5), 250);
    EXPECT_EQ(Painter::GetIncreaseDiv(2, 4), 80);
    // A kind beyond those found above still yields a usable count.
    EXPECT_EQ(Painter::GetIncreaseDiv(9, 0), 4);
}

// The limits go out to whole steps and then leave some room: with a step of 10, data from 0 to 97
// give 100 and two steps more, 120, and -20 below. Data that start a little above zero get an axis
// that starts at zero, whereas 1000 to 1010 stay clear of it. Equal limits still give an axis of
// some width, -5 to 5.
TEST(ChartAxis, SettlesLimitsAndSteps)
{
    const struct {
        const char* what;
        int length, labelHeight;
        double dataMin, dataMax, min, max, step, minorStep;
    } cases[] = {
        {"plain", 400, 10, 0, 97, -20, 120, 10, 2.5},
        {"no data", 400, 10, 0, 0, -5, 5, 5, 1},
        {"zero pulled in below", 400, 10, 10, 97, 0, 120, 10, 2.5},
        {"zero pulled in above", 400, 10, -97, -10, -120, 0, 10, 2.5},
        {"far from zero", 400, 10, 1000, 1010, 998, 1012, 1, 0.25},
        {"short axis has a quarter of the divisions", 100, 10, 0, 97, -50, 150, 50, 10},
        {"tiny labels", 400, 1, 0, 97, -20, 120, 10, 2.5},
        {"no length is one division", 0, 10, 0, 97, -500, 500, 500, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        T_ZYR_CHART_INFO_AXIS axis;
        // The maximum is passed before the minimum. Results are written into the axis, so each
        // case starts with a fresh one.
        Painter::GetAutoAxisInfo(c.length, 400, c.labelHeight, -1, c.dataMax, c.dataMin, axis, false);
        EXPECT_DOUBLE_EQ(axis.min, c.min);
        EXPECT_DOUBLE_EQ(axis.max, c.max);
        EXPECT_DOUBLE_EQ(axis.step, c.step);
        EXPECT_DOUBLE_EQ(axis.minorStep, c.minorStep);
    }
}

TEST(ChartAxis, WidensTheStepForWideLabelsOnly)
{
    // "97.000" is 30 wide, or 15 across the axis; a step of 10 takes 41 device units.
    for (const auto& [isNarrow, step] : {std::pair{false, 20}, {true, 10}}) {
        T_ZYR_CHART_INFO_AXIS axis;
        // These are the data of the plain case above, where the step is 10. The three decimals
        // make the labels wide enough to double it, unless the last argument says that they take
        // less room along the axis.
        Painter::GetAutoAxisInfo(400, 400, 10, 3, 97, 0, axis, isNarrow);
        EXPECT_EQ(axis.step, step);
    }
}

// A given step is kept and only divided: 2 into quarters and 5 into fifths, so that minor ticks
// fall on round values.
TEST(ChartAxis, DividesAGivenStep)
{
    for (const auto& [step, minorStep] : {std::pair{2.0, 0.5}, {5.0, 1.0}}) {
        T_ZYR_CHART_INFO_AXIS axis{.autoStep = false, .step = step};
        Painter::GetAutoAxisInfo(400, 400, 10, -1, 10, 0, axis, false);
        EXPECT_EQ(axis.minorStep, minorStep);
    }
}

// The span of 400 over 10 gives 40 units per value, so 2.5 lands on 200. Values outside the limits
// are carried on beyond the span: -0.04 is 1.6 units before the start, and the offset is cut to 1,
// giving 99. An axis without extent and a value that is not a number both map to the start, and
// huge values stop at INT_MAX.
TEST(ChartAxis, MapsValuesWithoutOverflow)
{
    EXPECT_EQ(Painter::ConvertToChartValue(100, 500, 0, 10, 2.5), 200);
    EXPECT_EQ(Painter::ConvertToChartValue(100, 500, 0, 10, -0.04), 99);
    EXPECT_EQ(Painter::ConvertToChartValue(100, 500, 3, 3, 7), 100);
    EXPECT_EQ(Painter::ConvertToChartValue(100, 500, 0, 10, 1e30), INT_MAX);
    EXPECT_EQ(Painter::ConvertToChartValue(100, 500, 0, 10, std::nan("")), 100);
}

TEST_F(Chart, LaysOutAxesAndSeries)
{
    x.minorStep = 2.5;
    x.minorTick = AxisTicks::BothSides;
    x.minorGrid = true;
    y.decimals = 1;
    real.series = {{.points = {{0, 0}, {2.5, 75}, {20, 100}}}};
    const T_ZYR_CHART chart = LayOut();

    EXPECT_EQ(chart.plot.texts[0].position, CPoint(300, 50));
    // The axis line comes first, then the major ticks at 0, 5 and 10, then the minor ones at each
    // 2.5. Indexes 1 to 3 are therefore major and 4 to 8 minor, and the checks below rely on that
    // order.
    ASSERT_EQ(chart.axisX.lines.GetSize(), 1 + 3 + 5);
    EXPECT_EQ(chart.axisX.lines[0], (T_ZYR_LINE{100, 300, 500, 300}));
    EXPECT_EQ(chart.axisX.lines[2], (T_ZYR_LINE{300, 300, 300, 296}));
    EXPECT_EQ(chart.axisX.lines[5], (T_ZYR_LINE{200, 302, 200, 298}));
    EXPECT_EQ(chart.axisX.minorGridLines[1], (T_ZYR_LINE{200, 100, 200, 300}));
    EXPECT_EQ(TextsOf(chart.axisX.labels), (Texts{L"0", L"5", L"10"}));
    EXPECT_EQ(chart.axisX.labels[1].position, CPoint(300, 316));

    EXPECT_EQ(chart.axisY.lines[0], (T_ZYR_LINE{100, 100, 100, 300}));
    EXPECT_EQ(chart.axisY.lines[2], (T_ZYR_LINE{100, 200, 104, 200}));
    EXPECT_EQ(chart.axisY.majorGridLines[2], (T_ZYR_LINE{100, 100, 500, 100}));
    EXPECT_EQ(TextsOf(chart.axisY.labels), (Texts{L"0.0", L"50.0", L"100.0"}));
    EXPECT_EQ(chart.axisY.labels[1].position, CPoint(84, 200));

    // The layout does not cut the data: x 20 is twice the axis maximum and lands on 900, well
    // outside the plot. Cutting is left to the painting.
    EXPECT_EQ(chart.series[0].lines, (CArray<T_ZYR_LINE>{{100, 300, 200, 150}, {200, 150, 900, 100}}));
}

TEST_F(Chart, PlacesTicksAndLabelsBySideAndDirection)
{
    // The axis lines cross at (2.5, 25); each case gives, for the first tick of each axis, its far end and its label.
    const struct {
        bool isEmf, reversed;
        AxisLabels labels;
        int tickY, labelY, tickX, labelX;
    } cases[] = {
        {false, false, AxisLabels::BottomOrLeft, 254, 316, 196, 84},
        {false, false, AxisLabels::TopOrRight, 254, 84, 196, 516},
        {false, false, AxisLabels::BesideAxis, 254, 266, 196, 184},
        {false, true, AxisLabels::BottomOrLeft, 146, 84, 404, 516},
        {false, true, AxisLabels::TopOrRight, 146, 316, 404, 84},
        {false, true, AxisLabels::BesideAxis, 146, 134, 404, 416},
        {true, false, AxisLabels::BottomOrLeft, -254, -316, 196, 84},
        {true, true, AxisLabels::BesideAxis, -146, -134, 404, 416},
    };
    // An axis's cross is a value on the other axis: 25 puts the x axis line at device y 250, and
    // 2.5 puts the y axis line at device x 200. Outside ticks reach 4 units from there, and labels
    // stand 16 units from the plot edge or, with BesideAxis, from the axis line.
    x.autoCross = y.autoCross = false;
    x.cross = 25;
    y.cross = 2.5;
    x.majorTick = y.majorTick = AxisTicks::Outside;
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        painter.SetIsEMF(c.isEmf);
        // Reversing swaps the sides as well as the values. The x axis line moves from 250 to 150,
        // its tick points up to 146, and BottomOrLeft labels stand above the plot at 84.
        x.reversed = y.reversed = c.reversed;
        x.labelPos = y.labelPos = c.labels;
        const T_ZYR_CHART chart = LayOut();
        EXPECT_EQ(chart.axisX.lines[1].y2, c.tickY);
        EXPECT_EQ(chart.axisX.labels[0].position, CPoint(c.reversed ? 500 : 100, c.labelY));
        EXPECT_EQ(chart.axisY.lines[1].x2, c.tickX);
        EXPECT_EQ(chart.axisY.labels[0].position.x, c.labelX);
    }
}

// An automatic crossing is at zero, or at the limit nearest to zero if the range leaves it out;
// the given 3 is then ignored. A crossing chosen by hand is pulled to the nearer limit, so 9
// becomes 5 on an axis from 2 to 5.
TEST_F(Chart, KeepsAxisLinesWithinThePlot)
{
    const struct {
        double min, max;
        bool isAuto;
        double given, cross;
    } cases[] = {
        {-5, 5, true, 3, 0}, {2, 5, true, 3, 2}, {-5, -2, true, 3, -2}, {2, 5, false, 9, 5}, {2, 5, false, 1, 2}};
    for (const auto& c : cases) {
        y = FixedAxis(c.min, c.max, 1);
        x.autoCross = c.isAuto;
        x.cross = c.given;
        EXPECT_EQ(LayOut().info.axisX.cross, c.cross) << &c - cases;
    }
}

// Rounding must not lose the last tick, as three times 0.1 is slightly more than 0.3 in binary,
// nor turn zero into a tiny remainder when counting up from -0.3. A falling axis needs a negative
// step. A step of zero, one that leads away from the maximum, and one so small that it would take
// 1e13 ticks give no ticks at all.
TEST_F(Chart, CountsTicksFromTheirOrigin)
{
    const struct {
        TickOrigin origin;
        double min, max, step;
        Texts labels;
    } cases[] = {
        {TickOrigin::Maximum, 1, 12, 5, {L"12", L"7", L"2"}},
        {TickOrigin::Minimum, 1, 12, 5, {L"1", L"6", L"11"}},
        {TickOrigin{7}, 1, 12, 5, {L"1", L"6", L"11"}},
        {TickOrigin::MultiplesOfStep, -7, 7, 5, {L"-5", L"0", L"5"}},
        {TickOrigin::MultiplesOfStep, 1, 15, 5, {L"5", L"10", L"15"}},
        {TickOrigin::MultiplesOfStep, -10, -1, 5, {L"-10", L"-5"}},
        {TickOrigin::MultiplesOfStep, 0.1, 0.3, 0.1, {L"0.1", L"0.2", L"0.3"}},
        {TickOrigin::Minimum, -0.3, 0.05, 0.1, {L"-0.3", L"-0.2", L"-0.1", L"0"}},
        {TickOrigin::Minimum, 10, 0, -5, {L"10", L"5", L"0"}},
        {TickOrigin::Minimum, 0, 10, 0, {}},
        {TickOrigin::Minimum, 0, 10, -2, {}},
        {TickOrigin::Minimum, 10, 0, 2, {}},
        {TickOrigin::Minimum, 0, 10, 1e-12, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        x = FixedAxis(c.min, c.max, c.step);
        x.tickOrigin = c.origin;
        const T_ZYR_CHART chart = LayOut();
        EXPECT_EQ(TextsOf(chart.axisX.labels), c.labels);
        // The axis line itself stays even when there are no ticks.
        EXPECT_EQ(chart.axisX.lines.GetSize(), 1 + std::ssize(c.labels));
        // A step that cannot be used on one axis leaves the other as it was.
        EXPECT_EQ(chart.axisY.labels.GetSize(), 3);
    }
}

TEST_F(Chart, LeavesOutTicksTooCloseToBeSeenApart)
{
    // The x axis is 400 units long: 201 ticks stand 2 units apart, 202 would merge into a band.
    x.minorTick = AxisTicks::BothSides;
    x.minorGrid = true;
    const struct {
        double max, step, minorStep;
        int majors, minors;
    } cases[] = {{200, 1, 0.5, 201, 0}, {201, 1, 0.5, 0, 0}, {200, 50, 1, 5, 201}, {200, 50, 0.9, 5, 0}};
    // Major and minor ticks are judged separately. With a step of 50 and a minor step of 0.9 there
    // would be 223 minor ticks, so these go while the 5 major ones stay.
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        x.max = c.max;
        x.step = c.step;
        x.minorStep = c.minorStep;
        const T_ZYR_CHART chart = LayOut();
        EXPECT_EQ(chart.axisX.labels.GetSize(), c.majors);
        EXPECT_EQ(chart.axisX.majorGridLines.GetSize(), c.majors);
        EXPECT_EQ(chart.axisX.minorGridLines.GetSize(), c.minors);
        EXPECT_EQ(chart.axisX.lines.GetSize(), 1 + c.majors + c.minors);
    }
}

TEST_F(Chart, SetsAxisTitlesClearOfTheLabels)
{
    x.showTitle = y.showTitle = true;
    x.title = y.title = L"kN";
    EXPECT_EQ(LayOut().axisX.title.position, CPoint(300, 316 + 14));
    // The labels end at 84 and the widest, "100", is 18 wide, so the title starts its own
    // clearance of 11 from there.
    EXPECT_EQ(LayOut().axisY.title.position, CPoint(84 - 18 - 11, 200));

    // Angles are in tenths of a degree. Turned labels reach further down or less far to the left,
    // and the titles follow: the y title moves from 55 to 70.
    format.axisX.labelAngle = -450;
    format.axisY.labelAngle = 900;
    EXPECT_EQ(LayOut().axisX.title.position, CPoint(300, 316 + 8 + 11));
    EXPECT_EQ(LayOut().axisY.title.position, CPoint(84 - 14, 200));

    painter.SetIsEMF(true);
    EXPECT_EQ(LayOut().axisX.title.position, CPoint(300, -(316 + 8 + 11)));
    x.labelPos = AxisLabels::TopOrRight;
    // With the labels moved to the top, the title stays below the plot and keeps clear of its edge
    // at 300 instead.
    EXPECT_EQ(LayOut().axisX.title.position, CPoint(300, -(300 + 5 + 11)));
}

TEST_F(Chart, GrowsTheLegendToItsRows)
{
    // A series labelled at its last point gets no row, while one without points does. Three rows
    // of 10 make the legend 30 high, spread evenly about the middle of the given area at 200,
    // hence 185 to 215.
    real.series = {{{{1, 1}}, {.label = L"A"}},
                   {{{1, 1}}, {.label = L"unlisted", .labelKind = zyr::SeriesLabel::AtLastPoint}},
                   {{}, {.label = L"B"}},
                   {{{1, 1}}, {.label = L"C"}}};
    for (const int down : {1, -1}) {
        painter.SetIsEMF(down < 0);
        const T_ZYR_CHART chart = LayOut();
        EXPECT_EQ(chart.legend.lines[0], (T_ZYR_LINE{520, 185 * down, 600, 215 * down}));
        EXPECT_EQ(TextsOf(chart.legend.texts), (Texts{L"A", L"B", L"C"}));
        EXPECT_EQ(chart.legend.texts[0].position, CPoint(550, 190 * down));
        // Without points the series has a row and a text but no line sample.
        EXPECT_EQ(chart.series[2].legendLine, T_ZYR_LINE{});
        EXPECT_EQ(chart.series[3].legendLine, (T_ZYR_LINE{525, 210 * down, 545, 210 * down}));
        EXPECT_EQ(chart.series[3].legendMark, CPoint(535, 210 * down));
    }
}

TEST_F(Chart, ConvertsBackAllButTheData)
{
    real.series = {{{{1, 2}, {3, 4}}, {.label = L"A"}}};
    T_ZYR_CHART chart = LayOut();
    T_ZYR_CHART_R back;
    painter.ConvertToChartR({.originY = 400}, chart, back);
    EXPECT_EQ(back.titlePos, real.titlePos);
    EXPECT_EQ(back.plotArea.p2, real.plotArea.p2);
    EXPECT_EQ(back.legendArea.p1, real.legendArea.p1);
    EXPECT_EQ(back.series[0].format.label, L"A");
    // The points come back in number but not in value, so a caller needs to keep the data
    // elsewhere.
    EXPECT_EQ(back.series[0].points, (CArray<T_ZYR_POINT>{{0, 0}, {0, 0}}));

    // For a kind that is not drawn, series and positions are cleared, but the rest of the old info
    // stays: the title is still the one from the first call.
    chart.info = {.kind = zyr::ChartKind{2}};
    painter.ConvertToChartR({}, chart, back);
    EXPECT_TRUE(back.series.IsEmpty());
    EXPECT_EQ(back.titlePos, T_ZYR_POINT());
    EXPECT_EQ(back.info.title, L"Title");
}

// A line has to reach the rectangle itself to be kept, but is then cut at a margin around it, here
// 5. So (50, 50) to (300, 50) ends at 205, one ending at 203 is left alone, and the one at x -3 is
// dropped although it lies within the margin. Points get no margin, and those on the edge are
// kept.
TEST(ChartCut, CutsSegmentsJustOutsideTheRectangle)
{
    const CArray<CPoint> points{{0, 50}, {-1, 50}, {200, 100}};
    const CArray<T_ZYR_LINE> lines{{10, 10, 20, 20},  {50, 50, 300, 50}, {50, -90, 50, 50},   {-50, 30, 300, 30},
                                   {50, 50, 203, 50}, {-3, 0, -3, 100},  {-15, -15, 195, 195}};
    // The point already in the array must be gone afterwards, as the results replace what was
    // there.
    CArray<CPoint> keptPoints{{7, 7}};
    CArray<T_ZYR_LINE> keptLines;
    Painter::Cutting_OutRect({200, 0, 0, 100}, 8, points, lines, keptPoints, keptLines); // 100 / 20 limits the margin

    EXPECT_EQ(keptPoints, (CArray<CPoint>{{0, 50}, {200, 100}}));
    EXPECT_EQ(keptLines, (CArray<T_ZYR_LINE>{{10, 10, 20, 20},
                                             {50, 50, 205, 50},
                                             {50, -5, 50, 50},
                                             {-5, 30, 205, 30},
                                             {50, 50, 203, 50},
                                             {-5, -5, 105, 105}}));
}

TEST_F(Chart, PaintsFromBackToFront)
{
    // Each layer has its own number as colour, so the order of the strokes can be read from the
    // recording.
    enum : COLORREF { Frame = 1, MinorGrid, MajorGrid, AxisX, AxisY, Series, Legend };
    format.plotBox.lineColor = Frame;
    format.legendBox.lineColor = Legend;
    format.axisX.minorGridColor = MinorGrid;
    format.axisX.majorGridColor = format.axisY.majorGridColor = MajorGrid;
    format.axisX.axisColor = AxisX;
    format.axisY.axisColor = AxisY;
    x.minorStep = 1;
    x.minorGrid = true;
    real.info.showLegend = true;
    real.series = {{{{0, 50}, {20, 50}}, {.drawMark = false, .lineColor = Series}}};
    Paint();

    std::vector<COLORREF> colors;
    double seriesEnd = 0;
    for (const auto& line : dc.All<zyr::page::Polyline>()) {
        // Strokes of one colour in a row are joined to one entry. Frame comes twice because it is
        // painted again over the ends of the grid lines; the last Series is the sample in the
        // legend.
        if (colors.empty() || colors.back() != line.stroke.color)
            colors.push_back(line.stroke.color);
        // Only the first stroke of the series is measured, as the sample in the legend has the
        // same colour.
        if (line.stroke.color == Series && seriesEnd == 0)
            seriesEnd = line.points.back().x;
    }
    EXPECT_EQ(colors,
              (std::vector<COLORREF>{Frame, MinorGrid, MajorGrid, Frame, AxisX, AxisY, Series, Legend, Series}));
    // The data run on to x 900 but are cut 3 units outside the plot edge at 500.
    EXPECT_EQ(seriesEnd, 503);
    EXPECT_FALSE(painter.Is_RectTrPolyDraw());
}

TEST_F(Chart, AnchorsTextsAwayFromThePlot)
{
    real.series = {
        {{{0, 0}, {5, 50}},
         {.label = L"end", .labelKind = zyr::SeriesLabel::AtLastPoint, .labelAnchor = zyr::TextAnchor::LeftTop}}};
    // 120 degrees is more than a label may turn; it is painted at 90.
    format.axisX.labelAngle = 1200;
    Paint();
    EXPECT_EQ(PaintedText(L"end").position, (zyr::page::Point{300, 200}));
    // Labels on the left end at 84 whatever their width, so the text starts at 84 minus its width.
    // On the reversed axis below they start at 516 instead. The tolerance of 1 allows for rounding
    // of text widths.
    EXPECT_NEAR(PaintedText(L"100").position.x + PaintedText(L"100").width, 84, 1);
    EXPECT_EQ(PaintedText(L"10").angle, 90);
    EXPECT_NEAR(PaintedText(L"10").position.y - PaintedText(L"10").width, 316, 1);

    x.reversed = y.reversed = true;
    Paint();
    EXPECT_NEAR(PaintedText(L"100").position.x, 516, 1);
    EXPECT_NEAR(PaintedText(L"10").position.y, 84, 1);
}

TEST_F(Chart, LeavesOutWhatIsSwitchedOff)
{
    real.info.showLegend = true;
    real.series = {{{}, {.label = L"no points"}}};
    // With this off, neither the chart title nor the legend row adds a text to the count below.
    painter.SetUnicodeType(false);
    x.visible = y.visible = false;
    Paint();
    EXPECT_EQ(dc.Primitives().size(), 3U); // the frame twice, and the legend box

    real.info.kind = zyr::ChartKind{2};
    Paint();
    EXPECT_TRUE(dc.Primitives().empty());
}

} // namespace
