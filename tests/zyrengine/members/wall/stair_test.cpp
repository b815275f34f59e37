// The stair drawer.

#include "zyrdrawbase/members/wall/zyrdrawbase_stairdraw.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

namespace {

// Checks the stair drawer for concrete stairs, for the force diagrams of a stair model and for
// steel stairs with two flights. The fixtures build on each other: Stair sets the canvas and a
// reinforced concrete stair, StairModel adds nodes, beams and forces to it, and SteelStair adds
// members and plates. Section and plan share one coordinate system, the plan lying below the
// section, and each Draw replaces the records. This type makes some protected parts of the drawer
// public, so that tests can call a single step or read the result scale.
struct OpenStairDraw : CZyrDrawBase_StairDraw {
    using CZyrDrawBase_StairDraw::AdjustValueArray;
    using CZyrDrawBase_StairDraw::Draw_Stair_Leader_SectEndBar;
    using CZyrDrawBase_StairDraw::Draw_Stair_SectShape;
    using CZyrDrawBase_StairDraw::DrawEllipsis;
    using CZyrDrawBase_StairDraw::m_bLabel;
    using CZyrDrawBase_StairDraw::m_bLabelName;
    using CZyrDrawBase_StairDraw::m_dResultScale;
};

/// The flight rises 3 in 4. The stations are 0, 1200, 4800 and 6000; the plan lies between -3800 and -6200.
class Stair : public testing::Test {
protected:
    // The canvas size enters the results: it sets the paper scale, the hatch spacing and the
    // greatest number of bars in a row.
    Stair() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 1000}}); }

    void Draw(bool compact = false) { drawer.Draw_Stair(&dc, stair, compact); }

    OpenStairDraw drawer;
    RecordingDC dc;
    // Each arRebar row names the top and bottom main bars, then the top and bottom cross bars with
    // their spacings. The rows belong to the lower landing, the upper landing and the flight, in
    // that order.
    ZYRDRAW_STAIR stair{.nBarRadius = 10,
                        .dLandingThick = 200,
                        .dWaistThick = 180,
                        .dCover = 30,
                        .dWallThick = 200,
                        .dLanding1 = 1200,
                        .dLanding2 = 1200,
                        .dRun = 3600,
                        .dHeight = 2700,
                        .dWidth = 2400,
                        .dLeaderUnit = 100,
                        .arRebar = {{L"LT", L"LB", L"lt", 400, L"lb", 200},
                                    {L"UT", L"UB", L"ut", 250, L"ub", 400},
                                    {L"FT", L"FB", L"ft", 1250, L"fb", 100}},
                        .EndRebar = {true, 4, 40, L"D16"}};
};

TEST_F(Stair, CompactPictureHasFrameSectionAndPlanButNoLabels)
{
    Draw(true);
    EXPECT_EQ(UnitOrder(drawer), "line 2, dimension 3, dimension 5, dimension 4, polygon 23, polygon 22, line 2, "
                                 "circle 21 x7, line 1, polygon 6 x4, line 3, line 4, line 3, line 4, line 3, line 4, "
                                 "line 3, line 4");
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 3: '2700' (0, -2700) (0, 0); '2400' (0, -6200) (0, -3800)",
                            "dimension 5: '1200' (0, -5000) (0, -3800); '1200' (0, -6200) (0, -5000)",
                            "dimension 4: '1200' (0, -6200) (1200, -6200); '3600' (1200, -6200) (4800, -6200); "
                            "'1200' (4800, -6200) (6000, -6200)"));
    // From 300 above the upper floor to 300 below the plan, in 90 % of the canvas.
    EXPECT_NEAR(drawer.m_paperFormat.scaleY, 6800.0 / 900, 0.01);
}

