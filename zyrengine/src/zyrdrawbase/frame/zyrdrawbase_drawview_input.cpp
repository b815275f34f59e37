// Turns mouse and key events into the view's navigation, its phases of editing, or notices to the host.

#include "zyrdrawbase/frame/zyrdrawbase_drawview.h"

#include <utility>

using namespace zyr;

namespace {

/// Raises the view's busy flag until the end of the scope. Scopes nest when the host calls back from a notice.
class Busy {
public:
    explicit Busy(bool& flag) : m_flag(flag), m_wasRaised(std::exchange(flag, true)) {}
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    ~Busy() { m_flag = m_wasRaised; }

private:
    bool& m_flag;
    bool m_wasRaised;
};

bool IsShift(UINT key)
{
    return key == VK_SHIFT || key == VK_LSHIFT || key == VK_RSHIFT;
}

bool IsDrawingMode(int mode)
{
    return mode == ModePoint || mode == ModeLine || mode == ModeCircle || mode == ModeArc || mode == ModeArcByEnds ||
           mode == ModePolyline;
}

} // namespace

void CZyrDrawBase_DrawView::PressButton(bool& button)
{
    m_bLButton = m_bMButton = m_bRButton = false;
    button = true;
    m_dragMode = ModeNone;
    SetCapture();
}

void CZyrDrawBase_DrawView::ReleaseButton(bool& button)
{
    Default();
    ReleaseCapture();
    button = false;
}

void CZyrDrawBase_DrawView::BeginDrag(CPoint point)
{
    m_ptSaveOrg = PaperOrigin();
    m_dSaveScaleX = m_DrawCtrl.m_paperFormat.scaleX;
    m_dSaveScaleY = m_DrawCtrl.m_paperFormat.scaleY;
    m_ptStart = point;
    m_dragMode = m_nMode;
}

void CZyrDrawBase_DrawView::On_LButtonDown(UINT /*nFlags*/, CPoint point)
{
    const Busy busy(m_bMsgBusy);
    PressButton(m_bLButton);
    DispatchLeftPress(point);
    Default();
}

void CZyrDrawBase_DrawView::DispatchLeftPress(CPoint point)
{
    const bool isFirst = m_nPhase == 0;
    const bool isSecond = m_nPhase == 1;
    switch (m_nMode) {
    case ModeView:
        return BeginDrag(point);
    case ModeSelect:
        return Start_CurrUnit_Select(point);
    case ModePoint:
        return Complete_CurrUnit_Point(point);
    case ModeLine:
        return isFirst ? Start_CurrUnit_Line(point) : Complete_CurrUnit_Line(point);
    case ModeCircle:
        return isFirst ? Start_CurrUnit_Circle(point) : Complete_CurrUnit_Circle(point);
    case ModeArc:
        if (isFirst)
            return Start_CurrUnit_Arc(point);
        return isSecond ? Pass_CurrUnit_Arc(point) : Complete_CurrUnit_Arc(point);
    case ModeArcByEnds:
        if (isFirst)
            return Start_CurrUnit_Arc_B(point);
        return isSecond ? Pass_CurrUnit_Arc_B(point) : Complete_CurrUnit_Arc_B(point);
    case ModePolyline:
        return isFirst ? Start_CurrUnit_Polyline(point) : Pass_CurrUnit_Polyline(point);
    default:
        return Notify(NoticeLeftDown);
    }
}

void CZyrDrawBase_DrawView::On_LButtonUp(UINT /*nFlags*/, CPoint point)
{
    const Busy busy(m_bMsgBusy);
    if (m_nMode == ModeSelect)
        Complete_CurrUnit_Select(point);
    else
        Notify(NoticeLeftUp);
    ReleaseButton(m_bLButton);
}

void CZyrDrawBase_DrawView::On_LButtonDblClk(UINT /*nFlags*/, CPoint point)
{
    const Busy busy(m_bMsgBusy);
    if (m_nMode == ModePolyline)
        Complete_CurrUnit_Polyline(point, false);
    else
        Notify(NoticeLeftDoubleClick);
    Default();
}

void CZyrDrawBase_DrawView::On_MButtonDown(UINT /*nFlags*/, CPoint point)
{
    const Busy busy(m_bMsgBusy);
    PressButton(m_bMButton);
    if (m_nMode == ModeSelect)
        BeginDrag(point);
    else
        Notify(NoticeMiddleDown);
    Default();
}

void CZyrDrawBase_DrawView::On_MButtonUp(UINT /*nFlags*/, CPoint /*point*/)
{
    const Busy busy(m_bMsgBusy);
    Notify(NoticeMiddleUp);
    ReleaseButton(m_bMButton);
}

