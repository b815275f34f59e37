// Plans and schematic sections of isolated and combined footings.

#include "zyrdrawbase/members/foundation/zyrdrawbase_combfootingdraw.h"
#include "zyrdrawbase/members/foundation/zyrdrawbase_foundationdraw.h"

#include "footing_fixture.h"

using namespace zyr;
using namespace zyr::test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Footings are drawn into a recording device and the drawer's units are compared with places
// worked out by hand, for isolated footings first and combined ones after. Plans lie around or
// beside the origin and the schematic sections below them, so one list of units covers both.
// Footings and settings live in the fixtures, and changes made to them carry over from one drawing
// to the next within a test.
class IsolatedFooting : public FootingFixture<CZyrDrawBase_FoundationDraw> {
protected:
    void Draw() { drawer.DrawFoundation(&dc, footing); }
    // The piles' y run from 800 to -400, so the middle of their extent is 200 although their mean
    // is 0. Drawing shifts piles and column by -200 to centre that extent, which is why later
    // expectations have the column at y = -200.
    void StandOnThreePiles()
    {
        footing.kind = FoundationKind::OnPiles;
        footing.pileDiameter = 400;
        footing.pileCount = 3;
        footing.pileX = {0, -600, 600};
        footing.pileY = {800, -400, -400};
        footing.pileRowCodes = {2, 1};
    }

    ZYRDRAW_SECT_FOUNDATION footing{.width = 2000,
                                    .length = 3000,
                                    .colWidth = 400,
                                    .colDepth = 600,
                                    .thickness = 500,
                                    .soilDepth = 600,
                                    .cover = 100,
                                    .barSpacing1 = 600,
                                    .barLine1 = 1,
                                    .shape = L"SB"};
};

TEST_F(IsolatedFooting, PlanAndSectionOnSoil)
{
    // The effective depth is 500 - 100 = 400. The punching perimeter lies half of it from the
    // column, from 300 - 200 = 100 to 700 + 200 = 900. The critical sections lie the full depth
    // away: the left one at -100, while the right one at 700 + 400 = 1100 passes the edge at 1000
    // and is left out.
    footing.colOffsetX = 500; // which puts one critical section outside
    Draw();
    EXPECT_THAT(
        Units(drawer),
        ElementsAre(
            "polygon 25: (-1000, 1500) (-1000, -1500) (1000, -1500) (1000, 1500)",
            "dimension 1: '2,000' (-1000, 1500) (1000, 1500); '3,000' (-1000, -1500) (-1000, 1500)",
            "polygon 29: (100, 500) (100, -500) (900, -500) (900, 500)", StartsWith("polygon 25: (300, 300)"),
            StartsWith("polygon 25: (340, 240)"),
            "circle 7: (380, -200) r 20; (620, -200) r 20; (380, 200) r 20; (620, 200) r 20",
            "line 29: (-1000, 700) (1000, 700); (-1000, -700) (1000, -700); (-100, 1500) (-100, -1500)",
            "line 2: (-1000, -1100) (1000, -1100); (733.333, 1500) (733.333, -1500)",
            StartsWith(
                "leader 1: 'X1' (366.667, -1100) (366.667, -1266.667) (466.667, -1266.667); 'Y1' (733.333, -550)"),
            "line 17: (500, 1900) (500, -1900); (-1400, 0) (1200, 0)",
            StartsWith("dimension 3: '1,500' (-1000, 1500) (500, 1500); '500' (500, 1500) (1000, 1500); '1,500'"),
            "line 3: (-1000, -2400) (1000, -2400)", StartsWith("line 25: (-1000, -2550) (-850, -2400); (-850, -2550)"),
            "dimension 1: '600' (-1000, -3000) (-1000, -2400)",
            "polygon 25: (300, -2100) (300, -3000) (-1000, -3000) (-1000, -3500) (1000, -3500) (1000, -3000) "
            "(700, -3000) (700, -2100)",
            "line 25: (300, -2100) (700, -2100)", StartsWith("line 25: (200, -2100) (450, -2100); (500, -2200)"),
            "dimension 1: '500' (-1000, -3500) (-1000, -3000)",
            "polygon 25: (-1100, -3500) (-1100, -3650) (1100, -3650) (1100, -3500)",
            "line 25: (-980, -3400) (960, -3400)",
            "circle 7: (300, -3360) r 20; (900, -3360) r 20; (-300, -3360) r 20; (-900, -3360) r 20",
            "line 25: (340, -2100) (340, -3260); (180, -3260) (340, -3260); (660, -2100) (660, -3260); "
            "(820, -3260) (660, -3260); (340, -2400) (660, -2400); (340, -2700) (660, -2700); "
            "(340, -3000) (660, -3000)"));
}

