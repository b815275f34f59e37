// The beam with a web opening.

#include "zyrdrawbase/members/steel/zyrdrawbase_webopen.h"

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
using testing::SizeIs;
using testing::StartsWith;

namespace {

class WebOpening : public testing::Test {
protected:
    WebOpening() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 800}}); }

    void Draw(WebOpeningView view)
    {
        beam.nDrawType = view;
        drawer.DRAW_KUSWO(&dc, beam);
    }

    CZyrDrawBase_WebOpen drawer;
    RecordingDC dc;
    // dSect starts with depth 600, width 200, web 10 and flange 20. The origin is at mid-depth, so
    // the slab stands on y = 300 and the opening, 50 above the middle, reaches from -100 to 200.
    ZYRDRAW_KUSWO beam{.dSect = {600, 200, 10, 20},
                       .dPlateThk = 12,
                       .dPlateWidth = 80,
                       .dSlabThk = 160,
                       .strDeckName = L"D75",
                       .dDeckHeight = 70,
                       .dDeckPitch = 250,
                       .dDeckBottom = 60,
                       .dDeckTop = 100,
                       .dDeckThk = 2,
                       .strStudName = L"M19",
                       .dStudDia = 20,
                       .dStudHeadDia = 30,
                       .dStudHeadThk = 10,
                       .dStudLength = 120,
                       .dStudSpacing = 245,
                       .dOpenEcc = 50,
                       .dOpenDia = 300,
                       .dOpenWidth = 400,
                       .dOpenHeight = 300};
};

TEST_F(WebOpening, ElevationStandsBesideOrBelowTheSection)
{
    // The centre shows how far a view is shifted from (0, 50): 950 to the right or 900 down. With
    // a slab the elevation moves a further 500 or 100.
    const struct {
        WebOpeningView view;
        bool hasSlab;
        const char* opening;
    } cases[] = {
        {WebOpeningView::Elevation, false, "circle 2: (0, 50) r 150"},
        {WebOpeningView::ElevationBeside, false, "circle 2: (950, 50) r 150"},
        {WebOpeningView::ElevationBeside, true, "circle 2: (1450, 50) r 150"},
        {WebOpeningView::ElevationBelow, false, "circle 2: (0, -850) r 150"},
        {WebOpeningView::ElevationBelow, true, "circle 2: (0, -950) r 150"},
    };
    beam.nOpenType = WebOpeningShape::Circle;
    for (const auto& [view, hasSlab, opening] : cases) {
        beam.bSlab = hasSlab;
        Draw(view);
        EXPECT_THAT(Units(drawer, "circle"), ElementsAre(opening));
    }
    // The last case left a circle behind, so an empty result shows that this value also clears the
    // former drawing.
    Draw(WebOpeningView{4});
    EXPECT_THAT(Units(drawer), IsEmpty());
}

TEST_F(WebOpening, PlatesFrameARectangleAndStopAtTheFlange)
{
    beam.bPlate = true;
    Draw(WebOpeningView::Elevation);
    EXPECT_EQ(UnitOrder(drawer), "polygon 3, line 3 x2, line 2 x4, polygon 4 x8, polygon 2, line 9 x2, dimension 6 x3");
    EXPECT_EQ(Units(drawer).front(), "polygon 3: (-600, 300) (600, 300) (600, 8) (640, 0) (560, 0) (600, -8) "
                                     "(600, -300) (-600, -300) (-600, -8) (-640, 0) (-560, 0) (-600, 8)");
    const auto plates = Units(drawer, "polygon 4");
    EXPECT_EQ(plates.at(0), "polygon 4: (-300, 205) (-300, 217) (300, 217) (300, 205)");
    // Plates lie 5 off the opening and run 100 past it. Downwards that ends at -100 - 100 = -200;
    // upwards 200 + 100 = 300 would enter the flange, so they are cut at its inner face, 300 - 20
    // = 280.
    EXPECT_EQ(plates.at(2), "polygon 4: (-205, -200) (-205, -117) (-217, -117) (-217, -200)");
    EXPECT_EQ(plates.at(7), "polygon 4: (205, 217) (205, 280) (217, 280) (217, 217)");
    EXPECT_THAT(Units(drawer, "line 9"),
                ElementsAre("line 9: (-200, -100) (200, 200)", "line 9: (-200, 200) (200, -100)"));
    // Labels carry the opening's own size: '400' is drawn between the plates at -205 and 205,
    // which are 410 apart.
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 6: '400' (-205, -105) (205, -105)", "dimension 6: '300' (205, -105) (205, 205)",
                            "dimension 6: '12' (205, 205) (205, 217)"));
}

