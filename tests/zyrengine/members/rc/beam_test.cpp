// The beam section drawers: the strengthened beam, the row of beams and the buttress.

#include "zyrdrawbase/members/rc/zyrdrawbaseufbe.h"
#include "zyrdrawbase/members/rc/zyrdrawbaseurbe.h"
#include "zyrdrawbase/members/rc/zyrdrawbaseurbu.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

/// Four sides, and 18 segments for each corner.
constexpr std::size_t kStirrupLines = 4 + 4 * 18;

class BeamSection : public testing::Test {
protected:
    // The canvas is 1000 high. Margins of 15 % at the top and bottom leave 700 for the sketch, the
    // divisor in the scale of the strip test.
    BeamSection() { drawer.Set_Canvas({.canvas = {0, 0, 2000, 1000}}); }

    // ASSERT_TRUE ends just this helper; the calling test goes on and compares whatever the drawer
    // holds.
    void Draw() { ASSERT_TRUE(drawer.DRAW_KUFBE(&dc, beam)); }

    CZyrDrawBaseUFBE drawer;
    RecordingDC dc;
    // A bar layer lists its count, its depth from the layer's own face and the bar diameter.
    ZYRDRAW_KUFBE beam{.webWidth = 400,
                       .height = 600,
                       .topCover = 40,
                       .bottomCover = 50,
                       .slabThickness = 120,
                       .isTee = true,
                       .topBars = {{3, 60, 20}},
                       .bottomBars = {{2, 90, 40}},
                       .stirrupLegs = 2,
                       .stirrupDiameter = 10};
};

TEST_F(BeamSection, HasBodyOutlineBarsAndStirrupInThatOrder)
{
    // The slab reaches its thickness, 120, beyond the web on each side, hence 320. The outer top
    // bars sit at 200 - 40 cover - 10 stirrup - 10 radius = 140, the bottom ones at 200 - 40 - 10
    // - 20 = 130: the side cover is the top one, 40, although the bottom cover is 50.
    Draw();
    EXPECT_EQ(UnitOrder(drawer), "polygon 0, line 1 x16, circle 3 x5, line 4 x76");
    EXPECT_EQ(Units(drawer).front(),
              "polygon 0: (-320, 600) (320, 600) (320, 552) (365, 540) (275, 540) (320, 528) (320, 480) (200, 480) "
              "(200, 0) (-200, 0) (-200, 480) (-320, 480) (-320, 528) (-365, 540) (-275, 540) (-320, 552) (-320, 600)");
    EXPECT_EQ(Units(drawer, "line 1").back(), "line 1: (320, 450) (320, 528)");
    EXPECT_THAT(Units(drawer, "circle"),
                ElementsAre("circle 3: (-140, 540) r 10", "circle 3: (0, 540) r 10", "circle 3: (140, 540) r 10",
                            "circle 3: (-130, 90) r 20", "circle 3: (130, 90) r 20"));
    // The stirrup's straight sides come first and its four bends last. They stop short of the
    // corners by the bend radius, 10 at the top and 20 at the bottom.
    const auto stirrup = Units(drawer, "line 4");
    EXPECT_THAT(std::span(stirrup).first(4),
                ElementsAre("line 4: (-150, 560) (150, 560)", "line 4: (-140, 50) (140, 50)",
                            "line 4: (-160, 550) (-160, 70)", "line 4: (160, 550) (160, 70)"));
    EXPECT_THAT(stirrup.back(), testing::StartsWith("line 4: (-140, 50)")) << "the last bend closes the stirrup";
}

TEST_F(BeamSection, SlabOfARectangleIsDashedAndOneBareFaceLeavesOutAllBars)
{
    beam.isTee = false;
    // The top bars are still in the record, but with one face bare neither they nor the stirrup
    // are drawn.
    beam.bottomBars.RemoveAll();
    Draw();
    EXPECT_EQ(UnitOrder(drawer), "polygon 0, line 2 x3, line 1 x13");
    EXPECT_EQ(drawer.m_drawFormats[2].lineStyle, DashLine);
    beam.slabThickness = 0;
    Draw();
    EXPECT_EQ(UnitOrder(drawer), "polygon 0, line 1 x16");
}

TEST_F(BeamSection, SideCoverIsTheOneGivenAndASingleBarIsCentred)
{
    // With no top cover the sides take the bottom one: 200 - 50 - 10 - 20 = 120.
    beam.topCover = 0;
    beam.topBars = {{1, 60, 20}};
    Draw();
    EXPECT_THAT(Units(drawer, "circle"),
                ElementsAre("circle 3: (0, 540) r 10", "circle 3: (-120, 90) r 20", "circle 3: (120, 90) r 20"));
}

