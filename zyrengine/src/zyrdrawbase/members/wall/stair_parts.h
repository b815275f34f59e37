// What the views of the stair drawer share: the format keys and the extent of a steel stair.

#pragma once

#include "zyrdrawbase/members/wall/detailing.h"
#include "zyrdrawbase/members/wall/zyrdrawbase_stairdraw.h"

namespace zyr::stairs {

enum DrawKey {
    PlainLine = 1,
    CentreLine = 2,
    TopBar = 3,
    SteelSection = TopBar,
    BottomBar = 4,
    JunctionBar = 5,
    PinnedSupport = 6,
    Wall = PinnedSupport,
    FixedSupport = 7,
    RollerSupport = 8,
    SpareBlueLine = 9,
    SpareBody = 10,
    Mark = 11,
    ElementAxis = Mark,
    ExtentArrow = 12,
    Diagram = 13,
    UnseenDiagram = 14,
    BarDot = 21,
    BarLine = 22,
    Body = 23,
    ColumnFace = 24,
    UnseenElementAxis = ColumnFace,
    TreadPlate = 25,
    HiddenLine = 26,
    CrossBeam = 27,
    FlightStringer = 28,
    Joist = 29,
    LandingPlate = 30,
    SpareGreyPlate = 31,
};

enum DimensionKey {
    PlainLeader = 1,
    ArrowLeader = 2,
    OuterLeft = 3,
    OuterBelow = 4,
    InnerLeft = 5,
    InnerBelow = 6,
    PlateLeftHand = 7, ///< on the left of the way from the first point to the second
    PlateRightHand = 8,
};

enum TextKey {
    MiddleValue = 1,
    StartValue = 2,
    EndValue = 3,
    UnseenMiddleValue = 4,
    UnseenStartValue = 5,
    UnseenEndValue = 6,
    LabelAbove = 7,
    LabelBelow = 8,
    LabelCentred = 9,
    LabelLeft = 10,
    LabelRight = 11,
};

/// Positions in `ZYRDRAW_STAIR::arRebar`.
enum Part { LowerLanding = 0, UpperLanding = 1, Flight = 2 };

/// Positions in the outline of a flight with its landings, without steps.
enum Corner { HeadEnd, Head, Foot, FootEnd, FootEndUnderside, FootSoffit, HeadSoffit, HeadEndUnderside };

inline bool HasLowerLanding(const ZYRDRAW_STAIR& stair)
{
    return !IsZero(stair.dLanding1);
}

inline bool HasUpperLanding(const ZYRDRAW_STAIR& stair)
{
    return !IsZero(stair.dLanding2);
}

/// Along the stair; a column that is turned in plan shows its breadth.
inline double HalfColumnWidth(const ZYRDRAW_STAIR& stair)
{
    if (!stair.bColumn)
        return 0;
    return (IsZero(stair.COL.dSpacing) ? stair.COL.dDepth : stair.COL.dBreadth) / 2;
}

/// The stringers end at the columns' faces, or without a landing on the cross beam.
inline double StringerStart(const ZYRDRAW_STAIR& stair)
{
    return HasLowerLanding(stair) ? HalfColumnWidth(stair) : stair.dLanding1 - stair.ST2.dBreadth;
}

inline double StringerEnd(const ZYRDRAW_STAIR& stair)
{
    const double head = stair.dLanding1 + stair.dRun;
    return HasUpperLanding(stair) ? head + stair.dLanding2 - HalfColumnWidth(stair) : head + stair.ST2.dBreadth;
}

inline bool HasJoists(const ZYRDRAW_STAIR& stair)
{
    return stair.ST4.dSpacing > kTolerance;
}

} // namespace zyr::stairs
