// The test card looks the same on every output, as other programs show it.

#include "graphics/metafile.h"
#include "graphics/printer.h"
#include "platform/graphics/file_fields.h"
#include "samples/engine/test_card.h"
#include "support/pictures.h"
#include "support/readers.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::samples;
using namespace zyr::test;
using testing::ContainsRegex;
using testing::HasSubstr;

namespace {

constexpr double kHimetricPerPixel = 2540.0 / 96;
constexpr int kTolerance = 25; // stray pixels; a missing word of five small letters makes three times as many

void DrawInHimetric(CDC& dc)
{
    dc.SetMapMode(MM_HIMETRIC);
    DrawTestCard(dc, kHimetricPerPixel, -kHimetricPerPixel);
}

CRect Frame(double unitsPerPixel)
{
    return {0, 0, Round(kTestCardSize.cx * unitsPerPixel), Round(kTestCardSize.cy * unitsPerPixel)};
}

class TestCard : public testing::Test {
protected:
    TestCard() { DrawTestCard(m_raster); }

    int StrayPixels(const CBitmap& picture) const { return CountStrayPixels(m_raster.Bitmap(), picture); }

    BitmapDC m_raster{kTestCardSize.cx, kTestCardSize.cy};
    ScratchFolder m_folder;
};

TEST_F(TestCard, OneMissingOrMirroredElementExceedsTheTolerance)
{
    const CRect label(20, 66, 60, 82);
    const CRect turnedText(375, 320, 403, 380);
    for (const CRect& area : {label, turnedText}) {
        BitmapDC missing(kTestCardSize.cx, kTestCardSize.cy);
        DrawTestCard(missing);
        missing.PatBlt(area.left, area.top, area.Width(), area.Height());
        EXPECT_GT(StrayPixels(missing.Bitmap()), kTolerance);
    }

    BitmapDC mirrored(kTestCardSize.cx, kTestCardSize.cy);
    DrawTestCard(mirrored);
    mirrored.StretchBlt(445, 305, 100, -100, &m_raster, 445, 205, 100, 100); // the dashed arc
    EXPECT_GT(StrayPixels(mirrored.Bitmap()), kTolerance);
}

TEST_F(TestCard, BitmapInHimetric)
{
    BitmapDC dc(kTestCardSize.cx, kTestCardSize.cy);
    DrawInHimetric(dc);
    EXPECT_LE(StrayPixels(dc.Bitmap()), kTolerance);
}

TEST_F(TestCard, MetafileInPixelsWithANegativeFrame)
{
    CRect frame = Frame(35);
    frame.OffsetRect(-3500, -7000);
    CMetaFileDC dc;
    dc.CreateEnhanced(nullptr, Wide(m_folder / "card.emf"), frame, L"Test card");
    dc.SetWindowOrg(100, 200);
    DrawTestCard(dc);
    ASSERT_TRUE(dc.CloseEnhanced());
    EXPECT_LE(StrayPixels(RenderWithLibreOffice(m_folder / "card.emf", kTestCardSize)), kTolerance);
}

TEST_F(TestCard, MetafileInHimetric)
{
    CMetaFileDC dc;
    dc.CreateEnhanced(nullptr, Wide(m_folder / "card.emf"), Frame(kHimetricPerPixel), L"Test card");
    DrawInHimetric(dc);
    ASSERT_TRUE(dc.CloseEnhanced());
    EXPECT_LE(StrayPixels(RenderWithLibreOffice(m_folder / "card.emf", kTestCardSize)), kTolerance);
}

TEST_F(TestCard, PrintedPages)
{
    const std::filesystem::path pdf = m_folder / "card.pdf";
    PrinterDC printer;
    printer.StartDoc(Wide(pdf));
    printer.StartPage();
    DrawTestCard(printer);
    printer.EndPage();
    printer.StartPage();
    DrawInHimetric(printer);
    ASSERT_GE(printer.EndDoc(), 0);

    EXPECT_THAT(RunProgram({"pdfinfo", pdf}), testing::AllOf(ContainsRegex("Pages: +2\n"), HasSubstr("(A4)")));
    EXPECT_THAT(RunProgram({"pdftotext", pdf, "-"}), HasSubstr("철근 콘크리트 기둥"));
    EXPECT_LE(StrayPixels(RenderPdfPage(pdf, 1, kTestCardSize)), kTolerance);
    EXPECT_LE(StrayPixels(RenderPdfPage(pdf, 2, kTestCardSize)), kTolerance);
}

} // namespace
