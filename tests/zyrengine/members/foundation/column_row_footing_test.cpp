// The footing under a row of columns.

#include "zyrdrawbase/members/foundation/zyrdrawbasekercf.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

namespace {

/// 6000 long, with columns at x = -2000 and 2000. The section's top face lies at y = -(1000 + 600 + 800).
class ColumnRowFooting : public testing::Test {
protected:
    ColumnRowFooting() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 800}}); }

    // The view stays set in the footing after the call, and so does every other change a test
    // makes to it. Each drawing starts the drawer's units anew, so a test can draw repeatedly and
    // read the last result alone.
    bool Draw(KercfView view)
    {
        footing.view = view;
        return drawer.DRAW_KERCF(&dc, footing);
    }

    CZyrDrawBaseKERCF drawer;
    RecordingDC dc;
    // Two columns make five segments, left to right: extension, column, span, column, extension;
    // segmentBars holds one entry for each. Node positions count from the left end, so node 1 at
    // 1000 is the first column, at x = -2000 in the plan. A row of forces gives shear and moment
    // at the element's first node, then at its second.
    ZYRDRAW_KERCF footing{
        .columns = {{.name = L"A", .width = 400, .depth = 600},
                    {.name = L"B", .shape = KercfColumnShape::Circle, .width = 500, .distance = 4000}},
        .thickness = 500,
        .width = 2000,
        .cover = 100,
        .leftExtension = 1000,
        .rightExtension = 1000,
        .segmentBars = {{L"L", 10, 100}, {L"Z", 20, 99.99}, {L"S", 10, 200}, {L"", 20, 150}, {L"R", 10, 300}},
        .columnBars = {{L"T", 20, 500}, {L"U", 20, 500}},
        .result = {.nodes = {{.x = 0}, {.x = 1000}, {.x = 3000}, {.x = 5000}, {.x = 6000}},
                   .elements = {{0, 1}, {1, 2}, {2, 3}, {3, 4}},
                   .forces = {{0, 0, 10, 5}, {-20, 5, 0, -16}, {0, -16, 20, 5}, {-10, 5, 0, 0}}}};
};

TEST_F(ColumnRowFooting, PlanShowsColumnsWithBarsNamesAndDimensions)
{
    footing.showDimensions = footing.showColumnNames = true;
    ASSERT_TRUE(Draw(KercfView::Plan));
    // The string fixes the order of drawing, with a run of like units folded into a count: "circle
    // 8 x4" is the bars of the rectangular column, "circle 8 x6" those of the round one.
    EXPECT_EQ(UnitOrder(drawer), "polygon 2, dimension 2, dimension 1, line 1, polygon 3, text 2, polygon 9, "
                                 "circle 8 x4, line 1 x2, dimension 2, dimension 1, circle 3, text 2, circle 9, "
                                 "circle 8 x6, line 1 x2, dimension 2, dimension 1 x3");
    EXPECT_THAT(
        Units(drawer),
        IsSupersetOf({"line 1: (-3500, 0) (3500, 0)", "text 2: 'A' (-2000, 300)", "circle 8: (-2135, 235) r 10",
                      "circle 9: (2000, 0) r 210", "circle 8: (2000, 185) r 10",
                      "dimension 1: '4000' (-2000, 330) (2000, 330)", "dimension 1: '1000' (2000, 330) (3000, 330)"}));
    EXPECT_EQ(drawer.m_dimensionFormats[1].fontName, L"Arial Narrow");

    footing.columnBars.RemoveAll(); // the bars shrink to a fifth of the column
    Draw(KercfView::Plan);
    EXPECT_THAT(Units(drawer, "circle 9"), ElementsAre("circle 9: (2000, 0) r 50"));
}

