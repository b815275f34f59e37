// The workbook layout: headings, lines, tables and pictures at the cursor.

#include "zyrdrawbase/report/sheet/zyrdrawbase_converterspreadsheet.h"

#include "language/zyrmsgfunction.h"
#include "office/msexcel.h"
#include "zyrdrawbase/report/convert/markup_dialect.h"

#include <algorithm>

using namespace zyr;

namespace {

// Lays a report out on worksheets, one for each chapter, at a cursor made of m_row and m_column.
// BeginChapter resets the cursor and adds the sheet, the writing methods fill cells and move the
// cursor on, and FinishChapter closes the sheet under the member's name. Text is cut at line ends,
// tabs and equals signs, and each piece goes to a CellWriter at the cursor. Tables place their
// cells by a grid of sheet columns, merged before any cell is written. Pictures push the cursor
// down by the rows they cover, except the page preview, which has a place of its own.
constexpr double kFigureMagnification = 12;
constexpr double kSpacerHeight = 5;
constexpr int kHeadingColumn = 1;
// The text of a numbered line stands one column further right; PlaceAtCursor recognises an
// indented picture by that column.
constexpr int kNumberColumn = 2;
constexpr int kPreviewLeastColumn = 13;
constexpr int kPreviewLeastRow = 5;

/// The tabs of one plain line indent the next. A line gives up that indent where a tab would pass this column, which
/// keeps a run of them within the 256 columns of a binary workbook.
constexpr int kFurthestTabColumn = 200;

/// The cursor stops here, well short of overflowing. What is written this far out makes the saving fail.
constexpr int kBeyondEverySheet = 1 << 24;

/// The first column or row of the writing area that ends beyond the position, but none before `least`.
int FindPreviewCell(double position, int least, const std::function<double(int)>& end)
{
    // With cells that end at 50, 100 and 150, a position of 120 finds cell 3, which a `least` of 5
    // raises to 5. A position exactly on an edge belongs to the next cell.
    for (int i = 1; i < CZyrDrawBase_ConverterSpreadsheet::GetLastColumn(); ++i) {
        if (end(i) > position)
            return std::max(i, least);
    }
    return least;
}

/// The rows of the sheet that a row of a table takes.
int LineCount(const ZYRDRAW_TABLE_ROW& row)
{
    // Starts at 1, so that a row without cells still takes a line of the sheet.
    int count = 1;
    for (const ZYRDRAW_TABLE_CELL& cell : row.cells)
        count = std::max(count, CZyrDrawBase_ConverterBase::SplitText(cell.text, L"\n").GetSize());
    return count;
}

} // namespace

CZyrDrawBase_ConverterSpreadsheet::CZyrDrawBase_ConverterSpreadsheet(const CReportOpt* options,
                                                                     int sectionsBeforePreview,
                                                                     const PictureScales& pictureScales)
    : CZyrDrawBase_ConverterBase(
          options, {.sectionsBeforePreview = sectionsBeforePreview, .magnification = kFigureMagnification}),
      m_pictureScales(pictureScales)
{
}

const ZYRDRAW_TEXT_STYLE& CZyrDrawBase_ConverterSpreadsheet::GetStyleFont(StyleKind kind) const
{
    // Indexed by the value of the kind, so the entries must keep the order of StyleKind. Kinds 4
    // to 6 share record 4, and kind 7 takes record 13.
    constexpr int kRecordOfKind[] = {0, 1, 2, 3, 4, 4, 4, 13};
    return Report().styles[kRecordOfKind[static_cast<int>(kind)]];
}

int CZyrDrawBase_ConverterSpreadsheet::GetAlignment(CellAlignment alignment)
{
    switch (alignment) {
    case CellAlignment::Left:
        return CMSExcel::Left;
    case CellAlignment::Centre:
        return CMSExcel::Center;
    case CellAlignment::Right:
        return CMSExcel::Right;
    }
    return CMSExcel::General;
}

CString CZyrDrawBase_ConverterSpreadsheet::GetMemberName(CString title)
{
    // The character that follows those words is a colon or the like.
    if (title.Replace(CZyrMSGFunction::GetValue(L"IDS_MEMBER_NAME"), L"") > 0)
        title.Trim().Delete(0);
    // Spaces go last, after the words and the mark behind them: " : B 12" is trimmed to ": B 12",
    // loses the colon and ends as "B12".
    title.Remove(L' ');
    return title;
}

