// The anchor drawer, and with it the pictures of a single anchor bolt.

#include "zyrdrawbase/members/plate/zyrdrawbase_anchordraw.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

/// The plate spans -50 to 260 and -80 to 170, the concrete -150 to 350 and -180 to 220.
class AnchorGroup : public testing::Test {
protected:
    // Set up once for all tests; a test that wants axes replaces the whole canvas.
    AnchorGroup() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 800}}); }

    void Draw(AnchorView view)
    {
        // The view is stored in the group, so it stays set until the next Draw.
        group.view = view;
        drawer.Draw_Anchor(&dc, group);
    }

    CZyrDrawBase_AnchorDraw drawer;
    RecordingDC dc;
    // Sides are listed as left, right, top, bottom. The edge distances count from the outer
    // anchors to the plate, and the extents from the plate to the concrete: 200 + 60 + 90 = 350 on
    // the right. The anchors are out of order on purpose of the chains, which have to sort them.
    ZYRDRAW_ANCHOR group{.diameter = 20,
                         .embedment = 300,
                         .hookSize = 80,
                         .showDimensions = true,
                         .hasEdge = {true, true, true, true},
                         .hasDepth = true,
                         .extent = {100, 90, 50, 100},
                         .depth = 400,
                         .groutThickness = 30,
                         .edgeDistance = {50, 60, 70, 80},
                         .plateThickness = 25,
                         .groupWidth = 200,
                         .groupHeight = 100,
                         .nutWidth = 40,
                         .nutHeight = 10,
                         .washerWidth = 50,
                         .washerThickness = 5,
                         .anchors = {{200, 0}, {0, 0}, {200, 100}, {100, 100}}};
};

TEST_F(AnchorGroup, PlanChainsRunAlongTheConcretesBottomAndLeftEdges)
{
    group.hasEdge.right = false;
    Draw(AnchorView::Plan);
    // The open right side gets a break symbol at its middle, (-180 + 220) / 2 = 20, reaching 15 up
    // and down and 25 to either side. An open side also has no dimension, so the 90 is missing
    // below.
    EXPECT_EQ(Units(drawer).front(), "polygon 6: (-150, -180) (350, -180) (350, 5) (325, 20) (375, 20) (350, 35) "
                                     "(350, 220) (-150, 220) (-150, -180)");
    // The anchors are projected onto one line, sorted, and equal positions count once: the x
    // values 200, 0, 200, 100 give the stations 0, 100 and 200. The concrete's margin and the
    // plate's edge distances come before the spacings.
    EXPECT_THAT(Units(drawer, "dimension 4"),
                ElementsAre("dimension 4: '100' (-150, -180) (-50, -180)", "dimension 4: '50' (-50, -180) (0, -180)",
                            "dimension 4: '60' (200, -180) (260, -180)", "dimension 4: '100' (0, -180) (100, -180)",
                            "dimension 4: '100' (100, -180) (200, -180)"));
    // The same is done with y. Here the top side is present, so both margins of the concrete
    // appear, 100 below and 50 above.
    EXPECT_THAT(Units(drawer, "dimension 3"),
                ElementsAre("dimension 3: '100' (-150, -180) (-150, -80)", "dimension 3: '50' (-150, 170) (-150, 220)",
                            "dimension 3: '80' (-150, -80) (-150, 0)", "dimension 3: '70' (-150, 100) (-150, 170)",
                            "dimension 3: '100' (-150, 0) (-150, 100)"));
    group.showDimensions = false;
    Draw(AnchorView::PlanAndSection);
    EXPECT_THAT(Units(drawer, "dimension"), IsEmpty());
}

TEST_F(AnchorGroup, MarkShowsTheCornersOfTheSecondNutAndAxesReachAsFarAsThePlateOfASingleAnchor)
{
    drawer.Set_Canvas({.canvas = {0, 0, 1000, 800}, .axisMode = SectionAxes, .axisStyle = AxisLines});
    group.anchors = {{0, 0}};
    // A single anchor has no group size. Leaving the old values would put the middle of the group
    // beside the anchor.
    group.groupWidth = group.groupHeight = 0;
    group.showDimensions = false;
    Draw(AnchorView::Plan);
    EXPECT_EQ(UnitOrder(drawer),
              "polygon 6, polygon 5, line 1, text 0 x2, circle 8, polygon 8, line 8, circle 8, line 8");
    EXPECT_THAT(Units(drawer, "line 1"), ElementsAre("line 1: (32, 0) (-64, 0); (0, 32) (0, -64)"));
    EXPECT_EQ(Units(drawer).back(), "line 8: (-30, 0) (30, 0); (0, 30) (0, -30)");
    // The first tip lies at 130 degrees. Its lines end on the first nut's edge, which faces 120 degrees, half-way
    // between that and the directions 160 and 100 of the second nut's edges: at 140 and 110 degrees.
    EXPECT_THAT(Units(drawer, "line 8").at(0),
                testing::StartsWith("line 8: (-12.856, 15.321) (-14.12, 11.848); (-12.856, 15.321) (-6.015, 16.527);"));
    // The second nut shows six corners with two lines each, and the centre cross adds the last
    // two.
    EXPECT_EQ(Records<UnitKind::Line>(drawer, 8).size(), 12 + 2);
}

