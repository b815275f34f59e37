// The steel section drawer.

#include "zyrdrawbase/members/steel/zyrdrawbase_beamcolumndraw.h"

#include "graphics/recording.h"
#include "support/dimension_ends.h"
#include "support/units.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Builds a steel section from its sizes and the distances of its centroid from the left and bottom
// edges. The drawer puts the centroid at the origin, so these two place the outline. The list must
// not be longer than dDim, because the copy takes its length from the list alone.
ZYRDRAW_SECT Steel(const CString& code, std::initializer_list<double> sizes, double fromLeft, double fromBottom)
{
    ZYRDRAW_SECT sect{.nType = ZYRDRAW_SECT::Steel, .strShape = code, .dCentroidX = fromLeft, .dCentroidY = fromBottom};
    std::ranges::copy(sizes, sect.dDim);
    return sect;
}

// Brings the two inherited functions into a struct, where they are public, so that the tests can
// call them directly.
struct SectionDrawer : CZyrDrawBase_BeamColumnDraw {
    using CZyrDrawBase_BeamColumnDraw::ConvertToCalcBase_SectData;
    using CZyrDrawBase_BeamColumnDraw::Draw_Centroid;
};

// Draws single sections under changeable settings and reads back their outlines and dimensions.
// Draw hands the settings to the drawer each time, so a test only has to alter them beforehand.
// They stay altered until the test sets them again.
class SteelSection : public testing::Test {
protected:
    void Draw(const ZYRDRAW_SECT& sect, double angle = 0, bool fill = true)
    {
        drawer.Set_Canvas(settings);
        drawer.Draw_Section(&dc, sect, true, true, fill, false, true, false, angle);
    }

    /// Each dimension as its text and format key: "B:2 H:1".
    std::string Labels() const
    {
        std::string labels;
        for (const std::string& unit : Units(drawer, "dimension")) {
            // The text is whatever stands between the first and the last apostrophe, and character
            // 10, right after "dimension ", is the key. This holds for keys of one digit and units
            // with a single dimension.
            const size_t start = unit.find('\'') + 1;
            labels += (labels.empty() ? "" : " ") + unit.substr(start, unit.rfind('\'') - start) + ":" + unit[10];
        }
        return labels;
    }

    CanvasSettings settings{.canvas = {0, 0, 1000, 1000}, .drawKind = 1};
    SectionDrawer drawer;
    RecordingDC dc;
    const ZYRDRAW_SECT beam = Steel(L"H", {300, 200, 8, 12}, 100, 150);
};

