// The drawer of bolted splices, shear connections and bolt holes.

#include "zyrdrawbase/members/connection/zyrdrawbase_boltconnectiondraw.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace zyr;
using namespace zyr::test;
using namespace testing;
using enum zyr::BoltConnectionType;
using enum zyr::ConnectionView;

namespace {

// A girder is drawn 500 long, with its plan at y = 564 and its section at x = 750. A column is drawn 300 long, with
// its plan at y = 914 and its right view at x = 464. A beam is drawn 450 long, with its section at x = 750.
class BoltedDetail : public Test {
protected:
    // The canvas is 1000 by 1000, which the margin tests rely on when they compute scales and
    // middles.
    BoltedDetail() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 1000}}); }

    // Each drawing replaces the units of the one before, so a test may change the detail and draw
    // again with the same drawer.
    void Draw(BoltConnectionType type, ConnectionView view)
    {
        detail.connType = type;
        detail.viewMode = view;
        drawer.Draw_BoltConnection(&dc, detail);
    }

    std::vector<std::string> Without(const std::string& prefix) const
    {
        std::vector<std::string> units = Units(drawer, prefix);
        // Units are picked by the same prefix, so cutting its length off leaves only the
        // coordinates or the dimension text.
        for (std::string& unit : units)
            unit.erase(0, prefix.size());
        return units;
    }

    std::vector<std::string> Dimensions() const { return Without("dimension "); }

    /// The hidden shanks, each from its head to its nut. The bolts have no diameter.
    std::vector<std::string> Shanks() const
    {
        std::vector<std::string> shanks;
        for (const std::string& unit : Without("line 14: ")) {
            // A shank is drawn as its two sides, so its unit has one semicolon. Without a diameter
            // both sides coincide and the first one tells everything. Units with another number of
            // segments are not shanks.
            if (std::ranges::count(unit, ';') == 1)
                shanks.push_back(unit.substr(0, unit.find(';')));
        }
        return shanks;
    }

    CZyrDrawBase_BoltConnectionDraw drawer;
    RecordingDC dc;
    // The sizes agree with the bolts: web plate 50 + 140 + 50 = 240 high and 35 + 80 + 35 = 150
    // long, flange plate 30 + 120 + 30 = 180 wide and 40 + 120 + 40 = 200 long. Changing one of
    // them means working out the expected coordinates again.
    ZYRDRAW_BOLTCON detail{.shape = L"H",
                           .extraLength = 100,
                           .viewSpacing = 50,
                           .cutSize = 50,
                           .flangeEdgeAcross = 30,
                           .flangeEdgeAlong = 40,
                           .gap = 10,
                           .flangePlateWidth = 180,
                           .innerPlateWidth = 70,
                           .flangePlateLength = 200,
                           .webEdgeAcross = 50,
                           .webEdgeAlong = 35,
                           .webGap = 20,
                           .webPlateHeight = 240,
                           .webPlateLength = 150,
                           .webPlateThick = 12,
                           .flangePlateThick = 14,
                           .innerPlateThick = 18,
                           .washerDiameter = 40,
                           .H = 400,
                           .B = 200,
                           .tw = 10,
                           .tf = 16,
                           .webBoltRows = {-70, 70},
                           .webBoltColumns = {35, 115},
                           .flangeBoltGauges = {-60, 60},
                           .flangeBoltPitches = {40, 160},
                           .webBolts = {{70, 35}},
                           .flangeBolts = {{60, 40}}};
};

