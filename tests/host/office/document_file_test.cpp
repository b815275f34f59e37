// Documents of both formats as python-docx and LibreOffice read them.

#include "host/office/test_pictures.h"
#include "office/msword.h"
#include "support/office_facts.h"
#include "support/readers.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace {

using namespace zyr::test;
using testing::HasSubstr;

// The parameter is the file extension, and it selects the writer, completes the saved path and
// names the test.
class DocumentFile : public testing::TestWithParam<std::string> {
protected:
    static std::unique_ptr<CWordBase> NewWriter()
    {
        if (GetParam() == "rtf")
            return std::make_unique<CMSWordRTF>();
        return std::make_unique<CMSWord>();
    }

    // SaveAs gets the path without an extension and adds its own. The 1 lets it replace an
    // existing file, which tests that save twice rely on.
    std::filesystem::path Save()
    {
        EXPECT_TRUE(word.SaveAs(zyr::FromUtf8((folder / "report").string()), 1));
        return folder / ("report." + GetParam());
    }

    std::vector<std::string> PrintPages() { return ReadPageTexts(ConvertWithLibreOffice(Save(), "pdf")); }

    // Size and colour have defaults because most tests only need the style to exist.
    void AddStyle(const CString& name, float size = 9.0F, COLORREF color = 0)
    {
        word.AddStyle2(name);
        word.SetStyle_Font(name, L"Arial", size, false, false, color);
    }

    // The style is applied before the text, and the newline ends the paragraph so that the next
    // line can take another style.
    void WriteLine(const CString& style, const CString& text)
    {
        word.ApplyStyle(style);
        word.WriteString(text + L"\n");
    }

    /// Fills a table of three columns with the moves of the report converter.
    void WriteTable(const std::vector<CString>& cells, CWordBase::enMergeType merge = CWordBase::MergeNone,
                    int column = 0)
    {
        const float widths[] = {100.0F, 140.0F, 200.0F};
        // The row count comes from the cell list, so its size has to be a multiple of three.
        word.MakeMergeTableEx(static_cast<int>(cells.size() / 3), 3, widths, 0, merge, column);
        for (const CString& text : cells) {
            word.WriteString(text);
            // The last cell is recognised by its address, not its text, so an equal text earlier
            // in the list does not end the walk. From there one character step reaches the end of
            // the row instead of a further cell.
            word.MoveRight(1, &text == &cells.back() ? CWordBase::UnitCharacter : CWordBase::UnitCell, 0);
        }
        // The second character step goes from the end of the last row to the paragraph behind the
        // table.
        word.MoveRight(1, CWordBase::UnitCharacter, 0);
    }

    // Expects the cursor right behind a table. It selects upwards, moves to the line above the
    // table, deletes there and returns to the end of the document so that writing can go on.
    void JoinTables()
    {
        word.MoveUp(2, CWordBase::UnitLine, CWordBase::Select);
        word.MoveUp(1, CWordBase::UnitLine, CWordBase::Move);
        word.Delete(1, 1);
        word.MoveEnd(CWordBase::UnitDocument, 0);
    }

    // The order of these members matters: word refers to *writer, and the writer is destroyed
    // before the folder it saves into.
    const ScratchFolder folder;
    const std::unique_ptr<CWordBase> writer = NewWriter();
    CWordBase& word = *writer;
};

INSTANTIATE_TEST_SUITE_P(, DocumentFile, testing::Values("docx", "rtf"), [](const auto& test) { return test.param; });

TEST_P(DocumentFile, TextsArriveAsTextInTheirStyles)
{
    word.AddStyle2(L"제목 {1}");
    word.SetStyle_Font(L"제목 {1}", L"Calibri", 11.5F, true, true, RGB(0, 0, 0x80));
    word.SetStyle_FontUnderLine(L"제목 {1}", 1, 0);
    AddStyle(L"Line");

    // The text mixes RTF control words, XML markup, a formula-like start, Korean and a character
    // outside the basic plane, so missing escaping in either format would change it.
    WriteLine(L"제목 {1}", L"{\\rtf1 \\par} <a>& =1+1 설계 😀");
    word.ApplyStyle(L"Line");
    word.SetColor(RGB(0xFF, 0, 0));
    word.SetBold(true);
    word.SetAlignment(CWordBase::AlignRight);
    // The tab survives, while the control character \x01, which XML 1.0 does not allow, is
    // expected to be dropped.
    word.WriteString(L"1\t2\x01\n");
    // An unknown style changes nothing, so this line keeps Line and the red colour. The RTF writer
    // takes a doubled # for one, hence the two spellings of the same expected text.
    WriteLine(L"Unknown", word.IsRTF() ? L"##4, ####" : L"#4, ##");
    {
        // At the end of the block the saver puts the style Line back, which p4 shows. The red set
        // by hand is not brought back with it.
        const CStyleSaver saver(word);
        WriteLine(L"제목 {1}", L"aside");
    }
    // The parenthesis is never closed, so this is no equation and has to arrive as plain text.
    word.WriteString(L"EQ \\F( a, b\n");
    ExpectFacts(ReadOfficeFile(Save()), {{"textWidth", "440"},
                                         {"body", "PPPPP"},
                                         {"style.제목 {1}", "Calibri 11.5 000080 bold italic underline"},
                                         {"p0", "{\\rtf1 \\par} <a>& =1+1 설계 😀"},
                                         {"p0.style", "제목 {1}"},
                                         {"p1", "1\t2"},
                                         {"p1.bold", "True"},
                                         {"p1.align", "2"},
                                         {"p2", "#4, ##"},
                                         {"p2.style", "Line"},
                                         {"p2.color", "FF0000"},
                                         {"p4", "EQ \\F( a, b"},
                                         {"p4.style", "Line"},
                                         {"p4.color", ""}});
}