TEST_F(SteelSection, EveryShapeHasItsDimensionsOnItsOutline)
{
    // Each row gives the labels for one shape as symbols, as figures, and as overall sizes only.
    // Overall, a pair is measured across both parts and the gap: 2 * 90 + 12 = 192 for the angles,
    // 2 * 90 + 16 = 196 for the channels. The first shape shows the wider of its two flanges, 200.
    // The Z has no dimensions in any style.
    const struct {
        ZYRDRAW_SECT sect;
        const char* symbols;
        const char* figures;
        const char* overall;
    } cases[] = {
        {Steel(L"H", {300, 150, 8, 12, 200, 16}, 100, 120), "B1:3 B2:2 H:1 tf1:4 tf2:4 tw:6",
         "150:3 200:2 300:1 12:4 16:4  8 :6", "200:2 300:1"},
        {Steel(L"C", {300, 90, 9, 13}, 25, 150), "B:2 H:1 tf1:4 tf2:4 tw:6", "90:2 300:1 13:4 13:4  9 :6",
         "90:2 300:1"},
        {Steel(L"L", {150, 100, 12}, 24, 102), "B:2 H:1 tf:4 tw:6", "100:2 150:1 12:4  12 :6", "100:2 150:1"},
        {Steel(L"T", {200, 150, 8, 13}, 75, 150), "B:2 H:1 tf:4 tw:6", "150:2 200:1 13:4  8 :6", "150:2 200:1"},
        {Steel(L"B", {400, 300, 12, 16, 240, 20}, 150, 195), "B:2 H:1 tw:6 tf1:4 tf2:4", "300:2 400:1  12 :6 16:4 20:4",
         "300:2 400:1"},
        {Steel(L"P", {300, 9}, 0, 0), "D:4 tw:8", "300:4  9 :8", "300:4"},
        {Steel(L"SR", {60}, 0, 0), "D:4", "60:4", "60:4"},
        {Steel(L"SB", {150, 50}, 0, 0), "B:2 H:1", "50:2 150:1", "50:2 150:1"},
        {Steel(L"2L", {100, 90, 8, 10, 12}, 96, 70), "B:2 H:1 tf:4 C:4 tw:8", "90:2 100:1 10:4 12:4 8:8",
         "192:2 100:1"},
        {Steel(L"2C", {250, 90, 9, 13, 16}, 98, 125), "B:2 H:1 tf:4 tf:4 C:4 tw:8", "90:2 250:1 13:4 13:4 16:4 9:8",
         "196:2 250:1"},
        {Steel(L"CC", {150, 65, 3, 0, 20}, 21, 75), "B:2 H:1 d:4 tw:4", "65:2 150:1 20:4 3:4", "65:2 150:1"},
        {Steel(L"Z", {150, 65, 3}, 32, 75), "", "", ""},
    };
    for (const auto& [sect, symbols, figures, overall] : cases) {
        SCOPED_TRACE(symbols);
        // The previous row ended with overall sizes, so the level has to be reset before the full
        // set is drawn.
        settings.dimLevel = 0;
        settings.drawKind = 3;
        Draw(sect);
        EXPECT_EQ(Labels(), symbols);
        EXPECT_THAT(DimensionEndsOffOutline(drawer), IsEmpty());
        settings.drawKind = 2;
        Draw(sect);
        EXPECT_EQ(Labels(), figures);
        settings.dimLevel = SectionDrawer::kOverallSizes;
        Draw(sect);
        EXPECT_EQ(Labels(), overall);
    }

    settings.dimLevel = SectionDrawer::kWidthOnly;
    // Row 7 is the solid rectangle, of which only the width of 50 remains.
    Draw(cases[7].sect);
    EXPECT_EQ(Labels(), "50:2");
}

TEST_F(SteelSection, FiguresAreInTheDisplayUnitAndCentroidDistancesRounded)
{
    settings.axisMode = SectionDrawer::kCentroidDistances;
    settings.dimLenUnit = 1;
    // In the display unit 25.26 becomes 2.526 and is printed with two decimals as 2.53.
    Draw(Steel(L"C", {300, 90, 9, 13}, 25.26, 150));
    EXPECT_THAT(
        Units(drawer, "dimension"),
        ElementsAre("dimension 2: '9' (-25.26, -150) (64.74, -150)", "dimension 1: '30' (-25.26, -150) (-25.26, 150)",
                    "dimension 4: '1.3' (64.74, 137) (64.74, 150)", "dimension 4: '1.3' (64.74, -150) (64.74, -137)",
                    "dimension 6: ' 0.9 ' (-25.26, -50) (-16.26, -50)", "dimension 4: '2.53' (-25.26, -150) (0, -150)",
                    "dimension 3: '15' (-25.26, -150) (-25.26, 0)"));

    // A distance that rounds to nothing, -0.004, is printed as 0 without a sign, and 0.125 goes up
    // to 0.13.
    Draw(Steel(L"SB", {150, 50}, -0.04, 1.25));
    EXPECT_EQ(Labels(), "5:2 15:1 0:4 0.13:3");
}

