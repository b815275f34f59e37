// Cost of a report page by the length of the report. Neither the time per page nor the memory should grow with it.

#include "framework/path.h"
#include "zyrdrawbase/report/zyrdrawbase_textpagedraw.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>

namespace {

// Chapter makes this many sections, and ReportToMetafiles counts its pages in the same steps, so
// the two must agree.
constexpr int kPagesPerChapter = 10;

/// Each section fills a page: a title, 22 lines, 11 lines with a fraction, and a table.
ZYRDRAW_TEXT_PAGE Chapter()
{
    const ZYRDRAW_TABLE_ROW row{{{.textHeight = 30, .text = L"M_u$"}, {.textHeight = 30, .text = L"312.5"}}};
    ZYRDRAW_TEXT_PAGE chapter{
        .tables = {{.columnWidths = {750, 750}, .rowHeights = {52, 52, 52}, .rows = {row, row, row}}}};
    for (int page = 0; page < kPagesPerChapter; ++page) {
        ZYRDRAW_TEXT_PARA section{.strTitle = L"Shear strength"};
        for (int check = 0; check < 11; ++check) {
            section.units.Add({L"Concrete 450\t : f_ck$ = 30 MPa", zyr::TextUnitKind::NumberedLine});
            // The number differs in each section and check, from 200 to 309, so no two formulas of
            // a chapter are alike.
            section.units.Add({zyr::Format(L"V_c$ = 1 over$ 6 sqrt$ f_ck$ b d = %d kN", 200 + 11 * page + check)});
            section.units.Add({L"A_v$ = 314 mm^2$", zyr::TextUnitKind::BulletLine});
        }
        section.units.Add({.nKind = zyr::TextUnitKind::Table});
        chapter.paras.Add(section);
    }
    return chapter;
}

// glibc counts large blocks, which it maps one by one, apart from the rest, so both figures are
// needed for the bytes in use.
double HeapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void ReportToMetafiles(benchmark::State& state)
{
    const std::filesystem::path folder = zyr::NativePath(zyr::TempFolder() + L"report_bench");
    std::filesystem::create_directories(folder);
    const ZYRDRAW_TEXT_PAGE chapter = Chapter();
    for ([[maybe_unused]] auto iteration : state) {
        // A new engine for each round, so that nothing held from one report counts in the next.
        CZyrDrawBase_TextPageDraw engine;
        engine.SetReportDevice(zyr::ReportToEmf);
        engine.SetFileName(zyr::PathFromNative((folder / "report").native()));
        engine.DrawTextPage(chapter);
        // Taken after one chapter, so that what the engine sets up once is not counted as growth.
        const double heapAfterFirstChapter = HeapBytes();
        // One chapter is already drawn: for 50 pages the loop adds four more.
        for (int pages = kPagesPerChapter; pages < state.range(0); pages += kPagesPerChapter)
            engine.DrawTextPage(chapter);
        // Read while the engine still lives, so what it keeps counts. Each round overwrites the
        // last figure.
        state.counters["heap_growth"] = HeapBytes() - heapAfterFirstChapter;
    }
    // Counts the files before the folder is removed, and takes them as the pages of one round.
    const auto pages = static_cast<double>(std::distance(std::filesystem::directory_iterator(folder), {}));
    std::filesystem::remove_all(folder);
    state.counters["pages"] = pages;
    state.counters["per_page"] =
        benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(ReportToMetafiles)->Arg(50)->Arg(1'000)->Unit(benchmark::kMillisecond);

} // namespace
