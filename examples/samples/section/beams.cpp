// Beams, corbels and a prestressed girder in the section drawer. Lengths are millimetres.

#include "samples/catalogue.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

namespace zyr::samples {
namespace {

using Drawer = CZyrDrawBase_SectDraw;
using Beam = ZYRDRAW_SECT_BEAM;
using Skin = ZYRDRAW_SBAR_BEAM;

// Sizes start with the height and then the width, so the centroid lies at half of each, with x
// from the second. The record holds side bars both as columns and as two skin groups; the choice
// passed to WithSideBars decides which are drawn, so one record serves two samples.
Beam RectangularBeam()
{
    return {.strShape = L"SB",
            .dDim = {800, 450},
            .dCentroidX = 225,
            .dCentroidY = 400,
            .arTopBar = {{.dCount = 3, .dDepth = 60}},
            .arBotBar = {{.dCount = 5, .dDepth = 60}, {.dCount = 3, .dDepth = 120}},
            .dSideCover = 60,
            .dSideColumns = 2,
            .dSideSpacing = 200,
            .sbSkin1 = {.nZone = Skin::LowerHalf, .dCountLeft = 2, .dCountRight = 2},
            .sbSkin2 = {.nZone = Skin::UpperHalf, .dCountLeft = 2, .dCountRight = 2},
            .dStirrupLegs = 3};
}

Beam BeamBySpacing()
{
    // With `nBySpace` set, the layers give a spacing where RectangularBeam gives a count. The
    // section is 500 high and 1000 wide.
    return {.strShape = L"SB",
            .dDim = {500, 1000},
            .dCentroidX = 500,
            .dCentroidY = 250,
            .nBySpace = 1,
            .arTopBar = {{.dSpacing = 300, .dDepth = 60}},
            .arBotBar = {{.dSpacing = 125, .dDepth = 60}}};
}

Beam TeeBeam()
{
    // Starts from the rectangle and keeps its height of 800, its layers and its second skin group,
    // so a change there shows here too.
    Beam beam = RectangularBeam();
    beam.strShape = L"T";
    beam.dDim[1] = 1200;
    beam.dDim[2] = 450;
    beam.dDim[3] = 150;
    beam.dCentroidX = 600;
    // Measured from the bottom. The flange of 1200 x 150 has its middle at 725 and the web of 450
    // x 650 at 325, so (180000 × 725 + 292500 × 325) / 472500 = 477. The value does not follow the
    // sizes by itself.
    beam.dCentroidY = 477;
    beam.sbSkin1 = {.nZone = Skin::WholeHeight, .dCountLeft = 3, .dCountRight = 3};
    beam.dStirrupLegs = 2;
    return beam;
}

/// A trapezoid 600 deep, about its centroid.
Beam GeneralBeam()
{
    // Outline and bars are measured from the centroid, which lies 325 above the bottom: 600 / 3 ×
    // (300 + 2 × 500) / (300 + 500). The corners therefore run from -325 to 275. Both rows of bars
    // lie 55 inside, at -270 and 220.
    return {.strShape = L"GEN",
            .dCentroidX = 250,
            .dCentroidY = 325,
            .dGenHeight = 600,
            .dGenWidth = 500,
            .arOuterPoly = {{{{-150, -325}, {150, -325}, {250, 275}, {-250, 275}}}},
            .arGenBar = {{-100, -270}, {-33, -270}, {33, -270}, {100, -270}, {185, 220}, {0, 220}, {-185, 220}}};
}

// Gives a drawing function with the choice of side bars fixed inside it. All beam samples share
// the other switches, so their pictures differ by the record and this choice.
auto WithSideBars(Drawer::SideBars sideBars)
{
    return [sideBars](const Canvas& canvas, const Beam& beam) {
        Drawer drawer;
        drawer.Set_Canvas(canvas.Settings());
        drawer.Draw_Section_Beam(canvas.dc, beam, true, true, true, true, true, true, Drawer::BothFaces, sideBars,
                                 Drawer::WithStirrup);
        // Comes after the drawing call, so that the drawer is handed over with its picture
        // complete.
        canvas.Keep(drawer);
    };
}

ZYRDRAW_SECT_CORBEL PlainCorbel()
{
    // The number of loads is stated apart from the list, so `nLoad` must match the two entries of
    // `arLoad`.
    return {.dB1 = 700,
            .dB2 = 150,
            .dH1 = 600,
            .dH2 = 250,
            .nLoad = 2,
            .arBar = {{.dCount = 5, .dDepth = 60}, {.dCount = 2, .dDepth = 220}, {.dCount = 2, .dDepth = 380}},
            .arLoad = {{300}, {550}}};
}

ZYRDRAW_SECT_CORBEL SteppedCorbel()
{
    // The plain corbel with two steps added. `nStep` must match the length of `arStep`, and
    // `bStep` is set along with them.
    ZYRDRAW_SECT_CORBEL corbel = PlainCorbel();
    corbel.bStep = true;
    corbel.nStep = 2;
    corbel.arStep = {{200, 60}, {250, 50}};
    return corbel;
}

// Takes the method to call as a parameter, because two entries of the drawer share this signature.
// The stepped corbel goes through both, so their pictures can be compared.
auto CorbelView(void (Drawer::*entry)(CDC*, const ZYRDRAW_SECT_CORBEL&, bool, bool, bool, bool, bool, bool, int))
{
    return [entry](const Canvas& canvas, ZYRDRAW_SECT_CORBEL& corbel) {
        Drawer drawer;
        drawer.Set_Canvas(canvas.Settings());
        (drawer.*entry)(canvas.dc, corbel, true, true, true, true, true, true, 0);
    };
}

/// An I girder 1800 deep. The outline starts at its lower-left corner; bars and tendons are measured from the centroid.
ZYRDRAW_SECT_PSC PrestressedGirder()
{
    // Two origins meet here: add (500, 930) to a bar or tendon to find it in the outline. The bar
    // at (-440, 810) is at (60, 1740), 60 from the left side and from the top; the lowest tendons
    // at -810 are 120 above the bottom. Moving the centroid without these lists would shift all of
    // them.
    return {.dCentroidX = 500,
            .dCentroidY = 930,
            .dGenHeight = 1800,
            .dGenWidth = 1000,
            .arOuterPoly = {{{{150, 0},
                              {850, 0},
                              {850, 220},
                              {600, 420},
                              {600, 1520},
                              {1000, 1650},
                              {1000, 1800},
                              {0, 1800},
                              {0, 1650},
                              {400, 1520},
                              {400, 420},
                              {150, 220}}}},
            .arBarPos = {{-440, 810}, {-150, 810}, {150, 810}, {440, 810}, {-290, -870}, {290, -870}},
            .arTendon = {{-180, -810}, {0, -810}, {180, -810}, {0, -660}, {0, -510}}};
}

void DrawGirder(const Canvas& canvas, ZYRDRAW_SECT_PSC& girder)
{
    Drawer drawer;
    drawer.Set_Canvas(canvas.Settings());
    drawer.Draw_Section_PSC_With_Diagram(canvas.dc, girder, 0, 0, true, true, true, false, true, true, true, true);
}

// Each sample calls its builder anew and so has a record of its own. The name given first is the
// group, shared with the column samples.
const Family kBeams("section", [](const Family& section) {
    section.Add("beam_side_bars", RectangularBeam(), WithSideBars(Drawer::SideBarColumns));
    section.Add("beam_skin_bars", RectangularBeam(), WithSideBars(Drawer::BothSkinBars));
    section.Add("beam_by_spacing", BeamBySpacing(), WithSideBars(Drawer::NoSideBars));
    section.Add("beam_tee", TeeBeam(), WithSideBars(Drawer::FirstSkinBars));
    section.Add("beam_general", GeneralBeam(), WithSideBars(Drawer::NoSideBars));

    section.Add("corbel_plain", PlainCorbel(), CorbelView(&Drawer::Draw_Section_Corbel));
    section.Add("corbel_stepped", SteppedCorbel(), CorbelView(&Drawer::Draw_Section_Corbel));
    section.Add("corbel_entry_bump", SteppedCorbel(), CorbelView(&Drawer::Draw_Corbel_EntryBump));

    section.Add("prestressed_girder", PrestressedGirder(), DrawGirder);
});

} // namespace
} // namespace zyr::samples
