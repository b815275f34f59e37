// A growable array with int indices.
#pragma once

#include "framework/cstring.h"
#include "framework/exception.h"

#include <deque>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

/// An index out of range throws CInvalidArgException. Copies are deep. Works with range-for and the standard
/// algorithms, and converts to std::span (unless T is bool).
template <class T>
class CArray {
    // std::vector<bool> would hand out proxies in place of references.
    using Storage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

public:
    using value_type = T;
    using iterator = typename Storage::iterator;
    using const_iterator = typename Storage::const_iterator;

    CArray() = default;
    CArray(std::initializer_list<T> items) : m_items(items) {}
    template <std::input_iterator Iterator>
    CArray(Iterator first, Iterator last) : m_items(first, last)
    {
    }

    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }
    bool IsValidIndex(int index) const { return index >= 0 && index < GetSize(); }

    T& operator[](int index) { return m_items[Checked(index)]; }
    const T& operator[](int index) const { return m_items[Checked(index)]; }
    T& GetAt(int index) { return (*this)[index]; }
    const T& GetAt(int index) const { return (*this)[index]; }
    T& GetLast() { return (*this)[GetUpperBound()]; }
    const T& GetLast() const { return (*this)[GetUpperBound()]; }
    T* GetData() { return m_items.data(); }
    const T* GetData() const { return m_items.data(); }
    void SetAt(int index, T item) { (*this)[index] = std::move(item); }

    /// New elements are value-initialised.
    void SetSize(int size)
    {
        if (size < 0)
            zyr::ThrowBadIndex(size, GetSize());
        m_items.resize(static_cast<std::size_t>(size));
    }

    void Reserve(int capacity) { m_items.reserve(static_cast<std::size_t>(capacity > 0 ? capacity : 0)); }

    /// Gives the index of the new element.
    int Add(T item)
    {
        m_items.push_back(std::move(item));
        return GetUpperBound();
    }

    /// Gives the index of the first new element. An array may be appended to itself.
    int Append(const CArray& other)
    {
        const int first = GetSize();
        for (int i = 0, count = other.GetSize(); i < count; ++i)
            m_items.push_back(other[i]);
        return first;
    }

    /// SetAtGrow and InsertAt first fill the array up to an index beyond its end.
    void SetAtGrow(int index, T item)
    {
        if (index >= GetSize())
            m_items.resize(static_cast<std::size_t>(index) + 1);
        SetAt(index, std::move(item));
    }

    void InsertAt(int index, T item)
    {
        if (index < 0 || index > GetSize())
            SetSize(index);
        m_items.insert(begin() + index, std::move(item));
    }

    void RemoveAt(int index, int count = 1)
    {
        if (index < 0 || count < 0 || count > GetSize() - index)
            zyr::ThrowBadIndex(index, GetSize());
        m_items.erase(begin() + index, begin() + index + count);
    }

    void RemoveAll() { m_items.clear(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }

    bool operator==(const CArray& other) const { return m_items == other.m_items; }

private:
    std::size_t Checked(int index) const
    {
        if (!IsValidIndex(index))
            zyr::ThrowBadIndex(index, GetSize());
        return static_cast<std::size_t>(index);
    }

    Storage m_items;
};

using CStringArray = CArray<CString>;
