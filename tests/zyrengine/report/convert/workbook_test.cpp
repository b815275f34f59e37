// Converted workbooks as xlrd and openpyxl read them. The units of the first section start in row 5.

#include "conversion.h"
#include "support/office_facts.h"

#include <fstream>

namespace {

using namespace zyr;
using namespace zyr::test;

// Each Read converts the fixture's report anew and returns what the written file holds as named
// facts, so a test can change the report, Office() or the host between two reads and compare the
// results.
class ConvertedWorkbook : public Conversion {
protected:
    OfficeFacts Read(int device) { return ReadOfficeFile(Convert(device)); }

    // For facts that both writers must share. Where they differ, as in last column, font or row
    // height, a test calls Read for one device instead. The trace names the device, since both
    // runs fail at the same statement.
    void ExpectInBoth(const OfficeFacts& expected)
    {
        for (const int device : {ReportToLibXL, ReportToXls}) {
            SCOPED_TRACE(device);
            ExpectFacts(Read(device), expected);
        }
    }
};

TEST_F(ConvertedWorkbook, EveryChapterIsASheetOfHeadingsAndLines)
{
    report.styles[0] = {L"Head", L"Verdana", 12, 0, {true}};
    // The seven units fill rows 5 to 12, the last one taking two rows for its line break. The
    // blank numbered unit uses up row 7 but no number, so b in row 8 is (2). The tab of 330 moves
    // Value six columns, from E to K, and the unit after it starts in K as well.
    Units() = {Code(L"4.1", true),        Numbered(L"a"), Numbered(L" "), Numbered(L"b", kRed), Bullet(L"c"),
               Plain(L"Load 330\tValue"), Plain(L"d\ne")};
    // U is the third section but gets number 2 in row 16: the section before it takes none. Its
    // lines count from (1) again.
    Chapter().paras.Append({{L""}, {L"U", false, {Numbered(L"f")}}});
    // The part after the colon, without its space, names the sheet C1, while the full title is
    // repeated in C2 and C3 with the name of each zone in brackets.
    report.pages.Add({.strTitle = L"Member Name : C 1", .paras = {{L"A", true}, {L"B", true}}});
    report.pages.Add({.strTitle = L"AddedNewWorkSheet"});
    // A second page titled T has to give way, because sheet names must be unique in a workbook: it
    // becomes T (2).
    report.pages.Add({.strTitle = L"T"});
    ExpectInBoth({{"sheets", "T|C1|AddedNewWorkSheet|T (2)"},
                  {"T.gridlines", "False"},
                  {"T.width.A", "12"},
                  {"T.width.E", "23"},
                  {"T.height.1", "10"},
                  {"T.height.3", "5"},
                  {"T!B2", "■"},
                  {"T!B2.align", "right"},
                  {"T!C2", "T"},
                  {"T!C2.font", "Verdana 12 000000 bold"},
                  {"T!B4", "1."},
                  {"T!C4", "S"},
                  {"T!C5", "[ 4.1 ]"},
                  {"T!C6", "(1)"},
                  {"T!C8", "(2)"},
                  {"T!D8", "b"},
                  {"T!D9", "ㆍ"},
                  {"T!E9", "c"},
                  {"T!E10", "Load"},
                  {"T!K10", "Value"},
                  {"T!K11", "d"},
                  {"T!K12", "e"},
                  {"T!B16", "2."},
                  {"T!C17", "(1)"},
                  {"C1!C2", "Member Name : C 1 [ A ]"},
                  {"C1!C3", "Member Name : C 1 [ B ]"},
                  {"AddedNewWorkSheet!C2", "AddedNewWorkSheet"}});
}

TEST_F(ConvertedWorkbook, ATabBeyondTheSheetStopsAtItsLastColumn)
{
    // 13700, 15000 and 1000000 page units are 251, 275 and 18337 columns, and 200 are 3. The first line starts at
    // column C, the others at E, since a line gives up its indent where a tab passes column 200.
    Units() = {Plain(L"Load 13700\tM = 1 = 2"), Plain(L"Load 15000\tDead 200\tWind"),
               Plain(L"Load 1000000\tDead 200\tWind")};
    // This sheet ends at IV, column 256. In row 5, C plus 251 columns is IT, so M and the first
    // equals sign still get cells of their own and the rest shares IV. In row 6, E plus 275 would
    // be column 280, so both texts after the tabs are joined in IV with a space.
    ExpectFacts(Read(ReportToLibXL), {{"T!C5", "Load"},
                                      {"T!IT5", "M"},
                                      {"T!IU5", "="},
                                      {"T!IV5", "1 = 2"},
                                      {"T!E6", "Load"},
                                      {"T!IV6", "Dead Wind"},
                                      {"T!E7", "Load"},
                                      {"T!IV7", "Dead Wind"}});
    // Here the sheet ends at XFD, column 16384. E plus 275 is JT and three more columns give JW,
    // so just the tab of 18337 columns is held back.
    ExpectFacts(Read(ReportToXls),
                {{"T!E6", "Load"}, {"T!JT6", "Dead"}, {"T!JW6", "Wind"}, {"T!E7", "Load"}, {"T!XFD7", "Dead Wind"}});
}

TEST_F(ConvertedWorkbook, EqualsSignsGetCellsUnlessThereIsAnEquationEditor)
{
    Units() = {Numbered(L"Ratio = M_u$ =", kRed), Plain(L"+A_1$"), Plain(L"red", kRed)};
    Units()[0].bBold = true;
    ExpectFacts(Read(ReportToXls), {{"T!D5", "Ratio = Mu ="}, {"T!F5", ""}, {"T!D7.font", "Calibri 9 FF0000"}});

    // Expected once equals signs get cells: the text is cut before and after each sign, and the
    // sign is centred. A leading plus sign does not split its line. The map is reused for both
    // writers, with the font entry overwritten in between.
    OfficeFacts split{{"T!D5", "Ratio"}, {"T!G5", "="},   {"T!G5.align", "center"}, {"T!H5", "Mu"},
                      {"T!I5", "="},     {"T!D6", "+A1"}, {"T.height.3", "5"}};
    Office() = {.spreadsheetVersion = 12, .hasRealTimeCellPositions = false};
    split["T!H5.font"] = "Calibri 9 FF0000";
    ExpectFacts(Read(ReportToXls), split);
    // The bold flag and the larger Arial show up with this writer alone. The other one writes the
    // same unit in Calibri 9 without bold.
    split["T!H5.font"] = "Arial 10 FF0000 bold";
    split.insert({{"T.height.2", "18.5"}, {"T.height.4", "16.5"}, {"T.height.5", "15.5"}});
    ExpectFacts(Read(ReportToLibXL), split);
}

TEST_F(ConvertedWorkbook, XlsStacksTheFractionsOfABullet)
{
    // The fraction takes rows 5 and 6, so the bullet and k are merged over both and the next line
    // moves to row 7. The numerator starts in F, right after k, rather than several columns on as
    // the tab would have it, and its equals sign gets no cell of its own. The fraction line is
    // drawn twice, under the numerator and over the denominator, in the colour of the text.
    Units() = {Bullet(L"k 300\t {a = 5} over$ b", kRed), Plain(L"next")};
    ExpectFacts(Read(ReportToLibXL), {{"T.merges", "D5:D6 E5:E6 F5:H5 F6:H6"},
                                      {"T!E5", "k"},
                                      {"T!F5", "a = 5"},
                                      {"T!H5.borders", "bottom thin FF0000"},
                                      {"T!F6", "b"},
                                      {"T!F6.borders", "top thin FF0000"},
                                      {"T!E7", "next"}});
}

TEST_F(ConvertedWorkbook, XlsKeepsInOneRowWhatStackingWouldFalsify)
{
    // Two rows can show one plain fraction. A root around it or in one of its halves, or a
    // fraction inside another, would lose its extent, so these become text with a slash, and
    // brackets keep what belongs together.
    Units() = {Bullet(L"sqrt$ {a over$ b}"), Bullet(L"1 over$ sqrt$ {a + b}"), Bullet(L"sqrt$ a over$ b"),
               Bullet(L"{a over$ b} over$ c")};
    ExpectFacts(Read(ReportToLibXL), {{"T.merges", ""},
                                      {"T!E5", "SQRT( a / b )"},
                                      {"T!E6", "1 / SQRT( a + b )"},
                                      {"T!E7", "SQRT( a ) / b"},
                                      {"T!E8", "( a / b ) / c"}});
}

TEST_F(ConvertedWorkbook, XlsKeepsInOneRowTheFractionsThatPassTheSheetsLastColumn)
{
    // Numerators of 20 characters take 6 columns each. From column E, 42 of them end at IV, the sheet's last column.
    const auto fractions = [](int count, LPCWSTR over) {
        CString line;
        for (int i = 0; i < count; ++i)
            line += Format(L"%sn%02dabcdefghijklmnopq %s b%02d", i > 0 ? L" " : L"", i, over, i);
        return line;
    };
    // Fraction i starts at column 5 + 6i: the 42nd at 251, which is IQ, and a 43rd would start at
    // 257. The first line stacks in rows 5 and 6, and the second falls back as a whole to row 7.
    Units() = {Bullet(fractions(42, L"over$")), Bullet(fractions(43, L"over$"))};
    const OfficeFacts facts = Read(ReportToLibXL);
    ExpectFacts(facts, {{"T!IQ5", "n41abcdefghijklmnopq"}, {"T!IQ6", "b41"}, {"T!E7", ToUtf8(fractions(43, L"/"))}});
    // The spaces at both ends make the match cover whole ranges.
    EXPECT_THAT(facts.at("T.merges"), testing::HasSubstr(" IQ5:IV5 IQ6:IV6 "));
}

TEST_F(ConvertedWorkbook, TableCellsKeepTheirWholeText)
{
    // From column 2, equal widths end at 16 and 31, and the second column gives one back.
    ZYRDRAW_TABLE table = Table({750, 750}, {{L"a = 5\n=1+1", L"p 30\tq"}, {L"", L""}, {L"<a>& 설계"}});
    table.rows[0].cells[0].backColor = RGB(1, 2, 3);
    table.rows[0].cells[0].border = {.leftStyle = CellEdge::Dashed, .rightStyle = CellEdge::None, .topColor = kRed};
    table.rows[0].cells[1].alignment = CellAlignment::Right;
    // Its row count disagrees with its three rows, so it is left out and uses no sheet row: the
    // good table starts in row 5.
    ZYRDRAW_TABLE miscounted = table;
    miscounted.rowCount = 1;
    Units() = {TableUnit(miscounted), TableUnit(table), Plain(L"next")};

    Office().spreadsheetVersion = 12;
    // The first cell has two lines and so takes rows 5 and 6. Its top border goes to the upper
    // row, its bottom border to the lower, and the left one to both. The text =1+1 stays text
    // instead of becoming a formula.
    ExpectInBoth({{"T.merges", "C5:P5 C6:P6 C7:P7 C8:P8 Q5:AD5 Q6:AD6 Q7:AD7 Q8:AD8"},
                  {"T!C5", "a = 5"},
                  {"T!C5.borders", "left dashed 000000, top thin FF0000"},
                  {"T!C6", "=1+1"},
                  {"T!C6.borders", "left dashed 000000, bottom thin 000000"},
                  {"T!C6.fill", "010203"},
                  {"T!Q5", "p q"},
                  {"T!Q5.align", "right"},
                  {"T!C7.borders", ""},
                  {"T!C8", "<a>& 설계"},
                  {"T.height.9", "5"},
                  {"T!C10", "next"}});
}

TEST_F(ConvertedWorkbook, TheCursorPassesPicturesAndTheirStandIns)
{
    // 42 mm become 168 pixels or 126 points, ten rows of 18 pixels or 13.5 points in either writer.
    Units() = {Preview(500, 350), Plain(L"next")};
    ExpectInBoth({{"T!C15", "next"}});

    // The host reports success but leaves no file, so a message stands in for the picture. It
    // takes two rows in one writer and one in the other.
    host.answer = PictureHost::ClaimsToWrite;
    const std::string message = "THE IMAGE FILE DOES NOT EXIST.";
    ExpectFacts(Read(ReportToLibXL), {{"T!C5", message}, {"T!C7", "next"}});
    ExpectFacts(Read(ReportToXls), {{"T!C5", message}, {"T!C6", "next"}});

    // A refusal leaves neither picture nor message, and the next line moves up to row 5. The
    // chapter's own preview, switched on here, adds no sheet either.
    host.answer = PictureHost::Refuses;
    host.SetPreview(true, 0, 0, 100, 100);
    Chapter().paras.Append({{L"U"}, {L"V"}});
    ExpectInBoth({{"sheets", "T"}, {"T!C5", "next"}, {"T!C9", "V"}});
}

TEST_F(ConvertedWorkbook, XlsAsksForAPictureFileThatItCannotPlace)
{
    const CString path = TempFolder() + L"own.emf";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // conversion looks at the file.
    std::ofstream(NativePath(path)) << "no picture";
    Units() = {{.strText = path, .nKind = TextUnitKind::MultiPagePreview, .dPreviewWidth = 900, .dPreviewHeight = 500},
               Plain(L"next")};
    // The order of the two reads matters: the first replaces the unusable file through the host,
    // and the second finds it usable and does not ask again. At 18 pixels a row, 20 pixels take
    // two rows and 232 take thirteen.
    ExpectFacts(Read(ReportToLibXL), {{"T!C7", "next"}});  // written anew: 500 / 25 = 20 pixels
    ExpectFacts(Read(ReportToLibXL), {{"T!C18", "next"}}); // placed as it is: 500 / 2.15 = 232 pixels
    EXPECT_EQ(host.requests.size(), 1U);
}

TEST_F(ConvertedWorkbook, ALongChapterKeepsEveryRow)
{
    // Line n lands in row n + 4, whether it has text or not. The count passes 32767, where a
    // signed 16-bit row number would overflow, and stays below the 65536 rows of an xls sheet.
    for (int line = 1; line <= 33'000; ++line)
        Units().Add(Plain(line % 10 == 0 ? Format(L"하중 combination %d", line) : CString()));
    ExpectFacts(Read(ReportToLibXL), {{"T!C14", "하중 combination 10"}, {"T!C33004", "하중 combination 33000"}});
}

} // namespace
