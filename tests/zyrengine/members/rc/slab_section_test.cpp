// The two-way slab figure and the strengthened slab.

#include "zyrdrawbase/members/rc/zyrdrawbase2dslab.h"
#include "zyrdrawbase/members/rc/zyrdrawbaseufsl.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;

namespace {

// Checks two slab drawers through the units they leave behind. The first draws a fixed figure from
// an empty input, with its two directions of bars, their names and depths mirrored about
// mid-thickness. The second draws a strengthened slab from real sizes, and its tests change the
// fixture's bars and strips before each call. In both, the ends of the concrete carry a break
// symbol, and y = 0 lies at mid-thickness.
TEST(TwoWaySlabFigure, NamesEveryLayerAndItsDepth)
{
    CZyrDrawBase2DSlab drawer;
    RecordingDC dc;
    ASSERT_TRUE(drawer.DRAW_2DSlab(&dc, {}));
    EXPECT_EQ(UnitOrder(drawer), "line 3 x4, polygon 2, dimension 2, circle 4 x14, circle 3, line 6 x2, text 2, "
                                 "circle 3, line 6 x2, text 2, dimension 1, text 2, dimension 1, text 2, "
                                 "line 5 x2, polygon 5 x2, line 5 x2, circle 3, line 6 x2, text 2, "
                                 "circle 3, line 6 x2, text 2, dimension 1, text 2, dimension 1, text 2");
    EXPECT_THAT(Units(drawer, "polygon"),
                ElementsAre("polygon 2: (-500, -100) (500, -100) (500, -6) (490, 0) (510, 0) (500, 6) (500, 100) "
                            "(-500, 100) (-500, 6) (-490, 0) (-510, 0) (-500, -6) (-500, -100)",
                            "polygon 5: (-500, 70) (-500, 60) (500, 60) (500, 70)",
                            "polygon 5: (-500, -70) (-500, -60) (500, -60) (500, -70)"));
    EXPECT_THAT(Units(drawer, "text"),
                ElementsAre("text 2: 'Main Bar (Top - Dir.2)' (110, 150)",
                            "text 2: 'Main Bar (Bot. - Dir.2)' (110, -150)", "text 2: 'dT (Dir.2)' (620, 75)",
                            "text 2: 'dB (Dir.2)' (620, -75)", "text 2: 'Main Bar (Top - Dir.1)' (90, 215)",
                            "text 2: 'Main Bar (Bot. - Dir.1)' (90, -215)", "text 2: 'dT (Dir.1)' (-750, 82.5)",
                            "text 2: 'dB (Dir.1)' (-750, -82.5)"));
}

// Holds a slab 300 thick with two bar layers near each face and strips on both faces. The strips
// differ in spacing but not in size, which decides the dimensions that are drawn.
class FrpSlab : public testing::Test {
protected:
    FrpSlab() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 400}}); }

    CZyrDrawBaseUFSL drawer;
    RecordingDC dc;
    ZYRDRAW_KUFSL slab{.thickness = 300,
                       .cover = 30,
                       .bars = {{.diameterA = 20, .diameterB = 10, .spacing = 400},
                                {.diameterA = 12},
                                {.diameterA = 16, .spacing = 300},
                                {.diameterB = 14}},
                       .topFrp = {.used = true, .space = 500, .size = 100},
                       .bottomFrp = {.used = true, .space = 400, .size = 100}};
};

