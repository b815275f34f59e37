// Chooses the converter of a report and runs it.

#include "zyrdrawbase/report/convert/zyrdrawbase_textdrawconverter.h"

#include "base/settings.h"
#include "framework/shell.h"
#include "zyrdrawbase/report/document/zyrdrawbase_docconverter.h"
#include "zyrdrawbase/report/sheet/zyrdrawbase_libxlconverter.h"
#include "zyrdrawbase/report/sheet/zyrdrawbase_xlsconverter.h"
#include "zyrdrawbase/report/text/zyrdrawbase_txtconverter.h"

#include <algorithm>
#include <ctime>

namespace {

using Dispatcher = CZyrDrawBase_TextDrawConverter;

struct NamedKind {
    std::wstring_view name;
    Dispatcher::Kind kind;
};

// Names must match in letter case. "XLS" selects LibXL, so the Automation kind is reached through
// SetReport alone.
constexpr NamedKind kNamedKinds[] = {{L"DOC", Dispatcher::Document},
                                     {L"RTF", Dispatcher::Rtf},
                                     {L"TXT", Dispatcher::PlainText},
                                     {L"XLS", Dispatcher::LibXL}};

} // namespace

bool zyr::IsRegistrySwitchOn(const CString& key, const CString& name)
{
    // A value that can't be read counts as off.
    CString value;
    return CRegistry::GetProfileStringW(key, name, value) && value.CompareNoCase(L"yes") == 0;
}

bool CZyrDrawBase_TextDrawConverter::SetReport(const ZYRDRAW_TEXT_REPORT* report, UINT kind)
{
    if (!report)
        return false;
    m_report = report;
    m_kind = kind;
    return true;
}

// `Args` is deduced from the method and from the arguments, so both must agree exactly: a bool
// parameter needs a bool, not an int. Each run gets a converter of its own, which is gone when the
// run ends.
template <class Converter, class... Args>
bool CZyrDrawBase_TextDrawConverter::Run(bool (Converter::*convert)(Args...), Args... args) const
{
    Converter converter(m_options);
    // The discarded branch isn't instantiated, so the text converter need not have these two
    // setters.
    if constexpr (!std::is_same_v<Converter, CZyrDrawBase_TxtConverter>) {
        converter.SetTextPageDraw(m_engine);
        converter.SetPreviewData(m_preview);
    }
    converter.SetProgressInterface(m_progress);
    converter.SetForcedText(m_isForcedText);
    converter.SetOutputName(m_outputBase);
    // The report goes in after the settings, and a converter that refuses it isn't started.
    return converter.SetData(m_report) && (converter.*convert)(args...);
}

bool CZyrDrawBase_TextDrawConverter::ConvertAs(UINT kind) const
{
    switch (kind) {
    case Document:
    case Rtf:
        // Both kinds share one converter; the flag tells them apart.
        return Run(&CZyrDrawBase_DocConverter::ConvertToDOC, kind == Rtf);
    case PlainText:
        return Run(&CZyrDrawBase_TxtConverter::ConvertToTXT);
    case Automation:
        return Run(&CZyrDrawBase_XlsConverter::ConvertToXLS);
    case LibXL:
        return Run(&CZyrDrawBase_LibXLConverter::Convert);
    default:
        return false;
    }
}

bool CZyrDrawBase_TextDrawConverter::Convert() const
{
    const std::clock_t start = std::clock();
    const CString format = CTestEnvMgr::GetTestEnvST(L"ReportFormatType");
    // A setting that is missing or matches no name leaves the kind given to SetReport in force.
    const NamedKind* named = std::ranges::find(kNamedKinds, format.View(), &NamedKind::name);
    // A failed conversion leaves here, before the time is worked out or shown.
    if (!ConvertAs(named == std::end(kNamedKinds) ? m_kind : UINT{named->kind}))
        return false;

    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    if (zyr::IsRegistrySwitchOn(zyr::kTestRegistryKey, L"ZyrEngine_RptTime"))
        AfxMessageBox(zyr::Format(L"Reporting time with %s; %.2f [sec]", format, seconds), MB_OK);
    return true;
}
