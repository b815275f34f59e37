// What the library adds to the cost of painting: every sample drawn on a bitmap, against its recorded primitives
// replayed on the same bitmap. The two alternate, so that a busy machine slows both alike.

#include "graphics/recording.h"
#include "samples/catalogue.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

template <class Job>
double Seconds(const Job& job)
{
    const auto start = std::chrono::steady_clock::now();
    job();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void CatalogueDrawnAgainstReplayed(benchmark::State& state)
{
    double drawing = 0;
    double replaying = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const zyr::samples::Sample& sample : zyr::samples::Catalogue()) {
            zyr::RecordingDC record(zyr::TextMetrics::Real);
            zyr::BitmapDC bitmap(sample.size.cx, sample.size.cy);
            sample.Draw(record);
            record.Replay(*bitmap.GetSurface()); // warms the caches for both
            drawing += Seconds([&] { sample.Draw(bitmap); });
            replaying += Seconds([&] { record.Replay(*bitmap.GetSurface()); });
        }
    }
    state.counters["drawn_s"] = {drawing, benchmark::Counter::kAvgIterations};
    state.counters["replayed_s"] = {replaying, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = drawing / replaying;
}

BENCHMARK(CatalogueDrawnAgainstReplayed)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
