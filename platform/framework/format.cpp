// Numbers to text and back.
#include "framework/convert.h"
#include "framework/cstring.h"

#include <fmt/printf.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace zyr {
namespace {

using Kind = FormatArgument::Kind;

/// Bounds widths and precisions, so that a damaged format cannot ask for gigabytes.
constexpr int kMaxFieldSize = 4096;

bool IsOneOf(wchar_t character, std::wstring_view set)
{
    return set.find(character) != std::wstring_view::npos;
}

// A real argument goes through Truncate here, so a "%d" or a "*" that meets one still gets a whole
// number.
std::int64_t AsInteger(const FormatArgument& argument)
{
    return argument.kind == Kind::Real ? Truncate(argument.real) : argument.integer;
}

double AsReal(const FormatArgument& argument)
{
    return argument.kind == Kind::Real ? argument.real : static_cast<double>(argument.integer);
}

/// One "%..." of a format.
struct Conversion {
    std::string flags;
    int width = 0;
    // Zero is a real precision: "%.0f" prints no decimals, while -1 leaves the precision out of
    // the pattern.
    int precision = -1; ///< Negative when there is none.
    wchar_t type = 0;

    // Rebuilds a narrow printf pattern from the parsed parts: flags "-", width 8, precision 2 and
    // type f give "%-8.2f". It holds no length modifier, because fmt takes the size from the type
    // of `value`.
    template <class Number>
    std::string Print(Number value, wchar_t asType) const
    {
        std::string pattern = '%' + flags;
        if (width > 0)
            pattern += std::to_string(width);
        if (precision >= 0)
            pattern += '.' + std::to_string(precision);
        return fmt::sprintf(pattern + static_cast<char>(asType), value);
    }
};

// The conversion letter picks the type that is printed, and the argument is converted to it, so
// the integer 3 under "%.2f" gives "3.00". Letters without a case of their own, such as s with an
// integer, print as d.
std::string PrintNumber(const Conversion& conversion, const FormatArgument& argument)
{
    if (IsOneOf(conversion.type, L"eEfFgG"))
        return conversion.Print(AsReal(argument), conversion.type);
    if (IsOneOf(conversion.type, L"sS") && argument.kind == Kind::Real)
        return conversion.Print(argument.real, L'g');

    const std::int64_t value = AsInteger(argument);
    if (!IsOneOf(conversion.type, L"uoxX"))
        return conversion.Print(value, L'd');
    // A value that fits an int is printed in 32 bits, so -1 under "%x" gives "ffffffff" and not
    // sixteen digits. A larger one, such as 4294967296, keeps 64 bits and gives "100000000".
    return value == Saturate(value) ? conversion.Print(static_cast<std::uint32_t>(value), conversion.type)
                                    : conversion.Print(static_cast<std::uint64_t>(value), conversion.type);
}

// Eats the format from the front of m_rest while m_nextArgument moves along the arguments. It
// borrows both, so they must outlive it.
class Formatter {
public:
    Formatter(std::wstring_view format, std::initializer_list<FormatArgument> arguments)
        : m_rest(format), m_nextArgument(arguments.begin()), m_endOfArguments(arguments.end())
    {
    }

    // Moves the result out, hence the && that asks for a Formatter that is given up.
    std::wstring Run() &&
    {
        while (!m_rest.empty()) {
            if (m_rest.front() == L'%')
                Convert();
            else
                m_result += Take();
        }
        return std::move(m_result);
    }

private:
    bool NextIsOneOf(std::wstring_view set) const { return !m_rest.empty() && IsOneOf(m_rest.front(), set); }

    // The text must not be empty; Run and NextIsOneOf check that first.
    wchar_t Take()
    {
        const wchar_t character = m_rest.front();
        m_rest.remove_prefix(1);
        return character;
    }

    bool Skip(std::wstring_view text)
    {
        const bool found = m_rest.starts_with(text);
        if (found)
            m_rest.remove_prefix(text.size());
        return found;
    }

    // Hands out each argument once, from left to right, to "*" sizes as well as to conversions.
    // Null when they have run out.
    const FormatArgument* TakeArgument() { return m_nextArgument == m_endOfArguments ? nullptr : m_nextArgument++; }

    // Without digits the size is 0, so "%.f" has precision 0. Only a "*" can give a negative size.
    int ReadFieldSize()
    {
        if (Skip(L"*")) {
            const FormatArgument* argument = TakeArgument();
            return argument ? std::clamp(Saturate(AsInteger(*argument)), -kMaxFieldSize, kMaxFieldSize) : 0;
        }
        int size = 0;
        // The bound is applied at each digit, so the sum cannot overflow: "99999" goes 9, 99, 999,
        // 4096, 4096. The surplus digits are still consumed.
        while (NextIsOneOf(L"0123456789"))
            size = std::min(size * 10 + (Take() - L'0'), kMaxFieldSize);
        return size;
    }

