// What the converters share: widths, the cutting of markup, picture files and sizes, and the grid of a sheet.

#include "conversion.h"
#include "zyrdrawbase/report/sheet/zyrdrawbase_xlsconverter.h"
#include "zyrdrawbase/report/text/zyrdrawbase_txtconverter.h"

#include <fstream>

namespace {

using namespace zyr;
using namespace zyr::test;
using Toolkit = CZyrDrawBase_ConverterBase;
using Sheet = CZyrDrawBase_ConverterSpreadsheet;
using ConverterToolkit = Conversion;

// Tests the helpers that the converters have in common, mostly by direct calls without converting
// a report. The first ones take text apart: its width in columns, its tokens, tab stops, fractions
// and operands. Then come the size and place of pictures and the handling of paths, and last the
// grid that fits tables to the columns of a sheet. Where plain text and sheets differ, the same
// input goes to both converters.
TEST_F(ConverterToolkit, DisplayWidthCountsCodeUnits)
{
    // Hangul, Chinese and full-width characters count two, but the Greek letters differ: Ω and Σ
    // count two, ω and Φ one. The emoji is two UTF-16 units of two columns each, so 4.
    const std::pair<LPCWSTR, int> cases[] = {{L"", 0},     {L"Aé²'", 4},  {L"αςωΦΔ⁴ｱ", 7},
                                             {L"가一", 4}, {L"ΩΣＡ—", 8}, {L"😀", 4}};
    for (const auto& [text, width] : cases)
        EXPECT_EQ(Toolkit::GetDisplayWidth(text), width) << CString(text);
}

TEST_F(ConverterToolkit, SplitsTextsTokensAndTabStops)
{
    // Pieces are trimmed, and an empty one counts between separators but not after the last;
    // SplitAtEquals does keep the one at the end.
    EXPECT_EQ(Toolkit::SplitText(L" a ;; b;", L";"), (CStringArray{L"a", L"", L"b"}));
    // The number of pieces is limited: 1500 separators give 1002.
    EXPECT_EQ(Toolkit::SplitText(CString(L';', 1500), L";").GetSize(), 1002);
    EXPECT_EQ(Toolkit::SplitAtEquals(L"a = b ="), (CStringArray{L"a", L"b", L""}));
    // A group in braces is one token even with spaces in it. It keeps its opening brace and loses
    // the closing one.
    EXPECT_EQ(Toolkit::SplitTokens(L"{a b} c  {d e"), (CStringArray{L"{a b", L"c", L"{d e"}));

    CString line = L"Load 30\tValue";
    // Takes the number before the tab out of the line and returns it as the tab's position.
    EXPECT_EQ(Toolkit::SplitTabStops(line), CArray<double>{30.0});
    EXPECT_EQ(line, L"Load \t Value");
    line = L" \tx  ";
    // Trims spaces only; a tab at the start has a meaning and stays.
    Toolkit::TrimOperand(line);
    EXPECT_EQ(line, L"\tx");
}

TEST_F(ConverterToolkit, SplitsALineAtItsFractions)
{
    // A piece of one text is ordinary text, a piece of two is a fraction. A root takes its operand
    // along, so "sqrt$ 3" is the whole denominator. With no numerator there are no pieces, which
    // is why such a bullet prints nothing in the text report.
    const std::pair<LPCWSTR, CArray<ZYR_FRACTION_DATA>> cases[] = {
        {L"M = a over$ b + c", {{L"M ="}, {L"a", L"b"}, {L"+ c"}}},
        {L"x = (a+b) over$ {c d} e", {{L"x ="}, {L"a+b", L"c d"}, {L"e"}}},
        {L"1 over$ sqrt$ 3 m", {{L"1", L"sqrt$ 3"}, {L" m"}}},
        {L"a over$ b, or c over$ d,e", {{L"a", L"b"}, {L",or"}, {L"c", L"d"}, {L",e"}}},
        {L"a over$ {b", {{L"b"}}},
        {L"over$ 2", {}},
    };
    for (const auto& [line, pieces] : cases)
        EXPECT_EQ(CZyrDrawBase_TxtConverter().SplitFractions(line), pieces) << CString(line);
}

TEST_F(ConverterToolkit, OnlyPlainTextDropsWhateverStandsBesideABracket)
{
    const CZyrDrawBase_TxtConverter text;
    const CZyrDrawBase_XlsConverter sheet;
    // The pair is the operand and what is left beside it. Plain text drops the "-" here, and for
    // the same reason "2(a+b) over$ {c + d}" loses its 2 there; a sheet must keep it.
    EXPECT_EQ(text.GetLastOperand(L"-(a+b)"), (MarkupOperand{L"a+b", L""}));
    EXPECT_EQ(sheet.GetLastOperand(L"-(a+b)"), (MarkupOperand{L"a+b", L"-"}));
    EXPECT_EQ(text.GetFirstOperand(L" {c}, d"), (MarkupOperand{L"c", L"d"}));
    EXPECT_EQ(sheet.GetFirstOperand(L" {c}, d"), (MarkupOperand{L"c", L", d"}));
    EXPECT_EQ(text.GetScriptOperand(L"(i)x"), (MarkupOperand{L"i", L""}));
    EXPECT_EQ(sheet.GetScriptOperand(L"(i)x"), (MarkupOperand{L"i", L"x"}));
    EXPECT_EQ(sheet.GetScriptOperand(L"{i,j}$ x"), (MarkupOperand{L"i,j", L"x"}));
}

TEST_F(ConverterToolkit, SizesPicturesWithinThePageWidth)
{
    // A width of 0 gives the default size of 16000 by 10400.
    EXPECT_EQ(Toolkit::GetReportImageSize(0, 500, 12), CSize(16000, 10400));
    // 1550 times 12 is 18600, over the limit of 16000, so the height shrinks in proportion: 9600 *
    // 16000 / 18600 = 8258.
    EXPECT_EQ(Toolkit::GetReportImageSize(1550, 800, 12), CSize(16000, 8258));
    // A factor below 1 does not make the picture smaller.
    EXPECT_EQ(Toolkit::GetReportImageSize(100, 50, 0.5), CSize(100, 50));
    // The setting is held between 0.25 and 5: 100 * 10 * 5 gives 5000 here, and 0.1 counts as 0.25
    // and gives 250 below.
    SetTestSetting(L"ScaleFactorForReportImageSize", L"10");
    EXPECT_EQ(Toolkit::GetReportImageSize(100, 50, 10), CSize(5000, 2500));
    SetTestSetting(L"ScaleFactorForReportImageSize", L"0.1");
    EXPECT_EQ(Toolkit::GetReportImageSize(100, 50, 10), CSize(250, 125));
}

TEST_F(ConverterToolkit, PicturesGoIntoAFolderOfTheConversionsOwnThatHoldsNoEarlierFile)
{
    CString folder;
    {
        // The converter owns the folder and removes it when it is destroyed at the end of this
        // block.
        CZyrDrawBase_XlsConverter sheet;
        const CString first = sheet.GetReportImagePath(0, false);
        folder = SplitPath(first).folder;
        EXPECT_EQ(folder.Left(TempFolder().GetLength() + 10), TempFolder() + L"ZyrReport-");
        EXPECT_EQ(first, folder + L"IMAGE01.EMF");
        // Asking again for the same picture gives the same path but deletes the file there, so an
        // old picture cannot pass for a new one.
        std::ofstream(NativePath(first)) << "stale";
        EXPECT_EQ(sheet.GetReportImagePath(0, false), first);
        EXPECT_FALSE(PathExists(first));
        EXPECT_EQ(sheet.GetReportImagePath(99, false), folder + L"IMAGE100.EMF");
        EXPECT_EQ(sheet.GetReportImagePath(0, true), folder + L"PMCURVE.EMF");
        EXPECT_NE(SplitPath(CZyrDrawBase_XlsConverter().GetReportImagePath(0, true)).folder, folder);
        // Leaves a file behind, so that the folder has to be removed with its contents.
        std::ofstream(NativePath(folder + L"PMCURVE.EMF")) << "drawn";
    }
    EXPECT_FALSE(PathExists(folder));
    EXPECT_TRUE(std::filesystem::is_empty(NativePath(TempFolder())));
}

TEST_F(ConverterToolkit, WithoutATemporaryFolderTheReportAndItsPicturesGoIntoTheCurrentFolder)
{
    const ScratchFolder scratch;
    const ScratchFolder elsewhere;
    // Neither a name that is not UTF-8 nor a backslash in it makes the current folder another one.
    for (const std::string name : {"current", "caf\xE9", "back\\slash"}) {
        // Resolved first, as the paths returned by Convert are compared with it as they stand.
        const std::filesystem::path current = std::filesystem::canonical(scratch.Path()) / name;
        ASSERT_TRUE(std::filesystem::create_directory(current));
        {
            const CurrentFolder inside(current);
            // TMPDIR names a folder that does not exist, which leaves TempFolder empty.
            setenv("TMPDIR", (current / "missing").c_str(), 1);
            ASSERT_EQ(TempFolder(), L"");

            Units() = {Plain(L"line")};
            EXPECT_EQ(Convert(ReportToTxt), current / "TextReport.txt") << name;
            // The second report takes the next free name and does not replace the first.
            EXPECT_EQ(Convert(ReportToTxt), current / "TextReport1.txt") << name;
            EXPECT_TRUE(isConverted);

            // The host moves the current folder while the picture is drawn; the pictures' folder goes all the same.
            Units() = {Preview(100, 50)};
            host.afterWriting = [&] { std::filesystem::current_path(elsewhere.Path()); };
            EXPECT_NE(ReadFile(Convert(ReportToRtf)).find("{\\pict"), std::string::npos) << "no picture in " << name;
            EXPECT_TRUE(isConverted);
            // Cleared so that the next round's conversions do not move the current folder before
            // their own picture is due.
            host.afterWriting = {};
            std::vector<std::string> left;
            for (const auto& entry : std::filesystem::directory_iterator(current))
                left.push_back(entry.path().filename().string());
            EXPECT_THAT(left, testing::UnorderedElementsAre("TextReport.txt", "TextReport1.txt")) << name;
            EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));
        }
        std::filesystem::remove_all(current);
        EXPECT_TRUE(std::filesystem::is_empty(scratch.Path())) << "a folder was made beside " << name;
    }
}

