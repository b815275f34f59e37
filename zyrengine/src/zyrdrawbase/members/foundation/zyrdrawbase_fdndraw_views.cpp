// The footing drawer: the elevations and the plan of a spread footing, and the plan of its piles.

#include "zyrdrawbase/members/foundation/zyrdrawbase_fdndraw.h"

#include "zyrdrawbase/members/foundation/footing_keys.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::footing;

namespace {

using Shape = ZYRDRAW_FOUND_SHAPE_FDN;

// Draws a footing with its columns as two elevations and a plan, and the same footing over its
// piles as a second plan. The helpers decide from one shape record whether a base shows and how
// large the whole is, and the views take blocks, fitting and dimensions from them. Column and pile
// positions are stored as successive distances, so the views walk along the footing from one edge
// and sum them up. A base counts as larger only if it projects in both directions; otherwise the
// overall size is the footing's own.
bool HasLargerBase(const Shape& shape)
{
    return shape.dFootB < shape.dBaseB && shape.dFootL < shape.dBaseL;
}

// A base layer shows even where it does not project beyond the footing; a base under another type
// shows only if it is larger both ways.
bool ShowsBase(const Shape& shape)
{
    return HasLargerBase(shape) || shape.nFoundType == FdnSupport::BaseLayer;
}

// Falls back on the footing's own width, so that without a larger base the overhang comes out as
// 0.
double OverallWidth(const Shape& shape)
{
    return HasLargerBase(shape) ? shape.dBaseB : shape.dFootB;
}

double OverallLength(const Shape& shape)
{
    return HasLargerBase(shape) ? shape.dBaseL : shape.dFootL;
}

// The stub's length is taken from the footing's thickness, not from the column's data: 500 thick
// gives a stub of 1500.
double StubHeight(const Shape& shape)
{
    return 3 * shape.dFootT;
}

// Stub, footing and, on request, base on top of one another: dFootT 500 and dBaseT 100 give 1500 +
// 500 + 100 = 2100.
double ElevationHeight(const Shape& shape, bool withBase)
{
    return StubHeight(shape) + shape.dFootT + (withBase ? shape.dBaseT : 0);
}

/// The radius of a column's curved faces; 0 when it has none.
double RoundRadius(const Shape& shape, const ZYRDRAW_FOUND_COLUMN_FDN& column)
{
    if (shape.nColShape == FdnColumnShape::Circle)
        return column.dD / 2;
    // A track ends in half circles across its width, so dB is their diameter. A rectangle gives 0,
    // which the callers take as no shading.
    return shape.nColShape == FdnColumnShape::Track ? column.dB / 2 : 0;
}

/// Upright lines that crowd towards the edges of a round column, whose curves start `flat` from its axis.
T_ZYR_LINE_R_GROUP Shading(double radius, double flat, double height)
{
    T_ZYR_LINE_R_GROUP lines;
    for (const double side : {1, -1}) {
        // A radius of 400 gives lines at 0, 200, 300 and 350 from the start of the curve. Side 1
        // fills items 0 to 3 and side -1 items 4 to 7, an order that the front view relies on.
        for (const double share : {0.0, 0.5, 0.75, 0.875}) {
            const double x = side * (flat + share * radius);
            lines.Add({{x, height}, {x, 0}});
        }
    }
    return lines;
}

} // namespace

