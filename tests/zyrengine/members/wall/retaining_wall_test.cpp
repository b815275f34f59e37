// The retaining-wall drawer.

#include "zyrdrawbase/members/wall/zyrdrawbase_retainwalldraw.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

// Checks the section of a retaining wall and its self-weight view, where backfill and weight
// arrows are added. Each test adjusts the shared wall record, draws it and compares the recorded
// outlines, dimensions and arrows with hand-worked coordinates. A new Draw replaces the previous
// records, which lets the tests step through several shapes of the same wall.
class RetainingWall : public testing::Test {
protected:
    void Draw() { drawer.Draw_RetainWall(&dc, wall, false, false); }

    CZyrDrawBase_RetainWallDraw drawer;
    RecordingDC dc;
    // The wall height includes the base. The stem stands on x 800 to 1300 and its top on 900 to
    // 1200: the back batter takes 100 and the front the rest, 500 - 300 - 100.
    ZYRDRAW_SECT_URRW wall{.dWallHeight = 4000,
                           .dSlopeMaxHeight = 600,
                           .dStemTopWidth = 300,
                           .dStemBaseWidth = 500,
                           .dBackBatter = 100,
                           .dBaseThick = 400,
                           .dHaunch = 150,
                           .dToeLength = 800,
                           .dHeelLength = 1900,
                           .bShearKey = true,
                           .dKeyPos = 1000,
                           .dKeyDepth = 350,
                           .dKeyWidth = 450};
};

TEST_F(RetainingWall, SectionIsDimensionedOnFourSides)
{
    Draw();
    EXPECT_THAT(Units(drawer),
                ElementsAre("polygon 11: (0, 0) (0, 400) (800, 550) (900, 4000) (1200, 4000) (1300, 550) (3200, 400) "
                            "(3200, 0) (1450, 0) (1450, -350) (1000, -350) (1000, 0) (0, 0)",
                            "dimension 1: '300' (900, 4000) (1200, 4000); '2000' (1200, 4000) (3200, 4000)",
                            "dimension 2: '800' (0, 0) (800, 0); '500' (800, 0) (1300, 0); '1900' (1300, 0) (3200, 0)",
                            "dimension 3: '4000' (0, 0) (0, 4000)",
                            "dimension 4: '400' (3200, 0) (3200, 400); '150' (3200, 400) (3200, 550)"));
    EXPECT_EQ(drawer.m_dimensionFormats[1].textHeight, 12);

    // A view value without a picture has to leave nothing behind, not even the section drawn
    // before.
    wall.nDrawType = RetainingWallView{2};
    Draw();
    EXPECT_THAT(Units(drawer), IsEmpty());
}

TEST_F(RetainingWall, BackfillRisesUpToItsLimit)
{
    wall.nDrawType = RetainingWallView::SelfWeight;
    wall.bSlope = true;
    // Over the 2000 from stem to heel end, 1 in 4 rises 500 and stays below the limit of 600. 1 in
    // 2 reaches the limit after 1200, at x 2400, and goes on level. A ratio of 0 rises straight up
    // instead of dividing by zero.
    for (const auto& [ratio, surface] : {std::pair{4.0, "(3200, 4500) (3200, 4500) (1200, 4000)"},
                                         {2.0, "(3200, 4600) (2400, 4600) (1200, 4000)"},
                                         {0.0, "(3200, 4600) (1200, 4600) (1200, 4000)"}}) {
        wall.dSlopeRatio = ratio;
        Draw();
        EXPECT_THAT(Units(drawer, "polygon 12"), ElementsAre(HasSubstr(surface)));
    }
    // Reads the last pass of the loop, whose backfill stands at the full 600.
    EXPECT_THAT(Units(drawer, "dimension 4"), ElementsAre(HasSubstr("'600' (3200, 4000) (3200, 4600)")));

    // Stem back and heel end now both lie at 1300, so the backfill shrinks to a line without
    // width.
    wall.dHeelLength = wall.dBackBatter = 0;
    Draw();
    EXPECT_THAT(Units(drawer, "polygon 12"), ElementsAre(HasSubstr("(1300, 4600) (1300, 4600) (1300, 4000)")));
}

TEST_F(RetainingWall, WeightsActAtTheCentroidsOfBodiesWithArea)
{
    // The toe length stays set to show that a wall without toe ignores it: the stem starts at x 0.
    wall = {.nDrawType = RetainingWallView::SelfWeight,
            .nWallType = RetainingWallBase::WithoutToe,
            .dWallHeight = 3000,
            .dStemTopWidth = 500,
            .dStemBaseWidth = 500,
            .dBaseThick = 500,
            .dToeLength = 800,
            .dHeelLength = 3000};
    Draw();
    // The stem at (250, 1500) and the heel at (2000, 250) have the same area.
    EXPECT_THAT(Units(drawer), IsSupersetOf({"arrow 21: (1125, 875) (1125, 575)", "text 1: 'Conc.' (1125, 935)",
                                             "arrow 21: (2000, 1750) (2000, 1500)", "text 1: 'Soil' (2000, 1800)",
                                             "dimension 2: '500' (0, 0) (500, 0); '3000' (500, 0) (3500, 0)"}));
    // Without a heel the soil has no area and hence no centroid. Its polygon is still recorded,
    // but only the concrete gets an arrow and a label.
    wall.dHeelLength = 0;
    Draw();
    EXPECT_EQ(UnitOrder(drawer),
              "polygon 11, polygon 12, arrow 21, text 1, dimension 1, dimension 2, dimension 3, dimension 4");
}

} // namespace
