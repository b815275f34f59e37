// The base of a steel column in plan.

#include "base/zyrbase_secttool.h"
#include "zyrdrawbase/members/plate/baseplate_parts.h"

using namespace zyr;
using namespace zyr::plates;
using namespace zyr::plates::baseplate;

// All parts share one origin, the common centre of column, plate and pedestal, and are added from
// the bottom up. The sizes come from the members filled by SetVariables, which must have run.
void CZyrDrawBase_BasePlateDraw::DrawDetail_Plan(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    DrawDetail_Plan_Pedestal(origin, base);
    DrawDetail_Plan_BasePlate(origin, base);
    DrawDetail_Plan_Column(origin, base);
    DrawDetail_Plan_Plate(origin, base);
    DrawDetail_Plan_AnchorBolt(origin, base);
}

// For a circle either side of the size would do, since Size::Set puts the diameter in both. A
// shape that is neither rectangle nor circle draws nothing.
void CZyrDrawBase_BasePlateDraw::DrawPlanOutline(const T_ZYR_POINT& origin, BasePlateShape shape, const Size& size,
                                                 int key)
{
    if (shape == BasePlateShape::Rectangle)
        DrawRect(origin, size.width, size.depth, key);
    else if (shape == BasePlateShape::Circle)
        DrawCircle(size.width / 2, origin, key);
}

// Without a pedestal the plan shows no concrete; the substitute width of 1.5 plates is used only
// by the section and for spacing.
void CZyrDrawBase_BasePlateDraw::DrawDetail_Plan_Pedestal(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    if (base.hasPedestal)
        DrawPlanOutline(origin, base.pedestalShape, m_pedestal, Pedestal);
}

void CZyrDrawBase_BasePlateDraw::DrawDetail_Plan_BasePlate(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    DrawPlanOutline(origin, base.plateShape, m_plate, Plate);
}

// A shape outside these five gets no outline, but its dimensions are still drawn after the switch.
void CZyrDrawBase_BasePlateDraw::DrawDetail_Plan_Column(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    switch (m_column.shape) {
    case ZYR_SECT_SHAPE::L:
        DrawPlan_Stl_L(origin);
        break;
    case ZYR_SECT_SHAPE::C:
        DrawPlan_Stl_C(origin);
        break;
    case ZYR_SECT_SHAPE::H:
        DrawPlan_Stl_H(origin);
        break;
    case ZYR_SECT_SHAPE::B:
        DrawPlan_Stl_B(origin);
        break;
    case ZYR_SECT_SHAPE::P:
        DrawPlan_Stl_P(origin);
        break;
    }
    DrawDim_Plan_Column(origin, base);
}

/// Column, plate and pedestal in three rows, above and to the left.
void CZyrDrawBase_BasePlateDraw::DrawDim_Plan_Column(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    // All rows are measured from the edge of the outermost part, so that the extension lines start
    // outside the drawing. With a pedestal 800 deep under a plate 500 deep, the widths are
    // measured from 400 above the centre and not from 250.
    const Size& outermost = base.hasPedestal ? m_pedestal : m_plate;
    const double top = origin.y + outermost.depth / 2;
    const double left = origin.x - outermost.width / 2;
    // Each size lies symmetrically about the origin. The key alone decides in which row the
    // dimension stands.
    const auto drawWidth = [&](const Size& size, int key) {
        DrawDimension(origin.x - size.width / 2, top, origin.x + size.width / 2, top, kHorizontal, key);
    };
    const auto drawDepth = [&](const Size& size, int key) {
        DrawDimension(left, origin.y - size.depth / 2, left, origin.y + size.depth / 2, kVertical, key);
    };

    // A pipe has the same diameter both ways, so it is dimensioned once, in the rows on the left.
    if (!IsPipe())
        drawWidth(ColumnSize(), InnerUpper);
    drawWidth(m_plate, MiddleUpper);
    if (base.hasPedestal)
        drawWidth(m_pedestal, OuterUpper);
    drawDepth(ColumnSize(), InnerUpper);
    drawDepth(m_plate, MiddleUpper);
    if (base.hasPedestal)
        drawDepth(m_pedestal, OuterUpper);
}

