// Paths, the temporary folder and text files.
#include "framework/exception.h"
#include "framework/file.h"
#include "support/fake_desktop.h"
#include "support/file_faults.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

constexpr UINT kNewFile = CStdioFile::modeCreate | CStdioFile::modeWrite;

class Files : public testing::Test {
protected:
    CString PathOf(LPCWSTR name) const { return zyr::JoinPath(zyr::FromUtf8(folder.Path().string()), name); }

    void Write(LPCWSTR name, LPCWSTR text, UINT type = 0) const
    {
        CStdioFile file;
        ASSERT_TRUE(file.Open(PathOf(name), kNewFile | type));
        file.WriteString(text);
        file.Close();
    }

    zyr::test::ScratchFolder folder;
};

TEST(Path, SplitsAndJoinsAtEitherSeparator)
{
    const zyr::PathParts parts = zyr::SplitPath(L"/a/b\\wall.v2.emf");
    EXPECT_EQ(parts.folder, L"/a/b\\");
    EXPECT_EQ(parts.stem, L"wall.v2");
    EXPECT_EQ(parts.extension, L".emf");
    EXPECT_EQ(zyr::SplitPath(L"a.d/wall").extension, L"");
    EXPECT_EQ(zyr::JoinPath(L"a\\", L"b"), L"a\\b");
    EXPECT_EQ(zyr::JoinPath(L"a", L"b"), L"a/b");
    EXPECT_EQ(zyr::JoinPath(L"", L"b"), L"b");
}

TEST_F(Files, AreCreatedRenamedAndRemovedThroughBackslashes)
{
    ASSERT_TRUE(zyr::CreateFolders(PathOf(L"보고서\\1\\")));
    Write(L"보고서\\1\\new", L"new");
    Write(L"old", L"old");
    EXPECT_TRUE(zyr::RenameFile(PathOf(L"보고서/1\\new"), PathOf(L"old")));
    EXPECT_EQ(zyr::test::ReadFile(folder / "old"), "new");

    EXPECT_FALSE(zyr::CreateFolders(PathOf(L"old")));
    EXPECT_FALSE(zyr::CanReadFile(PathOf(L"보고서")));
    EXPECT_TRUE(zyr::CanReadFile(PathOf(L"old")));
    EXPECT_TRUE(zyr::RemoveFile(PathOf(L"old")));
    EXPECT_FALSE(zyr::PathExists(PathOf(L"old")));
}

TEST_F(Files, TextIsEncodedAsItsFlagsSay)
{
    Write(L"utf16", L"한\n", CStdioFile::typeText | CStdioFile::typeUnicode);
    Write(L"utf8", L"°\n");
    EXPECT_EQ(zyr::test::ReadFile(folder / "utf16"), "\xFF\xFE\x5C\xD5\r\0\n\0"s);
    EXPECT_EQ(zyr::test::ReadFile(folder / "utf8"), "\xC2\xB0\n");
}

TEST_F(Files, FailuresAreReportedAndLeaveTheEarlierFileWhole)
{
    CStdioFile file;
    EXPECT_FALSE(file.Open(PathOf(L"missing\\report.txt"), kNewFile));
    EXPECT_FALSE(file.Open(PathOf(L"report.txt"), CStdioFile::modeWrite)) << "alone, it needs a file";
    EXPECT_THROW(file.WriteString(L"x"), CFileException);
    EXPECT_THROW(file.SetFilePath(nullptr), CInvalidArgException);

    Write(L"report.txt", L"earlier");
    {
        const zyr::test::FullDisk disk;
        ASSERT_TRUE(file.Open(PathOf(L"report.txt"), kNewFile));
        file.WriteString(CString(L'x', 1000));
        EXPECT_THROW(file.Close(), CFileException);
        EXPECT_NO_THROW(file.Close());
    }
    {
        CStdioFile unclosed;
        ASSERT_TRUE(unclosed.Open(PathOf(L"report.txt"), CStdioFile::modeWrite));
        unclosed.WriteString(L"dropped");
    }
    EXPECT_EQ(zyr::test::ReadFile(folder / "report.txt"), "earlier");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(Files, TheTemporaryFolderIsPrivateOrRefused)
{
    const zyr::test::FakeDesktop desktop;
    const fs::path temporary = fs::path(zyr::NativePath(zyr::TempFolder())).parent_path();
    ASSERT_EQ(fs::status(temporary).permissions(), fs::perms::owner_all);

    fs::permissions(temporary, fs::perms::all);
    EXPECT_EQ(zyr::TempFolder(), L"");

    fs::remove(temporary);
    fs::create_directory_symlink(folder.Path(), temporary);
    EXPECT_EQ(zyr::TempFolder(), L"");
}

TEST_F(Files, APrivateFolderGoesFromWhereItWasMadeWhereverTheCurrentFolderIsThen)
{
    const zyr::test::ScratchFolder elsewhere;
    fs::path made;
    {
        const zyr::test::CurrentFolder current(folder.Path());
        const zyr::PrivateFolder pictures(L"pictures-");
        made = zyr::NativePath(pictures.Path());
        ASSERT_TRUE(made.is_absolute() && fs::equivalent(made.parent_path().parent_path(), folder.Path()));
        ASSERT_TRUE(fs::is_directory(made));
        // The same relative path elsewhere is not the folder that was made.
        fs::create_directory(elsewhere / made.parent_path().filename());
        fs::current_path(elsewhere.Path());
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    EXPECT_TRUE(fs::is_directory(elsewhere / made.parent_path().filename()));
}

} // namespace
