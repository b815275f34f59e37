// Little-endian binary data, built field by field.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zyr::office {

// Builds a byte string by appending integers with their lowest byte first, runs of zeros and raw
// data. Each appending call returns the object, so that a record can be written as one chain.
class Bytes {
public:
    Bytes& U8(std::uint64_t value) { return Append(value, 1); }
    Bytes& U16(std::uint64_t value) { return Append(value, 2); }
    Bytes& U32(std::uint64_t value) { return Append(value, 4); }

    Bytes& Zeros(std::size_t count)
    {
        m_data.append(count, '\0');
        return *this;
    }

    Bytes& Raw(std::string_view data)
    {
        m_data += data;
        return *this;
    }

    Bytes& Utf16(std::u16string_view units)
    {
        for (const char16_t unit : units)
            U16(unit);
        return *this;
    }

    std::size_t Size() const { return m_data.size(); }
    // The view points into this object and is void after the next append or the object's end.
    operator std::string_view() const { return m_data; }

private:
    Bytes& Append(std::uint64_t value, int size)
    {
        // Higher bytes are dropped: U16(0x12345) appends 45 23.
        for (int i = 0; i < size; ++i)
            m_data += static_cast<char>(value >> 8 * i);
        return *this;
    }

    std::string m_data;
};

} // namespace zyr::office
