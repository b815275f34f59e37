// The strut-and-tie frame corner.

#include "graphics/recording.h"
#include "support/fake_desktop.h"
#include "support/units.h"
#include "zyrdrawbase/section/zyrdrawbase_stmdraw_corner.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

using Corner = ZYRDRAW_STM_CORNER;

// The filled outline and its edge lines open the pictures whose order is checked; a picture of
// just these two means that the model was left out.
const std::string kOutline = "polygon 15, line 4";

/// Both members 600 deep, all covers 50.
Corner SquareCorner()
{
    // Fields not named here are zero or their defaults, so there is no haunch. The lever arm is
    // 600 - 50 - 50 = 500 both ways, and the moment gives a tie force of 617280 / 500 = 1234.56.
    return {.cornerBars = {{L"D22", 4}},
            .horzDepth = 600,
            .vertDepth = 600,
            .vertOuterCover = 50,
            .vertInnerCover = 50,
            .horzOuterCover = 50,
            .horzInnerCover = 50,
            .moment = 617'280,
            .forceAB = 1000,
            .forceAC = 123'456,
            .forceBD = -3000,
            .forceCD = 4000};
}

// Derives from the drawer to reach its nodes, validity flag and single drawing steps. Tests use it
// in two ways: they draw a whole view from the corner, or place nodes by hand and call one strut
// step.
class StmCorner : public testing::Test, protected CZyrDrawBase_STMDraw_Corner {
protected:
    std::vector<std::string> Picture(int mode, const std::string& prefix = "", bool numeric = false)
    {
        Draw_Section_Corner(&dc, corner, mode, numeric, false);
        return Units(*this, prefix);
    }

    std::string Order(int mode, bool showModel = false)
    {
        Draw_Section_Corner(&dc, corner, mode, false, showModel);
        return UnitOrder(*this);
    }

    /// A, B, C and D.
    std::string Nodes()
    {
        // The nodes are read back from the circles of a drawn model view, so this draws a picture
        // and replaces the last one. %g keeps six significant digits, which turns 1183.333 into
        // 1183.33.
        Picture(ModelView);
        std::string text;
        for (const T_ZYR_CIRCLE_R& node : Records<UnitKind::Circle>(*this))
            text += ToUtf8(Format(L"(%g %g)", node.centre.x, node.centre.y));
        return text;
    }

    /// Empties the model and puts the nodes where a test needs them.
    void SetNodes(const T_ZYR_POINT& a, const T_ZYR_POINT& b, const T_ZYR_POINT& c, const T_ZYR_POINT& d)
    {
        // The order matters: GetData computes nodes from the corner and would overwrite the ones
        // set by hand, so they are assigned last. The strut steps called afterwards then add to an
        // empty model.
        BeginPicture(&dc);
        GetData(corner, StrutView);
        std::tie(points.a, points.b, points.c, points.d) = std::tie(a, b, c, d);
    }

    RecordingDC dc;
    Corner corner = SquareCorner();
};

TEST_F(StmCorner, OutlineHasAHaunchOnlyWithBothLegs)
{
    // A width without a height is ignored: the members still meet at (600, 600), and the total
    // stays 1200 both ways. Once the height is 200 as well, the totals grow by the legs to 1500
    // and 1400.
    corner.haunchWidth = 300;
    EXPECT_THAT(Picture(OutlineView),
                ElementsAre("polygon 15: (0, 0) (0, 1200) (1200, 1200) (1200, 1260) (1200, 960) (1140, 960) "
                            "(1260, 840) (1200, 840) (1200, 540) (1200, 600) (600, 600) (600, 0) (660, 0) (360, 0) "
                            "(360, -60) (240, 60) (240, 0) (-60, 0)",
                            "line 4: (0, 0) (0, 1200); (0, 1200) (1200, 1200); (1200, 600) (600, 600); "
                            "(600, 600) (600, 0)"));
    corner.haunchHeight = 200;
    EXPECT_THAT(Picture(OutlineView, "line"),
                ElementsAre("line 4: (0, 0) (0, 1400); (0, 1400) (1500, 1400); (1500, 800) (900, 800); "
                            "(900, 800) (600, 600); (600, 600) (600, 0)"));
}

