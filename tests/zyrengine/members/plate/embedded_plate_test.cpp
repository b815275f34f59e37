// The embedded-plate drawer in plan and elevation.

#include "zyrdrawbase/members/plate/zyrdrawbase_embplatedraw.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

/// Broken-off concrete reaches 100 beyond the plate; its zigzags are 20 by 50. A lone elevation stands at x = 800.
class EmbeddedPlate : public testing::Test {
protected:
    EmbeddedPlate() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 1000}}); }

    // Writes the view into the record, as DrawEmbPlate reads it there; below is passed on
    // separately and asks for the elevation under the plan instead of beside it.
    void Draw(PlateView view, bool below = false)
    {
        plate.view = view;
        drawer.DrawEmbPlate(&dc, plate, below);
    }

    CZyrDrawBase_EmbPlateDraw drawer;
    RecordingDC dc;
    // The plate's half sizes are 200 and 300, the member's 100 and 200. The four extents are the
    // concrete's reach beyond the plate at the left, right, top and bottom, and count just where
    // hasEdge is set.
    ZYRDRAW_EMBPLATE plate{.connection = EmbPlateConnection::Welded,
                           .plateThickness = 20,
                           .plateHeight = 600,
                           .plateWidth = 400,
                           .memberDepth = 400,
                           .memberWidth = 200,
                           .webThickness = 10,
                           .flangeThickness = 15,
                           .rootRadius = 15,
                           .gap = 20,
                           .shearPlateThickness = 12,
                           .shearPlateHeight = 380,
                           .shearPlateLap = 100,
                           .stud = {.diameter = 20, .headDiameter = 30, .headThickness = 10, .length = 150},
                           .barDiameter = 24,
                           .hasRibs = true,
                           .ribGap = 30,
                           .ribProjection = 120,
                           .ribThickness = 12,
                           .concreteThickness = 200,
                           .extent = {50, 60, 70, 80}};
};

// Without any edge there is no concrete in plan. As soon as one side has an edge, the outline is
// drawn and the other sides are broken off.
TEST_F(EmbeddedPlate, ConcreteInPlanIsBrokenOffWhereItHasNoEdge)
{
    Draw(PlateView::Plan);
    EXPECT_EQ(UnitOrder(drawer), "polygon 7, polygon 5, dimension 4, dimension 3");
    plate.hasEdge = {.left = true, .bottom = true};
    Draw(PlateView::Plan);
    // The edges are at -200 - 50 = -250 and -300 - 80 = -380; the broken sides lie at 300 + 100 =
    // 400 and 200 + 100 = 300. Each zigzag sits at the middle of its side, (-250 + 300) / 2 = 25
    // along the top.
    EXPECT_EQ(Units(drawer).at(0), "polygon 6: (-250, 400) (15, 400) (25, 375) (25, 425) (35, 400) (300, 400) "
                                   "(300, 20) (325, 10) (275, 10) (300, 0) (300, -380) (-250, -380)");
    EXPECT_EQ(Units(drawer).at(1),
              "line 6: (-300, 400) (-250, 400); (350, 400) (300, 400); (300, 450) (300, 400); (300, -380) (300, -430)");
    plate.hasEdge = {true, true, true, true};
    Draw(PlateView::Plan);
    EXPECT_EQ(Units(drawer).at(0), "polygon 6: (-250, -380) (-250, 370) (260, 370) (260, -380)");
    EXPECT_THAT(
        Units(drawer, "dimension"),
        ElementsAre("dimension 4: '400' (-200, -300) (200, -300)", "dimension 3: '600' (-200, -300) (-200, 300)",
                    "dimension 4: '50' (-250, -300) (-200, -300)", "dimension 4: '60' (200, -300) (260, -300)",
                    "dimension 3: '70' (-200, 300) (-200, 370)", "dimension 3: '80' (-200, -380) (-200, -300)"));
}