TEST_F(BeamSection, InnerLegsSnapToBarsOnlyWhenBothLayersHaveEnough)
{
    // Four legs snap when each layer has at least four bars, as in the first two cases. Five top
    // bars stand 70 apart, and the leg passes outside the one at -70: -70 - 10 radius - 5 half a
    // stirrup = -85. With three and two bars the legs divide the width instead: at the top, 310 /
    // 3 leaves them at 51.667 on either side.
    const struct {
        int topCount, bottomCount;
        UINT legs;
        std::vector<std::string> lines;
    } cases[] = {
        {5, 4, 4, {"line 4: (-85, 550) (-68.333, 70)", "line 4: (85, 550) (68.333, 70)"}},
        {4, 5, 4, {"line 4: (-61.667, 550) (-90, 70)", "line 4: (61.667, 550) (90, 70)"}},
        {3, 2, 4, {"line 4: (-51.667, 550) (-41.667, 70)", "line 4: (51.667, 550) (61.667, 70)"}},
        {3, 2, 3, {"line 4: (15, 550) (15, 70)"}},
    };
    // An inner leg is one straight line and two hooks of 18 segments, so stepping by this from the
    // end of the closed stirrup picks out the straight lines.
    constexpr std::size_t kLinesPerLeg = 1 + 2 * 18;
    for (const auto& [topCount, bottomCount, legs, lines] : cases) {
        beam.topBars[0].count = topCount;
        beam.bottomBars[0].count = bottomCount;
        beam.stirrupLegs = legs;
        Draw();
        const auto stirrup = Units(drawer, "line 4");
        std::vector<std::string> innerLegs;
        for (std::size_t i = kStirrupLines; i < stirrup.size(); i += kLinesPerLeg)
            innerLegs.push_back(stirrup[i]);
        EXPECT_EQ(innerLegs, lines);
    }
    // The drawer still holds the last case, a single leg at 15. Its top hook has the radius 10 and
    // reaches 15 - 10 = 5, its bottom hook the radius 20 and reaches -5.
    const auto hooks = Units(drawer, "line 4");
    EXPECT_THAT(hooks.at(kStirrupLines + 1), testing::EndsWith("(5, 560)"));
    EXPECT_THAT(hooks.at(kStirrupLines + 19), testing::EndsWith("(-5, 50)"));
}

TEST_F(BeamSection, SkinBarsSpreadOverTheDepthOrOneHalfOfIt)
{
    // Over the full depth the two bars divide the 450 between the layers at 540 and 90 into
    // thirds. In a half they count from that half's layer or from mid-height, 300, and the lower
    // bar of the upper half and the upper bar of the lower half both land on 300.
    const struct {
        bool fullDepth;
        double half, upper, lower;
    } cases[] = {{true, 0, 390, 240}, {false, beam.kUpperHalf, 420, 300}, {false, beam.kLowerHalf, 300, 195}};
    beam.skinBarCount = 2;
    beam.skinBarDiameter = 10;
    for (const auto& [fullDepth, half, upper, lower] : cases) {
        beam.skinOverFullDepth = fullDepth;
        beam.skinBarHalf = half;
        Draw();
        // Two bars on each of two sides, drawn as crosses of two strokes, make eight. The crosses
        // line up with the corner bars at 140 and reach half a diameter, 5, from there.
        const auto strokes = Records<UnitKind::Line>(drawer, 5);
        ASSERT_EQ(strokes.size(), 8u);
        EXPECT_EQ(strokes.front().p1, (T_ZYR_POINT{-145, upper + 5}));
        EXPECT_EQ(strokes.back().p2, (T_ZYR_POINT{145, lower + 5}));
    }
}

