// A geologic columnar section: the soil layers as a table with a depth scale, and perhaps a chart and level markers.

#include "zyrdrawbase/members/foundation/zyrdrawbase_geodraw.h"

#include "base/zyrbaseunit.h"
#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/paint/least_spacing.h"

#include <algorithm>
#include <cmath>

using namespace zyr;

namespace {

using Option = ZYRDRAW_GEOLOGIC_COLUMNAR_OPTION;

// Layer formats take the keys from FirstLayer upward, one for each entry of the layer array, so
// layer 2 has key 103. A new fixed key has to stay below 101, or it would share a format with a
// layer.
enum DrawKey { Frame = 1, GroundSymbol = 2, Bar = 3, MarkerArrow = 4, LevelLine = 5, FirstLayer = 101 };

enum TextKey {
    Title = 1,
    LayerName = 2,
    ScaleFigure = 3,
    TopLevel = 4,
    Thickness = 5,
    BoundaryLevel = 6,
    BottomLevel = 7,
    MarkerText = 8,
    BarLength = 9,
};

enum ChartKey { ValueChart = 1 };

// The layout, in fractions of the level range.
constexpr double kLayersLeft = 0.15;
constexpr double kLayersRight = 0.25;
constexpr double kNamesLeft = 0.275;
constexpr double kTableRight = 0.5;
constexpr double kChartLeft = 0.52;
constexpr double kPlotLeft = 0.57;
constexpr double kChartRight = 0.82;
constexpr double kTitleHeight = 0.08;
// The figures end at 0.135, just left of the layer column. Their format anchors them at the right
// bottom, so each one stands on its long tick, which runs from 0.15 to 0.0375.
constexpr double kScaleFigures = 0.9 * kLayersLeft;
constexpr double kShortTick = 0.0525;
constexpr double kLongTick = 0.1125;
// Also fixes the height of the mark: Make_GroundMark divides the width by 14 and uses square cells
// when the box is flat.
constexpr double kGroundMarkWidth = 0.06;

int CanvasWidth(const Option& option)
{
    // The rectangle may be given right to left, so only the magnitude counts. It is taken as a
    // double, since the least int has no positive counterpart in int.
    return Truncate(std::abs(static_cast<double>(option.rect.Width())));
}

int PenWidth(const Option& option)
{
    // The base for the other pens: a canvas 2500 wide gives 2, and one narrower than 2000 gives 1,
    // never 0.
    return std::max(1, CanvasWidth(option) / 1000);
}

} // namespace

/// A section in the display unit.
struct zyr::geo::Table {
    /// The part of a layer within the range.
    struct Band {
        // The position in the caller's layer array, not in bands. The two differ once a layer is
        // skipped, and the format key is built from this one.
        int index;
        // Refers to the caller's layer without copying it, so the section has to outlive the
        // table.
        const ZYRDRAW_GEOLOGIC_DATA& layer;
        double top;
        double bottom;

        double Middle() const { return (top + bottom) / 2; }
    };

    // Levels are negative below ground. The constructor settles the range first and then cuts the
    // layers to it.
    Table(const Option& option, const ZYRDRAW_GEOLOGIC_COLUMNAR_SECT& section);

    /// A fraction of the level range.
    double Size(double fraction) const { return fraction * (top - bottom); }
    // The drawing's origin is the top of the range and y grows upward. With top -2, level -5 lies
    // at y -3, and the heading above the table has positive y.
    double Y(double level) const { return level - top; }
    T_ZYR_POINT At(double fraction, double level) const { return {Size(fraction), Y(level)}; }
    double Right(const Option& option) const { return Size(option.showChart ? kChartRight : kTableRight); }
    CString Number(double value) const { return Format(numberFormat, value); }
    // The blanks keep the figure off the line or tick that it is anchored to.
    CString Figure(double value) const { return L" " + Number(value) + L" "; }
    CString LevelText(double level) const { return L" GL" + Figure(level); }

    double factor; ///< data units to the display unit
    CString numberFormat;
    CString unitName;
    double top = 0;
    double bottom = 0;
    std::vector<Band> bands;
    double lastLevel = 0; ///< of the last layer that was looked at

private:
    void CutLayers(const CArray<ZYRDRAW_GEOLOGIC_DATA>& layers);
};

