// An end-plate moment connection: plan, elevation and side view.

#include "zyrdrawbase/members/connection/zyrdrawbasekusmc.h"

using namespace zyr;

namespace {

// Draws the three views piece by piece from the sizes in m_data and the shared size methods. Plan
// and elevation run from left to right: column, plate from the column's face, girder from the
// plate's far side. Elevation and side view keep the column on the origin but hang plate, girder,
// ribs and bolts on GirderCentre, so levels agree between them. Small helpers at the end draw the
// broken-off pieces, the bolts and the dimensions for several views.
constexpr double kColumnBreakFactor = 2;
// Column breaks are twice as long and deep as the girder's, while the overhang is the same for
// both.
constexpr double kGirderBreakFactor = 1;

} // namespace

void CZyrDrawBaseKUSMC::DRAW_PLAN(const T_ZYR_POINT& origin)
{
    const T_ZYR_POINT face{origin.x + m_data.column.H / 2, origin.y};
    // The girder begins behind the plate: column.H 400 and a plate of 20 put the face at 200 and
    // the start at 220.
    const T_ZYR_POINT start{face.x + m_data.plateThickness, face.y};
    DrawPlanColm(origin);
    DrawPlanGird(start);
    DrawPlanStif(start);
    DrawPlanPlat(face);
    DrawPlanBolt(origin);
}

void CZyrDrawBaseKUSMC::DrawPlanColm(const T_ZYR_POINT& origin)
{
    const ZYRDRAW_STL_SECT& column = m_data.column;
    DrawPlanColmStif(origin, Lower);
    DrawPlanColmStif(origin, Upper);
    // Turned by 90 degrees, the section has column.H along x and column.B along y, which the
    // corner for the dimensions below relies on.
    DrawSteelShape_H(origin, column, FmtSteel, 90);

    const double left = origin.x - column.H / 2;
    const double bottom = origin.y - column.B / 2;
    if (m_data.viewMode == ConnectionView::Plan) // otherwise the elevation gives the depth
        Annotate({left, bottom}, {left + column.H, bottom}, DimFmtNearNeg);
    Annotate({left, bottom}, {left, bottom + column.B}, DimFmtNear);
    Annotate({origin.x, origin.y - column.tw / 2}, {origin.x, origin.y + column.tw / 2}, DimFmtNearB);
    Annotate({left, origin.y + column.r}, {left + column.tf, origin.y + column.r}, DimFmtNearA);
}

void CZyrDrawBaseKUSMC::DrawPlanColmStif(const T_ZYR_POINT& origin, Flange flange)
{
    const ZYRDRAW_KUSMC_COLM_STIF stiffener = StiffenerAt(flange);
    if (!stiffener.exists)
        return;
    // Stiffeners start at the girder's side of the column and run left. With 360 clear and a depth
    // of 150 they reach from 180 to 30; at full depth they end at -180.
    const double right = origin.x + GetColmStifDepthMax() / 2;
    const double left = right - stiffener.depth;
    const double web = m_data.column.tw / 2;
    DrawRect(right, origin.y + web, left, origin.y + web + stiffener.width, FmtStiffener);
    DrawRect(right, origin.y - web - stiffener.width, left, origin.y - web, FmtStiffener);
}

void CZyrDrawBaseKUSMC::DrawPlanGird(const T_ZYR_POINT& start)
{
    DrawGirderPiece(start, m_data.girder.B);
    DrawSteelPlan_H(0, start, m_data.girder, GetGirdLength());
}

void CZyrDrawBaseKUSMC::DrawPlanStif(const T_ZYR_POINT& start)
{
    // Only the upper rib shows from above; rib2 belongs to the lower flange.
    if (!m_data.rib1)
        return;
    const double half = m_data.ribThickness / 2;
    // The line across the rib marks where its level edge ends and the slope begins, the same knee
    // as in DrawElevRib.
    const double knee = start.x + m_data.ribFlatLength;
    DrawRect(start.x, start.y - half, start.x + m_data.ribLength, start.y + half, FmtStiffener);
    DrawLine(knee, start.y - half, knee, start.y + half, FmtStiffener);
}

