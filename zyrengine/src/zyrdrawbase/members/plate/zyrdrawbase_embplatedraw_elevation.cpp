// An embedded plate in elevation: the steel member to its left, the concrete with the studs and bars to its right.

#include "zyrdrawbase/members/plate/embplate_parts.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::plates;
using namespace zyr::plates::embplate;

namespace {

/// Without a plan beside it, the elevation carries the heights too.
bool StandsAlone(const ZYRDRAW_EMBPLATE& plate)
{
    return plate.view == PlateView::Section;
}

/// How far the bars reach from the plate's outer face.
double BarLength(const ZYRDRAW_EMBPLATE& plate)
{
    // The bars go five of the larger diameter past the studs. With bars of 16, studs of 19 by 150
    // and a plate of 20, that is 95 + 150 + 20 = 265.
    return 5 * std::max(plate.barDiameter, plate.stud.diameter) + plate.stud.length + plate.plateThickness;
}

/// The outline, open at `start`, of a bar that runs to the right and bends down around its own diameter.
T_ZYR_POLYLINE_R GetPolygonForRebarElev(const T_ZYR_POINT& start, double length, double drop, double diameter)
{
    // start lies on the bar's axis, so the outline runs half a diameter above and below it.
    const double upper = start.y + diameter / 2;
    const double lower = start.y - diameter / 2;
    const double outer = start.x + length;
    const double inner = outer - diameter;
    // Both arcs share this centre, with radii of two diameters and one, which keeps the bar
    // equally thick round the bend. For a diameter of 20 and a length of 300 from (0, 0) it is
    // (260, -30); the outer arc ends at x = 300, the inner at 280.
    const T_ZYR_POINT centre{outer - 2 * diameter, upper - 2 * diameter};
    const auto bend = [&](double from, double to, double radius, UINT steps) {
        CArray<T_ZYR_POINT> points;
        CZyrDrawBase_Common::GetCurvePoint(points, centre, from, to, radius, steps);
        return points;
    };

    CArray<T_ZYR_POINT> outline{{start.x, upper}, {centre.x, upper}};
    // The outer arc runs from 90 to 0 degrees and the inner one back from 0 to 90, so the outline
    // goes down one side and up the other without crossing itself.
    outline.Append(bend(90, 0, 2 * diameter, 10));
    outline.Append({{outer, centre.y}, {outer, start.y - drop}, {inner, start.y - drop}, {inner, centre.y}});
    outline.Append(bend(0, 90, diameter, 5));
    outline.Append({{centre.x, lower}, {start.x, lower}});
    // The end at the plate stays open because the first point is not repeated.
    return {std::move(outline)};
}

} // namespace

// Goes from the concrete through member and studs to the plate, which comes after the studs that
// start at its back. Ribs and bars belong to connections without a shear plate.
void CZyrDrawBase_EmbPlateDraw::DrawDetail_Elev(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    DrawDetail_Elev_RCMemb(origin, plate);
    DrawDetail_Elev_Beam(origin, plate);
    DrawDetail_Elev_Stud(origin, plate);
    DrawDetail_Elev_Plate(origin, plate);
    if (plate.connection == EmbPlateConnection::ShearPlate) {
        DrawDetail_Elev_ShearPlate(origin, plate);
    } else {
        DrawDetail_Elev_RibPL(origin, plate);
        DrawDetail_Elev_RBar(origin, plate);
    }
}

void CZyrDrawBase_EmbPlateDraw::DrawDetail_Elev_RCMemb(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    // The concrete starts at the same x as the plate's outer face, so the plate lies within its
    // thickness.
    const double face = origin.x;
    const double back = face + plate.concreteThickness;
    const double top = origin.y + plate.plateHeight / 2 + GetExtension(plate, Side::Top);
    const double bottom = origin.y - plate.plateHeight / 2 - GetExtension(plate, Side::Bottom);
    const double overrun = GetCuttingLineSize(plate).overrun;

    CArray<T_ZYR_POINT> outline{{face, bottom}, {face, top}};
    T_ZYR_LINE_R_GROUP overruns;
    // Without a real edge on this side the concrete goes on, so the outline takes a break line and
    // short overruns at both corners. The points go in as the outline passes: up the face, over
    // the top, down the back, along the bottom.
    if (!plate.hasEdge.top) {
        outline.Append(BreakPoints(plate, {(face + back) / 2, top}, Side::Top));
        AddLineUnit(overruns, face - overrun, top, face, top);
        AddLineUnit(overruns, back + overrun, top, back, top);
    }
    outline.Append({{back, top}, {back, bottom}});
    if (!plate.hasEdge.bottom) {
        outline.Append(BreakPoints(plate, {(face + back) / 2, bottom}, Side::Bottom));
        AddLineUnit(overruns, back + overrun, bottom, back, bottom);
        AddLineUnit(overruns, face - overrun, bottom, face, bottom);
    }
    AddPolygon(Concrete, std::move(outline));
    if (!overruns.items.IsEmpty()) // an empty unit would be fitted as a point at the plan's origin
        AddUnit(Concrete, std::move(overruns));
    DrawDimension(face, top, back, top, kHorizontal, MiddleLower);
}

