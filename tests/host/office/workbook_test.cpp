// What the two workbook interfaces answer while a workbook is built.

#include "graphics/bitmap.h"
#include "office/msexcel.h"
#include "office/workbook_library.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace {

// Checks what the Book and Sheet calls and CMSExcel return or report while a workbook is in
// memory; none of these tests saves one. The fixture writes a small PNG into a scratch folder,
// which the picture tests add or overwrite, and gives each test a fresh book with a sheet C1 and a
// fresh CMSExcel.
class Workbook : public testing::Test {
protected:
    Workbook()
    {
        CBitmap bitmap;
        bitmap.CreateBitmap(4, 4);
        bitmap.SavePng(picture);
        excel.AddBook();
    }

    const zyr::test::ScratchFolder folder;
    // Has no extension, so the format has to be told from the contents. Needs `folder` to be
    // declared first.
    const CString picture = zyr::FromUtf8((folder / "picture").string());
    const zyr::xl::BookPtr book{xlCreateBookW()};
    zyr::xl::Sheet& sheet = *book->addSheet(L"C1");
    CMSExcel excel;
};

TEST_F(Workbook, SheetNamesAreMadeLegalAndUnique)
{
    // The cases share one book and build on each other: C1 is taken regardless of case, so the
    // first two get (2) and (3). Names end at 31 UTF-16 units: a number shortens the name to 27 +
    // 4, and 16 emoji, 32 units, become 15 rather than split a pair.
    const std::pair<CString, CString> cases[] = {
        {L"c1", L"c1 (2)"},
        {L"C1", L"C1 (3)"},
        {L"B1[2F]:a/b\\c*?", L"B1_2F__a_b_c__"},
        {L"'quoted'", L"quoted"},
        {L"", L"Sheet"},
        {L"History", L"History_"},
        {CString(L'가', 40), CString(L'가', 31)},
        {CString(L'가', 35), CString(L'가', 27) + L" (2)"},
        {CString(L'😀', 16), CString(L'😀', 15)},
    };
    for (const auto& [wanted, given] : cases)
        EXPECT_EQ(book->addSheet(wanted)->name(), given);

    // A sheet's own name does not count as taken, and renaming it frees the old one.
    sheet.setName(L"C1");
    EXPECT_EQ(sheet.name(), L"C1");
    sheet.setName(L"C2");
    EXPECT_EQ(book->addSheet(L"C1")->name(), L"C1");
}

TEST_F(Workbook, OverlappingAndOneCellMergesAreRefused)
{
    EXPECT_TRUE(sheet.setMerge(2, 3, 4, 6));
    // Crosses the first range without holding any of its corners. The next one shares just the
    // cell in row 3, column 6.
    EXPECT_FALSE(sheet.setMerge(0, 9, 5, 5));
    EXPECT_FALSE(sheet.setMerge(3, 3, 6, 7));
    EXPECT_FALSE(sheet.setMerge(8, 8, 1, 1));
    EXPECT_FALSE(sheet.setMerge(9, 8, 1, 2));
    EXPECT_TRUE(sheet.setMerge(3, 3, 7, 8));

    zyr::xl::Range range;
    EXPECT_FALSE(sheet.getMerge(0, 5, range));
    ASSERT_TRUE(sheet.getMerge(3, 6, range));
    EXPECT_EQ(std::tie(range.firstRow, range.lastRow, range.firstColumn, range.lastColumn), std::tuple(2, 3, 4, 6));
}

TEST_F(Workbook, APictureCoversRowsAndColumnsByTheirPixels)
{
    sheet.setCol(0, 100, 2.57);
    sheet.setCol(3, 3, 1.875);
    sheet.setRow(5, 30.0);
    EXPECT_EQ(std::tuple(sheet.colWidthPx(2), sheet.colWidthPx(3), sheet.colWidthPx(4), sheet.colWidthPx(101)),
              std::tuple(23, 18, 23, 64));
    EXPECT_EQ(std::tuple(sheet.rowHeightPx(5), sheet.rowHeightPx(6)), std::tuple(40, 18));

    const int unplaced = book->addPicture(picture);
    const int placed = book->addPicture(picture);
    // The width ends one pixel into column 4, which therefore counts as covered. The height fills
    // rows 5 to 7 exactly, so row 8 does not.
    ASSERT_TRUE(sheet.setPicture2(5, 2, placed, 23 + 18 + 1, 40 + 18 + 18));
    zyr::xl::PicturePlace place;
    EXPECT_EQ(sheet.getPicture(unplaced, place), -1);
    EXPECT_EQ(sheet.getPicture(placed, place), placed);
    EXPECT_EQ(std::tie(place.topRow, place.bottomRow, place.leftColumn, place.rightColumn), std::tuple(5, 7, 2, 4));

    // 25.4 mm are 72 points, or five and a third rows.
    int rowCount = 0;
    EXPECT_TRUE(excel.AddPicture(picture, 3, 1, 50.0F, 25.4F, rowCount));
    EXPECT_EQ(rowCount, 6);
    // A refused size also resets the row count, which still held 6.
    EXPECT_FALSE(excel.AddPicture(picture, 3, 1, 50.0F, std::numeric_limits<float>::quiet_NaN(), rowCount));
    EXPECT_EQ(rowCount, 0);
}

TEST_F(Workbook, FilesThatAreNoPicturesAreRefused)
{
    EXPECT_EQ(book->addPicture(picture + L".missing"), -1);
    EXPECT_EQ(book->addPicture(zyr::FromUtf8(folder.Path().string())), -1);
    // The last three start like a BMP, a PNG and a JPEG, so a matching signature alone is not
    // enough.
    for (const char* content : {"", "BM is a beam", "\x89PNG\r\n\x1A\n", "\xFF\xD8\xFF\xFF\xFF"}) {
        std::ofstream(folder / "picture") << content;
        EXPECT_EQ(book->addPicture(picture), -1) << content;
    }
}

TEST_F(Workbook, CellSizesArePointsFromTheSheetsCorner)
{
    excel.SetColumnWidth(2.57);
    excel.SetColumnWidth(0, 0, 0, 0, 1.0);
    excel.SetRowHeight(0, 0, 0, 0, 10.0);
    const CString address = excel.GetCell(2, 27);
    EXPECT_EQ(address, L"AB3");

    double left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(excel.GetCellSize(address, address, left, top, right, bottom));
    // Column A is 12 pixels or 9 points wide, the others 23 pixels or 17.25 points, and 26 of them
    // lie between A and AB. Above row 3 are 10 and 13.5 points.
    EXPECT_EQ(std::tie(left, top, right, bottom), std::tuple(9 + 26 * 17.25, 23.5, 9 + 27 * 17.25, 37.0));
    for (const LPCWSTR bad : {L"", L"A", L"7", L"A0", L"A1x", L"ZZZZZZZZ1", L"A99999999999"})
        EXPECT_FALSE(excel.GetCellSize(bad, bad, left, top, right, bottom)) << CString(bad);
}

} // namespace
