// The strut-and-tie frame corner: the forces at its cut ends, and its dimensions.

#include "zyrdrawbase/section/zyrdrawbase_stmdraw_corner.h"

#include "corner_geometry.h"

using namespace zyr;
using namespace zyr::corner;

using Point = T_ZYR_POINT;

// Draws the annotation round the corner: force arrows with letters or figures at the four cut bar
// ends, dimensions of depths, covers and haunch, and the division of the corner diagonal R.
// Closing and opening corners share one load routine, which swaps the bars that pull, but each has
// its own routine for the diagonal. Offsets scale with maxDepth and the view mode picks what is
// written, so both must be set before these calls.
void CZyrDrawBase_STMDraw_Corner::DrawLoads_Close()
{
    DrawLoads(true, 15);
}

void CZyrDrawBase_STMDraw_Corner::DrawLoads_Open()
{
    DrawLoads(false, 17);
}

/// Distances count twentieths of the greater depth; `forceTextReach` is that of the horizontal member's figures.
void CZyrDrawBase_STMDraw_Corner::DrawLoads(bool outerBarsInTension, double forceTextReach)
{
    // `outward` is a unit direction and `letterOffset` counts steps, while `figure` is already a
    // finished point.
    struct BarEnd {
        Point point;
        Point outward;
        bool inTension;
        Point letterOffset;
        Point figure;
    };
    const double step = 0.05 * maxDepth;
    const auto beside = [step](const Point& point, const Point& steps) { return point + steps * step; };
    const BarEnd ends[] = {
        {HorzOuterBar(), {1, 0}, outerBarsInTension, {5, -6}, beside(points.horzOuterEnd, {forceTextReach, -2})},
        {HorzInnerBar(), {1, 0}, !outerBarsInTension, {5, -6}, beside(points.horzInnerEnd, {forceTextReach, -3})},
        {VertOuterBar(), {0, -1}, outerBarsInTension, {2, -10}, beside(VertOuterBar(), {0, -15})},
        {VertInnerBar(), {0, -1}, !outerBarsInTension, {2, -10}, beside(VertInnerBar(), {0, -15})},
    };

    T_ZYR_ARROWLINE_R_GROUP arrows;
    T_ZYR_TEXT_R_GROUP labels;
    const Point lift{0, step};
    for (const BarEnd& end : ends) {
        const Point nearEnd = beside(end.point, end.outward);
        // An arrow spans 1 to 10 steps beyond the cut, so with maxDepth 1000 it runs from 50 to
        // 500.
        const Point farEnd = beside(end.point, 10 * end.outward);
        // Tension puts the head at the far end, so the arrow pulls away from the member;
        // compression puts it next to the cut, pointing inwards.
        arrows.Add(end.inTension ? T_ZYR_LINE_R{farEnd, nearEnd} : T_ZYR_LINE_R{nearEnd, farEnd}); // head first
        // A view that matches none of the three branches gets arrows without text. All four ends
        // show the same tieForce, divided by 1000 for kN.
        if (IsModelView())
            labels.Add({end.inTension ? L"T" : L"C", beside(end.point, end.letterOffset) + lift});
        else if (viewMode == StrutView)
            labels.Add({Format(L"%.1f", tieForce), end.figure + lift});
        else if (InKilonewtons(viewMode))
            labels.Add({Format(L"%gkN", tieForce * 0.001), end.figure + lift});
    }
    AddUnit(m_nKeyLoadArrow, std::move(arrows));
    AddUnit(m_nTextKeyBlack6, std::move(labels));
}

