// Whether two paper primitives coincide.

#include "zyrdrawbase/model/zyrdrawclass_base.h"

#include "zyrdrawbase/model/paper_geometry.h"

#include <algorithm>

using zyr::AsReal;

namespace {

// The rule of all tests. isNear gets the slack, and is asked only where the mode leaves the answer open.
template <class IsNear>
bool Coincide(int mode, int tolerance, bool isIdentical, const IsNear& isNear)
{
    // Off is checked before identity, so in that mode even two identical primitives do not
    // coincide.
    if (mode == zyr::OverlapOff)
        return false;
    // A tolerance counts from one: 5 allows a slack of 4, while 1, 0 and negative values all allow
    // 0. The maximum keeps the slack from going negative.
    return isIdentical || (mode == zyr::OverlapNear && isNear(std::max(tolerance, 1) - 1));
}

// Measures the free space between two circular outlines along the line of their centres. Radii 3
// and 4 with centres 10 apart leave 3. Crossing or nested circles give a negative value, which
// passes with any slack.
double Gap(const T_ZYR_POINT& centreA, double radiusA, const T_ZYR_POINT& centreB, double radiusB)
{
    return CZyrMathFunc::mathLength(centreA, centreB) - (radiusA + radiusB);
}

// The mean of half the width and half the height, hence the division by 4: a box of 24 by 16 gives
// 10.
double MeanRadius(const zyr::Box& ellipse)
{
    return (ellipse.Width() + ellipse.Height()) / 4;
}

double Length(const T_ZYR_LINE& line)
{
    return CZyrMathFunc::mathLength(line.x1, line.y1, line.x2, line.y2);
}

// Both ends of the other line must be within the slack, but only one has to be flagged as beside
// this line. The other may therefore stick out past one end and still count.
bool LiesAlong(const T_ZYR_LINE& line, const T_ZYR_LINE& other, int slack)
{
    const T_ZYR_POINT start = AsReal(CPoint(line.x1, line.y1));
    const T_ZYR_POINT end = AsReal(CPoint(line.x2, line.y2));
    bool hasEndBeside = false;
    for (const CPoint point : {CPoint(other.x1, other.y1), CPoint(other.x2, other.y2)}) {
        bool isBeside = false;
        if (CZyrMathFunc::mathDistanceFromIntersectPointToLine2D(start, end, AsReal(point), &isBeside) > slack)
            return false;
        hasEndBeside = hasEndBeside || isBeside;
    }
    return hasEndBeside;
}

// Looks at two opposite corners of the inner box, the one of both minima and the one of both
// maxima. Either is enough, so the inner box need not lie wholly within the outer one. Edges
// count: with maxX 10 and slack 2, x = 12 is held and 13 is not.
bool HoldsCornerOf(const zyr::Box& outer, const zyr::Box& inner, int slack)
{
    const auto holds = [&](double x, double y) {
        return x >= outer.minX - slack && x <= outer.maxX + slack && y >= outer.minY - slack && y <= outer.maxY + slack;
    };
    return holds(inner.minX, inner.minY) || holds(inner.maxX, inner.maxY);
}

} // namespace

bool CZyrDrawClass_Base::IsOverLapDrawUnit_Point(int nCheckMode, int tolerance, const CPoint& a, const CPoint& b)
{
    return Coincide(nCheckMode, tolerance, a == b, [&](int slack) { return Distance(a, b) <= slack; });
}

bool CZyrDrawClass_Base::IsOverLapDrawUnit_Line(int nCheckMode, int tolerance, const T_ZYR_LINE& a, const T_ZYR_LINE& b)
{
    // Direction does not matter for identity: (0,0)-(5,0) equals (5,0)-(0,0).
    const bool isIdentical = a == b || a == T_ZYR_LINE{b.x2, b.y2, b.x1, b.y1};
    return Coincide(nCheckMode, tolerance, isIdentical,
                    [&](int slack) { return Length(a) >= Length(b) && LiesAlong(a, b, slack); });
}

