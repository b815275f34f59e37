// Keeps a test away from the user's desktop and temporary folder.
#pragma once

#include "framework/shell.h"
#include "support/scratch_folder.h"

#include <optional>
#include <vector>

namespace zyr::test {

/// Until the end of the scope, message boxes and documents to open are only noted, and the temporary folder is a new,
/// empty one.
class FakeDesktop {
public:
    FakeDesktop();
    ~FakeDesktop();

    std::vector<CString> messages;
    std::vector<CString> openedPaths;

private:
    ScratchFolder m_tempRoot;
    std::optional<std::string> m_formerTempRoot;
    MessageBoxHandler m_formerMessageBox;
    ShellOpenHandler m_formerShellOpen;
};

} // namespace zyr::test
