// Workbooks as xlrd, openpyxl and LibreOffice read them.

#include "host/office/test_pictures.h"
#include "office/msexcel.h"
#include "office/workbook_library.h"
#include "support/office_facts.h"
#include "support/readers.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace {

using namespace zyr::test;
using namespace zyr::xl;
using testing::HasSubstr;

// Builds the same kinds of content through two interfaces, the Book and Sheet calls that are saved
// as .xls and CMSExcel that is saved as .xlsx, and checks the saved files with outside readers.
// Each test fills the fixture's workbooks, saves into its scratch folder, and compares what
// ReadOfficeFile reports with facts keyed by sheet and cell, such as "S!A1". What those facts do
// not show, such as scripts, pictures and long csv output, is checked through a LibreOffice
// conversion of the saved file, so a save has to come before each conversion.
constexpr LPCWSTR kAwkwardTexts[] = {L"=1+1", L"007", L"{\\rtf", L"<a>&\"", L" 설계 강도 😀 ", L"a_x0041_b", L"a\tb\nc"};

class WorkbookFile : public testing::Test {
protected:
    WorkbookFile()
    {
        excel.AddBook();
        // Both workbooks then have a sheet named S, so that one set of expected keys serves the
        // .xls and the .xlsx alike.
        excel.SetSheetName(L"Sheet1", L"S");
    }

    std::filesystem::path SaveXls()
    {
        // A failed save is recorded but does not stop the test; the path is returned either way.
        EXPECT_TRUE(book->save(zyr::FromUtf8((folder / "book.xls").string())));
        return folder / "book.xls";
    }

    std::filesystem::path SaveXlsx()
    {
        // The name goes in without an extension, and the file is expected at book.xlsx.
        EXPECT_TRUE(excel.SaveAs(excel.GetBookName(), zyr::FromUtf8((folder / "book").string()), L""));
        return folder / "book.xlsx";
    }

    const ScratchFolder folder;
    const BookPtr book{xlCreateBookW()};
    // Must stay below `book`: members are initialised in the order of their declaration, and this
    // one is a sheet of that book.
    Sheet& sheet = *book->addSheet(L"S");
    CMSExcel excel;
};

TEST_F(WorkbookFile, EveryTextArrivesAsText)
{
    OfficeFacts expected;
    int row = 0;
    for (const CString text : kAwkwardTexts) {
        sheet.writeStr(row, 0, text);
        excel.SetValue(row, 0, text);
        // The writers count rows from 0 and addresses from 1. The increment turns row 0 into
        // "S!A1" and moves the loop on as well.
        expected["S!A" + std::to_string(++row)] = zyr::ToUtf8(text);
    }
    ExpectFacts(ReadOfficeFile(SaveXls()), expected);

    // Only the first apostrophe marks the value as text and is dropped; the second belongs to it.
    excel.SetValue(0, 1, L"''1.");
    // The underscore is taken as a subscript mark and leaves the text, and the leading "=" must
    // still not make a formula.
    excel.SetValueSubSupscriptParser(1, 1, L"=M_u");
    // XML 1.0 can hold neither U+0001 nor U+FFFF, so just the "a" is left.
    excel.SetValue(2, 1, L"a\x01\xFFFF");
    expected.insert({{"S!B1", "'1."}, {"S!B2", "=Mu"}, {"S!B3", "a"}});
    ExpectFacts(ReadOfficeFile(SaveXlsx()), expected);
}

