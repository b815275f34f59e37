// The seven sketches of the stiffener-check drawer.

#include "zyrdrawbase/members/plate/zyrdrawbase_stiffnerchkdraw.h"

#include "framework/exception.h"
#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

namespace {

using Girder = ZYRDRAW_SECT_STIFFNERCHK;

/// The records are in millimetres, the figures in centimetres.
class StiffenerCheck : public testing::Test {
protected:
    // The unit set here turns 20 into '2' in the cross-rib and support sketches, while the flange
    // and web stiffener sketches keep millimetres.
    StiffenerCheck() { drawer.Set_Canvas({.canvas = canvas, .dimLenUnit = 1}); }

    /// The rectangles of a format, as "width x height at left, bottom".
    std::vector<std::wstring> Plates(int key = 12) const
    {
        // The size is the diagonal from the first corner to the third, which describes a rectangle
        // only when its corners start at the lower left. The eight-cornered trough shares key 12
        // and yields a meaningless entry, 60 x -80, so its test looks for a subset.
        std::vector<std::wstring> plates;
        for (const auto& [points] : Records<UnitKind::Polygon>(drawer, key)) {
            const T_ZYR_POINT size = points[2] - points[0];
            plates.emplace_back(Format(L"%g x %g at %g, %g", size.x, size.y, points[0].x, points[0].y).GetString());
        }
        return plates;
    }

    const CRect canvas{0, 0, 800, 600};
    CZyrDrawBase_StiffnerChkDraw drawer;
    RecordingDC dc;
    // One girder serves all sketches; a test changes just the fields it is about. The round sizes
    // keep the expected coordinates easy to derive by hand.
    Girder girder{.flangePanels = 2,
                  .flangeWidth = 1000,
                  .flangeThickness = 20,
                  .flangeRibHeight = 100,
                  .flangeRibThickness = 12,
                  .crossRibSpacing = 400,
                  .crossRibHeight = 300,
                  .crossRibThickness = 20,
                  .crossRibFlangeWidth = 150,
                  .crossRibFlangeThickness = 10,
                  .webLongStiffeners = true,
                  .webStiffenerCount = 2,
                  .webStiffenerWidth = 100,
                  .webStiffenerThickness = 12,
                  .webPanelLength = 1000,
                  .webTransverseWidth = 120,
                  .webTransverseThickness = 10,
                  .webHeight = 900,
                  .webThickness = 10,
                  .webStiffenerPositions = {300, 600},
                  .supportStiffenerCount = 3,
                  .supportStiffenerWidth = 100,
                  .supportStiffenerThickness = 20,
                  .supportStiffenerSpacing = 200,
                  .supportWebThickness = 10,
                  .jackUpStiffenerCount = 1,
                  .jackUpInnerWidth = 110,
                  .jackUpStiffenerThickness = 20,
                  .jackUpWebThickness = 10,
                  .webPanels = {{400, 75, -50}, {400, 0, 0}}};
};

TEST_F(StiffenerCheck, CrossRibsCutTheFlangeRibsWhoseFiguresKeepTheRecordsUnit)
{
    // The top plate is 1000 between the inner faces of the outer plates, plus twice 12 on each
    // side: 1048. In the plan below, cross ribs 20 thick stand 400 apart, so the middle rib is
    // left with pieces of 400 - 20 = 380 between them and 50 beyond the outer ones.
    girder.flangeCrossRibs = true;
    drawer.Draw_Section_StiffnerChk_Flange(&dc, girder, true, true, false, false);
    EXPECT_THAT(Plates(), ElementsAre(L"1048 x 20 at -524, 590", L"12 x 200 at -512, 390", L"12 x 200 at 500, 390",
                                      L"12 x 920 at -512, -610", L"12 x 920 at 500, -610", L"12 x 100 at -6, 490",
                                      L"1000 x 20 at -500, -560", L"1000 x 20 at -500, -160", L"1000 x 20 at -500, 240",
                                      L"12 x 50 at -6, -610", L"12 x 50 at -6, 260", L"12 x 380 at -6, -540",
                                      L"12 x 380 at -6, -140"));
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 3: '1000' (-500, 610) (500, 610)", "dimension 10: '20' (524, 590) (524, 610)",
                            "dimension 4: '100' (524, 490) (524, 590)", "dimension 4: '400' (524, -550) (524, -150)",
                            "dimension 4: '400' (524, -150) (524, 250)"));
}

