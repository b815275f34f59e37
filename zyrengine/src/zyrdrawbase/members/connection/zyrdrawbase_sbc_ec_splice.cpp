// A column splice: elevation, plan and section.

#include "zyrdrawbase/members/connection/zyrdrawbase_sbc_ec.h"

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/connection/sbc_ec_entries.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::sbc;

namespace {

using Section = ZYRDRAW_STL_SECT;

// These signs are multipliers: a positive offset from the joint times a sign gives either half of
// the drawing from one expression. In elevation and section, kUp goes with section1 and kDown with
// section2. In the plan the same pair picks the two flanges.
constexpr double kUp = 1;
constexpr double kDown = -1;
constexpr double kLeft = -1;
constexpr double kRight = 1;

} // namespace

// Elevation

void CZyrDrawBase_SBC_EC::DrawColumnElev(const T_ZYR_POINT& joint)
{
    // Both columns stop half the gap from the joint, so a gap of 20 puts their ends 10 above and
    // 10 below it. The lower column, the division plate and the upper column go in before the
    // splice parts, because later shapes cover earlier ones.
    const double end = GetGapOfUpperLowerColumn() / 2;
    DrawColumnElevFlangeView({joint.x, joint.y - end}, m_data.section2, 180, FmtSteelSection);
    DrawDivisionPlateElev(joint);
    DrawColumnElevFlangeView({joint.x, joint.y + end}, m_data.section1, 0, FmtSteel);
    DrawColumnElevWebPlate(joint);
    DrawColumnElevWebBolt(joint);
    // Both layouts go on to the same flange bolt call below. Any other layout returns first, so no
    // bolts appear without a flange plate.
    if (m_data.flangePlateLayout == FlangePlateLayout::External)
        DrawColumnElevFlgPlateExt(joint);
    else if (m_data.flangePlateLayout == FlangePlateLayout::Internal)
        DrawColumnElevFlgPlateInt(joint);
    else
        return;
    DrawColumnElevFlgBoltExt(joint);
}

// The flange faces the viewer here, so the width is B and the two inner lines, half a web
// thickness either side of the centre, take the hidden format.
void CZyrDrawBase_SBC_EC::DrawColumnElevFlangeView(const T_ZYR_POINT& foot, const Section& section, double angle,
                                                   int key)
{
    DrawColumnEnd(foot, section, section.B, angle, key, section.tw / 2, FmtSteelHidden);
}

// Seen from the side the width is H, and the inner lines stand at half of GetWebLength. They are
// in plain view, so they share the outline's key.
void CZyrDrawBase_SBC_EC::DrawColumnElevWebView(const T_ZYR_POINT& foot, const Section& section, double angle, int key)
{
    DrawColumnEnd(foot, section, section.H, angle, key, GetWebLength(section) / 2, key);
}

// The inner lines are laid out as if the column rose from its foot, then turned about the foot.
// With the foot at (0, -10), a height of 500 and an angle of 180, the top point (x, 490) lands on
// (-x, -510). The two lines are symmetric about the foot, so the half turn only swaps them.
void CZyrDrawBase_SBC_EC::DrawColumnEnd(const T_ZYR_POINT& foot, const Section& section, double width, double angle,
                                        int key, double lineOffset, int lineKey)
{
    const double height = GetHeightForColumnElevation(section);
    DrawCuttingRect(GetExtensionLengthBySection(section), GetCutlineSizeFromSection(section), width, height, foot,
                    angle, key);
    for (const double x : {foot.x - lineOffset, foot.x + lineOffset})
        DrawLine(Rotated({x, foot.y}, angle, foot), Rotated({x, foot.y + height}, angle, foot), lineKey);
}

void CZyrDrawBase_SBC_EC::DrawDivisionPlateElev(const T_ZYR_POINT& joint)
{
    if (m_data.hasDivisionPlate)
        DrawRect(joint, Larger(&Section::B), m_data.divisionPlateThick, FmtEndPlate);
}

