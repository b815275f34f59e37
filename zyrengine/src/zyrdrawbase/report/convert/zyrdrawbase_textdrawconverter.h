// Chooses the converter of a report and runs it.

#pragma once

#include "zyrdrawbase/report/convert/zyrdrawbase_converterbase.h"

/// The settings are those of the converters, and are handed on. None of the pointers is owned.
class CZyrDrawBase_TextDrawConverter {
public:
    /// Any other value has no converter.
    enum Kind : UINT { Document = 0, PlainText = 1, Automation = 3, LibXL = 4, Rtf = 6 };

    explicit CZyrDrawBase_TextDrawConverter(const CReportOpt* options = nullptr) : m_options(options) {}

    /// False, with no change, for null.
    bool SetReport(const ZYRDRAW_TEXT_REPORT* report, UINT kind);
    void SetTextPageDraw(CZyrDrawBase_TextPageDraw* engine) { m_engine = engine ? engine : m_engine; }
    void SetProgressInterface(D_XL_PROGRESS_INTERFACE* progress) { m_progress = progress; }
    void SetOutputName(const CString& outputBase) { m_outputBase = outputBase; }
    void SetPreviewData(const zyr::ReportPreview& preview) { m_preview = preview; }
    void SetForcedText(bool isForcedText) { m_isForcedText = isForcedText; }

    /// The test setting "ReportFormatType" (DOC, RTF, TXT or XLS) holds over the kind. True when the converter has
    /// finished; the registry value "ZyrEngine_RptTime" then asks for a message with the time it took.
    bool Convert() const;

private:
    bool ConvertAs(UINT kind) const;
    template <class Converter, class... Args>
    bool Run(bool (Converter::*convert)(Args...), Args... args) const;

    const CReportOpt* m_options;
    const ZYRDRAW_TEXT_REPORT* m_report = nullptr;
    CZyrDrawBase_TextPageDraw* m_engine = nullptr;
    D_XL_PROGRESS_INTERFACE* m_progress = nullptr;
    UINT m_kind = Document;
    bool m_isForcedText = false;
    zyr::ReportPreview m_preview;
    CString m_outputBase;
};

namespace zyr {

/// The registry key of the switches for test runs.
inline constexpr LPCWSTR kTestRegistryKey = L"HKEY_CURRENT_USER\\Software\\VELDO\\TEST";

/// Whether the registry value is "yes", in any letter case.
bool IsRegistrySwitchOn(const CString& key, const CString& name);

} // namespace zyr
