// Plan of a footing under several columns, with a schematic section when it is a mat.

#include "zyrdrawbase/members/foundation/zyrdrawbase_combfootingdraw.h"

#include "base/mathfunc.h"
#include "base/qsortd.h"
#include "zyrdrawbase/frame/shapes.h"
#include "zyrdrawbase/members/foundation/footing_keys.h"
#include "zyrdrawbase/members/foundation/footing_schematic.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::footing;

namespace {

using Column = ZYRDRAW_SECT_COMBFOOTING_COLM;

// The text comes from the length passed in, cut to an integer for %d, and not from the two points,
// so the caller must pass a length that matches them.
T_ZYR_DIMENSION_R Measured(double length, const T_ZYR_POINT& from, const T_ZYR_POINT& to)
{
    return {Format(L"%d", Truncate(length)), from, to};
}

/// The width along the top of a rectangle and the height along its left side, then perhaps the halves of each.
T_ZYR_DIMENSION_R_GROUP RectangleSizes(const T_ZYR_POINT& centre, double width, double height, bool withHeight,
                                       bool withHalves)
{
    // The corners run counter-clockwise from the top left: 0 and 3 end the top edge, 1 and 0 the
    // left one. The width is therefore measured rightward and the height upward.
    const CArray<T_ZYR_POINT> corners = RectangleAround(centre, width, height);
    T_ZYR_DIMENSION_R_GROUP sizes{Measured(width, corners[0], corners[3])};
    if (withHeight)
        sizes.Add(Measured(height, corners[1], corners[0]));

    // Both halves share the midpoint of the edge, so a width of 3000 gives two dimensions of 1500
    // that meet there.
    const auto addHalves = [&](double length, const T_ZYR_POINT& from, const T_ZYR_POINT& to) {
        sizes.Add(Measured(length / 2, from, (from + to) / 2));
        sizes.Add(Measured(length / 2, (from + to) / 2, to));
    };
    if (withHalves)
        addHalves(width, corners[0], corners[3]);
    // The halves of the height need the height itself to be dimensioned, so withHalves alone
    // affects just the width.
    if (withHalves && withHeight)
        addHalves(height, corners[1], corners[0]);
    return sizes;
}

// The levels of the section follow from the height of the plan.

double StubTop(double planHeight)
{
    return -planHeight / 2 - planHeight / 20;
}

// The stubs rise above the ground by a tenth of the plan's height, so with 4000 the ground lies at
// -2200 - 400 = -2600.
double GroundLevel(double planHeight)
{
    return StubTop(planHeight) - planHeight / 10;
}

// Gives indexes into the columns and leaves the columns themselves in place. Columns at x = 3000,
// -3000 and 0 give the order 1, 2, 0.
CArray<int> OrderFromLeft(const CArray<Column>& columns)
{
    CArray<int> order;
    CArray<double> places;
    for (const Column& column : columns)
        order.Add(places.Add(column.x));
    CQSortD::QSortDblWithIndex(order, places);
    return order;
}

} // namespace

void CZyrDrawBase_CombFootingDraw::Set_EntityFormat()
{
    SetSharedFormats(EndMark::Filled);
}

// The outline may be reversed in the caller's record, because Draw_CombFooting_Footing makes it
// clockwise in place. An empty outline, or a footing on piles that has no piles, returns before
// the picture is fitted.
void CZyrDrawBase_CombFootingDraw::Draw_CombFooting(CDC* dc, ZYRDRAW_SECT_COMBFOOTING& footing, bool, bool, bool, bool,
                                                    bool, bool, int)
{
    BeginDrawing(dc);
    if (footing.outline.IsEmpty())
        return;
    Draw_CombFooting_Footing(footing.outline, Body, true);
    if (footing.kind == ZYRDRAW_SECT_COMBFOOTING::OnPiles && footing.piles.IsEmpty())
        return;
    if (footing.kind == ZYRDRAW_SECT_COMBFOOTING::Mat)
        Draw_Plane_Foun_Mat(footing);

    for (const Column& column : footing.columns) {
        // The inner rectangle has four fifths of each side, so 500 by 400 gets one of 400 by 320
        // about the same centre. The scaling works on a copy and leaves the record as it was.
        Column core = column;
        core.width *= 0.8;
        core.depth *= 0.8;
        // Draw_CombFooting_Column passes over shapes other than rectangles, so a round column
        // shows in the section of a mat but not in this plan.
        for (const Column& outline : {column, core})
            Draw_CombFooting_Column(outline, Body, false, false, 0, 0, 0, true);
    }
    FitAndDraw({.top = 0.15, .bottom = 0.01, .left = 0.01, .right = 0.01});
}

