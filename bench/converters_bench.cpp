// Cost of converting a report by its length, in each format. It should grow in proportion.

#include "framework/path.h"
#include "samples/report/column_report.h"
#include "samples/report/report_host.h"

#include <benchmark/benchmark.h>

namespace {

/// The sample's chapters, over and over.
ZYRDRAW_TEXT_REPORT ManyChapters(int copies)
{
    // Built fresh on every call, so the chapters can be taken out and altered without touching
    // another report.
    ZYRDRAW_TEXT_REPORT report = zyr::samples::ColumnCheckReport();
    // The exchange leaves report.pages empty, so the loop adds the copies to nothing: with 10
    // copies the report ends with ten times the sample's chapters.
    const CArray<ZYRDRAW_TEXT_PAGE> chapters = std::exchange(report.pages, {});
    for (int copy = 1; copy <= copies; ++copy) {
        // Taken by value, so that every copy starts from the sample's own title. Copy 3 turns "C1"
        // into "C3"; had copy 2 renamed the original, there would be no "C1" left to find.
        for (ZYRDRAW_TEXT_PAGE chapter : chapters) {
            chapter.strTitle.Replace(L"C1", zyr::Format(L"C%d", copy));
            report.pages.Add(std::move(chapter));
        }
    }
    return report;
}

/// The sample's chapters, each with its sections over and over.
ZYRDRAW_TEXT_REPORT LongChapters(int copies)
{
    ZYRDRAW_TEXT_REPORT report = zyr::samples::ColumnCheckReport();
    // By reference, since the chapters are changed in place. Their number stays the same and only
    // their length grows.
    for (ZYRDRAW_TEXT_PAGE& chapter : report.pages) {
        const CArray<ZYRDRAW_TEXT_PARA> sections = std::exchange(chapter.paras, {});
        for (int copy = 0; copy < copies; ++copy)
            chapter.paras.Append(sections);
    }
    return report;
}

// The report and the host are made before the loop, so only the conversion and the removal of its
// file are timed.
void ConvertReport(benchmark::State& state, int device, ZYRDRAW_TEXT_REPORT (*makeReport)(int))
{
    const ZYRDRAW_TEXT_REPORT report = makeReport(static_cast<int>(state.range(0)));
    zyr::samples::ReportHost host(device, zyr::TempFolder() + L"converters_bench");
    for ([[maybe_unused]] auto iteration : state) {
        const std::filesystem::path file = host.ConvertReport(report);
        // An empty path means failure and is tested first, so remove is not called with it.
        // Removing the file lets the next round write a new one.
        if (file.empty() || !std::filesystem::remove(file))
            state.SkipWithError("the report was not converted");
    }
    // An item is one copy of the sample, so the items per second stay level if the cost is
    // proportional.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ByCopies(benchmark::internal::Benchmark* benchmark)
{
    // Long enough for several rounds of the long report too: a first round also pays for the heap's new pages.
    benchmark->Arg(10)->Arg(100)->MinWarmUpTime(0.5)->MinTime(2)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(ConvertReport, txt_many_chapters, zyr::ReportToTxt, ManyChapters)->Apply(ByCopies);
// Label and device differ in the workbook pairs: ReportToLibXL is timed as xls and ReportToXls as
// xlsx.
BENCHMARK_CAPTURE(ConvertReport, xls_many_chapters, zyr::ReportToLibXL, ManyChapters)->Apply(ByCopies);
BENCHMARK_CAPTURE(ConvertReport, xlsx_many_chapters, zyr::ReportToXls, ManyChapters)->Apply(ByCopies);
BENCHMARK_CAPTURE(ConvertReport, rtf_many_chapters, zyr::ReportToRtf, ManyChapters)->Apply(ByCopies);
BENCHMARK_CAPTURE(ConvertReport, docx_many_chapters, zyr::ReportToDoc, ManyChapters)->Apply(ByCopies);
BENCHMARK_CAPTURE(ConvertReport, txt_long_chapters, zyr::ReportToTxt, LongChapters)->Apply(ByCopies);
BENCHMARK_CAPTURE(ConvertReport, xls_long_chapters, zyr::ReportToLibXL, LongChapters)->Apply(ByCopies);
BENCHMARK_CAPTURE(ConvertReport, xlsx_long_chapters, zyr::ReportToXls, LongChapters)->Apply(ByCopies);
BENCHMARK_CAPTURE(ConvertReport, rtf_long_chapters, zyr::ReportToRtf, LongChapters)->Apply(ByCopies);
BENCHMARK_CAPTURE(ConvertReport, docx_long_chapters, zyr::ReportToDoc, LongChapters)->Apply(ByCopies);

} // namespace
