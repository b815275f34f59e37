// A report of one section, a host that notes what its hooks are asked, and the units to fill the report with.

#pragma once

#include "base/filectrl.h"
#include "base/settings.h"
#include "framework/path.h"
#include "office/office_setup.h"
#include "support/fake_desktop.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/report/zyrdrawbase_textpagedraw.h"

#include <gmock/gmock.h>

namespace zyr::test {

inline constexpr COLORREF kRed = RGB(255, 0, 0);

class PictureHost : public CZyrDrawBase_TextPageDraw {
public:
    // Writes leaves a metafile and returns true, ClaimsToWrite returns true without a file, and
    // Refuses returns false without one.
    enum Answer { Writes, ClaimsToWrite, Refuses };

    bool CreateEMFFileForConverter(const CString& path, std::int64_t key, long width, long height, int number) override
    {
        // The request is noted before the answer is looked at, so refused ones are listed too.
        // Only the stem of the path is kept, which leaves the expected texts free of the temporary
        // folder.
        requests.push_back(Format(L"%s key %d, %dx%d, no %d", SplitPath(path).stem, key, width, height, number));
        if (answer == Writes)
            DrawIntoMetafile(path, {0, 0, Saturate(width), Saturate(height)}, {}, [](CDC&) {});
        // Runs when the picture is already on disk but the converter has not yet heard the answer.
        // The check is needed because calling an empty std::function throws.
        if (afterWriting)
            afterWriting();
        return answer != Refuses;
    }

    bool CreateEMFFileForConverterDetail(const CString& path, std::int64_t key, long width, long height) override
    {
        // The number -1 marks this hook in the requests: a text that ends in "no -1" came through
        // here.
        return CreateEMFFileForConverter(path, key, width, height, -1);
    }

    Answer answer = Writes;
    std::function<void()> afterWriting; ///< as a host that does more before it answers
    std::vector<CString> requests;
};

inline ZYRDRAW_TEXT_UNIT Plain(const CString& text, COLORREF color = 0)
{
    return {.strText = text, .clrText = color};
}

inline ZYRDRAW_TEXT_UNIT Numbered(const CString& text, COLORREF color = 0)
{
    return {.strText = text, .nKind = TextUnitKind::NumberedLine, .nLevel = 2, .clrText = color};
}

inline ZYRDRAW_TEXT_UNIT Bullet(const CString& text, COLORREF color = 0)
{
    return {.strText = text, .nKind = TextUnitKind::BulletLine, .nLevel = 3, .clrText = color};
}

inline ZYRDRAW_TEXT_UNIT Code(const CString& text, bool hasBracket = false)
{
    return {.strText = text, .nKind = TextUnitKind::ReferenceCode, .bBracket = hasBracket};
}

inline ZYRDRAW_TEXT_UNIT Preview(double width, double height)
{
    return {.nKind = TextUnitKind::Preview, .dPreviewWidth = width, .dPreviewHeight = height, .nPreviewNo = 2};
}

inline ZYRDRAW_TABLE Table(const CArray<double>& widths, const std::vector<CStringArray>& rows = {})
{
    // The column count follows the widths, not the texts, so a row may hold fewer or more cells
    // than the table has columns.
    ZYRDRAW_TABLE table{.rowCount = std::ssize(rows), .columnCount = widths.GetSize(), .columnWidths = widths};
    for (const CStringArray& texts : rows) {
        table.rowHeights.Add(50);
        table.rows.Add({});
        for (const CString& text : texts)
            table.rows.GetLast().cells.Add({.text = text});
    }
    return table;
}

/// The chapter is "T" and its section "S". Settings return to their defaults after the test.
class Conversion : public testing::Test {
protected:
    Conversion() { host.SetFileName(TempFolder() + L"report"); }

    // Each of these is set through a global call and would reach the next test. They are emptied
    // rather than put back, so a value from before the test is lost, and only names given to the
    // two setters below are cleared.
    ~Conversion() override
    {
        Office() = {};
        CFileCtrl::SetVELDOFolder({});
        for (const CString& name : m_testSettings)
            CTestEnvMgr::SetTestEnv(name, {});
        for (const auto& [key, name] : m_registryValues)
            CRegistry::WriteProfileStringW(key, name, {});
    }

    void SetTestSetting(const CString& name, const CString& value)
    {
        CTestEnvMgr::SetTestEnv(name, value);
        m_testSettings.push_back(name);
    }

    void SetRegistryValue(const CString& key, const CString& name, const CString& value)
    {
        CRegistry::WriteProfileStringW(key, name, value);
        m_registryValues.emplace_back(key, name);
    }

    // Both accessors refer into the report and need its first page; after a test replaces the
    // pages, earlier references are no longer valid.
    ZYRDRAW_TEXT_PAGE& Chapter() { return report.pages[0]; }
    CArray<ZYRDRAW_TEXT_UNIT>& Units() { return Chapter().paras[0].units; }

    ZYRDRAW_TEXT_UNIT TableUnit(ZYRDRAW_TABLE table, TextUnitKind kind = TextUnitKind::Table)
    {
        // The unit knows its table only by the index that Add returns. Tables are appended and
        // stay when the units are replaced, so earlier indices keep their meaning.
        return {.nKind = kind, .nTable = Chapter().tables.Add(std::move(table))};
    }

    /// The file that was opened for the user; empty when none was. `isConverted` keeps what the host was told.
    std::filesystem::path Convert(int device, const CReportOpt* options = nullptr)
    {
        // Paths of an earlier conversion are dropped first; otherwise a conversion that opens
        // nothing would return the previous file.
        desktop.openedPaths.clear();
        host.SetReportDevice(device);
        isConverted = host.ConvertTextReport(report, options);
        return desktop.openedPaths.empty() ? std::string() : NativePath(desktop.openedPaths.back());
    }

    FakeDesktop desktop;
    PictureHost host;
    bool isConverted = false;
    // One chapter with one section that has no units yet. The preview key 7 is the "key 7" of the
    // host's requests.
    ZYRDRAW_TEXT_REPORT report{.nLanguage = 1,
                               .pages = {{.nPreviewKey = 7, .strTitle = L"T", .paras = {{.strTitle = L"S"}}}}};

private:
    std::vector<CString> m_testSettings;
    std::vector<std::pair<CString, CString>> m_registryValues;
};

} // namespace zyr::test
