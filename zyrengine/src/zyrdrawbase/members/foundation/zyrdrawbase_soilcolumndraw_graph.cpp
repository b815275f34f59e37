// Boring logs: the last column, with the graph of the N values and the pile.

#include "zyrdrawbase/members/foundation/zyrdrawbase_soilcolumndraw.h"

#include "zyrdrawbase/members/foundation/boring_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace zyr;
using namespace zyr::boring;

/// Where a pile and its dimensions stand.
struct zyr::boring::PileLayout {
    Column column;
    double head = 0;       ///< y
    double widthScale = 0; ///< canvas units to the metre of diameter
    double labelX = 0;
    std::optional<double> lengthX; ///< else each length stands at its segment's left edge

    // `belowHead` counts from the pile head, not from the ground: with the head at y 60 and a
    // scale of 30, a depth of 2.5 gives y 135.
    double Y(double belowHead) const { return head + belowHead * column.scale; }
    /// The same, but held within a canvas height above or below the canvas: an edge beyond shows nothing, yet a
    /// hatched body that reached it would take lines past counting.
    double ShownY(double belowHead) const
    {
        // std::clamp needs a lower bound no greater than its upper one, and -H with 2H keeps to
        // that only while H is not negative. With a bottom at 400 an edge is held between -400 and
        // 800.
        const double canvasHeight = std::abs(column.Bottom()); // an empty or turned canvas may give a negative one
        return std::clamp(Y(belowHead), -canvasHeight, 2 * canvasHeight);
    }
    // Both edges lie half a scaled diameter from the column's middle. `widthScale` is separate
    // from the depth scale, so a pile can be drawn wider than its depths would make it.
    double Left(double diameter) const { return column.Middle() - diameter * widthScale / 2; }
    double Right(double diameter) const { return column.Middle() + diameter * widthScale / 2; }
};

namespace {

// The N value that falls on the column's right edge. The grid's figures also stop short of it, so
// they run from 0 to 60.
constexpr int kLargestN = 62;

// These values index `pile.segments`, from the top down, and SegmentTop relies on Head being 0.
// SegmentCount is the only number of segments that the pile columns draw.
enum Segment { Head, Middle, Tip, SegmentCount };

// The axis for N = 0 stands a tenth of the width in from the left; N = 31 comes to 0.55 of the
// width and N = 62 to the right edge. The result is not clamped, so a larger N lands beyond that
// edge.
double XOfN(const Column& column, double n)
{
    return column.x + (0.1 + 0.9 * n / kLargestN) * column.width;
}

// Interpolates along the line between the two points, which must differ in y because that
// difference is the divisor. DrawTestResults calls it only with the ends on opposite sides of the
// level. From (100, 40) to (140, 80), level 60 gives x 120.
T_ZYR_POINT PointAtLevel(const T_ZYR_POINT& from, const T_ZYR_POINT& to, double y)
{
    return {from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), y};
}

/// Below the pile head.
double SegmentTop(const ZYRDRAW_PILE_SECT& pile, int index)
{
    // A segment stores only its bottom, so its top is the bottom of the one before: bottoms of 2,
    // 8 and 10 put the middle segment between 2 and 8.
    return index == Head ? 0 : pile.segments[index - 1].bottom;
}

CString SegmentText(const ZYRDRAW_GRND_STR_MSG& texts, BoringPileKind kind, const ZYRDRAW_PILE_DETAIL& segment)
{
    constexpr double kMillimetres = 1000;
    // Only reinforced piles have main bars and hoops to list; the other kinds show the diameter
    // and one text of their own. Lengths are stored in metres, so 0.8 is written as 800.
    if (kind != BoringPileKind::Reinforced)
        return Format(L"%s %.0f \n %s", texts.diameterMark, segment.diameter * kMillimetres, segment.texts[1]);
    return Format(L"%s %.0f \n %s %d%s%s\n %s %s %s %.0f", texts.diameterMark, segment.diameter * kMillimetres,
                  texts.mainBarWord, segment.mainBarCount, texts.countSeparator, segment.mainBarName, texts.hoopWord,
                  segment.hoopName, texts.spacingMark, segment.hoopSpacing * kMillimetres);
}

} // namespace

void CZyrDrawBase_SoilColumnDraw::DrawGraphHeading(const Column& column, bool withTitle)
{
    DrawRect({column.x, 0}, column.width, kHeaderHeight, Frame);
    // The title row is left without text when a pile column has already written its own heading
    // there.
    if (withTitle)
        DrawTextW({column.Middle(), kTitleHeight / 2}, m_texts.graphHeading, Centred);
    DrawLine({column.x, kTitleHeight}, column.width, 0, Frame);
    DrawTextW({column.Middle(), kTitleHeight + 0.33 * (kHeaderHeight - kTitleHeight)}, m_texts.nHeading, Centred);
}