TEST_F(BoltedDetail, GirderElevation)
{
    Draw(GirderSplice, Elevation);
    // Each girder starts at half the gap, x = 5, and ends 500 further on at a break line. The
    // flange plates reach 5 + 200 = 205; the outer one lies on the flange from 200 to 214, the
    // inner one under it from 184 to 166.
    EXPECT_THAT(
        Units(drawer),
        IsSupersetOf({"polygon 5: (5, 200) (505, 200) (505, 10) (465, 0) (545, 0) (505, -10) (505, -200) (5, -200)",
                      "line 5: (505, 250) (505, 200); (505, -250) (505, -200)",
                      "polygon 8: (-160, 120) (-160, -120) (160, -120) (160, 120)",
                      "polygon 7: (-205, 214) (-205, 200) (205, 200) (205, 214)",
                      "polygon 7: (-205, -184) (-205, -166) (205, -166) (205, -184)", "circle 9: (40, 70) r 20",
                      "circle 9: (-40, 70) r 20", "line 11: (-5, 120) (-5, -120); (5, 120) (5, -120)"}));
    // Four pitches, at 45 and 165 on both sides, times two flanges make eight shanks. Each passes
    // the outer plate, the flange and the inner plate: 200 + 14 = 214 down to 200 - 16 - 18 = 166.
    EXPECT_THAT(Shanks(), AllOf(SizeIs(8), IsSupersetOf({"(45, 214) (45, 166)", "(-165, -214) (-165, -166)"})));
    // The web chain starts at half the web gap, x = 10, and runs through 45 and 125 to 160.
    EXPECT_THAT(Dimensions(), ElementsAre("5: '35' (10, 200) (45, 200)", "5: '80' (45, 200) (125, 200)",
                                          "5: '35' (125, 200) (160, 200)", "3: '150' (10, 200) (160, 200)",
                                          "1: '320' (-160, 200) (160, 200)", "6: '50' (160, -120) (160, -70)",
                                          "6: '140' (160, -70) (160, 70)", "6: '50' (160, 70) (160, 120)",
                                          "4: '240' (160, -120) (160, 120)", "9: '20' (-10, -200) (10, -200)"));

    // Without inner plates only the two outer ones are left, and a shank ends at the inner face of
    // the flange, 200 - 16 = 184.
    detail.noInnerPlates = true;
    Draw(GirderSplice, Elevation);
    EXPECT_THAT(Units(drawer, "polygon 7"), SizeIs(2));
    EXPECT_THAT(Shanks(), Contains("(45, 214) (45, 184)"));
}

TEST_F(BoltedDetail, GirderPlan)
{
    Draw(GirderSplice, Plan);
    // Everything is measured from the axis at y = 564. The flange plate covers 90 to each side,
    // the inner plates of 70 leave 20 free beside the axis, and the web plate lies from 569 to
    // 581.
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"polygon 15: (-205, 654) (-205, 474) (205, 474) (205, 654)",
                              "line 12: (-205, 584) (205, 584); (-205, 544) (205, 544)",
                              "line 13: (-160, 569) (-160, 581); (-160, 581) (160, 581); (160, 581) (160, 569)",
                              "circle 9: (-45, 624) r 20"}));
    // These are the web bolts seen from above. They pass both web plates and the web, 12 + 10 + 12
    // = 34 long, at 5 + 35 and 5 + 115 from the middle of the splice.
    EXPECT_THAT(Shanks(), ElementsAre("(40, 581) (40, 547)", "(-40, 581) (-40, 547)", "(120, 581) (120, 547)",
                                      "(-120, 581) (-120, 547)"));
    EXPECT_THAT(Dimensions(), ElementsAre("6: '40' (5, 464) (45, 464)", "6: '120' (45, 464) (165, 464)",
                                          "6: '40' (165, 464) (205, 464)", "4: '200' (5, 464) (205, 464)",
                                          "2: '410' (-205, 464) (205, 464)", "6: '30' (200, 474) (200, 504)",
                                          "6: '120' (200, 504) (200, 624)", "6: '30' (200, 624) (200, 654)",
                                          "4: '180' (200, 474) (200, 654)", "3: '70' (-200, 654) (-200, 584)",
                                          "3: '70' (-200, 474) (-200, 544)"));
}

