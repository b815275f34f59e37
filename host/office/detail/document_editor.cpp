// Writes into a document at a cursor, which stands at the end of the body or in a cell of the last table.

#include "office/detail/document_editor.h"

#include <algorithm>

namespace zyr::office {

// Writes text, fields, pictures and tables at a single cursor. Current() finds the paragraph being
// written, the last one of the current cell or of the body, and the writing methods append to it.
// m_cell is set only while the cursor is inside a table, whereas m_table keeps the index of the
// last table after the cursor has left it. NextCell and NextCharacter use both without a check, so
// they may be called only inside a table.
void DocumentEditor::ApplyStyle(int style)
{
    Current().style = style;
    Current().alignment.reset();
    m_format = {};
}

void DocumentEditor::WriteText(std::wstring_view text)
{
    for (const wchar_t character : text) {
        if (character == L'\n') {
            // Other control characters are dropped, so a carriage return before the line feed adds
            // no second paragraph.
            EndParagraph();
        } else if (character >= L' ' || character == L'\t') {
            std::vector<Inline>& inlines = Current().inlines;
            // Neighbouring characters of one format share a run. A new run starts after a field or
            // picture too, and the test for emptiness must come first because the others read the
            // last item.
            if (inlines.empty() || inlines.back().format != m_format ||
                !std::holds_alternative<std::wstring>(inlines.back().content))
                inlines.push_back({std::wstring(), m_format});
            std::get<std::wstring>(inlines.back().content) += character;
        }
    }
}

void DocumentEditor::WriteField(Field field)
{
    Current().inlines.push_back({std::move(field), m_format});
}

void DocumentEditor::WritePicture(const PicturePtr& picture)
{
    constexpr double kMaxHeight = (kPageHeight - 2.0 * kTopAndBottomMargin - 2.0 * kSingleLine) / kTwipsPerPoint;
    // At least one point, so that indents wider than the cell cannot make the scale zero or
    // negative.
    const double maxWidth = std::max(AvailableWidth() / static_cast<double>(kTwipsPerPoint), 1.0);
    // The smallest ratio keeps the proportions, and the 1.0 prevents enlarging. At an available
    // width of 440 points, a picture of 880 x 500 is halved to 440 x 250.
    const double scale = std::min({1.0, maxWidth / picture->width, kMaxHeight / picture->height});
    const InlinePicture placed{picture, picture->width * scale, picture->height * scale};
    Current().inlines.push_back({placed, m_format});
}

void DocumentEditor::BreakPage()
{
    if (m_cell) {
        // Inside a table the break goes to the first paragraph of the row's first cell, wherever
        // in the row the cursor is.
        LastTable()->rows[m_cell->row].front().paragraphs.front().startsPage = true;
        return;
    }
    // An unused paragraph takes the break itself. One that already starts a page is ended first,
    // so two breaks in a row leave a blank page.
    if (!Current().inlines.empty() || Current().startsPage)
        EndParagraph();
    Current().startsPage = true;
}

void DocumentEditor::BeginTable(Table table, int rowCount)
{
    LeaveTable();
    // Ends a paragraph that has content or a page break, so that it stays ahead of the table; the
    // empty one left at the end will follow the table. The table needs at least one row and one
    // column, because the cursor goes straight into its first cell.
    if (!Current().inlines.empty() || Current().startsPage)
        EndParagraph();
    const TableCell cell{{Paragraph{.style = Current().style}}};
    table.rows.assign(rowCount, std::vector(table.columnWidths.size(), cell));

    std::vector<Block>& body = m_document.body;
    // The position of the final paragraph, which the table takes over when it is inserted before
    // it. An index stays valid when the body grows, where a pointer might not.
    m_table = body.size() - 1;
    body.insert(body.end() - 1, std::move(table));
    EnterCell({});
}

Table* DocumentEditor::LastTable()
{
    return m_table ? &std::get<Table>(m_document.body[*m_table]) : nullptr;
}

void DocumentEditor::ForgetTable()
{
    LeaveTable();
    m_table.reset();
}

void DocumentEditor::NextCell()
{
    const Table& table = *LastTable();
    // From the last column it goes straight to the next row, skipping the position after the last
    // cell at which NextCharacter stops. In the last row it does stop there, and the next call
    // leaves the table.
    if (m_cell->column + 1 >= table.columnWidths.size() && m_cell->row + 1 < table.rows.size())
        EnterCell({m_cell->row + 1, 0});
    else
        NextCharacter();
}

void DocumentEditor::NextCharacter()
{
    const Table& table = *LastTable();
    // A column equal to the number of columns is the end of the row, so a row of two columns has
    // the positions 0, 1 and 2.
    if (m_cell->column < table.columnWidths.size())
        EnterCell({m_cell->row, m_cell->column + 1});
    else if (m_cell->row + 1 < table.rows.size())
        EnterCell({m_cell->row + 1, 0});
    else
        LeaveTable();
}

void DocumentEditor::LeaveTable()
{
    if (m_cell)
        m_format = {};
    m_cell.reset();
}

void DocumentEditor::JoinLastTables()
{
    std::vector<Block>& body = m_document.body;
    // A table, a gap and a second table need the second at index 2 or higher; having no table
    // counts as 0.
    if (m_table.value_or(0) < 2 || !std::holds_alternative<Table>(body[*m_table - 2]))
        return;
    const auto* gap = std::get_if<Paragraph>(&body[*m_table - 1]);
    // The decrement comes first: with the table at 4 it erases the gap at 3, and the index then
    // names the table in its new place. A gap that starts a page is kept.
    if (gap && gap->inlines.empty() && !gap->startsPage)
        body.erase(body.begin() + static_cast<std::ptrdiff_t>(--*m_table));
}

TableCell* DocumentEditor::CurrentCell()
{
    if (!m_cell)
        return nullptr;
    std::vector<TableCell>& cells = LastTable()->rows[m_cell->row];
    // At the end of a row, writing goes on in the last cell.
    return &cells[std::min(m_cell->column, cells.size() - 1)];
}

Paragraph& DocumentEditor::Current()
{
    TableCell* cell = CurrentCell();
    return cell ? cell->paragraphs.back() : std::get<Paragraph>(m_document.body.back());
}

void DocumentEditor::EndParagraph()
{
    const Paragraph& ended = Current();
    // Copied before the new paragraph is appended, since appending can move the old one and leave
    // the reference dangling.
    Paragraph next{.style = ended.style, .alignment = ended.alignment};
    // The centring of a figure is not meant for the lines below it.
    if (!ended.inlines.empty() && std::holds_alternative<InlinePicture>(ended.inlines.back().content))
        next.alignment.reset();

    if (TableCell* cell = CurrentCell())
        cell->paragraphs.push_back(std::move(next));
    else
        m_document.body.emplace_back(std::move(next));
}

void DocumentEditor::EnterCell(CellPosition position)
{
    m_cell = position;
    m_format = {};
}

int DocumentEditor::AvailableWidth()
{
    const Indents indents = m_document.styles[Style()].indents.value_or(Indents{});
    int width = kTextWidth;
    if (m_cell) {
        const std::vector<int>& widths = LastTable()->columnWidths;
        // A column of 2000 twips leaves 2000 - 2 * 60 = 1880 before indents. The column is limited
        // as in CurrentCell, for the end of a row.
        width = widths[std::min(m_cell->column, widths.size() - 1)] - 2 * kCellSidePadding;
    }
    return width - indents.left - indents.right;
}

} // namespace zyr::office
