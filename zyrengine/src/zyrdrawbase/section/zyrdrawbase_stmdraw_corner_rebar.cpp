// The strut-and-tie frame corner: its main bars, and the corner bars with their labels.

#include "zyrdrawbase/section/zyrdrawbase_stmdraw_corner.h"

#include "corner_geometry.h"
#include "framework/convert.h"
#include "zyrdrawbase/frame/bar_placing.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::corner;

namespace {

using Point = T_ZYR_POINT;
using CornerBar = ZYRDRAW_STM_CORNER::CornerBar;

// Draws the corner's reinforcement: the main bars of both members, then the extra corner bars with
// leader labels. A closing corner gets one or two bars along the chord A-C, an opening corner two
// fans of parallel bars along A-B and C-D. The label code depends on how the bars are built: it
// reuses SecondCornerBar and the order in which Fan adds its bars.
bool IsGiven(const CornerBar& bar)
{
    return bar.count != 0 || bar.spacing != 0;
}

CString LabelOf(const CornerBar& bar)
{
    // Spacing wins when both values are set; the count is shown only if spacing is zero.
    return bar.spacing == 0 ? Format(L"%d-%s", bar.count, bar.name)
                            : Format(L"%s @ %d", bar.name, Truncate(bar.spacing));
}

/// The middle bar, then the others at +1, -1, +2, -2 ... steps. The middle bar alone for an absurd count.
T_ZYR_LINE_R_GROUP Fan(const T_ZYR_LINE_R& middle, const Point& step, int count)
{
    T_ZYR_LINE_R_GROUP fan{middle};
    for (int number = 2; number <= count && count <= kMostInRow; ++number) {
        // Even numbers go forwards and odd ones back: a count of 4 gives shifts 0, +1, -1 and +2.
        // Negative shifts thus sit at even indexes, which DrawRebar_Open relies on.
        const Point shift = step * (number % 2 == 0 ? number / 2 : -(number / 2));
        fan.Add({middle.p1 + shift, middle.p2 + shift});
    }
    return fan;
}

} // namespace

void CZyrDrawBase_STMDraw_Corner::DrawRebarBase()
{
    // Each inner bar runs through the corner to the line of the other member's outer bar.
    AddUnit(m_nKeyBar1, T_ZYR_LINE_R_GROUP{{{VertInnerBar().x, HorzOuterBar().y}, VertInnerBar()},
                                           {{VertOuterBar().x, HorzInnerBar().y}, HorzInnerBar()}});

    const double bend = maxDepth / 2;
    const Point bendStart{VertOuterBar().x, points.outerCorner.y - bend, -bend / 5};
    AddPolyline(m_nKeyBar1, {VertOuterBar(), bendStart, {bend, HorzOuterBar().y}, HorzOuterBar()});
}

/// Parallel to the chord A-C and inside it.
T_ZYR_LINE_R CZyrDrawBase_STMDraw_Corner::SecondCornerBar() const
{
    const double angle = std::atan(Slope(points.a, points.c));
    const double distance = std::min(m_corner.horzDepth, m_corner.vertDepth) / 6;
    // Both ends lie at the same square distance from the chord, so the bar stays parallel: a
    // smaller depth of 600 gives 100, or about 141 down and across at 45 degrees.
    return {points.a - Point{0, distance / std::cos(angle)}, points.c + Point{distance / std::sin(angle), 0}};
}

void CZyrDrawBase_STMDraw_Corner::DrawRebar_Close()
{
    const Point &a = points.a, &c = points.c;
    const double anchorage = std::min(m_corner.horzDepth, m_corner.vertDepth);
    // The legs are as long as the smaller depth, but stop at y = 0 and at the horizontal member's
    // cut.
    T_ZYR_LINE_R_GROUP bars{{{a.x, std::max(a.y - anchorage, 0.0)}, a},
                            {a, c},
                            {c, {std::min(c.x + anchorage, points.horzOuterEnd.x), c.y}}};
    if (IsGiven(m_corner.cornerBars[1]))
        bars.Add(SecondCornerBar());
    AddSoundLines(m_nKeyConcrete, bars);
}

void CZyrDrawBase_STMDraw_Corner::AddSoundLabel(const CString& text, const Point& onBar, const Point& bend)
{
    if (IsSound(onBar) && IsSound(bend))
        AddLeader(m_nDimKey20, text, {onBar, bend, {bend.x + 0.25 * points.horzOuterEnd.x, bend.y}});
}

void CZyrDrawBase_STMDraw_Corner::DrawRebar_Close_Dim()
{
    const auto addLabel = [this](const CornerBar& bar, const Point& onBar, double depthsAbove) {
        // The bend lies straight above the bar. Different heights keep the two labels apart: 50
        // and 150 above the corner for a depth of 500.
        AddSoundLabel(LabelOf(bar), onBar, {onBar.x, points.outerCorner.y + depthsAbove * m_corner.horzDepth});
    };
    addLabel(m_corner.cornerBars[0], (points.a + points.c) / 2, 0.1);
    if (IsGiven(m_corner.cornerBars[1])) {
        const auto [start, end] = SecondCornerBar();
        addLabel(m_corner.cornerBars[1], start + 0.25 * (end - start), 0.3);
    }
}

void CZyrDrawBase_STMDraw_Corner::DrawRebar_Open()
{
    const Point &a = points.a, &b = points.b, &c = points.c, &d = points.d;
    const double spacing = m_corner.openingBarSpacing;
    const int count = m_corner.openingBarCount;
    // The step is horizontal, so dividing by the sine keeps the square distance between bars equal
    // to the spacing: 100 at 60 degrees gives a step of about 115.
    const T_ZYR_LINE_R_GROUP alongCD =
        Fan({Crossing({c, d}, LevelThrough(b)), c}, {spacing / std::sin(Inclination(c, d)), 0}, count);
    const T_ZYR_LINE_R_GROUP alongAB =
        Fan({Crossing({a, b}, PlumbThrough(d)), a}, {0, spacing / std::cos(Inclination(a, b))}, count);
    AddSoundLines(m_nKeyConcrete, alongCD);
    AddSoundLines(m_nKeyConcrete, alongAB);

    // Picks the last even index, the bar shifted furthest down: index 4 for five bars, 2 for four,
    // and 0 for the middle bar alone.
    const int lowestBar = alongAB.items.GetUpperBound() / 2 * 2;
    const auto& [start, end] = alongAB.items[lowestBar];
    const Point onBar = end + 0.25 * (start - end);
    const double rise = points.outerCorner.y + 0.2 * m_corner.horzDepth - onBar.y;
    // The label counts the spaces between bars, so five bars at 100 read 4@100. With A-B falling,
    // the leader leaves the bar at a right angle.
    AddSoundLabel(Format(L"%s  %d@%d", m_corner.openingBarName, Truncate(count - 1.0), Truncate(spacing)), onBar,
                  onBar + Point{std::abs(Slope(a, b)), 1} * rise);
}
