// The page engine: tables.

#include "base/mathfunc.h"
#include "zyrdrawbase/report/page_text.h"
#include "zyrdrawbase/report/zyrdrawbase_textpagedraw.h"

#include <algorithm>
#include <cmath>

using zyr::CellEdge;
using zyr::TableMerge;

namespace {

// CellLines cuts at line feeds until it has this many lines, and CellLineTop stacks them about the
// middle of the cell.
constexpr int kMaxCellLines = 3;

// A flowing table starts at the current page position and moves that position on when it is done.
// With a start height that is not practically zero, the table has a fixed place instead.
bool IsFlowing(const ZYRDRAW_TABLE_START& start)
{
    return std::abs(start.y) < CZyrMathFunc::Get_NormalZero();
}

/// The sum of the first lengths, with the fraction dropped at every step.
int WholeSum(const CArray<double>& lengths, int count)
{
    int sum = 0;
    // Dropping the fraction at each step differs from truncating the total: 10.6 and 10.6 give 10,
    // then 20, not 21.
    for (int i = 0; i < count; ++i)
        sum = zyr::Truncate(sum + lengths[i]);
    return sum;
}

// Lets DrawSpanCell single out this border. A dotted or dashed top line does not count.
bool HasOnlyTopLine(const ZYRDRAW_TABLE_CELL_BOLDER& border)
{
    return border.topStyle == CellEdge::Solid && border.bottomStyle == CellEdge::None &&
           border.leftStyle == CellEdge::None && border.rightStyle == CellEdge::None;
}

int PenStyleOf(CellEdge edge)
{
    switch (edge) {
    case CellEdge::Solid:
        return PS_SOLID;
    case CellEdge::Dotted:
        return PS_DOT;
    case CellEdge::Dashed:
        return PS_DASH;
    // An edge without a line still gets a pen, but the null pen draws nothing, so DrawBorder needs
    // no special case for it.
    default:
        return PS_NULL;
    }
}

/// The last line keeps any further line breaks.
CArray<CString> CellLines(CString text)
{
    CArray<CString> lines;
    // The search is repeated on the shortened text. "a\nb\nc\nd" yields "a" and "b" here, and
    // "c\nd" remains.
    for (int end = text.Find(L'\n'); end >= 0 && lines.GetSize() < kMaxCellLines - 1; end = text.Find(L'\n')) {
        lines.Add(text.Left(end));
        text = text.Mid(end + 1);
    }
    // Added even when it is empty, so the result has at least one line and a trailing break yields
    // an empty last one.
    lines.Add(text);
    return lines;
}

// The margin counts only for left and right alignment. From 10 to 110 with a width of 30 and a
// margin of 5.8, the line starts at 45 when centred, at 75 on the right and at 15 on the left.
double CellLineLeft(double left, double right, double width, const ZYRDRAW_TABLE_CELL& cell)
{
    const double margin = zyr::Truncate(cell.margin);
    if (cell.alignment == zyr::CellAlignment::Centre)
        return zyr::Truncate((left + right - width) * 0.5);
    if (cell.alignment == zyr::CellAlignment::Right)
        return zyr::Truncate(right - width) - margin;
    return zyr::Truncate(left) + margin;
}

/// The lines are centred on the middle of the cell, in whole half lines.
double CellLineTop(double middle, double height, int line, int lineCount)
{
    const double halfLine = zyr::Truncate(0.5 * height);
    // Heights grow upwards. With middle 100, height 10 and three lines, the tops are 115, 105 and
    // 95. The first line is truncated only after the half height is added, so it can come out one
    // higher: middle 100.5 and height 11 give 106 for a single line, not 105.
    if (line == 0)
        return zyr::Truncate(middle + 0.5 * height) + (lineCount - 1) * halfLine;
    return zyr::Truncate(middle) + (lineCount - 2 * line) * halfLine;
}

} // namespace

void CZyrDrawBase_TextPageDraw::DrawTableText(const ZYRDRAW_TABLE& table)
{
    // Other merge types draw nothing and leave the page position as it was.
    if (table.mergeType != TableMerge::None && table.mergeType != TableMerge::Column)
        return;
    T_ZYR_POINT start;
    CalcTableStartPt(start, table.start);
    const bool hasSpanCell = table.mergeType == TableMerge::Column;
    // The loop below draws the span cell along with row 0, which a table without rows never
    // reaches.
    if (hasSpanCell && table.rows.IsEmpty())
        DrawSpanCell(table, start);

    double y = start.y;
    for (int row = 0; row < table.rows.GetSize(); ++row) {
        const double height = m_nScale * table.rowHeights[row];
        // The row moves to a new page if its lower edge would fall below the footer: from 100 with
        // height 30 and footer 80, 80 > 70 breaks. If no page is started, the row is drawn where
        // it is.
        if (m_nFooterY > y - height && Draw_NewPage())
            y = m_dPosY;
        // This must follow the page break test, so that the cell starts on the same page and at
        // the same height as the first row.
        if (hasSpanCell && row == 0)
            DrawSpanCell(table, {start.x, y});
        DrawTableRow(table, row, start.x, y, y - height);
        y -= height;
    }
    // What follows a flowing table continues below its last row, on whichever page that is.
    if (IsFlowing(table.start))
        m_dPosY = y;
}

