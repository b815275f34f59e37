// The sample report as other programs read it.

#include "samples/report/column_report.h"
#include "samples/report/report_host.h"
#include "support/pictures.h"
#include "support/readers.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace zyr::test {
namespace {

// Draws the same report once for the printer and once as metafiles, then has outside programs read
// both results. The text must hold four page ends, since pdftotext closes a page with a form feed,
// and no $ that would betray unparsed markup. The second pages are then rendered at one size and
// may differ in fewer than 200 stray pixels.
TEST(SampleReport, ThePrinterAndTheMetafilesShowTheSamePages)
{
    const ScratchFolder folder;
    for (const int device : {ReportToPrinter, ReportToEmf}) {
        samples::ReportHost host(device, FromUtf8((folder / "report").string()));
        ASSERT_TRUE(host.DrawReport(samples::ColumnCheckReport()));
    }

    const std::string text = RunProgram({"pdftotext", folder / "report.pdf", "-"});
    EXPECT_EQ(std::ranges::count(text, '\f'), 4);
    EXPECT_THAT(text, testing::HasSubstr("철근콘크리트"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("$")));

    constexpr CSize kA4(794, 1123);
    constexpr CRect kAboveFooter(0, 0, 794, 1020); // whose time may differ
    EXPECT_LT(CountStrayPixels(RenderPdfPage(folder / "report.pdf", 2, kA4).Copy(kAboveFooter),
                               RenderWithLibreOffice(folder / "report_02.emf", kA4).Copy(kAboveFooter)),
              200);
}

} // namespace
} // namespace zyr::test