void CZyrDrawBase_FdnDraw::Draw_Found_Shape_FrontView(const Shape& shape, bool, bool bFill, bool)
{
    const DrawKey key = bFill ? Concrete : Unfilled;
    const double height = ElevationHeight(shape, ShowsBase(shape));
    // With the base drawn, this centres the elevation on y = 0. For dFootT 500 and dBaseT 100 the
    // height is 2100: the base runs from -1050 to -950, the footing up to -450 and the stub up to
    // 1050.
    const double underside = shape.dBaseT - height / 2;
    const double top = underside + shape.dFootT;
    if (ShowsBase(shape))
        DrawBlock(key, {-shape.dBaseB / 2, -height / 2}, shape.dBaseB, shape.dBaseT);

    // The view looks along the length, so the first column stands for the whole row, and arrColumn
    // must hold at least one.
    const double stubWidth = shape.nColShape == FdnColumnShape::Circle ? shape.arrColumn[0].dD : shape.arrColumn[0].dB;
    DrawBlock(key, {-stubWidth / 2, top}, stubWidth, StubHeight(shape));
    for (const ZYRDRAW_FOUND_COLUMN_FDN& column : shape.arrColumn) {
        if (const double radius = RoundRadius(shape, column); radius > 0) {
            // A track shows its round end here, so flat is 0 for it as for a circle. Items 0 and 4
            // of the eight lines then both lie at x = 0, and item 4 is taken out.
            T_ZYR_LINE_R_GROUP lines = Shading(radius, 0, StubHeight(shape));
            lines.items.RemoveAt(lines.items.GetSize() / 2); // both halves start on the axis
            AddUnitAt(ThinConcrete, std::move(lines), {0, top});
        }
    }
    DrawFootingElevation(shape, key, L"B", shape.dFootB, underside);
    FitSection(OverallWidth(shape), height, true);
}

void CZyrDrawBase_FdnDraw::Draw_Found_Shape_SideView(const Shape& shape, bool, bool, bool)
{
    const double height = ElevationHeight(shape, HasLargerBase(shape) || shape.nFoundType != FdnSupport::Plain);
    const double underside = shape.dBaseT - height / 2;
    const double top = underside + shape.dFootT;
    if (ShowsBase(shape))
        DrawBlock(Plain, {-shape.dBaseL / 2, -height / 2}, shape.dBaseL, shape.dBaseT);

    const bool isCircle = shape.nColShape == FdnColumnShape::Circle;
    // dSpace counts from the previous axis, and for the first column from the footing's edge. A
    // dFootL of 4000 with spaces 1000 and 2000 puts the axes at -1000 and 1000.
    double x = -shape.dFootL / 2;
    for (const ZYRDRAW_FOUND_COLUMN_FDN& column : shape.arrColumn) {
        const double width = isCircle ? column.dD : column.dL;
        x += column.dSpace;
        DrawBlock(Plain, {x - width / 2, top}, width, StubHeight(shape));
    }
    if (std::ranges::any_of(shape.arrColumn, [&](const auto& column) { return RoundRadius(shape, column) > 0; })) {
        // The first pass left x at the last column's axis, so the second has to start again from
        // the edge.
        x = -shape.dFootL / 2;
        for (const ZYRDRAW_FOUND_COLUMN_FDN& column : shape.arrColumn) {
            // Half the straight part of a track: dL 1200 and dB 400 give flat 400 and radius 200,
            // hence lines at 400, 500, 550 and 575 of the 600 to the end.
            const double flat = isCircle ? 0 : (column.dL - column.dB) / 2;
            x += column.dSpace;
            if (const double radius = RoundRadius(shape, column); radius != 0)
                AddUnitAt(ThinConcrete, Shading(radius, flat, StubHeight(shape)), {x, top});
        }
    }
    DrawFootingElevation(shape, Plain, L"L", shape.dFootL, underside);
    FitSection(OverallLength(shape), height, true);
}

// Both elevations share this and pass their own span and letter. The level is the footing's
// underside; the span is dimensioned dBaseT lower, at the foot of the elevation.
void CZyrDrawBase_FdnDraw::DrawFootingElevation(const Shape& shape, int key, const wchar_t* letter, double span,
                                                double level)
{
    const double left = -span / 2;
    DrawBlock(key, {left, level}, span, shape.dFootT);
    AddDimension(CloseBehind, LetterOrLength(letter, span), {left, level - shape.dBaseT},
                 {-left, level - shape.dBaseT});
    AddDimension(Ahead, LetterOrLength(L"H", shape.dFootT), {left, level}, {left, level + shape.dFootT});
}

