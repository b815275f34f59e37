// The drawer of shear connections and column splices.

#include "zyrdrawbase/members/connection/zyrdrawbase_sbc_ec.h"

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

using Joint = ZYRDRAW_SBC_EC;
using enum ShearConnectionType;
using enum ConnectionView;

// GoogleTest builds a new fixture for each test, so a change to joint never leaks into another
// test. Within one test the changes add up: a later Draw sees everything the earlier steps set.
class SimpleJoint : public testing::Test {
protected:
    SimpleJoint() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 1000}}); }

    // Draws one view and returns the drawer's units as text, narrowed to those that begin with
    // prefix. The units stay in the drawer afterwards, so a test can call Units again with another
    // prefix instead of drawing anew.
    std::vector<std::string> Draw(ConnectionView view, const std::string& prefix = "")
    {
        joint.viewMode = view;
        drawer.DRAW_PREVIEW(&dc, joint);
        return Units(drawer, prefix);
    }

    CZyrDrawBase_SBC_EC drawer;
    RecordingDC dc;
    /// Its bolts have no thickness, so a bolt's hidden shank (key 14) is its axis, twice, from head to nut.
    Joint joint;
};

// The cope puts the connection level at y = -220. The bolts call for a plate of 150 by 240.
class BeamJoint : public SimpleJoint {
protected:
    // Below the cope of 40 the beam's web is left from y = -40 to y = -400, and its middle, -220,
    // is where a bolt with y = 0 lies. The bolts spread 120 - 50 = 70 across and 160 down; the web
    // edge of 40 on both sides makes that 150 and 240.
    BeamJoint()
    {
        // The bolts are out of order, and x = 50.00000005 stands beside 50, so the dimension
        // chains have to sort the positions and treat nearly equal ones as the same.
        joint = {.section1 = {.shape = L"H", .H = 400, .B = 200, .tw = 8, .tf = 12},
                 .section2 = {.shape = L"H", .H = 600, .B = 300, .tw = 10, .tf = 20},
                 .plateThick = 12,
                 .webBolts = {{120, 80}, {50, 80}, {50.00000005, -80}, {50, 0}},
                 .topCope = true};
        joint.detail[Joint::TopCopeDepth] = 40;
        joint.detail[Joint::Setback] = 10;
        joint.detail[Joint::WebEdge] = 40;
        joint.detail[Joint::ChainOffset] = 30;
    }
};

TEST_F(BeamJoint, FinPlateOnAGirder)
{
    joint.detail[Joint::FinPlateOffset] = 5;
    const auto elevation = Draw(Elevation);
    // The girder's web has its face at x = 5. The setback of 10 puts the beam's end at 15, and the
    // cope ends at 156, just past the girder's flange tip at 150.
    EXPECT_THAT(elevation[1], StartsWith("polygon 5: (15, -40) (156, -40) (156, 0) (350, 0) (350, -194) (330, -200)"));
    // The offset of 5 lifts the plate's middle from -220 to -215 but leaves the bolts alone, so
    // the plate runs from -95 to -335. It starts at the web's face and therefore also spans the
    // setback: 10 + 150 = 160.
    EXPECT_THAT(elevation, IsSupersetOf({"polygon 8: (5, -95) (5, -335) (165, -335) (165, -95)",
                                         "line 11: (15, -95) (15, -335)", "circle 9: (125, -140) r 0"}));
    // The columns at 55 and 125 give a single spacing of 70; had 50.00000005 counted as a column
    // of its own, there would be another one of nearly zero. The rows give two spacings of 80 and,
    // in a second chain further out, their sum.
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 4: '40' (156, -40) (156, 0)", "dimension 4: '160' (5, -335) (165, -335)",
                            "dimension 4: '240' (165, -95) (165, -335)", "dimension 3: '80' (50, -300) (50, -220)",
                            "dimension 3: '80' (50, -220) (50, -140)", "dimension 3: '160' (10, -300) (10, -140)",
                            "dimension 3: '70' (55, -110) (125, -110)"));
    // For a beam joint, Plan has to give the same units as Elevation, in the same order.
    EXPECT_EQ(Draw(Plan), elevation);

    // This view is centred on x = 750. The beam's web, 8 thick, spans 746 to 754, the plate lies
    // against it from 734 to 746, and the bolt's axis passes through both: 12 + 8 = 20.
    EXPECT_THAT(
        Draw(Side),
        IsSupersetOf({"line 6: (450, -20) (1050, -20); (450, -580) (1050, -580)", "line 5: (746, -40) (754, -40)",
                      "polygon 8: (746, -335) (746, -95) (734, -95) (734, -335)",
                      "dimension 3: '240' (734, -335) (734, -95)", "dimension 9: '12' (734, -335) (746, -335)",
                      "line 14: (734, -220) (754, -220); (734, -220) (754, -220)"}));
}

