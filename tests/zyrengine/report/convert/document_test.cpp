// Converted documents as python-docx and LibreOffice read them. The units of the first section start at paragraph 3.

#include "conversion.h"
#include "support/office_facts.h"
#include "support/readers.h"

namespace {

using namespace zyr;
using namespace zyr::test;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Converts one small report to DOCX and to RTF and checks what outside readers make of the files.
// A test fills Units() of the first section, then calls Read for the facts of one file, or one of
// the two helpers that run both formats. These convert the report afresh for each format, so
// changes to report, host or registry count from the next call on. Facts are keyed by place: p4 is
// the fifth body paragraph, t0.r1.c2 a cell. Tables have no number among the paragraphs, but the
// gap paragraphs written after them do, and they shift all that follows.
class ConvertedDocument : public Conversion {
protected:
    static constexpr int kFormats[] = {ReportToDoc, ReportToRtf};

    // Without an argument this is the DOCX, so a test that calls only Read() says nothing about
    // RTF.
    OfficeFacts Read(int device = ReportToDoc) { return ReadOfficeFile(Convert(device)); }
    /// The facts, as python-docx reads them, of the report converted into each format.
    void ExpectInEachFormat(const OfficeFacts& expected)
    {
        for (const int device : kFormats) {
            SCOPED_TRACE(device);
            ExpectFacts(Read(device), expected);
        }
    }
    /// The texts of the pages, as LibreOffice prints them, of the report converted into each format.
    template <typename PagesMatcher>
    void ExpectPagesInEachFormat(const PagesMatcher& pages)
    {
        for (const int device : kFormats)
            EXPECT_THAT(ReadPageTexts(ConvertWithLibreOffice(Convert(device), "pdf")), pages) << device;
    }
    // A table of the kind that asks for no gap behind it, which lets tests put two tables next to
    // each other. The default is one cell across the full width of 1500.
    ZYRDRAW_TEXT_UNIT OpenTable(ZYRDRAW_TABLE table = Table({1500}, {{L"a"}}))
    {
        return TableUnit(std::move(table), TextUnitKind::TableWithoutGap);
    }
};

TEST_F(ConvertedDocument, LinesTakeTheStylesOfTheHostOrTheDefaults)
{
    // A style with a name but no face is not taken: the numbered line p4 keeps the default Outline
    // 3. The next style has a face, so the bullet p6 becomes TavikStyle_Steps and its font, colour
    // and flags reach the file.
    report.styles[2] = {.strName = L"Faceless"};
    report.styles[3] = {L"Steps", L"Verdana", 8, kRed, {false, true, true}};
    report.bCompanyData = true;
    // Place decides the use: entries 0 and 2 make the header, 4 to 6 the first footer line, joined
    // by four spaces, and 7 the second. Entries 1 and 3 must not show up in the header.
    report.strCompany = {L"Firm", L"unused", L"Engineers", L"unused", L"web", L"tel", L"fax", L"Product"};
    // The number before a tab is a tab position and leaves the text, so "c 300\td" reads as "c\td"
    // in p7. The line holding only a space still gives a paragraph, p8.
    Units() = {Code(L"4.1", true), Numbered(L"a", kRed), Code(L"4.2"), Bullet(L"b"), Plain(L"c 300\td"), Plain(L" ")};

    const OfficeFacts facts = Read();
    ExpectFacts(facts, {{"header", "Firm\nEngineers"},
                        {"p0", "T"},
                        {"p0.style", "TavikStyle_Outline 1"},
                        {"p1.style", "TavikStyle_Body Text"},
                        {"p2.style", "TavikStyle_Outline 2"},
                        {"p3", "[ 4.1 ]"},
                        {"p3.style", "TavikStyle_RefCode1"},
                        {"p4.style", "TavikStyle_Outline 3"},
                        {"p4.color", "FF0000"},
                        {"p5.style", "TavikStyle_RefCode2"},
                        {"p6.style", "TavikStyle_Steps"},
                        {"p7", "c\td"},
                        {"p7.style", "TavikStyle_Body Text"},
                        {"p8.style", "TavikStyle_Body Text"},
                        {"style.TavikStyle_Outline 1", "Calibri 11 000000 bold"},
                        {"style.TavikStyle_StepsA", "Verdana 8 FF0000 italic underline"},
                        {"style.TavikStyle_CH", "Calibri 9 008080"},
                        {"style.EngineStyle_Table Cell Ref Code", "Arial 7 646464 italic"}});
    EXPECT_THAT(facts.at("footer"), testing::StartsWith("web    tel    fax\nProduct"));
}

TEST_F(ConvertedDocument, DefaultStylesAreNumberedAndPagesBreak)
{
    // The bullet of level 4 acts as a page break: "(2) b" stands on the first page and "(3) c" on
    // the second, so the numbering runs on across the break.
    Units() = {Numbered(L"a"),
               Numbered(L"b"),
               {.strText = L"lost", .nKind = TextUnitKind::BulletLine, .nLevel = 4},
               Numbered(L"c")};
    // A further chapter starts on a page of its own, and its sections count from 1 again.
    report.pages.Add({.strTitle = L"U", .paras = {{L"V"}}});
    ExpectPagesInEachFormat(ElementsAre(HasSubstr("1. S (1) a (2) b"), HasSubstr("VELDO (3) c"), HasSubstr("U 1. V")));
}

TEST_F(ConvertedDocument, PlainLinesAreBodyTextWhateverStandsBeforeThem)
{
    // Each plain line after the first follows another kind of unit, so a list or code style left
    // over from the line before would show. The empty p5.color shows that the red of "n" is not
    // carried on either.
    Units() = {Plain(L"a"), Numbered(L"n", kRed), Plain(L"b"), Bullet(L"u"), Plain(L"c"), Code(L"4.1"), Plain(L"d")};
    ExpectInEachFormat({{"p3", "a"},
                        {"p3.style", "TavikStyle_Body Text"},
                        {"p4.style", "TavikStyle_Outline 3"},
                        {"p5", "b"},
                        {"p5.style", "TavikStyle_Body Text"},
                        {"p5.color", ""},
                        {"p6.style", "TavikStyle_Outline 4"},
                        {"p7", "c"},
                        {"p7.style", "TavikStyle_Body Text"},
                        {"p8.style", "TavikStyle_RefCode2"},
                        {"p9", "d"},
                        {"p9.style", "TavikStyle_Body Text"}});
    ExpectPagesInEachFormat(ElementsAre(AllOf(HasSubstr("1. S a (1) n b"), HasSubstr("u c 4.1 d"))));
}

TEST_F(ConvertedDocument, OnlyMarkupBecomesAField)
{
    // The first line opens with EQ, the word that starts an equation field in Word, but has no $
    // and so must stay text. The prefix forcebrace@ is taken off and what follows it is kept as
    // written. In the last line the $$ and the tab position 300 go, which leaves "\ta".
    Units() = {Plain(L"EQ X = y ="), Plain(L"forcebrace@\\rtf <a>& ## 설계 *** NG ***"), Plain(L"M = P over$ A_g$"),
               Plain(L"forcebrace@EQ Sub(x,i)"), Plain(L"$$ 300\ta")};
    const OfficeFacts texts{{"p3", "EQ X = y = "},
                            {"p3.fields", ""},
                            {"p4", "\\rtf <a>& ## 설계 *** NG ***"},
                            {"p6", "EQ Sub(x,i)"},
                            {"p6.fields", ""}};
    // These facts hold for both formats. The fraction in p5 and the tab in p7 are asked of the
    // DOCX alone.
    ExpectFacts(Read(ReportToRtf), texts);

    const OfficeFacts facts = Read();
    ExpectFacts(facts, texts);
    ExpectFacts(facts, {{"p5", "M = P/A_{g}"}, {"p7", "\ta"}});
    EXPECT_THAT(facts.at("p5.fields"), HasSubstr("EQ \\F("));
}

TEST_F(ConvertedDocument, TheHostsTextShowsAsWrittenInAndOutOfFields)
{
    // Text of the host that looks like field code. The four lines without a $ get no field, only
    // spaces inside their parentheses. In the fifth, M_u$ makes a field, so the host's backslash
    // is doubled there to print as itself, while the subscript becomes real field code. In the
    // last, the comma belongs to the numerator and must not split the arguments of the fraction.
    Units() = {Plain(L"EQ Sub(M,u)"),     Plain(L"EQ \\R(2)"),   Plain(L"EQ \\O(X,Y)"),
               Plain(L"x = EQ Sub(M,u)"), Plain(L"\\R(2) M_u$"), Plain(L"{a, b} over$ c")};
    const OfficeFacts facts = Read();
    ExpectFacts(facts, {{"p3", "EQ Sub( M,u )"},
                        {"p3.fields", ""},
                        {"p4", "EQ \\R( 2 )"},
                        {"p4.fields", ""},
                        {"p5", "EQ \\O( X,Y )"},
                        {"p5.fields", ""},
                        {"p6", "x = EQ Sub( M,u )"},
                        {"p6.fields", ""},
                        {"p7", "\\R(2) M_{u}"},
                        {"p7.fields", "EQ \\\\R(2) M\\s\\do2(u)"},
                        {"p8", "(a, b)/c"}});
    ExpectPagesInEachFormat(
        ElementsAre(AllOf(HasSubstr("1. S EQ Sub( M,u ) EQ \\R( 2 ) EQ \\O( X,Y ) x = EQ Sub( M,u )"),
                          HasSubstr("\\R(2) Mu"), HasSubstr("(a, b)/c"))));
}

TEST_F(ConvertedDocument, ScriptsAndTheHostsSemicolonsHoldUnderEitherListSeparator)
{
    Units() = {Plain(L"M_u$ + x^2$"), Plain(L"(a, [b]) over$ {c; d}")};
    // Word separates the arguments of an EQ field by the list separator of the system, so the
    // field code has to follow sList. The second line holds both a comma and a semicolon of the
    // host, so under either setting one of them equals the separator and must still come out as
    // text.
    for (const LPCWSTR separator : {L",", L";"}) {
        SetRegistryValue(L"HKEY_CURRENT_USER\\Control Panel\\International", L"sList", separator);
        ExpectInEachFormat({{"p3", "M_{u} + x^{2}"}, {"p4", "(a, [ b ])/(c; d)"}});
    }
}

TEST_F(ConvertedDocument, OnlyTheGapAfterATableIsOnePointHigh)
{
    Units() = {TableUnit(Table({1500}, {{L"a"}})), Plain(L"after"), OpenTable(), Plain(L"open")};
    const OfficeFacts lines{
        {"p3.style", "TavikStyle_Table Gap"}, {"p4", "after"}, {"p4.style", "TavikStyle_Body Text"}};
    // The RTF writer leaves no paragraph after a table that the next might join.
    const OfficeFacts rtf = Read(ReportToRtf);
    ExpectFacts(rtf, lines);
    ExpectFacts(rtf, {{"p5", "open"}, {"p5.style", "TavikStyle_Body Text"}});
    // The DOCX has a gap paragraph even after the table that asks for none, so "open" is p6 here
    // and p5 in the RTF.
    const OfficeFacts docx = Read();
    ExpectFacts(docx, lines);
    ExpectFacts(docx, {{"p5.style", "TavikStyle_Table Gap"}, {"p6", "open"}, {"p6.style", "TavikStyle_Body Text"}});
}

TEST_F(ConvertedDocument, CellsStayInTheirColumns)
{
    // Widths count against a full 1500, which comes out as 440: 300 gives 88 and 450 gives 132.
    // The last column takes the rest, 220, whatever its own 9 says. The rows with fewer cells than
    // columns must still fill their places from the left.
    ZYRDRAW_TABLE table = Table({300, 450, 9}, {{L"a", L"b", L"c"}, {L"short"}, {L""}, {L"d", L"e", L"f"}});
    table.rows[0].cells[0] = {
        .isBold = true, .alignment = CellAlignment::Right, .isFill = true, .backColor = kRed, .text = L"a"};
    table.rows[0].cells[1].style = TableCellStyle::SmallBody;
    ZYRDRAW_TABLE merged = Table({750, 750}, {{L"wide"}});
    merged.mergeType = TableMerge::EmptyCells;
    // The second table adds up to 1700, more than 1500, and is not written, nor is a gap for it.
    // So the merged table is t1, there is no t2, and after the gaps p3 and p4 the numbered line is
    // p5.
    Units() = {TableUnit(table), TableUnit(Table({800, 800, 100}, {{L"too wide"}})), TableUnit(merged), Numbered(L"z")};

    ExpectInEachFormat({{"t0.widths", "88 132 220"},
                        {"t0.r0.c0.fill", "FF0000"},
                        {"t0.r0.c0.p0.align", "2"},
                        {"t0.r0.c0.p0.bold", "True"},
                        {"t0.r0.c1.p0.style", "EngineStyle_Table Cell Small Body"},
                        {"t0.r1.c0", "short"},
                        {"t0.r1.c1", ""},
                        {"t0.r2.c2.p0.style", "TavikStyle_Table Gap"},
                        {"t0.r3.c0", "d"},
                        {"t0.r3.c2", "f"},
                        {"t1.r0.c0", "wide"},
                        {"t2.rows", ""},
                        {"p5", "z"}});
    // A fourth cell in a table of three columns is refused: the exception passes out of Convert to
    // the caller.
    Chapter().tables[0].rows[0].cells.Add({});
    EXPECT_THROW(Convert(ReportToDoc), CInvalidArgException);
}

TEST_F(ConvertedDocument, OnlyTwoWrittenTablesJoin)
{
    // In "body" each P is a paragraph and each T a table, in order; the first three P are the
    // title, the line below it and the section's heading. TT means that nothing stands between the
    // tables.
    Units() = {OpenTable(), OpenTable()};
    EXPECT_EQ(Read().at("body"), "PPPTTP");
    // With a line after them the same two tables stay apart, each followed by a gap paragraph, and
    // the last P is "z".
    Units() = {OpenTable(), OpenTable(), Numbered(L"z")};
    EXPECT_EQ(Read().at("body"), "PPPTPTPP");
    // The middle table is 1501 wide and so is skipped. The outer two are then neighbours in the
    // file but still keep a paragraph between them.
    Units() = {OpenTable(), OpenTable(Table({1500, 1}, {{L"skipped"}})), OpenTable()};
    EXPECT_EQ(Read().at("body"), "PPPTPTP");

    ZYRDRAW_TABLE pageBreak = Table({1500}, {{L"a"}});
    // A cell of this style turns its table into a paragraph, which is why two P stand between the
    // outer tables.
    pageBreak.rows[0].cells[0].style = TableCellStyle::PageBreak;
    Units() = {OpenTable(), OpenTable(pageBreak), OpenTable()};
    EXPECT_EQ(Read().at("body"), "PPPTPPTP");
}

TEST_F(ConvertedDocument, TablesAlsoJoinInADocumentOfManyChapters)
{
    Units() = {OpenTable(), OpenTable()};
    // Grows the report to 51 chapters, the added ones empty. They write paragraphs of their own,
    // so only the start of the body is compared.
    report.pages.SetSize(51);
    EXPECT_THAT(Read().at("body"), testing::StartsWith("PPPTTP"));
}

TEST_F(ConvertedDocument, EachFigureKeepsItsOwnPicture)
{
    const CString own = TempFolder() + L"own.emf";
    ZYRDRAW_TABLE table = Table({1500}, {{own}});
    table.rows[0].cells[0].style = TableCellStyle::Picture;
    // Preview sizes are in tenths of a millimetre: 254 is one inch, or 72 points, so the first two
    // come out as 72x36 and 144x72. The differing sizes would show a picture used for the wrong
    // figure.
    Units() = {Preview(254, 127),
               Preview(508, 254),
               {.strText = own, .nKind = TextUnitKind::MultiPagePreview, .dPreviewWidth = 1270, .dPreviewHeight = 2540},
               TableUnit(table)};
    ExpectFacts(Read(), {{"pictures", "72x36 144x72 36x72 36x72"}, {"p4.align", "1"}});

    Units().SetSize(1);
    // With only the first figure left and no picture coming from the host, the document is still
    // written, and p4 holds this message in place of the picture.
    host.answer = PictureHost::ClaimsToWrite;
    ExpectFacts(Read(), {{"pictures", ""}, {"p4", "THE IMAGE FILE DOES NOT EXIST."}});
}

} // namespace
