// Numbers as texts of a fixed width.

#include "zyrdrawbase/frame/number_texts.h"

#include <gtest/gtest.h>

#include <cmath>

using zyr::NumberTexts;

namespace {

// Pins how numbers become whole values and short texts, with tables of inputs and exact results.
// Rounding up starts at a fraction of .445 and not at one half: 2.445 gives 3 and 2.4449 gives 2,
// with the sign mirrored.
TEST(NumberTexts, WholeNumbersGoAwayFromZeroAbovePoint445)
{
    EXPECT_EQ(NumberTexts::GetInt(2.445), 3);
    EXPECT_EQ(NumberTexts::GetInt(2.4449), 2);
    EXPECT_EQ(NumberTexts::GetInt(-2.445), -3);
}

TEST(NumberTexts, ScientificForm)
{
    // Rounding may carry into the exponent: 0.000996 is 9.96E-4, which becomes 1.0E-3. In form 1
    // an exponent of zero is left out, as in 5.5, but zero itself keeps it. Values that do not fit
    // give NValue, N-Value or PValue, and NaN gives an empty text.
    const struct {
        int form, width;
        double value;
        bool withSign;
        const wchar_t* text;
    } cases[] = {
        {1, 5, 0.000123, false, L"1.2E-4"},
        {2, 7, 0.0123, true, L"+1.2E-02"},
        {1, 5, 0.000996, false, L"1.0E-3"},
        {1, 5, 5.5, false, L"5.5"},
        {1, 5, 45.6, false, L"4.6E+1"},
        {1, 5, 9.96, false, L"1.0E+1"},
        {1, 7, -3, true, L"-3.0"},
        {1, 7, -0.00123, true, L"-1.2E-3"},
        {1, 8, -250, false, L"-2.5E+2"},
        {1, 6, -1, false, L"NValue"},
        {2, 7, -1, false, L"N-Value"},
        {1, 5, 1.2e10, false, L"1.2E+10"},
        {1, 6, 2e10, false, L"PValue"},
        {1, 7, 2e-11, false, L"N-Value"},
        {2, 6, 2e-11, false, L"2.0E-11"},
        {3, 5, -250, true, L"2.5"},
        {1, 6, 0, false, L"0.0E+0"},
        {1, 7, 1e-14, false, L"0.0E+00"},
        {1, 7, 0, true, L"+0.0E+0"},
        {1, 5, 0, false, L""},
        {1, 7, NAN, true, L""},
    };
    for (const auto& [form, width, value, withSign, text] : cases)
        EXPECT_STREQ(NumberTexts::Get_ScientificForm(form, width, value, withSign).GetString(), text) << value;
}

TEST(NumberTexts, FiveCharactersByMagnitude)
{
    // The value is divided first and loses its sign: -25 / 2 gives 12.50. Decimals shrink as the
    // number grows, 1235 is padded on the left, and 123456 changes to the scientific form. A zero
    // divisor gives an empty text.
    const struct {
        double value, divisor;
        const wchar_t* text;
    } cases[] = {
        {0, 1, L"0.000"},     {0.0005, 1, L"5.0E-4"}, {-25, 2, L"12.50"}, {123.44, 1, L"123.4"}, {1234.6, 1, L" 1235"},
        {50000, 1, L"50000"}, {123456, 1, L"1.2E+5"}, {5, 0, L""},        {5, -1, L"NValue"},
    };
    for (const auto& [value, divisor, text] : cases)
        EXPECT_STREQ(NumberTexts::Get_5_1e_S1(value, divisor).GetString(), text) << value;
}

} // namespace
