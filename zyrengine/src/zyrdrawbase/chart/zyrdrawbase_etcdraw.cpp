// The host's own line charts, and the M-φ and P-Δ charts through four key points.

#include "zyrdrawbase/chart/zyrdrawbase_etcdraw.h"

#include "language/zyrmsgfunction.h"
#include "language/zyrmsginfo.h"
#include "zyrdrawbase/chart/response_chart.h"
#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/model/entity.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::response;

namespace {

// The series is cut into its directions by this count, so it has to match the number of points
// KeyPointChart adds for each of them.
constexpr int kKeyPoints = std::tuple_size_v<KeyValues>;

/// A chart with one series, from the negative ultimate point or from the origin to the positive ultimate point.
/// `convert(abscissa, ordinate)` gives a point in display units.
template <class Convert>
T_ZYR_CHART_R KeyPointChart(const ZYRDRAW_MPHI_CHART_DATA& data, const wchar_t* nameKey, int textHeight,
                            const Convert& convert)
{
    // Line and mark grow with the text: a height of 60 gives 3 and 20. The lower bounds keep them
    // visible with small text, where the integer division would reach zero.
    T_ZYR_CHART_DATA_R series{.format = {.label = CZyrMSGFunction::GetValue(nameKey),
                                         .markFillColor = kBlack,
                                         .lineWidth = std::max(textHeight / 20, 1),
                                         .markSize = std::max(textHeight / 3, 3)}};
    // The record holds the negative branch with its signs reversed, so a curvature of 3 and a
    // moment of 50 become (-3, -50). Going from the ultimate point inwards lets the series pass
    // through the origin as one continuous line. It has nine points with both directions and five
    // with one.
    if (data.bothDirections) {
        for (const CurveKeyPoint point : {Ultimate, Yield, FirstYield, Cracking})
            series.points.Add(-convert(data.negative.abscissae[point], data.negative.ordinates[point]));
    }
    series.points.Add({0, 0});
    for (const CurveKeyPoint point : {Cracking, FirstYield, Yield, Ultimate})
        series.points.Add(convert(data.positive.abscissae[point], data.positive.ordinates[point]));

    T_ZYR_CHART_R chart = EmptyChart(data.bothDirections);
    chart.series.Add(std::move(series));
    return chart;
}

} // namespace

void CZyrDrawBase_EtcDraw::EraseBkgnd(CDC* dc, const CRect& rect, bool yUp)
{
    SetCDC(dc);
    m_rcCanvas = rect;
    // Without a device context only the filling is skipped; the canvas is still stored for later
    // drawing.
    if (dc)
        FillBackground(*dc, rect, kWhite, yUp);
}

// This has to come before units are added, since it removes those already there, and before Is_EMF
// is asked, since it sets that flag. Only a `metafile` of exactly 1 counts as a metafile.
void CZyrDrawBase_EtcDraw::BeginChart(CDC* dc, const CRect& canvas, int metafile)
{
    SetCDC(dc);
    m_rcCanvas = canvas;
    m_painter.SetIsEMF(metafile == 1);
    m_painter.SetIsRectTrPolyDraw(true);
    RemoveDrawData();
}

void CZyrDrawBase_EtcDraw::DrawChartData(CDC* dc, const ZYRDRAW_CHARTDRAW_OPTION& option,
                                         const ZYRDRAW_CHARTDRAW_DATA& data)
{
    // Leaving before BeginChart keeps the stored canvas and draw data as they were.
    if (data.formats.IsEmpty() || data.charts.IsEmpty())
        return;
    // The returned count is not needed; the call is made for its check, before the state of this
    // object changes.
    CheckedCount(data.charts.GetSize(), kMostCharts);

    BeginChart(dc, option.canvas, option.metafile);
    for (int index = 0; index < data.formats.GetSize(); ++index)
        m_chartFormats[index + 1] = data.formats[index];
    // Format keys start at 1, and charts beyond the number of formats share the last one: two
    // formats and four charts give the keys 1, 2, 2, 2.
    for (int index = 0; index < data.charts.GetSize(); ++index)
        AddDrawUnit(std::min(index + 1, data.formats.GetSize()), T_ZYR_CHART_R_GROUP{data.charts[index]});
    Auto_PaperFormat(m_rcCanvas, option.margins);
    ConvertDrawData();
    Draw();
}

void CZyrDrawBase_EtcDraw::DrawMPhiChartData(CDC* dc, const ZYRDRAW_MPHI_PDELTA_CHART_OPTION& option,
                                             const ZYRDRAW_MPHI_CHART_DATA& data)
{
    // The units are held by the lambda, so the factors are worked out once and not for each point.
    const auto convert = [units = DisplayUnits(option.units)](double curvature, double moment) {
        return T_ZYR_POINT{units.Curvature(curvature), units.Moment(moment)};
    };
    T_ZYR_CHART_R chart = KeyPointChart(data, L"IDS_ZYRDRAWBASE_M_PHI", option.textHeight, convert);
    LabelAxis(chart.info.axisX, option.curvatureTitle, option.curvatureDecimals);
    LabelAxis(chart.info.axisY, option.momentTitle, option.momentDecimals);
    DrawKeyPointChart(dc, option, std::move(chart), data.bothDirections);
}