void CZyrDrawBase_BasePlateDraw::DrawDetail_Plan_Plate(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    DrawDetail_Plan_WingPL(origin, base);
    DrawDetail_Plan_RibPL(origin, base);
}

// Wings of an H column are drawn at its flange tips, those of a box or pipe inside the hollow. For
// an L or C nothing is drawn, even when wing plates are set.
void CZyrDrawBase_BasePlateDraw::DrawDetail_Plan_WingPL(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    if (!base.hasWingPlates)
        return;
    if (m_column.shape == ZYR_SECT_SHAPE::H) {
        // The wing fits between the inner faces of the flanges: a depth of 400 with flanges of 20
        // gives a reach of 180 each way, so a plate 360 long.
        const double reach = m_column.depth / 2 - m_column.flange;
        for (const double side : {-1, 1}) {
            const double flangeTip = origin.x + side * m_column.width / 2;
            // The thickness is measured inward from the tip, on either side, so the wings never
            // stick out beyond the flanges.
            DrawRect(flangeTip, origin.y - reach, flangeTip - side * base.wingThickness, origin.y + reach, WingPlate);
        }
    } else if (IsHollow()) {
        // Each vector runs from the centre to one corner of the plate, so subtracting and adding
        // it gives two opposite corners. A bore of 380 and a thickness of 10 give (-190, 5) and
        // (190, -5). If both directions are chosen, the two plates form a cross.
        const T_ZYR_POINT halfAlongX{HollowSize().width / 2, -base.wingThickness / 2};
        const T_ZYR_POINT halfAlongY{-base.wingThickness / 2, HollowSize().depth / 2};
        if (base.wingAlongX)
            DrawRect(origin - halfAlongX, origin + halfAlongX, WingPlate);
        if (base.wingAlongY)
            DrawRect(origin - halfAlongY, origin + halfAlongY, WingPlate);
    }
}

void CZyrDrawBase_BasePlateDraw::DrawDetail_Plan_RibPL(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    if (!base.hasRibs || base.ribs.IsEmpty())
        return;
    for (const ZYRDRAW_BASEPLATE_RIB& rib : base.ribs)
        DrawPlan_RibPL(origin, rib.columnEnd, rib.outerEnd, base.ribThickness, base.ribFlatLength);

    // The length below is measured back from the plate's right edge at the height of a rib. A
    // round plate reaches that edge only level with its centre.
    if (IsPipe() || base.plateShape == BasePlateShape::Circle)
        return;
    // The first rib sets the height of the dimension, which is possible because an empty list has
    // already returned. A plate 500 wide with ribs of 100 is dimensioned from 150 to 250 right of
    // the centre.
    const T_ZYR_POINT edge = origin + T_ZYR_POINT{m_plate.width / 2, base.ribs[0].outerEnd.y};
    DrawDimension({edge.x - base.ribLength, edge.y}, edge, kHorizontal, InnerLower);
}

void CZyrDrawBase_BasePlateDraw::DrawDetail_Plan_AnchorBolt(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    const AnchorBolt bolt = BoltOf(*this, base);
    for (const ZYRDRAW_POINT& anchor : base.anchors)
        bolt.DrawPlan_AnchorBolt(origin + PlanPoint(anchor));
    if (!IsPipe() && base.plateShape != BasePlateShape::Circle)
        DrawAnchorEdgeDistances(origin, base);
}

