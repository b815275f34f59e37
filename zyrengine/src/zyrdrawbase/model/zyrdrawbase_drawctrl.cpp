// The drawing model's store of units: keys, deleting, emptying and copying.

#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

#include "window/wnd.h"
#include "zyrdrawbase/model/zyrdrawclass_base.h"

#include <algorithm>

// Owns the units in m_units, each beside the key that callers use for it. Keys are handed out in
// rising order, so the list stays sorted by appending alone and Get_DrawClass can find a unit by
// binary search. Selected and hidden units are held as separate sets of keys, which deleting,
// emptying and copying must keep in step with the list.
CZyrDrawBase_DrawCtrl::CZyrDrawBase_DrawCtrl() = default;

// Defaulted in this source file, where CZyrDrawClass_Base is complete, as destroying the owned
// units requires.
CZyrDrawBase_DrawCtrl::~CZyrDrawBase_DrawCtrl() = default;

UINT CZyrDrawBase_DrawCtrl::StoreUnit(std::unique_ptr<CZyrDrawClass_Base> unit)
{
    // The key is counted up before the check, so reaching kKeyLimit already means refusal and the
    // highest key given out is kKeyLimit - 1. A refused unit is destroyed with the parameter, and
    // the caller gets 0.
    if (m_lastKey < kKeyLimit)
        ++m_lastKey;
    if (!ChkMaxDrawUnit())
        return 0;
    m_units.push_back({m_lastKey, std::move(unit)});
    return m_lastKey;
}

bool CZyrDrawBase_DrawCtrl::ChkMaxDrawUnit() const
{
    if (m_lastKey < kKeyLimit)
        return true;
    MessageOut(L"The allowed maximum number of additional Unit already reached!");
    return false;
}

void CZyrDrawBase_DrawCtrl::MessageOut(const CString& text) const
{
    if (m_statusWindow)
        m_statusWindow->SetWindowTextW(text);
}

CZyrDrawClass_Base* CZyrDrawBase_DrawCtrl::Get_DrawClass(UINT key)
{
    return const_cast<CZyrDrawClass_Base*>(std::as_const(*this).Get_DrawClass(key));
}

const CZyrDrawClass_Base* CZyrDrawBase_DrawCtrl::Get_DrawClass(UINT key) const
{
    const auto entry = FirstUnitFrom(key);
    // The search gives the first key that is not smaller, which after a deletion may be another
    // unit's: with keys 1, 2 and 5, asking for 3 lands on 5, so the key must be compared.
    return entry != m_units.end() && entry->key == key ? entry->unit.get() : nullptr;
}

auto CZyrDrawBase_DrawCtrl::FirstUnitFrom(UINT key) const -> std::vector<StoredUnit>::const_iterator
{
    return std::ranges::lower_bound(m_units, key, {}, &StoredUnit::key);
}

UINT CZyrDrawBase_DrawCtrl::Get_FinalEntityNum() const
{
    // This is the last key counted, not the number of units; deleting units does not lower it.
    return m_lastKey;
}

bool CZyrDrawBase_DrawCtrl::ModifyDrawFormat(UINT key, int formatKey)
{
    CZyrDrawClass_Base* unit = Get_DrawClass(key);
    // Only the key changes. Chart records and hatching are made with the format during conversion,
    // so they follow at the next conversion to paper.
    if (unit)
        unit->m_nFormatKey = formatKey;
    return unit != nullptr;
}

bool CZyrDrawBase_DrawCtrl::ModifyLinkKey(UINT key, int linkKey)
{
    CZyrDrawClass_Base* unit = Get_DrawClass(key);
    if (unit)
        unit->m_nLinkKey = linkKey;
    return unit != nullptr;
}

void CZyrDrawBase_DrawCtrl::DelDrawUnit(UINT key)
{
    m_selectedKeys.erase(key);
    m_hiddenKeys.erase(key);
    if (Get_DrawClass(key))
        m_units.erase(FirstUnitFrom(key));
}

void CZyrDrawBase_DrawCtrl::DelDrawUnit(const CArray<UINT>& keys)
{
    // The set absorbs duplicate keys and lets all units go in a single pass, instead of shifting
    // the list once for each key.
    const std::set<UINT> doomed(keys.begin(), keys.end());
    const auto isDoomed = [&doomed](UINT key) { return doomed.contains(key); };
    std::erase_if(m_selectedKeys, isDoomed);
    std::erase_if(m_hiddenKeys, isDoomed);
    std::erase_if(m_units, [&isDoomed](const StoredUnit& entry) { return isDoomed(entry.key); });
}

void CZyrDrawBase_DrawCtrl::RemoveDrawData(bool formats, bool units, bool paper)
{
    if (paper)
        m_paperFormat.Init();
    if (formats) {
        m_drawFormats.RemoveAll();
        m_textFormats.RemoveAll();
        m_dimensionFormats.RemoveAll();
        m_chartFormats.RemoveAll();
        m_selectionDrawFormat.Init();
        m_selectionTextFormat.Init();
        m_selectionDimensionFormat.Init();
        m_selectionChartFormat.Init();
    }
    if (units) {
        m_selectedKeys.clear();
        m_hiddenKeys.clear();
        m_units.clear();
        m_units.shrink_to_fit(); // holding on to it leaves the heap scattered, which halves the next drawing's speed
        // Numbering starts again, so a key kept from before may later name a different unit.
        m_lastKey = 0;
    }
}

void CZyrDrawBase_DrawCtrl::Copy(const CZyrDrawBase_DrawCtrl* source)
{
    // Copying onto itself would clear the units before they could be cloned.
    if (!source || source == this)
        return;

    m_dc = source->m_dc;
    m_statusWindow = source->m_statusWindow;
    m_paperFormat = source->m_paperFormat;
    m_selectionMode = source->m_selectionMode;
    m_hideMode = source->m_hideMode;
    m_selectDistance = source->m_selectDistance;

    m_drawFormats = source->m_drawFormats;
    m_textFormats = source->m_textFormats;
    m_dimensionFormats = source->m_dimensionFormats;
    m_chartFormats = source->m_chartFormats;
    m_selectionDrawFormat = source->m_selectionDrawFormat;
    m_selectionTextFormat = source->m_selectionTextFormat;
    m_selectionDimensionFormat = source->m_selectionDimensionFormat;
    m_selectionChartFormat = source->m_selectionChartFormat;

    m_units.clear();
    m_lastKey = source->m_lastKey;
    // Cloning in order with the same keys keeps the list sorted and the copied key sets valid.
    for (const auto& [key, unit] : source->m_units)
        m_units.push_back({key, unit->Clone()});
    m_selectedKeys = source->m_selectedKeys;
    m_hiddenKeys = source->m_hiddenKeys;
}
