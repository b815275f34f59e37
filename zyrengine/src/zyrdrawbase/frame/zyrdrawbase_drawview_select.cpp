// Selecting, moving and deleting units in the view, and the marks on units that coincide.

#include "zyrdrawbase/frame/zyrdrawbase_drawview.h"

using namespace zyr;

namespace {

constexpr UINT kNoUnit = 0; // draw keys count from 1

UINT UnitAt(const CZyrDrawBase_DrawCtrl& model, CPoint point)
{
    UINT key = kNoUnit;
    return model.Get_SelectDrawUnitKey(point, key) ? key : kNoUnit;
}

CArray<UINT> SelectedKeys(const CZyrDrawBase_DrawCtrl& model)
{
    CArray<UINT> keys;
    model.Get_SelectedKeyList(keys);
    return keys;
}

CArray<UINT> MovableSelectedKeys(const CZyrDrawBase_DrawCtrl& model)
{
    CArray<UINT> keys;
    model.Get_SelectedKeyList(keys, true);
    return keys;
}

} // namespace

void CZyrDrawBase_DrawView::AddSelectedKey(UINT key)
{
    m_DrawCtrl.AddSelectedKey(key);
    RedrawWindow();
}

void CZyrDrawBase_DrawView::AddSelectedKey(const CArray<UINT>& keys)
{
    m_DrawCtrl.AddSelectedKey(keys);
    RedrawWindow();
}

void CZyrDrawBase_DrawView::DelSelectedKey(UINT key)
{
    m_DrawCtrl.DelSelectedKey(key);
    RedrawWindow();
}

void CZyrDrawBase_DrawView::DelSelectedKey(const CArray<UINT>& keys)
{
    m_DrawCtrl.DelSelectedKey(keys);
    RedrawWindow();
}

void CZyrDrawBase_DrawView::RemoveAllSelectedKey()
{
    m_DrawCtrl.RemoveAllSelectedKey();
    RedrawWindow();
}

void CZyrDrawBase_DrawView::Set_SelectedKeyList(const CArray<UINT>& keys, bool redraw)
{
    m_DrawCtrl.Set_SelectedKeyList(keys);
    if (redraw)
        RedrawWindow();
}

void CZyrDrawBase_DrawView::Set_SelectedLinkKeyList(const CArray<UINT>& linkKeys, bool redraw)
{
    m_DrawCtrl.Set_SelectedLinkKeyList(linkKeys);
    if (redraw)
        RedrawWindow();
}

void CZyrDrawBase_DrawView::Before_CurrUnit_Select(CPoint /*point*/)
{
    Curr_RemoveDrawData();
    Select_RemoveDrawData();
    RedrawWindow();
}

void CZyrDrawBase_DrawView::Start_CurrUnit_Select(CPoint point)
{
    const Cursor snapped = SnappedCursor(point);
    const UINT key = m_bSelectEnable ? UnitAt(m_DrawCtrl, snapped.device) : kNoUnit;
    m_bHitUnit = key != kNoUnit;
    m_bHitSelected = m_bHitUnit && IsSelected(key);
    if (m_bHitUnit && !m_bHitSelected) {
        if (!m_bShiftKey)
            m_DrawCtrl.RemoveAllSelectedKey();
        m_DrawCtrl.AddSelectedKey(key);
    }

    m_ptStart = m_bHitUnit ? snapped.device : point;
    m_dFirst = m_bHitUnit ? snapped.model : ToModel(point);
    m_nPhase = 1;
}

void CZyrDrawBase_DrawView::InProgress_CurrUnit_Select(CPoint point)
{
    const Cursor snapped = SnappedCursor(point);
    Curr_RemoveDrawData();
    Select_RemoveDrawData();
    if (m_bHitUnit)
        Make_CurrUnit_SelectMove(m_ptStart, snapped.device);
    else
        Make_SelectRectGroup(m_ptStart, point);
    Curr_ConvertDrawData(false);
    RedrawWindow();
}

void CZyrDrawBase_DrawView::Complete_CurrUnit_Select(CPoint point)
{
    // Without a press of its own, as after a change of mode, a release would go on from some earlier click.
    if (m_nPhase != 0)
        EndSelectGesture(point);
    m_nPhase = 0;
    Curr_RemoveDrawData();
    Select_RemoveDrawData();
    RedrawWindow();
}

