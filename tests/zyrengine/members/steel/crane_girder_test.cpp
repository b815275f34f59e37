// The crane girder drawer.

#include "zyrdrawbase/members/steel/zyrdrawbase_cranegirderdraw.h"

#include "graphics/recording.h"
#include "support/dimension_ends.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Draws the wheels, the girder's section, or whichever of them nDrawType names when the whole
// crane is passed. No canvas is set here, so the drawer works with the settings it starts with.
class CraneGirder : public testing::Test {
protected:
    CZyrDrawBase_CraneGirderDraw drawer;
    RecordingDC dc;
    ZYRDRAW_CRANE crane{.stSect = {900, 400, 12, 25, 30, 100, true}, .stType = {{{0.5, 185, 62.5}, {3.5, 170, 60}}}};
};

TEST_F(CraneGirder, WheelsStandAtTheirSpacingsFromTheReferencePoint)
{
    drawer.Draw_CraneGirder(&dc, crane.stType);
    EXPECT_EQ(UnitOrder(drawer), "rect 1, line 5, line 6, line 3, circle 4, arrow 7, text 1, circle 4, arrow 7, "
                                 "text 1, dimension 1, line 2");
    EXPECT_EQ(Units(drawer).front(), "rect 1: (0, 0) (6, -1.2)");
    // The reference point is at 1. Each wheel adds its own distance to the one before, 1 + 0.5 =
    // 1.5 and 1.5 + 3.5 = 5, and the girder runs on for 1 past the last, to 6.
    EXPECT_THAT(Units(drawer, "arrow"), ElementsAre("arrow 7: (1.5, 0.8) (1.5, 0.3)", "arrow 7: (5, 0.8) (5, 0.3)"));
    EXPECT_EQ(Records<UnitKind::Text>(drawer).at(0).text, L"185.00\n62.50");
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 1: '0.50' (1, -1.5) (1.5, -1.5); '3.50' (1.5, -1.5) (5, -1.5)"));
    EXPECT_EQ(drawer.m_textFormats[1].height, 8) << "two thirds of the height that holds before any canvas is set";
}

TEST_F(CraneGirder, GirderRestsOnTheEndOfTheBracket)
{
    // The column's face is at 169.65, the truss 619.2 long and the bracket 855.2, with its top at -1175.
    drawer.Draw_CraneGirderSect(&dc, crane.stSect);
    EXPECT_EQ(UnitOrder(drawer), "line 3, line 8, line 6 x2, leader 4, line 9 x2, leader 4, line 10 x2, line 6 x2, "
                                 "line 10, leader 4, polygon 11, polygon 12, dimension 1, dimension 2, dimension 3 x2");
    // The bracket's end is at 169.65 + 855.2 = 1024.85, and its top plate is 12 thick.
    EXPECT_EQ(Units(drawer, "line 10").front(),
              "line 10: (169.65, -1175) (169.65, -1187); (169.65, -1187) (1024.85, -1187); "
              "(1024.85, -1187) (1024.85, -1175); (1024.85, -1175) (169.65, -1175)");
    // The girder's right flange edge is flush with that end, so its left one is at 624.85 and its
    // web, 12 thick, is centred on 824.85. Upwards, 900 of girder lead from -1175 to -275 and 100
    // of rail to -175.
    EXPECT_THAT(
        Units(drawer, "dimension"),
        ElementsAre("dimension 1: '400' (624.85, -1175) (1024.85, -1175); '900' (1024.85, -1175) (1024.85, -275)",
                    "dimension 2: '100' (1024.85, -275) (1024.85, -175)",
                    "dimension 3: '25' (624.85, -1175) (624.85, -1150)",
                    "dimension 3: '12' (818.85, -725) (830.85, -725)"));
    EXPECT_THAT(DimensionEndsOffOutline(drawer), IsEmpty());
    // The leader starts at half the truss, 169.65 + 619.2 / 2 = 479.25.
    EXPECT_EQ(Units(drawer, "leader").at(1), "leader 4: 'BACK TRUSS' (479.25, -300) (603.09, -145.2) (726.93, -145.2)");
}

TEST_F(CraneGirder, WhatIsAbsentOrHasNoOutlineIsLeftOut)
{
    crane.nDrawType = CraneView::Section;
    crane.stSect.bBackTruss = false;
    // A height this small counts as no rail, so its outline and its dimension both go.
    crane.stSect.dRailHeight = 1e-8;
    drawer.Draw_CraneGirder(&dc, crane);
    const std::string support = "line 3, line 8, line 6 x2, leader 4, line 10 x2, line 6 x2, line 10, leader 4";
    EXPECT_EQ(UnitOrder(drawer), support + ", polygon 11, dimension 1, dimension 3 x2");

    // A girder without width has no outline, and then its dimensions are dropped as well, while
    // the support stays.
    crane.stSect.dWidth = 0;
    drawer.Draw_CraneGirder(&dc, crane);
    EXPECT_EQ(UnitOrder(drawer), support);

    // An unknown view draws nothing and also clears what the previous draw left.
    crane.nDrawType = CraneView{2};
    drawer.Draw_CraneGirder(&dc, crane);
    EXPECT_THAT(Units(drawer), IsEmpty());
}

} // namespace