// Ribs stop 30 short of the plate's edge. Along x they run from the flange tip at 100 to 200 - 30
// = 170, along y from 200 to 300 - 30 = 270. Four along x and two along y make the six polygons.
TEST_F(EmbeddedPlate, RibsInPlanNeedRoomAndThoseAlongXTakeTheDimensions)
{
    plate.ribsAlongX = plate.ribsAlongY = true;
    plate.bars = {{0, 100}};
    Draw(PlateView::Plan);
    EXPECT_EQ(UnitOrder(drawer), "polygon 7, polygon 11 x6, polygon 5, circle 13, line 16, dimension 5, dimension 7, "
                                 "dimension 4, dimension 3");
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"polygon 11: (-100, -200) (-100, -188) (-170, -188) (-170, -200)",
                              "polygon 11: (-6, 200) (-6, 270) (6, 270) (6, 200)",
                              "line 16: (12, 100) (20, 100); (-12, 100) (-20, 100); (0, 112) (0, 120); (0, 88) (0, 80)",
                              "dimension 5: '30' (170, 200) (200, 200)", "dimension 7: '12' (170, -200) (170, -188)"}));
    // Half the width is now 130, and 130 - 30 = 100 is the flange tip itself. The ribs along x
    // have no length left and are dropped, and the two along y take over the dimensions.
    plate.plateWidth = 260;
    Draw(PlateView::Plan);
    EXPECT_EQ(Units(drawer, "polygon 11").size(), 2);
    EXPECT_THAT(Units(drawer, "dimension 7"),
                ElementsAre("dimension 7: '30' (6, 270) (6, 300)", "dimension 7: '12' (-6, 235) (6, 235)"));
}

// The studs are given unsorted and with repeated positions. The drawer has to reduce them to
// distinct columns and rows, here x = -150, 150 and y = 250, 0, -200.
TEST_F(EmbeddedPlate, StudsAreDimensionedFromTheTopRightAndShownOncePerRow)
{
    plate.studs = {{-150, -200}, {150, 0}, {-150, 250}, {150, -200}};
    Draw(PlateView::Plan);
    EXPECT_THAT(Units(drawer, "dimension 5"), ElementsAre("dimension 5: '300' (-150, 250) (150, 250)"));
    EXPECT_THAT(Units(drawer, "dimension 7"),
                ElementsAre("dimension 7: '250' (150, 0) (150, 250)", "dimension 7: '200' (150, -200) (150, 0)"));
    Draw(PlateView::Section);
    // Four studs lie in three rows, so the elevation shows three.
    EXPECT_EQ(UnitOrder(drawer), "polygon 6, line 6, dimension 4, polygon 5, line 5, dimension 3, polygon 9 x3, "
                                 "dimension 4 x3, polygon 7, dimension 6, dimension 4");
    // The plate takes up 800 to 820, and a stud of 150 starts from its back and ends at 970. Its
    // length is dimensioned 10, half its diameter, below the lowest stud.
    EXPECT_THAT(Units(drawer, "dimension 4"),
                ElementsAre("dimension 4: '200' (800, 400) (1000, 400)", "dimension 4: '150' (820, -210) (970, -210)",
                            "dimension 4: '250' (970, 0) (970, 250)", "dimension 4: '200' (970, -200) (970, 0)",
                            "dimension 4: '600' (820, -300) (820, 300)"));
}

// The height of 380 asked for does not fit between the root fillets: 400 - 2 x (15 + 15) = 340. In
// plan the plate lies against the web, from -5 to -5 - 12 = -17.
TEST_F(EmbeddedPlate, ShearPlateFitsTheWebAndTheMemberKeepsItsGap)
{
    plate.connection = EmbPlateConnection::ShearPlate;
    Draw(PlateView::PlanAndSection);
    EXPECT_THAT(Units(drawer, "polygon 8"), ElementsAre("polygon 8: (-17, -170) (-17, 170) (-5, 170) (-5, -170)",
                                                        "polygon 8: (680, -170) (680, 170) (800, 170) (800, -170)"));
    // The member ends at 800 - 20 = 780, and the shear plate reaches 100 past that gap, to 680.
    EXPECT_THAT(Units(drawer, "polygon 5"), ElementsAre("polygon 5: (400, -200) (400, -10) (375, 0) (425, 0) (400, 10) "
                                                        "(400, 200) (780, 200) (780, -200) (400, -200)"));
    EXPECT_EQ(Units(drawer).back(), "line 15: (780, -170) (780, 170)");
    Draw(PlateView::Section);
    EXPECT_THAT(Units(drawer, "dimension 3"), ElementsAre("dimension 3: '340' (680, -170) (680, 170)"));
}