// Outlines here are lists of positive offsets from the joint, which DrawMirroredLines reflects
// into place. The packing beside the thinner web is drawn first, then the web plates on both
// columns.
void CZyrDrawBase_SBC_EC::DrawColumnElevWebPlate(const T_ZYR_POINT& joint)
{
    const double length = WebPlateSize().length;
    const double end = GetGapOfUpperLowerColumn() / 2;
    const double face = Larger(&Section::tw) / 2;
    const double thinFace = std::min(m_data.section1.tw, m_data.section2.tw) / 2;
    // The packing belongs to the column with the thinner web. With tw 12 above and 8 below, face
    // is 6, thinFace is 4 and the side is kDown, giving a packing 2 thick on each face. Equal webs
    // choose kDown too, but then the last two points coincide and the closing stroke has no
    // length.
    const double thinSide = m_data.section2.tw <= m_data.section1.tw ? kDown : kUp;
    for (const double side : {kLeft, kRight})
        DrawMirroredLines(joint, side, thinSide, {{face, end}, {face, end + length}, {thinFace, end + length}},
                          FmtHiddenLine);

    const double back = face + m_data.webPlateThick;
    // The plate proper starts beyond the leg that lies along the division plate, so its length
    // counts from heel and not from the column end.
    const double heel = end + GetAngleThickForDvPL();
    CArray<T_ZYR_POINT> plate;
    // With a division plate the path first follows the projecting leg, from its toe at the column
    // end up to heel, and the points appended next turn it along the back of the plate. Without
    // one, the path begins at the back of the plate.
    if (m_data.hasDivisionPlate)
        plate = {{GetAngleWidthForDvPL(), end}, {GetAngleWidthForDvPL(), heel}};
    plate.Append({{back, heel}, {back, heel + length}, {face, heel + length}});
    for (const double column : {kUp, kDown}) {
        for (const double side : {kLeft, kRight})
            DrawMirroredLines(joint, side, column, plate, FmtSteelHidden);
    }
}

// Bolt rows count from the heel of the web plate. With a gap of 20, a leg 12 thick and a row at
// 40, the bolts lie 10 + 12 + 40 = 62 above and below the joint. The grip is both web plates plus
// the thicker web. An empty bolt list also skips the bolts through the division plate.
void CZyrDrawBase_SBC_EC::DrawColumnElevWebBolt(const T_ZYR_POINT& joint)
{
    if (m_data.webBolts.IsEmpty())
        return;
    const double datum = GetGapOfUpperLowerColumn() / 2 + GetAngleThickForDvPL();
    const double grip = 2 * m_data.webPlateThick + Larger(&Section::tw);
    for (const double row : GetGridInfoFromBoltPosition(m_data.webBolts).ys) {
        for (const double column : {kUp, kDown})
            DrawSection_HTBolt({joint.x, joint.y + column * (datum + row)}, m_data.bolt, grip, 90, true,
                               FmtSteelHidden);
    }

    if (!m_data.hasDivisionPlate)
        return;
    // The leg width is measured from the column's centre line, so taking off the toe distance
    // gives the bolt's distance from that line: 100 less 35 is 65. The grip of 2 * datum spans
    // both legs and the gap between the columns.
    const double gauge = GetAngleWidthForDvPL() - m_data.webPlate[AngleToeToBolts];
    for (const double side : {kLeft, kRight})
        DrawSection_HTBolt({joint.x + side * gauge, joint.y}, m_data.bolt, 2 * datum, 0, true, FmtSteelHidden);
}

// The outer plate is one piece across the joint, and plate.length is its share on one column. A
// gap of 20 and a length of 300 make it 620 high.
void CZyrDrawBase_SBC_EC::DrawColumnElevFlgPlateExt(const T_ZYR_POINT& joint)
{
    const PlateSize plate = ExternalPlateSize();
    const double left = joint.x - plate.width / 2;
    const double right = joint.x + plate.width / 2;
    const double bottom = joint.y - GetGapOfUpperLowerColumn() / 2 - plate.length;
    const double top = joint.y + GetGapOfUpperLowerColumn() / 2 + plate.length;
    DrawLine({{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}}, FmtPlate);
    DrawDimension(left, bottom, right, bottom, false, DimFmtMidNeg);
    DrawDimension(right, bottom, right, top, true, DimFmtMidNeg);
}