void CZyrDrawBase_ConverterSpreadsheet::MoveDown(int rows)
{
    // A negative count moves nothing. The cursor never passes the limit, so the upper bound of the
    // clamp cannot fall below 0.
    m_row += std::clamp(rows, 0, kBeyondEverySheet - m_row);
}

void CZyrDrawBase_ConverterSpreadsheet::MoveRight(int columns)
{
    // The inner maximum keeps the bounds in order when the cursor already stands beyond the last
    // column, as std::clamp requires.
    m_column += std::clamp(columns, 0, std::max(GetLastSheetColumn() - m_column, 0));
}

void CZyrDrawBase_ConverterSpreadsheet::ResetCursor()
{
    // Rows start at 1 because row 0 is the top margin, whose height BeginChapter sets.
    m_row = m_column = m_sectionNumber = m_lineNumber = 1;
}

void CZyrDrawBase_ConverterSpreadsheet::BeginChapter()
{
    ResetCursor();
    AddWorkSheet();
    SetRowHeightAt(0, kTopMarginHeight);
}

void CZyrDrawBase_ConverterSpreadsheet::FinishChapter(const ZYRDRAW_TEXT_PAGE& page)
{
    FinishSheet(GetMemberName(page.strTitle));
}

void CZyrDrawBase_ConverterSpreadsheet::WriteSpacerRow()
{
    SetRowHeightAt(m_row, kSpacerHeight);
    MoveDown();
}

void CZyrDrawBase_ConverterSpreadsheet::WriteMarkedLine(int markColumn, const CString& mark, const CString& text,
                                                        StyleKind kind, const ZYRDRAW_TEXT_UNIT* unit)
{
    m_column = markColumn + 1;
    WriteMark(mark, kind, unit);
    WriteLine(text, kind, unit);
    MoveDown();
    // The text may have moved the cursor sideways at its tabs. Putting it back makes a plain line
    // that follows start under this line's text.
    m_column = markColumn + 1;
}

void CZyrDrawBase_ConverterSpreadsheet::WriteChapterTitle(const CString& title)
{
    WriteMarkedLine(kHeadingColumn, L"■", title, StyleKind::Chapter);
    m_sectionNumber = m_lineNumber = 1;
}

void CZyrDrawBase_ConverterSpreadsheet::WriteSectionTitle(const CString& title)
{
    // A blank title takes two rows but no section number, and the line numbers run on.
    if (IsBlankText(title))
        return MoveDown(2);
    WriteSpacerRow();
    WriteMarkedLine(kHeadingColumn, Format(L"%d.", m_sectionNumber++), title, StyleKind::Section);
    // Lines count from (1) again under each section.
    m_lineNumber = 1;
}

void CZyrDrawBase_ConverterSpreadsheet::WriteNumberedLine(const ZYRDRAW_TEXT_UNIT& unit)
{
    // A blank line uses up no number: with one between them, (2) is still followed by (3).
    if (IsBlankText(unit.strText))
        return MoveDown();
    WriteMarkedLine(kNumberColumn, Format(L"(%d)", m_lineNumber++), unit.strText, StyleKind::Numbered, &unit);
}

void CZyrDrawBase_ConverterSpreadsheet::WriteBulletLine(const ZYRDRAW_TEXT_UNIT& unit)
{
    if (IsBlankText(unit.strText))
        return MoveDown();
    WriteMarkedLine(kBulletColumn, kBulletMark, unit.strText, StyleKind::Bullet, &unit);
}

void CZyrDrawBase_ConverterSpreadsheet::ConvertText(const ZYRDRAW_TEXT_UNIT& unit)
{
    if (!IsBlankText(unit.strText))
        WriteLine(unit.strText, StyleKind::Body, &unit);
    // The row is taken even by a blank text. The column stays where the text left it.
    MoveDown();
}

void CZyrDrawBase_ConverterSpreadsheet::WriteReferenceCode(const CString& code, bool hasBracket, CodePlace place)
{
    const StyleKind kind = place == CodePlace::Leading ? StyleKind::LeadingCode : StyleKind::InnerCode;
    WriteLine(ReferenceCodeText(code, hasBracket), kind, nullptr);
    MoveDown();
}

