// Boring logs and pile groups. The model's y is the negative of the canvas's.

#include "zyrdrawbase/members/foundation/zyrdrawbase_soilcolumndraw.h"

#include "graphics/recording.h"
#include "support/scratch_folder.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using enum BoringSoil;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Le;
using testing::Not;
using testing::SizeIs;

namespace {

/// The columns start at x = 0, 70, 150, 230, 330 and 440, and the last is 400 wide. Ten metres give 50 units each.
class BoringLog : public testing::Test {
protected:
    // The headings take the top 55 units and leave a body of 500, so a depth d of the default
    // boring lies at y = -(55 + 50 * d).
    BoringLog() { drawer.Set_Canvas({0, 0, 840, 555}, 0); }

    void Draw() { drawer.Draw_SoilColumn(&dc, boring, footing); }
    void DrawWithPile() { drawer.Draw_SoilColumn_Pile(&dc, boring, pile, footing); }
    // All depths between top and bottom are stretched over the same body height, so a window
    // changes the scale: 5 m give 100 units to the metre.
    void SetWindow(double top, double bottom)
    {
        boring.useWindow = true;
        boring.windowTop = top;
        boring.windowBottom = bottom;
    }

    CZyrDrawBase_SoilColumnDraw drawer;
    RecordingDC dc;
    // Each layer stores the depth of its bottom; its top is the bottom of the layer before it, or
    // the start of the boring.
    ZYRDRAW_GRND_SECT boring{.layers = {{1.5, Topsoil}, {4, Clay}, {10, Rock}}};
    ZYRDRAW_FOUN_SECT footing;
    // Like layers, segments store where they end, not how long they are: 2, 6 and 10 make lengths
    // of 2, 4 and 4.
    ZYRDRAW_PILE_SECT pile{.segments = {{2, 1, 0, 1.25, 1, L"D25", 12, L"D13", 0.15, {L"", L"PHC"}},
                                        {.bottom = 6, .diameter = 1},
                                        {.bottom = 10, .diameter = 0.8, .endDiameter = 1.5, .endLength = 2}}};
};

TEST_F(BoringLog, LayersShowTheirDepthThicknessSymbolAndName)
{
    // The canvas is moved by 100 both ways but keeps its size. The model must not follow, which is
    // why the coordinates start at 0 and the origin stays there.
    drawer.Set_Canvas({100, 100, 940, 655}, 0);
    Draw();
    // The first three texts are the depths of the bottoms, the last three the thicknesses: 4 - 1.5
    // = 2.5 and 10 - 4 = 6. Both stand at the layer's bottom.
    EXPECT_THAT(Units(drawer, "text 7"), ElementsAre("text 7: '1.50 ' (150, -130)", "text 7: '4.00 ' (150, -255)",
                                                     "text 7: '10.00 ' (150, -555)", "text 7: '1.50 ' (230, -130)",
                                                     "text 7: '2.50 ' (230, -255)", "text 7: '6.00 ' (230, -555)"));
    EXPECT_THAT(Units(drawer), IsSupersetOf({"rect 12: (230, -130) (330, -255)", "text 1: '암반' (385, -405)",
                                             "line 1: (0, -60) (14, -60)", "line 1: (0, -80) (21, -80)",
                                             "text 6: '10' (49, -555)", "text 1: 'N 치' (640, -30.311)"}));
    // Tenths of a metre from 0 to 10, both ends included, make 101 marks.
    EXPECT_THAT(Units(drawer, "line 1: (0,"), SizeIs(101));
    EXPECT_EQ(drawer.m_paperFormat.originX, 0);
}

TEST_F(BoringLog, RoundingNeverLosesTheLastBoundary)
{
    // Most tenths have no exact binary form, so the last bottom may come out slightly beyond the
    // end of the range. Its depth and thickness must still appear, which makes six texts for three
    // layers.
    for (int decimetres = 41; decimetres < 120; ++decimetres) {
        boring.layers.GetLast().bottom = decimetres / 10.0;
        Draw();
        EXPECT_THAT(Units(drawer, "text 7"), SizeIs(6)) << decimetres;
    }
}

TEST_F(BoringLog, LayersThatOnlyTouchTheWindowGetNoBand)
{
    const ZYRDRAW_GRND_STR_MSG texts{.soilNames = {L"@above", L"@within", L"@below"}};
    drawer.Set_StrRes(&texts);
    // Layer depths count from topDepth. The first layer ends at 0.1 + 0.2, where the window
    // starts, and the second at 0.1 + decimetres / 10, where it ends. Rounding can put these sums
    // on either side of the window's edges, yet neither neighbour may show up as a sliver. The
    // middle layer fills the body, so its name stands at 55 + 250 = 305.
    boring.topDepth = 0.1;
    for (int decimetres = 10; decimetres < 60; ++decimetres) {
        boring.layers = {{0.2, Topsoil}, {decimetres / 10.0, Backfill}, {20, Loam}};
        SetWindow(0.3, (decimetres + 1) / 10.0);
        Draw();
        EXPECT_THAT(Units(drawer, "text 1: '@"), ElementsAre("text 1: '@within' (385, -305)")) << decimetres;
        EXPECT_THAT(Units(drawer, "text 7"), SizeIs(2)) << decimetres;
    }
}

TEST_F(BoringLog, WindowCrossesOutWhatLiesAboveTheBoring)
{
    // The window spans 5 m, 100 units each. The boring starts at 4, so the metre from 3 to 4 is
    // crossed out down to -155. The rock would reach 4 + 6 = 10 and is cut at 8; with its bottom
    // outside the window, it gets no depth or thickness.
    boring = {.topDepth = 4, .layers = {{2, Clay}, {6, Rock}}};
    SetWindow(3, 8);
    Draw();
    EXPECT_THAT(Units(drawer), IsSupersetOf({"rect 1: (70, -55) (440, -155)", "line 1: (70, -55) (440, -155)",
                                             "rect 17: (230, -355) (330, -555)", "text 6: '3' (49, -55)"}));
    EXPECT_THAT(Units(drawer, "text 7"), ElementsAre("text 7: '6.00 ' (150, -355)", "text 7: '2.00 ' (230, -355)"));

    SetWindow(-1, 1); // wholly above the boring
    Draw();
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 1: (70, -55) (440, -555)", "text 6: '0' (49, -305)"}));
}

TEST_F(BoringLog, EraAndWaterColumnsFollowTheirDepths)
{
    drawer.Set_Canvas({0, 0, 1000, 555}, 0);
    boring.showEra = boring.showWater = true;
    const ZYRDRAW_GRND_STR_MSG texts{.alluvialLayer = L"@A", .diluvialLayer = L"@D", .soilNames = {}};
    drawer.Set_StrRes(&texts);
    const std::pair<double, std::vector<std::string>> cases[] = {
        {4, {"text 1: '@A' (480, -155)", "text 1: '@D' (480, -405)"}},
        {-1, {"text 1: '@D' (480, -305)"}},
        {12, {"text 1: '@A' (480, -305)"}}};
    // At 4 the boundary splits the body, and each name stands in the middle of its part. Above the
    // boring only the lower era is left, below the body only the upper one. The water mark
    // disappears for a negative depth but is still drawn past the body's end.
    for (const auto& [depth, eras] : cases) {
        boring.eraDepth = boring.waterDepth = depth;
        Draw();
        EXPECT_EQ(Units(drawer, "text 1: '@"), eras);
        EXPECT_THAT(Units(drawer, "line 7"), SizeIs(depth < 0 ? 0 : 7));
    }
    // A depth of 12 lies at 55 + 600 = 655, beyond the body's end at 555. The empty name comes
    // from the texts set above, whose soilNames hold nothing.
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 7: (548, -663) (572, -663)", "line 7: (560, -655) (548, -643)",
                                             "text 4: '12.00' (560, -643)", "text 1: '' (385, -405)"}));
}

