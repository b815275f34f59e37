// The geologic columnar section.

#include "zyrdrawbase/members/foundation/zyrdrawbase_geodraw.h"

#include "base/zyrbaseunit.h"
#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

namespace {

// A columnar section is drawn from layers in millimetres or inches and checked through the units
// the drawer recorded, in metres or feet. The fixture's option and section are shared by the
// drawings of a test, which change them between calls. Levels are negative below the ground, and
// the picture's y is the level less the level at the top of the drawn range.
class ColumnarSection : public testing::Test {
protected:
    // The cast picks the overload for the plain section. Passing the section as it is, as the test
    // of the bar and markers does, also draws what the derived type adds.
    void Draw() { drawer.DrawGeologicColumnarSect(&dc, option, static_cast<ZYRDRAW_GEOLOGIC_COLUMNAR_SECT&>(section)); }

    CZyrDrawBase_GeoDraw drawer;
    RecordingDC dc;
    ZYRDRAW_GEOLOGIC_COLUMNAR_OPTION option{
        .rect = {0, 0, 1500, 1000}, .layerTitle = L"Soil", .dataUnit = Millimetre, .displayUnit = Metre, .decimals = 1};
    // A layer is given by the level of its underside. The lens ends at -1000, above the -2000
    // already reached by the fill, so it has no thickness left and is skipped.
    ZYRDRAW_GEOLOGIC_COLUMNAR_SECT_TERV section{
        {.layers = {{L"Fill", L"", -2000, 5}, {L"Lens", L"", -1000}, {L"Sand", L"dense", -10000, 20}}}};
};

TEST_F(ColumnarSection, TableShowsTheLayersInTheDisplayUnit)
{
    Draw();
    // Formats of layers follow the place in the list, 101 onwards, and not the number drawn: the
    // skipped lens leaves 102 unused, so the sand keeps 103.
    EXPECT_EQ(UnitOrder(drawer), "text 4, text 3, line 1, rect 101, rect 103, text 2, text 5, text 6, line 1, text 7, "
                                 "rect 1, line 1, line 2, text 1");
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"text 4: ' 0.0 ' (1.35, 0)", "rect 103: (1.5, -2) (2.5, -10)",
                              "text 2: 'Fill' (2.75, -1); 'Sand' (2.75, -6)",
                              "text 5: ' 2.0 ' (2, -1); ' 8.0 ' (2, -6)", "text 6: ' GL -2.0 ' (4.475, -2)",
                              "text 7: ' GL -10.0 ' (2.5, -10)", "rect 1: (0, 0.8) (5, -10)"}));
    EXPECT_THAT(Units(drawer, "line 1")[0], HasSubstr("(1.5, -1) (0.975, -1); (1.5, -2) (0.375, -2)"));
    EXPECT_EQ(Records<UnitKind::Text>(drawer, 1)[2].text, L"Soil\n(m)");
    EXPECT_EQ(drawer.m_drawFormats[4].arrowLength, 10);
    EXPECT_EQ(drawer.m_drawFormats[103].hatchSize, 15);
}

TEST_F(ColumnarSection, RangeBelowTheGroundKeepsScaleLayersAndChartTogether)
{
    section.useRange = option.showChart = true;
    // The two levels may come in either order; here the lower one is first. The drawing then runs
    // from y = 0 at level -5 to y = -15 at level -20, so the figure -10.0 stands at y = -5 and the
    // rock is cut off at the range's bottom.
    section.rangeLevel1 = -20000;
    section.rangeLevel2 = -5000;
    section.layers.Add({L"Rock", L"", -30000, 50});
    double right, left, top, bottom, ground, topLevel, bottomLevel;
    drawer.Make_GeologicColumnarSect(option, section, right, left, top, bottom, ground, topLevel, bottomLevel);
    EXPECT_DOUBLE_EQ(right, 12.3);
    EXPECT_THAT((std::array{bottom, topLevel, bottomLevel}), ElementsAre(-15, -5, -20));
    EXPECT_THAT(Units(drawer, "text 3")[0], HasSubstr("' -10.0 ' (2.025, -5)"));
    EXPECT_THAT(Units(drawer), IsSupersetOf({"rect 104: (2.25, -5) (3.75, -15)", "text 7: ' GL -20.0 ' (3.75, -15)",
                                             "line 1: (7.8, -5) (12.3, -5)", "rect 1: (7.8, 1.2) (12.3, -15)"}));

    // The chart keeps true levels on its axis although its frame is placed in shifted coordinates.
    // A point stands at the middle of the visible part of its layer: sand from -5 to -10 at -7.5,
    // rock from -10 to -20 at -15. The fill lies above the range and has no point.
    const T_ZYR_CHART_R chart = Records<UnitKind::Chart>(drawer).at(0);
    EXPECT_EQ(chart.plotArea.p2.y, -15);
    EXPECT_EQ(chart.info.axisY.max, -5);
    EXPECT_THAT(chart.series[0].points, ElementsAre(T_ZYR_POINT{20, -7.5}, T_ZYR_POINT{50, -15}));
}

