// The sections and result diagrams of a basement wall.

#include "zyrdrawbase/members/wall/zyrdrawbase_basewalldraw.h"

#include "graphics/recording.h"
#include "support/fake_desktop.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

namespace {

class BasementWall : public testing::Test {
protected:
    void Draw(bool withDetail = true, bool forOutput = false)
    {
        drawer.Draw_Section_BaseWall(&dc, wall, withDetail, forOutput);
    }

    CZyrDrawBase_BaseWallDraw drawer;
    RecordingDC dc;
    // After the height 3000 and thickness 400, the story lists its zone lengths: bottom 600, top
    // 900, left 500 and right 700. They apply where no design gives others.
    ZYRDRAW_BASEWALL wall{.nHideLevel = 1,
                          .dPanelWidth = 6000,
                          .dSlabThick = 120,
                          .arrStory = {{L"B1", 3000, 400, 600, 900, 500, 700}},
                          .nEdgeTop = WallEdgeSupport::Pinned,
                          .dSupportWidth = 400,
                          .dTextGap = 50,
                          .dBandWidth = 100,
                          .dResultScale = 4000};
    ZYRDRAW_BASEWALL_STORY& Story() { return wall.arrStory[0]; }
};

TEST_F(BasementWall, OneWaySectionHasSlabWallFootingAndLevels)
{
    wall.nHideLevel = 0;
    // The water level counts from the ground: 200 below the top and a further 1000 down puts its
    // mark at -1200. The slab's 120 is split about level 0, hence 60 and -60.
    wall.soil = {.dWaterLevel = -1000, .dGroundDepth = 200};
    Draw();
    EXPECT_EQ(UnitOrder(drawer), "text 8, line 2, line 1 x2, dimension 1, text 8, line 1 x2, rect 3, text 1, "
                                 "polyline 4, line 4, text 1");
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"text 8: '1F' (-780, 72)", "line 2: (-864, 0) (576, 0); (-864, -3000) (576, -3000)",
                              "line 1: (-400, -60) (-400, -3000); (0, 60) (0, -3000); (-720, 60) (0, 60); "
                              "(-720, -60) (-400, -60)",
                              "line 1: (-720, 100) (-720, 20); (-760, 0) (-720, 20); (-760, 0) (-680, 0); "
                              "(-720, -20) (-680, 0); (-720, -20) (-720, -100)",
                              "dimension 1: '3000 ( t = 400 )' (-720, -3000) (-720, 0)",
                              "rect 3: (240, -200) (480, -320)", "text 1: '' (675, -1200)"}));
    // No canvas was set.
    EXPECT_EQ(drawer.m_textFormats[8].height, 9);
    EXPECT_EQ(drawer.m_textFormats[8].color, kBlack);
}

TEST_F(BasementWall, OneWayBarsHookIntoSlabAndFooting)
{
    using enum BasementBar;
    // The bars must match in full and in order, while the labels need only be among the units. Top
    // bars end at -900, bottom bars start at -3000 + 600 = -2400, and the middle ones fill the
    // gap. Hooks are 180 long, as from -240 to -60.
    const struct {
        BasementBar type;
        std::vector<std::string> bars;
        std::vector<std::string> labels;
    } cases[] = {
        {OuterVertical,
         {"line 6: (-60, 15) (-60, -3240)", "line 6: (-240, 15) (-60, 15)", "line 6: (-60, -3240) (120, -3240)"},
         {"text 5: 'a' (138, -1080)"}},
        {OuterTop,
         {"line 6: (-40, 30) (-40, -900)", "line 6: (-220, 30) (-40, 30)", "line 6: (-20, 45) (-20, -900)",
          "line 6: (-200, 45) (-20, 45)"},
         {"text 5: 'a' (158, -450)", "text 5: 'b' (178, -600)"}},
        {InnerVertical,
         {"line 6: (-340, -30) (-340, -3240)", "line 6: (-520, -30) (-340, -30)",
          "line 6: (-520, -3240) (-340, -3240)"},
         {"text 7: 'a' (-538, -1080)"}},
        {InnerMiddle,
         {"line 6: (-360, -900) (-360, -2400)", "line 6: (-380, -900) (-380, -2400)"},
         {"text 7: 'a' (-558, -2025)", "text 7: 'b' (-578, -2150)"}},
        {OuterBottom,
         {"line 6: (-40, -2400) (-40, -3225)", "line 6: (-40, -3225) (140, -3225)", "line 6: (-20, -2400) (-20, -3210)",
          "line 6: (-20, -3210) (160, -3210)"},
         {"text 5: 'a' (158, -2675)", "text 5: 'b' (178, -2805)"}},
        {OuterHorizontal, {}, {"text 5: 'a' (128, -1500)", "circle 6: (-70, -1500) r 10"}},
        {InnerHorizontal, {}, {"text 7: 'a' (-528, -1500)", "circle 1: (-330, -1500) r 30"}},
        {OuterLeft, {}, {}},
        {BasementBar{11}, {}, {}},
    };
    for (const auto& [type, bars, labels] : cases) {
        // The list is replaced each time, so bars of the previous case cannot count for this one.
        Story().arrRebar = {{type, 10, L"a", L"b", false, true}};
        Draw();
        EXPECT_EQ(Units(drawer, "line 6"), bars);
        EXPECT_THAT(Units(drawer), IsSupersetOf(labels));
    }
}

