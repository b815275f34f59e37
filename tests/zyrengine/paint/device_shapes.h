// Comparing and printing device primitives in tests.

#pragma once

#include "zyrdrawbase/records/primitives.h"

#include <vector>

namespace zyr::test {

/// Plain numbers print well in a failed expectation: x1, y1, x2, y2 of a line; x, y, x, y ... of a path.
using Numbers = std::vector<std::vector<int>>;

inline std::vector<int> NumbersOf(const CPoint& point)
{
    return {point.x, point.y};
}

inline std::vector<int> NumbersOf(const T_ZYR_LINE& line)
{
    return {line.x1, line.y1, line.x2, line.y2};
}

inline std::vector<int> NumbersOf(const T_ZYR_CIRCLE& circle)
{
    return {circle.x, circle.y, circle.radius};
}

/// With the angles rounded to whole degrees.
inline std::vector<int> NumbersOf(const T_ZYR_ARC& arc)
{
    return {arc.x, arc.y, arc.radius, Round(arc.startAngle), Round(arc.sweepAngle)};
}

inline std::vector<int> NumbersOf(const T_ZYR_POLYLINE& path)
{
    std::vector<int> numbers;
    for (const CPoint& point : path.points)
        numbers.insert(numbers.end(), {point.x, point.y});
    return numbers;
}

template <class Shape>
Numbers NumbersOf(const CArray<Shape>& shapes)
{
    Numbers numbers;
    for (const Shape& shape : shapes)
        numbers.push_back(NumbersOf(shape));
    return numbers;
}

} // namespace zyr::test