TEST_F(BoltedDetail, GirderPlanRisesWithProportionsLengthAndDepth)
{
    const struct {
        double depth;
        int pitches;
        double height;
    } cases[] = {{240, 12, 644}, {400, 4, 564}, {400, 5, 664}, {500, 7, 764}, {600, 10, 914}};
    for (const auto& [depth, pitches, height] : cases) {
        detail.H = depth;
        // Only the number of pitches matters here: at a depth of 400, going from four to five
        // lifts the plan from 564 to 664.
        detail.flangeBoltPitches.SetSize(pitches);
        Draw(GirderSplice, Plan);
        // The flange bolt has a gauge of 60, so the centre of its circle lies 60 above the axis of
        // the plan and gives away the height.
        EXPECT_DOUBLE_EQ(Records<UnitKind::Circle>(drawer).at(0).centre.y, height + 60) << depth << " " << pitches;
    }
}

TEST_F(BoltedDetail, GirderSection)
{
    Draw(GirderSplice, Side);
    // From the axis at x = 750 the web takes 5 to each side and the plate 12 more, hence 745 and
    // 733. The inner flange plate ends at 750 + 90 = 840 and starts 70 before that.
    EXPECT_THAT(Units(drawer), IsSupersetOf({"polygon 8: (733, 120) (733, -120) (745, -120) (745, 120)",
                                             "polygon 7: (770, 166) (770, 184) (840, 184) (840, 166)"}));
    // The flange shanks come first, top before bottom at each gauge, and the web shank last;
    // ElementsAre also pins this order.
    EXPECT_THAT(Shanks(), ElementsAre("(690, 214) (690, 166)", "(690, -214) (690, -166)", "(810, 214) (810, 166)",
                                      "(810, -214) (810, -166)", "(767, 70) (733, 70)"));
    EXPECT_THAT(Dimensions(), ElementsAre("5: '30' (660, 214) (690, 214)", "5: '120' (690, 214) (810, 214)",
                                          "5: '30' (810, 214) (840, 214)", "3: '180' (660, 214) (840, 214)",
                                          "6: '50' (767, -120) (767, -70)", "6: '140' (767, -70) (767, 70)",
                                          "6: '50' (767, 70) (767, 120)", "4: '240' (767, -120) (767, 120)",
                                          "7: '14' (650, 200) (650, 214)", "8: '18' (650, 184) (650, 166)",
                                          "9: '12' (755, -120) (767, -120)", "1: '200' (650, 214) (850, 214)",
                                          "4: '400' (850, -200) (850, 200)", "8: '16' (650, -200) (650, -184)",
                                          "9: '10' (745, -200) (755, -200)"));
}

TEST_F(BoltedDetail, ColumnElevation)
{
    Draw(ColumnSplice, Elevation);
    // The column is the first unit drawn. It starts at y = 5, half the gap, and breaks off at 305.
    EXPECT_THAT(Units(drawer).at(0),
                "polygon 5: (-100, 5) (-100, 305) (-10, 305) (0, 265) (0, 345) (10, 305) (100, 305) (100, 5)");
    // The two equal segments are both sides of one web bolt without a diameter, seen from the side
    // at y = 5 + 35 and reaching from -17 to 17 through both plates.
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"circle 9: (60, -45) r 20", "line 9: (-17, 40) (17, 40); (-17, 40) (17, 40)",
                              "line 13: (5, 160) (17, 160); (17, 160) (17, -160); (17, -160) (5, -160)"}));
    EXPECT_THAT(Dimensions(), ElementsAre("6: '30' (-90, -200) (-60, -200)", "6: '120' (-60, -200) (60, -200)",
                                          "6: '30' (60, -200) (90, -200)", "4: '180' (-90, -200) (90, -200)",
                                          "5: '70' (-90, 200) (-20, 200)", "5: '70' (20, 200) (90, 200)",
                                          "5: '40' (-90, 5) (-90, 45)", "5: '120' (-90, 45) (-90, 165)",
                                          "5: '40' (-90, 165) (-90, 205)", "6: '410' (90, -205) (90, 205)",
                                          "8: '10' (-100, -5) (-100, 5)"));
}