void CZyrDrawBase_EmbPlateDraw::DrawDetail_Elev_Beam(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    // With a shear plate the member stops short of the embedded plate by the gap; otherwise it
    // runs up to it.
    const double end = origin.x - (plate.connection == EmbPlateConnection::ShearPlate ? plate.gap : 0);
    const double cut = origin.x - GetGirderLength(plate);
    const double top = origin.y + plate.memberDepth / 2;
    const double bottom = origin.y - plate.memberDepth / 2;
    CArray<T_ZYR_POINT> outline{{cut, bottom}};
    // The outline climbs the cut end first, through the break at mid-height, then goes round the
    // member and back to its start.
    outline.Append(BreakPoints(plate, {cut, origin.y}, Side::Left));
    outline.Append({{cut, top}, {end, top}, {end, bottom}, {cut, bottom}});
    AddPolygon(Member, std::move(outline));

    const double overrun = GetCuttingLineSize(plate).overrun;
    T_ZYR_LINE_R_GROUP lines{{{cut, bottom - overrun}, {cut, bottom}}, {{cut, top}, {cut, top + overrun}}};
    // The inner faces of the flanges: a depth of 300 with flanges of 15 puts them 135 above and
    // below the axis.
    for (const double innerFace : {bottom + plate.flangeThickness, top - plate.flangeThickness})
        AddLineUnit(lines, cut, innerFace, end, innerFace);
    AddUnit(Member, std::move(lines));

    // With a plan beside it the depth is not repeated here. A shear plate connection measures the
    // plate's height instead.
    if (StandsAlone(plate) && plate.connection == EmbPlateConnection::Welded)
        DrawDimension(cut, bottom, cut, top, kVertical, MiddleUpper);
}

void CZyrDrawBase_EmbPlateDraw::DrawDetail_Elev_Stud(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    // The dimensions below need a last row, so without studs there is nothing to do.
    if (plate.studs.IsEmpty())
        return;
    const CArray<double> rows = GetStudPosition(plate, AxisY);
    // Studs start at the back of the plate, not at its outer face.
    const double foot = origin.x + plate.plateThickness;
    const double tip = foot + plate.stud.length;
    for (const double row : rows)
        Draw_Stud(plate.stud, {foot, origin.y + row}, -90, Stud);

    // The stud's length is measured along the underside of the last row, clear of its shank; the
    // spacing of the rows stands at the tips.
    const double underside = origin.y + rows.GetLast() - plate.stud.diameter / 2;
    DrawDimension(foot, underside, tip, underside, kHorizontal, MiddleLower);
    DrawDimensionChain(*this, {tip, origin.y}, rows, AxisY, MiddleLower);
}

void CZyrDrawBase_EmbPlateDraw::DrawDetail_Elev_Plate(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    const double back = origin.x + plate.plateThickness;
    const double top = origin.y + plate.plateHeight / 2;
    const double bottom = origin.y - plate.plateHeight / 2;
    DrawRect(origin.x, bottom, back, top, Plate);
    // The plate is thin, so its thickness uses the style that sets the text outside.
    DrawDimension(origin.x, top, back, top, kHorizontal, InnerUpperTextFirst);
    if (StandsAlone(plate))
        DrawDimension(back, bottom, back, top, kVertical, MiddleLower);
}

