// The base of all windows and controls.
#pragma once

#include "framework/cstring.h"

class CWnd {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd() = default;

    /// The caption of a window, or the content of a control.
    const CString& GetWindowTextW() const { return m_text; }
    void SetWindowTextW(const CString& text) { m_text = text; }

    /// Asks for the window to be painted at once. A host that shows the window overrides it.
    virtual void RedrawWindow() {}

private:
    CString m_text;
};
