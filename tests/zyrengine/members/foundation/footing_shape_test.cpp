// The footing drawer's views of a spread footing and of its ground.

#include "zyrdrawbase/members/foundation/zyrdrawbase_fdndraw.h"

#include "footing_fixture.h"

using namespace zyr;
using namespace zyr::test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Most views share one signature and go through a member pointer in Draw. The geological columns
// also take a rectangle and the figures depend on a field of the shape, so these have helpers of
// their own.
class FootingShape : public FootingFixture<CZyrDrawBase_FdnDraw> {
protected:
    using Drawer = CZyrDrawBase_FdnDraw;

    FootingShape()
    {
        // Input and dimension texts use the same unit, so the numbers in the texts equal the
        // lengths given below.
        settings.lenUnit = settings.dimLenUnit = 2;
        drawer.Set_Canvas(settings, 3, 3);
    }

    void Draw(void (Drawer::*entry)(CDC*, const Drawer::Shape&, bool, bool, bool, bool, bool, bool, int))
    {
        (drawer.*entry)(&dc, shape, true, false, true, false, true, false, 0);
    }
    void DrawGeology(const CRect& rect = {0, 0, 500, 500})
    {
        drawer.Draw_Section_GeologicalColm(&dc, rect, shape, true, false, false, false, true, false, 0);
    }
    void DrawDetail(bool kilonewtons)
    {
        drawer.Draw_Section_GeologicalColm_Detail(&dc, {0, 0, 500, 500}, shape, true, false, false, false, true, false,
                                                  0, kilonewtons);
    }
    void DrawFigure(FdnFigure figure)
    {
        shape.nFigureType = figure;
        drawer.Draw_Found_Shape_TopAndGeoLayer(&dc, settings.canvas, shape, true, false, false, false);
    }

    // Layer depths count from the ground to the bottom of a layer, so Fill is 2 thick and Sand 7 -
    // 2 = 5. The column spacings form a chain: 2 from the footing's edge to the first centre, then
    // 5 to the next.
    ZYRDRAW_FOUND_SHAPE_FDN shape{
        .nCodeId = FdnCode::FirstLayerGamma2,
        .dFootB = 4,
        .dFootL = 10,
        .dFootT = 1,
        .dBaseB = 5,
        .dBaseL = 12,
        .dBaseT = 0.2,
        .dStubH = 2,
        .arrColumn = {{.dB = 0.8, .dL = 2, .dD = 1.6, .dPosX = 4, .dSpace = 2}, {.dB = 0.8, .dL = 2, .dSpace = 5}},
        .dDf = 2,
        .dDw = 3,
        .arrLayer = {{0, L"Fill", 2, 17, 4, 25, 0, 16, 18, 900}, {4, L"Sand", 7, 19, 30, 35, 5, 19, 20, 3000}}};
};

TEST_F(FootingShape, FrontViewStacksBaseFootingAndShadedColumn)
{
    shape.nColShape = FdnColumnShape::Circle;
    Draw(&Drawer::Draw_Section_FoundShape_OnFront);
    EXPECT_EQ(UnitOrder(drawer), "polygon 4 x2, line 15, polygon 4, dimension 4, dimension 1");
    // The parts are stacked and centred on their total height of 4.2, starting with the base at
    // -2.1. A round column takes its width from dD, 1.6, and not from dB.
    EXPECT_THAT(Boxes(4), ElementsAre("-2.5 -2.1 2.5 -1.9", "-0.8 -0.9 0.8 2.1", "-2 -1.9 2 -0.9"));
    EXPECT_EQ(Records<UnitKind::Line>(drawer).size(), 7u);
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 4: '4' (-2, -2.1) (2, -2.1)", "dimension 1: '1' (-2, -1.9) (-2, -0.9)"));

    // With the first flag off the view draws nothing at all, whatever the other flags say.
    drawer.Draw_Section_FoundShape_OnFront(&dc, shape, false, true, true, true, true, true, 0);
    EXPECT_THAT(Units(drawer), IsEmpty());
    // The view needs at least one column and throws rather than drawing a bare footing.
    shape.arrColumn = {};
    EXPECT_THROW(Draw(&Drawer::Draw_Section_FoundShape_OnFront), CInvalidArgException);
}

