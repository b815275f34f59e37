// The model's selected and hidden keys, and what an interactive view asks of it: picking, windows and snapping.

#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

#include "zyrdrawbase/model/zyrdrawclass_base.h"

#include <algorithm>

namespace {

using KeySet = std::set<UINT>;

int ListKeys(const KeySet& keys, CArray<UINT>& list)
{
    list = CArray<UINT>(keys.begin(), keys.end());
    return list.GetSize();
}

void EraseKeys(KeySet& set, const CArray<UINT>& keys)
{
    for (const UINT key : keys)
        set.erase(key);
}

UINT LinkKeyOf(const CZyrDrawClass_Base& unit)
{
    return static_cast<UINT>(unit.m_nLinkKey);
}

} // namespace

void CZyrDrawBase_DrawCtrl::AddSelectedKey(const CArray<UINT>& keys)
{
    m_selectedKeys.insert(keys.begin(), keys.end());
}

void CZyrDrawBase_DrawCtrl::DelSelectedKey(const CArray<UINT>& keys)
{
    EraseKeys(m_selectedKeys, keys);
}

void CZyrDrawBase_DrawCtrl::ReSelectedKey(UINT key)
{
    if (m_selectedKeys.erase(key) == 0)
        m_selectedKeys.insert(key);
}

void CZyrDrawBase_DrawCtrl::ReSelectedKey(const CArray<UINT>& keys)
{
    for (const UINT key : keys)
        ReSelectedKey(key);
}

void CZyrDrawBase_DrawCtrl::Set_SelectedKeyList(const CArray<UINT>& keys)
{
    m_selectedKeys = KeySet(keys.begin(), keys.end());
}

int CZyrDrawBase_DrawCtrl::Get_SelectedKeyList(CArray<UINT>& keys, bool onlyMovable) const
{
    keys.RemoveAll();
    for (const UINT key : m_selectedKeys) {
        const CZyrDrawClass_Base* unit = Get_DrawClass(key);
        if (!onlyMovable || !unit || unit->m_nUserValue == CZyrDrawClass_Base::kMovable)
            keys.Add(key);
    }
    return keys.GetSize();
}

void CZyrDrawBase_DrawCtrl::Set_SelectedLinkKeyList(const CArray<UINT>& linkKeys)
{
    m_selectedKeys = SelectableKeysOf(linkKeys);
}

int CZyrDrawBase_DrawCtrl::Get_SelectedLinkKeyList(CArray<UINT>& linkKeys, bool onlyMovable) const
{
    CArray<UINT> keys;
    Get_SelectedKeyList(keys, onlyMovable);
    return ListKeys(LinkKeysOf(keys), linkKeys);
}

void CZyrDrawBase_DrawCtrl::AddHideKey(const CArray<UINT>& keys)
{
    m_hiddenKeys.insert(keys.begin(), keys.end());
}

void CZyrDrawBase_DrawCtrl::DelHideKey(const CArray<UINT>& keys)
{
    EraseKeys(m_hiddenKeys, keys);
}

void CZyrDrawBase_DrawCtrl::Set_HideKeyList(const CArray<UINT>& keys)
{
    m_hiddenKeys = KeySet(keys.begin(), keys.end());
}

int CZyrDrawBase_DrawCtrl::Get_HideKeyList(CArray<UINT>& keys) const
{
    return ListKeys(m_hiddenKeys, keys);
}

void CZyrDrawBase_DrawCtrl::Set_HideLinkKeyList(const CArray<UINT>& linkKeys)
{
    m_hiddenKeys = SelectableKeysOf(linkKeys);
}

int CZyrDrawBase_DrawCtrl::Get_HideLinkKeyList(CArray<UINT>& linkKeys) const
{
    CArray<UINT> keys;
    Get_HideKeyList(keys);
    return ListKeys(LinkKeysOf(keys), linkKeys);
}

