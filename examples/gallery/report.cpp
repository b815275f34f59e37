// Writes the sample report on every page device.

#include "report.h"

#include "samples/report/column_report.h"
#include "samples/report/report_host.h"

void WriteReportPages(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    const ZYRDRAW_TEXT_REPORT report = zyr::samples::ColumnCheckReport();
    for (const int device : {zyr::ReportToPrinter, zyr::ReportToEmf, zyr::ReportToBmp, zyr::ReportToJpeg}) {
        zyr::samples::ReportHost host(device, zyr::FromUtf8((folder / "report").string()));
        if (!host.DrawReport(report))
            throw std::runtime_error("cannot write the PDF file");
    }
}
