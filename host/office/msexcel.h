// CMSExcel: builds a workbook call by call, as one would drive a spreadsheet application, and saves it as .xlsx.

#pragma once

#include "framework/array.h"

#include <array>
#include <cstdint>
#include <memory>

namespace zyr::office {
class Workbook;
class Worksheet;
} // namespace zyr::office

/// AddBook comes first. Cell calls go to the active sheet and do nothing without one. SaveAs or SetVisible(1) comes
/// last; the destructor saves nothing.
///
/// Rows and columns count from 0, and a range is first row, first column, last row, last column. A sheet has 1,048,576
/// rows and 16,384 columns: a text or picture beyond them is refused, and saving then fails, so it is enough to check
/// that one result. Every cell is text, never a formula, a number or a link.
class CMSExcel {
public:
    /// Alignment codes. Their 16-bit unsigned forms (61428 for Center) mean the same; any other value is General.
    enum Alignment { General = 1, Left = -4131, Center = -4108, Right = -4152, Top = -4160, Bottom = -4107 };
    enum Calculation { Automatic = -4105, Manual = -4135 };
    enum Edge { EdgeLeft = 7, EdgeTop = 8, EdgeBottom = 9, EdgeRight = 10 };
    enum Line { Continuous = 1, Dotted = -4118, Dashed = -4115 };
    /// Of every sheet.
    static constexpr int kSheetColumns = 16'384;

    /// The arguments tune the link to a running application. There is none, so they have no effect.
    explicit CMSExcel(int visible = 0, int alerts = 1, int newInstance = 1, int retries = 1, int retryDelay = 50);
    virtual ~CMSExcel();

    /// As set in zyr::Office().
    int IsExcel() const;
    int GetExcelVersion() const;

    /// Asks for cell positions that follow every change of a row height at once.
    void SetCellPositionCalculationMethod(bool realTime) { m_asksRealTime = realTime; }
    /// Whether that was asked for and zyr::Office() allows it. Sizes take effect at once either way.
    bool IsRealTimeCellPosition() const;

    /// These speed up a running application and leave no trace in a file.
    void SetScreenUpdating(bool) {}
    void SetDisplayStatusBar(bool) {}
    void SetEnableEvents(bool) {}
    void SetCalculation(int) {}

    /// A new workbook, in place of any earlier one, with one sheet, which is active. Nothing when IsExcel is 0.
    void AddBook();
    /// Empty without a workbook.
    CString GetBookName() const;
    /// Writes the workbook of that name to `path`, adding ".xlsx" unless it ends so. Files are not encrypted, so the
    /// password must be empty. On false an earlier file of that name is left whole (unless only the folder's sync
    /// failed, see zyr::DraftFile::Commit). The file is not opened.
    bool SaveAs(const CString& bookName, const CString& path, const CString& password);
    /// Non-zero shows the workbook to the user: it is saved as "ExcelReport.xlsx", or a unique variant of that name, in
    /// the host's folder and opened. False, with nothing opened, when it could not be saved. 0 does nothing.
    bool SetVisible(int visible);
    /// Both discard the workbook.
    void Close();
    void Quit() { Close(); }

    /// Replaces `names` with the names of the sheets, in order.
    void GetSheetsName(CStringArray& names) const;
    /// Adds a sheet after the others, without activating it, and gives its name: `name` made legal (31 characters at
    /// most, "_" for any of []:*?/\, "Sheet" for an empty one) and, by a suffix such as " (2)", unique.
    CString AddSheet2(const CString& name);
    /// These four give false when there is no such sheet. The new name is treated as by AddSheet2. When the active
    /// sheet is deleted, the first becomes active; the active sheet shows when the file is opened.
    bool SetSheetName(const CString& oldName, const CString& newName);
    bool DeleteSheet(const CString& name);
    bool SetActiveSheet(const CString& name);
    bool SetActiveSheetSelect(const CString& name) { return SetActiveSheet(name); }
    /// For all the sheets there are.
    void SetDisplayGridlines(int show);

    /// The font of cells that are written from now on without a style. Sizes are in points; an empty face and a size
    /// below 1 are left at Arial and 10.
    void SetDefaultStyle(int size, COLORREF color, const CString& face, int bold);
    /// A named style. False for an empty name and for one that is taken.
    bool AddStyle(const CString& name, int size, COLORREF color, const CString& face, int bold);
    /// Gives the cells the style's font, with its colour and weight; alignment, fill and borders stay. False, with no
    /// change, for a name that was not added.
    bool SetStyle(int firstRow, int firstColumn, int lastRow, int lastColumn, const CString& name);

