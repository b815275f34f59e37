// The strut-and-tie frame corner: struts, ties, strut zones, nodes and member forces.

#include "zyrdrawbase/section/zyrdrawbase_stmdraw_corner.h"

#include "corner_geometry.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::corner;

namespace {

using Point = T_ZYR_POINT;
using Zone = CArray<Point>;

// Draws the strut-and-tie model through nodes A, B, C and D: its lines, node circles, member
// forces and strut widths. The widths come in two forms, filled polygons from the zone helpers and
// outlines built from the edge lines of GetStrutLineDim. Both start from the node positions and
// the widths in the record, and both have a closing and an opening variant. Points found by
// crossing or by dividing by a sine or cosine can be unusable, so zones and outlines go through
// the AddSound calls.
constexpr double kRightAngle = 1.570796;

/// Half of a strut's width, but no more than the distance of `limit` from the line through the origin and `node`.
double LimitedHalfWidth(double width, const Point& node, const Point& limit)
{
    // Keeps a wide strut from reaching past `limit`: a width of 300 gives 150, but only 120 if the
    // point lies 120 from the line.
    return std::min(width / 2, Distance(limit, {node, {}}));
}

/// Square to a rising strut, towards the lower right.
Point Across(const Point& from, const Point& to, double halfWidth)
{
    // At 45 degrees and a half width of 100 this gives about (70.7, -70.7). A falling strut would
    // not get a perpendicular from it.
    const double angle = Inclination(from, to);
    return Point{std::sin(angle), -std::cos(angle)} * halfWidth;
}

/// Strut A-B of a closing corner, cut off by the vertical outer bars and by the chord A-C.
Zone ZoneAB(const Point& a, const Point& b, double chordAngle, double halfWidth)
{
    const double angle = Inclination(a, b);
    // Measured plumb, the half width grows as the strut steepens: 100 at 60 degrees becomes 200.
    // This puts the lower edge's end on the vertical through the node.
    const Point drop{0, halfWidth / std::cos(angle)};
    if (a.y > b.y) {
        const Point across = Direction(kRightAngle - angle) * halfWidth;
        // The strut falls while the chord rises, so the angle between them is the sum of the two.
        // Dividing by its sine gives the length along the chord at which the strut's edge is met.
        const Point onChord = a + Direction(chordAngle) * (halfWidth / std::sin(chordAngle + angle));
        return {a, a - drop, b - across, b + across, onChord};
    }
    if (b.y > a.y) {
        const Point alongChord{std::sin(kRightAngle - chordAngle), std::cos(kRightAngle - chordAngle)};
        // Both lines rise here, so the angle between them is the difference instead of the sum.
        const Point onChord = a + alongChord * (halfWidth / std::sin(chordAngle - angle));
        return {onChord, a, a - drop, b - drop, b, b - Across(a, b, halfWidth)};
    }
    // A level strut fits neither case and yields no vertices.
    return {};
}

/// Strut C-D of a closing corner, cut off by the horizontal outer bars and by the chord A-C.
Zone ZoneCD(const Point& c, const Point& d, double chordAngle, double halfWidth)
{
    const double lean = std::atan(std::abs((c.x - d.x) / (c.y - d.y))); // from the vertical
    const auto onChord = [&](double signedLean) {
        // Walks back from C towards A to the strut's edge. The lean is signed because a strut
        // leaning right opens the angle to the chord and one leaning left closes it.
        return c - Direction(chordAngle) * (halfWidth / std::sin(kRightAngle - chordAngle + signedLean));
    };
    if (d.x > c.x) {
        const Point across = Direction(lean) * halfWidth;
        // The last vertex lies on the level through C, where the half width measured horizontally
        // is halfWidth / cos(lean).
        return {c, onChord(lean), d - across, d + across, {c.x + halfWidth / std::sin(kRightAngle - lean), c.y}};
    }
    if (c.x > d.x) {
        const Point across = Direction(-lean) * halfWidth;
        // With D to the left, the level cut moves to D's right half, and C's right half is cut
        // square to the strut.
        return {d, {d.x + halfWidth / std::cos(lean), d.y}, c + across, c, onChord(-lean), d - across};
    }
    return {};
}

Zone OpeningZone(const Point& from, const Point& to, double halfWidth)
{
    const Point across = Across(from, to, halfWidth);
    return {from - across, from + across, to + across, to - across};
}

} // namespace

