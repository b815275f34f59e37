// Sections of steel members and of composite columns. Lengths are millimetres.

#include "samples/catalogue.h"
#include "samples/regular_shapes.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/steel/zyrdrawbase_beamcolumndraw.h"
#include "zyrdrawbase/members/steel/zyrdrawbase_cftcolumndraw.h"
#include "zyrdrawbase/members/steel/zyrdrawbase_srccolumndraw.h"

#include <algorithm>

namespace zyr::samples {
namespace {

// Marks the record as steel and leaves the code and sizes to Shaped. The bare members, the filled
// tubes and the steel cores of the encased columns all start here. Each kind then has its own draw
// function, which makes a drawer, gives it the canvas settings and calls one entry point.
ZYRDRAW_SECT Shape(const CString& code, std::initializer_list<double> sizes)
{
    return Shaped(ZYRDRAW_SECT{.nType = ZYRDRAW_SECT::Steel}, code, sizes);
}

// The zero among the sizes holds a place, so that the lip of 20 arrives at index 4.
ZYRDRAW_SECT LippedChannels(int count, int arrangement)
{
    ZYRDRAW_SECT sect = Shape(L"CC", {150, 65, 3.2, 0, 20});
    sect.nCount = count;
    sect.nArrange = arrangement;
    // Several channels get a centroid at half the flange width, 65 / 2 = 32.5. A single one keeps
    // what Shape gave it.
    if (count > 1)
        sect.dCentroidX = sect.dDim[1] / 2;
    return sect;
}

ZYRDRAW_SECT CheckedBeam()
{
    ZYRDRAW_SECT sect = Shape(L"H", {400, 200, 8, 13, 0, 0, 16});
    // The corners of the section, at half its width and half its depth: 100 and 200. The fifth
    // point repeats the second, so the drawer also meets a duplicate.
    sect.arChkPoint = {{-100, 200}, {100, 200}, {100, -200}, {-100, -200}, {100, 200}};
    return sect;
}

// A section with the options that vary between samples. The table below fills it by position as
// well as by name, so a field that is moved or inserted would change the meaning of the rows
// filled by position.
struct Member {
    ZYRDRAW_SECT sect;
    int drawKind = 11;
    int axisMode = SectionAxes;
    bool dimensions = true;
    bool fill = true;
    double angle = 0;
};

// The options take two ways: the draw kind and axis mode go through the settings, and so must be
// in place before Set_Canvas, while the rest are arguments of the call.
void DrawMember(const Canvas& canvas, const Member& member)
{
    CanvasSettings settings = canvas.Settings();
    settings.drawKind = member.drawKind;
    settings.axisMode = member.axisMode;
    CZyrDrawBase_BeamColumnDraw drawer;
    drawer.Set_Canvas(settings);
    drawer.Draw_Section(canvas.dc, member.sect, true, member.dimensions, member.fill, true, true, true, member.angle);
}

void DrawFilledTube(const Canvas& canvas, const ZYRDRAW_SECT& sect)
{
    CZyrDrawBase_CFTColumnDraw drawer;
    drawer.Set_Canvas(canvas.Settings());
    drawer.Draw_Section_CFTColumn(canvas.dc, sect, true, true, true, false);
}

ZYRDRAW_SECT_STUDBOLT Studs(int count)
{
    return {count, L"M19", 19, 32, 10, 80, 200};
}

/// 800 square, with three bars of 25 in each corner.
ZYRDRAW_SECT_COLUMN SquareEncasement()
{
    // The depth of 65 fixes where the bars go: 800 / 2 - 65 = 335 from the centre.
    ZYRDRAW_SECT_COLUMN sect{
        .strShape = L"SB", .dValue1 = 25, .dValue2 = 10, .dDim = {800, 800}, .arMainBar = {{.dDepth = 65}}};
    // The signs mirror one group of three bars into the four corners, twelve bars in all. For x =
    // -1 and y = 1 they are at (-335, 335), (-255, 335) and (-335, 255): the corner bar and a
    // neighbour 80 away along each side.
    for (const double x : {-1, 1}) {
        for (const double y : {-1, 1})
            sect.arGenBar.Append({{335 * x, 335 * y}, {255 * x, 335 * y}, {335 * x, 255 * y}});
    }
    return sect;
}

ZYRDRAW_SECT_COLUMN RoundEncasement()
{
    // The same rule as for the square: 850 / 2 - 65 = 360, the radius used in the loop. A new
    // diameter or depth needs a new radius.
    ZYRDRAW_SECT_COLUMN sect{
        .strShape = L"SR", .dValue1 = 25, .dValue2 = 10, .dDim = {850}, .arMainBar = {{.dDepth = 65}}};
    // The angles run from 15 to 345 in steps of 30, so the bars are evenly spread and none falls
    // on an axis or on another bar.
    for (int i = 0; i < 12; ++i) {
        const T_ZYR_POINT bar = Rotated({360, 0}, 15 + 30 * i);
        sect.arGenBar.Add({bar.x, bar.y});
    }
    return sect;
}

void DrawEncased(const Canvas& canvas, const ZYRDRAW_SECT_SRCCOLUMN& column)
{
    CZyrDrawBase_SRCColumnDraw drawer;
    drawer.Set_Canvas(canvas.Settings());
    drawer.Draw_Section_SRCColumn(canvas.dc, column, true, true, true);
}

const Family kSections("steel", [](const Family& steel) {
    constexpr int kDistances = CZyrDrawBase_BeamColumnDraw::kCentroidDistances;
    // Rows that keep to the order of the fields are filled by position: {shape, 13, kDistances}
    // sets the draw kind and axis mode. Rows that skip fields name them, since one list cannot mix
    // both ways.
    const std::pair<const char*, Member> members[] = {
        {"h", {Shape(L"H", {400, 200, 8, 13, 0, 0, 16})}},
        {"h_unequal_symbols", {Shape(L"H", {600, 250, 12, 20, 350, 28}), 13, kDistances}},
        {"h_check_points", {.sect = CheckedBeam(), .dimensions = false, .fill = false}},
        {"channel", {Shape(L"C", {250, 90, 9, 13, 0, 0, 14}), 11, kDistances}},
        {"channel_turned_left", {.sect = Shape(L"C", {250, 90, 9, 13, 0, 0, 14}), .axisMode = NoAxes, .angle = 90}},
        {"channel_turned_right", {.sect = Shape(L"C", {250, 90, 9, 13, 0, 0, 14}), .axisMode = NoAxes, .angle = -90}},
        {"angle", {Shape(L"L", {150, 100, 12, 12}), 14}},
        {"tee", {Shape(L"T", {200, 200, 8, 13})}},
        {"box", {Shape(L"B", {400, 300, 12, 16})}},
        {"pipe", {Shape(L"P", {318.5, 9})}},
        {"round_bar", {Shape(L"SR", {60}), 2}},
        {"flat_bar", {Shape(L"SB", {150, 50}), 1}},
        {"double_angle", {Shape(L"2L", {100, 100, 10, 10, 12}), 11, NoAxes}},
        {"double_channel", {Shape(L"2C", {250, 90, 9, 13, 16}), 11, NoAxes}},
        {"lipped_channel", {LippedChannels(1, 0)}},
        {"lipped_channels_back_to_back", {LippedChannels(2, 1), 11, NoAxes}},
        {"lipped_channels_boxed", {LippedChannels(2, 2), 11, NoAxes}},
    };
    // The names are plain character pointers, so the prefix has to be a std::string for the + to
    // join them.
    for (const auto& [name, member] : members)
        steel.Add(std::string("section_") + name, member, DrawMember);
    // No record belongs to this sample, so its callable takes the canvas alone and the text comes
    // in through the settings.
    steel.Add("section_label_alone", [](const Canvas& canvas) {
        CanvasSettings settings = canvas.Settings();
        settings.axisLabel = L"No section chosen";
        CZyrDrawBase_BeamColumnDraw drawer;
        drawer.Set_Canvas(settings);
        drawer.Draw_AxisYZOnly(canvas.dc);
    });

    steel.Add("cft_box", Shape(L"B", {500, 400, 16, 19}), DrawFilledTube);
    steel.Add("cft_pipe", Shape(L"P", {508, 12}), DrawFilledTube);

    using Encased = ZYRDRAW_SECT_SRCCOLUMN;
    // The order is steel core, concrete with its bars, then two sets of studs.
    steel.Add("src_h", Encased{Shape(L"H", {440, 300, 11, 18, 0, 0, 24}), SquareEncasement(), Studs(2), Studs(2)},
              DrawEncased);
    steel.Add("src_box", Encased{Shape(L"B", {400, 400, 16, 16}), SquareEncasement(), Studs(2), Studs(2)}, DrawEncased);
    // A pipe has one set of studs, so the second is left empty to reach the flag behind it.
    steel.Add("src_pipe", Encased{Shape(L"P", {406.4, 12}), RoundEncasement(), Studs(5), {}, true}, DrawEncased);
});

} // namespace
} // namespace zyr::samples
