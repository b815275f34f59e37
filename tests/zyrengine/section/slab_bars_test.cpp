// Sections of walls, plates and footings, the views of a footing, and the curved wall.

#include "bar_painter_fixture.h"

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Draws walls, plates, footings and a curved wall, and compares the recorded units with expected
// text. For walls and footings the concrete and the bars come from separate calls on the same
// record, and neither needs the other to have run. Units pile up until Clear, so a test either
// clears between steps or expects the sum. Tests start from the wall below and change single
// fields.
class SlabBars : public BarPainterTest {
protected:
    ZYRDRAW_SECT_WALL wall{.strShape = L"SB",
                           .dH = 200,
                           .dB = 2000,
                           .dSize = {30, 45},
                           .dAddH = 100,
                           .arTopBar = {{.dSpacing = 400, .dCount = 2, .dDepth = 40}},
                           .arBotBar = {{.dSpacing = 100, .dCount = 4, .dDepth = 50}}};
};

TEST_F(SlabBars, WholeWallIsDrawnWithItsAddedThicknessAndItsBarsWithout)
{
    // The bars go by dH alone: half of 200 less the depth of 40 puts them at 60. The concrete
    // drawn next adds dAddH and is 300 thick, so its face is at 150.
    Draw_Rebar_Wall(wall, true, true, TopFace);
    EXPECT_THAT(Drawn(), ElementsAre("circle 7: (-800, 60) (800, 60)", "dimension 3: '40' (-1000, 60) (-1000, 100)"));

    Clear();
    Draw_Wall(wall, true, false);
    EXPECT_THAT(Drawn(), ElementsAre(StartsWith("polygon 12"), "dimension 4: '2000' (-1000, -150) (1000, -150)",
                                     "dimension 1: '300' (-1000, -150) (-1000, 150)"));
}

TEST_F(SlabBars, StripIsOneUnitWideAndBrokenOnBothSides)
{
    wall.bUnitWidth = true;
    m_nDrawKind = 4;
    Draw_Wall(wall, true, false);
    // The break marks measure 1000 / 17 = 58.824.
    EXPECT_THAT(Drawn(),
                ElementsAre("polygon 15: (-500, -150) (500, -150) (500, -208.824) (500, -58.824) (558.824, -58.824) "
                            "(441.176, 58.824) (500, 58.824) (500, 208.824) (500, 150) (-500, 150) (-500, 208.824) "
                            "(-500, 58.824) (-558.824, 58.824) (-441.176, -58.824) (-500, -58.824) (-500, -208.824)",
                            "line 4: (-500, -150) (500, -150); (-500, 150) (500, 150)",
                            "dimension 4: 'B' (-500, -150) (500, -150)",
                            "dimension 1: ' H + h / 3 ' (-500, -150) (-500, 150)"));
}

TEST_F(SlabBars, StripHasABarOnBothCuts)
{
    wall.bUnitWidth = true;
    // A strip is 1000 wide and the count of 4 divides it into spaces of 250, which needs five
    // bars, one on either cut. Depth is taken from the thickened face here: -150 + 50 = -100.
    Draw_Rebar_Wall(wall, true, true, BottomFace);
    EXPECT_THAT(Drawn(), ElementsAre("circle 7: (-500, -100) (-250, -100) (0, -100) (250, -100) (500, -100)",
                                     "dimension 3: '50' (-500, -150) (-500, -100)"));

    Clear();
    // With nBySpace the spacing of 400 rules: bars at -500, -100 and 300, and the next would fall
    // outside at 700. The right cut at 500 gets a line mark instead of a circle.
    Draw_Rebar_Found({.bUnitWidth = true, .dH = 600, .nBySpace = 1, .arTopBar = wall.arTopBar}, false, true, BothFaces);
    EXPECT_THAT(Drawn(), ElementsAre("circle 7: (-500, 260) (-100, 260) (300, 260)", StartsWith("line 7: (498, 260)")));
}

