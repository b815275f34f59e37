// An end-plate moment connection with a bracket: the elevation and the bolt forces.

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/connection/zyrdrawbasekesmc.h"

#include <algorithm>
#include <cmath>

using namespace zyr;

// Draws the connection seen from the side of the girder, with the bolt forces as arrows on
// request. The column and its stiffeners are placed from the column's foot, the bracket and the
// girder from the point where the girder's top meets the end plate, and the plate and the bolts
// from the Foot level. The girder may slope, so its points go through Sloped, which either turns
// them about that top point or keeps them on the plate. If the bracket cannot be constructed, the
// girder, the plate and the bolts are left out as well.
void CZyrDrawBaseKESMC::DRAW_ELEV(bool withForces)
{
    const T_ZYR_POINT origin;
    // This point is given without adding origin, so the two agree only while origin is at zero.
    const T_ZYR_POINT top{GirderStart(), GetDistanceFromCompressZone(ZoneLevel::GirderTop)};
    DrawElevColumn(origin);
    DrawElevStiffener(origin);
    if (!DrawElevBracket(top))
        return;
    DrawElevGirder(top);
    DrawElevEndPlate(origin);
    DrawElevBolt(origin, withForces);
}

void CZyrDrawBaseKESMC::DrawElevColumn(const T_ZYR_POINT& origin)
{
    const Section& column = m_data.column.section;
    DrawColumnOutline(origin, column.H);
    DrawColumnLines(origin, column.H / 2 - column.tf, FmtSteel);
}

void CZyrDrawBaseKESMC::DrawElevStiffener(const T_ZYR_POINT& origin)
{
    const T_ZYR_POINT foot = AtLevel(origin, ZoneLevel::Foot);
    if (const Doubler& plate = m_data.webPlate; plate.present) {
        const T_ZYR_POINT corner = foot + T_ZYR_POINT{plate.x1, plate.y1};
        const T_ZYR_POINT opposite = foot + T_ZYR_POINT{plate.x2, plate.y2};
        DrawRect(corner, opposite, FmtStiffener);
        Dimension(corner, {corner.x, opposite.y}, DimFmtMid);
    }
    if (m_data.topStiffener.present)
        DrawElevStifFLG(AtLevel(origin, ZoneLevel::Head), m_data.topStiffener, true);
    if (m_data.bottomStiffener.present)
        DrawElevStifFLG(foot, m_data.bottomStiffener, false);
}

// The face is the outer one, level with the Head or the Foot, and the thickness goes inwards from
// there: down for the top stiffener, up for the bottom one.
void CZyrDrawBaseKESMC::DrawElevStifFLG(const T_ZYR_POINT& face, const Stiffener& stiffener, bool isTop)
{
    const double half = m_data.column.section.H / 2 - m_data.column.section.tf;
    const double left = face.x - half;
    const double right = face.x + half;
    const double farFace = face.y + (isTop ? -stiffener.thick : stiffener.thick);
    // The two points are swapped for the top stiffener so that the dimension runs from the lower
    // face to the upper one in both cases.
    Dimension({left, isTop ? farFace : face.y}, {left, isTop ? face.y : farFace}, DimFmtNearA);
    DrawRect(left, face.y, right, farFace, FmtStiffener);
    // These lines mark where the clipped corners begin, at the clip's distance from both flanges.
    DrawUprights(face.x, half - stiffener.clip, face.y, farFace, FmtSteelHidden);
}

