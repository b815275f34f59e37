// Where files go, when they are opened, and what a failure leaves behind.

#include "base/filectrl.h"
#include "framework/path.h"
#include "office/msexcel.h"
#include "office/msword.h"
#include "office/office_setup.h"
#include "office/workbook_library.h"
#include "support/at_once.h"
#include "support/fake_desktop.h"
#include "support/file_faults.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using zyr::test::FullDisk;
using zyr::test::ReadFile;

class Saving : public testing::Test {
protected:
    Saving() { excel.AddBook(); }
    // Office() is shared by the whole process, so a test that switches applications off must not
    // affect the next one.
    ~Saving() override { zyr::Office() = {}; }

    // Gives a path in the scratch folder. The book needs the extension in the name, while the
    // Excel and Word classes add their own.
    CString Path(const char* name) const { return zyr::FromUtf8((folder / name).string()); }
    bool SaveExcel(const CString& path) { return excel.SaveAs(excel.GetBookName(), path, L""); }

    zyr::test::FakeDesktop desktop;
    const zyr::test::ScratchFolder folder;
    // sheet is a reference into the book, so book has to be declared before it.
    const zyr::xl::BookPtr book{xlCreateBookW()};
    zyr::xl::Sheet& sheet = *book->addSheet(L"C1");
    CMSExcel excel;
};

TEST_F(Saving, AFailedSaveIsReportedAndLeavesTheEarlierFileWhole)
{
    const char* const names[] = {"a.xls", "a.xlsx", "a.rtf", "a.docx"};
    for (const char* name : names)
        std::ofstream(folder / name) << "earlier";
    // Declared outside the block so that the results are still there after the writers are
    // destroyed.
    std::vector<bool> results;
    {
        // Declared before the writers and so destroyed after them: whatever they do on destruction
        // also meets the full disk.
        const FullDisk fullDisk;
        CMSWordRTF rtf;
        CMSWord word;
        // Both documents are visible, so a successful save would open them, and the empty list of
        // opened paths below has something to prove.
        rtf.SetVisible(1);
        word.SetVisible(1);
        results = {book->save(Path("a.xls")), SaveExcel(Path("a")), rtf.SaveAs(Path("a")), word.SaveAs(Path("a"))};
    }
    EXPECT_THAT(results, testing::Each(false));
    // The disk has room again, but the 0 forbids replacing the existing a.docx.
    EXPECT_FALSE(CMSWord().SaveAs(Path("a"), 0));
    for (const char* name : names)
        EXPECT_EQ(ReadFile(folder / name), "earlier") << name;
    // Still four files, so no partly written or temporary file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 4);
    EXPECT_THAT(desktop.openedPaths, IsEmpty());
}

TEST_F(Saving, AReadOnlyFileIsLeftAloneAndTheSaveFails)
{
    const char* const names[] = {"a.xls", "a.xlsx", "a.rtf", "a.docx"};
    for (const char* name : names) {
        std::ofstream(folder / name) << "earlier";
        // The stream above is a temporary that is closed at the end of its statement, so the text
        // is written before the file becomes read-only.
        std::filesystem::permissions(folder / name, zyr::test::kReadOnly);
    }
    CMSWordRTF rtf;
    CMSWord word;
    rtf.SetVisible(1);
    word.SetVisible(1);
    const std::vector<bool> results = {book->save(Path("a.xls")), SaveExcel(Path("a")), rtf.SaveAs(Path("a")),
                                       word.SaveAs(Path("a"))};
    EXPECT_THAT(results, testing::Each(false));
    for (const char* name : names) {
        // POSIX lets a new file be renamed over a read-only one, so a refused save is proved by
        // both the old text and the old permissions.
        EXPECT_EQ(ReadFile(folder / name), "earlier") << name;
        EXPECT_EQ(std::filesystem::status(folder / name).permissions(), zyr::test::kReadOnly) << name;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 4);
    EXPECT_THAT(desktop.openedPaths, IsEmpty());
}