TEST_F(IsolatedFooting, RoundedRuleDiffersBetweenSoilAndPiles)
{
    footing.perimeterRule = PerimeterRule::Rounded;
    // The offset alone sets the rounded perimeter: its straight sides stand at 200 + 150 = 350 and
    // 300 + 150 = 450, and arcs of radius 150 join them.
    footing.perimeterOffset = 150;
    footing.depthX = 300;
    footing.depthY = 250;
    Draw();
    EXPECT_THAT(Boxes(29),
                ElementsAre("-350 -300 -350 300", "-200 -450 200 -450", "350 -300 350 300", "-200 450 200 450"));
    EXPECT_THAT(Units(drawer, "arc"), ElementsAre(StartsWith("arc 29: (-200, 300) r 150 from -180 by -90;")));

    // This shape makes the column round, with its width as the diameter. Its bars lie on a circle
    // of radius 120 at steps of 60 degrees from the top, so the second is at x = -120 sin 60 =
    // -103.923.
    footing.shape = L"SR";
    Draw();
    EXPECT_THAT(Units(drawer, "circle 29"), ElementsAre("circle 29: (0, 0) r 1000"));
    EXPECT_THAT(Units(drawer), Contains(StartsWith("circle 7: (0, 120) r 20; (-103.923, 60) r 20;")));

    // On piles the circle hugs the column, 200 + 150 = 350, instead of the 1000 found on soil. The
    // critical sections use the two depths: y = -200 + 200 + 250 = 250 and x = 200 + 300 = 500.
    StandOnThreePiles();
    Draw();
    EXPECT_THAT(Units(drawer, "circle 29"), ElementsAre("circle 29: (0, -200) r 350"));
    EXPECT_THAT(Units(drawer, "line 29"), ElementsAre(StartsWith("line 29: (-1000, 250) (1000, 250); (500, 1500)")));
}

TEST_F(IsolatedFooting, ThreePilesAreCentredWithColumnAndAxes)
{
    settings.axisMode = SectionAxes;
    // The fixture's constructor has already handed over the settings, so a later change has to be
    // passed on again.
    drawer.Set_Canvas(settings);
    StandOnThreePiles();
    Draw();
    EXPECT_THAT(Units(drawer, "circle 9"),
                ElementsAre("circle 9: (0, 600) r 200; (-600, -600) r 200; (600, -600) r 200"));
    EXPECT_THAT(Units(drawer, "line 2:"),
                ElementsAre("line 2: (-1000, -1340) (1000, -1340); (840, 1500) (840, -1500)"));
    EXPECT_EQ(Records<UnitKind::ArrowLine>(drawer).at(0).p2, (T_ZYR_POINT{0, -200}));
    EXPECT_THAT(Units(drawer, "polygon 17"),
                ElementsAre("polygon 17: (-200, -3475) (-200, -3975, 40) (0, -3975, -40) (200, -3975) (200, -3475)",
                            "polygon 17: (0, -3975, 40) (200, -3975, -40)"));

    // With the second code changed from 1 to 2 the section loses its pile, while the footing is
    // otherwise as before.
    footing.pileRowCodes = {2, 2};
    Draw();
    EXPECT_THAT(Units(drawer, "polygon 17"), IsEmpty());

    // Piles in a single row have no extent in y to centre, so they stay at 100 and are not moved
    // to 0.
    footing.pileY = {100, 100, 100};
    Draw();
    EXPECT_THAT(Units(drawer, "circle 9"), ElementsAre(StartsWith("circle 9: (0, 100)")));

    // Missing y values suppress the piles alone; once the x values are gone as well, nothing at
    // all is drawn.
    footing.pileY = {};
    Draw();
    EXPECT_THAT(Units(drawer, "circle 9"), IsEmpty());

    footing.pileX = {};
    Draw();
    EXPECT_THAT(Units(drawer), IsEmpty());
}

