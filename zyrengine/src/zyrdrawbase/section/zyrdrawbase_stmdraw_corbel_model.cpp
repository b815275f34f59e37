// The strut-and-tie corbel: struts, ties, nodes, forces and loads.

#include "zyrdrawbase/section/zyrdrawbase_stmdraw_corbel.h"

using namespace zyr;

// Draws the strut-and-tie model over the corbel: centre lines and nodes, struts at their computed
// widths, member forces and loads. The geometry comes from stmPoint and the derived shape fields,
// so GetData must have run before. Widths, angles and forces come from the result record, and the
// methods change neither of them. Lines, strut areas and force texts share the same nodes, so
// moving a node moves them together.
void CZyrDrawBase_STMDraw_Corbel::Draw_STM(const Shape& shape, bool drawModel)
{
    if (!drawModel)
        return;
    Draw_STM_Element(shape);
    Draw_STM_Node(shape);
}

void CZyrDrawBase_STMDraw_Corbel::Draw_STM_Element(const Shape& shape)
{
    // The names bind by position, so their order must follow the order of the members in stmPoint.
    const auto& [a, b, c, d, footA, footD] = stmPoint;
    // The lower strut to A starts 30 % of the way from foot D to foot A: with the feet at x = 260
    // and 560, at x = 350.
    const T_ZYR_POINT inclinedFoot = footD + 0.3 * (footA - footD);
    // The lean of 0.2 to 1 matches the loads 0.2 Vu and Vu. C lies dc1 below the top, so adding
    // dc1 to heightAbove ends the line level with the top of the column.
    const T_ZYR_POINT alongLoads = T_ZYR_POINT{0.2, 1} * (shape.heightAbove + shape.dc1);
    AddUnit(m_nKeyZone2Edge, T_ZYR_LINE_R_GROUP{{footD, d}, {d, b}, {d, c}, {inclinedFoot, a}, {c, c + alongLoads}});
    AddUnit(m_nKeyConcreteThin, T_ZYR_LINE_R_GROUP{{footA, b}, {d, a}, {c, b}});
}

void CZyrDrawBase_STMDraw_Corbel::Draw_STM_Node(const Shape& shape)
{
    const auto& [a, b, c, d, footA, footD] = stmPoint;
    // With heightBelow = 420 the radius is 21, and the letters stand 42 off the nodes both ways.
    const double radius = 0.05 * shape.heightBelow;
    const T_ZYR_POINT aboveLeft{-2 * radius, 2 * radius};
    const T_ZYR_POINT belowLeft{-2 * radius, -2 * radius};
    AddUnit(m_nKeyBar1, T_ZYR_CIRCLE_R_GROUP{{a, radius}, {b, radius}, {c, radius}, {d, radius}});
    AddUnit(
        m_nTextKeyNormal2,
        T_ZYR_TEXT_R_GROUP{{L"A", a + aboveLeft}, {L"B", b + aboveLeft}, {L"C", c + belowLeft}, {L"D", d + belowLeft}});
}