void CZyrDrawBase_CombFootingDraw::Draw_CombFooting_Footing(Outline& outline, UINT formatKey, bool withDims)
{
    // Clockwise, the top edge runs rightward and the left edge upward, the same directions that
    // RectangleSizes uses. The edge dimensions below follow the order of the corners, so the
    // winding decides which way each of them runs.
    if (CZyrMathFunc::GetRotationType(PointsOf(outline)) == Winding::CounterClockwise)
        ConvertPolylineCCWtoCW(outline);
    const CArray<T_ZYR_POINT> corners = PointsOf(outline);
    AddPolygon(formatKey, corners);
    if (!withDims)
        return;

    T_ZYR_DIMENSION_R_GROUP edges;
    for (int i = 0; i < corners.GetSize(); ++i) {
        // The remainder closes the ring: with four corners, the last edge runs from corner 3 back
        // to corner 0.
        const T_ZYR_POINT& next = corners[(i + 1) % corners.GetSize()];
        edges.Add(Measured(CZyrMathFunc::mathLength(corners[i], next), corners[i], next));
    }
    AddUnit(Ahead, std::move(edges));
}

// dyShift moves the column and its dimensions together, while dx and dy move the outline alone.
// dimDepth has an effect just when dimWidth is set.
void CZyrDrawBase_CombFootingDraw::Draw_CombFooting_Column(const Column& column, UINT formatKey, bool dimWidth, bool,
                                                           double dx, double dy, double dyShift, bool dimDepth)
{
    if (column.shape != Column::Rectangle)
        return;
    const T_ZYR_POINT centre{column.x, column.y + dyShift};
    CArray<T_ZYR_POINT> corners = RectangleAround(centre + T_ZYR_POINT{dx, dy}, column.width, column.depth);
    // RectangleAround gives its corners counter-clockwise; reversed, they wind like the footing's
    // outline.
    std::ranges::reverse(corners);
    AddPolygon(formatKey, std::move(corners));
    if (dimWidth)
        AddUnit(Ahead, RectangleSizes(centre, column.width, column.depth, dimDepth, false));
}

// dx and dy shift the rectangle but not its dimensions, which stay about x = 0 and y = yc.
void CZyrDrawBase_CombFootingDraw::Draw_Shape_Rect(double width, double height, UINT formatKey, bool dims, bool halves,
                                                   double dx, double dy, double yc, bool dimHeight)
{
    AddPolygon(formatKey, RectangleAround({dx, yc + dy}, width, height));
    if (dims)
        AddUnit(Ahead, RectangleSizes({0, yc}, width, height, dimHeight, halves));
}

// An empty outline leaves the four results untouched, so the caller must give them values
// beforehand.
void CZyrDrawBase_CombFootingDraw::GetPolylineBondary(const Outline& outline, double& minX, double& minY, double& maxX,
                                                      double& maxY)
{
    if (outline.IsEmpty())
        return;
    const ZYR_GSEC_BOX box = BoxOf(outline);
    minX = box.minX;
    minY = box.minY;
    maxX = box.maxX;
    maxY = box.maxY;
}

// Reverses without looking at the winding, so a clockwise outline would become counter-clockwise.
// The caller tests first.
void CZyrDrawBase_CombFootingDraw::ConvertPolylineCCWtoCW(Outline& outline)
{
    std::ranges::reverse(outline);
}

// Ground, concrete and bars each work out their levels from the same box through StubTop and
// GroundLevel. All three must get the same limits and soil depth, or the parts of the section
// would no longer meet.
void CZyrDrawBase_CombFootingDraw::Draw_Plane_Foun_Mat(const ZYRDRAW_SECT_COMBFOOTING& footing, bool)
{
    const ZYR_GSEC_BOX box = BoxOf(footing.outline);
    Draw_Ground_Foun(box.minX, box.minY, box.maxX, box.maxY, footing.thickness, footing.soilDepth, Opening, true);
    Draw_Plane_Out_Mat(box.minX, box.minY, box.maxX, box.maxY, footing.columns, footing.thickness, footing.soilDepth,
                       Body, true);
    Draw_Plane_In_Mat(box.minX, box.minY, box.maxX, box.maxY, footing.columns, footing.thickness, footing.soilDepth,
                      footing.cover, footing.barSpacing1, footing.barSpacing2, footing.barLine1, footing.barLine2,
                      Body);
}