TEST_F(StmCorner, PlacesTheNodesOfEachModel)
{
    // The types are plain ints so that values outside the enumerations can be tried. Type 7 gives
    // a closing corner the same nodes as type 0, but leaves an opening corner with nodes at zero.
    // For an opening corner 600 deep at 45 degrees, the bars at 50 and 550 and at 650 and 1150 put
    // the nodes at the midpoints, 300 and 900.
    const struct {
        int momentType, angleType;
        double horzDepth, haunchHeight, haunchWidth;
        const char* nodes;
    } cases[] = {
        {0, 0, 600, 0, 0, "(50 770)(550 670)(430 1150)(530 650)"},
        {0, 0, 800, 0, 0, "(50 1137.5)(550 887.5)(600 1550)(500 850)"},
        {0, 7, 800, 0, 0, "(50 1137.5)(550 887.5)(600 1550)(500 850)"},
        {0, 0, 600, 200, 400, "(50 985)(550 685)(780 1350)(880 850)"},
        {0, 1, 600, 200, 400, "(50 890)(550 690)(510 1350)(710 850)"},
        {0, 1, 600, 400, 200, "(50 1090)(550 890)(510 1550)(710 1050)"},
        {1, 0, 800, 0, 0, "(50 1183.33)(300 850)(287.5 1550)(550 1200)"},
        {1, 1, 600, 0, 0, "(50 900)(300 650)(300 1150)(550 900)"},
        {1, 1, 800, 0, 0, "(50 1150)(350 850)(250 1550)(550 1250)"},
        {1, 1, 300, 0, 0, "(50 500)(200 350)(375 550)(550 375)"},
        {1, 7, 600, 0, 0, "(0 0)(0 0)(0 0)(0 0)"},
    };
    for (const auto& row : cases) {
        // Braces accept an int here because the enumeration has a fixed underlying type. Each row
        // sets the five inputs anew, so no row depends on the one before.
        corner.momentType = Corner::MomentType{row.momentType};
        corner.strutAngleType = Corner::StrutAngleType{row.angleType};
        corner.horzDepth = row.horzDepth;
        corner.haunchHeight = row.haunchHeight;
        corner.haunchWidth = row.haunchWidth;
        EXPECT_EQ(Nodes(), row.nodes);
    }
}

TEST_F(StmCorner, AFailedModelIsReportedAndKeepsNoEarlierNodes)
{
    // Collects the messages that the drawer shows; it has to live as long as pictures are drawn in
    // this test.
    const FakeDesktop desktop;
    corner.momentType = Corner::Opening;
    corner.strutAngleType = Corner::At45Degrees;
    Picture(ModelView);
    EXPECT_THAT(desktop.messages, IsEmpty());

    // A and B can still be placed: the bars at 300 and 550 give B at 425, and 45 degrees put A 125
    // above 650. The model then fails, and C and D must read zero instead of keeping the values of
    // the good picture before.
    corner.vertOuterCover = 300;
    EXPECT_EQ(Nodes(), "(300 775)(425 650)(0 0)(0 0)");
    corner.vertOuterCover = 50;
    corner.horzOuterCover = 300;
    EXPECT_EQ(Nodes(), "(0 0)(0 0)(0 0)(0 0)");
    // One message for each failed picture, and none from the good one.
    EXPECT_THAT(desktop.messages, ElementsAre(L"스트럿 타이를 형성할 수 없음", L"스트럿 타이를 형성할 수 없음"));

    // After a failure no strut zones are drawn, while the rebar view keeps the outline and the
    // main bars, which do not need the nodes.
    EXPECT_THAT(Picture(StrutView, "polygon 21"), IsEmpty());
    EXPECT_EQ(Order(RebarView), kOutline + ", line 7, polyline 7");
}