void CZyrDrawBase_SBC_EC::DrawColumnElevFlgPlateInt(const T_ZYR_POINT& joint)
{
    const auto [left, right] = GetPositionForColumnFlangeInt(joint);
    const double length = m_data.flangePlate[InternalLength];
    const double end = GetGapOfUpperLowerColumn() / 2;
    // The outline is left open at the column end. Dropping the first point also removes the inner
    // edge, because the path then starts at the far inner corner.
    const auto drawPlate = [&](const PlateEdges& plate, double column, double webFace) {
        const double near = joint.y + column * end;
        const double far = near + column * length;
        CArray<T_ZYR_POINT> outline{{plate.inner, near}, {plate.inner, far}, {plate.outer, far}, {plate.outer, near}};
        if (IsZero(plate.inner - webFace)) // the web's line is there already
            outline.RemoveAt(0);
        DrawLine(outline, FmtPlateHidden);
    };
    for (const double column : {kUp, kDown}) {
        // The web face is taken per column, since the webs may differ. If the inner edge is 6 from
        // the joint, webs of 12 and 8 drop that edge on the upper column, where the web face is
        // also at 6, and keep it on the lower one, where it is at 4.
        const double web = (column == kUp ? m_data.section1 : m_data.section2).tw / 2;
        drawPlate(left, column, joint.x - web);
        drawPlate(right, column, joint.x + web);
    }

    const double bottom = joint.y - end - length;
    DrawDimension(right.inner, bottom, right.outer, bottom, false, DimFmtMidNeg);
    DrawDimension(right.outer, bottom, right.outer, joint.y - end, true, DimFmtMidNeg);
}

// Flange bolt rows count from the column end itself, without the leg thickness that the web bolts
// add. The dimension covers the upper column's rows only, and the absolute value keeps it left of
// the joint whatever the sign of minX.
void CZyrDrawBase_SBC_EC::DrawColumnElevFlgBoltExt(const T_ZYR_POINT& joint)
{
    const double end = GetGapOfUpperLowerColumn() / 2;
    const BoltGrid grid = GetGridInfoFromBoltPosition(m_data.flangeBolts);
    DrawBoltsAboutJoint(joint, end, m_data.flangeBolts, m_data.flangeBoltFlag);
    DrawDimensionByPosY(grid.ys, {joint.x - std::abs(grid.minX), joint.y + end}, m_data.detail[FlangeEdge1], DimFmtMid);
}

// The points come in by value because they are rewritten in place, so a caller can reflect the
// same list several times. About a joint at (100, 200), the offset (6, 10) with both signs -1
// becomes (94, 190).
void CZyrDrawBase_SBC_EC::DrawMirroredLines(const T_ZYR_POINT& joint, double signX, double signY,
                                            CArray<T_ZYR_POINT> points, int key)
{
    for (T_ZYR_POINT& point : points)
        point = {joint.x + signX * point.x, joint.y + signY * point.y};
    DrawLine(points, key);
}

// Only y is reflected. The x values carry their own sign and serve both columns as they are, while
// y must be a distance away from datum.
void CZyrDrawBase_SBC_EC::DrawBoltsAboutJoint(const T_ZYR_POINT& joint, double datum,
                                              const CArray<ZYRDRAW_BOLT_COORD>& bolts, bool horizontal)
{
    for (const auto& [x, y] : bolts) {
        for (const double column : {kUp, kDown})
            Draw_HTBolt_Plan({joint.x + x, joint.y + column * (datum + y)}, m_data.bolt, FmtBolt, horizontal);
    }
}

// Plan: x runs across the flanges and y along the web

void CZyrDrawBase_SBC_EC::DrawColumnPlan(const T_ZYR_POINT& axis)
{
    // This call also draws the lower column, with or without a division plate, so it has to come
    // before the upper column that stands over it.
    DrawDivisionPlatePlan(axis);
    DrawSteelShape_H(axis, m_data.section1, FmtSteel);
    if (m_data.hasDivisionPlate) {
        DrawColumnPlanPlateOnDvPL(axis);
        DrawColumnPlanBoltOnDvPL(axis);
    }
    DrawColumnPlanWebPlate(axis);
    DrawColumnPlanWebBolt(axis);
    if (m_data.flangePlateLayout == FlangePlateLayout::External) {
        DrawColumnPlanFlgPlateExt(axis);
        DrawColumnPlanFlgBoltExt(axis);
    } else if (m_data.flangePlateLayout == FlangePlateLayout::Internal) {
        DrawColumnPlanFlgPlateInt(axis);
        DrawColumnPlanFlgBoltInt(axis);
    }
}