TEST_F(IsolatedFooting, StripHasWallBarsAndSectionsAlongTheWallOnly)
{
    footing.kind = FoundationKind::Strip;
    // The wall runs over the full length, so critical sections appear on its two sides only, at
    // 200 + 400 = 600. The offset along the wall has no effect on them, and the length of 3,000
    // gets no dimension.
    footing.colDepth = footing.length;
    footing.colOffsetY = 77;
    Draw();
    EXPECT_THAT(UnitOrder(drawer), StartsWith("polygon 25, dimension 1, polygon 25, circle 7, line 7, line 29, line 2, "
                                              "line 17, dimension 3, line 3,"));
    EXPECT_THAT(Units(drawer, "line 29"), ElementsAre("line 29: (600, 1500) (600, -1500); (-600, 1500) (-600, -1500)"));
    EXPECT_THAT(Units(drawer, "line 2:"), ElementsAre("line 2: (-1000, -900) (1000, -900); (800, -1500) (800, 1500)"));
    EXPECT_THAT(Texts<UnitKind::Dimension>(kAnyFormat), ElementsAre(L"2,000", L"1,000", L"1,000", L"600", L"500"));
    // A strip has no two-way shear to show, and the call also clears the units of the drawing
    // before it.
    drawer.Draw2WayShearInfo(&dc, footing);
    EXPECT_THAT(Units(drawer), IsEmpty());
}

TEST_F(IsolatedFooting, NoLengthGivesNoTicksAndNoThicknessNoTies)
{
    footing.length = footing.thickness = 0;
    Draw();
    // The top of the stub, the five strokes of its break, one bar, and two dowels with their hooks.
    EXPECT_EQ(Records<UnitKind::Line>(drawer, 25).size(), 11u);
}

TEST_F(IsolatedFooting, ShearPerimetersOpenTowardsTheNearerEdges)
{
    // The piles shift the column to y = -200 and the offset puts it at x = 700, so the right and
    // lower edges are the nearer ones, towards which the perimeters must open.
    StandOnThreePiles();
    footing.colOffsetX = 700;
    footing.depthX = 220;
    footing.depthY = 180;
    drawer.Draw2WayShearInfo(&dc, footing);
    // The perimeter lies half the mean depth from the column, (220 + 180) / 2 / 2 = 100, so the
    // closed one spans 700 - 300 to 700 + 300. The four cases stand side by side 2400 apart, and
    // open ends stop at the footing's own edges, 2400 + 1000 = 3400 for the second.
    EXPECT_THAT(Units(drawer, "polyline"),
                ElementsAre("polyline 29: (400, -600) (1000, -600) (1000, 200) (400, 200) (400, -600)",
                            "polyline 29: (3400, -600) (2800, -600) (2800, 200) (3400, 200)",
                            "polyline 29: (5800, -1500) (5800, 200) (5200, 200) (5200, -1500)",
                            "polyline 29: (7600, -1500) (7600, 200) (8200, 200)"));
    EXPECT_THAT(Units(drawer, "text"),
                ElementsAre("text 5: 'INTERIOR' (0, -2100)", "text 5: 'EDGE( X )' (2400, -2100)",
                            "text 5: 'EDGE( Y )' (4800, -2100)", "text 5: 'CORNER' (7200, -2100)"));
    EXPECT_THAT(Units(drawer, "dimension"), IsEmpty());
    // Both entry points share format 29 and set its line style themselves, so the order in which
    // they are called does not matter.
    EXPECT_EQ(drawer.m_drawFormats[29].lineStyle, DotLine);
    Draw();
    EXPECT_EQ(drawer.m_drawFormats[29].lineStyle, DashDotDotLine);
}

class CombinedFootingPlan : public FootingFixture<CZyrDrawBase_CombFootingDraw> {
protected:
    // The outline runs counter-clockwise and the columns are not sorted by x, both on purpose for
    // the tests below. The last column reads as shape 0, 100 by 50, radius 0, centred at (200,
    // 200). The thickness of 100.9 shows that dimensions cut off decimals, since it is written as
    // 100.
    ZYRDRAW_SECT_COMBFOOTING footing{
        .outline = {{0, 0}, {1000, 0}, {1000, 400}, {0, 400}},
        .thickness = 100.9,
        .cover = 10,
        .soilDepth = 40,
        .columns = {{.shape = 1, .radius = 30, .x = 800}, {.shape = 2, .width = 9}, {0, 100, 50, 0, 200, 200}},
        .barSpacing2 = 300,
        .barLine2 = 1};
};

