// The concrete stair's plan with its supports and bars.

#include "zyrdrawbase/members/wall/stair_parts.h"

#include <optional>

using namespace zyr;
using namespace zyr::detailing;
using namespace zyr::stairs;

namespace {

// An end type without a symbol gives no key, and the caller then draws no support.
std::optional<DrawKey> SupportKey(StairEnd end)
{
    switch (end) {
    case StairEnd::Pinned:
        return PinnedSupport;
    case StairEnd::Fixed:
        return FixedSupport;
    case StairEnd::Roller:
        return RollerSupport;
    default:
        return std::nullopt;
    }
}

T_ZYR_LINE_R Upright(double x, double top, double bottom)
{
    return {{x, top}, {x, bottom}};
}

T_ZYR_LINE_R Level(double y, double left, double right)
{
    return {{left, y}, {right, y}};
}

} // namespace

// Draws the concrete plan entirely from m_layout, which must be filled beforehand. The flight's
// bars are drawn in two parts: those across the width here, and later those along the stair, which
// also run through both landings. Junction bars appear only in the detailed drawing.
void CZyrDrawBase_StairDraw::Draw_Stair_Floor(const ZYRDRAW_STAIR& stair)
{
    Draw_Stair_FloorOutLine(m_layout.planTop, m_layout.planBottom, m_layout.start, m_layout.end);
    Draw_Stair_FloorBoundary(stair);
    Draw_Stair_FloorRebar_Landing(stair.arRebar[LowerLanding], true);
    Draw_Stair_FloorRebar_Landing(stair.arRebar[UpperLanding], false);
    Draw_Stair_FloorRebar_Stair(stair.arRebar[Flight]);
    if (m_bDetail) {
        Draw_Floor_EndRebar(stair.EndRebar, true);
        Draw_Floor_EndRebar(stair.EndRebar, false);
    }
    Draw_Stair_FloorRebar_Hori(stair.arRebar[Flight]);
}

void CZyrDrawBase_StairDraw::Draw_Stair_FloorOutLine(double top, double bottom, double left, double right)
{
    const Layout& at = m_layout;
    T_ZYR_LINE_R_GROUP outline{Level(top, left, right), Level(bottom, left, right)};
    // Upright lines at the two ends and at the two landing edges divide the plan into landing,
    // flight and landing. The well is bounded only between the landing edges.
    for (const double x : {left, right, at.flightStart, at.flightEnd})
        outline.Add(Upright(x, top, bottom));
    for (const double y : {at.planMiddle - at.halfWell, at.planMiddle + at.halfWell})
        outline.Add(Level(y, at.flightStart, at.flightEnd));
    AddUnit(PlainLine, std::move(outline));
}

void CZyrDrawBase_StairDraw::Draw_Stair_FloorBoundary(const ZYRDRAW_STAIR& stair)
{
    const Layout& at = m_layout;
    if (stair.nSupportType == StairSupport::SideWalls) {
        // Each landing gets a wall along both long edges. The opposite signs of the thickness put
        // the two walls on opposite sides of their edges, outside the plan.
        for (const auto& [x, length] : {std::pair{at.start, stair.dLanding1}, {at.flightEnd, stair.dLanding2}}) {
            DrawRectByPolyGon({x, at.planTop}, length, -stair.dWallThick, Wall);
            DrawRectByPolyGon({x, at.planBottom}, length, stair.dWallThick, Wall);
        }
        return;
    }

    const std::optional<DrawKey> lowerKey = SupportKey(stair.nLeftEndType);
    // Supports across the ends belong only to the Ends type and need a known lower end. The upper
    // end is then judged by its own key.
    if (stair.nSupportType != StairSupport::Ends || !lowerKey)
        return;
    // The negative length puts the lower support to the left of the stair's start; the upper one
    // extends to the right of its end.
    DrawRectByPolyGon({at.start, at.planTop}, -stair.dWallThick, stair.dWidth, *lowerKey);
    if (const std::optional<DrawKey> upperKey = SupportKey(stair.nRightEndType))
        DrawRectByPolyGon({at.end, at.planTop}, stair.dWallThick, stair.dWidth, *upperKey);
}

