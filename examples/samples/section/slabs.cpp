// Walls, plates and footings in the section drawer. Lengths are millimetres.

#include "samples/catalogue.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

namespace zyr::samples {
namespace {

using Drawer = CZyrDrawBase_SectDraw;
using Wall = ZYRDRAW_SECT_WALL;
using Footing = ZYRDRAW_FOUND_SHAPE;

/// Calls an entry point with its six switches on, for both faces.
template <class Entry, class... More>
auto Everything(Entry entry, More... more)
{
    // Captures by copy, because the returned callable runs after this function has ended. The
    // record comes in as auto&, so its constness follows the caller and entry points taking either
    // kind of reference fit. Whatever is given in more follows the face argument, as the extra
    // true of plate_strip does.
    return [=](const Canvas& canvas, auto& record) {
        // A new drawer for each call, so no setting carries over from one sample to the next.
        Drawer drawer;
        drawer.Set_Canvas(canvas.Settings());
        (drawer.*entry)(canvas.dc, record, true, true, true, true, true, true, Drawer::BothFaces, more...);
    };
}

/// Without axes, which would be repeated for every pile that is not round.
template <class Entry>
auto FootingView(Entry entry)
{
    return [entry](const Canvas& canvas, const Footing& footing) {
        // A local set of settings, because the axis mode has to differ from what the canvas
        // supplies.
        CanvasSettings settings = canvas.Settings();
        // Has to come before Set_Canvas, the one place where these settings reach the drawer.
        settings.axisMode = NoAxes;
        Drawer drawer;
        drawer.Set_Canvas(settings);
        (drawer.*entry)(canvas.dc, footing, true, false, true, false, true, false, 0);
    };
}

/// For the entry points that keep no room for their dimensions.
template <class Draw>
auto WithinBorder(Draw draw)
{
    // The canvas comes by value here, unlike in the other views, since its rectangle is changed
    // before the wrapped draw sees it.
    return [=](Canvas canvas, auto& record) {
        // Each side moves inwards, so the width loses 180 and the height 140: 800 by 600 would
        // leave 620 by 460.
        canvas.rect.DeflateRect(90, 70);
        // The wrapped callables ask this canvas for its settings themselves, so the shrinking has
        // to be done by now.
        draw(canvas, record);
    };
}

// The curved-wall entry points take just the device context and the wall, without switches or
// faces, so Everything cannot call them.
auto CurvedWallView(void (Drawer::*entry)(CDC*, const ZYRDRAW_SECT_CURVEWALL&))
{
    return WithinBorder([entry](const Canvas& canvas, const ZYRDRAW_SECT_CURVEWALL& wall) {
        Drawer drawer;
        drawer.Set_Canvas(canvas.Settings());
        (drawer.*entry)(canvas.dc, wall);
    });
}

// Bars are given by count here, seven in each face, while WallStrip gives them by spacing and sets
// no width dB.
Wall WallPier()
{
    return {.strShape = L"SB",
            .dH = 300,
            .dB = 1500,
            .arTopBar = {{.dCount = 7, .dDepth = 50}},
            .arBotBar = {{.dCount = 7, .dDepth = 50}}};
}

Wall WallStrip()
{
    return {.bUnitWidth = true,
            .dH = 300,
            .dAddH = 100,
            .nBySpace = 1,
            .arTopBar = {{.dSpacing = 150, .dDepth = 60}},
            .arBotBar = {{.dSpacing = 250, .dDepth = 60}}};
}

// The layer type is the one thing that varies. The bottom bars carry both a spacing and a count,
// eight at 125, while the top bars have a spacing alone.
Wall WallEnd(Wall::LayerType layers)
{
    return {.dH = 250,
            .dSize = {40, 50},
            .nLayerType = layers,
            .arTopBar = {{.dSpacing = 300}},
            .arBotBar = {{.dSpacing = 125, .dCount = 8}}};
}

ZYRDRAW_SECT_PLATE FloorPlate()
{
    return {.dT = 250, .arTopBar = {{.dCount = 5, .dDepth = 40}}, .arBotBar = {{.dCount = 8, .dDepth = 40}}};
}

ZYRDRAW_SECT_FOUND FootingSection(bool isStrip)
{
    // The centroid is half of dB and half of dH (2400 / 2 = 1200, 700 / 2 = 350) and has to change
    // with them. The counts are written as doubles because a choice made at run time is no
    // constant, and an int from it would be a narrowing conversion inside the braces.
    return {.strShape = L"SB",
            .bUnitWidth = isStrip,
            .dH = 700,
            .dB = 2400,
            .dCentroidX = 1200,
            .dCentroidY = 350,
            .arTopBar = {{.dCount = isStrip ? 4.0 : 8.0, .dDepth = 80}},
            .arBotBar = {{.dCount = isStrip ? 8.0 : 15.0, .dDepth = 100}}};
}

// Each pile gets two side lengths and a diameter, so the same cap serves round, rectangular and
// track piles. The positions divide the length of 5400 evenly: 900 from either end and 1800
// between piles.
Footing PileCap(Footing::PileShape piles)
{
    Footing cap{.dWidth = 1800, .dLength = 5400, .nPileShape = piles};
    for (const double position : {900, 2700, 4500})
        cap.arPile.Add({.dSize1 = 900, .dSize2 = 600, .dDiameter = 800, .dPos = position});
    cap.dMarkOffset = 50;
    cap.arMarkRow = {1, 2};
    // One list of spaces for each entry of arMarkRow, so the two arrays keep the same length. The
    // magnitudes follow the pile positions: 900 is the first of them and 1800 the step to the
    // next.
    cap.arMarkSpace = {{-900}, {-1800, -1800}};
    return cap;
}

const Family kSlabs("section", [](const Family& section) {
    section.Add("wall_whole", WallPier(), Everything(&Drawer::Draw_Section_Wall));
    section.Add("wall_strip", WallStrip(), Everything(&Drawer::Draw_Section_Wall));
    section.Add("wall_end", WallEnd(Wall::TwoLayers), Everything(&Drawer::Draw_Section_Wall4Tavik));
    // Two wrappers in a row: WithinBorder shrinks the canvas, then the callable from Everything
    // sets up the drawer and draws.
    section.Add("wall_end_report", WallEnd(Wall::OneLayer),
                WithinBorder(Everything(&Drawer::Draw_Section_Wall_QReport)));
    section.Add("wall_curved", ZYRDRAW_SECT_CURVEWALL{300, 50, 200},
                CurvedWallView(&Drawer::Draw_Section_CurveWall4Tavik));
    section.Add("wall_curved_report", ZYRDRAW_SECT_CURVEWALL{450, 60, 250},
                CurvedWallView(&Drawer::Draw_Section_CurveWall_QReport));
    // The last true is no seventh switch; it travels through more and lands behind the faces.
    section.Add("plate_strip", FloorPlate(), Everything(&Drawer::Draw_Section_Rcpl, true));

    section.Add("footing_whole", FootingSection(false), Everything(&Drawer::Draw_Section_Found));
    section.Add("footing_strip", FootingSection(true), Everything(&Drawer::Draw_Section_Found));
    section.Add("footing_top", PileCap(Footing::RoundPiles), FootingView(&Drawer::Draw_Section_FoundShape_OnTop));
    section.Add("footing_top_track_piles", PileCap(Footing::TrackPiles),
                FootingView(&Drawer::Draw_Section_FoundShape_OnTop));
    section.Add("footing_side", PileCap(Footing::RoundPiles), FootingView(&Drawer::Draw_Section_FoundShape_OnSide));
    section.Add("footing_piles", PileCap(Footing::RectangularPiles), FootingView(&Drawer::Draw_Section_PileArray));
});

} // namespace
} // namespace zyr::samples