geo::Table::Table(const Option& option, const ZYRDRAW_GEOLOGIC_COLUMNAR_SECT& section)
    : factor(
          CZyrBaseUnit::Change_Factor({.length = option.dataUnit}, {.length = option.displayUnit}, Quantity::Length)),
      numberFormat(CZyrDrawBase_DrawFunc::GetDoubleStringFormat(std::max(option.decimals, 0))),
      unitName(CZyrBaseUnit::Get_UnitName_Length(option.displayUnit))
{
    // The two range levels may come in either order, and neither end may lie above ground. Levels
    // -10 and -2 give top -2 and bottom -10, while 3 and -10 give top 0 and bottom -10.
    if (section.useRange) {
        top = std::min(0.0, std::max(section.rangeLevel1, section.rangeLevel2)) / factor;
        bottom = std::min({0.0, section.rangeLevel1, section.rangeLevel2}) / factor;
    } else {
        // Without a range the table runs from ground level to the deepest layer, wherever that one
        // stands in the array. Levels above 0 don't move the bottom.
        for (const ZYRDRAW_GEOLOGIC_DATA& layer : section.layers)
            bottom = std::min(bottom, layer.level / factor);
    }
    // Needs factor, top and bottom, so it has to come last.
    CutLayers(section.layers);
}

// Each layer stores only its lower level, and its upper one is the bottom of the band before it.
// With top -2, bottom -10 and layers at -1, -5 and -12, the first is skipped, the second becomes
// the band -2 to -5, and the third is cut to -5 to -10.
void geo::Table::CutLayers(const CArray<ZYRDRAW_GEOLOGIC_DATA>& layers)
{
    // Stands if there are no layers, so that the label at the foot of the table then shows the
    // bottom of the range.
    lastLevel = bottom;
    double above = top;
    for (int index = 0; index < layers.GetSize(); ++index) {
        lastLevel = layers[index].level / factor;
        // Skips a layer that ends above the range, has no thickness or is out of order. Written as
        // a negation, the test also rejects a level that is not a number.
        if (!(lastLevel < above))
            continue;
        // The cut assigns bottom itself, so later comparisons of a band's bottom with the table's
        // bottom are exact and need no tolerance.
        lastLevel = std::max(lastLevel, bottom);
        bands.push_back({index, layers[index], above, lastLevel});
        // The range is full, and whatever follows lies below it.
        if (lastLevel <= bottom)
            return;
        above = lastLevel;
    }
}

void CZyrDrawBase_GeoDraw::DrawGeologicColumnarSect(CDC* dc, const Option& option,
                                                    const ZYRDRAW_GEOLOGIC_COLUMNAR_SECT& section)
{
    // The order matters: BeginDrawing clears the old draw data and sets the formats, the next call
    // collects the new units, and FitAndDraw can only fit what has been collected.
    BeginDrawing(dc, option, section.layers);
    DrawTable({option, section}, option);
    FitAndDraw(option);
}

void CZyrDrawBase_GeoDraw::DrawGeologicColumnarSect(CDC* dc, const Option& option,
                                                    const ZYRDRAW_GEOLOGIC_COLUMNAR_SECT_TERV& section)
{
    BeginDrawing(dc, option, section.layers);
    Make_GeologicColumnarSect_Terv(option, section);
    FitAndDraw(option);
}

void CZyrDrawBase_GeoDraw::EraseBkgnd(CDC* dc, const CRect& rect, bool yUp)
{
    SetCDC(dc);
    // Without a device context nothing is filled, but SetCDC has still been told of the null.
    if (dc)
        FillBackground(*dc, rect, kWhite, yUp);
}

void CZyrDrawBase_GeoDraw::BeginDrawing(CDC* dc, const Option& option, const CArray<ZYRDRAW_GEOLOGIC_DATA>& layers)
{
    SetCDC(dc);
    m_painter.SetIsEMF(option.metafile == 1);
    m_painter.SetIsRectTrPolyDraw(true);
    // Without this, a second drawing with the same object would be added to the units of the
    // first.
    RemoveDrawData();
    Set_EntityFormat(option, layers);
}

