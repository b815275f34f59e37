// The format keys of the slab panel drawer, and what its views share.

#pragma once

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/rc/zyrdrawbase_slabdraw.h"

#include <algorithm>

namespace zyr::rc::panel {

// Defines the keys under which the slab panel drawer stores its formats and later refers to them,
// with a few helpers for its views. Draw, text and dimension keys are numbered apart from each
// other, so 101 can stand for both Body and FirstEdgeText.
enum DrawKey {
    AxisArrow = 1,
    ReferenceArrow = 2,
    ClearArea = 3,
    Beams = 4,
    SteelBody = 5,
    SolidSteel = 6,
    SolidBar = 7,
    SolidSecondBar = 8,
    ThirdBarLine = 9,
    BarZone = 10,
    GuideLine = 11,
    HeavyOutline = 12,
    ThinOutline = 13,
    CheckMark = 14,
    ThinBody = 15,
    DashedLine = 16,
    DashedPointer = 17,
    ContinuousEdge = 22,
    DiscontinuousEdge = 23,
    Symbol = 24,
    EdgeBeamAxis = 30,
    SolidAxis = 31,
    DashedAxis = 32,
    CutEnd = 100,
    Body = 101,
    StripBoundary = 102,
    BeamAxis = 103,
    TopBar = 105,
    BottomBar = 106,
    ExtraTopBar = 107,
};

enum TextKey {
    Centred = 1,
    AxisName = 2,
    LeftAligned = 3,
    LevelBeamName = 4,
    BarName = 5,
    UprightBeamName = 6,
    TurnedX = 7,
    TurnedY = 8,
    AngleText = 9,
    FixedBarName = 18,
    // Start of an open run of keys, one for each edge of a general slab: edge 0 uses 101 and edge
    // 3 uses 104. New text keys must stay below it.
    FirstEdgeText = 101,
};

enum DimensionKey { Far = 1, FarOpposite = 2, Near = 3, NearOpposite = 4, Note = 5, Caption = 6, FixedLayout = 20 };

inline T_ZYR_DIMENSION_FORMAT FixedLayoutFormat()
{
    return {.arrowType = EndMark::Dot, .ratio2 = 0.25, .ratio3 = 0.5, .textHeight = 16, .fontName = FontOfLanguage()};
}

/// The width of the column strips.
inline double StripWidth(const ZYRDRAW_SECT_SLAB& slab)
{
    // A two-way panel of 6000 by 4800 gives 0.25 * 4800 = 1200; a one-way panel uses lengthX even
    // when lengthY is shorter.
    return 0.25 * (slab.slabType == SlabSpan::OneWay ? slab.lengthX : std::min(slab.lengthX, slab.lengthY));
}

/// Top bars are drawn solid and bottom bars dotted.
struct BarLines {
    T_ZYR_LINE_R_GROUP top;
    T_ZYR_LINE_R_GROUP bottom;

    void AddTo(CZyrDrawBase_DrawCtrl& model) const
    {
        // Each group becomes one draw unit, so its lines share a single format.
        model.AddDrawUnit(TopBar, top);
        model.AddDrawUnit(BottomBar, bottom);
    }
};

} // namespace zyr::rc::panel