void CZyrDrawBase_EtcDraw::DrawPDeltaChartData(CDC* dc, const ZYRDRAW_MPHI_PDELTA_CHART_OPTION& option,
                                               const ZYRDRAW_PDELTA_CHART_DATA& data)
{
    // Only the conversion and the titles differ from the M-φ chart: a displacement is scaled as a
    // length and a load as a force.
    const auto convert = [units = DisplayUnits(option.units)](double displacement, double load) {
        return T_ZYR_POINT{units.Length(displacement), units.Force(load)};
    };
    T_ZYR_CHART_R chart = KeyPointChart(data, L"IDS_ZYRDRAWBASE_P_DELTA", option.textHeight, convert);
    LabelAxis(chart.info.axisX, option.displacementTitle, option.displacementDecimals);
    LabelAxis(chart.info.axisY, option.loadTitle, option.loadDecimals);
    DrawKeyPointChart(dc, option, std::move(chart), data.bothDirections);
}

void CZyrDrawBase_EtcDraw::DrawKeyPointChart(CDC* dc, const ZYRDRAW_MPHI_PDELTA_CHART_OPTION& option,
                                             T_ZYR_CHART_R chart, bool bothDirections)
{
    BeginChart(dc, option.canvas, option.metafile);
    SetResponseFormats(option.textHeight);
    // The names need device points, which exist only once the chart has been placed. The span
    // below looks into this local array, so the array must outlive it.
    const CArray<T_ZYR_CHART_DATA> series = PlaceResponseChart(std::move(chart), option.margins);
    const std::span<const CPoint> points(series[0].points);

    const bool yUp = m_painter.Is_EMF();
    KeyPointNames negative;
    if (bothDirections) {
        // The series begins with the negative ultimate point, whereas NameKeyPoints expects
        // cracking first. Points 0 to 3 are therefore reversed, point 4 is the origin, and the
        // last four are already in the right order.
        std::array<CPoint, kKeyPoints> outwards;
        std::ranges::reverse_copy(points.first(kKeyPoints), outwards.begin());
        negative = NameKeyPoints(outwards, Direction::Negative, option.textHeight, yUp);
        // Puts U before Y, which is the order of these points along the series.
        std::ranges::reverse(negative.yieldAndUltimate.items);
    }
    AddNames(*this, NameKeyPoints(points.last(kKeyPoints), Direction::Positive, option.textHeight, yUp),
             Direction::Positive);
    AddNames(*this, std::move(negative), Direction::Negative);
    Draw();
}

void CZyrDrawBase_EtcDraw::SetResponseFormats(int textHeight)
{
    T_ZYR_CHART_FORMAT& format = m_chartFormats[kChartKey];
    // The heights and grid lines below are set on top of what Init gives for the language, so it
    // goes first.
    format.Init(CZyrMSGInfo::Instance().GetLanguageCode());
    format.plotBox.textHeight = textHeight;
    for (T_ZYR_CHART_AXIS_FORMAT* axis : {&format.axisX, &format.axisY}) {
        axis->titleHeight = axis->labelHeight = textHeight;
        axis->majorGridPenStyle = DotLine;
    }
    SetNameFormats(*this, textHeight);
}

// Adds the chart, fits it to the canvas and returns a copy of its series in device points. The
// formats must be set beforehand, and the caller still has to draw.
CArray<T_ZYR_CHART_DATA> CZyrDrawBase_EtcDraw::PlaceResponseChart(T_ZYR_CHART_R chart, const Margins& margins)
{
    // A negative margin asks for the default, while zero is a real margin: for the top, -1 gives
    // 0.05 and 0 stays 0.
    const auto orDefault = [](double margin, double fallback) { return margin < 0 ? fallback : margin; };
    T_ZYR_CHART_R_GROUP group;
    group.Add(std::move(chart));
    const UINT key = AddDrawUnit(kChartKey, std::move(group));
    Auto_PaperFormat(m_rcCanvas, {orDefault(margins.top, 0.05), orDefault(margins.bottom, 0.1),
                                  orDefault(margins.left, 0.15), orDefault(margins.right, 0.05)});
    ConvertDrawData();
    // The cast relies on the key being that of the chart group added above, and index 0 on the
    // group holding that one chart. The device points are there only after ConvertDrawData.
    return static_cast<const Entity<UnitKind::Chart>*>(Get_DrawClass(key))->m_paper.items[0].series;
}
