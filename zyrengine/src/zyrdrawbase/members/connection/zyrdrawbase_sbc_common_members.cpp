// The base of the drawers of bolted connections: cut members and views of steel sections.

#include "zyrdrawbase/members/connection/zyrdrawbase_sbc_common.h"

#include "zyrdrawbase/frame/drawing_aids.h"

#include <algorithm>
#include <utility>

using namespace zyr;

namespace {

/// The cut edge's two overhangs, at a height above the origin.
CArray<T_ZYR_LINE_R> Overhangs(const ZYRDRAW_CUTLINE_RECT& piece, double y)
{
    // Each overhang runs inward, from its outer tip to the edge of the piece. A width of 200 with
    // an overhang of 15 gives one line from -115 to -100 and one from 115 to 100.
    const double side = piece.width / 2;
    return {{{-side - piece.overhang, y}, {-side, y}}, {{side + piece.overhang, y}, {side, y}}};
}

/// Two lines, `offset` to either side of the origin, that rise or run to the right.
T_ZYR_LINE_R_GROUP UprightPair(double offset, double length)
{
    return {{{-offset, 0}, {-offset, length}}, {{offset, 0}, {offset, length}}};
}

T_ZYR_LINE_R_GROUP LevelPair(double offset, double length)
{
    return {{{0, -offset}, {length, -offset}}, {{0, offset}, {length, offset}}};
}

} // namespace

// Gathers the sizes of the current member for the overloads that take a section. The shape isn't
// filled in, so the result suits functions that work from sizes alone, not ones that test `shape`,
// such as DrawElevWithNotch.
ZYRDRAW_STL_SECT CZyrDrawBase_SBC_Common::CurrentMember() const
{
    return {.H = curH, .B = curB, .tw = curTw, .tf = curTf, .r = curR};
}

ZYRDRAW_CUTLINE_RECT CZyrDrawBase_SBC_Common::CurrentPiece(double overhang, const ZYRDRAW_CUTLINE& cut, double width,
                                                           double height, double angle) const
{
    // The values go in by position, so their order has to follow the fields of
    // ZYRDRAW_CUTLINE_RECT. The current member supplies the shape and, through curB, the
    // sectWidth.
    return {cut.breakLength, cut.breakDepth, overhang, curShape, width, height, curB, angle};
}

// Draws a piece that stands on `foot` and is broken at its far end only. The points are laid out
// as if the piece stood upright with `foot` at the origin, and are then turned by `piece.angle`.
// With a height of 500 and a breakDepth of 30, the cut edge runs level at 500, drops to 470 on the
// axis, rises to 530 there and returns to 500.
void CZyrDrawBase_SBC_Common::DrawCuttingRect(const T_ZYR_POINT& foot, const ZYRDRAW_CUTLINE_RECT& piece, int key)
{
    const double side = piece.width / 2;
    const double end = piece.height;
    // Half the width of the break. Shape H takes it from breakLength and other shapes take it from
    // sectWidth, so sectWidth matters only for those.
    const double reach = piece.shape == L"H" ? piece.breakLength : piece.sectWidth;
    const double peak = piece.breakDepth;
    // clang-format off
    AddTurnedPolygon(key, foot, piece.angle,
                     {{-side, 0},
                      {-side, end}, {-reach, end}, {0, end - peak}, {0, end + peak}, {reach, end}, {side, end},
                      {side, 0}});
    // clang-format on
    if (!IsZero(piece.overhang))
        AddTurnedLines(key, foot, foot, piece.angle, T_ZYR_LINE_R_GROUP(Overhangs(piece, end)));
}

// For callers that name the shape themselves, so that the piece doesn't depend on the current
// member. sectWidth goes in as 0, which has no effect for shape H.
void CZyrDrawBase_SBC_Common::DrawCuttingRect(double overhang, const ZYRDRAW_CUTLINE& cut, const CString& shape,
                                              double width, double height, const T_ZYR_POINT& foot, double angle,
                                              int key)
{
    DrawCuttingRect(foot, {cut.breakLength, cut.breakDepth, overhang, shape, width, height, 0, angle}, key);
}

// Takes the shape and sectWidth from the current member, which therefore has to be set before the
// call.
void CZyrDrawBase_SBC_Common::DrawCuttingRect(double overhang, const ZYRDRAW_CUTLINE& cut, double width, double height,
                                              const T_ZYR_POINT& foot, double angle, int key)
{
    DrawCuttingRect(foot, CurrentPiece(overhang, cut, width, height, angle), key);
}

