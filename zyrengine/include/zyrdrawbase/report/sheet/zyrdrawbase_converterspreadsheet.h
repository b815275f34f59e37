// The layout that both workbook writers share: a sheet for each chapter, filled at a cursor on narrow columns.

#pragma once

#include "zyrdrawbase/report/convert/zyrdrawbase_converterbase.h"

/// Puts a cursor back at the end of the scope.
class CSheetRowColSaver {
public:
    CSheetRowColSaver(int& row, int& column) : m_row(row), m_column(column), m_savedRow(row), m_savedColumn(column) {}
    CSheetRowColSaver(const CSheetRowColSaver&) = delete;
    CSheetRowColSaver& operator=(const CSheetRowColSaver&) = delete;
    ~CSheetRowColSaver()
    {
        m_row = m_savedRow;
        m_column = m_savedColumn;
    }

private:
    int& m_row;
    int& m_column;
    int m_savedRow;
    int m_savedColumn;
};

/// Rows and columns count from 0; row 0 and column 0 are margins. Row heights are points.
class CZyrDrawBase_ConverterSpreadsheet : public CZyrDrawBase_ConverterBase {
public:
    /// The column at which every table ends.
    static constexpr int GetLastColumn() { return 30; }
    /// The columns that so many characters, or that text, take in the report's body font; at least 1.
    int GetCharColumns(double characters) const;
    int GetTextColumns(const CString& text) const;
    /// Column k of the table covers the sheet's columns from grid[k] to before grid[k + 1]. Empty when the table's
    /// counts do not match its arrays, or when it has more columns than the writing area.
    static CArray<int> MakeColumnGrid(const ZYRDRAW_TABLE& table, std::int64_t level, int cursorColumn);
    /// The name of a chapter's sheet: its title without the words "member name" and without spaces.
    static CString GetMemberName(CString title);

protected:
    enum class StyleKind { Chapter, Section, Numbered, Bullet, Body, LeadingCode, InnerCode, Table };

    /// The report's markup, converted for one cell.
    struct CellText {
        CString text;
        bool isEquation = false;
        bool isEqualsSign = false; ///< stands between the two sides of a line
    };
    /// Writes into the cell at the cursor.
    using CellWriter = std::function<void(const CellText&)>;

    /// What divides a picture's size. The second of each pair holds at the column of numbered lines.
    struct PictureScales {
        double metafile;
        double indentedMetafile;
        double file;
        double indentedFile;
    };

    struct MarginColumn {
        int column;
        double width;
    };

    static constexpr double kColumnWidth = 2.57; ///< characters
    static constexpr MarginColumn kMarginColumns[] = {{0, 1.0}, {1, 2.5}, {2, 2.5}, {3, 1.875}};
    static constexpr double kTopMarginHeight = 10;
    static constexpr double kRowHeight = 13.5;
    static constexpr int kBulletColumn = 3;
    static constexpr LPCWSTR kBulletMark = L"ㆍ";

    CZyrDrawBase_ConverterSpreadsheet(const CReportOpt* options, int sectionsBeforePreview,
                                      const PictureScales& pictureScales);

    // What the layout asks of a writer