void CZyrDrawBase_FdnDraw::Draw_Found_Shape_TopView(const Shape& shape, bool bDims, bool, bool)
{
    const T_ZYR_POINT corner{-shape.dFootB / 2, -shape.dFootL / 2};
    // Equals corner when the base is not larger, so the dimensions need no case of their own: they
    // measure the footing but sit on the outermost edge.
    const T_ZYR_POINT outer{-OverallWidth(shape) / 2, -OverallLength(shape) / 2};
    if (HasLargerBase(shape))
        DrawBlock(Concrete, outer, shape.dBaseB, shape.dBaseL);
    DrawBlock(Plain, corner, shape.dFootB, shape.dFootL);
    DrawColumnsInPlan(shape);
    FitSection(OverallWidth(shape), OverallLength(shape), true);
    if (!bDims)
        return;
    AddDimension(CloseBehind, LetterOrLength(L"B", shape.dFootB), {corner.x, outer.y}, {-corner.x, outer.y});
    AddDimension(Ahead, LetterOrLength(L"L", shape.dFootL), {outer.x, corner.y}, {outer.x, -corner.y});
}

void CZyrDrawBase_FdnDraw::DrawColumnsInPlan(const Shape& shape)
{
    // The length stands upright in this plan and the spaces are taken off from the top edge, so
    // the first column is the uppermost.
    double y = shape.dFootL / 2;
    for (const ZYRDRAW_FOUND_COLUMN_FDN& column : shape.arrColumn) {
        y -= column.dSpace;
        switch (shape.nColShape) {
        case FdnColumnShape::Rectangle:
            DrawBlock(Plain, {-column.dB / 2, y - column.dL / 2}, column.dB, column.dL);
            break;
        case FdnColumnShape::Circle:
            AddCircle(Plain, {0, y}, column.dD / 2);
            break;
        case FdnColumnShape::Track: // outlined lying, then stood up
            // The corner is that of the lying shape, with the position along the length first,
            // which is why y stands in the place of x.
            DrawRegularShape(Plain, L"STRK", std::array{column.dB, column.dL}, {y - column.dL / 2, -column.dB / 2},
                             true, true);
            break;
        }
    }
}

/// In the pile plan x runs along the footing's length.
void CZyrDrawBase_FdnDraw::Draw_Found_PilePositionView(const Shape& shape, bool, bool bFill, bool)
{
    const DrawKey key = bFill ? Plain : Unfilled;
    const T_ZYR_POINT size{shape.dFootL, shape.dFootB};
    const T_ZYR_POINT overall{OverallLength(shape), OverallWidth(shape)};
    if (HasLargerBase(shape))
        DrawBlock(key, -overall / 2, overall.x, overall.y);
    DrawBlock(key, -size / 2, size.x, size.y);
    DrawColumnsOverPiles(shape);
    DrawPiles(shape);
    CalcCanvasRange(overall.x, overall.y, overall.x / 2, overall.y / 2, 5.5, 4, 1, 1, true);
    // An overall length of 3000 over a footing of 2600 gives an overhang of 200 at each end;
    // without a larger base it is 0 both ways.
    DimensionPilePlan(shape, (overall - size) / 2);
}

void CZyrDrawBase_FdnDraw::DrawColumnsOverPiles(const Shape& shape)
{
    double x = -shape.dFootL / 2;
    for (const ZYRDRAW_FOUND_COLUMN_FDN& column : shape.arrColumn) {
        x += column.dSpace;
        const T_ZYR_POINT corner{x - column.dL / 2, -column.dB / 2};
        if (shape.nColShape == FdnColumnShape::Rectangle)
            DrawBlock(CentreLine, corner, column.dL, column.dB);
        else if (shape.nColShape == FdnColumnShape::Circle)
            AddCircle(CentreLine, {x, 0}, column.dD / 2);
        else if (shape.nColShape == FdnColumnShape::Track)
            DrawRegularShape(CentreLine, L"STRK", std::array{column.dB, column.dL}, corner);
    }
}

