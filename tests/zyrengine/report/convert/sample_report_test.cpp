// The sample report in the four office formats, as LibreOffice prints it.

#include "framework/path.h"
#include "samples/report/column_report.h"
#include "samples/report/report_host.h"
#include "support/fake_desktop.h"
#include "support/office_facts.h"
#include "support/readers.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using namespace zyr::test;

TEST(ConvertedSample, PrintsItsTextsTablesAndFigures)
{
    const FakeDesktop desktop;
    const ZYRDRAW_TEXT_REPORT report = zyr::samples::ColumnCheckReport();
    for (const int device : {zyr::ReportToLibXL, zyr::ReportToXls, zyr::ReportToRtf, zyr::ReportToDoc}) {
        const auto file = zyr::samples::ReportHost(device, zyr::TempFolder() + L"report").ConvertReport(report);
        const std::vector<std::string> pages = ReadPageTexts(ConvertWithLibreOffice(file, "pdf"));
        const std::string text = std::accumulate(pages.begin(), pages.end(), std::string());
        // The last is a label of the cluster chart's scale, which only its picture holds.
        for (const char* expected :
             {"Design conditions", "철근콘크리트", "1.2 D + 1.6 L", "Least reinforcement", "1.40"})
            EXPECT_THAT(text, testing::HasSubstr(expected)) << file;
        EXPECT_THAT(text, testing::Not(testing::ContainsRegex("\\$|NOT EXIST|EQ "))) << file;
    }
}

} // namespace
