// Where the centres of reinforcing bars lie along lines, circles and the sides of an octagon.

#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/paint/least_spacing.h"

#include "base/mathfunc.h"
#include "framework/convert.h"
#include "framework/exception.h"

#include <algorithm>
#include <cmath>

namespace zyr {
namespace {

// Works out where bars lie and the inset outlines they follow. The placing functions check the
// count first, then append to the caller's array without clearing it; when they return false, the
// array is as it was. The line functions share PointAlong and the circle functions PointOnCircle,
// with angles in radians. The octagon code moves a chamfered outline inwards by a depth, once as
// two corner points and once as a full set of measures.
constexpr double kPi = CZyrMathFunc::Get_pi();
constexpr double kZero = CZyrMathFunc::Get_NormalZero();

// Shares of 0 and 1 give the two ends; z is not carried over.
T_ZYR_POINT PointAlong(const T_ZYR_POINT& from, const T_ZYR_POINT& to, double share)
{
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

/// The angle runs counter-clockwise from the top, or from the bottom for a negative radius.
T_ZYR_POINT PointOnCircle(const T_ZYR_POINT& centre, double radius, double radians)
{
    // A quarter turn gives centre.x - radius, the leftmost point.
    return {centre.x - radius * std::sin(radians), centre.y + radius * std::cos(radians)};
}

} // namespace

int LongestRow(const CRect& canvas)
{
    // A row runs at most across the canvas, whose width and height together exceed its diagonal. Units built before
    // there is a canvas to fit them into get the longest row of any member.
    const double reach = std::abs(static_cast<double>(canvas.Width())) + std::abs(static_cast<double>(canvas.Height()));
    // The added 1 is there because n gaps separate n + 1 items.
    return reach > 0 ? std::min(Truncate(reach / kLeastVisibleSpacing) + 1, kMostInRow) : kMostInRow;
}

int CheckedCount(std::int64_t count, int most)
{
    // Compared while still 64 bits wide, so the cast below cannot cut off a large count.
    if (count > most)
        throw CInvalidArgException("too many items in a row");
    return static_cast<int>(count);
}

bool PlaceBarsOnLine(bool withEnds, const T_ZYR_POINT& from, const T_ZYR_POINT& to, int count,
                     CArray<T_ZYR_POINT>& bars)
{
    if (count < (withEnds ? 2 : 1) || count > kMostInRow)
        return false;

    // Five bars with ends have 4 gaps and shares from 0 to 1 in steps of 0.25. Three without ends
    // also have 4 gaps and lie at 0.25, 0.5 and 0.75. The least counts above keep this from being
    // zero.
    const double gaps = withEnds ? count - 1 : count + 1;
    for (int i = 0; i < count; ++i)
        bars.Add(PointAlong(from, to, (withEnds ? i : i + 1) / gaps));
    return true;
}

bool PlaceBarsAtPitch(bool withEnds, const T_ZYR_POINT& from, const T_ZYR_POINT& to, double count,
                      CArray<T_ZYR_POINT>& bars, bool& endAdded)
{
    endAdded = false;
    // Written as a negated range so that NaN fails too.
    if (!(count >= kZero && count <= kMostInRow))
        return false;

    const double gaps = withEnds ? count - 1 : count + 1;
    if (gaps < kZero) {
        bars.Add({from.x, from.y});
        endAdded = gaps <= -kZero;
        return true;
    }

    const double length = CZyrMathFunc::mathLength(from, to);
    for (int i = 0; i <= Truncate(count); ++i) {
        const double share = (withEnds ? i : i + 1) / gaps;
        // With ends and a count of 4.5 there are 3.5 gaps: bars fall at shares 0, 0.29, 0.57 and
        // 0.86, and the fifth, at 1.14, is past the end and stops the loop.
        if ((share - 1) * std::max(length, 1.0) > kZero)
            break;
        bars.Add(PointAlong(from, to, share));
    }
    // The loop has added at least one bar, so GetLast has something to return. With a count of 4.5
    // and ends, the last bar stops short at 0.86 and one more goes on the end; with a count of 4
    // it reaches the end itself.
    endAdded = CZyrMathFunc::mathLength(from, bars.GetLast()) < length - kZero;
    if (endAdded)
        bars.Add({to.x, to.y});
    return true;
}

bool PlaceBarsOnCircle(const T_ZYR_POINT& centre, double radius, int count, CArray<T_ZYR_POINT>& bars)
{
    if (count == 0 || count > kMostInRow)
        return false;
    for (int i = 0; i < count; ++i)
        bars.Add(PointOnCircle(centre, radius, 2 * kPi * i / count));
    return true;
}

bool PlaceBarsOnLeftHalf(const T_ZYR_POINT& centre, double radius, int count, CArray<T_ZYR_POINT>& bars)
{
    if (count == 0 || count > kMostInRow)
        return false;
    // Three bars stand at 45, 90 and 135 degrees, so the top and bottom points of the circle stay
    // free.
    for (int i = 0; i < count; ++i)
        bars.Add(PointOnCircle(centre, radius, kPi * (i + 1) / (count + 1)));
    return true;
}

bool PlaceBarsOnRightHalf(const T_ZYR_POINT& centre, double radius, int count, CArray<T_ZYR_POINT>& bars)
{
    // The negative radius flips both offsets, so the row starts near the bottom and climbs the
    // right side.
    return PlaceBarsOnLeftHalf(centre, -radius, count, bars);
}

OctagonCorners OctagonBarCorners(double height, double width, double legX, double legY, double depth,
                                 double widthFactor)
{
    const double depthX = depth * widthFactor;
    const T_ZYR_POINT corner{width / 2 - depthX, height / 2 - depth};
    // A zero leg means no chamfer to follow, and legX is a divisor below.
    if (legX == 0 || legY == 0)
        return {{legX == 0 ? corner.x : width / 2 - legX, corner.y},
                {corner.x, legY == 0 ? corner.y : height / 2 - legY}};

    const double slope = std::atan(legY / legX);
    // Each corner moves along its side by the depth over the tangent of half the angle between the
    // sides. With legs of 100, a depth of 50 and a width factor of 1 that is 50 / tan(67.5°) =
    // 20.7, so the first x is width / 2 - 120.7.
    return {{width / 2 - legX - depthX / std::tan((kPi - slope) / 2), corner.y},
            {corner.x, height / 2 - legY - depth / std::tan((kPi / 2 + slope) / 2)}};
}

InnerOctagon InnerOctagon::Of(std::span<const double> sizes)
{
    // The order of the values is fixed, and the span must hold at least five.
    const double height = sizes[0], width = sizes[1], legX = sizes[2], legY = sizes[3], depth = sizes[4];
    if (legX == 0 || legY == 0) {
        return {.height = std::max(0.0, height - 2 * depth),
                .width = std::max(0.0, width - 2 * depth),
                .cornerDistance = std::sqrt(2 * depth * depth),
                .chamferAngle = kPi / 2,
                .isProper = true};
    }

    // The origin is the section's lower right corner, which the chamfer cuts off.
    const auto distanceToChamfer = [&](const T_ZYR_POINT& point) {
        return CZyrMathFunc::mathDistanceFromIntersectPointToLine({-legX, 0}, {0, legY}, point);
    };
    const double slope = legY / legX, angle = kPi / 2 - std::atan(slope), cornerDistance = distanceToChamfer({});
    // The y intercept of the chamfer line after moving it inwards by the depth. With legs of 100
    // and a depth of 50 the corner distance is 70.7, the intercept 170.7 and both inner legs 70.7.
    const double intercept = (depth + cornerDistance) * (std::sin(angle) + slope * std::cos(angle));
    const double innerLegX = (intercept - depth) / slope - depth, innerLegY = intercept - slope * depth - depth;

    // True when the inner right-angled corner already keeps the depth from the chamfer: with legs
    // of 20 and a depth of 50 it is 56.6 away, so there is no inner chamfer to draw.
    const bool missesChamfer = depth >= legY - slope * depth && distanceToChamfer({-depth, depth}) >= depth;
    const bool isProper = innerLegX > 0 && innerLegY > 0 && 2 * (innerLegX + depth) < width &&
                          2 * (innerLegY + depth) < height && !missesChamfer;
    // The measures are returned even when isProper is false, so the flag has to be looked at
    // before they are used.
    return {height - 2 * depth, width - 2 * depth, innerLegX, innerLegY, cornerDistance, angle, isProper};
}

bool InnerOctagon::Unpack(double& outHeight, double& outWidth, double& outLegX, double& outLegY,
                          double& outCornerDistance, double& outChamferAngle) const
{
    outHeight = height;
    outWidth = width;
    outLegX = legX;
    outLegY = legY;
    outCornerDistance = cornerDistance;
    outChamferAngle = chamferAngle;
    return isProper;
}

} // namespace zyr
