// The soil-pressure map, and how the two wall drawers hand their records to it.

#include "zyrdrawbase/members/wall/zyrdrawbasesoilpress.h"

#include "graphics/recording.h"
#include "support/units.h"
#include "zyrdrawbase/members/wall/zyrdrawbase_basewalldraw.h"
#include "zyrdrawbase/members/wall/zyrdrawbase_buttressdraw.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

namespace {

// Checks the soil-pressure map in its static, seismic and combined form, and that the basement and
// buttress drawers reproduce it. The fixture describes a two-storey wall 10000 deep with soil and
// result points that partly reach below the footing, so that cutting at the footing is put to the
// test. Most expected x values are a base line plus a result times a scale, where the scale
// follows from the largest value drawn. The last test paints the map and both wall drawers on the
// same device and compares the pictures.
const CRect kCanvas(0, 0, 800, 600);

/// The slabs are 1200 long, the footing 1000 thick, the first base line at 200 and the soil layers at 3500.
class SoilMap : public testing::Test {
protected:
    // Canvas and map go in before the drawing call, and both are handed over anew each time, so
    // changes a test made to map take effect.
    void Draw(int kind)
    {
        drawer.SetData(&dc, kCanvas, 12);
        drawer.SetData(map);
        EXPECT_TRUE(drawer.DRAW_SOILMAP(kind));
    }

