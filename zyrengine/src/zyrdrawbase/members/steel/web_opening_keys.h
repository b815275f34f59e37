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

/// Named by the side of a dimension that runs upward; for one that runs rightward, left is above.
enum DimensionKey {
    FarLeft = 1,
    FarRight = 2,
    Left = 3,
    Right = 4,
    FineLeft = 5,
    FineRight = 6,
    FineRightReversed = 7,
    Leader = 8,
};

} // namespace zyr::web_opening
