// The elevation and result diagrams of a buttress wall.

#include "zyrdrawbase/members/wall/zyrdrawbase_buttressdraw.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

namespace {

// Checks the buttress-wall drawer by comparing its recorded shapes, written as text, with
// coordinates worked out by hand. The fixture holds one wall with a storey, a three-node result
// model and design forces; a test alters that wall, calls Draw and reads the records through Units
// or Records. Drawer, device and wall live for the whole test, and a later Draw replaces the
// records of the one before, so one test can examine several pictures in turn.
class ButtressWall : public testing::Test {
protected:
    ButtressWall()
    {
        // The brace groups hold the check ratios at the top, middle and bottom. A positive moment
        // takes the first value, a zero or negative one the second; the third, in the outer
        // groups, is for shear.
        wall.resSeis2.arrStory = {{L"B1", 3000, 400, 300, {0.1, 1.0, 1.0001}, {0.4, 0.5}, {0.6, 1.7, 0.8}}};
        // A force row is shear and moment at the start, then at the end, so the shear jumps from
        // 20 to 10 at node 2. The last two numbers of a design row are zero-based element indices,
        // for moment and shear, that place its labels.
        model = {.arrX = {0, 4000},
                 .arrY = {0, 3000},
                 .arrNode = {{1, 0, 0}, {2, 0, -1000}, {3, 0, -3000}},
                 .arrBeam = {{1, 2}, {2, 3}},
                 .arrBeamForce = {{30, -10, 20, 25}, {10, 25, -50, -100}},
                 .arrDesign1 = {{{-10, 30, 0, 0}, {25, 10, 0, 1}, {-100, -50, 1, 1}}}};
    }

    void Draw(ButtressPicture kind, bool forOutput = false)
    {
        wall.nKind = kind;
        drawer.DRAW_BUTTRESS(&dc, wall, forOutput);
    }

    CZyrDrawBase_ButtressDraw drawer;
    RecordingDC dc;
    ZYRDRAW_BUTTRESS wall{.dSpanL = 2000,
                          .dSpanM = 4000,
                          .dSlabThick = 200,
                          .dFootHeight = 600,
                          .option = {.bDiagram = true, .bDesignValue = true},
                          .dEndLength = 1000};
    // Refers into wall, so it must stay declared after it.
    ZYRDRAW_RESULT_MODEL_BUTTRESS& model = wall.resSeis2.model;
};

TEST_F(ButtressWall, ElevationHasPanelsAxesAndDimensionsForPositiveSpans)
{
    // The surface is drawn at -500 and the water label at -500 - 1000 = -1500: the water level
    // counts from the soil surface.
    wall.soil = {.dTopLevel = 500, .dWaterLevel = -1000};
    Draw(ButtressPicture::Elevation);
    // Counterforts 400 wide leave panels starting 200 off each axis. The outer rectangle reaches
    // 1000 past the end axes and 600 below the storey.
    EXPECT_THAT(Units(drawer, "rect"),
                ElementsAre("rect 1: (-3000, 0) (5000, -3600)", "rect 2: (-2200, -200) (-3000, -3000)",
                            "rect 2: (-1800, -200) (-200, -3000)", "rect 2: (200, 0) (3800, -3000)",
                            "rect 2: (4200, -200) (5000, -3000)"));
    EXPECT_THAT(Units(drawer, "line 5"), ElementsAre("line 5: (200, 0) (3800, 0)", "line 5: (200, -200) (3800, -200)",
                                                     "line 5: (200, -3000) (3800, -3000)"));
    EXPECT_THAT(Units(drawer, "line 8"),
                ElementsAre("line 8: (-3250, 0) (5250, 0)", "line 8: (-3250, -3000) (5250, -3000)",
                            "line 8: (-2000, 250) (-2000, -3850)", "line 8: (0, 250) (0, -3850)",
                            "line 8: (4000, 250) (4000, -3850)"));
    EXPECT_THAT(Units(drawer, "dimension 2"), ElementsAre("dimension 2: '2000' (-2000, -3000) (0, -3000)",
                                                          "dimension 2: '4000' (0, -3000) (4000, -3000)"));
    EXPECT_EQ(Records<UnitKind::Dimension>(drawer, 1).at(0).text, L"3000\n( 400x300 )\n");
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 6: (-1333.333, -500) (-483.333, -500)",
                                             "text 1: '' (-497.917, -1500)", "text 1: 'B1' (-2900, -3000)"}));
}