void CZyrDrawBase_TextPageDraw::CalcTableStartPt(T_ZYR_POINT& point, ZYRDRAW_TABLE_START start) const
{
    point.Set(m_nScale * start.x, m_nScale * start.y);
    // For a flowing table, x is an offset from the current position, not from the origin of the
    // page.
    if (IsFlowing(start))
        point += {m_dPosX, m_dPosY};
}

// The result is in the table's own units; the caller applies the scale. Each row needs an entry in
// rowHeights, and surplus entries are ignored.
double CZyrDrawBase_TextPageDraw::CalcTableHeight(const ZYRDRAW_TABLE& table)
{
    double height = 0;
    for (int row = 0; row < table.rows.GetSize(); ++row)
        height += table.rowHeights[row];
    return height;
}

bool CZyrDrawBase_TextPageDraw::IsTableExistInView(const ZYRDRAW_TABLE& table)
{
    return IsInViewOrSkip(m_nScale * CalcTableHeight(table));
}

/// Below all rows, or below the last of those that share the page of the first one.
double CZyrDrawBase_TextPageDraw::SpanCellBottom(const ZYRDRAW_TABLE& table, double top) const
{
    double bottom = top;
    // Without pages the loop is skipped and the whole sum at the end decides.
    for (int row = 0; HasPages() && row < table.rowHeights.GetSize(); ++row) {
        const double next = bottom - m_nScale * table.rowHeights[row];
        // This is the same test that DrawTableText uses to break, and the two must agree. Row 0 is
        // exempt because its break has already been made. From top 100 with scaled heights of 30
        // and footer 20, the third row would reach 10, so the cell ends at 40.
        if (row > 0 && m_nFooterY > next)
            return bottom;
        bottom = next;
    }
    return top - Scaled(WholeSum(table.rowHeights, table.rowHeights.GetSize()));
}

/// It is not repeated after a page break.
void CZyrDrawBase_TextPageDraw::DrawSpanCell(const ZYRDRAW_TABLE& table, const T_ZYR_POINT& start)
{
    const ZYRDRAW_TABLE_CELL& cell = table.spanCell;
    // The merged column is counted from 1: a value of 3 gives index 2, and the cell starts after
    // the first two widths.
    const int column = zyr::SaturatingSubtract(table.mergeColumn, 1);
    const double width = m_nScale * table.columnWidths[column];
    const T_ZYR_POINT leftTop{start.x + Scaled(WholeSum(table.columnWidths, column)), start.y};
    const T_ZYR_POINT rightBottom{leftTop.x + width, SpanCellBottom(table, start.y)};

    // The fill comes first, because it covers the whole rectangle and would hide the border and
    // the text.
    DrawRect(leftTop, rightBottom, cell.backColor);
    // With only a top line, that line starts 2 units further right; the fill and the text are not
    // shifted.
    DrawBorder(leftTop + T_ZYR_POINT{HasOnlyTopLine(cell.border) ? 2.0 : 0.0, 0}, rightBottom, cell.border);
    DrawCellText(leftTop, rightBottom, cell);
}

void CZyrDrawBase_TextPageDraw::DrawTableRow(const ZYRDRAW_TABLE& table, int row, double left, double top,
                                             double bottom)
{
    const CArray<ZYRDRAW_TABLE_CELL>& cells = table.rows[row].cells;
    for (int column = 0; column < cells.GetSize(); ++column) {
        const T_ZYR_POINT leftTop{left, top};
        // The edge advances before the merged column is skipped, so the columns to its right keep
        // their places.
        left += m_nScale * table.columnWidths[column];
        if (table.mergeType == TableMerge::Column && column + 1 == table.mergeColumn)
            continue;
        const T_ZYR_POINT rightBottom{left, bottom};
        DrawRect(leftTop, rightBottom, cells[column].backColor);
        DrawBorder(leftTop, rightBottom, cells[column].border);
        DrawCellText(leftTop, rightBottom, cells[column]);
    }
}