TEST_F(CombinedFootingPlan, MatHasClockwisePlanSectionAndRectangularColumns)
{
    drawer.Draw_CombFooting(&dc, footing);
    // The section takes the stubs from left to right whatever their order in the list: 150 to 250
    // for the rectangle, then 800 - 30 to 800 + 30 for the circle. The plan shows the rectangle
    // alone, and the column of shape 2 appears in neither.
    EXPECT_THAT(Units(drawer),
                ElementsAre("polygon 25: (0, 400) (1000, 400) (1000, 0) (0, 0)",
                            "dimension 1: '1000' (0, 400) (1000, 400); '400' (1000, 400) (1000, 0); "
                            "'1000' (1000, 0) (0, 0); '400' (0, 0) (0, 400)",
                            "line 3: (0, -260) (1000, -260)", StartsWith("line 25: (0, -280) (20, -260); (20, -280)"),
                            "dimension 1: '40' (0, -300) (0, -260)",
                            "polygon 25: (0, -300) (150, -300) (150, -220) (250, -220) (250, -300) (770, -300) "
                            "(770, -220) (830, -220) (830, -300) (1000, -300) (1000, -400.9) (0, -400.9)",
                            "dimension 1: '100' (0, -400.9) (0, -300)",
                            "polygon 25: (-25, -400.9) (-25, -410.9) (1025, -410.9) (1025, -400.9)",
                            "line 25: (10, -360.9) (980, -360.9)", StartsWith("circle 7"),
                            "circle 7: (300, -340.9) r 10; (600, -340.9) r 10; (900, -340.9) r 10",
                            "polygon 25: (250, 225) (250, 175) (150, 175) (150, 225)",
                            "polygon 25: (240, 220) (240, 180) (160, 180) (160, 220)"));
    // Drawing reverses the outline in the caller's own footing. A second drawing finds it
    // clockwise already and must leave it, or the direction would flip with every call.
    EXPECT_EQ(footing.outline[0], (ZYR_GSEC_VERTEX{0, 400}));
    drawer.Draw_CombFooting(&dc, footing);
    EXPECT_EQ(footing.outline[0], (ZYR_GSEC_VERTEX{0, 400}));
    EXPECT_EQ(drawer.m_drawFormats[25].arrowEnd, EndMark::Filled);
}

TEST_F(CombinedFootingPlan, OnPilesThereIsOnlyAPlanAndOnlyWithPiles)
{
    footing.kind = ZYRDRAW_SECT_COMBFOOTING::OnPiles;
    drawer.Draw_CombFooting(&dc, footing);
    EXPECT_THAT(dc.Primitives(), IsEmpty());
    // One pile is enough to bring the plan back. Its units are the outline, the dimensions and the
    // two polygons of the rectangular column, with none of the section's.
    footing.piles = {{500, 200}};
    drawer.Draw_CombFooting(&dc, footing);
    EXPECT_EQ(UnitOrder(drawer), "polygon 25, dimension 1, polygon 25 x2");
    EXPECT_FALSE(dc.Primitives().empty());
}

TEST_F(CombinedFootingPlan, PlanWithoutHeightHasNoTicks)
{
    // Both y values are 5, so there is no height to hang ticks on and just the ground line
    // remains.
    drawer.Draw_Ground_Foun(0, 5, 1000, 5, 0, 40, 3, false);
    EXPECT_EQ(Records<UnitKind::Line>(drawer).size(), 1u);
}

TEST_F(CombinedFootingPlan, DimensionsOfRectanglesIgnoreTheirOffsets)
{
    // The rectangle is drawn around (100, 200 + 10), but its dimensions are measured around (0,
    // 10), without the offsets. The halves of 7 are 3.5 and are written as 3. The column below
    // behaves alike: its box is moved by (1, 2), its dimension is not.
    drawer.Draw_Shape_Rect(7, 4, 4, true, true, 100, 200, 10, true);
    drawer.Draw_CombFooting_Column(footing.columns[2], 5, true, false, 1, 2, 10, false);
    EXPECT_THAT(Boxes(kAnyFormat), ElementsAre("96.5 208 103.5 212", "151 187 251 237"));
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 1: '7' (-3.5, 12) (3.5, 12); '4' (-3.5, 8) (-3.5, 12); '3' (-3.5, 12) (0, 12); "
                            "'3' (0, 12) (3.5, 12); '2' (-3.5, 8) (-3.5, 10); '2' (-3.5, 10) (-3.5, 12)",
                            "dimension 1: '100' (150, 235) (250, 235)"));

    // An empty polyline leaves the four results untouched, so a caller has to give them values
    // first. Otherwise they are overwritten and not merged: the 9s passed in do not survive as
    // maxima.
    double minX = 9, minY = 9, maxX = 9, maxY = 9;
    drawer.GetPolylineBondary({}, minX, minY, maxX, maxY);
    EXPECT_EQ(minX, 9);
    drawer.GetPolylineBondary({{1, 8}, {5, 2}}, minX, minY, maxX, maxY);
    EXPECT_THAT((std::array{minX, minY, maxX, maxY}), ElementsAre(1, 2, 5, 8));
}

} // namespace
