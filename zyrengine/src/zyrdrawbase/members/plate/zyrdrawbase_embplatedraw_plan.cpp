// An embedded plate in plan: the view onto its face.

#include "zyrdrawbase/members/plate/embplate_parts.h"

using namespace zyr;
using namespace zyr::plates;
using namespace zyr::plates::embplate;

namespace {

/// The coordinates of the plate's edges.
PlateSides<double> PlateBox(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    // The order must stay left, right, top, bottom, because callers unpack the result by position.
    // y grows upwards, so the top adds half the height: a plate 400 wide and 300 high about (0, 0)
    // gives -200, 200, 150, -150.
    return {origin.x - plate.plateWidth / 2, origin.x + plate.plateWidth / 2, origin.y + plate.plateHeight / 2,
            origin.y - plate.plateHeight / 2};
}

// Moves each plate edge outwards by the extension of its own side, so the four margins may differ.
// With the left edge at -200 and a left extension of 100, the concrete starts at -300.
PlateSides<double> ConcreteBox(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    const auto [left, right, top, bottom] = PlateBox(origin, plate);
    return {left - GetExtension(plate, Side::Left), right + GetExtension(plate, Side::Right),
            top + GetExtension(plate, Side::Top), bottom - GetExtension(plate, Side::Bottom)};
}

/// The four ends of a centre cross, between two distances from its middle.
T_ZYR_LINE_R_GROUP CrossTicks(const T_ZYR_POINT& centre, double from, double to)
{
    T_ZYR_LINE_R_GROUP ticks;
    // These are unit directions, so the two distances are plain lengths: with 12 and 20 the
    // right-hand tick runs from 12 to 20 beyond the centre, and the middle stays open.
    for (const T_ZYR_POINT& direction : {T_ZYR_POINT{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        AddLineUnit(ticks, centre + from * direction, centre + to * direction);
    return ticks;
}

// The hidden and the visible member share this outline and differ only in the key. The depth goes
// before the width in the call, and the result is handed on so that the caller can stop.
bool DrawMemberSection(CZyrDrawBase_Common& drawer, const T_ZYR_POINT& centre, const ZYRDRAW_EMBPLATE& plate, int key)
{
    return drawer.DrawPlan_Stl_H(centre, plate.memberDepth, plate.memberWidth, plate.webThickness,
                                 plate.flangeThickness, plate.rootRadius, key);
}

} // namespace

// Only the member's section reports failure. A false result ends the drawing at once: the studs
// and the overall dimensions are left out, while whatever was added before it stays.
bool CZyrDrawBase_EmbPlateDraw::DrawDetail_Plan(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    DrawDetail_Plan_RCMemb(origin, plate);
    DrawDetail_Plan_Plate(origin, plate);
    // With a shear plate the member is drawn with the hidden key and there are no ribs or bars.
    // Every other connection takes the second branch.
    if (plate.connection == EmbPlateConnection::ShearPlate) {
        if (!DrawDetail_Plan_ShearPlate(origin, plate))
            return false;
    } else {
        DrawDetail_Plan_RibPL(origin, plate);
        if (!DrawDetail_Plan_SteelSect(origin, plate))
            return false;
        DrawDetail_Plan_RBar(origin, plate);
        DrawDetail_Plan_RibPL_Dim(origin, plate);
    }
    DrawDetail_Plan_Stud(origin, plate);
    DrawDim_Plan_Column(origin, plate);
    return true;
}

void CZyrDrawBase_EmbPlateDraw::DrawDetail_Plan_RCMemb(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    if (!IsConsiderRC(plate))
        return;
    const auto [left, right, top, bottom] = ConcreteBox(origin, plate);
    const PlateSides<bool>& ends = plate.hasEdge;
    // With four real edges nothing is broken off, so a plain rectangle is enough and the break
    // lines and overruns below are skipped.
    if (ends.left && ends.right && ends.top && ends.bottom)
        return DrawRect(left, bottom, right, top, Concrete);

    CArray<T_ZYR_POINT> outline;
    T_ZYR_LINE_R_GROUP overruns;
    const double overrun = GetCuttingLineSize(plate).overrun;
    // Adds one side of a closed outline. Only the start point goes in, since the end point is the
    // start of the next side. A side that is not a real edge also gets break points at its middle
    // and a short overrun past both corners, where "beyond" points in the direction of travel.
    const auto addSide = [&](Side side, bool isRealEdge, const T_ZYR_POINT& from, const T_ZYR_POINT& to,
                             const T_ZYR_POINT& beyond) {
        outline.Add(from);
        if (isRealEdge)
            return;
        outline.Append(BreakPoints(plate, (from + to) / 2, side));
        AddLineUnit(overruns, from - beyond, from);
        if (side == Side::Top || side == Side::Bottom)
            AddLineUnit(overruns, to + beyond, to);
        else
            AddLineUnit(overruns, to, to + beyond);
    };
    // The sides run clockwise and each starts where the one before ended, so neither the order nor
    // the direction can change without crossing the outline. On the top side, from -300 to 300
    // with an overrun of 20, the extra lines cover -320 to -300 and 300 to 320.
    addSide(Side::Top, ends.top, {left, top}, {right, top}, {overrun, 0});
    addSide(Side::Right, ends.right, {right, top}, {right, bottom}, {0, -overrun});
    addSide(Side::Bottom, ends.bottom, {right, bottom}, {left, bottom}, {-overrun, 0});
    addSide(Side::Left, ends.left, {left, bottom}, {left, top}, {0, overrun});
    AddPolygon(Concrete, std::move(outline));
    AddUnit(Concrete, std::move(overruns));
}

void CZyrDrawBase_EmbPlateDraw::DrawDetail_Plan_Plate(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    DrawRect(origin, plate.plateWidth, plate.plateHeight, Plate);
}

// Draws the hidden member first and gives up if that fails, so no shear plate appears without its
// member.
bool CZyrDrawBase_EmbPlateDraw::DrawDetail_Plan_ShearPlate(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    if (!DrawMemberSection(*this, origin, plate, HiddenMember))
        return false;
    // The plate lies against the left face of the web. With a web of 10 and a shear plate of 12
    // about x = 0, it runs from -17 to -5.
    const double right = origin.x - plate.webThickness / 2;
    const double left = right - plate.shearPlateThickness;
    const double bottom = origin.y - GetShearPlateH(plate) / 2;
    const double top = origin.y + GetShearPlateH(plate) / 2;
    DrawRect(left, bottom, right, top, ShearPlate);
    DrawDimension(left, bottom, right, bottom, kHorizontal, InnerLower);
    DrawDimension(left, bottom, left, top, kVertical, MiddleUpper);
    return true;
}

void CZyrDrawBase_EmbPlateDraw::DrawDetail_Plan_RibPL(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    const auto [alongX, alongY] = GetRibPlateDrawInfo(plate);
    const T_ZYR_POINT member{plate.memberWidth / 2, plate.memberDepth / 2};
    // Ribs stop short of the plate's edge by the gap: a plate 400 wide with a gap of 20 gives a
    // reach of 180, so beside a member 200 wide each rib along x is 80 long.
    const T_ZYR_POINT reach{plate.plateWidth / 2 - plate.ribGap, plate.plateHeight / 2 - plate.ribGap};
    const double thickness = plate.ribThickness;
    if (alongX) {
        // One rib for each corner of the member. Its outer face is level with the member's top or
        // bottom and its thickness goes inwards, which is why the thickness is taken off before
        // the sign is applied.
        for (const T_ZYR_POINT& sign : {T_ZYR_POINT{-1, 1}, {-1, -1}, {1, 1}, {1, -1}}) {
            DrawRect(origin.x + sign.x * member.x, origin.y + sign.y * member.y, origin.x + sign.x * reach.x,
                     origin.y + sign.y * (member.y - thickness), Rib);
        }
    }
    if (alongY) {
        for (const double sign : {1, -1}) {
            DrawRect(origin.x - thickness / 2, origin.y + sign * member.y, origin.x + thickness / 2,
                     origin.y + sign * reach.y, Rib);
        }
    }
}

bool CZyrDrawBase_EmbPlateDraw::DrawDetail_Plan_SteelSect(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    return DrawMemberSection(*this, origin, plate, Member);
}

void CZyrDrawBase_EmbPlateDraw::DrawDetail_Plan_RBar(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    // Bar positions are offsets from the plate's origin, not drawing coordinates.
    for (const ZYRDRAW_POINT& bar : plate.bars)
        DrawPlan_Rbar(origin + PlanPoint(bar), plate.barDiameter);
}

void CZyrDrawBase_EmbPlateDraw::DrawPlan_Rbar(const T_ZYR_POINT& centre, double diameter)
{
    DrawCircle(diameter / 2, centre, HiddenBar);
    // The ticks start on the circle and end at 1/1.2 of the diameter: a bar of 24 has a radius of
    // 12 and ticks from 12 to 20.
    AddUnit(Ticks, CrossTicks(centre, diameter / 2, diameter / 1.2));
}

/// The gap and the thickness of one rib: one along x if there is any.
void CZyrDrawBase_EmbPlateDraw::DrawDetail_Plan_RibPL_Dim(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    const auto [alongX, alongY] = GetRibPlateDrawInfo(plate);
    const PlateSides<double> box = PlateBox(origin, plate);
    const double memberTop = origin.y + plate.memberDepth / 2;
    if (alongX) {
        const double tip = box.right - plate.ribGap;
        const double memberBottom = origin.y - plate.memberDepth / 2;
        // A gap of zero has no length to show, so only the thickness is dimensioned.
        if (plate.ribGap > 0)
            DrawDimension(tip, memberTop, box.right, memberTop, kHorizontal, InnerUpper);
        DrawDimension(tip, memberBottom, tip, memberBottom + plate.ribThickness, kVertical, InnerLower);
    } else if (alongY) {
        // This is the right face of the upper rib, which is centred on the origin's x. The
        // thickness is measured back from it, halfway along the rib.
        const double face = origin.x + plate.ribThickness / 2;
        const double middle = memberTop + GetRibPlateLength(plate, false) / 2;
        if (plate.ribGap > 0)
            DrawDimension(face, box.top - plate.ribGap, face, box.top, kVertical, InnerLower);
        DrawDimension(face - plate.ribThickness, middle, face, middle, kHorizontal, InnerLower);
    }
}

void CZyrDrawBase_EmbPlateDraw::DrawDetail_Plan_Stud(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    // The dimension chains below read the first row and the first column, so an empty stud list
    // has to leave here.
    if (plate.studs.IsEmpty())
        return;
    for (const ZYRDRAW_POINT& stud : plate.studs)
        DrawPlan_Stud(origin + PlanPoint(stud), plate);

    const CArray<double> columns = GetStudPosition(plate, AxisX);
    const CArray<double> rows = GetStudPosition(plate, AxisY);
    // The positions are offsets from the origin. The chain along x lies on the first row, and the
    // chain along y on the first column.
    DrawDimensionChain(*this, {origin.x, origin.y + rows[0]}, columns, AxisX, InnerUpper);
    DrawDimensionChain(*this, {origin.x + columns[0], origin.y}, rows, AxisY, InnerLower);
}

void CZyrDrawBase_EmbPlateDraw::DrawPlan_Stud(const T_ZYR_POINT& centre, const ZYRDRAW_EMBPLATE& plate)
{
    // Both values are radii. With a head of 32 and a shank of 19 the ticks run from 9.5 to 25.5,
    // which is one shank radius past the head's circle.
    const double head = plate.stud.headDiameter / 2;
    const double shank = plate.stud.diameter / 2;
    DrawCircle(head, centre, HiddenStud);
    DrawCircle(shank, centre, Stud);
    AddUnit(Ticks, CrossTicks(centre, shank, shank + head));
}

/// The plate's sizes and the distances to the concrete's real edges, along the plate's bottom and left sides.
void CZyrDrawBase_EmbPlateDraw::DrawDim_Plan_Column(const T_ZYR_POINT& origin, const ZYRDRAW_EMBPLATE& plate)
{
    const auto [left, right, top, bottom] = PlateBox(origin, plate);
    const PlateSides<double> concrete = ConcreteBox(origin, plate);
    DrawDimension(left, bottom, right, bottom, kHorizontal, MiddleLower);
    DrawDimension(left, bottom, left, top, kVertical, MiddleUpper);
    // Only a real edge gets a distance, as the concrete is broken off on the other sides and its
    // drawn extent there is no true size. Each distance continues the line of the plate's own
    // dimension.
    if (plate.hasEdge.left)
        DrawDimension(concrete.left, bottom, left, bottom, kHorizontal, MiddleLower);
    if (plate.hasEdge.right)
        DrawDimension(right, bottom, concrete.right, bottom, kHorizontal, MiddleLower);
    if (plate.hasEdge.top)
        DrawDimension(left, top, left, concrete.top, kVertical, MiddleUpper);
    if (plate.hasEdge.bottom)
        DrawDimension(left, concrete.bottom, left, bottom, kVertical, MiddleUpper);
}
