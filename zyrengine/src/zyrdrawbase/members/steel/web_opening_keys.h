// The format keys of the web-opening drawer.

#pragma once

namespace zyr::web_opening {

enum DrawKey {
    Opening = 2,
    Steel = 3,
    Plate = 4, ///< and the deck sheet
    Slab = 5,
    RibbedSlab = 6,
    Stud = 7,
    Sleeve = 8,
    Dotted = 9,
};

/// The dimension format that follows those of `steel_member::TierKey`.
inline constexpr int kLeader = 8;

} // namespace zyr::web_opening