TEST_F(Stair, OutlineHasNineStepsAndASoffitSquareToTheSlope)
{
    Draw();
    // The soffit lies 180 / 0.8 = 225 below the pitch line, so it meets the undersides 25 / 0.75 right of the kinks.
    EXPECT_THAT(Units(drawer, "polygon 23").at(0),
                AllOf(StartsWith("polygon 23: (6000, 0) (4400, 0) (4400, -300) (4000, -300)"),
                      EndsWith("(1200, -2400) (1200, -2700) (0, -2700) (0, -2900) (1233.333, -2900) (4833.333, -200) "
                               "(6000, -200)")));
    // The bars keep 30 from the landing faces. In the flight the upper bar lies 30 straight below
    // the pitch line and the lower one (180 - 60) / 0.8 = 150 below the upper, which meets the
    // landing bar at x 1213.333.
    EXPECT_THAT(Units(drawer, "polygon 22"),
                ElementsAre("polygon 22: (5970, -30) (4800, -30) (1200, -2730) (30, -2730) (30, -2870) "
                            "(1213.333, -2870) (4813.333, -170) (5970, -170)"));
    // The pitch line runs on by 240 in plan and 180 in height past both ends of the flight.
    EXPECT_EQ(Units(drawer, "line 2:").at(1), "line 2: (5040, 180) (960, -2880)");

    // Without a rise there is no pitch line, and the soffit lies at the plain waist thickness of
    // 180.
    stair.dHeight = 0;
    Draw();
    EXPECT_THAT(Units(drawer, "line 2:"), SizeIs(1));
    EXPECT_THAT(Units(drawer, "polygon 23").at(0), EndsWith("(0, -200) (4800, -180) (4800, -180) (6000, -200)"));
}

TEST_F(Stair, SectionBarsKeepClearOfTheJunctionsAndAreLabelled)
{
    Draw();
    const auto dots = Units(drawer, "circle 21");
    // Must hold before the indexing below, so it ends the test instead of only reporting.
    ASSERT_THAT(dots, SizeIs(7));
    // The four end bars form a pair near the top and a pair near the bottom face, 60 apart.
    EXPECT_EQ(dots[0], "circle 21: (1190, -2740) r 10; (1190, -2860) r 10; (1130, -2740) r 10; (1130, -2860) r 10");
    // A landing row starts 40 from the free end and advances by its spacing, here 400, while it
    // stays on the landing.
    EXPECT_EQ(dots[1], "circle 21: (40, -2740) r 10; (440, -2740) r 10; (840, -2740) r 10");
    EXPECT_EQ(dots[5], "circle 21: (5960, -160) r 10; (5560, -160) r 10; (5160, -160) r 10");
    // The flight row starts at the middle and runs both ways, so the middle pair is recorded
    // twice. 1250 along the slope is 1000 across and 750 in height.
    EXPECT_EQ(dots[6], "circle 21: (3000, -1390) r 10; (3060, -1470) r 10; (4000, -640) r 10; (4060, -720) r 10; "
                       "(3000, -1390) r 10; (3060, -1470) r 10; (2000, -2140) r 10; (2060, -2220) r 10");
    EXPECT_EQ(Units(drawer, "polygon 11").at(0), "polygon 11: (1200, -2685) (1120, -2685, 4.47) (1105, -2700) "
                                                 "(1105, -2900, 4.47) (1120, -2915) (1200, -2915, 4.47) "
                                                 "(1215, -2900) (1215, -2700, 4.47)");
    // The marked bars of 3, 5 and 6 fit the zero-based index n / 2 - 1: 0, 1 and 2.
    EXPECT_THAT(Units(drawer, "leader"),
                IsSupersetOf({"leader 1: '4-D16' (1160, -2915) (1160, -3030) (1252, -3030)",
                              "leader 1: 'lt' (40, -2720) (40, -2590) (170, -2590)",   // of 3 bars the first
                              "leader 1: 'ut' (5710, -20) (5710, 110) (5840, 110)",    // of 5 the second
                              "leader 1: 'lb' (440, -2880) (440, -3010) (570, -3010)", // of 6 the third
                              "leader 2: 'UB' (5280, -170) (5280, -500) (5544, -500)",
                              "leader 1: 'fb' (3072, -1486) (3174, -1622) (3310, -1520)",
                              "leader 2: 'FT' (1920, -2190) (1662.6, -1846.8) (1937.16, -1640.88)"}));
}