    /// Adds the sheet, makes it active and sets up its grid.
    virtual void AddWorkSheet() = 0;
    virtual void FinishSheet(const CString& name) = 0;
    virtual void SetRowHeightAt(int row, double height) = 0;
    virtual void MergeColumns(int row, int first, int last) = 0;
    /// Writes the mark to the left of the cursor. `unit` is null for a heading, here and in WriteLine.
    virtual void WriteMark(const CString& mark, StyleKind kind, const ZYRDRAW_TEXT_UNIT* unit) = 0;
    virtual void WriteLine(const CString& text, StyleKind kind, const ZYRDRAW_TEXT_UNIT* unit) = 0;
    /// The cell's lines go into as many rows, from the cursor's on. The cursor is kept by the caller.
    virtual void WriteTableCell(const ZYRDRAW_TABLE_CELL& cell, int first, int last, const CStringArray& lines) = 0;
    /// The size is in the writer's own unit. Gives the rows covered; nothing when the file cannot be placed.
    virtual std::optional<int> InsertPicture(const CString& path, int row, int column, double width, double height) = 0;
    /// The far edge of a column or row, in the unit of the preview's position.
    virtual double ColumnEnd(int column) const = 0;
    virtual double RowEnd(int row) const = 0;
    virtual int RowsOfMissingPicture() const = 0;
    virtual CellText ConvertCellText(CString text) const = 0;
    virtual int ColumnsOf(const CellText& cell) const = 0;
    virtual bool SplitsAtEquals() const = 0;
    /// The last column of the file format's sheet, beyond which nothing may be written.
    virtual int GetLastSheetColumn() const = 0;

    // What the writers share

    const ZYRDRAW_TEXT_STYLE& GetStyleFont(StyleKind kind) const;
    static CString GetWorkSheetName() { return L"AddedNewWorkSheet"; }
    /// The spreadsheet's constant for a cell's alignment.
    static int GetAlignment(zyr::CellAlignment alignment);

    /// `tidy` holds pairs of a text and its replacement.
    CellText ConvertMarkup(CString text, const zyr::MarkupDialect& dialect,
                           std::initializer_list<std::pair<LPCWSTR, LPCWSTR>> tidy) const;
    /// Spreads the text over rows at its line breaks, and over columns at its tabs and "=" signs. The cursor ends on
    /// its last row, at the column of its last tab. Pieces that a tab takes to the sheet's last column share its cell.
    void WriteText(const CString& text, const CellWriter& write);
    /// The line for a cell that has no room to spread: its tab pieces joined by a space, without their stops.
    static CString WithoutTabs(CString line);
    void WriteBulletLine(const ZYRDRAW_TEXT_UNIT& unit) override;
    void WriteTableRows(const ZYRDRAW_TABLE& table, const CArray<int>& grid);
    void WriteSpacerRow();
    void MoveDown(int rows = 1);
    /// Never beyond the sheet's last column.
    void MoveRight(int columns);

    int m_row = 1;
    int m_column = 1;

private:
    void BeginChapter() final;
    void FinishChapter(const ZYRDRAW_TEXT_PAGE& page) final;
    void WriteChapterTitle(const CString& title) final;
    void WriteSectionTitle(const CString& title) final;
    void WriteNumberedLine(const ZYRDRAW_TEXT_UNIT& unit) final;
    void ConvertText(const ZYRDRAW_TEXT_UNIT& unit) final;
    void WriteReferenceCode(const CString& code, bool hasBracket, CodePlace place) final;
    void WriteFigure(const zyr::ReportPicture& picture) final;
    void WriteMetaFile(const zyr::ReportPicture& picture, int previewNo) final;
    void WritePagePreview(const zyr::ReportPicture& picture) final;

    /// Back to the first cell and the first numbers.
    void ResetCursor();
    void WriteMarkedLine(int markColumn, const CString& mark, const CString& text, StyleKind kind,
                         const ZYRDRAW_TEXT_UNIT* unit = nullptr);
    void WriteTabText(CString line, const CellWriter& write);
    void WriteAlignedText(const CString& piece, const CellWriter& write);
    int GetTabColumns(double tabStop) const;
    /// Merges the columns of each cell, on every row that the table will take from the cursor's on.
    void PrepareTable(const ZYRDRAW_TABLE& table, const CArray<int>& grid);
    bool PlaceAtCursor(const zyr::ReportPicture& picture, bool isMetafile);
    /// Beside the chapter's text; the cursor stays.
    void PlaceDetailPreview(const zyr::ReportPicture& picture);
    void WriteMissingPicture();

    PictureScales m_pictureScales;
    int m_sectionNumber = 1;
    int m_lineNumber = 1;
};