void CZyrDrawBase_GeoDraw::FitAndDraw(const Option& option)
{
    // The paper format is worked out from the collected units, so it comes before their conversion
    // and after the last AddDrawUnit.
    Auto_PaperFormat(option.rect, Margins::All(0.1));
    ConvertDrawData();
    Draw();
}

void CZyrDrawBase_GeoDraw::Set_EntityFormat(const Option& option, const CArray<ZYRDRAW_GEOLOGIC_DATA>& layers)
{
    SetDrawFormats(option, layers);
    SetTextFormats(option);
    SetChartFormat(option);
}

void CZyrDrawBase_GeoDraw::SetDrawFormats(const Option& option, const CArray<ZYRDRAW_GEOLOGIC_DATA>& layers)
{
    const int pen = PenWidth(option);
    // Integer division, then held between 3 and 5. A canvas 1500 wide has pen 1, and 1500 / 150 /
    // 2 gives 5, so arrows are 10 long and 5 wide.
    const double arrow = std::clamp(CanvasWidth(option) / 150 / (2 * pen), 3, 5);
    m_drawFormats[Frame] = {.lineWidth = pen};
    // Stays finer than the frame's pen: 0 beside a pen of 1, and 1 beside anything wider. The
    // strokes lie close together and would run into each other if they were thicker.
    m_drawFormats[GroundSymbol] = {.extPenStyle = FlatEnds, .lineWidth = pen < 2 ? 0 : 1};
    // Flat ends, because at three times the frame's pen a rounded end would reach visibly past the
    // bar's level.
    m_drawFormats[Bar] = {.extPenStyle = FlatEnds, .lineWidth = 3 * pen};
    m_drawFormats[MarkerArrow] = {
        .lineWidth = 2 * pen, .arrowLength = 2 * arrow, .arrowWidth = arrow, .arrowEnd = EndMark::None};
    m_drawFormats[LevelLine] = {.lineWidth = pen};

    for (int index = 0; index < layers.GetSize(); ++index) {
        // Every layer gets a format, even one that CutLayers will skip, so that DrawLayers can
        // find it by the layer's own index.
        m_drawFormats[FirstLayer + index] = {.fillColor = layers[index].fillColour,
                                             .isFill = option.fillLayers,
                                             .isHatch = option.hatchLayers,
                                             .lineWidth = pen,
                                             .hatchWidth = std::max(pen / 2, 1),
                                             .hatchSize = std::max(CanvasWidth(option) / 100, 5),
                                             .arrowLength = 2 * arrow,
                                             .arrowWidth = arrow,
                                             .arrowEnd = EndMark::None,
                                             .hatchType = layers[index].hatchType};
    }
}

void CZyrDrawBase_GeoDraw::SetTextFormats(const Option& option)
{
    // The heights are factors of option.textHeight, and the anchor tells which point of the text
    // is put at the given position. The drawing methods rely on these anchors when they choose
    // positions.
    const struct {
        TextKey key;
        double height;
        TextAnchor anchor;
    } rows[] = {
        {Title, 1.0, TextAnchor::CentreMiddle},      {LayerName, 0.9, TextAnchor::LeftMiddle},
        {ScaleFigure, 0.8, TextAnchor::RightBottom}, {TopLevel, 0.8, TextAnchor::RightTop},
        {Thickness, 0.8, TextAnchor::CentreMiddle},  {BoundaryLevel, 0.8, TextAnchor::RightMiddle},
        {BottomLevel, 0.8, TextAnchor::LeftTop},     {MarkerText, 0.8, TextAnchor::LeftMiddle},
        {BarLength, 0.8, TextAnchor::LeftBottom},
    };
    for (const auto& [key, height, anchor] : rows) {
        // Only the thickness is opaque, as it stands on the layer's fill and hatching and would be
        // hard to read through them. Heights are cut to whole units: with a text height of 12, the
        // factor 0.9 gives 10 and 0.8 gives 9.
        m_textFormats[key] = {.isOpaque = key == Thickness,
                              .height = Truncate(height * option.textHeight),
                              .fontName = FontOfNation(option.languageCode),
                              .position = anchor};
    }
}

