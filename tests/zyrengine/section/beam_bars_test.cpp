// The reinforcement of beams, CBSF sections, corbels and prestressed sections.

#include "bar_painter_fixture.h"

#include <limits>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Skin = ZYRDRAW_SBAR_BEAM;

// Calls the bar painters of the section drawer directly and compares the recorded units as text.
// The fixture is itself the drawer, so tests can set its shift, angle and unit members before a
// call. Coordinates are measured from the section's reference point, which for the standard beam
// is its centre: 600 high and 300 wide, it reaches to y = 300 and x = 150. Units pile up across
// calls until Clear, and painters are told apart by the format key after the unit's name.
class BeamBars : public BarPainterTest {
protected:
    /// The side bars alone, between main layers at y = 250 and y = -250.
    std::vector<std::string> SideUnits(int sideBars, int face = BothFaces)
    {
        // Side bars are spaced between the main layers, so those must be drawn in the same call;
        // their units, key 7, are then dropped from the result.
        Clear();
        Draw_Rebar_Beam(beam, false, true, face, sideBars, NoStirrup, false);
        std::vector<std::string> units = Drawn();
        std::erase_if(units, [](const std::string& unit) { return unit.starts_with("circle 7:"); });
        return units;
    }

    void MakeTee()
    {
        // The flange is 1000 wide over a web of 300. With the centroid at 500 the web is centred
        // on x = 0, so its bars fall at the same x as in the rectangle.
        beam.strShape = L"T";
        beam.dDim[1] = 1000;
        beam.dDim[2] = 300;
        beam.dDim[3] = 100;
        beam.dCentroidX = 500;
        beam.dCentroidY = 300;
    }

    ZYRDRAW_SECT_BEAM beam{.strShape = L"SB",
                           .dDim = {600, 300},
                           .arTopBar = {{.dSpacing = 125, .dCount = 2, .dDepth = 50}},
                           .arBotBar = {{.dSpacing = 150, .dCount = 3, .dDepth = 50}},
                           .dSideCover = 50};
};

TEST_F(BeamBars, LayersByNumberThenStirrupLegAndDepths)
{
    // A layer without depth ends the list, so the top layer at depth 90 is not drawn although it
    // has bars. The second bottom layer lies at -300 + 100 = -200.
    beam.arTopBar.Append({{.dCount = 2, .dDepth = 0}, {.dCount = 2, .dDepth = 90}});
    beam.arBotBar.Add({.dCount = 2, .dDepth = 100});
    beam.dStirrupLegs = 3;
    // This depth changes only the dimension, which reads 35 and starts at 300 - 35 = 265; the top
    // bars stay at 250.
    beam.dTopDimDepth = 35;
    Draw_Rebar_Beam(beam, true, true, BothFaces, NoSideBars, WithStirrup, false);
    EXPECT_EQ(Order(), "circle 7 x3, polygon 9, polyline 9, dimension 3");
    EXPECT_THAT(Drawn("circle"),
                ElementsAre("circle 7: (-100, 250) (100, 250)", "circle 7: (-100, -250) (0, -250) (100, -250)",
                            "circle 7: (-100, -200) (100, -200)"));
    EXPECT_THAT(Drawn("dimension"),
                ElementsAre("dimension 3: '50' (-150, -300) (-150, -250); '35' (-150, 265) (-150, 300)"));

    // The stirrup lies 3 outside the outer bars; a quarter circle of radius 3 is 0.879 high.
    EXPECT_THAT(Drawn("polygon"),
                ElementsAre("polygon 9: (-103, 250, -0.879) (-100, 253) (100, 253, -0.879) (103, 250) "
                            "(103, -250, -0.879) (100, -253) (-100, -253, -0.879) (-103, -250)"));
    EXPECT_THAT(Drawn("polyline"), ElementsAre("polyline 9: (0, 253) (0, 253, 0.879) (-3, 250) (-3, -250, 0.879) "
                                               "(0, -253) (0, -253)"));
}