void CZyrDrawBase_StairDraw::Draw_Stair_FloorRebar_Landing(const ZYRDRAW_EACHREBAR_STAIR& bars, bool lower)
{
    const Layout& at = m_layout;
    const double left = lower ? at.start : at.flightEnd;
    const double right = lower ? at.flightStart : at.end;
    // One bar of each layer stands for the whole row, and the pair is mirrored between the
    // landings. With an offset of 100, a lower landing from 0 to 1200 has its top bar at 600 and
    // bottom bar at 700; an upper one from 4200 to 5400 has them at 4700 and 4800.
    const double topBarX = (left + right) / 2 - (lower ? 0 : at.barOffset);
    const double bottomBarX = topBarX + at.barOffset;
    AddLine(TopBar, {topBarX, at.planTop}, {topBarX, at.planBottom});
    AddLine(BottomBar, {bottomBarX, at.planTop}, {bottomBarX, at.planBottom});
    if (!m_bDetail)
        return;

    LabelCrossBars(bars, topBarX, bottomBarX, at.planBottom + 2 * at.PlanWidth() / 5);
    Point rightTip;
    Point leftTip;
    // The sign of -1 makes the slot run to the right from the top bar, so that it encloses both
    // bars. Its two tips then start the arrows that show how far the row extends over the landing.
    Draw_Floor_LeaderGroupShape({topBarX, at.planBottom + 5 * at.PlanWidth() / 16}, rightTip, leftTip, at.barOffset,
                                -1);
    DrawArrowLine(leftTip, {left, leftTip.y}, ExtentArrow);
    DrawArrowLine(rightTip, {right, rightTip.y}, ExtentArrow);
}

void CZyrDrawBase_StairDraw::Draw_Stair_FloorRebar_Stair(const ZYRDRAW_EACHREBAR_STAIR& bars)
{
    const Layout& at = m_layout;
    // The sample bars stand near the quarter points, in the upper half towards the flight's end
    // and in the lower half towards its start. For a flight from 1200 to 4200 and an offset of
    // 100, the upper pair is at 3350 and 3450 and the lower pair at 2050 and 2150.
    const double quarter = (at.flightEnd - at.flightStart) / 4;
    const double upperX = at.flightEnd - quarter;
    const double lowerX = at.flightStart + quarter + at.barOffset;
    const double wellTop = at.planMiddle + at.halfWell;
    const auto inBothHalves = [&](double upper, double lower) {
        // The bars stop at the edges of the well, so neither half crosses the opening.
        return T_ZYR_LINE_R_GROUP{Upright(upper, at.planTop, wellTop),
                                  Upright(lower, at.planMiddle - at.halfWell, at.planBottom)};
    };
    AddUnit(TopBar, inBothHalves(upperX - at.barOffset, lowerX));
    AddUnit(BottomBar, inBothHalves(upperX, lowerX + at.barOffset));
    if (!m_bDetail)
        return;

    LabelCrossBars(bars, lowerX, lowerX + at.barOffset, at.planBottom + at.PlanWidth() / 3);
    // The absolute value keeps the ellipse's size positive when the plan lies below y = 0. The
    // ellipse circles the upper pair of bars, while the labels go to the lower pair.
    const double reach = std::abs(at.planMiddle) / 10;
    DrawEllipsis({upperX + reach, at.planTop + reach / 1.5}, {upperX - reach, wellTop - reach / 1.5}, Mark);
}

void CZyrDrawBase_StairDraw::LabelCrossBars(const ZYRDRAW_EACHREBAR_STAIR& bars, double topX, double bottomX, double y)
{
    const double leader = m_layout.PlanWidth() / 15;
    // The top bar's leader goes left and the bottom bar's goes right, so the labels of two
    // neighbouring bars move apart.
    Draw_Floor_LeaderLine({topX, y}, bars.strCrossTop, m_layout.MarkRadius(), leader, 0, false);
    Draw_Floor_LeaderLine({bottomX, y}, bars.strCrossBot, m_layout.MarkRadius(), leader, 0, true);
}