void CZyrDrawBaseKUSMC::DrawPlanPlat(const T_ZYR_POINT& face)
{
    const double right = face.x + m_data.plateThickness;
    // PlateHalfWidth goes by the wider of the two bolt groups, so the plate may be wider than the
    // upper bolts drawn on it need.
    DrawRect(face.x, face.y - PlateHalfWidth(), right, face.y + PlateHalfWidth(), FmtStiffener);
    Annotate(face, {right, face.y}, DimFmtNearB);
}

void CZyrDrawBaseKUSMC::DrawPlanBolt(const T_ZYR_POINT& origin)
{
    // Seen from above, the gauges are the offsets along y, where the elevation uses the rows.
    DrawBoltStack(origin, m_data.bolt.upper.gauges);
}

void CZyrDrawBaseKUSMC::DRAW_ELEV(const T_ZYR_POINT& origin)
{
    // The column stays on the origin while the rest follows this centre. The two differ in height
    // when the plate extends unequally above and below the girder.
    const T_ZYR_POINT centre = GirderCentre(origin);
    const T_ZYR_POINT face{centre.x + m_data.column.H / 2, centre.y};
    const T_ZYR_POINT start{face.x + m_data.plateThickness, face.y};
    DrawElevColm(origin);
    DrawElevColmStif(centre, Upper);
    DrawElevColmStif(centre, Lower);
    DrawElevGird(start);
    DrawElevStif(start);
    DrawElevPlat(face);
    DrawElevBolt(centre, Upper);
    DrawElevBolt(centre, Lower);
}

void CZyrDrawBaseKUSMC::DrawElevColm(const T_ZYR_POINT& origin)
{
    const double depth = m_data.column.H;
    const double half = GetColmLength() / 2;
    DrawColumnPiece(origin, depth);
    // Half the clear depth puts these lines on the inner faces: column.H 400 and column.tf 20 give
    // 180 either side of the axis.
    DrawUprights(origin.x, GetColmStifDepthMax() / 2, origin.y - half, origin.y + half, FmtSteel);
    Annotate({origin.x - depth / 2, origin.y - depth / 4}, {origin.x + depth / 2, origin.y - depth / 4}, DimFmtNearNeg);
}

void CZyrDrawBaseKUSMC::DrawElevColmStif(const T_ZYR_POINT& centre, Flange flange)
{
    const ZYRDRAW_KUSMC_COLM_STIF stiffener = StiffenerAt(flange);
    if (!stiffener.exists)
        return;
    const double right = centre.x + GetColmStifDepthMax() / 2;
    const double outer = centre.y + FaceLevel(flange);
    // The outer side is flush with the girder's face and the thickness goes inward: face 300 and
    // thickness 12 give 300 to 288 on the upper flange.
    DrawRect(right, outer, right - stiffener.depth, outer - Outward(flange) * stiffener.thickness, FmtStiffener);
}

void CZyrDrawBaseKUSMC::DrawElevGird(const T_ZYR_POINT& start)
{
    const double inner = m_data.girder.H / 2 - m_data.girder.tf;
    DrawGirderPiece(start, m_data.girder.H);
    for (const double y : {start.y - inner, start.y + inner})
        DrawLine(start.x, y, start.x + GetGirdLength(), y, FmtSteel);
}

void CZyrDrawBaseKUSMC::DrawElevStif(const T_ZYR_POINT& start)
{
    if (m_data.rib1)
        DrawElevRib(start, Upper, true);
    // Both ribs share length, flat length and end height, so the lower one is dimensioned only
    // when there is no upper one.
    if (m_data.rib2)
        DrawElevRib(start, Lower, !m_data.rib1);
}