TEST_F(BeamJoint, DropAndCopes)
{
    joint.beamDrop = 50;
    joint.bottomCope = true;
    joint.detail[Joint::BottomCopeDepth] = 20;
    joint.detail[Joint::Setback] = 145; // the girder's outstand, which leaves nothing to cope
    // The drop moves the beam to between -50 and -450, and the copes cut it back to -90 and -430.
    // The middle of what is left, -260, becomes the connection level, as the bolt with y = 0
    // shows.
    EXPECT_THAT(Draw(Elevation),
                IsSupersetOf({"dimension 4: '50' (150, -50) (150, 0)", "dimension 4: '40' (150, -90) (150, -50)",
                              "dimension 4: '20' (150, -450) (150, -430)", "circle 9: (55, -260) r 0"}));
}

TEST_F(BeamJoint, EndPlateOfAGivenSize)
{
    joint.connType = EndPlateOnGirder;
    // For an end plate x counts from the face of the beam's web, so 46 puts the bolts 4 + 46 = 50
    // from the axis on both sides: the spacing of 100 between 700 and 800.
    joint.webBolts = {{46, 0}};
    joint.webPlate[Joint::WebPlateWidth] = 96;
    joint.webPlate[Joint::WebPlateLength] = 80;
    // Only the plate moves: its middle drops to -230 and its edges to -190 and -270, while the
    // bolt stays at -220.
    joint.detail[Joint::EndPlateOffset] = -10;
    EXPECT_THAT(
        Draw(Elevation),
        IsSupersetOf({"polygon 8: (5, -270) (5, -190) (17, -190) (17, -270)", "dimension 4: '40' (156, -40) (156, 0)",
                      "dimension 3: '80' (5, -270) (5, -190)", "dimension 7: '12' (5, -190) (17, -190)",
                      "line 14: (-5, -220) (17, -220); (-5, -220) (17, -220)"}));

    // The given width of 96 holds for the part on one side of the web. The full width in the
    // dimensions is 96 + 8 + 96 = 200.
    EXPECT_THAT(Draw(Side, "polygon 8"), ElementsAre("polygon 8: (754, -190) (754, -270) (850, -270) (850, -190)",
                                                     "polygon 8: (746, -190) (746, -270) (650, -270) (650, -190)"));
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 4: '80' (850, -270) (850, -190)", "dimension 4: '200' (650, -270) (850, -270)",
                            "dimension 3: '100' (700, -190) (800, -190)"));

    joint.endPlateInFront = true;
    joint.section1.shape = L"B";
    EXPECT_THAT(Draw(Side, "line 11"), ElementsAre("line 11: (745, -388) (745, -12); (755, -388) (755, -12)"));
    // UnitOrder folds repeats into counts and checks the sequence, which a set of coordinates
    // can't show: here the plate's polygon 8 has to come before the beam's polygon 5.
    EXPECT_THAT(UnitOrder(drawer), StartsWith("polygon 6, line 6 x2, polygon 8, dimension 4 x2, polygon 5, polygon 6"));
}