TEST_F(Saving, APrivateFileStaysPrivate)
{
    // Owner only, unlike the usual default for new files, so a save that creates a fresh file
    // without copying the permissions is noticed.
    constexpr auto kPrivate = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    std::ofstream(folder / "a.xls") << "earlier";
    std::filesystem::permissions(folder / "a.xls", kPrivate);
    EXPECT_TRUE(book->save(Path("a.xls")));
    EXPECT_EQ(std::filesystem::status(folder / "a.xls").permissions(), kPrivate);
}

TEST_F(Saving, ContentBeyondTheLastRowFailsTheSave)
{
    // Indices count from 0, so this is the last cell of an xls sheet with 65,536 rows and 256
    // columns.
    EXPECT_TRUE(sheet.writeStr(65'535, 255, L"last"));
    // A row height beyond the end is refused but loses no content, so the save that follows still
    // succeeds.
    EXPECT_FALSE(sheet.setRow(65'536, 13.5));
    EXPECT_TRUE(book->save(Path("a.xls")));
    // Here a text is lost, and from then on the book refuses to be saved instead of storing an
    // incomplete file.
    EXPECT_FALSE(sheet.writeStr(65'536, 0, L"lost"));
    EXPECT_FALSE(book->save(Path("a.xls")));

    // The last row of an xlsx sheet, which has 1,048,576 rows.
    EXPECT_TRUE(excel.SetValue(1'048'575, 0, L"last"));
    EXPECT_TRUE(SaveExcel(Path("a")));
    // The moved rows do not fit at the very end of the sheet. After this refusal SetVisible fails
    // too and opens nothing.
    EXPECT_FALSE(excel.CutPasteRow(L"Sheet1", 1, 2, L"Sheet1", 1'048'575));
    EXPECT_FALSE(excel.SetVisible(1));
    EXPECT_THAT(desktop.openedPaths, IsEmpty());
}

TEST_F(Saving, AVisibleWorkbookOpensUnderAnUnusedNameInTheHostsFolder)
{
    // Hiding succeeds without writing or opening a file, so only the two calls after it add a
    // path.
    EXPECT_TRUE(excel.SetVisible(0));
    EXPECT_TRUE(excel.SetVisible(1));
    EXPECT_TRUE(excel.SetVisible(1));
    const CString stem = CFileCtrl::GetVELDOFolder() + L"/ExcelReport";
    // The second call finds the first file and takes the next number instead of replacing it.
    EXPECT_THAT(desktop.openedPaths, ElementsAre(stem + L".xlsx", stem + L"(1).xlsx"));
    EXPECT_TRUE(zyr::PathExists(stem + L"(1).xlsx"));
}

TEST_F(Saving, AVisibleDocumentOpensOnceSavedOrElseFromTheTemporaryFolderOrTheCurrentOne)
{
    EXPECT_TRUE(CMSWord().SaveAs(Path("hidden")));
    // A document that is neither visible nor saved vanishes with its object at the end of the
    // statement.
    CMSWord().WriteString(L"neither shown nor saved");
    {
        CMSWord word;
        // Making the document visible opens nothing yet, the save does. The block then ends, and
        // the destructor must not open it a second time.
        word.SetVisible(1);
        EXPECT_THAT(desktop.openedPaths, IsEmpty());
        // The dot in the name starts no extension, so .docx is appended and v2 is kept.
        EXPECT_TRUE(word.SaveAs(Path("C1.v2"), 1));
    }
    // The unnamed object is destroyed at the end of this statement, and only then is the unsaved
    // visible document written and opened.
    CMSWordRTF().SetVisible(1);
    ASSERT_THAT(desktop.openedPaths, ElementsAre(Path("C1.v2.docx"), zyr::TempFolder() + L"Document.rtf"));
    EXPECT_THAT(ReadFile(zyr::NativePath(desktop.openedPaths[1])), testing::StartsWith("{\\rtf1"));

    // Without a temporary folder it goes into the current folder, as a converted report does.
    const zyr::test::CurrentFolder current(folder.Path());
    // Points the temporary folder to a path that does not exist, which forces the fallback.
    setenv("TMPDIR", (folder / "missing").c_str(), 1);
    CMSWordRTF().SetVisible(1);
    ASSERT_EQ(desktop.openedPaths.size(), 3);
    EXPECT_EQ(desktop.openedPaths[2], Path("Document.rtf"));
    EXPECT_THAT(ReadFile(folder / "Document.rtf"), testing::StartsWith("{\\rtf1"));
    // Also when the current folder's name is not UTF-8.
    const std::filesystem::path named = folder / "caf\xE9";
    std::filesystem::create_directory(named);
    std::filesystem::current_path(named);
    CMSWordRTF().SetVisible(1);
    ASSERT_EQ(desktop.openedPaths.size(), 4);
    // Compared as native paths, because the byte E9 has to survive the way through CString and
    // back.
    EXPECT_EQ(zyr::NativePath(desktop.openedPaths[3]), named / "Document.rtf");
    EXPECT_THAT(ReadFile(named / "Document.rtf"), testing::StartsWith("{\\rtf1"));
}

TEST_F(Saving, OfTwoDocumentsSavedAtOnceThatMayReplaceNothingOneIsStoredWhole)
{
    const CString path = Path("a");
    const auto save = [&](int member, const std::function<void()>& meet) {
        // The text is written before meet() so that the two threads only have the save left to do,
        // and their saves overlap as far as possible.
        CMSWordRTF rtf;
        for (int line = 0; line < 3000; ++line)
            rtf.WriteString(zyr::Format(L"Member %d, line %d\n", member, line));
        meet();
        return rtf.SaveAs(path, 0) ? "saved" : "refused";
    };
    for (int round = 0; round < 5; ++round) {
        // The file of the last round has to go, or both members would be refused.
        std::filesystem::remove(folder / "a.rtf");
        const std::vector<std::string> results = zyr::test::RunAtOnce(2, save);
        ASSERT_THAT(results, UnorderedElementsAre("saved", "refused")) << "round " << round;
        const int saver = results[0] == "saved" ? 0 : 1;
        const std::string stored = ReadFile(folder / "a.rtf");
        // The last line of the saver shows that its text is complete, and the next check shows
        // that nothing of the other member got in.
        EXPECT_THAT(stored, HasSubstr(zyr::ToUtf8(zyr::Format(L"Member %d, line 2999", saver))));
        EXPECT_THAT(stored, Not(HasSubstr(zyr::ToUtf8(zyr::Format(L"Member %d,", 1 - saver)))));
    }
    CMSWordRTF replacing;
    replacing.WriteString(L"Replaced");
    EXPECT_TRUE(replacing.SaveAs(path, 1));
    EXPECT_THAT(ReadFile(folder / "a.rtf"), HasSubstr("Replaced"));
    // The refused saves leave no temporary files either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(Saving, WithoutTheApplicationsOnlyRtfCanBeWritten)
{
    zyr::Office() = {.hasWorkbookLibrary = false, .hasSpreadsheet = false, .hasWordProcessor = false};
    EXPECT_EQ(xlCreateBookW(), nullptr);

    // Created after the setup has changed, unlike the fixture's excel, which was made while the
    // applications were there.
    CMSExcel missing;
    missing.AddBook();
    // The chain stops at the first true value, so it can only pass when all three calls ran and
    // gave false.
    EXPECT_FALSE(missing.IsExcel() || missing.SetValue(1, 1, L"a") || missing.SetVisible(1));
    EXPECT_FALSE(CMSWord().IsExistWordApplication() || CMSWord().SaveAs(Path("a")));
    EXPECT_TRUE(CMSWordRTF().SaveAs(Path("a")));
}

} // namespace