TEST_F(Stair, RowsEndAndCountsKeepAllTheirDigits)
{
    // The canvas's width and height, 2000 units, show a row of 1001 apart: a spacing of 0 gives no more.
    stair.arRebar[0].dCrossTopSpacing = 0;
    Draw();
    // Records counts single circles, unlike Units, which joins them. Only the first landing's top
    // row, 3 bars before, grows to 1001; the other terms are the two junctions with 4 each and the
    // rows of 6, 5, 3 and 8.
    EXPECT_THAT(Records<UnitKind::Circle>(drawer, 21), SizeIs(1001 + 4 + 6 + 4 + 5 + 3 + 8));

    // Needs more than 32 bits. The label must show the count in full although only 1001 bars per
    // row are drawn.
    stair.EndRebar.nCount = 10'000'000'000;
    Draw();
    EXPECT_THAT(Units(drawer, "leader"),
                IsSupersetOf({HasSubstr("'10000000000-D16'"), HasSubstr("'5000000000-D16(T/B)'")}));
    // The colon keeps the filter from matching longer unit headings. Pieces are joined by
    // semicolons, so their number is one more than the semicolons.
    const std::string lowerJunction = Units(drawer, "circle 21:").at(0);
    EXPECT_EQ(std::ranges::count(lowerJunction, ';') + 1, 2 * 1001) << "a top and a bottom row";
    // Guards the loop below, which would pass without checking anything if there were no such
    // unit.
    EXPECT_THAT(Units(drawer, "line 5:"), Contains(StartsWith("line 5:")));
    for (const std::string& bars : Units(drawer, "line 5:"))
        EXPECT_EQ(std::ranges::count(bars, ';') + 1, 1001);
}

TEST_F(Stair, PlanShowsEachBarSetWithItsMarkAndExtent)
{
    Draw();
    // The two lines of the flight end 30 short of the plan's middle at -5000, one in each half.
    EXPECT_THAT(Units(drawer, "line 3:"),
                ElementsAre("line 3: (600, -3800) (600, -6200)", "line 3: (5220, -3800) (5220, -6200)",
                            "line 3: (3720, -3800) (3720, -4970); (2280, -5030) (2280, -6200)",
                            "line 3: (0, -5720) (6000, -5720)"));
    // Of the 4 end bars 2 lie in each face, 60 apart. Top and bottom coincide in plan, so two
    // lines are seen and the label reads 2-D16(T/B).
    EXPECT_THAT(Units(drawer, "line 5:"),
                ElementsAre("line 5: (1200, -3800) (1200, -6200); (1140, -3800) (1140, -6200)",
                            "line 5: (4800, -3800) (4800, -6200); (4860, -3800) (4860, -6200)"));
    // The arrows start at the two tips of the rounded mark and end at 0 and 1200, the extent of
    // the landing's bars.
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"polygon 11: (525, -5525, -22.35) (600, -5450) (780, -5450, -22.35) (855, -5525, -22.35) "
                              "(780, -5600) (600, -5600, -22.35)",
                              "arrow 12: (525, -5525) (0, -5525)", "arrow 12: (855, -5525) (1200, -5525)",
                              "polygon 11: (315, -5645, 22.35) (240, -5720) (240, -5900, 22.35) (315, -5975, 22.35) "
                              "(390, -5900) (390, -5720, 22.35)",
                              "leader 1: 'lt' (525, -5240) (365, -5240) (365, -5080)",
                              "leader 1: 'FB' (3600, -5975) (3600, -6135) (3760, -6135)",
                              "leader 1: '2-D16(T/B)' (1275, -5208.333) (1435, -5208.333) (1435, -5048.333)"}));
}