TEST_F(BeamBars, FractionOfALegCountsAsOneMoreAndASingleLegStandsAlone)
{
    // Legs are placed at steps of the width between the outer bars divided by the count less one:
    // 200 / 1.25 = 160, so the inner leg stands at -100 + 160 = 60. With 3 legs the step is 100
    // and the inner leg stands at 0.
    beam.dStirrupLegs = 2.25;
    Draw_Rebar_Beam(beam, false, true, BothFaces, NoSideBars, WithStirrup, false);
    EXPECT_DOUBLE_EQ(RecordsOfKey<UnitKind::Polyline>(9).at(0).points[0].x, 60);

    Clear();
    // With one leg there is no closed stirrup, just a polyline on the centre line. The top face
    // has no bars here, so the stirrup depth fixes the upper end: 300 - 20 + 3 = 283.
    beam.dStirrupLegs = 1;
    beam.dStirrupTopDepth = 20;
    Draw_Rebar_Beam(beam, false, true, BottomFace, NoSideBars, WithStirrup, false);
    EXPECT_EQ(Order(), "circle 7, polyline 9");
    EXPECT_EQ(RecordsOfKey<UnitKind::Polyline>(9).at(0).points[0], (T_ZYR_POINT{0, 283}));
}

TEST_F(BeamBars, LayersBySpacingEndInACrossAndSkipAbsurdSpacings)
{
    beam.nBySpace = 1;
    // By spacing, bars run from one side face to the other: -150, -25, 100. The 50 left over is
    // too short for another step, so a cross marks the end at 150. A spacing of 0 could not
    // advance, and 1e-6 would ask for 300 million bars; both layers are passed over.
    beam.arTopBar.Append({{.dSpacing = 0, .dDepth = 80}, {.dSpacing = 1e-6, .dDepth = 90}});
    Draw_Rebar_Beam(beam, false, false, TopFace, NoSideBars, NoStirrup, false);
    EXPECT_THAT(Drawn(), ElementsAre("circle 1: (-150, 250) (-25, 250) (100, 250)",
                                     "line 7: (148, 250) (152, 250); (150, 248) (150, 252)"));
}

TEST_F(BeamBars, NothingWithoutBarsOrForAnUnknownShape)
{
    beam.dStirrupLegs = 2;
    // Two stirrup legs are set, so it is the lack of main bars alone that keeps the stirrup and
    // the dimensions away.
    beam.arTopBar[0].dCount = beam.arBotBar[0].dCount = 0;
    Draw_Rebar_Beam(beam, true, true, BothFaces, SideBarColumns, WithStirrup, false);
    beam.arTopBar[0].dCount = 2;
    beam.strShape = L"B";
    Draw_Beam(beam, true, true, false, true, false, false);
    Draw_Rebar_Beam(beam, true, true, BothFaces, SideBarColumns, WithStirrup, false);
    EXPECT_THAT(Drawn(), IsEmpty());
}

TEST_F(BeamBars, SideColumnsKeepTheirSpacingAndShareTheRest)
{
    beam.dSideColumns = 1;
    // Two rows 200 apart leave 500 - 200 = 300 of the height between the main layers, shared as
    // 150 above and 150 below, which gives y = 100 and -100.
    beam.dSideSpacing = 200;
    EXPECT_THAT(SideUnits(SideBarColumns), ElementsAre("circle 16: (0, 100) (0, -100)"));
    // With no top layer the upper end is open and lies at 300 - 150 = 150. The rows climb from the
    // bottom layer at -250 by 200 to -50 and 150, so the open end has a bar of its own.
    beam.dSideTopDepth = 150;
    EXPECT_THAT(SideUnits(SideBarColumns, BottomFace), ElementsAre("circle 16: (0, -50) (0, 150)"));

    // Columns follow the same rule as stirrup legs: a step of 200 / 1.25 = 160 gives -100 and 60,
    // and a cross marks the far side at 100. The spacing of 250 fits one row at mid-height.
    beam.dSideColumns = 2.25;
    beam.dSideSpacing = 250;
    EXPECT_THAT(SideUnits(SideBarColumns), ElementsAre("circle 16: (-100, 0)", "circle 16: (60, 0)",
                                                       "line 16: (98, 0) (102, 0); (100, -2) (100, 2)"));
    // A count this large must be turned down before any bar is placed, or the drawing would not
    // end.
    beam.dSideColumns = 1e12;
    EXPECT_THAT(SideUnits(SideBarColumns), IsEmpty());
}

