// Groups of coincident primitives, as overlap resolution gathers them.

#pragma once

#include "framework/array.h"
#include "framework/geometry.h"
#include "framework/map.h"

#include <cstdint>

/// One stack of coincident primitives.
struct T_OVERLAP_RES_D {
    int count = 0;
    std::int64_t centreSumX = 0; ///< sum of the members' centres, in device units
    std::int64_t centreSumY = 0;
    CArray<std::uint64_t> keys; ///< the members' primitive keys, in the order of joining
};

namespace zyr {

/// Names one primitive: the draw key of its unit in the low half, its index among the paper records in the high half.
constexpr std::uint64_t PrimitiveKey(UINT drawKey, int index)
{
    return drawKey | static_cast<std::uint64_t>(index) << 32;
}

/// The state of one run. Every key of a group maps to that group's number.
struct OverlapGroups {
    CMap<std::uint64_t, UINT> numberOfPrimitive;
    CMap<UINT, T_OVERLAP_RES_D> groups; ///< by number
    UINT nextNumber = 1;
};

} // namespace zyr