void CZyrDrawBase_GeoDraw::SetChartFormat(const Option& option)
{
    T_ZYR_CHART_FORMAT& format = m_chartFormats[ValueChart];
    // Init comes first so that the widths and heights set below are the ones that last.
    format.Init(option.languageCode);
    format.plotBox.width = format.axisX.axisWidth = format.axisY.axisWidth = PenWidth(option);
    format.axisX.titleHeight = format.axisY.titleHeight = Truncate(0.8 * option.textHeight);
}

// Adds the table to the draw data and reports its extent, without clearing, fitting or drawing, so
// the formats must have been set before. The first five results are drawing coordinates, the last
// two are levels. For a range of -2 to -10 without a chart, right is 4, top 0.64 and bottom -8,
// while topLevel is -2 and bottomLevel -10.
void CZyrDrawBase_GeoDraw::Make_GeologicColumnarSect(const Option& option,
                                                     const ZYRDRAW_GEOLOGIC_COLUMNAR_SECT& section, double& right,
                                                     double& left, double& top, double& bottom, double& ground,
                                                     double& topLevel, double& bottomLevel)
{
    const Table table(option, section);
    DrawTable(table, option);
    right = table.Right(option);
    left = ground = 0;
    top = table.Size(kTitleHeight);
    bottom = table.Y(table.bottom);
    topLevel = table.top;
    bottomLevel = table.bottom;
}

void CZyrDrawBase_GeoDraw::DrawTable(const Table& table, const Option& option)
{
    // The scale begins at the first whole depth below the top, so the top level gets its figure
    // here.
    AddText(TopLevel, table.Figure(table.top), table.At(kScaleFigures, table.top));
    DrawDepthScale(table, option);
    DrawLayers(table, option);
    AddText(BottomLevel, table.LevelText(table.lastLevel), table.At(kLayersRight, table.bottom));
    DrawFrame(table, option);
    if (option.showChart)
        DrawChart(table, option);
}

// Puts ticks at whole depths and figures at some of them. The step starts at 1, or at 10 for more
// than 99 depths, and grows tenfold until the ticks fit the canvas.
void CZyrDrawBase_GeoDraw::DrawDepthScale(const Table& table, const Option& option)
{
    constexpr int kMostFineTicks = 99;
    constexpr int kMostCoarseFigures = 20;
    // The table is fitted into the canvas, whose height holds no more ticks than this apart. A canvas without a height
    // tells nothing of it, and allows the longest row.
    const double height = std::abs(static_cast<double>(option.rect.Height()));
    // At least one tick is allowed. With a limit near 0, the loop below would raise the step
    // without a useful end.
    const double mostTicks =
        height > 0 ? std::max(height / zyr::kLeastVisibleSpacing, 1.0) : static_cast<double>(LongestRow(option.rect));
    // A whole depth may come out of the change of units a rounding error short.
    const int start = Truncate(kTolerance - table.top);
    // The number of whole depths below start: with start 2 and bottom -10.2 it is 8. A range
    // without a whole depth gives 0 and so no ticks.
    const int span = Truncate(kTolerance - table.bottom) - start;
    long long step = span > kMostFineTicks ? 10 : 1;
    while (span / static_cast<double>(step) > mostTicks)
        step *= 10;
    // Rounded up, yet the last tick stays in the range: (count - 1) * step is less than span. A
    // span of 250 with step 10 gives 25 ticks, the last one 241 below start.
    const int count = Truncate(std::ceil(span / static_cast<double>(step)));
    // Used for coarse steps only. 60 ticks give 3, so every third has a figure, and 25 ticks give
    // 2.
    const int ticksPerFigure = std::max(2, count / kMostCoarseFigures);

    T_ZYR_TEXT_R_GROUP figures;
    T_ZYR_LINE_R_GROUP ticks;
    for (int i = 0; i < count; ++i) {
        const long long depth = start + 1 + i * step;
        // With step 1 the figures go to even depths, whatever depth the range starts at. With a
        // coarser step the ticks are counted instead.
        const bool hasFigure = step == 1 ? depth % 2 == 0 : (i + 1) % ticksPerFigure == 0;
        const double y = -static_cast<double>(depth);
        ticks.Add({table.At(kLayersLeft, y), table.At(kLayersLeft - (hasFigure ? kLongTick : kShortTick), y)});
        if (hasFigure)
            figures.Add({table.Figure(y), table.At(kScaleFigures, y)});
    }
    AddDrawUnit(ScaleFigure, std::move(figures));
    AddDrawUnit(Frame, std::move(ticks));
}