void CZyrDrawBase_SoilColumnDraw::DrawNVal_Column(const Column& column, const ZYRDRAW_GRND_SECT& boring,
                                                  const ZYRDRAW_FOUN_SECT& footing)
{
    // How far the footing reaches below the top of the body. At zero or less, no part of it is in
    // view.
    const double embedment = footing.bottomDepth - column.topDepth;
    if (column.HasScale() && embedment > 0) {
        // Drawn upwards from the footing's underside, and cut so that it does not rise into the
        // heading: with an embedment of 1.5 and a thickness of 2, only 1.5 is drawn. It comes
        // before the grid and the graph, which therefore lie over it.
        DrawRect({column.x, column.Y(footing.bottomDepth)}, column.width,
                 -std::min(embedment, footing.thickness) * column.scale, Concrete);
    }
    DrawNVal_Column(column, boring);
}

void CZyrDrawBase_SoilColumnDraw::DrawNVal_Column(const Column& column, const ZYRDRAW_GRND_SECT& boring)
{
    DrawFrame(column);
    if (!column.HasScale())
        return;
    // The level grid lines begin at the axis, which leaves the strip to its left free for the
    // figures of the N values.
    const double axis = XOfN(column, 0);
    for (const DepthTick& tick : DepthTicks(column)) {
        if (tick.IsMultipleOf(0.5))
            DrawLine({axis, tick.y}, column.Right() - axis, 0, Grid);
    }
    for (int n = 0; n < kLargestN; n += 10) {
        DrawLine({XOfN(column, n), column.top}, 0, column.height, Grid);
        DrawTextW({XOfN(column, n), column.top}, Format(L"%d", n), ScaleFigure);
    }
    DrawTestResults(column, boring);
}

void CZyrDrawBase_SoilColumnDraw::DrawTestResults(const Column& column, const ZYRDRAW_GRND_SECT& boring)
{
    // Each test is joined to the one before it, and the line is cut at the body's edges. The cuts
    // expect tests in order of depth: a line may enter through the top and leave through the
    // bottom.
    std::optional<T_ZYR_POINT> previous;
    for (const PenetrationTest& test : boring.nValues) {
        T_ZYR_POINT point{XOfN(column, test.nValue), column.Y(boring.topDepth + test.depth)};
        // Only a test strictly inside the body gets a figure and a circle. One outside still
        // counts as an end of a line, so the graph keeps its true slope up to the edge.
        if (point.y > column.top && point.y < column.Bottom()) {
            DrawTextW({XOfN(column, 0), point.y}, Format(L"%.0f", test.nValue), NValueFigure);
            DrawCirc(point, 2, TestPoint);
        }
        if (previous && point.y > column.top && previous->y < column.Bottom()) {
            const T_ZYR_POINT start = previous->y < column.top ? PointAtLevel(*previous, point, column.top) : *previous;
            if (point.y > column.Bottom())
                point = PointAtLevel(*previous, point, column.Bottom());
            DrawLine(start, point.x - start.x, point.y - start.y, RedLine);
        }
        // A point cut at the bottom is kept in its cut place. Its y then equals the bottom, so the
        // test for the next line fails and the graph ends there.
        previous = point;
    }
}

void CZyrDrawBase_SoilColumnDraw::DrawPile_Column(const Column& column, const ZYRDRAW_PILE_SECT& pile)
{
    DrawRect({column.x, 0}, column.width, kTitleHeight, Frame);
    DrawRect({column.x + column.width / 6, kTitleHeight}, 2 * column.width / 3, column.top - kTitleHeight, Concrete);
    DrawTextW({column.Middle(), kTitleHeight / 2}, m_texts.pileHeading, Centred);
    // The segments are read by fixed index from here on, so a pile with any other number of them
    // gets no more than its heading and the concrete block above the body.
    if (!column.HasScale() || pile.segments.GetSize() != SegmentCount)
        return;

    double thickest = 0;
    GetMaxThick(pile.segments, &thickest);
    // Without a window the body begins at the footing's underside, so the pile head is the body's
    // top. Widths have a scale of their own, in which the thickest diameter takes 0.3 of the
    // column: at a width of 200 and a thickest of 1.2, 0.8 is drawn 40 wide. The lengths stand at
    // 0.35, which is the left edge of that thickest width.
    DrawPileSegments({.column = column,
                      .head = column.top,
                      .widthScale = thickest > 0 ? 0.3 * column.width / thickest : 0,
                      .labelX = column.x + 5 * column.width / 6,
                      .lengthX = column.x + 0.35 * column.width},
                     pile);
}