TEST_F(SteelSection, FillFollowsTheMaterialAndHolesShowTheBackground)
{
    ZYRDRAW_SECT box = Steel(L"B", {400, 300, 12, 16}, 150, 200);
    // The colour is replaced before the draw and has to survive the canvas being set again.
    drawer.ReplaceSteelColorForAluminum(0x123456);
    Draw(box);
    // The hole is not cut out but painted over the solid outline with format 3. Without fill, both
    // outlines take format 12.
    EXPECT_THAT(UnitOrder(drawer), testing::StartsWith("polygon 5, polygon 3, dimension"));
    EXPECT_EQ(drawer.m_drawFormats[5].fillColor, 0x123456u);
    Draw(box, 0, false);
    EXPECT_THAT(UnitOrder(drawer), testing::StartsWith("polygon 12 x2, dimension"));

    ZYRDRAW_SECT pipe = Steel(L"P", {300, 9}, 0, 0);
    pipe.nType = ZYRDRAW_SECT::Concrete;
    Draw(pipe);
    // Concrete has its own format, 4, while the hole keeps 3, with the radius less the wall: 150 -
    // 9 = 141.
    EXPECT_THAT(Units(drawer, "circle"), ElementsAre("circle 4: (0, 0) r 150", "circle 3: (0, 0) r 141"));
}

TEST_F(SteelSection, StyleChoosesEndMarksPlacementAndNarrowFigures)
{
    // The first two rows differ only in the metafile setting, which turns narrow figures off. In
    // all rows the gap goes with the end mark: -0.75 for dots, -0.5 for filled ones.
    const struct {
        int drawKind;
        bool metafile;
        EndMark mark;
        TextPlacement fallback;
        bool narrow;
        double gap;
    } cases[] = {
        {1, false, EndMark::Dot, TextPlacement::LeaderToSecond, true, -0.75},
        {1, true, EndMark::Dot, TextPlacement::LeaderToSecond, false, -0.75},
        {11, false, EndMark::Dot, TextPlacement::FarBeyondSecond, false, -0.75},
        {12, false, EndMark::Filled, TextPlacement::InLineBeyondSecond, true, -0.5},
        {7, false, EndMark::Filled, TextPlacement::LeaderToSecond, false, -0.5},
    };
    for (const auto& [drawKind, metafile, mark, fallback, narrow, gap] : cases) {
        settings.drawKind = drawKind;
        settings.metafile = metafile;
        Draw(beam);
        const T_ZYR_DIMENSION_FORMAT& format = drawer.m_dimensionFormats[2];
        EXPECT_EQ(std::tie(format.arrowType, format.dimType2, format.isNarrow, format.ratio2),
                  std::tie(mark, fallback, narrow, gap))
            << drawKind;
    }
}

TEST_F(SteelSection, OnlyACounterClockwiseTurnReversesTheHeight)
{
    const ZYRDRAW_SECT bar = Steel(L"SB", {150, 50}, 25, 75);
    Draw(bar, 90);
    // The height runs from (-25, -75) up to (-25, 75). Turned by 90° it would go from 75 to -75,
    // so its ends are exchanged to read from left to right. Turned by -90° it already runs from
    // -75 to 75 and is left alone.
    EXPECT_THAT(Units(drawer, "dimension 1"), ElementsAre("dimension 1: '150' (-75, -25) (75, -25)"));
    Draw(bar, -90);
    EXPECT_THAT(Units(drawer, "dimension 1"), ElementsAre("dimension 1: '150' (-75, 25) (75, 25)"));
}

TEST_F(SteelSection, CheckPointsAreMergedAndLikeTheAxesNotTurned)
{
    ZYRDRAW_SECT sect = beam;
    // The third point is so close to the first that they share one mark and one label, "1,3".
    sect.arChkPoint = {{0, 150}, {-100, 150}, {0.0001, 150}};
    drawer.Set_Canvas({.canvas = {0, 0, 1000, 1000}, .axisMode = SectionAxes, .axisStyle = AxisLines, .markSize = 4});
    drawer.Draw_Section(&dc, sect, true, false, true, true, false, true, 90);
    EXPECT_THAT(Units(drawer, "circle"), ElementsAre("circle 14: (0, 150) r 2; (-100, 150) r 2"));
    EXPECT_THAT(Units(drawer, "text 3"), ElementsAre("text 3: '1,3' (2, 152)"));
    EXPECT_THAT(Units(drawer, "text 4"), ElementsAre("text 4: '2' (-104, 152)"));
    // Although the section is turned by 90°, the axes still reach 12 past its unturned half sizes,
    // 100 across and 150 up.
    EXPECT_THAT(Units(drawer, "line"), ElementsAre("line 1: (112, 0) (-112, 0); (0, 162) (0, -162)"));
}

