// The drawer of end-plate moment connections with ribs.

#include "zyrdrawbase/members/connection/zyrdrawbasekusmc.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

namespace {

// The plate projects 100 above and 90 below the girder, and is 220 wide. The column is drawn 860 long, so the lower
// views stand at y = -730, with the girder's centre line at -735; the side view stands at x = 860.
class RibbedEndPlate : public testing::Test {
protected:
    RibbedEndPlate() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 1000}}); }

    // The connection is kept between calls, so edits add up within a test, while each call starts
    // the list of units afresh.
    void Draw(ConnectionView view)
    {
        connection.viewMode = view;
        EXPECT_TRUE(drawer.DRAW_KUSMC(&dc, connection));
    }

    CZyrDrawBaseKUSMC drawer;
    RecordingDC dc;
    // Bolts are given twice. The side view marks the entries of points, measured from the girder's
    // centre line; the plan and elevation use gauges and rows, measured from the middle of a
    // flange. Both must agree: upper row 60 is 400 / 2 + 60 = 260 as a point. That row lies 60 -
    // 20 / 2 = 50 above the girder, and the edge distance of 50 makes up the projection of 100.
    ZYRDRAW_KUSMC connection{.column = {.H = 300, .B = 300, .tw = 10, .tf = 15, .r = 18},
                             .columnStiffener1 = {.exists = true, .thickness = 12, .width = 200, .depth = 100},
                             .columnStiffener2 = {.exists = true, .fullDepth = true, .thickness = 10, .width = 80},
                             .girder = {.H = 400, .B = 200, .tw = 8, .tf = 20},
                             .rib1 = true,
                             .rib2 = true,
                             .ribThickness = 12,
                             .ribLength = 160,
                             .ribFlatLength = 25,
                             .ribEndHeight = 30,
                             .plateThickness = 25,
                             .plateEdgeAcross = 40,
                             .plateEdgeAlong = 50,
                             .bolt = {.upper = {.points = {{60, 260}}, .gauges = {-60, 60}, .rows = {-50, 60}},
                                      .lower = {.points = {{-70, -150}}, .gauges = {-70, 70}, .rows = {50}},
                                      .diameter = 20,
                                      .nutHeight = 20,
                                      .washerDiameter = 44},
                             .drawDimensions = true};
};

TEST_F(RibbedEndPlate, PlanShowsStiffenersUpperRibAndUpperBolts)
{
    Draw(ConnectionView::Plan);
    // The first pair is the full-depth stiffener, reaching 5 + 80 = 85 from flange to flange. The
    // second is 200 wide but stops at the column's edge, 150, instead of 205, and its depth of 100
    // ends it at 135 - 100 = 35.
    EXPECT_THAT(Units(drawer, "polygon 17"), ElementsAre("polygon 17: (135, 5) (135, 85) (-135, 85) (-135, 5)",
                                                         "polygon 17: (135, -85) (135, -5) (-135, -5) (-135, -85)",
                                                         "polygon 17: (135, 5) (135, 150) (35, 150) (35, 5)",
                                                         "polygon 17: (135, -150) (135, -5) (35, -5) (35, -150)",
                                                         "polygon 17: (175, -6) (175, 6) (335, 6) (335, -6)",
                                                         "polygon 17: (150, -110) (150, 110) (175, 110) (175, -110)"));
    EXPECT_THAT(Units(drawer), Contains("polygon 5: (175, 100) (435, 100) (435, 7) (410, 0) (460, 0) (435, -7) "
                                        "(435, -100) (175, -100)"));
    // Shanks at 60 either side come from the upper gauges; the lower bolts, at 70, do not appear.
    EXPECT_THAT(Units(drawer, "line 14"), ElementsAre("line 14: (135, -70) (175, -70); (135, -50) (175, -50)",
                                                      "line 14: (135, 50) (175, 50); (135, 70) (175, 70)"));
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 6: '300' (-150, -150) (150, -150)",
                            "dimension 5: '300' (-150, -150) (-150, 150)", "dimension 8: '10' (0, -5) (0, 5)",
                            "dimension 7: '15' (-150, 18) (-135, 18)", "dimension 8: '25' (150, 0) (175, 0)",
                            "dimension 6: '120' (195, -60) (195, 60)"));

    // With all views drawn, the plan's list opens with the column's width. The dimension of its
    // height, first when the plan stands alone, no longer leads.
    Draw(ConnectionView::All);
    EXPECT_EQ(Units(drawer, "dimension").front(), "dimension 5: '300' (-150, -150) (-150, 150)");
}

