// The base-plate drawer in plan and section.

#include "zyrdrawbase/members/plate/zyrdrawbase_baseplatedraw.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

// Checks what the base-plate drawer records in plan, section and report view against coordinates
// worked out by hand from one set of sizes. A test alters the shared record, calls Draw and reads
// the recorded model back as text: the kind of unit, its format number, then its points, with a
// dimension's label in quotes. Plan coordinates start at the plate's centre, and section heights
// count from the plate's underside unless an offset moves them. Changes to the record last until
// the end of a test, and so does the drawer's own state, so the order of draws matters. The final
// test leaves the fixture out and calls the rib profile method directly.
class BasePlate : public testing::Test {
protected:
    BasePlate() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 1000}}); }

    // Puts the view into the record, because Draw_BasePlate takes it from there. Each call
    // replaces the previous model, so a test can draw several times and compare just the latest
    // result.
    void Draw(PlateView view)
    {
        base.view = view;
        drawer.Draw_BasePlate(&dc, base);
    }

    CZyrDrawBase_BasePlateDraw drawer;
    RecordingDC dc;
    // Half sizes turn up as coordinates below: 100 by 150 for the column, 200 by 250 for the plate
    // and 220 by 300 for the pedestal. Anchors reach 15 x 20 = 300 down. Pedestal, wing plates and
    // ribs have sizes here but are not drawn until a test sets their switches.
    ZYRDRAW_BASEPLATE base{.anchorDiameter = 20,
                           .embedmentFactor = 15,
                           .anchorEdgeX = 50,
                           .anchorEdgeY = 40,
                           .nutWidth = 40,
                           .nutHeight = 10,
                           .washerWidth = 50,
                           .columnDepth = 300,
                           .columnWidth = 200,
                           .webThickness = 10,
                           .flangeThickness = 15,
                           .pipeDiameter = 240,
                           .pipeThickness = 8,
                           .wingThickness = 12,
                           .wingHeight = 150,
                           .ribThickness = 10,
                           .ribLength = 100,
                           .ribFlatLength = 20,
                           .ribHeightAtColumn = 120,
                           .ribHeightAtEnd = 30,
                           .pedestalWidth = 440,
                           .pedestalDepth = 600,
                           .pedestalDiameter = 700,
                           .plateWidth = 400,
                           .plateDepth = 500,
                           .plateThickness = 20,
                           .plateDiameter = 480,
                           .groutThickness = 30,
                           .columnHeight = 200,
                           .pedestalHeight = 400,
                           .columnShape = L"H"};
};

// The order of units matters because later ones are drawn over earlier ones: pedestal (4), plate
// (5), then column (3). Each direction gets its dimensions from the inside out, column, plate and
// pedestal.
TEST_F(BasePlate, PlanGoesFromThePedestalUpWithThreeRowsOfDimensions)
{
    base.hasPedestal = base.hasWingPlates = base.hasRibs = true;
    // One rib runs along x and one along y, but just the first gets a dimension, the '100' from
    // 100 to 200.
    base.ribs = {{{100, 70}, {200, 70}}, {{0, 150}, {0, 250}}};
    Draw(PlateView::Plan);
    EXPECT_EQ(UnitOrder(drawer), "polygon 4, polygon 5, polygon 3, dimension 5, dimension 3, dimension 1, dimension 5, "
                                 "dimension 3, dimension 1, polygon 7 x2, line 8 x2, dimension 6");
    // All three rows start from the pedestal's edge, at y = 300 or x = -220, even where they
    // measure the smaller column or plate. Changing the pedestal therefore moves every row.
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 5: '200' (-100, 300) (100, 300)", "dimension 3: '400' (-200, 300) (200, 300)",
                            "dimension 1: '440' (-220, 300) (220, 300)", "dimension 5: '300' (-220, -150) (-220, 150)",
                            "dimension 3: '500' (-220, -250) (-220, 250)",
                            "dimension 1: '600' (-220, -300) (-220, 300)", "dimension 6: '100' (100, 70) (200, 70)"));
    // The wing plates of an H column close its open sides: they lie flush with the flange tips at
    // 100, are 12 thick (100 to 88), and end at the flanges' inner faces, 300 / 2 - 15 = 135.
    EXPECT_THAT(Units(drawer, "polygon 7"), ElementsAre("polygon 7: (-100, -135) (-100, 135) (-88, 135) (-88, -135)",
                                                        "polygon 7: (100, -135) (100, 135) (88, 135) (88, -135)"));
    // The pedestal's 600 fill the 60 % of the canvas that the margins leave.
    EXPECT_DOUBLE_EQ(drawer.m_paperFormat.scaleY, 1.0);
}

