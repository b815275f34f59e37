// The hatch patterns: which lines and marks each type has, and their sizes for a spacing.

#pragma once

#include "zyrdrawbase/records/primitives.h"

namespace zyr {

/// A family of hatch lines. The first four are also the directions that the clipping functions take.
enum class HatchLines : int {
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Rising = 3,
    Falling = 4,
    Grid = 5,
    DiagonalGrid = 6,
    HorizontalCosine = 11,
    VerticalCosine = 12,
};

/// Values of the line multiplicity. The square-root law crowds cosine-spaced lines further towards the edges.
enum LineMultiplicity : int { SingleLines = 1, DoubleLines = 2, TripleLines = 3, SquareRootLaw = 11 };

/// Which grid points carry a mark: the last digit is the period of the diagonals, and codes from 10 up fall.
enum StaggerCode : int { EverySixthRising = 6, EverySixthFalling = 16, EveryOtherPoint = 22 };

/// What stands at a grid point.
enum class HatchMark {
    None,
    Dot,
    Disc,
    Ring,
    RingPair,
    RingAndDashes,
    Block,
    SmallBlock,
    Square,
    Dash,
    Joint,
    Cross,
    TickRight,
    TickLeft,
    Stones,
    StonesAndSand,
};

/// A pattern laid out for one spacing; lengths are device units.
struct HatchPattern {
    HatchLines lines = HatchLines::None;
    LineMultiplicity multiplicity = SingleLines;
    int lineOffset = 0; ///< of the first line from the top or left edge
    int lineSpacing = 0;
    HatchMark mark = HatchMark::None;
    bool isExtended = false; ///< the grid has one more column and row, whose marks reach back into the rectangle
    bool isStaggered = false;
    StaggerCode staggerCode = EveryOtherPoint;
    int stepX = 0;
    int stepY = 0;
    T_ZYR_LINE markBox; ///< extent of a mark, relative to its grid point
};

/// `down` is the sign of device y down the page. An unknown type has neither lines nor marks.
HatchPattern LayOutHatch(ZYR_HATCHING_TYPE type, int spacing, int down);

/// Whether the marks of a type are painted solid.
bool HasFilledMarks(ZYR_HATCHING_TYPE type);

/// Radius of a disc mark and of a grain of sand.
int GrainRadius(int spacing);

} // namespace zyr
