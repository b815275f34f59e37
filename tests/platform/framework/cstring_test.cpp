// CString, formatting, parsing and Unicode conversions.
#include "framework/cstring.h"
#include "framework/exception.h"
#include "framework/path.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

using zyr::Format;

// Pins down CString, the printf-like Format, number parsing and the Unicode conversions by their
// results on small inputs. Out-of-range slices, mismatched arguments, unreadable numbers and
// invalid sequences give a defined result; indexing a character past the terminator throws
// instead.
TEST(CString, SlicesClampButCharacterAccessThrows)
{
    const CString text = L"D25@150";
    EXPECT_EQ(text.Left(3), L"D25");
    EXPECT_EQ(text.Left(-1), L"");
    EXPECT_EQ(text.Right(3), L"150");
    EXPECT_EQ(text.Right(99), text);
    // Start plus count would overflow an int, so the count has to be limited without adding them.
    EXPECT_EQ(text.Mid(4, INT_MAX), L"150");
    EXPECT_EQ(text.Mid(-2, 3), L"D25");
    EXPECT_EQ(text.Mid(99), L"");
    // The index equal to the length reads the terminator; one more throws.
    EXPECT_EQ(text[7], L'\0');
    EXPECT_THROW(text[8], CInvalidArgException);
}

TEST(CString, SearchesAndTokenizes)
{
    const CString text = L",a,,bc";
    EXPECT_EQ(text.Find(L',', 1), 2);
    EXPECT_EQ(text.Find(L"bc"), 4);
    EXPECT_EQ(text.Find(L"a", 99), -1);
    EXPECT_EQ(text.ReverseFind(L','), 3);
    EXPECT_EQ(text.FindOneOf(L"cb"), 4);
    EXPECT_EQ(CString(L"YeS").CompareNoCase(L"yEs"), 0);

    int position = 0;
    // Leading and repeated separators yield no empty tokens. An empty result with position -1
    // marks the end.
    EXPECT_EQ(text.Tokenize(L",", position), L"a");
    EXPECT_EQ(text.Tokenize(L",", position), L"bc");
    EXPECT_EQ(text.Tokenize(L",", position), L"");
    EXPECT_EQ(position, -1);
}

TEST(CString, EditsInPlace)
{
    CString text = L" \ta,b,z \n";
    // Trim gives back the string itself, so Replace works on `text` and not on a copy.
    EXPECT_EQ(text.Trim().Replace(L",", L"\\,"), 2);
    EXPECT_EQ(text, L"a\\,b\\,z");
    EXPECT_EQ(text.Replace(L"", L"x"), 0);
    EXPECT_EQ(text.Remove(L'\\'), 2);
    EXPECT_EQ(text.Delete(1, 2), 3);
    EXPECT_EQ(text.Insert(99, L'{'), 4);
    EXPECT_EQ(text.MakeUpper(), L"A,Z{");
    // The text is its own argument twice, so the result must be complete before the old contents
    // go.
    text.Format(L"%s%s", text, text);
    EXPECT_EQ(text, L"A,Z{A,Z{");
    EXPECT_EQ(CString(L"  ").Trim(), L"");
}

TEST(Format, FollowsPrintf)
{
    EXPECT_EQ(Format(L"%d-%s@%g", 4, L"철근", 150.0), L"4-철근@150");
    EXPECT_EQ(Format(L"%.2d|%5i|%-4d|%+d|%03d", 7, -12, 3, 5, -4), L"07|  -12|3   |+5|-04");
    // The argument's own type sets the width: %d prints a 64-bit value whole, and -1 under %u
    // wraps at 32 bits.
    EXPECT_EQ(Format(L"%d %I64d %lld %u", 5'000'000'000LL, -5'000'000'000LL, 1U, -1),
              L"5000000000 -5000000000 1 4294967295");
    EXPECT_EQ(Format(L"%.f %.2lf %8.3f %f", 2.6, 1.005, -3.14159, 0.5), L"3 1.00   -3.142 0.500000");
    EXPECT_EQ(Format(L"%g %g %g %.2e", 1234567.0, 0.00001, 0.1 + 0.2, 1500.0), L"1.23457e+06 1e-05 0.3 1.50e+03");
    // A negative width from * means left-aligned, so -3 gives "7" and two spaces.
    EXPECT_EQ(Format(L"%.*f|%*d|%c|%02X|100%%", 1, 2.44, -3, 7, L'é', 10), L"2.4|7  |é|0A|100%");
    EXPECT_EQ(Format(L"[%4s][%-4s][%.2s]", L"ab", L"ab", L"abc"), L"[  ab][ab  ][ab]");
}

