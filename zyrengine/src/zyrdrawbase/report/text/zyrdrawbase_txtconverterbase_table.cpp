// The plain-text report: tables, framed by characters.

#include "zyrdrawbase/report/text/zyrdrawbase_txtconverterbase.h"

#include <algorithm>
#include <numeric>

namespace {

// Prints a report table as a grid framed by characters. ConvertTableData first builds a text copy
// of the cells, then takes the column widths from it, and only then writes rules and rows. Each
// row of that copy has the same number of cells, which is what lets the later steps index the
// widths by column. The finished lines go into the same file as the rest of the report.
constexpr int kTableLineLength = 100;
constexpr int kTableIndent = 3;

/// The declared count, as far as the record holds anything for it.
int CountWithin(std::int64_t declared, int held)
{
    // A declared -1 gives 0, and a declared 500 with 12 held gives 12.
    return std::clamp(zyr::Saturate(declared), 0, held);
}

/// Shares out what the columns and their borders lack of a full line.
void FillColumnWidths(CArray<int>& widths)
{
    const int count = widths.GetSize();
    // Each column has one border and the table one more. Widths of 20, 30 and 11 leave 100 - 4 -
    // 61 = 35: each column gets 11, and the first two one more for the remainder, giving 32, 42
    // and 22. A table that is already too wide keeps its widths and runs past the line length.
    const int extra = kTableLineLength - (count + 1) - std::accumulate(widths.begin(), widths.end(), 0);
    for (int column = 0; extra > 0 && column < count; ++column)
        widths[column] += extra / count + (column < extra % count ? 1 : 0);
}

CArray<int> GetContentColumnWidths(const CArray<D_TEXT_TABLE_ROW>& rows)
{
    CArray<int> widths;
    for (const D_TEXT_TABLE_ROW& row : rows) {
        // All rows have the same cell count, so after the first row this changes nothing and the
        // maxima found so far survive.
        widths.SetSize(row.GetSize());
        for (int column = 0; column < row.GetSize(); ++column)
            widths[column] = std::max(widths[column], row[column].width);
    }
    FillColumnWidths(widths);
    return widths;
}

} // namespace

bool CZyrDrawBase_TxtConverterBase::ConvertTableData(const ZYRDRAW_TABLE& table, const ZYRDRAW_TEXT_UNIT&)
{
    const CArray<D_TEXT_TABLE_ROW> rows = BuildTextTable(table);
    const CArray<int> widths = GetContentColumnWidths(rows);
    // A table without rows or without columns writes nothing and returns false.
    if (widths.IsEmpty())
        return false;
    WriteTable(rows, widths);
    return true;
}

CArray<D_TEXT_TABLE_ROW> CZyrDrawBase_TxtConverterBase::BuildTextTable(const ZYRDRAW_TABLE& table) const
{
    int heldColumns = table.columnWidths.GetSize();
    for (const ZYRDRAW_TABLE_ROW& row : table.rows)
        heldColumns = std::max(heldColumns, row.cells.GetSize());

    CArray<D_TEXT_TABLE_ROW> rows;
    // A row known only by its height still counts. Its cells have no lines, so only its rules are
    // printed.
    rows.SetSize(CountWithin(table.rowCount, std::max(table.rows.GetSize(), table.rowHeights.GetSize())));
    for (int row = 0; row < rows.GetSize(); ++row) {
        if (table.rows.IsValidIndex(row)) {
            for (const ZYRDRAW_TABLE_CELL& cell : table.rows[row].cells)
                rows[row].Add(BuildTextCell(cell));
        }
        // Evens out the rows: short ones are filled with empty cells, and cells beyond the column
        // count are dropped.
        rows[row].SetSize(CountWithin(table.columnCount, heldColumns));
    }
    return rows;
}

D_TEXT_TABLE_CELL CZyrDrawBase_TxtConverterBase::BuildTextCell(const ZYRDRAW_TABLE_CELL& source) const
{
    D_TEXT_TABLE_CELL cell{.lines = SplitText(source.text, L"\n"), .alignment = source.alignment};
    for (CString& line : cell.lines) {
        line = ConvertMarkupLine(line);
        // Measured after the conversion, since resolving markup changes the width.
        cell.width = std::max(cell.width, GetDisplayWidth(line));
    }
    return cell;
}

void CZyrDrawBase_TxtConverterBase::WriteTable(const CArray<D_TEXT_TABLE_ROW>& rows, const CArray<int>& widths)
{
    for (int row = 0; row < rows.GetSize(); ++row) {
        // Each row brings the rule above it, the first one being the outer frame; the closing rule
        // follows the loop.
        WriteTableRule(widths, row == 0);
        WriteTableRow(rows[row], widths);
    }
    WriteTableRule(widths, true);
}

void CZyrDrawBase_TxtConverterBase::WriteTableRule(const CArray<int>& widths, bool isOuter)
{
    const wchar_t joint = isOuter ? L'=' : L'+';
    // For widths 3 and 2 an inner rule is "+---+--+" and an outer one eight equals signs.
    CString rule(joint);
    for (const int width : widths)
        rule += CString(isOuter ? L'=' : L'-', width) + joint;
    WriteTableLine(rule);
}

void CZyrDrawBase_TxtConverterBase::WriteTableRow(const D_TEXT_TABLE_ROW& row, const CArray<int>& widths)
{
    // The tallest cell sets the height. Shorter cells start at the top and are filled with blanks
    // below, so that the borders stay in line.
    int height = 0;
    for (const D_TEXT_TABLE_CELL& cell : row)
        height = std::max(height, cell.lines.GetSize());

    for (int line = 0; line < height; ++line) {
        CString text = L"|";
        for (int column = 0; column < row.GetSize(); ++column) {
            const D_TEXT_TABLE_CELL& cell = row[column];
            text += cell.lines.IsValidIndex(line) ? AlignText(cell.lines[line], widths[column], cell.alignment)
                                                  : Spaces(widths[column]);
            text += L'|';
        }
        WriteTableLine(text);
    }
}

void CZyrDrawBase_TxtConverterBase::WriteTableLine(const CString& line)
{
    // The indent comes on top of the table's own length, so a full line of 100 ends at column 103.
    WriteTextLine(Spaces(kTableIndent) + line);
}