void CZyrDrawBase_StairDraw::Draw_Stair_FloorRebar_Hori(const ZYRDRAW_EACHREBAR_STAIR& bars)
{
    const Layout& at = m_layout;
    const double topBarY = at.planBottom + at.PlanWidth() / 5;
    // The bottom bar is drawn one offset below the top bar so that both can be seen in plan. Their
    // leaders leave upwards and downwards to match.
    const double bottomBarY = topBarY - at.barOffset;
    AddLine(TopBar, {at.start, topBarY}, {at.end, topBarY});
    AddLine(BottomBar, {at.start, bottomBarY}, {at.end, bottomBarY});
    if (!m_bDetail)
        return;

    const double radius = at.MarkRadius();
    const double labelX = at.flightEnd - (at.flightEnd - at.flightStart) / 3;
    Draw_Floor_LeaderLine({labelX, topBarY}, bars.strLabelTop, radius, 0, at.PlanWidth() / 15, true);
    Draw_Floor_LeaderLine({labelX, bottomBarY}, bars.strLabelBot, radius, 0, at.PlanWidth() / 15, false);

    const double x = at.start + (at.flightStart - at.start) / 5 + radius;
    // The slot ties the two lines together as one group, and the arrows from its ends to the
    // plan's edges show the width over which the bars are spread.
    AddPolygon(Mark, Slot({x, topBarY}, {x, bottomBarY}, radius, {0, 1}, {-1, 0}));
    DrawArrowLine({x, topBarY + radius}, {x, at.planTop}, ExtentArrow);
    DrawArrowLine({x, bottomBarY - radius}, {x, at.planBottom}, ExtentArrow);
}

void CZyrDrawBase_StairDraw::Draw_Floor_EndRebar(const ZYRDRAW_STAIR_REBAR_END& bars, bool lower)
{
    if (!bars.bUse)
        return;

    const Layout& at = m_layout;
    const double junction = lower ? at.flightStart : at.flightEnd;
    // Centre to centre, the bars are one diameter plus the clear gap apart: radius 8 and gap 84
    // give 100.
    const double pitch = 2 * at.barRadius + bars.dGap;
    // The count covers the top and bottom rows together, which coincide in plan, so half of it is
    // drawn and labelled with "(T/B)". An odd count loses its remainder.
    const std::int64_t perRow = bars.nCount / 2;
    // The number of lines is limited by the canvas, but the label below still states the full row.
    const int drawn = RowLength(perRow, LongestRow(m_rcCanvas));
    T_ZYR_LINE_R_GROUP lines;
    // The rows start at the landing's edge and grow away from the flight, to the left in the lower
    // landing and to the right in the upper one.
    for (int i = 0; i < drawn; ++i)
        lines.Add(Upright(junction + (lower ? -i : i) * pitch, at.planTop, at.planBottom));
    AddUnit(JunctionBar, std::move(lines));
    Draw_Floor_LeaderGroupLine({junction, at.planBottom + 4 * at.PlanWidth() / 9}, (drawn - 1) * pitch,
                               BarLabel(perRow, bars.strBar) + L"(T/B)", at.PlanWidth() / 15, 0, lower);
}

void CZyrDrawBase_StairDraw::Draw_Floor_LeaderGroupLine(const Point& point, double span, const CString& text, double dx,
                                                        double dy, bool lower)
{
    // With sign 1 the slot extends left from the point and the leader goes right. With -1 both are
    // mirrored, so the label always leaves on the side away from the bars.
    const double sign = lower ? 1 : -1;
    Point farEnd;
    Point nearEnd;
    Draw_Floor_LeaderGroupShape(point, farEnd, nearEnd, span, sign);
    Draw_Floor_LeaderLine_Line(nearEnd, text, dx, dy, sign);
}

void CZyrDrawBase_StairDraw::Draw_Floor_LeaderGroupShape(const Point& point, Point& farEnd, Point& nearEnd, double span,
                                                         double sign)
{
    const double radius = m_layout.MarkRadius();
    // The slot's axis lies one radius below the given point.
    const double y = point.y - radius;
    CArray<Point> slot = Slot({point.x, y}, {point.x - span * sign, y}, radius, {sign, 0}, {0, 1});
    // Corners 0 and 3 of the slot are the tips that the callers attach arrows or leaders to. They
    // must be read before the slot is moved into the polygon.
    nearEnd = Flat(slot[0]);
    farEnd = Flat(slot[3]);
    AddPolygon(Mark, std::move(slot));
}