TEST_F(EmbeddedPlate, ElevationShowsRibProfilesAndStaggeredBars)
{
    plate.ribsAlongY = true;
    plate.bars = {{0, 100}, {50, 200}, {-50, 200}};
    Draw(PlateView::Section);
    // The rib starts 120 in front of the plate and is 12 high at its nose. Its slope ends 12
    // before the plate at 300 - 30 = 270, and the lower rib is its mirror image.
    EXPECT_THAT(Units(drawer, "line 11"),
                ElementsAre("line 11: (680, 200) (680, 212)", "line 11: (680, 212) (788, 270)",
                            "line 11: (788, 270) (800, 270)", "line 11: (680, -200) (680, -212)",
                            "line 11: (680, -212) (788, -270)", "line 11: (788, -270) (800, -270)"));
    EXPECT_EQ(Units(drawer).back(), "dimension 4: '120' (680, 200) (800, 200)") << "no bars without their switch";

    // The bars reach 5 x 24 + 150 + 20 = 290 and drop by 246.5; the rows are 234 and 198 long.
    plate.hasBars = true;
    // Two bars at y = 200 make one row, so three bars give two polylines, the upper row first.
    Draw(PlateView::Section);
    const auto bars = Records<UnitKind::Polyline>(drawer, 10);
    ASSERT_EQ(bars.size(), 2);
    ASSERT_EQ(bars[0].points.GetSize(), 23);
    // Measured from the plate's back at 820, the rows end at 820 + 234 = 1054 and 820 + 198 =
    // 1018. The 36 between them keep the bent-down ends apart.
    EXPECT_EQ(bars[0].points[11], (T_ZYR_POINT{1054, 164}));
    // End of the inner bend on the bar's lower face, 200 - 12 = 188. The inner radius is 24 and
    // the outer 48, both around (1006, 164).
    EXPECT_EQ(bars[0].points[20], (T_ZYR_POINT{1006, 188}));
    // The lower row hangs down to 100 - 246.5 = -146.5.
    EXPECT_EQ(bars[1].points[13], (T_ZYR_POINT{1018, -146.5}));
}

// Where the elevation stands depends on how far the plan reaches. With the edge at 260 the plate
// stands at 860, and the member's 400 begin at 460.
TEST_F(EmbeddedPlate, ElevationKeepsClearOfThePlan)
{
    plate.hasEdge.right = true;
    Draw(PlateView::PlanAndSection);
    EXPECT_THAT(Units(drawer), Contains("dimension 6: '20' (860, 300) (880, 300)"));
    // The plan's concrete ends at -400, and half the concrete's thickness is left free below it.
    Draw(PlateView::PlanAndSection, true);
    EXPECT_THAT(Units(drawer), Contains("dimension 4: '200' (0, -500) (200, -500)"));
    // The concrete around a wide plate ends at 560, and the member's 400 begin 100 further on.
    plate.plateWidth = 1000;
    Draw(PlateView::PlanAndSection);
    EXPECT_THAT(Units(drawer), Contains("dimension 6: '20' (1060, 300) (1080, 300)"));
    // A view that is not known empties the model, though the draw before left one.
    Draw(PlateView{-1});
    EXPECT_THAT(Units(drawer), IsEmpty());
}

// The fit to the canvas must follow the size of what is drawn and not its distance from the
// origin. The tolerance allows for rounding, since the two elevations lie at different
// coordinates.
TEST_F(EmbeddedPlate, LoneElevationIsAsLargeWhereverAPlanWouldPutIt)
{
    plate.hasEdge = {.top = true, .bottom = true};
    Draw(PlateView::Section);
    const double scale = drawer.m_paperFormat.scaleY;
    Draw(PlateView::Section, true);
    EXPECT_NEAR(drawer.m_paperFormat.scaleY, scale, 1e-9);
}

} // namespace