void CZyrDrawBase_STMDraw_Corner::DrawStrutAndTie()
{
    const Point &a = points.a, &b = points.b, &c = points.c, &d = points.d;
    T_ZYR_LINE_R_GROUP outerChord{{VertOuterBar(), a}, {a, c}, {c, HorzOuterBar()}};
    // The moment's sign swaps the two styles: a closing corner draws the outer chord as bars, an
    // opening corner draws the inner lines so. Any other moment type draws nothing.
    if (m_corner.momentType == ZYRDRAW_STM_CORNER::Closing) {
        AddSoundLines(m_nKeyBar1, outerChord);
        AddSoundLines(m_nKeyZoneEdge, {{VertInnerBar(), b}, {b, a}, {b, d}, {d, c}, {d, HorzInnerBar()}});
    } else if (m_corner.momentType == ZYRDRAW_STM_CORNER::Opening) {
        // The inner ties run on past each other: B's goes to the horizontal member's cut and D's
        // to the vertical member's, the reverse of the closing case.
        AddSoundLines(m_nKeyBar1, {{b, a}, {d, c}, {b, HorzInnerBar()}, {d, VertInnerBar()}});
        outerChord.Add({b, d});
        AddSoundLines(m_nKeyZoneEdge, outerChord);
    }
}

void CZyrDrawBase_STMDraw_Corner::ShowNodes()
{
    const double radius = 0.05 * maxDepth;
    T_ZYR_CIRCLE_R_GROUP circles;
    T_ZYR_TEXT_R_GROUP letters;
    // Only the first entry names std::pair; the list's type is deduced from it, which lets the
    // others be bare braces.
    for (const auto& [letter, node] :
         {std::pair{L"A", points.a}, {L"B", points.b}, {L"C", points.c}, {L"D", points.d}}) {
        circles.Add({node, radius});
        letters.Add({letter, {node.x, node.y + radius}});
    }
    AddUnit(m_nKeyBar1, std::move(circles));
    AddUnit(m_nTextKeyBlack6, std::move(letters));
}

void CZyrDrawBase_STMDraw_Corner::ShowStrutForce(const ZYRDRAW_STM_CORNER& record, int mode)
{
    // The unit follows the `mode` argument and not the viewMode member, so the caller must pass
    // the mode it wants shown.
    const auto text = [mode](double force) { return Format(L"%.1f", InKilonewtons(mode) ? force / 1000 : force); };
    AddUnit(m_nDimKey19, T_ZYR_DIMENSION_R_GROUP{{text(record.forceAC), points.a, points.c},
                                                 {text(record.forceCD), points.c, points.d}});
    AddUnit(m_nDimKey17, T_ZYR_DIMENSION_R_GROUP{{text(record.forceAB), points.a, points.b},
                                                 {text(record.forceBD), points.b, points.d}});
}

void CZyrDrawBase_STMDraw_Corner::AddSoundZone(CArray<T_ZYR_POINT> vertices)
{
    // One unusable vertex drops the whole polygon, since leaving out just that vertex would change
    // its shape. The test also holds for an empty list.
    if (std::ranges::all_of(vertices, IsSound))
        AddPolygon(m_nKeyStrut, std::move(vertices));
}

void CZyrDrawBase_STMDraw_Corner::DrawStrutArea_Close2(const ZYRDRAW_STM_CORNER& record)
{
    const Point &a = points.a, &b = points.b, &c = points.c, &d = points.d;
    const double chordAngle = Inclination(a, c);
    // Both end zones take the same chord angle, so their cut edges lie along the one line A-C.
    AddSoundZone(ZoneAB(a, b, chordAngle, LimitedHalfWidth(record.widthStrutAB, b, c)));
    AddSoundZone(ZoneCD(c, d, chordAngle, LimitedHalfWidth(record.widthStrutCD, d, a)));
    const Point across = Across(b, d, LimitedHalfWidth(record.widthStrutBD, d, a));
    AddSoundZone({b + across, d + across, d - across, b - across});
}