TEST_F(RibbedEndPlate, ElevationCentresThePlateAndDimensionsOneRib)
{
    Draw(ConnectionView::Elevation);
    EXPECT_THAT(Units(drawer).front(), StartsWith("polygon 5: (-150, -730) (-150, -300) (-7, -300) (0, -325)"));
    // The plate runs from -1025 to -435, its middle at -730, halfway along the column. As it
    // projects 10 more above than below, the girder sits 5 lower, between -535 and -935. Each rib
    // is flat for 25, then falls to 30 at its end, 160 out; at the plate they stand 70 and 60
    // high, 30 short of the plate's edges.
    EXPECT_THAT(Units(drawer, "polygon 17"),
                ElementsAre("polygon 17: (135, -535) (135, -547) (35, -547) (35, -535)",
                            "polygon 17: (135, -935) (135, -925) (-135, -925) (-135, -935)",
                            "polygon 17: (175, -535) (175, -465) (200, -465) (335, -505) (335, -535) (175, -535)",
                            "polygon 17: (175, -935) (175, -995) (200, -995) (335, -965) (335, -935) (175, -935)",
                            "polygon 17: (150, -1025) (150, -435) (175, -435) (175, -1025)"));
    // The last bolt is the lower row: the bottom flange's middle at -925, plus 50, gives -875,
    // with the shank 10 to either side.
    EXPECT_EQ(Units(drawer, "line 14").back(), "line 14: (135, -885) (175, -885); (135, -865) (175, -865)");
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 6: '300' (-150, -805) (150, -805)", "dimension 6: '160' (175, -535) (335, -535)",
                            "dimension 7: '25' (175, -465) (200, -465)", "dimension 9: '30' (335, -535) (335, -505)",
                            "dimension 8: '25' (150, -735) (175, -735)", "dimension 6: '110' (195, -595) (195, -485)"));

    // Only one rib is dimensioned, the upper one when it exists. Without it the same three sizes
    // move to the lower rib, in other formats because that rib points down.
    connection.rib1 = false;
    Draw(ConnectionView::Elevation);
    EXPECT_THAT(Units(drawer, "dimension"),
                IsSupersetOf({"dimension 5: '160' (175, -935) (335, -935)", "dimension 9: '25' (175, -995) (200, -995)",
                              "dimension 7: '30' (335, -935) (335, -965)"}));
}

TEST_F(RibbedEndPlate, SideViewKeepsItsPlace)
{
    Draw(ConnectionView::Side);
    // The two closing runs of circle, polygon, circle and line are the bolt marks, one for each
    // entry of points. Multiplying gauges by rows would give six bolts instead.
    EXPECT_EQ(UnitOrder(drawer), "polygon 5, line 5, line 11 x2, polygon 17, line 11 x2, dimension 5 x2, line 11 x12, "
                                 "polygon 5, polygon 17, line 17, polygon 17, line 17, "
                                 "circle 9, polygon 9, circle 9, line 9, circle 9, polygon 9, circle 9, line 9");
    // The first stiffener again stops at the column's edge, 860 + 150 = 1010, while the second
    // ends at 860 - 5 - 80 = 775. A point moves towards the centre line by half a flange: -735 +
    // 260 - 10 = -485 and -735 - 150 + 10 = -875.
    EXPECT_THAT(
        Units(drawer),
        IsSupersetOf({"dimension 5: '220' (750, -435) (970, -435)", "dimension 5: '590' (750, -1025) (750, -435)",
                      "line 11: (1010, -535) (1010, -547)", "line 11: (775, -935) (775, -925)",
                      "polygon 17: (854, -935) (854, -995) (866, -995) (866, -935)", "line 17: (854, -505) (866, -505)",
                      "circle 9: (920, -485) r 10", "circle 9: (790, -875) r 10"}));
}

TEST_F(RibbedEndPlate, WithoutBoltsThePlateIsItsEdgeDistances)
{
    // With both groups emptied, no gauge or row widens the plate. It is 2 * 40 = 80 wide and 400 +
    // 2 * 50 = 500 high.
    connection.bolt.upper.Init();
    connection.bolt.lower.Init();
    connection.drawDimensions = false;
    Draw(ConnectionView::Side);
    EXPECT_THAT(Units(drawer, "dimension"), IsEmpty());
    // The column is 750 long, and its break symbols stand out by 25.
    EXPECT_EQ(Units(drawer, "polygon 17").front(), "polygon 17: (820, -925) (820, -425) (900, -425) (900, -925)");
    // The height of 800 is the column's 750 with 25 of break symbol at either end.
    EXPECT_NEAR(drawer.m_paperFormat.scaleY, 800.0 / 950, 1e-3);

    // This drawer has no drawing for the view with forces. It still returns true, and the units of
    // the side view are gone.
    Draw(ConnectionView::ElevationWithForces);
    EXPECT_THAT(Units(drawer), IsEmpty());
}

} // namespace
