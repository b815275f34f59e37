// Converts a report into a workbook (.xlsx), which is then shown to the user.

#pragma once

#include "zyrdrawbase/report/sheet/zyrdrawbase_xlsconverterbase.h"

///     CZyrDrawBase_XlsConverter converter;
///     converter.SetTextPageDraw(&engine); // for the figures
///     const bool isShown = converter.SetData(&report) && converter.ConvertToXLS();
class CZyrDrawBase_XlsConverter : public CZyrDrawBase_XlsConverterBase {
public:
    explicit CZyrDrawBase_XlsConverter(const CReportOpt* options = nullptr) : CZyrDrawBase_XlsConverterBase(options) {}

    /// False without a spreadsheet application, which a message box tells, and when the workbook cannot be stored.
    bool ConvertToXLS() { return ConvertReport(); }

    /// Rewrites the markup as a cell takes it: "M_(u)" once a conversion has found the equation editor, else "M_u".
    void ConvertTextForExcel(CString& text, bool& isEquation) const
    {
        const CellText cell = ConvertCellText(text);
        text = cell.text;
        isEquation = cell.isEquation;
    }

private:
    bool BeginReport() override { return BeginBook(); }
    bool FinishReport() override { return CloseExcel(); }
};
