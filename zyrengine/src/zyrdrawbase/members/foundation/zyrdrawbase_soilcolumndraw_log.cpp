// Boring logs: the row of columns, and the bodies of those that describe the ground.

#include "zyrdrawbase/members/foundation/zyrdrawbase_soilcolumndraw.h"

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/foundation/boring_layout.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::boring;

namespace {

// The columns' shares of the canvas's width.
constexpr int kRulerShare = 7;
constexpr int kFigureShare = 8;
constexpr int kSymbolShare = 10;
constexpr int kNameShare = 11;
// Must stay the sum of the four layer columns, since the block crossed out above the boring is
// this wide and has to cover exactly those columns.
constexpr int kLayerShares = 2 * kFigureShare + kSymbolShare + kNameShare;
constexpr int kOptionalShare = 8;
constexpr int kGraphShare = 40;

/// The part of a layer that a column shows.
struct Band {
    // Both levels are canvas positions, already cut to the body, not depths.
    BoringSoil soil;
    double top;
    double bottom;
};

/// A layer that only touches the body may reach a rounding error into it, and is left out.
std::vector<Band> VisibleBands(const Column& column, const ZYRDRAW_GRND_SECT& boring)
{
    std::vector<Band> bands;
    // Offsets from the body's top. This one stays 0 until a layer reaches into the body, so the
    // first visible band starts at the body's top even if its layer began higher. In a body 300
    // high, bottoms at -20, 90 and 420 give the bands 0 to 90 and 90 to 300.
    double top = 0;
    for (const BoringLayer& layer : boring.layers) {
        const double bottom = std::min(column.height, column.Offset(boring.topDepth + layer.bottom));
        // The exchange hands over the old top and makes this bottom the next layer's top. Once a
        // band reaches the body's end, the first condition turns away all the layers below it.
        if (top < column.height - kTolerance && bottom > kTolerance)
            bands.push_back({layer.soil, column.top + std::exchange(top, bottom), column.top + bottom});
    }
    return bands;
}

/// The whole body of a log, before it is divided into columns. A window holds over the given depths.
Column BodyOf(const CRect& canvas, const ZYRDRAW_GRND_SECT& boring, double topDepth, double range)
{
    Column body{.top = kHeaderHeight, .height = canvas.Height() - kHeaderHeight, .topDepth = topDepth, .range = range};
    // A window replaces both the depth and the range asked for. It also sets `topFigure`, so the
    // printed figures start from the window's own top.
    if (boring.useWindow) {
        body.topDepth = body.topFigure = boring.windowTop;
        body.range = boring.windowBottom - boring.windowTop;
    }
    // Comes last because a window changes the range. A body of 300 over a range of 6 gets 50 units
    // to the metre; one without a scale gets 0, and the columns that would need it stop after
    // their frames.
    body.scale = body.HasScale() ? body.height / body.range : 0;
    return body;
}

} // namespace

void CZyrDrawBase_SoilColumnDraw::Draw_SoilColumn_Sect(const ZYRDRAW_GRND_SECT& boring,
                                                       const ZYRDRAW_FOUN_SECT& footing)
{
    constexpr double kRangeWithoutLayers = 6;
    // Layer bottoms count from the boring's top, where this body also begins, so the last one is
    // the whole range. The fixed range gives a boring without layers a usable scale.
    const double range = boring.layers.IsEmpty() ? kRangeWithoutLayers : boring.layers.GetLast().bottom;
    const Column graph = DrawLeadingColumns(boring, boring.topDepth, range);
    DrawGraphHeading(graph, true);
    DrawNVal_Column(graph, boring, footing);
}

void CZyrDrawBase_SoilColumnDraw::Draw_SoilColumn_Sect(const ZYRDRAW_GRND_SECT& boring, const ZYRDRAW_PILE_SECT& pile,
                                                       const ZYRDRAW_FOUN_SECT& footing)
{
    // Segment bottoms count from the pile head, which lies at the footing's underside, so the last
    // one is the pile's length. Without segments the range is 0, and only a window can then give
    // the body a scale.
    const double range = pile.segments.IsEmpty() ? 0 : pile.segments.GetLast().bottom;
    const Column graph = DrawLeadingColumns(boring, footing.bottomDepth, range);
    // A window need not begin at the pile head, so that variant places the pile by depth and marks
    // the ground level; the other takes the body's top as the head.
    if (boring.useWindow)
        DrawPile_Column(graph, footing, pile);
    else
        DrawPile_Column(graph, pile);
    // The title row already holds the pile's heading. The graph comes last and so lies over the
    // pile.
    DrawGraphHeading(graph, false);
    DrawNVal_Column(graph, boring);
}

