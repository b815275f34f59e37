// The beam over an inverted-V brace.

#include "zyrdrawbase/members/steel/zyrdrawbasestbv.h"

#include "base/zyrbase_secttool.h"
#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// Checks the joint of a beam with two braces that meet under its middle. The origin is where the
// members' axes meet, and each redraw replaces the units of the one before. Braces are drawn
// first, then the two halves of the beam over their upper ends, then the stiffeners and the names,
// so the unit order is part of what is checked.
class BracedBeam : public testing::Test {
protected:
    BracedBeam() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 800}}); }

    void Draw() { drawer.DRAW_KSTBV(&dc, joint); }

    CZyrDrawBaseStBV drawer;
    RecordingDC dc;
    // The beam's sizes are height 400, width 200, web 8 and flange 20, which puts its flanges'
    // inner faces at y = ±180. The braces end with their angle in degrees.
    ZYRDRAW_KSTBV joint{.beam = {0, ZYR_SECT_SHAPE::H, L"H400", {400, 200, 8, 20}},
                        .brace1 = {0, ZYR_SECT_SHAPE::H, L"H200", {200, 150, 6, 10}, 45},
                        .brace2 = {1, ZYR_SECT_SHAPE::P, L"P100", {100, 4}, 90}};
};

TEST_F(BracedBeam, BracesLieUnderTheBeamWithAStiffenerAtEachEdge)
{
    Draw();
    EXPECT_EQ(UnitOrder(drawer), "polygon 5, line 0 x11, line 3, polygon 6, line 0 x11, line 3, "
                                 "polygon 2, line 0 x11, line 3, polygon 2, line 0 x11, line 3, "
                                 "polygon 4 x3, text 0, text 1, text 2");
    EXPECT_THAT(Units(drawer, "polygon 6"), ElementsAre("polygon 6: (50, 0) (50, -1000) (8, -1000) (0, -985) "
                                                        "(0, -1015) (-8, -1000) (-50, -1000) (-50, 0)"));
    // The left brace's edges cross y = -190 at -190 ± 100 √2. Left of the middle, its flange gives the thickness.
    EXPECT_EQ(Units(drawer, "polygon 4").at(1),
              "polygon 4: (-336.421, 180) (-336.421, -180) (-326.421, -180) (-326.421, 180)");
    EXPECT_EQ(Units(drawer, "polygon 4").at(2), "polygon 4: (48, 180) (48, -180) (52, -180) (52, 180)");
}

TEST_F(BracedBeam, EdgesThatMeetShareAStiffenerAndAShallowBraceHasNone)
{
    Draw();
    EXPECT_EQ(Units(drawer, "polygon 4").size(), 3u) << "-48.6 and -50 are closer than the 10 of a flange";

    // At 3° the braces run almost along the beam. The nearest edge would cross y = −190 at about
    // 190 / tan 3° − 100 / sin 3° = 1715 from the middle, well past the 800 that each half is
    // drawn.
    joint.brace1.dAngle = joint.brace2.dAngle = 3;
    Draw();
    EXPECT_THAT(Units(drawer, "polygon 4"), IsEmpty());
}

TEST_F(BracedBeam, SingleFlangeLiesOnTheSameSideOfBothHalves)
{
    // A T has its flange at the top alone, so a stiffener runs from 180 down to the open edge at
    // −200. Both halves must show the flange at the same height, which a half turned by 180° would
    // not.
    joint.beam.nShape = ZYR_SECT_SHAPE::T;
    Draw();
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 0: (0, 180) (-800, 180)", "line 0: (0, 180) (800, 180)"}));
    EXPECT_THAT(Units(drawer), Not(Contains("line 0: (0, -180) (-800, -180)")));
    EXPECT_THAT(Units(drawer), Contains("polygon 4: (48, 180) (48, -200) (52, -200) (52, 180)"));

    // The leg of an L lies at the bottom and takes the third size as its thickness: −200 + 8 =
    // −192.
    joint.beam.nShape = ZYR_SECT_SHAPE::L;
    Draw();
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 0: (0, -192) (-800, -192)", "line 0: (0, -192) (800, -192)"}));
}

TEST_F(BracedBeam, LabelsRunAlongTheUpperEdgesFromTheBrokenEnds)
{
    joint.brace2.dAngle = 0;
    Draw();
    // The second name starts at the brace's broken end, 1000 along its axis, and 100 across to its
    // upper edge: −707.107 − 70.711 = −777.817 and −707.107 + 70.711 = −636.396.
    EXPECT_THAT(Units(drawer, "text"), ElementsAre("text 0: ' H400 ' (-800, 200)",
                                                   testing::EndsWith("( Angle = 45.0° ) ' (-777.817, -636.396)"),
                                                   "text 2: ' P100 ' (1000, 50)"));
    EXPECT_EQ(drawer.m_textFormats[1].escapement, 450);
}

} // namespace