void CZyrDrawBase_STMDraw_Corner::DrawDimensionBase(bool numeric)
{
    const auto text = [&](double size, const wchar_t* symbol) { return numeric ? LengthText(size) : CString(symbol); };
    const Point right{0.4 * maxDepth, 0};
    const Point down{0, -0.4 * maxDepth};

    T_ZYR_DIMENSION_R_GROUP heights{
        {text(m_corner.horzInnerCover, L"h2"), points.horzInnerEnd + right, HorzInnerBar() + right},
        {text(m_corner.horzOuterCover, L"h1"), HorzOuterBar() + right, points.horzOuterEnd + right}};
    T_ZYR_DIMENSION_R_GROUP widths{
        {text(m_corner.vertOuterCover, L"v1"), points.vertOuterEnd + down, VertOuterBar() + down},
        {text(m_corner.vertInnerCover, L"v2"), VertInnerBar() + down, points.vertInnerEnd + down}};
    if (haunchFlag) {
        // The haunch's legs meet straight below its top and level with its foot, which makes Ch a
        // vertical and Cv a horizontal dimension.
        const Point legsMeet{points.haunchTop.x, points.haunchFoot.y};
        heights.Add({text(m_corner.haunchHeight, L"Ch"), legsMeet, points.haunchTop});
        widths.Add({text(m_corner.haunchWidth, L"Cv"), points.haunchFoot, legsMeet});
    }

    AddDimension(m_nDimKey2, text(m_corner.horzDepth, L"Hh"), points.horzInnerEnd + right, points.horzOuterEnd + right);
    AddUnit(m_nDimKey4, std::move(heights));
    AddDimension(m_nDimKey2, text(m_corner.vertDepth, L"Hv"), points.vertOuterEnd + down, points.vertInnerEnd + down);
    AddUnit(m_nDimKey4, std::move(widths));
}

void CZyrDrawBase_STMDraw_Corner::DrawDimension_Close()
{
    // The diagonal is dimensioned on a copy of it, moved along the cross line to where that leaves the concrete.
    const T_ZYR_LINE_R outerFace{points.outerCorner, points.vertOuterEnd};
    const T_ZYR_LINE_R crossLine = Sloping(points.diagonalEnd, crackSlope);
    const Point onFace = Crossing(outerFace, crossLine);
    // Moving the diagonal by this vector puts its end on the outer face and keeps its length and
    // slope, so R still measures true.
    Point shift = onFace - points.diagonalEnd;
    Point overshoot;
    if (IsRebarView() && onFace.y < -kTolerance) {
        // The cross line would meet the face below the cut end, so the copy stops at the level of
        // that end instead, 10% further out. The extension lines then run past it by the same 10%.
        shift = 1.1 * (Crossing(LevelThrough(points.vertOuterEnd), crossLine) - points.diagonalEnd);
        overshoot = 0.1 * shift;
    }
    const Point start = points.outerCorner + shift;
    const Point outerChord = points.outerChord + shift;
    const Point innerChord = points.innerChord + shift;
    const Point end = points.diagonalEnd + shift;

    T_ZYR_DIMENSION_R_GROUP shares;
    T_ZYR_LINE_R_GROUP extensions{{points.outerCorner, start + overshoot},
                                  {Crossing(outerFace, {points.a, points.c}), outerChord + overshoot}};
    if (IsModelView()) {
        // The shares add up to R in both views; the rebar view merges 0.5R and 0.1R into 0.6R.
        shares = {{L"0.4R", start, outerChord}, {L"0.5R", outerChord, innerChord}, {L"0.1R", innerChord, end}};
        extensions.Add({Crossing(outerFace, Sloping(points.b, crackSlope)), innerChord});
    } else if (IsRebarView()) {
        shares = {{L"0.4R", start, outerChord}, {L"0.6R", outerChord, end}};
    }
    // The shift comes from a crossing, which may have no usable result; the dimensions are then
    // left out.
    if (IsSound(shift)) {
        AddDimension(m_nDimKey2, L"R", start, end);
        AddUnit(m_nDimKey4, std::move(shares));
    }
    AddSoundLines(m_nKeyBar1, extensions);
}

void CZyrDrawBase_STMDraw_Corner::DrawDimension_Open()
{
    const Point end =
        Crossing({points.outerCorner, points.vertOuterEnd}, Sloping(points.diagonalEnd, openingCrackSlope));
    const Point shift = end - points.diagonalEnd;
    const Point start = points.outerCorner + shift;
    AddDimension(m_nDimKey2, L"R", start, end);
    // Starting and ending 5% late leaves a gap at the corner and an overshoot at the dimension: a
    // shift of 100 draws from 5 to 105.
    AddLine(m_nKeyBar1, points.outerCorner + 0.05 * shift, start + 0.05 * shift);
}
