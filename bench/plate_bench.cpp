// Cost of a plate's result picture by its number of elements. An element of the largest mesh may cost twice as much
// as one of the smallest.

#include "framework/convert.h"
#include "graphics/recording.h"
#include "zyrdrawbase/members/plate/zyrdrawbase_baseplatedraw.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr double kPlateSize = 600;

// Gives (divisions + 1) squared nodes and divisions squared elements: 20 divisions make 441 nodes
// and 400 elements.
ZYRDRAW_BASEPLATE_RESULT SquareMesh(int divisions)
{
    ZYRDRAW_BASEPLATE_RESULT result;
    // Counts from 1, row by row. With 20 divisions a row has 21 nodes, so row 1 starts at number
    // 22.
    const auto number = [divisions](int row, int column) { return row * (divisions + 1) + column + 1; };
    for (int row = 0; row <= divisions; ++row) {
        for (int column = 0; column <= divisions; ++column) {
            // Centres the plate on the origin: column 5 of 20 lies at 600 * 5 / 20 - 300 = -150.
            const double x = kPlateSize * column / divisions - kPlateSize / 2;
            const double y = kPlateSize * row / divisions - kPlateSize / 2;
            result.nodes.Add({.nNo = number(row, column), .x = x, .y = y});
            // An element starts at its corner of lowest row and column, so the last row and column
            // have nodes but start no element.
            if (row == divisions || column == divisions)
                continue;
            const double moment = 50 * std::sin(x / 100) * std::cos(y / 150);
            // The corners go round the element, and the four moments below follow the same order.
            // Plates and forces are added in pairs, which keeps their indices equal.
            result.plates.Add(
                {{number(row, column), number(row, column + 1), number(row + 1, column + 1), number(row + 1, column)}});
            result.plateForces.Add({.dMoment1 = {moment, moment + 1, moment + 2, moment + 1}});
        }
    }
    return result;
}

void PlateResultPicture(benchmark::State& state)
{
    const auto elements = static_cast<double>(state.range(0));
    // The arguments are squares, so the mesh has just as many elements as the counter divides by.
    // An argument of 500 would give 22 * 22 = 484.
    const ZYRDRAW_BASEPLATE base{.view = zyr::PlateView::PlateMoment1,
                                 .plateWidth = kPlateSize,
                                 .plateDepth = kPlateSize,
                                 .showContours = true,
                                 .showLegend = true,
                                 .showMesh = true,
                                 .result = SquareMesh(zyr::Round(std::sqrt(elements)))};
    zyr::DiscardingDC dc;
    CZyrDrawBase_BasePlateDraw drawer;
    drawer.Set_Canvas({.canvas = {0, 0, 2000, 2000}});
    for ([[maybe_unused]] auto iteration : state)
        drawer.Draw_BasePlate(&dc, base);
    // Inverting the rate turns elements per second into seconds per element.
    state.counters["per_element"] =
        benchmark::Counter(elements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(PlateResultPicture)->Arg(400)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

} // namespace