TEST_F(BoringLog, EachSoilHasItsSymbol)
{
    // This is a fifth of the usual width, 168 / 840, which makes the symbol column 20 wide. The
    // headings keep their 55, leaving 75 - 55 = 20 for the body.
    drawer.Set_Canvas({0, 0, 168, 75}, 0); // one band of 20 by 20 at (46, 55)
    const struct {
        BoringSoil soil;
        std::string prefix;
        std::size_t count;
        std::string last;
    } cases[] = {{Topsoil, "line 8", 2, "(66, -55) (46, -75)"},  {Backfill, "line 9", 3, "(66, -57) (48, -75)"},
                 {Loam, "line 10", 9, "(61, -73) (64, -70)"},    {Silt, "line 11", 18, "(61, -73) (64, -73)"},
                 {SandySoil, "circle 18", 9, "(65, -74) r 2"},   {FineSand, "circle 19", 5, "(56, -65) r 2"},
                 {SandyGravel, "circle 15", 9, "(65, -74) r 2"}, {Gravel, "circle 16", 5, "(56, -65) r 2"},
                 {Humus, "rect 17", 1, "(46, -55) (66, -75)"},   {BoringSoil{16}, "rect 0", 1, "(46, -55) (66, -75)"}};
    for (const auto& [soil, prefix, count, last] : cases) {
        boring.layers = {{1, soil}};
        Draw();
        const std::vector<std::string> units = Units(drawer, prefix + ":");
        // This has to stop the test on a mismatch, because back() on an empty list is undefined.
        ASSERT_EQ(units.size(), count) << prefix;
        EXPECT_EQ(units.back(), prefix + ": " + last);
    }
}

