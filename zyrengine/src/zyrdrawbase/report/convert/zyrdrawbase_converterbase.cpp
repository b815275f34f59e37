// The converters' base: settings, progress, and the walk over chapters, sections and units.

#include "zyrdrawbase/report/convert/zyrdrawbase_converterbase.h"

#include "framework/shell.h"
#include "language/zyrmsgfunction.h"
#include "zyrdrawbase/report/convert/zyrdrawbase_unicodetextwidth.h"

#include <algorithm>
#include <span>

using zyr::TextUnitKind;

namespace {

// Walks a report from pages to sections to units and passes each item to the write step for its
// kind. ConvertReport drives it: SetData must have supplied a report, BeginReport comes before the
// first page and FinishReport after the last. ConvertPage stores the current page in m_pPage,
// which the table and figure steps read, so these work only within a page. ConvertTextUnit reports
// back whether it wrote a table, and ConvertPara uses that to decide whether the next table may
// join it.
constexpr int kEnglish = 1;

enum OutlineLevel { NumberedLevel = 2, BulletLevel = 3, PageBreakLevel = 4 };

struct DesignModule {
    int code;
    LPCWSTR name;
};

// Looked up by code, so the codes must stay unique. Names may repeat: 301 and 651 both lead to
// UCCB.
constexpr DesignModule kDesignModules[] = {
    {101, L"SLAB"}, {102, L"URBE"}, {103, L"URCO"}, {104, L"URSW"}, {105, L"UFDN"}, {106, L"URBW"}, {107, L"URBL"},
    {108, L"URSL"}, {109, L"URBU"}, {110, L"URCB"}, {111, L"URST"}, {112, L"URCF"}, {113, L"URGC"}, {114, L"URDW"},
    {115, L"URAB"}, {116, L"URRW"}, {201, L"USSG"}, {202, L"USBP"}, {203, L"USBC"}, {204, L"USCG"}, {205, L"USPG"},
    {206, L"USEP"}, {207, L"USWO"}, {208, L"USST"}, {209, L"USWE"}, {210, L"USMC"}, {211, L"USCF"}, {212, L"USWB"},
    {301, L"UCCB"}, {302, L"UCCO"}, {303, L"UCFT"}, {401, L"UAMT"}, {402, L"UAAG"}, {501, L"ERBE"}, {502, L"ERCO"},
    {503, L"ERCF"}, {504, L"ERSF"}, {601, L"ESSG"}, {602, L"ESBC"}, {603, L"ESMC"}, {604, L"ESBP"}, {651, L"UCCB"},
    {701, L"UFSL"}, {702, L"UFBE"}, {703, L"UFCO"},
};

bool IsTable(TextUnitKind kind)
{
    return kind == TextUnitKind::Table || kind == TextUnitKind::TableWithoutGap;
}

// The unbroken run of codes at the start: code, code, line, code gives two. The span points into
// the section's units and is valid only while that array stays unchanged.
std::span<const ZYRDRAW_TEXT_UNIT> GetLeadingReferenceCodes(const ZYRDRAW_TEXT_PARA& section)
{
    const auto isCode = [](const ZYRDRAW_TEXT_UNIT& unit) { return unit.nKind == TextUnitKind::ReferenceCode; };
    return {section.units.begin(), std::ranges::find_if_not(section.units, isCode)};
}

} // namespace

CZyrDrawBase_ConverterBase::CZyrDrawBase_ConverterBase(const CReportOpt* options, const zyr::ConverterRules& rules)
    : m_options(options), m_rules(rules)
{
}

bool CZyrDrawBase_ConverterBase::SetData(const ZYRDRAW_TEXT_REPORT* report)
{
    // A null report is refused and leaves the one set earlier in place.
    if (report)
        m_pReport = report;
    return report != nullptr;
}

void CZyrDrawBase_ConverterBase::SetTextPageDraw(CZyrDrawBase_TextPageDraw* engine)
{
    if (engine)
        m_engine = engine;
}

const ZYRDRAW_TEXT_REPORT& CZyrDrawBase_ConverterBase::Report() const
{
    // Stands in while no report is set, so callers can read settings without a check of their own.
    static const ZYRDRAW_TEXT_REPORT empty;
    return m_pReport ? *m_pReport : empty;
}

int CZyrDrawBase_ConverterBase::GetWideCharCount(const CString& text)
{
    return static_cast<int>(std::ranges::count_if(zyr::ToUtf16(text), CZyrDrawBase_UnicodeTextWidth::IsWideChar));
}

int CZyrDrawBase_ConverterBase::GetDisplayWidth(const CString& text)
{
    // A wide character counts twice, once as a character and once more as a wide one. If
    // IsWideChar accepts one of three characters, the width is 3 + 1 = 4.
    return static_cast<int>(zyr::ToUtf16(text).size()) + GetWideCharCount(text);
}