TEST_F(FootingShape, OnPilesOnlyTheSideViewLeavesRoomForABaseThatIsNotLarger)
{
    // With equal widths the base is left out of both views, even though it is still longer than
    // the footing, 12 against 10.
    shape.dBaseB = shape.dFootB;
    shape.nFoundType = FdnSupport::Piles;
    shape.nColShape = FdnColumnShape::Track;
    Draw(&Drawer::Draw_Section_FoundShape_OnFront);
    // The front view centres a height of 4 without the base, then lifts the footing by the base's
    // 0.2: -2 + 0.2 = -1.8. The side view centres 4.2 and arrives at -2.1 + 0.2 = -1.9.
    EXPECT_THAT(Boxes(4), ElementsAre("-0.4 -0.8 0.4 2.2", "-2 -1.8 2 -0.8"));
    Draw(&Drawer::Draw_Section_FoundShape_OnSide);
    EXPECT_THAT(Boxes(0), ElementsAre("-4 -0.9 -2 2.1", "1 -0.9 3 2.1", "-5 -1.9 5 -0.9"));
    EXPECT_THAT(Units(drawer, "line"), ElementsAre(StartsWith("line 15: (-2.4, 2.1) (-2.4, -0.9); (-2.2, 2.1)"),
                                                   StartsWith("line 15: (2.6,")));
}

TEST_F(FootingShape, TopViewCountsColumnsDownFromTheTopAndStandsTracksUp)
{
    for (const auto columnShape : {FdnColumnShape::Rectangle, FdnColumnShape::Track}) {
        shape.nColShape = columnShape;
        Draw(&Drawer::Draw_Section_FoundShape_OnTop);
        // The chain runs downwards from the upper edge at 5: the first centre is at 5 - 2 = 3 and
        // the second at 3 - 5 = -2. Each column reaches 1 above and below its centre, for tracks
        // as for rectangles.
        EXPECT_THAT(Boxes(kAnyFormat), ElementsAre("-2.5 -6 2.5 6", "-2 -5 2 5", "-0.4 2 0.4 4", "-0.4 -3 0.4 -1"));
    }
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 4: '4' (-2, -6) (2, -6)", "dimension 1: '10' (-2.5, -5) (-2.5, 5)"));
}

TEST_F(FootingShape, PilePlanJoinsEqualSpacings)
{
    shape.arrPileRowSpace = {1, 1, 1};
    // The first number of a row is the distance from the footing's edge and the rest are steps: -5
    // + 1 = -4, then -2, 0, 2 and 2.5. The empty last row has no piles but must be present.
    shape.arrPileRow = {{1, 2, 2, 2, 0.5}, {5}, {}};
    shape.bDimSecondRow = true;
    Draw(&Drawer::Draw_Section_PileArray);
    EXPECT_THAT(Boxes(17), ElementsAre("-4 -0.4 -2 0.4", "1 -0.4 3 0.4"));
    EXPECT_THAT(CircleXs(0), ElementsAre(-4, -2, 0, 2, 2.5, 0));
    // Equal neighbouring steps are joined into one dimension, '3 @ 2 = 6'. The differing step of
    // 0.5 and the remainder of 2.5 up to the edge stay separate, so the chain still adds up to 10.
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 9: '1' (-6, -2.5) (-5, -2.5)", "dimension 10: '1' (5, -2.5) (6, -2.5)",
                            "dimension 11: '0.5' (-6, -2.5) (-6, -2)", "dimension 12: '0.5' (-6, 2) (-6, 2.5)",
                            "dimension 8: '10' (-5, -2.5) (5, -2.5)", "dimension 7: '4' (-6, -2) (-6, 2)",
                            "dimension 4: '1' (-5, -2.5) (-4, -2.5)", "dimension 4: '3 @ 2 = 6' (-4, -2.5) (2, -2.5)",
                            "dimension 4: '0.5' (2, -2.5) (2.5, -2.5)", "dimension 4: '2.5' (2.5, -2.5) (5, -2.5)",
                            "dimension 1: '1' (-6, -2) (-6, -1)", "dimension 1: '2 @ 1 = 2' (-6, -1) (-6, 1)",
                            "dimension 1: '1' (-6, 1) (-6, 2)", "dimension 3: '5' (-5, 2.5) (0, 2.5)",
                            "dimension 3: '5' (0, 2.5) (5, 2.5)"));
    // Three row spacings need three rows; a missing row is an error, whereas an empty one is not.
    shape.arrPileRow.SetSize(2);
    EXPECT_THROW(Draw(&Drawer::Draw_Section_PileArray), CInvalidArgException);
}