void CZyrDrawBase_SBC_EC::DrawDivisionPlatePlan(const T_ZYR_POINT& axis)
{
    // With no plate between the columns the lower one is drawn directly in its section format.
    // Otherwise the plate, sized to the larger B and H, goes down first and the lower column is
    // drawn on it in hidden lines.
    if (!m_data.hasDivisionPlate) {
        DrawSteelShape_H(axis, m_data.section2, FmtSteelSection);
        return;
    }
    const double x = Larger(&Section::B) / 2;
    const double y = Larger(&Section::H) / 2;
    DrawRect(axis, 2 * x, 2 * y, FmtEndPlate);
    DrawSteelShape_H(axis, m_data.section2, FmtHiddenLine);
    // The edges again, where the hidden column has been drawn over them.
    DrawMirroredLines(axis, kRight, kUp, {{-x, -y}, {x, -y}, {x, y}, {-x, y}, {-x, -y}}, FmtEndPlate);
}

// Each leg on the division plate reaches from its toe to the face of the upper column's web, and
// is as wide along the web as the web plate.
void CZyrDrawBase_SBC_EC::DrawColumnPlanPlateOnDvPL(const T_ZYR_POINT& axis)
{
    const double half = WebPlateSize().width / 2;
    for (const double side : {kLeft, kRight})
        DrawRect(axis.x + side * GetAngleWidthForDvPL(), axis.y + half, axis.x + side * m_data.section1.tw / 2,
                 axis.y - half, FmtPlate2);
}

// The bolt grid's x runs along the web, so it becomes y in this view. The distance across comes
// from the leg width less the toe distance, as in the elevation.
void CZyrDrawBase_SBC_EC::DrawColumnPlanBoltOnDvPL(const T_ZYR_POINT& axis)
{
    const double gauge = GetAngleWidthForDvPL() - m_data.webPlate[AngleToeToBolts];
    for (const double line : GetGridInfoFromBoltPosition(m_data.webBolts).xs) {
        for (const double side : {kLeft, kRight})
            Draw_HTBolt_Plan({axis.x + side * gauge, axis.y + line}, m_data.bolt, FmtBolt, m_data.webBoltFlag);
    }
}

// Packing starts at the thinner web's face and grows outward to the thicker one's, so that the
// plates on both columns share one plane. With tw 12 and 8 it runs from 4 to 6 on each side. It
// counts as upper only when the lower web is the thicker.
void CZyrDrawBase_SBC_EC::DrawColumnPlanWebPlate(const T_ZYR_POINT& axis)
{
    const double half = WebPlateSize().width / 2;
    const double face = Larger(&Section::tw) / 2;
    const double thinFace = std::min(m_data.section1.tw, m_data.section2.tw) / 2;
    for (const double side : {kRight, kLeft}) {
        const double x = axis.x + side * thinFace;
        DrawFillerInPlan({x, axis.y + half}, {x, axis.y - half}, {side * (face - thinFace), 0},
                         m_data.section2.tw > m_data.section1.tw);
    }
    for (const double side : {kRight, kLeft})
        DrawRect(axis.x + side * face, axis.y + half, axis.x + side * (face + m_data.webPlateThick), axis.y - half,
                 FmtPlate2);
}

// The bolts pass through the web, so their grip is two plates plus the thicker web. The dimension
// starts half a grip left of the axis, on the outer face of the left plate.
void CZyrDrawBase_SBC_EC::DrawColumnPlanWebBolt(const T_ZYR_POINT& axis)
{
    const CArray<double> lines = GetGridInfoFromBoltPosition(m_data.webBolts).xs;
    const double grip = 2 * m_data.webPlateThick + Larger(&Section::tw);
    for (const double line : lines)
        DrawSection_HTBolt({axis.x, axis.y + line}, m_data.bolt, grip, 90, true, FmtBolt);
    DrawDimensionByPosY(lines, {axis.x - grip / 2, axis.y}, m_data.detail[WebEdge], DimFmtMid);
}

