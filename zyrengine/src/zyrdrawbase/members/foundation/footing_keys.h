// The format keys of the footing drawers.

#pragma once

namespace zyr::footing {

enum DrawKey {
    Plain = 0, ///< has no stored format
    ThinLine = 1,
    CutLine = 2, ///< and the principal axis
    Opening = 3, ///< and the ground line
    Concrete = 4,
    Steel = 5,
    VertexLine = 6,
    Bar = 7,
    SecondBar = 8,
    Tie = 9, ///< and piles in plan
    Zone = 10,
    ZoneEdge = 11,
    Unfilled = 12,
    ThinUnfilled = 13,
    CheckPoint = 14,
    ThinConcrete = 15,
    ThirdBar = 16,
    CentreLine = 17,
    FirstSoil = 18,     ///< seven soils follow one another; with Body and Water they are the nine sub-kinds
    TransverseBar = 22, ///< takes the place of the fifth soil when it is drawn
    Body = 25,
    Water = 26,
    Diagram = 27,
    NodeDot = 28,
    Critical = 29,
    LoadLine = 30,
};

enum TextKey {
    FirstAxisName = 1,
    SecondAxisName = 2,
    RightPointNumber = 3,
    LeftPointNumber = 4,
    CentreLabel = 5,
    LayerName = 6,
    LayerDepth = 7,
    TableText = 8,
    ScaleNumber = 9,
    ModelNumber = 10,
    BearingNote = 11,
    SettlementNote = 12,
};

/// "Ahead" is the left of the way from the first point to the second: above a width, left of a height.
enum DimensionKey {
    Ahead = 1,
    Behind = 2,
    CloseAhead = 3,
    CloseBehind = 4,
    ZoneNote = 5,
    SectionName = 6,
    FarAhead = 7,
    FarBehind = 8,
    CloseBehindAtStart = 9, ///< 9 to 12: a figure that does not fit stands beyond that end
    CloseBehindAtEnd = 10,
    AheadAtStart = 11,
    AheadAtEnd = 12,
};

/// The fill of sub-kinds 1 to 9.
constexpr int SubKindKey(int subKind)
{
    return subKind >= 1 && subKind <= 9 ? FirstSoil + subKind - 1 : Plain;
}

} // namespace zyr::footing