TEST_F(StmCorner, ViewsDependOnTheModelsValidity)
{
    const std::string lines = ", line 7, line 11", loads = ", arrow 18, text 6", nodes = ", circle 7, text 6",
                      forces = ", dimension 19, dimension 17";
    // The zones come first, so that bars, loads, nodes and force figures are drawn over them.
    EXPECT_EQ(Order(StrutView), kOutline + ", polygon 21 x3" + lines + loads + nodes + forces);
    EXPECT_EQ(Order(OutlineView, true), kOutline + lines + nodes);

    // 600 against 300 is a ratio of 2, which makes the model invalid. The views in the loop then
    // fall back to the outline, but for a closing corner the small model and force views still
    // draw their model.
    corner.vertDepth = 300;
    for (const int mode : {2, 3, 4, 7, 8, 9})
        EXPECT_EQ(Order(mode), kOutline) << mode;
    EXPECT_EQ(Order(SmallModelView), kOutline + lines +
                                         ", dimension 2, dimension 4, dimension 2, dimension 4, dimension 2, "
                                         "dimension 4, line 7" +
                                         loads + nodes);
    EXPECT_EQ(Order(ForceView), kOutline + lines + loads + forces + nodes);
    // An opening corner has no such exception: the same invalid proportions leave the force view
    // with the outline.
    corner.momentType = Corner::Opening;
    EXPECT_EQ(Order(ForceView), kOutline);
    // A moment type that is neither closing nor opening has no model, even when one is asked for.
    corner.momentType = Corner::MomentType{2};
    EXPECT_EQ(Order(ModelView, true), kOutline);
}

TEST_F(StmCorner, ChecksProportionsAndSizes)
{
    // The rows sit on and just beyond the limits. Depths of 400 and 900 against 600 pass and 399
    // and 901 fail, so the ratio may run from 2/3 to 3/2. Haunch heights of 100 and 900 against a
    // width of 300 pass, and 99 and 901 fail. In the last row the covers use up the depth: 600 -
    // 50 - 550 = 0.
    const struct {
        double horzDepth, haunchHeight, cover;
        bool valid;
    } cases[] = {{900, 900, 50, true},  {400, 100, 50, true}, {901, 0, 50, false}, {399, 0, 50, false},
                 {600, 901, 50, false}, {600, 99, 50, false}, {600, 0, 550, false}};
    corner.haunchWidth = 300;
    for (const auto& row : cases) {
        corner.horzDepth = row.horzDepth;
        corner.haunchHeight = row.haunchHeight;
        corner.vertInnerCover = row.cover;
        Picture(OutlineView);
        EXPECT_EQ(modelValid, row.valid) << row.horzDepth << " " << row.haunchHeight;
    }
    // The loop ends on the row without a lever arm, and the tie force must then be 0 and not the
    // result of a division by zero.
    EXPECT_EQ(tieForce, 0);

    // A negative depth stops the drawing altogether, with not even an outline. The depth is
    // written back to the corner as 0, while the negative cover is left as it was.
    corner.vertDepth = corner.horzInnerCover = -1;
    EXPECT_THAT(Picture(ModelView), IsEmpty());
    EXPECT_EQ(corner.vertDepth, 0);
    EXPECT_EQ(corner.horzInnerCover, -1);
}

TEST_F(StmCorner, ClosingModelWithItsDiagonalAndLoads)
{
    // The marks on the diagonal follow from R, which spans 600 each way: 0.4 * 600 = 240 leads
    // from -600 to -360, a further 300 to -60, and the last 60 to 0. In a closing corner the outer
    // bars carry T and the inner ones C.
    EXPECT_THAT(Picture(ModelView),
                IsSupersetOf({"line 7: (50, 0) (50, 770); (50, 770) (430, 1150); (430, 1150) (1200, 1150)",
                              "line 11: (550, 0) (550, 670); (550, 670) (50, 770); (550, 670) (530, 650); "
                              "(530, 650) (430, 1150); (530, 650) (1200, 650)",
                              "dimension 2: 'Hh' (1440, 600) (1440, 1200)",
                              "dimension 4: 'h2' (1440, 600) (1440, 650); 'h1' (1440, 1150) (1440, 1200)",
                              "dimension 2: 'Hv' (0, -240) (600, -240)",
                              "dimension 4: 'v1' (0, -240) (50, -240); 'v2' (550, -240) (600, -240)",
                              "dimension 2: 'R' (-600, 600) (0, 0)",
                              "dimension 4: '0.4R' (-600, 600) (-360, 360); '0.5R' (-360, 360) (-60, 60); "
                              "'0.1R' (-60, 60) (0, 0)",
                              "line 7: (0, 1200) (-600, 600); (0, 720) (-360, 360); (0, 120) (-60, 60)",
                              "arrow 18: (1500, 1150) (1230, 1150); (1230, 650) (1500, 650); (50, -300) (50, -30); "
                              "(550, -30) (550, -300)",
                              "text 6: 'T' (1350, 1000); 'C' (1350, 500); 'T' (110, -270); 'C' (610, -270)",
                              "text 6: 'A' (50, 800); 'B' (550, 700); 'C' (430, 1180); 'D' (530, 680)"}));
}

