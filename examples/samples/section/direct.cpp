// Shapes and members as the direct section painter shows them. Lengths are millimetres.

#include "graphics/dc.h"
#include "samples/catalogue.h"
#include "samples/regular_shapes.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/section/zyrdrawbase_sectionfunc.h"

#include <algorithm>

namespace zyr::samples {
namespace {

using Painter = CZyrDrawBase_SectionFunc;
using Sizes = std::initializer_list<double>;

// Goes to the painter as two of its three last settings; the third is kMetres.
constexpr int kMillimetres = 0;
constexpr int kMetres = 2;
// Goes into the nBySpace field of footings and walls, and into the second field of a plate, which
// is filled by position.
constexpr int kBySpacing = 1;

/// Calls `paint(painter, dc, record)` with a painter on the sample's canvas.
template <class Paint>
auto Direct(Paint paint, int axisMode = SectionAxes)
{
    // Both the callable and the axis mode are copied into the lambda, which outlives this call.
    // The canvas has to be set before painting, since the painter is new and knows nothing of the
    // sample's rectangle.
    return [paint, axisMode](const Canvas& canvas, const auto& record) {
        Painter painter;
        painter.Set_Canvas(canvas.rect, canvas.metafile, axisMode, 0, 16, 10, kMillimetres, kMillimetres, kMetres);
        // GDI otherwise fills the cell behind each text with the background colour, which would
        // blot out lines and fills under the figures.
        canvas.dc->SetBkMode(TRANSPARENT);
        paint(painter, canvas.dc, record);
    };
}

/// For an entry point that takes the record and the six switches.
template <class Record>
auto Member(void (Painter::*entry)(CDC*, const Record&, bool, bool, bool, bool, bool, bool))
{
    // The record type is deduced from the member pointer, so the caller names only the entry
    // point. The pointer's signature must match exactly: an entry with a further argument, such as
    // the plate's below, has to go through Direct.
    return Direct([entry](Painter& painter, CDC* dc, const Record& record) {
        (painter.*entry)(dc, record, true, true, true, true, true, true);
    });
}

ZYRDRAW_SECT_COLUMN Column(const wchar_t* shape, Sizes sizes, const CArray<ZYRDRAW_MBAR_COLUMN>& rings)
{
    // The bar rings go into the record first; Shaped then takes the shape code and sizes.
    return Shaped(ZYRDRAW_SECT_COLUMN{.arMainBar = rings}, shape, sizes);
}

/// A corner column, about its centroid.
ZYRDRAW_SECT_COLUMN CornerColumn()
{
    // The outline runs from -375 to 525 both ways, which gives the 900 of the general sizes and
    // puts the centroid 375 from the lower-left corner. The bars sit 60 inside the faces: -375 +
    // 60 = -315, 525 - 60 = 465 and, at the inner corner, 75 - 60 = 15.
    return {
        .strShape = L"GEN",
        .dCentroidX = 375,
        .dCentroidY = 375,
        .dGenHeight = 900,
        .dGenWidth = 900,
        .arOuterPoly = {{{{-375, -375}, {525, -375}, {525, 75}, {75, 75}, {75, 525}, {-375, 525}}}},
        .arGenBar = {{-315, -315}, {15, -315}, {465, -315}, {465, 15}, {15, 15}, {15, 465}, {-315, 465}, {-315, 15}}};
}

void AddShapes(const Family& section)
{
    const auto shape = Direct(
        [](Painter& painter, CDC* dc, const ZYRDRAW_SECT& sect) { painter.Draw_Section(dc, sect, true, true, true); });
    // Being constant, it gives each call of Shaped below the same starting record.
    const ZYRDRAW_SECT steel{.nType = ZYRDRAW_SECT::Steel};
    section.Add("direct_shape_angle", Shaped(steel, L"L", {150, 100, 12, 12}), shape);
    section.Add("direct_shape_channel", Shaped(steel, L"C", {250, 90, 9, 13}), shape);
    section.Add("direct_shape_h", Shaped(steel, L"H", {600, 250, 12, 20, 400, 28}), shape);
    section.Add("direct_shape_box", Shaped(steel, L"B", {500, 400, 16, 22, 340, 28}), shape);
    section.Add("direct_shape_pipe", Shaped(steel, L"P", {406.4, 16}), shape);
    // Here the outline is a list of points rather than a closed shape. Each pair in arLine holds
    // two zero-based indices into it, so {1, 2} is the upright from (0, 300) to (0, -300).
    // Reordering the points means renumbering the pairs.
    section.Add("direct_shape_plate_lines",
                ZYRDRAW_SECT{.nType = ZYRDRAW_SECT::Steel,
                             .strShape = L"GEN",
                             .dCentroidX = 200,
                             .dCentroidY = 300,
                             .dGenHeight = 600,
                             .dGenWidth = 400,
                             .arOuterPoly = {{{{-200, 300}, {0, 300}, {0, -300}, {200, -300}}}},
                             .arLine = {{0, 1}, {1, 2}, {2, 3}}},
                shape);
    // The axes need no record, but the lambda from Direct takes one, so a plain 0 stands in for it
    // and is ignored.
    section.Add("direct_axes_alone", [](const Canvas& canvas) {
        Direct([](Painter& painter, CDC* dc, int) { painter.Draw_AxisYZOnly(dc); })(canvas, 0);
    });
}

void AddColumns(const Family& section)
{
    // Builds a painting function for one angle and axis mode. It cannot use Member, which has no
    // place for the angle.
    const auto column = [](double angle, int axisMode) {
        const auto paint = [angle](Painter& painter, CDC* dc, const ZYRDRAW_SECT_COLUMN& record) {
            painter.Draw_Section_Column(dc, record, angle, true, true, true, true, true, true);
        };
        return Direct(paint, axisMode);
    };
    // Each ring is filled by position, with its depth last. The round column has two rings, 24
    // bars at 80 and 12 at 160; the other columns have one.
    const std::pair<const char*, ZYRDRAW_SECT_COLUMN> columns[] = {
        {"rectangle", Column(L"SB", {600, 500}, {{4, 3, 0, 60}})},
        {"round", Column(L"SR", {1200}, {{24, 0, 0, 80}, {12, 0, 0, 160}})},
        {"octagon", Column(L"SOCT", {1200, 1600, 350, 300}, {{6, 2, 4, 80}})},
        {"hollow_octagon", Column(L"OCT", {1800, 2400, 500, 450, 300}, {{9, 3, 6, 100}})},
        {"track", Column(L"STRK", {1200, 2400}, {{7, 7, 0, 100}})},
        {"hollow_track", Column(L"TRK", {2000, 3600, 350}, {{8, 11, 0, 120}})},
        {"half_track", Column(L"HTRK", {1200, 1800}, {{6, 7, 4, 100}})},
    };
    // The prefix is made a std::string first, because two plain character pointers cannot be
    // added.
    for (const auto& [name, record] : columns)
        section.Add(std::string("direct_column_") + name, record, column(0, SectionAxes));
    // The outline is symmetric about its diagonal, so its principal axes lie at 45 degrees to the
    // section axes.
    section.Add("direct_column_general", CornerColumn(), column(Radians(45), SectionAndPrincipalAxes));
}

void AddRowMembers(const Family& section)
{
    // The bottom bars are in two layers, five at a depth of 60 and two more at 120. Both beams
    // start from this record and differ in shape and sizes.
    const ZYRDRAW_SECT_BEAM bars{.arTopBar = {{.dCount = 3, .dDepth = 60}},
                                 .arBotBar = {{.dCount = 5, .dDepth = 60}, {.dCount = 2, .dDepth = 120}}};
    section.Add("direct_beam_rectangle", Shaped(bars, L"SB", {700, 400}), Member(&Painter::Draw_Section_Beam));
    section.Add("direct_beam_tee", Shaped(bars, L"T", {700, 1000, 400, 150}), Member(&Painter::Draw_Section_Beam));

    ZYRDRAW_SECT_FOUND footing{.dH = 700,
                               .dB = 2400,
                               .arTopBar = {{.dSpacing = 300, .dCount = 6, .dDepth = 80}},
                               .arBotBar = {{.dSpacing = 150, .dCount = 12, .dDepth = 100}}};
    section.Add("direct_footing", footing, Member(&Painter::Draw_Section_Found));
    // The strip reuses the same record with two fields changed, so its bars, depth and width equal
    // those of the footing before it.
    footing.bUnitWidth = true;
    footing.nBySpace = kBySpacing;
    section.Add("direct_footing_strip", footing, Member(&Painter::Draw_Section_Found));

    const CArray<ZYRDRAW_MBAR_BEAM> mesh = {{.dSpacing = 200, .dCount = 8, .dDepth = 50}};
    section.Add("direct_wall", ZYRDRAW_SECT_WALL{.dH = 400, .dB = 1800, .arTopBar = mesh, .arBotBar = mesh},
                Member(&Painter::Draw_Section_Wall));
    // No width is given here, unlike the wall above, since the strip is flagged as unit width.
    section.Add(
        "direct_wall_strip",
        ZYRDRAW_SECT_WALL{
            .bUnitWidth = true, .dH = 300, .dAddH = 50, .nBySpace = kBySpacing, .arTopBar = mesh, .arBotBar = mesh},
        Member(&Painter::Draw_Section_Wall));
    // Filled by position, so the order of the fields matters. The second bar array gives a spacing
    // and a depth but no count.
    section.Add("direct_plate", ZYRDRAW_SECT_PLATE{250, kBySpacing, mesh, {{.dSpacing = 150, .dDepth = 40}}},
                Direct([](Painter& painter, CDC* dc, const ZYRDRAW_SECT_PLATE& plate) {
                    // Called directly because the entry takes the face choice after its six
                    // switches, which Member cannot pass.
                    painter.Draw_Section_Rcpl(dc, plate, true, true, true, true, true, false, Painter::BothFaces);
                }));
}

// Registers the three groups in this order. The functions above are private to this file, so a new
// group is reached only if it is called here.
const Family kDirect("section", [](const Family& section) {
    AddShapes(section);
    AddColumns(section);
    AddRowMembers(section);
});

} // namespace
} // namespace zyr::samples