TEST_F(BoltedDetail, ColumnPlan)
{
    Draw(ColumnSplice, Plan);
    // About the axis at y = 914 the flanges end at 714 and 1114. A flange shank runs from 1114 -
    // 16 - 18 = 1080 to 1114 + 14 = 1128, and the web bolt of row 70 lies at 984.
    EXPECT_THAT(Shanks(), IsSupersetOf({"(60, 1080) (60, 1128)", "(60, 748) (60, 700)", "(-17, 984) (17, 984)"}));
    EXPECT_THAT(Dimensions(), ElementsAre("5: '30' (-90, 1128) (-60, 1128)", "5: '120' (-60, 1128) (60, 1128)",
                                          "5: '30' (60, 1128) (90, 1128)", "4: '180' (-90, 700) (90, 700)",
                                          "4: '50' (17, 794) (17, 844)", "4: '140' (17, 844) (17, 984)",
                                          "4: '50' (17, 984) (17, 1034)", "2: '240' (17, 794) (17, 1034)",
                                          "7: '14' (-100, 1114) (-100, 1128)", "8: '18' (-100, 1098) (-100, 1080)",
                                          "9: '12' (5, 794) (17, 794)", "4: '400' (100, 714) (100, 1114)",
                                          "8: '16' (-100, 714) (-100, 730)", "10: '10' (-5, 714) (5, 714)"));
}

TEST_F(BoltedDetail, ColumnRightView)
{
    Draw(ColumnSplice, Side);
    // The left flange face is at 464 - 200 = 264, and the outer plate adds 14 before it.
    EXPECT_THAT(Units(drawer, "polygon 7").at(0), "polygon 7: (250, -205) (250, 205) (264, 205) (264, -205)");
    EXPECT_THAT(Shanks(), IsSupersetOf({"(298, 45) (250, 45)", "(630, -165) (678, -165)"}));
    // The edges of the gap are hidden only where plates cover them: the web plate from 344 to 584,
    // and the inner plates between 280 and 298 and between 630 and 648.
    EXPECT_THAT(Units(drawer, "line 11").back(),
                "line 11: (344, 5) (584, 5); (344, -5) (584, -5); (280, 5) (298, 5); (648, 5) (630, 5); "
                "(280, -5) (298, -5); (648, -5) (630, -5)");
    // The chain along the column ends at -10, half the web gap, and not at -5, half the gap
    // between the members.
    EXPECT_THAT(Dimensions(), ElementsAre("6: '50' (344, -160) (394, -160)", "6: '140' (394, -160) (534, -160)",
                                          "6: '50' (534, -160) (584, -160)", "4: '240' (344, -160) (584, -160)",
                                          "5: '35' (250, -160) (250, -125)", "5: '80' (250, -125) (250, -45)",
                                          "5: '35' (250, -45) (250, -10)", "6: '320' (678, -160) (678, 160)"));
}

TEST_F(BoltedDetail, SlotsFollowTheMember)
{
    // A slot has straight sides 30 long, half the width of 20 away from its centre. Around the web
    // bolt at (40, 70) that gives the side from 25 to 55 at y = 80.
    detail.holeType = BoltHoleType::LongSlot;
    detail.holeWidth = 20;
    detail.slotLength = 30;
    detail.webBoltFlag = true;
    Draw(GirderSplice, Elevation);
    EXPECT_THAT(Units(drawer), Contains("line 10: (25, 80) (55, 80)"));
    Draw(ColumnSplice, Side);
    // In the column the web slot is turned and runs along y, from 25 to 55 about 40, with its side
    // at 464 + 70 - 10 = 524.
    EXPECT_THAT(Units(drawer), Contains("line 10: (524, 25) (524, 55)"));
    Draw(ColumnSplice, Elevation);
    // The flange slot about (60, 45) runs along x, from 45 to 75.
    EXPECT_THAT(Units(drawer), Contains("line 10: (45, 55) (75, 55)"));
}

