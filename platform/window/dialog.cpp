// Dialogs and their controls.

#include "window/dialog.h"

bool CDialog::Create(UINT templateId, CWnd* parent)
{
    return templateId != 0 && CreateDialogWindow(parent);
}

bool CDialog::Create(const CString& templateName, CWnd* parent)
{
    return !templateName.IsEmpty() && CreateDialogWindow(parent);
}

bool CDialog::CreateDialogWindow(CWnd* parent)
{
    if (!CWnd::Create(CRect(), parent))
        return false;
    // The flag stays false, so values go from the fields to the controls. The window exists by
    // now, so an override may create child controls.
    CDataExchange exchange{.m_pDlgWnd = this};
    DoDataExchange(&exchange);
    return true;
}
