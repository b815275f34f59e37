// The section drawer's entry points: their frame, lists of sections, and the squeezed pictures with a diagram.

#include "section_fixture.h"

#include "framework/convert.h"

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The sizes are stored height first, the reverse of the parameters. The centroid is put in the
// middle.
ZYRDRAW_SECT_BEAM Beam(double width, double height)
{
    return {.strShape = L"SB", .dDim = {height, width}, .dCentroidX = width / 2, .dCentroidY = height / 2};
}

class SectionEntry : public SectionCoreFixture {
protected:
    // There are always two names, so the list has to hold two beams to be drawn.
    void DrawList(const CArray<ZYRDRAW_SECT_BEAM>& beams, bool turn = false, bool narrowFlange = false)
    {
        Draw_Section_BeamList(&dc, {L"A", L"B"}, beams, true, false, false, false, true, true, 0, 0, 0, narrowFlange,
                              turn);
    }

    // Takes the column by mutable reference because the drawer writes the squeezed sizes back into
    // it.
    void DrawSqueezed(ZYRDRAW_SECT_COLUMN& column)
    {
        Draw_Section_Column_With_Diagram(&dc, column, 0, 0, true, false, false, false, false, true, true);
    }

    void DrawStresses(bool draw = true)
    {
        Draw_StressDiagram4Web(&dc, diagram, 0, 0, draw, false, false, false, false, false, false, false);
    }

    /// Least and greatest x, then y, of each polygon.
    std::vector<std::string> PolygonBoxes() const
    {
        std::vector<std::string> boxes;
        for (const T_ZYR_POLYLINE_R& polygon : Records<UnitKind::Polygon>(Model())) {
            // Least and greatest are read from the points themselves, so a polygon without points
            // must not occur here.
            const auto [left, right] = std::ranges::minmax(polygon.points, {}, &T_ZYR_POINT::x);
            const auto [bottom, top] = std::ranges::minmax(polygon.points, {}, &T_ZYR_POINT::y);
            boxes.push_back(
                ToUtf8(Format(L"%d %d %d %d", Round(left.x), Round(right.x), Round(bottom.y), Round(top.y))));
        }
        return boxes;
    }

    // Only the first and third polygon lists and the second label list are filled. The width is
    // 3.7 times the height, which is twice the limit for squeezing.
    ZYRDRAW_STRESS_DIAGRAM diagram{.dOriginX = 20,
                                   .dHeight = 100,
                                   .dWidth = 370,
                                   .arPoly1 = {{{{0, 0}, {370, 0}, {0, 100}}}},
                                   .arPoly3 = {{{{-20, 10}, {40, 10}, {40, 20}}}},
                                   .arLabel2 = {{100, 50, L"24 MPa"}}};
};

TEST_F(SectionEntry, WithoutFittingASectionKeepsTheScaleOfTheOneBefore)
{
    Draw_Section(&dc, {.strShape = L"SR", .dDim = {2000}}, true, false, true, false, true);
    // The last flag asks for a fit. The first circle sets 2000 / 1000 = 2 section units to a
    // canvas unit, and the second is drawn at that scale.
    Draw_Section(&dc, {.strShape = L"SR", .dDim = {500}}, true, false, true, false, false);
    EXPECT_DOUBLE_EQ(m_paperFormat.scaleX, 2);
    EXPECT_THAT(Units(Model()), ElementsAre("circle 4: (0, 0) r 250"));
}

TEST_F(SectionEntry, ListLinesUpTheTopsAndLeavesNoOffsetsToTheNextPicture)
{
    // Slots are 400 by 800. On a square canvas two of them get the least pitch, two slot widths.
    DrawList({Beam(400, 800), Beam(250, 500)});
    // The slot centres are at -400 and 400. The second section is 250 wide, so it spans 275 to
    // 525, and its 500 hang down from the common top at 400 to -100.
    EXPECT_THAT(PolygonBoxes(), ElementsAre("-600 -200 -400 400", "275 525 -100 400"));
    EXPECT_THAT(Units(Model(), "dimension"),
                ElementsAre("dimension 6: 'A' (-600, -400) (-200, -400)", "dimension 6: 'B' (275, -250) (525, -250)"));
    // Two slots with a pitch of 800 are 800 + 400 = 1200 wide on a canvas of 1000.
    EXPECT_DOUBLE_EQ(m_paperFormat.scaleX, 1.2);

    // A single picture comes out centred on the origin only if the list has reset the offsets of
    // its last slot.
    DrawPicture({.strShape = L"SB", .dDim = {600, 400}});
    EXPECT_THAT(PolygonBoxes(), ElementsAre("-200 200 -300 300"));
}

