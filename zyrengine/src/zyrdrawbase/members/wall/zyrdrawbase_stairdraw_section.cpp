// The concrete stair's longitudinal section with its bars, and the leaders of all stair views.

#include "zyrdrawbase/members/wall/stair_parts.h"

using namespace zyr;
using namespace zyr::detailing;
using namespace zyr::stairs;

namespace {

// The outline has this fixed number of steps whatever the stair's own count, so going and rise are
// ninths of the flight's run and height.
constexpr int kSchematicSteps = 9;

/// The bar of a landing's row that carries the label.
int LabelledBar(int count)
{
    // Prefers a bar near the middle but no further than the third: 1 bar gives index 0, 4 give 1
    // and 20 give 2. The row must not be empty, as index 0 is returned even then.
    return std::clamp(count / 2 - 1, 0, 2);
}

} // namespace

// Draws the concrete body, then the line of the bars as the same shape moved inwards by the cover,
// then the flight's axis and the bars themselves. All of it relies on a filled m_layout.
void CZyrDrawBase_StairDraw::Draw_Stair_Sect(const ZYRDRAW_STAIR& stair)
{
    const Layout& at = m_layout;
    T_ZYR_POLYLINE_R outline;
    Calcu_Stair_Sect_Point(at.start, at.flightStart, at.flightEnd, at.end, at.upperFloor, stair.dHeight,
                           at.landingThick, at.flightThick, outline, true);
    AddPolygon(Body, outline.points);
    // The top drops by one cover and the thicknesses lose two, so the line keeps the cover on both
    // faces: a slab of 150 with a cover of 20 leaves 110. The outline can be reused because its
    // points are replaced, not extended.
    Calcu_Stair_Sect_Point(at.start + at.cover, at.flightStart, at.flightEnd, at.end - at.cover,
                           at.upperFloor - at.cover, stair.dHeight, at.landingThick - 2 * at.cover,
                           at.flightThick - 2 * at.cover, outline, false);
    AddPolygon(BarLine, outline.points);

    // A level flight has no axis to show. Otherwise the line is lengthened by the same amount
    // beyond both ends of the flight.
    if (!IsZero(at.slope)) {
        const Point extension = Polar(at.axisExtension, at.slope);
        AddLine(CentreLine, Point{at.flightEnd, at.upperFloor} + extension,
                Point{at.flightStart, at.lowerFloor} - extension);
    }
    Draw_Stair_SectRebar(stair);
}

// Lists the outline from the upper landing's end down the flight to the lower landing's end, then
// back along the underside. The flight's lower face uses the slope in m_layout, so x1, x2 and
// height must agree with that slope.
void CZyrDrawBase_StairDraw::Calcu_Stair_Sect_Point(double x0, double x1, double x2, double x3, double top,
                                                    double height, double landingThick, double flightThick,
                                                    T_ZYR_POLYLINE_R& out, bool withSteps) const
{
    const double bottom = top - height;
    const Point foot{x1, bottom};
    const Point head{x2, top};
    const Point toSoffit = Polar(flightThick, m_layout.slope - 90);
    const auto soffitCorner = [&](double from, double to, double underside) {
        Point corner;
        // Each corner is where a landing's underside meets the flight's lower face, which is the
        // line from foot to head moved by the flight's thickness at right angles to the slope.
        GetCrossPoint({from, underside}, {to, underside}, foot + toSoffit, head + toSoffit, corner);
        return corner;
    };

    out.points = {{x3, top}};
    if (withSteps) {
        const double going = (x2 - x1) / kSchematicSteps;
        const double rise = height / kSchematicSteps;
        for (int step = 0; step < kSchematicSteps; ++step) {
            // Each step adds the end of its tread and the foot of its riser. With a run of 2700
            // and a height of 1350, the first pair lies 300 before x2, at the top and 150 lower.
            // The last pair ends exactly at x1 on the lower floor, so no extra foot point is
            // needed.
            const double x = x2 - (step + 1) * going;
            out.points.Append({{x, top - step * rise}, {x, top - (step + 1) * rise}});
        }
    } else {
        out.points.Append({head, foot});
    }
    out.points.Append({{x0, bottom},
                       {x0, bottom - landingThick},
                       soffitCorner(x0, x1, bottom - landingThick),
                       soffitCorner(x2, x3, top - landingThick),
                       {x3, top - landingThick}});
}