TEST_F(WebOpening, RibsFillTheWholeElevationDespiteRounding)
{
    // Members not listed here return to their defaults. The half length of 0.525 is 3 pitches of
    // 0.175, which has no exact binary form, so a truncated quotient could come out one rib short.
    // Six ribs of five lines make 30.
    beam = {.bSlab = true,
            .dSect = {0.6, 0.2, 0.01, 0.02},
            .dSlabThk = 0.15,
            .bDeck = true,
            .dDeckPitch = 0.175,
            .dOpenWidth = 0.4};
    Draw(WebOpeningView::Elevation);
    EXPECT_THAT(Units(drawer).front(), EndsWith("(0.525, 0.3) (0.525, 0.45) (-0.525, 0.45)"));
    EXPECT_THAT(Units(drawer, "line 4"), SizeIs(6 * 5));
}

TEST_F(WebOpening, DeckWithoutPitchIsDrawnAsNoDeck)
{
    beam.bSlab = true;
    // A pitch of 0 cannot divide the beam into ribs. It is set before both drawings, so that the
    // deck flag is their only difference.
    beam.dDeckPitch = 0;
    Draw(WebOpeningView::ElevationBeside);
    const auto solidSlab = Units(drawer);
    beam.bDeck = true;
    Draw(WebOpeningView::ElevationBeside);
    EXPECT_EQ(Units(drawer), solidSlab);
}

TEST_F(WebOpening, StudsSpreadFromTheMiddleWhileTheirHeadsFit)
{
    beam.bSlab = true;
    Draw(WebOpeningView::Elevation);
    // The middle stud comes first, then the right and the left one. Heads are 30 wide, so at 0,
    // 245 and -245 they begin at -15, 230 and -260.
    EXPECT_THAT(
        Units(drawer, "polygon 7"),
        ElementsAre("polygon 7: (-15, 420) (15, 420) (15, 410) (10, 410) (10, 300) (-10, 300) (-10, 410) (-15, 410)",
                    StartsWith("polygon 7: (230, 420)"), StartsWith("polygon 7: (-260, 420)")));

    // With no spacing, further studs would land on the first, so only the middle one may appear.
    beam.dStudSpacing = beam.dStudDia = 0;
    Draw(WebOpeningView::Elevation);
    EXPECT_THAT(Units(drawer, "polygon 7"), SizeIs(1));
}

TEST_F(WebOpening, StudsStopWhereTheCanvasCouldNotShowThemApart)
{
    // The canvas, 1000 by 800 units, shows a row of (1000 + 800) / 2 + 1 = 901 apart: the middle stud and 450 on each
    // side, where the beam has room for more than 570 a side at this spacing.
    beam.bSlab = true;
    beam.dStudSpacing = beam.dStudDia = 0.5;
    Draw(WebOpeningView::Elevation);
    EXPECT_THAT(Units(drawer, "polygon 7"), SizeIs(901));
}