// In a box or pipe the wing plates are centred on the axes and stop at the inside of the wall, so
// the wall thickness has to come off each half size.
TEST_F(BasePlate, HollowColumnsHaveTheirWingPlatesInside)
{
    base.hasWingPlates = base.wingAlongX = base.wingAlongY = true;
    base.columnShape = L"B";
    Draw(PlateView::PlanAndSection);
    // Along x the plate ends at 200 / 2 - 10 = 90, along y at 300 / 2 - 15 = 135, and both are 6
    // to each side of the axis. In the section they stand on the plate's top at 20 and reach 20 +
    // 150 = 170. No section offset is set, so plan and section units overlap.
    EXPECT_THAT(
        Units(drawer),
        IsSupersetOf({"polygon 7: (-90, 6) (-90, -6) (90, -6) (90, 6)",
                      "polygon 7: (6, -135) (6, 135) (-6, 135) (-6, -135)", "line 13: (-90, 170) (90, 170)",
                      "polygon 13: (-6, 170) (-6, 20) (6, 20) (6, 170)", "dimension 5: '150' (-100, 20) (-100, 170)"}));
    base.columnShape = L"P";
    base.plateShape = BasePlateShape::Circle;
    base.wingAlongY = false;
    base.anchors = {{-150, -150}, {150, 150}};
    Draw(PlateView::Plan);
    // The pipe's inner radius is 240 / 2 - 8 = 112, which is both the end of the wing plate and
    // the second circle below.
    EXPECT_THAT(Units(drawer, "polygon 7"), ElementsAre("polygon 7: (-112, 6) (-112, -6) (112, -6) (112, 6)"));
    EXPECT_THAT(Units(drawer, "circle 5"), ElementsAre("circle 5: (0, 0) r 240", "circle 5: (0, 0) r 112"));
    // The two anchors differ in x and in y, yet a round plate gets no edge distances: no
    // 'dimension 6' is in this complete list.
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 3: '480' (-240, 240) (240, 240)", "dimension 5: '240' (-240, -120) (-240, 120)",
                            "dimension 3: '480' (-240, -240) (-240, 240)"));
}

// An edge distance in one direction needs anchors at two or more different positions in that
// direction, and the strip between column and plate edge must be at least as wide as the distance
// itself.
TEST_F(BasePlate, EdgeDistancesNeedSeveralRowsOfAnchorsAndRoom)
{
    const std::string across = "dimension 6: '50' (150, -250) (200, -250)";
    const std::string up = "dimension 6: '40' (200, -250) (200, -210)";
    const struct {
        CArray<ZYRDRAW_POINT> anchors;
        const wchar_t* shape;
        double columnDepth;
        std::vector<std::string> dimensions;
    } cases[] = {
        {{{150, -210}}, L"H", 300, {}},
        {{{150, 210}, {-150, -210}}, L"H", 420, {across, up}},
        {{{150, 210}, {-150, -210}}, L"H", 421, {across}},
        {{{-150, -210}, {0, -210}, {150, -210}}, L"H", 300, {across}},
        {{{0, -210}, {0, 210}}, L"H", 300, {up}},
        {{{-70, 0}, {70, 0}}, L"C", 300, {"dimension 6: '30' (70, -40) (100, -40)"}},
    };
    for (const auto& [anchors, shape, columnDepth, dimensions] : cases) {
        base.anchors = anchors;
        base.columnShape = shape;
        base.columnDepth = columnDepth;
        Draw(PlateView::Plan);
        EXPECT_EQ(Units(drawer, "dimension 6"), dimensions);
    }
}

