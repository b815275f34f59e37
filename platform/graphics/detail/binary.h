// Little-endian fields and whole files, for the picture formats.

#pragma once

#include "framework/cstring.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

namespace zyr::detail {

using Bytes = std::vector<std::uint8_t>;

/// Appends the low `size` bytes of each value.
template <int size>
void Append(Bytes& bytes, std::integral auto... values)
{
    for (const std::uint32_t value : {static_cast<std::uint32_t>(values)...}) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    }
}

/// Appends the pixels of a bitmap as an info header followed by 32-bit rows from the bottom.
void AppendDib(Bytes& bytes, std::span<const std::uint32_t> pixels, int width, int height);
inline constexpr int kDibHeaderSize = 40;

/// Reads fields one after another. A read beyond the end gives zeros and makes the reader false for good.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_rest(bytes) {}

    explicit operator bool() const { return !m_isOverrun; }
    std::size_t Remaining() const { return m_rest.size(); }

    /// The next bytes; none when there are not that many.
    std::span<const std::uint8_t> Take(std::uint64_t count);

    template <std::integral Field>
    Field Read()
    {
        std::uint32_t value = 0;
        int shift = 0;
        for (const std::uint32_t byte : Take(sizeof(Field)))
            value |= byte << 8 * shift++;
        return static_cast<Field>(value);
    }

private:
    std::span<const std::uint8_t> m_rest;
    bool m_isOverrun = false;
};

/// Empty when the path names no regular file that can be read.
Bytes ReadBinaryFile(const CString& path);

} // namespace zyr::detail