bool CZyrDrawBase_StairDraw::GetCrossPoint(const Point& a1, const Point& a2, const Point& b1, const Point& b2,
                                           Point& out)
{
    // If no crossing is found, as with parallel lines, a point of the second line is taken
    // instead, preferably one that also lies on the first. The outline therefore gets its corner
    // even for a level flight, and the result is always true.
    if (!CZyrMathFunc::mathLineLineCross2D(a1, a2, b1, b2, out))
        out = CZyrMathFunc::mathIsPointOfLine2D(a1, a2, b1) ? b1 : b2;
    return true;
}

void CZyrDrawBase_StairDraw::Draw_Stair_SectShape(double top, double height, double run, int steps)
{
    // A corner of the step profile, centred on x = 0. With run 3000, height 1800, 10 steps and top
    // 0, corner(0, 0) is (-1500, -1800) and corner(1, 1) is (-1200, -1620).
    const auto corner = [&](int goings, int rises) {
        return Point{goings * run / steps - run / 2, top - height + rises * height / steps};
    };
    T_ZYR_LINE_R_GROUP profile;
    // Each step adds its riser and then its tread. Only the number of steps drawn depends on the
    // canvas; their size follows from the full count.
    for (int step = 0; step < RowLength(steps, LongestRow(m_rcCanvas)); ++step) {
        profile.Add({corner(step, step), corner(step, step + 1)});
        profile.Add({corner(step, step + 1), corner(step + 1, step + 1)});
    }
    AddUnit(PlainLine, std::move(profile));
}

void CZyrDrawBase_StairDraw::Draw_Stair_SectRebar(const ZYRDRAW_STAIR& stair)
{
    DrawLandingBars(stair, true);
    DrawLandingBars(stair, false);
    DrawFlightBars(stair.arRebar[Flight]);
}

void CZyrDrawBase_StairDraw::DrawLandingBars(const ZYRDRAW_STAIR& stair, bool lower)
{
    const Layout& at = m_layout;
    const double top = (lower ? at.lowerFloor : at.upperFloor) - at.cover;
    const double depth = at.landingThick - 2 * at.cover;
    const ZYRDRAW_STAIR_REBAR_END& junction = stair.EndRebar;
    // The junction bars start at the flight's side of the landing, and the cross bars below fill
    // the rest from the outer end. The two rows thus approach each other.
    Draw_Stair_SectRebar_EachRebar_End({lower ? at.flightStart : at.flightEnd, top - at.barRadius}, junction, depth,
                                       lower);

    const ZYRDRAW_EACHREBAR_STAIR& bars = stair.arRebar[lower ? LowerLanding : UpperLanding];
    const std::int64_t barsPerRow = junction.nCount / 2;
    // The clear length of the junction row, without a gap after its last bar: 5 bars of radius 8
    // with a gap of 84 take 100 * 5 - 84 = 416.
    const double junctionZone = (2 * at.barRadius + junction.dGap) * static_cast<double>(barsPerRow) - junction.dGap;
    // What remains for the cross bars, negative in the upper landing because they are laid from
    // right to left there. A landing of 1200 with a zone of 416 and a cover of 20 leaves 764.
    const double length = Sign(lower) * ((lower ? stair.dLanding1 : stair.dLanding2) - junctionZone - at.cover);
    const double x = (lower ? at.start : at.end) + Sign(lower) * (at.cover + at.barRadius);
    const double rise = at.leaderUnit + at.cover;
    Draw_Stair_SectRebar_EachRebar_Landing({x, top - at.barRadius}, bars.strCrossTop, length, bars.dCrossTopSpacing,
                                           rise, lower, true);
    // One bar radius inwards from the lower bar line, as the top row is from the upper one, so the
    // dots touch the lines from inside.
    Draw_Stair_SectRebar_EachRebar_Landing({x, top - depth + at.barRadius}, bars.strCrossBot, length,
                                           bars.dCrossBotSpacing, rise, lower, false);
    if (!m_bDetail)
        return;

    const double tipX = lower ? at.start + 0.1 * stair.dLanding1 : at.flightEnd + 0.4 * stair.dLanding2;
    const double leader = 3 * at.leaderUnit + at.cover;
    Draw_Sect_LeaderLine({tipX, top}, bars.strLabelTop, leader, true, 0, ArrowLeader);
    Draw_Sect_LeaderLine({tipX, top - depth}, bars.strLabelBot, leader, false, 0, ArrowLeader);
}

