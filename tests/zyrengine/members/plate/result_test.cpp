// The result views of base plates and embedded plates.

#include "graphics/recording.h"
#include "support/units.h"
#include "zyrdrawbase/members/plate/zyrdrawbase_baseplatedraw.h"
#include "zyrdrawbase/members/plate/zyrdrawbase_embplatedraw.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

using Beam = ZYRDRAW_RESULT_MODEL_BEAM;

// Returns the texts recorded under format 2, the key of the legend's labels, in drawing order.
std::vector<std::string> LegendLabels(const CZyrDrawBase_DrawCtrl& drawer)
{
    std::vector<std::string> labels;
    for (const T_ZYR_TEXT_R& label : Records<UnitKind::Text>(drawer, 2))
        labels.push_back(ToUtf8(label.text));
    return labels;
}

/// A square of 40 and a triangle to its right, on a plate of 120 x 300.
class PlateResult : public testing::Test {
protected:
    // Copies the fixture's result into the record just before drawing, so a test edits `result`
    // and calls this again; anything assigned straight to base.result is overwritten here.
    // Settings such as showLegend sit in `base` itself and last until the test ends.
    void DrawBase(PlateView view)
    {
        base.view = view;
        base.result = result;
        baseDrawer.Draw_BasePlate(&dc, base);
    }

    void DrawEmbedded(PlateView view)
    {
        embedded.view = view;
        embedded.result = result;
        embeddedDrawer.DrawEmbPlate(&dc, embedded, false);
    }

    CZyrDrawBase_BasePlateDraw baseDrawer;
    CZyrDrawBase_EmbPlateDraw embeddedDrawer;
    RecordingDC dc;
    // Elements and beams name nodes by the number in their first field, not by position: number 2
    // is nodes[1]. The flag on the second element makes it a triangle, whose third corner is
    // repeated when it is drawn.
    ZYRDRAW_BASEPLATE_RESULT result{.nodes = {{1, 0, 0}, {2, 40, 0}, {3, 40, 40}, {4, 0, 40}, {5, 60, 0}},
                                    .plates = {{{1, 2, 3, 4}}, {{2, 5, 3}, true}}};
    ZYRDRAW_BASEPLATE base{
        .anchorDiameter = 20, .plateWidth = 120, .plateDepth = 300, .hasRibs = true, .showContours = true};
    ZYRDRAW_EMBPLATE embedded{
        .plateHeight = 300, .plateWidth = 120, .barDiameter = 16, .hasRibs = true, .showContours = true};
};

TEST_F(PlateResult, ModelLiesOverTheColoursAndElementsWithAMissingNodeAreLeftOut)
{
    base.showMesh = embedded.showMesh = true;
    result.plates.Add({{1, 2, 3, 9}});
    result.plateForces.SetSize(3);
    // Nodes 2 and 3 are supports, nodes 3 and 4 are anchors. Node 3 alone is both, so it gets the
    // one circle, with half the anchor diameter as its radius.
    result.nodes[1].bSupport = result.nodes[2].bSupport = true;
    result.nodes[2].nKind = result.nodes[3].nKind = ZYRDRAW_RESULT_MODEL_NODE::Anchor;
    result.beams = {{1, 2, Beam::Column1}, {2, 3, Beam::Column2}, {3, 9, Beam::RibPlate}, {3, 4, Beam::WingPlate}};
    DrawBase(PlateView::PlateShear1);
    EXPECT_THAT(Units(baseDrawer),
                ElementsAre("polygon 101: (0, 0) (40, 0) (40, 40) (0, 40)",
                            "polygon 101: (40, 0) (60, 0) (40, 40) (40, 40)",
                            "line 15: (0, 0) (40, 0); (40, 0) (40, 40); (40, 40) (0, 40); (0, 40) (0, 0)",
                            "line 15: (40, 0) (60, 0); (60, 0) (40, 40); (40, 40) (40, 0)",
                            "line 16: (0, 0) (40, 0); (40, 0) (40, 40)", "line 17:", "line 18: (40, 40) (0, 40)",
                            "circle 19: (40, 40) r 10"));
    EXPECT_TRUE(baseDrawer.m_drawFormats[101].isFill);

    embedded.showContours = false;
    DrawEmbedded(PlateView::PlateShear1);
    EXPECT_EQ(UnitOrder(embeddedDrawer), "line 21 x2, line 22, line 23, circle 25");
    EXPECT_EQ(Units(embeddedDrawer).back(), "circle 25: (40, 40) r 8");

    // Without nodes nothing can be placed, and even the legend that is switched on next stays
    // away.
    result.nodes = {};
    base.showLegend = true;
    DrawBase(PlateView::PlateShear1);
    EXPECT_THAT(Units(baseDrawer), IsEmpty());
}

