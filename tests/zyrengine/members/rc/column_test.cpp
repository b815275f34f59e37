// The column section drawers.

#include "zyrdrawbase/members/rc/zyrdrawbaseurco.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;

namespace {

// Checks the pictures one drawer makes of concrete columns, plain or with a layer round them, by
// reading its units back as text after each call. A test alters the fixture's section, draws it
// into a recording context and compares kinds, format numbers and coordinates, which count from
// the column's centre. The drawer carries state from one call to the next, so the order of draws
// within a test can matter.
class Column : public testing::Test {
protected:
    Column() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 800}, .axisMode = SectionAxes, .axisStyle = AxisLines}); }

    CZyrDrawBaseURCO drawer;
    RecordingDC dc;
    // Each bar is a centre and a diameter. A half width of 200 less the cover 40, the hoop 10 and
    // the bar's radius 10 gives x = 140; 300 − 40 − 10 − 10 gives y = 230.
    ZYRDRAW_UFCO_RCS section{
        .width = 400,
        .height = 600,
        .cover = 40,
        .bars = {.hoopDiameter = 10, .mainBars = {{-140, -230, 20}, {140, -230, 20}, {140, 230, 20}, {-140, 230, 20}}}};
};

TEST_F(Column, RectangleHasBodyDimensionsBarsTiesAndHoopInThatOrder)
{
    section.bars.tieBars = {{{0, -250}, {0, 250}}};
    section.bars.dottedTies = true;
    ASSERT_TRUE(drawer.DRAW_KURCO(&dc, section));
    EXPECT_THAT(Units(drawer),
                ElementsAre("polygon 0: (-200, -300) (-200, 300) (200, 300) (200, -300)",
                            "dimension 0: '400' (-200, -300) (200, -300)",
                            "dimension 3: '600' (200, -300) (200, 300)", //
                            "circle 2: (-140, -230) r 10", "circle 2: (140, -230) r 10", "circle 2: (140, 230) r 10",
                            "circle 2: (-140, 230) r 10", "line 6: (0, -250) (0, 250)",
                            "polygon 4: (-160, -260) (-160, 260) (160, 260) (160, -260)"));
    // The 600 of the section fill the 75 % of the canvas's height that the margins leave.
    EXPECT_DOUBLE_EQ(drawer.m_paperFormat.scaleY, 1.0);
}

TEST_F(Column, DepthAddsAxesAndMovesTheHeightToTheLeft)
{
    // The depth runs from the face at y = −300 to −150 and is written on the right, where the
    // height stood without it. The axes reach 12 past each face.
    section.depth = 150;
    drawer.DRAW_KURCO(&dc, section);
    EXPECT_THAT(Units(drawer, "line"), ElementsAre("line 11: (212, 0) (-212, 0); (0, 312) (0, -312)"));
    EXPECT_THAT(Units(drawer, "dimension"), ElementsAre("dimension 0: '400' (-200, -300) (200, -300)",
                                                        "dimension 2: '600' (-200, -300) (-200, 300)",
                                                        "dimension 3: '150' (200, -300) (200, -150)"));
}

TEST_F(Column, CornerBarsTakeTheirOwnFormatAndRoundTheHoop)
{
    section.bars.cornerBarDiameter = 20;
    section.bars.mainBars.Add({0, 230, 16});
    drawer.DRAW_KURCO(&dc, section);
    EXPECT_EQ(UnitOrder(drawer), "polygon 0, dimension 0, dimension 3, circle 3 x4, circle 2, polygon 4");
    const auto hoop = Records<UnitKind::Polygon>(drawer, 4).at(0).points;
    // Without corner bars the hoop has four points. Here each corner is an arc of radius 20, so
    // the straight sides end 20 short of (±160, ±260).
    ASSERT_EQ(hoop.GetSize(), 68);
    EXPECT_EQ(hoop[0], (T_ZYR_POINT{160, -240}));
    EXPECT_EQ(hoop[16], (T_ZYR_POINT{140, 260}));
}

TEST_F(Column, PipeWithoutCoverHasItsHoopJustOutsideTheBars)
{
    section.shape = ColumnShape::Pipe;
    section.width = 600;
    // The radii are 600 / 2 = 300 and 300 − 120 = 180, and the dimension gives the bore as 2 · 180
    // = 360.
    section.wallThickness = 120;
    section.cover = 0;
    drawer.DRAW_KURCO(&dc, section);
    EXPECT_THAT(Units(drawer, "donut"), ElementsAre("donut 0: (0, 0) r 300 180"));
    EXPECT_THAT(Units(drawer, "dimension 3"), ElementsAre("dimension 3: '360' (-300, 180) (-300, -180)"));
    EXPECT_THAT(Units(drawer, "circle 4"), ElementsAre("circle 4: (0, 0) r 250"));
}

TEST_F(Column, SheetsAreDrawnBetweenAHundredthAndAThirtiethOfTheSection)
{
    section.shape = ColumnShape::Circle;
    section.width = 300;
    // The radius of 150 grows by the layer. These results fit a ply drawn at least 300 / 100 = 3
    // thick and a stack of at most 300 / 30 = 10: 0.1 gives 3, two plies give 6, nine give 10
    // instead of 27. The jacket keeps its 25, beyond that limit.
    const struct {
        ZYRDRAW_KUFCO column;
        const char* layer;
    } cases[] = {
        {{.section = section, .plyThickness = 0.1, .plyCount = 1}, "circle 7: (0, 0) r 153"},
        {{.section = section, .plyThickness = 1.0, .plyCount = 2}, "circle 7: (0, 0) r 156"},
        {{.section = section, .plyThickness = 1.0, .plyCount = 9}, "circle 7: (0, 0) r 160"},
        {{.layerKind = ColumnLayer::Jacket, .section = section, .jacketThickness = 25}, "circle 9: (0, 0) r 175"},
    };
    for (const auto& [column, layer] : cases) {
        ASSERT_TRUE(drawer.DRAW_KUFCO(&dc, column));
        EXPECT_EQ(Units(drawer).front(), layer);
    }

    // This must follow the loop: the same column that began with its layer there now begins with
    // its own outline.
    drawer.DRAW_KURCO(&dc, section);
    drawer.DRAW_KUFCO(&dc, cases[0].column);
    EXPECT_EQ(Units(drawer).front(), "circle 0: (0, 0) r 150") << "a plain column leaves the layer switched off";
}

TEST_F(Column, TheLayerRoundAPipeLeavesItsBoreEmpty)
{
    section.shape = ColumnShape::Pipe;
    section.width = 600;
    section.wallThickness = 120;
    drawer.DRAW_KUFCO(&dc, {.layerKind = ColumnLayer::Jacket, .section = section, .jacketThickness = 25});
    EXPECT_EQ(Units(drawer).front(), "donut 9: (0, 0) r 325 300");
}

TEST_F(Column, ThreeBarsFailAndPaintNothing)
{
    // Three bars are left, one fewer than the drawer accepts.
    section.bars.mainBars.RemoveAt(0);
    EXPECT_FALSE(drawer.DRAW_KURCO(&dc, section));
    EXPECT_TRUE(dc.Primitives().empty());
}

} // namespace