// Traces the rib from the heel, where plate and girder meet, and back to it, mirrored for the
// lower flange. With the heel at (220, 300), height 70, flat length 30, length 200 and end height
// 20, the head is (220, 370), the knee (250, 370), the tip (420, 320) and the toe (420, 300).
void CZyrDrawBaseKUSMC::DrawElevRib(const T_ZYR_POINT& start, Flange flange, bool dimensioned)
{
    const T_ZYR_POINT heel{start.x, start.y + FaceLevel(flange)};
    const T_ZYR_POINT head{heel.x, heel.y + Outward(flange) * GetStifSizeH(BoltsAt(flange))};
    const T_ZYR_POINT knee{head.x + m_data.ribFlatLength, head.y};
    const T_ZYR_POINT toe{heel.x + m_data.ribLength, heel.y};
    const T_ZYR_POINT tip{toe.x, toe.y + Outward(flange) * m_data.ribEndHeight};
    DrawPolyline({heel, head, knee, tip, toe, heel}, FmtStiffener);
    if (!dimensioned)
        return;
    // The mirrored rib needs the opposite Neg variant of each key.
    Annotate(heel, toe, flange == Upper ? DimFmtNearNeg : DimFmtNear);
    Annotate(head, knee, flange == Upper ? DimFmtNearA : DimFmtNearNegA);
    Annotate(toe, tip, flange == Upper ? DimFmtNearNegA : DimFmtNearA);
}

void CZyrDrawBaseKUSMC::DrawElevPlat(const T_ZYR_POINT& face)
{
    const double right = face.x + m_data.plateThickness;
    DrawRect(face.x, face.y + PlateEdge(Lower), right, face.y + PlateEdge(Upper), FmtStiffener);
    Annotate(face, {right, face.y}, DimFmtNearB);
}

void CZyrDrawBaseKUSMC::DrawElevBolt(const T_ZYR_POINT& centre, Flange flange)
{
    const double middle = FaceLevel(flange) - Outward(flange) * m_data.girder.tf / 2;
    DrawBoltStack({centre.x, centre.y + middle}, BoltsAt(flange).rows);
}

void CZyrDrawBaseKUSMC::DRAW_SIDE(const T_ZYR_POINT& origin)
{
    const T_ZYR_POINT centre = GirderCentre(origin);
    DrawSideColm(origin);
    DrawSidePlat(centre);
    DrawSideGird(centre);
    // DrawSideStif does not test whether its rib exists, so the test has to be made here.
    if (m_data.rib1)
        DrawSideStif(centre, Upper);
    if (m_data.rib2)
        DrawSideStif(centre, Lower);
    DrawSideBolt(centre, Upper);
    DrawSideBolt(centre, Lower);
}

void CZyrDrawBaseKUSMC::DrawSideColm(const T_ZYR_POINT& origin)
{
    const double half = GetColmLength() / 2;
    DrawColumnPiece(origin, m_data.column.B);
    DrawUprights(origin.x, m_data.column.tw / 2, origin.y - half, origin.y + half, FmtSteelHidden);
}

void CZyrDrawBaseKUSMC::DrawSidePlat(const T_ZYR_POINT& centre)
{
    const double left = centre.x - PlateHalfWidth();
    const double right = centre.x + PlateHalfWidth();
    const double bottom = centre.y + PlateEdge(Lower);
    const double top = centre.y + PlateEdge(Upper);
    DrawRect(left, bottom, right, top, FmtStiffener);
    // The plate goes over the lines that DrawSideColm drew, so the hidden web is repeated across
    // its height.
    DrawUprights(centre.x, m_data.column.tw / 2, bottom, top, FmtSteelHidden);
    Annotate({left, top}, {right, top}, DimFmtNear);
    Annotate({left, bottom}, {left, top}, DimFmtNear);
}

void CZyrDrawBaseKUSMC::DrawSideGird(const T_ZYR_POINT& centre)
{
    DrawSideColmStif(centre, Upper);
    DrawSideColmStif(centre, Lower);
    DrawSteelShape_H(centre, m_data.girder, FmtSteel);
}