// Rows build up from the lower edge by arrPileRowSpace, and the piles of each row from the left
// edge by that row's own spacings, so rows may differ in number and position. arrPileRow needs an
// entry for every row space.
void CZyrDrawBase_FdnDraw::DrawPiles(const Shape& shape)
{
    double y = -shape.dFootB / 2;
    for (int row = 0; row < shape.arrPileRowSpace.GetSize(); ++row) {
        y += shape.arrPileRowSpace[row];
        double x = -shape.dFootL / 2;
        for (const double spacing : shape.arrPileRow[row]) {
            x += spacing;
            AddCircle(Plain, {x, y}, shape.dPileD / 2);
        }
    }
}

void CZyrDrawBase_FdnDraw::DimensionPilePlan(const Shape& shape, const T_ZYR_POINT& overhang)
{
    const double right = shape.dFootL / 2;
    const double top = shape.dFootB / 2;
    const double baseRight = right + overhang.x;
    const double baseTop = top + overhang.y;
    AddDimension(CloseBehindAtStart, LengthText(overhang.x), {-baseRight, -baseTop}, {-right, -baseTop});
    AddDimension(CloseBehindAtEnd, LengthText(overhang.x), {right, -baseTop}, {baseRight, -baseTop});
    AddDimension(AheadAtStart, LengthText(overhang.y), {-baseRight, -baseTop}, {-baseRight, -top});
    AddDimension(AheadAtEnd, LengthText(overhang.y), {-baseRight, top}, {-baseRight, baseTop});
    AddDimension(FarBehind, LengthText(shape.dFootL), {-right, -baseTop}, {right, -baseTop});
    AddDimension(FarAhead, LengthText(shape.dFootB), {-baseRight, -top}, {-baseRight, top});

    // Row 0 is the lowest, so its chain goes below the plan; row 1 is dimensioned above the plan,
    // and only on request.
    if (!shape.arrPileRow.IsEmpty())
        DrawSpacingChain(CloseBehind, shape.arrPileRow[0], {-right, -baseTop}, {1, 0}, shape.dFootL);
    DrawSpacingChain(Ahead, shape.arrPileRowSpace, {-baseRight, -top}, {0, 1}, shape.dFootB);
    if (shape.bDimSecondRow && shape.arrPileRow.GetSize() > 1)
        DrawSpacingChain(CloseAhead, shape.arrPileRow[1], {-right, baseTop}, {1, 0}, shape.dFootL);
}

/// The two edge distances stand alone; equal spacings between them are joined into one dimension.
void CZyrDrawBase_FdnDraw::DrawSpacingChain(int key, const CArray<double>& spacings, T_ZYR_POINT start,
                                            const T_ZYR_POINT& direction, double total)
{
    if (spacings.IsEmpty())
        return;
    // The start is a copy that moves on with each run, so the runs join end to end and have to be
    // added in order.
    const auto addRun = [&](int count, double spacing) {
        const double span = count * spacing;
        const CString run = Format(L"%d @ %s = %s", count, LengthText(spacing), LengthText(span));
        AddDimension(key, count > 1 ? run : LengthText(span), start, start + direction * span);
        start += direction * span;
    };
    int count = 0;
    for (int i = 0; i < spacings.GetSize(); ++i) {
        ++count;
        total -= spacings[i];
        // The test for the last index must come before spacings[i + 1] is read. With {500, 900,
        // 900} and a total of 2800, index 0 closes a run of its own, indices 1 and 2 become 2 @
        // 900 = 1800, and 500 remains. Equality is exact, so 900 and 900.1 stay apart.
        if (i == 0 || i == spacings.GetUpperBound() || spacings[i] != spacings[i + 1])
            addRun(std::exchange(count, 0), spacings[i]);
    }
    // What the spacings leave of the total is the distance from the last pile or row to the far
    // edge.
    addRun(1, total);
}