TEST_F(PlateResult, ElementTakesItsLargestValueOnlyAboveHalfTheUpperLimit)
{
    // The bands run from 4 to 40. The square's mean is 20; the triangle's is 21 as its third value counts twice.
    result.plateForces = {{.dMoment2 = {6, 14, 20, 40}}, {.dMoment2 = {4, 20, 30, 4}}};
    DrawBase(PlateView::PlateMoment2);
    // The limits are 36 apart and the keys run from 101 to 137, so one key step is 1. The square's
    // mean of 20 is not above half of 40, and key 103 is that of 6. The triangle's mean of (4 + 20
    // + 30 + 30) / 4 = 21 is, so its largest value counts: 30 - 4 = 26 steps give key 127.
    EXPECT_EQ(UnitOrder(baseDrawer), "polygon 103, polygon 127");
    DrawBase(PlateView::PlateMoment1);
    EXPECT_EQ(UnitOrder(baseDrawer), "polygon 101 x2");
}

TEST_F(PlateResult, PeakStaysOutOfTheBandsButEndsTheLegend)
{
    base.showLegend = true;
    // The 400 is set apart as a peak, so the bands end at the next largest value, 37. Each of the
    // legend's twelve boxes then covers (37 - 1) / 12 = 3, which makes the second label 4.00; the
    // last label shows the peak instead of 37.
    result.plateForces = {{.dShear2 = {1, 2, 3, 4}}, {.dShear2 = {5, 37, 400, 6}}};
    DrawBase(PlateView::PlateShear2);
    EXPECT_THAT(UnitOrder(baseDrawer), StartsWith("polygon 101, polygon 137, polygon 101, line 101 x3, text 2, "
                                                  "polygon 104, line 104 x3, text 2"));
    const std::vector<std::string> units = Units(baseDrawer);
    // Twelve boxes of 10 fill the plate's width from -60 to 60. The labels alternate between below
    // and above the boxes.
    EXPECT_EQ(units.at(2), "polygon 101: (-60, -180) (-60, -170) (-50, -170) (-50, -180)");
    EXPECT_EQ(units.at(3), "line 101: (-57.5, -180) (-57.5, -170)");
    EXPECT_EQ(units.at(6), "text 2: '1.00' (-60, -190)");
    EXPECT_EQ(units.at(11), "text 2: '4.00' (-50, -170)");
    EXPECT_EQ(units.back(), "text 2: '400.00' (60, -190)");

    result.plateForces[0].dShear2[0] = 0;
    // The report entry point is called directly, so the result has to be copied by hand; the view
    // is still the one from the last DrawBase. The label 19.50 lies midway between 2 and 37, the
    // values next to the extremes 0 and 400.
    base.result = result;
    baseDrawer.DrawBasePlateForReport(&dc, base);
    EXPECT_THAT(LegendLabels(baseDrawer), testing::IsSupersetOf({"0", "19.50", "400"}));
}

TEST_F(PlateResult, PeakStandsOutOfValuesThatAreOtherwiseEqual)
{
    // Without the peak both limits are 2, a range of no width that cannot be divided into bands.
    // The element holding 400 must still get the last key.
    result.plateForces = {{.dShear2 = {2, 2, 2, 2}}, {.dShear2 = {2, 2, 400, 2}}};
    DrawBase(PlateView::PlateShear2);
    EXPECT_EQ(UnitOrder(baseDrawer), "polygon 101, polygon 137");
}

TEST_F(PlateResult, UpperLimitHasTheLastBandWhateverTheRounding)
{
    base.anchors = {{0, 0}};
    // Most multiples of 0.1 have no exact binary form, so the computed place of the upper limit
    // can land just short of the last step. The loop tries 99 ranges, from 0.1 to 9.9 wide.
    for (int tenths = 1; tenths < 100; ++tenths) {
        result.reactions = {{-0.1 * tenths - 1}, {-1}};
        DrawBase(PlateView::Tension);
        EXPECT_EQ(UnitOrder(baseDrawer), "polygon 101, polygon 137") << tenths;
    }
}

