// The depth scale of a boring log.

#include "zyrdrawbase/members/foundation/boring_layout.h"

#include <cmath>

namespace zyr::boring {

bool DepthTick::IsMultipleOf(double step) const
{
    constexpr double kSlack = 1e-5;
    return std::abs(std::remainder(figure, step)) < kSlack;
}

std::vector<DepthTick> DepthTicks(const Column& column)
{
    constexpr double kStep = 0.1;
    constexpr int kMostTicks = 20'000;
    std::vector<DepthTick> ticks;
    if (!column.HasScale())
        return ticks;

    double figure = std::floor(column.topFigure / kStep) * kStep;
    for (int i = 0; i < kMostTicks && figure < column.topFigure + column.range; ++i, figure += kStep) {
        if (figure >= column.topFigure)
            ticks.push_back({figure, column.top + (figure - column.topFigure) * column.scale});
    }
    return ticks;
}

} // namespace zyr::boring