TEST_F(SectionEntry, ListSpreadsOverAWideCanvasUnlessThatHasNoFreeHeight)
{
    const ZYRDRAW_SECT_BEAM tee{.strShape = L"T", .dDim = {800, 2000, 300, 150}};
    m_rcCanvas = {0, 0, 1045, 250}; // 1000 by 200 are free, which asks for a pitch of five slots of 400
    DrawList({tee, Beam(300, 800)}, false, true);
    // A height of 800 on 200 units makes 4 to a unit, so 1000 units show 4000 and two sections get
    // 2000 each. The second one is centred at 1000.
    EXPECT_EQ(PolygonBoxes().at(1), "850 1150 -400 400");

    // The margins take up the whole height of 50, so there is nothing to divide by. The least
    // pitch of two slots applies and the centre moves to 400.
    m_rcCanvas.bottom = 50;
    DrawList({tee, Beam(300, 800)}, false, true);
    EXPECT_EQ(PolygonBoxes().at(1), "250 550 -400 400");
}

TEST_F(SectionEntry, TurnedListTurnsEachSectionOnceAndNamesItsFaces)
{
    // The pitch is 2.4 x 800, so 2720 fill the canvas and a text is 27.2 high.
    DrawList({Beam(400, 800), Beam(200, 800)}, true);
    // Turning swaps the sizes, so each section is 800 wide and the centres lie at -960 and 960,
    // half the pitch of 1920.
    EXPECT_THAT(PolygonBoxes(), ElementsAre("-1360 -560 -200 200", "560 1360 -100 100"));
    // The names stand three text heights left of a section and two and a half right of it: -1360 -
    // 81.6 and -560 + 68.
    EXPECT_THAT(Units(Model(), "text"), ElementsAre("text 7: 'Inside' (-1441.6, 0)", "text 8: 'Outside' (-492, 0)",
                                                    "text 7: 'Inside' (478.4, 0)", "text 8: 'Outside' (1428, 0)"));
    EXPECT_EQ(Units(Model(), "dimension").at(1), "dimension 6: 'B' (560, -70) (1360, -70)");
}

TEST_F(SectionEntry, ListWithoutANameForEachLeavesThePictureAndOneWithoutSizesClearsIt)
{
    DrawPicture({.strShape = L"SR", .dDim = {500}});
    // One beam against two names is refused before anything is touched, so the circle drawn before
    // remains.
    DrawList({Beam(400, 800)});
    EXPECT_EQ(UnitOrder(Model()), "circle 4, dimension 4");
    // Here the counts agree but no section has a width; the old picture is removed and nothing
    // takes its place.
    DrawList({Beam(0, 800), Beam(0, 600)});
    EXPECT_THAT(Units(Model()), IsEmpty());
}

TEST_F(SectionEntry, CbsfListCentresItsSectionsAndEndsItsModeOnEveryWayOut)
{
    const auto draw = [this](double width) {
        const CArray<ZYRDRAW_SECT_CBSF> sections{{.strShape = L"SB", .dDim = {800, width}},
                                                 {.strShape = L"SB", .dDim = {400, width}}};
        Draw_Section_CbsfList(&dc, {L"A", L"B"}, sections, true, false, false, false, true, true, 0, 0, 0);
        // The mode is a member that outlives the call. It has to be off again after the early
        // return for sections without width too, or it would affect later drawings.
        EXPECT_FALSE(m_bCbsfMode);
    };
    draw(400);
    EXPECT_THAT(PolygonBoxes(), ElementsAre("-600 -200 -400 400", "200 600 -200 200"));
    draw(0);
    EXPECT_THAT(Units(Model()), IsEmpty());
}