void CZyrDrawBase_EmbPlateDraw::DrawDetail_Elev_ShearPlate(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    // A gap of 10 and a lap of 80 put the member's end at -10 and the plate's tip at -90 from the
    // outer face.
    const double memberEnd = origin.x - plate.gap;
    const double tip = memberEnd - plate.shearPlateLap;
    const double top = origin.y + GetShearPlateH(plate) / 2;
    const double bottom = origin.y - GetShearPlateH(plate) / 2;
    DrawRect(tip, bottom, origin.x, top, ShearPlate);
    // The shear plate covers the end of the member, so that edge is drawn again as a hidden line,
    // and after the plate.
    DrawLine(memberEnd, bottom, memberEnd, top, HiddenMember);
    if (StandsAlone(plate))
        DrawDimension(tip, bottom, tip, top, kVertical, MiddleUpper);
}

void CZyrDrawBase_EmbPlateDraw::DrawDetail_Elev_RibPL(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    const auto [alongX, alongY] = GetRibPlateDrawInfo(plate);
    if (alongX)
        DrawFlangeRibsEdgeOn(origin, plate);
    if (alongY)
        DrawWebRibProfiles(origin, plate);
    // The ribs on the flanges already measure the projection, so it is added here when the web
    // ribs stand alone.
    if (alongY && !alongX) {
        const double top = origin.y + plate.memberDepth / 2;
        DrawDimension(origin.x - plate.ribProjection, top, origin.x, top, kHorizontal, MiddleLower);
    }
}

void CZyrDrawBase_EmbPlateDraw::DrawFlangeRibsEdgeOn(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    const double tip = origin.x - plate.ribProjection;
    const double top = origin.y + plate.memberDepth / 2;
    const double bottom = origin.y - plate.memberDepth / 2;
    // These ribs lie within the member's depth, flush with its outer faces: a depth of 300 and a
    // thickness of 12 fill 138 to 150 above the axis, and the same below.
    const double underside = top - plate.ribThickness;
    DrawRect(tip, top, origin.x, underside, Rib);
    DrawRect(tip, bottom, origin.x, bottom + plate.ribThickness, Rib);
    DrawDimension(tip, underside, origin.x, underside, kHorizontal, MiddleLower);
    const double middle = origin.x - plate.ribProjection / 2;
    if (StandsAlone(plate))
        DrawDimension(middle, underside, middle, top, kVertical, InnerUpper);
}

/// Triangles above and below the member, their sharp corners cut off by the rib's thickness.
void CZyrDrawBase_EmbPlateDraw::DrawWebRibProfiles(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    // A rib shorter than its thickness would otherwise get a nose higher than the rib itself.
    const double noseHeight = std::min(plate.ribThickness, GetRibPlateLength(plate, false));
    // The sign mirrors the profile about the member's axis. For a projection of 100, a depth of
    // 300, a thickness of 12, a plate 500 high and a gap of 20, the upper one goes from (-100,
    // 150) to (-100, 162), (-12, 230) and (0, 230).
    for (const double sign : {1, -1}) {
        const T_ZYR_POINT toe = origin + T_ZYR_POINT{-plate.ribProjection, sign * plate.memberDepth / 2};
        const T_ZYR_POINT nose{toe.x, toe.y + sign * noseHeight};
        const T_ZYR_POINT knee =
            origin + T_ZYR_POINT{-plate.ribThickness, sign * (plate.plateHeight / 2 - plate.ribGap)};
        DrawLine(toe, nose, Rib);
        DrawLine(nose, knee, Rib);
        // Nothing is drawn along the plate or the member, whose own edges close the shape.
        DrawLine(knee, {origin.x, knee.y}, Rib);
    }
}

/// Each row bends down a little earlier than the one above it, so that their legs lie side by side.
void CZyrDrawBase_EmbPlateDraw::DrawDetail_Elev_RBar(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    if (!plate.hasBars || plate.bars.IsEmpty())
        return;
    const double diameter = plate.barDiameter;
    // The bars start at the back of the plate, so its thickness comes off the reach counted from
    // the outer face.
    double length = BarLength(plate) - plate.plateThickness;
    T_ZYR_POLYLINE_R_GROUP outlines;
    for (const double row : GetRebarPosition(plate, AxisY)) {
        // Shortened before the first row too. Steps of one and a half diameters leave half a
        // diameter between the legs: from 245 with bars of 16, the rows reach 221, 197 and so on.
        // This needs the rows listed from top to bottom.
        length -= 1.5 * diameter;
        // After many rows the length would fall to nothing or below, so it stops at one diameter.
        outlines.Add(GetPolygonForRebarElev(origin + T_ZYR_POINT{plate.plateThickness, row}, std::max(diameter, length),
                                            0.85 * BarLength(plate), diameter));
    }
    AddUnit(Bar, std::move(outlines));
}
