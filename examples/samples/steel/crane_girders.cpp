// Crane runway girders. Wheel spacings are metres and wheel loads kN; sections are in millimetres.

#include "samples/catalogue.h"
#include "zyrdrawbase/members/steel/zyrdrawbase_cranegirderdraw.h"

namespace zyr::samples {
namespace {

// Registers the crane samples by handing member pointers of the drawer straight to Add, without a
// view function between them.
const Family kCraneGirders("steel", [](const Family& steel) {
    using Drawer = CZyrDrawBase_CraneGirderDraw;
    // The written-out pointer types choose between two overloads of Draw_CraneGirder; auto would
    // not compile here.
    void (Drawer::*const drawWheels)(CDC*, const ZYRDRAW_CRANE_TYPE&) = &Drawer::Draw_CraneGirder;
    void (Drawer::*const drawCrane)(CDC*, const ZYRDRAW_CRANE&) = &Drawer::Draw_CraneGirder;

    const ZYRDRAW_CRANE_TYPE twoWheels{{{0, 185, 62}, {4.4, 185, 62}}};
    // The first number is the distance from the wheel before, not a position: 0, 1.2, 4.5 and 1.2
    // put the last wheel 6.9 from the first.
    const ZYRDRAW_CRANE_TYPE fourWheels{{{0, 240, 85}, {1.2, 240, 85}, {4.5, 228.5, 80}, {1.2, 228.5, 80}}};
    const ZYRDRAW_CRANE_SECT rolled{700, 300, 13, 24, 28, 0, false};
    const ZYRDRAW_CRANE_SECT braced{900, 300, 16, 28, 28, 65, true};

    steel.Add("crane_two_wheels", twoWheels, drawWheels, {800, 400});
    steel.Add("crane_four_wheels", ZYRDRAW_CRANE{CraneView::Elevation, braced, fourWheels}, drawCrane, {800, 400});
    steel.Add("crane_runway", rolled, &Drawer::Draw_CraneGirderSect);
    steel.Add("crane_runway_back_truss", ZYRDRAW_CRANE{CraneView::Section, braced, fourWheels}, drawCrane, {800, 800});
});

} // namespace
} // namespace zyr::samples
