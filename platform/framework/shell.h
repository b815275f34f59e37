// The user's desktop: message boxes, opening a document, the wait cursor.
//
// The host decides how these look by installing handlers, before it draws on other threads. Each Set...Handler gives
// back the handler that it replaces; an empty one stands for the default.
#pragma once

#include "framework/cstring.h"

#include <functional>

inline constexpr UINT MB_OK = 0x00;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;

/// By default writes the text to standard error, and does not wait for the user.
void AfxMessageBox(const CString& text, UINT style = MB_OK);

/// Shows the wait cursor until the end of the scope. Scopes may nest.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

namespace zyr {

/// Shows a document in the user's program for it: by default starts xdg-open, without waiting for it.
/// False when that cannot be started.
bool ShellOpen(const CString& path);

using MessageBoxHandler = std::function<void(const CString& text, UINT style)>;
/// Receives an absolute path with "/" separators, in which the bytes of a name that a path text cannot hold are kept
/// (see PathFromNative): NativePath gives the name's bytes back, and ToUtf8 or ToUtf16 the text to show.
using ShellOpenHandler = std::function<bool(const CString& path)>;
/// Called as a thread enters its outermost CWaitCursor scope and as it leaves it. Must not throw.
using WaitCursorHandler = std::function<void(bool isWaiting)>;

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler);
WaitCursorHandler SetWaitCursorHandler(WaitCursorHandler handler);

} // namespace zyr