TEST_F(PlateResult, PictureWithoutValuesHasALegendOfZeros)
{
    const ZYRDRAW_BASEPLATE_RESULT mesh = result;
    base.showLegend = embedded.showLegend = true;
    // Each case takes away what its view needs: plate forces, shears (the beam has moments only),
    // ribs, a reaction of the right sign (positive for bearing, negative for tension), or the
    // anchors.
    const struct {
        PlateView view;
        bool hasRibs;
        bool hasAnchors;
        double reaction;
    } cases[] = {{PlateView::PlateMoment1, true, true, 1}, {PlateView::BeamShear, true, true, 1},
                 {PlateView::BeamMoment, false, true, 1},  {PlateView::Bearing, true, true, -1},
                 {PlateView::Tension, true, true, 1},      {PlateView::Tension, true, false, -1}};
    for (const auto& [view, hasRibs, hasAnchors, reaction] : cases) {
        result.plateForces = {{.dShear1 = {1, 2, 3, 4}}};
        // Both drawers first make a picture with real values, so that limits or labels kept from
        // it would show up instead of the zeros.
        DrawBase(PlateView::PlateShear1);
        DrawEmbedded(PlateView::PlateShear1);

        result = mesh;
        result.reactions = {{reaction}};
        result.beams = {{1, 2, Beam::RibPlate}};
        result.beamForces = {{.moment = {1, 2, 3, 4, 5, 6, 7, 8}}};
        base.hasRibs = embedded.hasRibs = hasRibs;
        // The bool converts to a size of 0 or 1.
        base.anchors.SetSize(hasAnchors);
        embedded.studs.SetSize(hasAnchors);
        DrawBase(view);
        DrawEmbedded(view);
        EXPECT_EQ(LegendLabels(baseDrawer), std::vector<std::string>(13, "0.00"));
        EXPECT_EQ(LegendLabels(embeddedDrawer), std::vector<std::string>(13, "0.00"));
    }
}

TEST_F(PlateResult, BeamDiagramLiesToTheLeftOfTheBeamAndIgnoresTheColumn)
{
    // The span of 30 is drawn 60 long. Neither the column nor wing plates that the base lacks count for it.
    result.beams = {{2, 1, Beam::RibPlate}, {1, 4, Beam::Column1}, {3, 4, Beam::WingPlate}, {2, 3, Beam::RibPlate}};
    // The first value and the second of each pair shape the diagram: 30, 20, 10, 5 and 0 are
    // doubled, while 21, 11 and 6 do not appear. The outline returns to the axis at midspan. The
    // beam runs from node 2 to node 1, so its left side is downwards.
    result.beamForces = {{.moment = {30, 20, 21, 10, 11, 5, 6, 0}},
                         {.moment = {90, 90, 90, 90, 90, 90, 90, 90}},
                         {.moment = {-70}},
                         {.moment = {0, 0, 0, 0, 0, 0, 0, 0}}};
    DrawBase(PlateView::BeamMoment);
    EXPECT_THAT(
        Units(baseDrawer, "polygon"),
        ElementsAre("polygon 101: (40, 0) (40, -60) (30, -40) (20, -20) (20, 0) (20, -20) (10, -10) (0, 0) (0, 0)",
                    "polygon 101: (40, 0) (40, 40)"));
    EXPECT_FALSE(baseDrawer.m_drawFormats[101].isFill);

    // Once wing plates count, the -70 widens the span to 100 and 30 is drawn 30 * 60 / 100 = 18
    // long. The column's 90 still has no say.
    base.hasWingPlates = true;
    base.columnShape = L"H";
    DrawBase(PlateView::BeamMoment);
    EXPECT_THAT(Units(baseDrawer, "polygon").at(0), StartsWith("polygon 126: (40, 0) (40, -18)"));
}

TEST_F(PlateResult, EqualBeamValuesAreScaledByTheirMagnitude)
{
    result.beams = {{1, 2, Beam::RibPlate}};
    // Equal values span nothing, so 5 itself is drawn 60 long, to the right of the beam because it
    // is negative. Zeros have no magnitude to scale by either, and their diagram collapses onto
    // the axis.
    result.beamForces = {{.shear = {-5, -5, -5, -5, -5, -5, -5, -5}, .moment = {0, 0, 0, 0, 0, 0, 0, 0}}};
    DrawBase(PlateView::BeamShear);
    EXPECT_THAT(Units(baseDrawer).back(), StartsWith("polygon 101: (0, 0) (0, -60) (10, -60)"));
    DrawEmbedded(PlateView::BeamMoment);
    EXPECT_EQ(Units(embeddedDrawer).back(),
              "polygon 101: (0, 0) (0, 0) (10, 0) (20, 0) (20, 0) (20, 0) (30, 0) (40, 0) (40, 0)");
}

