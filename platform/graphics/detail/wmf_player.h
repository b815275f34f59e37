// Converts a Windows metafile by playing its records on a metafile context.

#pragma once

#include "graphics/metafile.h"

#include <optional>
#include <span>

namespace zyr::detail {

/// `size` is that of the new picture, in 0.01 mm. `window` is the logical rectangle that fills it until the records
/// name another; without one, logical units are pixels until then. Empty when any length in the bytes is wrong.
Metafile ConvertWindowsMetafile(std::span<const std::uint8_t> bytes, CSize size, const std::optional<CRect>& window);

} // namespace zyr::detail
