// Wide text: CString, printf-style formatting, number parsing and Unicode conversions. None depends on the locale.
#pragma once

#include "framework/types.h"

#include <compare>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// A string of wide characters with int positions. Positions and counts that reach outside the text are clamped,
/// except in GetAt and [], which throw CInvalidArgException.
class CString {
public:
    CString() = default;
    CString(LPCWSTR text) : m_text(text ? text : L"") {}
    CString(std::wstring text) : m_text(std::move(text)) {}
    explicit CString(std::wstring_view text) : m_text(text) {}
    explicit CString(wchar_t character, int repeat = 1);

    operator LPCWSTR() const { return m_text.c_str(); }
    LPCWSTR GetString() const { return m_text.c_str(); }
    std::wstring_view View() const { return m_text; }
    auto begin() const { return m_text.begin(); }
    auto end() const { return m_text.end(); }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }

    /// The position just after the text is valid and holds the terminating zero.
    wchar_t GetAt(int index) const;
    wchar_t operator[](int index) const { return GetAt(index); }

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    /// The searches give a position, or -1.
    int Find(wchar_t character, int start = 0) const;
    int Find(LPCWSTR text, int start = 0) const;
    int FindOneOf(LPCWSTR characters) const;
    int ReverseFind(wchar_t character) const;

    /// The next run of characters between delimiters, from `position` on. Moves `position` past it; to -1 when no
    /// run is left.
    CString Tokenize(LPCWSTR delimiters, int& position) const;

    /// Negative, zero or positive. Letter case is that of ASCII, here and in MakeUpper and MakeLower.
    int Compare(const CString& other) const { return m_text.compare(other.m_text); }
    int CompareNoCase(const CString& other) const;

    /// Replace and Remove give the number of occurrences; Insert and Delete the new length.
    int Replace(wchar_t from, wchar_t to);
    int Replace(const CString& from, const CString& to);
    int Remove(wchar_t character);
    int Insert(int index, wchar_t character);
    int Insert(int index, const CString& text);
    int Delete(int index, int count = 1);

    CString& MakeUpper();
    CString& MakeLower();
    CString& Trim(LPCWSTR characters = kWhiteSpace) { return TrimRight(characters).TrimLeft(characters); }
    CString& TrimLeft(LPCWSTR characters = kWhiteSpace);
    CString& TrimRight(LPCWSTR characters = kWhiteSpace);

    /// See zyr::Format. The string itself may be among the arguments.
    template <class... Args>
    void Format(LPCWSTR format, const Args&... args);
    template <class... Args>
    void AppendFormat(LPCWSTR format, const Args&... args);

    CString& operator+=(const CString& text);
    CString& operator+=(LPCWSTR text);
    CString& operator+=(wchar_t character);

    friend bool operator==(const CString&, const CString&) = default;
    friend bool operator==(const CString& a, LPCWSTR b) { return a.m_text == (b ? b : L""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.Compare(b) <=> 0; }
    friend std::strong_ordering operator<=>(const CString& a, LPCWSTR b) { return a.Compare(b) <=> 0; }

private:
    static constexpr LPCWSTR kWhiteSpace = L" \t\r\n\v\f";

    std::size_t Clamp(int position) const;

    std::wstring m_text;
};

CString operator+(CString left, const CString& right);
CString operator+(CString left, LPCWSTR right);
CString operator+(CString left, wchar_t right);
CString operator+(LPCWSTR left, const CString& right);
CString operator+(wchar_t left, const CString& right);

/// Writes the text as UTF-8.
std::ostream& operator<<(std::ostream& stream, const CString& text);

namespace zyr {

/// One argument of Format together with its type. It refers to a text without owning it.
struct FormatArgument {
    enum class Kind { Integer, Real, Text };

    FormatArgument(const CString& value) : text(value.View()) {}
    FormatArgument(const std::wstring& value) : text(value) {}
    FormatArgument(std::wstring_view value) : text(value) {}
    FormatArgument(LPCWSTR value) : text(value ? value : L"") {}
    FormatArgument(std::floating_point auto value) : kind(Kind::Real), real(static_cast<double>(value)) {}
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArgument(T value)
        : kind(Kind::Integer), integer(static_cast<std::int64_t>(value))
    {
    }

    Kind kind = Kind::Text;
    std::int64_t integer = 0;
    double real = 0.0;
    std::wstring_view text;
};

CString FormatList(LPCWSTR format, std::initializer_list<FormatArgument> arguments);

/// Formats as printf does, with %d %i %u %o %x %X %c %e %E %f %g %G %s and %%; %s takes wide text and the decimal
/// point is always ".". Size prefixes (l, ll, I64 ...) are accepted and not needed. A mismatch is harmless: numbers
/// are converted to the kind asked for, a text is written as a text, a missing argument gives nothing, and an unknown
/// conversion is copied as it stands.
template <class... Args>
CString Format(LPCWSTR format, const Args&... args)
{
    return FormatList(format, {FormatArgument(args)...});
}

/// The number at the start of the text, after any white space; 0 if there is none. ParseInt saturates.
double ParseDouble(const CString& text);
int ParseInt(const CString& text);

/// Whatever is not valid Unicode becomes U+FFFD, but a text that goes out shows a backslash that a path text kept (see
/// PathFromNative) as a backslash.
std::string ToUtf8(const CString& text);
std::u16string ToUtf16(const CString& text);
CString FromUtf8(std::string_view bytes);
CString FromUtf16(std::u16string_view units);
/// The Korean code page, with "?" for a character that it lacks; a backslash that a path text kept is a backslash.
std::string ToCodePage949(const CString& text);

} // namespace zyr

template <class... Args>
void CString::Format(LPCWSTR format, const Args&... args)
{
    *this = zyr::Format(format, args...);
}

template <class... Args>
void CString::AppendFormat(LPCWSTR format, const Args&... args)
{
    *this += zyr::Format(format, args...);
}
