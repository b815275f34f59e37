// Message boxes, opening documents and the wait cursor.
#include "framework/path.h"
#include "framework/shell.h"
#include "support/fake_desktop.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

namespace {

using testing::ElementsAre;
namespace fs = std::filesystem;

TEST(MessageBox, GoesToTheHandlerOrElseToStandardError)
{
    // An empty handler selects standard error. The former handler is returned and must be put
    // back, or later tests would lose it.
    const auto silent = zyr::SetMessageBoxHandler({});
    testing::internal::CaptureStderr();
    {
        const zyr::test::FakeDesktop desktop;
        AfxMessageBox(L"first");
        EXPECT_THAT(desktop.messages, ElementsAre(L"first"));
    }
    // The text is written as it stands: "%s" is not taken as a format.
    AfxMessageBox(L"45° %s");
    zyr::SetMessageBoxHandler(silent);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "45° %s\n");
}

TEST(ShellOpen, HandsOnAnAbsolutePath)
{
    const zyr::test::FakeDesktop desktop;
    // Made absolute, the path starts with a slash, so a viewer cannot take "--help" for an option.
    // The empty path is refused before the handler is called, which is why one entry is recorded.
    EXPECT_TRUE(zyr::ShellOpen(L"--help\\a.txt"));
    EXPECT_FALSE(zyr::ShellOpen(L""));
    EXPECT_THAT(desktop.openedPaths, ElementsAre(zyr::FromUtf8((fs::current_path() / "--help/a.txt").string())));
}

TEST(ShellOpen, AndMessageBoxesShowTheBackslashOfAFolderNameButNotItsBytesThatAreNoText)
{
    const zyr::test::ScratchFolder root;
    const std::pair<std::string, CString> folders[] = {{"back\\slash", L"back\\slash"}, {"caf\xE9", L"caf\uFFFD"}};
    for (const auto& [name, shownName] : folders) {
        const fs::path named = fs::canonical(root.Path()) / name;
        ASSERT_TRUE(fs::create_directory(named));
        const zyr::test::CurrentFolder current(named);
        // The slash before the folder's name is added by hand, because shownName is what a reader
        // sees and not what the file system holds.
        const CString shown = zyr::FromUtf8(named.parent_path().string()) + L'/' + shownName + L"/a.txt";

        const zyr::test::FakeDesktop desktop;
        ASSERT_TRUE(zyr::ShellOpen(L"a.txt"));
        ASSERT_THAT(desktop.openedPaths, testing::SizeIs(1));
        const CString opened = desktop.openedPaths[0];
        EXPECT_EQ(zyr::NativePath(opened), named / "a.txt") << "the handler can still open it";
        // Converting to text shows a kept backslash as a backslash and a byte such as 0xE9 as
        // U+FFFD; only NativePath gives the real name back.
        EXPECT_EQ(zyr::ToUtf8(opened), zyr::ToUtf8(shown));
        EXPECT_EQ(zyr::ToUtf16(opened), zyr::ToUtf16(shown));

        // The handler in place is taken out so that the message goes to standard error, where its
        // bytes can be compared.
        const auto handler = zyr::SetMessageBoxHandler({});
        testing::internal::CaptureStderr();
        AfxMessageBox(zyr::Format(L"%s cannot be read.", opened));
        zyr::SetMessageBoxHandler(handler);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), zyr::ToUtf8(shown) + " cannot be read.\n");
    }
}

TEST(ShellOpen, StartsTheViewerWithThePathAsItsOneArgument)
{
    const auto silent = zyr::SetShellOpenHandler({});
    const zyr::test::ScratchFolder programs;
    const std::string searchPath = std::getenv("PATH");
    // PATH holds nothing but the empty scratch folder, so no viewer can be found and the call must
    // fail.
    setenv("PATH", programs.Path().c_str(), 1);
    EXPECT_FALSE(zyr::ShellOpen(L"/report.txt"));

    // The script logs how many arguments it got and the first of them, next to itself. It uses
    // only the shell's own echo, since PATH leads to no other program.
    std::ofstream(programs / "xdg-open") << "#!/bin/sh\necho \"$# $1\" > \"$0.log\"\n";
    fs::permissions(programs / "xdg-open", fs::perms::owner_all);
    // Blanks, the semicolon and $(exit) would split the path or be carried out if a shell read it;
    // the log must show one whole argument.
    EXPECT_TRUE(zyr::ShellOpen(L"/my report; $(exit).txt"));
    setenv("PATH", searchPath.c_str(), 1);
    zyr::SetShellOpenHandler(silent);

    const auto logged = [&] { return zyr::test::ReadFile(programs / "xdg-open.log"); };
    // ShellOpen does not wait for the viewer, so the log is polled for up to 3000 times 10 ms,
    // about 30 seconds.
    for (int attempt = 0; attempt < 3000 && logged().empty(); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(logged(), "1 /my report; $(exit).txt\n");
}

TEST(WaitCursor, IsShownOnceForNestedScopes)
{
    std::vector<bool> changes;
    // The handler refers to the local vector, so the former one must be back before the test ends.
    const auto former = zyr::SetWaitCursorHandler([&](bool isWaiting) { changes.push_back(isWaiting); });
    {
        const CWaitCursor outer;
        {
            const CWaitCursor inner;
        }
        // The inner cursor has come and gone without a call; only the first one in and the last
        // one out report a change.
        EXPECT_THAT(changes, ElementsAre(true));
    }
    EXPECT_THAT(changes, ElementsAre(true, false));
    zyr::SetWaitCursorHandler(former);
}

} // namespace
