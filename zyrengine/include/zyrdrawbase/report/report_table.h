// The tables of a calculation report. Lengths are page units: tenths of a millimetre, before the page scale.

#pragma once

#include "framework/array.h"
#include "framework/cstring.h"
#include "framework/types.h"

#include <array>
#include <cstdint>

namespace zyr {

/// The line along one edge of a cell. Any other code draws none.
enum class CellEdge : int { None = 0, Solid = 1, Dotted = 2, Dashed = 3 };

enum class CellAlignment : int { Left = 0, Centre = 1, Right = 2 };

/// The predefined cell styles of a word-processor document; pages ignore them.
enum class TableCellStyle : int {
    None = -1, ///< the cell's own bold, alignment and text colour apply
    Empty = 0,
    SubTitle = 1,
    Body = 2,
    Body2 = 3,
    Body3 = 4,
    RefCode = 5,
    SimpleTable = 6,
    SimpleTableNG = 7,
    SimpleTableOK = 8,
    SmallHead = 9,
    SmallBody = 10,
    Picture = 11,   ///< the cell's text is the path of a picture file
    PageBreak = 12, ///< in the first cell, makes the whole table a page break; elsewhere as Empty
};

/// The values are those of `CWordBase::enMergeType`.
enum class TableMerge : int {
    None = 0,
    EmptyCells = 1, ///< only for documents: such a table is left out of a page
    Column = 2,     ///< one column is a single cell over all rows
};

} // namespace zyr

struct ZYRDRAW_TABLE_START {
    double x = 0;
    /// 0: the table flows, and x counts from the writing position. Otherwise (x, y) is its place on the page, y up.
    double y = 0;
};

/// The four edges of a cell.
struct ZYRDRAW_TABLE_CELL_BOLDER {
    zyr::CellEdge topStyle = zyr::CellEdge::Solid;
    zyr::CellEdge bottomStyle = zyr::CellEdge::Solid;
    zyr::CellEdge leftStyle = zyr::CellEdge::Solid;
    zyr::CellEdge rightStyle = zyr::CellEdge::Solid;
    COLORREF topColor = 0;
    COLORREF bottomColor = 0;
    COLORREF leftColor = 0;
    COLORREF rightColor = 0;
};

struct ZYRDRAW_TABLE_CELL {
    double textHeight = 0; ///< its fraction is dropped before scaling
    bool isBold = false;
    bool isItalic = false;
    bool isUnderline = false;
    zyr::CellAlignment alignment = zyr::CellAlignment::Centre;
    double margin = 0;             ///< inset of left- and right-aligned text, in device units
    bool isFill = false;           ///< a document shades the cell only when this is set
    COLORREF backColor = 0xFFFFFF; ///< a page always fills the cell with it
    COLORREF textColor = 0;
    ZYRDRAW_TABLE_CELL_BOLDER border;
    CString text; ///< up to three lines separated by "\n"; "M_u$" has a subscript and "mm^2$" a superscript
    zyr::TableCellStyle style = zyr::TableCellStyle::None;
};

struct ZYRDRAW_TABLE_ROW {
    CArray<ZYRDRAW_TABLE_CELL> cells; ///< from the left; there may be fewer than columns, but not more
};

struct ZYRDRAW_TABLE {
    ZYRDRAW_TABLE_START start;
    std::int64_t rowCount = 0;    ///< the converters leave out a table unless this is the number of row heights
    std::int64_t columnCount = 0; ///< and this the number of column widths
    CArray<double> columnWidths;  ///< from the left; 1500 in all is the width of the text
    CArray<double> rowHeights;    ///< from the top; at least one for each row

    // For documents only, in the order top, left, bottom, right, inside horizontal, inside vertical.
    std::array<int, 6> borderStyles{}; ///< `CWordBase::LineStyle`
    std::array<int, 6> borderWidths{}; ///< eighths of a point
    std::array<COLORREF, 6> borderColors{};

    zyr::TableMerge mergeType = zyr::TableMerge::None;
    int mergeColumn = 0;         ///< the spanning column, from 1; the rows hold placeholders there
    ZYRDRAW_TABLE_CELL spanCell; ///< what the spanning column shows
    CArray<ZYRDRAW_TABLE_ROW> rows;
};