TEST_F(BoltedDetail, BeamEnd)
{
    Draw(Shear, All);
    // The beam ends at x = 0. One outline spans its web plate, the web gap and the plate on the
    // other side: 150 + 20 + 150, from 150 to -170. The two others are the plates beside the web
    // in the section.
    EXPECT_THAT(Without("polygon 8: "), ElementsAre("(-170, -120) (-170, 120) (150, 120) (150, -120)",
                                                    "(733, -120) (733, 120) (745, 120) (745, -120)",
                                                    "(755, -120) (755, 120) (767, 120) (767, -120)"));
    EXPECT_THAT(Units(drawer), Contains("circle 9: (40, 70) r 20"));
    EXPECT_THAT(Dimensions(), ElementsAre("4: '50' (150, -120) (150, -70)", "4: '140' (150, -70) (150, 70)",
                                          "4: '50' (150, 70) (150, 120)", "2: '240' (150, -120) (150, 120)",
                                          "3: '35' (0, 120) (35, 120)", "3: '80' (35, 120) (115, 120)",
                                          "3: '35' (115, 120) (150, 120)", "1: '150' (0, 120) (150, 120)",
                                          "11: '20' (-20, 120) (0, 120)", "4: '50' (767, -120) (767, -70)",
                                          "4: '140' (767, -70) (767, 70)", "4: '50' (767, 70) (767, 120)",
                                          "2: '240' (767, -120) (767, 120)", "7: '12' (733, 200) (745, 200)",
                                          "3: '200' (650, 214) (850, 214)", "3: '400' (650, -200) (650, 200)",
                                          "8: '16' (650, -200) (650, -184)", "9: '10' (745, -200) (755, -200)"));

    // With one plate the shank passes only 12 + 10 = 22, from 733 to 755. A single column leaves
    // no pitch, so the plate length shown is twice the edge distance, 2 * 35 = 70, whatever the
    // column's own position.
    detail.singleWebPlate = true;
    detail.webBoltColumns = {60};
    Draw(Shear, All);
    EXPECT_THAT(Units(drawer, "polygon 8"), SizeIs(2));
    EXPECT_THAT(Shanks(), ElementsAre("(733, 70) (755, 70)"));
    EXPECT_THAT(Dimensions(), Contains("1: '70' (0, 120) (70, 120)"));
}

TEST_F(BoltedDetail, PipeEnd)
{
    detail.shape = L"P";
    detail.B = 20; // the section stands at x = 570
    Draw(Shear, All);
    EXPECT_THAT(
        Without("polygon 8: "),
        ElementsAre("(0, -200) (0, 200) (-20, 200) (-20, -200)", "(-20, -120) (-20, 120) (-40, 120) (-40, -120)",
                    "(-40, -120) (-40, 120) (-190, 120) (-190, -120)", "(560, -120) (560, 120) (580, 120) (580, -120)",
                    "(548, -120) (548, 120) (560, 120) (560, -120)", "(580, -120) (580, 120) (592, 120) (592, -120)"));
    // The bolts are counted from the near edge of the web plate at -40, so the first column stands
    // at -40 - 35 = -75.
    EXPECT_THAT(Units(drawer), Contains("circle 9: (-75, 70) r 20"));
    EXPECT_THAT(Shanks(), ElementsAre("(548, 70) (592, 70)"));
    EXPECT_THAT(Dimensions(),
                AllOf(SizeIs(15), IsSupersetOf({"2: '240' (0, -120) (0, 120)", "3: '80' (-155, 120) (-75, 120)",
                                                "1: '150' (-190, 120) (-40, 120)", "3: '20' (-40, 120) (-20, 120)",
                                                "2: '240' (592, -120) (592, 120)", "8: '12' (548, 200) (560, 200)",
                                                "3: '400' (553, -200) (553, 200)"})));
}

