// What the conversions of texts and those of paths share: UTF-8 read and written one code point at a time, and the
// characters that stand in a path text for the bytes of a name that it keeps.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zyr::detail {

inline constexpr char32_t kReplacement = 0xFFFD;
inline constexpr char32_t kLowSurrogates = 0xDC00;

/// Neither a surrogate nor beyond the last code point.
bool IsValid(char32_t code);
/// U+FFFD for a code point that is not valid.
char32_t Validated(char32_t code);

/// Appends the UTF-8 sequence of a valid code point.
void AppendUtf8(std::string& bytes, char32_t code);
/// Reads the UTF-8 sequence at the start of the bytes, and drops what it read: the whole sequence, or as much of it as
/// it took to find that it is not valid UTF-8, and then gives nothing.
std::optional<char32_t> TakeUtf8(std::string_view& bytes);

/// A path's byte that a path text cannot hold as a character of its own: one that is not part of valid UTF-8, and the
/// backslash, which a path text takes for a separator. Each stands in a path text as a lone low surrogate, which no
/// valid text holds.
inline constexpr char32_t kFirstEscapedByte = 0x80;
inline constexpr char32_t kBackslash = 0x5C;

constexpr char32_t EscapedByte(unsigned char byte)
{
    return kLowSurrogates + byte;
}

constexpr bool IsEscapedByte(char32_t code)
{
    return code == EscapedByte(kBackslash) || (code >= EscapedByte(kFirstEscapedByte) && code <= EscapedByte(0xFF));
}

/// The code point as a text that goes out shows it. Of the bytes that a path text keeps, the backslash shows as
/// itself; each other one is no text and shows as U+FFFD, as does every other code point that is not valid.
char32_t ShownCharacter(char32_t code);

} // namespace zyr::detail
