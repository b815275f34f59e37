// Converts a report into a plain-text file.

#pragma once

#include "zyrdrawbase/report/text/zyrdrawbase_txtconverterbase.h"

class CZyrDrawBase_TxtConverter final : public CZyrDrawBase_TxtConverterBase {
public:
    explicit CZyrDrawBase_TxtConverter(const CReportOpt* options = nullptr) : CZyrDrawBase_TxtConverterBase(options) {}

    /// False when the file cannot be created; throws CFileException when it cannot be written to its end.
    bool ConvertToTXT() { return ConvertReport(); }

private:
    bool BeginReport() override { return OpenTextFile(); }
    bool FinishReport() override { return CloseTextFile(); }
};
