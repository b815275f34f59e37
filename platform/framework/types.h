// Integer, text and colour types of the platform interface.
#pragma once

#include <cstdint>

using BYTE = std::uint8_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using LPCWSTR = const wchar_t*;

/// A colour as 0x00BBGGRR.
using COLORREF = std::uint32_t;

/// Only the low byte of each component counts.
constexpr COLORREF RGB(int red, int green, int blue)
{
    return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

constexpr BYTE GetRValue(COLORREF color)
{
    return static_cast<BYTE>(color);
}

constexpr BYTE GetGValue(COLORREF color)
{
    return static_cast<BYTE>(color >> 8);
}

constexpr BYTE GetBValue(COLORREF color)
{
    return static_cast<BYTE>(color >> 16);
}
