// The bars of a rectangular slab panel. One bar near the middle stands for each group.

#include "zyrdrawbase/members/rc/zyrdrawbase_slabdraw.h"

#include "zyrdrawbase/members/rc/slab_panel.h"

using namespace zyr;
using namespace zyr::rc::panel;

namespace {

/// The span of the bars of one direction. Positions are measured along it, and across it towards its top bars.
struct Span {
    bool isLevel;
    // Callers keep start below end in both directions, because the cranked bars are worked out by
    // adding to start and subtracting from end.
    double start; ///< the axes of the two beams
    double end;
    double anchorage; ///< how far the bars run past them

    /// Level bars run rightward and have their top bars above; upright ones run down and have them on the left.
    T_ZYR_POINT At(double along, double across) const
    {
        // Upright bars swap and negate both coordinates. A bar at across = 100 therefore lies at x
        // = -100, and a caller that wants a given x must pass its negative.
        return isLevel ? T_ZYR_POINT{along, across} : T_ZYR_POINT{-across, -along};
    }

    T_ZYR_LINE_R Bar(double from, double to, double across) const { return {At(from, across), At(to, across)}; }
    T_ZYR_LINE_R WholeBar(double across) const { return Bar(start - anchorage, end + anchorage, across); }
};

Span LevelSpan(const ZYRDRAW_SECT_SLAB& slab, double left, double right)
{
    // Four fifths of the beam stubs in the plan, which are lengthX / 6 long, so the bars stop
    // short of the ends of the stubs.
    return {true, left, right, 0.8 * slab.lengthX / 6};
}

Span UprightSpan(const ZYRDRAW_SECT_SLAB& slab, double bottom, double top)
{
    // Positions grow downward here, so the top beam's axis becomes the start. With top at 3000 and
    // bottom at -3000 the span runs from -3000 to 3000, and At turns the start back into y = 3000.
    return {false, -top, -bottom, 0.8 * slab.lengthY / 6};
}

/// How far the outer bars lie from the panel's centre lines. The inner ones lie half as far.
double BarOffset(const ZYRDRAW_SECT_SLAB& slab)
{
    return slab.lengthY / 20;
}

// Adds a top bar at outer (whole or as two end pieces), a cranked bar that changes between inner
// and -inner, and a bottom bar at -outer. The sloping legs belong to the top layer, the low middle
// run of the cranked bar to the bottom layer.
void AddCrankedBars(BarLines& bars, const Span& span, const ZYRDRAW_SECT_SLAB& slab, bool continuousTop)
{
    const double outer = BarOffset(slab);
    const double inner = outer / 2;
    const double strip = StripWidth(slab);
    const double start = span.start - span.anchorage;
    const double end = span.end + span.anchorage;
    if (continuousTop) {
        bars.top.Add(span.WholeBar(outer));
    } else {
        // The end pieces reach a quarter of a strip beyond the strip boundary: with a strip of
        // 1000 they stop 1250 from the beam axis.
        bars.top.Add(span.Bar(start, span.start + 1.25 * strip, outer));
        bars.top.Add(span.Bar(span.end - 1.25 * strip, end, outer));
    }

    // The cranks cross the strip boundaries at 45 degrees.
    const T_ZYR_LINE_R firstRun = span.Bar(start, span.start + strip - inner, inner);
    // The gap of 2 * inner along the span equals the drop from inner to -inner, hence the 45
    // degrees. With a strip of 1000 and inner = 50 the high run stops at 950 and the low run
    // begins at 1050, 100 lower.
    const T_ZYR_LINE_R bottomRun = span.Bar(span.start + strip + inner, span.end - strip - inner, -inner);
    const T_ZYR_LINE_R lastRun = span.Bar(span.end - strip + inner, end, inner);
    bars.top.items.Append({firstRun, {bottomRun.p1, firstRun.p2}, {lastRun.p1, bottomRun.p2}, lastRun});
    bars.bottom.items.Append({bottomRun, span.WholeBar(-outer)});
}

void AddStraightBars(BarLines& bars, const Span& span, double top, double bottom)
{
    bars.top.Add(span.WholeBar(top));
    bars.bottom.Add(span.WholeBar(bottom));
}

} // namespace

void CZyrDrawBase_SlabDraw::DrawCenterSteel(const ZYRDRAW_SECT_SLAB& slab)
{
    if (slab.rebarType == SlabBarScheme::ShortTopBars)
        DrawSteelLineA(slab);
    else if (slab.rebarType == SlabBarScheme::ContinuousTopBars)
        DrawSteelLineB(slab);
    else if (slab.rebarType == SlabBarScheme::StraightBars)
        DrawSteelLineC(slab);
    // Called for whatever scheme is set, since it checks its own conditions.
    DrawCenterRebarExtra(slab);
}

void CZyrDrawBase_SlabDraw::DrawSteelLineA(const ZYRDRAW_SECT_SLAB& slab)
{
    DrawCrankedBars(slab, false);
}

void CZyrDrawBase_SlabDraw::DrawSteelLineB(const ZYRDRAW_SECT_SLAB& slab)
{
    DrawCrankedBars(slab, true);
}