TEST_F(BeamBars, SkinBarsGiveEachOpenEndABar)
{
    // The lower half runs from the bottom layer at -250 to mid-height. Its upper end has no main
    // bar, so the last of the two bars sits on it: steps of 125 give -125 and 0.
    beam.sbSkin1 = {.nZone = Skin::LowerHalf, .dCountLeft = 2};
    EXPECT_THAT(SideUnits(FirstSkinBars), ElementsAre("circle 16: (-100, -125) (-100, 0)"));

    // The open top end is at 300 - 30 = 270, and two steps of 260 from -250 reach it. The right
    // side has no count, yet its open end still receives a bar in the rectangle; in the tee it
    // does not.
    beam.sbSkin1 = {.nZone = Skin::WholeHeight, .dCountLeft = 2, .dTopDepth = 30};
    EXPECT_THAT(SideUnits(FirstSkinBars, BottomFace),
                ElementsAre("circle 16: (-100, 10) (-100, 270)", "circle 16: (100, 270)"));
    MakeTee();
    EXPECT_THAT(SideUnits(FirstSkinBars, BottomFace), ElementsAre("circle 16: (-100, 10) (-100, 270)"));
}

TEST_F(BeamBars, TwoSetsOfSkinBarsShareOneRowOrMeetAtMidHeight)
{
    // Sets in the same zone share one row of places, and the larger count sets the step: three
    // bars in 500 give 125. Places that the second set takes have key 23, counted from the top,
    // and those left to the first set have key 16. On the right the second set stands alone.
    beam.sbSkin1 = {.nZone = Skin::WholeHeight, .dCountLeft = 3, .dCountRight = 0};
    beam.sbSkin2 = {.nZone = Skin::WholeHeight, .dCountLeft = 2, .dCountRight = 1};
    EXPECT_THAT(SideUnits(BothSkinBars),
                ElementsAre("circle 23: (-100, 125) (-100, 0)", "circle 16: (-100, -125)", "circle 23: (100, 0)"));

    // Both halves end at mid-height, so the place at y = 0 is drawn under both keys.
    beam.sbSkin1 = {.nZone = Skin::LowerHalf, .dCountLeft = 1};
    beam.sbSkin2 = {.nZone = Skin::UpperHalf, .dCountLeft = 1};
    EXPECT_THAT(SideUnits(BothSkinBars), ElementsAre("circle 16: (-100, -125) (-100, 0)", "circle 23: (-100, 0)"));
}

TEST_F(BeamBars, TeeHasItsBarsInTheWebThatIsDrawn)
{
    MakeTee();
    // The section no longer lies about the origin. Its left edge is at -450 and its bottom at -370
    // + 100 = -270 with the shift. The web is centred at 500 - 450 = 50 and reaches from -100 to
    // 200. Bars must follow the same sums as Draw_Beam, or they would leave the drawn web.
    beam.dCentroidX = 450;
    beam.dCentroidY = 370;
    beam.nBySpace = 1;
    beam.arTopBar[0].dSpacing = 300;
    m_dSectShiftY = 100;
    Draw_Beam(beam, false, true, false, false, false, false);
    Draw_Rebar_Beam(beam, true, true, BothFaces, NoSideBars, NoStirrup, false);
    EXPECT_THAT(RecordsOfKey<UnitKind::Polygon>(4).at(0).points,
                testing::IsSupersetOf({T_ZYR_POINT{-100, -270}, T_ZYR_POINT{200, -270}, T_ZYR_POINT{-450, 330}}));
    EXPECT_THAT(Drawn("circle"),
                ElementsAre("circle 7: (-100, 280) (200, 280)", "circle 7: (-100, -220) (50, -220) (200, -220)"));
    EXPECT_THAT(Drawn("dimension"),
                ElementsAre("dimension 3: '50' (-450, -270) (-450, -220); '50' (-450, 280) (-450, 330)"));

    Clear();
    // The last argument puts the bars about the origin instead, in a web from -150 to 150 whose
    // top is at 300. Just the top face is asked for, so one dimension is left.
    Draw_Rebar_Beam(beam, true, true, TopFace, NoSideBars, NoStirrup, true);
    EXPECT_THAT(Drawn(),
                ElementsAre("circle 7: (-150, 250) (150, 250)", "dimension 3: '50' (-199.5, 250) (-199.5, 300)"));
}