TEST_F(StiffenerCheck, ATroughHasTwoLegsAndNoHeightDimension)
{
    // The trough is 100 deep, from 590 to 490, and its legs are 20 wide at the top. The plan shows
    // each leg as a strip of its own at the same left edges, -106 and 74. No "dimension 4" is
    // expected, the key that carries the rib height in the flat case.
    girder.flangeRibKind = Girder::Shaped;
    drawer.Draw_Section_StiffnerChk_Flange(&dc, girder, true, true, false, false);
    EXPECT_EQ(UnitOrder(drawer), "polygon 12, line 20 x3, polygon 12 x7, dimension 3, dimension 10 x3");
    EXPECT_EQ(Units(drawer, "polygon")[5],
              "polygon 12: (-106, 590) (-86, 590) (-46, 510) (34, 510) (74, 590) (94, 590) (44, 490) (-56, 490)");
    EXPECT_THAT(Plates(), IsSupersetOf({L"20 x 920 at -106, -610", L"20 x 920 at 74, -610"}));
}

TEST_F(StiffenerCheck, ACrossRibIsFlatOrATee)
{
    drawer.Draw_Section_StiffnerChk_Flange_CRib(&dc, canvas, girder, true, true, false, false);
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 13: '2' (-10, 90) (10, 90)", "dimension 4: '30' (50, -150) (50, 150)"));

    // As a tee the rib keeps its 20 x 300 web and gains the 150 x 10 flange below it. The whole is
    // centred on its height, so the web moves up by 5, half the flange thickness.
    girder.crossRibKind = Girder::Shaped;
    drawer.Draw_Section_StiffnerChk_Flange_CRib(&dc, canvas, girder, true, true, false, false);
    EXPECT_THAT(Plates(), ElementsAre(L"20 x 300 at -10, -145", L"150 x 10 at -75, -155"));
    EXPECT_THAT(Units(drawer, "dimension 9"), ElementsAre("dimension 9: '1' (150, -155) (150, -145)"));
}

TEST_F(StiffenerCheck, TheDesignCodeDecidesWhetherTheEffectiveStripsJoin)
{
    // The stiffeners stand at -200, 0 and 200. With no code named, a strip reaches 12 web
    // thicknesses, 120, to each side; two neighbours need 240 but are 200 apart, so all three
    // merge into one strip from -320 to 320.
    drawer.Draw_Section_StiffnerChk_Support(&dc, girder, true, true, false, false);
    EXPECT_THAT(Plates(5), ElementsAre(L"640 x 10 at -320, -5"));
    EXPECT_EQ(Units(drawer, "dimension 4")[1], "dimension 4: '2@20' (-200, -105) (200, -105)");

    // This code gives 9 web thicknesses, 90, to each side. Strips of 180 on a spacing of 200 stay
    // separate, with gaps of 20.
    girder.designCode = L"KSCE-LSD15";
    // With this kind the dimensions carry symbols such as 'tp' and '9td' in place of figures.
    drawer.Set_Canvas({.canvas = canvas, .drawKind = 3});
    drawer.Draw_Section_StiffnerChk_Support(&dc, girder, true, true, false, false);
    EXPECT_THAT(Plates(5), ElementsAre(L"180 x 10 at -290, -5", L"180 x 10 at -90, -5", L"180 x 10 at 110, -5"));
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 13: 'tp' (-210, 100) (-190, 100)",
                            "dimension 4: '9td' (-290, -105) (-200, -105)",
                            "dimension 4: '2@d' (-200, -105) (200, -105)", "dimension 4: '9td' (200, -105) (290, -105)",
                            "dimension 4: 'bt' (435, -105) (435, -5)", "dimension 4: 'td' (435, -5) (435, 5)",
                            "dimension 4: 'bt' (435, 5) (435, 105)"));
}

TEST_F(StiffenerCheck, AOneSidedJackUpStiffenerStandsOnTheWeb)
{
    drawer.Set_Canvas({.canvas = canvas, .drawKind = 4});
    // The web lies from -60 to -50 and the inner stiffener, 110 high, rises from its upper face,
    // so the sketch is centred on 0. The outer width 'bso' is still dimensioned, with both ends at
    // one point.
    drawer.Draw_Section_StiffnerChk_JackUp(&dc, girder, true, true, false, false);
    EXPECT_THAT(Plates(), ElementsAre(L"360 x 10 at -180, -60", L"20 x 110 at -10, -50"));
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 13: 'ts' (-10, 110) (10, 110)", "dimension 4: '12td' (-120, -115) (0, -115)",
                            "dimension 4: '12td' (0, -115) (120, -115)", "dimension 4: 'bso' (180, -60) (180, -60)",
                            "dimension 4: 'td' (180, -60) (180, -50)", "dimension 4: 'bsi' (180, -50) (180, 60)"));
}