void CZyrDrawBase_SBC_Common::DrawCuttingRect(double overhang, double breakLength, double breakDepth, double width,
                                              double height, const T_ZYR_POINT& foot, double angle, int key)
{
    // The two break sizes become a ZYRDRAW_CUTLINE, which selects the overload that uses the
    // current member.
    DrawCuttingRect(overhang, {breakLength, breakDepth}, width, height, foot, angle, key);
}

// Draws a piece that is broken at both ends, placed by its centre instead of its foot. The outline
// starts halfway up the left side and goes round by the top, the right side and the bottom. The
// lower break is the upper one turned by 180 degrees, so the two ends have to be changed together.
void CZyrDrawBase_SBC_Common::DrawCuttingRect2(const T_ZYR_POINT& centre, const ZYRDRAW_CUTLINE_RECT& piece, int key)
{
    const double side = piece.width / 2;
    const double end = piece.height / 2;
    // The choice rests on curShape rather than on `piece.shape`. For shapes other than P,
    // breakLength is the full width of the break here, whereas DrawCuttingRect uses it as half the
    // width.
    const double reach = curShape == L"P" ? piece.sectWidth : piece.breakLength / 2;
    const double peak = piece.breakDepth / 2;
    // clang-format off
    AddTurnedPolygon(key, centre, piece.angle,
                     {{-side, 0},
                      {-side, end}, {-reach, end}, {0, end - peak}, {0, end + peak}, {reach, end}, {side, end},
                      {side, 0},
                      {side, -end}, {reach, -end}, {0, -end + peak}, {0, -end - peak}, {-reach, -end}, {-side, -end},
                      {-side, 0}});
    // clang-format on
    if (IsZero(piece.overhang))
        return;
    T_ZYR_LINE_R_GROUP overhangs(Overhangs(piece, end));
    // The lower overhangs join the upper ones in a single group, so all four lines are turned
    // about the centre in one call.
    overhangs.items.Append(Overhangs(piece, -end));
    AddTurnedLines(key, centre, centre, piece.angle, std::move(overhangs));
}

void CZyrDrawBase_SBC_Common::DrawCuttingRect2(double overhang, const ZYRDRAW_CUTLINE& cut, double width, double height,
                                               const T_ZYR_POINT& centre, double angle, int key)
{
    DrawCuttingRect2(centre, CurrentPiece(overhang, cut, width, height, angle), key);
}

// Draws a beam from the side with its top edge on y = 0 and its depth running to -H. `top` is the
// point about which everything turns, and both endGap and `length` are measured from it, so the
// visible steel is `length` less the gap.
bool CZyrDrawBase_SBC_Common::DrawElevWithNotch(const ZYRDRAW_STL_SECT& section, const ZYRDRAW_NOTCH& notch,
                                                const ZYRDRAW_CUTLINE& cut, const T_ZYR_POINT& top, double length,
                                                double angle, int outlineKey, int hiddenKey)
{
    const double webEnd = notch.endGap;
    // With an endGap of 10 and a notchLength of 80, the web starts at 10 and the notched flange at
    // 90. Without a notch both start at 10, and the step in the outline shrinks to a straight
    // edge.
    const double topEnd = webEnd + (notch.topNotch ? notch.notchLength : 0);
    const double bottomEnd = webEnd + (notch.bottomNotch ? notch.notchLength : 0);
    const double middle = -section.H / 2;
    const double bottom = -section.H;
    const double reach = cut.breakLength / 2;
    const double peak = cut.breakDepth / 2;
    // clang-format off
    AddTurnedPolygon(outlineKey, top, angle,
                     {{webEnd, -notch.topDepth}, {topEnd, -notch.topDepth}, {topEnd, 0}, {length, 0},
                      {length, middle + reach}, {length - peak, middle}, {length + peak, middle},
                      {length, middle - reach}, {length, bottom}, {bottomEnd, bottom},
                      {bottomEnd, bottom + notch.bottomDepth}, {webEnd, bottom + notch.bottomDepth}});
    // clang-format on

    T_ZYR_LINE_R_GROUP lines{{{topEnd, -section.tf}, {length, -section.tf}},
                             {{bottomEnd, bottom + section.tf}, {length, bottom + section.tf}}};
    // std::exchange hands the flange lines over and leaves `lines` empty, so a box doesn't get
    // them a second time in the outline style below. Other shapes keep them and have them drawn
    // solid, together with the overhangs.
    if (section.shape == L"B") // the webs of a box hide its flanges' inner faces
        AddTurnedLines(hiddenKey, top, top, angle, std::exchange(lines, {}));
    // The cut edge runs past the top and the bottom by this much: 20 for an H of 400.
    const double overhang = 0.05 * section.H;
    lines.Add({{length, 0}, {length, overhang}});
    lines.Add({{length, bottom}, {length, bottom - overhang}});
    AddTurnedLines(outlineKey, top, top, angle, std::move(lines));
    return true;
}