TEST_F(Stair, EndSupportsFollowTheirTypesAndStopAtAnUnknownOne)
{
    stair.nSupportType = StairSupport::Ends;
    stair.nLeftEndType = StairEnd::Fixed;
    stair.nRightEndType = StairEnd::Roller;
    Draw();
    // The supports lie outside the stair and are as wide as the wall thickness, 200.
    EXPECT_THAT(Units(drawer), IsSupersetOf({"polygon 7: (0, -3800) (0, -6200) (-200, -6200) (-200, -3800)",
                                             "polygon 8: (6000, -3800) (6000, -6200) (6200, -6200) (6200, -3800)"}));
    // The left end comes first; a type without a picture there also keeps the right support from
    // being drawn.
    stair.nLeftEndType = StairEnd::None;
    Draw();
    EXPECT_THAT(Units(drawer, "polygon 8"), IsEmpty());
}

TEST_F(Stair, UnknownViewIsTheConcreteStairAndNeedsThreeBarSets)
{
    // An unknown view falls back to the concrete section even with bSteel set.
    stair.nDrawType = StairView{3};
    stair.bSteel = true;
    Draw();
    EXPECT_THAT(Units(drawer, "polygon 22"), SizeIs(1));
    // The concrete picture reads three bar sets by position, so two are refused with an exception.
    stair.arRebar.RemoveAt(2);
    EXPECT_THROW(Draw(), CInvalidArgException);
}

TEST_F(Stair, HatchSpacingFollowsTheCanvasScaleWithinBounds)
{
    // Without landings the run alone gives the width of the stair.
    stair.dLanding1 = stair.dLanding2 = 0;
    // A run of 0 gives the same 50 as 1000, while a nearly vanishing run must stop at INT_MAX,
    // since the spacing is an int and a larger value could not be converted to it.
    for (const auto& [run, spacing] : {std::pair{6000.0, 10}, {1000.0, 50}, {0.0, 50}, {1e-9, INT_MAX}}) {
        stair.dRun = run;
        Draw();
        EXPECT_EQ(drawer.m_drawFormats[30].hatchSize, spacing) << run;
    }
}

TEST(StairParts, ProfileBracketAndBreakLine)
{
    OpenStairDraw drawer;
    // Two steps of 300 by 150 climb from (-300, -300) to (300, 0).
    drawer.Draw_Stair_SectShape(0, 300, 600, 2);
    drawer.Draw_Stair_Leader_SectEndBar(10, 100, 0, 0, 50, L"D13", 4);
    // The break sits at the middle of the line, x 150, and reaches 10 along it and 30 to either
    // side. The line goes from right to left, and the pieces follow in that order.
    drawer.DrawEllipsis({300, 0}, {0, 0}, 11);
    EXPECT_THAT(
        Units(drawer),
        ElementsAre("line 1: (-300, -300) (-300, -150); (-300, -150) (0, -150); (0, -150) (0, 0); (0, 0) (300, 0)",
                    "polygon 1: (-10, 0) (-110, 0, 2.98) (-120, -10) (-120, -60, 2.98) (-110, -70) "
                    "(-10, -70, 2.98) (0, -60) (0, -10, 2.98)",
                    "leader 1: '4-D13' (-60, -70) (-60, -170) (20, -170)",
                    "line 11: (300, 0) (160, 0); (150, 30) (160, 0); (150, 30) (150, -30); (140, 0) (150, -30); "
                    "(140, 0) (0, 0)"));

    // Called without a canvas, so these are the default heights.
    drawer.Set_EntityFormat();
    EXPECT_EQ(drawer.m_textFormats[7].height, 12);
    EXPECT_EQ(drawer.m_textFormats[1].height, 8);
}

/// The moments span 135, which half of the 2700 of height shows at the scale 10.
class StairModel : public Stair {
protected:
    StairModel()
    {
        stair.nDrawType = StairView::Moment;
        stair.nSupportType = StairSupport::Ends;
        stair.nLeftEndType = StairEnd::Fixed;
        stair.nRightEndType = StairEnd::Roller;
        // Beam ends and node numbers count from 1, and the third node is the upper end of the
        // flight.
        stair.arNode = {{.x = 0}, {.x = 1200}, {.x = 4800, .z = 2700}};
        stair.arBeam = {{1, 2}, {2, 3}};
        // Each row holds the shears, then the moments. Five moments on the first beam make the
        // thinning of inner values visible; the two ones must not appear.
        stair.arForce = {{{20, 10}, {-35, 1, 0, 1, 50}}, {{10, -20}, {50, 100}}};
    }
};

