// The page engine: handing a report to the converters, and the text dump of regression runs.

#include "framework/exception.h"
#include "framework/file.h"
#include "zyrdrawbase/report/convert/zyrdrawbase_textdrawconverter.h"
#include "zyrdrawbase/report/zyrdrawbase_textpagedraw.h"

#include <algorithm>

using namespace zyr;

namespace {

using Dispatcher = CZyrDrawBase_TextDrawConverter;

// Passes a report on to the converter that fits the chosen device, and writes a raw text dump of a
// page. ConvertTextReport gathers the engine's settings into a dispatcher, which does the
// conversion; a regression run forces plain text whatever the device. WriteTextFile works without
// the dispatcher and puts the page's strings into a file unconverted. Both take the output name
// from m_strFileName.
constexpr UINT kProgramWithOwnKey = 1;
constexpr LPCWSTR kProductFolder = L"Member";

/// Keeps a senseless level from filling the disk.
constexpr std::int64_t kDeepestDumpLevel = 1000;

/// The converted devices are in the order of the kinds.
UINT ConverterKindOf(int device)
{
    // The first converted device becomes kind 0; a device outside the range is converted as plain
    // text.
    return device >= ReportToDoc && device <= ReportToRtf ? static_cast<UINT>(device - ReportToDoc)
                                                          : UINT{Dispatcher::PlainText};
}

CString DumpIndent(const ZYRDRAW_TEXT_UNIT& unit)
{
    int steps = 0;
    // Each step is two spaces. Level 0 gives 2 spaces and level 2 gives 6, while -1 and anything
    // below it give none. Bullets have a fixed indent of 4 and ignore their level. Clamping before
    // the addition keeps a huge level from overflowing.
    if (unit.nKind == TextUnitKind::NumberedLine)
        steps = Saturate(std::clamp<std::int64_t>(unit.nLevel, -1, kDeepestDumpLevel) + 1);
    else if (unit.nKind == TextUnitKind::BulletLine)
        steps = 2;
    return CString(L' ', 2 * steps);
}

CString DumpText(const ZYRDRAW_TEXT_PAGE& page)
{
    CString dump = L"/********** Text Para *************/\n";
    for (const ZYRDRAW_TEXT_PARA& section : page.paras) {
        dump += section.strTitle + L'\n';
        for (const ZYRDRAW_TEXT_UNIT& unit : section.units)
            dump += DumpIndent(unit) + unit.strText + L'\n';
        dump += L'\n';
    }
    dump += L"/********** Text Table *************/\n";
    // Tables follow after all the sections, not at their place in the text. Each cell is followed
    // by a comma, the last one in a row too.
    for (const ZYRDRAW_TABLE& table : page.tables) {
        for (const ZYRDRAW_TABLE_ROW& row : table.rows) {
            for (const ZYRDRAW_TABLE_CELL& cell : row.cells)
                dump += cell.text + L", ";
            dump += L'\n';
        }
    }
    return dump;
}

} // namespace

bool CZyrDrawBase_TextPageDraw::ConvertTextReport(const ZYRDRAW_TEXT_REPORT& report, const CReportOpt* options)
{
    // Either source is enough: the options of this call or the registry switch.
    const bool isForcedText = (options && options->IsRegression()) || IsRegressionMode();
    const auto [top, left, width, height] = m_nPreview;

    Dispatcher dispatcher(options);
    dispatcher.SetTextPageDraw(this);
    dispatcher.SetProgressInterface(m_pProgress);
    dispatcher.SetOutputName(m_strFileName);
    dispatcher.SetReport(&report, ConverterKindOf(isForcedText ? ReportToTxt : m_nReportDevice));
    // The preview is stored as top, left, width, height but handed over as width, height, left,
    // top, so the values are passed by name.
    dispatcher.SetPreviewData({m_bPreview, static_cast<double>(width), static_cast<double>(height),
                               static_cast<double>(left), static_cast<double>(top)});
    dispatcher.SetForcedText(isForcedText);
    try {
        return dispatcher.Convert();
    } catch (const CInvalidArgException&) {
        // This handler has to stand before the general one, which would otherwise turn a wrong
        // argument into a plain false.
        throw;
    } catch (const std::exception&) {
        // Whatever else fails leaves the report unwritten, and a host that knows only the exception above goes on.
        return false;
    }
}

bool CZyrDrawBase_TextPageDraw::IsRegressionMode() const
{
    // With the window as device the registry is not even read, so the switch cannot divert a
    // report meant for the screen.
    return m_nReportDevice != ReportToWindow && IsRegistrySwitchOn(GetRegistrySection(), L"Regression");
}

CString CZyrDrawBase_TextPageDraw::GetRegistrySection() const
{
    // Program 1 reads its switch from the subkey "Member" below the common test key, the others
    // from that key itself.
    return m_nMainProgram == kProgramWithOwnKey ? Format(L"%s\\%s", kTestRegistryKey, kProductFolder)
                                                : CString(kTestRegistryKey);
}

bool CZyrDrawBase_TextPageDraw::WriteTextFile(const ZYRDRAW_TEXT_PAGE& page) const
{
    CStdioFile file;
    if (!file.Open(m_strFileName + L".txt",
                   CStdioFile::modeCreate | CStdioFile::modeWrite | CStdioFile::typeText | CStdioFile::typeKorean))
        return false;
    try {
        file.WriteString(DumpText(page));
        // Closing stays inside the try, because text still in the buffer may fail to reach the
        // disk only at this point.
        file.Close();
        return true;
    } catch (const CFileException&) {
        return false; // an earlier dump stays as it was
    }
}
