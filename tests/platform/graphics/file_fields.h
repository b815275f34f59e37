// Reading the fields of the binary files that the tests write.

#pragma once

#include "framework/cstring.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zyr::test {

inline CString Wide(const std::filesystem::path& path)
{
    return FromUtf8(path.string());
}

/// The little-endian 32-bit field at a byte offset.
inline std::int32_t Field(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes.at(offset + i))} << 8 * i;
    return static_cast<std::int32_t>(value);
}

} // namespace zyr::test
