// The sizes that follow from the record of an embedded plate.

#include "zyrdrawbase/members/plate/embplate_parts.h"

#include <algorithm>

namespace zyr::plates::embplate {

bool IsConsiderRC(const ZYRDRAW_EMBPLATE& plate)
{
    return plate.hasEdge.left || plate.hasEdge.right || plate.hasEdge.top || plate.hasEdge.bottom;
}

double GetExtension(const ZYRDRAW_EMBPLATE& plate, Side side)
{
    // Where the concrete goes on, it is cut at the stud length or half the thickness, whichever is
    // less: studs of 150 in concrete 300 thick give 150, in 200 they give 100.
    const double toBreakLine = std::min(plate.stud.length, plate.concreteThickness / 2);
    switch (side) {
    case Side::Top:
        return plate.hasEdge.top ? plate.extent.top : toBreakLine;
    case Side::Bottom:
        return plate.hasEdge.bottom ? plate.extent.bottom : toBreakLine;
    case Side::Left:
        return plate.hasEdge.left ? plate.extent.left : toBreakLine;
    case Side::Right:
        return plate.hasEdge.right ? plate.extent.right : toBreakLine;
    }
    return toBreakLine;
}

// A shear plate needs room for both laps and the gap, with half as much again: laps of 100 and a
// gap of 10 ask for 1.5 * 210 = 315. A depth of 300 is therefore raised to 315, while one of 400
// stays.
double GetGirderLength(const ZYRDRAW_EMBPLATE& plate)
{
    if (plate.connection != EmbPlateConnection::ShearPlate)
        return plate.memberDepth;
    return std::max(1.5 * (2 * plate.shearPlateLap + plate.gap), plate.memberDepth);
}

// The plate is capped at the straight part of the web: a depth of 400 with flanges of 13 and root
// radii of 18 leaves 400 - 62 = 338.
double GetShearPlateH(const ZYRDRAW_EMBPLATE& plate)
{
    return std::min(plate.memberDepth - 2 * (plate.flangeThickness + plate.rootRadius), plate.shearPlateHeight);
}

// The room is shared by two opposite ribs: a plate of 500, a member of 300 and gaps of 10 leave
// (200 - 20) / 2 = 90 for each.
double GetRibPlateLength(const ZYRDRAW_EMBPLATE& plate, bool alongX)
{
    const double room = alongX ? plate.plateWidth - plate.memberWidth : plate.plateHeight - plate.memberDepth;
    return std::max(0.0, (room - 2 * plate.ribGap) / 2);
}

// A direction without room is dropped here, so callers need not test for ribs of zero length.
RibDirections GetRibPlateDrawInfo(const ZYRDRAW_EMBPLATE& plate)
{
    return {.alongX = plate.hasRibs && plate.ribsAlongX && GetRibPlateLength(plate, true) > 0,
            .alongY = plate.hasRibs && plate.ribsAlongY && GetRibPlateLength(plate, false) > 0};
}

CuttingLineSize GetCuttingLineSize(const ZYRDRAW_EMBPLATE& plate)
{
    const double thickness = plate.concreteThickness;
    return {.overrun = 0.25 * thickness, .along = 0.1 * thickness, .across = 0.25 * thickness};
}

CArray<T_ZYR_POINT> BreakPoints(const ZYRDRAW_EMBPLATE& plate, const T_ZYR_POINT& middle, Side side)
{
    const CuttingLineSize size = GetCuttingLineSize(plate);
    const bool vertical = side == Side::Left || side == Side::Right;
    const bool reverse = side == Side::Left || side == Side::Bottom;
    CArray<T_ZYR_POINT> points;
    // The two sizes change places for a vertical side, where the line runs along y. Going
    // clockwise, the bottom runs toward -x and the left side upward, and these two ask for the
    // reversed order.
    CZyrDrawBase_Common::GetCuttingLinePoint(points, middle, vertical ? size.across : size.along,
                                             vertical ? size.along : size.across, reverse, vertical);
    return points;
}

CArray<double> GetStudPosition(const ZYRDRAW_EMBPLATE& plate, Axis axis)
{
    return DistinctCoordinates(plate.studs, axis, Order::Descending);
}

CArray<double> GetRebarPosition(const ZYRDRAW_EMBPLATE& plate, Axis axis)
{
    return DistinctCoordinates(plate.bars, axis, Order::Descending);
}

} // namespace zyr::plates::embplate