auto CZyrDrawBase_ConverterSpreadsheet::ConvertMarkup(CString text, const MarkupDialect& dialect,
                                                      std::initializer_list<std::pair<LPCWSTR, LPCWSTR>> tidy) const
    -> CellText
{
    const bool isEquation = RewriteMarkup(text, dialect);
    TrimLine(text);
    FinishCommasAndBraces(text, isEquation);
    // The replacements come before RemoveDoubleSpaces, so that the spaces they leave side by side
    // are joined too.
    for (const auto& [from, to] : tidy)
        text.Replace(from, to);
    RemoveDoubleSpaces(text);
    return {std::move(text), isEquation};
}

void CZyrDrawBase_ConverterSpreadsheet::WriteText(const CString& text, const CellWriter& write)
{
    // An empty text counts as one empty line, so that the writer is still called for its cell.
    const CStringArray lines = text.IsEmpty() ? CStringArray{text} : SplitText(text, L"\n");
    const int column = m_column;
    for (int i = 0; i < lines.GetSize(); ++i) {
        if (i > 0)
            MoveDown();
        // Each line starts in the column of the first, whatever the tabs of the line above did.
        // The cursor ends on the row of the last line, and the caller moves below it.
        m_column = column;
        WriteTabText(lines[i], write);
    }
}

void CZyrDrawBase_ConverterSpreadsheet::WriteTabText(CString line, const CellWriter& write)
{
    if (!Contains(line, L"\t"))
        return WriteAlignedText(line, write);
    CArray<int> moves;
    int room = kFurthestTabColumn;
    for (const double stop : SplitTabStops(line)) {
        moves.Add(GetTabColumns(stop));
        // Stops that move by 3 and 5 columns leave room for 200 - 3 - 5 = 192, so a line that
        // would start further right is pulled back to 192. The clamp keeps the room from going
        // below 0.
        room -= std::clamp(moves.GetLast(), 0, room);
    }
    m_column = std::min(m_column, std::max(room, kBulletColumn + 1));

    CStringArray pieces = SplitText(line, L"\t");
    for (int i = 0; i < pieces.GetSize(); ++i) {
        // At the last column there is nowhere left to move, so the remaining pieces share that
        // cell, joined by spaces.
        if (m_column >= GetLastSheetColumn()) {
            pieces.RemoveAt(0, i);
            return WriteAlignedText(Join(pieces, L" "), write);
        }
        WriteAlignedText(pieces[i], write);
        // There may be fewer stops than pieces; a piece without one leaves the cursor in place.
        if (moves.IsValidIndex(i))
            MoveRight(moves[i]);
    }
}

void CZyrDrawBase_ConverterSpreadsheet::WriteAlignedText(const CString& piece, const CellWriter& write)
{
    if (!SplitsAtEquals() || !Contains(piece, L"=") || m_column >= GetLastSheetColumn())
        return write(ConvertCellText(piece));

    // Restores the cursor at the end of the scope, so that WriteTabText counts its next move from
    // the start of this piece and not from its last side.
    const CSheetRowColSaver cursor(m_row, m_column);
    CStringArray sides = SplitAtEquals(piece);
    // Where the sheet ends, its last cell holds the rest of the line.
    const auto writeRest = [&](int first, const CString& start) {
        sides.RemoveAt(0, first);
        write(ConvertCellText(start + Join(sides, L" = ")));
    };
    for (int i = 0; i < sides.GetSize(); ++i) {
        if (m_column >= GetLastSheetColumn())
            return writeRest(i, {});
        const CellText side = ConvertCellText(sides[i]);
        write(side);
        if (i == sides.GetUpperBound())
            break;
        // Each side and each sign gets cells of its own: for "a = b", the sign stands as many
        // columns after "a" as that side takes, and "b" one column after the sign.
        MoveRight(ColumnsOf(side));
        if (m_column >= GetLastSheetColumn())
            return writeRest(i + 1, L"= ");
        write({.text = L"=", .isEqualsSign = true});
        MoveRight(1);
    }
}

CString CZyrDrawBase_ConverterSpreadsheet::WithoutTabs(CString line)
{
    if (!Contains(line, L"\t"))
        return line;
    // The call is needed for its effect on the line, from which it takes the stops; their
    // positions have no use within a single cell.
    SplitTabStops(line);
    return Join(SplitText(line, L"\t"), L" ");
}

