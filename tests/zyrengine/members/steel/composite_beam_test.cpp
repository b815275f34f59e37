// The composite beam: section, internal forces and vibration chart.

#include "zyrdrawbase/members/steel/zyrdrawbase_compositebeamdraw.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Draws one beam into a RecordingDC and checks the outcome as text: Units gives the drawn shapes
// with their format keys and points, UnitOrder only their sequence. A test changes the beam, draws
// it and reads the drawer, where each draw replaces the units of the one before. The steel
// section, 400 high, is centred on the origin, so its top is at 200 and the slab of 170 reaches
// from there to 370.
class CompositeBeam : public testing::Test {
protected:
    CompositeBeam() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 800}}); }

    // The chart test without a result point calls the drawer itself, because it needs the last
    // flag to be false.
    void Draw() { drawer.DRAW_COMP_BEAM(&dc, beam, true, true); }

    // Along the beam, a rib leans by half of top less bottom, (150 - 50) / 2 = 50, runs flat for
    // 50, leans back by 50 and is followed by a flat of 50, so it repeats every 200. The sheet's
    // thickness of 2 puts the concrete at 202 between the ribs and at 252 on top of them.
    void PutOnDeck(DeckRibs ribs)
    {
        beam.bDeck = true;
        beam.nDeckDir = ribs;
        beam.dDeckHeight = 50;
        beam.dDeckBottom = 50;
        beam.dDeckTop = 150;
        beam.dDeckThk = 2;
    }

    CZyrDrawBase_CompositeBeamDraw drawer{false};
    RecordingDC dc;
    ZYRDRAW_SECT_COMPOSITEBEAM beam{
        .sectBeam = {.strShape = L"H", .dDim = {400, 200, 10, 16}},
        .slab = {.dThk = 170, .dWidth = 1000, .barTop = {L"D13", 200, 30, 13}, .barBottom = {L"D16", 300, 40, 16}},
        .stud = {2, L"M19", 19, 32, 10, 100, 250},
        .channel = {.sect = {.dDim = {80, 40, 5, 7}, .strMemo = L"C80"}, .dLength = 120, .dSpacing = 400}};
};

TEST_F(CompositeBeam, SlabComesBeforeBeamAndStudsAndOnlyItsDimensionIsConverted)
{
    // With this unit the slab's 170 is printed as 17, while the steel sizes below keep their 400,
    // 200, 16 and 10.
    drawer.Set_Canvas({.canvas = {0, 0, 1000, 800}, .dimLenUnit = 1});
    Draw();
    EXPECT_EQ(UnitOrder(drawer), "polygon 1, dimension 2, polygon 2, dimension 2 x2, dimension 5, dimension 7, "
                                 "polygon 12, line 6 x4, text 1, polygon 12");
    // Each side edge carries a break mark about the slab's mid-height of 285, with steps at 275
    // and 295, and overshoots the slab by 20 at both ends, to 180 and 390.
    EXPECT_EQ(Units(drawer).front(), "polygon 1: (-500, 200) (500, 200) (500, 180) (500, 275) (520, 275) (480, 295) "
                                     "(500, 295) (500, 390) (500, 370) (-500, 370) (-500, 390) (-500, 295) "
                                     "(-520, 295) (-480, 275) (-500, 275) (-500, 180)");
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 2: '17' (500, 200) (500, 370)", "dimension 2: '400' (100, -200) (100, 200)",
                            "dimension 2: '200' (-100, -200) (100, -200)", "dimension 5: '16' (-100, 184) (-100, 200)",
                            "dimension 7: '10' (-5, 0) (5, 0)"));
    // The leader rises from the head at 300 by twice the 70 of cover and a quarter of the slab.
    EXPECT_THAT(Units(drawer, "text"), ElementsAre("text 1: '2-M19@250' (-18, 482.5)"));

    // Four studs are neither drawn nor labelled, so the output stops at the dimension of the web.
    beam.stud.count = 4;
    Draw();
    EXPECT_THAT(UnitOrder(drawer), EndsWith("dimension 7"));
}

