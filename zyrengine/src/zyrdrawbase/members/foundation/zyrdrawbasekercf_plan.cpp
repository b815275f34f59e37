// A footing under a row of columns: the plan with the columns and their punching-shear perimeters.

#include "zyrdrawbase/members/foundation/zyrdrawbasekercf.h"

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/foundation/kercf_layout.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::kercf;

namespace {

bool IsLeftSideColumn(int index)
{
    return index == 0;
}

bool IsRightSideColumn(const ZYRDRAW_KERCF& footing, int index)
{
    return index == footing.columns.GetUpperBound();
}

T_ZYR_POINT HalfSize(const ZYRDRAW_KERCF_COLM& column)
{
    const auto [width, depth] = GetColumnSize(column);
    return {width / 2, depth / 2};
}

// The governing test comes first, so a governing multiplier of 1 or 2 still gets the governing
// key. Otherwise 2 gives WholeDepthPerimeter and 0.5 gives OtherPerimeter.
DrawKey PerimeterKey(double multiplier, double governing)
{
    if (IsZero(multiplier - governing))
        return GoverningPerimeter;
    return IsZero(multiplier - 1) || IsZero(multiplier - 2) ? WholeDepthPerimeter : OtherPerimeter;
}

} // namespace

void CZyrDrawBaseKERCF::DrawPlanFoot(const T_ZYR_POINT& centre)
{
    const T_ZYR_POINT half{GetFootSize(m_footing) / 2, m_footing.width / 2};
    const T_ZYR_POINT low = centre - half;
    const T_ZYR_POINT high = centre + half;
    DrawRect(low, high, PlanFooting);
    if (m_footing.showDimensions) {
        DrawDimension(low, {high.x, low.y}, Below);
        DrawDimension(low, {low.x, high.y}, AboveOrLeft);
    }
    DrawCentreLine(centre);
}

void CZyrDrawBaseKERCF::DrawPlanColm(const T_ZYR_POINT& centre)
{
    // The factor is a little over one half, so that the dimensions clear the columns: if the
    // greatest size is 600, the line runs 330 from the centre, 30 beyond the face of that column.
    const double dimensionY = centre.y + 0.55 * GetColmSizeMaxY(m_footing);
    for (int index = 0; index < m_footing.columns.GetSize(); ++index) {
        const ZYRDRAW_KERCF_COLM& column = m_footing.columns[index];
        const T_ZYR_POINT axis = GetColumnCenter(m_footing, centre, index);
        const ColumnRebar rebar = GetColumnRebar(m_footing, index);
        DrawPlanColmSect(axis, column);
        DrawPlanColmRbar(axis, column, rebar.inset, rebar.diameter);
        DrawPlanColmCent(axis, column);
        DrawPlanZyrInfo(axis, index);
        DrawSpacingDimension(centre, index, dimensionY);
    }
    DrawExtensionDimensions(centre, dimensionY);
}

void CZyrDrawBaseKERCF::DrawPlanColmSect(const T_ZYR_POINT& axis, const ZYRDRAW_KERCF_COLM& column)
{
    // A circle takes its radius from the x half alone. A shape that is neither rectangle nor
    // circle gets no outline, but its name is still written.
    const T_ZYR_POINT half = HalfSize(column);
    if (column.shape == KercfColumnShape::Rectangle)
        DrawRect(axis - half, axis + half, PlanColumn);
    else if (column.shape == KercfColumnShape::Circle)
        DrawCircle(half.x, axis, PlanColumn);
    if (m_footing.showColumnNames)
        AddText(ColumnName, column.name, {axis.x, axis.y + half.y});
}

void CZyrDrawBaseKERCF::DrawPlanColmRbar(const T_ZYR_POINT& axis, const ZYRDRAW_KERCF_COLM& column, double inset,
                                         double diameter)
{
    const T_ZYR_POINT hoop = HalfSize(column) - T_ZYR_POINT{inset, inset};
    const T_ZYR_POINT bar = hoop - T_ZYR_POINT{diameter, diameter} * kBarInset;
    if (column.shape == KercfColumnShape::Rectangle) {
        DrawRect(axis - hoop, axis + hoop, ColumnHoop);
        for (const T_ZYR_POINT& corner : {T_ZYR_POINT{-bar.x, bar.y}, -bar, bar, T_ZYR_POINT{bar.x, -bar.y}})
            DrawRebar(axis + corner, diameter, ColumnBar);
    } else if (column.shape == KercfColumnShape::Circle) {
        DrawCircle(hoop.x, axis, ColumnHoop);
        // Six bars, 60 degrees apart. Their radius comes from the y half and the hoop's from the x
        // half, so a circular column needs equal width and depth for the bars to follow the hoop.
        for (int angle = 0; angle < 360; angle += 60)
            DrawRebar(axis + Rotated({0, bar.y}, angle), diameter, ColumnBar);
    }
}

