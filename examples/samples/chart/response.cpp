// Line charts of a column's response, a beam's moment diagram and the slenderness graph. Newtons and millimetres.

#include "base/zyrbaseunit.h"
#include "samples/catalogue.h"
#include "samples/chart/column_curves.h"
#include "zyrdrawbase/chart/zyrdrawbase_etcdraw.h"
#include "zyrdrawbase/chart/zyrdrawbase_fhwadraw.h"
#include "zyrdrawbase/chart/zyrdrawbase_momentcurvedraw.h"

namespace zyr::samples {
namespace {

// Shared by the axis labels and titles of the generic chart and by the option records below, so
// changing it resizes the text of several charts at once.
constexpr int kTextHeight = 16;
constexpr double kAxialLoad = 750e3;
constexpr Margins kMargins{.top = 0.05, .bottom = 0.13, .left = 0.15, .right = 0.05};

// Samples the section at 32 equal curvature steps under a constant axial load, then evaluates the
// four key points separately. The curve starts with one default step, so the state at n × 1e-6 per
// mm lands at index n, and index 0 stands for the straight section.
ResponseBranch ColumnResponse()
{
    // The four curvatures are looked up by CurveKeyPoint, so their order has to follow that
    // enumeration. The idealised ultimate and the end of the plateau both repeat the last value,
    // 27e-6, and should move with it.
    ResponseBranch branch{.keyCurvatures = {1e-6, 7.5e-6, 12e-6, 27e-6},
                          .idealYieldCurvature = 8.8e-6,
                          .idealUltimateCurvature = 27e-6,
                          .plateauEndCurvature = 27e-6,
                          .curve = {ResponseStep{}}};
    // Runs to 32e-6, five steps past the ultimate key point at 27e-6. Multiplying the whole step
    // number keeps rounding errors from adding up.
    for (int step = 1; step <= 32; ++step) {
        const SectionState state = ColumnAtCurvature(step * 1e-6, kAxialLoad);
        // The values are positional and follow the member order of ResponseStep. They are plain
        // numbers, so two swapped entries would still compile and plot the wrong quantity.
        branch.curve.Add({state.curvature, state.momentY, state.depth, state.concreteStrain, state.steelStrain,
                          state.concreteForce, state.steelCompression, state.steelTension});
    }
    // Borrows the depth of the first bent step, so it has to come after the loop that adds index
    // 1.
    branch.curve[0].neutralAxisDepth = branch.curve[1].neutralAxisDepth; // a straight section has no neutral axis
    // Evaluated at the exact curvature and not read from the curve, because a key point may fall
    // between samples: 7.5e-6 lies between steps 7 and 8.
    for (const CurveKeyPoint point : {Cracking, FirstYield, Yield, Ultimate})
        branch.keyMoments[point] = ColumnAtCurvature(branch.keyCurvatures[point], kAxialLoad).momentY;
    // This moment belongs to a curvature of 12e-6, while the idealised yield curvature is 8.8e-6,
    // so the idealised branch places the same moment at a smaller curvature.
    branch.idealYieldMoment = branch.keyMoments[Yield];
    branch.idealUltimateMoment = branch.keyMoments[Ultimate];
    return branch;
}

// Serves both key-point charts, which differ only in the length unit they pass. The titles are
// fixed text: curvature in 1/m needs Metre, displacement in mm needs Millimetre, and another unit
// would contradict them.
ZYRDRAW_MPHI_PDELTA_CHART_OPTION KeyPointOption(const Canvas& canvas, LengthUnit displayLength)
{
    return {.canvas = canvas.rect,
            .metafile = canvas.metafile,
            .textHeight = kTextHeight,
            .units = {Newton, Millimetre, Kilonewton, displayLength},
            .curvatureDecimals = 3,
            .momentTitle = L"Moment (kN·m)",
            .curvatureTitle = L"Curvature (1/m)",
            .loadTitle = L"Load (kN)",
            .displacementTitle = L"Displacement (mm)",
            .margins = kMargins};
}

/// The column as a cantilever of 3 m.
ZYRDRAW_PDELTA_CHART_DATA Pushover(const ResponseBranch& response)
{
    // In millimetres, so that a moment in N·mm divided by it gives the lateral load in newtons:
    // 300e6 / 3000 = 100e3 N, or 100 kN.
    constexpr double kHeight = 3000;
    // Displacements in millimetres, in the same key-point order as the moments. They are fixed
    // figures and do not follow a change in the computed response.
    KeyPointBranch branch{.abscissae = {3, 22.5, 33, 64}};
    for (const CurveKeyPoint point : {Cracking, FirstYield, Yield, Ultimate})
        branch.ordinates[point] = response.keyMoments[point] / kHeight;
    return {true, branch, branch};
}

// Common to all the response_* samples. The data record alone decides which quantity appears, so
// one option record fits them all.
void DrawResponse(const Canvas& canvas, const ZYRDRAW_MPHI_MULTI_CHART_DATA& data)
{
    const ZYRDRAW_MPHI_MULTI_CHART_OPTION option{.canvas = canvas.rect,
                                                 .metafile = canvas.metafile,
                                                 .textHeight = kTextHeight,
                                                 .units = {Newton, Millimetre, Kilonewton, Metre},
                                                 .curvatureDecimals = 3,
                                                 .strainDecimals = 4,
                                                 .curvatureName = L"Curvature",
                                                 .margins = kMargins};
    CZyrDrawBase_EtcDraw().DrawMPhiChartData_Multi(canvas.dc, option, data, true, nullptr, nullptr);
}

/// The forces within the section as it bends, with a title and a legend.
ZYRDRAW_CHARTDRAW_DATA InternalForces(const ResponseBranch& response)
{
    T_ZYR_CHART_FORMAT format;
    format.plotBox.textHeight = 20;
    format.legendBox.textHeight = 14;
    format.axisX =
        format.axisY = {.majorGridColor = RGB(200, 200, 200), .labelHeight = kTextHeight, .titleHeight = kTextHeight};

    // The title sits at 600, the middle of the 1200 wide plot, and the legend starts 40 beyond its
    // right edge. Widening the plot means moving both.
    T_ZYR_CHART_R chart{.titlePos = {600, 60},
                        .plotArea = {{0, 0}, {1200, -900}},
                        .legendArea = {{1240, 0}, {1680, -130}},
                        .info = {.title = L"Internal forces of the section",
                                 .showTitle = true,
                                 .showLegend = true,
                                 .axisX = {.title = L"Curvature (1/km)", .showTitle = true, .autoMin = false},
                                 .axisY = {.title = L"Force (kN)", .showTitle = true, .autoMin = false}}};
    // The member pointer picks which force of each step is plotted, so the three series share one
    // loop. Curvature goes from 1/mm to 1/km and force from N to kN: 2e-6 becomes 2, and 500e3
    // becomes 500.
    const auto addSeries = [&](const wchar_t* label, double ResponseStep::*force, COLORREF color, PointMark mark) {
        T_ZYR_CHART_DATA_R series{
            .format = {.label = label, .markType = mark, .lineColor = color, .markColor = color, .markSize = 7}};
        // Takes every second step and skips the straight section, which leaves 16 points, at 2 to
        // 32 per km.
        for (int step = 2; step < response.curve.GetSize(); step += 2)
            series.points.Add({response.curve[step].curvature * 1e6, response.curve[step].*force * 1e-3});
        chart.series.Add(std::move(series));
    };
    addSeries(L"Concrete", &ResponseStep::concreteCompression, RGB(90, 90, 90), PointMark::Square);
    addSeries(L"Bars in compression", &ResponseStep::steelCompression, RGB(0, 0, 200), PointMark::Circle);
    addSeries(L"Bars in tension", &ResponseStep::steelTension, RGB(200, 0, 0), PointMark::Triangle);
    return {{format}, {chart}};
}

// Bundles the three arguments of the slenderness graph into one value, since a sample carries a
// single data object.
struct Slenderness {
    double column = 0;
    double plate = 0;
    double strengthRatio = 0;
};

const Family kResponse("chart", [](const Family& chart) {
    // Computed once, so every chart drawn from it shows the same column.
    const ResponseBranch response = ColumnResponse();
    chart.Add("generic", InternalForces(response),
              [](const Canvas& canvas, const auto& data) {
                  CZyrDrawBase_EtcDraw drawer;
                  drawer.DrawChartData(canvas.dc, {canvas.rect, canvas.metafile, {0.05, 0.12, 0.1, 0.03}}, data);
                  // Comes after drawing, so the canvas receives the drawer in the state the chart
                  // left it in.
                  canvas.Keep(drawer);
              },
              {900, 600});
    // Metres turn 12e-6 per mm into 0.012 per m, a size that three decimals can show.
    chart.Add("moment_curvature", ZYRDRAW_MPHI_CHART_DATA{.positive = {response.keyMoments, response.keyCurvatures}},
              [](const Canvas& canvas, const auto& data) {
                  CZyrDrawBase_EtcDraw().DrawMPhiChartData(canvas.dc, KeyPointOption(canvas, Metre), data);
              });
    chart.Add("load_displacement", Pushover(response), [](const Canvas& canvas, const auto& data) {
        CZyrDrawBase_EtcDraw().DrawPDeltaChartData(canvas.dc, KeyPointOption(canvas, Millimetre), data);
    });

    using Data = ZYRDRAW_MPHI_MULTI_CHART_DATA;
    chart.Add("response_moment", Data{.idealModel = true, .positive = response, .hardening = true}, DrawResponse);
    // Positional, unlike its neighbours, so it depends on the member order of the record. The same
    // response fills both directions.
    chart.Add("response_both_directions", Data{true, true, ResponseQuantity::Moment, response, response}, DrawResponse);
    const std::pair<const char*, ResponseQuantity> quantities[] = {
        {"response_neutral_axis", ResponseQuantity::NeutralAxisDepth},
        {"response_concrete_strain", ResponseQuantity::ConcreteStrain},
        {"response_steel_strain", ResponseQuantity::SteelStrain},
        {"response_concrete_compression", ResponseQuantity::ConcreteCompression},
        {"response_steel_compression", ResponseQuantity::SteelCompression},
        {"response_steel_tension", ResponseQuantity::SteelTension},
    };
    // Only the quantity differs between these samples; the idealised model and hardening stay at
    // the record's defaults.
    for (const auto& [name, quantity] : quantities)
        chart.Add(name, Data{.quantity = quantity, .positive = response}, DrawResponse);

    // The moments are negative at both ends and positive between, so the diagram crosses zero
    // twice.
    chart.Add("moment_contour", ZYRDRAW_MOMENT_CURVE{7.2, {-162, 38.5, 112.4, 52, -135}},
              &CZyrDrawBase_MomentCurveDraw::Draw_MomentCurve);
    chart.Add("slenderness", Slenderness{0.62, 0.82, 0.74},
              [](const Canvas& canvas, const Slenderness& member) {
                  CZyrDrawBase_FhwaDraw drawer;
                  // The settings go in before the graph is drawn, so that they apply to it.
                  drawer.Set_Canvas(canvas.Settings());
                  drawer.Draw_FHWAGraph(canvas.dc, canvas.rect, member.column, member.plate, member.strengthRatio);
              },
              {900, 700});
});

} // namespace
} // namespace zyr::samples