void CZyrDrawBase_SlabDraw::DrawCrankedBars(const ZYRDRAW_SECT_SLAB& slab, bool continuousTop)
{
    BarLines bars;
    // A one-way panel has bars in the upright direction alone.
    if (slab.slabType == SlabSpan::TwoWay)
        AddCrankedBars(bars, LevelSpan(slab, m_panel.left, m_panel.right), slab, continuousTop);
    AddCrankedBars(bars, UprightSpan(slab, m_panel.bottom, m_panel.top), slab, continuousTop);
    bars.AddTo(*this);

    const double outer = BarOffset(slab);
    const double inner = outer / 2;
    // Upright bars lie at x = -across, so the top bar at outer is labelled at x = -outer. X2
    // points at the last run of the cranked bar, which is at inner across and so at x = -inner.
    DrawLabelsBelow(slab, {{L"X1", -outer, -2 * outer}, {L"X2", -inner, inner}, {L"X3", outer, 2 * outer}});
    if (slab.slabType == SlabSpan::OneWay)
        return;
    // Level bars lie at y = across, so the signs are those of the bars themselves. The second
    // number moves the name away from the bar to keep the names apart.
    DrawLabelBeside(slab, {L"Y1", outer, 2 * outer}, Far);
    DrawLabelBeside(slab, {L"Y2", inner, -inner}, Near);
    DrawLabelBeside(slab, {L"Y3", -outer, -2 * outer}, Near);
}

void CZyrDrawBase_SlabDraw::DrawSteelLineC(const ZYRDRAW_SECT_SLAB& slab)
{
    const double offset = BarOffset(slab) / 2;
    BarLines bars;
    if (slab.slabType == SlabSpan::TwoWay)
        AddStraightBars(bars, LevelSpan(slab, m_panel.left, m_panel.right), offset, -offset);
    AddStraightBars(bars, UprightSpan(slab, m_panel.bottom, m_panel.top), offset, -offset);
    bars.AddTo(*this);

    DrawLabelsBelow(slab, {{L"X1", -offset, -3 * offset}, {L"X2", offset, 3 * offset}});
    if (slab.slabType == SlabSpan::OneWay)
        return;
    DrawLabelBeside(slab, {L"Y1", offset, 3 * offset}, Far);
    DrawLabelBeside(slab, {L"Y2", -offset, -3 * offset}, Near);
}

void CZyrDrawBase_SlabDraw::DrawCenterRebarExtra(const ZYRDRAW_SECT_SLAB& slab)
{
    // The comparison relies on the numeric order of the schemes: a scheme numbered after
    // ContinuousTopBars gets no extra bars.
    if (!slab.extraBars || slab.slabType != SlabSpan::TwoWay || slab.rebarType > SlabBarScheme::ContinuousTopBars)
        return;
    const double gap = BarOffset(slab);
    // The extra bars lie near the lower right corner. Here x and y are the places of the bottom
    // bars; the top bars lie one gap further left and one gap higher.
    const double x = m_panel.right - slab.beamWidth3 / 2 - 1.5 * gap;
    const double y = m_panel.bottom + slab.beamWidth2 / 2 + 1.5 * gap;
    BarLines bars;
    AddStraightBars(bars, LevelSpan(slab, m_panel.left, m_panel.right), y + gap, y);
    // Across is -x for upright bars, so gap - x puts the top bar at x - gap.
    AddStraightBars(bars, UprightSpan(slab, m_panel.bottom, m_panel.top), gap - x, -x);
    // The layers are added one by one instead of through AddTo, because the top bars go under a
    // key of their own.
    AddUnit(BottomBar, std::move(bars.bottom));
    AddUnit(ExtraTopBar, std::move(bars.top));

    DrawLabelsBelow(slab, {{L"X4", x - gap, x - 2 * gap}, {L"X5", x, x}});
    DrawLabelBeside(slab, {L"Y4", y + gap, y}, Near);
    DrawLabelBeside(slab, {L"Y5", y, y - gap}, Near);
}

void CZyrDrawBase_SlabDraw::DrawLabelsBelow(const ZYRDRAW_SECT_SLAB& slab, std::initializer_list<BarLabel> labels)
{
    // Upright bars run 0.8 * lengthY / 6 past the lower axis, so a leader that starts at lengthY /
    // 12 still begins on its bar.
    const double knee = m_panel.bottom - slab.lengthY / 12;
    const double end = m_panel.bottom - slab.lengthY / 6;
    T_ZYR_DIMLEADERLINE_R_GROUP leaders;
    T_ZYR_TEXT_R_GROUP names;
    for (const auto& [name, bar, label] : labels) {
        Outline points{{bar, knee}, {label, knee}, {label, end}};
        // A name straight below its bar, as X5 has, needs no knee; left in, the first two points
        // would coincide. An exact comparison is enough, because that caller passes the same value
        // twice.
        if (bar == label)
            points.RemoveAt(1);
        leaders.Add({.points = std::move(points)});
        names.Add({name, {label, end}});
    }
    AddUnit(Far, std::move(leaders));
    AddUnit(BarName, std::move(names));
}

void CZyrDrawBase_SlabDraw::DrawLabelBeside(const ZYRDRAW_SECT_SLAB& slab, const BarLabel& label, int key)
{
    // The leader starts on the bar, before its end at 0.8 * lengthX / 6, turns up or down to the
    // height of the name, and then runs right to it.
    const double knee = m_panel.right + slab.lengthX / 12;
    const double end = m_panel.right + slab.lengthX / 5;
    AddLeader(key, label.name, {{knee, label.bar}, {knee, label.label}, {end, label.label}});
}
