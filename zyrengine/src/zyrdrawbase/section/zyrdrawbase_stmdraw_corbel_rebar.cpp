// The strut-and-tie corbel: its bars and their labels.

#include "zyrdrawbase/section/zyrdrawbase_stmdraw_corbel.h"

#include "language/zyrmsgfunction.h"
#include "zyrdrawbase/frame/bar_placing.h"

using namespace zyr;

namespace {

/// How far the bends of a bar that follows the end face and the sloped bottom lie above the concrete's corners.
double BendRise(const ZYRDRAW_STM_CORBEL_SHAPE& shape)
{
    // Holds the same distance from both legs of a bend. At a slope of 45 degrees the factor is
    // tan(22.5°), about 0.41; for a level bottom it is 1, the full cover, and it falls towards 0
    // as the slope gets steeper.
    return shape.drawCover * std::tan(Radians((90 - Degrees(shape.slopeAngle)) / 2));
}

/// The lines that `bar` gives for 0 to count - 1; none for an absurd count.
template <class Bar>
T_ZYR_LINE_R_GROUP BarRow(int count, Bar bar)
{
    T_ZYR_LINE_R_GROUP row;
    // A zero or negative count gives an empty row too. A count over the limit is not cut down to
    // it: the test fails at once, so `bar` is never called.
    for (int i = 0; i < count && count <= kMostInRow; ++i)
        row.Add(bar(i));
    return row;
}

T_ZYR_LINE_R LevelBar(double startX, double endX, double y)
{
    return {{startX, y}, {endX, y}};
}

} // namespace

// The parts take their places from stmPoint and the derived shape fields, so GetData must have run
// before.
void CZyrDrawBase_STMDraw_Corbel::Draw_Rebar(const ZYRDRAW_STM_CORBEL& corbel, bool drawRebar)
{
    if (!drawRebar)
        return;
    Draw_Rebar_Comp(corbel.shape);
    Draw_Rebar_Main(corbel.shape);
    Draw_Rebar_TieDA(corbel);
    Draw_Rebar_Shear(corbel);
    Draw_Rebar_SectionAA(corbel);
}

void CZyrDrawBase_STMDraw_Corbel::Draw_Rebar_Comp(const Shape& shape)
{
    const double cover = shape.drawCover;
    // Both corners of the slope have the same angle, so the upper bend is simply h2 above this
    // one.
    const double lowerBend = shape.heightBelow + BendRise(shape);
    AddPolyline(
        CompressionBarKey,
        {{cover, shape.Top()}, {cover, lowerBend + shape.h2}, {cover + shape.b1, lowerBend}, {cover + shape.b1, 0}});
}

void CZyrDrawBase_STMDraw_Corbel::Draw_Rebar_Main(const Shape& shape)
{
    const T_ZYR_POINT& corner = stmPoint.b;
    const double bulge = -0.2 * shape.dc2;
    AddPolyline(
        MainBarKey,
        {{0, corner.y}, {corner.x - shape.dc2, corner.y, bulge}, {corner.x, corner.y - shape.dc1}, stmPoint.footA});
}

void CZyrDrawBase_STMDraw_Corbel::Draw_Rebar_TieDA(const ZYRDRAW_STM_CORBEL& corbel)
{
    const Shape& shape = corbel.shape;
    // The first tie meets the compression-side bar at its lower bend, and the others follow
    // downwards: with a spacing of 100, at 0, 100 and 200 below it.
    const double firstY = shape.heightBelow + BendRise(shape);
    const auto tie = [&](int i) {
        return LevelBar(shape.b1 + shape.drawCover, stmPoint.a.x, firstY - i * corbel.tieBarSpacing);
    };
    AddUnit(TieBarKey, BarRow(corbel.tieBarCount, tie));
}

