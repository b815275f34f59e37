// The shear wall drawer.

#include "zyrdrawbase/members/rc/zyrdrawbasekursw.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr::test;
using testing::ElementsAre;

namespace {

// Checks how a shear wall is drawn: whole when short, and as a piece holding the left end zone and
// some web bars when long. Each test changes the fixture's wall, draws it and reads the units back
// from the drawer, with x = 0 at the middle of what is drawn and y = 0 at mid-thickness. Bars
// stand in columns of two, one near each face, and the hoops are drawn as separate line pieces.
class ShearWall : public testing::Test {
protected:
    ShearWall() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 400}}); }

    CZyrDrawBaseKURSW drawer;
    zyr::RecordingDC dc;
    // The end bars' count is per end: 4 makes two columns of two. Their y is 100 − 30 − 10 − 10 =
    // 50, while the thinner web bars lie at 100 − 30 − 10 − 5 = 55.
    ZYRDRAW_KURSW wall{.thickness = 200,
                       .cover = 30,
                       .length = 5000,
                       .webBar = {.diameter = 10, .spacing = 200},
                       .horizontalBar = {.diameter = 10},
                       .endBar = {.diameter = 20, .spacing = 100, .count = 4}};
};

TEST_F(ShearWall, ShortWallIsDrawnWholeWithClosedHoops)
{
    wall.length = 1500;
    ASSERT_TRUE(drawer.DRAW_KURSW(&dc, wall));
    EXPECT_EQ(UnitOrder(drawer), "polygon 2, line 3 x4, dimension 1, dimension 2, circle 6 x8, circle 4 x10, "
                                 "dimension 1, line 5 x28, dimension 1, line 5 x28");
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 1: '200' (-750, -100) (-750, 100)",
                            "dimension 2: '1500' (-750, -100) (750, -100)", "dimension 1: '100' (-700, 50) (-600, 50)",
                            "dimension 1: '30' (0, -100) (0, -70)"));
    // The outer edge of the hoop is 30 inside the concrete, at x = −720 and y = ±70. Its straight
    // pieces stop 15 before each corner, hence −705 and ±55.
    const auto hoops = Units(drawer, "line 5");
    EXPECT_EQ(hoops.at(6), "line 5: (-720, -55) (-720, 55)");
    EXPECT_EQ(hoops.at(27), "line 5: (-705, 70) (705, 70)");
    EXPECT_EQ(hoops.back(), "line 5: (-700, 60) (700, 60)");
}

TEST_F(ShearWall, LongWallShowsItsLeftEndZoneAndThreeWebColumns)
{
    ASSERT_TRUE(drawer.DRAW_KURSW(&dc, wall));
    EXPECT_EQ(UnitOrder(drawer), "polygon 2, line 3 x3, dimension 1, circle 6 x4, circle 4 x6, dimension 1 x2, "
                                 "line 5 x15, dimension 1, line 5 x15");
    // The piece is 790 long, from −395 to 395. Its end bars stand at −345 and −245 and the web
    // columns at −95, 105 and 305, so the step from one zone to the other is 150.
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 1: '200' (-395, -100) (-395, 100)", "dimension 1: '100' (-345, 50) (-245, 50)",
                            "dimension 1: '200' (-95, 55) (105, 55)", "dimension 1: '30' (0, -100) (0, -70)"));
    EXPECT_EQ(Units(drawer, "circle").back(), "circle 4: (305, -55) r 5");
    EXPECT_EQ(Units(drawer, "line 5").front(), "line 5: (-350, 70) (395, 70)");
}

TEST_F(ShearWall, WithoutEndBarsFiveColumnsShowAndEndDepthsReplaceTheCover)
{
    wall.endBar.count = 0;
    // The two depths are written in place of the cover's 30. The bars keep the y of 55 that the
    // cover gives them.
    wall.endDepth = 60;
    wall.faceDepth = 50;
    ASSERT_TRUE(drawer.DRAW_KURSW(&dc, wall));
    EXPECT_EQ(Units(drawer, "circle").size(), 10u);
    EXPECT_EQ(Units(drawer, "line 5").front(), "line 5: (-420, 70) (470, 70)");
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 1: '200' (-470, -100) (-470, 100)", "dimension 1: '200' (-415, 55) (-215, 55)",
                            "dimension 2: '50' (-470, -100) (-420, -100)", "dimension 1: '60' (0, -100) (0, -40)"));
}

TEST_F(ShearWall, WithoutWebBarsThePieceEndsWithTheEndZone)
{
    wall.webBar = {};
    ASSERT_TRUE(drawer.DRAW_KURSW(&dc, wall));
    EXPECT_EQ(Units(drawer).front(), "polygon 2: (-95, -100) (-95, 100) (95, 100) (95, -100)");
}

TEST_F(ShearWall, TwoBarsFailAndAddNothing)
{
    wall.webBar = {};
    // One bar at each end makes two in all, as there are no web bars to add to them.
    wall.endBar.count = 1;
    EXPECT_FALSE(drawer.DRAW_KURSW(&dc, wall));
    EXPECT_TRUE(Units(drawer).empty());
}

} // namespace
