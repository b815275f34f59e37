// The generic, M-φ and P-Δ charts.

#include "zyrdrawbase/chart/zyrdrawbase_etcdraw.h"

#include "base/zyrbaseunit.h"
#include "framework/exception.h"
#include "graphics/recording.h"
#include "language/zyrmsgfunction.h"
#include "support/units.h"
#include "zyrdrawbase/model/entity.h"

#include <gmock/gmock.h>

#include <vector>

using namespace zyr;
using namespace zyr::test;

namespace {

// Draws curves from key points or from a whole response and reads them back in display units. A
// test adjusts option, keyPoints, multiOption or response, draws, and then reads the model through
// Series, Names and OnPaper; the chart has the first key and its names follow in text units.
// Drawing again rebuilds the model, so one test can compare several settings, while dc gathers
// primitives until it is cleared.
class LineChart : public testing::Test {
protected:
    T_ZYR_CHART_R Chart() const { return Records<UnitKind::Chart>(drawer).at(0); }

    std::string Series(int index) const
    {
        const T_ZYR_CHART_R chart = Chart();
        CString text;
        // Adding 0.0 turns a negative zero, which a mirrored curve can have, into 0.
        for (const T_ZYR_POINT& point : chart.series[index].points)
            text.AppendFormat(L"(%g %g)", point.x + 0.0, point.y + 0.0);
        return ToUtf8(text);
    }

    template <UnitKind Kind>
    const auto& OnPaper(UINT key) const
    {
        // The cast is unchecked: the caller must know that the key holds a unit of this kind.
        return static_cast<const Entity<Kind>*>(drawer.Get_DrawClass(key))->m_paper.items;
    }

    /// Each name with its text format.
    std::string Names() const
    {
        CString names;
        for (UINT key = 2; key <= drawer.Get_FinalEntityNum(); ++key) {
            for (const T_ZYR_TEXT& name : OnPaper<UnitKind::Text>(key))
                names.AppendFormat(L"%s:%d ", name.text, drawer.Get_DrawClass(key)->m_nFormatKey);
        }
        return ToUtf8(names.TrimRight());
    }

    void DrawMulti() { drawer.DrawMPhiChartData_Multi(&dc, multiOption, response, true, nullptr, nullptr); }

    // From newtons and millimetres to kilonewtons and centimetres: 1e4 N·mm is 1 kN·cm and 1/mm is
    // 10/cm, so the first key point shows at (10, 1). As a force and a shift the same numbers give
    // (0.1, 10).
    static constexpr ChartUnits kUnits{Newton, Millimetre, Kilonewton, Centimetre};
    const CRect canvas{0, 0, 1000, 1000};
    CZyrDrawBase_EtcDraw drawer;
    RecordingDC dc;

    // The four counts of decimals differ, so a mix-up shows: phi has 3 and P has 2.
    ZYRDRAW_MPHI_PDELTA_CHART_OPTION option{canvas, 0, 20, kUnits, 1, 2, 3, 4, L"M", L"phi", L"P", L"delta"};
    // The negative side is given in positive numbers and is mirrored when drawn.
    ZYRDRAW_MPHI_CHART_DATA keyPoints{
        false, {{1e4, 2e4, 3e4, 4e4}, {1, 2, 3, 4}}, {{5e4, 6e4, 7e4, 8e4}, {5, 6, 7, 8}}};

