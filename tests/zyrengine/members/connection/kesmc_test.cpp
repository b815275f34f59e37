// The drawer of end-plate moment connections with a bracket.

#include "zyrdrawbase/members/connection/zyrdrawbasekesmc.h"

#include "graphics/recording.h"
#include "support/units.h"
#include "zyrdrawbase/frame/drawing_aids.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace zyr;
using namespace zyr::test;
using namespace testing;

namespace {

// The zone is 600 high, with 170 of column below and 230 above it. The girder starts at (170, 770) and is drawn 640
// long; the plan lies at y = 1300 and the side view at x = 1390. The bolts move up by 8.
class HaunchedEndPlate : public Test {
protected:
    HaunchedEndPlate() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 1000}}); }

    // Tests draw through here on one shared joint, so a change made to it stays in force for the
    // next Draw. The units of an earlier drawing do not: a second Draw replaces them. The drawer
    // must return true even for a view that yields no units.
    void Draw(ConnectionView view)
    {
        joint.viewMode = view;
        EXPECT_TRUE(drawer.DRAW_KESMC(&dc, joint));
    }

    CZyrDrawBaseKESMC drawer;
    RecordingDC dc;
    const ZYRDRAW_KESMC_STLSECT girder{.shape = L"H", .H = 400, .B = 200, .tw = 10, .tf = 12};
    // Heights of the web plate, end plate and bolt rows count from the foot of the zone, y = 170
    // in the elevation. The last four endPlate numbers are opposite corners: -20 and 680 become
    // 150 and 850, a plate 700 high, and -140 to 140 makes it 280 wide.
    ZYRDRAW_KESMC joint{
        .column = {.section = {.shape = L"H", .H = 300, .B = 240, .tw = 10, .tf = 15}},
        .girder = {.section = girder},
        .jointGirder = {.section = girder},
        .endPlateThick = 20,
        .bottomBracket = {.present = true,
                          .section = {.shape = L"H", .B = 180, .tw = 8, .tf = 16},
                          .plateThick = 14,
                          .length = 500,
                          .faceHeight = 200},
        .topStiffener = {.present = true, .thick = 12, .width = 100, .clip = 20},
        .bottomStiffener = {.present = true, .thick = 16, .width = 90, .clip = 20},
        .webPlate = {.present = true, .sides = 1, .thick = 10, .x1 = -100, .y1 = 100, .x2 = 100, .y2 = 500},
        .diameter = 20,
        .nutHeight = 20,
        .washerThickness = 4,
        .endPlate = {80, 20, 0, 0, 0, 0, -140, -20, 140, 680},
        .boltGauges = {{.pos = -50}, {.pos = 50}},
        .boltRows = {{.pos = 92, .force = -50}, {.pos = 492}, {.pos = 642, .force = 100, .label = L"  F1 "}},
        .bolts = {{50, 92}},
        .showDimensions = true};
};

TEST_F(HaunchedEndPlate, ElevationShowsMembersPlatesAndChains)
{
    Draw(ConnectionView::Elevation);
    EXPECT_THAT(
        Units(drawer),
        IsSupersetOf(
            {"line 5: (-135, 0) (-135, 1000)", "polygon 17: (-135, 770) (-135, 758) (135, 758) (135, 770)",
             "line 11: (115, 170) (115, 186)", "polygon 6: (170, 370) (170, 170) (670, 354) (670, 370)",
             "line 6: (170, 186) (670, 370)",
             "polygon 5: (170, 770) (810, 770) (810, 580) (780, 570) (840, 570) (810, 560) (810, 370) (170, 370)",
             "line 5: (810, 810) (810, 770)", "line 5: (170, 382) (810, 382)",
             "polygon 18: (150, 150) (150, 850) (170, 850) (170, 150)",
             "line 14: (135, 260) (170, 260); (135, 280) (170, 280)"}));
    // Rows at 270, 670 and 820 give pitches of 400 and 150. Their chain stands at x = 111, past
    // the washer and nut on the inner face: 135 - 4 - 20.
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 3: '400' (-100, 270) (-100, 670)", "dimension 7: '12' (-135, 758) (-135, 770)",
                            "dimension 7: '16' (-135, 170) (-135, 186)", "dimension 9: '20' (150, 150) (170, 150)",
                            "dimension 4: '700' (170, 150) (170, 850)", "dimension 5: '400' (111, 270) (111, 670)",
                            "dimension 5: '150' (111, 670) (111, 820)"));

    // Two rows remain, 150 apart, yet no pitch is expected: the chain goes altogether.
    joint.boltRows.RemoveAt(0);
    Draw(ConnectionView::Elevation);
    EXPECT_THAT(Units(drawer, "dimension 5"), IsEmpty());
}

