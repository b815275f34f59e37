// Sections by shape code and by outline, with their dimensions, axes and check points. Lengths are millimetres.

#include "samples/catalogue.h"
#include "samples/regular_shapes.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include <algorithm>

namespace zyr::samples {
namespace {

// Values for drawKind. Section sets this one by default, and an adjustment can replace it with the
// other.
constexpr int kFiguresBeyondEnds = 11;
constexpr int kSymbolsBeyondEnds = 13;

ZYRDRAW_SECT Regular(int material, const wchar_t* shape, std::initializer_list<double> sizes, int option1 = 0,
                     int option2 = 0)
{
    // The material and both options are set in the record before Shaped adds the code and sizes.
    return Shaped(ZYRDRAW_SECT{.nType = material, .nOption1 = option1, .nOption2 = option2}, shape, sizes);
}

ZYRDRAW_SECT Steel(const wchar_t* shape, std::initializer_list<double> sizes, int option1 = 0, int option2 = 0)
{
    return Regular(ZYRDRAW_SECT::Steel, shape, sizes, option1, option2);
}

ZYRDRAW_SECT Concrete(const wchar_t* shape, std::initializer_list<double> sizes)
{
    return Regular(ZYRDRAW_SECT::Concrete, shape, sizes);
}

ZYRDRAW_SECT Angle()
{
    ZYRDRAW_SECT sect = Steel(L"L", {150, 100, 12, 12});
    // The distance is turned round to count from the opposite edge of the 150 leg: a point 100.5
    // from one edge is 49.5 from the other. Doing this twice would undo it.
    sect.dCentroidY = sect.dDim[0] - sect.dCentroidY; // it is drawn with its level leg below
    return sect;
}

ZYRDRAW_SECT LippedChannels(int count, int arrangement, double centroidX)
{
    // The sizes describe a single channel, so the centroid that goes with them does not fit a
    // group and is replaced by the caller's. For two channels back to back it is 65, the width of
    // one flange, which is the line where they meet.
    ZYRDRAW_SECT sect = Steel(L"CC", {150, 65, 3.2, 0, 20});
    sect.nCount = count;
    sect.nArrange = arrangement;
    sect.dCentroidX = centroidX;
    return sect;
}

/// About its centroid.
ZYRDRAW_SECT BoxGirder()
{
    // The outline runs from -2000 to 2000 and from -1050 to 750, so the centroid lies 2000 and
    // 1050 from the lower-left corner of its box and the height is 1800. The void, from -800 to
    // 500, leaves slabs 250 thick below and above. Moving the centroid means shifting both
    // polygons.
    return {.strShape = L"GEN",
            .dCentroidX = 2000,
            .dCentroidY = 1050,
            .dGenHeight = 1800,
            .dGenWidth = 4000,
            .arOuterPoly = {{{{-950, -1050},
                              {950, -1050},
                              {1200, 450},
                              {2000, 550},
                              {2000, 750},
                              {-2000, 750},
                              {-2000, 550},
                              {-1200, 450}}}},
            .arInnerPoly = {{{{-720, -800}, {720, -800}, {900, 350}, {650, 500}, {-650, 500}, {-900, 350}}}}};
}

/// A welded girder given by the centre lines of its plates.
ZYRDRAW_SECT PlateLines()
{
    // The points are paired by the indices in arLine: 0 and 1 are the top flange, 2 and 3 the web,
    // 4 and 5 the bottom flange. The steps from point 1 to 2 and from 3 to 4 are not plates, so
    // without the pairs the list would read as one odd outline.
    return {.nType = ZYRDRAW_SECT::Steel,
            .strShape = L"GEN",
            .dCentroidX = 200,
            .dCentroidY = 400,
            .dGenHeight = 800,
            .dGenWidth = 400,
            .arOuterPoly = {{{{-200, 400}, {200, 400}, {0, 400}, {0, -400}, {-200, -400}, {200, -400}}}},
            .arLine = {{0, 1}, {2, 3}, {4, 5}}};
}

ZYRDRAW_SECT Mullion()
{
    // Counted from the lower-left corner, with no centroid given, unlike the two sections above.
    // The void leaves walls 3 thick at the sides and bottom (18 - 15 and 3 - 0) and 5 at the top
    // (120 - 115), where the flange sticks out 15 on each side.
    return {.nType = ZYRDRAW_SECT::Steel,
            .strShape = L"GEN",
            .dGenHeight = 120,
            .dGenWidth = 80,
            .arOuterPoly = {{{{15, 0}, {65, 0}, {65, 115}, {80, 115}, {80, 120}, {0, 120}, {0, 115}, {15, 115}}}},
            .arInnerPoly = {{{{18, 3}, {62, 3}, {62, 115}, {18, 115}}}}};
}

/// Draws with the typical settings, as `adjust` changes them.
auto Section(void (*adjust)(CanvasSettings&) = [](CanvasSettings&) {})
{
    // The adjustment runs after the default dimension style, so it can replace it, and before
    // Set_Canvas, which passes the settings to the drawer; a later change to them would come too
    // late. The adjustment is a plain function pointer, so its lambda must capture nothing.
    return [adjust](const Canvas& canvas, const ZYRDRAW_SECT& sect) {
        CanvasSettings settings = canvas.Settings();
        settings.drawKind = kFiguresBeyondEnds;
        adjust(settings);
        CZyrDrawBase_SectDraw drawer;
        drawer.Set_Canvas(settings);
        drawer.SetCanvasColor(CanvasRole::Steel, RGB(176, 196, 222));
        drawer.Draw_Section(canvas.dc, sect, true, true, true, true, true);
        // Handed over only after the drawing is done.
        canvas.Keep(drawer);
    };
}

void AddShapeCodes(const Family& section)
{
    // Sizes are filled by position, so a zero holds the place of a size that is not given: in the
    // first H, two zeros stand where the unequal H has 400 and 28, which lets 16 land in the
    // seventh place. The numbers after a size list are the two options, such as 3 and 3 for the
    // stiffened box.
    const std::pair<const char*, ZYRDRAW_SECT> shapes[] = {
        {"h", Steel(L"H", {400, 200, 8, 13, 0, 0, 16})},
        {"h_unequal", Steel(L"H", {600, 250, 12, 20, 400, 28})},
        {"channel", Steel(L"C", {250, 90, 9, 13, 0, 0, 14})},
        {"angle", Angle()},
        {"tee", Steel(L"T", {200, 200, 8, 13})},
        {"trough", Steel(L"UP", {120, 200, 8, 10})},
        {"zed", Steel(L"Z", {200, 140, 6, 8})},
        {"double_angle", Steel(L"2L", {130, 130, 12, 12, 16})},
        {"double_channel", Steel(L"2C", {200, 80, 7.5, 11, 12})},
        {"lipped_channel", Steel(L"CC", {150, 65, 3.2, 0, 20})},
        {"lipped_back_to_back", LippedChannels(2, 1, 65)},
        {"lipped_three", LippedChannels(3, 2, 94)},
        {"lipped_four", LippedChannels(4, 2, 130)},
        {"inverted_tee", Steel(L"UDT", {300, 90, 140, 12, 20})},
        {"stiffened_box", Steel(L"BSTF", {1200, 1600, 28, 22, 380, 180, 20, 290, 160, 16}, 3, 3)},
        {"stiffened_pipe", Steel(L"PSTF", {1200, 25, 150, 18}, 8)},
        {"u_rib", Steel(L"URIB", {240, 320, 213, 8, 40})},
        {"box", Steel(L"B", {500, 400, 16, 22, 340, 28})},
        {"pipe", Steel(L"P", {406.4, 16})},
        {"rectangle", Concrete(L"SB", {700, 400})},
        {"round", Concrete(L"SR", {800})},
        {"octagon", Concrete(L"SOCT", {1200, 1600, 350, 300})},
        {"hollow_octagon", Concrete(L"OCT", {1800, 2400, 500, 450, 300})},
        {"track", Concrete(L"STRK", {1200, 2400})},
        {"hollow_track", Concrete(L"TRK", {2000, 3600, 350})},
        {"half_track", Concrete(L"HTRK", {1200, 1800})},
        {"octagonal_core", Concrete(L"ROCT", {2000, 3000, 300, 250, 400, 350})},
    };
    for (const auto& [name, sect] : shapes)
        section.Add(std::string("shape_") + name, sect, Section());
}

void AddDimensionStyles(const Family& section)
{
    // Both samples use one girder, so their pictures differ by the settings alone.
    const ZYRDRAW_SECT girder = Steel(L"H", {600, 250, 12, 20, 400, 28});
    section.Add("shape_symbols", girder, Section([](CanvasSettings& canvas) { canvas.drawKind = kSymbolsBeyondEnds; }));
    section.Add("shape_overall_in_metres", girder, Section([](CanvasSettings& canvas) {
                    canvas.dimLevel = 2;
                    canvas.dimLenUnit = 2;
                }));
}

void AddAxesAndCheckPoints(const Family& section)
{
    ZYRDRAW_SECT beam = Steel(L"H", {400, 200, 8, 13});
    // Points count from the middle of the section: the corners are at 100 and 200, and 187 is the
    // underside of the top flange, 200 - 13. The last point repeats the second, so two of them
    // fall on the same corner.
    beam.arChkPoint = {{-100, 200}, {100, 200}, {100, -200}, {-100, -200}, {0, 187}, {100, 200}};
    section.Add("check_points", beam, Section());
    section.Add("axes_arrows_and_label", Concrete(L"HTRK", {1200, 1800}), Section([](CanvasSettings& canvas) {
                    canvas.axisMode = SectionAndPrincipalAxes;
                    canvas.axisStyle = AxisArrowsAtCentroid;
                    canvas.axisLabel = L"P1";
                    canvas.textAnchor = TextAnchor::RightTop;
                }));
    // Needs no section, so it bypasses Section and its settings and sets up a drawer of its own.
    section.Add("axes_alone", [](const Canvas& canvas) {
        CZyrDrawBase_SectDraw drawer;
        drawer.Set_Canvas(canvas.Settings());
        drawer.Draw_AxisYZOnly(canvas.dc);
    });
}

void AddGeneralSections(const Family& section)
{
    section.Add("general_box_girder", BoxGirder(), Section());
    // The plates are given as lines without a thickness, so the pen width decides how heavy they
    // look.
    section.Add("general_plate_lines", PlateLines(), Section([](CanvasSettings& canvas) { canvas.penWidth = 4; }));
    section.Add("general_aluminium", Mullion(), [](const Canvas& canvas, const ZYRDRAW_SECT& sect) {
        CZyrDrawBase_SectDraw drawer;
        drawer.Set_Canvas(canvas.Settings());
        // The record's type is steel, so the colour is exchanged before drawing to show aluminium
        // instead.
        drawer.ReplaceSteelColorForAluminum(RGB(200, 205, 210));
        drawer.Draw_Section_AluGen(canvas.dc, sect);
    });
}

// Brings the four groups into the section family; a group that is not called here is not shown.
const Family kShapes("section", [](const Family& section) {
    AddShapeCodes(section);
    AddDimensionStyles(section);
    AddAxesAndCheckPoints(section);
    AddGeneralSections(section);
});

} // namespace
} // namespace zyr::samples