TEST_F(ColumnRowFooting, PerimetersAreKeyedByTheirMultiplier)
{
    footing.showShearPerimeters = true;
    // The perimeter's distance is the multiplier times 400, the thickness of 500 less the cover of
    // 100. The lone governing entry belongs to the first column, whose arcs at multiplier 1
    // therefore take format 17. Multiplier 0.5 gives 2 x 4 arcs in format 16, the round column's
    // with a radius of 250 + 200 = 450. The 12 in format 15 are the second column at 1 and both
    // columns at 2; multiplier 0 adds no arc.
    footing.shearMultipliers = {0, 0.5, 1, 2};
    footing.governingMultipliers = {1};
    Draw(KercfView::Plan);
    EXPECT_THAT(Units(drawer, "arc 17"),
                ElementsAre("arc 17: (-2200, 300) r 400 from 180 by -90", "arc 17: (-1800, 300) r 400 from 0 by 90",
                            "arc 17: (-1800, -300) r 400 from 0 by -90", "arc 17: (-2200, -300) r 400 from 180 by 90"));
    EXPECT_THAT(Units(drawer, "arc 16"), AllOf(SizeIs(8), Contains("arc 16: (2000, 0) r 450 from 0 by 90")));
    EXPECT_THAT(Units(drawer, "arc 15"), SizeIs(12));
}

TEST_F(ColumnRowFooting, PerimetersOfEdgeAndCornerColumnsRunToTheFootingsEdge)
{
    using enum KercfColumnPosition;
    footing.showShearPerimeters = true;
    footing.shearMultipliers = {1};
    // An edge perimeter opens towards the nearer edge, measured here from the column's centre. At
    // width 2000 the side and the end are both 1000 away and the end wins; at 1800 the side is 900
    // away and the perimeter opens downwards. A round column has no straight side, so its first
    // line shrinks to a point at 2000 - 250 - 400 = 1350.
    const struct {
        int column;
        KercfColumnPosition position;
        double width;
        std::vector<std::string> lines;
    } cases[] = {
        {0, Edge, 2000, {"(-1400, -300) (-1400, 300)", "(-3000, 700) (-1800, 700)", "(-3000, -700) (-1800, -700)"}},
        {0, Edge, 1800, {"(-2600, -900) (-2600, 300)", "(-1400, -900) (-1400, 300)", "(-2200, 700) (-1800, 700)"}},
        {1, Edge, 2000, {"(1350, 0) (1350, 0)", "(2000, 650) (3000, 650)", "(2000, -650) (3000, -650)"}},
        {0, Corner, 2000, {"(-1400, -1000) (-1400, 300)", "(-3000, 700) (-1800, 700)"}},
        {1, Corner, 2000, {"(1350, -1000) (1350, 0)", "(2000, 650) (3000, 650)"}},
    };
    // The bindings are a copy, since the prefix is inserted into the lines while the table itself
    // is const.
    for (auto [column, position, width, lines] : cases) {
        footing.columns[column].position = position;
        // A position without a perimeter silences the other column, so the lines and arcs found
        // belong to the column under test. Both positions are set in every round because the
        // footing keeps them from the round before.
        footing.columns[1 - column].position = KercfColumnPosition{9};
        footing.width = width;
        Draw(KercfView::Plan);
        for (std::string& line : lines)
            line.insert(0, "line 15: ");
        EXPECT_EQ(Units(drawer, "line 15"), lines);
        // An edge perimeter has three lines joined by two arcs, a corner perimeter two lines and
        // one arc.
        EXPECT_THAT(Units(drawer, "arc"), SizeIs(lines.size() - 1));
    }
}

TEST_F(ColumnRowFooting, SectionShowsTheGroundBetweenTheStubs)
{
    footing.soilDepth = 300; // lowers the top face to -2700
    footing.groundValue = 5;
    footing.groundUnit = L"kPa";
    ASSERT_TRUE(Draw(KercfView::Section));
    // The ground stays at -2400 while the top face drops, and both are drawn just between the
    // facing sides of the stubs, from -2000 + 200 = -1800 to 2000 - 250 = 1750.
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"polygon 10: (-1800, -2400) (-1800, -2440) (1750, -2440) (1750, -2400)",
                              "text 3: ' 5.00kPa ' (-2200, -2400)", "line 6: (-1800, -2700) (1750, -2700)",
                              "line 7: (1925, -2700) (1925, -1800)", "line 9: (-2160, -2600) (-1840, -2600)",
                              "line 9: (-2160, -1800) (-1840, -1800)", "line 8: (-2135, -3100) (-2135, -1800)"}));
}