    ZYRDRAW_MPHI_MULTI_CHART_OPTION multiOption{canvas, 0, 40, kUnits, 5, 1, 3, 4, L"phi"};
    ZYRDRAW_MPHI_MULTI_CHART_DATA response{
        .positive = {{1e4, 2e4, 3e4, 4e4},
                     3e4,
                     5e4,
                     {1, 2, 3, 4},
                     2.5,
                     4.5,
                     6,
                     {{1, 1e4, 70, 0.1, 0.2, 3000, 4000, 5000}, {5, 4e4}, {6, 3e4}}},
        .negative = {
            {1e4, 2e4, 3e4, 4e4}, 2e4, 6e4, {1, 2, 3, 4}, 1.5, 3.5, 7, {{2, 2e4}, {4, 4e4}, {7, 5e4}, {8, 1e4}}}};
};

TEST_F(LineChart, GenericChartsBeyondTheFormatsUseTheLastOne)
{
    const T_ZYR_CHART_R chart{.plotArea = {{0, 0}, {100, -100}}};
    // There are two formats for three charts. The top margin of 0.5 leaves 500 of the height for a
    // plot 100 high, hence the scale of 0.2.
    drawer.DrawChartData(&dc, {canvas, 2, {.top = 0.5}}, {{{}, {.reserved = true}}, {chart, chart, chart}});
    EXPECT_EQ(UnitOrder(drawer), "chart 1, chart 2 x2");
    EXPECT_TRUE(drawer.m_chartFormats[2].reserved);
    EXPECT_FALSE(drawer.m_painter.Is_EMF());
    EXPECT_DOUBLE_EQ(drawer.m_paperFormat.scaleY, 0.2);

    dc.Clear();
    drawer.DrawChartData(&dc, {canvas}, {.charts = {chart}});
    EXPECT_TRUE(dc.Primitives().empty());
    EXPECT_EQ(drawer.Get_FinalEntityNum(), 3u) << "the model keeps what it held";
}

TEST_F(LineChart, MoreGenericChartsThanACanvasShowsAreRefusedBeforeAnythingChanges)
{
    const T_ZYR_CHART_R chart{.plotArea = {{0, 0}, {100, -100}}};
    drawer.DrawChartData(&dc, {canvas}, {{{}}, {chart}});
    dc.Clear();

    const std::vector<T_ZYR_CHART_R> charts(kMostCharts + 1, chart);
    ZYRDRAW_CHARTDRAW_DATA many{{{}}, {charts.begin(), charts.end()}};
    EXPECT_THROW(drawer.DrawChartData(&dc, {canvas}, many), CInvalidArgException);
    EXPECT_TRUE(dc.Primitives().empty());
    EXPECT_EQ(UnitOrder(drawer), "chart 1") << "the model keeps what it held";

    many.charts.RemoveAt(0);
    drawer.DrawChartData(&dc, {canvas}, many);
    EXPECT_EQ(drawer.Get_FinalEntityNum(), static_cast<UINT>(kMostCharts));
}

TEST_F(LineChart, KeyPointsAreConvertedToDisplayUnits)
{
    drawer.DrawMPhiChartData(&dc, option, keyPoints);
    EXPECT_EQ(Series(0), "(0 0)(10 1)(20 2)(30 3)(40 4)");
    EXPECT_EQ(Names(), "C:1 Y`0:2 Y:3 U:3");
    // The chart and six text units, of which the three for the negative side are empty here.
    EXPECT_EQ(drawer.Get_FinalEntityNum(), 7u);
    EXPECT_EQ(std::pair(Chart().info.axisX.title, Chart().info.axisX.decimals), std::pair(CString(L"phi"), 3));
    EXPECT_FALSE(Chart().info.axisY.autoMin);
    EXPECT_DOUBLE_EQ(drawer.m_paperFormat.scaleX, 1.25) << "the default margins leave 800 of the width";

    keyPoints.bothDirections = true;
    drawer.DrawPDeltaChartData(&dc, option, keyPoints);
    // The negative side runs from its last point back to the origin, which the two sides share.
    EXPECT_EQ(Series(0), "(-0.8 -80)(-0.7 -70)(-0.6 -60)(-0.5 -50)(0 0)(0.1 10)(0.2 20)(0.3 30)(0.4 40)");
    EXPECT_EQ(Names(), "C:1 Y`0:2 Y:3 U:3 C:4 Y`0:5 U:6 Y:6");
    EXPECT_EQ(std::pair(Chart().info.axisY.title, Chart().info.axisY.decimals), std::pair(CString(L"P"), 2));
    EXPECT_TRUE(Chart().info.axisY.autoMin);
    EXPECT_EQ(Chart().series[0].format.markSize, 6);
}

TEST_F(LineChart, NamesStandClearOfTheirPointsOnEitherKindOfDevice)
{
    keyPoints.bothDirections = true;
    // Up is -5 where y runs down, and 5 on a metafile, where it runs up.
    for (const auto& [metafile, up] : {std::pair{0, -5}, {1, 5}}) {
        option.metafile = metafile;
        drawer.DrawMPhiChartData(&dc, option, keyPoints);
        const CArray<CPoint>& points = OnPaper<UnitKind::Chart>(1)[0].series[0].points;
        // Both sides have four points around the origin at index 4, so 5 is C, 8 is U, 2 is the
        // negative Y`0 and 0 the negative U.
        EXPECT_EQ(OnPaper<UnitKind::Text>(2)[0].position, points[5] + CPoint(5, 0));
        EXPECT_EQ(OnPaper<UnitKind::Text>(4)[1].position, points[8] + CPoint(0, up));
        EXPECT_EQ(OnPaper<UnitKind::Text>(6)[0].position, points[2] + CPoint(-5, 0));
        EXPECT_EQ(OnPaper<UnitKind::Text>(7)[0].position, points[0] + CPoint(0, -up));
    }
}

TEST_F(LineChart, AWildCurvatureDoesNotCrowdTheAxisWithTicks)
{
    // A curvature of -1e5 stretches the curvature axis to about 0.05 of its range beyond the curve, some 5000 steps.
    drawer.DrawMPhiChartData(&dc, option, keyPoints);
    // More ticks would mean more primitives, so the count of the sound chart is the bound.
    const std::size_t sound = dc.Primitives().size();
    for (const double wild : {-1e5, -1e300}) {
        SCOPED_TRACE(wild);
        dc.Clear();
        keyPoints.positive.abscissae[3] = wild;
        drawer.DrawMPhiChartData(&dc, option, keyPoints);
        EXPECT_LE(dc.Primitives().size(), sound);
        EXPECT_TRUE(Chart().info.axisY.majorGrid);
        EXPECT_GT(OnPaper<UnitKind::Chart>(1)[0].axisY.labels.GetSize(), 2);
    }
}

TEST_F(LineChart, TheIdealModelEndsEachCurveJustBeyondItsUltimatePoint)
{
    response.bothDirections = response.idealModel = true;
    multiOption.metafile = 1;
    DrawMulti();
    // The ultimate curvature is 4: the curve keeps its first point beyond it, 5, and later points
    // repeat that one. On the negative side 4 itself is not beyond, so 7 ends the curve.
    EXPECT_EQ(Series(0), "(10 1)(50 4)(50 4)");
    EXPECT_EQ(Series(1), "(-20 -2)(-40 -4)(-70 -5)(-70 -5)");
    EXPECT_EQ(Series(3), "(-10 -1)(-20 -2)(-30 -3)(-40 -4)");
    EXPECT_EQ(Series(4), "(0 0)(25 3)(60 3)");
    EXPECT_EQ(Names(), "C:1 Y`0:2 Y:3 U:3 C:4 Y`0:5 Y:6 U:6");
    EXPECT_EQ(Chart().info.axisX.title, L"phi (1/cm)");
    EXPECT_EQ(Chart().series[3].format.markSize, 20);
    EXPECT_EQ(drawer.m_chartFormats[1].plotBox.width, 4);

    response.hardening = true;
    // A key moment of zero takes the name C away; a first yield at the same curvature as the
    // yield, 3, takes its own name away.
    response.positive.keyMoments[Cracking] = 0;
    response.negative.keyCurvatures[FirstYield] = 3;
    DrawMulti();
    // With hardening the second branch climbs to the point (3.5, 6e4) instead of running level as
    // series 4 did above.
    EXPECT_EQ(Series(5), "(0 0)(-15 -2)(-35 -6)");
    EXPECT_EQ(Names(), "Y`0:2 Y:3 U:3 C:4 Y:6 U:6");
}

TEST_F(LineChart, EachQuantityHasItsValuesTitleAndDecimals)
{
    const struct {
        int quantity;
        double firstValue;
        const wchar_t* title;
        int decimals;
    } cases[] = {{0, 1, L"Moment (kN·cm)", 1},
                 {1, 70, L"Neutral Axis Depth", 2},
                 {2, 0.1, L"Concrete Strain", 4},
                 {3, 0.2, L"Steel Strain", 4},
                 {4, 3, L"Concrete Compression (kN)", 3},
                 {5, 4, L"Steel Compression (kN)", 3},
                 {6, 5, L"Steel Tension (kN)", 3},
                 {7, 0, L"", -1}};
    for (const auto& [quantity, firstValue, title, decimals] : cases) {
        response.quantity = ResponseQuantity{quantity};
        DrawMulti();
        const T_ZYR_CHART_R chart = Chart();
        // The first response point, one quantity after another: moments and forces are converted,
        // 3000 N to 3 kN, while depth and strains stay as given.
        EXPECT_DOUBLE_EQ(chart.series[0].points[0].y, firstValue);
        EXPECT_EQ(chart.info.axisY.title, title);
        EXPECT_EQ(chart.info.axisY.decimals, decimals);
        EXPECT_EQ(chart.series.GetSize(), quantity == 0 ? 2 : 1);
    }
}

TEST_F(LineChart, ATranslationHasOnlyItsTextPlacesFilled)
{
    const CString key = L"IDS_ZYRDRAWBASE_MOMENT__s__s";
    // Only the first two %s are filled, and %% becomes one percent sign; %d and %n stay as text,
    // for no values are passed for them.
    CZyrMSGFunction::SetValue(key, L"%d%n 5%%s %s/%s %s %");
    DrawMulti();
    // The texts are shared beyond this test, so the entry is cleared right after the drawing.
    CZyrMSGFunction::SetValue(key, {});
    EXPECT_EQ(Chart().info.axisY.title, L"%d%n 5%s kN/cm %s %");
}

TEST_F(LineChart, WithoutChartTextsTheCallerGetsTheChartToLabel)
{
    response.quantity = ResponseQuantity::SteelStrain;
    CArray<T_ZYR_CHART_FORMAT> formats;
    CArray<T_ZYR_CHART_GROUP> charts;
    // Both arrays are appended to, so the second round gives 2.
    for (const int count : {1, 2}) {
        drawer.DrawMPhiChartData_Multi(&dc, multiOption, response, false, &formats, &charts);
        EXPECT_EQ(formats.GetSize(), count);
        EXPECT_EQ(charts.GetSize(), count);
    }
    EXPECT_EQ(charts[1].items[0].axisY.title.text, L"Steel Strain");
    EXPECT_TRUE(dc.All<page::Text>().empty());
    drawer.Draw();
    EXPECT_FALSE(dc.All<page::Text>().empty()) << "the texts are switched on again";
}

} // namespace