// The plates bear on the deeper column's flanges, and the shallower column is packed out to meet
// them. Depths of 400 and 390 give faces at 200 and 195 and a packing of 5 at each flange.
void CZyrDrawBase_SBC_EC::DrawColumnPlanFlgPlateExt(const T_ZYR_POINT& axis)
{
    const double half = ExternalPlateSize().width / 2;
    const double face = Larger(&Section::H) / 2;
    const double shallowFace = std::min(m_data.section1.H, m_data.section2.H) / 2;
    for (const double flange : {kUp, kDown}) {
        const double y = axis.y + flange * shallowFace;
        DrawFillerInPlan({axis.x - half, y}, {axis.x + half, y}, {0, flange * (face - shallowFace)},
                         m_data.section2.H > m_data.section1.H);
    }
    for (const double flange : {kUp, kDown})
        DrawRect(axis.x - half, axis.y + flange * face, axis.x + half,
                 axis.y + flange * (face + m_data.flangePlateThick), FmtPlate);
}

// Inner plates reverse the rule of the outer ones: the column with the greater clear depth gets
// the packing, and it grows inward. Half depths of 185 above and 180 below put a packing of 5 on
// the upper column, running from 185 to 180, and the plates continue inward from 180.
void CZyrDrawBase_SBC_EC::DrawColumnPlanFlgPlateInt(const T_ZYR_POINT& axis)
{
    const auto [left, right] = GetPositionForColumnFlangeInt(axis);
    const double upperFace = GetWebLength(m_data.section1) / 2;
    const double lowerFace = GetWebLength(m_data.section2) / 2;
    // std::minmax returns references to its arguments, so both halves must be named variables.
    // Passing the expressions directly would leave face and wideFace dangling.
    const auto [face, wideFace] = std::minmax(upperFace, lowerFace);
    for (const double flange : {kUp, kDown}) {
        const double y = axis.y + flange * wideFace;
        for (const PlateEdges& plate : {left, right})
            DrawFillerInPlan({plate.inner, y}, {plate.outer, y}, {0, flange * (face - wideFace)},
                             lowerFace < upperFace);
    }
    for (const double flange : {kUp, kDown}) {
        for (const PlateEdges& plate : {left, right})
            DrawRect(plate.inner, axis.y + flange * face, plate.outer,
                     axis.y + flange * (face - m_data.flangePlateThick), FmtPlate);
    }
}

// The thickness is a signed offset from the start-end line, so packing can grow either way. On the
// upper column it is a full rectangle. On the lower one it is three hidden sides, leaving out the
// far side, where the edge of the splice plate falls.
void CZyrDrawBase_SBC_EC::DrawFillerInPlan(const T_ZYR_POINT& start, const T_ZYR_POINT& end,
                                           const T_ZYR_POINT& thickness, bool onUpper)
{
    if (onUpper)
        DrawRect(start, end + thickness, FmtStiffener);
    else
        DrawLine({start + thickness, start, end, end + thickness}, FmtSteelHidden);
}

void CZyrDrawBase_SBC_EC::DrawColumnPlanFlgBoltExt(const T_ZYR_POINT& axis)
{
    // The sign is dropped, so depths of 400 and 390 give 5 in either order. The value only helps
    // place the dimension; the bolts get their position from FlangePlies.
    DrawFlangeBoltsInPlan(axis, std::abs(m_data.section2.H - m_data.section1.H) / 2);
}

void CZyrDrawBase_SBC_EC::DrawColumnPlanFlgBoltInt(const T_ZYR_POINT& axis)
{
    DrawFlangeBoltsInPlan(axis, std::abs(GetWebLength(m_data.section2) - GetWebLength(m_data.section1)) / 2);
}

