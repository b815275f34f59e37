// Cross-section of a reinforced-concrete beam: main bars, stirrups and skin bars.

#include "zyrdrawbase/members/rc/zyrdrawbasercbeam.h"

#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/rc/section_marks.h"

#include <algorithm>
#include <cmath>

using namespace zyr;

namespace {

/// The direction that leads away from the web's centre line.
double Outward(double offset)
{
    // Zero counts as the right side, so a leg on the centre line still gets a definite direction.
    return offset < 0 ? -1 : 1;
}

/// The nearest of the bars between the two corner bars, the left one on a tie; the centre line when there is none.
double GetNearestPoint(const CArray<double>& bars, double offset)
{
    // Fewer than three bars leave nothing between the corners, and the range below would have no
    // element to return.
    if (bars.GetSize() < 3)
        return 0;
    // The first of equal distances wins: among -150, -50, 50 and 150, offset 0 gives -50.
    return *std::ranges::min_element(bars.begin() + 1, bars.end() - 1, {},
                                     [offset](double bar) { return std::abs(bar - offset); });
}

bool IsExistSamePosition(const CArray<double>& bars, double offset)
{
    return CZyrDrawBase_Common::IsExistPosition(bars, offset);
}

/// A leg that would run through a bar passes on its outer side.
double BesideBar(const CArray<double>& bars, double diameter, double offset)
{
    // A bar of 20 at -50 moves the leg to -60, the bar's outer face; the stirrup's own half
    // diameter is added later by DrawStirrup.
    return IsExistSamePosition(bars, offset) ? offset + Outward(offset) * diameter / 2 : offset;
}

/// Above the bottom face, from the highest down.
CArray<double> SkinBarLevels(const ZYRDRAW_KUFBE& beam)
{
    const int count = CheckedCount(beam.skinBarCount);
    // The last layer on each side bounds the skin bars, so both lists must hold at least one
    // layer; DrawRBar checks this.
    const double topLayer = beam.height - beam.topBars.GetLast().depth;
    const double bottomLayer = beam.bottomBars.GetLast().depth;
    const double middle = beam.height / 2;

    CArray<double> levels;
    for (int i = 1; i <= count; ++i) {
        // Dividing by count + 1 keeps the bars clear of both layers. With layers at 550 and 50,
        // four bars lie at 450, 350, 250 and 150.
        if (beam.skinOverFullDepth)
            levels.Add(topLayer - i * std::abs(topLayer - bottomLayer) / (count + 1));
        else if (beam.skinBarHalf < 0)
            levels.Add(topLayer - i * std::abs(topLayer - middle) / count);
        else
            levels.Add(middle - (i - 1) * std::abs(middle - bottomLayer) / count);
    }
    return levels;
}

} // namespace

// Draws all reinforcement of one section standing on the foot. The methods called here read the
// first or last layer on both sides without checking, so a beam lacking either list gets no bars
// at all.
void CZyrDrawBaseRcBeam::DrawRBar(const T_ZYR_POINT& foot)
{
    if (m_beam.topBars.IsEmpty() || m_beam.bottomBars.IsEmpty())
        return;
    DrawMainBar(foot);
    DrawStirrup(foot);
    DrawStirrupOver3(foot);
    DrawSkinBar(foot);
}

// The side cover is the smaller of top and bottom cover, but a zero counts as not given: 30 and 40
// give 30, while 0 and 40 give 40.
double CZyrDrawBaseRcBeam::GetHorizontalCover() const
{
    if (IsZero(m_beam.topCover))
        return m_beam.bottomCover;
    return IsZero(m_beam.bottomCover) ? m_beam.topCover : std::min(m_beam.topCover, m_beam.bottomCover);
}

// Distance between the centres of the two corner bars. A web of 400 with cover 40, stirrup 10 and
// bars of 20 gives 400 - 2 * 60 = 280.
double CZyrDrawBaseRcBeam::BarSpan(const ZYRDRAW_REBAR& layer) const
{
    return m_beam.webWidth - 2 * (GetHorizontalCover() + m_beam.stirrupDiameter + layer.diameter / 2);
}

CArray<double> CZyrDrawBaseRcBeam::BarOffsets(const ZYRDRAW_REBAR& layer) const
{
    const int count = CheckedCount(layer.count);
    CArray<double> offsets;
    for (int i = 0; i < count; ++i)
        offsets.Add(count == 1 ? 0 : BarSpan(layer) * (2 * i - (count - 1)) / (2 * (count - 1)));
    return offsets;
}

void CZyrDrawBaseRcBeam::DrawMainBar(const T_ZYR_POINT& foot)
{
    for (const ZYRDRAW_REBAR& layer : m_beam.topBars)
        DrawMainBar(layer, {foot.x, foot.y + m_beam.height - layer.depth});
    for (const ZYRDRAW_REBAR& layer : m_beam.bottomBars)
        DrawMainBar(layer, {foot.x, foot.y + layer.depth});
}

void CZyrDrawBaseRcBeam::DrawMainBar(const ZYRDRAW_REBAR& layer, const T_ZYR_POINT& middle)
{
    for (const double offset : BarOffsets(layer))
        DrawRebar(middle.x + offset, middle.y, layer.diameter, MainBar);
}

