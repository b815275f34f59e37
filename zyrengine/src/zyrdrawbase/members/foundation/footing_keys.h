// The format keys of the footing drawers, beyond those of every sketch drawer.

#pragma once

#include "zyrdrawbase/frame/sketch_aids.h"

namespace zyr::footing {

using namespace sketch;

enum FootingDrawKey {
    FirstSoil = 18,     ///< seven soils follow one another; with Body and Water they are the nine sub-kinds
    TransverseBar = 22, ///< takes the place of the fifth soil when it is drawn
    Body = 25,
    Water = 26,
    Diagram = 27,
    NodeDot = 28,
    Critical = 29,
    LoadLine = 30,
};

enum FootingTextKey {
    LayerName = 6,
    LayerDepth = 7,
    TableText = 8,
    ScaleNumber = 9,
    ModelNumber = 10,
    BearingNote = 11,
    SettlementNote = 12,
};

/// The fill of sub-kinds 1 to 9.
constexpr int SubKindKey(int subKind)
{
    return subKind >= 1 && subKind <= 9 ? FirstSoil + subKind - 1 : Plain;
}

} // namespace zyr::footing