void CZyrDrawBase_ConverterSpreadsheet::PrepareTable(const ZYRDRAW_TABLE& table, const CArray<int>& grid)
{
    int lineCount = 0;
    for (const ZYRDRAW_TABLE_ROW& row : table.rows)
        lineCount += LineCount(row);
    for (int line = 0; line < lineCount; ++line) {
        // The grid holds one entry more than the table has columns: 2, 5, 9 stands for two
        // columns, over the sheet columns 2 to 4 and 5 to 8. Each line of the sheet is merged
        // separately.
        for (int column = 0; column < grid.GetUpperBound(); ++column)
            MergeColumns(m_row + line, grid[column], grid[column + 1] - 1);
    }
}

void CZyrDrawBase_ConverterSpreadsheet::WriteTableRows(const ZYRDRAW_TABLE& table, const CArray<int>& grid)
{
    PrepareTable(table, grid);
    for (const ZYRDRAW_TABLE_ROW& row : table.rows) {
        const int lineCount = LineCount(row);
        // An empty row writes no cells but still takes its height below. Otherwise the grid must
        // reach past the last cell, since each cell also reads the entry after its own.
        const int writtenCells = IsEmptyRow(row) ? 0 : row.cells.GetSize();
        for (int column = 0; column < writtenCells; ++column) {
            // Brings the cursor back to the top of the row after each cell, for the next cell and
            // for the move down at the end.
            const CSheetRowColSaver cursor(m_row, m_column);
            CStringArray lines = SplitText(row.cells[column].text, L"\n");
            // Pads a shorter cell with empty lines, so that each cell of the row covers the same
            // lines: one line of text in a row of three gets two empty ones.
            lines.SetSize(lineCount);
            WriteTableCell(row.cells[column], grid[column], grid[column + 1] - 1, lines);
        }
        MoveDown(lineCount);
    }
}

void CZyrDrawBase_ConverterSpreadsheet::WriteMissingPicture()
{
    WriteLine(MissingPictureText(), StyleKind::Body, nullptr);
    MoveDown(RowsOfMissingPicture());
}

bool CZyrDrawBase_ConverterSpreadsheet::PlaceAtCursor(const ReportPicture& picture, bool isMetafile)
{
    // True where a numbered line left the cursor; such a picture has scales of its own.
    const bool isIndented = m_column == kNumberColumn + 1;
    const double scale = isMetafile ? (isIndented ? m_pictureScales.indentedMetafile : m_pictureScales.metafile)
                                    : (isIndented ? m_pictureScales.indentedFile : m_pictureScales.file);
    const auto rows = InsertPicture(picture.path, m_row, m_column, picture.size.cx / scale, picture.size.cy / scale);
    // A failed insertion gives no rows, so the cursor stays where it was and the caller learns of
    // it from the result.
    MoveDown(rows.value_or(0));
    return rows.has_value();
}

void CZyrDrawBase_ConverterSpreadsheet::WriteFigure(const ReportPicture& picture)
{
    if (IsFileExist(picture.path))
        PlaceAtCursor(picture, true);
    else
        WriteMissingPicture();
}

void CZyrDrawBase_ConverterSpreadsheet::WriteMetaFile(const ReportPicture& picture, int previewNo)
{
    // A file that exists is placed at the file scales. If it is missing or cannot be placed, a
    // picture is requested, and WriteFigure places that one at the metafile scales.
    const bool isPlaced = IsFileExist(picture.path) && PlaceAtCursor(picture, false);
    if (!isPlaced && RequestPictureFile(picture, previewNo))
        WriteFigure(picture);
}

void CZyrDrawBase_ConverterSpreadsheet::WritePagePreview(const ReportPicture& picture)
{
    if (IsFileExist(picture.path))
        PlaceDetailPreview(picture);
    else
        WriteMissingPicture();
}

void CZyrDrawBase_ConverterSpreadsheet::PlaceDetailPreview(const ReportPicture& picture)
{
    // The cell comes from the position in m_preview and not from the cursor, which stays where it
    // is.
    const int row = FindPreviewCell(m_preview.top, kPreviewLeastRow, [this](int i) { return RowEnd(i); });
    const int column = FindPreviewCell(m_preview.left, kPreviewLeastColumn, [this](int i) { return ColumnEnd(i); });
    const double scale = m_pictureScales.metafile;
    InsertPicture(picture.path, row, column, picture.size.cx / scale, picture.size.cy / scale);
}
