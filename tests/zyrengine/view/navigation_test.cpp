// The view's zoom, pan, fit, mirror, grid and snapping.

#include "scripted_view.h"

namespace zyr::test {
namespace {

using Navigation = ViewTest;

// Compares the origin exactly, as it is in whole pixels, and the scales with a tolerance, as they
// are products of powers. A scale counts model units per pixel, so zooming in makes it smaller.
// The listener gets the actual values for the failure message.
MATCHER_P4(IsPaper, originX, originY, scaleX, scaleY, "")
{
    *result_listener << arg.originX << ", " << arg.originY << ", " << arg.scaleX << ", " << arg.scaleY;
    return arg.originX == originX && arg.originY == originY && std::abs(arg.scaleX - scaleX) < 1e-9 &&
           std::abs(arg.scaleY - scaleY) < 1e-9;
}

constexpr COLORREF kUnitColor = 0x0000C8;

TEST_F(Navigation, TheWheelZoomsAboutThePointer)
{
    AddLine({0, 0}, {50, 0});
    // Three steps make a factor of 2, so one step is the cube root of 2, about 1.26.
    for (int step = 0; step < 3; ++step)
        On_MouseWheel(0, 120, {150, 180});
    // The origin's offset (-50, 20) grows by 1.26 and is truncated: (-62, 25), (-78, 31), (-98, 39).
    EXPECT_THAT(Paper(), IsPaper(52, 219, 0.5, 0.5));
    EXPECT_EQ(Pixel(60, 219), kUnitColor);

    // This turn and the two calls bring the scale back to 1 without moving the origin from (52,
    // 219), the point given here. Zoom_Out therefore does not work about the centre of the view,
    // which would shift the origin.
    On_MouseWheel(0, 0, {52, 219});
    Zoom_Out();
    Zoom_Out();
    EXPECT_THAT(Paper(), IsPaper(52, 219, 1, 1));
}

TEST_F(Navigation, AZoomBeyondTheLimitsIsIgnored)
{
    // None of these calls may change the paper, not even in part, so a single check at the end
    // covers them all.
    for (const double ratio : {0.0, 2e4, 0.5e-5, double{NAN}, double{INFINITY}})
        Zoom_Ratio({}, ratio);
    Zoom_Ratio({-1'000'000, 0}, 5000); // the origin would leave the range of an int
    m_bZoomEnable = false;
    Zoom_In();
    EXPECT_THAT(Paper(), IsPaper(100, 200, 1, 1));
}

TEST_F(Navigation, ARightDragZoomsAgainstThePressEvenWhenMirrored)
{
    Set_Mode(ModeView);
    Move_Zoom({-50, -50}); // no press has saved any scales
    // Mirroring a view 400 pixels wide moves the origin from 100 to 400 - 100 = 300 and turns the
    // sign of scaleX.
    Set_MirrorMode(MirrorLeftRight);
    On_RButtonDown(0, {200, 200});
    // A move with equal parts to the right and up leaves the scale alone. The next one is so far
    // that its factor, near 2 to the power 2800, exceeds a double, and it is ignored.
    MoveTo({230, 170});
    MoveTo({100'000, 100'000});
    EXPECT_THAT(Paper(), IsPaper(300, 200, -1, 1));

    // This stop must leave no trace: the scale follows from the whole way since the press, halving
    // for every 50 pixels, and not from one move to the next.
    MoveTo({190, 190});
    MoveTo({150, 150});
    const double scale = std::pow(0.5, std::sqrt(2.0)); // 70.7 pixels
    EXPECT_THAT(Paper(), IsPaper(300, 200, -scale, scale));
    On_RButtonUp(0, {150, 150});
    EXPECT_THAT(Notices(), ElementsAre("19"));
}

TEST_F(Navigation, TheLeftButtonPansInViewModeAndTheMiddleOneInSelectMode)
{
    Set_Mode(ModeView);
    // The pan adds up to the way from the press to the release, 30 right and 10 up, so the origin
    // goes from (100, 200) to (130, 190). The later move to (0, 0) comes without a button and must
    // not count.
    Press({50, 50});
    EXPECT_EQ(GetCapture(), this);
    MoveTo({55, 55});
    Release({80, 40});
    MoveTo({0, 0});
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_THAT(Paper(), IsPaper(130, 190, 1, 1));

    Set_Mode(ModeSelect);
    On_MButtonDown(0, {10, 10});
    MoveTo({0, 30});
    EXPECT_THAT(Paper(), IsPaper(120, 210, 1, 1));
}

TEST_F(Navigation, FitCentresTheDrawingAndMirroringFlipsIt)
{
    AddLine({0, 0}, {720, 0});
    AddLine({0, 0}, {0, 200});
    // Leaves a line half drawn, which fitting must abandon; hence the phase 0 below.
    Set_Mode(ModeLine);
    Click({{5, 5}});
    // The width decides: 720 units at 2 per pixel take 360 of 400 pixels and leave 20 on each
    // side. The height of 200 units takes 100 pixels, centred between y = 100 and 200.
    Set_Fit();
    EXPECT_THAT(Paper(), IsPaper(20, 200, 2, 2));
    EXPECT_EQ(m_nPhase, 0);

    Set_MirrorMode(MirrorLeftRight);
    EXPECT_THAT(Paper(), IsPaper(380, 200, -2, 2));
    EXPECT_EQ(Pixel(380, 150), kUnitColor);
    // A mirror mode replaces the one before instead of adding to it: x is back at 20 while y goes
    // from 200 to 300 - 200 = 100.
    Set_MirrorMode(MirrorTopBottom);
    EXPECT_THAT(Paper(), IsPaper(20, 100, 2, -2));
    EXPECT_EQ(Pixel(200, 100), kUnitColor);
}

TEST_F(Navigation, TheGridCoversTheViewUnlessItIsTooDenseOrMirrored)
{
    const auto grid = [this] {
        std::vector<page::Point> points;
        for (const page::Pixel& dot : Drawn<page::Pixel>([this] { Grid_Draw(); }))
            points.push_back(dot.position);
        return points;
    };
    Set_GridMode(GridShown, 200, 150);
    EXPECT_EQ(grid(), (std::vector<page::Point>{{100, 50}, {300, 50}})) << "the last row has index 0";
    // The origin now lies left of the view, so the columns start at -250 + 2 * 200 = 150.
    Paper() = {-250, 100};
    EXPECT_EQ(grid(), (std::vector<page::Point>{{150, 100}, {150, 250}, {350, 100}, {350, 250}}));

    Set_MirrorMode(MirrorLeftRight);
    EXPECT_THAT(grid(), IsEmpty());
    Set_MirrorMode(MirrorNone);
    // One direction that is too dense is enough to drop the whole grid.
    Set_GridMode(GridShown, 4.9, 150);
    EXPECT_THAT(grid(), IsEmpty());
    // Mode 2 draws no dots, though the snapping test below uses its spacing.
    Set_GridMode(2, 200, 150);
    EXPECT_THAT(grid(), IsEmpty());
}

TEST_F(Navigation, AUnitsPointWinsOverTheGrid)
{
    CStatic coordinates;
    Set_WndCoordText(&coordinates);
    AddLine({52.5, 51.5}, {90, 90});
    Set_GridMode(2, 10, 10);
    Set_Snap(true, true, 5);
    Set_Mode(ModeSelect);

    // Grid points lie 10 pixels apart and catch the pointer from less than 5. At (115, 199) the
    // pointer is exactly 5 from two of them, so neither coordinate snaps. At (150, 150) it is
    // right on a grid point, yet the line's end at (52.5, 51.5) wins.
    const std::pair<CPoint, const char*> cases[] = {{{114, 199}, " G : 10.000, 0.00000"},
                                                    {{116, 201}, " G : 20.000, 0.00000"},
                                                    {{84, 200}, " G : -20.000, 0.00000"},
                                                    {{115, 199}, " G : 15.000, 1.0000"},
                                                    {{150, 150}, " G : 52.500, 51.500"}};
    for (const auto& [point, text] : cases) {
        MoveTo(point);
        EXPECT_EQ(Text(coordinates), text);
    }
    // The mark reaches 3 pixels each way from (153, 148), the pixel of the line's end after its
    // offsets 52.5 and 51.5 are rounded.
    EXPECT_THAT(m_SnapGroup.items, ElementsAre(T_ZYR_LINE{150, 145, 156, 151}));

    Set_Mode(ModeView);
    MoveTo({150, 150});
    EXPECT_EQ(Text(coordinates), " G : 50.000, 50.000");
    EXPECT_THAT(m_SnapGroup.items, IsEmpty());
}

TEST_F(Navigation, CoordinatesLoseDecimalsAsTheyGrow)
{
    CStatic coordinates;
    Set_WndCoordText(&coordinates);
    const std::tuple<double, double, const char*> cases[] = {{999.9, 1000, " G : 999.90, 1000.0"},
                                                             {12345.6, -20000.7, " G : 12345, -20000"},
                                                             {5e9, 1, " G : 5000000000, 1.0000"}};
    for (const auto& [x, y, text] : cases) {
        // The pointer will be one pixel right of and above the origin, so the coordinates shown
        // are the two scales themselves. Large values are cut and not rounded, and 5e9 shows that
        // they may exceed a 32-bit integer.
        Paper() = {0, 1, x, y};
        MoveTo({1, 0});
        EXPECT_EQ(Text(coordinates), text);
    }
}

} // namespace
} // namespace zyr::test
