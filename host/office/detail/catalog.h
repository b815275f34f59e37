// Numbers distinct values in the order in which they first appear.

#pragma once

#include <map>
#include <vector>

namespace zyr::office {

template <class T>
class Catalog {
public:
    /// The number of the value, counted from 0.
    int Add(const T& value)
    {
        const auto [entry, isNew] = m_numbers.try_emplace(value, Size());
        if (isNew)
            m_values.push_back(value);
        return entry->second;
    }

    int NumberOf(const T& value) const { return m_numbers.at(value); }
    int Size() const { return static_cast<int>(m_values.size()); }
    const T& operator[](int number) const { return m_values[number]; }
    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

private:
    std::map<T, int> m_numbers;
    std::vector<T> m_values;
};

} // namespace zyr::office
