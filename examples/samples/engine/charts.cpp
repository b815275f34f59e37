// Charts drawn straight from the model: automatic, reversed and fixed axes, legends and point labels.

#include "samples/catalogue.h"
#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

#include <cmath>

namespace zyr::samples {
namespace {

// Builds three chart records and draws each through a model of its own. Sheet lays out the titles
// and the plot area, Curve and Look supply the formats, and the three chart functions add the
// series and change the axes. DrawChartWith binds a chart format to a function that takes the
// finished record, places it on the canvas and draws it.
constexpr COLORREF kBlue = RGB(31, 96, 180);
constexpr COLORREF kRed = RGB(200, 40, 40);
constexpr COLORREF kGreen = RGB(30, 140, 70);

/// The areas are given on a sheet of 800 by 600.
T_ZYR_CHART_R Sheet(const CString& title, const CString& titleX, const CString& titleY)
{
    // The title is centred over the plot area, (100 + 760) / 2 = 430, and sits above its upper
    // edge of 520, as y counts upwards.
    return {.titlePos = {430, 565},
            .plotArea = {{100, 90}, {760, 520}},
            .info = {.title = title,
                     .showTitle = true,
                     .axisX = {.title = titleX, .showTitle = true},
                     .axisY = {.title = titleY, .showTitle = true}}};
}

T_ZYR_CHART_DATA_FORMAT Curve(const CString& label, COLORREF color, PointMark mark = PointMark::None)
{
    return {.label = label,
            .drawMark = mark != PointMark::None,
            .markType = mark,
            .lineColor = color,
            .markColor = color,
            .lineWidth = 2,
            .markSize = 8};
}

T_ZYR_CHART_FORMAT Look(int labelAngleX = 0, int labelAngleY = 0)
{
    T_ZYR_CHART_AXIS_FORMAT axis{.majorGridColor = RGB(205, 205, 205),
                                 .minorGridColor = RGB(235, 235, 235),
                                 .labelHeight = 14,
                                 .titleHeight = 16};
    T_ZYR_CHART_FORMAT format{.plotBox = {.fillColor = RGB(252, 252, 246), .fill = true, .textHeight = 20},
                              .legendBox = {.fillColor = kWhite, .fill = true, .textHeight = 15},
                              .axisX = axis,
                              .axisY = axis};
    // Both axes start as copies of one format, so only the angle of their labels can differ.
    format.axisX.labelAngle = labelAngleX;
    format.axisY.labelAngle = labelAngleY;
    return format;
}

T_ZYR_CHART_R Interaction()
{
    T_ZYR_CHART_R chart = Sheet(L"Column 500 x 500, 12 bars of 25 mm", L"M (kN m)", L"P (kN)");
    chart.info.showLegend = true;
    chart.legendArea = {{600, 450}, {745, 505}};
    // Points are pairs of moment and axial force, joined in the order given. The moment rises to
    // 690 and falls back to 0, so sorting them by x would destroy the outline.
    chart.series = {
        {{{0, 8580}, {290, 6900}, {520, 5200}, {690, 3050}, {640, 1400}, {480, 0}, {250, -1150}, {0, -2360}},
         Curve(L"Nominal", kBlue, PointMark::Circle)},
        {{{0, 4460}, {190, 4460}, {340, 3380}, {450, 1980}, {540, 1180}, {430, 0}, {225, -1035}, {0, -2120}},
         Curve(L"Design", kGreen, PointMark::Square)},
        {{{180, 2900}, {310, 1500}, {260, 400}}, Curve(L"Loads", kRed, PointMark::Triangle)}};
    // The loads are separate cases, so they keep their marks but get no joining line. The index
    // relies on their being the third series.
    chart.series[2].format.drawLine = false;
    return chart;
}

T_ZYR_CHART_R PileLoadTest()
{
    T_ZYR_CHART_R chart = Sheet(L"Static load test of two piles", L"Load (kN)", L"Settlement (mm)");
    chart.info.axisX.autoMin = chart.info.axisY.autoMin = false;
    chart.info.axisX.majorTick = AxisTicks::Outside;
    chart.info.axisX.minorTick = AxisTicks::Outside;
    // Settlement grows downwards from the top of the chart, as it does in the ground.
    chart.info.axisY.reversed = true;
    chart.info.axisY.minorGrid = true;
    chart.info.axisY.decimals = 1;
    chart.series = {
        {{{0, 0}, {500, 1.4}, {1000, 3.6}, {1500, 7.2}, {2000, 13.5}, {2400, 24}},
         Curve(L"  P1", kBlue, PointMark::Diamond)},
        {{{0, 0}, {500, 2.1}, {1000, 5.8}, {1500, 12.4}, {1850, 26}}, Curve(L"  P2", kRed, PointMark::Dot)}};
    // The loop takes references, so the label settings reach the series stored in the chart. Each
    // label starts at the last point of its curve, and the two leading spaces in its text keep it
    // off the mark.
    for (T_ZYR_CHART_DATA_R& series : chart.series) {
        series.format.labelKind = SeriesLabel::AtLastPoint;
        series.format.labelAnchor = TextAnchor::LeftMiddle;
    }
    return chart;
}

T_ZYR_CHART_R FloorVibration()
{
    T_ZYR_CHART_R chart =
        Sheet(L"Floor after a heel drop, cut at the fixed limits", L"Time (s)", L"Acceleration (% g)");
    // Both limits of both axes are fixed here, and the data overruns them on purpose: the response
    // lasts 2 s against a limit of 1.5, and its first peak of about 3.2 passes 2.3.
    chart.info.axisX.autoMin = chart.info.axisX.autoMax = false;
    chart.info.axisX.max = 1.5;
    chart.info.axisX.decimals = 2;
    chart.info.axisX.majorTick = AxisTicks::BothSides;
    chart.info.axisY.autoMin = chart.info.axisY.autoMax = false;
    chart.info.axisY.min = -2.3;
    chart.info.axisY.max = 2.3;
    chart.info.axisY.tickOrigin = TickOrigin::MultiplesOfStep;

    T_ZYR_CHART_DATA_R response{.format = Curve(L"", kBlue)};
    constexpr double kCircularFrequency = 34.6; // rad/s
    constexpr double kDamping = 0.05;
    for (int i = 0; i <= 400; ++i) {
        // The frequency is a double, so the division by 200 keeps its fraction. One step is 1/200
        // s, which gives about 36 points to a cycle. At i = 200 the phase is 34.6 and the
        // amplitude has decayed to about 0.62.
        const double phase = kCircularFrequency * i / 200;
        response.points.Add({i / 200.0, 3.5 * std::exp(-kDamping * phase) * std::sin(phase)});
    }
    chart.series = {response, {{{-1, 0.5}, {3, 0.5}}, Curve(L"", kRed)}};
    // Series 1 is the level line at 0.5, which runs from -1 to 3 and so crosses both sides of the
    // plot.
    chart.series[1].format.penStyle = DashLine;
    chart.series[1].format.lineWidth = 1;
    return chart;
}

auto DrawChartWith(const T_ZYR_CHART_FORMAT& format)
{
    // The format is captured by value because the closure is used after the temporary from Look
    // has gone.
    return [format](const Canvas& canvas, const T_ZYR_CHART_R& chart) {
        CZyrDrawBase_DrawCtrl model;
        model.SetCDC(canvas.dc);
        model.m_painter.SetIsEMF(canvas.metafile);
        // The format and the unit are tied by the key 1, so both lines must use the same number.
        model.m_chartFormats[1] = format;
        model.AddDrawUnit(1, T_ZYR_CHART_R_GROUP{chart});
        // Maps the sheet of 800 by 600 onto the canvas. This must come before the conversion,
        // which needs the mapping, and the conversion before Draw.
        model.Set_PaperFormat(canvas.rect, {}, 800, 0, 600, 0);
        model.ConvertDrawData();
        model.Draw();
    };
}

const Family kCharts("engine", [](const Family& engine) {
    engine.Add("chart_automatic", Interaction(), DrawChartWith(Look()));
    engine.Add("chart_reversed", PileLoadTest(), DrawChartWith(Look()));
    engine.Add("chart_clipped", FloorVibration(), DrawChartWith(Look(450, 900)));
});

} // namespace
} // namespace zyr::samples