TEST_F(ColumnRowFooting, EachSegmentHasItsBarAndText)
{
    footing.showBars = true;
    ASSERT_TRUE(Draw(KercfView::Section));
    // Under the extensions the bar lies 100 above the underside at -2900; in the span it lies 100
    // below the top face at -2400.
    EXPECT_THAT(Units(drawer, "line 13"),
                ElementsAre("line 13: (-2900, -2800) (-1790, -2800)", "line 13: (-1010, -2500) (1010, -2500)",
                            "line 13: (1740, -2800) (2900, -2800)"));
    EXPECT_THAT(Units(drawer, "line 11"), Contains("line 11: (-2520, -2790) (-980, -2790)"));
    // The filter keeps circles with a negative x, which are the first column's. They stand 500
    // apart, the step of its column bar; further ones at -750 and -2750 would fall beyond the ends
    // of the bar they sit on, -980 and -2520.
    EXPECT_THAT(Units(drawer, "circle 12: (-"),
                ElementsAre("circle 12: (-1750, -2770) r 10", "circle 12: (-1250, -2770) r 10",
                            "circle 12: (-2250, -2770) r 10"));
    // Steps are written without trailing zeros. A segment bar without a name gets a bare dash, and
    // its step of 150 is not written.
    EXPECT_THAT(Units(drawer, "text"),
                ElementsAre("text 5: ' L@100 ' (-2853.5, -2980)", "text 4: ' Z@99.99 ' (-2130, -2970)",
                            "text 5: ' T@500 ' (-1870, -2590)", "text 4: ' S@200 ' (-385, -2320)",
                            "text 4: '-' (1620, -2970)", "text 5: ' U@500 ' (2130, -2590)",
                            "text 4: ' R@300 ' (2904, -2980)"));
}

TEST_F(ColumnRowFooting, BarsWithoutAStepAreLeftOut)
{
    footing.showBars = true;
    footing.columns[1].shape = KercfColumnShape{7};
    // There are now fewer column bars than columns, which is accepted, unlike a short segmentBars.
    // The step of 0 yields no ties and no cross bars, and the five texts left are those of the
    // segments.
    footing.columnBars = {{L"T", 20, 0}};
    ASSERT_TRUE(Draw(KercfView::Section));
    EXPECT_THAT(Units(drawer, "line 9"), IsEmpty());
    EXPECT_THAT(Units(drawer, "line 8"), SizeIs(4));
    EXPECT_THAT(Units(drawer, "circle 12"), IsEmpty());
    EXPECT_THAT(Units(drawer, "line 11"), SizeIs(2));
    EXPECT_THAT(Units(drawer, "text"), SizeIs(5));
}

// The changes add up, so their order matters: an unknown view is refused with false, four bars for
// five segments throw, and a single column is refused with false. A moment view without forces
// succeeds but stays empty. The final check covers all four calls, so the throwing one must not
// have painted anything either.
TEST_F(ColumnRowFooting, RefusesWhatItCannotDraw)
{
    footing.showBars = true;
    EXPECT_FALSE(Draw(KercfView{7}));
    footing.segmentBars.RemoveAt(4);
    EXPECT_THROW(Draw(KercfView::Section), CInvalidArgException);
    footing.columns.RemoveAt(1);
    EXPECT_FALSE(Draw(KercfView::PlanAndSection));
    footing.result.forces.RemoveAll();
    EXPECT_TRUE(Draw(KercfView::Moment));
    EXPECT_THAT(dc.Primitives(), IsEmpty());
}

