// What the files of the base-plate drawer share: its format keys and its anchor bolts.

#pragma once

#include "zyrdrawbase/members/plate/anchor_bolt.h"
#include "zyrdrawbase/members/plate/zyrdrawbase_baseplatedraw.h"

namespace zyr::plates::baseplate {

// AnchorMark is a second name for key 6, so anchor marks take the format stored for Grout, and a
// change to that format shows in both.
enum DrawKey {
    PlainOutline = 1,
    PlainConcrete = 2,
    ColumnSteel = 3,
    Pedestal = 4,
    Plate = 5,
    Grout = 6,
    AnchorMark = Grout,
    WingPlate = 7,
    Rib = 8,
    AnchorShaft = 9,
    HiddenPlate = 10,
    HiddenInConcrete = 11,
    HiddenColumn = 12,
    HiddenWingPlate = 13,
    HiddenRib = 14,
    Mesh = 15,
    ModelColumn = 16,
    ModelRib = 17,
    ModelWing = 18,
    ModelAnchor = 19,
    NegativeMark = 20,
    PositiveMark = 21,
};

enum FurtherTextKey { MessageText = 3, MarkText = 4 };

// Numbers start at 6 because DimensionKey already takes 1 to 5; a lower number here would collide
// with one of those formats.
enum FurtherDimensionKey { InnerLower = 6, InnerLowerTextFirst = 7 };

inline AnchorBolt BoltOf(CZyrDrawBase_Common& drawer, const ZYRDRAW_BASEPLATE& base)
{
    // The end is a J hook for every kind of anchor, so hookSize is a bend diameter. With a
    // diameter of 20 and an embedment factor of 25, the embedment is 500 and the bend is 80.
    const AnchorSizes sizes{.kind = base.anchorKind,
                            .end = AnchorEnd::HookJ,
                            .diameter = base.anchorDiameter,
                            .embedment = base.embedmentFactor * base.anchorDiameter,
                            .hookSize = 4 * base.anchorDiameter,
                            .nutWidth = base.nutWidth,
                            .nutHeight = base.nutHeight,
                            .washerWidth = base.washerWidth,
                            .washerThickness = base.washerThickness};
    // The bolt keeps a reference to the drawer but its own copy of the sizes, so it must not
    // outlive the drawer.
    return {drawer, sizes, AnchorMark, AnchorShaft};
}

} // namespace zyr::plates::baseplate