TEST_F(BeamSection, StripsAreCutToTheWebAndLengthenTheSlab)
{
    // The position in the list decides where a strip goes: web soffit, middle of the web sides,
    // foot of the web sides, web sides again, underside of the slab, top of the slab. 500 is cut
    // to the web's 400 and 900 to the 480 below the slab. The top strip of 1200 pushes the slab
    // out to 600 + 120 = 720.
    beam.frp = {{true, 500}, {true, 300}, {true, 100}, {true, 900}, {true, 300}, {true, 1200}};
    Draw();
    const auto units = Units(drawer);
    EXPECT_EQ(units.at(1), "line 1: (-720, 600) (720, 600)");
    const char* const strips[] = {
        "polygon 6: (-200, 0) (-200, -4) (200, -4) (200, 0)",
        "text 1: '(1)' (0, 0)",
        "dimension 4: '400' (-200, -4) (200, -4)",
        "polygon 7: (-204, 390) (-204, 90) (-200, 90) (-200, 390)",
        "text 2: '(2)' (-204, 240)",
        "dimension 6: '300' (-204, 90) (-204, 390)",
        "polygon 7: (200, 390) (200, 90) (204, 90) (204, 390)",
        "text 2: '(2)' (200, 240)",
        "polygon 6: (-204, 100) (-204, 0) (-200, 0) (-200, 100)",
        "text 2: '(3)' (-204, 50)",
        "polygon 6: (200, 100) (200, 0) (204, 0) (204, 100)",
        "text 2: '(3)' (200, 50)",
        "dimension 7: '100' (200, 0) (200, 100)",
        "polygon 6: (-204, 480) (-204, 0) (-200, 0) (-200, 480)",
        "text 2: '(4)' (-204, 240)",
        "polygon 6: (200, 480) (200, 0) (204, 0) (204, 480)",
        "text 2: '(4)' (200, 240)",
        "dimension 7: '480' (200, 0) (200, 480)",
        "polygon 6: (-500, 480) (-500, 476) (-200, 476) (-200, 480)",
        "text 1: '(5)' (-350, 480)",
        "polygon 6: (200, 480) (200, 476) (500, 476) (500, 480)",
        "text 1: '(5)' (350, 480)",
        "dimension 5: '300' (200, 480) (500, 480)",
        "polygon 6: (-600, 604) (-600, 600) (600, 600) (600, 604)",
        "text 1: '(6)' (0, 604)",
        "dimension 5: '1200' (-600, 600) (600, 600)",
    };
    EXPECT_THAT(std::span(units).last(std::size(strips)), ElementsAreArray(strips));
    // From the bottom strip to the break lines' tips, between margins of 15 %.
    EXPECT_DOUBLE_EQ(drawer.m_paperFormat.scaleY, (4.0 + 630) / 700);
}

TEST_F(BeamSection, UnusableRecordsThrowAndPaintNothing)
{
    // Each copy is unusable in its own way: five strip entries instead of six, a layer with no
    // bars, and an absurd number of legs. The empty device shows that the record is refused before
    // anything is painted.
    std::vector<ZYRDRAW_KUFBE> beams(3, beam);
    beams[0].frp.SetSize(5);
    beams[1].topBars[0].count = 0;
    beams[1].skinBarCount = 1;
    beams[2].stirrupLegs = UINT_MAX;
    for (const ZYRDRAW_KUFBE& unusable : beams)
        EXPECT_THROW(drawer.DRAW_KUFBE(&dc, unusable), CInvalidArgException);
    EXPECT_THAT(dc.Primitives(), IsEmpty());
}

class BeamRow : public testing::Test {
protected:
    BeamRow() { drawer.Set_Canvas({.canvas = {0, 0, 15000, 5000}}); }

    CZyrDrawBaseURBE drawer;
    RecordingDC dc;
    // The counts are doubles, and 2.9 bars are drawn as 2. dDim holds the height, the width of a
    // rectangle, the web width of a tee and the slab thickness.
    ZYRDRAW_SECT_BEAM section{.strShape = L"SB",
                              .dDim = {700, 400, 300, 100},
                              .arTopBar = {{.dCount = 2.9, .dDepth = 60, .dAux = 25}},
                              .arBotBar = {{.dCount = 2, .dDepth = 70, .dAux = 20}},
                              .dTopDimDepth = 40,
                              .dBotDimDepth = 50};
};

TEST_F(BeamRow, CellsAreAsWideAsTheCanvasIsHighAndOnlyAnUpperCaseTIsATee)
{
    CArray<ZYRDRAW_SECT_BEAM> sections{section, section};
    sections[0].strShape = L"t";
    sections[1].strShape = L"T";
    ASSERT_TRUE(drawer.DRAW_Beam_IZyr(&dc, {L"G1", L"G2"}, sections));
    // The height of 700 fills 70 % of the canvas, so 1000 units cover its height and 3000 its
    // width. Cells of 1000 put the names at 500 and 1500, and the base line still spans the whole
    // canvas.
    EXPECT_EQ(Units(drawer).front(), "line 9: (0, 0) (3000, 0)");
    EXPECT_DOUBLE_EQ(drawer.m_paperFormat.scaleX, 700.0 / 3500);
    EXPECT_THAT(Units(drawer, "text"), ElementsAre("text 0: 'G1' (500, -15)", "text 0: 'G2' (1500, -15)"));
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 1: '400' (300, 700) (700, 700)", "dimension 3: '700' (700, 0) (700, 700)",
                            "dimension 2: '40' (300, 660) (300, 700)", "dimension 2: '50' (300, 0) (300, 50)",
                            "dimension 1: '300' (1350, 700) (1650, 700)", "dimension 3: '700' (1650, 0) (1650, 700)",
                            "dimension 2: '40' (1350, 660) (1350, 700)", "dimension 2: '50' (1350, 0) (1350, 50)"));
    // Three dashed slab lines mean that just one section was taken as a rectangle, the one with
    // the lower-case letter; its dimension of 400 agrees.
    EXPECT_EQ(Units(drawer, "line 2").size(), 3u);
}

