// Cost of building and saving a workbook or a document by its number of lines. It should grow in proportion.

#include "framework/path.h"
#include "office/msexcel.h"
#include "office/msword.h"
#include "office/workbook_library.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLinesPerChapter = 200;

// Has no extension; OfficeFile adds one for each format, so that the formats do not share a file.
CString ScratchPath()
{
    return zyr::TempFolder() + L"office_bench";
}

CString LineText(int line)
{
    return zyr::Format(L"Load combination %d", line);
}

bool WriteXls(int lines, const CString& path)
{
    const zyr::xl::BookPtr book(xlCreateBookW());
    zyr::xl::Format* boxed = book->addFormat();
    boxed->setBorderBottom(zyr::xl::BorderStyle::Thin);
    zyr::xl::Sheet* sheet = nullptr;
    for (int line = 0; line < lines; ++line) {
        const int row = line % kLinesPerChapter;
        if (row == 0)
            sheet = book->addSheet(L"C1");
        // The eight cells become one, yet each is written with the border format. The text goes
        // into the first and the others get an empty string.
        sheet->setMerge(row, row, 1, 8);
        for (int column = 1; column <= 8; ++column)
            sheet->writeStr(row, column, column == 1 ? LineText(line) : CString(), boxed);
    }
    return book->save(path);
}

// Makes up each line in row 1 of Sheet1, with merge, text and border, and then hands that row to
// its place in the chapter's sheet.
bool WriteXlsx(int lines, const CString& path)
{
    CMSExcel excel;
    excel.AddBook();
    // Holds the name that AddSheet2 returns, because every chapter asks for the same title.
    CString chapter;
    for (int line = 0; line < lines; ++line) {
        const int row = line % kLinesPerChapter;
        if (row == 0)
            chapter = excel.AddSheet2(L"C1");
        excel.SetMergeCell(1, 1, 1, 8);
        // The added M_u gives the parser a subscript to handle in every line.
        excel.SetValueSubSupscriptParser(1, 1, LineText(line) + L" M_u");
        excel.CellLine(1, 1, 1, 8, CMSExcel::EdgeBottom, 0, CMSExcel::Continuous, 1);
        excel.CutPasteRow(L"Sheet1", 1, 1, chapter, row);
    }
    return excel.SaveAs(excel.GetBookName(), path, L"");
}

// One body for both writers, so that rtf and docx are timed on the same calls.
template <class Writer>
bool WriteDocument(int lines, const CString& path)
{
    const float widths[] = {220.0F, 220.0F};
    Writer word;
    for (int line = 0; line < lines; ++line) {
        // Each call acts where the one before left the cursor, so their order matters: text in the
        // first cell, a step to the second, the formula, then out of the table.
        word.MakeMergeTableEx(1, 2, widths, 0, CWordBase::MergeNone, 0);
        word.WriteString(LineText(line));
        word.MoveRight(1, CWordBase::UnitCell, 0);
        // A Word EQ field: M with subscript u over b d squared.
        word.WriteString(L"EQ \\F( Sub(M,u) , b dSup(, 2) )");
        word.MoveRight(2, CWordBase::UnitCharacter, 0);
        word.WriteString(L"\n");
        word.MoveUp(2, CWordBase::UnitLine, 0);
        word.Delete(1, 1);
        // Returns to the end of the document, so that the next table follows this one.
        word.MoveEnd(CWordBase::UnitDocument, 0);
    }
    return word.SaveAs(path);
}

// Every round saves to the same path, so later rounds replace a file. It is removed once, after
// the timing.
void OfficeFile(benchmark::State& state, LPCWSTR extension, bool (*write)(int, const CString&))
{
    const CString path = ScratchPath() + extension;
    for ([[maybe_unused]] auto iteration : state) {
        if (!write(static_cast<int>(state.range(0)), path))
            state.SkipWithError("the file was not saved");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    zyr::RemoveFile(path);
}

void ByLines(benchmark::internal::Benchmark* benchmark)
{
    // 10 and 100 chapters of 200 lines.
    benchmark->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(OfficeFile, xls, L".xls", WriteXls)->Apply(ByLines);
BENCHMARK_CAPTURE(OfficeFile, xlsx, L".xlsx", WriteXlsx)->Apply(ByLines);
BENCHMARK_CAPTURE(OfficeFile, rtf, L".rtf", WriteDocument<CMSWordRTF>)->Apply(ByLines);
BENCHMARK_CAPTURE(OfficeFile, docx, L".docx", WriteDocument<CMSWord>)->Apply(ByLines);

} // namespace
