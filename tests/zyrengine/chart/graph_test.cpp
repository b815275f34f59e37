// The moment contour and the slenderness graph.

#include "graphics/recording.h"
#include "support/units.h"
#include "zyrdrawbase/chart/zyrdrawbase_fhwadraw.h"
#include "zyrdrawbase/chart/zyrdrawbase_momentcurvedraw.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

namespace {

// Draws the two graphs into a recording context and checks the units that they leave in the model,
// by index where a graph has many strips. The moment contour gets its canvas from a fixture, while
// the slenderness test begins without one to see the sizes that this gives. Formats are read from
// the drawer itself, since the unit lines show just their keys.
class MomentContour : public testing::Test {
protected:
    MomentContour() { drawer.Set_Canvas({.canvas = {0, 0, 800, 400}}); }

    CZyrDrawBase_MomentCurveDraw drawer;
    RecordingDC dc;
};

TEST_F(MomentContour, StripsRunFromRedToBlueBelowTheMember)
{
    drawer.Draw_MomentCurve(&dc, {1200, {0, 180, 360, 180, 0}});
    const auto units = Units(drawer);
    // 120 strips, the member, then a number and a cross for each of the five moments.
    ASSERT_EQ(units.size(), 120u + 1 + 10);
    EXPECT_EQ(units[0], "polygon 101: (0, 0) (0, 0) (10, -6) (10, 0)");
    // A strip covers 10 of the length, and bands are 10 wide from format 101 on: 174 lies in band
    // 17 and gives 118, 192 lies in band 19 and gives 120.
    EXPECT_THAT(units[29], StartsWith("polygon 118:")) << "174, the smaller end, below half the maximum";
    EXPECT_THAT(units[31], StartsWith("polygon 120:")) << "192, the larger end, above it";
    EXPECT_EQ(units[59], "polygon 137: (590, 0) (590, -354) (600, -360) (600, 0)");
    EXPECT_EQ(units[120], "line 1: (0, 0) (1200, 0)");
    EXPECT_EQ(units[123], "text 1: '  180.00' (300, 0)");
    EXPECT_EQ(units[124], "line 2: (294, 6) (306, -6); (294, -6) (306, 6)");
    EXPECT_EQ(drawer.m_drawFormats[137].lineColor, RGB(0, 0, 255));
}

TEST_F(MomentContour, LargeMomentsAreSqueezedToTheShapeOfTheCanvas)
{
    // The highest strip may reach length x canvas height / width = 12 x 400 / 800 = 6, so 3000 is
    // scaled by 0.002. The next value, 2900, gives 5.8.
    drawer.Draw_MomentCurve(&dc, {12, {-3000, 0, 0, 0, 0}});
    EXPECT_EQ(Units(drawer).front(), "polygon 101: (0, 0) (0, 6) (0.1, 5.8) (0.1, 0)");
}

TEST_F(MomentContour, EqualMomentsHaveTheFirstBandAndScaleOneOnAnyCanvas)
{
    // Equal moments span no range to divide into bands, and the last canvas and the zero length
    // leave no ratio to scale by.
    for (const CRect& canvas : {CRect(0, 0, 800, 400), CRect(0, 0, 800, 0), CRect()}) {
        for (const double length : {0, 1200}) {
            drawer.Set_Canvas({.canvas = canvas});
            drawer.Draw_MomentCurve(&dc, {length, {7, 7, 7, 7, 7}});
            const auto strips = Records<UnitKind::Polygon>(drawer, 101);
            ASSERT_EQ(strips.size(), 120u);
            EXPECT_EQ(strips[0].points[1].y, -7);
        }
    }
}

TEST(Slenderness, ThePointLiesAmongTheReferenceCurves)
{
    CZyrDrawBase_FhwaDraw drawer;
    RecordingDC dc;
    drawer.Draw_FHWAGraph(&dc, {0, 0, 800, 600}, 1.0, 0.75, 0.614);
    // A unit is 5200 across and 1.5 is 8000 up, so (1.0, 0.75) lies at (2000 + 5200, -8000 +
    // 4000).
    EXPECT_THAT(
        Units(drawer),
        ElementsAre(
            "text 1: '1.35' (1900, -800); '1.20' (1900, -1600); '1.05' (1900, -2400); '0.90' (1900, -3200); "
            "'0.75' (1900, -4000); '0.60' (1900, -4800); '0.45' (1900, -5600); '0.30' (1900, -6400); "
            "'0.15' (1900, -7200); '0.00' (1900, -8000)",
            AllOf(StartsWith("text 2: '0.2' (2940, -8200); '0.4' (3980, -8200);"),
                  EndsWith("'1.4' (9180, -8200); '1.6' (10220, -8200)")),
            "line 102: (2000, -8000) (12400, -8000)", "line 102: (2000, 0) (2000, -8000)",
            StartsWith("circle 104: (7200, -4000) r 75;"),
            "line 103: (7000, -4000) (7400, -4000); (7200, -3800) (7200, -4200)", "text 5: '0.61' (7300, -4100)",
            StartsWith("line 100: (2788, -8000) (2788, -5340); (2788, -5340) (2000, -5340);"),
            EndsWith("; (9193, -3019) (10716, -2286)"), EndsWith("'0.4' (9293, -3119); '0.3 = Fu / Fy' (10816, -2386)"),
            "text 3: 'λpl=(w/t)/1.9x√(fy/E)' (1900, 0); 'λcol=(1/π)x√(fy/E)xL/r' (9400, -8000)"));
    EXPECT_EQ(drawer.m_textFormats[1].height, 10) << "the sizes of an empty canvas";
    EXPECT_EQ(drawer.m_drawFormats[100].lineWidth, 1);

    drawer.Set_Canvas({.canvas = {0, 0, 3000, 2000}});
    // The formats are worked out again here, without another drawing.
    drawer.Set_EntityFormat();
    EXPECT_EQ(drawer.m_textFormats[5].height, 44);
    EXPECT_EQ(drawer.m_drawFormats[100].lineWidth, 2);
}

} // namespace
