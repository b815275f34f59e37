// The user's desktop: message boxes, opening a document, the wait cursor.
#include "framework/shell.h"

#include "framework/path.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <thread>

namespace {

struct Handlers {
    zyr::MessageBoxHandler messageBox;
    zyr::ShellOpenHandler shellOpen;
    zyr::WaitCursorHandler waitCursor;
};

Handlers& Installed()
{
    // Made at first use, so a handler can be installed even while other files' globals are being
    // set up. Nothing locks it.
    static Handlers handlers;
    return handlers;
}

// Counted per thread, so each thread reports its own outermost scope.
thread_local int waitCursorDepth = 0;

// Takes a copy of the path because the argument list needs writable text. No shell reads it, so
// spaces and quotes need no escaping. True means that the program started, not that it could show
// the document.
bool StartViewer(std::string path)
{
    char program[] = "xdg-open";
    char* const arguments[] = {program, path.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0)
        return false;
    // A child that nobody waits for would stay in the process table.
    std::thread(waitpid, child, nullptr, 0).detach();
    return true;
}

} // namespace

void AfxMessageBox(const CString& text, UINT style)
{
    if (Installed().messageBox)
        Installed().messageBox(text, style);
    else
        std::fprintf(stderr, "%s\n", zyr::ToUtf8(text).c_str());
}

CWaitCursor::CWaitCursor()
{
    // The depth is counted first, even without a handler, so that constructor and destructor stay
    // in balance. Going from 0 to 1 reports; 1 to 2 does not.
    if (waitCursorDepth++ == 0 && Installed().waitCursor)
        Installed().waitCursor(true);
}

CWaitCursor::~CWaitCursor()
{
    if (--waitCursorDepth == 0 && Installed().waitCursor)
        Installed().waitCursor(false);
}

namespace zyr {

bool ShellOpen(const CString& path)
{
    // An absolute path cannot be mistaken for an option or a URL.
    std::error_code error;
    // Taken as native bytes, so a name that is not valid UTF-8 reaches the viewer unchanged.
    const std::string absolute = std::filesystem::absolute(NativePath(path), error);
    if (error)
        return false;
    return Installed().shellOpen ? Installed().shellOpen(PathFromNative(absolute)) : StartViewer(absolute);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    // The caller can keep the returned handler and install it again later.
    return std::exchange(Installed().messageBox, std::move(handler));
}

ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler)
{
    return std::exchange(Installed().shellOpen, std::move(handler));
}

WaitCursorHandler SetWaitCursorHandler(WaitCursorHandler handler)
{
    return std::exchange(Installed().waitCursor, std::move(handler));
}

} // namespace zyr