void CZyrDrawBaseKERCF::DrawPlanColmCent(const T_ZYR_POINT& axis, const ZYRDRAW_KERCF_COLM& column)
{
    const T_ZYR_POINT low = axis - HalfSize(column);
    const T_ZYR_POINT high = axis + HalfSize(column);
    const double overshoot = GetColmSizeMin(column) / 4;
    DrawLine(low.x - overshoot, axis.y, high.x + overshoot, axis.y, CentreLine);
    DrawLine(axis.x, high.y + overshoot, axis.x, low.y - overshoot, CentreLine);
    if (!m_footing.showDimensions)
        return;

    const bool isRectangle = column.shape == KercfColumnShape::Rectangle;
    if (isRectangle || column.shape == KercfColumnShape::Circle)
        DrawDimension(low, {high.x, low.y}, Below);
    if (isRectangle)
        DrawDimension(low, {low.x, high.y}, AboveOrLeft);
}

void CZyrDrawBaseKERCF::DrawPlanZyrInfo(const T_ZYR_POINT& axis, int index)
{
    if (!m_footing.showShearPerimeters)
        return;
    // With a thickness of 600 and a cover of 80 the depth is 520, and a multiplier of 0.5 draws
    // the perimeter 260 outside the column's face.
    const double effectiveDepth = m_footing.thickness - m_footing.cover;
    // A column without an entry here gets 0, which matches no perimeter because zero multipliers
    // are skipped in the loop.
    const CArray<double>& governing = m_footing.governingMultipliers;
    for (const double multiplier : m_footing.shearMultipliers) {
        if (!IsZero(multiplier)) {
            DrawShearOffset(axis, index, multiplier * effectiveDepth,
                            PerimeterKey(multiplier, governing.IsValidIndex(index) ? governing[index] : 0));
        }
    }
}

void CZyrDrawBaseKERCF::DrawShearOffset(const T_ZYR_POINT& axis, int index, double offset, int key)
{
    const ZYRDRAW_KERCF_COLM& column = m_footing.columns[index];
    const T_ZYR_POINT reach = HalfSize(column) + T_ZYR_POINT{offset, offset};
    const T_ZYR_POINT low = axis - reach;
    const T_ZYR_POINT high = axis + reach;
    // Around a rectangle the corners are arcs about the column's own corners. Around a circle the
    // radius is the full reach, so the straight sides shrink to nothing and the four arcs close
    // into a circle: a column of diameter 400 with an offset of 260 gives 460.
    const double radius = column.shape == KercfColumnShape::Circle ? reach.x : offset;
    const double edge = axis.y - m_footing.width / 2;
    // The extensions are measured from the end columns, so this x is the footing's end only for
    // the first column, and the next one only for the last.
    const double leftEnd = axis.x - m_footing.leftExtension;
    const double rightEnd = axis.x + m_footing.rightExtension;
    const bool isFirst = IsLeftSideColumn(index);
    // A single column is both first and last; it is treated as the first.
    const bool isLast = !isFirst && IsRightSideColumn(m_footing, index);

    switch (column.position) {
    case KercfColumnPosition::Interior:
        return DrawOpenRect(low, high, radius, {}, key);
    case KercfColumnPosition::Edge:
        // The perimeter opens towards the nearer edge of the footing.
        if (isFirst && 2 * m_footing.leftExtension <= m_footing.width)
            return DrawOpenRect({leftEnd, low.y}, high, radius, {.left = true}, key);
        if (isLast && 2 * m_footing.rightExtension <= m_footing.width)
            return DrawOpenRect(low, {rightEnd, high.y}, radius, {.right = true}, key);
        return DrawOpenRect({low.x, edge}, high, radius, {.bottom = true}, key);
    case KercfColumnPosition::Corner:
        // A corner column that is neither first nor last gets no perimeter.
        if (isFirst)
            DrawOpenRect({leftEnd, edge}, high, radius, {.left = true, .bottom = true}, key);
        else if (isLast)
            DrawOpenRect({low.x, edge}, {rightEnd, high.y}, radius, {.right = true, .bottom = true}, key);
    }
}

void CZyrDrawBaseKERCF::DrawOpenRect(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, double radius, const OpenSides& open,
                                     int key)
{
    // Sorting the coordinates lets a caller pass any two opposite corners.
    const auto [left, right] = std::minmax(p1.x, p2.x);
    const auto [bottom, top] = std::minmax(p1.y, p2.y);
    // The straight sides end here, and the corner arcs have their centres here.
    const T_ZYR_POINT low{left + (open.left ? 0 : radius), bottom + (open.bottom ? 0 : radius)};
    // Beside an open side there is no arc, so the adjoining straight lines run the full way to it
    // instead of stopping one radius short.
    const T_ZYR_POINT high{right - (open.right ? 0 : radius), top - (open.top ? 0 : radius)};

    if (!open.left)
        DrawLine(left, low.y, left, high.y, key);
    if (!open.right)
        DrawLine(right, low.y, right, high.y, key);
    if (!open.top)
        DrawLine(low.x, top, high.x, top, key);
    if (!open.bottom)
        DrawLine(low.x, bottom, high.x, bottom, key);

    // An arc is drawn only where both of its sides are. Each starts on the vertical side and
    // sweeps a quarter turn to the horizontal one; here from 180 degrees, clockwise to the top.
    if (!open.top && !open.left)
        AddArc(key, {low.x, high.y}, radius, 180, -90);
    if (!open.top && !open.right)
        AddArc(key, high, radius, 0, 90);
    if (!open.bottom && !open.right)
        AddArc(key, {high.x, low.y}, radius, 0, -90);
    if (!open.bottom && !open.left)
        AddArc(key, low, radius, 180, 90);
}
