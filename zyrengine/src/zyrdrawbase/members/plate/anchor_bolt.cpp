// The pictures of one anchor bolt: its mark in plan, and its head assembly, shaft and end piece in section.

#include "zyrdrawbase/members/plate/anchor_bolt.h"

#include "zyrdrawbase/frame/shapes.h"

#include <algorithm>

namespace zyr::plates {

namespace {

constexpr int kNutCorners = 6;
// A hexagon repeats every 60 degrees, so any turn that is not a multiple of 60 leaves corners of
// the second nut showing.
constexpr double kLockNutTurn = 40; // degrees

enum NutOrientation { NarrowFaceLeft = 1, NarrowFaceRight = 2 };

} // namespace

// The mark key is used for the plan and for the washer, nuts and cap in section; the shaft key is
// used for the end piece.
AnchorBolt::AnchorBolt(CZyrDrawBase_Common& drawer, const AnchorSizes& sizes, int markKey, int shaftKey)
    : m_drawer(drawer), m_sizes(sizes), m_markKey(markKey), m_shaftKey(shaftKey)
{
}

double AnchorBolt::Get_Length_AnchorBolt_Hook(AnchorKind kind, AnchorEnd end, double diameter, double hookSize,
                                              double embedment)
{
    // Only a cast-in J hook is shortened, by the inner radius with which its bend is drawn. An
    // embedment of 500 with a hook size of 100 and a diameter of 20 gives 500 - (50 - 10) = 460.
    const bool hasBend = kind == AnchorKind::CastIn && end == AnchorEnd::HookJ;
    return hasBend ? embedment - (hookSize / 2 - diameter / 2) : embedment;
}

void AnchorBolt::DrawPlan_AnchorBolt(const T_ZYR_POINT& centre) const
{
    m_drawer.DrawCircle(m_sizes.diameter / 2, centre, m_markKey);
    CArray<T_ZYR_POINT> nut;
    // DrawLockNutTips reads one point more than there are corners, so the polygon has to come back
    // closed, with its first point repeated at the end.
    m_drawer.DrawPolygon(kNutCorners, m_sizes.nutWidth / 2, centre, nut, m_markKey);
    DrawLockNutTips(centre, nut);
    m_drawer.DrawCircle(m_sizes.washerWidth / 2, centre, m_markKey);

    // The cross reaches a little beyond the washer: 30 from the centre for a washer 50 wide, whose
    // radius is 25.
    const T_ZYR_POINT right{0.6 * m_sizes.washerWidth, 0};
    const T_ZYR_POINT up{0, right.x};
    m_drawer.AddDrawUnit(m_markKey, T_ZYR_LINE_R_GROUP{{centre - right, centre + right}, {centre + up, centre - up}});
}

/// Of the second nut, turned against the first, only the corners show.
void AnchorBolt::DrawLockNutTips(const T_ZYR_POINT& centre, const CArray<T_ZYR_POINT>& nut) const
{
    const auto turned = [&](int corner) { return Rotated(nut[corner], kLockNutTurn, centre); };
    T_ZYR_LINE_R_GROUP tips;
    for (int corner = 0; corner < kNutCorners; ++corner) {
        const T_ZYR_POINT tip = turned(corner);
        // The next corner may be the closing point of the polygon, while the previous one wraps
        // round from 0 to 5.
        for (const int neighbour : {corner + 1, (corner + kNutCorners - 1) % kNutCorners}) {
            T_ZYR_POINT crossing;
            // Each tip is two short lines, from the turned corner along its two sides to where
            // they cross the side of the first nut.
            if (CZyrMathFunc::mathIntersectLine2D(tip, turned(neighbour), nut[corner], nut[corner + 1], crossing))
                AddLineUnit(tips, tip, crossing);
        }
    }
    if (!tips.items.IsEmpty())
        m_drawer.AddDrawUnit(m_markKey, std::move(tips));
}

void AnchorBolt::DrawSect_AnchorBolt(const T_ZYR_POINT& plateTop) const
{
    const double x = plateTop.x;
    // Each part sits on the one below. With a washer 5 thick and nuts 20 high, the nuts start 5
    // and 25 above the plate and the cap 45 above it.
    const double washerTop = plateTop.y + m_sizes.washerThickness;
    m_drawer.DrawRect(x - m_sizes.washerWidth / 2, plateTop.y, x + m_sizes.washerWidth / 2, washerTop, m_markKey);
    DrawPlan_AnchorNut({x, washerTop}, m_sizes.nutWidth, m_sizes.nutHeight, NarrowFaceRight);
    DrawPlan_AnchorNut({x, washerTop + m_sizes.nutHeight}, m_sizes.nutWidth, m_sizes.nutHeight, NarrowFaceLeft);
    DrawPlan_AnchorCap({x, washerTop + 2 * m_sizes.nutHeight}, m_sizes.diameter, m_sizes.diameter);
}

void AnchorBolt::AddShaft(T_ZYR_LINE_R_GROUP& lines, double x, double top, double bottom) const
{
    // This only adds the two edges to the caller's group; nothing is drawn here.
    for (const double edge : {x - m_sizes.diameter / 2, x + m_sizes.diameter / 2})
        AddLineUnit(lines, edge, top, edge, bottom);
}

void AnchorBolt::DrawHook_AnchorBolt(const T_ZYR_POINT& end, bool turnLeft) const
{
    if (m_sizes.kind == AnchorKind::CastIn)
        DrawHook_AnchorBoltCast(end, turnLeft);
    else if (m_sizes.kind == AnchorKind::PostInstalled)
        DrawHook_AnchorBoltPost(end);
}

void AnchorBolt::DrawHook_AnchorBoltCast(const T_ZYR_POINT& end, bool turnLeft) const
{
    switch (m_sizes.end) {
    case AnchorEnd::BoltHead:
    case AnchorEnd::StudHead:
        return DrawHook_AnchorBoltCast_Head_T(end);
    case AnchorEnd::HookL:
        return DrawHook_AnchorBoltCast_Hook_L(end, turnLeft);
    case AnchorEnd::HookJ:
        return DrawHook_AnchorBoltCast_Hook_J(end, turnLeft);
    }
}

void AnchorBolt::DrawHook_AnchorBoltCast_Head_T(const T_ZYR_POINT& end) const
{
    const double d = m_sizes.diameter;
    // The points are relative to the end of the shaft. The outline starts and finishes at the
    // shaft's edges and stays open between them; a diameter of 20 gives a head 40 wide and 20
    // high.
    DrawEndLines(end, LinesThrough({{-d / 2, 0}, {-d, 0}, {-d, -d}, {d, -d}, {d, 0}, {d / 2, 0}}));
}

void AnchorBolt::DrawHook_AnchorBoltCast_Hook_L(const T_ZYR_POINT& end, bool turnLeft) const
{
    const double d = m_sizes.diameter;
    const double sense = turnLeft ? -1 : 1;
    const double heel = sense * d / 2;
    const double toe = heel + sense * m_sizes.hookSize;
    // The arc is the outside of the bend. Turning right, it starts at the shaft's left edge and
    // meets the underside of the hook below the heel; the sense mirrors this for a left turn.
    m_drawer.DrawArc({end.x + heel, end.y}, turnLeft ? 0 : 180, sense * 90, d, m_shaftKey);
    DrawEndLines(end, LinesThrough({{heel, -d}, {toe, -d}, {toe, 0}, {heel, 0}}));
}

void AnchorBolt::DrawHook_AnchorBoltCast_Hook_J(const T_ZYR_POINT& end, bool turnLeft) const
{
    const double d = m_sizes.diameter;
    const double bend = m_sizes.hookSize;
    const double sense = turnLeft ? -1 : 1;
    // The hook size is the distance between the centre lines of the shaft and the upturned leg. A
    // size of 100 and a diameter of 20 give radii of 40 and 60 about a centre 50 to the side, and
    // a leg from 90 to 110 that rises 40.
    const T_ZYR_POINT centre{end.x + sense * bend / 2, end.y};
    const auto drawLowerHalf = [&](double radius) {
        m_drawer.DrawArc({centre.x - radius, centre.y}, {centre.x, centre.y - radius}, {centre.x + radius, centre.y},
                         m_shaftKey, true);
    };
    const double inner = sense * (bend - d / 2);
    const double outer = sense * (bend + d / 2);

    drawLowerHalf((bend - d) / 2);
    DrawEndLines(end, LinesThrough({{inner, 0}, {inner, 2 * d}, {outer, 2 * d}, {outer, 0}}));
    drawLowerHalf((bend + d) / 2);
}

/// An expansion cone in a sleeve whose foot it has flared.
void AnchorBolt::DrawHook_AnchorBoltPost(const T_ZYR_POINT& end) const
{
    constexpr double kFlaredShare = 0.75; // of the cone's height
    const double d = m_sizes.diameter;
    const double shank = d / 2;
    const double coneFoot = 0.825 * d;
    const double wall = d / 4;
    const double sleeve = shank + wall;
    // The sleeve is five diameters tall but does not reach above the embedment.
    const double sleeveTop = std::min(5 * d, m_sizes.embedment);
    // The sleeve's foot lies one wall outside the cone at three quarters of its height. For a
    // diameter of 20 that is 10 + 0.75 * 6.5 + 5 = 19.875 to the side and 15 down.
    const T_ZYR_POINT flare{shank + kFlaredShare * (coneFoot - shank) + wall, -kFlaredShare * d};

    T_ZYR_LINE_R_GROUP lines = LinesThrough({{-shank, 0}, {-coneFoot, -d}, {coneFoot, -d}, {shank, 0}});
    lines.items.Append(LinesThrough({{-sleeve, 0}, {-flare.x, flare.y}, flare, {sleeve, 0}}).items);
    lines.items.Append(LinesThrough({{-sleeve, 0}, {-sleeve, sleeveTop}, {-shank, sleeveTop}}).items);
    lines.items.Append(LinesThrough({{shank, sleeveTop}, {sleeve, sleeveTop}, {sleeve, 0}}).items);
    DrawEndLines(end, std::move(lines));
}

void AnchorBolt::DrawEndLines(const T_ZYR_POINT& end, T_ZYR_LINE_R_GROUP lines) const
{
    // The end pieces are built about the origin, and the move puts them at the end of the shaft.
    m_drawer.AddDrawUnit(m_shaftKey, std::move(lines), {.moveX = end.x, .moveY = end.y});
}

void AnchorBolt::DrawPlan_AnchorCap(const T_ZYR_POINT& seat, double width, double height) const
{
    m_drawer.DrawPlan_AnchorCap(seat, width, height, m_markKey);
}

void AnchorBolt::DrawPlan_AnchorNut(const T_ZYR_POINT& seat, double width, double height, int orientation) const
{
    m_drawer.DrawPlan_AnchorNut(seat, width, height, orientation, m_markKey);
}

void AnchorBolt::DrawPlan_HTBoltCap(const T_ZYR_POINT& seat, double width, double height) const
{
    m_drawer.DrawPlan_HTBoltCap(seat, width, height, m_markKey);
}

void AnchorBolt::DrawPlan_HTBoltNut(const T_ZYR_POINT& seat, double width, double height) const
{
    m_drawer.DrawPlan_HTBoltNut(seat, width, height, m_markKey);
}

} // namespace zyr::plates
