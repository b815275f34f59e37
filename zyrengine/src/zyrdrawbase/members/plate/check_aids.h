// The format keys of the check drawers, beyond those of every sketch drawer, and their limit on counts.

#pragma once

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

/// More ribs, stiffeners or plates than any girder has in a row.
inline constexpr int kMostOnGirder = 1000;

} // namespace zyr::checks
