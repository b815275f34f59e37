// The workbook model: sheets of text cells with formats, merges, sizes and pictures. Rows and columns count from 0.

#pragma once

#include "office/detail/catalog.h"
#include "office/detail/picture.h"
#include "office/detail/text.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace zyr::office {

/// The values of these three are those of the binary file format.
enum class HorizontalAlignment { General, Left, Center, Right, Fill, Justify, CenterAcross, Distributed };
enum class VerticalAlignment { Top, Center, Bottom };
enum class LineStyle { None, Thin, Medium, Dashed, Dotted };

enum CellEdge { LeftEdge, RightEdge, TopEdge, BottomEdge };

struct CellBorder {
    LineStyle style = LineStyle::None;
    COLORREF color = 0;

    auto operator<=>(const CellBorder&) const = default;
};

struct CellFormat {
    Font font;
    HorizontalAlignment horizontal = HorizontalAlignment::General;
    VerticalAlignment vertical = VerticalAlignment::Center;
    std::optional<COLORREF> fill;
    std::array<CellBorder, 4> borders; ///< by CellEdge
    int style = 0;                     ///< number of the named style

    auto operator<=>(const CellFormat&) const = default;
};

struct CellStyle {
    CString name;
    Font font;
};

/// Both ends belong to the range.
struct CellRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    bool operator==(const CellRange&) const = default;
};

struct GridSize {
    int rows = 0;
    int columns = 0;
};

inline constexpr double kPointsPerPixel = 0.75;

/// A position on a sheet: a row or column, and how far into it, from 0 up to 1.
struct GridPosition {
    int index = 0;
    double fraction = 0.0;
};

class Workbook;

class Worksheet {
public:
    struct Cell {
        RichText text;
        int format = 0; ///< number in the workbook's formats
    };

    struct Row {
        std::map<int, Cell> cells;     ///< by column
        std::optional<double> height;  ///< points
        double largestFont = 0.0;      ///< points
        std::vector<CellRange> merges; ///< every merge that reaches into the row
    };

    /// A picture whose top left corner is that of a cell.
    struct Figure {
        PicturePtr picture;
        int row = 0;
        int column = 0;
        double width = 0.0;  ///< points
        double height = 0.0; ///< points
    };

    /// Columns of one width.
    struct ColumnRun {
        int first = 0;
        int last = 0;
        int pixels = 0;
    };

    explicit Worksheet(Workbook& book) : m_book(book) {}

    const CString& Name() const { return m_name; }
    bool Contains(const CellRange& range) const;

    /// Content that lies beyond the last row or column is refused, and the workbook is then incomplete.
    bool SetText(int row, int column, const RichText& text);
    bool AddFigure(Figure figure);
    bool MoveRows(int firstRow, int lastRow, Worksheet& target, int targetRow);

    /// The cell must lie on the sheet.
    CellFormat FormatAt(int row, int column) const;
    void SetFormat(int row, int column, const CellFormat& format);

    /// Refuses a single cell and a range that overlaps a merge.
    bool Merge(const CellRange& range);
    std::optional<CellRange> MergeAt(int row, int column) const;

    /// Widths are in characters, heights in points.
    bool SetColumnWidth(int first, int last, double width);
    bool SetRowHeight(int row, double height);
    void SetAllRowHeights(double height);
    void ShowGridlines(bool show) { m_showsGridlines = show; }

    int ColumnPixels(int column) const;
    /// A row that was given no height fits its largest font.
    double RowHeight(int row) const;
    double DefaultRowHeight() const;
    GridPosition BottomOf(const Figure& figure) const;
    GridPosition RightOf(const Figure& figure) const;

    const std::map<int, Row>& Rows() const { return m_rows; }
    const std::vector<Figure>& Figures() const { return m_figures; }
    std::vector<CellRange> Merges() const;
    /// Together they cover every column.
    std::vector<ColumnRun> ColumnRuns() const;
    /// From the first cell of the sheet to the last row and column in use.
    CellRange UsedRange() const;
    bool ShowsGridlines() const { return m_showsGridlines; }

private:
    friend class Workbook;

    bool Accepts(const CellRange& range);
    void Unmerge(const CellRange& range);
    /// Removes rows and gives them back, with the merges that lie wholly within them.
    std::map<int, Row> TakeRows(int firstRow, int lastRow);

    Workbook& m_book;
    CString m_name;
    std::map<int, Row> m_rows;
    std::map<int, int> m_columnPixels{{0, 64}}; ///< each width holds from its column up to the next entry
    std::optional<double> m_rowHeight;
    std::vector<Figure> m_figures;
    bool m_showsGridlines = true;
};

class Workbook {
public:
    explicit Workbook(GridSize limits) : m_limits(limits) {}
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    /// Names are made legal and unique; letter case does not tell them apart.
    Worksheet& AddSheet(const CString& name);
    void RenameSheet(Worksheet& sheet, const CString& name);
    void RemoveSheet(const Worksheet& sheet);
    Worksheet* FindSheet(const CString& name) const;
    const std::vector<std::unique_ptr<Worksheet>>& Sheets() const { return m_sheets; }

    void Activate(Worksheet& sheet) { m_active = &sheet; }
    /// Null only when there is no sheet.
    Worksheet* ActiveSheet() const { return m_active; }

    /// The format of cells that were given none.
    const CellFormat& DefaultFormat() const { return m_formats[m_defaultFormat]; }
    int DefaultFormatNumber() const { return m_defaultFormat; }
    void SetDefaultFont(const Font& font) { m_defaultFormat = m_formats.Add({.font = font}); }

    /// Format 0 and style 0 keep a font whose digits are 7 pixels wide, whatever the default font: programs measure
    /// column widths by it.
    const Catalog<CellFormat>& Formats() const { return m_formats; }
    const std::vector<CellStyle>& Styles() const { return m_styles; }
    /// False for an empty name and for one that is taken.
    bool AddStyle(const CellStyle& style);
    std::optional<int> FindStyle(const CString& name) const;

    /// Whether there is a sheet and no content was refused for lying beyond the limits.
    bool IsComplete() const { return !m_sheets.empty() && !m_overflowed; }

private:
    friend class Worksheet;

    static Catalog<CellFormat> InitialFormats();
    CString UniqueName(const CString& wanted);

    GridSize m_limits;
    std::vector<std::unique_ptr<Worksheet>> m_sheets;
    std::map<CString, Worksheet*> m_sheetsByName; ///< by the name in small letters
    std::map<CString, int> m_nameRepeats;         ///< how often a name was asked for again
    Worksheet* m_active = nullptr;
    Catalog<CellFormat> m_formats = InitialFormats();
    int m_defaultFormat = 0;
    std::vector<CellStyle> m_styles{{L"Normal"}};
    bool m_overflowed = false;
};

/// "A1" for row 0, column 0.
std::string CellAddress(int row, int column);
/// The one cell that such an address names.
std::optional<CellRange> ParseCellAddress(std::wstring_view address);

} // namespace zyr::office
