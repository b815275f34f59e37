// Writes the cells of a report into a binary workbook through the workbook library.

#pragma once

#include "office/msexcel.h"
#include "office/workbook_library.h"
#include "zyrdrawbase/report/sheet/zyrdrawbase_converterspreadsheet.h"

#include <map>

/// The description of a cell format.
struct LIBXL_FORMAT_INFO {
    struct Font {
        int size = 0; ///< points
        COLORREF color = 0;
        bool isBold = false;
        bool isItalic = false;
        bool isUnderline = false;
        bool isStrikeOut = false;
        CString face;

        auto operator<=>(const Font&) const = default;
    };

    struct Border {
        zyr::CellEdge style = zyr::CellEdge::None;
        COLORREF color = 0;

        auto operator<=>(const Border&) const = default;
    };

    int alignment = CMSExcel::General;
    std::optional<COLORREF> fill;
    Border top;
    Border bottom;
    Border left;
    Border right;
    Font font;

    auto operator<=>(const LIBXL_FORMAT_INFO&) const = default;
};

class CZyrDrawBase_LibXLConverterBase : public CZyrDrawBase_ConverterSpreadsheet {
public:
    /// The markup as plain text: "a / b", "SQRT( x )", "Mu", "x^2".
    CString ConvertTextForCell(const CString& text) const { return ConvertCellText(text).text; }

protected:
    explicit CZyrDrawBase_LibXLConverterBase(const CReportOpt* options);

    bool CreateBook();
    /// Saves the book in the host's folder under "ExcelReport.xls" or the first of its numbered variants that is free
    /// when the file is complete, so that books saved at once never share a file, and opens it unless that failed.
    bool SaveAndOpen() const;

private:
    void AddWorkSheet() override;
    void FinishSheet(const CString& name) override;
    void SetRowHeightAt(int row, double height) override { m_sheet->setRow(row, height); }
    void MergeColumns(int row, int first, int last) override { m_sheet->setMerge(row, row, first, last); }
    void WriteMark(const CString& mark, StyleKind kind, const ZYRDRAW_TEXT_UNIT* unit) override;
    void WriteLine(const CString& text, StyleKind kind, const ZYRDRAW_TEXT_UNIT* unit) override;
    void WriteBulletLine(const ZYRDRAW_TEXT_UNIT& unit) override;
    bool ConvertTableData(const ZYRDRAW_TABLE& table, const ZYRDRAW_TEXT_UNIT& unit) override;
    void WriteTableCell(const ZYRDRAW_TABLE_CELL& cell, int first, int last, const CStringArray& lines) override;
    std::optional<int> InsertPicture(const CString& path, int row, int column, double width, double height) override;
    double ColumnEnd(int column) const override;
    double RowEnd(int row) const override;
    int RowsOfMissingPicture() const override { return 2; }
    CellText ConvertCellText(CString text) const override;
    int ColumnsOf(const CellText& cell) const override { return GetTextColumns(cell.text); }
    bool SplitsAtEquals() const override { return true; }
    int GetLastSheetColumn() const override { return zyr::xl::kSheetColumns - 1; }

    int FractionColumns(const ZYR_FRACTION_DATA& piece) const;
    void WriteFraction(const ZYR_FRACTION_DATA& piece, const ZYRDRAW_TEXT_UNIT& unit);
    void WriteMergedCell(int row, int first, int last, const CString& line, const LIBXL_FORMAT_INFO& info);

    LIBXL_FORMAT_INFO GetStyleFormat(StyleKind kind, int alignment) const;
    /// Without a unit, that of the style alone.
    LIBXL_FORMAT_INFO GetUnitFormat(StyleKind kind, int alignment, const ZYRDRAW_TEXT_UNIT* unit) const;
    LIBXL_FORMAT_INFO GetFractionFormat(COLORREF color, bool isNumerator) const;
    LIBXL_FORMAT_INFO GetTableCellFormat(const ZYRDRAW_TABLE_CELL& cell, bool isFirstLine, bool isLastLine) const;
    /// Each is made once for all equal descriptions.
    const zyr::xl::Format* GetFormat(const LIBXL_FORMAT_INFO& info);
    const zyr::xl::Font* GetFont(const LIBXL_FORMAT_INFO::Font& info);
    zyr::xl::Color Packed(COLORREF color) const;

    zyr::xl::BookPtr m_book;
    zyr::xl::Sheet* m_sheet = nullptr;
    std::map<LIBXL_FORMAT_INFO, zyr::xl::Format*> m_formats;
    std::map<LIBXL_FORMAT_INFO::Font, zyr::xl::Font*> m_fonts;
};
