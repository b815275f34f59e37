// What the views of a basement wall share: format keys, and stories and bars in their places.

#pragma once

#include "zyrdrawbase/members/wall/earth_wall_parts.h"
#include "zyrdrawbase/members/wall/zyrdrawbase_basewalldraw.h"

#include <algorithm>

namespace zyr::basement {

enum DrawKey {
    Outline = 1,
    FloorLine = 2,
    Ground = 3,
    Water = 4,
    MeshFloor = 5,
    NearBar = 6,
    FarBar = 7,
    FixedSupport = 8,
    PinnedSupport = 9,
    PartlyFixedSupport = 10,
    PanelZone = 11,
    PanelMiddle = 12,
    SectionZone = 13,
    FirstBand = 101,
};

/// The nine keys from `TopLeftText` on anchor a text at the points of its box, in reading order.
enum TextKey {
    MarkLabel = 1,
    TopLeftText = 2,
    LabelOnRight = 5,
    LabelOnLeft = 7,
    LevelName = 8,
    CellValue = 11,
    MeshLevelName = 12,
    PassBelowLeft = 13,
    PassAboveLeft = 14,
    PassAboveRight = 15,
    FailBelowLeft = 16,
};

enum DimensionKey { StoryDimension = 1, ZoneDimension = 2 };

inline constexpr double kFootingDepth = 3; ///< in slab thicknesses

/// A point of a line as the weighted mean of its ends.
struct EndWeights {
    double first = 1;
    double second = 1;

    T_ZYR_POINT On(const T_ZYR_LINE_R& line) const { return (first * line.p1 + second * line.p2) / (first + second); }
};

/// The worse of the two directions at a story's centre.
inline BasementCheck CentreCheck(const ZYRDRAW_BASEWALL_RESULT_DESIGN& design)
{
    return {std::max(design.centre1.momentRatio, design.centre2.momentRatio),
            std::max(design.centre1.shearRatio, design.centre2.shearRatio)};
}

} // namespace zyr::basement

/// A story at its level. Floor levels run through the middle of the slabs, and along the top of the footing.
struct CZyrDrawBase_BaseWallDraw::Floor {
    const ZYRDRAW_BASEWALL_STORY& story;
    const ZYRDRAW_BASEWALL_RESULT_DESIGN* design; ///< null when it has no checks to show
    bool first;
    bool last;
    double top;
    double bottom;
    double slabTop; ///< of the slab above
    double soffit;  ///< of the slab above
    double foot;    ///< the top of the slab or footing below
};

/// The first or the second bar of a group.
struct CZyrDrawBase_BaseWallDraw::Bar {
    const ZYR_BASEWALL_REBAR& group;
    bool second;

    const CString& Label() const { return second ? group.strText2 : group.strText; }
    bool IsVertical() const { return group.nType <= zyr::BasementBar::OuterBottom; }
    bool IsInner() const
    {
        using enum zyr::BasementBar;
        const zyr::BasementBar type = group.nType;
        return type == InnerVertical || type == InnerMiddle || type == InnerHorizontal || type == InnerCentre;
    }
    /// It runs over the story's whole height or width, so it has no second bar.
    bool IsContinuous() const
    {
        using enum zyr::BasementBar;
        const zyr::BasementBar type = group.nType;
        return type == OuterVertical || type == InnerVertical || type == OuterHorizontal || type == InnerHorizontal;
    }
};
