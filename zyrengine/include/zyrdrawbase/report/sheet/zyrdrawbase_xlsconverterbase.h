// Writes the cells of a report into a workbook through CMSExcel.

#pragma once

#include "office/msexcel.h"
#include "zyrdrawbase/report/sheet/zyrdrawbase_converterspreadsheet.h"

/// A row height that is kept back until its sheet is finished.
struct EXCEL_ROW_HEIGHT {
    int row = 0;
    double height = 0; ///< points
};

/// From version 14 of the application on, markup becomes equations, unless the test setting
/// "[ZyrEngine]ExcelReportWithoutEquationEditor" is "yes"; otherwise it becomes text with sub- and superscripts.
class CZyrDrawBase_XlsConverterBase : public CZyrDrawBase_ConverterSpreadsheet {
protected:
    explicit CZyrDrawBase_XlsConverterBase(const CReportOpt* options);

    bool BeginBook();
    /// Saves the workbook at the path or, without one, shows it to the user. False when it could not be stored.
    bool CloseExcel(const CString& path = {});
    CellText ConvertCellText(CString text) const override;

private:
    void AddWorkSheet() override;
    void FinishSheet(const CString& name) override;
    void SetRowHeightAt(int row, double height) override;
    void MergeColumns(int row, int first, int last) override { m_excel->SetMergeCell(row, first, row, last); }
    void WriteMark(const CString& mark, StyleKind kind, const ZYRDRAW_TEXT_UNIT* unit) override;
    void WriteLine(const CString& text, StyleKind kind, const ZYRDRAW_TEXT_UNIT* unit) override;
    bool ConvertTableData(const ZYRDRAW_TABLE& table, const ZYRDRAW_TEXT_UNIT& unit) override;
    void WriteTableCell(const ZYRDRAW_TABLE_CELL& cell, int first, int last, const CStringArray& lines) override;
    std::optional<int> InsertPicture(const CString& path, int row, int column, double width, double height) override;
    double ColumnEnd(int column) const override { return FarCorner(0, column).first; }
    double RowEnd(int row) const override { return FarCorner(row, 0).second; }
    int RowsOfMissingPicture() const override { return 1; }
    int ColumnsOf(const CellText& cell) const override;
    bool SplitsAtEquals() const override { return !m_usesEquationEditor; }
    int GetLastSheetColumn() const override { return CMSExcel::kSheetColumns - 1; }

    static CString GetTableSheetName() { return L"xlsTableSheet"; }
    CString GetStyleName(StyleKind kind) const;
    bool OpenExcel();
    void SetInteractive(bool isInteractive);
    void RegisterStyles();
    void RegisterStyle(const ZYRDRAW_TEXT_STYLE& style);
    void SetupColumns();
    void ApplyStyle(int column, StyleKind kind, COLORREF color);
    void WriteCellText(const CellText& cell, int alignment, COLORREF color);
    void WriteCellBorders(const ZYRDRAW_TABLE_CELL_BOLDER& border, int firstRow, int first, int lastRow, int last);
    /// Tables are built on a scratch sheet and then moved. BeginTable gives the row that EndTable moves the table to.
    int BeginTable();
    void EndTable(int chapterRow);
    std::pair<double, double> FarCorner(int row, int column) const;

    std::unique_ptr<CMSExcel> m_excel;
    bool m_usesEquationEditor = false;
    bool m_isRealTime = true; ///< row heights are set at once
    CString m_sheetName;      ///< of the chapter that is being written
    CArray<EXCEL_ROW_HEIGHT> m_keptHeights;
};
