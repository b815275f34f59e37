// Measuring a long note whose words change face and direction in turn. The time per character stays about the same
// from 10,000 to 300,000 characters; it grew with the length while the runs of a line were ordered as one.

#include "graphics/dc.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

namespace {

/// Latin, Hebrew and Korean words in turn: each is a run of its own face or direction, and the line has both. The
/// first word sets the direction of the whole.
CString Note(std::wstring_view words, std::size_t length, int round)
{
    std::wstring note = std::to_wstring(round) + L' ';
    while (note.size() < length)
        note += words;
    return CString(note.c_str());
}

void LongNoteMeasured(benchmark::State& state, std::wstring_view words)
{
    const auto length = static_cast<std::size_t>(state.range(0));
    CDC screen;
    screen.SelectObject(CFont(LOGFONT{.lfHeight = 20}));
    int round = 0;
    for (auto _ : state) {
        // A new text each time, which the measured texts that the context keeps do not hold.
        const CString note = Note(words, length, ++round);
        benchmark::DoNotOptimize(screen.GetTextExtentPoint32W(note));
    }
    state.counters["s_per_character"] = benchmark::Counter(
        static_cast<double>(length), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(LongNoteMeasured, left_to_right, L"ab אב 철근 ")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(300'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongNoteMeasured, right_to_left, L"אב ab 철근 ")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(300'000)
    ->Unit(benchmark::kMillisecond);

} // namespace
