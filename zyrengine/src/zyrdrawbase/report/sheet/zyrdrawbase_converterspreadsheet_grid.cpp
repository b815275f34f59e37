// The workbook layout: how many of the narrow columns a text, a tab or a table's column takes.

#include "base/mathfunc.h"
#include "graphics/dc.h"
#include "zyrdrawbase/report/sheet/zyrdrawbase_converterspreadsheet.h"
#include "zyrdrawbase/report/zyrdrawbase_textpagedraw.h"

#include <algorithm>
#include <cmath>

using zyr::Truncate;

namespace {

constexpr double kColumnsPerPage = 82 / 2.57;
constexpr double kColumnMillimetres = 7.28503937007874;
constexpr double kTableWidth = CZyrDrawBase_TextPageDraw::GetTableWidth();
constexpr int kDefaultReportWidth = 1740;
constexpr int kIndentedTableLevel = 4;
constexpr int kLastColumn = CZyrDrawBase_ConverterSpreadsheet::GetLastColumn();

bool IsMeasurable(const ZYRDRAW_TEXT_STYLE& font)
{
    return !font.strFace.IsEmpty() && font.dSize >= 0.001;
}

/// In 0.01 mm, on the screen. The point size is taken for pixels, both of height and of letter width.
int MeasureTextWidth(const ZYRDRAW_TEXT_STYLE& font, const CString& text)
{
    const int size = Truncate(font.dSize);
    CDC screen;
    screen.SelectObject(CFont({.lfHeight = size,
                               .lfWidth = size,
                               .lfWeight = font.bFlags[ZYRDRAW_TEXT_STYLE::Bold] ? FW_BOLD : FW_NORMAL,
                               .lfItalic = font.bFlags[ZYRDRAW_TEXT_STYLE::Italic],
                               .lfFaceName = font.strFace}));
    return zyr::Round(100 * screen.GetPixelSize() * screen.GetTextExtentPoint32W(text).cx);
}

int MeasuredColumns(const ZYRDRAW_TEXT_STYLE& font, const CString& text)
{
    const double columns = MeasureTextWidth(font, text) / 100.0 / kColumnMillimetres;
    const double whole = columns > 5 ? CZyrMathFunc::mathRoundDown(columns, 0) : CZyrMathFunc::mathRoundUp(columns, 0);
    return std::max(Truncate(whole), 1);
}

/// The first column, and then the right edge of each of the table's columns, in proportion to its width.
CArray<int> ProportionalGrid(const CArray<double>& widths, int firstColumn)
{
    CArray<double> edges;
    double x = kTableWidth / kColumnsPerPage * firstColumn;
    for (const double width : widths)
        edges.Add(x += width > 0 ? width : 0);

    const double shrink = std::max(x / kTableWidth, 1.0);
    CArray<int> grid;
    for (const double edge : edges)
        grid.Add(Truncate(edge / shrink / kTableWidth * kColumnsPerPage));
    const int lack = std::max(firstColumn - std::ranges::min(grid), 0);
    for (int& boundary : grid)
        boundary += lack;
    grid.InsertAt(0, firstColumn);
    return grid;
}

void ShiftFrom(CArray<int>& grid, int first, int by)
{
    for (int i = first; i < grid.GetSize(); ++i)
        grid[i] += by;
}

/// The index of its right boundary; the leftmost of equals.
int WidestColumn(const CArray<int>& grid)
{
    int widest = 1;
    for (int i = 2; i < grid.GetSize(); ++i) {
        if (grid[i] - grid[i - 1] > grid[widest] - grid[widest - 1])
            widest = i;
    }
    return widest;
}

} // namespace

int CZyrDrawBase_ConverterSpreadsheet::GetCharColumns(double characters) const
{
    if (const ZYRDRAW_TEXT_STYLE& body = GetStyleFont(StyleKind::Body); IsMeasurable(body))
        return MeasuredColumns(body, CString(L'a', Truncate(std::ceil(characters))));

    const double divisor = characters > 20 ? 10 : characters > 10 ? 9 : 8;
    const int columns = Truncate(std::ceil(static_cast<float>(characters * kColumnWidth / divisor)));
    return std::max(characters > 2 && characters <= 10 ? columns + 1 : columns, 1);
}

int CZyrDrawBase_ConverterSpreadsheet::GetTextColumns(const CString& text) const
{
    const ZYRDRAW_TEXT_STYLE& body = GetStyleFont(StyleKind::Body);
    return IsMeasurable(body) ? MeasuredColumns(body, text)
                              : GetCharColumns(static_cast<double>(zyr::ToUtf16(text).size()));
}

int CZyrDrawBase_ConverterSpreadsheet::GetTabColumns(double tabStop) const
{
    const int reportWidth = m_engine ? m_engine->GetReportWidth() : kDefaultReportWidth;
    return Truncate(tabStop / reportWidth * kColumnsPerPage);
}

CArray<int> CZyrDrawBase_ConverterSpreadsheet::MakeColumnGrid(const ZYRDRAW_TABLE& table, std::int64_t level,
                                                              int cursorColumn)
{
    const int count = table.columnWidths.GetSize();
    if (!IsConsistent(table) || count >= kLastColumn)
        return {};

    // A table gives up its indent before it gives up a column.
    const int indent = std::max(level == kIndentedTableLevel ? 2 : 1, cursorColumn);
    CArray<int> grid = ProportionalGrid(table.columnWidths, std::min(indent, kLastColumn - count));
    for (int i = 1; i <= count; ++i) {
        if (grid[i] == grid[i - 1])
            ShiftFrom(grid, i, 1);
    }
    while (grid.GetLast() > kLastColumn)
        ShiftFrom(grid, WidestColumn(grid), -1);
    for (int turn = 0; grid.GetLast() < kLastColumn; ++turn)
        ShiftFrom(grid, 1 + turn % count, 1);
    return grid;
}
