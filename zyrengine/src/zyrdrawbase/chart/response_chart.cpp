// What the M-φ and P-Δ charts share: the chart record, the conversion of units and the names of the key points.

#include "zyrdrawbase/chart/response_chart.h"

#include "base/zyrbaseunit.h"
#include "zyrdrawbase/frame/drawing_aids.h"

namespace zyr::response {

namespace {

enum TextKey {
    CrackingName = 1,
    FirstYieldName = 2,
    YieldName = 3,
    NegativeCrackingName = 4,
    NegativeFirstYieldName = 5,
    NegativeYieldName = 6,
};

// The display units divide record values by this factor, so it has to be the number of record
// units in one display unit. With records in mm and a display in m it is 1000, and a length of
// 2500 is shown as 2.5.
double RecordUnitsPerDisplayUnit(const ChartUnits& units, Quantity quantity)
{
    return CZyrBaseUnit::Change_Factor({.length = units.recordLength, .force = units.recordForce},
                                       {.length = units.displayLength, .force = units.displayForce}, quantity);
}

} // namespace

T_ZYR_CHART_R EmptyChart(bool bothDirections)
{
    const T_ZYR_CHART_INFO_AXIS axis{
        .showTitle = true, .autoMin = bothDirections, .tickOrigin = TickOrigin::MultiplesOfStep};
    // The height runs from 0 down to -1000 because y decreases downwards here; the width of 1000
    // makes the area square.
    return {.plotArea = {{0, 0}, {1000, -1000}}, .info = {.axisX = axis, .axisY = axis}};
}

void LabelAxis(T_ZYR_CHART_INFO_AXIS& axis, const CString& title, int decimals)
{
    axis.title = title;
    axis.decimals = decimals;
}

DisplayUnits::DisplayUnits(const ChartUnits& units)
    : m_force(RecordUnitsPerDisplayUnit(units, Quantity::Force)),
      m_length(RecordUnitsPerDisplayUnit(units, Quantity::Length))
{
}

KeyPointNames NameKeyPoints(std::span<const CPoint> points, Direction direction, int textHeight, bool yUp)
{
    // The sign of the gap turns the whole layout round for the negative direction. A text height
    // of 20 gives 5 or -5; below 4 the integer division leaves no gap.
    const int gap = direction == Direction::Positive ? textHeight / 4 : -textHeight / 4;
    const CPoint beside(gap, 0);
    // Upwards is a larger y only when `yUp` is set. The sign therefore follows the device, and the
    // names Y and U land above a positive point and below a negative one on both kinds of device.
    const CPoint beyond(0, yUp ? gap : -gap);
    // The points are indexed without a check, so the span must hold all four key points.
    return {.cracking = {T_ZYR_TEXT{L"C", points[Cracking] + beside}},
            .firstYield = {T_ZYR_TEXT{L"Y`0", points[FirstYield] + beside}},
            .yieldAndUltimate = {{L"Y", points[Yield] + beyond}, {L"U", points[Ultimate] + beyond}}};
}

void AddNames(CZyrDrawBase_DrawCtrl& model, KeyPointNames names, Direction direction)
{
    const bool isPositive = direction == Direction::Positive;
    // The two directions need keys of their own because their names hang from opposite anchors,
    // which SetNameFormats ties to these same keys.
    model.AddDrawUnit(isPositive ? CrackingName : NegativeCrackingName, std::move(names.cracking));
    model.AddDrawUnit(isPositive ? FirstYieldName : NegativeFirstYieldName, std::move(names.firstYield));
    model.AddDrawUnit(isPositive ? YieldName : NegativeYieldName, std::move(names.yieldAndUltimate));
}

void SetNameFormats(CZyrDrawBase_DrawCtrl& model, int textHeight)
{
    using enum ZYR_POSITION_TYPE;
    // Each anchor continues the offset given by NameKeyPoints: a positive C is shifted right and
    // held by its left edge, so the text grows away from the curve. The negative anchors are the
    // positive ones mirrored in both axes.
    constexpr std::pair<TextKey, TextAnchor> kAnchors[] = {
        {CrackingName, LeftMiddle},
        {FirstYieldName, LeftTop},
        {YieldName, CentreBottom},
        {NegativeCrackingName, RightMiddle},
        {NegativeFirstYieldName, RightBottom},
        {NegativeYieldName, CentreTop},
    };
    for (const auto& [key, anchor] : kAnchors)
        model.m_textFormats[key] = TextFormat(kBlack, textHeight, anchor);
}

} // namespace zyr::response
