// Several beam sections side by side. Lengths are millimetres.

#include "samples/catalogue.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

namespace zyr::samples {
namespace {

using Drawer = CZyrDrawBase_SectDraw;

// Wider than it is high, because the sections stand in a row.
constexpr CSize kStripSize{1100, 500};

// The arrays run in parallel: names[i] belongs to sections[i]. They are passed to the drawer
// separately, so they must have the same length.
template <class Section>
struct List {
    CArray<CString> names;
    CArray<Section> sections;
};

template <class Section>
Section Rectangle(double width, double height, double topBars, double bottomBars)
{
    // The arguments give the width first but dDim holds the height first, so 300 by 600 becomes
    // {600, 300} with its centroid at 150 across and 300 up. It works for any record that has
    // these fields in this order, as designated initialisers require.
    return {.strShape = L"SB",
            .dDim = {height, width},
            .dCentroidX = width / 2,
            .dCentroidY = height / 2,
            .arTopBar = {{.dCount = topBars, .dDepth = 60}},
            .arBotBar = {{.dCount = bottomBars, .dDepth = 60}},
            .dSideCover = 60,
            .dStirrupLegs = 2};
}

/// A beam under a slab 150 thick.
ZYRDRAW_SECT_BEAM FloorBeam(double topBars, double bottomBars)
{
    // Starts as a rectangle 1600 by 700; the code and two more sizes then make it a tee. The
    // horizontal centroid of 800 still holds, as the tee is symmetric.
    ZYRDRAW_SECT_BEAM beam = Rectangle<ZYRDRAW_SECT_BEAM>(1600, 700, topBars, bottomBars);
    beam.strShape = L"T";
    beam.dDim[2] = 400;
    beam.dDim[3] = 150;
    // Measured from the bottom: the flange of 1600 by 150 is centred at 625 and the web of 400 by
    // 550 at 275, so (240000 * 625 + 220000 * 275) / 460000 is about 458. It has to be worked out
    // again if a size changes.
    beam.dCentroidY = 458;
    return beam;
}

auto BeamList(bool narrowFlange, bool turn)
{
    return [=](const Canvas& canvas, const List<ZYRDRAW_SECT_BEAM>& list) {
        CanvasSettings settings = canvas.Settings();
        // Turned sections are drawn with their axes, upright ones without. The flag also switches
        // off one of the list's own options below.
        settings.axisMode = turn ? SectionAxes : NoAxes;
        settings.drawKind = 11;
        Drawer drawer;
        drawer.Set_Canvas(settings);
        drawer.SetCanvasColor(CanvasRole::SecondFaint, RGB(90, 90, 90));
        drawer.Draw_Section_BeamList(canvas.dc, list.names, list.sections, true, true, true, !turn, true, true,
                                     Drawer::BothFaces, Drawer::NoSideBars, Drawer::WithStirrup, narrowFlange, turn);
    };
}

List<ZYRDRAW_SECT_CBSF> CbsfSections()
{
    const auto rectangle = Rectangle<ZYRDRAW_SECT_CBSF>(400, 700, 3, 4);
    auto tee = Rectangle<ZYRDRAW_SECT_CBSF>(700, 700, 3, 4);
    tee.strShape = L"T";
    tee.dDim[2] = 400;
    tee.dDim[3] = tee.dLineHeight = 250;
    tee.dDim[4] = 150;
    // Copied once the tee is complete, so it takes over all its sizes; only the code and the line
    // height differ.
    auto angle = tee;
    angle.strShape = L"L";
    angle.dLineHeight = 190;
    return {{L"CB1", L"CB2", L"CB3"}, {rectangle, tee, angle}};
}

const Family kLists("section", [](const Family& section) {
    using Beams = List<ZYRDRAW_SECT_BEAM>;
    // A short name for the function; width comes before height in its calls.
    constexpr auto beam = Rectangle<ZYRDRAW_SECT_BEAM>;
    section.Add("list_beams",
                Beams{{L"G1", L"G2", L"B1"}, {beam(300, 600, 3, 3), beam(400, 800, 5, 4), beam(250, 500, 2, 3)}},
                BeamList(false, false), kStripSize);
    // Both ends have five bars above and three below, while the middle has two above and five
    // below.
    section.Add("list_tee_beams",
                Beams{{L"END I", L"MID", L"END J"}, {FloorBeam(5, 3), FloorBeam(2, 5), FloorBeam(5, 3)}},
                BeamList(true, false), kStripSize);
    section.Add("list_turned", Beams{{L"TOP", L"BOTTOM"}, {beam(400, 600, 4, 3), beam(400, 600, 3, 5)}},
                BeamList(false, true), kStripSize);
    section.Add(
        "list_cbsf", CbsfSections(),
        [](const Canvas& canvas, const List<ZYRDRAW_SECT_CBSF>& list) {
            // Written out because BeamList calls the beam entry point, which takes other arguments
            // and another record type.
            Drawer drawer;
            drawer.Set_Canvas(canvas.Settings());
            drawer.SetCanvasColor(CanvasRole::SecondFaint, RGB(90, 90, 90));
            drawer.Draw_Section_CbsfList(canvas.dc, list.names, list.sections, true, true, true, false, true, true,
                                         Drawer::BothFaces, 0, Drawer::WithStirrup);
        },
        kStripSize);
});

} // namespace
} // namespace zyr::samples