TEST_F(BasementWall, FreeTopIsClosedAndTurnsTheInnerHookBack)
{
    wall.nEdgeTop = WallEdgeSupport::Free;
    // With no slab to reach into, the hook turns from -340 to -250, into the wall, and is 90 long;
    // under a slab it goes 180 the other way, to -520.
    Story().arrRebar = {{BasementBar::InnerVertical}};
    Draw();
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 6: (-250, -30) (-340, -30)",
                                             "line 1: (-400, -60) (-400, -3000); (0, 60) (0, -3000); "
                                             "(-400, 60) (-400, -60); (-400, 60) (0, 60)"}));
}

TEST_F(BasementWall, OnlyTheFirstTenBarGroupsShowAndNoneForOutput)
{
    // The hidden group counts towards the ten: of groups 0 to 9 the first is hidden, which leaves
    // 9 lines. A limit on visible groups would give 10.
    for (int i = 0; i < 12; ++i)
        Story().arrRebar.Add({.nType = BasementBar::InnerMiddle, .bHide = i == 0});
    Draw();
    EXPECT_THAT(Units(drawer, "line 6"), SizeIs(9));
    Draw(true, true);
    EXPECT_THAT(Units(drawer, "line 6"), IsEmpty());
}

TEST_F(BasementWall, DesignGivesZoneLengthsAndRatiosThatPassUpToOne)
{
    Story().bShearTop = Story().bShearBottom = true;
    // 1.0 and 1.0000002 both print as 1.000 but take formats 13 and 16, so the unrounded ratio
    // decides. The centre shows the larger of its two entries, 0.5 and 0.6. The top zone takes 750
    // from the design; the bottom has no length there and falls back to the story's 600.
    wall.seisTotal.arrDesign = {{.top = {1.0, 1.0000002, 750}, .centre1 = {0.2, 0.6}, .centre2 = {0.5, 0.1}}};
    Draw();
    EXPECT_THAT(Units(drawer, "rect"),
                ElementsAre("rect 13: (-400, 0) (0, -750)", "rect 13: (-400, -2400) (0, -3000)"));
    EXPECT_THAT(Units(drawer), IsSupersetOf({"text 13: 'M:1.000' (-450, -120)", "text 16: 'V:1.000' (-450, -200)",
                                             "text 15: 'M:0.500' (50, -1700)", "text 15: 'V:0.600' (50, -1780)",
                                             "text 14: 'M:0.000' (-450, -2950)"}));
    Draw(false);
    EXPECT_THAT(Units(drawer, "rect"), IsEmpty());
    EXPECT_THAT(Units(drawer, "text 1"), IsEmpty());
}

TEST_F(BasementWall, TwoWayZonesFollowTheDesignOnlyWhenEveryStoryHasOne)
{
    wall.nAnalysis = BasementAnalysis::TwoWay;
    Story().bShearTop = Story().bShearLeft = Story().bShearRight = true;
    // A negative length counts as 0, so the left edge stays at -3000, while the right one moves to
    // 3000 - 1000 = 2000 and the top to -400.
    wall.seisTotal.arrDesign = {{.top = {0, 0, 400}, .left = {0, 0, -5}, .right = {1.2, 0, 1000}}};
    Draw();
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"rect 11: (-3000, -60) (3000, -3000)",
                              "polygon 12: (-3000, -400) (-3000, -3000) (2000, -3000) (2000, -400)",
                              "dimension 2: '1000' (2000, -1000) (3000, -1000)", "text 17: 'M:1.200' (2950, -1400)"}));
    // Two designs for one story do not pair up, so the story's own lengths return: -3000 + 500 =
    // -2500, 3000 - 700 = 2300, and -900 at the top.
    wall.seisTotal.arrDesign.Add({});
    Draw();
    EXPECT_THAT(Units(drawer), Contains("polygon 12: (-2500, -900) (-2500, -3000) (2300, -3000) (2300, -900)"));
    EXPECT_THAT(Units(drawer, "text 1"), IsEmpty());
}