TEST_F(SlabBars, NoBarsForAnUnknownFaceOrWithoutAPositiveTotal)
{
    Draw_Rebar_Wall(wall, true, true, 3);
    Draw_Rebar_Plate({.dT = 200, .nBySpace = 1, .arTopBar = {{.dSpacing = -100, .dDepth = 40}}}, true, true, BothFaces);
    EXPECT_THAT(Drawn(), IsEmpty());
}

TEST_F(SlabBars, OnlyAPlateCanGoWithoutFillAndAxes)
{
    m_nAxisMode = SectionAxes;
    m_nAxisStyle = AxisLines;
    // The plate obeys its switches and leaves out the axes although a mode is set. The footing
    // below gets its filled format and its axes in spite of two false arguments.
    Draw_Plate({.dT = 200}, false, false, false);
    EXPECT_EQ(Order(), "polygon 13, line 12");
    Clear();
    Draw_Found({.bUnitWidth = true, .dH = 600}, false, false);
    EXPECT_EQ(Order(), "polygon 15, line 4, line 1, text 1, text 2");
}

TEST_F(SlabBars, WallEndHasItsEndZoneAndThenTheGeneralBars)
{
    wall.dH = 170;
    wall.dB = 1200;
    m_nDimLenUnit = 1;
    Draw_Wall4Tavik(wall, true, true);
    // The cover of 30 puts the tie at 85 - 30 = 55, and the bars lie 2 further in at 53. The end
    // zone takes its four bars from arBotBar, two to a layer at a spacing of 100; the general bars
    // follow from -468 in steps of 400 while they fit.
    Draw_Rebar_Wall4Tavik(wall, true, true, BothFaces);
    EXPECT_THAT(Drawn(),
                ElementsAre("polygon 15: (-600, -85) (600, -85) (600, -105) (600, -10) (620, -10) (580, 10) (600, 10) "
                            "(600, 105) (600, 85) (-600, 85)",
                            "line 4: (-570, -55) (600, -55); (-570, -55) (-570, 55); (-570, 55) (600, 55)",
                            "dimension 1: '3' (-600, 0) (-570, 0)", "dimension 1: '17' (-600, -85) (-600, 85)",
                            "circle 16: (-568, -53) (-468, -53)", "circle 16: (-568, 53) (-468, 53)",
                            "circle 8: (-68, -53) (332, -53)", "circle 8: (-68, 53) (332, 53)",
                            "dimension 9: '45' (-600, -85) (-568, -85)",
                            "dimension 2: '10' (-568, -85) (-468, -85); '40' (-68, -85) (332, -85)"));
}

TEST_F(SlabBars, WallEndDropsWhatDoesNotFit)
{
    wall.nLayerType = ZYRDRAW_SECT_WALL::OneLayer;
    wall.dB = 200;
    wall.arBotBar[0].dCount = 10;
    // Such a spacing would ask for some 1e11 bars, so it has to be refused before any point is
    // added. Of the ten end bars, those at -68 and 32 fit into a width of 200.
    wall.arTopBar[0].dSpacing = 1e-9;
    Draw_Rebar_Wall4Tavik(wall, false, true, BothFaces);
    EXPECT_THAT(Drawn(), ElementsAre("circle 16: (-68, 0) (32, 0)"));
    Points bars;
    EXPECT_FALSE(Draw_LineChkRebar_SWallType(0, 100, 0, 1e-9, 0, bars));
    EXPECT_THAT(bars, IsEmpty());

    Clear();
    // This layer type leaves just the concrete, without an exception, unlike the empty record
    // below.
    wall.nLayerType = 2;
    Draw_Wall4Tavik(wall, true, true);
    Draw_Rebar_Wall4Tavik(wall, true, true, BothFaces);
    EXPECT_EQ(Order(), "polygon 15");
    EXPECT_THROW(Draw_Rebar_Wall4Tavik({}, true, true, BothFaces), CInvalidArgException);
}