// The column's connected face lies at x = 0 in elevation, whichever side the beam meets. For the
// rolled section's web that puts the flange tip at -155: half the web, 5, plus half the width,
// 150.
TEST_F(BeamJoint, ColumnsByShapeAndSide)
{
    using enum SupportSide;
    joint.connType = EndPlateOnColumn;
    // This copy is taken before the loop overwrites joint.section2; the bolt checks after the loop
    // restore the section from it.
    const ZYRDRAW_STL_SECT rolled = joint.section2;
    const ZYRDRAW_STL_SECT box{.shape = L"B", .H = 600, .B = 300, .tw = 10, .tf = 20};
    // A pipe keeps its diameter in H and its wall in B, hence the elevation's inner lines at -20
    // and -580 of 600.
    const ZYRDRAW_STL_SECT pipe{.shape = L"P", .H = 600, .B = 20};
    const struct {
        const ZYRDRAW_STL_SECT& column;
        SupportSide side;
        ConnectionView view;
        // Only the first corner is compared, which is enough to tell where the outline stands.
        const char* outline;
        const char* lines;
    } cases[] = {
        {rolled, Flange, Elevation, "(-600, -200)", "line 6: (-580, 100) (-580, -500); (-20, 100) (-20, -500)"},
        {pipe, Flange, Elevation, "(-600, -200)", "line 11: (-580, 100) (-580, -500); (-20, 100) (-20, -500)"},
        {rolled, Web, Elevation, "(-155, -200)", "line 11: (-10, 100) (-10, -500); (0, 100) (0, -500)"},
        {box, Web, Elevation, "(-300, -200)", "line 11: (-295, 100) (-295, -500); (-5, 100) (-5, -500)"},
        {pipe, Flange, Side, "(130, -200)", "line 11: (140, 100) (140, -500); (720, 100) (720, -500)"},
        {rolled, Web, Side, "(550, -200)", "line 5: (570, 100) (570, -500); (1130, 100) (1130, -500)"},
    };
    // The outline is unit 0 and the inner lines are unit 2, so a new unit drawn ahead of them
    // breaks these checks. Key 6 marks inner edges in view and key 11 hidden ones.
    for (const auto& [column, side, view, outline, lines] : cases) {
        joint.section2 = column;
        joint.supportSide = side;
        const auto units = Draw(view);
        EXPECT_THAT(units.at(0), StartsWith(std::string("polygon 6: ") + outline));
        EXPECT_EQ(units.at(2), lines);
    }

    joint.section2 = rolled;
    // The bolt's head sits behind the part it clamps: the flange of 20, or the web of 10. A side
    // that is neither adds no thickness, so the axis starts at the column's face. The other end,
    // 12, is the plate's front.
    for (const auto& [side, head] : {std::pair{Flange, "(-20,"}, {Web, "(-10,"}, {SupportSide{2}, "(0,"}}) {
        joint.supportSide = side;
        EXPECT_THAT(Draw(Elevation, "line 14").at(0),
                    StartsWith(std::string("line 14: ") + head + " -300) (12, -300)"));
    }
}

TEST_F(BeamJoint, UnknownTypeIsNeitherDrawnNorFitted)
{
    // The first report fills the model. Without it, the empty list below would not prove that an
    // unknown type clears what was drawn before.
    drawer.DRAW_REPORT(&dc, joint);
    EXPECT_NEAR(drawer.m_paperFormat.scaleX, 1230.0 / 900, 1e-3); // from the girder's flange to its break symbol

    joint.connType = ShearConnectionType{5};
    drawer.DRAW_REPORT(&dc, joint);
    EXPECT_THAT(Units(drawer), IsEmpty());
    // An origin of 0 shows that the fitting to the canvas was skipped as well, not run on an empty
    // model.
    EXPECT_EQ(drawer.m_paperFormat.originX, 0);
}

// The web plates are 160 wide and 150 long, the flange plates 260 and 200. The upper column is drawn 260 high, so the
// joint lies at y = -660; the section stands at x = 600.
class SpliceJoint : public SimpleJoint {
protected:
    // The web plates get 80 + 2 * 40 = 160 in width and 110 + 40 = 150 in length on each column;
    // the flange plates get 160 + 2 * 50 = 260 and 150 + 50 = 200. Bolt y counts away from the
    // joint, so each bolt appears above and below it.
    SpliceJoint()
    {
        joint = {.connType = ColumnSplice,
                 .section1 = {.shape = L"H", .H = 360, .B = 300, .tw = 10, .tf = 20, .r = 15},
                 .section2 = {.shape = L"H", .H = 400, .B = 400, .tw = 14, .tf = 25, .r = 20},
                 .webPlateThick = 9,
                 .flangePlateThick = 16,
                 .divisionPlateThick = 20,
                 .webBolts = {{-40, 40}, {40, 110}},
                 .flangeBolts = {{-80, 50}, {80, 150}}};
        joint.detail[Joint::WebEdge] = 40;
        joint.detail[Joint::FlangeEdge1] = 30;
        joint.detail[Joint::FlangeEdge2] = 50;
    }
};