// Column and pedestal end in a zigzag, the pedestal after its 400 of height from -30 to -430. The
// zigzag grows with the part: its half width is 10 for a column 200 wide and 15.4 for a pedestal
// 440 wide.
TEST_F(BasePlate, SectionBreaksOffColumnAndPedestalAndTheGroutStaysOnThePedestal)
{
    base.hasPedestal = true;
    Draw(PlateView::Section);
    // The grout widens by its own thickness of 30 on the way down, which would take it to 230, but
    // the pedestal's half width of 220 stops it there.
    EXPECT_THAT(
        Units(drawer),
        ElementsAre("polygon 3: (-100, 20) (-100, 220) (-10, 220) (0, 250) (0, 190) (10, 220) (100, 220) (100, 20)",
                    "line 12: (100, 20) (100, 220); (-100, 20) (-100, 220)",
                    "line 12: (-5, 20) (-5, 220); (5, 20) (5, 220)",
                    "line 3: (-150, 220) (-100, 220); (150, 220) (100, 220)",
                    "polygon 4: (-220, -30) (-220, -430) (-15.4, -430) (0, -386) (0, -474) (15.4, -430) (220, -430) "
                    "(220, -30)",
                    "line 4: (-308, -430) (-220, -430); (308, -430) (220, -430)",
                    "line 6: (-220, -30) (-200, 0); (-200, 0) (200, 0); (200, 0) (220, -30); (220, -30) (-220, -30)",
                    "polygon 5: (-200, 0) (-200, 20) (200, 20) (200, 0)"));
    // Without a pedestal nothing holds the grout back, so its foot reaches 200 + 30 = 230, and a
    // single line at its underside stands for the ground.
    base.hasPedestal = false;
    Draw(PlateView::Section);
    EXPECT_THAT(Units(drawer, "line 4"), ElementsAre("line 4: (-300, -30) (300, -30)"));
    EXPECT_THAT(Units(drawer, "line 6").at(0), testing::StartsWith("line 6: (-230, -30) (-200, 0)"));
}

// The section looks towards positive y, so the rib at y = 150 to 250 lies behind the column and is
// left out. The other two lie in front.
TEST_F(BasePlate, SectionShowsRibsInProfileOrEndOnButNotThoseBehindTheColumn)
{
    base.hasRibs = true;
    base.ribs = {{{0, 150}, {0, 250}}, {{40, -150}, {40, -250}}, {{-100, -150}, {-160, -230}}};
    Draw(PlateView::Section);
    // The second rib is seen end-on: 10 wide around x = 40, 120 high at the column, with a line at
    // 20 + 30 = 50 for its outer end. The third runs 60 in x over a length of 100, so its profile
    // shrinks to 0.6: the flat top of 20 becomes 12, from -100 to -112.
    EXPECT_THAT(Units(drawer, "line 8"),
                ElementsAre("line 8: (35, 20) (35, 140); (35, 140) (45, 140); (45, 140) (45, 20); (35, 50) (45, 50)",
                            "line 8: (-100, 20) (-100, 140); (-100, 140) (-112, 140); (-112, 140) (-160, 50); "
                            "(-160, 50) (-160, 20); (-160, 20) (-100, 20)"));
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 6: '120' (100, 20) (100, 140)", "dimension 5: '30' (-100, 20) (-100, 50)",
                            "dimension 6: '100' (100, 0) (200, 0)"));
}

// The anchors at y = 200 and -200 share x = -150 and appear once. Their hook turns towards the
// centre line; an anchor at x = 0 has no side to turn to and ends square at -300.
TEST_F(BasePlate, CastInAnchorOnTheCentreLineIsStraight)
{
    base.anchors = {{-150, 200}, {-150, -200}, {0, 200}};
    Draw(PlateView::Section);
    // The radii 30 and 50 are the two faces of a bar 20 thick. The shaft stops at -260, so that
    // the hook's middle line, 40 lower, reaches the full depth of 300.
    EXPECT_THAT(Units(drawer, "arc 9"),
                ElementsAre("arc 9: (-110, -260) r 30 from -180 by 180", "arc 9: (-110, -260) r 50 from -180 by 180"));
    EXPECT_EQ(Units(drawer).back(), "line 9: (-160, 0) (-160, -260); (-140, 0) (-140, -260); (-10, 0) (-10, -300); "
                                    "(10, 0) (10, -300); (-10, -300) (10, -300)");
    base.anchorKind = AnchorKind::PostInstalled;
    Draw(PlateView::Section);
    EXPECT_EQ(Units(drawer, "line 9").size(), 2 + 1) << "two expansion ends and the shafts";
}

