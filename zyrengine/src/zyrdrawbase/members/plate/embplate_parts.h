// What the files of the embedded-plate drawer share: its format keys and the sizes that follow from its record.

#pragma once

#include "zyrdrawbase/members/plate/plate_aids.h"
#include "zyrdrawbase/members/plate/zyrdrawbase_embplatedraw.h"

namespace zyr::plates::embplate {

enum DrawKey {
    AxisLine = 1,
    NeutralLine = 2,
    PlainOutline = 3,
    PlainConcrete = 4,
    Member = 5,
    Concrete = 6,
    Plate = 7,
    ShearPlate = 8,
    Stud = 9,
    Bar = 10,
    Rib = 11,
    HiddenStud = 12,
    HiddenBar = 13,
    HiddenInConcrete = 14,
    HiddenMember = 15,
    Ticks = 16,
    Mesh = 21,
    ModelMember = 22,
    ModelRib = 23,
    ModelWing = 24,
    ModelAnchor = 25,
    NegativeMark = 26,
    PositiveMark = 27,
};

enum FurtherTextKey { MarkText = 3, MessageText = 5 };

enum FurtherDimensionKey { InnerUpperTextFirst = 6, InnerLower = 7, SpareInnerLower = 8 };

enum class Side { Top = 0, Bottom = 1, Left = 2, Right = 3 };

/// Whether the concrete ends on any side.
bool IsConsiderRC(const ZYRDRAW_EMBPLATE& plate);
/// How far the concrete is drawn beyond the plate.
double GetExtension(const ZYRDRAW_EMBPLATE& plate, Side side);
/// How much of the member the elevation shows.
double GetGirderLength(const ZYRDRAW_EMBPLATE& plate);
double GetShearPlateH(const ZYRDRAW_EMBPLATE& plate);
/// From the member to the rib gap; not negative.
double GetRibPlateLength(const ZYRDRAW_EMBPLATE& plate, bool alongX);

/// The directions in which ribs are asked for and have room.
struct RibDirections {
    bool alongX;
    bool alongY;
};

RibDirections GetRibPlateDrawInfo(const ZYRDRAW_EMBPLATE& plate);

struct CuttingLineSize {
    double overrun; ///< of a break line beyond the outline
    double along;   ///< the zigzag's size along the line
    double across;
};

CuttingLineSize GetCuttingLineSize(const ZYRDRAW_EMBPLATE& plate);
/// The zigzag in the middle of one side of an outline that runs clockwise.
CArray<T_ZYR_POINT> BreakPoints(const ZYRDRAW_EMBPLATE& plate, const T_ZYR_POINT& middle, Side side);

/// The distinct coordinates, from the largest to the smallest.
CArray<double> GetStudPosition(const ZYRDRAW_EMBPLATE& plate, Axis axis);
CArray<double> GetRebarPosition(const ZYRDRAW_EMBPLATE& plate, Axis axis);

} // namespace zyr::plates::embplate