TEST_F(SteelSection, PairOfChannelsCoversTheSingleOneAndCanBeDrawnAgain)
{
    ZYRDRAW_SECT pair = Steel(L"CC", {150, 60, 3, 0, 20}, 20, 75);
    pair.nCount = 2;
    // A single channel covers -20 to 40. The first arrangement adds the second channel on its
    // left, giving -80 to 40, and the other on its right, giving -20 to 100.
    for (const auto& [arrangement, left] : {std::pair(1, -80.0), std::pair(2, -20.0)}) {
        pair.nArrange = arrangement;
        Draw(pair);
        double minX, maxX, minY, maxY;
        drawer.GetMinMax(minX, maxX, minY, maxY);
        EXPECT_EQ(std::pair(minX, maxX), std::pair(left, left + 120));
        // The figures stay those of one channel. Both passes use the same drawer, so a size left
        // over from the first would show in the second.
        EXPECT_EQ(Labels(), "60:2 150:1 20:4 3:4");
        EXPECT_EQ(Records<UnitKind::Dimension>(drawer, 1).at(0).p1.x, arrangement == 1 ? -60 : -20);
    }
    // A count that is not supported draws nothing at all.
    pair.nCount = 5;
    Draw(pair);
    EXPECT_THAT(Units(drawer), IsEmpty());
}

TEST_F(SteelSection, ShapeWithoutOutlineHasExtentsOfZero)
{
    // The beam is drawn first so that its height of 300 would show below if the extents were
    // carried over.
    Draw(beam);
    Draw(Steel(L"unknown", {300, 200, 8, 12}, 100, 150));
    EXPECT_THAT(Records<UnitKind::Polygon>(drawer), IsEmpty());
    EXPECT_THAT(Units(drawer, "dimension 1"), ElementsAre("dimension 1: '0' (0, 0) (0, 0)"));
}

TEST_F(SteelSection, CentroidMarkIsPlacedAboutTheCentre)
{
    drawer.Set_Canvas({.textHeight = 0, .axisLabel = L"G"});
    // The arguments are width, height and the centroid from the left and bottom, so the mark lies
    // at 30 - 50 = -20 and 200 - 150 = 50. Its lines reach 40 past half of each size, to 90 and
    // 190.
    drawer.Draw_Centroid(100, 300, 30, 200);
    EXPECT_THAT(Units(drawer), ElementsAre("line 2: (90, 50) (-90, 50); (-20, 190) (-20, -190)",
                                           "circle 15: (-20, 50) r 10", "text 5: 'G' (-20, 50)"));
}

TEST_F(SteelSection, GeneralSectionSpansAllItsOuterOutlinesAndKeepsTheTargetsOwnFields)
{
    ZYR_GSEC_SHAPE_D shape{.strShape = L"GEN", .nParam = {1, 2, 3, 4}};
    // Together the two outlines reach from 10 to 90 and from 5 to 60, which makes 80 by 55.
    // Neither has that size alone.
    shape.arOutPoly = {{{{10, 20}, {50, 20}, {50, 60}}}, {{{70, 5}, {90, 5}, {90, 40}}}};
    // The inner outline is far larger on purpose, since it must not count.
    shape.arInPoly = {{{{-99, -99}, {0, 0}, {0, 99}}}};
    ZYRDRAW_SECT sect{.nOption5 = 7, .nCount = 3};
    EXPECT_TRUE(SectionDrawer::ConvertToCalcBase_SectData(shape, sect));
    EXPECT_EQ(std::pair(sect.dGenWidth, sect.dGenHeight), std::pair(80.0, 55.0));
    // The fourth parameter arrives in nOption4, while the two fields the shape does not supply
    // keep their earlier 7 and 3.
    EXPECT_EQ(std::tuple(sect.nOption4, sect.nOption5, sect.nCount), std::tuple(4, 7, 3));
}

} // namespace