void CZyrDrawBase_TextPageDraw::DrawRect(const T_ZYR_POINT& leftTop, const T_ZYR_POINT& rightBottom, COLORREF color)
{
    // Rectangle outlines with the selected pen and fills with the selected brush, so both are
    // needed here.
    const zyr::Selection pen(Context(), CPen(PS_SOLID, 1, zyr::kWhite));
    const zyr::Selection brush(Context(), CBrush(color));
    const CRect box = GetRect(leftTop.x, leftTop.y, rightBottom.x, rightBottom.y);
    Context().Rectangle(box.left, box.top, box.right, box.bottom);
}

void CZyrDrawBase_TextPageDraw::DrawBorder(const T_ZYR_POINT& leftTop, const T_ZYR_POINT& rightBottom,
                                           const ZYRDRAW_TABLE_CELL_BOLDER& border)
{
    const auto drawEdge = [&dc = Context()](CellEdge style, COLORREF color, CPoint from, CPoint to) {
        // The width stays 1 because GDI draws dotted and dashed pens of this kind only at that
        // width.
        const zyr::Selection pen(dc, CPen(PenStyleOf(style), 1, color));
        dc.MoveTo(from);
        dc.LineTo(to);
    };
    const auto [left, top, right, bottom] = GetRect(leftTop.x, leftTop.y, rightBottom.x, rightBottom.y);
    drawEdge(border.topStyle, border.topColor, {left, top}, {right, top});
    drawEdge(border.bottomStyle, border.bottomColor, {left, bottom}, {right, bottom});
    drawEdge(border.leftStyle, border.leftColor, {left, top}, {left, bottom});
    drawEdge(border.rightStyle, border.rightColor, {right, top}, {right, bottom});
}

void CZyrDrawBase_TextPageDraw::DrawCellText(const T_ZYR_POINT& leftTop, const T_ZYR_POINT& rightBottom,
                                             const ZYRDRAW_TABLE_CELL& cell)
{
    if (cell.text.IsEmpty())
        return;
    CDC& dc = Context();
    const zyr::ScopedTextStyle style(dc, CellFont(cell, 1), cell.textColor);
    // SetBkColor returns the previous colour. An unfilled cell sets the current one again, so the
    // same restore serves both cases.
    const COLORREF oldBackColor = dc.SetBkColor(cell.isFill ? cell.backColor : dc.GetBkColor());
    Draw_TableCellText(leftTop, rightBottom, cell);
    dc.SetBkColor(oldBackColor);
}

void CZyrDrawBase_TextPageDraw::Draw_TableCellText(const T_ZYR_POINT& leftTop, const T_ZYR_POINT& rightBottom,
                                                   const ZYRDRAW_TABLE_CELL& cell)
{
    const CArray<CString> lines = CellLines(cell.text);
    for (int line = 0; line < lines.GetSize(); ++line) {
        CArray<CString> words;
        Divide_TableWord(lines[line], words);

        double lineWidth = 0;
        double lineHeight = 0;
        double width = 0;
        double height = 0;
        // A first pass only measures: centred and right-aligned lines need their full width before
        // the first word can be placed.
        for (const CString& word : words) {
            Draw_TableText(word, width, height, 0, 0, cell, false);
            lineWidth += width;
            lineHeight = std::max(lineHeight, height);
        }

        double x = CellLineLeft(leftTop.x, rightBottom.x, lineWidth, cell);
        const double y = CellLineTop((leftTop.y + rightBottom.y) * 0.5, lineHeight, line, lines.GetSize());
        for (const CString& word : words) {
            // This call sets the width again, and it is this word's own width that moves x on to
            // the next one.
            Draw_TableText(word, width, height, x, y, cell, true);
            x += width;
        }
    }
}

void CZyrDrawBase_TextPageDraw::Draw_TableText(const CString& word, double& width, double& height, double x, double y,
                                               const ZYRDRAW_TABLE_CELL& cell, bool draw)
{
    const CSize size = zyr::ScriptedWord(word).Place(Context(), {zyr::Round(x), zyr::Round(y)},
                                                     CellFont(cell, zyr::kReportScriptRatio), {}, draw);
    width = size.cx;
    height = size.cy;
}

CFont CZyrDrawBase_TextPageDraw::CellFont(const ZYRDRAW_TABLE_CELL& cell, double sizeFactor) const
{
    // The text height loses its fraction before the factor and the scale are applied, so 12.7
    // counts as 12.
    return ReportFont(Scaled(zyr::Truncate(cell.textHeight) * sizeFactor), cell.isBold ? FW_BOLD : FW_DONTCARE,
                      cell.isItalic, cell.isUnderline);
}