TEST_P(DocumentFile, PagesShowListNumbersHeaderAndFooter)
{
    for (const LPCWSTR name : {L"Chapter", L"Section", L"Step", L"Margin"})
        AddStyle(name);
    word.SetCompanyData(L"Acme & Co", L"Seoul", L"\n", L"acme.example    ", L"Tel 1    ", L"Fax 2\n");
    word.WriteHeader(L"Margin", L"Margin");
    // %2 and %3 stand for the number of the second and third level, while the first level shows a
    // fixed bullet.
    word.SetListGallery({{L"■", 0.0F, 0.5F, 23, 0, 0, 1, L"Chapter"},
                         {L"%2.", 0.5F, 0.6F, 0, 2, 1, 1, L"Section"},
                         {L"(%3)", 0.95F, 1.1F, 0, 2, 2, 1, L"Step"}});
    word.SetMainProgramName(L"Design");

    WriteLine(L"Chapter", L"C1");
    WriteLine(L"Section", L"Loads");
    // The empty paragraph between the two takes no number, so live becomes (2) and not (3).
    WriteLine(L"Step", L"dead\n\nlive");
    WriteLine(L"Section", L"Check");
    // Step starts again at (1) under a new Section, just as Section starts again at 1. under the
    // second Chapter.
    WriteLine(L"Step", L"shear");
    word.InsertBreak(CWordBase::kPageBreak);
    WriteLine(L"Chapter", L"C2");
    WriteLine(L"Section", L"Loads");
    EXPECT_THAT(
        PrintPages(),
        testing::ElementsAre(
            "Acme & Co Seoul ■ C1 1. Loads (1) dead (2) live 2. Check (1) shear acme.example Tel 1 Fax 2 Design - 1",
            "Acme & Co Seoul ■ C2 1. Loads acme.example Tel 1 Fax 2 Design - 2"));
}

TEST_P(DocumentFile, AnEquationIsAFieldThatEveryReaderCanShow)
{
    word.WriteString(L"ratio = ");
    // The equation is a call of its own because the text has to begin with EQ, yet the three calls
    // still form one paragraph. Sup with an empty first argument raises only the 2 behind the d.
    word.WriteString(L"EQ \\F( Sub(M,u) , b dSup(, 2) )");
    word.WriteString(L" ok\n");
    // RTF doubles each backslash of the field instruction, so the raw file is searched here, while
    // docx is checked through its parsed fields.
    if (word.IsRTF())
        EXPECT_THAT(ReadFile(Save()), HasSubstr(R"({\field{\*\fldinst{EQ \\F(M\\s\\do2(})"));
    else
        ExpectFacts(ReadOfficeFile(Save()),
                    {{"p0", "ratio = M_{u}/(b d^{2}) ok"}, {"p0.fields", R"(EQ \F(M\s\do2(u),b d\s\up4(2)))"}});
    // LibreOffice prints the stored result of the field, and plain text drops the raised and
    // lowered position, which leaves Mu and d2.
    const std::string shown = ReadFile(ConvertWithLibreOffice(Save(), "txt"));
    EXPECT_THAT(shown, HasSubstr("ratio = Mu/(b d2) ok"));
}

TEST_P(DocumentFile, TheCursorVisitsEveryCellAndLeavesTheTable)
{
    const float widths[] = {140.0F, 300.0F};
    word.WriteString(L"before");
    // The table closes the paragraph "before" without a newline, so the body reads PTP.
    word.MakeMergeTableEx(3, 2, widths, 0, CWordBase::MergeNone, 0);
    word.SetColor(RGB(0xFF, 0, 0));
    // A newline inside a cell starts another paragraph in that cell and does not move on. The red
    // set above ends with the cell, so "c" has no colour.
    word.WriteString(L"a\nb");
    word.MoveRight(1, CWordBase::UnitCell, 0);
    word.WriteString(L"c");
    // Rows and columns count from 1 here, so (1, 2) is the cell that the facts call r0.c1.
    word.SetCellShading(1, 2, RGB(0xEE, 0xDD, 0), 0);
    word.MoveRight(1, CWordBase::UnitCell, 0);
    word.MoveRight(3, CWordBase::UnitCharacter, 0); // an empty row: its two cells and its end
    word.WriteString(L"d");
    word.MoveRight(1, CWordBase::UnitCell, 0);
    word.WriteString(L"e");
    word.MoveRight(2, CWordBase::UnitCharacter, 0);
    word.WriteString(L"after\n");

    // A table without rows is refused and leaves the body as it was.
    EXPECT_FALSE(word.MakeMergeTableEx(0, 2, widths, 0, CWordBase::MergeNone, 0));
    // The cursor is outside any table now, so this must not recolour the earlier cell, which keeps
    // EEDD00.
    word.SetCellShading(1, 2, RGB(0xFF, 0, 0), 0);
    ExpectFacts(ReadOfficeFile(Save()), {{"body", "PTP"},
                                         {"t0.rows", "3"},
                                         {"t0.widths", "140 300"},
                                         {"t0.r0.c0", "a\nb"},
                                         {"t0.r0.c0.p0.color", "FF0000"},
                                         {"t0.r0.c1", "c"},
                                         {"t0.r0.c1.p0.color", ""},
                                         {"t0.r0.c1.fill", "EEDD00"},
                                         {"t0.r2.c0", "d"},
                                         {"t0.r2.c1", "e"},
                                         {"p1", "after"}});
}