TEST_F(SectionEntry, WideColumnIsSqueezedOnceHoweverOftenItIsDrawn)
{
    ZYRDRAW_SECT_COLUMN column{.strShape = L"SOCT", .dCentroidX = 500, .dDim = {400, 1000, 100, 100}};
    for (int repaint = 0; repaint < 2; ++repaint) {
        DrawSqueezed(column);
        // The width is limited to 1.85 times the height: 1.85 x 400 = 740. The chamfer and the
        // centroid shrink by the same 0.74. On the second pass the width is at the limit already,
        // so nothing shrinks again.
        EXPECT_NEAR(column.dDim[1], 740, 1e-9);
        EXPECT_NEAR(column.dDim[2], 74, 1e-9);
        EXPECT_NEAR(column.dCentroidX, 370, 1e-9);
        EXPECT_THAT(PolygonBoxes(), ElementsAre("-370 370 -200 200"));
    }
    EXPECT_NEAR(m_paperFormat.scaleX, 740 / 893.048, 1e-3);
}

TEST_F(SectionEntry, SqueezedBoxKeepsItsWebsOnItsFlanges)
{
    ZYRDRAW_SECT_COLUMN column{
        .strShape = L"B", .dCentroidX = 500, .dCentroidY = 200, .dDim = {400, 1000, 100, 80, 900}};
    DrawSqueezed(column);
    // The webs keep their thickness of 100, so the hole reaches 370 - 100 = 270. Scaling their
    // distance of 900 by 0.74 to 666 would put their outer faces at 333 + 50 = 383, outside the
    // flange.
    EXPECT_THAT(PolygonBoxes(), ElementsAre("-370 370 -200 200", "-270 270 -120 120"));
}

TEST_F(SectionEntry, NarrowFlatAndHalfTrackColumnsAreNotSqueezed)
{
    // 1000 is below 1.85 x 600 = 1110, and a height of 0 gives no limit to go by. The HTRK is wide
    // enough to be squeezed but is exempt by its shape.
    for (const auto& [shape, height] : {std::pair(L"SB", 600), {L"SB", 0}, {L"HTRK", 400}}) {
        ZYRDRAW_SECT_COLUMN column{.strShape = shape, .dDim = {static_cast<double>(height), 1000}};
        DrawSqueezed(column);
        EXPECT_EQ(column.dDim[1], 1000);
    }
}

TEST_F(SectionEntry, TeeBeamsWebAndAPrestressedSectionsTendonsAreSqueezedToo)
{
    ZYRDRAW_SECT_BEAM tee{.strShape = L"T", .dDim = {500, 1850, 400, 100}};
    Draw_Section_Beam_With_Diagram(&dc, tee, 0, false, false, false, false, false, false, 0, 0, 0);
    // 1.85 x 500 = 925 halves the width. The web follows it, while the flange's thickness, a
    // vertical size, stays at 100.
    EXPECT_EQ(std::tuple(tee.dDim[1], tee.dDim[2], tee.dDim[3]), std::tuple(925, 200, 100));

    ZYRDRAW_SECT_PSC psc{.dGenHeight = 500, .dGenWidth = 1850, .arBarPos = {{80, 10}}, .arTendon = {{60, 10}}};
    // Copied before the first draw, because that draw changes psc in place.
    ZYRDRAW_SECT_PSC csd = psc;
    Draw_Section_PSC_With_Diagram(&dc, psc, 0, 0, false, false, true, false, false, false, true, true);
    EXPECT_EQ(std::pair(psc.arBarPos[0].x, psc.arTendon[0].x), std::pair(40.0, 30.0));
    EXPECT_EQ(UnitOrder(Model()), "circle 30");
    Draw_Section_CSD_With_Diagram(&dc, csd, 0, 0, false, false, true, false, false, false, true, true);
    // This entry squeezes the bars but leaves the tendon at 60, and with the same flags it draws
    // no circle.
    EXPECT_EQ(std::pair(csd.arBarPos[0].x, csd.arTendon[0].x), std::pair(40.0, 60.0));
    EXPECT_THAT(Units(Model()), IsEmpty());
}