TEST_F(AnchorGroup, SectionAlongYHasTheBottomSideOnItsLeft)
{
    // Without a depth the concrete goes down to twice the embedment, 600, and its lower face is
    // broken there. The open top side becomes the right face in this view, so it gets the other
    // break symbol.
    group.hasGrout = true;
    group.hasDepth = group.hasEdge.top = false;
    Draw(AnchorView::SectionAlongY);
    // The section's horizontal axis is the plan's y, so the plate runs from -80 to 170. The grout
    // lifts it by 30 and spreads by as much on both sides at the bottom, from -110 to 200.
    EXPECT_THAT(Units(drawer, "polygon"),
                testing::IsSupersetOf({"polygon 6: (-180, 0) (-180, -600) (2, -600) (20, -570) (20, -630) (38, -600) "
                                       "(220, -600) (220, -318) (190, -300) (250, -300) (220, -282) (220, 0)",
                                       "polygon 5: (-80, 30) (-80, 55) (170, 55) (170, 30)",
                                       "polygon 7: (-110, 0) (200, 0) (170, 30) (-80, 30)",
                                       "polygon 8: (75, 55) (75, 60) (125, 60) (125, 55)"}));
    EXPECT_THAT(Units(drawer, "line 6"), ElementsAre("line 6: (-260, 0) (-180, 0)", "line 6: (300, 0) (220, 0)"));
    // Four anchors give two pairs of lines, since anchors with the same y stand behind one
    // another. Each pair lies 10 to either side of its axis, half the diameter.
    EXPECT_EQ(Units(drawer, "line 11").back(),
              "line 11: (-10, 55) (-10, -300); (10, 55) (10, -300); (90, 55) (90, -300); (110, 55) (110, -300)");
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 6: '25' (170, 30) (170, 55)", "dimension 5: '30' (-80, 0) (-80, 30)",
                            "dimension 6: '300' (100, -300) (100, 0)"));
}

TEST_F(AnchorGroup, SectionStandsBesideOrBelowThePlan)
{
    group.sectionOffset = 700;
    Draw(AnchorView::PlanAndSection);
    // Below the plan the offset gives the surface of the concrete, -700, and the depth of 400 ends
    // at -1100.
    EXPECT_THAT(Units(drawer), Contains("dimension 3: '400' (-150, -1100) (-150, -700)"));
    group.sectionBeside = true;
    Draw(AnchorView::PlanAndSection);
    // Beside the plan the surface is level with the upper row of anchors at 100, and the depth
    // ends at -300.
    EXPECT_THAT(Units(drawer), Contains("dimension 3: '400' (600, -300) (600, 100)"));
    // A value that matches no view leaves an empty picture, not the previous one.
    Draw(AnchorView{5});
    EXPECT_THAT(Units(drawer), IsEmpty());
}

TEST_F(AnchorGroup, EndPiecesFollowTheKindAndHooksTurnTowardTheMiddle)
{
    // The L hook is one diameter thick and ends 80 beyond the side of the shaft: 10 + 80 = 90. The
    // J hook has arcs of (80 - 20) / 2 = 30 and (80 + 20) / 2 = 50 around a common centre. A
    // post-installed anchor disregards its end setting, and a kind that is neither gets no end
    // piece.
    const struct {
        AnchorKind kind;
        AnchorEnd end;
        double x;
        const char* lines;
        std::vector<std::string> arcs;
    } cases[] = {
        {AnchorKind::CastIn, AnchorEnd::StudHead, 0,
         "line 11: (-10, -300) (-20, -300); (-20, -300) (-20, -320); (-20, -320) (20, -320); (20, -320) (20, -300); "
         "(20, -300) (10, -300)"},
        {AnchorKind::CastIn,
         AnchorEnd::HookL,
         0,
         "line 11: (10, -320) (90, -320); (90, -320) (90, -300); (90, -300) (10, -300)",
         {"arc 11: (10, -300) r 20 from 180 by 90"}},
        {AnchorKind::CastIn,
         AnchorEnd::HookL,
         100,
         "line 11: (90, -320) (10, -320); (10, -320) (10, -300); (10, -300) (90, -300)",
         {"arc 11: (90, -300) r 20 from 0 by -90"}},
        {AnchorKind::CastIn,
         AnchorEnd::HookJ,
         200,
         "line 11: (130, -270) (130, -230); (130, -230) (110, -230); (110, -230) (110, -270)",
         {"arc 11: (160, -270) r 30 from -180 by 180", "arc 11: (160, -270) r 50 from -180 by 180"}},
        {AnchorKind::PostInstalled, AnchorEnd::HookJ, 0,
         "line 11: (-10, -300) (-16.5, -320); (-16.5, -320) (16.5, -320); (16.5, -320) (10, -300); "
         "(-15, -300) (-19.875, -315); (-19.875, -315) (19.875, -315); (19.875, -315) (15, -300); "
         "(-15, -300) (-15, -200); (-15, -200) (-10, -200); (10, -200) (15, -200); (15, -200) (15, -300)"},
        {AnchorKind{2}, AnchorEnd::HookL, 0, "line 11: (-10, 25) (-10, -300); (10, 25) (10, -300)"},
    };
    for (const auto& [kind, end, x, lines, arcs] : cases) {
        group.kind = kind;
        group.end = end;
        // The group stays 200 wide although one anchor is left, so the middle remains at 100. An
        // anchor at 0 turns its hook right and one at 200 turns it left; one exactly on the middle
        // also turns left.
        group.anchors = {{x, 0}};
        Draw(AnchorView::SectionAlongX);
        // The end piece is recorded before the shaft. For the kind without one, the first record
        // is therefore the shaft itself.
        EXPECT_EQ(Units(drawer, "line 11").at(0), lines);
        EXPECT_THAT(Units(drawer, "arc 11"), ElementsAreArray(arcs));
    }
}

