// Message texts by key, with the built-in English ones.
#include "language/zyrmsgfunction.h"

#include "base/detail/textstore.h"

#include <algorithm>

namespace {

// Resolves a message key in layers: a text installed at run time wins, then the built-in English
// one, and a key found in neither comes back as its own text. The installed texts live in one
// store for the whole process, which SetValue fills and GetValue reads at each call. Progress
// messages of modules are composed from the key instead of being listed in the table.
struct Message {
    std::wstring_view key;
    LPCWSTR text;
};

// The search is linear, so lookups do not depend on the order of the rows. Where a text has
// conversions, their number, kinds and order bind the callers: "Main Bar %s x %d" takes a text and
// then an integer.
constexpr Message kEnglishTexts[] = {
    {L"IDS_EXCEL_APPLICATION_NOT_INSTALLED", L"No spreadsheet application is installed."},
    {L"IDS_MEMBER_NAME", L"Member Name"},
    {L"IDS_REPORT_CONVERTER_CONVERTING", L"Converting the report..."},
    {L"IDS_REPORT_CONVERTER_CONVERT_REPORT", L"Convert Report"},
    {L"IDS_WORD_APPLICATION_NOT_INSTALLED", L"No word processor is installed."},
    {L"IDS_ZYRDRAWBASE_CON_COMP__s", L"Concrete Compression (%s)"},
    {L"IDS_ZYRDRAWBASE_CON_STRAIN", L"Concrete Strain"},
    {L"IDS_ZYRDRAWBASE_DEPTH", L"Depth"},
    {L"IDS_ZYRDRAWBASE_ELEVATION", L"Elevation"},
    {L"IDS_ZYRDRAWBASE_ELEVATION_WALL", L"Wall Elevation"},
    {L"IDS_ZYRDRAWBASE_FND_EFFECT_RANGE", L"Zone of Influence"},
    {L"IDS_ZYRDRAWBASE_IDEL_MODEL", L"Idealized Model"},
    {L"IDS_ZYRDRAWBASE_IMAGE_FILE_NOT_EXIST", L"The image file does not exist."},
    {L"IDS_ZYRDRAWBASE_INSIDE", L"Inside"},
    {L"IDS_ZYRDRAWBASE_MAIN_REBAR__s", L"Main Bar %s x %d"},
    {L"IDS_ZYRDRAWBASE_MOMENT__s__s", L"Moment (%s·%s)"},
    {L"IDS_ZYRDRAWBASE_M_PHI", L"Moment-Curvature"},
    {L"IDS_ZYRDRAWBASE_M_PHI_CURVE", L"Moment-Curvature Curve"},
    {L"IDS_ZYRDRAWBASE_M_PHI_POINT", L"Key Points"},
    {L"IDS_ZYRDRAWBASE_NEU_AXIS", L"Neutral Axis Depth"},
    {L"IDS_ZYRDRAWBASE_NO_RESULT", L"There are no analysis results."},
    {L"IDS_ZYRDRAWBASE_N_VALUE", L"N Value"},
    {L"IDS_ZYRDRAWBASE_ORG_GROUND", L"Original Ground"},
    {L"IDS_ZYRDRAWBASE_OUTSIDE", L"Outside"},
    {L"IDS_ZYRDRAWBASE_PLAN_ROOF", L"Roof Plan"},
    {L"IDS_ZYRDRAWBASE_PMCURVE_IMAGE_FILE_NOT_EXIST", L"The image file of the P-M curve does not exist."},
    {L"IDS_ZYRDRAWBASE_PRESS_PLATE", L"Bearing Plate"},
    {L"IDS_ZYRDRAWBASE_P_DELTA", L"Load-Displacement"},
    {L"IDS_ZYRDRAWBASE_STL_COMP__s", L"Steel Compression (%s)"},
    {L"IDS_ZYRDRAWBASE_STL_STRAIN", L"Steel Strain"},
    {L"IDS_ZYRDRAWBASE_STL_TENS__s", L"Steel Tension (%s)"},
};

/// The progress message of each design module has this key, followed by the module's name.
constexpr std::wstring_view kModuleProgressKey = L"IDS_REPORT_CONVERTER_CONVERTING_";

CString EnglishText(std::wstring_view key)
{
    // The prefix ends in an underscore, so the plain key of the general progress message does not
    // match it and is found in the table. A key with "Slab" after the prefix gives "Converting the
    // Slab report...".
    if (key.starts_with(kModuleProgressKey))
        return zyr::Format(L"Converting the %s report...", key.substr(kModuleProgressKey.size()));
    const auto* message = std::ranges::find(kEnglishTexts, key, &Message::key);
    return message == std::end(kEnglishTexts) ? CString(key) : CString(message->text);
}

zyr::TextStore& InstalledTexts()
{
    // Built at the first call, so that code running during the initialization of other static
    // objects can already use it.
    static zyr::TextStore texts;
    return texts;
}

} // namespace

CString CZyrMSGFunction::GetValue(const CString& key)
{
    // An empty result counts as not installed, so a message cannot be translated to nothing.
    const CString installed = InstalledTexts().Get(key);
    return installed.IsEmpty() ? EnglishText(key.View()) : installed;
}

void CZyrMSGFunction::SetValue(const CString& key, const CString& text)
{
    InstalledTexts().Set(key, text);
}

CString CZyrMSGFunction::RemoveQuote(const CString& text)
{
    // The length check keeps a single quotation mark, which both starts and ends the text, from
    // passing as a pair. Only the outermost pair goes: a text with two marks on each side keeps
    // one on each side.
    const bool isQuoted = text.GetLength() >= 2 && text.View().starts_with(L'"') && text.View().ends_with(L'"');
    return isQuoted ? text.Mid(1, text.GetLength() - 2) : text;
}
