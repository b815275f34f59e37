// The format keys of the check drawers, beyond those of every sketch drawer, and their limit on counts.

#pragma once

#include "framework/exception.h"
#include "zyrdrawbase/frame/sketch_aids.h"

namespace zyr::checks {

using namespace sketch;

enum CheckDrawKey {
    Unformatted = 15, ///< has no stored format
    Borderless = 18,
    DashDotted = 19,
    Dashed = 20,
    Solid = 21,
    Dotted = 22,
    Disc = 23,
};

/// Throws the invalid-argument exception for more ribs, stiffeners or plates in a row than any girder has.
inline void RequireSaneCount(int count)
{
    constexpr int kMostInRow = 1000;
    if (count > kMostInRow)
        throw CInvalidArgException();
}

} // namespace zyr::checks
