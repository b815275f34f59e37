// Paints a chart that has been laid out.

#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include <algorithm>

namespace {

using zyr::TextAnchor;

// Paints one chart from geometry that is already in device units, strictly from back to front,
// because whatever is drawn later covers what lies below it. Draw_Chart builds a short-lived
// painter for each chart, and its Draw method runs the steps: plot box, grids, frame, axes,
// series, legend, point labels. Geometry and visibility switches come from the chart, pens and
// colours from the format; a series brings a format of its own. Nothing here writes to the chart,
// so it can be painted again.
constexpr int kUpright = 900; // tenths of a degree

// An angle beyond upright is cut back, so 1200 becomes 900. The anchor and the escapement both
// take the angle from here and therefore agree.
int LabelAngle(const T_ZYR_CHART_AXIS_FORMAT& format)
{
    return std::clamp(format.labelAngle, -kUpright, kUpright);
}

/// Whether the labels of an axis stand at the top or right of the plot, as seen on the page.
bool HasLabelsOnFarSide(const T_ZYR_CHART_INFO_AXIS& axis, const T_ZYR_CHART_INFO_AXIS& other)
{
    // Reversing the other axis swaps its minimum and maximum edges, and with them the side of the
    // labels; two swaps cancel out.
    return (axis.labelPos == zyr::AxisLabels::TopOrRight) != other.reversed;
}

/// Labels that run along their axis are centred; others are held by the end that faces the plot.
TextAnchor AnchorOfXLabels(const T_ZYR_CHART_INFO& info, int angle)
{
    if (angle == 0)
        return TextAnchor::CentreMiddle;
    // Below the plot a positive angle compares false == true and gives RightMiddle, so the end of
    // the text is held; above the plot the same angle holds its start.
    return HasLabelsOnFarSide(info.axisX, info.axisY) == (angle > 0) ? TextAnchor::LeftMiddle : TextAnchor::RightMiddle;
}

// The sign of the angle does not matter here: within 90 degrees either way the start of a text
// never passes to the right of its end.
TextAnchor AnchorOfYLabels(const T_ZYR_CHART_INFO& info, int angle)
{
    // The exact comparison also catches steeper settings, since the angle has been clamped to this
    // value.
    if (std::abs(angle) == kUpright)
        return TextAnchor::CentreMiddle;
    return HasLabelsOnFarSide(info.axisY, info.axisX) ? TextAnchor::LeftMiddle : TextAnchor::RightMiddle;
}

T_ZYR_TEXT_FORMAT TextFormatOf(const T_ZYR_CHART_BOX_FORMAT& box, TextAnchor anchor)
{
    return {.color = box.textColor, .height = box.textHeight, .fontName = box.font, .position = anchor};
}

class ChartPainter {
public:
    // The format and the chart are kept by reference and must outlive the painter.
    ChartPainter(const CZyrDrawBase_DrawFunc& painter, CDC* dc, const T_ZYR_CHART_FORMAT& format,
                 const T_ZYR_CHART& chart)
        : m_painter(painter), m_dc(dc), m_format(format), m_chart(chart), m_info(chart.info)
    {
        m_painter.SetIsRectTrPolyDraw(true);
    }

    void Draw() const
    {
        // The fill has to come first, as it would hide anything painted before it.
        DrawBox(m_format.plotBox, m_chart.plot.lines, m_format.plotBox.fill);
        DrawTexts(TextFormatOf(m_format.plotBox, TextAnchor::CentreMiddle), m_chart.plot.texts);
        DrawGrids();
        DrawBox(m_format.plotBox, m_chart.plot.lines, false); // the outermost grid lines have covered the frame
        // The last argument is the angle of the title: level for the X axis, upright for the Y
        // axis.
        DrawAxis(m_info.axisX, m_format.axisX, m_chart.axisX, AnchorOfXLabels(m_info, LabelAngle(m_format.axisX)), 0);
        DrawAxis(m_info.axisY, m_format.axisY, m_chart.axisY, AnchorOfYLabels(m_info, LabelAngle(m_format.axisY)),
                 kUpright);
        if (HasLineSeries()) {
            for (const T_ZYR_CHART_DATA& series : m_chart.series)
                DrawSeries(series);
        }
        // Coming after the series, a filled legend box hides the curves beneath it.
        if (m_info.showLegend)
            DrawLegend();
        // Unlike the curves, these labels do not depend on the chart kind; a series without points
        // is skipped inside.
        for (const T_ZYR_CHART_DATA& series : m_chart.series)
            DrawPointLabel(series);
    }

private:
    bool HasLineSeries() const { return m_info.kind == zyr::ChartKind::Lines; }