TEST_F(CompositeBeam, RibsAcrossTheBeamAreHiddenLinesAndRuleOutTheBars)
{
    PutOnDeck(DeckRibs::AcrossBeam);
    beam.nSlabType = CompositeSlabReach::OneSide;
    beam.slab.bRebar = true;
    Draw();
    // The sheet starts at 70, which is 30 inside the flange edge at 100, and its second line lies
    // one thickness further out, at 68 and 250 instead of 70 and 248.
    EXPECT_THAT(Units(drawer, "line 14"), ElementsAre("line 14: (68, 200) (68, 250); (68, 250) (400, 250); "
                                                      "(70, 200) (70, 248); (70, 248) (400, 248)"));
    EXPECT_THAT(Units(drawer, "dimension 4"), ElementsAre("dimension 4: '50' (400, 200) (400, 250)"));
    // Bars were asked for above, yet neither they nor the rings of their labels may appear.
    EXPECT_THAT(Units(drawer, "circle"), IsEmpty());
    // The studs stand on the steel at 200 here. With ribs along the beam they stand on the sheet
    // at 202.
    EXPECT_THAT(Units(drawer, "polygon 12").at(0), StartsWith("polygon 12: (-50, 200)"));
}

TEST_F(CompositeBeam, RibsAlongTheBeamShapeTheSlabAndLiftTheStuds)
{
    PutOnDeck(DeckRibs::AlongBeam);
    beam.slab.dWidth = 560;
    Draw();
    // The half width of 280 cuts off the low flat that would run from 250 to 300. Over the flange,
    // from -100 to 100, the underside stays flat, and the ribs start from its edges on both sides.
    EXPECT_THAT(Units(drawer).front(),
                EndsWith("(-280, 200) (-280, 202) (-250, 202) (-200, 252) (-150, 252) (-100, 202) (0, 202) "
                         "(100, 202) (150, 252) (200, 252) (250, 202) (280, 202)"));
    EXPECT_THAT(Units(drawer, "polygon 12").at(0), StartsWith("polygon 12: (-50, 202)"));

    beam.nSlabType = CompositeSlabReach::OneSide;
    beam.slab.dWidth = 360;
    Draw();
    // A one-sided slab ends at the flange edge, -100, on its closed side. On the other side the
    // half width of 180 falls on the crest between 150 and 200, so the outline stops at 252 and
    // does not come down again.
    EXPECT_THAT(Units(drawer).front(), EndsWith("(180, 370) (-100, 370) (-100, 202) (100, 202) (150, 252) (180, 252)"));
    EXPECT_THAT(Units(drawer, "line 13"),
                ElementsAre("line 13: (-100, 200) (100, 200); (-100, 200) (-100, 202); (100, 200) (150, 250); "
                            "(150, 250) (180, 250); (180, 250) (180, 252); "
                            "(-100, 202) (100, 202); (100, 202) (150, 252); (150, 252) (180, 252)"));
}

TEST_F(CompositeBeam, RibsThatDoNotAdvanceRunFlatToTheEdge)
{
    PutOnDeck(DeckRibs::AlongBeam);
    // A rib advances by top plus bottom, here -50 + 50 = 0. Repeating it would never reach the
    // edge, so the drawer has to give up the ribs and run straight on at 202.
    beam.dDeckTop = -50;
    Draw();
    EXPECT_THAT(Units(drawer).front(), EndsWith("(-500, 200) (-500, 202) (-100, 202) (0, 202) (100, 202) (500, 202)"));

    // The lean is (30 - 50) / 2 = -10, so the side goes back from 100 to 90, but the whole rib
    // still advances by 30 + 50 = 80, from 100 to 180.
    beam.dDeckTop = 30; // a dovetail leans back, but still advances
    Draw();
    EXPECT_THAT(Units(drawer).front(), testing::HasSubstr("(100, 202) (90, 252) (140, 252) (130, 202) (180, 202)"));
}

TEST_F(CompositeBeam, BarsStopADiameterShortOfTheEdgeAndTheSecondIsLabelled)
{
    beam.slab.bRebar = true;
    beam.slab.barTop.strName = L"";
    beam.stud.count = 0;
    Draw();
    // Bars start half a spacing from the middle. The upper ones stand at 100 and 300, and the
    // next, at 500, would lie on the slab's edge and is dropped. Their level is the slab's top
    // less cover and diameter, 370 - 30 - 13 = 327, and the lower one is 200 + 40 + 16 = 256. The
    // ring of a label has twice the bar's radius.
    EXPECT_THAT(Units(drawer, "circle"),
                ElementsAre("circle 16: (-100, 327) r 6.5", "circle 16: (-300, 327) r 6.5",
                            "circle 16: (100, 327) r 6.5", "circle 16: (300, 327) r 6.5", "circle 6: (300, 327) r 13",
                            "circle 16: (-150, 256) r 8", "circle 16: (-450, 256) r 8", "circle 16: (150, 256) r 8",
                            "circle 16: (450, 256) r 8", "circle 6: (450, 256) r 16"));
    // The labels lie half the slab's thickness, 85, above the upper bar and below the lower one:
    // 327 + 85 = 412 and 256 - 85 = 171.
    EXPECT_THAT(Units(drawer, "text"), ElementsAre("text 1: '-' (345, 412)", "text 1: 'D16@300' (510, 171)"));

    beam.nSlabType = CompositeSlabReach::OneSide;
    // Without a spacing the upper row has no circles, but its lengthwise bar at 370 - 30 = 340 is
    // still drawn.
    beam.slab.barTop.dSpacing = 0;
    Draw();
    EXPECT_THAT(Units(drawer, "line 15"),
                ElementsAre("line 15: (-60, 340) (400, 340)", "line 15: (-60, 240) (400, 240)"));
    // The first bar touches the end of the lengthwise bar from inside, -60 + 8 = -52, and the next
    // follows at 300.
    EXPECT_THAT(Units(drawer, "circle 16"), ElementsAre("circle 16: (-52, 256) r 8", "circle 16: (248, 256) r 8"));
}