TEST(Format, MismatchesAreHarmless)
{
    // A mismatched argument is converted to what the specifier wants, 2.9 to 2 for %d, and one
    // that is no number gets printed as it is.
    EXPECT_EQ(Format(L"%d %.1f %s %s %d", 2.9, 3, 4, 0.5, L"x"), L"2 3.0 4 0.5 x");
    EXPECT_EQ(Format(L"%s|%d|%s", LPCWSTR{}), L"||");
    EXPECT_EQ(Format(L"%n %y 5%", 1), L"%n %y 5%");
    EXPECT_EQ(Format(nullptr, 1), L"");
    // Huge widths and precisions must be capped, or the result would take up all memory.
    EXPECT_LT(Format(L"%99999999999999d%.99999999999f", 1, 1.0).GetLength(), 10'000);
}

TEST(Parse, ReadsTheLeadingNumberOrZero)
{
    const struct {
        LPCWSTR text;
        double real;
        int whole;
    } cases[] = {{L" \t-12.5mm", -12.5, -12},
                 {L"+1e3", 1000, 1},
                 {L".5", 0.5, 0},
                 {L"1,5", 1, 1},
                 {L"", 0, 0},
                 {L"nan", 0, 0},
                 {L"--1", 0, 0},
                 {L"9999999999", 9999999999, INT_MAX}};
    // The two parsers differ on purpose-built cases: "+1e3" is 1000 as a real but 1 as a whole
    // number, which ends at the "e", and 9999999999 is held at INT_MAX.
    for (const auto& [text, real, whole] : cases) {
        EXPECT_EQ(zyr::ParseDouble(text), real) << CString(text);
        EXPECT_EQ(zyr::ParseInt(text), whole) << CString(text);
    }
}

TEST(Unicode, ConvertsEveryLengthOfSequence)
{
    // One character each of 1, 2, 3 and 4 bytes in UTF-8; the last is a surrogate pair in UTF-16.
    const CString text = L"a\u00B0\uD55C\U0001F600";
    const std::string utf8 = "a\xC2\xB0\xED\x95\x9C\xF0\x9F\x98\x80";
    const std::u16string utf16 = {u'a', 0xB0, 0xD55C, 0xD83D, 0xDE00};
    EXPECT_EQ(zyr::ToUtf8(text), utf8);
    EXPECT_EQ(zyr::FromUtf8(utf8), text);
    EXPECT_EQ(zyr::ToUtf16(text), utf16);
    EXPECT_EQ(zyr::FromUtf16(utf16), text);
}

TEST(Unicode, ReplacesWhatIsNotValid)
{
    // An overlong "/", a stray continuation, a surrogate and a sequence cut short.
    EXPECT_EQ(zyr::FromUtf8("\xC0\xAF|\x80|\xED\xA0\x80|\xE2\x82"), L"\uFFFD|\uFFFD|\uFFFD|\uFFFD");
    // Only the lone surrogate is replaced; the character after it stays.
    EXPECT_EQ(zyr::FromUtf16(std::u16string{0xD83D, u'x'}), L"\uFFFDx");
    EXPECT_EQ(zyr::ToUtf16(CString(wchar_t{-1})), u"\uFFFD");
}

TEST(Unicode, ATextThatGoesOutShowsABackslashThatAPathKept)
{
    // The byte 0xE9 alone is not valid UTF-8. It goes out as U+FFFD, or as "?" in code page 949,
    // while the backslash comes out as itself.
    const CString kept = zyr::PathFromNative("a\\b\xE9");
    EXPECT_EQ(zyr::ToUtf8(kept), "a\\b\xEF\xBF\xBD");
    EXPECT_EQ(zyr::ToUtf16(kept), u"a\\b\uFFFD");
    EXPECT_EQ(zyr::ToCodePage949(kept), "a\\b?");
    // A lone surrogate that comes in is no path's.
    EXPECT_EQ(zyr::FromUtf16(std::u16string{0xDC5C}), L"\uFFFD");
}

} // namespace