    CZyrDrawBaseSoilPress drawer;
    RecordingDC dc;
    // The soil layers add up to 13000, 3000 more than the wall, and the last has no thickness. A
    // seisInc point is depth, displacement, pressure just above and pressure just below; the one
    // at 12000 carries 99 so that reading it would spoil the scale.
    ZYRDRAW_SOILMAP map{
        .wall = {.arrStory = {{L"B1", 5000, 200, 300, 300, true}, {L"B2", 5000, 0, 400, 400, true}}},
        .soil = {.dWaterLevel = -4000, .arrProp = {{L"", 4000, 30, 10, 0.1, 200}, {L"", 9000, 35, 20, 0.2, 300}, {}}},
        .seis = {.bUserKH = true, .nSeisMethod = SeismicPressureMethod::Displacement2},
        .stat = {.arrForc = {{0, 10}, {5000, 50}, {10000, 105}},
                 .arrPres = {{0, 18, 10, 40, 0.5, 0, 4000}, {0, 19, 40, 130, 0.4, 4000, 13000}}},
        .seisInc = {.arrSeis = {{0, 10, 0, 21}, {4000, 6, 15, 12}, {10000, 2, 3, 3}, {12000, 0, 99, 99}}},
        .seisTotal = {.arrSeis = {{0, 0, 0, 35}, {10000, 0, 105, 0}}},
        .text = {.strWaterLevel = L"WL", .strUnit = L"kPa", .strUnitWeight = L"w", .strVs = L"v", .strKH = L"k"}};
};

TEST_F(SoilMap, WithoutResultsOnlyTheWallIsDrawn)
{
    map.wall.bNoTopSlab = true;
    // seisInc keeps its points, yet no kind in the loop may write a value from them.
    map.stat.arrForc = {};
    map.seisTotal = {};
    for (const int kind : {0, 2, 3}) {
        Draw(kind);
        EXPECT_THAT(Units(drawer, "rect"),
                    ElementsAre("rect 8: (-300, -5000) (0, 0)", "rect 8: (-400, -10000) (0, -5000)",
                                "rect 8: (-1200, -5000) (-400, -5200)", "rect 8: (-1200, -10000) (750, -11000)"));
        EXPECT_THAT(Units(drawer, "line 5"), ElementsAre("line 5: (-1200, 0) (-300, 0)"));
        EXPECT_THAT(Units(drawer, "line 1"), Contains("line 1: (-1200, -5000) (-300, -5000)"));
        EXPECT_THAT(Units(drawer, "text"),
                    ElementsAre("text 2: '1F( GL+0.000 ) ' (0, 0)", "text 2: 'B1( GL-5000 ) ' (0, -5000)",
                                "text 2: 'B2( GL-10000 ) ' (0, -10000)"));
    }
}

TEST_F(SoilMap, StaticDiagramIsCutAtTheFootingAndWritesEachValueOnce)
{
    Draw(StaticSoilMap); // the last floor's 105 spans 0.45 x 3500, so the scale is 15
    // The second pressure segment would give 40 + 90 x 6000 / 9000 = 100 at the footing, but the
    // line ends at 200 + 105 x 15 = 1775: the floor's own value closes the diagram.
    EXPECT_THAT(Units(drawer, "line 1"),
                IsSupersetOf({"line 1: (350, 0) (800, -4000)", "line 1: (800, -4000) (1775, -10000)"}));
    // Values stand 40 right of the line, as in 200 + 10 x 15 + 40 = 390. The 40 that ends the
    // first segment also starts the second and is written once, hence no text 4.
    EXPECT_THAT(Units(drawer, "text 3"), ElementsAre("text 3: '10.00' (390, 0)", "text 3: '40.00' (840, -4000)"));
    EXPECT_THAT(Units(drawer, "text 4"), IsEmpty());
    EXPECT_THAT(Units(drawer, "line 4"), SizeIs(3));
    EXPECT_THAT(Units(drawer, "text 11"),
                ElementsAre("text 11: '50.00' (990, -5000)", "text 11: '105' (1815, -10000)"));
}

TEST_F(SoilMap, LayersEndAtTheFootingAndCarryTheirSegmentsValues)
{
    map.soil.dSurcharge = 12;
    Draw(StaticSoilMap);
    // The filter matches the start of a unit, so "rect 5" collects the hatches 51 and 52. The
    // second layer, 9000 thick, stops at -10000, and the empty third one draws nothing.
    EXPECT_THAT(Units(drawer, "rect 5"),
                ElementsAre("rect 51: (3500, 0) (4100, -4000)", "rect 52: (3500, -4000) (4100, -10000)"));
    // Unit weight and Ko come from the pressure segment, the friction angle from the layer.
    EXPECT_EQ(Records<UnitKind::Text>(drawer, 6).at(1).text, L" γ = 19.00\n ф = 35.00\n Ko = 0.400");
    EXPECT_THAT(Units(drawer, "arrow"), SizeIs(5));
    EXPECT_THAT(Units(drawer), IsSupersetOf({"arrow 9: (3320, 300) (3320, 30)", "text 12: '12.00 kPa' (4040, 300)"}));
}

TEST_F(SoilMap, MoreThanTenLayersAlternateSidesAndRepeatTheirHatches)
{
    map.soil = {.bActive = true, .bUseN = true};
    for (int i = 0; i < 10; ++i)
        map.soil.arrProp.Add({.dThick = 500, .dN = 7});
    Draw(StaticSoilMap);
    // Ten layers still fit on one side; text 9 belongs to the labels of the other side.
    EXPECT_THAT(Units(drawer, "text 9"), IsEmpty());

    map.soil.arrProp.Add({.dThick = 500});
    Draw(StaticSoilMap);
    // The eleventh layer takes the hatch of the first again.
    EXPECT_THAT(Units(drawer, "rect 51"),
                ElementsAre("rect 51: (4725, 0) (5325, -500)", "rect 51: (4725, -5000) (5325, -5500)"));
    // The two flags put N in place of the angle and Ka in place of Ko. On this side the value
    // precedes the symbol.
    EXPECT_EQ(Records<UnitKind::Text>(drawer, 9).at(0).text, L"18.00 = γ \n7.000 = N \n0.500 = Ka ");
}

TEST_F(SoilMap, WaterShowsDownToTheFootingAndOnlyWithTheLayers)
{
    // Water exactly at the footing is still shown; one unit deeper it is not.
    map.soil.dWaterLevel = -10000;
    Draw(StaticSoilMap);
    EXPECT_THAT(Units(drawer, "polyline"),
                ElementsAre("polyline 7: (0, -10000) (-202.073, -9650) (202.073, -9650) (0, -10000)"));
    map.soil.dWaterLevel = -10001;
    Draw(StaticSoilMap);
    EXPECT_THAT(Units(drawer, "polyline"), IsEmpty());

    // Level 0 would be visible by itself, so hiding the layers is what removes the water sign.
    map.soil.dWaterLevel = 0;
    map.soil.nSoilType = SoilInput::HiddenLayers;
    Draw(StaticSoilMap);
    EXPECT_THAT(Units(drawer, "polyline"), IsEmpty());
    EXPECT_THAT(Units(drawer, "rect 5"), IsEmpty());
}

TEST_F(SoilMap, SeismicDiagramStepsAtAJumpAndIgnoresPointsBelowTheFooting)
{
    Draw(SeismicSoilMap); // 75 per unit of pressure, 175 per unit of displacement
    // The displacement 10 gives 200 + 10 x 175 = 1950. The pressure scale is 0.45 x 3500 / 21 =
    // 75; had the 99 below the footing counted, it would be far smaller.
    EXPECT_THAT(Units(drawer, "line 10"),
                ElementsAre("line 10: (1950, 0) (1250, -4000)", "line 10: (200, 0) (1950, 0)",
                            "line 10: (1250, -4000) (550, -10000)", "line 10: (200, -4000) (1250, -4000)"));
    EXPECT_THAT(Units(drawer, "text 3"), ElementsAre("text 3: '21.00' (1815, 0)", "text 3: '12.00' (1140, -4000)"));
    // At -4000 the pressure is 15 above and 12 below, so both are written, in different formats,
    // at the step.
    EXPECT_THAT(Units(drawer, "text 4"), ElementsAre("text 4: '15.00' (1365, -4000)", "text 4: '3.000' (465, -10000)"));
    EXPECT_EQ(Records<UnitKind::Text>(drawer, 6).at(0).text, L" Vs = 200\n KH = 0.100");

    // This method reads arrStat instead of arrSeis and has no displacement line. Its two zero
    // pressures also show that a zero peak leaves finite coordinates.
    map.seis.nSeisMethod = SeismicPressureMethod::PseudoStatic;
    map.seisInc.arrStat = {{0, 0}, {10000, 0}};
    Draw(SeismicSoilMap);
    EXPECT_THAT(Units(drawer, "line 10"), IsEmpty());
    EXPECT_THAT(Units(drawer, "text 4"), ElementsAre("text 4: '0.000' (240, -10000)"));
    EXPECT_EQ(Records<UnitKind::Text>(drawer, 14).at(1).text, L"Vs : v");
}

TEST_F(SoilMap, CombinedMapHalvesTheMiddleDiagramBetweenItsSigns)
{
    Draw(CombinedSoilMap);
    // The first two bars cross to a plus sign around (3200, -5000) and the other two form an
    // equals sign around (6700, -5000).
    EXPECT_THAT(Units(drawer, "rect 2"),
                ElementsAre("rect 2: (3000, -5040) (3400, -4960)", "rect 2: (3160, -4800) (3240, -5200)",
                            "rect 2: (6500, -4880) (6900, -4960)", "rect 2: (6500, -5040) (6900, -5120)"));
    // The diagrams start 3500 apart, at 200, 3700 and 7200. The middle one uses half the scales,
    // 87.5 and 37.5, so 10 ends at 4575 and 21 at 4487.5; the last keeps 15, so 35 ends at 7725.
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 10: (3700, 0) (4575, 0)", "line 1: (3700, 0) (4487.5, 0)",
                                             "line 1: (7725, 0) (8775, -10000)", "text 14: 'kPa' (7200, -10950)"}));
    EXPECT_THAT(Units(drawer, "rect 5"), IsEmpty());
}