TEST_F(BasementWall, StoriesWithoutASlabBetweenThemMakeOnePanel)
{
    wall.nAnalysis = BasementAnalysis::TwoWay;
    // The stories of 3000 and 2000 merge and end at the slab around -5000, which takes 60 from
    // each side: -4940 and -5060.
    Story().bSlabTop = Story().bSlabBottom = false;
    wall.arrStory.Add({L"B2", 2000});
    wall.arrStory.Add({L"B3", 1000});
    Draw();
    EXPECT_THAT(Units(drawer, "polygon"),
                ElementsAre("polygon 1: (-3000, 60) (-3000, -4940) (3000, -4940) (3000, 60)",
                            "polygon 1: (-3000, -5060) (-3000, -6000) (3000, -6000) (3000, -5060)"));
}

TEST_F(BasementWall, TwoWayBarsRunBetweenTheirStations)
{
    using enum BasementBar;
    wall.nAnalysis = BasementAnalysis::TwoWay;
    // The stations are fractions of the panel, not the story's zone lengths: thirds of the height,
    // -1000 and -2000, and a quarter of the width, -3000 + 1500 = -1500. Bar b lies 60 from a.
    for (const BasementBar type : {InnerMiddle, OuterBottom, OuterLeft, InnerHorizontal})
        Story().arrRebar.Add({type, 0, L"a", L"b", false, true});
    Draw();
    EXPECT_THAT(Units(drawer, "line 6"),
                ElementsAre("line 6: (90, -2000) (90, -3240)", "line 6: (150, -2000) (150, -3240)",
                            "line 6: (-3600, -1590) (-1500, -1590)", "line 6: (-3600, -1650) (-1500, -1650)"));
    EXPECT_THAT(Units(drawer, "line 7"),
                ElementsAre("line 7: (-90, -1000) (-90, -2000)", "line 7: (-150, -1000) (-150, -2000)",
                            "line 7: (-3600, -1470) (3600, -1470)"));
    EXPECT_THAT(Units(drawer), IsSupersetOf({"arrow 1: (-1920, -2130) (-1920, -1650)", "text 7: 'b' (-2178, -2130)",
                                             "text 5: 'a' (3258, -1170)"}));
}

// Two beams over nodes at 0, -500 and -2000, supported at the ends only. The second and fourth
// entries of a force row are the values of SeismicMoment2 at the beam's ends: 0 to 30, then 30 to
// -40. They agree at the shared node, so the diagram has no jump.
ZYRDRAW_RESULT_MODEL_BASEWALL ProppedBeam()
{
    return {.arrDepth = {0, 2000},
            .arrNode = {{1, 0, 0, 0, true, 1}, {2, 0, -500}, {3, 0, -2000, 0, true, 2}},
            .arrBeam = {{1, 2}, {2, 3}},
            .arrBeamForce = {{-40, 0, 60, 30}, {0, 30, 0, -40}},
            .arrZyrForce = {{.nMomentBeam = {0, 1}}}};
}

TEST_F(BasementWall, BeamDiagramHasSupportsBandsAndGoverningValues)
{
    wall.nDrawKind = BasementPicture::SeismicMoment2;
    wall.seisInc.model = ProppedBeam();
    // The scale is 700 / 70 = 10, so 30 is drawn at -300 and -40 at 400. Bands 101 to 113 split
    // the range of -40 to 30: at -1500 the moment is 30 - 70 * 2 / 3 = -16.667, a third of the way
    // up, which is band 105.
    Draw(); // the swing of 70 spans 0.35 x 2000
    EXPECT_THAT(Units(drawer, "polygon"),
                ElementsAre("polygon 9: (0, 0) (-60.622, 35) (-60.622, -35) (0, 0)",
                            "polygon 8: (-47.25, -2000) (47.25, -2000) (47.25, -2047.25) (-47.25, -2047.25) "
                            "(-47.25, -2000)"));
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 1: (-300, -500) (400, -2000)", "line 113: (-300, -500) (0, -500)",
                                             "line 105: (166.667, -1500) (0, -1500)"}));
    EXPECT_THAT(Units(drawer, "text"),
                ElementsAre("text 4: ' Mu = 0.000 ' (0, 0)", "text 8: ' Mu = -40.00 ' (400, -2000)",
                            "text 7: ' Mu = -40.00 ' (400, -2000)"));
    EXPECT_EQ(drawer.m_drawFormats[105].lineColor, 0x00FFAAu);
}

