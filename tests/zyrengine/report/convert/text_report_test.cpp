// The plain-text report and the regression dump, to the byte.

#include "conversion.h"
#include "support/file_faults.h"

#include <clocale>
#include <fstream>

namespace {

using namespace zyr;
using namespace zyr::test;

// Compares whole files, so a change of one space, rule or line end fails a test. The tests of the
// text report fill Units() and state the expected lines with plain \n; ExpectSection puts the
// title and section heading in front, and ExpectText converts the report and decodes the file. The
// last two tests turn to the regression dump, which the host writes when a registry value asks for
// it, and to a disk that is full.
CString Spaces(int count)
{
    return CString(L' ', count);
}

CString Heading(const CString& title, int ruleLength = 50)
{
    return Format(L"%s\n[+] %s\n%s\n", CString(L'=', ruleLength), title, CString(L'=', ruleLength));
}

class TextReport : public Conversion {
protected:
    void ExpectText(CString expected)
    {
        // The file ends its lines with CR LF.
        expected.Replace(L"\n", L"\r\n");
        const std::string bytes = ReadFile(Convert(ReportToTxt));
        // The mark of UTF-16 with the low byte first. A failure leaves only this helper, not the
        // calling test.
        ASSERT_EQ(bytes.substr(0, 2), "\xFF\xFE");
        std::u16string units;
        // Puts each unit together from its low and high byte. Without the casts to BYTE, a byte
        // above 0x7F could be negative and spoil the other half. With an odd number of bytes, at()
        // throws where [] would quietly give a zero.
        for (std::size_t i = 2; i < bytes.size(); i += 2)
            units += static_cast<char16_t>(static_cast<BYTE>(bytes[i]) | static_cast<BYTE>(bytes.at(i + 1)) << 8);
        EXPECT_EQ(ToUtf8(FromUtf16(units)), ToUtf8(expected));
    }

