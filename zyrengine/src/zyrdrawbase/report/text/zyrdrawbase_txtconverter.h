// Converts a report into a plain-text file.

#pragma once

#include "framework/exception.h"
#include "zyrdrawbase/report/text/zyrdrawbase_txtconverterbase.h"

class CZyrDrawBase_TxtConverter final : public CZyrDrawBase_TxtConverterBase {
public:
    explicit CZyrDrawBase_TxtConverter(const CReportOpt* options = nullptr) : CZyrDrawBase_TxtConverterBase(options) {}

    /// False when the file cannot be written to its end; an earlier file of that name then stays as it was (unless only
    /// the folder's sync failed, see zyr::DraftFile::Commit).
    bool ConvertToTXT()
    {
        try {
            return ConvertReport();
        } catch (const CFileException&) {
            return false;
        }
    }

private:
    bool BeginReport() override { return OpenTextFile(); }
    bool FinishReport() override { return CloseTextFile(); }
};