TEST_F(WorkbookFile, XlsKeepsFormatsSizesAndMerges)
{
    book->setDefaultFont(L"맑은 고딕", 9);
    Sheet& second = *book->addSheet(L"기둥");
    book->setActiveSheet(1);
    second.setDisplayGridlines(false);

    Font* font = book->addFont();
    font->setName(L"Calibri");
    font->setSize(11);
    font->setColor(book->colorPack(0x12, 0x34, 0x56));
    font->setBold(true);
    font->setItalic(true);
    font->setUnderline(Underline::Single);
    font->setStrikeOut(true);
    Format* format = book->addFormat();
    format->setFont(font);
    format->setAlignH(AlignH::Right);
    format->setPatternForegroundColor(book->colorPack(0xFE, 0xDC, 0xBA));
    format->setFillPattern(FillPattern::Solid);
    format->setBorderLeft(BorderStyle::Thin);
    format->setBorderRight(BorderStyle::Dashed);
    format->setBorderRightColor(book->colorPack(0, 0, 0xFF));
    format->setBorderTop(BorderStyle::Medium);
    format->setBorderTopColor(book->colorPack(0, 0xFF, 0));
    format->setBorderBottom(BorderStyle::Dotted);
    format->setBorderBottomColor(book->colorPack(0xFF, 0, 0));

    second.writeStr(1, 1, L"NG", format);
    // An empty text with a format still has to leave a formatted cell: the fill and borders below
    // are read from C2, the covered half of the merge.
    second.writeStr(1, 2, L"", format);
    second.writeStr(2, 0, L"plain");
    // The order is first row, last row, first column, last column, which gives B2:C2.
    second.setMerge(1, 1, 1, 2);
    second.setCol(0, 100, 2.57);
    // Narrows one column out of the range set just before, so the order of the two calls matters.
    // The expected widths fit 7 pixels a character plus 5: 1.0 gives 12, and 2.57 gives 22.99, so
    // 23.
    second.setCol(1, 1, 1.0);
    second.setRow(2, 5.0);
    ExpectFacts(ReadOfficeFile(SaveXls()),
                {{"sheets", "S|기둥"},
                 {"active", "기둥"},
                 {"S.gridlines", "True"},
                 {"기둥.gridlines", "False"},
                 {"기둥!B2.font", "Calibri 11 123456 bold italic underline strike"},
                 {"기둥!B2.align", "right"},
                 {"기둥!C2.fill", "FEDCBA"},
                 {"기둥!C2.borders", "left thin 000000, right dashed 0000FF, top medium 00FF00, bottom dotted FF0000"},
                 {"기둥!A3.font", "맑은 고딕 9 000000"},
                 {"기둥!A3.fill", ""},
                 {"기둥.merges", "B2:C2"},
                 {"기둥.width.B", "12"},
                 {"기둥.width.C", "23"},
                 {"기둥.height.2", "15"},
                 {"기둥.height.3", "5"}});
}

TEST_F(WorkbookFile, XlsColoursBeyondThePaletteGetTheNearest)
{
    for (int row = 0; row < 60; ++row) {
        Format* format = book->addFormat();
        format->setFillPattern(FillPattern::Solid);
        // Sixty reds, from 100 to 159, are more than the palette of an .xls takes. Row 53 still
        // gets its own, 153 or 0x99; row 59 asks for 159 and gets 153 too, the nearest one there.
        format->setPatternForegroundColor(book->colorPack(100 + row, 0, 0));
        sheet.writeStr(row, 0, L"x", format);
    }
    ExpectFacts(ReadOfficeFile(SaveXls()),
                {{"S!A1.fill", "640000"}, {"S!A54.fill", "990000"}, {"S!A60.fill", "990000"}});
}

