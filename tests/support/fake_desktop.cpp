// Keeps a test away from the user's desktop and temporary folder.
#include "support/fake_desktop.h"

#include <cstdlib>

namespace zyr::test {

// Swaps the process's TMPDIR and the two shell handlers for one object's lifetime, then restores
// them. The handlers write into this object's vectors, so it must stay in place meanwhile.
FakeDesktop::FakeDesktop()
{
    if (const char* root = std::getenv("TMPDIR"))
        m_formerTempRoot = root;
    setenv("TMPDIR", m_tempRoot.Path().c_str(), 1);
    m_formerMessageBox = SetMessageBoxHandler([this](const CString& text, UINT) { messages.push_back(text); });
    m_formerShellOpen = SetShellOpenHandler([this](const CString& path) {
        openedPaths.push_back(path);
        return true;
    });
}

FakeDesktop::~FakeDesktop()
{
    SetShellOpenHandler(m_formerShellOpen);
    SetMessageBoxHandler(m_formerMessageBox);
    // A variable that was unset before is removed again, not left empty.
    if (m_formerTempRoot)
        setenv("TMPDIR", m_formerTempRoot->c_str(), 1);
    else
        unsetenv("TMPDIR");
}

} // namespace zyr::test
