// Steel-plate concrete slabs and walls. Lengths are millimetres.

#include "samples/catalogue.h"
#include "zyrdrawbase/section/zyrdrawbase_scdraw_slab.h"
#include "zyrdrawbase/section/zyrdrawbase_scdraw_wall.h"

namespace zyr::samples {
namespace {

using Wall = ZYRDRAW_SC_WALL;

// Fills the rib fields of a slab or a wall and hands the record back, so that Slab and TiedWall
// state just their own sizes. It is a template because the two records are separate types that
// share these field names. The finished records go to View, which draws them with the drawer that
// belongs to the entry point.
template <class Record>
Record WithRibs(Record record, const CString& shape)
{
    record.strRibShape = shape;
    record.dRibSpacing = 900;
    record.dRibA = 200;
    // The comparison is made first and its result goes to dRibE and then to dRibB: 90 for a
    // channel, 150 for another shape. With the next two lines, "C" gives 90, 14, 8, 90 for B to E,
    // and "H" gives 150, 10, 14, 150.
    record.dRibB = record.dRibE = shape == L"C" ? 90 : 150;
    record.dRibC = shape == L"C" ? 14 : 10;
    record.dRibD = shape == L"C" ? 8 : 14;
    record.dRibF = 14;
    return record;
}

ZYRDRAW_SC_SLAB Slab(const CString& ribShape)
{
    return WithRibs(ZYRDRAW_SC_SLAB{.nAxisX = 1,
                                    .dBarDepth = 60,
                                    .dBarSpacing = 200,
                                    .dThick = 600,
                                    .dPlateThick = 12,
                                    .dStudHeight = 150,
                                    .dStudSpacing = 300},
                    ribShape);
}

// The shape may be left out, as the sample with stud rows does; the rib sizes are filled in all
// the same. The ties have the spacing of the ribs, 900, which is three stud spacings.
Wall TiedWall(Wall::StudType studType, const CString& ribShape = {})
{
    return WithRibs(Wall{.bTie = true,
                         .nStudType = studType,
                         .dThick = 900,
                         .dPlateThick = 12,
                         .dStudHeight = 150,
                         .dStudSpacing = 300,
                         .dTieSpacing = 900},
                    ribShape);
}

// Both Drawer and Record are deduced from the member pointer, so one function serves the slab and
// the wall drawer. An entry point must have exactly this parameter list to match.
template <class Drawer, class Record>
auto View(void (Drawer::*entry)(CDC*, const Record&, int, bool, bool), bool valueText)
{
    return [=](const Canvas& canvas, const Record& record) {
        Drawer drawer;
        drawer.Set_Canvas(canvas.Settings());
        (drawer.*entry)(canvas.dc, record, 0, valueText, false);
    };
}

const Family kSteelPlate("section", [](const Family& section) {
    // With auto, each name must stand for a single function, as an overloaded one would give no
    // type to deduce.
    constexpr auto slab = &CZyrDrawBase_SCDraw_Slab::Draw_Section_ScSlab;
    constexpr auto wall = &CZyrDrawBase_SCDraw_Wall::Draw_Section_ScWall;
    section.Add("sc_slab_h_ribs", Slab(L"H"), View(slab, true));
    section.Add("sc_slab_angle_ribs", Slab(L"L"), View(slab, false));
    section.Add("sc_wall_stud_rows", TiedWall(Wall::StudRows), View(wall, true));
    section.Add("sc_wall_tee_ribs", TiedWall(Wall::RibsAndStudPairs, L"T"), View(wall, true));
    section.Add("sc_wall_channel_ribs", TiedWall(Wall::RibsAndStudPairs, L"C"), View(wall, false));
});

} // namespace
} // namespace zyr::samples