TEST_F(FootingShape, GeologicColumnEndsAtTheFirstLayerThatIsNoDeeper)
{
    shape.arrLayer.Append({{.dDepth = 7}, {.dDepth = 8.8}}); // still counts for the height, which is 10
    shape.nFoundType = FdnSupport::Piles;
    shape.dPileD = 0.4;
    shape.dPileLen = 3;
    shape.arrPileRowSpace = {1, 2};
    DrawGeology();
    EXPECT_EQ(UnitOrder(drawer), "polygon 18, polygon 22, polygon 25 x5, text 6, text 7, text 6, text 7");
    // The ground is at 5, so the footing's underside is at 5 - 2 = 3. The piles start there, not
    // below the base, and end 3 lower at 0. Their rows stand at -2 + 1 = -1 and -1 + 2 = 1.
    EXPECT_THAT(Boxes(kAnyFormat), ElementsAre("-5 3 5 5", "-5 -2 5 3", "-2 3 2 4", "-2.5 2.8 2.5 3", "-0.4 4 0.4 6.2",
                                               "-1.2 0 -0.8 3", "0.8 0 1.2 3"));
    EXPECT_THAT(Units(drawer, "text 7"), ElementsAre("text 7: '2' (5, 3)", "text 7: '7' (5, -2)"));

    // A rectangle without height has no proportion to take the column's width from, so the width
    // falls back to 6.
    DrawGeology({0, 0, 500, 0});
    EXPECT_THAT(Boxes(18), ElementsAre("-3 3 3 5"));
}

TEST_F(FootingShape, ColumnRisesAboveGroundAndFloodWater)
{
    // A negative water depth lies above the ground. In the second row the ground is at 5 and the
    // water at 7, so the column is lengthened to 8, one footing thickness above the water.
    const struct {
        double footingDepth, waterDepth;
        const char* column;
    } cases[] = {{5, 3, "-0.4 -0.25 0.4 4.25"},  // up to half a thickness above the ground
                 {2, -2, "-0.4 4 0.4 8"},        // up to one thickness above the water
                 {2, -0.5, "-0.4 3.7 0.4 5.9"}}; // long enough already; the height counts its free part twice
    shape.bWater = true;
    for (const auto& [footingDepth, waterDepth, column] : cases) {
        shape.dDf = footingDepth;
        shape.dDw = waterDepth;
        DrawGeology();
        // The column is the third box of this format, after the footing and the base. With at, a
        // missing box is reported instead of read out of bounds.
        EXPECT_EQ(Boxes(25).at(2), column);
        EXPECT_EQ(Records<UnitKind::Line>(drawer, 26).size(), 7u);
    }
}

TEST_F(FootingShape, DetailedColumnHasPropertiesNValuesAndAMetreScale)
{
    DrawDetail(false); // 8 high and wide, with table columns of 1.2
    EXPECT_THAT(Texts(6), ElementsAre(L"Original Ground", L"Fill : Φ= 25.00 ˚, Υ= 17.00 kN/m³, C= 0.000 kN/m²",
                                      L"Sand : Φ= 35.00 ˚, Υ= 19.00 kN/m³, C= 5.000 kN/m²"));
    // The ground is at 4 and the layers end at 2 and -3, so each N value stands at the middle of
    // its layer, at 3 and -0.5. The headings are above the ground.
    EXPECT_THAT(Units(drawer, "text 8"), ElementsAre("text 8: '4' (-4.6, 3)", "text 8: '30' (-4.6, -0.5)",
                                                     "text 8: 'Depth' (-5.8, 6)", "text 8: 'N Value' (-4.6, 6)"));
    EXPECT_THAT(Units(drawer, "text 9"), ElementsAre("text 9: '0' (-5.8, 4)", "text 9: '5' (-5.8, -1)"));
    EXPECT_EQ(Units(drawer).back(), "line 27: (-5.2, -3) (-5.5, -3)");

    settings.lenUnit = 0;
    drawer.Set_Canvas(settings, 0, 0);
    // Lengths are now a thousand times smaller, and the flag converts forces by 9.80665. The
    // weight becomes 1800 per cubic metre, then 17.65 kN; the cohesion becomes 2000 per square
    // metre, then 19.61 kN.
    shape.arrLayer = {{.strName = L"Clay", .dDepth = 900, .dUnitWeight = 1.8e-6, .dCohesion = 0.002}};
    DrawDetail(true);
    EXPECT_THAT(Texts(6), Contains(L"Clay : Φ= 0.00 ˚, Υ= 17.65 kN/㎥, C= 19.61 kN/㎡"));
}

