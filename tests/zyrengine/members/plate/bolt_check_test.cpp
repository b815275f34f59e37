// The five sketches of the bolt-check drawer.

#include "zyrdrawbase/members/plate/zyrdrawbase_boltchkdraw.h"

#include "framework/exception.h"
#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Splice = ZYRDRAW_SECT_BOLTCHK;

// Checks the sketches for splice plates, flanges, ribs, webs and web stresses by the units the
// bolt-check drawer records. Four prepared records are altered by the tests and passed to the
// drawer, and the results are compared as unit order, coordinates or dimension labels. Coordinates
// are centred on the sketch, while bolt positions in the records count from an edge, so the
// expected numbers are half a size minus or plus a distance. The closing tests cover records of
// another member, a cleared draw flag and records that lack data.
class BoltCheck : public testing::Test {
protected:
    BoltCheck() { drawer.Set_Canvas({.canvas = canvas}); }

    // Joins the labels in the order they were recorded, so one string checks both the values and
    // the order of the dimension chains.
    std::wstring DimensionTexts() const
    {
        std::wstring texts;
        for (const T_ZYR_DIMENSION_R& dimension : Records<UnitKind::Dimension>(drawer))
            texts += (texts.empty() ? L"" : L" ") + std::wstring(dimension.text.GetString());
        return texts;
    }

    const CRect canvas{0, 0, 800, 600};
    CZyrDrawBase_BoltChkDraw drawer;
    RecordingDC dc;
    // The pitches add up to less than the plate: 340 of 440 across and 240 of 300 down. The drawer
    // has to supply the rest as the last link of each chain.
    Splice plate{.spliceWidth = 440, .spliceHeight = 300, .pitchX = {40, 80, 80, 80, 60}, .pitchY = {80, 80, 80}};
    // lastPlate is the index of the last plate and not a count, so 1 means two entries in plates
    // and in layouts. The first entry stands for two plates side by side, which makes three in the
    // sketch.
    Splice flange{.lastPlate = 1,
                  .length = 600,
                  .plates = {{.count = 2, .width = 100, .height = 200, .gap = 0, .offset = 20},
                             {.count = 1, .width = 200, .height = 100, .offset = 10}},
                  .layouts = {{{70, 170}, {50, 150}}, {{330}, {50}}}};
    Splice rib{.drawType = Splice::Rib,
               .length = 300,
               .plates = {{.width = 200, .height = 220}},
               .layouts = {{{50, 140}, {60}}}};
    Splice web{
        .drawType = Splice::Web,
        .lastPlate = 1,
        .webHeight = 800,
        .plates = {{.topOffset = 100, .width = 200, .height = 250}, {.topOffset = 450, .width = 100, .height = 200}},
        .layouts = {{{50, 150}, {50}}, {{50}, {50, 150}}}};
};

// The first pitch is the edge distance and stays by itself even if it equals the next one: 80, 80,
// 80 becomes 80 and 160. Across, the three equal pitches become 240, then come 60 and the
// remaining 100. The dimension flag is false here, yet the chains are drawn.
TEST_F(BoltCheck, ASplicePlateJoinsEqualPitchesAndIsDimensionedWhateverTheFlag)
{
    drawer.Draw_Section_BoltChk_Splice(&dc, plate, true, false, false, false);
    // Five columns and three rows of bolts give the eight lines of format 24.
    EXPECT_EQ(UnitOrder(drawer),
              "polygon 25, line 24 x8, circle 23, dimension 4 x4, dimension 2, dimension 3 x3, dimension 1");
    EXPECT_EQ(DimensionTexts(), L"40 240 60 100 440 80 160 60 300");
    EXPECT_EQ(Units(drawer, "dimension 4")[1], "dimension 4: '240' (-180, -150) (60, -150)");
    // Rows count down from the top edge: 150 - 80 = 70, then 160 further to -90.
    EXPECT_EQ(Units(drawer, "dimension 3")[1], "dimension 3: '160' (-220, -90) (-220, 70)");
    EXPECT_THAT(Units(drawer, "circle")[0], testing::StartsWith("circle 23: (-180, 70) r 7.5; (-180, -10) r 7.5;"));
}