TEST_F(StmCorner, OpeningModelWithAHaunchAndFiguresInMetres)
{
    // Unit 2 affects the figures and not the coordinates: a cover of 50 reads 0.05 but is still
    // drawn 50 long. R stays a symbol even when figures are asked for.
    Set_Canvas({.dimLenUnit = 2});
    corner.momentType = Corner::Opening;
    corner.haunchHeight = 400;
    corner.haunchWidth = 200; // the cross line passes the haunch's upper end, (800, 1000)
    // T and C have changed places against the closing model, and the load arrows point the other
    // way.
    EXPECT_THAT(Picture(ModelView, "", true),
                IsSupersetOf({"line 7: (300, 1050) (50, 1300); (550, 1300) (300, 1550); (300, 1050) (1400, 1050); "
                              "(550, 1300) (550, 0)",
                              "line 11: (50, 0) (50, 1300); (50, 1300) (300, 1550); (300, 1550) (1400, 1550); "
                              "(300, 1050) (550, 1300)",
                              "dimension 4: '0.05' (1640, 1000) (1640, 1050); '0.05' (1640, 1550) (1640, 1600); "
                              "'0.4' (800, 600) (800, 1000)",
                              "dimension 4: '0.05' (0, -240) (50, -240); '0.05' (550, -240) (600, -240); "
                              "'0.2' (600, 600) (800, 600)",
                              "dimension 2: 'R' (-700, 900) (0, 200)", "line 7: (-35, 1565) (-735, 865)",
                              "arrow 18: (1430, 1550) (1700, 1550); (1700, 1050) (1430, 1050); (50, -30) (50, -300); "
                              "(550, -300) (550, -30)",
                              "text 6: 'C' (1550, 1400); 'T' (1550, 900); 'C' (110, -270); 'T' (610, -270)"}));
}

TEST_F(StmCorner, ForcesAreNewtonsOrKilonewtonsByView)
{
    corner.horzDepth = 700; // the shorter lever arm, 500, gives the tie force
    // 617280 / 500 = 1234.56, shown in newtons with one decimal. The longer arm of 700 - 100 = 600
    // would give 1028.8.
    EXPECT_THAT(Picture(StrutView, "text 6: '1"),
                ElementsAre("text 6: '1234.6' (1725, 1365); '1234.6' (1725, 630); '1234.6' (50, -490); "
                            "'1234.6' (550, -490)"));
    EXPECT_EQ(Records<UnitKind::Dimension>(*this, 19).at(0).text, L"123456.0");

    corner.horzDepth = 600;
    corner.momentType = Corner::Opening;
    // This view shows kilonewtons: the loads carry their unit and further decimals, while the
    // member forces are rounded to one, as 123456 to 123.5.
    EXPECT_THAT(Picture(LargeStrutView),
                IsSupersetOf({"text 6: '1.23456kN' (1710, 1170); '1.23456kN' (1710, 540); '1.23456kN' (50, -420); "
                              "'1.23456kN' (550, -420)",
                              "dimension 19: '123.5' (50, 900) (300, 1150); '4.0' (300, 1150) (550, 900)",
                              "dimension 17: '1.0' (50, 900) (300, 650); '-3.0' (300, 650) (550, 900)"}));
}

// The struts of these tests lie along right triangles of 3-4-5 and 7-24-25.