void CZyrDrawBase_GeoDraw::DrawLayers(const Table& table, const Option& option)
{
    T_ZYR_TEXT_R_GROUP names;
    T_ZYR_TEXT_R_GROUP thicknesses;
    T_ZYR_TEXT_R_GROUP levels;
    T_ZYR_LINE_R_GROUP ticks;
    for (const Table::Band& band : table.bands) {
        const ZYRDRAW_GEOLOGIC_DATA& layer = band.layer;
        // The same key as in SetDrawFormats, built from the layer's index and not from the band's
        // place in the list.
        AddRect(FirstLayer + band.index, table.At(kLayersLeft, band.top), table.At(kLayersRight, band.bottom));
        // The thickness of the visible part: a layer from 0 to -5 in a range that starts at -2
        // shows 3.
        thicknesses.Add(
            {table.Figure(band.top - band.bottom), table.At((kLayersLeft + kLayersRight) / 2, band.Middle())});
        names.Add({option.showDescription ? Format(L"%s\n%s", layer.name, layer.description) : layer.name,
                   table.At(kNamesLeft, band.Middle())});
        // Only boundaries inside the table get a tick and a level here. The one at the foot is
        // labelled by DrawTable.
        if (band.bottom > table.bottom) {
            const T_ZYR_POINT tickEnd = table.At(kTableRight - kShortTick, band.bottom);
            ticks.Add({table.At(kTableRight, band.bottom), tickEnd});
            levels.Add({table.LevelText(band.bottom), tickEnd});
        }
    }
    AddDrawUnit(LayerName, std::move(names));
    AddDrawUnit(Thickness, std::move(thicknesses));
    AddDrawUnit(BoundaryLevel, std::move(levels));
    AddDrawUnit(Frame, std::move(ticks));
}

void CZyrDrawBase_GeoDraw::DrawFrame(const Table& table, const Option& option)
{
    const double top = table.Size(kTitleHeight);
    // A line from the top of the heading to the foot of the table, so one stroke parts both the
    // titles and the columns.
    const auto columnLine = [&](double x) { return T_ZYR_LINE_R{{table.Size(x), top}, table.At(x, table.bottom)}; };
    AddRect(Frame, {0, top}, table.At(kTableRight, table.bottom));
    AddDrawUnit(Frame, T_ZYR_LINE_R_GROUP{
                           {{0, 0}, {table.Size(kTableRight), 0}}, columnLine(kLayersLeft), columnLine(kLayersRight)});
    // Centres the mark in the name column: it starts at (0.25 + 0.5 - 0.06) / 2 = 0.345 and ends
    // at 0.405, around the middle at 0.375.
    DrawGroundMark(table, {table.Size((kLayersRight + kTableRight - kGroundMarkWidth) / 2), 0});

    // The format must take two strings, the title and then the unit. The text is centred between
    // the two fractions and at half the height of the heading.
    const auto title = [&](const wchar_t* format, const CString& text, double left, double right) {
        return T_ZYR_TEXT_R{Format(format, text, table.unitName), {table.Size((left + right) / 2), top / 2}};
    };
    AddDrawUnit(Title, T_ZYR_TEXT_R_GROUP{title(L"%s\nGL-%s", option.depthTitle, 0, kLayersLeft),
                                          title(L"%s\n(%s)", option.thicknessTitle, kLayersLeft, kLayersRight),
                                          title(L"%s\n(%s)", option.layerTitle, kLayersRight, kTableRight)});
}

