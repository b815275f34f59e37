// Reinforced-concrete columns, plain and strengthened. Lengths are millimetres.

#include "samples/rc/columns.h"

#include "samples/catalogue.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/rc/zyrdrawbaseurco.h"

namespace zyr::samples {

ZYRDRAW_UFCO_RCS SquareColumn()
{
    // Half of 500 less 62.5 gives 187.5, and the two values space the bars evenly at 125.
    constexpr double kOuter = 187.5;
    constexpr double kInner = 62.5;
    ZYRDRAW_UFCO_RCS column{.width = 500, .height = 500, .cover = 40, .bars = {.mainBarDiameter = 25}};
    for (const double side : {0, 90, 180, 270}) {
        // The corner at +kOuter is left out because the next side begins with it. Three bars on
        // each of four sides make twelve, with none doubled.
        for (const double along : {-kOuter, -kInner, kInner}) {
            const T_ZYR_POINT bar = Rotated({along, kOuter}, side);
            column.bars.mainBars.Add({bar.x, bar.y, 25});
        }
        // Each tie runs 14 mm outside an inner bar's centre and ends at 210, which is 250 less the
        // cover of 40.
        column.bars.tieBars.Add({Rotated({kInner + 14, -210}, side), Rotated({kInner + 14, 210}, side)});
    }
    return column;
}

namespace {

ZYRDRAW_UFCO_RCS RoundColumn(double diameter, int barCount)
{
    ZYRDRAW_UFCO_RCS column{.shape = ColumnShape::Circle, .width = diameter, .cover = 40};
    for (int i = 0; i < barCount; ++i) {
        // A column of 600 with 12 bars puts them on a radius of 237.5, 30 degrees apart. The
        // floating-point 360.0 keeps fractions of a degree for other counts.
        const T_ZYR_POINT bar = Rotated({diameter / 2 - 62.5, 0}, 360.0 * i / barCount);
        column.bars.mainBars.Add({bar.x, bar.y, 25});
    }
    return column;
}

ZYRDRAW_UFCO_RCS HollowColumn()
{
    ZYRDRAW_UFCO_RCS column = RoundColumn(900, 20);
    column.shape = ColumnShape::Pipe;
    // The wall reaches from radius 300 to 450, so the ring of bars at 387.5 lies inside it.
    column.wallThickness = 150;
    return column;
}

ZYRDRAW_KUFCO WrappedColumn()
{
    ZYRDRAW_KUFCO column{.section = SquareColumn(), .plyThickness = 1.0, .plyCount = 3};
    column.section.cornerRadius = 30;
    // The height of 500 less 62.5, the distance from the face to the centre of the outer bars.
    column.section.depth = 437.5;
    return column;
}

const Family kColumns("rc", [](const Family& rc) {
    rc.Add("column_rectangular", SquareColumn(), &CZyrDrawBaseURCO::DRAW_KURCO);
    rc.Add("column_round", RoundColumn(600, 12), &CZyrDrawBaseURCO::DRAW_KURCO);
    rc.Add("column_hollow", HollowColumn(), &CZyrDrawBaseURCO::DRAW_KURCO);
    rc.Add("column_frp_wrapped", WrappedColumn(), &CZyrDrawBaseUFCO::DRAW_KUFCO);
    // The jacket goes around the same section as column_round, so the two pictures differ only in
    // the layer.
    rc.Add("column_jacketed",
           ZYRDRAW_KUFCO{.layerKind = ColumnLayer::Jacket, .section = RoundColumn(600, 12), .jacketThickness = 12},
           &CZyrDrawBaseUFCO::DRAW_KUFCO);
    rc.Add("column_hollow_wrapped", ZYRDRAW_KUFCO{.section = HollowColumn(), .plyThickness = 1.0, .plyCount = 4},
           &CZyrDrawBaseUFCO::DRAW_KUFCO);
});

} // namespace
} // namespace zyr::samples
