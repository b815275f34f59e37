// The test card, and the outlines of boxes, look the same on every output as other programs show them.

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

/// Where the ink of a line crossing an area lies, weighted by how dark each pixel is: its centre line, in pixels.
std::pair<double, double> InkCentre(const CBitmap& picture, const CRect& area)
{
    double ink = 0;
    double x = 0;
    double y = 0;
    for (int row = area.top; row < area.bottom; ++row) {
        for (int column = area.left; column < area.right; ++column) {
            const double darkness = 1 - GetGValue(picture.GetPixel(column, row)) / 255.0;
            ink += darkness;
            x += darkness * (column + 0.5);
            y += darkness * (row + 0.5);
        }
    }
    return {x / ink, y / ink};
}

TEST(StrokedBoxes, LeaveOutTheirRightAndBottomPixelsOnEveryOutput)
{
    // A pen of one pixel covers the outer pixels of each box, so its line runs half a pixel inside the box: at 2.5 and
    // 17.5 across the rectangle, and at 22.5, 37.5, 2.5 and 21.5 round the ellipse. Outlines drawn on the box itself
    // would be half a pixel further out, and one pixel larger.
    const CSize size(40, 24);
    const auto draw = [](CDC& dc) {
        dc.Rectangle(2, 2, 18, 12);
        dc.Ellipse(22, 2, 38, 22);
    };
    const std::pair<CRect, std::pair<double, double>> edges[] = {
        {{0, 6, 6, 8}, {2.5, 7}},     {{14, 6, 20, 8}, {17.5, 7}},    {{8, 0, 12, 6}, {10, 2.5}},
        {{8, 8, 12, 14}, {10, 11.5}}, {{20, 11, 27, 13}, {22.5, 12}}, {{33, 11, 40, 13}, {37.5, 12}},
        {{29, 0, 31, 6}, {30, 2.5}},  {{29, 18, 31, 24}, {30, 21.5}},
    };

    const ScratchFolder folder;
    BitmapDC raster(size.cx, size.cy);
    draw(raster);
    CMetaFileDC metafile;
    metafile.CreateEnhanced(nullptr, Wide(folder / "boxes.emf"), CRect(0, 0, 35 * size.cx, 35 * size.cy), L"Boxes");
    draw(metafile);
    ASSERT_TRUE(metafile.CloseEnhanced());
    PrinterDC printer;
    printer.StartDoc(Wide(folder / "boxes.pdf"));
    printer.StartPage();
    draw(printer);
    ASSERT_GE(printer.EndDoc(), 0);

    const std::pair<const char*, CBitmap> pictures[] = {
        {"raster", raster.Bitmap()},
        {"metafile", RenderWithLibreOffice(folder / "boxes.emf", size)},
        {"page", RenderPdfPage(folder / "boxes.pdf", 1, size)},
    };
    for (const auto& [output, picture] : pictures) {
        for (const auto& [area, centre] : edges) {
            const auto [x, y] = InkCentre(picture, area);
            EXPECT_NEAR(x, centre.first, 0.25) << output << " " << area.left << "," << area.top;
            EXPECT_NEAR(y, centre.second, 0.25) << output << " " << area.left << "," << area.top;
        }
    }
}

TEST(LibreOffice, ShowsAPictureLargerThanAnA4PageWhole)
{
    // 1200 x 1500 px against A4's 794 x 1123: a page of A4 would cut the box off.
    const CSize size(1200, 1500);
    const ScratchFolder folder;
    CMetaFileDC metafile;
    metafile.CreateEnhanced(nullptr, Wide(folder / "large.emf"), CRect(0, 0, 35 * size.cx, 35 * size.cy), L"Large");
    metafile.Rectangle(1000, 1300, 1190, 1490);
    ASSERT_TRUE(metafile.CloseEnhanced());

    const CRect ink = InkBox(RenderWithLibreOffice(folder / "large.emf", size));
    EXPECT_NEAR(ink.left, 1000, 2);
    EXPECT_NEAR(ink.top, 1300, 2);
    EXPECT_NEAR(ink.right, 1189, 2);
    EXPECT_NEAR(ink.bottom, 1489, 2);
}

} // namespace
