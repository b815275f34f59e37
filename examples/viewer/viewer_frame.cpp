// The viewer's main window: the view, and below it a bar with the mode, the coordinates and the help.

#include "viewer_frame.h"

#include "window/paintdc.h"

namespace {

// Keeps a drawing view at the top of one window and a text bar beneath it. Input goes straight to
// the view, while a new size runs the layout again. The view is handed two text controls, and
// painting copies the view's raster first and then writes their text into the bar.
constexpr UINT kPlaceholderId = 1;
constexpr int kBarHeight = 48;
constexpr int kLineHeight = 20;
constexpr int kTextHeight = 15;
constexpr CSize kPadding(10, 6);
constexpr int kHelpLeft = 230;
constexpr COLORREF kBarColor = RGB(45, 52, 64);
constexpr COLORREF kHelpColor = RGB(185, 195, 210);

} // namespace

ViewerFrame::ViewerFrame(const CZyrDrawBase_DrawCtrl& drawing, CSize size) : m_view(drawing)
{
    Create({});
    m_placeholder.Create({}, this, kPlaceholderId);
    m_view.Set_WndModeText(&m_modeText);
    m_view.Set_WndCoordText(&m_coordText);
    m_view.Set_Mode(zyr::ModeView);
    LayOut(size);
    ShowWindow();
}

void ViewerFrame::LayOut(CSize size)
{
    SetWindowPos({CPoint(), size});
    m_placeholder.SetWindowPos({0, 0, size.cx, size.cy - kBarHeight});
    // The placeholder gets its new size before its id is handed to the view, and the fit comes
    // after that set-up.
    m_view.On_InitDialog(this, kPlaceholderId);
    m_view.Set_Fit();
}

void ViewerFrame::Handle(const Event& event)
{
    // X reports a size even when the window has only moved, so an unchanged size is skipped;
    // laying out again would replace the user's zoom with Set_Fit.
    if (event.kind != Event::Kind::Resize)
        m_view.Forward(event); // the view lies in the upper left corner, so the points are its own as well
    else if (event.size != GetClientRect().Size())
        LayOut(event.size);
}

void ViewerFrame::OnPaint()
{
    CPaintDC dc(this);
    const CRect view = m_view.GetClientRect();
    CDC picture;
    picture.CreateCompatibleDC(&dc);
    picture.SelectObject(m_view.GetRaster());
    dc.BitBlt(0, 0, view.Width(), view.Height(), &picture, 0, 0);

    dc.SelectObject(CBrush(kBarColor));
    dc.PatBlt(0, view.bottom, view.Width(), kBarHeight);
    dc.SelectObject(CFont({.lfHeight = kTextHeight, .lfFaceName = L"Arial"}));
    dc.SetBkMode(TRANSPARENT);
    const int top = view.bottom + kPadding.cy;
    dc.SetTextColor(zyr::kWhite);
    dc.TextOutW(kPadding.cx, top, L' ' + m_modeText.GetWindowTextW());
    dc.TextOutW(kPadding.cx, top + kLineHeight, m_coordText.GetWindowTextW());
    dc.SetTextColor(kHelpColor);
    dc.TextOutW(kHelpLeft, top, SampleView::kModeHelp);
    dc.TextOutW(kHelpLeft, top + kLineHeight, SampleView::kSettingHelp);
}
