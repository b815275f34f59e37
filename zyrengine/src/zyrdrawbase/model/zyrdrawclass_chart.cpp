// The unit of charts.

#include "zyrdrawbase/model/entities.h"

#include <algorithm>

namespace {

// Only the first frame has a real counterpart.
bool SnapToFrames(const CArray<T_ZYR_LINE>& frames, const T_ZYR_LINE_R* realFrame, CPoint point, CPoint& snapPoint,
                  T_ZYR_POINT& snapPointR)
{
    for (int i = 0; i < frames.GetSize(); ++i) {
        // The later frames get an empty real frame together with a false flag, so the two must be
        // passed as a pair.
        const bool withReal = realFrame && i == 0;
        if (CZyrDrawClass_Base::IsSnapCheck_Rect(frames[i], withReal ? *realFrame : T_ZYR_LINE_R{}, withReal, point,
                                                 snapPoint, snapPointR))
            return true;
    }
    return false;
}

// The first text in range wins, not the closest one. Texts have no real counterpart here, so the
// caller's real snap point is left as it was.
bool SnapToTexts(const CArray<T_ZYR_TEXT>& texts, CPoint point, CPoint& snapPoint)
{
    for (const T_ZYR_TEXT& text : texts) {
        if (CZyrDrawClass_Base::IsInSnapArea(text.position, point)) {
            snapPoint = text.position;
            return true;
        }
    }
    return false;
}

} // namespace

void CZyrDrawClass_Chart::Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const
{
    const Format& style = FormatOf(format);
    // The encoding is a setting of the painter, not an argument of the call, so it has to be set
    // before the chart is drawn.
    painter->SetUnicodeType(m_bUnicodeType);
    painter->Draw_Chart(dc, style, m_paper.items);
    // Sets the painter to true whatever it held before, so the chart's own setting does not carry
    // over to the next unit drawn with it.
    painter->SetUnicodeType(true);
}

// The plot frames can always be hit; title, legend and axes only while they are shown, so a hidden
// part cannot be picked. The inside flag matters for the plot and legend frames alone.
bool CZyrDrawClass_Chart::IsHit(const T_ZYR_CHART& chart, CPoint point, bool inside, int tolerance) const
{
    const T_ZYR_CHART_INFO& info = chart.info;
    return IsOnFrame(chart.plot.lines, point, inside, tolerance) ||
           (info.showTitle && IsOnText(chart.plot.texts, point, tolerance)) ||
           (info.showLegend && IsOnFrame(chart.legend.lines, point, inside, tolerance)) ||
           (info.axisX.visible && IsOnAxis(chart.axisX, point, tolerance)) ||
           (info.axisY.visible && IsOnAxis(chart.axisY, point, tolerance));
}

bool CZyrDrawClass_Chart::IsOnFrame(const CArray<T_ZYR_LINE>& frames, CPoint point, bool inside, int tolerance) const
{
    return std::ranges::any_of(frames,
                               [&](const T_ZYR_LINE& frame) { return IsPointOfRect(frame, point, inside, tolerance); });
}

// A text is picked around its position, so the length of the string has no influence.
bool CZyrDrawClass_Chart::IsOnText(const CArray<T_ZYR_TEXT>& texts, CPoint point, int tolerance) const
{
    return std::ranges::any_of(texts,
                               [&](const T_ZYR_TEXT& text) { return IsInPickSquare(text.position, point, tolerance); });
}

// One axis is hit through any of its lines or any of its labels.
bool CZyrDrawClass_Chart::IsOnAxis(const T_ZYR_CHART_AXIS& axis, CPoint point, int tolerance) const
{
    const auto isOnLine = [&](const T_ZYR_LINE& line) {
        return IsPointOfLine({line.x1, line.y1}, {line.x2, line.y2}, point, tolerance, true);
    };
    return std::ranges::any_of(axis.lines, isOnLine) || IsOnText(axis.labels, point, tolerance);
}

// The first match wins, in the order plot frames, title, legend. Axes offer no snap points.
// Without a real chart the frames still snap on paper, and a title hit sets only the paper point.
bool CZyrDrawClass_Chart::SnapTo(const T_ZYR_CHART& chart, const T_ZYR_CHART_R* real, CPoint point, CPoint& snapPoint,
                                 T_ZYR_POINT& snapPointR) const
{
    return SnapToFrames(chart.plot.lines, real ? &real->plotArea : nullptr, point, snapPoint, snapPointR) ||
           (chart.info.showTitle && SnapToTexts(chart.plot.texts, point, snapPoint)) ||
           (chart.info.showLegend &&
            SnapToFrames(chart.legend.lines, real ? &real->legendArea : nullptr, point, snapPoint, snapPointR));
}