void CZyrDrawBaseRcBeam::DrawStirrup(const T_ZYR_POINT& foot)
{
    // The corners are rounded to the radius of the first layer's bars, and each straight side
    // stops one radius short to meet the bends.
    const double topRadius = m_beam.topBars[0].diameter / 2;
    const double bottomRadius = m_beam.bottomBars[0].diameter / 2;
    const double halfWidth = m_beam.webWidth / 2 - GetHorizontalCover();
    const double left = foot.x - halfWidth;
    const double right = foot.x + halfWidth;
    const double top = foot.y + m_beam.height - m_beam.topCover;
    const double bottom = foot.y + m_beam.bottomCover;

    DrawLine(left + topRadius, top, right - topRadius, top, Stirrup);
    DrawLine(left + bottomRadius, bottom, right - bottomRadius, bottom, Stirrup);
    DrawLine(left, top - topRadius, left, bottom + bottomRadius, Stirrup);
    DrawLine(right, top - topRadius, right, bottom + bottomRadius, Stirrup);
    DrawBend({left + topRadius, top - topRadius}, 90, 90, topRadius);
    DrawBend({right - topRadius, top - topRadius}, 0, 90, topRadius);
    DrawBend({right - bottomRadius, bottom + bottomRadius}, 270, 90, bottomRadius);
    DrawBend({left + bottomRadius, bottom + bottomRadius}, 180, 90, bottomRadius);
}

void CZyrDrawBaseRcBeam::DrawStirrupOver3(const T_ZYR_POINT& foot)
{
    const int legs = CheckedCount(m_beam.stirrupLegs);
    const ZYRDRAW_REBAR& topLayer = m_beam.topBars[0];
    const ZYRDRAW_REBAR& bottomLayer = m_beam.bottomBars[0];
    const CArray<double> topBars = BarOffsets(topLayer);
    const CArray<double> bottomBars = BarOffsets(bottomLayer);
    // Legs are tied to bars only if both first layers have at least as many bars as there are
    // legs; otherwise they keep their even spacing.
    const bool snapsToBars = legs <= std::min(topLayer.count, bottomLayer.count);

    // The two outer legs belong to the closed stirrup, so only those between are added, and two
    // legs or fewer add none. Four legs over a top span of 300 put the inner ones at -50 and 50.
    for (int leg = 1; leg < legs - 1; ++leg) {
        const double fromCorner = leg * BarSpan(topLayer) / (legs - 1); // the top pitch, at the bottom too
        double top = fromCorner - BarSpan(topLayer) / 2;
        double bottom = fromCorner - BarSpan(bottomLayer) / 2;
        // The layer with fewer bars leads, and the other follows it.
        if (snapsToBars && bottomLayer.count <= topLayer.count) {
            // On equal counts the bottom leads. The top bar is then sought from the chosen bottom
            // bar, not from the even spacing, to keep the leg steep. With bottom bars at -150,
            // -50, 50, 150 and top bars at -150, -75, 0, 75, 150, the middle of three legs runs
            // from -50 below to -75 above.
            bottom = GetNearestPoint(bottomBars, bottom);
            top = GetNearestPoint(topBars, bottom);
        } else if (snapsToBars) {
            top = GetNearestPoint(topBars, top);
            bottom = GetNearestPoint(bottomBars, top);
        }
        // Moving beside the bar comes last, since the search compares bar centres.
        DrawStirrup(foot, BesideBar(topBars, topLayer.diameter, top),
                    BesideBar(bottomBars, bottomLayer.diameter, bottom));
    }
}

// One inner leg with a quarter bend at each end, turned towards the web's centre line. Each end
// has its own side, because a slanting leg may have its ends on opposite sides of the centre.
void CZyrDrawBaseRcBeam::DrawStirrup(const T_ZYR_POINT& foot, double topOffset, double bottomOffset)
{
    const double topRadius = m_beam.topBars[0].diameter / 2;
    const double bottomRadius = m_beam.bottomBars[0].diameter / 2;
    const double topSide = Outward(topOffset);
    const double bottomSide = Outward(bottomOffset);
    const T_ZYR_POINT top{foot.x + topOffset + topSide * m_beam.stirrupDiameter / 2,
                          foot.y + m_beam.height - m_beam.topCover - topRadius};
    const T_ZYR_POINT bottom{foot.x + bottomOffset + bottomSide * m_beam.stirrupDiameter / 2,
                             foot.y + m_beam.bottomCover + bottomRadius};

    DrawLine(top, bottom, Stirrup);
    // The sweep changes sign with the side so that the bend ends on the leg: from 90 degrees it
    // goes to 0 on the right and to 180 on the left.
    DrawBend({top.x - topSide * topRadius, top.y}, 90, -90 * topSide, topRadius);
    DrawBend({bottom.x - bottomSide * bottomRadius, bottom.y}, 270, 90 * bottomSide, bottomRadius);
}

void CZyrDrawBaseRcBeam::DrawBend(const T_ZYR_POINT& centre, double start, double sweep, double radius)
{
    // As lines, because an arc unit would stay behind when the model is turned.
    DrawArcPolyline(centre, start, sweep, radius, Stirrup, 0);
}

void CZyrDrawBaseRcBeam::DrawSkinBar(const T_ZYR_POINT& foot)
{
    const CArray<double> topBars = BarOffsets(m_beam.topBars[0]);
    for (const double level : SkinBarLevels(m_beam)) {
        // Skin bars stand in line with the corner bars of the first top layer, whatever the
        // spacing of the bottom bars.
        for (const double offset : {topBars[0], topBars.GetLast()})
            rc::DrawCross(*this, {foot.x + offset, foot.y + level}, m_beam.skinBarDiameter, SkinBar);
    }
}