bool CZyrDrawBase_ConverterBase::IsBlankText(const CString& text)
{
    // Just the empty text and a single space count as blank; two spaces or a tab do not.
    return text.IsEmpty() || text == L" ";
}

CString CZyrDrawBase_ConverterBase::GetDefaultFontName() const
{
    return Report().nLanguage == kEnglish ? L"Calibri" : L"맑은 고딕";
}

CString CZyrDrawBase_ConverterBase::ReferenceCodeText(const CString& code, bool hasBracket)
{
    return hasBracket ? zyr::Format(L"[ %s ]", code) : code;
}

bool CZyrDrawBase_ConverterBase::HasSeveralZones(const ZYRDRAW_TEXT_PAGE& page)
{
    return std::ranges::count_if(page.paras, &ZYRDRAW_TEXT_PARA::bZone) > 1;
}

// A table can only continue one of kind TableWithoutGap. After such a table, a Table always
// continues it, but another TableWithoutGap does so only if it is the last unit or a further table
// follows.
bool CZyrDrawBase_ConverterBase::IsTableContinuation(TextUnitKind previous, TextUnitKind kind, TextUnitKind next,
                                                     bool isLast)
{
    return previous == TextUnitKind::TableWithoutGap && IsTable(kind) &&
           (isLast || kind == TextUnitKind::Table || IsTable(next));
}

bool CZyrDrawBase_ConverterBase::IsConsistent(const ZYRDRAW_TABLE& table)
{
    // A table without rows passes if it has no row heights either, but one without columns does
    // not.
    return table.rowCount == table.rowHeights.GetSize() && table.columnCount == table.columnWidths.GetSize() &&
           table.columnCount > 0;
}

bool CZyrDrawBase_ConverterBase::IsEmptyRow(const ZYRDRAW_TABLE_ROW& row)
{
    // A row without any cells counts as empty too.
    return std::ranges::all_of(row.cells, &CString::IsEmpty, &ZYRDRAW_TABLE_CELL::text);
}

// Turns a lack of memory during the step into false, with a message if wanted. Every other
// exception passes through to the caller.
bool CZyrDrawBase_ConverterBase::UnlessOutOfMemory(const std::function<bool()>& step, bool showsFailure)
{
    const auto fail = [showsFailure](const std::exception& failure) {
        if (showsFailure)
            AfxMessageBox(zyr::FromUtf8(failure.what()), MB_ICONERROR);
        return false;
    };
    try {
        return step();
    } catch (const CMemoryException& failure) {
        return fail(failure);
    } catch (const std::bad_alloc&) {
        // Replaced by a CMemoryException so that both kinds of failure show the same sort of
        // message.
        return fail(CMemoryException());
    }
}

CString CZyrDrawBase_ConverterBase::GetConvertingMessage(int module)
{
    CString key = L"IDS_REPORT_CONVERTER_CONVERTING";
    const auto* known = std::ranges::find(kDesignModules, module, &DesignModule::code);
    // Module 101 gives the key ending in _SLAB. An unknown module keeps the general key.
    if (known != std::end(kDesignModules))
        key.AppendFormat(L"_%s", known->name);
    return CZyrMSGFunction::GetValue(key);
}

void CZyrDrawBase_ConverterBase::UpdateProgress(int number, int count, int module) const
{
    if (!m_progress || !m_progress->window)
        return;
    m_progress->caption = CZyrMSGFunction::GetValue(L"IDS_REPORT_CONVERTER_CONVERT_REPORT");
    m_progress->message = GetConvertingMessage(module);
    // Multiplied in 64 bits so that a large page number cannot overflow. Page 1 of 3 gives 33, the
    // last page 100. The count must not be zero, which ConvertReport ensures by leaving early when
    // there are no pages.
    m_progress->percent = zyr::Saturate(std::int64_t{100} * number / count);
    m_progress->window->RedrawWindow();
}

bool CZyrDrawBase_ConverterBase::ConvertReport()
{
    if (!m_pReport)
        return false;
    // A report without pages counts as converted, but neither BeginReport nor FinishReport runs
    // for it.
    if (m_pReport->pages.IsEmpty())
        return true;
    if (!BeginReport())
        return false;

    int number = 0;
    for (const ZYRDRAW_TEXT_PAGE& page : m_pReport->pages) {
        UpdateProgress(++number, m_pReport->pages.GetSize(), page.nModule);
        ConvertPage(page);
    }
    const bool isWritten = FinishReport();
    m_pictureFolder = {}; // the formats hold the pictures by now; a walk that throws leaves this to the destructor
    return isWritten;
}