void CZyrDrawBase_SBC_EC::DrawFlangeBoltsInPlan(const T_ZYR_POINT& axis, double filler)
{
    // The two bolts of a pair lie at equal distances either side of the axis and are turned half a
    // circle from each other, so they mirror one another.
    const auto drawPair = [&](double line, const Plies& plies, int key) {
        DrawSection_HTBolt({axis.x + line, axis.y + plies.middle}, m_data.bolt, plies.grip, 180, true, key);
        DrawSection_HTBolt({axis.x + line, axis.y - plies.middle}, m_data.bolt, plies.grip, 0, true, key);
    };
    const CArray<double> lines = GetGridInfoFromBoltPosition(m_data.flangeBolts).xs;
    for (const double line : lines) {
        // Each column has its own middle and grip, because packing and flange thickness can
        // differ. The lower column's hidden bolts go first, so that the upper ones are drawn over
        // them.
        drawPair(line, FlangePlies(m_data.section2), FmtBoltHidden);
        drawPair(line, FlangePlies(m_data.section1), FmtBolt);
    }
    const double reach = m_data.section1.H / 2 + filler + m_data.flangePlateThick;
    DrawDimensionByPosX(lines, {axis.x, axis.y - reach}, -m_data.detail[ChainOffset], DimFmtMidNeg);
}

// Section: x runs along the web

void CZyrDrawBase_SBC_EC::DrawColumnSect(const T_ZYR_POINT& joint)
{
    const double end = GetGapOfUpperLowerColumn() / 2;
    DrawColumnElevWebView({joint.x, joint.y - end}, m_data.section2, 180, FmtSteelSection);
    DrawDivisionPlateSect(joint);
    DrawColumnElevWebView({joint.x, joint.y + end}, m_data.section1, 0, FmtSteel);
    // With false, this call and the next draw only the parts. The same methods run again at the
    // end with true, and then add only dimensions.
    DrawColumnSectWebPlate(joint, false);
    DrawColumnSectWebBolt(joint, false);
    if (m_data.flangePlateLayout == FlangePlateLayout::External) {
        DrawColumnSectFlgPlateExt(joint);
        DrawColumnSectFlgBoltExt(joint);
    } else if (m_data.flangePlateLayout == FlangePlateLayout::Internal) {
        DrawColumnSectFlgPlateInt(joint);
        DrawColumnSectFlgBoltInt(joint);
    }
    // The dimensions come last, so that no plate covers them.
    DrawColumnSectWebPlate(joint, true);
    DrawColumnSectWebBolt(joint, true);
}

void CZyrDrawBase_SBC_EC::DrawDivisionPlateSect(const T_ZYR_POINT& joint)
{
    if (m_data.hasDivisionPlate)
        DrawRect(joint, Larger(&Section::H), m_data.divisionPlateThick, FmtEndPlate);
}

void CZyrDrawBase_SBC_EC::DrawColumnSectWebPlate(const T_ZYR_POINT& joint, bool dimensions)
{
    const PlateSize plate = WebPlateSize();
    const double left = joint.x - plate.width / 2;
    const double right = joint.x + plate.width / 2;
    const double end = GetGapOfUpperLowerColumn() / 2;
    // The rectangle runs from the column end to the far edge of the plate, leg included, while the
    // dimension starts at heel. With end 10, a leg of 12 and a length of 200, the rectangle
    // reaches from 10 to 222 and the dimension reads 200. The extra line at heel marks off the
    // leg.
    const double heel = end + GetAngleThickForDvPL();
    if (dimensions) {
        const double bottom = joint.y - heel - plate.length;
        DrawDimension(left, bottom, right, bottom, false, DimFmtMidNeg);
        DrawDimension(right, bottom, right, joint.y - heel, true, DimFmtMidNeg);
        return;
    }
    for (const double column : {kUp, kDown}) {
        DrawRect(left, joint.y + column * end, right, joint.y + column * (heel + plate.length), FmtPlate2);
        if (m_data.hasDivisionPlate)
            DrawLine(left, joint.y + column * heel, right, joint.y + column * heel, FmtPlate2);
    }
}