TEST_F(BeamRow, DeepBeamsStandFurtherApartAndOnlyTheFirstIsDimensioned)
{
    // The first beam is centred on 0, so the second name's x is the spacing. The width stays 400,
    // and the spacing jumps between the heights 600 and 640, from 1.5 to 1.6 times the width.
    const struct {
        double height, slab, spacing;
    } cases[] = {{600, 0, 540},    {600, 100, 700},   {640, 100, 1100},
                 {800, 100, 1200}, {1200, 100, 1300}, {1600, 100, 1340}};
    for (const auto& [height, slab, spacing] : cases) {
        section.dDim[0] = height;
        section.dDim[3] = slab;
        ASSERT_TRUE(drawer.DRAW_KURBE(&dc, {L"G1", L"G2"}, {section, section}));
        EXPECT_DOUBLE_EQ(Records<UnitKind::Text>(drawer).at(1).position.x, spacing);
        EXPECT_EQ(Units(drawer, "dimension").size(), 4u);
    }
}

TEST_F(BeamRow, MissingDiametersFollowTheFirstBarAndNegativeCountsAreZero)
{
    // No diameter is given for the skin bar or the stirrup. The cross is 18.75 wide, 0.75 of the
    // first bar's 25, and the corner bar at 200 - 40 - 10 - 12.5 = 137.5 leaves 10 for the
    // stirrup, 0.4 of it.
    section.sbSkin1 = {.nZone = ZYRDRAW_SBAR_BEAM::UpperHalf, .dCountLeft = 1};
    drawer.DRAW_KURBE(&dc, {L""}, {section});
    EXPECT_EQ(Units(drawer, "circle").front(), "circle 3: (-137.5, 640) r 12.5");
    EXPECT_EQ(Units(drawer, "line 5").front(), "line 5: (-146.875, 359.375) (-128.125, 340.625)");
    EXPECT_THAT(Units(drawer, "text"), IsEmpty());

    // Negative counts drop the skin bars and inner legs, while the closed stirrup with its 76
    // lines stays.
    section.sbSkin1.dCountLeft = section.dStirrupLegs = -3;
    drawer.DRAW_KURBE(&dc, {L""}, {section});
    EXPECT_THAT(UnitOrder(drawer), testing::EndsWith("circle 3 x4, line 4 x76"));
}

TEST_F(BeamRow, EmptyOrUnequalListsLeaveTheLastDrawing)
{
    drawer.DRAW_KURBE(&dc, {L"G1"}, {section});
    // Refused calls return false instead of throwing, and must do so before the drawer is cleared.
    const auto units = Units(drawer);
    EXPECT_FALSE(drawer.DRAW_KURBE(&dc, {}, {}));
    EXPECT_FALSE(drawer.DRAW_Beam_IZyr(&dc, {L"G1", L"G2"}, {section}));
    EXPECT_EQ(Units(drawer), units);
}

TEST(ButtressSection, IsTurnedSoThatTheSoilLiesOnTheRight)
{
    CZyrDrawBaseURBU drawer;
    RecordingDC dc;
    ASSERT_TRUE(drawer.DRAW_KURBU(&dc, {.height = 1000,
                                        .width = 400,
                                        .wallThickness = 200,
                                        .cover = 40,
                                        .topBars = {{.dCount = 2, .dDepth = 60, .dAux = 20}},
                                        .bottomBars = {{.dCount = 1, .dDepth = 70, .dAux = 20}},
                                        .skinBars = {.dCountLeft = -1},
                                        .stirrupLegs = -1}));
    // The soil comes first, so that the section is painted over it. The wall appears as the dashed
    // slab of a rectangle, and the skin bars and inner legs with a count of -1 are left out.
    EXPECT_EQ(UnitOrder(drawer), "polygon 8, polygon 0, line 2 x3, line 1 x13, dimension 1, dimension 3, "
                                 "dimension 2 x2, circle 3 x3, line 4 x76");
    EXPECT_EQ(Units(drawer).front(), "polygon 8: (1000, 400) (1150, 400) (1150, -400) (1000, -400)");
    // The height now runs along x, which puts the top layer at 1000 - 60 = 940, next to the soil.
    // Across it, 200 - 40 - 8 - 10 = 142, where 8 is 0.4 of the first bar's 20 for the stirrup
    // without a diameter.
    EXPECT_THAT(Units(drawer, "circle"),
                ElementsAre("circle 3: (940, 142) r 10", "circle 3: (940, -142) r 10", "circle 3: (70, 0) r 10"));
}

} // namespace