TEST_F(StairModel, MomentIsDrawnOverAnUnseenShearDiagram)
{
    Draw();
    // The shear pass comes first and uses the formats 24, 14 and 4 to 6; the moment pass follows
    // with 11, 13 and 1 to 3.
    EXPECT_EQ(UnitOrder(drawer), "line 24, line 14 x3, text 6, text 4, text 5, line 24, line 14 x3, text 6, text 4, "
                                 "text 5, line 11, line 1 x5, line 13 x4, text 3, text 1, text 2, line 11, polygon 8, "
                                 "line 13 x3, text 3, text 1, text 2");
    // Values are set off square to the beam, positive ones downwards. On the flight, with
    // direction (0.8, 0.6), 50 x 10 = 500 moves the point by (300, -400), from (1200, 0) to (1500,
    // -400); 100 moves the upper end to (5400, 1900).
    EXPECT_THAT(Units(drawer, "line 13"),
                ElementsAre("line 13: (0, 0) (0, 350)", "line 13: (0, 350) (600, 0)", "line 13: (600, 0) (1200, -500)",
                            "line 13: (1200, -500) (1200, 0)", "line 13: (1200, 0) (1500, -400)",
                            "line 13: (1500, -400) (5400, 1900)", "line 13: (5400, 1900) (4800, 2700)"));
    // Labels stand 30 beyond the diagram: 35 x 10 + 30 = 380 above the axis, 500 + 30 below it.
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"text 2: 'Mu =  -35.00' (0, 380)", "text 1: 'Mu =  0.000' (600, 30)",
                              "text 3: 'Mu =  50.00' (1200, -530)", "text 1: 'Mu =  100' (5400, 1870)",
                              "text 5: 'Vu =  20.00' (0, -230)", "line 1: (0, 60) (0, -60)",
                              "line 1: (0, 45) (-60, 15)", "polygon 8: (4800, 2700) (4770, 2640) (4830, 2640)"}));
}

TEST_F(StairModel, SupportsDependOnHowTheStairSpans)
{
    // In the shear view the shear takes over the visible formats, so the label that was text 5
    // becomes text 2.
    stair.nDrawType = StairView::Shear;
    stair.nRightEndType = StairEnd::Fixed;
    Draw();
    EXPECT_THAT(Units(drawer), IsSupersetOf({"text 2: 'Vu =  20.00' (0, -230)", "line 1: (4740, 2700) (4860, 2700)",
                                             "line 1: (4755, 2700) (4725, 2640)"}));
    // The same fixed ends on a steel stair give no clamp lines; four polygons take their place.
    stair.bSteel = true;
    Draw();
    EXPECT_THAT(Units(drawer, "polygon 6"), SizeIs(4));
    EXPECT_THAT(Units(drawer, "line 1:"), IsEmpty());
}

TEST_F(StairModel, ScaleIsTruncatedAboveOneAndAlwaysFinite)
{
    // The first beam has no values at all and must not count as zero, or a span of 0 would be read
    // as 8.
    stair.arForce[0] = {};
    // Half the height is 1350. 1350 / 171 = 7.89 is cut to 7, 1350 / 1687.5 = 0.8 stays as it is,
    // a span of 0 gives 1, and the last scale is far too large for an int, so it must not be cut
    // through one.
    for (const auto& [span, scale] : {std::pair{171.0, 7.0}, {1687.5, 0.8}, {0.0, 1.0}, {0x1p-30, 1350 * 0x1p30}}) {
        stair.arForce[1] = {.arMoment = {8, 8 + span}};
        Draw();
        EXPECT_DOUBLE_EQ(drawer.m_dResultScale, scale) << span;
    }
    stair.arBeam = {};
    Draw();
    EXPECT_EQ(drawer.m_dResultScale, 1);
}