TEST_F(StmCorner, ClosingZonesAreCutByTheBarsAndTheChord)
{
    SetNodes({100, 1000}, {500, 700}, {500, 1300}, {788, 916});
    // AB falls 3 in 4, so half its width, 48, puts the corners at B 28.8 across and 38.4 up or
    // down. At A the lower edge runs on to the bar at x = 100, which it meets 48 / 0.8 = 60 below
    // the node. The upper edge ends on the chord from A to C, at (140, 1030).
    DrawStrutArea_Close2({.widthStrutAB = 96, .widthStrutBD = 100, .widthStrutCD = 96});
    EXPECT_THAT(Units(*this),
                ElementsAre("polygon 21: (100, 1000) (100, 940) (471.2, 661.6) (528.8, 738.4) (140, 1030)",
                            "polygon 21: (500, 1300) (461.6, 1271.2) (749.6, 887.2) (826.4, 944.8) (560, 1300)",
                            "polygon 21: (530, 660) (818, 876) (758, 956) (470, 740)"));

    // Here the chord from A to C rises 4 in 3 and is steeper than AB, so it cuts that zone at
    // (160, 1080) and the zone of CD at (340, 1320). BD has no width, and its polygon is drawn but
    // not checked.
    SetNodes({100, 1000}, {500, 1300}, {400, 1400}, {330, 1160});
    DrawStrutArea_Close2({.widthStrutAB = 56, .widthStrutCD = 70.4});
    EXPECT_THAT(Units(*this),
                ElementsAre("polygon 21: (160, 1080) (100, 1000) (100, 965) (500, 1265) (500, 1300) (483.2, 1322.4)",
                            "polygon 21: (330, 1160) (366.667, 1160) (433.792, 1390.144) (400, 1400) (340, 1320) "
                            "(296.208, 1169.856)",
                            testing::_));
}

TEST_F(StmCorner, OnlyTheInnerOpeningZoneIsLimited)
{
    SetNodes({30, 500}, {-400, 500}, {430, 800}, {0, 800}); // A lies 30 from the line through D and the origin
    // AC keeps its full width, 50 to each side. BD is held to 30 to each side, the distance of A,
    // so its ends are 36 across and 48 up: a zone 60 wide instead of 100.
    DrawStrutArea_Open2({.widthStrutBD = 100, .widthStrutAC = 100});
    EXPECT_THAT(Units(*this), ElementsAre("polygon 21: (0, 540) (60, 460) (460, 760) (400, 840)",
                                          "polygon 21: (-418, 524) (-382, 476) (18, 776) (-18, 824)"));
}

TEST_F(StmCorner, ZonesAsEdgeLinesWithTheirWidths)
{
    // Half of this width is 20 * sqrt(2), which at 45 degrees is 20 across and 20 up, so the
    // corners lie on whole numbers: (50, 900) gives (30, 920) and (70, 880).
    const double width = 40 * std::numbers::sqrt2;
    const Corner widths{.widthStrutAB = width, .widthStrutBD = width, .widthStrutCD = width, .widthStrutAC = width};
    SetNodes({50, 900}, {300, 650}, {300, 1150}, {550, 900});
    DrawStrutArea_Open(widths);
    EXPECT_THAT(Units(*this),
                ElementsAre("dimension 1: '56.5685' (275, 1165) (315, 1125)",
                            "line 7: (30, 920) (280, 1170); (280, 1170) (320, 1130); (320, 1130) (70, 880); "
                            "(70, 880) (30, 920)",
                            "dimension 3: '56.5685' (525, 915) (565, 875)",
                            "line 7: (280, 670) (530, 920); (530, 920) (570, 880); (570, 880) (320, 630); "
                            "(320, 630) (280, 670)"));

    // Removing the drawn units leaves the nodes in place, so the closing step can use them again.
    RemoveDrawData();
    DrawStrutArea_Close(widths);
    EXPECT_THAT(Units(*this),
                ElementsAre("dimension 1: '56.5685' (35, 875) (75, 915)", testing::_, testing::_,
                            "line 7: (50, 860) (300, 610); (300, 610) (590, 900); (340, 1150) (590, 900)",
                            "line 7: (70, 920) (300, 690); (300, 690) (510, 900); (510, 900) (280, 1130)"));
}

TEST_F(StmCorner, PlumbStrutKeepsItsZoneButLosesItsDimension)
{
    // BD has no length and thus no direction, and neither step draws it. AC is upright: its zone
    // is drawn 20 to each side of x = 100, but the edge-line step leaves out the dimension it
    // gives to sloping struts.
    SetNodes({100, 700}, {500, 700}, {100, 1100}, {500, 700}); // B and D coincide
    const Corner widths{.widthStrutBD = 40, .widthStrutAC = 40};
    // The model is not emptied between the two steps, so the list holds the units of both in this
    // order.
    DrawStrutArea_Open2(widths);
    DrawStrutArea_Open(widths);
    EXPECT_THAT(Units(*this),
                ElementsAre("polygon 21: (80, 700) (120, 700) (120, 1100) (80, 1100)",
                            "line 7: (80, 700) (80, 1120); (80, 1120) (120, 1080); (120, 1080) (120, 700); "
                            "(120, 700) (80, 700)"));
}