TEST_F(BoltedDetail, AViewWithoutBoltsIsTheLast)
{
    detail.webBolts.RemoveAll();
    Draw(GirderSplice, All);
    // Both girders of the elevation are there, but no further view follows. Even the elevation has
    // no dimensions, since the missing bolts end the drawing before them.
    EXPECT_THAT(Units(drawer, "polygon 5"), SizeIs(2));
    EXPECT_THAT(Dimensions(), IsEmpty());
}

TEST_F(BoltedDetail, UnknownTypesViewsAndShapesDrawNothing)
{
    // Type, view and shape must fit together. The girder splice, for example, is drawn in all
    // views with H but not with P, and the beam end has no plan of its own.
    const struct {
        BoltConnectionType type;
        ConnectionView view;
        const wchar_t* shape;
    } cases[] = {{BoltConnectionType{3}, Plan, L"H"},
                 {GirderSplice, ElevationWithForces, L"H"},
                 {GirderSplice, All, L"P"},
                 {ColumnSplice, Plan, L"B"},
                 {Shear, Side, L"B"},
                 {Shear, Plan, L"H"}};
    for (const auto& [type, view, shape] : cases) {
        detail.shape = shape;
        Draw(type, view);
        EXPECT_THAT(Units(drawer), IsEmpty());
    }
}

TEST_F(BoltedDetail, MarginsDependOnTypeAndView)
{
    Draw(GirderSplice, Elevation); // 1090 wide, in 0.9 of the canvas
    // The break lines reach 545 on both sides, which makes 1090. The scale counts drawing units
    // for each canvas unit, here 1090 / 900 or about 1.21.
    EXPECT_NEAR(drawer.m_paperFormat.scaleX, 1090 / 900.0, 0.01);
    EXPECT_NEAR(drawer.m_paperFormat.originY, 575, 1);
}

TEST_F(BoltedDetail, ReportMakesRoomOnTheSidesThatCarryDimensions)
{
    // Half of the extra margin moves the middle of the picture off that of the canvas.
    const struct {
        // A middle at x = 475 means 50 more margin on the right, and 525 means 50 more on the
        // left. A middle at y = 525 means 50 more at the top, as y grows downwards on the canvas.
        BoltConnectionType type;
        double x, y;
    } cases[] = {{GirderSplice, 475, 500}, {ColumnSplice, 525, 525}, {Shear, 475, 525}};
    for (const auto& [type, x, y] : cases) {
        detail.connType = type;
        drawer.Draw_BoltConnectionForReport(&dc, detail);
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        drawer.GetMinMax(minX, maxX, minY, maxY);
        const auto& paper = drawer.m_paperFormat;
        // Turns the middle of the drawn extent into canvas coordinates. The extent is divided by
        // the scale, and y is subtracted because the drawing counts it upwards.
        EXPECT_NEAR(paper.originX + (minX + maxX) / 2 / paper.scaleX, x, 1.5) << static_cast<int>(type);
        EXPECT_NEAR(paper.originY - (minY + maxY) / 2 / paper.scaleY, y, 1.5) << static_cast<int>(type);
    }
}

TEST_F(BoltedDetail, HoleStandsOutAgainstItsBolt)
{
    // The radii are half of the diameters given: 10 for the bolt and 12 for the hole, whose
    // dimension spans -12 to 12 just below it.
    drawer.DrawBoltHole(&dc, {.diameter = 20, .holeType = BoltHoleType::Oversized, .holeWidth = 24});
    EXPECT_THAT(Units(drawer), IsSupersetOf({"circle 9: (0, 0) r 10", "circle 10: (0, 0) r 12",
                                             "dimension 6: '24' (-12, -12) (12, -12)"}));
    // The number in a unit's text is the index of its draw format, so these are the colours of the
    // two circles. A COLORREF keeps blue in its high byte: the bolt is grey and the hole blue.
    EXPECT_EQ(drawer.m_drawFormats[9].lineColor, 0xB4B4B4u);
    EXPECT_EQ(drawer.m_drawFormats[10].lineColor, 0xFF0000u);
}

} // namespace
