// Pieces that the plans and schematic sections of isolated and combined footings have in common.

#include "zyrdrawbase/members/foundation/footing_schematic.h"

#include "zyrdrawbase/frame/bar_placing.h"

namespace zyr::footing {

// Computes points, lines and circles for footing sketches and returns them without drawing.
// StepsBelow spaces marks evenly and leaves out the limit itself: 0, step 30 and limit 90 give 0,
// 30 and 60. GroundTicks builds on it, so a size of 0 yields no strokes.
CArray<double> StepsBelow(double first, double step, double limit)
{
    CArray<double> values;
    if (step > 0 && (limit - first) / step <= kMostInRow) {
        for (int i = 0; i <= kMostInRow && first + i * step < limit; ++i)
            values.Add(first + i * step);
    }
    return values;
}

CArray<T_ZYR_POINT> RectangleAround(const T_ZYR_POINT& centre, double width, double height)
{
    const T_ZYR_POINT rising{width / 2, height / 2};
    const T_ZYR_POINT falling{width / 2, -height / 2};
    return {centre - falling, centre - rising, centre + falling, centre + rising};
}

T_ZYR_LINE_R_GROUP GroundTicks(double left, double right, double level, double size)
{
    T_ZYR_LINE_R_GROUP ticks;
    // The last stroke may pass the right end: from 0 to 95 with size 30 it runs from 90 to 120.
    for (const double x : StepsBelow(left, size, right))
        ticks.Add({{x, level - size}, {x + size, level}});
    return ticks;
}

T_ZYR_LINE_R_GROUP BottomBars::Lines(bool lower, bool upper) const
{
    T_ZYR_LINE_R_GROUP lines;
    const auto add = [&](double y) { lines.Add({{left + BarRadius(), y}, {End(), y}}); };
    if (lower)
        add(bottom + cover);
    // The upper bar rests on the first row: with width 1000, bottom 0 and cover 50, the levels are
    // 50, 70 and 120.
    if (upper)
        add(RowLevel(1) + cover);
    return lines;
}

T_ZYR_CIRCLE_R_GROUP BottomBars::Row(int layer, const CArray<double>& places) const
{
    T_ZYR_CIRCLE_R_GROUP dots;
    for (const double x : places)
        dots.Add({{x, RowLevel(layer)}, BarRadius()});
    return dots;
}

CArray<double> RowSpacings(double lower, double upper)
{
    // A lower spacing of 0 stays in the list to keep the upper one second.
    if (upper > 0)
        return {lower, upper};
    return lower > 0 ? CArray<double>{lower} : CArray<double>();
}

} // namespace zyr::footing
