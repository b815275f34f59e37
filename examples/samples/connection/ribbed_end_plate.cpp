// A girder on an extended end plate with ribs. Lengths are millimetres.

#include "samples/connection/stock.h"
#include "zyrdrawbase/members/connection/zyrdrawbasekusmc.h"

namespace zyr::samples {
namespace {

using namespace stock;

/// Two bolts in each row, around a flange whose outer face lies `face` above the girder's centre line.
ZYRDRAW_KUSMC_BOLT_D BoltGroup(double face, const CArray<double>& rows)
{
    ZYRDRAW_KUSMC_BOLT_D group{.gauges = {-70, 70}, .rows = rows};
    for (const double row : rows) {
        for (const double gauge : group.gauges)
            group.points.Add({gauge, face + row});
    }
    return group;
}

/// H-500x200 on the flange of an H-350x350, with eight M24 bolts.
ZYRDRAW_KUSMC RibbedEndPlate(ConnectionView view)
{
    return {.column = HSection(350, 350, 12, 19, 20),
            .columnStiffener1 = {.exists = true, .fullDepth = true, .thickness = 16, .width = 130},
            .columnStiffener2 = {.exists = true, .thickness = 16, .width = 130, .depth = 160},
            .girder = HSection(500, 200, 10, 16, 20),
            .rib1 = true,
            .rib2 = true,
            .ribThickness = 12,
            .ribLength = 190,
            .ribFlatLength = 25,
            .ribEndHeight = 25,
            .plateThickness = 28,
            .plateEdgeAcross = 45,
            .plateEdgeAlong = 60,
            .bolt = {.upper = BoltGroup(250, {-65, 65}),
                     .lower = BoltGroup(-250, {-65, 65}),
                     .headHeight = 15,
                     .diameter = 24,
                     .headWidth = 47,
                     .nutHeight = 24,
                     .washerDiameter = 48,
                     .washerThickness = 6},
            .viewMode = view,
            .drawDimensions = true};
}

/// Without ribs, stiffeners or dimensions.
ZYRDRAW_KUSMC PlainEndPlate()
{
    ZYRDRAW_KUSMC connection = RibbedEndPlate(ConnectionView::All);
    connection.rib1 = connection.rib2 = connection.drawDimensions = false;
    connection.columnStiffener1 = connection.columnStiffener2 = {};
    return connection;
}

const Family kRibbedEndPlates("connection", [](const Family& connection) {
    const auto draw = WithBorder(&CZyrDrawBaseKUSMC::DRAW_KUSMC, 20);
    connection.Add("ribbed_end_plate", RibbedEndPlate(ConnectionView::All), draw, {900, 900});
    connection.Add("ribbed_end_plate_plan", RibbedEndPlate(ConnectionView::Plan), draw);
    connection.Add("ribbed_end_plate_elevation", RibbedEndPlate(ConnectionView::Elevation), draw);
    connection.Add("ribbed_end_plate_side", RibbedEndPlate(ConnectionView::Side), draw);
    connection.Add("plain_end_plate", PlainEndPlate(), draw);
});

} // namespace
} // namespace zyr::samples
