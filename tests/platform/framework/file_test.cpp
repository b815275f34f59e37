// Paths, the temporary folder and text files.
#include "framework/exception.h"
#include "framework/file.h"
#include "support/fake_desktop.h"
#include "support/file_faults.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace {

using namespace std::string_literals;
using testing::UnorderedElementsAre;
namespace fs = std::filesystem;

// modeWrite alone needs a file that is already there, so modeCreate is added wherever a new file
// may have to be made.
constexpr UINT kNewFile = CStdioFile::modeCreate | CStdioFile::modeWrite;

// GoogleTest builds a new fixture for each test, so no test sees the files of another.
class Files : public testing::Test {
protected:
    // The name may hold backslashes and subfolders; they are passed on as they are, which lets the
    // tests check how each function reads them.
    CString PathOf(LPCWSTR name) const { return zyr::JoinPath(zyr::FromUtf8(folder.Path().string()), name); }

    // Close is needed before a test looks at the file, because an object destroyed while still
    // open drops its text. A failed ASSERT_TRUE leaves only this helper, not the test that called
    // it.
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
    // The folder keeps its last separator, and only the last dot starts the extension, so
    // "wall.v2.emf" gives "wall.v2" and ".emf".
    const zyr::PathParts parts = zyr::SplitPath(L"/a/b\\wall.v2.emf");
    EXPECT_EQ(parts.folder, L"/a/b\\");
    EXPECT_EQ(parts.stem, L"wall.v2");
    EXPECT_EQ(parts.extension, L".emf");
    // The dot in "a.d" belongs to a folder, so the name after it has no extension.
    EXPECT_EQ(zyr::SplitPath(L"a.d/wall").extension, L"");
    // A slash is put in only between a folder that is not empty and does not already end in a
    // separator.
    EXPECT_EQ(zyr::JoinPath(L"a\\", L"b"), L"a\\b");
    EXPECT_EQ(zyr::JoinPath(L"a", L"b"), L"a/b");
    EXPECT_EQ(zyr::JoinPath(L"", L"b"), L"b");
}