void CZyrDrawBase_ConverterBase::ConvertPage(const ZYRDRAW_TEXT_PAGE& page)
{
    // Has to be set before anything else, because the previews, tables and figures below look up
    // their data through it.
    m_pPage = &page;
    BeginChapter();
    const bool namesZones = HasSeveralZones(page);
    // With several zones each zone brings a title of its own, so the plain chapter title is left
    // out unless the rules ask for it.
    if (!namesZones || m_rules.alwaysTitlesChapter)
        WriteChapterTitle(page.strTitle);
    if (m_rules.sectionsBeforePreview == 0 && !page.paras.IsEmpty())
        ConvertDetailPreview();

    int written = 0;
    for (const ZYRDRAW_TEXT_PARA& section : page.paras) {
        if (section.bZone)
            WriteChapterTitle(namesZones ? zyr::Format(L"%s [ %s ]", page.strTitle, section.strTitle) : page.strTitle);
        else
            WriteSectionTitle(section.strTitle);
        ConvertPara(section);
        // With a setting of 2 the preview follows the second section. If the page has fewer
        // sections than that, no preview is written; a setting of 0 was dealt with before the
        // loop.
        if (++written == m_rules.sectionsBeforePreview)
            ConvertDetailPreview();
    }
    FinishChapter(page);
}

void CZyrDrawBase_ConverterBase::ConvertPara(const ZYRDRAW_TEXT_PARA& section)
{
    const auto leadingCodes = GetLeadingReferenceCodes(section);
    for (const ZYRDRAW_TEXT_UNIT& code : leadingCodes)
        ConvertReferenceCode(code, CodePlace::Leading);

    const CArray<ZYRDRAW_TEXT_UNIT>& units = section.units;
    // A place outside the array reads as a plain line, so the first and last units need no special
    // case when their neighbours are looked at.
    const auto kindAt = [&](int i) { return units.IsValidIndex(i) ? units[i].nKind : TextUnitKind::PlainLine; };
    bool followsTable = false;
    for (auto i = static_cast<int>(leadingCodes.size()); i < units.GetSize(); ++i) {
        const bool continues = IsTableContinuation(kindAt(i - 1), kindAt(i), kindAt(i + 1), i == units.GetUpperBound());
        // A table whose data could not be written clears the flag, so the next table does not join
        // one that is not there.
        followsTable = ConvertTextUnit(units[i], followsTable && continues);
    }
}

// True only if a table was written; after every other kind the next table starts afresh.
bool CZyrDrawBase_ConverterBase::ConvertTextUnit(const ZYRDRAW_TEXT_UNIT& unit, bool joinsTable)
{
    switch (unit.nKind) {
    case TextUnitKind::Table:
    case TextUnitKind::TableWithoutGap:
        return ConvertTable(unit, joinsTable);
    case TextUnitKind::NumberedLine:
    case TextUnitKind::BulletLine:
        ConvertOutline(unit);
        break;
    case TextUnitKind::PlainLine:
        ConvertText(unit);
        break;
    case TextUnitKind::ReferenceCode:
        ConvertReferenceCode(unit, CodePlace::Inner);
        break;
    case TextUnitKind::PMCurve:
        ConvertPMCurve(unit);
        break;
    case TextUnitKind::Cluster:
        ConvertCluster(unit);
        break;
    case TextUnitKind::Preview:
        ConvertPreview(unit);
        break;
    case TextUnitKind::MultiPagePreview:
        ConvertMetaFile(unit);
        break;
    }
    return false;
}

// The level decides here, not the kind: 2 is numbered, 3 a bullet and 4 a page break. Any other
// level is written as ordinary text.
void CZyrDrawBase_ConverterBase::ConvertOutline(const ZYRDRAW_TEXT_UNIT& unit)
{
    switch (unit.nLevel) {
    case NumberedLevel:
        return WriteNumberedLine(unit);
    case BulletLevel:
        return WriteBulletLine(unit);
    case PageBreakLevel:
        return WritePageBreakLine(unit);
    default:
        return ConvertText(unit);
    }
}

void CZyrDrawBase_ConverterBase::ConvertReferenceCode(const ZYRDRAW_TEXT_UNIT& unit, CodePlace place)
{
    WriteReferenceCode(unit.strText, unit.bBracket, place);
}

bool CZyrDrawBase_ConverterBase::ConvertTable(const ZYRDRAW_TEXT_UNIT& unit, bool joins)
{
    if (!Refers(unit.nTable, m_pPage->tables.GetSize()))
        return false;
    const ZYRDRAW_TABLE& table = zyr::TableOf(*m_pPage, unit);
    const bool isWritten = ConvertTableData(table, unit);
    // Joining comes after the data is written, and a table that failed is not joined.
    if (isWritten && joins)
        JoinTable(table);
    return isWritten;
}

// With a count of 3, indices 0 to 2 are accepted and 3 is merely skipped. A negative index is
// skipped as well, unless the rules refuse it; then it throws.
bool CZyrDrawBase_ConverterBase::Refers(std::int64_t index, int count) const
{
    if (index < 0 && m_rules.refusesNegativeIndex)
        zyr::ThrowBadIndex(zyr::Saturate(index), count);
    return index >= 0 && index < count;
}
