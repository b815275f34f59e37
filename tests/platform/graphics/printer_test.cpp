// The order of documents and pages on the printer.

#include "graphics/printer.h"
#include "platform/graphics/file_fields.h"
#include "support/file_faults.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace zyr::test;

namespace {

TEST(Printer, CallsOutOfOrderFail)
{
    const ScratchFolder folder;
    zyr::PrinterDC printer;
    EXPECT_LT(printer.StartPage(), 0);
    // A return of zero or more means success and a negative one failure. ASSERT stops the test
    // here because the calls below need an open document.
    ASSERT_GE(printer.StartDoc(Wide(folder / "a.pdf")), 0);
    EXPECT_LT(printer.StartDoc(Wide(folder / "b.pdf")), 0);
    EXPECT_LT(printer.EndPage(), 0);
    EXPECT_GE(printer.StartPage(), 0);
    EXPECT_LT(printer.StartPage(), 0);
    // The page begun above is still open, as EndPage never succeeded, yet EndDoc succeeds and
    // leaves a PDF at the path.
    EXPECT_GE(printer.EndDoc(), 0);
    EXPECT_LT(printer.EndDoc(), 0);
    EXPECT_TRUE(ReadFile(folder / "a.pdf").starts_with("%PDF"));
}

TEST(Printer, FailureToCreateOrWriteIsReportedAndLeavesTheEarlierFileWhole)
{
    const ScratchFolder folder;
    zyr::PrinterDC printer;
    EXPECT_LT(printer.StartDoc(Wide(folder / "missing/a.pdf")), 0);

    std::ofstream(folder / "a.pdf") << "earlier";
    {
        const FullDisk disk;
        // StartDoc succeeds even on the full disk, so the failure first shows in EndPage, and
        // StartPage and EndDoc keep reporting it.
        ASSERT_GE(printer.StartDoc(Wide(folder / "a.pdf")), 0);
        printer.StartPage();
        printer.Ellipse(0, 0, 50, 50);
        EXPECT_LT(printer.EndPage(), 0);
        EXPECT_LT(printer.StartPage(), 0);
        EXPECT_LT(printer.EndDoc(), 0);
    }
    EXPECT_EQ(ReadFile(folder / "a.pdf"), "earlier");
    // The one entry is a.pdf: neither failed document leaves a partial file or a new folder
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

} // namespace