void CZyrDrawBase_GeoDraw::DrawChart(const Table& table, const Option& option)
{
    T_ZYR_CHART_DATA_R values{.format = {.markSize = std::max(option.textHeight / 4, 3)}};
    T_ZYR_LINE_R_GROUP boundaries;
    for (const Table::Band& band : table.bands) {
        // A point carries the level itself, not table.Y of it, because the chart's y axis counts
        // levels. The boundary lines are outside the chart's axes and use table coordinates.
        values.points.Add({band.layer.chartValue, band.Middle()});
        if (band.bottom > table.bottom)
            boundaries.Add({table.At(kChartLeft, band.bottom), table.At(kChartRight, band.bottom)});
    }

    T_ZYR_CHART_R chart{.plotArea = {table.At(kPlotLeft, table.top), table.At(kChartRight, table.bottom)},
                        .series = {values}};
    chart.info.axisX = {.minorGrid = true,
                        .labelPos = AxisLabels::TopOrRight,
                        .autoMin = false,
                        .autoStep = false,
                        .step = 10,
                        .autoMinorStep = false,
                        .minorStep = 5};
    // The axis is fixed to the table's range, and the plot area spans the same height as the
    // layers, so each point lies beside the middle of its layer. The depth scale at the left
    // serves both, so this axis has no labels.
    chart.info.axisY = {.minorGrid = true,
                        .majorTick = AxisTicks::Outside,
                        .minorTick = AxisTicks::Outside,
                        .labelPos = AxisLabels::None,
                        .autoMax = false,
                        .max = table.top,
                        .autoMin = false,
                        .min = table.bottom,
                        .autoStep = false,
                        .step = 2 * table.factor,
                        .autoMinorStep = false,
                        .minorStep = table.factor,
                        .tickOrigin = TickOrigin::MultiplesOfStep};
    AddDrawUnit(ValueChart, T_ZYR_CHART_R_GROUP{chart});
    AddDrawUnit(Frame, std::move(boundaries));

    AddRect(Frame, {table.Size(kChartLeft), table.Size(kTitleHeight)}, table.At(kChartRight, table.bottom));
    AddLine(Frame, table.At(kChartLeft, table.top), table.At(kChartRight, table.top));
    // Set at 0.06, above the middle of the heading at 0.04, which leaves room beneath for the x
    // axis labels at the top of the plot.
    AddText(Title, option.chartTitle, {table.Size((kChartLeft + kChartRight) / 2), table.Size(0.06)});
}

void CZyrDrawBase_GeoDraw::Make_GeologicColumnarSect_Terv(const Option& option,
                                                          const ZYRDRAW_GEOLOGIC_COLUMNAR_SECT_TERV& section)
{
    const Table table(option, section);
    DrawTable(table, option);

    const T_ZYR_POINT groundStart{table.Right(option), 0};
    // The bar stands to the right of the table, or of the chart if there is one. A range of 10
    // without a chart puts the table's edge at 5 and the bar at 6.2.
    const T_ZYR_POINT barTop{groundStart.x + table.Size(0.12), 0};
    const double barLevel = section.barLevel / table.factor;
    // Not cut to the range, so a bar may end below the table.
    const T_ZYR_POINT barEnd{barTop.x, table.Y(barLevel)};
    AddLine(LevelLine, groundStart, barTop);
    DrawGroundMark(table, groundStart);
    AddLine(Bar, barTop, barEnd);
    AddText(BarLength, Format(L"  L=%s (%s)", table.Number(std::abs(barLevel)), table.unitName), barEnd);
    DrawMarkers(table, section.markers, barTop.x);
}