KeySet CZyrDrawBase_DrawCtrl::SelectableKeysOf(const CArray<UINT>& linkKeys) const
{
    const KeySet wanted(linkKeys.begin(), linkKeys.end());
    KeySet keys;
    for (const auto& [key, unit] : m_units) {
        if (unit->m_bSelectable && unit->m_nLinkKey != 0 && wanted.contains(LinkKeyOf(*unit)))
            keys.insert(key);
    }
    return keys;
}

KeySet CZyrDrawBase_DrawCtrl::LinkKeysOf(const CArray<UINT>& keys) const
{
    KeySet linkKeys;
    for (const UINT key : keys) {
        if (UINT linkKey = 0; Find_LinkKeyFromDrawKey(key, linkKey))
            linkKeys.insert(linkKey);
    }
    return linkKeys;
}

bool CZyrDrawBase_DrawCtrl::Find_DrawKeyFromLinkKey(UINT linkKey, CArray<UINT>& keys) const
{
    keys.RemoveAll();
    for (const auto& [key, unit] : m_units) {
        if (LinkKeyOf(*unit) == linkKey)
            keys.Add(key);
    }
    return !keys.IsEmpty();
}

bool CZyrDrawBase_DrawCtrl::Find_LinkKeyFromDrawKey(UINT key, UINT& linkKey) const
{
    const CZyrDrawClass_Base* unit = Get_DrawClass(key);
    if (unit)
        linkKey = LinkKeyOf(*unit);
    return unit != nullptr;
}

UINT CZyrDrawBase_DrawCtrl::Get_SnapDis()
{
    return CZyrDrawClass_Base::GetSnapDis();
}

void CZyrDrawBase_DrawCtrl::Set_SnapDis(UINT distance)
{
    CZyrDrawClass_Base::SetSnapDis(distance);
}

bool CZyrDrawBase_DrawCtrl::Get_SelectDrawUnitKey(CPoint point, UINT& key) const
{
    const auto topmost = std::find_if(m_units.rbegin(), m_units.rend(),
                                      [&](const StoredUnit& entry) { return IsPicked(*entry.unit, point); });
    if (topmost == m_units.rend())
        return false;
    key = topmost->key;
    return true;
}

bool CZyrDrawBase_DrawCtrl::IsPicked(const CZyrDrawClass_Base& unit, CPoint point) const
{
    int tolerance = std::max(zyr::Saturate(m_selectDistance), 1);
    bool inside = false;
    switch (unit.GetFormatType()) {
    case zyr::FormatType::Draw:
        if (const T_ZYR_DRAW_FORMAT* format = m_drawFormats.Find(unit.m_nFormatKey)) {
            inside = format->isFill;
            tolerance = zyr::SaturatingAdd(tolerance, format->lineWidth / 2);
        }
        break;
    case zyr::FormatType::Text:
        if (const T_ZYR_TEXT_FORMAT* format = m_textFormats.Find(unit.m_nFormatKey))
            inside = format->isOpaque;
        break;
    case zyr::FormatType::Dimension:
        break;
    case zyr::FormatType::Chart:
        inside = true;
        break;
    }
    return unit.IsSelectCheck(point, inside, tolerance);
}

int CZyrDrawBase_DrawCtrl::Get_IncludeKeyList(CPoint corner1, CPoint corner2, CArray<UINT>& keys,
                                              bool onlySelectable) const
{
    keys.RemoveAll();
    if (corner1 == CPoint() && corner2 == CPoint())
        return 0;

    CRect rect(corner1, corner2);
    rect.NormalizeRect();
    const int window[] = {rect.left, rect.top, rect.right, rect.bottom};
    for (const auto& [key, unit] : m_units) {
        if ((unit->m_bSelectable || !onlySelectable) && unit->GetBoundaryInclude(window, false) == zyr::BoxInside)
            keys.Add(key);
    }
    return keys.GetSize();
}

bool CZyrDrawBase_DrawCtrl::Get_OpjectSnapPoint(CPoint point, CPoint& snapPoint, T_ZYR_POINT& snapPointR) const
{
    return std::any_of(m_units.rbegin(), m_units.rend(),
                       [&](const auto& entry) { return entry.unit->IsSnapCheck(point, snapPoint, snapPointR); });
}