TEST_F(HaunchedEndPlate, SlopedGirderIsCutOnThePlateAndCarriesTheBracketsTip)
{
    // At 3 in 4 the girder is 500 deep at the face, and its soffit rises 375 over the bracket's length.
    joint.girder.angle = joint.jointGirder.angle = Degrees(std::atan(0.75));
    // The upright depth of a girder 400 deep is 400 / 0.8 = 500. The zone takes its height from
    // jointGirder, so this has to change along with the angle: 500 + 200 = 700.
    joint.jointGirder.section.H = 500;
    Draw(ConnectionView::Elevation); // 150 of column below the zone; the girder is drawn 675 long
    // The soffit leaves the plate at 150 + 200 = 350 and reaches 350 + 375 = 725 over the
    // bracket's tip, which ends 16 lower. The other unit is the inner line of the top flange. It
    // starts 12 / 0.8 = 15 below 850, and as the girder is cut square to its slope, it ends 12 *
    // 0.6 = 7.2 beyond 170 + 675 * 0.8 = 710.
    EXPECT_THAT(Units(drawer), IsSupersetOf({"polygon 6: (170, 350) (170, 150) (670, 709) (670, 725)",
                                             "line 5: (170, 835) (717.2, 1245.4)"}));
}

TEST_F(HaunchedEndPlate, ElevationStopsAtABracketThatMeetsNoGirder)
{
    // The girder itself keeps its 400; a zero depth in jointGirder is enough to end the elevation
    // before its end plate, while the other two views still draw theirs.
    joint.jointGirder.section.H = 0;
    Draw(ConnectionView::All);
    EXPECT_THAT(Units(drawer, "polygon 18"), SizeIs(2)); // in the plan and the side view
}

TEST_F(HaunchedEndPlate, ForcesTakeThePlaceOfDimensions)
{
    Draw(ConnectionView::ElevationWithForces);
    EXPECT_THAT(Units(drawer, "dimension"), IsEmpty());
    // Arrow length is in proportion to the force, 144 for 50 and 288 for 100, and the sign chooses
    // the side of x = 224. The row at 492 sets no force and gets no arrow.
    EXPECT_THAT(Units(drawer, "line 19"),
                ElementsAre("line 19: (224, 270) (80, 270)", "line 19: (224, 820) (512, 820)"));
    EXPECT_THAT(Units(drawer, "polygon 19"), ElementsAre("polygon 19: (80, 270) (50, 280.2) (50, 259.8)",
                                                         "polygon 19: (224, 820) (254, 809.8) (254, 830.2)"));
    // A row without a label shows its force with two decimals; a label replaces the number and
    // loses its surrounding blanks.
    EXPECT_THAT(Units(drawer, "text"), ElementsAre("text 6: ' -50.00' (80, 270)", "text 6: ' F1' (512, 820)"));
}

