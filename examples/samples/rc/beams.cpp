// Reinforced-concrete beams and a buttress. Lengths are millimetres.

#include "samples/rc/fine_canvas.h"
#include "zyrdrawbase/members/rc/zyrdrawbaseufbe.h"
#include "zyrdrawbase/members/rc/zyrdrawbaseurbe.h"
#include "zyrdrawbase/members/rc/zyrdrawbaseurbu.h"

namespace zyr::samples {
namespace {

/// Bars of 25 mm inside a cover of 40 mm and a stirrup of 10 mm, in the first layer or the second.
ZYRDRAW_MBAR_BEAM Layer(int count, bool second = false)
{
    // The first layer's centre lies at 40 + 10 + 25 / 2 = 62.5 from the face, and the second is
    // 52.5 further in. The cover, stirrup and bar sizes are built into these figures, so callers
    // must use the same ones. The product turns the count into a double, since braces reject a
    // narrowing int.
    return {.dCount = 1.0 * count, .dDepth = second ? 115 : 62.5, .dAux = 25};
}

/// 400 x 700 under a slab of 150.
ZYRDRAW_SECT_BEAM Beam(CArray<ZYRDRAW_MBAR_BEAM> top, CArray<ZYRDRAW_MBAR_BEAM> bottom, double legs)
{
    // The dimensions start with the height and then the width; the last is the slab.
    return {.strShape = L"SB",
            .dDim = {700, 400, 0, 150},
            .arTopBar = std::move(top),
            .arBotBar = std::move(bottom),
            .dTopDimDepth = 40,
            .dBotDimDepth = 40,
            .sbSkin1 = {.dAux = 13, .dCountLeft = 2},
            .dStirrupLegs = legs,
            .dStirrupDia = 10};
}

// The lists run in parallel: a name belongs to the section at the same index.
struct BeamRow {
    CArray<CString> names;
    CArray<ZYRDRAW_SECT_BEAM> sections;
};

/// The supports and the midspan of one girder. At midspan the slab is in compression, and so counts as a flange.
BeamRow Girder()
{
    ZYRDRAW_SECT_BEAM midspan = Beam({Layer(3)}, {Layer(5), Layer(2, true)}, 2);
    midspan.strShape = L"T";
    // For the T shape this slot holds the flange's width of 800, and the web's 400 moves to the
    // next slot. The height and the slab stay as Beam set them.
    midspan.dDim[1] = 800;
    midspan.dDim[2] = 400;
    return {
        {L"G1 End-I", L"G1 Middle", L"G1 End-J"},
        {Beam({Layer(5), Layer(2, true)}, {Layer(3)}, 3), midspan, Beam({Layer(4), Layer(4, true)}, {Layer(4)}, 4)}};
}

ZYRDRAW_KUFBE StrengthenedBeam(CArray<ZYRDRAW_KUFBE_FRP> strips)
{
    // Bars are given as count, depth and diameter. The top depth is 40 + 10 + 22 / 2 = 61, the
    // bottom one 40 + 10 + 25 / 2 = 62.5.
    return {.webWidth = 400,
            .height = 700,
            .topCover = 40,
            .bottomCover = 40,
            .slabThickness = 150,
            .isTee = true,
            .topBars = {{3, 61, 22}},
            .bottomBars = {{4, 62.5, 25}},
            .stirrupLegs = 2,
            .stirrupDiameter = 10,
            .frp = std::move(strips)};
}

ZYRDRAW_SECT_BUTTSECT Buttress()
{
    // Layer's depths hold here because the cover and the stirrup are the same as in the beams.
    return {.height = 1200,
            .width = 500,
            .wallThickness = 300,
            .cover = 40,
            .topBars = {Layer(4)},
            .bottomBars = {Layer(6), Layer(4, true)},
            .skinBars = {.dAux = 16, .dCountLeft = 4},
            .stirrupLegs = 2,
            .stirrupDiameter = 10};
}

bool DrawRow(const Canvas& canvas, const BeamRow& row)
{
    CZyrDrawBaseURBE drawer;
    drawer.Set_Canvas(canvas.Settings());
    return drawer.DRAW_KURBE(canvas.dc, row.names, row.sections);
}

bool DrawCells(const Canvas& canvas, const BeamRow& row)
{
    // The text height is set after the switch to fine units, because it is measured in them.
    CanvasSettings settings = UseFineUnits(canvas);
    settings.textHeight = 250;
    CZyrDrawBaseURBE drawer;
    drawer.Set_Canvas(settings);
    return drawer.DRAW_Beam_IZyr(canvas.dc, row.names, row.sections);
}

const Family kBeams("rc", [](const Family& rc) {
    rc.Add("beam_row", Girder(), DrawRow, {1400, 480});
    rc.Add("beam_row_in_cells", Girder(), DrawCells, {720, 240});
    // The place in the list matters: the sagging beam fills the first two of six entries and the
    // hogging beam the last four. Empty entries keep the others in position.
    rc.Add("beam_frp_sagging", StrengthenedBeam({{true, 300}, {true, 450}, {}, {}, {}, {}}),
           &CZyrDrawBaseUFBE::DRAW_KUFBE);
    rc.Add("beam_frp_hogging", StrengthenedBeam({{}, {}, {true, 120}, {true, 150}, {true, 200}, {true, 500}}),
           &CZyrDrawBaseUFBE::DRAW_KUFBE);
    rc.Add("buttress_section", Buttress(), &CZyrDrawBaseURBU::DRAW_KURBU);
});

} // namespace
} // namespace zyr::samples
