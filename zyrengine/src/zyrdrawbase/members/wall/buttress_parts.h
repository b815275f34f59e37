// What the views of a buttress wall share: format keys and floor levels.

#pragma once

#include "zyrdrawbase/members/wall/earth_wall_parts.h"
#include "zyrdrawbase/members/wall/zyrdrawbase_buttressdraw.h"

namespace zyr::buttress {

enum DrawKey {
    Concrete = 1,
    Panel = 2,
    Outline = 3,
    PanelEdge = 4,
    OpenEdge = 5,
    GroundLevel = 6,
    Water = 7,
    CentreLine = 8,
    Force = 9,
    MeshLine = 10,
    FloorGrid = 11,
    HollowSupport = 12,
    ShadedSupport = 13,
};

/// The key after that of a passing check is the failing one's.
enum TextKey { Label = 1, ValueOnRight = 2, ValueOnLeft = 3, TopCheck = 4, MiddleCheck = 6, BottomCheck = 8 };

enum DimensionKey { StoryHeight = 1, Span = 2 };

/// The top level, then the bottom of every story.
inline CArray<double> FloorLevels(double topLevel, const CArray<ZYRDRAW_SECT_BUTTRESS_STORY>& stories)
{
    CArray<double> levels{topLevel};
    for (const ZYRDRAW_SECT_BUTTRESS_STORY& story : stories)
        levels.Add(levels.GetLast() - story.dHeight);
    return levels;
}

} // namespace zyr::buttress
