// Reinforced-concrete columns in the section drawer. Lengths are millimetres.

#include "samples/catalogue.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include <algorithm>

namespace zyr::samples {
namespace {

using Drawer = CZyrDrawBase_SectDraw;
using Column = ZYRDRAW_SECT_COLUMN;

/// With its centroid in the middle; sizes start with the height and the width.
Column SymmetricColumn(const wchar_t* shape, std::initializer_list<double> sizes, CArray<ZYRDRAW_MBAR_COLUMN> layers)
{
    Column column{.strShape = shape, .arMainBar = std::move(layers)};
    // Nothing checks the length of the list against the array, so it must not hold more sizes than
    // `dDim` has room for.
    std::ranges::copy(sizes, column.dDim);
    // The width is the second size and the height the first, hence the crossed indices.
    column.dCentroidX = column.dDim[1] / 2;
    column.dCentroidY = column.dDim[0] / 2;
    return column;
}

// A round shape has a diameter and a wall where the others have a height and a width. A wall of 0
// is passed for the solid one.
Column RoundColumn(const wchar_t* shape, double diameter, double wall, CArray<ZYRDRAW_MBAR_COLUMN> layers)
{
    Column column = SymmetricColumn(shape, {diameter, wall}, std::move(layers));
    // SymmetricColumn has just taken half the wall for x: 150 for the pipe of 1500 with a wall of
    // 300. Half the diameter, 750, is right; y already came from the diameter.
    column.dCentroidX = diameter / 2;
    return column;
}

Column HalfTrackColumn()
{
    Column column = SymmetricColumn(L"HTRK", {1000, 1500}, {{6, 7, 4, 80}});
    // One end is round and the other flat, so the centroid is not at the middle of the width,
    // which SymmetricColumn would put at 750. The height is symmetric, and its 500 stands.
    column.dCentroidX = 699;
    return column;
}

// Corners about the origin, from the lower left and counter-clockwise with y up. The width comes
// first here, while the sizes of a column start with the height.
ZYRDRAW_GSEC_POLYGON Rectangle(double width, double height)
{
    return {{{-width / 2, -height / 2}, {width / 2, -height / 2}, {width / 2, height / 2}, {-width / 2, height / 2}}};
}

Column ColumnWithCore()
{
    Column column = SymmetricColumn(L"B", {1600, 2000, 350, 350}, {{12, 8, 0, 80}, {10, 6, 0, 270}});
    // The core keeps 55 inside every face of the wall. Outside, 2000 x 1600 becomes 1890 x 1490.
    // The hole is 1300 x 900 after walls of 350, and grows to 1410 x 1010.
    column.arCorePoly = {Rectangle(1890, 1490)};
    column.arCoreInnerPoly = {Rectangle(1410, 1010)};
    return column;
}

/// A corner column with two legs 800 long and 300 thick.
ZYRDRAW_SECT_GENCOLUMN CornerColumn()
{
    // Each tie has its own number and then the two bars it joins, counted from one in `arBar`: {1,
    // 2, 9} runs from (250, 50) to (250, 750). Inserting a bar shifts the numbers after it. The
    // centroid is (240000 × 150 + 150000 × 550) / 390000 = 304 both ways, by symmetry.
    return {.arTieBar = {{1, 2, 9}, {2, 3, 6}, {3, 12, 7}, {4, 11, 8}},
            .arOutline = {{0, 0}, {800, 0}, {800, 300}, {300, 300}, {300, 800}, {0, 800}},
            .arBar = {{50, 50},
                      {250, 50},
                      {500, 50},
                      {750, 50},
                      {750, 250},
                      {500, 250},
                      {250, 250},
                      {250, 500},
                      {250, 750},
                      {50, 750},
                      {50, 500},
                      {50, 250}},
            .dHoopOffset = 42,
            .dCentroidX = 304,
            .dCentroidY = 304};
}

Column GeneralColumn()
{
    const ZYRDRAW_SECT_GENCOLUMN corner = CornerColumn();
    ZYRDRAW_GSEC_POLYGON outline{corner.arOutline};
    // The outline has to be about the centroid, so (0, 0) becomes (-304, -304) and (800, 0)
    // becomes (496, -304). The bars are passed on as measured from the corner, and `nGenBarShift`
    // is set with them; GeneralBeam, whose bars are already about the centroid, leaves it alone.
    for (ZYRDRAW_GSEC_VERTEX& vertex : outline.arVertex)
        vertex = {vertex.x - corner.dCentroidX, vertex.y - corner.dCentroidY};
    return {.strShape = L"GEN",
            .dCentroidX = corner.dCentroidX,
            .dCentroidY = corner.dCentroidY,
            .dGenHeight = 800,
            .dGenWidth = 800,
            .arOuterPoly = {outline},
            .nGenBarShift = 1,
            .arGenBar = corner.arBar};
}

// The zones travel in the canvas settings and not in the drawing call, so they must be in place
// before Set_Canvas.
auto WithZones(Drawer::BarZones zones)
{
    return [zones](const Canvas& canvas, const Column& column) {
        CanvasSettings settings = canvas.Settings();
        settings.rebarPosiMode = zones;
        Drawer drawer;
        drawer.Set_Canvas(settings);
        drawer.SetCanvasColor(CanvasRole::SecondBar, RGB(0, 0, 160));
        drawer.SetCanvasColor(CanvasRole::Faint, RGB(90, 90, 90));
        drawer.Draw_Section_Column(canvas.dc, column, 0, true, true, true, true, true, true, true);
        canvas.Keep(drawer);
    };
}

void DrawWithTies(const Canvas& canvas, const Column& column)
{
    Drawer drawer;
    drawer.Set_Canvas(canvas.Settings());
    drawer.Draw_Section_Column4Tavik(canvas.dc, column, 0, true, true, false, true, true, true, true);
}

// One flag switches several things together: the size of the marks, the two switches for numbers
// and the last two arguments, which are -1 in the plain picture.
auto WithNumbers(bool isNumbered)
{
    return [isNumbered](const Canvas& canvas, ZYRDRAW_SECT_GENCOLUMN& column) {
        CanvasSettings settings = canvas.Settings();
        settings.axisMode = NoAxes;
        settings.barMarkSize = 6;
        if (isNumbered)
            settings.markSize = 14; // sets the numbers clear of their rings
        Drawer drawer;
        drawer.Set_Canvas(settings);
        drawer.Draw_Section_GenColumn4Tavik(canvas.dc, column, 0, true, true, true, true, true, true, true, false,
                                            isNumbered, isNumbered, -1, isNumbered ? 3 : -1, isNumbered ? 1 : -1);
    };
}

const Family kColumns("section", [](const Family& section) {
    // Two samples below pick shapes by position, 0 for the rectangle and 2 for the round one, so
    // add new shapes at the end. In the hollow shapes the second layer mirrors the first from the
    // inner face: in the box, 270 in a wall of 350 leaves 80, and in the pipe, 230 in a wall of
    // 300 leaves 70.
    const std::pair<std::string, Column> shapes[] = {
        {"rectangular", SymmetricColumn(L"SB", {600, 800}, {{6, 3, 0, 60}})},
        {"box", SymmetricColumn(L"B", {1600, 2000, 350, 350}, {{12, 8, 0, 80}, {10, 6, 0, 270}})},
        {"round", RoundColumn(L"SR", 800, 0, {{16, 0, 0, 65}})},
        {"pipe", RoundColumn(L"P", 1500, 300, {{32, 0, 0, 70}, {24, 0, 0, 230}})},
        {"octagonal", SymmetricColumn(L"SOCT", {1000, 1200, 300, 300}, {{5, 2, 4, 70}})},
        {"octagonal_hollow", SymmetricColumn(L"OCT", {2000, 2400, 550, 550, 300}, {{9, 4, 6, 80}, {8, 3, 5, 220}})},
        {"track", SymmetricColumn(L"STRK", {1000, 2000}, {{7, 7, 0, 80}})},
        {"track_hollow", SymmetricColumn(L"TRK", {1600, 3000, 300}, {{9, 11, 0, 80}, {9, 9, 0, 220}})},
        {"half_track", HalfTrackColumn()},
    };
    // Each shape is drawn twice, without zones and with filled ones, so a new entry brings two
    // samples.
    for (const auto& [name, column] : shapes) {
        section.Add("column_" + name, column, WithZones(Drawer::NoBarZones));
        section.Add("column_zones_" + name, column, WithZones(Drawer::FilledBarZones));
    }
    section.Add("column_zones_dotted", shapes[0].second, WithZones(Drawer::DottedBarZones));
    section.Add("column_core", ColumnWithCore(), WithZones(Drawer::NoBarZones));
    section.Add("column_general", GeneralColumn(), WithZones(Drawer::NoBarZones));

    section.Add("column_ties_alternate", SymmetricColumn(L"SB", {700, 900, 150, 130, 145}, {{5, 5, 0, 60}}),
                DrawWithTies);
    section.Add("column_ties_all", SymmetricColumn(L"SB", {700, 900, 150, 195, 193}, {{4, 3, 0, 60}}), DrawWithTies);
    section.Add("column_ties_round", shapes[2].second, DrawWithTies);
    section.Add("column_ties_general", CornerColumn(), WithNumbers(false));
    section.Add("column_ties_general_numbered", CornerColumn(), WithNumbers(true));
});

} // namespace
} // namespace zyr::samples
