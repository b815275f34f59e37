// Conversions and sums that stop at the ends of the int range instead of overflowing.
#pragma once

#include <climits>
#include <cstdint>

namespace zyr {

/// Drops the fraction. Not-a-number gives 0.
constexpr int Truncate(double value)
{
    if (value >= INT_MAX)
        return INT_MAX;
    if (value <= INT_MIN)
        return INT_MIN;
    return value == value ? static_cast<int>(value) : 0;
}

/// The nearest int, halves away from zero. Not-a-number gives 0.
constexpr int Round(double value)
{
    const int whole = Truncate(value);
    const double fraction = value - whole;
    if (fraction >= 0.5 && whole < INT_MAX)
        return whole + 1;
    if (fraction <= -0.5 && whole > INT_MIN)
        return whole - 1;
    return whole;
}

constexpr int Saturate(std::int64_t value)
{
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

constexpr int SaturatingAdd(int a, int b)
{
    return Saturate(std::int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b)
{
    return Saturate(std::int64_t{a} - b);
}

constexpr int SaturatingMultiply(int a, int b)
{
    return Saturate(std::int64_t{a} * b);
}

} // namespace zyr