TEST_F(SectionEntry, StressDiagramHasAUnitForEachFilledListAndUnmovedLabels)
{
    // The offset moves the polygons only. The label stays at (100, 50), so code that relies on
    // offsets must place labels by itself.
    m_dOffsetX = 1000;
    ZYR_GSEC_BOX box;
    Draw_Shape_WebStressDiagram_Web(diagram, box, 1, 2);
    EXPECT_THAT(Units(Model()),
                ElementsAre("polygon 4: (1000, 0) (1370, 0) (1000, 100)", "polygon 4: (980, 10) (1040, 10) (1040, 20)",
                            "text 10: '24 MPa' (100, 50)"));
    // The box keeps the two numbers passed in and takes -20 from the origin's distance to the left
    // edge.
    EXPECT_EQ(box, (ZYR_GSEC_BOX{1, 2, 370, -20, 100, 0}));

    Draw_StressDiagram(diagram, false, true, true, false, false, false);
    EXPECT_EQ(m_paperFormat.originX, 54); // 20 of 370 on a canvas of 1000
}

TEST_F(SectionEntry, StressPictureIsSqueezedEvenWhenNothingIsDrawnButNotWithoutAHeight)
{
    diagram.dHeight = 0;
    DrawStresses();
    EXPECT_EQ(diagram.dWidth, 370);

    diagram.dHeight = 100;
    // Nothing is drawn, yet the width is already cut from 370 to 185. The next call finds it at
    // the limit, so the points are halved once and not twice.
    DrawStresses(false);
    EXPECT_THAT(Units(Model()), IsEmpty());
    DrawStresses();
    EXPECT_THAT(Units(Model()), ElementsAre("polygon 4: (0, 0) (185, 0) (0, 100)",
                                            "polygon 4: (-10, 10) (20, 10) (20, 20)", "text 10: '24 MPa' (50, 50)"));
    // The polygons and the label are squeezed but the origin's distance is not.
    EXPECT_EQ(diagram.dOriginX, 20);
}

TEST_F(SectionEntry, WallEndIsEightThicknessesLongUnlessItsEndZoneNeedsMore)
{
    for (const auto& [endBars, length] : {std::pair(8.0, 1600), {24.0, 1900}}) {
        ZYRDRAW_SECT_WALL wall{
            .dH = 200, .arTopBar = {{.dSpacing = 300}}, .arBotBar = {{.dSpacing = 100, .dCount = endBars}}};
        Draw_Section_Wall4Tavik(&dc, wall, true, false, false, false, true, true, 0);
        // dB is not given but written by the call. The usual length is 8 x 200 = 1600, and the 24
        // end bars lengthen it to 1900.
        EXPECT_EQ(wall.dB, length);
    }
}

TEST_F(SectionEntry, GeneralColumnMovesToTheOriginAndTellsWhereThatWas)
{
    ZYRDRAW_SECT_GENCOLUMN column{
        .arOutline = {{20, 30}, {420, 30}, {20, 630}}, .arBar = {{80, 90}}, .dHoopOffset = 40};
    Draw_Section_GenColumn4Tavik(&dc, column, 0, true, true, true, true, true, true, true, false, false, false, -1, -1,
                                 -1);
    // The outline's least x and y, 20 and 30, are taken off the bars as well, so (80, 90) becomes
    // (60, 60) in the caller's record. The text keeps the old position of the corner.
    EXPECT_EQ(column.arBar[0], (ZYRDRAW_GSEC_VERTEX{60, 60}));
    EXPECT_EQ(Units(Model()).at(0), "polygon 4: (0, 0) (400, 0) (0, 600)");
    EXPECT_EQ(Records<UnitKind::Text>(Model(), 5).at(0).text, L"(20,30)");
}

} // namespace
