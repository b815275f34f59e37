// The multi-series M-φ chart: a section's response along all steps of its analysis.

#include "base/zyrbaseunit.h"
#include "language/zyrmsgfunction.h"
#include "zyrdrawbase/chart/response_chart.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::response;

namespace {

/// A message with each "%s" filled in order and "%%" as "%". Translations are the host's, so nothing else in them
/// counts as a directive.
CString Message(const wchar_t* key, std::initializer_list<CString> arguments)
{
    // Kept in a variable because the view in the loop points into it.
    const CString pattern = CZyrMSGFunction::GetValue(key);
    const CString* next = arguments.begin();
    CString text;
    for (std::wstring_view rest = pattern.View(); !rest.empty();) {
        // With kN and m, "M (%s·%s)" becomes "M (kN·m)". Once the arguments run out, a further
        // "%s" is copied as it stands. Inserted text is not searched again, so a percent sign in
        // an argument has no effect.
        const bool isFilled = rest.starts_with(L"%s") && next != arguments.end();
        if (isFilled)
            text += *next++;
        else
            text += rest.front();
        // Two characters are consumed for a filled "%s" and for "%%", of which one percent sign
        // has just been copied. A lone percent sign moves on by one and stays in the text.
        rest.remove_prefix(isFilled || rest.starts_with(L"%%") ? 2 : 1);
    }
    return text;
}

void LabelVerticalAxis(T_ZYR_CHART_INFO_AXIS& axis, ResponseQuantity quantity,
                       const ZYRDRAW_MPHI_MULTI_CHART_OPTION& option)
{
    constexpr int kDepthDecimals = 2;
    const CString force = CZyrBaseUnit::Get_UnitName_Force(option.units.displayForce);
    const CString length = CZyrBaseUnit::Get_UnitName_Length(option.units.displayLength);
    // The arguments fill their places in order, so a translation of the moment title must name the
    // force unit before the length unit. The strain titles take no unit, as a strain is a plain
    // ratio.
    switch (quantity) {
    case ResponseQuantity::Moment:
        return LabelAxis(axis, Message(L"IDS_ZYRDRAWBASE_MOMENT__s__s", {force, length}), option.momentDecimals);
    case ResponseQuantity::NeutralAxisDepth:
        return LabelAxis(axis, Message(L"IDS_ZYRDRAWBASE_NEU_AXIS", {}), kDepthDecimals);
    case ResponseQuantity::ConcreteStrain:
        return LabelAxis(axis, Message(L"IDS_ZYRDRAWBASE_CON_STRAIN", {}), option.strainDecimals);
    case ResponseQuantity::SteelStrain:
        return LabelAxis(axis, Message(L"IDS_ZYRDRAWBASE_STL_STRAIN", {}), option.strainDecimals);
    case ResponseQuantity::ConcreteCompression:
        return LabelAxis(axis, Message(L"IDS_ZYRDRAWBASE_CON_COMP__s", {force}), option.forceDecimals);
    case ResponseQuantity::SteelCompression:
        return LabelAxis(axis, Message(L"IDS_ZYRDRAWBASE_STL_COMP__s", {force}), option.forceDecimals);
    case ResponseQuantity::SteelTension:
        return LabelAxis(axis, Message(L"IDS_ZYRDRAWBASE_STL_TENS__s", {force}), option.forceDecimals);
    }
}

double ValueOf(const ResponseStep& step, ResponseQuantity quantity, const DisplayUnits& units)
{
    switch (quantity) {
    case ResponseQuantity::Moment:
        return units.Moment(step.moment);
    case ResponseQuantity::NeutralAxisDepth:
        return step.neutralAxisDepth;
    case ResponseQuantity::ConcreteStrain:
        return step.concreteStrain;
    case ResponseQuantity::SteelStrain:
        return step.steelStrain;
    case ResponseQuantity::ConcreteCompression:
        return units.Force(step.concreteCompression);
    case ResponseQuantity::SteelCompression:
        return units.Force(step.steelCompression);
    case ResponseQuantity::SteelTension:
        return units.Force(step.steelTension);
    }
    // Reached only by a quantity that has no case above.
    return 0;
}

/// With the ideal model, the first step beyond the ultimate curvature stands for all later ones.
CArray<T_ZYR_POINT> CurvePoints(const ResponseBranch& branch, const ZYRDRAW_MPHI_MULTI_CHART_DATA& data,
                                const DisplayUnits& units)
{
    CArray<T_ZYR_POINT> points;
    T_ZYR_POINT point;
    bool hasEnded = false;
    for (const ResponseStep& step : branch.curve) {
        // With an ultimate curvature of 0.05 and steps at 0.03, 0.05, 0.06 and 0.08, the point at
        // 0.06 is the last new one and is added again for 0.08. The series thus keeps one point
        // for each step. The test compares record units on both sides, before the conversion.
        if (!hasEnded) {
            point = {units.Curvature(step.curvature), ValueOf(step, data.quantity, units)};
            hasEnded = data.idealModel && step.curvature > branch.keyCurvatures[Ultimate];
        }
        points.Add(point);
    }
    return points;
}

// The order must stay that of `CurveKeyPoint`, since NameKeyPoints finds the placed points by
// these indices. The ordinates are moments, so the points fit only a moment chart.
CArray<T_ZYR_POINT> KeyPoints(const ResponseBranch& branch, const DisplayUnits& units)
{
    CArray<T_ZYR_POINT> points;
    for (const CurveKeyPoint point : {Cracking, FirstYield, Yield, Ultimate})
        points.Add({units.Curvature(branch.keyCurvatures[point]), units.Moment(branch.keyMoments[point])});
    return points;
}

CArray<T_ZYR_POINT> IdealPoints(const ResponseBranch& branch, bool hardening, const DisplayUnits& units)
{
    // The model is two straight lines from the origin through the ideal yield point. With
    // hardening the second one goes to the ideal ultimate point; without it the line stays level
    // at the yield moment up to the end of the plateau.
    return {{0, 0},
            {units.Curvature(branch.idealYieldCurvature), units.Moment(branch.idealYieldMoment)},
            {units.Curvature(hardening ? branch.idealUltimateCurvature : branch.plateauEndCurvature),
             units.Moment(hardening ? branch.idealUltimateMoment : branch.idealYieldMoment)}};
}

int MetafileLineWidth(int textHeight)
{
    // A text height of 50 gives 5. From 29 downwards the lower bound of 2 holds.
    return std::max(textHeight / 10, 2);
}

T_ZYR_CHART_DATA_FORMAT SeriesFormat(const wchar_t* nameKey, COLORREF color, bool asLine,
                                     const ZYRDRAW_MPHI_MULTI_CHART_OPTION& option)
{
    // The same test as in BeginChart, so the sizes agree with the painter's mode. On a metafile
    // they follow the text, 5 and 25 for a height of 50; elsewhere they are fixed.
    const bool isMetafile = option.metafile == 1;
    return {.label = CZyrMSGFunction::GetValue(nameKey),
            .drawLine = asLine,
            .drawMark = !asLine,
            .lineColor = color,
            .markColor = color,
            .markFillColor = color,
            .lineWidth = isMetafile ? MetafileLineWidth(option.textHeight) : 2,
            .markSize = isMetafile ? std::max(option.textHeight / 2, 4) : 4};
}

T_ZYR_CHART_R ResponseChart(const ZYRDRAW_MPHI_MULTI_CHART_OPTION& option, const ZYRDRAW_MPHI_MULTI_CHART_DATA& data)
{
    T_ZYR_CHART_R chart = EmptyChart(data.bothDirections);
    const CString length = CZyrBaseUnit::Get_UnitName_Length(option.units.displayLength);
    // Curvature is an angle over a length, hence the reciprocal unit in the title.
    LabelAxis(chart.info.axisX, Format(L"%s (1/%s)", option.curvatureName, length), option.curvatureDecimals);
    LabelVerticalAxis(chart.info.axisY, data.quantity, option);

    // Adds one series for one direction, or the positive and then the negative one for both.
    // DrawMPhiChartData_Multi finds series by index and depends on this order.
    const auto addSeries = [&](const T_ZYR_CHART_DATA_FORMAT& format, const auto& pointsOf) {
        chart.series.Add({pointsOf(data.positive), format});
        if (data.bothDirections) {
            CArray<T_ZYR_POINT> mirrored = pointsOf(data.negative);
            // The negative branch is recorded with reversed signs, so both coordinates are
            // negated. The points still run outwards from the origin, so unlike the series of
            // KeyPointChart they need no reversing before they are named.
            std::ranges::transform(mirrored, mirrored.begin(), std::negate());
            chart.series.Add({std::move(mirrored), format});
        }
    };
    const DisplayUnits units(option.units);
    addSeries(SeriesFormat(L"IDS_ZYRDRAWBASE_M_PHI_CURVE", RGB(0, 200, 0), true, option),
              [&](const ResponseBranch& branch) { return CurvePoints(branch, data, units); });
    // Key points and the ideal model are given as moments and have no place on a chart of another
    // quantity.
    if (data.quantity != ResponseQuantity::Moment)
        return chart;

    // These must directly follow the curves, where the naming looks for them. The optional ideal
    // model comes last, so its presence does not shift their index.
    addSeries(SeriesFormat(L"IDS_ZYRDRAWBASE_M_PHI_POINT", RGB(255, 0, 0), false, option),
              [&](const ResponseBranch& branch) { return KeyPoints(branch, units); });
    if (data.idealModel) {
        addSeries(SeriesFormat(L"IDS_ZYRDRAWBASE_IDEL_MODEL", RGB(0, 0, 200), true, option),
                  [&](const ResponseBranch& branch) { return IdealPoints(branch, data.hardening, units); });
    }
    return chart;
}

/// A point that the analysis did not reach has no name, nor has a first yield that is the yield point.
KeyPointNames WithoutMissingPoints(KeyPointNames names, const ResponseBranch& branch)
{
    // One pass looks at the moments and one at the curvatures, and a match in either is enough: a
    // first yield with the yield moment but a smaller curvature also loses its name. The
    // comparisons are exact. Y and U are kept in every case.
    for (const KeyValues& values : {branch.keyMoments, branch.keyCurvatures}) {
        if (values[Cracking] == 0)
            names.cracking.Init();
        if (values[FirstYield] == 0 || values[FirstYield] == values[Yield])
            names.firstYield.Init();
    }
    return names;
}

} // namespace

