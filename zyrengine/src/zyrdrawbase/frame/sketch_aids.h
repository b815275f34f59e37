// The format keys and small shapes of every sketch drawer.

#pragma once

#include "zyrdrawbase/records/groups.h"

namespace zyr::sketch {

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
};

enum TextKey {
    FirstAxisName = 1,
    SecondAxisName = 2,
    RightPointNumber = 3,
    LeftPointNumber = 4,
    CentreLabel = 5,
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

/// A level and an upright stroke through each point.
T_ZYR_LINE_R_GROUP Crosses(const CArray<T_ZYR_POINT>& centres, double arm);

} // namespace zyr::sketch