TEST_F(StairModel, NodeBeyondTheModelEndsThePassAndNodeZeroThrows)
{
    // There are three nodes. The beam that names a fourth ends the pass after the first beam has
    // been drawn, and the scale stays 1.
    stair.arBeam[1].nNodeJ = 4;
    Draw();
    EXPECT_EQ(drawer.m_dResultScale, 1);
    EXPECT_THAT(Units(drawer, "line 11"), SizeIs(1));
    // Zero is below the first valid node number and is refused, unlike a number that is too high.
    stair.arBeam[1].nNodeJ = 0;
    EXPECT_THROW(Draw(), CInvalidArgException);

    CArray<double> values{0, 1, 2, 3, 4, 5};
    // Keeps every second value and always the last one, so 5 survives although its index is odd.
    OpenStairDraw::AdjustValueArray(values);
    EXPECT_THAT(values, ElementsAre(0, 2, 4, 5));
}

/// Each flight rises 3 in 4 to the landing at -2700. The plan lies between -7040 and -9440, its middle at -8240.
class SteelStair : public Stair {
protected:
    // Depth and breadth go in twice, once among the section sizes and once as the member's own
    // measures; the helper keeps the two equal.
    static ZYRDRAW_STAIR_STL_MEMBER Member(const wchar_t* name, double depth, double breadth, double spacing = 0)
    {
        return {L"H", {depth, breadth, 6, 8}, depth, breadth, name, spacing};
    }

    SteelStair()
    {
        stair.bSteel = stair.bColumn = true;
        // Two flights of 2700, so each keeps the 3 in 4 slope that the expected numbers rely on.
        stair.dHeight = 5400;
        stair.ST1 = Member(L"S", 240, 100);
        stair.ST2 = Member(L"B", 200, 120);
        stair.ST3 = Member(L"F", 160, 80);
        // The spacing of 600 appears in the label as J@600.
        stair.ST4 = Member(L"J", 100, 50, 600);
        stair.COL = Member(L"C", 300, 200);
        stair.dPlateT = 6;
        stair.dPlateW = 250;
    }
};

TEST_F(SteelStair, SectionMirrorsTheFlightBetweenTheColumns)
{
    // Sets a fixed end on the right; the detail rect 7 at the foot of the lower flight is expected
    // with it.
    stair.nRightEndType = StairEnd::Fixed;
    Draw();
    // The stringers start at the column face, 150 off the axis. A depth of 240 square to the slope
    // is 300 straight down, 60 more than under the landing, which shifts the lower kinks by 60 /
    // 0.75 = 80: to the right in the upper flight, to the left in the mirrored one.
    EXPECT_THAT(
        Units(drawer),
        IsSupersetOf({"polygon 24: (-150, 300) (-150, -5940) (150, -5940) (150, 300)",
                      "dimension 4: '6000' (0, -9440) (6000, -9440)",
                      "polygon 23: (5850, 0) (4800, 0) (1200, -2700) (150, -2700) (150, -2940) (1280, -2940) "
                      "(4880, -240) (5850, -240)",
                      "polygon 23: (5850, -5400) (4800, -5400) (1200, -2700) (150, -2700) (150, -2940) (1120, -2940) "
                      "(4720, -5640) (5850, -5640)",
                      "rect 7: (5850, -5400) (5970, -5640)",
                      "text 7: 'ST1' (5325, -5388); 'ST1' (675, -2688); 'ST1: S' (5325, 12)"}));
    // The colon keeps polygon 3 apart from any unit numbered 30 or above.
    EXPECT_THAT(Units(drawer, "polygon 3:"), SizeIs(6));
    EXPECT_THAT(Units(drawer, "leader"), ElementsAre("leader 1: 'ST4: J@600' (575, -2820) (575, -2890) (631, -2890)"));
}