TEST_F(AnchorGroup, ArcsTipsAndBreakSymbolsThatDoNotExistAreLeftOut)
{
    group.anchors = {{0, 0}};
    group.end = AnchorEnd::HookJ;
    // With the hook as small as the diameter, the inner radius (20 - 20) / 2 is 0 and that arc is
    // dropped. The outer one keeps its radius of 20.
    group.hookSize = group.diameter;
    group.nutHeight = 0;
    Draw(AnchorView::SectionAlongX);
    EXPECT_THAT(Units(drawer, "arc"), ElementsAre("arc 11: (10, -300) r 20 from -180 by 180"));

    // A nut without width has no corners to show, so just the centre cross remains.
    group.nutWidth = 0;
    Draw(AnchorView::Plan);
    EXPECT_THAT(Units(drawer, "line 8"), ElementsAre("line 8: (-30, 0) (30, 0); (0, 30) (0, -30)"));

    // Everything not named here becomes zero, including the anchors. The left and right sides are
    // open but have no length, so they get no break symbol and the outline collapses to a plain
    // flat rectangle.
    group = {.hasEdge = {.top = true, .bottom = true}, .hasDepth = true, .groupWidth = 200};
    Draw(AnchorView::PlanAndSection);
    EXPECT_THAT(Units(drawer, "polygon 6"), ElementsAre("polygon 6: (0, 0) (200, 0) (200, 0) (0, 0) (0, 0)",
                                                        "polygon 6: (0, 0) (0, 0) (200, 0) (200, 0)"));
}

TEST_F(AnchorGroup, TensionPictureCentresTheGroupAndCrossesCompressedAnchors)
{
    group.anchors = {{0, 0, -36}, {200, 0, 0}, {200, 100, 5}};
    // Nodes by themselves are not a mesh: until a plate joins them, the view draws nothing, not
    // even the anchors.
    group.nodes = {{1, 0, 0}, {2, 50, 0}, {3, 0, 50}};
    Draw(AnchorView::Tension);
    EXPECT_THAT(Units(drawer), IsEmpty()) << "without a mesh";

    group.plates = {{{1, 2, 3}, true}};
    Draw(AnchorView::Tension);
    // The anchor with 5 has two lines added to its polygon, while the one with -36 has the polygon
    // alone.
    EXPECT_THAT(UnitOrder(drawer), testing::StartsWith("line 21, circle 25 x3, polygon 101, text 1, polygon 137, "
                                                       "line 137 x2, text 1, polygon 101, line 101 x3, text 2"));
    // The group's middle moves to the origin, so the anchors shift by -100 and -50 and their
    // labels stand 20 above them: (0, 0) is labelled at (-100, -30). An anchor without force gets
    // no label.
    EXPECT_THAT(Units(drawer, "text 1"), ElementsAre("text 1: '-36.00' (-100, -30)", "text 1: '5.00' (100, 70)"));
    EXPECT_EQ(Units(drawer).back(), "text 2: '0.00' (160, -163.333)");

    // With no negative force there is no range to divide, so each label of the scale has to read
    // zero.
    group.anchors = {{0, 0, 5}};
    Draw(AnchorView::Tension);
    EXPECT_THAT(UnitOrder(drawer), testing::StartsWith("line 21, circle 25, polygon 137, line 137 x2"));
    for (const T_ZYR_TEXT_R& label : Records<UnitKind::Text>(drawer, 2))
        EXPECT_EQ(label.text, L"0.00");
}

} // namespace