void CZyrDrawBase_STMDraw_Corner::DrawStrutArea_Open2(const ZYRDRAW_STM_CORNER& record)
{
    AddSoundZone(OpeningZone(points.a, points.c, record.widthStrutAC / 2));
    AddSoundZone(OpeningZone(points.b, points.d, LimitedHalfWidth(record.widthStrutBD, points.d, points.a)));
}

// Returns the strut's two edges as lines and also draws the width dimension, so each call adds one
// to the drawing. Each edge is given by two points, meant to be extended and crossed with other
// lines.
auto CZyrDrawBase_STMDraw_Corner::GetStrutLineDim(const Point& from, const Point& to, double width, bool farDimension)
    -> StrutEdges
{
    const double slope = Slope(from, to);
    const Point middle = Midpoint(from, to);
    const Point ahead = middle + Direction(std::atan(slope)) * (width / 2);
    // The arctangent keeps this vector pointing right, so `positive` is the lower right edge of a
    // rising strut but the upper right edge of a falling one.
    const Point across = Direction(std::atan(-1 / slope)) * (width / 2);

    // Moves the dimension up the strut whichever way it slopes: with maxDepth 1000, slope 1 gives
    // 200 right and 200 up, slope -1 gives 200 left and 200 up.
    const Point dimensioned = middle + Point{1, slope} * (slope < 0 ? -0.2 * maxDepth : 0.2 * maxDepth);
    if (IsSound(dimensioned + across))
        AddDimension(farDimension ? m_nDimKey1 : m_nDimKey3, Format(L"%g", width), dimensioned - across,
                     dimensioned + across);
    return {.positive = {middle + across, ahead + across}, .negative = {middle - across, ahead - across}};
}

void CZyrDrawBase_STMDraw_Corner::DrawStrutArea_Close(const ZYRDRAW_STM_CORNER& record)
{
    const Point &a = points.a, &b = points.b, &c = points.c, &d = points.d;
    const StrutEdges ab = GetStrutLineDim(a, b, record.widthStrutAB, true);
    const StrutEdges bd = GetStrutLineDim(b, d, record.widthStrutBD, true);
    const StrutEdges cd = GetStrutLineDim(c, d, record.widthStrutCD, true);
    // These edges are not cut by a neighbouring strut, but by plumb or level lines through the
    // nodes at their ends.
    AddSoundLines(m_nKeyBar1, {{Crossing(ab.negative, PlumbThrough(a)), Crossing(ab.negative, PlumbThrough(b))},
                               {Crossing(bd.positive, PlumbThrough(b)), Crossing(bd.positive, LevelThrough(d))},
                               {Crossing(cd.positive, LevelThrough(c)), Crossing(cd.positive, LevelThrough(d))}});

    const Point nearA = Crossing({a, c}, ab.positive);
    const Point nearB = Crossing(bd.negative, ab.positive);
    const Point nearD = Crossing(bd.negative, cd.negative);
    const Point nearC = Crossing({a, c}, cd.negative);
    // Neighbouring edges share their crossing points, so the outline has no gaps at B and D. It
    // stays open along the chord A-C.
    AddSoundLines(m_nKeyBar1, {{nearA, nearB}, {nearB, nearD}, {nearD, nearC}});
}

void CZyrDrawBase_STMDraw_Corner::DrawStrutArea_Open(const ZYRDRAW_STM_CORNER& record)
{
    const auto addBetweenTies = [this](const StrutEdges& edges) {
        const T_ZYR_LINE_R tieAB{points.a, points.b};
        const T_ZYR_LINE_R tieCD{points.c, points.d};
        const Point first = Crossing(tieAB, edges.negative);
        const Point second = Crossing(tieCD, edges.negative);
        const Point third = Crossing(tieCD, edges.positive);
        const Point fourth = Crossing(tieAB, edges.positive);
        // The corners go down one edge and back up the other, so the outline closes without
        // crossing itself. Its short sides lie on the ties AB and CD.
        AddSoundLines(m_nKeyBar1, {{first, second}, {second, third}, {third, fourth}, {fourth, first}});
    };
    addBetweenTies(GetStrutLineDim(points.a, points.c, record.widthStrutAC, true));
    addBetweenTies(GetStrutLineDim(points.b, points.d, record.widthStrutBD, false));
}
