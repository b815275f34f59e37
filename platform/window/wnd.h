// The base of all windows and controls.
#pragma once

#include "framework/cstring.h"
#include "framework/geometry.h"
#include "graphics/bitmap.h"

#include <vector>

// Virtual-key codes. Those of letters and digits are the capital characters.
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_SHIFT = 0x10;
inline constexpr UINT VK_CONTROL = 0x11;
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_LSHIFT = 0xA0;
inline constexpr UINT VK_RSHIFT = 0xA1;

/// A window without a window system: a rectangle in its parent, a text, and a raster that it paints on. The host
/// delivers mouse and keys by calling the window's handlers, and puts `GetRaster` on its screen. Windows have no
/// borders, and a parent does not own its children.
class CWnd {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    /// Makes the object a hidden window at `rect` of the parent's client area or, without a parent, of the screen.
    /// False when it is a window already, or the parent is none.
    bool Create(const CRect& rect, CWnd* parent = nullptr, UINT id = 0);
    /// Ends the window and those of its children. The objects live on and may be created again.
    void DestroyWindow();
    bool IsWindow() const { return m_isWindow; }

    CWnd* GetParent() const { return m_parent; }
    /// The first child with that id, or null.
    CWnd* GetDlgItem(UINT id) const;

    /// In screen coordinates.
    CRect GetWindowRect() const;
    CRect GetClientRect() const { return {CPoint(), m_rect.Size()}; }
    CRect ScreenToClient(CRect rect) const;
    /// Moves and sizes the window within its parent; it does not paint.
    void SetWindowPos(const CRect& rect) { m_rect = rect; }
    /// Showing a window paints it.
    void ShowWindow(bool show = true);
    bool IsWindowVisible() const { return m_isVisible; }

    /// The caption of a window, or the content of a control.
    const CString& GetWindowTextW() const { return m_text; }
    void SetWindowTextW(const CString& text) { m_text = text; }

    /// The window that shall get all mouse events of this thread, wherever the pointer is; null when there is none.
    static CWnd* GetCapture();
    void SetCapture();
    static void ReleaseCapture();

    /// Calls `OnPaint` at once, if the window is shown.
    virtual void RedrawWindow();
    /// The client area as it was last painted; empty before that.
    const CBitmap& GetRaster() const { return m_raster; }

protected:
    /// Paints the client area through a CPaintDC.
    virtual void OnPaint() {}
    /// What the host's window system does with the message in hand, and its result.
    virtual int Default() { return 0; }

private:
    friend class CPaintDC;

    CWnd* m_parent = nullptr;
    std::vector<CWnd*> m_children;
    UINT m_id = 0;
    CRect m_rect; ///< in the parent's client area
    bool m_isWindow = false;
    bool m_isVisible = false;
    CString m_text;
    CBitmap m_raster;
};
