// The box of a graph, the values along its two axes, and the mapping between them.

#include "zyrdrawbase/chart/plot_frame.h"

#include "framework/convert.h"
#include "zyrdrawbase/frame/drawing_aids.h"

#include <algorithm>
#include <cmath>

namespace zyr {

namespace {

// The steps to which the axes are rounded, as parts of the decade of their largest value.
constexpr double kVerticalStep = 0.25;
constexpr double kHorizontalStep = 0.5;

/// A negative side shorter than this part of a step is numerical noise, and earns no step of its own.
constexpr double kNegligibleSide = 0.01;

double Decade(double value)
{
    return std::pow(10.0, WholeNumberLength(std::abs(value)) - 1);
}

double Scale(double length, const AxisRange& range)
{
    return IsZero(range.Span()) ? 0 : length / range.Span();
}

} // namespace

void AxisRange::Include(double value)
{
    min = std::min(min, value);
    RaiseTo(value);
}

void AxisRange::RaiseTo(double value)
{
    max = std::max(max, value);
}

void PlotFrame::RoundAndScale()
{
    const double stepY = kVerticalStep * Decade(vertical.max);
    vertical = {std::floor(vertical.min / stepY) * stepY, std::ceil(vertical.max / stepY) * stepY};

    const double stepX = kHorizontalStep * Decade(LongerEnd());
    horizontal.max = std::ceil(horizontal.max / stepX) * stepX;
    if (std::abs(horizontal.min / stepX) >= kNegligibleSide)
        horizontal.min = std::floor(horizontal.min / stepX) * stepX;

    scaleX = Scale(right - left, horizontal);
    scaleY = Scale(top - bottom, vertical);
}

double PlotFrame::X(double value) const
{
    return left + Truncate(value * scaleX);
}

double PlotFrame::Y(double value) const
{
    return bottom + Truncate((value - vertical.min) * scaleY);
}

T_ZYR_POINT PlotFrame::Offset(double valueX, double valueY, double fraction) const
{
    return {static_cast<double>(Truncate(valueX * scaleX / fraction)),
            static_cast<double>(Truncate(valueY * scaleY / fraction))};
}

int WholeNumberLength(double value)
{
    return Format(L"%.0f", value).GetLength();
}

} // namespace zyr
