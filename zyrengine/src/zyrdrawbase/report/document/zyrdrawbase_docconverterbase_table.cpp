// The document: its tables.

#include "zyrdrawbase/report/document/zyrdrawbase_docconverterbase.h"
#include "zyrdrawbase/report/zyrdrawbase_textpagedraw.h"

using namespace zyr;

namespace {

// Turns a report table into a word-processor table that fills the text width. ConvertTableData
// first deals with a table that only stands for a page break, then CreateTable checks the data and
// makes the empty grid with its borders, and WriteTableRow fills it cell by cell. The document's
// cursor is the state they share: a row must leave it at the start of the next one, or later cells
// land in the wrong place. JoinTable works back from the end of the document to delete the
// character that keeps a table apart from the one before.
constexpr float kTextWidth = 440; // points
constexpr int kPageFitWidth = 2;

// The order is that of borderStyles, borderWidths and borderColors, which CreateTable reads with
// the same index: 0 is the top and 5 the inner vertical lines.
constexpr CWordBase::Border kBorders[] = {CWordBase::BorderTop,
                                          CWordBase::BorderLeft,
                                          CWordBase::BorderBottom,
                                          CWordBase::BorderRight,
                                          CWordBase::BorderInsideHorizontal,
                                          CWordBase::BorderInsideVertical};

/// The last column takes what the others leave of the text width. Empty when they leave nothing.
CArray<float> ColumnWidths(const ZYRDRAW_TABLE& table)
{
    CArray<float> widths;
    float sum = 0;
    // The loop stops before the last column, whose own width is not read. Columns of 200 and 180
    // points leave it 60.
    for (int i = 0; i < table.columnWidths.GetUpperBound(); ++i) {
        widths.Add(static_cast<float>(table.columnWidths[i] * kTextWidth / CZyrDrawBase_TextPageDraw::GetTableWidth()));
        sum += widths.GetLast();
    }
    // Equality counts as too wide, since the last column would get no width; CreateTable refuses
    // the table on the empty result.
    if (sum >= kTextWidth)
        return {};
    widths.Add(kTextWidth - sum);
    return widths;
}

/// A table without inner lines gives their look to its far edges.
int BorderOf(const ZYRDRAW_TABLE& table, CWordBase::Border border)
{
    // The inner borders come after the outer ones in kBorders, so in a table of one row the bottom
    // edge is set from entry 2 and then again from entry 4.
    if (border == CWordBase::BorderInsideHorizontal && table.rowCount == 1)
        return CWordBase::BorderBottom;
    if (border == CWordBase::BorderInsideVertical && table.columnCount == 1)
        return CWordBase::BorderRight;
    return border;
}

int ToAlignment(CellAlignment alignment)
{
    switch (alignment) {
    case CellAlignment::Left:
        return CWordBase::AlignLeft;
    case CellAlignment::Right:
        return CWordBase::AlignRight;
    default:
        return CWordBase::AlignCenter;
    }
}

CWordBase::enMergeType ToMergeType(TableMerge merge)
{
    switch (merge) {
    case TableMerge::EmptyCells:
        return CWordBase::MergeEmptyCells;
    case TableMerge::Column:
        return CWordBase::MergeColumn;
    default:
        return CWordBase::MergeNone;
    }
}

bool IsPageBreak(const ZYRDRAW_TABLE& table)
{
    // The first cell alone decides. The emptiness tests come first because they guard the
    // indexing.
    return !table.rows.IsEmpty() && !table.rows[0].cells.IsEmpty() &&
           table.rows[0].cells[0].style == TableCellStyle::PageBreak;
}

} // namespace

bool CZyrDrawBase_DocConverterBase::ConvertTableData(const ZYRDRAW_TABLE& table, const ZYRDRAW_TEXT_UNIT& unit)
{
    if (IsPageBreak(table)) {
        m_pWord->InsertBreak(CWordBase::kPageBreak);
        return false;
    }
    if (!CreateTable(table))
        return false;
    for (int row = 0; row < table.rows.GetSize(); ++row)
        WriteTableRow(table, row);
    // The gap has to follow the whole table, wherever the last row left the cursor.
    m_pWord->MoveEnd(CWordBase::UnitDocument, CWordBase::Move);
    // The RTF writer cannot delete, so a table that the next may join gets no paragraph after it.
    WriteTableGap(!m_pWord->IsRTF() || unit.nKind != TextUnitKind::TableWithoutGap);
    return table.rowCount > 0;
}

bool CZyrDrawBase_DocConverterBase::CreateTable(const ZYRDRAW_TABLE& table)
{
    const CArray<float> widths = ColumnWidths(table);
    // Both tests come before the first call to the writer, so a refused table leaves nothing in
    // the document.
    if (!IsConsistent(table) || widths.IsEmpty())
        return false;
    ApplyReportStyle(L"Body Text");
    m_pWord->MakeMergeTableEx(table.rowHeights.GetSize(), widths.GetSize(), widths.GetData(), 0,
                              ToMergeType(table.mergeType), table.mergeColumn);
    for (std::size_t i = 0; i < std::size(kBorders); ++i)
        m_pWord->SetTableBorder(BorderOf(table, kBorders[i]), table.borderStyles[i], table.borderWidths[i],
                                table.borderColors[i]);
    return true;
}

