// Cost of a whole drawing by its number of units. The time per unit should hardly grow with that number.

#include "graphics/recording.h"
#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

#include <benchmark/benchmark.h>

namespace {

enum FormatKey { Concrete = 1, Bar = 2 };

constexpr int kUnitsPerColumn = 5;
constexpr int kColumnsPerRow = 100;
constexpr double kBay = 6000;
constexpr double kSide = 500;

/// A column on a floor plan: its outline, bars, grid line, name and width.
void AddColumn(CZyrDrawBase_DrawCtrl& model, double x, double y)
{
    model.AddDrawUnit(Concrete, T_ZYR_RECT_R_GROUP{{{x, y}, {x + kSide, y + kSide}}});
    model.AddDrawUnit(Bar, T_ZYR_CIRCLE_R_GROUP{{{x + 60, y + 60}, 12.5}, {{x + kSide - 60, y + 60}, 12.5}});
    model.AddDrawUnit(Concrete, T_ZYR_LINE_R_GROUP{{{x, y}, {x + kBay, y}}});
    model.AddDrawUnit(Concrete, T_ZYR_TEXT_R_GROUP{{L"C1", {x + kSide, y + kSide}}});
    model.AddDrawUnit(Concrete, T_ZYR_DIMENSION_R_GROUP{{L"500", {x, y}, {x + kSide, y}}});
}

void AddFitConvertDraw(benchmark::State& state)
{
    const auto units = static_cast<int>(state.range(0));
    zyr::DiscardingDC dc;
    CZyrDrawBase_DrawCtrl model;
    model.SetCDC(&dc);
    for ([[maybe_unused]] auto iteration : state) {
        model.RemoveDrawData();
        model.m_drawFormats = {{Concrete, {}}, {Bar, {.isFill = true}}};
        for (int column = 0; column < units / kUnitsPerColumn; ++column) {
            const auto [row, place] = std::div(column, kColumnsPerRow);
            AddColumn(model, place * kBay, row * kBay);
        }
        // A paper on which no bar of the largest plan shrinks to nothing, so that every size does the same work.
        model.Auto_PaperFormat({0, 0, 1'000'000, 1'000'000}, zyr::Margins::All(0.05));
        model.ConvertDrawData(true);
        model.Draw();
    }
    state.counters["per_unit"] =
        benchmark::Counter(units, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(AddFitConvertDraw)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
