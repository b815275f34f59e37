// The workbook model: sheets of text cells with formats, merges, sizes and pictures.

#include "office/detail/workbook.h"

#include "framework/convert.h"

#include <algorithm>
#include <cmath>

namespace zyr::office {
namespace {

// Keeps sheets as sparse maps of rows and cells, takes in content within the limits of a file
// format, and answers questions about layout. Each sheet refers back to its workbook, which stores
// cell formats by number and remembers whether content was refused. A merge is recorded in each
// row it touches, and column widths are stored only from the column where they start to hold;
// several methods rely on these two forms. Sheet names are made legal, then unique, and are filed
// under a key in small letters.
constexpr std::size_t kMaxNameLength = 31;
constexpr std::size_t kMaxCellLength = 32767;
constexpr double kMaxColumnWidth = 255.0;
constexpr double kMaxRowHeight = 409.0;
constexpr double kStandardRowHeight = 13.5;
// A 10 point font gives 18 pixels, or 13.5 points, which is the standard row height.
constexpr double kLinePixelsPerFontPoint = 1.8;
constexpr double kMaxFigureSize = 100'000.0;
constexpr int kLetters = 26;

/// Small letters for the Latin, Greek and Cyrillic capitals.
CString FoldCase(const CString& name)
{
    // In these ranges a small letter lies 32 places after its capital, so one offset serves them
    // all.
    constexpr std::pair<wchar_t, wchar_t> kCapitals[] = {{L'A', L'Z'}, {L'À', L'Þ'}, {L'Α', L'Ω'}, {L'А', L'Я'}};
    std::wstring folded(name.View());
    for (wchar_t& letter : folded) {
        if (std::ranges::any_of(kCapitals, [&](auto range) { return letter >= range.first && letter <= range.second; }))
            letter += L'a' - L'A';
    }
    return folded;
}

CString LegalSheetName(const CString& wanted)
{
    std::wstring name(LeftUnits(wanted.View(), kMaxNameLength));
    const auto isForbidden = [](wchar_t character) {
        return character < L' ' || std::wstring_view(L"[]:*?/\\\xFFFE\xFFFF").find(character) != std::wstring::npos;
    };
    std::ranges::replace_if(name, isForbidden, L'_');
    // Trimming follows the cut, since cutting can leave a space or an apostrophe at the end.
    const CString legal = CString(name).Trim(L"' ");
    if (legal.IsEmpty())
        return L"Sheet";
    return FoldCase(legal) == L"history" ? legal + L"_" : legal; // reserved for the list of tracked changes
}

RichText FitIntoCell(const RichText& text)
{
    RichText fitted;
    std::size_t room = kMaxCellLength;
    for (const TextRun& run : text.Runs()) {
        const std::wstring_view part = LeftUnits(run.text, room);
        fitted.Append(part, run.script);
        // Room counts UTF-16 units, so a character beyond U+FFFF costs one more than size() shows.
        // LeftUnits returns no more than fits, so the subtraction cannot wrap.
        room -= part.size() + std::ranges::count_if(part, [](wchar_t character) { return character > 0xFFFF; });
    }
    return fitted;
}

/// Where a length ends that starts at `first`, among `count` rows or columns of the given sizes.
GridPosition Advance(int first, int count, double length, const auto& sizeOf)
{
    constexpr double kTolerance = 1e-6;
    // Rows or columns of no size are passed over, which also avoids dividing by zero. With rows of
    // 13.5 points, a length of 30 leaves 3 after two rows and ends 0.22 into the third. The
    // tolerance keeps a length that ends on an edge from spilling over through rounding.
    for (int index = first; index < count; ++index) {
        const double size = sizeOf(index);
        if (size > 0.0 && length <= size + kTolerance)
            return {index, std::min(length / size, 1.0)};
        length -= size;
    }
    return {count - 1, 1.0};
}

} // namespace

bool Worksheet::Contains(const CellRange& range) const
{
    return 0 <= range.firstRow && range.firstRow <= range.lastRow && range.lastRow < m_book.m_limits.rows &&
           0 <= range.firstColumn && range.firstColumn <= range.lastColumn &&
           range.lastColumn < m_book.m_limits.columns;
}

bool Worksheet::Accepts(const CellRange& range)
{
    // Only content past the end marks the workbook incomplete; a negative start is refused without
    // a mark. Once set, the mark stays.
    if (range.lastRow >= m_book.m_limits.rows || range.lastColumn >= m_book.m_limits.columns)
        m_book.m_overflowed = true;
    return Contains(range);
}

bool Worksheet::SetText(int row, int column, const RichText& text)
{
    if (!Accepts({row, column, row, column}))
        return false;
    Row& line = m_rows[row];
    // A new cell takes the default format of this moment. A cell that exists keeps its own, so a
    // later change of the default font does not reach it.
    Cell& cell = line.cells.try_emplace(column, Cell{.format = m_book.m_defaultFormat}).first->second;
    cell.text = FitIntoCell(text);
    // This value only grows: giving a cell a smaller font later does not lower the row.
    line.largestFont = std::max(line.largestFont, m_book.m_formats[cell.format].font.size);
    return true;
}

bool Worksheet::AddFigure(Figure figure)
{
    // Written as a negation so that not-a-number is refused too. Accepts comes last, so a figure
    // without picture or size does not mark the workbook incomplete.
    if (!figure.picture || !(figure.width > 0.0 && figure.height > 0.0) ||
        !Accepts({figure.row, figure.column, figure.row, figure.column}))
        return false;
    figure.width = std::min(figure.width, kMaxFigureSize);
    figure.height = std::min(figure.height, kMaxFigureSize);
    m_figures.push_back(std::move(figure));
    return true;
}

bool Worksheet::MoveRows(int firstRow, int lastRow, Worksheet& target, int targetRow)
{
    if (!Contains({firstRow, 0, lastRow, 0}) ||
        !target.Accepts({targetRow, 0, SaturatingAdd(targetRow, lastRow - firstRow), 0}))
        return false;

    const int shift = targetRow - firstRow;
    // The source rows leave the map before the target is cleared, so both ranges may overlap on
    // one sheet: moving rows 2 to 4 to row 3 drops the old row 5 and stores them as 3 to 5. Cells
    // keep their format numbers, so both sheets must belong to the same workbook. Figures stay
    // where they are.
    std::map<int, Row> moved = TakeRows(firstRow, lastRow);
    target.TakeRows(targetRow, lastRow + shift);
    for (auto& [index, row] : moved) {
        for (CellRange& merge : row.merges) {
            merge.firstRow += shift;
            merge.lastRow += shift;
        }
        target.m_rows.emplace(index + shift, std::move(row));
    }
    return true;
}

std::map<int, Worksheet::Row> Worksheet::TakeRows(int firstRow, int lastRow)
{
    // A merge that crosses the border of the range passes through its first or last row, so only
    // these are searched. Taking rows 5 to 8 dissolves a merge of rows 3 to 6, found in row 5. The
    // list is copied because Unmerge erases from it.
    for (const int edge : {firstRow, lastRow}) {
        const auto row = m_rows.find(edge);
        if (row == m_rows.end())
            continue;
        for (const CellRange& merge : std::vector(row->second.merges)) {
            if (merge.firstRow < firstRow || merge.lastRow > lastRow)
                Unmerge(merge);
        }
    }
    std::map<int, Row> taken;
    // The iterator moves on before extract invalidates its old position.
    for (auto row = m_rows.lower_bound(firstRow); row != m_rows.end() && row->first <= lastRow;)
        taken.insert(m_rows.extract(row++));
    return taken;
}

CellFormat Worksheet::FormatAt(int row, int column) const
{
    if (const auto line = m_rows.find(row); line != m_rows.end()) {
        if (const auto cell = line->second.cells.find(column); cell != line->second.cells.end())
            return m_book.m_formats[cell->second.format];
    }
    return m_book.DefaultFormat();
}

void Worksheet::SetFormat(int row, int column, const CellFormat& format)
{
    Row& line = m_rows[row];
    line.cells[column].format = m_book.m_formats.Add(format);
    line.largestFont = std::max(line.largestFont, format.font.size);
}

bool Worksheet::Merge(const CellRange& range)
{
    if (!Contains(range) || (range.firstRow == range.lastRow && range.firstColumn == range.lastColumn))
        return false;
    // Rows need no comparison, since each row lists the merges that reach it.
    const auto sharesColumns = [&](const CellRange& merge) {
        return merge.firstColumn <= range.lastColumn && range.firstColumn <= merge.lastColumn;
    };
    for (auto row = m_rows.lower_bound(range.firstRow); row != m_rows.end() && row->first <= range.lastRow; ++row) {
        if (std::ranges::any_of(row->second.merges, sharesColumns))
            return false;
    }
    // Nothing is written until the whole range has passed, so a refusal changes nothing. Missing
    // rows are created because the overlap test and MergeAt look only at stored rows.
    for (int row = range.firstRow; row <= range.lastRow; ++row)
        m_rows[row].merges.push_back(range);
    return true;
}

void Worksheet::Unmerge(const CellRange& range)
{
    for (int row = range.firstRow; row <= range.lastRow; ++row)
        std::erase(m_rows[row].merges, range);
}

std::optional<CellRange> Worksheet::MergeAt(int row, int column) const
{
    if (const auto line = m_rows.find(row); line != m_rows.end()) {
        for (const CellRange& merge : line->second.merges) {
            if (merge.firstColumn <= column && column <= merge.lastColumn)
                return merge;
        }
    }
    return std::nullopt;
}

bool Worksheet::SetColumnWidth(int first, int last, double width)
{
    if (!Contains({0, first, 0, last}))
        return false;
    // Saves the width that holds after the range. The right side is evaluated first, so
    // ColumnPixels does not yet see the new entry. Starting from {0: 64}, a width of 10 for
    // columns 2 to 4 gives {0: 64, 2: 75, 5: 64}.
    m_columnPixels[last + 1] = ColumnPixels(last + 1);
    m_columnPixels.erase(m_columnPixels.lower_bound(first), m_columnPixels.upper_bound(last));
    m_columnPixels[first] = Round(7.0 * Confine(width, 0.0, kMaxColumnWidth) + 5.0);
    return true;
}

bool Worksheet::SetRowHeight(int row, double height)
{
    if (!Contains({row, 0, row, 0}))
        return false;
    m_rows[row].height = Confine(height, kPointsPerPixel, kMaxRowHeight);
    return true;
}

void Worksheet::SetAllRowHeights(double height)
{
    m_rowHeight = Confine(height, kPointsPerPixel, kMaxRowHeight);
    for (auto& [index, row] : m_rows)
        row.height.reset();
}

int Worksheet::ColumnPixels(int column) const
{
    // The last entry at or before the column holds its width. SetColumnWidth leaves an entry for
    // column 0 in place or writes it anew, so prev has one to return.
    return std::prev(m_columnPixels.upper_bound(std::max(column, 0)))->second;
}

double Worksheet::DefaultRowHeight() const
{
    return m_rowHeight.value_or(kStandardRowHeight);
}

double Worksheet::RowHeight(int row) const
{
    const auto line = m_rows.find(row);
    if (line == m_rows.end())
        return DefaultRowHeight();
    // Used only when neither the row nor the sheet was given a height: a 20 point font gives 36
    // pixels, or 27 points.
    const double lineHeight = Round(line->second.largestFont * kLinePixelsPerFontPoint) * kPointsPerPixel;
    return line->second.height.value_or(m_rowHeight.value_or(Confine(lineHeight, kStandardRowHeight, kMaxRowHeight)));
}

GridPosition Worksheet::BottomOf(const Figure& figure) const
{
    return Advance(figure.row, m_book.m_limits.rows, figure.height, [this](int row) { return RowHeight(row); });
}

GridPosition Worksheet::RightOf(const Figure& figure) const
{
    return Advance(figure.column, m_book.m_limits.columns, figure.width,
                   [this](int column) { return ColumnPixels(column) * kPointsPerPixel; });
}

std::vector<CellRange> Worksheet::Merges() const
{
    std::vector<CellRange> merges;
    for (const auto& [index, row] : m_rows) {
        for (const CellRange& merge : row.merges) {
            // A merge of three rows is stored three times; taking it at its first row lists it
            // once.
            if (merge.firstRow == index)
                merges.push_back(merge);
        }
    }
    return merges;
}

std::vector<Worksheet::ColumnRun> Worksheet::ColumnRuns() const
{
    const int lastColumn = m_book.m_limits.columns - 1;
    std::vector<ColumnRun> runs;
    for (const auto& [first, pixels] : m_columnPixels) {
        // SetColumnWidth can leave an entry just past the last column, which describes no column
        // of the sheet.
        if (first > lastColumn)
            break;
        if (!runs.empty())
            runs.back().last = first - 1;
        runs.push_back({first, lastColumn, pixels});
    }
    return runs;
}

CellRange Worksheet::UsedRange() const
{
    CellRange used;
    for (const auto& [index, row] : m_rows) {
        // Rows that hold just a merge or a height do not count; a sheet without cells yields the
        // single cell A1.
        if (!row.cells.empty()) {
            used.lastRow = index;
            used.lastColumn = std::max(used.lastColumn, row.cells.rbegin()->first);
        }
    }
    return used;
}

Catalog<CellFormat> Workbook::InitialFormats()
{
    Catalog<CellFormat> formats;
    formats.Add({});
    return formats;
}

Worksheet& Workbook::AddSheet(const CString& name)
{
    Worksheet& sheet = *m_sheets.emplace_back(std::make_unique<Worksheet>(*this));
    RenameSheet(sheet, name);
    if (!m_active)
        m_active = &sheet;
    return sheet;
}

void Workbook::RenameSheet(Worksheet& sheet, const CString& name)
{
    // The old entry goes first, so that a sheet keeping its name, or changing only its letter
    // case, does not collide with itself.
    m_sheetsByName.erase(FoldCase(sheet.m_name));
    sheet.m_name = UniqueName(name);
    m_sheetsByName[FoldCase(sheet.m_name)] = &sheet;
}

CString Workbook::UniqueName(const CString& wanted)
{
    const CString legal = LegalSheetName(wanted);
    CString name = legal;
    while (FindSheet(name)) {
        // The first repeat gets 2, so a second "Data" becomes "Data (2)". Counters survive the
        // removal of sheets, and the loop passes over numbered names that are already taken. The
        // name is cut to make room for the suffix, here to 27 units, which keeps the whole within
        // 31.
        const CString suffix = Format(L" (%d)", ++m_nameRepeats[FoldCase(legal)] + 1);
        name = CString(LeftUnits(legal.View(), kMaxNameLength - suffix.View().size())) + suffix;
    }
    return name;
}

void Workbook::RemoveSheet(const Worksheet& sheet)
{
    // Erasing destroys the sheet, so its name and whether it is active are read before. The sheet
    // must belong to this workbook.
    const bool wasActive = m_active == &sheet;
    m_sheetsByName.erase(FoldCase(sheet.m_name));
    m_sheets.erase(std::ranges::find(m_sheets, &sheet, &std::unique_ptr<Worksheet>::get));
    if (wasActive)
        m_active = m_sheets.empty() ? nullptr : m_sheets.front().get();
}

Worksheet* Workbook::FindSheet(const CString& name) const
{
    // The name is folded but not made legal: a sheet added as "a/b" is found as "a_b".
    const auto entry = m_sheetsByName.find(FoldCase(name));
    return entry == m_sheetsByName.end() ? nullptr : entry->second;
}

bool Workbook::AddStyle(const CellStyle& style)
{
    if (style.name.IsEmpty() || FindStyle(style.name))
        return false;
    m_styles.push_back(style);
    return true;
}

std::optional<int> Workbook::FindStyle(const CString& name) const
{
    const auto style =
        std::ranges::find_if(m_styles, [&](const CellStyle& other) { return other.name.CompareNoCase(name) == 0; });
    if (style == m_styles.end())
        return std::nullopt;
    // Styles are only appended, so a position stays valid as the number of a style.
    return static_cast<int>(style - m_styles.begin());
}

std::string CellAddress(int row, int column)
{
    std::string letters;
    // The letters have no zero, hence the - 1: column 27 gives B, then 27 / 26 - 1 = 0 gives A, so
    // "AB".
    for (int rest = column; rest >= 0; rest = rest / kLetters - 1)
        letters.insert(letters.begin(), static_cast<char>('A' + rest % kLetters));
    return letters + std::to_string(std::int64_t{row} + 1);
}

std::optional<CellRange> ParseCellAddress(std::wstring_view address)
{
    constexpr std::size_t kMaxLetters = 3;
    const std::size_t letters = address.find_first_not_of(L"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // For empty text or letters alone, the position is npos and fails the limit of three.
    if (letters == 0 || letters > kMaxLetters || address.find_first_not_of(L"0123456789", letters) != address.npos)
        return std::nullopt;
    // Starting at -1 undoes the shift made in CellAddress: "AB" gives 0, then (0 + 1) * 26 + 1 =
    // 27. Whether the cell lies on a sheet is left to the caller.
    int column = -1;
    for (const wchar_t letter : address.substr(0, letters))
        column = (column + 1) * kLetters + (letter - L'A');
    const int row = ParseInt(CString(address.substr(letters))) - 1;
    return CellRange{row, column, row, column};
}

} // namespace zyr::office