TEST_F(SlabBars, CurvedWallIsASectorInItsOwnFormat)
{
    m_nDimLenUnit = 2;
    // The thickness of 200 lies between radii 1000 and 1200, with the inner arcs 40 from each
    // face. The texts stay 40 and 150 whatever the length unit.
    Draw_Rebar_CurveWall4Tavik({200, 40, 150}, false, false, 0);
    EXPECT_EQ(Order(), "arc 24, polyline 24, dimension 4, circle 7, dimension 2");
    EXPECT_EQ(m_drawFormats[24].arrowStart, EndMark::None);
    EXPECT_THAT(Drawn("arc"), ElementsAre("arc 24: (0, 0) r 1000 from 60 by 60; (0, 0) r 1040 from 60 by 60; "
                                          "(0, 0) r 1160 from 60 by 60; (0, 0) r 1200 from 60 by 60"));
    EXPECT_THAT(Drawn("dimension 4"), ElementsAre("dimension 4: '40' (-534.641, 846.025) (-500, 866.025)"));

    const auto bars = RecordsOfKey<UnitKind::Circle>(7);
    ASSERT_EQ(bars.size(), 12u);
    // The outer row lies 10 inside the arc of 1160, and its last bar 5 degrees from the end at 60.
    EXPECT_NEAR(CZyrMathFunc::mathLength(bars.back().centre), 1150, 1e-9);
    EXPECT_NEAR(CZyrMathFunc::GetAngle({}, bars.back().centre), 65, 1e-9);
    const T_ZYR_DIMENSION_R spacing = RecordsOfKey<UnitKind::Dimension>(2).at(1);
    EXPECT_EQ(spacing.text, L"150");
    EXPECT_NEAR(CZyrMathFunc::mathLength(spacing.p1), 1050, 1e-9);
    EXPECT_NEAR(CZyrMathFunc::GetAngle({}, spacing.p2), 97.4, 1e-9);
}

// Holds a footing with one pile, 600 from the end of its length: 1500 - 600 = 900 from the middle.
class FootingViews : public BarPainterTest {
protected:
    ZYRDRAW_FOUND_SHAPE cap{.dWidth = 1000, .dLength = 3000, .arPile = {{400, 200, 500, 600}}};
};

TEST_F(FootingViews, PilePositionViewIsTheTopViewTurned)
{
    Draw_Found_Shape_TopView(cap, false, false, false);
    // Nothing is cleared in between, so the first two boxes belong to the top view and the last
    // two to this one. A quarter turn takes the pile's centre (0, 900) to (-900, 0).
    Draw_Found_PilePositionView(cap, false, false, false);
    std::vector<std::vector<double>> boxes;
    for (const T_ZYR_POLYLINE_R& outline : RecordsOfKey<UnitKind::Polygon>(12))
        boxes.push_back({outline.points[0].x, outline.points[0].y, outline.points[2].x, outline.points[2].y});
    EXPECT_THAT(boxes, ElementsAre(ElementsAre(-500, -1500, 500, 1500), ElementsAre(-200, 800, 200, 1000),
                                   ElementsAre(-1500, -500, 1500, 500), ElementsAre(-1000, -200, -800, 200)));
}

TEST_F(FootingViews, RoundPilesAndMarksAreAlwaysFilledAndMarksHaveTheirOwnSize)
{
    cap.nPileShape = ZYRDRAW_FOUND_SHAPE::RoundPiles;
    cap.dMarkOffset = 30;
    cap.arMarkRow = {1, 2};
    cap.arMarkSpace = {{-100}, {-200}, {-400}};
    // The fill switch is off, yet piles and marks use format 4. The mark radius is dMarkOffset,
    // and the spaces add up from the end: 1500 - 100 = 1400, then 1400 - 200 = 1200.
    Draw_Found_PilePositionView(cap, false, false, false);
    Draw_Found_Shape_SideView(cap, false, false, false);
    EXPECT_THAT(Drawn("circle"), ElementsAre("circle 4: (-900, 0) r 250", "circle 4: (1400, 500) r 30",
                                             "circle 4: (1200, 500) r 30", "circle 12: (0, 0) r 500"));
    // One space is too few for the marks that the rows call for, which throws instead of reading
    // past the array.
    cap.arMarkSpace.SetSize(1);
    EXPECT_THROW(Draw_Found_PilePositionView(cap, false, false, false), CInvalidArgException);
}

} // namespace