TEST_F(WebOpening, SectionIsTwoTeesWithTheirStemsOnTheCentreLine)
{
    // The fifth entry must not narrow the lower flange: its corner stays at x = 100, half of
    // dSect[1].
    beam.dSect[4] = 150;
    Draw(WebOpeningView::Section);
    const auto tees = Records<UnitKind::Polygon>(drawer, 3);
    ASSERT_THAT(tees, SizeIs(2));
    EXPECT_THAT(tees[0].points, testing::IsSupersetOf<T_ZYR_POINT>({{-100, 300}, {5, 280}, {-5, 200}}));
    EXPECT_THAT(tees[1].points, testing::IsSupersetOf<T_ZYR_POINT>({{100, -300}, {5, -280}, {-5, -100}}));
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 3: '600' (-100, -300) (-100, 300)", "dimension 6: '20' (100, -300) (100, -280)",
                            "dimension 4: '200' (-100, -300) (100, -300)", "dimension 6: '10' (-5, 280) (5, 280)"));
}

TEST_F(WebOpening, SleeveOfACircleShowsOnEachPlatedFace)
{
    // The sleeve lies 5 outside the opening and is 12 thick, so its radii are 155 and 167. Cut at
    // the bottom it runs from 50 - 155 = -105 to 50 - 167 = -117. Plating both faces doubles the
    // lines and the cut pieces.
    beam.nOpenType = WebOpeningShape::Circle;
    beam.bPlate = true;
    Draw(WebOpeningView::Section);
    EXPECT_THAT(UnitOrder(drawer), StartsWith("polygon 3 x2, line 8 x16, polygon 4 x2, dimension"));
    EXPECT_THAT(Units(drawer), Contains("line 8: (5, 159.602) (80, 159.602)")); // 50 + 155 sin 45°
    EXPECT_EQ(Units(drawer).back(), "dimension 6: '80' (5, -93) (80, -93)");

    beam.bPlateBoth = true;
    Draw(WebOpeningView::Section);
    EXPECT_THAT(UnitOrder(drawer), HasSubstr("line 8 x32, polygon 4 x4"));
    EXPECT_THAT(Units(drawer), Contains("polygon 4: (-5, -105) (-5, -117) (-80, -117) (-80, -105)"));
}

TEST_F(WebOpening, EdgeSlabFollowsRibsAlongTheBeamAndHidesThoseAcrossIt)
{
    beam.bSlab = beam.bDeck = true;
    beam.nDeckDir = DeckRibs::AlongBeam;
    beam.nStudNum = 2;
    Draw(WebOpeningView::Section);
    // The lower edge follows the deck: a rib is 60 wide at 300 (290 to 350) and 100 wide at 370
    // (270 to 370), and the shape repeats every 250. The points around 380 are the break, half-way
    // between 300 and 460.
    EXPECT_EQ(Units(drawer).front(),
              "polygon 5: (-100, 300) (70, 300) (100, 300) (120, 370) (270, 370) (290, 300) (320, 300) (350, 300) "
              "(370, 370) (520, 370) (540, 300) (570, 300) (570, 300) (570, 372) (530, 380) (610, 380) (570, 388) "
              "(570, 460) (-100, 460)");
    EXPECT_THAT(Units(drawer, "leader"), ElementsAre("leader 8: '2-M19@245' (47.5, 420) (47.5, 500) (87.5, 500)",
                                                     "leader 8: 'D75' (180, 370) (180, 265) (215, 265)"));

    // Across the beam the sheet shows as two outlines set 2 apart, the deck's thickness.
    beam.nDeckDir = DeckRibs::AcrossBeam;
    Draw(WebOpeningView::Section);
    EXPECT_THAT(Units(drawer, "line 9"), ElementsAre("line 9: (65, 300) (65, 370)", "line 9: (65, 370) (500, 370)",
                                                     "line 9: (67, 300) (67, 368)", "line 9: (67, 368) (500, 368)"));

    // The value 2 is neither direction, and the slab outline no longer opens the drawing. Five
    // studs split the 200 wide flange into six gaps of 33.333, so the first is at -100 + 33.333 =
    // -66.667.
    beam.nDeckDir = DeckRibs{2};
    beam.nStudNum = 5;
    Draw(WebOpeningView::Section);
    EXPECT_THAT(UnitOrder(drawer), StartsWith("polygon 7 x5, polygon 3 x2"));
    EXPECT_THAT(Units(drawer, "leader").at(0), HasSubstr("(-66.667, 420)"));
}

} // namespace
