// A map that is walked in the order of its keys.
#pragma once

#include <initializer_list>
#include <map>
#include <utility>

/// References to values stay valid until their entry is removed. Range-for gives (key, value) pairs.
template <class Key, class Value>
class CMap {
    using Storage = std::map<Key, Value>;

public:
    using value_type = typename Storage::value_type;
    using iterator = typename Storage::iterator;
    using const_iterator = typename Storage::const_iterator;

    CMap() = default;
    CMap(std::initializer_list<value_type> entries) : m_entries(entries) {}

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }

    /// Creates a default entry for a new key.
    Value& operator[](const Key& key) { return m_entries[key]; }
    void SetAt(const Key& key, Value value) { m_entries.insert_or_assign(key, std::move(value)); }

    /// The value of a key without a copy, or null.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const
    {
        const auto entry = m_entries.find(key);
        return entry == m_entries.end() ? nullptr : &entry->second;
    }

    /// Leaves `value` alone when the key is missing.
    bool Lookup(const Key& key, Value& value) const
    {
        const Value* found = Find(key);
        if (found)
            value = *found;
        return found != nullptr;
    }

    bool RemoveKey(const Key& key) { return m_entries.erase(key) != 0; }
    void RemoveAll() { m_entries.clear(); }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

private:
    Storage m_entries;
};
