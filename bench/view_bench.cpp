// Cost of repainting and of picking in the interactive view. The time per unit should hardly grow with their number.

#include "zyrdrawbase/frame/zyrdrawbase_drawview.h"

#include <benchmark/benchmark.h>

namespace {

constexpr UINT kPlaceholderId = 1;
constexpr int kFormatKey = 1;
constexpr int kUnitsPerColumn = 4;
constexpr CRect kWindow(0, 0, 200, 160); // small, so that clearing and copying it does not hide the cost of the units

/// Columns of one size on the screen, all of them in sight, so that every model does the same work for each unit.
class ColumnView : public CZyrDrawBase_DrawView {
public:
    explicit ColumnView(int units) : CZyrDrawBase_DrawView(1, nullptr)
    {
        m_frame.Create(kWindow);
        m_placeholder.Create(kWindow, &m_frame, kPlaceholderId);
        On_InitDialog(&m_frame, kPlaceholderId);
        Set_Mode(zyr::ModeSelect);
        m_DrawCtrl.m_paperFormat = {.originX = 20, .originY = 150};
        for (int column = 0; column < units / kUnitsPerColumn; ++column)
            AddColumn({column * 37 % 140 * 1.0, column * 53 % 101 * 1.0});
    }

    /// A press on empty paper, the worst case: every unit is tested.
    void Pick() { On_LButtonDown(0, {2, 2}); }

private:
    void OnPaint() override { On_Paint(); }

    void AddColumn(const T_ZYR_POINT& corner)
    {
        const zyr::UnitOptions options{.convertNow = true, .selectable = true};
        const T_ZYR_POINT diagonal{20, 20};
        m_DrawCtrl.AddDrawUnit(kFormatKey, T_ZYR_RECT_R_GROUP{{corner, corner + diagonal}}, options);
        m_DrawCtrl.AddDrawUnit(kFormatKey, T_ZYR_CIRCLE_R_GROUP{{corner + diagonal / 2, 4}}, options);
        m_DrawCtrl.AddDrawUnit(kFormatKey, T_ZYR_LINE_R_GROUP{{corner, corner + diagonal}}, options);
        m_DrawCtrl.AddDrawUnit(kFormatKey, T_ZYR_TEXT_R_GROUP{{L"C1", corner + diagonal}}, options);
    }

    CWnd m_frame;
    CStatic m_placeholder;
};

template <class Action>
void TimePerUnit(benchmark::State& state, Action action)
{
    const auto units = static_cast<int>(state.range(0));
    ColumnView view(units);
    for ([[maybe_unused]] auto iteration : state)
        (view.*action)();
    state.counters["per_unit"] =
        benchmark::Counter(units, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ViewRepaint(benchmark::State& state)
{
    TimePerUnit(state, &ColumnView::RedrawWindow);
}

void ViewPick(benchmark::State& state)
{
    TimePerUnit(state, &ColumnView::Pick);
}

BENCHMARK(ViewRepaint)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ViewPick)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