TEST_F(ColumnarSection, ConversionOfUnitsNeitherLosesNorRepeatsAFigureOfTheScale)
{
    option.dataUnit = Inch;
    option.displayUnit = Foot;
    // In feet the range is -4 to -8. The last figure falls exactly on the bottom, where a rounding
    // residue of the conversion could drop it or write it twice.
    section = {{.useRange = true, .rangeLevel1 = -48, .rangeLevel2 = -96}};
    Draw();
    EXPECT_THAT(Units(drawer, "text 3"), ElementsAre("text 3: ' -6.0 ' (0.54, -2); ' -8.0 ' (0.54, -4)"));
}

TEST_F(ColumnarSection, DeepRangeWithoutLayersHasACoarseScaleAndShowsItsBottom)
{
    section = {{.useRange = true, .rangeLevel1 = -100000}};
    // Negative decimals give whole numbers. Over 100 m the figures stand 20 m apart.
    option.decimals = -1;
    Draw();
    EXPECT_THAT(Units(drawer, "text 3")[0], HasSubstr(": ' -11 ' (13.5, -11); ' -31 ' (13.5, -31);"));
    EXPECT_THAT(Units(drawer), Contains("text 7: ' GL -100 ' (25, -100)"));
}

TEST_F(ColumnarSection, ScaleTicksStandNoCloserThanTheCanvasCanShow)
{
    // 1000 units of canvas height show 500 ticks apart: 10 000 m take a tick every 100 m, 1e300 m one every 1e7 m. A
    // canvas without a height allows 10 000: 8 m keep their 8 ticks a metre apart, 1000 km take one every 100 m.
    const CRect tall{0, 0, 1500, 1000};
    const struct {
        CRect canvas;
        double level, step;
        int ticks;
    } cases[] = {{tall, -1e7, 100, 100},
                 {tall, -1e300, 1e7, 215},
                 {{}, -8000, 1, 8},
                 {{0, 0, 1500, 0}, -8000, 1, 8},
                 {{}, -1e9, 100, 10'000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " on " << c.canvas.Width() << " x " << c.canvas.Height());
        option.rect = c.canvas;
        section = {{.useRange = true, .rangeLevel1 = c.level}};
        Draw();
        const std::vector<T_ZYR_LINE_R> ticks = Records<UnitKind::Line>(drawer, 1);
        // The scale ticks come first and run level from the left edge of the layers.
        const double scaleEdge = ticks.at(0).p1.x;
        // Other level lines share format 1, and the starting x tells the scale ticks from them.
        const auto scaleTicks = std::ranges::count_if(
            ticks, [&](const T_ZYR_LINE_R& tick) { return tick.p1.x == scaleEdge && tick.p1.y == tick.p2.y; });
        EXPECT_EQ(scaleTicks, c.ticks);
        EXPECT_EQ(ticks.at(1).p1.y - ticks.at(0).p1.y, -c.step);
    }
}

TEST_F(ColumnarSection, BarAndMarkersStandOnTheRight)
{
    section.barLevel = -8000;
    // A ground symbol without a name shows just its level, a named arrow adds the name in
    // brackets, and a marker of an unknown kind leaves neither line nor text. Levels above the
    // ground, such as 0.5, are allowed.
    section.markers = {{GeologicMarker::GroundSymbol, L"", -6000},
                       {GeologicMarker{2}, L"none", -5000},
                       {GeologicMarker::Arrow, L"S1", 500}};
    drawer.DrawGeologicColumnarSect(&dc, option, section);
    EXPECT_THAT(UnitOrder(drawer),
                testing::EndsWith("text 1, line 5, line 2, line 3, text 9, line 2, text 8, line 5, arrow 4"));
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 3: (6.2, 0) (6.2, -8)", "text 9: '  L=8.0 (m)' (6.2, -8)",
                                             "text 8: ' GL -6.0' (8.7, -6); ' GL 0.5 (S1)' (6.95, 0.5)",
                                             "arrow 4: (6.2, 0.5) (6.95, 0.5)"}));
}

TEST_F(ColumnarSection, GroundMarkFillsABoxOrHangsFromALevelLine)
{
    CArray<T_ZYR_LINE_R> strokes;
    // A box 6 deep has cells of 2, a third of its depth; without a depth the cell is 1 for this
    // width of 14. The array is reused uncleared, so the count of 12 also shows that the strokes
    // replace the earlier ones.
    for (const auto& [depth, cell] : {std::pair{0.0, 1.0}, {6.0, 2.0}}) {
        drawer.Make_GroundMark({{14, -depth}, {0, 0}}, strokes);
        ASSERT_EQ(strokes.GetSize(), 12);
        EXPECT_EQ(strokes[5].p1, (T_ZYR_POINT{13, 0}));
        EXPECT_EQ(strokes[6].p1, (T_ZYR_POINT{5, -2 * cell}));
        EXPECT_EQ(strokes[11].p2, (T_ZYR_POINT{14, -cell}));
    }
}

} // namespace