void CZyrDrawBase_DocConverterBase::WriteTableRow(const ZYRDRAW_TABLE& table, int row)
{
    const CArray<ZYRDRAW_TABLE_CELL>& cells = table.rows[row].cells;
    // The check precedes the row's first cell, but the rows above are already written when it
    // throws. With a rowCount of 3, a row at index 3 is one too many.
    if (row >= table.rowCount || cells.GetSize() > table.columnCount)
        throw CInvalidArgException("a table holds a cell beyond its rows or columns");

    // Where empty cells merge, a short row may already match the merged cells.
    const int cellCount = table.mergeType == TableMerge::EmptyCells ? cells.GetSize() : table.columnWidths.GetSize();
    if (IsEmptyRow(table.rows[row]))
        return WriteEmptyRow(cellCount);
    for (int column = 0; column < cellCount; ++column) {
        if (cells.IsValidIndex(column))
            WriteTableCell(cells[column], row, column);
        // The step is taken for a missing cell too, which keeps the cursor in line with the grid:
        // a row of two cells in four columns still takes four steps, unless empty cells merge.
        m_pWord->MoveRight(1, CWordBase::UnitCell, CWordBase::Move);
    }
}

void CZyrDrawBase_DocConverterBase::WriteEmptyRow(int cellCount)
{
    for (int column = 0; column < cellCount; ++column) {
        WriteTableGap(!m_pWord->IsRTF());
        m_pWord->MoveRight(1, CWordBase::UnitCharacter, CWordBase::Move);
    }
    // The cells were passed by character, so the mark that ends the row needs a step of its own.
    m_pWord->MoveRight(1, CWordBase::UnitCharacter, CWordBase::Move);
}

void CZyrDrawBase_DocConverterBase::WriteTableCell(const ZYRDRAW_TABLE_CELL& cell, int row, int column)
{
    ApplyCellStyle(cell);
    if (cell.style == TableCellStyle::PageBreak) {
        m_pWord->InsertBreak(CWordBase::kPageBreak);
    } else if (cell.style != TableCellStyle::Picture) {
        WriteText(cell.text);
        // Rows and columns count from 0 here but from 1 in the writer, so the first cell is shaded
        // as 1, 1.
        if (cell.isFill)
            m_pWord->SetCellShading(row + 1, column + 1, cell.backColor, 0);
    } else if (IsFileExist(cell.text)) {
        // The text of a picture cell is the path of its file. Without that file the cell stays
        // empty, with no message.
        InsertPictureFile(cell.text);
        m_pWord->SetAlignment(ToAlignment(cell.alignment));
    }
}

void CZyrDrawBase_DocConverterBase::ApplyCellStyle(const ZYRDRAW_TABLE_CELL& cell)
{
    // Only a cell without a style uses its own colour, weight and alignment; a styled one takes
    // them all from the style.
    if (cell.style == TableCellStyle::None) {
        m_pWord->SetColor(cell.textColor);
        m_pWord->SetBold(cell.isBold);
        m_pWord->SetAlignment(ToAlignment(cell.alignment));
    } else if (const CString name = CellStyleName(cell.style); !name.IsEmpty()) {
        m_pWord->ApplyStyle(name);
    }
}

void CZyrDrawBase_DocConverterBase::WriteTableGap(bool endsParagraph)
{
    ApplyReportStyle(L"Table Gap");
    if (endsParagraph)
        m_pWord->WriteString(L"\n");
}

void CZyrDrawBase_DocConverterBase::JoinTable(const ZYRDRAW_TABLE& table)
{
    if (table.rows.IsEmpty())
        return;
    // Moving by lines depends on the layout, so the field codes stay hidden until the cursor is
    // back at the end.
    m_pWord->SetShowFieldCodes(0);
    m_pWord->SetPageFit(kPageFitWidth);
    // One line more than the table has rows: three rows make four lines.
    m_pWord->MoveUp(table.rows.GetSize() + 1, CWordBase::UnitLine, CWordBase::Select);
    m_pWord->MoveUp(1, CWordBase::UnitLine, CWordBase::Move);
    if (m_pWord->GetViewType() == CWordBase::NormalView)
        m_pWord->MoveDown(1, CWordBase::UnitLine, CWordBase::Move);
    m_pWord->Delete(CWordBase::UnitCharacter, 1);
    m_pWord->MoveEnd(CWordBase::UnitDocument, CWordBase::Move);
    m_pWord->SetShowFieldCodes(1);
    m_pWord->SetPercentage(100);
}