// The drawer remembers that it has drawn forces, so the order of the three draws matters: the last
// one repeats the section of the first but comes without label and dimensions.
TEST_F(CompositeBeam, ChannelLosesItsLabelAndTheSectionItsDimensionsAfterAForceDiagram)
{
    beam.nConnType = CompositeConnector::Channel;
    Draw();
    // These lines are the inner faces of the channel's flanges: 7 in from its bottom at 200 and
    // from its top at 280, over its length of 120.
    EXPECT_THAT(Units(drawer, "line 3"), ElementsAre("line 3: (-60, 207) (60, 207)", "line 3: (-60, 273) (60, 273)"));
    EXPECT_THAT(Units(drawer, "text"), ElementsAre("text 1: 'C80@400' (26, 432.5)"));

    beam.nDrawType = CompositeBeamView::Forces;
    Draw();
    EXPECT_EQ(drawer.m_drawFormats[1].fillColor, 0xEBEBEBu);
    beam.nDrawType = CompositeBeamView::Section;
    Draw();
    EXPECT_EQ(UnitOrder(drawer), "polygon 1, polygon 2, polygon 4, line 3 x2");
    // Unlike the dimensions, the slab's colour does come back after the force diagram.
    EXPECT_EQ(drawer.m_drawFormats[1].fillColor, drawer.CanvasColor(CanvasRole::Concrete));
}

TEST_F(CompositeBeam, WithoutResultsTheForcesAreSchematic)
{
    beam.nDrawType = CompositeBeamView::Forces;
    beam.slab.dThk = 150;
    // One entry whose force is zero counts as no result.
    beam.diagram.arrForce = {{50, 0}};
    Draw();
    // Flange forces act at mid-thickness, 200 - 16 / 2 = 192, and the slab's at its middle, 275.
    // The web forces act halfway between the level line at 35.513 and the ends of the beam: (200 +
    // 35.513) / 2 gives C1, (-200 + 35.513) / 2 gives T2.
    EXPECT_THAT(Units(drawer, "text"),
                ElementsAre("text 11: ' C1 ' (54.946, 117.756)", "text 11: ' C2 ' (104.548, 192)",
                            "text 11: ' C3 ' (160, 275)", "text 12: ' T1 ' (-146.837, -192)",
                            "text 12: ' T2 ' (-76, -82.244)"));
    EXPECT_THAT(Units(drawer, "line 19"), ElementsAre("line 19: (-146.837, 35.513) (160, 35.513)"));
    EXPECT_THAT(Units(drawer, "dimension"), IsEmpty());

    beam.slab.bRebar = true;
    Draw();
    std::vector<double> levels;
    for (const T_ZYR_TEXT_R& label : Records<UnitKind::Text>(drawer, 11))
        levels.push_back(label.position.y);
    // The bars add two forces at their covers, 200 + 40 = 240 and 350 - 30 = 320. The web force
    // moves with the level line, so only its upper bound is checked.
    EXPECT_THAT(levels, ElementsAre(testing::Lt(192), 192, 240, 275, 320));
}

