// The schematic plan of a curved wall: a sector about the origin, sized by the wall's thickness alone.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

using namespace zyr;

namespace {

constexpr double kInnerRadiusInThicknesses = 5;

// In degrees.
constexpr double kCutAngle = 60;
// The bars start one degree inside the end face at 120 degrees and step down towards the cut at 60
// degrees.
constexpr double kEndAngle = 120;
constexpr double kFirstBarAngle = 119;
constexpr double kBarPitch = 10.8;

/// Turns points that are given along and across the ray at 0 degrees.
T_ZYR_POLYLINE_R OnRay(double angle, CArray<T_ZYR_POINT> points)
{
    for (T_ZYR_POINT& point : points)
        point = Rotated(point, angle);
    return {std::move(points)};
}

T_ZYR_POLYLINE_R BreakMark(double middleRadius, double thickness)
{
    // In thicknesses, so the mark runs half a thickness past each face. A wall 200 thick has faces
    // at 1000 and 1200, and its mark runs from 900 to 1300.
    CArray<T_ZYR_POINT> points{{-1, 0}, {-0.15, 0}, {0, 0.25}, {0, -0.25}, {0.15, 0}, {1, 0}};
    for (T_ZYR_POINT& point : points)
        point = point * thickness + T_ZYR_POINT{middleRadius, 0};
    return OnRay(kCutAngle, std::move(points));
}

T_ZYR_DIMENSION_R Figure(double value, const T_ZYR_POINT& from, const T_ZYR_POINT& to)
{
    // The text is the value handed in, not the distance between the points, because the picture is
    // not to scale along the arc.
    return {Format(L"%g", value), from, to};
}

} // namespace

void CZyrDrawBase_SectDraw::Draw_Rebar_CurveWall4Tavik(const ZYRDRAW_SECT_CURVEWALL& wall, bool, bool, int)
{
    const double cover = wall.dCover;
    const double inner = kInnerRadiusInThicknesses * wall.dThick, outer = inner + wall.dThick;
    const auto atEnd = [](double radius, double beyond) { return Rotated({radius, beyond}, kEndAngle); };

    // This edits the drawer's shared format, so it holds for whatever else uses this key until
    // SetDrawFormats stores the format afresh.
    m_drawFormats[m_nKeySpare1].arrowStart = EndMark::None; // an arc would end in the format's arrow head
    T_ZYR_ARC_R_GROUP arcs;
    for (const double radius : {inner, inner + cover, outer - cover, outer})
        arcs.Add({{}, radius, kCutAngle, kEndAngle - kCutAngle});
    AddUnit(m_nKeySpare1, std::move(arcs));
    AddUnit(m_nKeySpare1,
            T_ZYR_POLYLINE_R_GROUP{BreakMark((inner + outer) / 2, wall.dThick),
                                   OnRay(kEndAngle, {{inner + cover, 0}, {outer - cover, 0}}),
                                   OnRay(kEndAngle, {{inner, 0}, {inner, cover}, {outer, cover}, {outer, 0}})});
    AddUnit(m_nDimKey4, T_ZYR_DIMENSION_R_GROUP{Figure(cover, atEnd(inner, cover), atEnd(inner, 0))});

    // Bars are drawn a tenth of the thickness wide, whatever the real bar size.
    const double barRadius = wall.dThick / 20;
    const T_ZYR_POINT innerBar{inner + cover + barRadius, 0}, outerBar{outer - cover - barRadius, 0};
    Points bars;
    // Rays stand at 119, 108.2, 97.4, 86.6, 75.8 and 65 degrees; the next, 54.2, lies past the
    // cut.
    for (int i = 0; kFirstBarAngle - i * kBarPitch > kCutAngle; ++i)
        bars.Append(OnRay(kFirstBarAngle - i * kBarPitch, {innerBar, outerBar}).points);
    AddBarCircles(m_nKeyBar1, bars, barRadius);

    // Each ray appends its inner bar and then its outer one, so even indices are inner bars. These
    // two need at least three rays.
    const T_ZYR_POINT &secondInnerBar = bars[2], &thirdInnerBar = bars[4];
    AddUnit(m_nDimKey2, T_ZYR_DIMENSION_R_GROUP{Figure(wall.dThick, atEnd(outer, cover), atEnd(inner, cover)),
                                                Figure(wall.dBarSpace, secondInnerBar, thirdInnerBar)});
}