TEST_F(StiffenerCheck, LongitudinalStiffenersCutTheTransverseOnes)
{
    drawer.Draw_Section_StiffnerChk_Web(&dc, girder, true, true, false, false);
    EXPECT_EQ(UnitOrder(drawer), "polygon 12, line 20 x5, line 21, line 20, polygon 12 x16, dimension 3, dimension 10, "
                                 "dimension 4 x3");
    // A transverse stiffener spans the 900 of web height from -600 to 300. The longitudinal ones,
    // 12 thick, cross it 300 and 600 from its start, which leaves 300 - 6 = 294 at the ends and
    // 300 - 12 = 288 in the middle.
    EXPECT_THAT(Plates(),
                IsSupersetOf({L"294 x 10 at -600, -1210", L"288 x 10 at -294, -1210", L"294 x 10 at 6, -1210",
                              L"120 x 10 at 460, 790", L"12 x 100 at -306, 1245", L"12 x 2300 at -6, -1355"}));

    girder.webLongStiffeners = false;
    drawer.Draw_Section_StiffnerChk_Web(&dc, girder, true, false, false, false);
    EXPECT_EQ(UnitOrder(drawer), "polygon 12, line 20 x6, polygon 12 x6");
}

TEST_F(StiffenerCheck, APanelShowsItsNormalAndShearStresses)
{
    drawer.Draw_Section_StiffnerChk_WebDetail(&dc, girder, 0, true, true, true, false);
    EXPECT_EQ(UnitOrder(drawer), "polygon 5, line 21, arrow 1 x2");
    // The five normal arrows run in a straight line from the stress 75 at the top to -50 at the
    // bottom, drawn four times as long: 300, 175, 50, -75 and -200. The sign change turns the last
    // two around.
    EXPECT_EQ(Units(drawer, "arrow")[0], "arrow 1: (500, 200) (800, 200); (500, 100) (675, 100); (500, 0) (550, 0); "
                                         "(500, -100) (425, -100); (500, -200) (300, -200)");
    const auto arrows = Records<UnitKind::ArrowLine>(drawer);
    ASSERT_EQ(arrows.size(), 5u + 16u);
    // The other sixteen arrows come in fours, one group for each edge, with opposite edges
    // pointing opposite ways. Their length is 0.15 of the panel: 150 for 1000 and 60 for 400.
    const T_ZYR_POINT edgeDirections[] = {{150, 0}, {-150, 0}, {0, -60}, {0, 60}};
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_LT(CZyrMathFunc::mathLength(arrows[5 + i].p2 - arrows[5 + i].p1, edgeDirections[i / 4]), 1e-9) << i;

    // The second panel has no normal stress, so its arrows shrink to points but are still
    // recorded. A negative shear stress reverses the first shear group, from 150 to -150.
    girder.webShearStress = -1;
    drawer.Draw_Section_StiffnerChk_WebDetail(&dc, girder, 1, true, true, false, false);
    EXPECT_THAT(Units(drawer, "arrow"), ElementsAre(StartsWith("arrow 1: (300, 200) (300, 200);"),
                                                    StartsWith("arrow 1: (-600, 200) (-750, 200);")));
}

TEST_F(StiffenerCheck, TheCanvasOfAnEntryPointReplacesTheDrawers)
{
    // The drawer's own canvas of 800 x 600 would give another scale, so a scale of 1 proves that
    // the small canvas passed below was used: 130 - 30 = 100 across and 168 - 48 = 120 down.
    drawer.Set_Canvas({.canvas = canvas, .areaRatio = 1});
    drawer.Draw_Section_StiffnerChk_Web_HStiff(&dc, {0, 0, 130, 168}, girder, true, true, false, false);
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 4: '100' (-50, -6) (50, -6)", "dimension 10: '12' (50, -6) (50, 6)"));
    // Less 2.5 text heights across and 4 down, the canvas is as large as the sketch of 100 x 120.
    EXPECT_DOUBLE_EQ(drawer.m_paperFormat.scaleX, 1);
    EXPECT_EQ(drawer.m_paperFormat.originX, 56);
}

TEST_F(StiffenerCheck, WhatTheRecordLacksAndAbsurdCountsThrow)
{
    // The record has two web panels, so index 2 is the first one past the end.
    EXPECT_THROW(drawer.Draw_StiffnerChk_Web_Detail(girder, 2, true, false), CInvalidArgException);
    // Two positions are given, so a count of 3 asks for one that is not there, and 0 contradicts
    // webLongStiffeners.
    for (const int count : {0, 3}) {
        girder.webStiffenerCount = count;
        EXPECT_THROW(drawer.Draw_StiffnerChk_Web(girder, true), CInvalidArgException);
    }
    // Counts this large must be refused before any shapes are built for them.
    girder.flangePanels = girder.supportStiffenerCount = 1'000'000;
    EXPECT_THROW(drawer.Draw_StiffnerChk_Flange(girder, true), CInvalidArgException);
    EXPECT_THROW(drawer.Draw_StiffnerChk_Support(girder, true), CInvalidArgException);
}

} // namespace
