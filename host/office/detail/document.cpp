// The document model: paragraphs in named styles, one multi-level list, tables, a header and a footer.

#include "office/detail/document.h"

#include "framework/convert.h"

#include <algorithm>

namespace zyr::office {
namespace {

// Works out how the stored document is to be shown: which table cells merge and which borders they
// get, which list level and indents a style has, and where the body ends. Table::PlaceRow handles
// one row at a time and leaves the spanning column and the borders to the helpers. The placed
// cells point to the table's own paragraphs, so the table must outlive them and stay unchanged
// while they are in use.
const Paragraph kEmptyParagraph;

// Fields count as text; a paragraph that is empty or holds only pictures does not.
bool HasText(const Paragraph& paragraph)
{
    return std::ranges::any_of(paragraph.inlines,
                               [](const Inline& item) { return !std::holds_alternative<InlinePicture>(item.content); });
}

void AppendParagraphs(PlacedCell& placed, const TableCell& cell)
{
    for (const Paragraph& paragraph : cell.paragraphs)
        placed.paragraphs.push_back(&paragraph);
}

/// The top cell shows what was written into any cell of the column.
void PlaceSpanningCell(PlacedCell& placed, const Table& table, std::size_t row)
{
    placed.merge = row == 0 ? VerticalMerge::First : VerticalMerge::Continued;
    if (row > 0)
        return;
    for (const std::vector<TableCell>& cells : table.rows) {
        if (!cells[placed.firstColumn].IsEmpty())
            AppendParagraphs(placed, cells[placed.firstColumn]);
    }
}

std::array<TableBorder, 4> BordersAround(const PlacedCell& cell, const Table& table, std::size_t row)
{
    // The first cell of a vertical merge covers all rows, so it takes the table's bottom edge
    // although it is placed in row 0.
    const bool reachesBottom = row + 1 == table.rows.size() || cell.merge == VerticalMerge::First;
    // With three columns, a cell at column 1 that is two wide reaches the edge, as 1 + 2 = 3.
    const bool reachesRight = cell.firstColumn + cell.columns == std::ssize(table.columnWidths);
    return {table.borders[row == 0 ? TopBorder : BetweenRows],
            table.borders[cell.firstColumn == 0 ? LeftBorder : BetweenColumns],
            table.borders[reachesBottom ? BottomBorder : BetweenRows],
            table.borders[reachesRight ? RightBorder : BetweenColumns]};
}

} // namespace

bool TableCell::IsEmpty() const
{
    return std::ranges::all_of(paragraphs, [](const Paragraph& paragraph) { return paragraph.inlines.empty(); });
}

std::vector<PlacedCell> Table::PlaceRow(std::size_t row) const
{
    std::vector<PlacedCell> placed;
    for (int column = 0; column < std::ssize(columnWidths); ++column) {
        const TableCell& cell = rows[row][column];
        // Column 0 never joins, so there is a placed cell to widen. Widths of 100, 200 and 300
        // with an empty middle cell become 300 and 300.
        if (mergesEmptyCells && column > 0 && cell.IsEmpty()) {
            ++placed.back().columns;
            placed.back().width += columnWidths[column];
            continue;
        }
        placed.push_back({.firstColumn = column, .width = columnWidths[column], .shading = cell.shading});
        if (column == spanningColumn && rows.size() > 1)
            PlaceSpanningCell(placed.back(), *this, row);
        else
            AppendParagraphs(placed.back(), cell);

        // A placed cell needs a paragraph. An empty cell lends its own, which keeps its style; a
        // continued cell with text gets the blank one, since the top cell already shows that text.
        if (placed.back().paragraphs.empty())
            placed.back().paragraphs.push_back(cell.IsEmpty() ? &cell.paragraphs.front() : &kEmptyParagraph);
    }
    // Borders wait until the row is complete, because a cell can still grow to the right while
    // later columns are read.
    for (PlacedCell& cell : placed)
        cell.borders = BordersAround(cell, *this, row);
    return placed;
}

std::optional<int> Document::FindStyle(const CString& name) const
{
    const auto style = std::ranges::find(styles, name, &ParagraphStyle::name);
    if (style == styles.end())
        return std::nullopt;
    return static_cast<int>(style - styles.begin());
}

std::optional<int> Document::ListLevelOf(int style) const
{
    // The style is wrapped in an optional so that levels without a style compare unequal.
    const auto level = std::ranges::find(list, std::optional(style), &ListLevel::style);
    if (level == list.end())
        return std::nullopt;
    return static_cast<int>(level - list.begin());
}

Indents Document::IndentsOf(int style) const
{
    const std::optional<int> level = ListLevelOf(style);
    // The style's own indents replace those of the level as a whole; the two are not mixed side by
    // side.
    return styles[style].indents.value_or(level ? list[*level].indents : Indents{});
}

int Document::ShownStyle(const Paragraph& paragraph) const
{
    return ListLevelOf(paragraph.style) && !HasText(paragraph) ? kNormalStyle : paragraph.style;
}

std::span<const Block> Document::ShownBody() const
{
    const auto& last = std::get<Paragraph>(body.back());
    const bool followsParagraph = body.size() > 1 && std::holds_alternative<Paragraph>(body[body.size() - 2]);
    // After a table the final paragraph stays even when empty. A text paragraph and an empty one
    // show 1 block; a table and an empty paragraph show 2.
    return std::span(body).first(body.size() - (followsParagraph && last.inlines.empty() ? 1 : 0));
}

int FieldScriptSize(const Font& font)
{
    // In half points, 1.4 times the size is 70% of it: a 10 point font gives 14, which is 7
    // points.
    return Round(font.size * 1.4);
}

int HalfPoints(const Font& font)
{
    return Round(font.size * 2.0);
}

} // namespace zyr::office