bool CZyrDrawClass_Base::IsOverLapDrawUnit_Circle(int nCheckMode, int tolerance, const T_ZYR_CIRCLE& a,
                                                  const T_ZYR_CIRCLE& b)
{
    return Coincide(nCheckMode, tolerance, a == b, [&](int slack) {
        return Gap(AsReal(CPoint(a.x, a.y)), a.radius, AsReal(CPoint(b.x, b.y)), b.radius) <= slack;
    });
}

bool CZyrDrawClass_Base::IsOverLapDrawUnit_Donut(int nCheckMode, int tolerance, const T_ZYR_DONUT& a,
                                                 const T_ZYR_DONUT& b)
{
    const bool isIdentical = a.x == b.x && a.y == b.y && a.radius1 == b.radius1 && a.radius2 == b.radius2;
    return Coincide(nCheckMode, tolerance, isIdentical, [&](int slack) {
        // Only the outer radii enter, so a ring lying in the hole of another counts as near.
        return Gap(AsReal(CPoint(a.x, a.y)), a.radius1, AsReal(CPoint(b.x, b.y)), b.radius1) <= slack;
    });
}

bool CZyrDrawClass_Base::IsOverLapDrawUnit_Ellipse(int nCheckMode, int tolerance, const T_ZYR_LINE& a,
                                                   const T_ZYR_LINE& b)
{
    const zyr::Box boxA = zyr::BoxOf(a);
    const zyr::Box boxB = zyr::BoxOf(b);
    return Coincide(nCheckMode, tolerance, boxA == boxB, [&](int slack) {
        // Each ellipse is treated as a circle of its mean radius, so direction plays no part: two
        // boxes of 24 by 16 with centres 22 apart have a gap of 2 whether side by side or one
        // above the other.
        return Gap(boxA.Middle(), MeanRadius(boxA), boxB.Middle(), MeanRadius(boxB)) <= slack;
    });
}

bool CZyrDrawClass_Base::IsOverLapDrawUnit_Rect(int nCheckMode, int tolerance, const T_ZYR_LINE& a, const T_ZYR_LINE& b)
{
    const zyr::Box boxA = zyr::BoxOf(a);
    const zyr::Box boxB = zyr::BoxOf(b);
    return Coincide(nCheckMode, tolerance, boxA == boxB, [&](int slack) {
        // Length of a corner pair is the diagonal here. The box with the longer diagonal takes the
        // outer role, and a wins a tie.
        return Length(a) >= Length(b) ? HoldsCornerOf(boxA, boxB, slack) : HoldsCornerOf(boxB, boxA, slack);
    });
}

bool CZyrDrawClass_Base::IsOverLapDrawUnit_Polyline(int nCheckMode, int tolerance, const T_ZYR_POLYLINE& a,
                                                    const T_ZYR_POLYLINE& b, bool closed, bool whole)
{
    // Identity needs the same points in the same order. When whole is set, the library routine
    // decides alone and the slack is not used.
    return Coincide(nCheckMode, tolerance, a.points == b.points, [&](int slack) {
        if (whole)
            return CZyrMathFunc::IsOverLap_Polyline(AsReal(a.points), AsReal(b.points));
        return zyr::AnySegment(a.points, closed, [&](CPoint a1, CPoint a2) {
            return zyr::AnySegment(b.points, closed, [&](CPoint b1, CPoint b2) {
                // The slack is passed on as a tolerance, so Coincide takes one off again: a
                // tolerance of 5 becomes 4 here and 3 for the segments. As for single lines, the
                // segment of a must be at least as long as that of b.
                return IsOverLapDrawUnit_Line(zyr::OverlapNear, slack, {a1.x, a1.y, a2.x, a2.y},
                                              {b1.x, b1.y, b2.x, b2.y});
            });
        });
    });
}