TEST_F(SoilMap, BothWallDrawersPaintTheSameMapAndKeepTheirOwnModelEmpty)
{
    // Both records repeat the contents of map in their own layout. Mind the static results, which
    // this one takes by position with the pressures before the forces.
    ZYRDRAW_BASEWALL basement{
        .dSlabThick = 200,
        .arrStory = {{L"B1", 5000, 300}, {L"B2", 5000, 400}},
        .nEdgeTop = WallEdgeSupport::Pinned,
        .optn = {.strWaterLevel = L"WL", .strUnit = L"kPa", .strUnitWeight = L"w", .strVs = L"v", .strKH = L"k"},
        .soil = map.soil,
        .seis = map.seis,
        .stat = {map.stat.arrPres, map.stat.arrForc},
        .seisInc = {.arrSeis = map.seisInc.arrSeis},
        .seisTotal = {.arrSeis = map.seisTotal.arrSeis}};
    ZYRDRAW_BUTTRESS buttress{
        .dSlabThick = 200,
        .option = {.strWaterLevel = L"WL", .strUnit = L"kPa", .strUnitWeight = L"w", .strVs = L"v", .strKH = L"k"},
        .soil = map.soil,
        .seis = map.seis,
        .resStat = {.arrForc = map.stat.arrForc,
                    .arrPres = map.stat.arrPres,
                    .arrStory = {{.strName = L"B1", .dHeight = 5000, .dWall = 300, .bSlabTop = true},
                                 {.strName = L"B2", .dHeight = 5000, .dWall = 400, .bSlabTop = true}}},
        .resSeis1 = {.arrSeis = map.seisInc.arrSeis},
        .resSeis2 = {.arrSeis = map.seisTotal.arrSeis}};
    CZyrDrawBase_BaseWallDraw basementDrawer;
    CZyrDrawBase_ButtressDraw buttressDrawer;
    // The canvas must equal the map's, since the texts are compared by their place on the page.
    basementDrawer.Set_Canvas({.canvas = kCanvas});
    buttressDrawer.Set_Canvas({.canvas = kCanvas});
    // Sums up a picture as its number of primitives and each text with its position, then clears
    // the device so that the next picture starts empty. %g keeps six digits, which hides tiny
    // rounding differences.
    const auto takePicture = [this] {
        CString picture = Format(L"%d primitives", static_cast<int>(dc.Primitives().size()));
        for (const page::Text& text : dc.All<page::Text>())
            picture += Format(L"; %s at %g, %g", text.text, text.position.x, text.position.y);
        dc.Clear();
        return picture;
    };

    for (const int kind : {StaticSoilMap, SeismicSoilMap, CombinedSoilMap}) {
        Draw(kind);
        const CString expected = takePicture();
        // The picture kinds of both wall drawers lie one above the map kinds.
        basement.nDrawKind = BasementPicture{kind + 1};
        basementDrawer.Draw_Section_BaseWall(&dc, basement, true, false);
        EXPECT_EQ(takePicture(), expected) << kind;
        buttress.nKind = ButtressPicture{kind + 1};
        buttressDrawer.DRAW_BUTTRESS(&dc, buttress, false);
        EXPECT_EQ(takePicture(), expected) << kind;
    }
    // The map went straight to the device, so the drawers' own records must stay empty.
    EXPECT_THAT(Units(basementDrawer), IsEmpty());
    EXPECT_THAT(Units(buttressDrawer), IsEmpty());
}

} // namespace