TEST_F(ButtressWall, ChecksFollowTheMomentsSignAndFailAboveOne)
{
    Draw(ButtressPicture::Elevation);
    EXPECT_THAT(Units(drawer, "text 4"), IsEmpty()) << "the second counterfort has no design forces";

    // One zero record is enough to bring out the checks. Its moment is not positive, so the second
    // counterfort shows 0.500, not 0.400.
    model.arrDesign2 = {{}};
    Draw(ButtressPicture::Elevation);
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"text 4: 'M : 1.000' (-200, -200)", "text 6: 'M : 0.400' (200, -1700)",
                              "text 6: 'M : 0.500' (4200, -1700)", "text 8: 'V : 0.800' (-200, -3000)"}));
    // 1.0001 also prints as 1.000, so only its format, 5 instead of 4, tells that it exceeds the
    // limit.
    EXPECT_EQ(Records<UnitKind::Text>(drawer, 5).at(0).text, L"\nV : 1.000");
    EXPECT_EQ(Records<UnitKind::Text>(drawer, 9).at(0).text, L"M : 1.700\n");
    Draw(ButtressPicture::Elevation, true);
    EXPECT_THAT(Units(drawer, "text 4"), IsEmpty());
}

TEST_F(ButtressWall, MomentDiagramIsClosedAtBothEndsAndShearStepsBetweenElements)
{
    Draw(ButtressPicture::TotalMoment); // the peak spans half of the 2000
    EXPECT_THAT(Units(drawer, "line 9"),
                ElementsAre("line 9: (0, 0) (-100, 0)", "line 9: (-100, 0) (250, -1000)",
                            "line 9: (-1000, -3000) (0, -3000)", "line 9: (250, -1000) (-1000, -3000)"));
    // A label stands 100 right of the value's end, at mid-height of its element: 25 x 10 + 100 =
    // 350, at -500.
    EXPECT_THAT(Units(drawer, "text"), ElementsAre("text 2: 'Mu=-10.00' (0, -500)", "text 2: 'Mu=25.00' (350, -500)",
                                                   "text 2: 'Mu=-100' (-900, -2000)"));
    // The peak shear of 50 also spans 1000, so the scale is 20 and the jump at node 2 runs from
    // 400 to 200.
    Draw(ButtressPicture::TotalShear);
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 9: (400, -1000) (200, -1000)", "text 2: 'Vu=10.00' (300, -2000)",
                                             "text 3: 'Vu=-50.00' (-1100, -2000)"}));
}

TEST_F(ButtressWall, SupportsStandOnEveryFloorOfAnAxis)
{
    wall.dSpanL = 0;
    wall.nTopSupport = WallEdgeSupport::PartlyFixed;
    wall.nBottomSupport = WallEdgeSupport::Fixed;
    wall.resSeis2.arrStory = {{L"B1", 1000}, {L"B2", 2000}};
    Draw(ButtressPicture::TotalMoment);
    EXPECT_THAT(Units(drawer, "polygon"), ElementsAre("polygon 13: (0, 0) (-125, 100) (125, 100)",
                                                      "polygon 13: (4000, 0) (3875, 100) (4125, 100)"));
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 13: (100, -1125) (100, -875)", "line 3: (-100, -3000) (-150, -3100)",
                                             "line 11: (4000, 0) (0, 0)", "line 3: (4000, -3000) (0, -3000)"}));
}

TEST_F(ButtressWall, ZeroForcesLieOnTheAxis)
{
    // With no peak to scale by, the diagram must collapse onto the axis; the label still shows the
    // design value.
    model.arrBeamForce = {{}, {}};
    Draw(ButtressPicture::TotalMoment);
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 9: (0, 0) (0, -1000)", "text 2: 'Mu=25.00' (100, -500)"}));
}

TEST_F(ButtressWall, IncompleteModelsDrawLessOrThrow)
{
    // The fixture fills only resSeis2, so the static and seismic kinds find no results, and kind
    // 10 is unknown.
    for (const ButtressPicture kind :
         {ButtressPicture::StaticMoment, ButtressPicture::SeismicShear, ButtressPicture{10}}) {
        Draw(kind);
        EXPECT_THAT(Units(drawer), IsEmpty());
    }
    // Three force rows for two elements suppress the diagram but not the three design labels.
    model.arrBeamForce.Add({});
    Draw(ButtressPicture::TotalMoment);
    EXPECT_THAT(Units(drawer, "line 9"), IsEmpty());
    EXPECT_THAT(Units(drawer, "text"), SizeIs(3));

    // Cut to 32 bits this index would be 0, a valid element; the exception shows that it is
    // checked at full width.
    model.arrDesign1[0].top.nBeamMu = std::int64_t{1} << 32;
    EXPECT_THROW(Draw(ButtressPicture::TotalMoment), CInvalidArgException);
}

TEST_F(ButtressWall, TextHeightIsTenUnlessAPositiveOneIsGiven)
{
    Draw(ButtressPicture::Elevation);
    EXPECT_EQ(drawer.m_textFormats[1].height, 10);
    // 0 comes after 14 to show that it restores the default instead of keeping the last height.
    for (const auto& [given, used] : {std::pair{14, 14}, {0, 10}}) {
        drawer.Set_Canvas({.textHeight = given});
        Draw(ButtressPicture::Elevation);
        EXPECT_EQ(drawer.m_textFormats[1].height, used);
    }
}

} // namespace
