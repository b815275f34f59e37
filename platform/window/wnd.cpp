// The base of all windows and controls.

#include "window/wnd.h"

#include <algorithm>

namespace {

thread_local CWnd* capturingWindow = nullptr;

} // namespace

CWnd::~CWnd()
{
    DestroyWindow();
}

bool CWnd::Create(const CRect& rect, CWnd* parent, UINT id)
{
    // Checked before anything changes, so a refused call leaves both windows as they were.
    if (m_isWindow || (parent && !parent->m_isWindow))
        return false;
    if (parent)
        parent->m_children.push_back(this);
    m_parent = parent;
    m_id = id;
    m_rect = rect;
    m_isWindow = true;
    return true;
}

void CWnd::DestroyWindow()
{
    // Each child erases itself from m_children, so the list shrinks until the loop ends; iterators
    // into it would not survive.
    while (!m_children.empty())
        m_children.back()->DestroyWindow();
    if (m_parent)
        std::erase(m_parent->m_children, this);
    // Otherwise the capture could outlive the window and point to a destroyed object.
    if (capturingWindow == this)
        ReleaseCapture();
    m_parent = nullptr;
    m_isWindow = false;
    m_isVisible = false;
    m_raster.DeleteObject();
}

CWnd* CWnd::GetDlgItem(UINT id) const
{
    const auto child = std::ranges::find(m_children, id, &CWnd::m_id);
    return child == m_children.end() ? nullptr : *child;
}

CRect CWnd::GetWindowRect() const
{
    CRect rect = m_rect;
    // Recurses up to the window without a parent: a child at (10, 20) in a parent at (100, 50)
    // lands at (110, 70).
    if (m_parent)
        rect.OffsetRect(m_parent->GetWindowRect().TopLeft());
    return rect;
}

CRect CWnd::ScreenToClient(CRect rect) const
{
    rect.OffsetRect(-GetWindowRect().TopLeft());
    return rect;
}

void CWnd::ShowWindow(bool show)
{
    // An object that is not a window stays hidden, even when asked to show.
    m_isVisible = show && m_isWindow;
    if (m_isVisible)
        RedrawWindow();
}

CWnd* CWnd::GetCapture()
{
    return capturingWindow;
}

void CWnd::SetCapture()
{
    capturingWindow = this;
}

void CWnd::ReleaseCapture()
{
    capturingWindow = nullptr;
}

void CWnd::RedrawWindow()
{
    if (m_isVisible)
        OnPaint();
}