void CZyrDrawBase_STMDraw_Corbel::Draw_Strut(const ZYRDRAW_STM_CORBEL& corbel, bool drawStruts)
{
    const ZYRDRAW_STM_CORBEL_RESULT& result = corbel.result;
    // The product is zero as soon as one width is, so a single missing width leaves out the struts
    // altogether.
    if (!drawStruts || IsZero(result.widthStrutDB * result.widthStrutCD * result.widthStrutD))
        return;

    const Shape& shape = corbel.shape;
    const auto& [a, b, c, d, footA, footD] = stmPoint;
    AddRect(m_nKeyStrut, {shape.b1, 0}, {shape.b1 + result.widthStrutD, d.y});
    AddLine(m_nKeyConcreteThin, {shape.b1, 0}, {shape.b1, d.y}); // the column's face, over the strut's edge

    const double halfDB = result.widthStrutDB / 2;
    // Half the width, square to a strut that rises to the right. Angles are in radians: at 45
    // degrees and a width of 100, this is about (35.4, -35.4).
    const T_ZYR_POINT acrossDB = T_ZYR_POINT{std::sin(result.angleStrutDB), -std::cos(result.angleStrutDB)} * halfDB;
    // The lower edge is cut off at the bar line through B. Measured upright, half the width grows
    // by 1 / cos: 50 becomes about 70.7 at 45 degrees.
    const T_ZYR_POINT belowB{b.x, b.y - halfDB / std::cos(result.angleStrutDB)};
    AddPolygon(m_nKeyStrut, {d - acrossDB, d + acrossDB, belowB, b, {b.x - acrossDB.x, b.y}});

    const double halfCD = result.widthStrutCD / 2;
    // This strut rises to the left, so both components are positive here.
    const T_ZYR_POINT acrossCD = T_ZYR_POINT{std::sin(result.angleStrutCD), std::cos(result.angleStrutCD)} * halfCD;
    const T_ZYR_POINT plateEdge{shape.LoadX() + 0.5 * shape.bp, shape.Top()};
    // The upper end is fitted to the plate's edge and the end face, not to the computed width, so
    // the strut may widen or narrow on its way up.
    AddPolygon(m_nKeyStrut, {d - acrossCD, d + acrossCD, plateEdge, {0, c.y - shape.dc1}});
}

void CZyrDrawBase_STMDraw_Corbel::Draw_STMFx(const ZYRDRAW_STM_CORBEL_RESULT& result, bool drawForces)
{
    if (!drawForces)
        return;

    const auto& [a, b, c, d, footA, footD] = stmPoint;
    const auto text = [this](double force) { return Format(L"%.1f", force * Cng_UnitFor(m_nCanvasInt16)); };
    AddUnit(m_nDimKey17, T_ZYR_DIMENSION_R_GROUP{{text(result.forceTieCB), c, b},
                                                 {text(result.forceTieAB), a, b},
                                                 {text(result.forceTieDA), d, a},
                                                 {text(result.forceStrutCD), c, d},
                                                 {text(result.forceStrutD), footD, d},
                                                 {text(result.forceStrutDB), d, b}});
}

void CZyrDrawBase_STMDraw_Corbel::Draw_Load(const Shape& shape, bool drawLoads)
{
    if (!drawLoads)
        return;

    // The tip clears the plate's thickness and another tenth of heightAbove: with bp = 200 and
    // heightAbove = 360, it is 56 above the top.
    const T_ZYR_POINT verticalTip{shape.LoadX(), shape.Top() + 0.1 * shape.bp + 0.1 * shape.heightAbove};
    const T_ZYR_POINT verticalTail{verticalTip.x, verticalTip.y + shape.annotHeight};
    const T_ZYR_POINT horizontalTail{verticalTip.x - shape.bp, verticalTip.y};
    const T_ZYR_POINT horizontalTip{horizontalTail.x - 0.5 * shape.viewGap, verticalTip.y};
    const T_ZYR_POINT lift{0, 0.3 * shape.annotHeight};
    AddUnit(m_nKeyLoadArrow, T_ZYR_ARROWLINE_R_GROUP{{verticalTip, verticalTail}, {horizontalTip, horizontalTail}});
    AddUnit(m_nTextKeyNormal2, T_ZYR_TEXT_R_GROUP{{L"Vu", verticalTail + lift}, {L"0.2 Vu", horizontalTip + lift}});
}

// The strip reaches as far inside the bars as the bars lie from the faces: 2 * dc1 below the top
// and 2 * dc2 from the far face.
void CZyrDrawBase_STMDraw_Corbel::Draw_TieGuide(const Shape& shape)
{
    const double top = shape.Top();
    const double zoneBottom = stmPoint.c.y - shape.dc1;
    const double zoneEdge = stmPoint.b.x - shape.dc2;
    AddUnit(TieGuideKey, T_ZYR_LINE_R_GROUP{{{shape.b1, top}, {shape.Width(), top}},
                                            {{0, zoneBottom}, {shape.Width(), zoneBottom}},
                                            {{zoneEdge, top}, {zoneEdge, 0}}});
}
