// Texts by key that the host may change at any time.
#pragma once

#include "framework/cstring.h"
#include "framework/map.h"

#include <mutex>

namespace zyr {

/// Safe to use from several threads.
class TextStore {
public:
    /// An empty text removes the key.
    void Set(const CString& key, const CString& text)
    {
        const std::lock_guard lock(m_mutex);
        if (text.IsEmpty())
            m_texts.RemoveKey(key);
        else
            m_texts.SetAt(key, text);
    }

    /// Empty for a missing key.
    CString Get(const CString& key) const
    {
        const std::lock_guard lock(m_mutex);
        const CString* text = m_texts.Find(key);
        return text ? *text : CString();
    }

private:
    mutable std::mutex m_mutex;
    CMap<CString, CString> m_texts;
};

} // namespace zyr