Column CZyrDrawBase_SoilColumnDraw::DrawLeadingColumns(const ZYRDRAW_GRND_SECT& boring, double topDepth, double range)
{
    // The optional columns enlarge the divisor, so the row fills the canvas either way: 84 shares
    // with neither, 92 with one and 100 with both. At a width of 1000 and 100 shares, the ruler
    // gets 70 and the layer columns 370.
    const int shares = kRulerShare + kLayerShares + (boring.showEra + boring.showWater) * kOptionalShare + kGraphShare;
    const double share = static_cast<double>(m_rcCanvas.Width()) / shares;
    const Column body = BodyOf(m_rcCanvas, boring, topDepth, range);
    // `body` serves the columns that span the full height. `layers` may start lower, below the
    // block crossed out, and serves the four that describe the layers.
    Column layers = body;
    layers.x = kRulerShare * share;
    layers.width = kLayerShares * share;
    layers = CrossOutAboveBoring(layers, boring.topDepth);

    double x = 0;
    // Places a column right after the one before and moves `x` on, so the order of the calls is
    // the order on the canvas. It overwrites `x` and `width`; only the vertical fields of its
    // argument carry over.
    const auto next = [&](Column column, int columnShares) {
        column.width = columnShares * share;
        column.x = std::exchange(x, x + column.width);
        return column;
    };
    const auto headed = [this](const Column& column, const CString& heading) {
        DrawColumn_form(column.x, column.width, kHeaderHeight, heading);
        return column;
    };
    DrawMark_Column(headed(next(body, kRulerShare), m_texts.rulerHeading));
    DrawDepth_Column(headed(next(layers, kFigureShare), m_texts.depthHeading), boring);
    DrawThick_Column(headed(next(layers, kFigureShare), m_texts.thicknessHeading), boring);
    DrawSymbol_Column(headed(next(layers, kSymbolShare), m_texts.symbolHeading), boring);
    DrawClass_Column(headed(next(layers, kNameShare), m_texts.soilNameHeading), boring);
    if (boring.showEra) {
        const Column era = next(body, kOptionalShare);
        DrawEraHeading(era);
        DrawPile_Column(era, boring);
    }
    if (boring.showWater)
        DrawBaseWL_Column(headed(next(body, kOptionalShare), m_texts.waterHeading), boring);
    // The last column is only placed here; the caller draws its heading and its graph.
    return next(body, kGraphShare);
}

Column CZyrDrawBase_SoilColumnDraw::CrossOutAboveBoring(Column layers, double boringTop)
{
    // Held to the range, so a boring that starts below the body crosses out all of it and leaves
    // the layer columns no height.
    const double gap = std::min(boringTop - layers.topDepth, layers.range);
    // Written as a negation so that a gap that is not a number also leaves the columns unchanged.
    if (!(gap > 0))
        return layers;
    const double height = gap * layers.scale;
    DrawRect({layers.x, layers.top}, layers.width, height, Frame);
    DrawLine({layers.x, layers.top}, layers.width, height, Frame);

    // Everything moves by the same gap while the scale stays, so the layers remain level with the
    // ruler. With a top of 0, a range of 10, a scale of 30 and a boring from 2, 60 units are
    // crossed out and a range of 8 remains.
    layers.top += height;
    layers.height -= height;
    layers.topDepth += gap;
    layers.topFigure += gap;
    layers.range -= gap;
    return layers;
}

void CZyrDrawBase_SoilColumnDraw::DrawFrame(const Column& column)
{
    DrawRect({column.x, column.top}, column.width, column.height, Frame);
}

void CZyrDrawBase_SoilColumnDraw::DrawMark_Column(const Column& column)
{
    DrawFrame(column);
    for (const DepthTick& tick : DepthTicks(column)) {
        // Half and whole steps get the longer mark; only whole ones get a figure as well.
        DrawLine({column.x, tick.y}, (tick.IsMultipleOf(0.5) ? 0.3 : 0.2) * column.width, 0, Frame);
        if (tick.IsMultipleOf(1))
            DrawTextW({column.x + 0.7 * column.width, tick.y}, Format(L"%d", Round(tick.figure)), RulerFigure);
    }
}

void CZyrDrawBase_SoilColumnDraw::DrawDepth_Column(const Column& column, const ZYRDRAW_GRND_SECT& boring)
{
    DrawFrame(column);
    // The boundary is placed by its depth below ground but labelled through Figure, which follows
    // the body's own count.
    for (const BoringLayer& layer : boring.layers)
        DrawLayerBottom(column, boring.topDepth + layer.bottom, column.Figure(boring.topDepth + layer.bottom));
}

void CZyrDrawBase_SoilColumnDraw::DrawThick_Column(const Column& column, const ZYRDRAW_GRND_SECT& boring)
{
    DrawFrame(column);
    double top = 0;
    for (const BoringLayer& layer : boring.layers) {
        // The thickness is that of the whole layer, even where the body cuts its top off: bottoms
        // of 1.5 and 4 print 2.50 for the second layer in a window from 2 as well. `top` moves on
        // even when nothing is drawn.
        DrawLayerBottom(column, boring.topDepth + layer.bottom, std::abs(layer.bottom - top));
        top = layer.bottom;
    }
}