    Conversion ReadConversion()
    {
        Conversion conversion;
        Skip(L"%");
        // The 0 is taken as a flag before the width is read: "%08d" has flag "0" and width 8.
        while (NextIsOneOf(L"-+ #0"))
            conversion.flags += static_cast<char>(Take());
        const int width = ReadFieldSize();
        conversion.width = std::abs(width);
        // A negative "*" width means left alignment: -8 becomes width 8 with the flag "-".
        if (width < 0)
            conversion.flags += '-';
        if (Skip(L"."))
            conversion.precision = ReadFieldSize();
        // I64 and I32 are tried whole, since the loop would take only the "I" and leave a digit
        // where the type is expected. Sizes are dropped, because the argument knows its own kind.
        if (!Skip(L"I64") && !Skip(L"I32")) {
            while (NextIsOneOf(L"hlLwzI"))
                Take();
        }
        if (NextIsOneOf(L"%diuoxXcCeEfFgGsS"))
            conversion.type = Take();
        return conversion;
    }

    // An unknown conversion is copied as it stands: for "%5y" this writes "%5", and Run then
    // copies the "y". "%%" takes no argument, and a conversion whose argument is missing writes
    // nothing.
    void Convert()
    {
        const std::wstring_view start = m_rest;
        const Conversion conversion = ReadConversion();
        if (conversion.type == 0)
            m_result += start.substr(0, start.size() - m_rest.size());
        else if (conversion.type == L'%')
            m_result += L'%';
        else if (const FormatArgument* argument = TakeArgument())
            Write(conversion, *argument);
    }

    // The argument's kind comes before the letter: a text is written as text even under "%d", and
    // then only width and "-" matter.
    void Write(const Conversion& conversion, const FormatArgument& argument)
    {
        if (argument.kind == Kind::Text) {
            // "%.3s" cuts "abcdef" to "abc"; under other letters the precision leaves a text
            // whole.
            const bool isCut = conversion.precision >= 0 && IsOneOf(conversion.type, L"sS");
            WritePadded(conversion, isCut ? argument.text.substr(0, conversion.precision) : argument.text);
        } else if (IsOneOf(conversion.type, L"cC")) {
            // Characters stay wide here, since PrintNumber gives narrow text.
            const auto character = static_cast<wchar_t>(AsInteger(argument));
            WritePadded(conversion, {&character, 1});
        } else {
            const std::string digits = PrintNumber(conversion, argument);
            m_result.append(digits.begin(), digits.end());
        }
    }

    void WritePadded(const Conversion& conversion, std::wstring_view text)
    {
        // Taking the larger one first keeps the unsigned difference from wrapping: width 3 with 5
        // characters gives 0.
        const std::size_t padding = std::max<std::size_t>(conversion.width, text.size()) - text.size();
        if (conversion.flags.find('-') == std::string::npos)
            m_result.append(padding, L' ').append(text);
        else
            m_result.append(text).append(padding, L' ');
    }

    std::wstring_view m_rest;
    const FormatArgument* m_nextArgument;
    const FormatArgument* m_endOfArguments;
    std::wstring m_result;
};

/// Unlike std::from_chars, takes a plus sign and leading white space, and does not take "inf" or "nan".
double ParseLeadingNumber(CString text, std::chars_format notation)
{
    const std::string bytes = ToUtf8(text.TrimLeft());
    const bool isNegative = bytes.starts_with('-');
    // The sign is stepped over by hand, because std::from_chars refuses a plus.
    const char* first = bytes.c_str() + (isNegative || bytes.starts_with('+') ? 1 : 0);
    double value = 0.0;
    // This test keeps out "inf", "nan" and a second sign; an empty text stops at its terminator.
    // The value stays 0 when nothing can be read, and what follows the number is ignored: "12abc"
    // gives 12.
    if (IsOneOf(*first, L"0123456789."))
        std::from_chars(first, bytes.c_str() + bytes.size(), value, notation);
    // "-0" gives plain 0, not negative zero.
    return isNegative && value != 0.0 ? -value : value;
}

} // namespace

CString FormatList(LPCWSTR format, std::initializer_list<FormatArgument> arguments)
{
    return Formatter(format ? format : L"", arguments).Run();
}

double ParseDouble(const CString& text)
{
    return ParseLeadingNumber(text, std::chars_format::general);
}

// Fixed notation knows no exponent, so "1e3" gives 1 here, where ParseDouble gives 1000.
int ParseInt(const CString& text)
{
    return Truncate(ParseLeadingNumber(text, std::chars_format::fixed));
}

} // namespace zyr