// From the left end at -300 come an offset of 20, two plates of 100, an offset of 10 and a plate
// of 200. The joint thus lies between -80 and -70, and the bolt rows of both sides meet at its
// middle, -75.
TEST_F(BoltCheck, FlangeRowsRunOnToTheMiddleOfTheJoint)
{
    drawer.Draw_Section_BoltChk_Flange(&dc, flange, true, true, false, false);
    EXPECT_EQ(UnitOrder(drawer), "polygon 21, line 21, line 26 x2, polygon 25 x3, line 24 x8, circle 23 x2, line 20, "
                                 "dimension 4 x5, dimension 2, dimension 3 x3, dimension 1");
    EXPECT_THAT(Units(drawer, "line 26"),
                ElementsAre("line 26: (-76, 150) (-76, -150)", "line 26: (-74, 150) (-74, -150)"));
    // The third plate starts at -70 and is centred in height, so its 100 run from -50 to 50.
    EXPECT_EQ(Units(drawer, "polygon 25")[2], "polygon 25: (-70, -50) (-70, 50) (130, 50) (130, -50)");
    EXPECT_EQ(Units(drawer, "line 24")[1], "line 24: (-230, 50) (-75, 50)");
    EXPECT_EQ(Units(drawer, "line 24")[6], "line 24: (-75, 0) (30, 0)");
    // posX counts from the flange's end, -300 + 330 = 30, but posY from the plate's own top, 50 -
    // 50 = 0.
    EXPECT_EQ(Units(drawer, "circle")[1], "circle 23: (30, 0) r 6");
    EXPECT_EQ(DimensionTexts(), L"20 100 100 10 200 600 50 100 50 200");
}

// One empty posX removes the bolt lines of both layouts, while both circle units are still
// recorded. The order matters to whoever changes the loop: the empty list must not throw here.
TEST_F(BoltCheck, AnEmptyFlangeLayoutEndsTheLinesButNotTheBolts)
{
    flange.layouts[0].posX = {};
    drawer.Draw_Section_BoltChk_Flange(&dc, flange, true, false, false, false);
    EXPECT_EQ(UnitOrder(drawer), "polygon 21, line 21, line 26 x2, polygon 25 x3, circle 23 x2, line 20");
}

TEST_F(BoltCheck, ARibCarriesItsPlateAtTheTop)
{
    drawer.Draw_Section_BoltChk_Rib(&dc, rib, true, true, false, false);
    // The rib is 300 high and broken off at both sides. The plate hangs from its top edge, 150 -
    // 220 = -70, which leaves the 80 that opens the chain of dimensions.
    EXPECT_THAT(
        Units(drawer, "polygon"),
        ElementsAre("polygon 21: (-120, -150) (-120, -20) (-110, -20) (-120, 0) (-130, 20) (-120, 20) (-120, 150) "
                    "(120, 150) (120, 20) (110, 20) (120, 0) (130, -20) (120, -20) (120, -150)",
                    "polygon 25: (-100, -70) (-100, 150) (100, 150) (100, -70)"));
    // Bolts count from the plate's top left corner: -100 + 50 = -50, -100 + 140 = 40 and 150 - 60
    // = 90.
    EXPECT_THAT(Units(drawer, "circle"), ElementsAre("circle 23: (-50, 90) r 3; (40, 90) r 3"));
    EXPECT_EQ(DimensionTexts(), L"80 60 160 300 50 90 60 200");
}

// Offsets count from the web's top at 400, also for the lower plate, so the gap between the plates
// is 450 - (100 + 250) = 100 and the rest at the bottom is 800 - 650 = 150.
TEST_F(BoltCheck, AWebIsDimensionedFromTheTopDown)
{
    drawer.Draw_Section_BoltChk_Web(&dc, canvas, web, true, true, false, false);
    EXPECT_EQ(UnitOrder(drawer), "polygon 15, line 21, polygon 25 x2, line 24 x6, circle 23 x2, line 20, "
                                 "dimension 3 x5, dimension 1, dimension 4");
    // The second plate's top is at 400 - 450 = -50, and its bolts lie 50 and 150 below that.
    EXPECT_EQ(Units(drawer, "circle")[1], "circle 23: (0, -100) r 2; (0, -200) r 2");
    EXPECT_EQ(Units(drawer, "dimension 3")[1], "dimension 3: '250' (-200, 50) (-200, 300)");
    EXPECT_EQ(DimensionTexts(), L"100 250 100 200 150 800 200");
}