TEST_F(CompositeBeam, ResultsAreScaledByTheLargestForce)
{
    beam.nDrawType = CompositeBeamView::Forces;
    beam.diagram = {.strUnit = L"kN", .arrForce = {{280, 120}, {150, 0}, {-100, -500}}};
    Draw();
    // The largest force, 500, gets a length of 300, so 120 gets 300 * 120 / 500 = 72. Tension
    // points to the left. The entry with no force has no label.
    EXPECT_THAT(Units(drawer, "text"), ElementsAre("text 11: '120kN' (72, 280)", "text 12: '-500kN' (-300, -100)"));
    // The zero entry at 150 sets the level instead, measured from the underside at -200, which
    // makes 350.
    EXPECT_THAT(Units(drawer, "dimension"), ElementsAre("dimension 8: '350' (250, -200) (250, 150)"));

    // A single small force is the largest there is, and still its shaft is just under 30 long and
    // not the full 300.
    beam.diagram.arrForce = {{280, 0.4}};
    Draw();
    EXPECT_THAT(Units(drawer, "line"),
                ElementsAre("line 17: (0, 280) (29.75, 292.75)", "line 17: (29.75, 267.25) (0, 280)",
                            "line 17: (0, 280) (29.997, 280)"));
}

TEST_F(CompositeBeam, VibrationResultLiesBetweenTheTicksOrAtTheEndOfItsScale)
{
    // Between two ticks the position is linear, though the ticks themselves are spaced by
    // logarithm. Frequency 6 is a third of the way from 5 at 349.036 to 8 at 450.964, hence
    // 383.012. The text sits 8 below the point. Values outside the scale stay at its end and get a
    // sign, while 40 is the end itself and gets none.
    const struct {
        ZYRDRAW_VIB result;
        const char* text;
    } cases[] = {
        {{.bCheck = true, .dFreq = 6, .dAccel = 0.7}, "text 8: 'Freq.=6.000, Accel.=0.700' (383.012, 364.101)"},
        {{.dFreq = 0.5, .dAccel = 0.03}, "text 9: 'Freq.=0.500(-), Accel.=0.030' (0, 16)"},
        {{.dFreq = 50, .dAccel = 30}, "text 9: 'Freq.=50.000(+), Accel.=30.000(+)' (800, 832)"},
        {{.dFreq = 40, .dAccel = -1}, "text 9: 'Freq.=40.000, Accel.=-1.000(-)' (800, -8)"},
    };
    for (const auto& [result, text] : cases) {
        drawer.DRAW_VIBRATION(&dc, result, true);
        EXPECT_EQ(Units(drawer).back(), text);
    }
}

TEST_F(CompositeBeam, VibrationChartWithoutThePointEndsWithItsGuides)
{
    beam.nDrawType = CompositeBeamView::Vibration;
    beam.vib = {.bCheck = true, .dFreqGuide = 4, .dAccelGuide = 0.5};
    drawer.DRAW_COMP_BEAM(&dc, beam, true, false);
    EXPECT_EQ(UnitOrder(drawer),
              "polygon 5, line 5, text 3, line 5, text 4, text 5, text 6, line 11 x4, text 10, line 7");
    // The guides follow the logarithmic scales: 800 * ln 4 / ln 40 = 300.643 across, and 40 + 800
    // * ln 10 / ln 500 = 336.409 up, where 40 is the height of the tick for 0.05.
    EXPECT_EQ(Units(drawer).back(), "line 7: (300.643, 0) (300.643, 840); (0, 336.409) (800, 336.409)");
    EXPECT_THAT(Units(drawer, "text 4").at(0), StartsWith("text 4: '0.05' (-5, 40);"));
    EXPECT_THAT(Units(drawer, "line 11").at(0), EndsWith("(300.643, 40) (463.063, 40); (463.063, 40) (800, 247.181)"));
}

TEST_F(CompositeBeam, DimensionsFollowTheStyleCode)
{
    using enum ZYR_DIMENSION_TYPE;
    const struct {
        int code;
        EndMark mark;
        TextPlacement fallback;
        bool isNarrow;
        double gap;
    } cases[] = {{1, EndMark::Dot, LeaderToSecond, true, -0.75},
                 {11, EndMark::Dot, FarBeyondSecond, false, -0.75},
                 {12, EndMark::Filled, InLineBeyondSecond, true, -0.5}};
    for (const auto& expected : cases) {
        drawer.Set_Canvas({.canvas = {0, 0, 1000, 800}, .drawKind = expected.code});
        Draw();
        // One format stands for the rest. It is read after the draw, and the streamed code names
        // the failing row.
        const T_ZYR_DIMENSION_FORMAT& format = drawer.m_dimensionFormats[2];
        EXPECT_EQ(format.arrowType, expected.mark) << expected.code;
        EXPECT_EQ(format.dimType2, expected.fallback) << expected.code;
        EXPECT_EQ(format.isNarrow, expected.isNarrow) << expected.code;
        EXPECT_EQ(format.ratio2, expected.gap) << expected.code;
    }
}

} // namespace