void CZyrDrawBase_SoilColumnDraw::DrawLayerBottom(const Column& column, double depth, double figure)
{
    // A boundary on either edge of the body may come out a rounding error below it.
    const double offset = column.Offset(depth);
    // A boundary on the body's top edge is left out, as it closes a layer that is not in view; one
    // on the bottom edge is drawn and closes the last layer.
    if (offset <= kTolerance || offset > column.height + kTolerance)
        return;
    DrawLine({column.x, column.Y(depth)}, column.width, 0, Frame);
    DrawTextW({column.Right(), column.Y(depth)}, Format(L"%.2f ", figure), LayerFigure);
}

void CZyrDrawBase_SoilColumnDraw::DrawSymbol_Column(const Column& column, const ZYRDRAW_GRND_SECT& boring)
{
    DrawFrame(column);
    for (const Band& band : VisibleBands(column, boring)) {
        // GetSymbolFormat leaves the key as it is for a soil outside its table, so it needs a
        // starting value.
        int key = UnknownSoil;
        GetSymbolFormat(band.soil, &key);
        DrawRect({column.x, band.top}, column.width, band.bottom - band.top, key);
    }
}

void CZyrDrawBase_SoilColumnDraw::DrawClass_Column(const Column& column, const ZYRDRAW_GRND_SECT& boring)
{
    DrawFrame(column);
    for (const Band& band : VisibleBands(column, boring)) {
        CString name;
        GetSymbolName(band.soil, &name);
        DrawLine({column.x, band.bottom}, column.width, 0, Frame);
        // Centred on the visible part, so the name of a layer cut by the body's edge stays in
        // view.
        DrawTextW({column.Middle(), (band.top + band.bottom) / 2}, name, Centred);
    }
}

void CZyrDrawBase_SoilColumnDraw::DrawEraHeading(const Column& column)
{
    // The two headings share one cell, at its upper left and lower right quarters, with the "/"
    // given as the cell's own heading between them.
    DrawTextW({column.x + 0.25 * column.width, 0.25 * kHeaderHeight}, m_texts.upperEraHeading, Centred);
    DrawColumn_form(column.x, column.width, kHeaderHeight, L"/");
    DrawTextW({column.x + 0.75 * column.width, 0.75 * kHeaderHeight}, m_texts.lowerEraHeading, Centred);
}

// Despite the name it shares with the pile columns, this overload divides the body at `eraDepth`
// into alluvial above and diluvial below.
void CZyrDrawBase_SoilColumnDraw::DrawPile_Column(const Column& column, const ZYRDRAW_GRND_SECT& boring)
{
    DrawFrame(column);
    if (!column.HasScale())
        return;
    // A boundary above the body leaves it at the top, so the whole body is diluvial; one below is
    // held to the bottom, so the whole body is alluvial. Between a top of 60 and a bottom of 360,
    // a boundary at 160 puts the texts at 110 and 260.
    double boundary = column.top;
    if (column.Offset(boring.eraDepth) >= 0) {
        boundary = std::min(column.Y(boring.eraDepth), column.Bottom());
        DrawLine({column.x, boundary}, column.width, 0, Frame);
        DrawTextW({column.Middle(), (column.top + boundary) / 2}, m_texts.alluvialLayer, Centred);
    }
    if (boundary < column.Bottom() - kTolerance)
        DrawTextW({column.Middle(), (boundary + column.Bottom()) / 2}, m_texts.diluvialLayer, Centred);
}

void CZyrDrawBase_SoilColumnDraw::DrawBaseWL_Column(const Column& column, const ZYRDRAW_GRND_SECT& boring)
{
    DrawFrame(column);
    if (!column.HasScale() || column.Offset(boring.waterDepth) < 0)
        return;
    // The tip of the mark rests on the water level, and the whole mark is sized by the column's
    // width, so the depth scale does not change its shape.
    const T_ZYR_POINT apex{column.Middle(), column.Y(boring.waterDepth)};
    DrawLine({column.x, apex.y}, column.width, 0, Water);
    // The ripples shorten downwards, to 0.3, 0.2 and 0.1 of the width, each centred below the tip.
    for (const int ripple : {1, 2, 3}) {
        const double length = 0.1 * (4 - ripple) * column.width;
        DrawLine({apex.x - length / 2, apex.y + 0.1 * ripple * column.width}, length, 0, Water);
    }

    const double size = 0.15 * column.width;
    // y grows downwards here, so the negative heights put the triangle above the water level with
    // its tip down.
    DrawLine(apex, -size, -size, Water);
    DrawLine(apex, size, -size, Water);
    DrawLine({apex.x - size, apex.y - size}, 2 * size, 0, Water);
    DrawTextW({apex.x, apex.y - size}, Format(L"%.2f", column.Figure(boring.waterDepth)), WaterDepth);
}