TEST_F(HaunchedEndPlate, PlanOutlinesTheWiderStiffenerBesideTheDoubler)
{
    Draw(ConnectionView::Plan);
    // Width counts from the web's face, not the doubler's: 1305 + 100 = 1405. The doubler only
    // pushes the inner edge out to 1315, and the 20 clip starts from there.
    EXPECT_THAT(Units(drawer, "polygon 17"),
                ElementsAre("polygon 17: (-135, 1335) (-135, 1405) (135, 1405) (135, 1335) (115, 1315) (-115, 1315)",
                            "polygon 17: (-135, 1275) (-135, 1195) (135, 1195) (135, 1275) (115, 1295) (-115, 1295)"));
    EXPECT_THAT(Units(drawer, "line 11"),
                ElementsAre("line 11: (-135, 1395) (135, 1395)", "line 11: (-135, 1205) (135, 1205)",
                            "line 11: (170, 1295) (810, 1295)", "line 11: (170, 1305) (810, 1305)",
                            "line 11: (670, 1200) (670, 1400)"));
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 9: '10' (0, 1305) (0, 1315)", "dimension 5: '200' (-100, 1315) (100, 1315)",
                            "dimension 4: '300' (-150, 1180) (150, 1180)",
                            "dimension 3: '240' (-150, 1180) (-150, 1420)",
                            "dimension 4: '500' (170, 1180) (670, 1180)", "dimension 9: '20' (150, 1300) (170, 1300)",
                            "dimension 4: '100' (216.5, 1250) (216.5, 1350)"));

    // At 90 the lower stiffener's edge was a hidden line at 1395. With equal widths it falls on
    // the outline at 1405 and is drawn in the visible format.
    joint.bottomStiffener.width = 100;
    Draw(ConnectionView::Plan);
    EXPECT_THAT(Units(drawer, "line 17"),
                ElementsAre("line 17: (-135, 1405) (135, 1405)", "line 17: (-135, 1195) (135, 1195)"));
}

TEST_F(HaunchedEndPlate, SideViewShowsWhatLiesBehindThePlate)
{
    Draw(ConnectionView::Side);
    // Edges follow from the centre at 1390. The doubler's face is at 1390 - 5 - 10 = 1375, the top
    // stiffener ends at 1385 - 100 = 1285, and the lower one's clip ends at 1395 + 20 = 1415.
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 11: (1270, 150) (1270, 850)", "line 11: (1385, 0) (1385, 1000)",
                                             "line 11: (1285, 770) (1285, 758)", "line 11: (1415, 170) (1415, 186)",
                                             "line 11: (1375, 670) (1375, 270)"}));
    EXPECT_THAT(Units(drawer, "polygon 6"), ElementsAre(AllOf(HasSubstr("(1300, 170)"), HasSubstr("(1394, 370)"))));
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 4: '280' (1250, 150) (1530, 150)", "dimension 3: '700' (1250, 150) (1250, 850)",
                            "dimension 3: '100' (1440, 270) (1340, 270)", "dimension 3: '400' (1440, 270) (1440, 670)",
                            "dimension 3: '150' (1440, 670) (1440, 820)"));
}

TEST_F(HaunchedEndPlate, BoltsCountFromTheMiddleOfTheLowestFlange)
{
    Draw(ConnectionView::Side);
    EXPECT_THAT(Units(drawer), Contains("circle 9: (1440, 270) r 10"));

    // A plain plate has no flange to halve, so the row drops from 170 + 92 + 8 to 262. The bracket
    // is now just its thickness wide, 1390 - 7 to 1390 + 7.
    joint.bottomBracket.kind = GirderBracketKind::Plate;
    Draw(ConnectionView::Side);
    EXPECT_THAT(Units(drawer), IsSupersetOf({"circle 9: (1440, 262) r 10",
                                             "polygon 6: (1383, 370) (1383, 170) (1397, 170) (1397, 370)"}));

    // Now the girder's own flange is the lowest: 270 + 92 + 12 / 2 = 368. The side view moves left
    // by the 140 that the girder loses in length, so the bolt at 50 stands at 1250 + 50.
    joint.bottomBracket.present = false; // 270 of column below the zone; the girder is drawn 500 long
    Draw(ConnectionView::Side);
    EXPECT_THAT(Units(drawer), Contains("circle 9: (1300, 368) r 10"));
}

TEST_F(HaunchedEndPlate, UnknownViewDrawsNothing)
{
    Draw(ConnectionView{5});
    EXPECT_THAT(Units(drawer), IsEmpty());
}

} // namespace
