// Sorting of doubles.
#pragma once

#include <span>

/// Sorts in place and ascending. Not-a-number goes last.
class CQSortD {
public:
    static void QSortDbl(std::span<double> values);

    /// Moves each index along with its value; equal values keep their order. Throws CInvalidArgException when the two
    /// differ in size.
    static void QSortDblWithIndex(std::span<int> indices, std::span<double> values);
};