TEST_F(FrpSlab, CutBarsAlternateAndInnerLayersLieAgainstThem)
{
    ASSERT_TRUE(drawer.DRAW_KUFSL(&dc, slab));
    EXPECT_EQ(UnitOrder(drawer), "polygon 0, line 1 x12, dimension 3, dimension 2, line 5 x4, circle 3 x3, line 4 x4, "
                                 "circle 3 x3, polygon 6 x2, dimension 5, polygon 6 x2, dimension 9, dimension 4");
    EXPECT_EQ(Units(drawer).front(),
              "polygon 0: (-600, 150) (600, 150) (600, 22.5) (697.5, 0) (502.5, 0) (600, -22.5) (600, -150) "
              "(-600, -150) (-600, -22.5) (-697.5, 0) (-502.5, 0) (-600, 22.5) (-600, 150)");
    // An inner bar starts where the outer one ends. At the top, the cover leaves 120, the outer
    // bar of 20 reaches 100 and the inner bar of 12 reaches 88. At the bottom, −120 + 16 = −104
    // and −104 + 14 = −90.
    EXPECT_THAT(Units(drawer, "line 5"),
                ElementsAre("line 5: (-600, 100) (600, 100)", "line 5: (-600, -104) (600, -104)",
                            "line 5: (-600, 88) (600, 88)", "line 5: (-600, -90) (600, -90)"));
    EXPECT_THAT(Units(drawer, "circle"),
                ElementsAre("circle 3: (0, 110) r 10", "circle 3: (400, 110) r 10", "circle 3: (-400, 110) r 10",
                            "circle 3: (0, -112) r 8", "circle 3: (300, -112) r 8", "circle 3: (-300, -112) r 8"));
    // The B bar is drawn as a cross halfway between two A bars, at x = 200. It is 10 wide and
    // keeps its outer edge at 120, level with the larger bars.
    EXPECT_EQ(Units(drawer, "line 4").front(), "line 4: (195, 120) (205, 110)");
    EXPECT_EQ(Units(drawer, "polygon 6").front(), "polygon 6: (200, 160) (200, 150) (300, 150) (300, 160)");
}

TEST_F(FrpSlab, TopStripsRepeatNoDimensionOfTheBottomOnes)
{
    // The spacing now equals that of the bottom strips and the size differs, so the top adds its
    // 60 but leaves the 400 to the bottom.
    slab.topFrp = {.used = true, .space = 400, .size = 60};
    drawer.DRAW_KUFSL(&dc, slab);
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 3: '300' (0, -150) (0, 150)", "dimension 2: '30' (0, -150) (0, -120)",
                            "dimension 8: '60' (170, 160) (230, 160)", "dimension 9: '100' (-250, -150) (-150, -150)",
                            "dimension 4: '400' (-200, -150) (200, -150)"));
    // With no bottom strips to share a figure with, the top ones show both their size and their
    // spacing.
    slab.bottomFrp.used = false;
    drawer.DRAW_KUFSL(&dc, slab);
    EXPECT_THAT(UnitOrder(drawer), testing::EndsWith("polygon 6 x2, dimension 8, dimension 5"));
}

TEST_F(FrpSlab, BareSlabIsSevenThicknessesLongAndAZeroSpacingEnds)
{
    slab.topFrp.used = slab.bottomFrp.used = false;
    // An empty entry means no bars in that layer, so the circles counted below belong to the
    // bottom.
    slab.bars[ZYRDRAW_KUFSL::TopOuter] = {};
    // A spacing of zero can't carry the bars to the slab's end, so the drawing has to stop on a
    // count, which gives the 2003 circles.
    slab.bars[ZYRDRAW_KUFSL::BottomOuter].spacing = 0;
    ASSERT_TRUE(drawer.DRAW_KUFSL(&dc, slab));
    // Without strips the length follows the thickness: 7 · 300 = 2100, half of it to each side.
    EXPECT_EQ(Units(drawer).at(1), "line 1: (-1050, 150) (1050, 150)");
    EXPECT_THAT(UnitOrder(drawer), testing::EndsWith("line 5 x4, circle 3 x2003"));
}

TEST_F(FrpSlab, StripsWithoutSizeOrSpacingFailAndPaintNothing)
{
    slab.bottomFrp.space = 0;
    EXPECT_FALSE(drawer.DRAW_KUFSL(&dc, slab));
    // Switches the bottom strips off so that the second call is about the size of the top ones.
    slab.bottomFrp.used = false;
    slab.topFrp.size = 0;
    EXPECT_FALSE(drawer.DRAW_KUFSL(&dc, slab));
    EXPECT_TRUE(dc.Primitives().empty());
}

} // namespace
