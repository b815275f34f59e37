// A fixture for tests that run once for each sample of the catalogue.

#pragma once

#include "samples/catalogue.h"

#include <gtest/gtest.h>

namespace zyr::samples {

inline void PrintTo(const Sample& sample, std::ostream* out)
{
    *out << sample.Path();
}

class EachSample : public testing::TestWithParam<Sample> {};

INSTANTIATE_TEST_SUITE_P(Catalogue, EachSample, testing::ValuesIn(Catalogue()),
                         [](const auto& test) { return test.param.family + "_" + test.param.name; });

} // namespace zyr::samples
