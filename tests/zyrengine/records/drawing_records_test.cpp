// The defaults of the primitive and format records.

#include "zyrdrawbase/records/primitives.h"

#include <gmock/gmock.h>

namespace {

TEST(DrawingRecords, ThoseOfNumbersStartAtZero)
{
    // A constant without an initialiser compiles only if no field is left indeterminate.
    constexpr T_ZYR_LINE line;
    constexpr T_ZYR_CIRCLE circle;
    constexpr T_ZYR_DONUT donut;
    constexpr T_ZYR_ARC arc;
    constexpr T_ZYR_LINE_R realLine;
    constexpr T_ZYR_CIRCLE_R realCircle;
    constexpr T_ZYR_DONUT_R realDonut;
    constexpr T_ZYR_ARC_R realArc;
    // A field whose default is another number would still compile, so one field of each record is
    // read back as well. For the fields not listed here the test shows that they are set, not that
    // they are zero.
    const double values[] = {line.x2,       circle.radius,     donut.radius2,     arc.sweepAngle,
                             realLine.p2.y, realCircle.radius, realDonut.radius2, realArc.sweepAngle};
    EXPECT_THAT(values, testing::Each(0.0));
}

TEST(DrawingRecords, InitResetsAFormatAndGivesItTheFontOfTheNation)
{
    // Nation 4 has a font of its own, while 0 and 7, one below it and one above, both get Arial.
    const std::pair<int, CString> cases[] = {{4, L"MS UI Gothic"}, {0, L"Arial"}, {7, L"Arial"}};
    for (const auto& [nation, font] : cases) {
        // The start values differ from what Init gives, 9 against 1.5 and 30 against 10, so a
        // field that Init left alone would show.
        T_ZYR_DIMENSION_FORMAT dimension{.ratio3 = 9, .fontName = L"Calibri"};
        T_ZYR_CHART_FORMAT chart{.axisY = {.titleHeight = 30}};
        dimension.Init(nation);
        chart.Init(nation);
        const CString fonts[] = {dimension.fontName,    chart.plotBox.font,    chart.legendBox.font,
                                 chart.axisX.labelFont, chart.axisX.titleFont, chart.axisY.labelFont,
                                 chart.axisY.titleFont};
        EXPECT_THAT(fonts, testing::Each(font));
        EXPECT_EQ(dimension.ratio3, 1.5);
        EXPECT_EQ(chart.axisY.titleHeight, 10);
    }
}

} // namespace