TEST_F(SpliceJoint, ExternalPlatesWithFillersOnTheUpperColumn)
{
    // The webs are 10 and 14 thick, so the upper one needs a filler of 2 on each face, from 5 to
    // 7. It is as long as the web plate, from -660 to -510.
    EXPECT_THAT(Draw(Elevation, "line 16"),
                ElementsAre("line 16: (-7, -510) (-7, -660)", "line 16: (-5, -510) (-7, -510)",
                            "line 16: (7, -510) (7, -660)", "line 16: (5, -510) (7, -510)"));
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 4: '260' (-130, -860) (130, -860)", "dimension 4: '400' (130, -860) (130, -460)",
                            "dimension 3: '100' (-80, -610) (-80, -510)"));
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 11: (7, -660) (7, -940)", "line 11: (16, -810) (16, -660)",
                                             "circle 9: (80, -510) r 0", "circle 9: (80, -810) r 0"}));

    // The flanges' outer faces lie at 180 and 200, which calls for fillers of 20. The bolts on one
    // side start at the lower flange's inner face, 200 - 25 = 175, and on the other at the upper
    // one's, 180 - 20 = 160; both end at the plate's outer face, 216.
    EXPECT_THAT(Draw(Plan),
                IsSupersetOf({"polygon 17: (-5, 80) (-5, -80) (-7, -80) (-7, 80)",
                              "polygon 8: (7, 80) (7, -80) (16, -80) (16, 80)",
                              "polygon 17: (-130, 180) (-130, 200) (130, 200) (130, 180)",
                              "polygon 7: (-130, -200) (-130, -216) (130, -216) (130, -200)",
                              "line 14: (80, 175) (80, 216); (80, 175) (80, 216)",
                              "line 14: (80, -160) (80, -216); (80, -160) (80, -216)",
                              "dimension 3: '80' (-16, -40) (-16, 40)", "dimension 4: '160' (-80, -216) (80, -216)"}));

    const auto section = Draw(Side);
    EXPECT_THAT(section, IsSupersetOf({"polygon 17: (420, -660) (420, -460) (400, -460) (400, -660)",
                                       "polygon 7: (800, -460) (800, -860) (816, -860) (816, -460)",
                                       "line 14: (760, -610) (816, -610); (760, -610) (816, -610)",
                                       "line 14: (425, -710) (384, -710); (425, -710) (384, -710)"}));
    // The web's dimensions are the last three units of the section. The plate's width and length
    // are measured on the lower column, the bolt pitch, 110 - 40 = 70, on the upper one.
    EXPECT_THAT(std::vector(section.end() - 3, section.end()),
                ElementsAre("dimension 4: '160' (520, -810) (680, -810)", "dimension 4: '150' (680, -810) (680, -660)",
                            "dimension 4: '70' (640, -620) (640, -550)"));
}

TEST_F(SpliceJoint, FillersOfTheLowerColumnAreHiddenInPlan)
{
    // With the deeper column on top, the fillers belong to the lower one. The plan then shows them
    // as hidden lines rather than as filled polygons.
    std::swap(joint.section1, joint.section2);
    EXPECT_THAT(Draw(Plan, "polygon 17"), IsEmpty());
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 11: (5, 80) (7, 80)", "line 11: (130, 180) (-130, 180)"}));
}

TEST_F(SpliceJoint, SectionAsksTwiceAsMuchOfAGivenLength)
{
    // The elevation takes the length of 190 as given. The section does not and falls back on the
    // 400 that the bolts call for, 200 on each column.
    joint.flangePlate[Joint::ExternalWidth] = 300;
    joint.flangePlate[Joint::ExternalLength] = 190;
    EXPECT_THAT(Draw(All), IsSupersetOf({"dimension 4: '190' (150, -755) (150, -565)",
                                         "polygon 7: (800, -460) (800, -860) (816, -860) (816, -460)"}));

    // At 200 the section accepts the length too, 100 on each side of the joint. The joint moves
    // from -660 to -610, which is the difference between 260 and 210.
    joint.flangePlate[Joint::ExternalLength] = 200; // now the web plates set the columns' height: 210
    EXPECT_THAT(Draw(Side), Contains("polygon 7: (800, -510) (800, -710) (816, -710) (816, -510)"));
}