/// At the lower right corner, in each direction in which there are several rows of anchors.
void CZyrDrawBase_BasePlateDraw::DrawAnchorEdgeDistances(const T_ZYR_POINT& origin, const ZYRDRAW_BASEPLATE& base)
{
    // Ascending order matters: the last column is the rightmost one and the first row the lowest.
    const CArray<double> columns = DistinctCoordinates(base.anchors, AxisX, Order::Ascending);
    const CArray<double> rows = DistinctCoordinates(base.anchors, AxisY, Order::Ascending);
    if (columns.GetSize() > 1) {
        const double from = columns.GetLast();
        const double edge = from + base.anchorEdgeX;
        const double flangeTip = m_column.width / 2;
        // On an L or C column the dimension stops at the flange tip if that lies between the last
        // anchor and the plate's edge. With the anchor at 100, an edge distance of 80 and a width
        // of 300, it ends at 150 and not at 180.
        const double to = IsColumnShapeLC() && from < flangeTip && flangeTip < edge ? flangeTip : edge;
        // Two columns imply at least one anchor, so there is always a first row to read here.
        const double y = origin.y + rows[0] - base.anchorEdgeY;
        DrawDimension(origin.x + from, y, origin.x + to, y, kHorizontal, InnerLower);
    }
    // The vertical distance appears only if the column and an edge distance on both sides fit into
    // the plate's depth. With 50 and a column 400 deep, a plate of 500 just passes and one of 490
    // does not.
    if (rows.GetSize() > 1 && 2 * base.anchorEdgeY + m_column.depth <= base.plateDepth) {
        const T_ZYR_POINT corner = origin + T_ZYR_POINT{m_plate.width / 2, -m_plate.depth / 2};
        DrawDimension(corner, {corner.x, corner.y + base.anchorEdgeY}, kVertical, InnerLower);
    }
}

// Naming the class in full reaches the general function and not this one of the same name. The box
// and the pipe pass the Plate format besides ColumnSteel, the open sections ColumnSteel alone.
bool CZyrDrawBase_BasePlateDraw::DrawPlan_Stl_B(const T_ZYR_POINT& centre)
{
    return CZyrDrawBase_Common::DrawPlan_Stl_B(centre, m_column.depth, m_column.width, m_column.web, m_column.flange,
                                               ColumnSteel, Plate);
}

bool CZyrDrawBase_BasePlateDraw::DrawPlan_Stl_C(const T_ZYR_POINT& centre)
{
    return CZyrDrawBase_Common::DrawPlan_Stl_C(centre, m_column.depth, m_column.width, m_column.web, m_column.flange,
                                               m_column.radius, ColumnSteel);
}

bool CZyrDrawBase_BasePlateDraw::DrawPlan_Stl_H(const T_ZYR_POINT& centre)
{
    return CZyrDrawBase_Common::DrawPlan_Stl_H(centre, m_column.depth, m_column.width, m_column.web, m_column.flange,
                                               m_column.radius, ColumnSteel);
}

bool CZyrDrawBase_BasePlateDraw::DrawPlan_Stl_L(const T_ZYR_POINT& centre)
{
    return CZyrDrawBase_Common::DrawPlan_Stl_L(centre, m_column.depth, m_column.width, m_column.web, m_column.flange,
                                               m_column.radius, ColumnSteel);
}

// A pipe is described by its diameter and wall only; the width, depth and thicknesses used by the
// other shapes play no part.
bool CZyrDrawBase_BasePlateDraw::DrawPlan_Stl_P(const T_ZYR_POINT& centre)
{
    return CZyrDrawBase_Common::DrawPlan_Stl_P(centre, m_column.diameter, m_column.wall, ColumnSteel, Plate);
}

// Fixes the format to Rib, so callers give only the geometry. Both ends are relative to the
// origin, not absolute points.
void CZyrDrawBase_BasePlateDraw::DrawPlan_RibPL(const T_ZYR_POINT& origin, const ZYRDRAW_POINT& columnEnd,
                                                const ZYRDRAW_POINT& outerEnd, double thickness, double flatLength)
{
    CZyrDrawBase_Common::DrawPlan_RibPL(origin, columnEnd, outerEnd, thickness, flatLength, Rib);
}