void CZyrDrawBase_SoilColumnDraw::DrawPile_Column(const Column& column, const ZYRDRAW_FOUN_SECT& footing,
                                                  const ZYRDRAW_PILE_SECT& pile)
{
    DrawColumn_form(column.x, column.width, kTitleHeight, m_texts.pileHeading);
    if (!column.HasScale())
        return;
    DrawLine({column.x, column.Y(0)}, column.width, 0, RedLine);
    DrawTextW({column.Right(), column.Y(0)}, L"GL", GroundLevel);
    if (pile.segments.GetSize() != SegmentCount)
        return;

    double thickest = 0;
    GetMaxThick(pile.segments, &thickest);
    // In a window the pile stands at its real depth and its widths share the depth scale, so its
    // proportions are true. `lengthX` stays empty, which puts each length at its own segment's
    // edge.
    const PileLayout layout{.column = column,
                            .head = column.Y(footing.bottomDepth),
                            .widthScale = column.scale,
                            .labelX = column.x + 0.8 * column.width};
    const double footingWidth = 3 * thickest;
    // The footing rises from the pile head, hence the negative height.
    DrawRect({layout.Left(footingWidth), layout.head}, footingWidth * column.scale, -footing.thickness * column.scale,
             Concrete);
    DrawPileSegments(layout, pile);
}

void CZyrDrawBase_SoilColumnDraw::DrawPileSegments(const PileLayout& layout, const ZYRDRAW_PILE_SECT& pile)
{
    for (int index = Head; index < SegmentCount; ++index) {
        const ZYRDRAW_PILE_DETAIL& segment = pile.segments[index];
        // The dimensions use the unclamped levels, unlike the body, so their ends stay at the true
        // ends of the segment.
        const double top = layout.Y(SegmentTop(pile, index));
        const double bottom = layout.Y(segment.bottom);
        const double lengthX = layout.lengthX.value_or(layout.Left(segment.diameter));
        DrawPileBody(layout, pile, index);
        DrawDim({layout.labelX, bottom}, {layout.labelX, top}, SegmentText(m_texts, pile.kind, segment), SegmentLabel);
        DrawDim({lengthX, bottom}, {lengthX, top}, Format(L"%.1f", segment.bottom - SegmentTop(pile, index)),
                SegmentLength);
    }
}

void CZyrDrawBase_SoilColumnDraw::DrawPileBody(const PileLayout& layout, const ZYRDRAW_PILE_SECT& pile, int index)
{
    const ZYRDRAW_PILE_DETAIL& segment = pile.segments[index];
    const bool isEnlarged = pile.kind == BoringPileKind::Reinforced && segment.enlargedEnd != 0;
    const double top = layout.ShownY(SegmentTop(pile, index));
    const double right = layout.Right(segment.diameter);
    const double endLeft = layout.Left(segment.endDiameter);
    const double endRight = layout.Right(segment.endDiameter);
    // The left edge runs down from the top and the right edge up from the bottom, so their lengths
    // have opposite signs.
    const auto drawEdges = [&](double left, double bottom) {
        DrawHatchingLine({left, top}, bottom - top, PileEdge, 0.04 * layout.column.width);
        DrawHatchingLine({right, bottom}, top - bottom, PileEdge, 0.04 * layout.column.width);
    };

    if (isEnlarged && index == Head) {
        const double taperEnd = layout.ShownY(segment.endLength);
        DrawShape({{endLeft, top}, {endLeft, taperEnd}, {right, taperEnd}, {endRight, top}}, Concrete);
        drawEdges(endLeft, taperEnd);
    } else if (isEnlarged && index == Tip) {
        // The bell starts from the middle segment's diameter, so the outline joins the shaft above
        // without a step. It widens down to `endLength` above the bottom and then runs straight: a
        // tip from 8 to 10 with an end length of 0.5 widens until 9.5.
        const double shaft = pile.segments[Middle].diameter;
        const double bell = layout.ShownY(segment.bottom - segment.endLength);
        const double tip = layout.ShownY(segment.bottom);
        DrawShape({{layout.Left(shaft), top},
                   {endLeft, bell},
                   {endLeft, tip},
                   {endRight, tip},
                   {endRight, bell},
                   {layout.Right(shaft), top}},
                  Concrete);
    } else {
        const double left = layout.Left(segment.diameter);
        const double bottom = layout.ShownY(segment.bottom);
        DrawRect({left, top}, right - left, bottom - top, Concrete);
        drawEdges(left, bottom);
    }
}