TEST_F(SpliceJoint, InternalPlatesFollowTheirBoltLines)
{
    joint.flangePlateLayout = FlangePlateLayout::Internal;
    // Each plate follows the line nearest the axis on its own side, -35 and 80; the line at 0
    // belongs to neither. Its inner edge lies FlangeEdge1 = 30 closer to the axis, at -5 and 50,
    // and the width of 110 runs outwards from there.
    joint.flangeIntPositions = {-120, -35, 0, 80, 120};
    joint.flangePlate[Joint::InternalWidth] = 110;
    joint.flangePlate[Joint::InternalLength] = 180;
    // The left plate's inner edge, -35 + 30 = -5, coincides with the face of the upper web, which
    // is 10 thick.
    EXPECT_EQ(Draw(Elevation, "line 12").size(), 11u) << "the upper left plate touches the web";
    EXPECT_THAT(Units(drawer, "dimension 4"),
                ElementsAre("dimension 4: '110' (50, -840) (160, -840)", "dimension 4: '180' (160, -840) (160, -660)"));
    EXPECT_THAT(Draw(Plan),
                IsSupersetOf({"line 11: (50, 175) (50, 160)", "polygon 7: (-5, 160) (-5, 144) (-115, 144) (-115, 160)",
                              "line 14: (80, 144) (80, 200); (80, 144) (80, 200)",
                              "line 14: (80, 144) (80, 180); (80, 144) (80, 180)",
                              "dimension 4: '160' (-80, -211) (80, -211)"}));
    // Inside, it is the lower column that needs the filler: its flange's inner face is 175 from
    // the axis and the upper one's 160, so 15 are filled, from 775 to 760.
    EXPECT_THAT(Draw(Side), IsSupersetOf({"polygon 17: (775, -660) (775, -840) (760, -840) (760, -660)",
                                          "polygon 7: (440, -660) (440, -480) (456, -480) (456, -660)"}));
}

TEST_F(SpliceJoint, InternalPlatesWithoutBoltLinesEndAtTheFlangeTips)
{
    joint.flangePlateLayout = FlangePlateLayout::Internal;
    // One line on one side is not enough to place the plates. Both then run from the end of the
    // lower column's fillet, 14 / 2 + 20 = 27, to its flange tip at 200.
    joint.flangeIntPositions = {80};
    EXPECT_THAT(Draw(Plan, "polygon 7"), IsSupersetOf({"polygon 7: (-27, 160) (-27, 144) (-200, 144) (-200, 160)",
                                                       "polygon 7: (27, 160) (27, 144) (200, 144) (200, 160)"}));

    joint.flangePlateLayout = FlangePlateLayout{2};
    EXPECT_THAT(Draw(All, "polygon 7"), IsEmpty());
}

TEST_F(SpliceJoint, DivisionPlateTurnsTheWebPlatesIntoAngles)
{
    joint.hasDivisionPlate = true;
    joint.webPlate[Joint::AngleToeToBolts] = 35; // the toes lie 86 from the axis, and the joint at y = -680
    // The division plate takes up -670 to -690 and the angles' legs add 9 on each side. Web bolts
    // are measured from those legs, so y = 40 lies at -661 + 40 = -621. The bolts through the
    // plate stand 35 inside the toes, at 51, and clamp 9 + 20 + 9 = 38.
    EXPECT_THAT(Draw(Elevation), IsSupersetOf({"polygon 18: (-200, -690) (-200, -670) (200, -670) (200, -690)",
                                               "line 11: (-16, -661) (-86, -661)", "line 11: (7, -849) (16, -849)",
                                               "line 14: (-16, -621) (16, -621); (-16, -621) (16, -621)",
                                               "line 14: (51, -661) (51, -699); (51, -661) (51, -699)"}));
    EXPECT_THAT(Draw(Plan),
                IsSupersetOf({"polygon 8: (-86, 80) (-86, -80) (-5, -80) (-5, 80)", "circle 9: (-51, 40) r 0"}));
    // Seen from above, the division plate has to come first in the sequence, ahead of the column
    // and the angles.
    EXPECT_THAT(UnitOrder(drawer), StartsWith("polygon 18, polygon 16, line 18 x4, polygon 5, polygon 8 x2, circle 9"));
    EXPECT_THAT(Draw(Side),
                IsSupersetOf({"polygon 8: (520, -670) (520, -511) (680, -511) (680, -670)",
                              "line 8: (520, -699) (680, -699)", "dimension 4: '150' (680, -849) (680, -699)",
                              "line 14: (640, -699) (640, -661); (640, -699) (640, -661)"}));
}

} // namespace