void CZyrDrawBase_DrawView::EndSelectGesture(CPoint point)
{
    const Cursor snapped = SnappedCursor(point);
    if (!m_bHitUnit)
        SelectInRubberBand(point);
    else if (m_bShiftKey && snapped.model == m_dFirst)
        ToggleClickedUnit(snapped.device);
    else
        MoveSelection(snapped.model - m_dFirst);
}

void CZyrDrawBase_DrawView::SelectInRubberBand(CPoint corner)
{
    CArray<UINT> keys;
    m_DrawCtrl.Get_IncludeKeyList(m_ptStart, corner, keys, true);
    if (m_bShiftKey)
        m_DrawCtrl.ReSelectedKey(keys);
    else
        m_DrawCtrl.Set_SelectedKeyList(keys);
    Notify(NoticeSelected);
}

// A unit that was not selected has been added by the press. One that was had to wait, in case the press began a drag.
void CZyrDrawBase_DrawView::ToggleClickedUnit(CPoint point)
{
    const UINT key = UnitAt(m_DrawCtrl, point);
    if (key == kNoUnit)
        return;
    if (m_bHitSelected)
        m_DrawCtrl.ReSelectedKey(key);
    Notify(NoticeSelected);
}

void CZyrDrawBase_DrawView::MoveSelection(const T_ZYR_POINT& shift)
{
    m_DrawCtrl.MoveDrawUnitR(MovableSelectedKeys(m_DrawCtrl), shift.x, shift.y);
    OverlapChecking();
    Notify(NoticeMoved, shift);
}

void CZyrDrawBase_DrawView::CancelSelection()
{
    if (SelectedKeys(m_DrawCtrl).IsEmpty())
        return;
    Notify(NoticeDeselecting);
    RemoveAllSelectedKey();
}

void CZyrDrawBase_DrawView::DeleteSelection()
{
    if (SelectedKeys(m_DrawCtrl).IsEmpty())
        return;
    Notify(NoticeDeleting);
    // Read afresh: the host cancels or narrows the deletion by changing the selection.
    if (const CArray<UINT> keys = SelectedKeys(m_DrawCtrl); !keys.IsEmpty()) {
        m_DrawCtrl.DelDrawUnit(keys);
        RemoveAllSelectedKey();
    }
}

void CZyrDrawBase_DrawView::Make_CurrUnit_SelectMove(CPoint from, CPoint to)
{
    const CArray<UINT> keys = MovableSelectedKeys(m_DrawCtrl);
    if (keys.IsEmpty() || from == to)
        return;

    m_CurrUnit = PreviewUnits();
    const auto copy = [this]<class Unit>(const Unit& unit) {
        if constexpr (Unit::kKind != UnitKind::Chart) {
            std::get<Unit>(m_CurrUnit).m_paper.items.Append(unit.m_paper.items);
            std::get<Unit>(m_CurrUnit).m_real.items.Append(unit.m_real.items);
        }
    };
    for (const UINT key : keys) {
        if (const CZyrDrawClass_Base* unit = m_DrawCtrl.Get_DrawClass(key))
            VisitEntity(*unit, copy);
    }

    const double shift[] = {static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y};
    std::apply([&](auto&... units) { (units.Move(true, shift, &m_DrawCtrl.m_paperFormat), ...); }, m_CurrUnit);
}

void CZyrDrawBase_DrawView::Make_SelectRectGroup(CPoint corner, CPoint opposite)
{
    m_SelectGroup = {{corner.x, corner.y, opposite.x, opposite.y}};
}

void CZyrDrawBase_DrawView::Select_Draw()
{
    m_DrawCtrl.DrawUnit(m_SelectFormat, m_SelectGroup);
}

void CZyrDrawBase_DrawView::Select_RemoveDrawData()
{
    m_SelectGroup.Init();
}

void CZyrDrawBase_DrawView::OverlapChecking()
{
    if (m_nOverlapMode == kOverlapsChecked)
        m_DrawCtrl.OverlapChecking_Object(OverlapNear, m_OverlapGroup, m_OverlapFormat);
}

void CZyrDrawBase_DrawView::Overlap_Draw()
{
    if (m_nOverlapMode != 0)
        m_DrawCtrl.DrawUnit(m_OverlapFormat, m_OverlapGroup);
}

void CZyrDrawBase_DrawView::Overlap_RemoveDrawData()
{
    m_OverlapGroup.Init();
}

void CZyrDrawBase_DrawView::Clear_OverlapUnit()
{
    Overlap_RemoveDrawData();
}