void CZyrDrawBase_GeoDraw::DrawMarkers(const Table& table, const CArray<ZYRDRAW_GEOLOGIC_LEVEL_MARK>& markers,
                                       double barX)
{
    T_ZYR_TEXT_R_GROUP texts;
    T_ZYR_LINE_R_GROUP lines;
    T_ZYR_ARROWLINE_R_GROUP arrows;
    // A ground marker is a level line with the symbol starting at its middle, and an arrow marker
    // a short arrow line. In both, the text starts where the line ends. A marker of another kind
    // is left out.
    for (const ZYRDRAW_GEOLOGIC_LEVEL_MARK& marker : markers) {
        const double level = marker.level / table.factor;
        const auto fromBar = [&](double fraction) { return T_ZYR_POINT{barX + table.Size(fraction), table.Y(level)}; };
        if (marker.markKind == GeologicMarker::GroundSymbol) {
            lines.Add({fromBar(0), fromBar(0.25)});
            DrawGroundMark(table, fromBar(0.125));
            texts.Add({Format(L" GL %s", table.Number(level)), fromBar(0.25)});
        } else if (marker.markKind == GeologicMarker::Arrow) {
            arrows.Add({fromBar(0), fromBar(0.075)});
            texts.Add({Format(L" GL %s (%s)", table.Number(level), marker.name), fromBar(0.075)});
        }
    }
    // Kinds that did not occur add no unit.
    if (!texts.items.IsEmpty())
        AddDrawUnit(MarkerText, std::move(texts));
    if (!lines.items.IsEmpty())
        AddDrawUnit(LevelLine, std::move(lines));
    if (!arrows.items.IsEmpty())
        AddDrawUnit(MarkerArrow, std::move(arrows));
}

void CZyrDrawBase_GeoDraw::DrawGroundMark(const Table& table, const T_ZYR_POINT& start)
{
    T_ZYR_LINE_R_GROUP strokes;
    // The box is a line without height, so Make_GroundMark draws square cells downward from it.
    Make_GroundMark({start, {start.x + table.Size(kGroundMarkWidth), start.y}}, strokes.items);
    AddDrawUnit(GroundSymbol, std::move(strokes));
}

// Replaces the contents of strokes with 12 lines. The corners of the box may come in any order, as
// the grid is laid from its upper left one.
void CZyrDrawBase_GeoDraw::Make_GroundMark(T_ZYR_LINE_R box, CArray<T_ZYR_LINE_R>& strokes)
{
    // The strokes run between the points of a grid of 14 by 3 cells.
    const double height = std::abs(box.p2.y - box.p1.y);
    const double cellWidth = std::abs(box.p2.x - box.p1.x) / 14;
    // A box without height would flatten all strokes into one line, so its cells become squares.
    const double cellHeight = height < CZyrMathFunc::Get_NormalZero() ? cellWidth : height / 3;
    const T_ZYR_POINT topLeft{std::min(box.p1.x, box.p2.x), std::max(box.p1.y, box.p2.y)};
    const auto at = [&](int column, int row) { return topLeft + T_ZYR_POINT{column * cellWidth, -row * cellHeight}; };

    strokes.RemoveAll();
    // Six long strokes, each falling three rows while going three columns to the left: the first
    // from column 3 to 0, the last from 13 to 10.
    for (int column = 0; column <= 10; column += 2)
        strokes.Add({at(column + 3, 0), at(column, 3)});
    // Two stacks of one-cell strokes that slant the other way, in the gaps after columns 5 to 8
    // and 11 to 14. The last reaches column 14, the right edge of the grid.
    for (int row = 2; row >= 0; --row) {
        for (const int column : {7 - row, 13 - row})
            strokes.Add({at(column, row), at(column + 1, row + 1)});
    }
}

void CZyrDrawBase_GeoDraw::AddLine(int key, const T_ZYR_POINT& from, const T_ZYR_POINT& to)
{
    AddDrawUnit(key, T_ZYR_LINE_R_GROUP{T_ZYR_LINE_R{from, to}});
}

void CZyrDrawBase_GeoDraw::AddRect(int key, const T_ZYR_POINT& corner, const T_ZYR_POINT& opposite)
{
    AddDrawUnit(key, T_ZYR_RECT_R_GROUP{T_ZYR_LINE_R{corner, opposite}});
}

void CZyrDrawBase_GeoDraw::AddText(int key, const CString& text, const T_ZYR_POINT& position)
{
    AddDrawUnit(key, T_ZYR_TEXT_R_GROUP{T_ZYR_TEXT_R{text, position}});
}