    /// The width is in characters: a column is 7 x width + 5 pixels wide. Without a range, for the whole sheet.
    void SetColumnWidth(double width);
    void SetColumnWidth(int firstRow, int firstColumn, int lastRow, int lastColumn, double width);
    /// The height is in points. A row that was given none fits its largest font, and is at least 13.5 points high.
    void SetRowHeight(double height);
    void SetRowHeight(int firstRow, int firstColumn, int lastRow, int lastColumn, double height);

    /// Stores the text without one leading apostrophe, up to the 32,767 characters of a cell. The format stays.
    bool SetValue(int row, int column, const CString& text);
    /// Stores the text with real scripts: "_" begins a subscript and "^" a superscript, which runs to the next space
    /// or mark, as in "M_u + x^1/2". "\," is a comma. No apostrophe is stripped.
    bool SetValueSubSupscriptParser(int row, int column, const CString& text);
    /// Stores an equation of the editor's linear format as readable text with real scripts, in the given size
    /// (points), alignments and colour: "( M_(u) )/( a + b )" shows as Mu/(a + b), "\sqrt( x )" as a root sign and x,
    /// "x^(2)" as a power and "\," as a comma. `rowCount` becomes the rows it takes: 1, or 0 on false.
    bool WriteEquation(int row, int column, int size, int horizontal, int vertical, COLORREF color, const CString& text,
                       std::int16_t& rowCount);

    void SetHorAlign(int firstRow, int firstColumn, int lastRow, int lastColumn, int alignment);
    void SetTextColor(int firstRow, int firstColumn, int lastRow, int lastColumn, COLORREF color);
    void SetTextColor(int row, int column, COLORREF color) { SetTextColor(row, column, row, column, color); }
    void SetBackColor(int firstRow, int firstColumn, int lastRow, int lastColumn, COLORREF color);
    void SetFontBold(int firstRow, int firstColumn, int lastRow, int lastColumn, bool bold);
    /// Draws one Edge of the range's outline as a Line; any other line code removes it. A continuous line of a weight
    /// above 2 is bold.
    void CellLine(int firstRow, int firstColumn, int lastRow, int lastColumn, int edge, COLORREF color, int line,
                  int weight);
    /// False for a single cell and for a range that overlaps a merge. A merge shows its first cell's text and fill.
    bool SetMergeCell(int firstRow, int firstColumn, int lastRow, int lastColumn);
    /// Moves whole rows with their values, formats, heights and merges; they replace the target's rows and leave empty
    /// ones behind. Pictures stay. False, with no change, for an unknown sheet or when lastRow is below firstRow.
    bool CutPasteRow(const CString& sourceSheet, int firstRow, int lastRow, const CString& targetSheet, int targetRow);

    /// Reads an enhanced metafile, PNG, JPEG or BMP file at once, so the file may be overwritten afterwards, and places
    /// it with its top left corner at the cell's. The size is in millimetres. `rowCount` becomes the number of rows
    /// that it reaches into; 0, with false, for a file that is no such picture or a size that is not positive.
    bool AddPicture(const CString& path, int row, int column, float width, float height, int& rowCount);

    /// The cell's address: "A1" for row 0, column 0. Empty for a negative row or column.
    static CString GetCell(int row, int column);
    /// The edges of the range between two addresses, in points from the sheet's top left corner. All 0, with false,
    /// when they name no range.
    bool GetCellSize(const CString& firstCell, const CString& lastCell, double& left, double& top, double& right,
                     double& bottom) const;

private:
    zyr::office::Worksheet* ActiveSheet() const;
    zyr::office::Worksheet* FindSheet(const CString& name) const;

    std::unique_ptr<zyr::office::Workbook> m_book;
    bool m_asksRealTime = false;
};

/// The description of a chart, for hosts that keep one; no call takes it.
struct ChartData {
    CStringArray sourceRanges;
    CString sheetName;
    int chartType = 72;
    int plotBy = 2;
    int legendPosition = CMSExcel::Right;
    CString title;
    CString xAxisTitle;
    CString yAxisTitle;
    int firstSeries = 1;
    int seriesCount = 0;
    CStringArray seriesNames;
    CStringArray xValueRanges;
    CStringArray yValueRanges;
    std::array<BYTE, 11> options{};
    int location = 2;
    CString xNumberFormat;
    CString yNumberFormat;
    int fontSize = 10;
    int fontStyle = 0;
    int fontColor = 0;
    int plotAreaColor = 15;
    double minX = 1e41; ///< the four limits start as an empty range
    double minY = 1e41;
    double maxX = -1e41;
    double maxY = -1e41;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// A kind of work and how much of it there is, for hosts that keep one; no call takes it.
class CMSWorkRec {
public:
    explicit CMSWorkRec(int type = 0, int count = 0) : m_type(type), m_count(count) {}

    int GetType() const { return m_type; }
    int GetCount() const { return m_count; }

private:
    int m_type;
    int m_count;
};