TEST_F(ConverterToolkit, NumbersANameThatIsTakenByWhatCannotBeRead)
{
    CString path = TempFolder() + L"PMCURVE.EMF";
    EXPECT_TRUE(Toolkit::MakeUniqueFileName(path));
    EXPECT_EQ(path, TempFolder() + L"PMCURVE.EMF");
    // Makes a folder under the picture's name. The name then counts as taken although no file has
    // it, and the number goes before the extension.
    CreateFolders(path);
    EXPECT_TRUE(Toolkit::MakeUniqueFileName(path));
    EXPECT_EQ(path, TempFolder() + L"PMCURVE1.EMF");
}

TEST_F(ConverterToolkit, CreatesTheFoldersOfALongPath)
{
    // Two names of 200 characters take the path well beyond the 260 of the classic Windows limit.
    // The spaces at the joint are trimmed, and the last part counts as a file name, for which
    // nothing is created.
    const CString folder = TempFolder() + CString(L'a', 200) + L'\\' + CString(L'b', 200);
    EXPECT_TRUE(Toolkit::CreateFolderPath(Toolkit::CombinePath(folder + L' ', L" x.txt")));
    EXPECT_TRUE(PathExists(folder));
    EXPECT_FALSE(PathExists(folder + L"/x.txt"));
}

