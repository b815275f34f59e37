// The fixed colours that the wall and stair drawers share, beyond those of every drawer.

#pragma once

#include "zyrdrawbase/frame/pens.h"

namespace zyr::wall_colors {

inline constexpr COLORREF kLightGrey = 0xC8C8C8;
inline constexpr COLORREF kSlate = 0x8B4752;

} // namespace zyr::wall_colors