void CZyrDrawBase_StairDraw::DrawFlightBars(const ZYRDRAW_EACHREBAR_STAIR& bars)
{
    const Layout& at = m_layout;
    const Point foot{at.flightStart, at.lowerFloor - at.cover};
    const Point head{at.flightEnd, at.upperFloor - at.cover};
    const Point toCentre{0, -at.barRadius};
    Draw_Stair_SectRebar_EachRebar_Stair(foot + toCentre, head + toCentre, bars.strCrossTop, bars.strCrossBot,
                                         bars.dCrossTopSpacing, true);
    if (!m_bDetail)
        return;

    // One fifth of the way up the flight from its foot. The bottom point lies straight across the
    // slab, on the lower bar line.
    const Point onTopBar = (4 * foot + head) / 5;
    const Point onBottomBar = onTopBar + Polar(at.flightThick - 2 * at.cover, at.slope - 90);
    const double leader = 1.3 * (3 * at.leaderUnit + at.cover);
    Draw_Sect_LeaderLine(onTopBar, bars.strLabelTop, leader, true, at.slope, ArrowLeader);
    Draw_Sect_LeaderLine(onBottomBar, bars.strLabelBot, leader, false, at.slope, ArrowLeader);
}

void CZyrDrawBase_StairDraw::Draw_Stair_SectRebar_EachRebar_End(const Point& junction,
                                                                const ZYRDRAW_STAIR_REBAR_END& bars, double depth,
                                                                bool left)
{
    const int perRow = RowLength(bars.nCount / 2, LongestRow(m_rcCanvas));
    if (!bars.bUse || perRow == 0)
        return;

    const Layout& at = m_layout;
    const double radius = at.barRadius;
    const double direction = Sign(!left);
    T_ZYR_CIRCLE_R_GROUP dots;
    for (int i = 0; i < perRow; ++i) {
        // The first dot touches the junction from the landing's side: with radius 8 and gap 84 the
        // centres lie 8, 108 and 208 away from it.
        const double x = junction.x + direction * ((2 * radius + bars.dGap) * i + radius);
        dots.Add({{x, junction.y}, radius});
        // The incoming point is already one radius below the upper bar line, so two radii are
        // taken off the depth to end one radius above the lower line.
        dots.Add({{x, junction.y - depth + 2 * radius}, radius});
    }
    AddUnit(BarDot, std::move(dots));
    if (!m_bDetail)
        return;

    // Adding cover and radius back brings the box up to the landing's surface. Its width runs from
    // the outside of the first bar to the outside of the last, and its label gives the bars of
    // both rows together.
    const Point onFace{junction.x, junction.y + at.cover + radius};
    const double width = (perRow - 1) * bars.dGap + 2 * perRow * radius;
    DrawLabelledBox(Mark, RoundedBox(onFace, width, at.landingThick, at.cover / 2, direction),
                    BarLabel(bars.nCount, bars.strBar), (at.cover + at.landingThick) / 2);
}

void CZyrDrawBase_StairDraw::Draw_Stair_SectRebar_EachRebar_Landing(const Point& first, const CString& text,
                                                                    double length, double spacing, double rise,
                                                                    bool forward, bool up)
{
    CArray<Point> bars;
    Calc_RebarPoint(first, {first.x + length, first.y}, spacing, bars, forward);
    // A length too short for a bar leaves the list empty, and there would be no bar to carry the
    // label.
    if (bars.IsEmpty())
        return;

    T_ZYR_CIRCLE_R_GROUP dots;
    for (const Point& bar : bars)
        dots.Add({bar, m_layout.barRadius});
    AddUnit(BarDot, std::move(dots));
    if (m_bDetail)
        Draw_Floor_LeaderLine(bars[LabelledBar(bars.GetSize())], text, 2 * m_layout.barRadius, 0, rise, up);
}

void CZyrDrawBase_StairDraw::Draw_Stair_SectRebar_EachRebar_Stair(const Point& foot, const Point& head,
                                                                  const CString& textTop, const CString& textBottom,
                                                                  double spacing, bool longLeader)
{
    const Layout& at = m_layout;
    CArray<Point> bars;
    // The bars are laid from the flight's middle towards each end, so any remainder falls at the
    // ends. Both runs begin at the midpoint, which makes bars[0] the middle bar that carries the
    // labels.
    Calc_RebarPoint(Midpoint(foot, head), head, spacing, bars, true);
    Calc_RebarPoint(Midpoint(foot, head), foot, spacing, bars, false);
    if (bars.IsEmpty())
        return;

    // From centre to centre of the two layers, at right angles to the slope: a flight of 150 with
    // radius 8 and cover 20 gives 150 - 2 * 28 = 94. The bottom layer is the top one moved by this
    // amount.
    const Point toBottomLayer = Polar(at.flightThick - 2 * (at.barRadius + at.cover), at.slope - 90);
    T_ZYR_CIRCLE_R_GROUP dots;
    for (const Point& bar : bars) {
        dots.Add({bar, at.barRadius});
        dots.Add({bar + toBottomLayer, at.barRadius});
    }
    AddUnit(BarDot, std::move(dots));
    if (!m_bDetail)
        return;

    const double leader = (longLeader ? 1.4 : 1) * at.leaderUnit + at.cover;
    Draw_Stair_LeaderLineSect(bars[0], textTop, leader, true);
    Draw_Stair_LeaderLineSect(bars[0] + toBottomLayer, textBottom, leader, false);
}