// Dimensions are given for the upper column's rows only, starting from the rightmost bolt line.
// The bolts through the division plate sit at the joint on the same lines as the web bolts, with a
// grip across both legs and the gap.
void CZyrDrawBase_SBC_EC::DrawColumnSectWebBolt(const T_ZYR_POINT& joint, bool dimensions)
{
    const BoltGrid grid = GetGridInfoFromBoltPosition(m_data.webBolts);
    const double datum = GetGapOfUpperLowerColumn() / 2 + GetAngleThickForDvPL();
    if (dimensions)
        return DrawDimensionByPosY(grid.ys, {joint.x + grid.maxX, joint.y + datum}, m_data.detail[WebEdge],
                                   DimFmtMidNeg);

    DrawBoltsAboutJoint(joint, datum, m_data.webBolts, m_data.webBoltFlag);
    if (!m_data.hasDivisionPlate)
        return;
    for (const double line : grid.xs)
        DrawSection_HTBolt({joint.x + line, joint.y}, m_data.bolt, 2 * datum, 180, true, FmtBolt);
}

void CZyrDrawBase_SBC_EC::DrawColumnSectFlgPlateExt(const T_ZYR_POINT& joint)
{
    const double length = ExternalPlateReach();
    const double face = Larger(&Section::H) / 2;
    const double shallowFace = std::min(m_data.section1.H, m_data.section2.H) / 2;
    // The strips pack out the shallower column from its own flange face to the deeper one's. Equal
    // depths give strips of no width. The plates that follow are single pieces spanning both
    // columns.
    DrawFlangeStrips(joint, m_data.section2.H > m_data.section1.H, shallowFace, face, length, FmtStiffener);

    const double reach = GetGapOfUpperLowerColumn() / 2 + length;
    for (const double side : {kRight, kLeft})
        DrawRect(joint.x + side * face, joint.y + reach, joint.x + side * (face + m_data.flangePlateThick),
                 joint.y - reach, FmtPlate);
}

void CZyrDrawBase_SBC_EC::DrawColumnSectFlgPlateInt(const T_ZYR_POINT& joint)
{
    const PlateSize given{m_data.flangePlate[InternalWidth], m_data.flangePlate[InternalLength]};
    const double length = GetPlateSizeFromBoltPosition(m_data.flangeBolts, given, EdgeKind::Flange).length;
    const double upperFace = GetWebLength(m_data.section1) / 2;
    const double lowerFace = GetWebLength(m_data.section2) / 2;
    // As in the plan, minmax hands back references, so the two halves need names. Packing goes
    // inward on the column with the greater clear depth. The plates are then drawn once per
    // column, because inner plates do not cross the gap.
    const auto [face, wideFace] = std::minmax(upperFace, lowerFace);
    DrawFlangeStrips(joint, upperFace > lowerFace, wideFace, face, length, FmtStiffener);
    for (const bool onUpper : {true, false})
        DrawFlangeStrips(joint, onUpper, face, face - m_data.flangePlateThick, length, FmtPlate);
}

// The distances from and to are measured from the joint's centre line, and to may be the smaller:
// 180 and 168 draw a plate 12 thick on the inner side. The length runs away from the joint on
// either column.
void CZyrDrawBase_SBC_EC::DrawFlangeStrips(const T_ZYR_POINT& joint, bool onUpper, double from, double to,
                                           double length, int key)
{
    const double column = onUpper ? kUp : kDown;
    const double end = joint.y + column * GetGapOfUpperLowerColumn() / 2;
    for (const double side : {kLeft, kRight})
        DrawRect(joint.x + side * from, end, joint.x + side * to, end + column * length, key);
}

// Rows count from each column's own end, upward for section1 and downward for section2. The plies
// are looked up per column, and the left and right bolts are turned half a circle apart.
void CZyrDrawBase_SBC_EC::DrawFlangeBoltsInSection(const T_ZYR_POINT& joint)
{
    const auto drawPair = [&](double y, const Plies& plies) {
        DrawSection_HTBolt({joint.x - plies.middle, y}, m_data.bolt, plies.grip, 270, true, FmtBolt);
        DrawSection_HTBolt({joint.x + plies.middle, y}, m_data.bolt, plies.grip, 90, true, FmtBolt);
    };
    const double end = GetGapOfUpperLowerColumn() / 2;
    for (const double row : GetGridInfoFromBoltPosition(m_data.flangeBolts).ys) {
        drawPair(joint.y + end + row, FlangePlies(m_data.section1));
        drawPair(joint.y - end - row, FlangePlies(m_data.section2));
    }
}