TEST_F(BoringLog, GraphIsCutAtTheBodyAndLiesOverTheFooting)
{
    SetWindow(1, 11);
    footing = {.thickness = 1.5, .bottomDepth = 2};
    // The largest value, 62, sets the scale even though its depth lies outside the window: 360 /
    // 62 units for each blow, so 31 falls at 480 + 180 = 660.
    boring.nValues = {{0, 0}, {2, 31}, {20, 62}, {21, 10}};
    Draw();
    // The curve is interpolated at the window's edges. At 1 m it is halfway from 0 to 31, which is
    // x = 570; at 11 m it is halfway from 31 to 62, which is x = 750. Only a point inside the
    // window gets a circle.
    EXPECT_THAT(Units(drawer, "line 5"),
                ElementsAre("line 5: (570, -55) (660, -105)", "line 5: (660, -105) (750, -555)"));
    EXPECT_THAT(Units(drawer, "circle"), ElementsAre("circle 6: (660, -105) r 2"));
    EXPECT_THAT(Units(drawer), IsSupersetOf({"rect 3: (440, -105) (840, -55)", "text 9: '31' (480, -105)",
                                             "text 8: '60' (828.387, -55)", "line 4: (480, -80) (840, -80)"}));
}

TEST_F(BoringLog, SchematicPileHasRelativeWidths)
{
    DrawWithPile();
    // The largest diameter, 1, is drawn 120 wide about x = 640, and 0.8 becomes 96. The footing
    // stands above the body because no window gives it a depth.
    EXPECT_THAT(Units(drawer, "rect 3"),
                ElementsAre("rect 3: (506.667, -18.15) (773.333, -55)", "rect 3: (580, -55) (700, -155)",
                            "rect 3: (580, -155) (700, -355)", "rect 3: (592, -355) (688, -555)"));
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"rect 20: (692, -155) (708, -55)", "dimension 1: '4.0' (580, -555) (580, -355)"}));
    EXPECT_EQ(Records<UnitKind::Dimension>(drawer, 2)[0].text, L"\u0398 1000 \n 주근 12-D25\n 후프근 D13 @ 150");

    // Enlarged ends now count towards the largest diameter. It rises to 1.5, so 120 / 1.5 = 80
    // units stand for a metre, and the bell at the foot is 120 wide over its last 2 m.
    pile.segments[0].enlargedEnd = pile.segments[2].enlargedEnd = 1; // 80 units to the metre of diameter
    DrawWithPile();
    EXPECT_THAT(Units(drawer, "polygon"),
                ElementsAre("polygon 3: (590, -55) (590, -105) (680, -105) (690, -55)",
                            "polygon 3: (600, -355) (580, -455) (580, -555) (700, -555) (700, -455) (680, -355)"));

    // The enlarged ends are still set, but a described pile ignores them and shows its description
    // in place of the reinforcement.
    pile.kind = BoringPileKind::Described;
    DrawWithPile();
    EXPECT_THAT(Units(drawer, "polygon"), IsEmpty());
    EXPECT_EQ(Records<UnitKind::Dimension>(drawer, 2)[0].text, L"\u0398 1000 \n PHC");

    // With every diameter zero there is no largest one to scale by. The outline has to shrink to
    // the axis at x = 640 instead of dividing by zero.
    pile.segments = {{.bottom = 2}, {.bottom = 6}, {.bottom = 10}};
    DrawWithPile();
    EXPECT_THAT(Units(drawer), Contains("rect 3: (640, -55) (640, -155)"));
}

