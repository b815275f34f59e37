// The fixed colours that the wall and stair drawers share.

#pragma once

#include "framework/types.h"

namespace zyr::wall_colors {

inline constexpr COLORREF kGrey = 0x808080;
inline constexpr COLORREF kLightGrey = 0xC8C8C8;
inline constexpr COLORREF kRed = 0x0000FF;
inline constexpr COLORREF kBlue = 0xFF0000;
inline constexpr COLORREF kSlate = 0x8B4752;

} // namespace zyr::wall_colors
