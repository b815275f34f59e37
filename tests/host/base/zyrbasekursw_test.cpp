// The layout of shear-wall bars.
#include "base/zyrbasekursw.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// End bars stand 60 from faces and ends, web bars 55.
class WallBars : public testing::Test {
protected:
    // Each call overwrites the same m_result, so an earlier reference shows the latest layout and
    // leftovers of a previous call would be seen.
    const ZYRBASE_KURSW_RES& LayOut()
    {
        CZyrBaseKURSW::GET_BAR_POS(wall, m_result);
        return m_result;
    }

    // Cover, horizontal bar and half the bar itself add up to the axis distance: 40 + 10 + 20/2 =
    // 60 for end bars, 40 + 10 + 10/2 = 55 for web bars.
    ZYRBASE_KURSW_INP wall{.thickness = 300,
                           .cover = 40,
                           .length = 2000,
                           .webBar = {L"D10", 10, 300},
                           .horizontalBar = {L"D10", 10, 200},
                           .endBar = {L"D20", 20, 100, 4}};

private:
    ZYRBASE_KURSW_RES m_result;
};

TEST_F(WallBars, WebColumnsAreCentredBetweenTheEndZones)
{
    const auto& bars = LayOut();
    // Half the length less 60 gives 940, and one spacing of 100 further in gives 840.
    EXPECT_THAT(bars.endBarXs, ElementsAre(-940, -840, 840, 940));
    EXPECT_THAT(bars.webBarXs, ElementsAre(-600, -300, 0, 300, 600));
    ASSERT_EQ(bars.endBars.GetSize(), 8);
    ASSERT_EQ(bars.webBars.GetSize(), 10);
    EXPECT_EQ(bars.endBars[0], (T_ZYR_POINT{-940, 90}));
    EXPECT_EQ(bars.webBars[9], (T_ZYR_POINT{600, -95}));
    EXPECT_EQ(bars.leftZoneX, -790);
    EXPECT_EQ(bars.rightZoneX, 790);
}

TEST_F(WallBars, EndZonesFollowTheirCountAndCoverButNeverMeet)
{
    // These depths replace the derived 60, so the end column moves to 1000 - 80 = 920.
    wall.endDepth = 80;
    wall.faceDepth = 60;
    wall.endBar.count = 3;
    EXPECT_THAT(LayOut().endBarXs, ElementsAre(-920, 920));
    EXPECT_EQ(LayOut().endBars.GetSize(), 6);
    // The odd third bar of an end sits at mid-thickness.
    EXPECT_THAT(LayOut().endBars, Contains(T_ZYR_POINT{920, 0}));

    wall.length = 560;
    wall.endBar.count = 100;
    // From 280 - 80 = 200 the columns step inwards by 100, and a third one would land on 0, where
    // both ends meet.
    EXPECT_THAT(LayOut().endBarXs, ElementsAre(-200, -100, 100, 200));
    EXPECT_THAT(LayOut().webBars, IsEmpty());
}

TEST_F(WallBars, WithoutEndBarsTheWebStartsInTheCorners)
{
    wall.endBar.count = 0;
    // From 945 the columns step by 300 to 345, and the remaining 690 is split into three gaps of
    // 230.
    EXPECT_THAT(LayOut().webBarXs, ElementsAre(-945, -645, -345, -115, 115, 345, 645, 945));
    wall.length = 1110;
    EXPECT_THAT(LayOut().webBarXs, ElementsAre(-500, -200, 0, 200, 500));
    wall.length = 400;
    // The gap of 290 is below the spacing of 300, so nothing goes between.
    EXPECT_THAT(LayOut().webBarXs, ElementsAre(-145, 145));
}

TEST_F(WallBars, OnlyLongWallsGetThePartialView)
{
    wall.length = 3000;
    EXPECT_TRUE(LayOut().isFullSection);
    wall.length = 6000;
    EXPECT_FALSE(LayOut().isFullSection);
    wall.forceFullSection = true;
    EXPECT_TRUE(LayOut().isFullSection);
}

TEST_F(WallBars, ImpossibleInputLeavesNoBarsOfAnEarlierCall)
{
    const ZYRBASE_KURSW_INP sound = wall;
    // Fills the shared result first, otherwise stale bars could not show up.
    LayOut();
    wall.webBar.spacing = 0;
    wall.endBar.spacing = -1;
    EXPECT_EQ(LayOut().webBars.GetSize() + LayOut().endBars.GetSize(), 0);
    // At 100 thick, half the thickness is 50, less than either axis distance, and NAN fails every
    // ordered comparison.
    for (const double thickness : {0.0, 100.0, double{NAN}}) {
        wall = sound;
        wall.thickness = thickness;
        EXPECT_EQ(LayOut().webBars.GetSize() + LayOut().endBars.GetSize(), 0);
    }
    wall = sound;
    // A positive spacing that would ask for about 2e12 columns has to throw instead of being laid
    // out.
    wall.webBar.spacing = 1e-9;
    EXPECT_THROW(LayOut(), CInvalidArgException);
}

} // namespace
