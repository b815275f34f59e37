// Conversions between CString, which holds whole code points, and UTF-8 and UTF-16.
#include "framework/cstring.h"
#include "framework/detail/utf8.h"

#include <bit>

namespace zyr::detail {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kSupplementaryPlanes = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

/// The first code point that takes 0, 1, 2 or 3 continuation bytes in UTF-8, and the marks on their lead bytes.
constexpr char32_t kFirstWithContinuations[] = {0, 0x80, 0x800, 0x10000};
// Indexed by the number of continuation bytes, like the table above.
constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};

// Each half of the surrogates is a block of 0x400 codes, named by its first one.
bool IsSurrogate(char32_t code, char32_t block)
{
    return code >= block && code < block + 0x400;
}

} // namespace

bool IsValid(char32_t code)
{
    return code <= kLastCodePoint && !IsSurrogate(code, kHighSurrogates) && !IsSurrogate(code, kLowSurrogates);
}

char32_t Validated(char32_t code)
{
    return IsValid(code) ? code : kReplacement;
}

char32_t ShownCharacter(char32_t code)
{
    // A kept backslash is the one escaped byte that can be shown; the others are lone surrogates,
    // which Validated replaces.
    return code == EscapedByte(kBackslash) ? kBackslash : Validated(code);
}

// Does not check the code, so callers pass it through Validated or ShownCharacter first. U+20AC
// needs two continuations and gives E2 82 AC.
void AppendUtf8(std::string& bytes, char32_t code)
{
    int continuations = 3;
    // Ends at 0 at the latest, as no code is below the first entry.
    while (code < kFirstWithContinuations[continuations])
        --continuations;
    bytes += static_cast<char>(kLeadMarks[continuations] | code >> 6 * continuations);
    // The count drops before the body runs, so the highest six bits are written first and the
    // lowest last.
    while (continuations-- > 0)
        bytes += static_cast<char>(0x80 | (code >> 6 * continuations & 0x3F));
}

// The view must not be empty. At least one byte is removed even on failure, which lets FromUtf8's
// loop end; a byte that breaks a sequence is left for the next call.
std::optional<char32_t> TakeUtf8(std::string_view& bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // The leading one bits give the length: 0xE2 has three, so two continuations follow. A stray
    // continuation byte such as 0x80 gives 0 and is refused.
    const int continuations = std::countl_one(lead) - 1;
    if (continuations < 1 || continuations > 3)
        return {};

    char32_t code = lead & ~kLeadMarks[continuations];
    for (int i = 0; i < continuations; ++i) {
        if (bytes.empty() || (bytes.front() & 0xC0) != 0x80)
            return {};
        code = code << 6 | (bytes.front() & 0x3F);
        bytes.remove_prefix(1);
    }
    // Refuses forms longer than needed, such as C0 80 for 0, and also surrogates and codes above
    // the last one.
    if (code < kFirstWithContinuations[continuations] || !IsValid(code))
        return {};
    return code;
}

} // namespace zyr::detail

namespace zyr {

using namespace detail;

std::string ToUtf8(const CString& text)
{
    std::string bytes;
    bytes.reserve(text.View().size());
    for (const wchar_t character : text)
        AppendUtf8(bytes, ShownCharacter(character));
    return bytes;
}

std::u16string ToUtf16(const CString& text)
{
    std::u16string units;
    units.reserve(text.View().size());
    for (const wchar_t character : text) {
        const char32_t code = ShownCharacter(character);
        if (code < kSupplementaryPlanes) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its upper ten bits give D83D and its lower ten DE00.
            units += static_cast<char16_t>(kHighSurrogates + ((code - kSupplementaryPlanes) >> 10));
            units += static_cast<char16_t>(kLowSurrogates + (code & 0x3FF));
        }
    }
    return units;
}

CString FromUtf8(std::string_view bytes)
{
    CString text;
    // Each failed read becomes one U+FFFD: 61 FF 62 gives "a", U+FFFD, "b".
    while (!bytes.empty())
        text += static_cast<wchar_t>(TakeUtf8(bytes).value_or(kReplacement));
    return text;
}

CString FromUtf16(std::u16string_view units)
{
    CString text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // A high half joins only a low half right after it, which is then skipped: D83D DE00 gives
        // U+1F600. A half left alone becomes U+FFFD through Validated.
        if (IsSurrogate(code, kHighSurrogates) && i + 1 < units.size() && IsSurrogate(units[i + 1], kLowSurrogates))
            code = kSupplementaryPlanes + ((code - kHighSurrogates) << 10) + (units[++i] - kLowSurrogates);
        text += static_cast<wchar_t>(Validated(code));
    }
    return text;
}

} // namespace zyr