bool CZyrDrawBase_SBC_Common::DrawRectOpen(const T_ZYR_POINT& corner, const T_ZYR_POINT& opposite, OpenSide open,
                                           int key)
{
    // The corners may come in either order, as long as they are diagonal to each other.
    // std::minmax returns references to its arguments, which is fine for members of the two points
    // but would dangle with temporaries.
    const auto [left, right] = std::minmax(corner.x, opposite.x);
    const auto [bottom, top] = std::minmax(corner.y, opposite.y);
    T_ZYR_LINE_R_GROUP sides;
    if (open != OpenSide::Left)
        sides.Add({{left, bottom}, {left, top}});
    if (open != OpenSide::Top)
        sides.Add({{left, top}, {right, top}});
    if (open != OpenSide::Right)
        sides.Add({{right, top}, {right, bottom}});
    if (open != OpenSide::Bottom)
        sides.Add({{right, bottom}, {left, bottom}});
    // The three remaining sides are added as one unit.
    AddUnit(key, std::move(sides));
    return true;
}

// The share of the depth decides for slender webs and the web thickness for stout ones; they meet
// at tw = H / 40. An H of 500 with tw 10 gives 25, while an H of 200 with tw 8 gives 16.
double CZyrDrawBase_SBC_Common::GetExtensionLengthBySection(const ZYRDRAW_STL_SECT& section)
{
    return std::max(0.05 * section.H, 2 * section.tw);
}

void CZyrDrawBase_SBC_Common::DrawUprights(double x, double offset, double fromY, double toY, int key)
{
    DrawLine(x - offset, fromY, x - offset, toY, key);
    DrawLine(x + offset, fromY, x + offset, toY, key);
}

// Adds just the inner faces of the two flanges, as hidden lines; the outline has to come from
// elsewhere, for instance from DrawCuttingRect. An H of 400 with tf 13 puts them 187 to either
// side of the axis.
bool CZyrDrawBase_SBC_Common::DrawSteelElevation_H(double angle, const T_ZYR_POINT& foot,
                                                   const ZYRDRAW_STL_SECT& section, double length)
{
    AddTurnedLines(FmtSteelHidden, foot, foot, angle, UprightPair(section.H / 2 - section.tf, length));
    return true;
}

bool CZyrDrawBase_SBC_Common::DrawSteelElevation_H(double angle, const T_ZYR_POINT& foot, double length)
{
    return DrawSteelElevation_H(angle, foot, CurrentMember(), length);
}

bool CZyrDrawBase_SBC_Common::DrawSteelElevation_P(double angle, const T_ZYR_POINT& foot, double length)
{
    // curB takes the place of the flange thickness, so the lines fall at curH / 2 - curB: 140 for
    // 300 and 10. The fields left out aren't read on this path.
    return DrawSteelElevation_H(angle, foot, {.H = curH, .tf = curB}, length);
}

bool CZyrDrawBase_SBC_Common::DrawSteelPlan_H(double angle, const T_ZYR_POINT& start, const ZYRDRAW_STL_SECT& section,
                                              double length)
{
    // The flange tips are visible from above and drawn solid; the web beneath them follows as
    // hidden lines.
    AddTurnedLines(FmtSteel, start, start, angle, LevelPair(section.B / 2, length));
    AddTurnedLines(FmtSteelHidden, start, start, angle, LevelPair(section.tw / 2, length));
    return true;
}

bool CZyrDrawBase_SBC_Common::DrawSteelPlan_H(double angle, const T_ZYR_POINT& start, double length)
{
    return DrawSteelPlan_H(angle, start, CurrentMember(), length);
}

bool CZyrDrawBase_SBC_Common::DrawSteelShape_B(const T_ZYR_POINT& centre, const ZYRDRAW_STL_SECT& section, int outerKey,
                                               int innerKey)
{
    return DrawPlan_Stl_B(centre, section.H, section.B, section.tw, section.tf, outerKey, innerKey);
}

bool CZyrDrawBase_SBC_Common::DrawSteelShape_H(const T_ZYR_POINT& centre, const ZYRDRAW_STL_SECT& section, int key,
                                               double angle)
{
    return DrawPlan_Stl_H(centre, section.H, section.B, section.tw, section.tf, section.r, key, angle);
}

bool CZyrDrawBase_SBC_Common::DrawSteelShape_H(const T_ZYR_POINT& centre)
{
    return DrawSteelShape_H(centre, CurrentMember(), FmtSteel);
}

bool CZyrDrawBase_SBC_Common::DrawSteelShape_P(const T_ZYR_POINT& centre)
{
    return DrawPlan_Stl_P(centre, curH, curB, FmtSteel, FmtSteel);
}
