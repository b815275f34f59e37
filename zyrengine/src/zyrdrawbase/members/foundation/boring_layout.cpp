// The depth scale of a boring log.

#include "zyrdrawbase/members/foundation/boring_layout.h"
#include "zyrdrawbase/paint/least_spacing.h"

#include <cmath>

namespace zyr::boring {

bool DepthTick::IsMultipleOf(double step) const
{
    constexpr double kSlack = 1e-5;
    return std::abs(std::remainder(figure, step)) < kSlack;
}

namespace {

/// A tenth of a metre, or where tenths would merge, half a metre or a metre; 0 when even metres would.
double TickStep(const Column& column)
{
    for (const double step : {0.1, 0.5, 1.0}) {
        if (step * column.scale >= zyr::kLeastVisibleSpacing)
            return step;
    }
    return 0;
}

} // namespace

std::vector<DepthTick> DepthTicks(const Column& column)
{
    std::vector<DepthTick> ticks;
    const double step = TickStep(column);
    if (!column.HasScale() || step == 0)
        return ticks;

    // Spaced as they are, no more marks fit on the body; the count also ends a walk that rounding keeps in place.
    const double mostTicks = column.height / zyr::kLeastVisibleSpacing + 2;
    double figure = std::floor(column.topFigure / step) * step;
    for (int i = 0; i < mostTicks && figure < column.topFigure + column.range; ++i, figure += step) {
        if (figure >= column.topFigure)
            ticks.push_back({figure, column.top + (figure - column.topFigure) * column.scale});
    }
    return ticks;
}

} // namespace zyr::boring