    void ExpectSection(const CString& expected) { ExpectText(Heading(L"T") + L"\n1. S\n" + expected); }
};

TEST_F(TextReport, HeadingsRestartTheNumbers)
{
    // Each of the 27 characters counts two columns, which with the six of "T [ " and " ]" makes
    // 60. The rules grow from 50 to 60 to match.
    const CString wide(L'가', 27);
    Units() = {Numbered(L"a"), Numbered(L"b")};
    // The entries flagged true are zones: each prints a heading with its title in brackets, and
    // after it both the sections and the numbered lines start again at 1, as "(1) d" and "1. V"
    // show.
    Chapter().paras.Append({{L"U", false, {Numbered(L"c")}}, {L"A", true, {Numbered(L"d")}}, {L"V"}, {wide, true}});
    // A chapter that holds nothing but one zone prints its own title twice and leaves the zone's
    // title out.
    report.pages.Add({.strTitle = L"Next", .paras = {{L"only zone", true}}});
    ExpectSection(L"   (1) a\n   (2) b\n\n2. U\n   (1) c\n" + Heading(L"T [ A ]") + L"   (1) d\n\n1. V\n" +
                  Heading(L"T [ " + wide + L" ]", 60) + Heading(L"Next") + Heading(L"Next"));
}

TEST_F(TextReport, LinesCarryTheirMarksAndTabStops)
{
    // The tab position 300 means column 30: "   (1) 하중" fills 11 columns, so 19 spaces come before
    // "Value". A coloured line ends in five stars, and a red N.G in ten. Plain lines keep their
    // markup, a_b$, where the code line turns A_s$ into As.
    Units() = {Code(L"4.1", true),   Numbered(L"하중 300\tValue"),
               Code(L"A_s$"),        Bullet(L"N.G", kRed),
               Bullet(L"N.G", 0x01), Numbered(L"x", kRed),
               Plain(L"a_b$"),       Plain(L" "),
               Preview(100, 100),    {.nKind = TextUnitKind::Table, .nTable = -1}};
    ExpectSection(L"   [ 4.1 ]\n"
                  L"   (1) 하중" +
                  Spaces(19) +
                  L"Value\n"
                  L"       As\n"
                  L"       •N.G  **********\n"
                  L"       •N.G  *****\n"
                  L"   (2) x  *****\n"
                  L"a_b$\n\n\n"
                  L"\n\n\n");
    // A preview leaves only blank lines in the text, so the host must not be asked to draw one.
    EXPECT_TRUE(host.requests.empty());
}

TEST_F(TextReport, FractionsOfABulletTakeThreeLines)
{
    // A bar is two longer than its wider operand: "bc" gives four dashes and "2" gives three. The
    // stars go on the middle line. The second bullet has no numerator and prints nothing at all.
    Units() = {Bullet(L"x = a over$ bc 1 over$ 2 kN", kRed), Bullet(L"over$ 2")};
    // The bullet counts as two columns.
    ExpectSection(L"               a   1    \n"
                  L"       •x = ---- --- kN  *****\n"
                  L"              bc   2    \n");
}

TEST_F(TextReport, TablesFillALineOfAHundred)
{
    // Two columns of 44 and 53 and three bars make the 100. The line break splits the first row
    // over two lines, "ab" is centred with 21 spaces on either side, and the row of empty cells
    // prints no line between the last two rules.
    ZYRDRAW_TABLE table = Table({750, 750}, {{L"0123456789\nM_u$", CString(L'x', 20)}, {L"ab"}, {L"", L""}});
    table.rows[0].cells[0].alignment = CellAlignment::Left;
    table.rows[0].cells[1].alignment = CellAlignment::Right;
    Units() = {TableUnit(table)};

    const CString outer = Spaces(3) + CString(L'=', 100) + L'\n';
    const CString inner = L"   +" + CString(L'-', 44) + L'+' + CString(L'-', 53) + L"+\n";
    ExpectSection(outer + Format(L"   |%-44s|%53s|\n", L"0123456789", CString(L'x', 20)) +
                  Format(L"   |%-44s|%53s|\n", L"Mu", L"") + inner + Format(L"   |%23s%21s|%53s|\n", L"ab", L"", L"") +
                  inner + outer);
}

TEST_F(TextReport, RegressionRunDumpsTheLastChapterInCodePage949)
{
    SetRegistryValue(L"HKEY_CURRENT_USER\\Software\\VELDO\\TEST\\Member", L"Regression", L"Yes");
    EXPECT_FALSE(host.IsTypeForConvertedReport(ReportToEmf)) << "a window never dumps";
    host.SetReportDevice(ReportToEmf);
    EXPECT_TRUE(host.IsTypeForConvertedReport(ReportToEmf));

    // Copied into a string because later calls of setlocale may overwrite what the pointer refers
    // to. The dump must leave the locale as it was.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    // This page is drawn first and must be gone from the dump, which holds only the chapter drawn
    // last.
    EXPECT_TRUE(host.DrawTextPage({.paras = {{L"earlier"}}}));
    Units() = {Numbered(L"가똠😀"), Bullet(L"M_u$"), Plain(L"p"), TableUnit(Table({1, 1}, {{L"a", L"b"}}))};
    EXPECT_TRUE(host.DrawTextPage(Chapter()));
    // The two Hangul syllables take two bytes each in code page 949; the emoji has no code there
    // and becomes a question mark. Markup is dumped as written.
    EXPECT_EQ(ReadFile(NativePath(host.GetFileName() + L".txt")),
              "/********** Text Para *************/\r\nS\r\n      \xB0\xA1\x8C\x63?\r\n    M_u$\r\np\r\n\r\n\r\n"
              "/********** Text Table *************/\r\na, b, \r\n");
    EXPECT_FALSE(PathExists(host.GetFileName() + L".emf"));
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), locale);

    host.SetMainProgram(2);
    EXPECT_FALSE(host.IsTypeForConvertedReport(ReportToEmf)) << "other programs read the key above";
}

TEST_F(TextReport, AReportThatCannotBeWrittenLeavesTheEarlierFileWhole)
{
    const std::filesystem::path shown = NativePath(TempFolder() + L"TextReport.txt");
    const std::filesystem::path regression = NativePath(host.GetFileName() + L".txt");
    for (const std::filesystem::path& file : {shown, regression})
        std::ofstream(file) << "earlier";
    Units() = {Plain(CString(L'x', 500))};
    CReportOpt regressionRun;
    regressionRun.m_nRegression = 1;
    {
        // Lives only in this block, so that the files are read back below on a disk that works
        // again.
        const FullDisk disk;
        // Failure is told by an empty path and by isConverted, not by an exception.
        EXPECT_NO_THROW(EXPECT_TRUE(Convert(ReportToTxt).empty()));
        EXPECT_FALSE(isConverted);
        EXPECT_NO_THROW(Convert(ReportToDoc, &regressionRun));
        EXPECT_FALSE(isConverted);
        SetRegistryValue(L"HKEY_CURRENT_USER\\Software\\VELDO\\TEST\\Member", L"Regression", L"yes");
        EXPECT_NO_THROW(EXPECT_FALSE(host.DrawTextPage(Chapter())));
    }
    for (const std::filesystem::path& file : {shown, regression})
        EXPECT_EQ(ReadFile(file), "earlier") << file;
    // Just the two files written above: the failed runs leave no partial file beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shown.parent_path()), {}), 2);
}

} // namespace
