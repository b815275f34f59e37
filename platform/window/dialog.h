// Dialogs and their controls.
#pragma once

#include "window/wnd.h"

class CDialog;

/// Tells `CDialog::DoDataExchange` which way the values go.
struct CDataExchange {
    CDialog* m_pDlgWnd = nullptr;
    bool m_bSaveAndValidate = false; ///< from the controls to the fields; otherwise the reverse
};

/// A modeless dialog. Templates are the host's: one that has any overrides `Create` to lay out the controls.
class CDialog : public CWnd {
public:
    /// Makes the dialog a hidden, empty window and fills its controls. False when no template is named (id 0 or an
    /// empty name), when the dialog exists already, or when the parent is no window.
    virtual bool Create(UINT templateId, CWnd* parent);
    virtual bool Create(const CString& templateName, CWnd* parent);

protected:
    /// Carries values between the dialog's fields and its controls.
    virtual void DoDataExchange(CDataExchange* /*exchange*/) {}

private:
    bool CreateDialogWindow(CWnd* parent);
};

/// A text that the user reads.
class CStatic : public CWnd {};

/// A text that the user types.
class CEdit : public CWnd {};

inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;

/// A check box.
class CButton : public CWnd {
public:
    int GetCheck() const { return m_check; }
    void SetCheck(int check) { m_check = check; }

private:
    int m_check = BST_UNCHECKED;
};