TEST_F(PlateResult, BearingStressesTheFirstLargestAndSmallestReactionEvenWithoutContours)
{
    // The bands run from 3 to 21.
    result.plates.RemoveAt(1);
    // Node 1 pushes the other way and gets no mark. One key step is 18 / 36 = 0.5, so 12.2 lies
    // 18.4 steps up and gets key 119; 22 and 2 lie outside the bands and take the end keys.
    result.reactions = {{-4}, {22}, {12.2}, {22}, {2}};
    base.showLegend = true;
    DrawBase(PlateView::Bearing);
    EXPECT_THAT(UnitOrder(baseDrawer), StartsWith("polygon 137, line 137 x2, polygon 119, line 119 x2, polygon 137, "
                                                  "line 137 x2, polygon 101, line 101 x2, polygon 137"));
    EXPECT_EQ(Units(baseDrawer).front(), "polygon 137: (30, -10) (30, 10) (50, 10) (50, -10)");
    // Nodes 2 and 4 share the largest value, and the first of them alone is labelled.
    EXPECT_THAT(Units(baseDrawer, "text 1"), ElementsAre("text 1: '22.00' (40, 20)", "text 1: '2.00' (60, 20)"));

    embedded.showContours = false;
    DrawEmbedded(PlateView::Bearing);
    EXPECT_EQ(UnitOrder(embeddedDrawer), "polygon 137, line 137 x2, polygon 101, line 101 x2");
}

TEST_F(PlateResult, ReactionsBelowTheToleranceGiveAMessage)
{
    result.reactions = {{5e-7}, {-5e-7}};
    DrawEmbedded(PlateView::Bearing);
    EXPECT_THAT(Units(embeddedDrawer), ElementsAre("text 5: 'Reaction not EXIST.' (0, 0)"));
    DrawBase(PlateView::Tension);
    EXPECT_THAT(Units(baseDrawer), ElementsAre("text 3: 'Tension Force not EXIST.' (0, 0)"));
}

TEST_F(PlateResult, GoverningElementIsCrossedInThePlateMomentViewsOfBothDrawers)
{
    // The square's centre is (20, 20), its shortest side 40; the triangle's medians span a box centred on (50, 10), and
    // its side from the first corner is 20.
    result.firstMax = {0, L"  -12.5 "};
    // The first moment view reads firstMax, the second secondMax. The cross reaches 0.75 of the
    // side from the centre, 30 for 40 and 15 for 20, and the label sits half as far above it. The
    // text is trimmed, then padded with one blank on each side.
    result.secondMax = {1, L"7"};
    DrawBase(PlateView::PlateMoment1);
    EXPECT_THAT(Units(baseDrawer), ElementsAre("line 20: (-10, -10) (50, 50)", "line 20: (-10, 50) (50, -10)",
                                               "text 4: ' -12.5 ' (20, 35)"));
    DrawEmbedded(PlateView::PlateMoment1);
    EXPECT_THAT(Units(embeddedDrawer), ElementsAre("line 26: (-10, -10) (50, 50)", "line 26: (-10, 50) (50, -10)",
                                                   "text 3: ' -12.5 ' (20, 35)"));
    DrawBase(PlateView::PlateMoment2);
    EXPECT_THAT(Units(baseDrawer),
                ElementsAre("line 21: (35, -5) (65, 25)", "line 21: (35, 25) (65, -5)", "text 4: ' 7 ' (50, 17.5)"));
    DrawEmbedded(PlateView::PlateMoment2);
    EXPECT_THAT(Units(embeddedDrawer),
                ElementsAre("line 27: (35, -5) (65, 25)", "line 27: (35, 25) (65, -5)", "text 3: ' 7 ' (50, 17.5)"));
    for (const PlateView view : {PlateView::BeamMoment, PlateView::BeamShear, PlateView::PlateShear1}) {
        DrawBase(view);
        DrawEmbedded(view);
        EXPECT_THAT(Units(baseDrawer), IsEmpty()) << static_cast<int>(view);
        EXPECT_THAT(Units(embeddedDrawer), IsEmpty()) << static_cast<int>(view);
    }

    // The element at index 2 uses node 6, which does not exist, and the one at index 3 has all
    // corners on node 1. The marks also try an index before the first element, one past the last,
    // and a blank label.
    result.plates.Append({{{1, 2, 3, 6}}, {{1, 1, 1, 1}}});
    for (const ZYRDRAW_BASEPLATE_RESULT_MAX1& mark :
         {ZYRDRAW_BASEPLATE_RESULT_MAX1{-1, L"1"}, {0, L"  "}, {2, L"1"}, {3, L"1"}, {4, L"1"}}) {
        result.firstMax = mark;
        DrawBase(PlateView::PlateMoment1);
        EXPECT_THAT(Units(baseDrawer), IsEmpty()) << mark.plateIndex;
    }
}

} // namespace
