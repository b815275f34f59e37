// Numbers as short texts of a fixed width, for the footing drawers and the check drawers.

#include "zyrdrawbase/frame/number_texts.h"

#include "framework/convert.h"

#include <cmath>
#include <optional>
#include <string>

namespace zyr {

namespace {

// Writes numbers as short texts. Get_5_1e_S1 divides, then picks decimals by the size of the
// quotient; quotients under 0.001 or from 100000 on go through Change_5_1e_S1 to
// Get_ScientificForm. That one gets a rounded mantissa and an exponent from SignificantDigits, and
// has separate texts for zero and for numbers that do not fit the width.
struct TwoDigits {
    int tenths = 0; ///< the mantissa times ten, 10 to 99
    int exponent = 0;
};

/// Rounds the printed decimals, so that 0.00125 goes up although the double lies a little below it.
std::optional<TwoDigits> SignificantDigits(double magnitude)
{
    // Below 1, leading zeros would use up the six decimals of %f, so twelve are printed. What
    // still prints as zero counts as zero.
    std::wstring digits = Format(magnitude < 1 ? L"%.12f" : L"%f", magnitude).GetString();
    const std::size_t point = digits.find(L'.');
    digits.erase(point, 1);
    const std::size_t first = digits.find_first_not_of(L'0');
    if (first == std::wstring::npos)
        return std::nullopt;

    // Three digits are taken as a whole number and rounded to two. 0.00125 leaves 0001250000000
    // without its point, the first digit at index 3: (125 + 5) / 10 = 13, with the exponent 1 - 3
    // - 1 = -3. The added zeros make sure that there are three digits to take.
    const int tenths = (std::stoi((digits + L"00").substr(first, 3)) + 5) / 10;
    const int exponent = static_cast<int>(point) - static_cast<int>(first) - 1;
    // Rounding can carry into a third digit: 9.96 gives (996 + 5) / 10 = 100, which becomes 1.0
    // with the next higher exponent.
    return tenths == 100 ? TwoDigits{10, exponent + 1} : TwoDigits{tenths, exponent};
}

CString ZeroText(int form, int width, bool withSign)
{
    if (form == ShortExponent && width == 7)
        return withSign ? L"+0.0E+0" : L"0.0E+00";
    return form == ShortExponent && width == 6 && !withSign ? L"0.0E+0" : L"";
}

CString MisfitText(bool tooLarge, int width)
{
    return Format(L"%s%sValue", tooLarge ? L"P" : L"N", width == 7 ? L"-" : L"");
}

} // namespace

int NumberTexts::GetInt(double value)
{
    // Rounds up from a fraction of about 0.445 instead of 0.5: 2.44 gives 2 and 2.445 gives 3.
    // Negative numbers mirror this, so -2.445 gives -3.
    constexpr double kLargestDropped = 0.4449999;
    return Truncate(value >= 0 ? std::ceil(value - kLargestDropped) : std::floor(value + kLargestDropped));
}

CString NumberTexts::Get_ScientificForm(int form, int width, double value, bool withSign)
{
    if (!std::isfinite(value))
        return {};
    if (value < 0 && !withSign && width >= 5 && width <= 7)
        return MisfitText(false, width);

    const std::optional<TwoDigits> digits = SignificantDigits(std::abs(value));
    if (!digits)
        return ZeroText(form, width, withSign);

    const auto [tenths, exponent] = *digits;
    CString mantissa = Format(L"%d.%d", tenths / 10, tenths % 10);
    // Any other form gets the mantissa alone, without sign or exponent.
    if (form != ShortExponent && form != TwoDigitExponent)
        return mantissa;
    if (form == ShortExponent && std::abs(exponent) >= 10 && (width == 6 || width == 7))
        return MisfitText(exponent > 0, width);

    const wchar_t* sign = value < 0 ? L"-" : withSign ? L"+" : L"";
    if (exponent == 0)
        return sign + mantissa;
    // The short form writes E-3, the other pads the exponent to two digits, as in E-03.
    return Format(form == ShortExponent ? L"%s%sE%+d" : L"%s%sE%+03d", sign, mantissa, exponent);
}

CString NumberTexts::Get_5_1e_S1(double value, double divisor)
{
    if (divisor == 0)
        return {};
    const double quotient = value == 0 ? 0 : std::abs(value) / divisor;
    // The range is negated so that NaN, which fails every comparison, goes this way too and ends
    // as an empty text.
    if (quotient != 0 && !(quotient >= 0.001 && quotient < 100'000))
        return Change_5_1e_S1(quotient);
    // Decimals give way as the whole part grows: 1.234, 12.34, 123.4.
    if (quotient < 1000)
        return Format(quotient < 10 ? L"%5.3f" : quotient < 100 ? L"%5.2f" : L"%5.1f", quotient);
    return Format(quotient < 10'000 ? L" %4d" : L"%5d", GetInt(quotient));
}

CString NumberTexts::Change_5_1e_S1(double value)
{
    return Get_ScientificForm(ShortExponent, 5, value, false);
}

} // namespace zyr
