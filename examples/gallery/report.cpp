// Writes the sample report on every page device and in every converted format.

#include "report.h"

#include "framework/path.h"
#include "samples/report/column_report.h"
#include "samples/report/report_host.h"

// The report is built once and each device gets its own host. All write under the base name
// "report". The first failure throws, so later devices are not tried.
void WriteReportPages(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    const ZYRDRAW_TEXT_REPORT report = zyr::samples::ColumnCheckReport();
    for (const int device : {zyr::ReportToPrinter, zyr::ReportToEmf, zyr::ReportToBmp, zyr::ReportToJpeg}) {
        zyr::samples::ReportHost host(device, zyr::PathFromNative((folder / "report").native()));
        if (!host.DrawReport(report))
            throw std::runtime_error("cannot write the report pages for device " + std::to_string(device));
    }
}

void WriteConvertedReports(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    const ZYRDRAW_TEXT_REPORT report = zyr::samples::ColumnCheckReport();
    for (const int device :
         {zyr::ReportToTxt, zyr::ReportToLibXL, zyr::ReportToXls, zyr::ReportToRtf, zyr::ReportToDoc}) {
        zyr::samples::ReportHost host(device, zyr::PathFromNative((folder / "report").native()));
        const std::filesystem::path written = host.ConvertReport(report);
        // An empty path is how the host reports a failed conversion.
        if (written.empty())
            throw std::runtime_error("cannot convert the report for device " + std::to_string(device));

        // Texts and workbooks are written into the temporary folder.
        const std::filesystem::path kept = (folder / "report").replace_extension(written.extension());
        // Existence is tested first, because equivalent throws if a file is missing. When the
        // converter has already written to the final place, copying and then removing would
        // destroy the only file, so both are skipped.
        if (!std::filesystem::exists(kept) || !std::filesystem::equivalent(written, kept)) {
            // A copy and a removal also work when the temporary folder is on another file system,
            // where a rename would fail.
            std::filesystem::copy_file(written, kept, std::filesystem::copy_options::overwrite_existing);
            std::filesystem::remove(written);
        }
    }
}