void CZyrDrawBase_STMDraw_Corbel::Draw_Rebar_Shear(const ZYRDRAW_STM_CORBEL& corbel)
{
    if (corbel.shearBarMode == ZYRDRAW_STM_CORBEL::WithoutShearBars)
        return;

    // The bars start on the compression-side bar. Depths count from the first of them.
    const Shape& shape = corbel.shape;
    // The first shear bar is 2 * dc1 below the top and the upper bend h1 - BendRise below it. With
    // h1 = 300, dc1 = 50 and a rise of 18, the bend is at depth 182.
    const double bendDepth = shape.h1 - 2 * shape.dc1 - BendRise(shape);
    const auto setback = [&](double depth) {
        // Past the slope the bars start at the column part of the bar. Testing this first also
        // keeps a level bottom from dividing by tan(0): with h2 = 0 no depth is left for the
        // sloped case. On a 45 degree slope, 50 below the bend means a setback of 50.
        if (depth > bendDepth + shape.h2)
            return shape.b1;
        return depth > bendDepth ? (depth - bendDepth) / std::tan(shape.slopeAngle) : 0.0;
    };
    const auto bar = [&](int i) {
        const double depth = i * corbel.shearBarSpacing;
        return LevelBar(shape.drawCover + setback(depth), stmPoint.b.x, stmPoint.b.y - shape.dc1 - depth);
    };
    AddUnit(ShearBarKey, BarRow(corbel.shearBarCount, bar));
}

void CZyrDrawBase_STMDraw_Corbel::Draw_Rebar_SectionAA(const ZYRDRAW_STM_CORBEL& corbel)
{
    const Shape& shape = corbel.shape;
    const auto bar = [&](int i) {
        // Each bar lies in the middle of its strip: a breadth of 400 with 4 bars gives 50, 150,
        // 250 and 350. With a count of 0 the division is never reached, since BarRow does not call
        // this.
        const double pitch = shape.breadth / corbel.mainBarCount;
        return LevelBar(shape.sectionX, shape.sectionX + stmPoint.b.x, (i + 0.5) * pitch);
    };
    AddUnit(MainBarKey, BarRow(corbel.mainBarCount, bar));
}

void CZyrDrawBase_STMDraw_Corbel::Draw_DimRebar(const ZYRDRAW_STM_CORBEL& corbel, bool dimRebar)
{
    if (!dimRebar)
        return;

    const Shape& shape = corbel.shape;
    Draw_DimShape_B1B2H1H2(shape, true);
    Draw_DimShape_SectionAA(shape);

    // The leader rises half an annotHeight from the bar and then runs level to endX.
    const auto addLabel = [&](const CString& text, const T_ZYR_POINT& onBar, double endX) {
        const double shoulderY = onBar.y + 0.5 * shape.annotHeight;
        AddLeader(BarLabelKey, text, {onBar, {onBar.x, shoulderY}, {endX, shoulderY}});
    };
    // The translated text must take the bar's name first and the count second, as the arguments
    // are passed in that order.
    const CString mainBarFormat = CZyrMSGFunction::GetValue(L"IDS_ZYRDRAWBASE_MAIN_REBAR__s");
    const T_ZYR_POINT onMainBar{shape.b1 + (shape.b2 - shape.dc2) / 2, stmPoint.b.y};
    addLabel(Format(mainBarFormat, corbel.mainBarName, corbel.mainBarCount), onMainBar, onMainBar.x + shape.Width());

    // Half of the way from D to the far bar, raised to the level of the first tie, so the leader
    // starts on that bar.
    const T_ZYR_POINT onTie =
        stmPoint.d + T_ZYR_POINT{(shape.b2 - 0.5 * corbel.result.widthStrutD - shape.dc2) / 2, BendRise(shape)};
    addLabel(Format(L"%5.1f @ %s x %2dea", corbel.tieBarSpacing, corbel.tieBarName, corbel.tieBarCount), onTie,
             shape.Width() + 0.5 * shape.viewGap);
}
