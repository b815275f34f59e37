// Converts a report into a word-processor document (.docx or .rtf) at the output base.

#pragma once

#include "zyrdrawbase/report/document/zyrdrawbase_docconverterbase.h"

class CZyrDrawBase_DocConverter final : public CZyrDrawBase_DocConverterBase {
public:
    explicit CZyrDrawBase_DocConverter(const CReportOpt* options = nullptr) : CZyrDrawBase_DocConverterBase(options) {}

    /// False without a word processor, and when the document cannot be saved.
    bool ConvertToDOC(bool isRtf)
    {
        m_isRtf = isRtf;
        return ConvertReport();
    }

private:
    static constexpr int kMostChaptersOfSmallDocument = 50;

    bool BeginReport() override
    {
        return BeginDocument(m_isRtf, Report().pages.GetSize() > kMostChaptersOfSmallDocument);
    }
    bool FinishReport() override { return FinishDocument(m_outputBase); }

    bool m_isRtf = false;
};