    // The fill is an argument of its own because the plot frame is drawn a second time without it.
    void DrawBox(const T_ZYR_CHART_BOX_FORMAT& format, std::span<const T_ZYR_LINE> corners, bool isFill) const
    {
        const T_ZYR_DRAW_FORMAT look{.lineColor = format.lineColor,
                                     .fillColor = format.fillColor,
                                     .isFill = isFill,
                                     .isLine = format.drawBox,
                                     .lineStyle = format.penStyle,
                                     .lineWidth = format.width};
        m_painter.Draw_Rect(m_dc, look, corners);
    }

    // Every text of the chart passes through here, so with the Unicode switch off the chart is
    // painted without texts.
    void DrawTexts(const T_ZYR_TEXT_FORMAT& format, std::span<const T_ZYR_TEXT> texts) const
    {
        if (m_painter.GetUnicodeType() && !texts.empty())
            m_painter.Draw_Text(m_dc, format, texts);
    }

    // Major lines follow the minor lines of both axes, so they stay on top where the two coincide
    // or cross.
    void DrawGrids() const
    {
        DrawMinorGrid(m_info.axisX, m_format.axisX, m_chart.axisX);
        DrawMinorGrid(m_info.axisY, m_format.axisY, m_chart.axisY);
        DrawMajorGrid(m_info.axisX, m_format.axisX, m_chart.axisX);
        DrawMajorGrid(m_info.axisY, m_format.axisY, m_chart.axisY);
    }

    void DrawMinorGrid(const T_ZYR_CHART_INFO_AXIS& info, const T_ZYR_CHART_AXIS_FORMAT& format,
                       const T_ZYR_CHART_AXIS& axis) const
    {
        // The layout builds grid lines for a hidden axis too; its visibility is tested only when
        // painting.
        if (info.visible && info.minorGrid)
            m_painter.Draw_Line(m_dc, format.minorGridPenStyle, format.minorGridColor, format.minorGridWidth,
                                axis.minorGridLines);
    }

    void DrawMajorGrid(const T_ZYR_CHART_INFO_AXIS& info, const T_ZYR_CHART_AXIS_FORMAT& format,
                       const T_ZYR_CHART_AXIS& axis) const
    {
        if (info.visible && info.majorGrid)
            m_painter.Draw_Line(m_dc, format.majorGridPenStyle, format.majorGridColor, format.majorGridWidth,
                                axis.majorGridLines);
    }

    void DrawAxis(const T_ZYR_CHART_INFO_AXIS& info, const T_ZYR_CHART_AXIS_FORMAT& format,
                  const T_ZYR_CHART_AXIS& axis, TextAnchor labelAnchor, int titleAngle) const
    {
        if (!info.visible)
            return;
        // These lines hold the axis line together with its major and minor ticks, so all of them
        // share one pen.
        m_painter.Draw_Line(m_dc, format.axisPenStyle, format.axisColor, format.axisWidth, axis.lines);
        DrawTexts({.color = format.labelColor,
                   .height = format.labelHeight,
                   .fontName = format.labelFont,
                   .position = labelAnchor,
                   .escapement = LabelAngle(format)},
                  axis.labels);
        if (info.showTitle) {
            DrawTexts({.color = format.titleColor,
                       .height = format.titleHeight,
                       .fontName = format.titleFont,
                       .position = TextAnchor::CentreMiddle,
                       .escapement = titleAngle},
                      {&axis.title, 1});
        }
    }