TEST_F(BoringLog, PileInAWindowIsToScale)
{
    // Ground level is 1 m below the window's top, at -105. Segment depths count from the footing's
    // underside at -155, so the pile's end, 10 m further down, lies at -655. Widths use the same
    // 50 units to the metre as depths: a diameter of 1 is 50 wide.
    SetWindow(-1, 9);
    footing = {.thickness = 0.5, .bottomDepth = 1};
    DrawWithPile();
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"text 3: 'GL' (840, -105)", "rect 3: (565, -155) (715, -130)",
                              "rect 3: (615, -155) (665, -255)", "dimension 1: '4.0' (620, -655) (620, -455)"}));
    // In a window, a pile with two segments left is not drawn at all, nor is its footing.
    pile.segments.RemoveAt(2);
    DrawWithPile();
    EXPECT_THAT(Units(drawer, "rect 3"), IsEmpty());
}

// Spacing decides which marks survive: 2 units, as for metres of 250 m, are still drawn, while
// 1.67 are not. The grid steps by half metres and then by metres in the same way.
TEST_F(BoringLog, RulerMarksThatWouldMergeGiveWayToCoarserOnes)
{
    // The body is 500 units high. Tenths of 40 m would stand 1.25 apart, half metres of 300 m 0.83 and metres 1.67.
    const struct {
        double range;
        // The 40 m ruler drops tenths, keeps half metres at 6.25 apart and still labels every
        // metre.
        int marks, figures, gridLines;
    } cases[] = {{10, 101, 11, 21}, {40, 80, 40, 80}, {250, 250, 250, 250}, {300, 0, 0, 0}, {1e300, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        boring.layers.GetLast().bottom = c.range;
        Draw();
        EXPECT_THAT(Units(drawer, "line 1: (0,"), SizeIs(c.marks));
        EXPECT_THAT(Units(drawer, "text 6"), SizeIs(c.figures));
        EXPECT_THAT(Units(drawer, "line 4: (480,"), SizeIs(c.gridLines + 1)) << "and the line of N = 0";
    }
    // A huge range must be given up before any loop over its metres; counting through 1e300 of
    // them would never end. This one is reached from the window's top instead of from the layers.
    SetWindow(-1e300, 10);
    Draw();
    EXPECT_THAT(Units(drawer, "line 1: (0,"), IsEmpty());
}

TEST_F(BoringLog, APileFarBeyondTheCanvasIsCutOffACanvasHeightAway)
{
    // 1000 km of pile head: its hatched edges would run 25 million units below a canvas 555 high.
    pile.segments[0].bottom = 1e6;
    // Both ways of placing the pile are tried, as the schematic one and the one to scale work out
    // their edges differently.
    for (const bool inWindow : {false, true}) {
        SCOPED_TRACE(inWindow);
        boring.useWindow = inWindow;
        boring.windowBottom = 10;
        DrawWithPile();
        const std::vector<T_ZYR_LINE_R> edges = Records<UnitKind::Rect>(drawer, 20);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_THAT(edges, Not(IsEmpty()));
        for (const T_ZYR_LINE_R& edge : edges) {
            // The canvas ends at y = -555, and one more height is allowed below it and above its
            // top edge: -1110 to 555.
            for (const double y : {edge.p1.y, edge.p2.y})
                EXPECT_THAT(y, AllOf(Ge(-2 * 555), Le(555)));
        }
    }
}

TEST_F(BoringLog, APileOnAnUpturnedCanvasStaysWithinACanvasHeightOfIt)
{
    // A canvas 8 units high upside down: the pile's edges are held as on one the right way up.
    drawer.Set_Canvas({0, 0, 840, -8}, 0);
    DrawWithPile();
    const std::vector<T_ZYR_LINE_R> edges = Records<UnitKind::Rect>(drawer, 20);
    ASSERT_THAT(edges, Not(IsEmpty()));
    for (const T_ZYR_LINE_R& edge : edges) {
        for (const double y : {edge.p1.y, edge.p2.y})
            EXPECT_THAT(y, AllOf(Ge(-2 * 8), Le(8)));
    }
}

TEST_F(BoringLog, WithoutADepthRangeOnlyHeadingsAndFramesRemain)
{
    // Removing the segments is enough: the boring keeps its layers and its N value, yet neither a
    // band, a depth nor a curve is drawn.
    pile.segments.RemoveAll();
    boring.topDepth = 1;
    boring.nValues = {{1, 10}};
    DrawWithPile();
    EXPECT_EQ(UnitOrder(drawer), "rect 1, text 1, rect 1 x2, text 1, rect 1 x2, text 1, rect 1 x2, text 1, rect 1 x2, "
                                 "text 1, rect 1 x2, rect 3, text 1, rect 1, line 1, text 1, rect 1");
}

TEST_F(BoringLog, QueriesNeedNoDrawing)
{
    // An unknown soil leaves the caller's value alone, so -1 has to survive the call. A caller
    // should set the key before asking.
    int key = -1;
    drawer.GetSymbolFormat(BoringSoil{16}, &key);
    EXPECT_EQ(key, -1);
    drawer.GetSymbolFormat(FineSand, &key);
    EXPECT_EQ(key, 14);

    double depth = 0;
    // The footing decides here: 1 + 2.5 = 3.5 goes deeper than the layer's 3.
    drawer.GetMaxDepth({.topDepth = 1, .layers = {{3, Clay}}}, {.bottomDepth = 2.5}, &depth);
    EXPECT_EQ(depth, 3.5);
}

TEST_F(BoringLog, PileGroupNumbersItsPiles)
{
    // The cap of 4 by 2 is centred on the origin, and a diameter of 0.5 gives circles of radius
    // 0.25. The piles' y changes sign, so 0.5 is drawn at -0.5. Numbers follow the order of the
    // list, from 1.
    drawer.Draw_PileArrange(&dc, {4, 2, 0.5, 1, {{-1, 0.5}, {1, -0.5}}});
    EXPECT_THAT(Units(drawer),
                ElementsAre("rect 1: (-2, 1) (2, -1)", "circle 1: (-1, -0.5) r 0.25", "text 1: '1' (-1, -0.5)",
                            "circle 2: (1, 0.5) r 0.25", "text 1: '2' (1, 0.5)"));
}

class BoringLogMetafile : public BoringLog {
protected:
    CRect Frame() const { return LoadEnhancedMetafile(path).Header().frame; }

    // This has to stay ahead of path, whose initialiser uses it; members are initialised in the
    // order of their declaration.
    ScratchFolder folder;
    CString path = FromUtf8((folder / "log.emf").string());
};

TEST_F(BoringLogMetafile, FrameFollowsTheDepth)
{
    drawer.Set_Canvas({20, 10, 420, 310}, 0);
    // At 50 units to the metre, 1.1 m needs 55, just the height of the headings, so the canvas
    // keeps its own bottom at 310. Each canvas unit is 35 in the frame.
    boring.layers = {{1.1, Clay}}; // no higher than the headings
    drawer.Draw_SoilColumn_Emf(&dc, boring, footing, false, &path);
    EXPECT_EQ(Frame(), CRect(700, 350, 14700, 310 * 35));

    // The depth now replaces the canvas's height: 12.5 * 50 = 625, plus the top at 10, is 635.
    boring.layers = {{12.5, Clay}};
    drawer.Draw_SoilColumn_Emf(&dc, boring, footing, false, &path);
    EXPECT_EQ(Frame().bottom, 635 * 35);

    // The pile hangs below the footing, whose underside is 2.5 - 1 = 1.5 under the boring's start.
    // That makes 21.5 m, or 1075 units, and 1085 with the top.
    boring.topDepth = 1;
    footing.bottomDepth = 2.5;
    pile.segments.GetLast().bottom = 20;
    drawer.Draw_SoilColumn_Pile_Emf(&dc, boring, pile, footing, &path);
    EXPECT_EQ(Frame().bottom, 1085 * 35);
    // Everything went into the metafile; the device passed in must not receive any of it.
    EXPECT_THAT(dc.Primitives(), IsEmpty());
}

TEST_F(BoringLogMetafile, FailuresLeaveNothingOpen)
{
    // The folder doesn't exist, so the metafile can't be created. Nothing may be drawn then, and
    // releasing the metafile afterwards must do no harm.
    const CString nowhere = FromUtf8((folder / "missing" / "log.emf").string());
    drawer.Draw_SoilColumn_Emf(&dc, boring, footing, false, &nowhere);
    EXPECT_THAT(Units(drawer), IsEmpty());
    drawer.ReleaseMetaFile();

    // Unlike a number past the last soil, which is drawn as a plain box, a negative one throws in
    // the middle of the drawing. The metafile must still be closed on the way out, or it could not
    // be loaded below.
    boring.layers[1].soil = BoringSoil{-1};
    EXPECT_THROW(drawer.Draw_SoilColumn_Emf(&dc, boring, footing, false, &path), CInvalidArgException);
    EXPECT_TRUE(LoadEnhancedMetafile(path));
}

} // namespace