void CZyrDrawBase_EtcDraw::DrawMPhiChartData_Multi(CDC* dc, const ZYRDRAW_MPHI_MULTI_CHART_OPTION& option,
                                                   const ZYRDRAW_MPHI_MULTI_CHART_DATA& data, bool chartTexts,
                                                   CArray<T_ZYR_CHART_FORMAT>* formats,
                                                   CArray<T_ZYR_CHART_GROUP>* charts)
{
    BeginChart(dc, option.canvas, option.metafile);
    SetResponseFormats(option.textHeight);
    // This changes the format that SetResponseFormats has just filled, so it comes after it, and
    // before the chart is placed. The frame then has the same width as the curves.
    if (m_painter.Is_EMF())
        m_chartFormats[kChartKey].plotBox.width = MetafileLineWidth(option.textHeight);
    const CArray<T_ZYR_CHART_DATA> series = PlaceResponseChart(ResponseChart(option, data), option.margins);

    // Only a moment chart has the series of key points that the names are placed by.
    if (data.quantity == ResponseQuantity::Moment) {
        const auto nameBranch = [&](int index, const ResponseBranch& branch, Direction direction) {
            KeyPointNames names = NameKeyPoints(series[index].points, direction, option.textHeight, m_painter.Is_EMF());
            AddNames(*this, WithoutMissingPoints(std::move(names), branch), direction);
        };
        const int curveCount = data.bothDirections ? 2 : 1; // the key points follow the curves
        // With one direction the curve is series 0 and the key points are series 1. With both, the
        // curves are 0 and 1, the positive key points 2 and the negative ones 3.
        nameBranch(curveCount, data.positive, Direction::Positive);
        if (data.bothDirections)
            nameBranch(curveCount + 1, data.negative, Direction::Negative);
    }

    SetUnicodeType(chartTexts);
    Draw();
    // What was drawn can be collected only after Draw. It is appended, so entries already in the
    // caller's arrays remain, and nothing is handed over unless both arrays are given.
    if (!chartTexts && formats && charts) {
        formats->Append(m_drawnChartFormats);
        charts->Append(m_drawnChartGroups);
        SetUnicodeType(true);
    }
}