// The diagram fills 200, the width of the wider plate, from x = 120 to 320. Zero stress belongs to
// the range even if both values have the same sign.
TEST_F(BoltCheck, TheStressDiagramIsAsWideAsTheWidestPlate)
{
    const struct {
        double top, bottom;
        const char* diagram;
    } cases[] = {
        {150, -50, "(170, -400) (170, 400); (170, 400) (320, 400); (320, 400) (120, -400); (120, -400) (170, -400)"},
        {80, 40, "(120, -400) (120, 400); (120, 400) (320, 400); (320, 400) (220, -400); (220, -400) (120, -400)"},
        {-80, -40, "(320, -400) (320, 400); (320, 400) (120, 400); (120, 400) (220, -400); (220, -400) (320, -400)"},
        {0, 0, "(120, -400) (120, 400); (120, 400) (120, 400); (120, 400) (120, -400); (120, -400) (120, -400)"},
    };
    for (const auto& [top, bottom, diagram] : cases) {
        web.stressTop = top;
        web.stressBottom = bottom;
        drawer.Draw_Section_BoltChk_Web_Stress(&dc, web, true, true, false, false);
        EXPECT_EQ(UnitOrder(drawer), "polygon 21, line 20, polygon 15 x2, circle 23 x2, line 21 x7, arrow 1");
        EXPECT_EQ(Units(drawer, "line 21").back(), std::string("line 21: ") + diagram);
    }
}

// With drawKind 3 a sketch keeps its two overall dimensions, labelled with letters, and drops the
// chains between them. For a splice plate the member in drawType decides which letter comes first.
TEST_F(BoltCheck, LettersReplaceTheOverallFiguresAndTheChains)
{
    drawer.Set_Canvas({.canvas = canvas, .drawKind = 3});
    drawer.Draw_Section_BoltChk_Splice(&dc, plate, true, true, false, false);
    EXPECT_EQ(DimensionTexts(), L"Bs Hs");
    plate.drawType = Splice::Web;
    drawer.Draw_Section_BoltChk_Splice(&dc, plate, true, true, false, false);
    EXPECT_EQ(DimensionTexts(), L"Hs Bs");
    drawer.Draw_Section_BoltChk_Flange(&dc, flange, true, true, false, false);
    EXPECT_EQ(DimensionTexts(), L"Bf Hs");
    drawer.Draw_Section_BoltChk_Rib(&dc, rib, true, true, false, false);
    EXPECT_EQ(DimensionTexts(), L"Br Hs");
    drawer.Draw_Section_BoltChk_Web(&dc, canvas, web, true, true, false, false);
    EXPECT_EQ(DimensionTexts(), L"Hw Bs");
}

// A record whose drawType belongs to another member is passed over without an exception, and a
// false draw flag has the same result.
TEST_F(BoltCheck, AnotherMemberOrNoDrawFlagLeavesTheModelEmpty)
{
    drawer.Draw_BoltChk_Flange(rib, true);
    drawer.Draw_BoltChk_Rib(web, true);
    drawer.Draw_BoltChk_Web(flange, true);
    drawer.Draw_BoltChk_Web_Stress(flange, true);
    EXPECT_THAT(Units(drawer), IsEmpty());
    drawer.Draw_Section_BoltChk_Rib(&dc, rib, false, true, false, false);
    EXPECT_THAT(Units(drawer), IsEmpty());
}

// Each record fails in its own way: no pitches, no bolt rows, a lastPlate of 2 with entries 0 and
// 1, and one layout where lastPlate = 1 needs two.
TEST_F(BoltCheck, WhatTheRecordLacksThrows)
{
    plate.pitchX = rib.layouts[0].posY = {};
    flange.lastPlate = 2;
    web.layouts = {web.layouts[0]};
    EXPECT_THROW(drawer.Draw_BoltChk_Splice(plate, true), CInvalidArgException);
    EXPECT_THROW(drawer.Draw_BoltChk_Rib(rib, true), CInvalidArgException);
    EXPECT_THROW(drawer.Draw_BoltChk_Flange(flange, true), CInvalidArgException);
    EXPECT_THROW(drawer.Draw_BoltChk_Web(web, true), CInvalidArgException);
}

} // namespace