// A byte that is no text becomes the surrogate 0xDC00 plus its value, so 0xE9 is kept as U+DCE9. A
// backslash in a native name becomes U+DC5C, because a plain one would be taken for a separator on
// the way back.
TEST(Path, ANameFromTheSystemKeepsItsBytes)
{
    // Valid UTF-8 is read as text; a byte of no valid sequence, and a backslash, stand for themselves.
    const std::pair<std::string, CString> cases[] = {
        {"/home/보고서/a b.txt\uFFFD", L"/home/보고서/a b.txt\uFFFD"},
        {"caf\xE9", L"caf\xDCE9"},
        {"back\\slash", L"back\xDC5Cslash"},
        {"\xC0\xAF", L"\xDCC0\xDCAF"},                     // an overlong "/"
        {"\xED\xB2\x80", L"\xDCED\xDCB2\xDC80"},           // a surrogate, as if one of ours
        {"\xF4\x90\x80\x80", L"\xDCF4\xDC90\xDC80\xDC80"}, // beyond the last code point
        {"\xF0\x9F\x98/", L"\xDCF0\xDC9F\xDC98/"},         // a sequence cut short
        {"a\xE2\x82", L"a\xDCE2\xDC82"},                   // and one at the end
        {"\xFF", L"\xDCFF"},                               // the last byte
    };
    // Both directions are checked, since a path that came from the system must lead back to
    // exactly the same file.
    for (const auto& [native, path] : cases) {
        EXPECT_EQ(zyr::PathFromNative(native), path) << native;
        EXPECT_EQ(zyr::NativePath(path), native) << native;
    }
    EXPECT_EQ(zyr::PathFromNative(cases[0].first), zyr::FromUtf8(cases[0].first));
    // A backslash character still separates folders, and a lone surrogate of no byte, such as those just outside the
    // bytes that are kept, is no valid text.
    EXPECT_EQ(zyr::NativePath(zyr::JoinPath(zyr::PathFromNative("a\\b"), L"c\\d\xDC41\xDC7F\xDD00")),
              "a\\b/c/d\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(Files, AreCreatedRenamedAndRemovedThroughBackslashes)
{
    // Both levels are made in one call, and the closing backslash adds no further folder.
    ASSERT_TRUE(zyr::CreateFolders(PathOf(L"보고서\\1\\")));
    Write(L"보고서\\1\\new", L"new");
    Write(L"old", L"old");
    // The target already exists and is replaced: "old" then holds the text of "new".
    EXPECT_TRUE(zyr::RenameFile(PathOf(L"보고서/1\\new"), PathOf(L"old")));
    EXPECT_EQ(zyr::test::ReadFile(folder / "old"), "new");

    // A file already has this name, so no folder can be made there.
    EXPECT_FALSE(zyr::CreateFolders(PathOf(L"old")));
    // A folder exists but cannot be read as a file, so it does not count as readable.
    EXPECT_FALSE(zyr::CanReadFile(PathOf(L"보고서")));
    EXPECT_TRUE(zyr::CanReadFile(PathOf(L"old")));
    EXPECT_TRUE(zyr::RemoveFile(PathOf(L"old")));
    EXPECT_FALSE(zyr::PathExists(PathOf(L"old")));
}

TEST_F(Files, TextIsEncodedAsItsFlagsSay)
{
    Write(L"utf16", L"한\n", CStdioFile::typeText | CStdioFile::typeUnicode);
    Write(L"utf8", L"°\n");
    // The byte order mark FF FE comes first, then U+D55C with its low byte first, and the line
    // feed grows to a carriage return and a line feed. The s suffix keeps the zero bytes from
    // ending the expected string.
    EXPECT_EQ(zyr::test::ReadFile(folder / "utf16"), "\xFF\xFE\x5C\xD5\r\0\n\0"s);
    // Without the flags the text is UTF-8 with no mark, and the line feed stays single.
    EXPECT_EQ(zyr::test::ReadFile(folder / "utf8"), "\xC2\xB0\n");
}

TEST_F(Files, FailuresAreReportedAndLeaveTheEarlierFileWhole)
{
    CStdioFile file;
    // Opening creates the file but not the folder above it.
    EXPECT_FALSE(file.Open(PathOf(L"missing\\report.txt"), kNewFile));
    EXPECT_FALSE(file.Open(PathOf(L"report.txt"), CStdioFile::modeWrite)) << "alone, it needs a file";
    // Both opens failed, so there is no file to write to.
    EXPECT_THROW(file.WriteString(L"x"), CFileException);
    EXPECT_THROW(file.SetFilePath(nullptr), CInvalidArgException);

    Write(L"report.txt", L"earlier");
    {
        const zyr::test::FullDisk disk;
        ASSERT_TRUE(file.Open(PathOf(L"report.txt"), kNewFile));
        // The write itself raises nothing even on a full disk; the failure comes out at Close, so
        // a caller must close explicitly to learn of it.
        file.WriteString(CString(L'x', 1000));
        EXPECT_THROW(file.Close(), CFileException);
        // The failed Close has already ended the file, so closing again does nothing and the
        // object can be used anew.
        EXPECT_NO_THROW(file.Close());
    }
    {
        CStdioFile unclosed;
        ASSERT_TRUE(unclosed.Open(PathOf(L"report.txt"), CStdioFile::modeWrite));
        // With no Close before the scope ends, this text never reaches the file, which still reads
        // "earlier" below.
        unclosed.WriteString(L"dropped");
    }
    EXPECT_EQ(zyr::test::ReadFile(folder / "report.txt"), "earlier");
    // A single entry shows that neither the failed nor the abandoned write left another file
    // beside the report.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(Files, TheTemporaryFolderIsPrivateOrRefused)
{
    const zyr::test::FakeDesktop desktop;
    // The returned path ends in a separator, so parent_path only strips that and names the
    // temporary folder itself.
    const fs::path temporary = fs::path(zyr::NativePath(zyr::TempFolder())).parent_path();
    ASSERT_EQ(fs::status(temporary).permissions(), fs::perms::owner_all);

    // A folder that other users can enter is refused with an empty path instead of having its
    // permissions corrected.
    fs::permissions(temporary, fs::perms::all);
    EXPECT_EQ(zyr::TempFolder(), L"");

    fs::remove(temporary);
    // A link in the folder's place is refused too, although it leads to an existing folder.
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
        // The path is already absolute although the prefix was relative. The first parent_path
        // strips the closing separator, the second goes up to the current folder.
        ASSERT_TRUE(made.is_absolute() && fs::equivalent(made.parent_path().parent_path(), folder.Path()));
        ASSERT_TRUE(fs::is_directory(made));
        // The same relative path elsewhere is not the folder that was made.
        fs::create_directory(elsewhere / made.parent_path().filename());
        // pictures is destroyed before current, so its removal runs while elsewhere is the current
        // folder. A relative path would then hit the folder of the same name just made there.
        fs::current_path(elsewhere.Path());
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    EXPECT_TRUE(fs::is_directory(elsewhere / made.parent_path().filename()));
}

TEST_F(Files, TheCurrentFolderAndTheTemporaryOneKeepTheBytesOfTheirNames)
{
    for (const std::string name : {"caf\xE9", "back\\slash"}) {
        // The path is made canonical because the checks below compare it as text with what the
        // system reports for the current folder.
        const fs::path named = fs::canonical(folder.Path()) / name;
        ASSERT_TRUE(fs::create_directory(named));
        const zyr::test::ScratchFolder elsewhere;
        fs::path made;
        {
            const zyr::test::CurrentFolder current(named);
            EXPECT_EQ(zyr::NativePath(zyr::AbsolutePath(L"x")), (named / "x").string());
            EXPECT_TRUE(zyr::CreateFolders(zyr::AbsolutePath(L"new\\")));
            const zyr::PrivateFolder pictures(L"pictures-");
            made = zyr::NativePath(pictures.Path());
            EXPECT_EQ(made.parent_path().parent_path(), named);
            EXPECT_TRUE(fs::is_directory(made));
            fs::current_path(elsewhere.Path());
        }
        EXPECT_FALSE(fs::exists(made));
        // Nothing was made relative to the folder that was current at the end.
        EXPECT_TRUE(fs::is_empty(elsewhere.Path()));

        const zyr::test::FakeDesktop desktop;
        // TMPDIR now points into the oddly named folder, so its bytes must also survive the way
        // through the environment.
        setenv("TMPDIR", named.c_str(), 1);
        EXPECT_EQ(fs::path(zyr::NativePath(zyr::TempFolder())).parent_path().parent_path(), named);
        std::vector<std::string> inside;
        for (const fs::directory_entry& entry : fs::directory_iterator(named))
            inside.push_back(entry.path().filename());
        // "new" was made above and the pictures folder is gone again; the temporary folder carries
        // the effective user id in its name.
        EXPECT_THAT(inside, UnorderedElementsAre("new", "zyrdrawbase-" + std::to_string(geteuid()))) << name;
        fs::remove_all(named);
        // Once named is removed, whatever remains came from a misread name, such as a folder
        // "back" made by splitting "back\slash".
        EXPECT_TRUE(fs::is_empty(folder.Path())) << "made beside " << name;
    }
}

} // namespace