    // Marks come after the line and cover its joints. Their size is an argument because the legend
    // limits it.
    void DrawLinesAndMarks(const T_ZYR_CHART_DATA_FORMAT& format, std::span<const T_ZYR_LINE> lines,
                           std::span<const CPoint> marks, int markSize) const
    {
        if (format.drawLine)
            m_painter.Draw_Line(m_dc, format.penStyle, format.lineColor, format.lineWidth, lines, zyr::RoundEnds);
        if (format.drawMark)
            m_painter.Draw_Point(m_dc, format.markColor, markSize, marks, format.markType, format.fillMark,
                                 format.markFillColor);
    }

    void DrawSeries(const T_ZYR_CHART_DATA& series) const
    {
        const int markSize = series.format.markSize;
        // Cutting needs the plot rectangle; without one the series is drawn whole.
        if (!m_info.clipSeries || m_chart.plot.lines.IsEmpty()) {
            DrawLinesAndMarks(series.format, series.lines, series.points, markSize);
            return;
        }
        // The cut geometry lives only for this call, and the chart keeps its full series.
        CArray<CPoint> points;
        CArray<T_ZYR_LINE> lines;
        CZyrDrawBase_DrawFunc::Cutting_OutRect(m_chart.plot.lines[0], markSize, series.points, series.lines, points,
                                               lines);
        DrawLinesAndMarks(series.format, lines, points, markSize);
    }

    void DrawLegend() const
    {
        const T_ZYR_CHART_BOX_FORMAT& box = m_format.legendBox;
        DrawBox(box, m_chart.legend.lines, box.fill);
        // The texts are anchored at their left end, because the layout places them just right of
        // the samples.
        DrawTexts(TextFormatOf(box, TextAnchor::LeftMiddle), m_chart.legend.texts);
        if (!HasLineSeries())
            return;
        // A mark is limited to the text height, which is also the distance between rows: size 40
        // with text height 25 is drawn as 25.
        for (const T_ZYR_CHART_DATA& series : m_chart.series) {
            // A series without points has no sample; its zeroed one would leave a mark at the device origin.
            if (series.format.labelKind == zyr::SeriesLabel::InLegend && !series.points.IsEmpty())
                DrawLinesAndMarks(series.format, {&series.legendLine, 1}, {&series.legendMark, 1},
                                  std::min(series.format.markSize, box.textHeight));
        }
    }

    // The position comes from the full list of points, not from the one cut to the plot. The test
    // for an empty list must precede the access to its first or last point.
    void DrawPointLabel(const T_ZYR_CHART_DATA& series) const
    {
        const bool atFirst = series.format.labelKind == zyr::SeriesLabel::AtFirstPoint;
        const bool atLast = series.format.labelKind == zyr::SeriesLabel::AtLastPoint;
        if (series.points.IsEmpty() || !(atFirst || atLast))
            return;
        const T_ZYR_TEXT label{series.format.label, atFirst ? series.points[0] : series.points.GetLast()};
        DrawTexts(TextFormatOf(m_format.legendBox, series.format.labelAnchor), {&label, 1});
    }

    CZyrDrawBase_DrawFunc m_painter; // a copy, so that the caller's switches stay as they are
    CDC* m_dc;
    const T_ZYR_CHART_FORMAT& m_format;
    const T_ZYR_CHART& m_chart;
    const T_ZYR_CHART_INFO& m_info;
};

} // namespace

void CZyrDrawBase_DrawFunc::Draw_Chart(CDC* dc, const T_ZYR_CHART_FORMAT& format, const T_ZYR_CHART& chart) const
{
    ChartPainter(*this, dc, format, chart).Draw();
}

// Charts are painted in the given order, so a later one covers an earlier one where they overlap.
void CZyrDrawBase_DrawFunc::Draw_Chart(CDC* dc, const T_ZYR_CHART_FORMAT& format,
                                       std::span<const T_ZYR_CHART> charts) const
{
    for (const T_ZYR_CHART& chart : charts)
        Draw_Chart(dc, format, chart);
}