// Appends to the list without clearing it, which lets the flight join two runs. The flag must
// match the direction of travel, since only x is compared.
void CZyrDrawBase_StairDraw::Calc_RebarPoint(const Point& from, const Point& to, double spacing, CArray<Point>& out,
                                             bool forward) const
{
    const Point step = Polar(spacing, Calc_AngleXAxis(to.x - from.x, to.y - from.y));
    const double diameter = 2 * m_layout.barRadius;
    Point bar = from;
    const int longest = LongestRow(m_rcCanvas);
    // Stops one diameter short of the end: from 0 to 1000 at 300 with a diameter of 16 gives 0,
    // 300, 600 and 900. The upper limit also ends the loop when a spacing of 0 keeps the bar in
    // place.
    for (int i = 0; i < longest && (forward ? bar.x < to.x - diameter : bar.x > to.x + diameter); ++i) {
        out.Add(bar);
        bar += step;
    }
}

void CZyrDrawBase_StairDraw::Draw_Sect_LeaderLine(const Point& tip, const CString& text, double length, bool up,
                                                  double angle, int key)
{
    // The leader leaves at right angles to the given angle and then follows it for 0.8 of the
    // length. With angle 0 and length 100, upwards from the origin, it passes (0, 100) and ends at
    // (80, 100).
    const Point knee = Flat(tip) + Polar(Sign(up) * length, angle + 90);
    AddLeader(key, text, {Flat(tip), knee, knee + Polar(0.8 * length, angle)});
}

void CZyrDrawBase_StairDraw::Draw_Stair_LeaderLineSect(const Point& bar, const CString& text, double length, bool up)
{
    const double radius = 2 * m_layout.barRadius;
    const Point outward = Polar(Sign(up), m_layout.slope + 90);
    // The ring has twice the bar's radius, and the leader begins on its rim so that it does not
    // cross the bar.
    const Point tip = Flat(bar) + outward * radius;
    const Point knee = tip + outward * length;
    AddCircle(Mark, bar, radius);
    AddLeader(PlainLeader, text, {tip, knee, knee + Polar(length, m_layout.slope)});
}

void CZyrDrawBase_StairDraw::Draw_Floor_LeaderLine(const Point& bar, const CString& text, double radius, double dx,
                                                   double dy, bool up)
{
    // Moves the start to the ring's rim along the axis the leader takes. The callers here pass one
    // of dx and dy as 0, so the tip lies on the circle.
    const Point toRim{dx > 0 ? radius : 0, dy > 0 ? radius : 0};
    AddCircle(Mark, bar, radius);
    Draw_Floor_LeaderLine_Line(bar + Sign(up) * toRim, text, dx, dy, Sign(up));
}

void CZyrDrawBase_StairDraw::Draw_Floor_LeaderLine_Line(const Point& tip, const CString& text, double dx, double dy,
                                                        double sign)
{
    const Point knee{tip.x + dx * sign, tip.y + dy * sign};
    // Swapping dx and dy turns the last stretch by 90 degrees, and it ignores the sign. With dx 0,
    // dy 50 and sign -1 the leader goes 50 down and then 50 to the right.
    AddLeader(PlainLeader, text, {Flat(tip), knee, {knee.x + dy, knee.y + dx}});
}

void CZyrDrawBase_StairDraw::Draw_Stair_Leader_SectEndBar(double clearance, double width, double x, double top,
                                                          double height, const CString& text, int count)
{
    const double radius = clearance + m_layout.barRadius;
    DrawLabelledBox(PlainLine, RoundedBox({x - radius, top - radius}, width, height, radius, -1), BarLabel(count, text),
                    2 * height);
}

void CZyrDrawBase_StairDraw::DrawLabelledBox(int key, CArray<Point> box, const CString& text, double leaderLength)
{
    // Corners 4 and 5 form the underside of the box, so this depends on the order in which
    // RoundedBox lists them. They must be read before the box is moved away.
    const Point bottomMiddle = Midpoint(box[4], box[5]);
    AddPolygon(key, std::move(box));
    Draw_Sect_LeaderLine(bottomMiddle, text, leaderLength, false, 0, PlainLeader);
}