void CZyrDrawBase_DrawView::On_MButtonDblClk(UINT /*nFlags*/, CPoint /*point*/)
{
    const Busy busy(m_bMsgBusy);
    Notify(NoticeMiddleDoubleClick);
    Default();
}

void CZyrDrawBase_DrawView::On_RButtonDown(UINT /*nFlags*/, CPoint point)
{
    const Busy busy(m_bMsgBusy);
    PressButton(m_bRButton);
    if (m_nMode == ModeView)
        BeginDrag(point);
    else
        Notify(NoticeRightDown);
    Default();
}

void CZyrDrawBase_DrawView::On_RButtonUp(UINT /*nFlags*/, CPoint /*point*/)
{
    const Busy busy(m_bMsgBusy);
    Notify(NoticeRightUp);
    ReleaseButton(m_bRButton);
}

void CZyrDrawBase_DrawView::On_RButtonDblClk(UINT /*nFlags*/, CPoint /*point*/)
{
    const Busy busy(m_bMsgBusy);
    Notify(NoticeRightDoubleClick);
    Default();
}

void CZyrDrawBase_DrawView::On_MouseMove(UINT /*nFlags*/, CPoint point)
{
    const Busy busy(m_bMsgBusy);
    DispatchMove(point);
    Display_CoordText(point);
    Default();
}

void CZyrDrawBase_DrawView::DispatchMove(CPoint point)
{
    if (m_nMode == ModeView) {
        if (m_bLButton && IsDragBegun())
            Move_Pan(point);
        else if (m_bRButton && IsDragBegun())
            Move_Zoom(point);
    } else if (m_nMode == ModeSelect) {
        DispatchSelectMove(point);
    } else if (!IsDrawingMode(m_nMode)) {
        Notify(NoticeMouseMove);
    } else if (!m_bLButton) {
        DispatchDrawingMove(point);
    }
}

void CZyrDrawBase_DrawView::DispatchSelectMove(CPoint point)
{
    if (m_bLButton) {
        m_nPhase == 0 ? Before_CurrUnit_Select(point) : InProgress_CurrUnit_Select(point);
    } else if (m_bMButton) {
        if (IsDragBegun())
            Move_Pan(point);
    } else if (!m_bRButton) {
        SnappedCursor(point); // for its snap box
        RedrawWindow();
    }
}

void CZyrDrawBase_DrawView::DispatchDrawingMove(CPoint point)
{
    const bool isBefore = m_nPhase == 0;
    switch (m_nMode) {
    case ModeLine:
        return isBefore ? Before_CurrUnit_Line(point) : InProgress_CurrUnit_Line(point);
    case ModeCircle:
        return isBefore ? Before_CurrUnit_Circle(point) : InProgress_CurrUnit_Circle(point);
    case ModeArc:
        return isBefore ? Before_CurrUnit_Arc(point) : InProgress_CurrUnit_Arc(point);
    case ModeArcByEnds:
        return isBefore ? Before_CurrUnit_Arc_B(point) : InProgress_CurrUnit_Arc_B(point);
    case ModePolyline:
        return isBefore ? Before_CurrUnit_Polyline(point) : InProgress_CurrUnit_Polyline(point);
    default:
        if (isBefore)
            Before_CurrUnit_Point(point);
    }
}

bool CZyrDrawBase_DrawView::On_MouseWheel(UINT /*nFlags*/, short zDelta, CPoint point)
{
    const Busy busy(m_bMsgBusy);
    if (zDelta > 0)
        Zoom_In(point);
    else
        Zoom_Out(point);
    return Default() != 0;
}

void CZyrDrawBase_DrawView::On_KeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    const Busy busy(m_bMsgBusy);
    KeyDown(nChar);
    Default();
}

void CZyrDrawBase_DrawView::On_KeyUp(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    const Busy busy(m_bMsgBusy);
    Default();
    KeyUp(nChar);
}

void CZyrDrawBase_DrawView::KeyDown(UINT nChar)
{
    const Busy busy(m_bMsgBusy);
    if (IsShift(nChar))
        m_bShiftKey = true;
    else if (nChar == VK_CONTROL)
        m_bCtrlKey = true;
    else if (nChar != VK_ESCAPE)
        Notify(NoticeKeyDown);
    else if (m_nMode == ModePolyline)
        Complete_CurrUnit_Polyline({}, false);
}

void CZyrDrawBase_DrawView::KeyUp(UINT nChar)
{
    const Busy busy(m_bMsgBusy);
    if (IsShift(nChar))
        m_bShiftKey = false;
    else if (nChar == VK_CONTROL)
        m_bCtrlKey = false;
    else if (nChar != VK_ESCAPE && nChar != VK_DELETE)
        Notify(NoticeKeyUp);
    else if (m_nMode == ModeSelect)
        nChar == VK_ESCAPE ? CancelSelection() : DeleteSelection();
}