// Without a bracket this is a success, since there is nothing to draw. False means that the
// girder's underside and the bracket's tip line have no usable intersection.
bool CZyrDrawBaseKESMC::DrawElevBracket(const T_ZYR_POINT& top)
{
    const ZYRDRAW_KESMC_BRACKET& bracket = m_data.bottomBracket;
    if (!bracket.present)
        return true;

    const double slope = m_data.jointGirder.angle;
    const double tipX = top.x + bracket.length;
    const double soffit = top.y - m_data.girder.section.H;
    const double root = top.y - m_data.jointGirder.section.H;
    T_ZYR_POINT tip;
    // Turning the underside's far point about top moves it off the tip's x. The sloped underside
    // is therefore cut with the upright through tipX to find the height at which the bracket meets
    // it.
    if (!GetIntersectPoint(Sloped(top, {top.x, soffit}, slope, VertexMode::OnEndPlate),
                           Sloped(top, {tipX, soffit}, slope, VertexMode::Turned), {tipX, top.y}, {tipX, root}, tip))
        return false;

    const double flange = bracket.kind == GirderBracketKind::Plate ? 0 : bracket.section.tf;
    // The height is at least the flange's thickness at both ends. A tee that tapers to a tip
    // height of 0 with tf = 15 still ends 15 high, so its flange line stays within the outline.
    const double faceBottom = root - std::max(bracket.faceHeight, flange);
    const double tipBottom = tip.y - std::max(bracket.tipHeight, flange);
    AddPolygon(FmtSteelSection, {{top.x, root}, {top.x, faceBottom}, {tipX, tipBottom}, {tipX, tip.y}});
    if (bracket.kind == GirderBracketKind::Tee)
        DrawLine(top.x, faceBottom + flange, tipX, tipBottom + flange, FmtSteelSection);
    return true;
}

// Draws the sloping girder from the end plate to its cut end. The end at the plate stays upright,
// while the cut end is turned with the slope and stands square to the girder's axis.
void CZyrDrawBaseKESMC::DrawCuttingRectExtend(const T_ZYR_POINT& top, const ZYRDRAW_KESMC_SECT1& member, int key)
{
    const ZYRDRAW_CUTLINE cut = GetCuttingLineSize(m_data.girder.section);
    const double end = top.x + GetGirderLength();
    const double middle = top.y - m_data.girder.section.H / 2;
    const double bottom = top.y - m_data.girder.section.H;
    const auto atPlate = [&](double y) { return Sloped(top, {top.x, y}, member.angle, VertexMode::OnEndPlate); };
    const auto atCut = [&](double y) { return Sloped(top, {end, y}, member.angle, VertexMode::Turned); };

    // The cut is described for a level girder, from top to bottom, and turned point by point
    // below. With a break length of 10 and a depth of 30 the line leaves the edge 10 above the
    // middle, swings 30 to either side of it and returns 10 below.
    const T_ZYR_POINT cutEdge[] = {{end, top.y},
                                   {end, middle + cut.breakLength},
                                   {end - cut.breakDepth, middle},
                                   {end + cut.breakDepth, middle},
                                   {end, middle - cut.breakLength},
                                   {end, bottom}};
    T_ZYR_POLYLINE_R outline{{top}};
    for (const T_ZYR_POINT& point : cutEdge)
        AddEditVertex(top, outline, point, member.angle, VertexMode::Turned);
    // The last corner slides along the plate instead of turning, otherwise a sloping girder would
    // part from the plate at its lower edge or run into it.
    outline.points.Add(atPlate(bottom));
    AddPolygon(key, std::move(outline.points));

    DrawLine(atCut(top.y + cut.overhang), atCut(top.y), key);
    DrawLine(atCut(bottom), atCut(bottom - cut.overhang), key);
    for (const double y : {top.y - member.section.tf, bottom + member.section.tf})
        DrawLine(atPlate(y), atCut(y), key);
}

// The point is taken by value, so the caller's point is unchanged. A mode other than these two
// returns it as given.
T_ZYR_POINT CZyrDrawBaseKESMC::Sloped(const T_ZYR_POINT& base, T_ZYR_POINT point, double angle, VertexMode mode)
{
    if (mode == VertexMode::Turned)
        RotatePointAxisZ(angle, base, point);
    else if (mode == VertexMode::OnEndPlate)
        ExtendPointAxisY(angle, base, point);
    return point;
}

void CZyrDrawBaseKESMC::AddEditVertex(const T_ZYR_POINT& base, T_ZYR_POLYLINE_R& polyline, const T_ZYR_POINT& point,
                                      double angle, VertexMode mode)
{
    polyline.points.Add(Sloped(base, point, angle, mode));
}

