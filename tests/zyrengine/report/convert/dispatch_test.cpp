// Which converter a report goes to, what the host hears of it, and how a conversion fails.

#include "conversion.h"
#include "support/file_faults.h"
#include "support/scratch_folder.h"
#include "zyrdrawbase/report/convert/zyrdrawbase_textdrawconverter.h"
#include "zyrdrawbase/report/sheet/zyrdrawbase_xlsconverter.h"

#include <fstream>

namespace {

using namespace zyr;
using namespace zyr::test;
using Dispatcher = CZyrDrawBase_TextDrawConverter;
using testing::ElementsAre;

class Dispatch : public Conversion {
protected:
    // Goes past the host and its device numbers: the kind is the dispatcher's own, and a report
    // that SetReport refuses is not converted.
    bool Succeeds(UINT kind, const CString& outputBase)
    {
        Dispatcher dispatcher;
        dispatcher.SetOutputName(outputBase);
        return dispatcher.SetReport(&report, kind) && dispatcher.Convert();
    }
};

TEST_F(Dispatch, TheDeviceChoosesTheFile)
{
    const std::pair<int, const char*> cases[] = {
        {11, "report.docx"},     {12, "TextReport.txt"},     {13, ""}, {14, "ExcelReport.xlsx"},
        {15, "ExcelReport.xls"}, {15, "ExcelReport(1).xls"}, {16, ""}, {17, "report.rtf"},
        {3, "TextReport1.txt"}};
    // The cases share one folder and their order counts: the second 15 finds ExcelReport.xls
    // already there and becomes ExcelReport(1).xls. An empty name stands for a device that opens
    // no file and reports failure.
    for (const auto& [device, name] : cases) {
        EXPECT_EQ(Convert(device).filename(), name) << device;
        EXPECT_EQ(isConverted, *name != '\0') << device;
    }
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(Dispatch, TheHostIsToldOfAReportThatIsNotWritten)
{
    const ScratchFolder scratch;
    // A plain file where the first place needs a folder, so "file/sub" cannot be created.
    std::ofstream(scratch / "file") << "not a folder";
    const CString folder = FromUtf8(scratch.Path().string());
    // One character more than the 255 bytes that common Linux file systems allow for a name.
    const CString longName(L'x', 256);
    // Documents take the file name; workbooks go into the host's folder.
    const std::pair<CString, CString> places[] = {
        {folder + L"/file/sub/report", folder + L"/file/sub"},
        {folder + L"/" + longName, folder + L"/" + longName},
        {WithNul(folder + L"/report", L"/x"), WithNul(folder, L"/x")},
    };
    Units() = {Plain(L"Axial load 1200 kN"), TableUnit(Table({750, 750}, {{L"Pu", L"1200"}}))};
    for (const int device : {ReportToDoc, ReportToXls, ReportToLibXL, ReportToRtf}) {
        for (const auto& [fileName, hostFolder] : places) {
            host.SetFileName(fileName);
            CFileCtrl::SetVELDOFolder(hostFolder);
            EXPECT_TRUE(Convert(device).empty()) << device;
            EXPECT_FALSE(isConverted) << device << " " << ToUtf8(fileName);
        }
        // The place is a good one again, so that only the full disk can make the next conversions
        // fail.
        host.SetFileName(folder + L"/report");
        CFileCtrl::SetVELDOFolder(folder);
        const FullDisk disk;
        // The braces around ReportToTxt make both elements an int, as the list needs a single
        // type. The full disk lasts until the end of this pass, so the next device starts without
        // it.
        for (const int onFullDisk : {device, int{ReportToTxt}}) {
            EXPECT_TRUE(Convert(onFullDisk).empty()) << onFullDisk;
            EXPECT_FALSE(isConverted) << onFullDisk << " on a full disk";
        }
    }
    // The one entry is the plain file made above: no failed conversion left a partial report or a
    // folder behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 1);
}

TEST_F(Dispatch, RegressionForcesTextUnlessAFormatIsSet)
{
    CReportOpt options;
    options.m_nRegression = 1;
    EXPECT_TRUE(Convert(ReportToDoc, &options).empty());
    // Nothing was opened, so the removal is what proves that the text was written. It also clears
    // the way for the next check, which could otherwise pass on this same file.
    EXPECT_TRUE(RemoveFile(host.GetFileName() + L".txt"));

    SetRegistryValue(CString(kTestRegistryKey) + L"\\Member", L"Regression", L"yes");
    // The format name is matched by case: "xls" does not count as a format and the text is still
    // forced, while "XLS" below lifts the regression.
    SetTestSetting(L"ReportFormatType", L"xls");
    EXPECT_TRUE(Convert(ReportToXls).empty());
    EXPECT_TRUE(RemoveFile(host.GetFileName() + L".txt"));

    SetTestSetting(L"ReportFormatType", L"XLS");
    EXPECT_EQ(Convert(ReportToXls).extension(), ".xls");
}

TEST_F(Dispatch, OnlyASuccessShowsItsTime)
{
    SetRegistryValue(kTestRegistryKey, L"ZyrEngine_RptTime", L"YES");
    // Device 13 has no converter of its own and fails, so it shows no time. With the format set to
    // TXT the same device succeeds, which accounts for the single message.
    Convert(13);
    SetTestSetting(L"ReportFormatType", L"TXT");
    Convert(13);
    ASSERT_EQ(desktop.messages.size(), 1U);
    EXPECT_THAT(ToUtf8(desktop.messages[0]), testing::MatchesRegex(R"(Reporting time with TXT; 0\.[0-9]{2} \[sec\])"));
}

TEST_F(Dispatch, EveryChapterRedrawsTheProgressWindow)
{
    struct Window : CWnd {
        // Notes the percentage and message as they stand at each redraw, since the next chapter
        // overwrites them.
        void RedrawWindow() override { shown.push_back(Format(L"%d %s", progress.percent, progress.message)); }

        D_XL_PROGRESS_INTERFACE progress{this};
        std::vector<CString> shown;
    } window;
    host.SetProgressDlgForReportConverter(&window.progress);
    // Three chapters give 100 / 3, 200 / 3 and 300 / 3, cut to 33, 66 and 100. Modules 651 and 703
    // have names in the message; 0 has none.
    report.pages = {{.nModule = 0}, {.nModule = 651}, {.nModule = 703}};
    Convert(ReportToRtf);
    EXPECT_EQ(window.progress.caption, L"Convert Report");
    EXPECT_THAT(window.shown, ElementsAre(L"33 Converting the report...", L"66 Converting the UCCB report...",
                                          L"100 Converting the UFCO report..."));
}

TEST_F(Dispatch, AReportWithoutChaptersSucceedsWithoutAFile)
{
    // A dispatcher that was given no report refuses, unlike one whose report has no chapters.
    EXPECT_FALSE(Dispatcher().Convert());
    report.pages = {};
    for (const UINT kind : {0, 1, 3, 4, 6})
        EXPECT_TRUE(Succeeds(kind, host.GetFileName())) << kind;
    EXPECT_TRUE(std::filesystem::is_empty(NativePath(TempFolder())));
}

TEST_F(Dispatch, AFileThatIsNotSavedFailsAndIsNotOpened)
{
    // Nothing can be created below /dev/null, as it is a device and not a folder. Both the host's
    // folder and the output name point there, so it does not matter which of them a kind uses.
    CFileCtrl::SetVELDOFolder(L"/dev/null/folder");
    for (const UINT kind : {0, 3, 4, 6})
        EXPECT_FALSE(Succeeds(kind, L"/dev/null/report")) << kind;
    EXPECT_TRUE(desktop.openedPaths.empty());
    EXPECT_TRUE(Succeeds(Dispatcher::Document, {})) << "without a name the document is only shown";
    EXPECT_EQ(desktop.openedPaths.size(), 1U);
}

TEST_F(Dispatch, AMissingApplicationIsTold)
{
    Office() = {.hasWorkbookLibrary = false, .hasSpreadsheet = false, .hasWordProcessor = false};
    for (const UINT kind : {0, 3, 4})
        EXPECT_FALSE(Succeeds(kind, host.GetFileName())) << kind;
    // Three kinds fail but only two messages appear, so one of the failures is not told to the
    // user.
    EXPECT_THAT(desktop.messages,
                ElementsAre(L"No word processor is installed.", L"No spreadsheet application is installed."));
}

TEST_F(Dispatch, AChapterBeyondItsSheetFails)
{
    // The blank units alone outnumber the 65,535 rows of a binary sheet. Automation takes the same
    // chapter.
    Units().SetSize(65'536);
    Units().Add(Plain(L"last"));
    EXPECT_FALSE(Succeeds(Dispatcher::LibXL, {}));
    EXPECT_TRUE(Succeeds(Dispatcher::Automation, {}));
}

TEST_F(Dispatch, AChapterFillsTheBinarySheetToItsLastRowAndNoFurther)
{
    const ScratchFolder folder;
    CFileCtrl::SetVELDOFolder(FromUtf8(folder.Path().string()));
    // The chapter's heading, the spacer and the section's heading take rows 1 to 3, so line k lies in row 3 + k; the
    // last row of a binary sheet is 65,535.
    const auto linesUpTo = [this](int last) {
        // Emptying the list first makes SetSize fill it with blank units; otherwise the text of
        // the previous call would stay among them.
        Units().RemoveAll();
        Units().SetSize(last - 1);
        Units().Add(Plain(L"Axial load 1200 kN"));
    };
    // 65,532 lines and the three rows above them end exactly on row 65,535; one line more needs
    // row 65,536 and is refused.
    linesUpTo(65'532);
    EXPECT_EQ(Convert(ReportToLibXL).filename(), "ExcelReport.xls");
    EXPECT_TRUE(isConverted);
    linesUpTo(65'533);
    EXPECT_TRUE(Convert(ReportToLibXL).empty());
    EXPECT_FALSE(isConverted);

    // A whole building's report in one chapter is refused too, and leaves no file.
    Units().RemoveAll();
    for (int line = 1; line <= 70'000; ++line)
        Units().Add(Plain(Format(L"Line %d: Pu = 1200 kN < phiPn = 1500 kN", line)));
    EXPECT_TRUE(Convert(ReportToLibXL).empty());
    EXPECT_FALSE(isConverted);
    // The one file is the workbook of the conversion that fitted; neither refused conversion added
    // another.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(Dispatch, ARunOfTabbedLinesStaysOnItsSheet)
{
    for (int line = 0; line < 60; ++line)
        Units().Add(Plain(L"Load 700\tDead 1100\tLive 1400\tWind"));
    EXPECT_TRUE(Succeeds(Dispatcher::LibXL, {}));
}

TEST_F(Dispatch, AHostsOwnConverterSavesTheWorkbookUnseen)
{
    struct SavingConverter : CZyrDrawBase_XlsConverter {
        // Replaces the last step of the conversion: the workbook is saved under the output name
        // and closed, so nothing is opened for the user. The name must therefore be set before
        // ConvertToXLS runs.
        bool FinishReport() override { return CloseExcel(m_outputBase); }
    } converter;
    converter.SetOutputName(host.GetFileName());
    EXPECT_TRUE(converter.SetData(&report) && converter.ConvertToXLS());
    EXPECT_TRUE(PathExists(host.GetFileName() + L".xlsx"));
    EXPECT_TRUE(desktop.openedPaths.empty());
}

TEST_F(Dispatch, OnlyADocumentRefusesANegativeIndex)
{
    for (const TextUnitKind kind : {TextUnitKind::Table, TextUnitKind::PMCurve, TextUnitKind::Cluster}) {
        // The chapter holds no tables, curves or clusters, so the default index finds nothing
        // either, and the document accepts that. Below, all three indices are -1, so whichever one
        // the kind reads is negative.
        Units() = {{.nKind = kind}};
        EXPECT_FALSE(Convert(ReportToDoc).empty());
        Units() = {{.nKind = kind, .nTable = -1, .nPMCurve = -1, .nCluster = -1}};
        EXPECT_FALSE(Convert(ReportToLibXL).empty());
        EXPECT_THROW(Convert(ReportToDoc), CInvalidArgException);
    }
}

TEST_F(Dispatch, HooksAreAskedInEachFormatsOrderAndScale)
{
    // Requests are noted even when refused, so no pictures are needed to see the order.
    host.answer = PictureHost::Refuses;
    host.SetPreview(true, 1, 2, 300, 200);
    Units() = {Preview(100, 50)};
    const ZYRDRAW_TEXT_UNIT file{.strText = TempFolder() + L"own.emf",
                                 .nKind = TextUnitKind::MultiPagePreview,
                                 .dPreviewWidth = 40.9,
                                 .dPreviewHeight = 30};
    // The second section has no units and asks for nothing; the file in the third is asked for
    // last in each format.
    Chapter().paras.Append({{L"second"}, {L"third", false, {file}}});

    // Workbooks scale by 12, so 300x200 becomes 3600x2400 and 100x50 becomes 1200x600; the
    // document scales by 10. The unit's own file is not scaled, and its width of 40.9 is cut to
    // 40. Only LibXL asks for the chapter's picture before the unit's.
    Convert(ReportToLibXL);
    EXPECT_THAT(
        std::exchange(host.requests, {}),
        ElementsAre(L"IMAGE100 key 7, 3600x2400, no -1", L"IMAGE03 key 7, 1200x600, no 2", L"own key 7, 40x30, no 0"));
    Convert(ReportToXls);
    EXPECT_THAT(
        std::exchange(host.requests, {}),
        ElementsAre(L"IMAGE03 key 7, 1200x600, no 2", L"IMAGE100 key 7, 3600x2400, no -1", L"own key 7, 40x30, no 0"));
    Convert(ReportToDoc);
    EXPECT_THAT(host.requests, ElementsAre(L"IMAGE03 key 7, 1000x500, no 2", L"IMAGE100 key 7, 3000x2000, no -1",
                                           L"own key 7, 40x30, no 0"));
}

} // namespace