TEST_F(BasementWall, ValuesBelowTheRangeOrWithoutOneTakeTheFirstBand)
{
    // The kind also chooses the result set: this picture reads seisTotal, whereas SeismicMoment2
    // reads seisInc.
    wall.nDrawKind = BasementPicture::TotalShear1;
    wall.seisTotal.model = ProppedBeam();
    // At a third of the first beam the shear is -40 + 100 / 3 = -6.667. That is under the range,
    // so it takes band 101, drawn at 6.667 * 700 / 60 = 77.778.
    Draw(); // the range is 0 to 60
    EXPECT_THAT(Units(drawer), Contains("line 101: (77.778, -166.667) (0, -166.667)"));

    // With all forces zero the range has no width that could be split into bands.
    wall.seisTotal.model.arrBeamForce = {{}};
    Draw();
    EXPECT_THAT(Units(drawer, "line 101"), SizeIs(3));
}

TEST_F(BasementWall, MeshIsColouredByTheKindsForceAndFramedByItsSupports)
{
    wall.nAnalysis = BasementAnalysis::TwoWay;
    wall.nDrawKind = BasementPicture::StaticShear2;
    wall.optn = {.bMeshColor = true, .bMeshValue = true};
    // The value 4 gives the bottom no band, while the pinned top and the fixed right side get one
    // of dBandWidth, 100.
    wall.nEdgeBottom = WallEdgeSupport{4};
    wall.nEdgeRight = WallEdgeSupport::Fixed;
    // A plate is spanned by two opposite corners, the node numbers in its second and fourth
    // entries. The 9 in dShear1 must not show, as the picture is of the other shear: there -2 is
    // the lowest value and 5 the highest, bands 101 and 113.
    wall.stat.model = {.arrPosX = {0, 1000, 2000},
                       .arrDepth = {3000},
                       .arrNode = {{1, 0, 0}, {2, 1000, -3000}, {3, 2000, 0}},
                       .arrPlate = {{{0, 1, 0, 2}}, {{0, 2, 0, 3}}},
                       .arrPlateForce = {{.dShear1 = {9}, .dShear2 = {-2}}, {.dShear2 = {5}}}};
    Draw();
    EXPECT_THAT(Units(drawer, "polygon"), ElementsAre("polygon 101: (0, 0) (0, -3000) (1000, -3000) (1000, 0)",
                                                      "polygon 113: (1000, -3000) (1000, 0) (2000, 0) (2000, -3000)",
                                                      "polygon 5: (1600, -400) (1600, -2600) (400, -2600) (400, -400)",
                                                      "polygon 9: (-100, 100) (-100, 0) (2100, 0) (2100, 100)",
                                                      "polygon 8: (2000, 0) (2000, -3000) (2100, -3000) (2100, 0)"));
    EXPECT_THAT(Units(drawer, "text"), ElementsAre("text 11: '-2.000' (500, -1500)", "text 11: '5.000' (1500, -1500)",
                                                   "text 12: '1F' (-150, 5)", "text 12: 'B1' (-150, -2995)"));
    EXPECT_EQ(drawer.m_drawFormats[113].fillColor, 0xFF0000u);

    // This removes node 3, which the second plate refers to, so drawing has to throw.
    wall.stat.model.arrNode.RemoveAt(2);
    EXPECT_THROW(Draw(), CInvalidArgException);
}

TEST_F(BasementWall, OnlyAnEmptyMeshIsReported)
{
    // The one-way wall has no results either but stays silent; the same data as a mesh gives
    // exactly one message and no units.
    FakeDesktop desktop;
    wall.nDrawKind = BasementPicture::StaticMoment1;
    Draw();
    EXPECT_THAT(desktop.messages, IsEmpty());
    wall.nAnalysis = BasementAnalysis::TwoWay;
    Draw();
    EXPECT_THAT(desktop.messages, ElementsAre(L"There are no analysis results."));
    EXPECT_THAT(Units(drawer), IsEmpty());
}

} // namespace