TEST_F(BeamBars, GeneralBarsAndTendonsAreShiftedThenTurned)
{
    // The centroid is added before the turn, and the order matters: (1, 2) + (10, 20) = (11, 22),
    // which a quarter turn counter-clockwise takes to (-22, 11). The girder's bars and tendons go
    // the same way with (100, 200). An empty girder adds no unit.
    m_dAxisAngle = 90;
    Draw_Rebar_Beam({.strShape = L"GEN", .dCentroidX = 10, .dCentroidY = 20, .nGenBarShift = 1, .arGenBar = {{1, 2}}},
                    true, true, BothFaces, NoSideBars, NoStirrup, false);
    const ZYRDRAW_SECT_PSC girder{.dCentroidX = 100, .dCentroidY = 200, .arBarPos = {{1, 2}}, .arTendon = {{3, 4}}};
    Draw_Rebar_PSC(girder, true, false);
    Draw_Tendon_PSC(girder);
    Draw_Tendon_PSC({});
    Draw_Tendon({{0, 0}, {50, 0}}, false, 0, true, true);
    EXPECT_THAT(Drawn(), ElementsAre("circle 7: (-22, 11)", "circle 1: (-202, 101)", "circle 30: (-204, 103)",
                                     "circle 1: (0, 0) r 8", "line 30: (42, 0) (58, 0); (50, -8) (50, 8)"));
}

TEST_F(BeamBars, CbsfBarsLieInTheirZoneWithAMarkerLine)
{
    ZYRDRAW_SECT_CBSF cbsf{.strShape = L"T",
                           .dDim = {600, 1000, 400, 100, 200},
                           .dCentroidX = 500,
                           .arBotBar = {{.dCount = 2, .dDepth = 50}},
                           .dLineHeight = 120};
    // Side bars and a stirrup are asked for too, but this painter gives just the bottom layer, the
    // marker line and the dimension. The two bars keep 40 from the sides of a zone 400 wide, hence
    // 320 apart. The marker runs at -300 + 120 = -180 with the same 40 left at both ends.
    Draw_Rebar_Cbsf(cbsf, true, true, BothFaces, SideBarColumns, WithStirrup, false);
    EXPECT_THAT(Drawn(), ElementsAre("circle 7: (-60, -250) (260, -250)", "line 22: (-460, -180) (460, -180)",
                                     "dimension 3: '50' (-200, -300) (-200, -250)"));
    EXPECT_TRUE(m_drawFormats[22].isLine);

    // An angle's lower-left corner lies at (-350, -250), and its bars follow it.
    Clear();
    cbsf.strShape = L"L";
    cbsf.dCentroidX = 350;
    cbsf.dCentroidY = 250;
    Draw_Rebar_Cbsf(cbsf, false, true, BothFaces, NoSideBars, NoStirrup, false);
    EXPECT_THAT(Drawn(), ElementsAre("circle 7: (-310, -200) (10, -200)"));
}

class Corbel : public BarPainterTest {
protected:
    // The elevation is 600 wide at the top and 200 at the foot, 400 high at its left side and 200
    // at its free end on the right. The step raises the top by 100 after 300.
    ZYRDRAW_SECT_CORBEL corbel{.dB1 = 600, .dB2 = 200, .dH1 = 400, .dH2 = 200, .nStep = 1, .arStep = {{300, 100}}};
};

TEST_F(Corbel, SteppedElevationIsCentredWithItsBarsLoadsAndDimensions)
{
    corbel.bStep = true;
    // The second layer has no count and is left out. A bar stops 30 short of the concrete: the
    // third lies 100 above the foot, where the slanted face is at x = 100, so it ends at 70, while
    // the first ends at 270.
    corbel.arBar = {{.dCount = 2, .dDepth = 50}, {.dDepth = 100}, {.dCount = 2, .dDepth = 300}};
    corbel.nLoad = 2;
    // Loads are measured from the left edge. The one at 600 falls on the free edge and is not
    // drawn; the other keeps its own number, P2, and stands at -300 + 400 = 100 on top of the
    // step.
    corbel.arLoad = {{600}, {400}};
    Draw_Cobl(corbel, true, true);
    EXPECT_THAT(Drawn(),
                ElementsAre("polygon 15: (-300, 150) (0, 150) (0, 250) (300, 250) (300, -50) (-100, -250) (-300, -250) "
                            "(-300, -290) (-300, -90) (-340, -90) (-300, -50) (-260, -10) (-300, -10) (-300, 190)",
                            "line 4: (-300, 150) (0, 150); (0, 150) (0, 250); (0, 250) (300, 250); (300, 250) "
                            "(300, -50); (300, -50) (-100, -250); (-100, -250) (-300, -250)",
                            "line 7: (-300, 100) (270, 100)", "line 7: (-300, -150) (70, -150)",
                            "arrow 18: (100, 250) (100, 350)", "text 6: 'P2' (100, 350)",
                            "dimension 4: '200' (300, -50) (300, 150)", "dimension 2: '400' (300, -250) (300, 150)",
                            "dimension 4: '200' (-300, -250) (-100, -250)",
                            "dimension 2: '600' (-300, -250) (300, -250)"));
}

