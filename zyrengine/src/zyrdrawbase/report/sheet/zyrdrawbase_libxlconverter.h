// Converts a report into a binary workbook (.xls).

#pragma once

#include "zyrdrawbase/report/sheet/zyrdrawbase_libxlconverterbase.h"

class CZyrDrawBase_LibXLConverter final : public CZyrDrawBase_LibXLConverterBase {
public:
    explicit CZyrDrawBase_LibXLConverter(const CReportOpt* options = nullptr) : CZyrDrawBase_LibXLConverterBase(options)
    {
    }

    /// False when the book cannot be made or saved, also when a chapter outgrows its sheet.
    bool Convert() { return ConvertReport(); }

private:
    bool BeginReport() override { return CreateBook(); }
    bool FinishReport() override { return SaveAndOpen(); }
};