TEST_P(DocumentFile, MergedCellsLoseNoText)
{
    // Column 2 counts from 1 and is c1 in the facts. Its text stands in the lower cell and has to
    // move to the top one, where the merged cell begins.
    WriteTable({L"a", L"", L"b", L"c", L"span", L"d"}, CWordBase::MergeColumn, 2);
    word.WriteString(L"\n");
    // Empty cells join the filled one on their left, so title spans three columns. The second row
    // begins with an empty cell that has no such neighbour, and y stays in the third column.
    WriteTable({L"title", L"", L"", L"", L"x", L"y"}, CWordBase::MergeEmptyCells);
    ExpectFacts(ReadOfficeFile(Save()), {{"t0.r0.c1", "span"},
                                         {"t0.r0.c1.merge", "restart"},
                                         {"t0.r1.c1", ""},
                                         {"t0.r1.c1.merge", "continue"},
                                         {"t0.r1.c2", "d"},
                                         {"t1.r0.c0", "title"},
                                         {"t1.r0.c0.span", "3"},
                                         {"t1.r1.c2", "y"}});
}

TEST_P(DocumentFile, JoiningRemovesOnlyAnEmptyParagraphBetweenTables)
{
    // The first pass has no table above its empty paragraph, the second has one, and the third
    // puts text in between. So only the second pass loses a paragraph.
    for (const LPCWSTR before : {L"\n", L"\n", L"kept\n"}) {
        word.WriteString(before);
        WriteTable({L"a", L"b", L"c"});
        JoinTables();
    }
    word.WriteString(L"\n");
    WriteTable({L"a", L"b", L"c"});
    // Without the selection that JoinTables makes, Delete removes nothing, and the last empty
    // paragraph stays.
    word.Delete(1, 1);
    // The RTF writer keeps every separating paragraph, which gives one P more than in docx.
    ExpectFacts(ReadOfficeFile(Save()), {{"body", word.IsRTF() ? "PTPTPTPTP" : "PTTPTPTP"}});
}

TEST_P(DocumentFile, PicturesAndBordersShowOnThePage)
{
    for (const TestPicture& picture : kTestPictures) {
        // WritePicture uses the same file name each time, so the writer must have taken in the
        // picture before the next round overwrites it.
        EXPECT_TRUE(word.AddPicture(WritePicture(folder.Path(), picture)));
        word.SetAlignment(CWordBase::AlignCenter);
        word.WriteString(L"\n");
    }
    // The colour has to differ from those of the other pictures, since FindColor locates a picture
    // by colour alone.
    const TestPicture inCell{PictureFormat::Png, RGB(0, 255, 255)};
    const float widths[] = {78.0F, 362.0F};
    word.MakeMergeTableEx(1, 2, widths, 0, CWordBase::MergeNone, 0);
    word.SetTableBorder(CWordBase::BorderBottom, CWordBase::LineSingle, 24, RGB(255, 255, 0));
    word.AddPicture(WritePicture(folder.Path(), inCell));

    const CBitmap page = PrintFirstPage(Save());
    for (const TestPicture& picture : kTestPictures) {
        SCOPED_TRACE(static_cast<int>(picture.format));
        const CRect box = FindColor(page, picture.color);
        // The page is 793 pixels wide, so a centred picture of 192 starts at about 300.
        EXPECT_NEAR(box.left, (793 - 192) / 2, 3);
        EXPECT_NEAR(box.Width(), 192, 3);
        EXPECT_NEAR(box.Height(), 96, 3);
    }
    // The cell is 78 points or 104 pixels wide, too narrow for 192 pixels, so the picture is
    // halved in both directions.
    const CRect reduced = FindColor(page, inCell.color);
    EXPECT_NEAR(reduced.Width(), 96, 3);
    EXPECT_NEAR(reduced.Height(), 48, 3);
    const CRect border = FindColor(page, RGB(255, 255, 0));
    // The columns add up to 78 + 362 = 440 points, which is 440 * 96 / 72 = 587 pixels.
    EXPECT_NEAR(border.Width(), 587, 4);
    EXPECT_NEAR(border.top, reduced.bottom, 4);
}

} // namespace