// DrawBasePlateForReport changes the drawer and not just one drawing: the later plain Draw still
// puts the section to the right, though the record asks for an offset of 700 downwards.
TEST_F(BasePlate, ReportPutsTheSectionBesideThePlanForGood)
{
    base.sectionOffset = 700;
    base.hasPedestal = true;
    Draw(PlateView::PlanAndSection);
    EXPECT_EQ(Units(drawer).back(), "polygon 5: (-200, -700) (-200, -680) (200, -680) (200, -700)");
    drawer.DrawBasePlateForReport(&dc, base);
    Draw(PlateView::PlanAndSection);
    EXPECT_EQ(Units(drawer).back(), "polygon 5: (440, 200) (440, 220) (840, 220) (840, 200)");
    EXPECT_EQ(drawer.m_textFormats[2].height, 9);
    EXPECT_EQ(drawer.m_textFormats[3].height, 12);
    // A view outside the known values must also clear what the last draw left, or the old model
    // would still be there.
    Draw(PlateView{11});
    EXPECT_THAT(Units(drawer), IsEmpty());
}

// The plate's size is kept in the drawer between draws and set just for known shapes. A fresh
// drawer therefore gives width 0, and after a circle of 480 the unknown shape reuses its half
// width of 240. The thickness of 20 comes through in both cases.
TEST_F(BasePlate, UnknownPlateShapeHasNoSizeAtFirstAndThenKeepsTheLastOne)
{
    base.plateShape = BasePlateShape{2};
    Draw(PlateView::Section);
    EXPECT_EQ(Units(drawer).back(), "polygon 5: (0, 0) (0, 20) (0, 20) (0, 0)");
    base.plateShape = BasePlateShape::Circle;
    Draw(PlateView::Section);
    base.plateShape = BasePlateShape{2};
    Draw(PlateView::Section);
    EXPECT_EQ(Units(drawer).back(), "polygon 5: (-240, 0) (-240, 20) (240, 20) (240, 0)");
}

TEST(BasePlateRib, ClippedProfileIsHiddenNextToItsRoot)
{
    struct RibDrawer : CZyrDrawBase_BasePlateDraw {
        // Clearing the draw data first makes each result hold one rib, as the method is called
        // here without the drawing routine around it.
        std::vector<std::string> Rib(double angle, double clipDistance, bool hidden)
        {
            RemoveDrawData();
            DrawSection_RibPL({}, 100, 20, 100, 20, angle, true, clipDistance, hidden);
            return Units(*this);
        }
    } drawer;
    // The root is at x = 0 and the rib points to negative x. The slope rises from (-100, 20) to
    // (-20, 100), so a clip distance of 60 cuts it at (-60, 60); the part nearer the root changes
    // to format 14.
    EXPECT_THAT(drawer.Rib(0, 60, false),
                ElementsAre("line 8: (-100, 0) (-100, 20); (-100, 20) (-60, 60)",
                            "line 14: (-60, 60) (-20, 100); (-20, 100) (0, 100); (0, 100) (0, 0)"));
    // At 180 degrees the profile is mirrored, and the cut at 10 falls into the flat top.
    EXPECT_THAT(drawer.Rib(180, 10, false),
                ElementsAre("line 5: (100, 0) (100, 20); (100, 20) (20, 100); (20, 100) (10, 100)",
                            "line 14: (10, 100) (0, 100); (0, 100) (0, 0)"));
    // At 60 degrees the length shows as 100 x 0.5 = 50. The clip distance of 70 is longer than
    // that, so no visible part is left.
    EXPECT_THAT(drawer.Rib(60, 70, true),
                ElementsAre("line 14: (-50, 0) (-50, 20); (-50, 20) (-10, 100); (-10, 100) (0, 100); (0, 100) (0, 0)"));
}

} // namespace
