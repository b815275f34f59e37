// The frame in which a girder's and a column's splice are one geometry.

#pragma once

#include "zyrdrawbase/members/connection/zyrdrawbase_boltconnectiondraw.h"

/// The axis of the spliced members: "along" runs right or up from the joint, "across" up or right.
struct CZyrDrawBase_BoltConnectionDraw::SpliceAxis {
    T_ZYR_POINT joint;
    bool upright = false;

    static SpliceAxis Girder(const T_ZYR_POINT& joint) { return {joint, false}; }
    static SpliceAxis Column(const T_ZYR_POINT& joint) { return {joint, true}; }

    T_ZYR_POINT At(double along, double across) const
    {
        return joint + (upright ? T_ZYR_POINT{across, along} : T_ZYR_POINT{along, across});
    }

    T_ZYR_LINE_R LineAlong(double from, double to, double across) const { return {At(from, across), At(to, across)}; }
    T_ZYR_LINE_R LineAcross(double along, double from, double to) const { return {At(along, from), At(along, to)}; }

    /// The angle of the member on the positive or the negative side of the joint.
    double MemberAngle(double side) const { return (upright ? 0 : -90) + (side > 0 ? 0 : 180); }
    /// The sign across of the flange that is drawn first: a girder's top one, a column's left one.
    double FirstFlange() const { return upright ? -1 : 1; }
};