TEST_F(SteelStair, FullStringerPlanHasJoistsAcrossAndFourPlates)
{
    Draw();
    // The plan follows the section in the records, so the end of the order covers the plan alone:
    // stringers, cross beams, joists, plates, treads and, last, the columns.
    EXPECT_THAT(UnitOrder(drawer),
                EndsWith("polygon 23, text 8, polygon 23, text 7, polygon 23, text 7, polygon 23, text 8, polygon 27, "
                         "text 10, polygon 27, text 10 x2, polygon 29 x2, text 10, polygon 29 x2, text 10, "
                         "polygon 29 x2, text 10, polygon 29 x2, rect 30, text 9, rect 30, text 9, rect 30, text 9, "
                         "rect 30, text 9, line 1 x15, text 9, line 1 x15, text 9, polygon 23 x4"));
    // The flight stringers lie 40 off the plan's middle at -8240. The joist is 50 wide around x
    // 550 and runs across the landing.
    EXPECT_THAT(Units(drawer), IsSupersetOf({"polygon 23: (60, -8200) (60, -8100) (5940, -8100) (5940, -8200)",
                                             "polygon 27: (-60, -9290) (-60, -7190) (60, -7190) (60, -9290)",
                                             "polygon 29: (525, -8100) (525, -7090) (575, -7090) (575, -8100)",
                                             "rect 30: (100, -9350) (1100, -8420)",
                                             "line 1: (1140, -8380) (1140, -9390)", "text 9: 'T1' (3000, -7595)"}));
}

TEST_F(SteelStair, CrossBeamsCarryFlightStringersAndJoistsAlong)
{
    // Here the stringers end at the cross beams: those are 120 wide around x 1200, so the flight
    // member starts at 1260 and the landing's joists stop at 1140.
    stair.nSupportType = StairSupport::CrossBeams;
    Draw();
    // The first label of a member gives its name as well, as in ST2: B; the later ones only repeat
    // the mark.
    EXPECT_THAT(Units(drawer, "leader"),
                ElementsAre("leader 2: 'ST3: F' (1896, -2378) (1755.6, -2190.8) (1905.36, -2078.48)",
                            "leader 1: 'ST2: B' (4860, -240) (4860, -380) (4972, -380)",
                            "leader 1: 'ST2' (1140, -2940) (1140, -3080) (1252, -3080)",
                            "leader 1: 'ST2' (4860, -5640) (4860, -5780) (4972, -5780)",
                            "leader 2: 'ST4: J@600' (336, -2800) (336, -3138) (606.4, -3138)"));
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 26: (4920, -5500) (5850, -5500); (4920, -100) (5850, -100)",
                                             "polygon 28: (1260, -8200) (1260, -8120) (4740, -8120) (4740, -8200)",
                                             "polygon 29: (60, -7965) (60, -7915) (1140, -7915) (1140, -7965)",
                                             "text 7: 'ST4' (600, -7940)", "rect 30: (4900, -9350) (5900, -7130)"}));
    EXPECT_THAT(Units(drawer, "polygon 27"), SizeIs(4));

    // Draw_Shape is called directly and adds to what is there, so the records are cleared by hand
    // before each call.
    drawer.RemoveDrawData();
    drawer.m_bLabelName = false;
    drawer.Draw_Shape(stair);
    EXPECT_THAT(Units(drawer), Not(Contains(testing::ContainsRegex("ST[1-4]:"))));
    drawer.RemoveDrawData();
    // Turns the marks off altogether, whereas m_bLabelName only drops the name behind the mark.
    drawer.m_bLabel = false;
    drawer.Draw_Shape(stair);
    EXPECT_THAT(Units(drawer), Not(Contains(HasSubstr("'ST"))));
}

TEST_F(SteelStair, WithoutLandingsTheFlightsEndOnCrossBeams)
{
    // With no landing to rest on, the stringer runs 120 past each end of the 3600 long flight.
    stair.dLanding1 = stair.dLanding2 = 0;
    Draw();
    EXPECT_THAT(Units(drawer, "polygon 23").at(1),
                StartsWith("polygon 23: (3720, 0) (3600, 0) (0, -2700) (-120, -2700)"));
    EXPECT_THAT(Units(drawer, "polygon 27"), SizeIs(2));
    // Columns, joists and plates all go, although bColumn is still set and the members are still
    // given.
    for (const char* absent : {"polygon 3:", "polygon 24", "polygon 29", "rect 30"})
        EXPECT_THAT(Units(drawer, absent), IsEmpty()) << absent;
}

