// What the two check drawers share: formats, section sketches and check points.

#include "graphics/recording.h"
#include "support/units.h"
#include "zyrdrawbase/members/plate/zyrdrawbase_boltchkdraw.h"
#include "zyrdrawbase/members/plate/zyrdrawbase_stiffnerchkdraw.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;

namespace {

// Compares the stiffener and bolt-check drawers on the work they have in common: outlines, overall
// dimensions, axes, numbered check points and format tables. Both get the same canvas settings, so
// a difference in the results comes from the drawers themselves. A small test on force units
// stands apart from the fixture.
class CheckSketch : public testing::Test {
protected:
    CheckSketch()
    {
        stiffeners.Set_Canvas(settings);
        bolts.Set_Canvas(settings);
    }

    const CanvasSettings settings{.canvas = {0, 0, 400, 400},
                                  .axisMode = SectionAxes,
                                  .axisStyle = AxisLines,
                                  .penWidth = 2,
                                  .markSize = 4,
                                  .areaRatio = 1};
    CZyrDrawBase_StiffnerChkDraw stiffeners;
    CZyrDrawBase_BoltChkDraw bolts;
    RecordingDC dc;
};

// The bolt drawer leaves out the box's two polygons but keeps both dimensions, so the dimensions
// must not depend on an outline having been drawn.
TEST_F(CheckSketch, OnlyTheStiffenerDrawerOutlinesShapesThatAreNotRound)
{
    const CheckSection box{.type = CheckSection::Steel, .shape = L"B", .dims = {400, 200, 10, 10}};
    stiffeners.Draw_Section(&dc, box, true, true, true, false);
    EXPECT_EQ(UnitOrder(stiffeners), "polygon 5, polygon 3, dimension 4, dimension 1");
    bolts.Draw_Section(&dc, box, true, true, true, false);
    EXPECT_EQ(UnitOrder(bolts), "dimension 4, dimension 1");
}

// The first size is the height and the second the width. Because an unknown name is treated like
// GEN, a section still gets its 200 by 400 frame of dimensions.
TEST_F(CheckSketch, ASectionWithoutOutlineIsMeasuredByItsFirstTwoSizes)
{
    for (const wchar_t* shape : {L"GEN", L"unknown"}) {
        stiffeners.Draw_Section(&dc, {.shape = shape, .dims = {400, 200}}, true, true, false, false);
        EXPECT_THAT(Units(stiffeners, "dimension"), ElementsAre("dimension 4: '200' (-100, -200) (100, -200)",
                                                                "dimension 1: '400' (-100, -200) (-100, 200)"));
    }
}

// The wall of 20 gives radii of 200 and 180. The axes end 12 beyond the outer circle, at 212, and
// the letters stand another 6 out, at 218.
TEST_F(CheckSketch, APipeHasTwoCirclesAndAxesThatOverhangByOneTextHeight)
{
    bolts.Draw_Shape_sCirc({.type = CheckSection::Concrete, .shape = L"P", .dims = {400, 20}}, false, true, true);
    EXPECT_THAT(Units(bolts), ElementsAre("circle 4: (0, 0) r 200", "circle 3: (0, 0) r 180",
                                          "line 1: (212, 0) (-212, 0); (0, 212) (0, -212)", "text 1: 'y' (218, 0)",
                                          "text 2: 'z' (0, 218)"));
}

// Points are numbered from 1 in the order given. The first and third coincide, so they get one
// circle and the joint label '1,3'. The mark's radius is half the markSize of 4, and the point
// left of the centre has its label on the left.
TEST_F(CheckSketch, CheckPointsThatCoincideShareAMark)
{
    const CheckSection section{.shape = L"GEN", .dims = {400, 400}, .checkPoints = {{0, 0}, {-10, 0}, {0, 0}}};
    bolts.Draw_Section(&dc, section, true, false, false, true);
    EXPECT_THAT(Units(bolts),
                ElementsAre("circle 14: (0, 0) r 2; (-10, 0) r 2", "text 3: '1,3' (2, 2)", "text 4: '2' (-14, 2)"));
}

// The colours are the numbers 1 to 17, so a value found in a format tells which argument it came
// from: 15, 16 and 17 end up in formats 23 to 25.
TEST_F(CheckSketch, EachDrawerHasItsOwnFormats)
{
    bolts.Set_CanvasColor(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17);
    bolts.Set_EntityFormat();
    stiffeners.Set_EntityFormat();
    // Formats are looked up by key and not by position: the bolt drawer has 22 entries but uses
    // keys up to 25.
    EXPECT_EQ(bolts.m_drawFormats.GetCount(), 22);
    EXPECT_EQ(stiffeners.m_drawFormats.GetCount(), 21);
    EXPECT_EQ(bolts.m_drawFormats[12].lineWidth, 2);
    EXPECT_EQ(stiffeners.m_drawFormats[12].lineWidth, 0);
    EXPECT_EQ(stiffeners.m_drawFormats[5].fillColor, 0x000080u);
    EXPECT_EQ(bolts.m_drawFormats[23].fillColor, 15u);
    EXPECT_EQ(bolts.m_drawFormats[24].lineColor, 16u);
    EXPECT_EQ(bolts.m_drawFormats[25].fillColor, 17u);

    const T_ZYR_DIMENSION_FORMAT& thickness = stiffeners.m_dimensionFormats[13];
    EXPECT_EQ(std::tuple(thickness.ratio2, thickness.ratio3, thickness.dimOption, thickness.dimType2),
              std::tuple(1.5, 0.5, true, TextPlacement::FarBeyondSecond));
}

TEST(CheckForces, AreNewtons)
{
    // The using-declaration makes the method a public member of this struct, so that the test can
    // call it.
    struct Drawer : CZyrDrawBase_BoltChkDraw {
        using CZyrDrawBase_BoltChkDraw::Cng_UnitForce;
    } drawer;
    // The two results differ by a factor of 1000. The fraction is compared with a tolerance for
    // rounding, the 1 exactly.
    EXPECT_DOUBLE_EQ(drawer.Cng_UnitForce(3), 0.001);
    EXPECT_EQ(drawer.Cng_UnitForce(6), 1);
}

} // namespace
