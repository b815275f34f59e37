// The beam with a corrugated web.

#include "zyrdrawbase/members/steel/zyrdrawbasekuswb.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

namespace {

// Draws a beam with a corrugated web as plan, section or both. The plan is centred on the origin
// and shows five half waves, whose length is flat plus incline for a trapezoidal web, 120 + 80 =
// 200, or the given 360 for a sine.
class CorrugatedBeam : public testing::Test {
protected:
    CorrugatedBeam() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 800}}); }

    void Draw(CorrugatedBeamView view, WebCorrugation corrugation)
    {
        beam.nDrawType = view;
        beam.nWebType = corrugation;
        EXPECT_TRUE(drawer.DRAW_KUSWB(&dc, beam));
    }

    CZyrDrawBaseKUSWB drawer;
    RecordingDC dc;
    ZYRDRAW_KUSWB beam{.stTopFlg = {20, 300},
                       .stBotFlg = {30, 200},
                       .dWebThick = 12,
                       .dDepth = 700,
                       .dSineDepth = 100,
                       .dSineHalfWave = 360,
                       .dTrapFlat = 120,
                       .dTrapDepth = 60,
                       .dTrapIncline = 80};
};

TEST_F(CorrugatedBeam, PlanHasFiveHalfWavesAndDimensionsTheThird)
{
    Draw(CorrugatedBeamView::Plan, WebCorrugation::Trapezoidal);
    EXPECT_EQ(UnitOrder(drawer), "polygon 2, line 6 x2, dimension 3, line 7 x2, dimension 3, line 5 x24, "
                                 "dimension 3, dimension 4, dimension 3, line 5 x16");
    // Five half waves of 200 make the plan 1000 long, from -500 to 500. The web's dimensions
    // belong to the middle one.
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 3: '300' (-500, -150) (-500, 150)",
                            "dimension 3: '200' (-400, -100) (-400, 100)", "dimension 3: '60' (-100, -30) (-100, 30)",
                            "dimension 4: '80' (-40, -30) (40, -30)", "dimension 3: '120' (40, 30) (160, 30)"));
    // The lower face where it first rises and where it then falls.
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 5: (-397, -6) (-437, -36)", "line 5: (-203, -6) (-243, 24)"}));
}

TEST_F(CorrugatedBeam, SineWaveIsEveryOtherSegmentUnderANarrowerTopFlange)
{
    // The lower flange now sticks out past the upper one, so its edges take format 6 and not 7.
    beam.stBotFlg.dWidth = 400;
    beam.dWebThick = 0;
    Draw(CorrugatedBeamView::Plan, WebCorrugation::Sinusoidal);
    // At 5° a segment, five half waves have 180 segments. Every other one is drawn, 90 for each of
    // the two faces, which gives 108 + 72 = 180 lines.
    EXPECT_EQ(UnitOrder(drawer),
              "polygon 2, line 6 x2, dimension 3, line 6 x2, dimension 3, line 5 x108, dimension 3 x2, line 5 x72");
    // The wave starts at -900 with its trough, and 10 along is 5°: at 60° it is at -900 + 120 =
    // -780 and -50 * cos 60° = -25.
    EXPECT_EQ(Units(drawer, "line 5").at(6), "line 5: (-780, -25) (-770, -21.131)"); // from 60° to 65°
}

TEST_F(CorrugatedBeam, SectionAloneStaysBelowTheOriginAndShadesACurvedWeb)
{
    Draw(CorrugatedBeamView::Section, WebCorrugation::Sinusoidal);
    EXPECT_THAT(UnitOrder(drawer), StartsWith("line 8 x8, line 6 x2, polygon 4, line 6, dimension 5, polygon 3"));
    EXPECT_EQ(Units(drawer).front(), "line 8: (-45, -1120) (-45, -470)");
    // The section spans -450 to -1150, the full 700. The web is shown at one extreme of the wave,
    // half of 100 to the left, from -50 to -38.
    EXPECT_THAT(Units(drawer, "dimension"),
                ElementsAre("dimension 5: '12' (-50, -800) (-38, -800)", "dimension 3: '300' (-150, -450) (150, -450)",
                            "dimension 5: '20' (0, -470) (0, -450)", "dimension 4: '200' (-100, -1150) (100, -1150)",
                            "dimension 6: '30' (0, -1120) (0, -1150)",
                            "dimension 3: '700' (-150, -1150) (-150, -450)"));
}

TEST_F(CorrugatedBeam, UnknownCorrugationLeavesTheFlangesTwiceTheDepthLong)
{
    // Flanges of equal width share their edges, so the second pair of lines and its dimension are
    // left out.
    beam.stBotFlg.dWidth = 300;
    Draw(CorrugatedBeamView::PlanAndSection, WebCorrugation{2});
    EXPECT_THAT(UnitOrder(drawer), StartsWith("polygon 2, line 6 x2, dimension 3, polygon 3"));
    // With no wave to measure, the length is 2 * 700 = 1400.
    EXPECT_EQ(Units(drawer).front(), "polygon 2: (-700, -150) (-700, 150) (700, 150) (700, -150)");
}

} // namespace