TEST_F(FootingShape, EachKindOfBearingFigureHasItsOwnNotes)
{
    shape.bWater = shape.bShearKey = true;
    shape.nGammaSatMode = FdnSaturation::BelowFooting;
    DrawFigure(FdnFigure::Bearing); // 8 high, with the ground at y = 3
    EXPECT_THAT(Boxes(5), ElementsAre("-9 1 1 4"));
    EXPECT_THAT(Units(drawer, "line 26"), ElementsAre("line 26: (-31.5, 0) (43.5, 0)"));
    // The weight beside the footing comes from Fill, which ends at the footing's depth of 2, and
    // the values below it come from Sand. The notes underneath follow each other at 0.4, a
    // twentieth of the height of 8.
    EXPECT_THAT(
        Units(drawer, "text"),
        ElementsAre(StartsWith("text 11: 'γ2 = 16.00 kN/m³' (0, 2); 'Df = 2.00 m' (8.136, 2); "
                               "'c = 5.00 kN/m²' (0, -1.5); 'Φ = 35.00˚' (0, -1.9); 'γ1 = 19.00 kN/m³' (0, -2.3); "
                               "'γ1sat = 20.00 kN/m³' (0, -2.7); 'B' = 5.00 m' (8.136, -1.5); "
                               "'Dw = 3.00 m' (-12.27")));
    EXPECT_NEAR(Records<UnitKind::Text>(drawer).back().position.y, -3.65, 1e-9);
    // Sliding adds a second polygon and drops the weights. The layer figure further down also
    // drops the soil strength and the water depth, although the shape itself has not changed.
    DrawFigure(FdnFigure::Sliding);
    EXPECT_EQ(Boxes(5).size(), 2u);
    EXPECT_THAT(Texts(11), ElementsAre(L"Df = 2.00 m", L"c = 5.00 kN/m²", L"Φ = 35.00˚", L"B' = 5.00 m", L"Dw = 3.00 m",
                                       L"Zone of Influence"));
    DrawFigure(FdnFigure::Layers);
    EXPECT_THAT(Texts(11), ElementsAre(L"Df = 2.00 m", L"B' = 5.00 m", L"Zone of Influence"));
}

TEST_F(FootingShape, PressurePeaksOnTheSideOfTheEccentricity)
{
    shape.dPressMax = 200;
    shape.dPressMin = 50;
    DrawFigure(FdnFigure::Pressure);
    // The largest pressure is drawn 1 high, so 50 out of 200 is 0.25 and ends at 0.75. Arrows in
    // between follow the slope: a sixth of the way along, the pressure is 0.875 high and its arrow
    // ends at 0.125.
    EXPECT_THAT(Units(drawer, "line"), ElementsAre(StartsWith("line 1: (-7.5, 1) (-7.5, 0); (-7.5, 0) (2.5, 0.75); "
                                                              "(2.5, 0.75) (2.5, 1); (-5.833, 1) (-5.833, 0.125);")));
    // The peak now lies on the right. The contact length of 6 is measured back from that edge, 2.5
    // - 6 = -3.5, and the pressure falls to nothing there.
    shape.bEccOnL = true;
    shape.nPressShape = 4;
    shape.dPressMin = 0;
    shape.dContactLen = 6;
    shape.dLoadAngle = 45;
    DrawFigure(FdnFigure::Pressure);
    EXPECT_THAT(Units(drawer),
                ElementsAre(StartsWith("polygon 5"), StartsWith("line 1: (-3.5, 1) (-3.5, 1); (-3.5, 1) (2.5, 0);"),
                            "dimension 4: '6' (-3.5, -0.2) (2.5, -0.2)", "line 30: (-3.5, 2) (-1.5, 4)",
                            "text 11: ' = 45.0˚' (-2.833, 4)"));
}

TEST_F(FootingShape, BearingFigureWithoutHeightHasItsGroundAtZero)
{
    shape.arrLayer = {};
    shape.dDf = 3;
    DrawFigure(FdnFigure::Bearing);
    // Without layers there is no height to place the ground in, so its line lies at 0. Its ends
    // stay where they were with layers, so the width does not depend on the height.
    EXPECT_THAT(Units(drawer, "line"), ElementsAre("line 27: (-31.5, 0) (43.5, 0)"));
}

TEST_F(FootingShape, SettlementFigureLabelsEachLayerAtItsMiddle)
{
    // Sand is now the top layer and therefore 7 thick, from 3.5 to -3.5, which puts its labels at
    // 0. The footing's underside is at 3.5 - 2 = 1.5 and the water at 3.5 - 3 = 0.5.
    shape.arrLayer.RemoveAt(0);
    shape.bWater = true;
    drawer.Draw_Found_Shape_GeologicalColm(&dc, settings.canvas, shape, true, false, false, false);
    EXPECT_THAT(Units(drawer),
                ElementsAre("polygon 5: (-20, 1.5) (-20, 2.5) (-17, 2.5) (-17, 4.5) (-15, 4.5) (-15, 2.5) (-10, 2.5) "
                            "(-10, 1.5)",
                            "line 27: (-22, 3.5) (22, 3.5); (-22, -3.5) (22, -3.5); (18, 3.5) (18, -3.5)",
                            "line 26: (-22, 0.5) (22, 0.5)", "line 27: (-21, 3.5) (-21, 0.5)",
                            "text 12: 'Sand' (-8, 0); 'γ = 19.00 kN/m³' (0, 0); 'E = 3000.00 kN/m²' (6, 0); "
                            "'Δz = 7.00 m' (19, 0); 'Dw = 3.00 m' (-18.9, 2)"));
}

} // namespace