TEST_F(WorkbookFile, LargeXlsGoesOnInContinuationRecords)
{
    OfficeFacts expected;
    for (int row = 0; row < 3000; ++row) {
        // Row 7 holds 9000 emoji, 36,000 bytes in UTF-16, while a BIFF8 record holds at most 8224,
        // so this text alone spans several records. The other lengths run from 0 to 22, which
        // shifts where the records break.
        const CString text = zyr::Format(L"%d ", row) + CString(row % 2 ? L'😀' : L'강', row == 7 ? 9000 : row % 23);
        sheet.writeStr(row, 0, text);
        // 3000 ranges of eight bytes each do not fit into one record either.
        sheet.setMerge(row, row, 0, 3);
        expected["S!A" + std::to_string(row + 1)] = zyr::ToUtf8(text);
    }
    // Excel allows 32,767 characters in a cell; the rest is cut off.
    book->addSheet(L"T")->writeStr(0, 0, CString(L'x', 40'000));
    expected["T!A1"] = std::string(32'767, 'x');

    const OfficeFacts facts = ReadOfficeFile(SaveXls());
    ExpectFacts(facts, expected);
    // Each merged range, such as A1:D1, has one colon.
    EXPECT_EQ(std::ranges::count(facts.at("S.merges"), ':'), 3000);
    // 2990 is a multiple of 23, so its text is just the number and a space, which makes a whole
    // csv line near the end of the sheet.
    EXPECT_THAT(ReadFile(ConvertWithLibreOffice(folder / "book.xls", "csv")), HasSubstr("\n2990 \n"));
}

TEST_F(WorkbookFile, XlsxTableMovesFromItsScratchSheetWithItsFormats)
{
    excel.SetDefaultStyle(9, 0, L"Calibri", 0);
    excel.AddStyle(L"Outline <1>", 11, RGB(0, 0, 0x80), L"맑은 고딕", 1);
    // Unlike Sheet::setMerge, this takes the first cell and then the last one, each as row and
    // column: B2:D2.
    excel.SetMergeCell(1, 1, 1, 3);
    excel.SetValue(1, 1, L"'Moment");
    excel.SetBackColor(1, 1, 2, 1, RGB(0xEE, 0xEE, 0));
    excel.SetTextColor(2, 1, 2, 1, RGB(0xFF, 0, 0));
    excel.SetFontBold(2, 1, 2, 1, true);
    excel.SetHorAlign(2, 1, 2, 1, 61428);
    // An edge belongs to the range as a whole: the bottom line is expected on its last row, and
    // the right line below on its last column.
    excel.CellLine(1, 1, 2, 3, CMSExcel::EdgeBottom, RGB(0, 0, 0xFF), CMSExcel::Dotted, 1);
    excel.CellLine(1, 1, 2, 3, CMSExcel::EdgeRight, 0, CMSExcel::Continuous, 1);
    excel.SetRowHeight(2, 0, 2, 0, 20.0);

    excel.SetActiveSheet(excel.AddSheet2(L"C1"));
    excel.SetColumnWidth(2.57);
    excel.SetStyle(0, 1, 0, 1, L"Outline <1>");
    excel.SetValue(0, 1, L"Title");
    // This value, in F11, and the merge C10:C11 below lie in the way of the pasted rows. Both must
    // be gone afterwards.
    excel.SetValue(10, 5, L"replaced");
    excel.SetMergeCell(9, 2, 10, 2);
    // Rows 1 and 2 of S land on rows 10 and 11 of C1, so B2 becomes B11. Merge, formats and row
    // height go along, and the source is left empty.
    EXPECT_TRUE(excel.CutPasteRow(L"S", 1, 2, L"C1", 10));
    excel.SetDisplayGridlines(0);
    ExpectFacts(ReadOfficeFile(SaveXlsx()), {{"sheets", "S|C1"},
                                             {"active", "C1"},
                                             {"S!B2", ""},
                                             {"S.merges", ""},
                                             {"S.gridlines", "False"},
                                             {"C1!B1.style", "Outline <1>"},
                                             {"C1!B1.font", "맑은 고딕 11 000080 bold"},
                                             {"C1.merges", "B11:D11"},
                                             {"C1!B11", "Moment"},
                                             {"C1!B11.fill", "EEEE00"},
                                             {"C1!F11", ""},
                                             {"C1!B12.font", "Calibri 9 FF0000 bold"},
                                             {"C1!B12.align", "center"},
                                             {"C1!B12.borders", "bottom dotted 0000FF"},
                                             {"C1!D12.borders", "right thin 000000, bottom dotted 0000FF"},
                                             {"C1.height.12", "20"},
                                             {"C1.width.AD", "23"}});

    // C1 is the active sheet, so its removal has to make S the active one.
    excel.DeleteSheet(L"C1");
    ExpectFacts(ReadOfficeFile(SaveXlsx()), {{"sheets", "S"}, {"active", "S"}});
}

TEST_F(WorkbookFile, XlsxEquationsHaveRealScriptsInTheCellsLatestColour)
{
    std::int16_t rowCount = 0;
    excel.WriteEquation(0, 0, 9, CMSExcel::Right, CMSExcel::Center, 0, L"( M_(u) )/( b )", rowCount);
    excel.SetValueSubSupscriptParser(1, 0, L"d^2");
    // Set after the text, so the colour has to reach the superscript run that is there already.
    excel.SetTextColor(1, 0, RGB(0xFF, 0, 0));
    ExpectFacts(ReadOfficeFile(SaveXlsx()),
                {{"S!A1", "Mu/b"}, {"S!A1.align", "right"}, {"S!A1.font", "Arial 9 000000"}});

    const std::string converted = ReadFile(ConvertWithLibreOffice(folder / "book.xlsx", "fods"));
    EXPECT_THAT(converted, testing::ContainsRegex("text-position=\"(sub|-)"));
    // Accepts the position and the colour in either order, but only within one tag.
    EXPECT_THAT(converted,
                testing::ContainsRegex(
                    "(text-position=\"(super|[1-9])[^>]*#ff0000|#ff0000[^>]*text-position=\"(super|[1-9]))"));
}

TEST_F(WorkbookFile, PicturesOfEveryKindShowAtTheirCellsAndSizes)
{
    int row = 0;
    for (const TestPicture& picture : kTestPictures) {
        // Each picture overwrites the file of the one before, so both workbooks must have taken in
        // its contents by the next round.
        const CString path = WritePicture(folder.Path(), picture);
        int rowCount = 0;
        // 288 by 96 pixels are 3 by 1 inches, as are 76.2 by 25.4 mm below. The picture itself is
        // 2 by 1, so its own size would show.
        EXPECT_TRUE(sheet.setPicture2(row, 1, book->addPicture(path), 288, 96));
        EXPECT_TRUE(excel.AddPicture(path, row, 1, 76.2F, 25.4F, rowCount));
        row += 10;
    }
    for (const std::filesystem::path& file : {SaveXls(), SaveXlsx()}) {
        const CBitmap page = PrintFirstPage(file);
        int top = 48;
        for (const TestPicture& picture : kTestPictures) {
            SCOPED_TRACE(file.extension().string() + " at " + std::to_string(top));
            const CRect box = FindColor(page, picture.color);
            // The page margin of 48 pixels plus column A at its default 64.
            EXPECT_NEAR(box.left, 48 + 64, 6);
            EXPECT_NEAR(box.top, top, 6);
            EXPECT_NEAR(box.Width(), 288, 20);
            EXPECT_NEAR(box.Height(), 96, 3);
            // Ten rows of 18 pixels each.
            top += 180;
        }
    }
}

TEST_F(WorkbookFile, LargePicturesOnSeveralSheetsEachShowOnTheirOwn)
{
    book->addSheet(L"without")->writeStr(0, 0, L"text");
    const TestPicture pictures[] = {{PictureFormat::Bmp, RGB(255, 0, 0)}, {PictureFormat::Bmp, RGB(0, 0, 255)}};
    sheet.setPicture2(0, 0, book->addPicture(WritePicture(folder.Path(), pictures[0])), 100, 50);
    book->addSheet(L"last")->setPicture2(0, 0, book->addPicture(WritePicture(folder.Path(), pictures[1])), 100, 70);

    ExpectFacts(ReadOfficeFile(SaveXls()), {{"without!A1", "text"}});
    // The third sheet gives the third page. Its picture differs from that of the first sheet in
    // colour and height, so a mix-up shows.
    const CBitmap page = RenderPdfPage(ConvertWithLibreOffice(folder / "book.xls", "pdf"), 3, CSize(300, 300));
    EXPECT_NEAR(FindColor(page, pictures[1].color).Height(), 70, 3);
}

} // namespace