// The plate fills the space between the column's flange and the girder's start. Its heights count
// from the Foot level, as those of the bolts do.
void CZyrDrawBaseKESMC::DrawElevEndPlate(const T_ZYR_POINT& origin)
{
    const double foot = AtLevel(origin, ZoneLevel::Foot).y;
    const T_ZYR_POINT corner{origin.x + m_data.column.section.H / 2, foot + m_data.endPlate[ZYRDRAW_KESMC::PlateY1]};
    const T_ZYR_POINT opposite{origin.x + GirderStart(), foot + m_data.endPlate[ZYRDRAW_KESMC::PlateY2]};
    DrawRect(corner, opposite, FmtEndPlate);
    Dimension(corner, {opposite.x, corner.y}, DimFmtNearNegA);
    Dimension({opposite.x, corner.y}, opposite, DimFmtMidNeg);
}

void CZyrDrawBaseKESMC::DrawElevBolt(const T_ZYR_POINT& origin, bool withForces)
{
    const double foot = AtLevel(origin, ZoneLevel::Foot).y;
    const double plateFace = origin.x + GirderStart();
    // The arrows start clear of the washers and nuts on the girder's side of the plate.
    const double pastNuts = plateFace + m_data.washerThickness + 2.5 * m_data.nutHeight;
    const double scale = CalcScaleFactorBoltForce();
    for (const ZYRDRAW_KESMC_BOLT_POINT1& row : m_data.boltRows) {
        // The bolt is placed by the middle of its grip, half the grip back from the plate's outer
        // face. With a column flange of 20 and a plate of 25 that is 22.5.
        DrawSection_HTBolt({plateFace - Grip() / 2, foot + row.pos}, m_data, Grip(), 90, true, FmtBolt);
        if (withForces)
            DrawBoltForce({pastNuts, foot + row.pos}, row, scale);
    }

    const double pastHeads = plateFace - Grip() - m_data.washerThickness - m_data.nutHeight;
    if (m_data.boltRows.GetSize() >= 3)
        DimensionPitches(ChainLine::Upright(pastHeads, foot), m_data.boltRows, DimFmtNear);
}

double CZyrDrawBaseKESMC::CalcScaleFactorBoltForce() const
{
    constexpr double kLongestArrow = 0.45; // of the girder's drawn length
    double largest = 0;
    for (const ZYRDRAW_KESMC_BOLT_POINT1& row : m_data.boltRows)
        largest = std::max(largest, std::abs(row.force));
    // The largest force, whatever its sign, gets 0.45 of the girder's drawn length and the others
    // follow in proportion. For a length of 1000 and a largest force of 300 the scale is 1.5, so
    // that arrow is 450 long. Without forces the scale is 1, which avoids dividing by zero.
    return IsZero(largest) ? 1 : GetGirderLength() / largest * kLongestArrow;
}

void CZyrDrawBaseKESMC::DrawBoltForce(const T_ZYR_POINT& start, const ZYRDRAW_KESMC_BOLT_POINT1& row, double scale)
{
    if (IsZero(row.force))
        return;
    const T_ZYR_POINT end{start.x + row.force * scale, start.y};
    DrawLine(start, end, FmtForceArrow);
    if (row.force > 0)
        DrawBoltForceArrow(start, 0);
    else
        DrawBoltForceArrow(end, 180);
    // A given label takes the place of the number. It is copied before trimming, because Trim
    // changes the string it is called on and row is constant.
    AddText(TxtFmtLeft, row.label.IsEmpty() ? Format(L" %.2f", row.force) : L" " + CString(row.label).Trim(), end);
}

// At angle 0 the barbs lie to the right of the tip, so the head points left. With a girder flange
// of 20 it is 50 long and 34 wide.
void CZyrDrawBaseKESMC::DrawBoltForceArrow(const T_ZYR_POINT& tip, double angle)
{
    const double size = m_data.jointGirder.section.tf;
    const auto barb = [&](double side) { return Rotated(tip + size * T_ZYR_POINT{2.5, side * 0.85}, angle, tip); };
    AddPolygon(FmtForceArrow, {tip, barb(-1), barb(1)});
}
