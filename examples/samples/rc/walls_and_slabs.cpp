// Sections through reinforced-concrete shear walls and slabs. Lengths are millimetres.

#include "samples/rc/fine_canvas.h"
#include "zyrdrawbase/members/rc/zyrdrawbase2dslab.h"
#include "zyrdrawbase/members/rc/zyrdrawbasekursw.h"
#include "zyrdrawbase/members/rc/zyrdrawbaseufsl.h"

namespace zyr::samples {
namespace {

ZYRDRAW_KURSW ShearWall(double length, int endBarCount)
{
    // The length and the number of end bars are the two values that vary. A count of 0 gives the
    // wall without end bars, which still carries the name and size of the bar.
    return {.thickness = 250,
            .cover = 40,
            .length = length,
            .webBar = {L"D13", 13, 200},
            .horizontalBar = {L"D10", 10, 250},
            .endBar = {L"D22", 22, 100, endBarCount}};
}

/// Bars of 13 and 10 mm alternate at the top.
ZYRDRAW_KUFSL StrengthenedSlab()
{
    const ZYRDRAW_REBAR_SLAB mixed{L"D13", L"D10", 13, 10, 300};
    // The second name and diameter keep their defaults, so this layer has one kind of bar, whereas
    // `mixed` fills both.
    const ZYRDRAW_REBAR_SLAB plain{.nameA = L"D13", .diameterA = 13, .spacing = 200};
    // Of the four layers the first is the mixed one, and the other three are alike.
    return {.thickness = 200,
            .cover = 25,
            .bars = {mixed, plain, plain, plain},
            .topFrp = {.used = true, .space = 400, .size = 100},
            .bottomFrp = {.used = true, .space = 500, .size = 150}};
}

bool DrawTwoWaySlab(const Canvas& canvas, const ZYRDRAW_2DSlab& slab)
{
    CZyrDrawBase2DSlab drawer;
    // This also changes the mapping of the canvas, so it must come before the drawing call. A
    // canvas of 900 x 400 is then addressed as 22500 x 10000.
    drawer.Set_Canvas(UseFineUnits(canvas));
    return drawer.DRAW_2DSlab(canvas.dc, slab);
}

// The two-way slab goes through a function of its own because it needs the fine units; the other
// samples hand over the drawer's method directly.
const Family kWallsAndSlabs("rc", [](const Family& rc) {
    rc.Add("shear_wall_full", ShearWall(1800, 6), &CZyrDrawBaseKURSW::DRAW_KURSW, {1600, 360});
    rc.Add("shear_wall_partial", ShearWall(6000, 6), &CZyrDrawBaseKURSW::DRAW_KURSW, {800, 300});
    rc.Add("shear_wall_without_end_bars", ShearWall(6000, 0), &CZyrDrawBaseKURSW::DRAW_KURSW, {800, 300});
    rc.Add("slab_two_way", ZYRDRAW_2DSlab{}, DrawTwoWaySlab, {900, 400});
    rc.Add("slab_frp", StrengthenedSlab(), &CZyrDrawBaseUFSL::DRAW_KUFSL, {1220, 470});
});

} // namespace
} // namespace zyr::samples