void CZyrDrawBaseKUSMC::DrawSideColmStif(const T_ZYR_POINT& centre, Flange flange)
{
    const ZYRDRAW_KUSMC_COLM_STIF stiffener = StiffenerAt(flange);
    if (!stiffener.exists)
        return;
    const double outer = centre.y + FaceLevel(flange);
    const double inner = outer - Outward(flange) * stiffener.thickness;
    // One stiffener on each side of the web, with the root side left open because the web's own
    // line runs there. With column.tw 10 and width 100 they span 5 to 105 and -5 to -105.
    for (const double side : {1, -1}) {
        const double root = centre.x + side * m_data.column.tw / 2;
        const double tip = root + side * stiffener.width;
        DrawLine(root, outer, tip, outer, FmtSteelHidden);
        DrawLine(tip, outer, tip, inner, FmtSteelHidden);
        DrawLine(tip, inner, root, inner, FmtSteelHidden);
    }
}

void CZyrDrawBaseKUSMC::DrawSideStif(const T_ZYR_POINT& centre, Flange flange)
{
    const double left = centre.x - m_data.ribThickness / 2;
    const double right = centre.x + m_data.ribThickness / 2;
    const double foot = centre.y + FaceLevel(flange);
    const double tip = foot + Outward(flange) * m_data.ribEndHeight;
    DrawRect(left, foot, right, foot + Outward(flange) * GetStifSizeH(BoltsAt(flange)), FmtStiffener);
    // Marks the lower end of the rib's slope, which is seen from the front here.
    DrawLine(left, tip, right, tip, FmtStiffener);
}

void CZyrDrawBaseKUSMC::DrawSideBolt(const T_ZYR_POINT& centre, Flange flange)
{
    const ZYRDRAW_BOLTCON bolt = GetBoltDrawData();
    // Unlike the rows, point.y must already include the face's level for this view to match the
    // elevation: 360 less girder.tf / 2 of 10 gives the same 350 as a row of 60 from 290.
    const double datum = centre.y - Outward(flange) * m_data.girder.tf / 2;
    for (const ZYRDRAW_POINT& point : BoltsAt(flange).points)
        Draw_HTBolt_Plan({centre.x + point.x, datum + point.y}, bolt, FmtBolt, false);
}

void CZyrDrawBaseKUSMC::DrawColumnPiece(const T_ZYR_POINT& origin, double width)
{
    const ZYRDRAW_CUTLINE cut = GetCutlineData(kColumnBreakFactor);
    DrawCuttingRect2(cut.overhang, cut, width, GetColmLength(), origin, 0, FmtSteel);
}

void CZyrDrawBaseKUSMC::DrawGirderPiece(const T_ZYR_POINT& start, double width)
{
    // Plan and elevation pass different widths but share length and break, so the girder ends at
    // the same x in both.
    const ZYRDRAW_CUTLINE cut = GetCutlineData(kGirderBreakFactor);
    DrawCuttingRect(cut.overhang, cut, L"H", width, GetGirdLength(), start, 270, FmtSteel);
}

void CZyrDrawBaseKUSMC::DrawBoltStack(const T_ZYR_POINT& onAxis, const CArray<double>& heights)
{
    const ZYRDRAW_BOLTCON bolt = GetBoltDrawData();
    const double grip = m_data.plateThickness + m_data.column.tf;
    // Middle of the grip, which runs from the column's inner face to the plate's far side: with
    // 180 to the inner face and a grip of 20 + 20, x is 200 from the axis.
    const double x = onAxis.x + GetColmStifDepthMax() / 2 + grip / 2;
    for (const double height : heights)
        DrawSection_HTBolt({x, onAxis.y + height}, bolt, grip, 90, true, FmtBolt);
    // DrawPitches bypasses Annotate, so the switch is tested here. The chain stands beyond the
    // grip by the nut's height, clear of the bolts.
    if (showDimensions)
        DrawPitches(ChainLine::Upright(x + grip / 2 + bolt.nutHeight, onAxis.y), heights, DimFmtNearNeg);
}

void CZyrDrawBaseKUSMC::Annotate(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int key)
{
    if (showDimensions)
        DrawDimension(from, to, key);
}
