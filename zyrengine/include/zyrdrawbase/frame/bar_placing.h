// Where the centres of reinforcing bars lie along lines, circles and the sides of an octagon.
//
// The placers append to `bars` and never empty it. They return false, and append nothing, when the count places no bar
// or exceeds kMostInRow.

#pragma once

#include "base/point.h"
#include "framework/array.h"
#include "framework/geometry.h"

#include <cstdint>
#include <span>

namespace zyr {

/// More bars, studs or ribs than any member has in one row. A larger count comes from a faulty record, such as a
/// spacing near 0.
inline constexpr int kMostInRow = 10'000;

/// The most bars, joists or treads of one row that a drawing fitted into the canvas can show apart: of more, some
/// neighbours would stand closer than two device units, whatever the count or the spacing asked for. Never more than
/// kMostInRow, which an empty canvas allows.
int LongestRow(const CRect& canvas);

/// The count itself; throws the invalid-argument exception when it exceeds `most`.
int CheckedCount(std::int64_t count, int most = kMostInRow);

/// Spreads the bars evenly. With ends, both end points get a bar, which takes at least two; without, the bars divide
/// the segment into count + 1 equal parts.
bool PlaceBarsOnLine(bool withEnds, const T_ZYR_POINT& from, const T_ZYR_POINT& to, int count,
                     CArray<T_ZYR_POINT>& bars);

/// The same for a count that may be fractional, such as length / spacing + 1. When the last bar falls short of `to`,
/// that point is appended and `endAdded` is set. With ends, a count of 1 or less gives `from` alone, and sets
/// `endAdded` unless it is 1.
bool PlaceBarsAtPitch(bool withEnds, const T_ZYR_POINT& from, const T_ZYR_POINT& to, double count,
                      CArray<T_ZYR_POINT>& bars, bool& endAdded);

// The placers on arcs take a negative count for no bars, and return true for it.

/// The first bar at the top, the others counter-clockwise.
bool PlaceBarsOnCircle(const T_ZYR_POINT& centre, double radius, int count, CArray<T_ZYR_POINT>& bars);
/// On a half circle, counter-clockwise; its two ends get no bar.
bool PlaceBarsOnLeftHalf(const T_ZYR_POINT& centre, double radius, int count, CArray<T_ZYR_POINT>& bars);
bool PlaceBarsOnRightHalf(const T_ZYR_POINT& centre, double radius, int count, CArray<T_ZYR_POINT>& bars);

/// The two corners of an octagon of bars that bound its upper right chamfer, measured from the section's middle.
struct OctagonCorners {
    T_ZYR_POINT top;  ///< the right end of the top run
    T_ZYR_POINT side; ///< the upper end of the right run
};

/// For bars at `depth` inside an octagon whose chamfers have the legs legX and legY. `widthFactor` scales the depths
/// that are measured along x.
OctagonCorners OctagonBarCorners(double height, double width, double legX, double legY, double depth,
                                 double widthFactor = 1.0);

/// The octagon that lies at a constant depth inside another.
struct InnerOctagon {
    double height = 0;
    double width = 0;
    double legX = 0;
    double legY = 0;
    double cornerDistance = 0; ///< from an outer chamfer to the corner that it cuts off
    double chamferAngle = 0;   ///< to the y axis, in radians
    bool isProper = false;     ///< false when the depth leaves no octagon

    /// The first five sizes are the outer height, width, chamfer legs along x and y, and the depth.
    static InnerOctagon Of(std::span<const double> sizes);

    /// Hands out the six measures in the order of the fields, and returns `isProper`.
    bool Unpack(double& outHeight, double& outWidth, double& outLegX, double& outLegY, double& outCornerDistance,
                double& outChamferAngle) const;
};

} // namespace zyr