TEST_F(ColumnRowFooting, BearingStartsWhereContactBegins)
{
    footing.showDiagramValues = true;
    // Pressure rises from 0 at 2000 to 100 at 6000. At 3000 it is 100 x 1000 / 4000 = 25, drawn at
    // -25 x 21 = -525, and at 5000 it is 75, drawn at -1575. The dimension spans the stretch
    // without contact.
    footing.result.secondBearing = {.q2 = 100, .x1 = 2000}; // 21 drawing units to one of pressure
    Draw(KercfView::SecondBearing);
    EXPECT_THAT(Units(drawer, "line 100"),
                ElementsAre("line 100: (2000, 0) (3000, -525)", "line 100: (3000, -525) (5000, -1575)",
                            "line 100: (5000, 0) (5000, -1575)", "line 100: (5000, -1575) (6000, -2100)",
                            "line 100: (5000, 0) (5000, -1575)"));
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"line 107: (4000, 0) (4000, -1050)", "line 113: (6000, 0) (6000, -2100)",
                              "text 6: ' 100.00 ' (6000, -2100)", "dimension 2: '2000' (0, 0) (2000, 0)"}));

    // This is the mirrored case: 100 at the left end falls to 0 at 4000, so the stretch without
    // contact is the last 2000.
    footing.result.firstBearing = {.q1 = 100, .x0 = 4000};
    Draw(KercfView::FirstBearing);
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 100: (3000, -525) (4000, 0)", "text 7: ' 100.00 ' (0, -2100)",
                                             "dimension 2: '2000' (4000, 0) (6000, 0)"}));
}

TEST_F(ColumnRowFooting, UniformAndVanishingBearingStayFinite)
{
    footing.result.firstBearing = {.q1 = 80, .q2 = 80};
    Draw(KercfView::FirstBearing);
    EXPECT_THAT(Units(drawer, "line 113"), SizeIs(16));

    // Contact starting at the far end has a length of 6000 - 6000 = 0, over which no slope can be
    // formed, so no pressure line is drawn.
    footing.result.firstBearing = {.q2 = 80, .x1 = 6000};
    Draw(KercfView::FirstBearing);
    EXPECT_THAT(Units(drawer, "line 100"), IsEmpty());
}

TEST_F(ColumnRowFooting, MomentsAreWrittenOnceAtAColumnAndShearsTwice)
{
    footing.showDiagramValues = true;
    footing.result.designPositions = {.moments = {3000}, .firstShears = {5000}};
    Draw(KercfView::Moment); // from -16 to 5: 100 drawing units to one of moment
    // Positive values are drawn downwards. The two elements meeting at a node agree on its moment,
    // so it is written once, and the zeros at the ends are not written. At 3000 the design format
    // 8 takes the place of the ordinary one.
    EXPECT_THAT(Units(drawer, "text"), ElementsAre("text 6: ' 5.00 ' (1000, -500)", "text 6: ' 5.00 ' (5000, -500)",
                                                   "text 8: ' -16.00 ' (3000, 1600)"));
    EXPECT_THAT(Units(drawer), IsSupersetOf({"polygon 19: (1000, 0) (1105, 181.865) (895, 181.865) (1000, 0)",
                                             "line 20: (970, -470) (1030, -530)"}));

    // There is no node 9, so the first element drops out and its shear of 10 at the first column
    // is missing below. The values left run from -20 to 20, which gives 2100 / 40 = 52.5 drawing
    // units to one of shear.
    footing.result.elements[0].nNodeI = 9;
    Draw(KercfView::Shear);
    // Shear jumps at a column, so both sides are written at 5000. The design position there adds
    // the -10 once more in format 10 and leaves the ordinary text in place.
    EXPECT_THAT(Units(drawer, "text"),
                ElementsAre("text 7: ' -20.00 ' (1000, 1050)", "text 6: ' 20.00 ' (5000, -1050)",
                            "text 7: ' -10.00 ' (5000, 525)", "text 10: ' -10.00 ' (5000, 525)"));
}

} // namespace