TEST_F(SteelStair, TreadsNeedAPitchAndAKnownSupport)
{
    using enum StairSupport;
    // A pitch of 0 or below could never carry a row of treads from one end to the other, and the
    // value 2 names no known support; in all three cases the rest of the stair is still drawn.
    for (const auto& [pitch, support] :
         {std::pair{0.0, FullStringers}, {-250.0, CrossBeams}, {250.0, StairSupport{2}}}) {
        stair.dPlateW = pitch;
        stair.nSupportType = support;
        Draw();
        EXPECT_THAT(Units(drawer, "line 1:"), SizeIs(1)) << "only the detail's pointer";
        EXPECT_THAT(Units(drawer), Not(Contains(HasSubstr("'T1'"))));
    }
}

TEST_F(SteelStair, TurnedColumnTurnsOnlyItself)
{
    // For the column dSpacing acts as a turn in degrees: at 90 the section shows its 200 instead
    // of its 300.
    stair.COL.dSpacing = 90;
    Draw();
    EXPECT_EQ(Units(drawer).at(0), "polygon 24: (-100, 300) (-100, -5940) (100, -5940) (100, 300)");
    // The columns are the last polygons 23 of the plan, so back() picks one of them. The largest
    // coordinates are compared, with a tolerance, because a turn leaves rounding in the corners.
    const auto column = Records<UnitKind::Polygon>(drawer, 23).back().points;
    EXPECT_NEAR(std::ranges::max(column, {}, &T_ZYR_POINT::x).x, 6150, 1e-6);
    EXPECT_NEAR(std::ranges::max(column, {}, &T_ZYR_POINT::y).y, -6940, 1e-6);
}

TEST_F(SteelStair, PlateDetailIsEnlargedButReadsRealSizes)
{
    // Draws the plate with the given edge heights and returns only its own dimensions. The first
    // four dimension units belong to the stair and are skipped.
    const auto plateDimensions = [this](double firstEdge, double secondEdge) {
        stair.dPlateH1 = firstEdge;
        stair.dPlateH2 = secondEdge;
        Draw();
        const auto all = Units(drawer, "dimension");
        return std::vector(all.begin() + 4, all.end());
    };
    // The detail is drawn seven times larger, 6 as 42 and 250 as 1750, while the texts keep the
    // real sizes. Without edges the plate is centred on -2700.
    EXPECT_THAT(plateDimensions(0, 0), ElementsAre("dimension 7: '6' (4950, -2721) (4950, -2679)",
                                                   "dimension 8: '250' (4950, -2721) (6700, -2721)"));
    // One turned-up edge moves the thickness dimension to the other side.
    EXPECT_THAT(plateDimensions(40, 0), Contains("dimension 8: '6' (6700, -2840) (6700, -2798)"));
    // With both edges up neither side is free, so the thickness is measured across the top of the
    // first edge.
    EXPECT_THAT(plateDimensions(40, 20), ElementsAre("dimension 7: '40' (4950, -2840) (4950, -2560)",
                                                     "dimension 8: '20' (6700, -2840) (6700, -2700)",
                                                     "dimension 7: '6' (4950, -2560) (4992, -2560)",
                                                     "dimension 8: '250' (4950, -2840) (6700, -2840)"));
    // Looks at the last picture, with edges of 40 and 20: seven times that is 280 and 140 from the
    // underside at -2840, up to -2560 and -2700.
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"circle 26: (3000, -1470) r 240", "text 8: 'Plate Detail' (5825, -2362)",
                              "polygon 25: (4950, -2840) (4950, -2560) (4992, -2560) (4992, -2798) (6658, -2798) "
                              "(6658, -2700) (6700, -2700) (6700, -2840)",
                              "line 26: (4710, -2740) (5430, -2200); (6460, -3020) (6940, -2660)"}));
}

} // namespace