TEST_F(StmCorner, ClosingBarsAndTheirLabels)
{
    // The rebar view divides R at 0.4 only, where the model view marks 0.1R as well. A row with a
    // count is labelled by count and name.
    EXPECT_THAT(Picture(RebarView),
                ElementsAre(testing::_, testing::_, "dimension 2: 'R' (-600, 600) (0, 0)",
                            "dimension 4: '0.4R' (-600, 600) (-360, 360); '0.6R' (-360, 360) (0, 0)",
                            "line 7: (0, 1200) (-600, 600); (0, 720) (-360, 360)",
                            "line 7: (550, 1150) (550, 0); (50, 650) (1200, 650)",
                            "polyline 7: (50, 0) (50, 900, -60) (300, 1150) (1200, 1150)",
                            "line 4: (50, 170) (50, 770); (50, 770) (430, 1150); (430, 1150) (1030, 1150)",
                            "leader 20: '4-D22' (240, 960) (240, 1260) (540, 1260)"));

    // A row without a count is labelled by its spacing, with the decimals cut off and not rounded:
    // 150.7 becomes 150.
    corner.cornerBars[1] = {L"D16", 0, 150.7};
    EXPECT_THAT(Picture(OtherRebarView).back(),
                "leader 20: 'D16 @ 150' (180.355, 758.934) (180.355, 1380) (480.355, 1380)");
    // The second row lies 100 inside the first, measured square to the bars. Along the edges that
    // is 100 * sqrt(2) = 141.421: 770 - 141.421 = 628.579 and 430 + 141.421 = 571.421.
    EXPECT_THAT(Units(*this, "line 4").back(), testing::EndsWith("; (50, 628.579) (571.421, 1150)"));
}

TEST_F(StmCorner, DiagonalOfTheRebarViewStopsBeyondTheCutEnd)
{
    corner.vertDepth = 800;
    corner.strutAngleType = Corner::At45Degrees; // from (700, 500) the cross line meets the cut end at x = 200
    // Both views give R the same length, 700 each way, but the rebar view moves the dimension by
    // 150 across and up, along the cross line.
    EXPECT_THAT(Picture(RebarView), IsSupersetOf({"dimension 2: 'R' (-550, 650) (150, -50)",
                                                  "line 7: (0, 1200) (-605, 595); (0, 640) (-325, 315)"}));
    EXPECT_THAT(Picture(ModelView), testing::Contains("dimension 2: 'R' (-700, 500) (0, -200)"));
}

TEST_F(StmCorner, OpeningFansKeepTheirSpacingInAnyDisplayUnit)
{
    Set_Canvas({.dimLenUnit = 2});
    corner.momentType = Corner::Opening;
    corner.openingBarName = L"D16";
    corner.openingBarCount = 4;
    // Fan bars lie at 45 degrees, so this spacing, measured square to them, moves a bar by 50
    // along the edge, from 800 to 850.
    corner.openingBarSpacing = 25 * std::numbers::sqrt2;
    // The fans start with the middle bar and then alternate sides: 800, 850, 750, 900. Four bars
    // have three gaps, hence 3@35, where 35 is 35.355 without its decimals. Spacing and label both
    // ignore the metres chosen for dimensions.
    EXPECT_THAT(Picture(RebarView),
                IsSupersetOf({"line 4: (800, 650) (300, 1150); (850, 650) (350, 1150); (750, 650) (250, 1150); "
                              "(900, 650) (400, 1150)",
                              "line 4: (550, 400) (50, 900); (550, 450) (50, 950); (550, 350) (50, 850); "
                              "(550, 500) (50, 1000)",
                              "leader 20: 'D16  3@35' (175, 725) (770, 1320) (1070, 1320)"}));
    corner.openingBarCount = 0;
    EXPECT_EQ(Picture(RebarView).back(), "leader 20: 'D16  -1@35' (175, 775) (720, 1320) (1020, 1320)");
}

} // namespace