TEST_F(ConverterToolkit, EveryTableEndsAtTheLastColumn)
{
    // Each entry is the sheet column at which a table column starts, and the last closes the table
    // at 30, so four columns give five entries.
    EXPECT_EQ(Sheet::MakeColumnGrid(Table({375, 375, 375, 375}), 0, 1), (CArray<int>{1, 8, 15, 23, 30}));
    EXPECT_EQ(Sheet::MakeColumnGrid(Table({100, 200}), 0, 1), (CArray<int>{1, 15, 30}));
    EXPECT_EQ(Sheet::MakeColumnGrid(Table({1500}), 0, 4), (CArray<int>{4, 30}));
    // An indent of 4 moves the start from column 1 to 2.
    EXPECT_EQ(Sheet::MakeColumnGrid(Table({1500}), 4, 1), (CArray<int>{2, 30}));
    // However narrow, a table column gets at least one sheet column.
    EXPECT_EQ(Sheet::MakeColumnGrid(Table({1, 1, 1500}), 0, 1), (CArray<int>{1, 2, 3, 30}));
    // Widths that make no sense count as narrow ones, and a start far to the right is pulled back
    // to 27, the last that leaves room for three columns.
    EXPECT_EQ(Sheet::MakeColumnGrid(Table({-5, NAN, INFINITY}), 0, 500), (CArray<int>{27, 28, 29, 30}));

    CArray<double> widths;
    // Thirty columns would need 31 rising entries, and 1 to 30 has only 30 places. An empty grid
    // means that the table cannot be placed, as does a column count that differs from the number
    // of widths.
    widths.SetSize(30);
    EXPECT_TRUE(Sheet::MakeColumnGrid(Table(widths), 0, 1).IsEmpty());
    ZYRDRAW_TABLE miscounted = Table({750, 750});
    miscounted.columnCount = 3;
    EXPECT_TRUE(Sheet::MakeColumnGrid(miscounted, 0, 1).IsEmpty());
}

TEST_F(ConverterToolkit, CountsTheColumnsOfAText)
{
    CZyrDrawBase_XlsConverter sheet;
    sheet.SetData(&report);
    // The result is at least 1, even for no characters.
    for (const auto& [characters, columns] : {std::pair{25, 7}, {15, 5}, {3, 2}, {1, 1}, {0, 1}})
        EXPECT_EQ(sheet.GetCharColumns(characters), columns) << characters;

    // The 52 letters average 9 pixels: 468 pixels are 123.8 mm, just short of 17 columns, give or take a pixel.
    report.styles[4] = {.strFace = L"Arial", .dSize = 9};
    EXPECT_NEAR(sheet.GetTextColumns(L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), 16.5, 0.5);
    EXPECT_EQ(sheet.GetTextColumns(L"abcd"), 2);
}

} // namespace
