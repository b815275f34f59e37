// Sorting of doubles.
#include "base/qsortd.h"

#include "framework/exception.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

bool ComesBefore(double a, double b)
{
    // Puts NaN after every number and treats two NaNs as equal. A plain a < b is no valid ordering
    // once NaN occurs, and sorting with it is undefined.
    return std::isnan(b) ? !std::isnan(a) : a < b;
}

} // namespace

void CQSortD::QSortDbl(std::span<double> values)
{
    std::ranges::sort(values, ComesBefore);
}

void CQSortD::QSortDblWithIndex(std::span<int> indices, std::span<double> values)
{
    if (indices.size() != values.size())
        throw CInvalidArgException("each value needs one index");

    using Entry = std::pair<double, int>;
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < values.size(); ++i)
        entries.emplace_back(values[i], indices[i]);
    // Stable, so equal values keep the order of their indices: values 2, 1, 2 with indices 0, 1, 2
    // give 1, 0, 2.
    std::ranges::stable_sort(entries, ComesBefore, &Entry::first);
    for (std::size_t i = 0; i < values.size(); ++i)
        std::tie(values[i], indices[i]) = entries[i];
}