void CZyrDrawBase_CombFootingDraw::Draw_Ground_Foun(double minX, double minY, double maxX, double maxY, double,
                                                    double soilDepth, UINT formatKey, bool withDim)
{
    const double ground = GroundLevel(maxY - minY);
    if (soilDepth > 0) {
        AddLine(formatKey, {minX, ground}, {maxX, ground});
        AddUnit(Body, GroundTicks(minX, maxX, ground, (maxY - minY) / 20));
    }
    // The dimension starts at the top of the mat, which lies soilDepth below the ground line, and
    // runs up to that line.
    if (withDim)
        AddUnit(Ahead, T_ZYR_DIMENSION_R_GROUP{Measured(soilDepth, {minX, ground - soilDepth}, {minX, ground})});
}

void CZyrDrawBase_CombFootingDraw::Draw_Plane_Out_Mat(double minX, double minY, double maxX, double maxY,
                                                      const Columns& columns, double thickness, double soilDepth,
                                                      UINT formatKey, bool withDim)
{
    const double stubTop = StubTop(maxY - minY);
    // For a plan 4000 high, soil of 1000 and a thickness of 800, the ground lies at -2600, the
    // mat's top at -3600 and its bottom at -4400.
    const double top = GroundLevel(maxY - minY) - soilDepth;
    const double bottom = top - thickness;

    CArray<T_ZYR_POINT> outline{{minX, top}};
    // The outline is one continuous path along the top of the mat, so the stubs must come from
    // left to right; in another order the path would double back over itself.
    for (const int index : OrderFromLeft(columns)) {
        const Column& column = columns[index];
        if (column.shape != Column::Rectangle && column.shape != Column::Circle)
            continue;
        const double halfWidth = column.shape == Column::Circle ? column.radius : column.width / 2;
        const double left = column.x - halfWidth;
        const double right = column.x + halfWidth;
        // Up one side of the stub, across and down the other: a column at x = 0 with a width of
        // 500 goes up at -250 and down at 250.
        outline.Append({{left, top}, {left, stubTop}, {right, stubTop}, {right, top}});
    }
    outline.Append({{maxX, top}, {maxX, bottom}, {minX, bottom}});
    AddPolygon(formatKey, std::move(outline));
    if (withDim)
        AddUnit(Ahead, T_ZYR_DIMENSION_R_GROUP{Measured(thickness, {minX, bottom}, {minX, top})});

    // This layer is sized from the plan, not from the record. A plan of 6000 by 4000 gives it a
    // thickness of 100 and an overhang of 150 at each end, so a length of 6300.
    const double leanConcrete = (maxY - minY) / 40;
    const double overhang = (maxX - minX) / 40;
    AddPolygon(formatKey, RectangleAround({(minX + maxX) / 2, bottom - leanConcrete / 2}, maxX - minX + 2 * overhang,
                                          leanConcrete));
}

void CZyrDrawBase_CombFootingDraw::Draw_Plane_In_Mat(double minX, double minY, double maxX, double maxY, const Columns&,
                                                     double thickness, double soilDepth, double cover,
                                                     double barSpacing1, double barSpacing2, double barLine1,
                                                     double barLine2, UINT formatKey, bool)
{
    // The third value is the underside of the mat, the same level as bottom in Draw_Plane_Out_Mat.
    const BottomBars bars{minX, maxX, GroundLevel(maxY - minY) - soilDepth - thickness, cover};
    AddUnit(formatKey, bars.Lines(barLine1 > 0, barLine2 > 0));
    int layer = 0;
    // Layers are numbered from 1 in the order of the spacings. Each row starts one spacing in from
    // the left edge: with minX at -3000 and a spacing of 200, at -2800.
    for (const double spacing : RowSpacings(barSpacing1, barSpacing2))
        AddUnit(Bar, bars.Row(++layer, StepsBelow(minX + spacing, spacing, bars.End())));
}