TEST_F(Corbel, EqualDepthsAndANegativeStepCountGiveAPlainBlock)
{
    // Without a difference in depth there is no slanted face to shorten the bars, so even one
    // deeper than the block runs to 300 - 30 = 270. A negative step count is taken as no steps,
    // which leaves the 12 points of the plain outline.
    corbel.dH2 = 400;
    corbel.bStep = true;
    corbel.nStep = -3;
    corbel.arBar = {{.dCount = 2, .dDepth = 450}};
    Draw_Cobl(corbel, false, true);
    EXPECT_EQ(RecordsOfKey<UnitKind::Polygon>(15).at(0).points.GetSize(), 12);
    EXPECT_THAT(Drawn("line 7"), ElementsAre("line 7: (-300, -250) (270, -250)"));
    EXPECT_EQ(m_paperFormat.scaleX, 1.0);
}

TEST_F(Corbel, StepsThatAreOffTooLongOrMissing)
{
    // Steps switched off give no drawing, and neither does a step of 601 on a width of 600. A
    // count above the number of steps given is an error for the entry bump, but Draw_Cobl accepts
    // it.
    Draw_Cobl_EtnryBump(corbel, true, true);
    corbel.bStep = true;
    corbel.arStep[0].dWidth = 601;
    Draw_Cobl_EtnryBump(corbel, true, true);
    corbel.nStep = 2;
    EXPECT_THROW(Draw_Cobl_EtnryBump(corbel, true, true), CInvalidArgException);
    Draw_Cobl(corbel, true, true);
    EXPECT_THAT(Drawn(), IsEmpty());
}

TEST_F(Corbel, CountsNoMoreStepsThanItIsGivenAndLeavesTheRecordAlone)
{
    // The one step given, 300 wide and 100 high; the steps counted beyond it would be flat and have no width.
    corbel.bStep = true;
    corbel.nLoad = 1;
    corbel.arLoad = {{400}};
    // The outline needs two points for a step. The count must be cut down before this sum, since
    // twice the largest int overflows.
    for (const int count : {2, 1'000'000, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(count);
        Clear();
        corbel.nStep = count;
        Draw_Cobl(corbel, false, true);
        EXPECT_EQ(corbel.arStep.GetSize(), 1);
        EXPECT_EQ(RecordsOfKey<UnitKind::Polygon>(15).at(0).points.GetSize(), 2 * 1 + 12);
        EXPECT_THAT(Drawn("arrow 18"), ElementsAre("arrow 18: (100, 250) (100, 350)"));
        EXPECT_THROW(Draw_Cobl_EtnryBump(corbel, true, true), CInvalidArgException);
    }
}

TEST_F(Corbel, EntryBumpDimensionsEveryEdge)
{
    corbel.bStep = true;
    corbel.nStep = 2;
    // The steps rise by 100 and fall by 40, a total of 60, and the line is centred on that total:
    // it starts at y = -30, peaks at 70 and ends at 30. The width left over, 600 - 300 - 100 =
    // 200, gets the last dimension.
    corbel.arStep.Add({100, -40});
    m_nDimLenUnit = 2;
    Draw_Cobl_EtnryBump(corbel, true, true);
    EXPECT_THAT(Drawn(),
                ElementsAre("dimension 4: '300' (-300, -30) (0, -30)", "dimension 10: '100' (0, -30) (0, 70)",
                            "dimension 4: '100' (0, -30) (100, -30)", "dimension 10: '40' (100, 30) (100, 70)",
                            "dimension 4: '200' (100, -30) (300, -30)",
                            "line 15: (-300, -30) (0, -30); (0, -30) (0, 70); (0, 70) (100, 70); (100, 70) (100, 30); "
                            "(100, 30) (300, 30)"));

    Clear();
    // This kind of drawing writes symbols in place of lengths, numbered by step, and the remaining
    // width has a name of its own.
    m_nDrawKind = 3;
    Draw_Cobl_EtnryBump(corbel, true, true);
    std::vector<CString> symbols;
    for (const T_ZYR_DIMENSION_R& dimension : RecordsOfKey<UnitKind::Dimension>(kAnyFormat))
        symbols.push_back(dimension.text);
    EXPECT_THAT(symbols, ElementsAre(L"b1", L"h1", L"b2", L"h2", L"b_final"));
}

} // namespace
