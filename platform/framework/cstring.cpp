// The members of CString.
#include "framework/cstring.h"

#include "framework/exception.h"

#include <algorithm>
#include <ostream>

namespace {

constexpr auto kNotFound = std::wstring::npos;

int ToPosition(std::size_t found)
{
    return found == kNotFound ? -1 : static_cast<int>(found);
}

// A negative count becomes 0 before the cast, which would otherwise turn -1 into the largest size.
std::size_t ToCount(int count)
{
    return static_cast<std::size_t>(std::max(count, 0));
}

// Moves only the 26 letters from fromA on. MakeLower adds 97 - 65 = 32, so Q (81) becomes q (113).
void ShiftLetters(std::wstring& text, wchar_t fromA, wchar_t toA)
{
    for (wchar_t& character : text) {
        if (character >= fromA && character <= fromA + (L'z' - L'a'))
            character += toA - fromA;
    }
}

} // namespace

CString::CString(wchar_t character, int repeat) : m_text(ToCount(repeat), character) {}

// In a text of length 5, -3 gives 0 and 9 gives 5. The standard string's substr, insert and erase
// throw for a start beyond the end, so callers clamp it first.
std::size_t CString::Clamp(int position) const
{
    return std::min(ToCount(position), m_text.size());
}

wchar_t CString::GetAt(int index) const
{
    if (index < 0 || index > GetLength())
        zyr::ThrowBadIndex(index, GetLength());
    return m_text[index];
}

CString CString::Left(int count) const
{
    return m_text.substr(0, Clamp(count));
}

CString CString::Right(int count) const
{
    return m_text.substr(m_text.size() - Clamp(count));
}

CString CString::Mid(int first) const
{
    return m_text.substr(Clamp(first));
}

CString CString::Mid(int first, int count) const
{
    // Only the start needs the upper limit; substr itself cuts a count that runs past the end.
    return m_text.substr(Clamp(first), ToCount(count));
}

int CString::Find(wchar_t character, int start) const
{
    return ToPosition(m_text.find(character, ToCount(start)));
}

int CString::Find(LPCWSTR text, int start) const
{
    // An empty text is found at start itself, as long as start is not beyond the end. Null is
    // never found.
    return text ? ToPosition(m_text.find(text, ToCount(start))) : -1;
}

int CString::FindOneOf(LPCWSTR characters) const
{
    return ToPosition(m_text.find_first_of(characters));
}

int CString::ReverseFind(wchar_t character) const
{
    return ToPosition(m_text.rfind(character));
}

// Empty runs are skipped. For "a,,b" and ",", position 0 gives "a" and moves to 2, then "b" and 5,
// one beyond the length; the next call finds nothing and sets -1.
CString CString::Tokenize(LPCWSTR delimiters, int& position) const
{
    const std::size_t first = position < 0 ? kNotFound : m_text.find_first_not_of(delimiters, position);
    if (first == kNotFound) {
        position = -1;
        return {};
    }
    const std::size_t last = std::min(m_text.find_first_of(delimiters, first), m_text.size());
    position = static_cast<int>(last) + 1;
    return m_text.substr(first, last - first);
}

int CString::CompareNoCase(const CString& other) const
{
    return CString(*this).MakeLower().Compare(CString(other).MakeLower());
}

int CString::Replace(wchar_t from, wchar_t to)
{
    return Replace(CString(from), CString(to));
}

int CString::Replace(const CString& from, const CString& to)
{
    // An empty text would be found at the same place again and again, and the loop below would not
    // end.
    if (from.IsEmpty())
        return 0;

    std::wstring result;
    std::size_t copied = 0;
    int count = 0;
    // The search goes on behind each match in the unchanged text, so inserted text is not
    // searched: "a" to "aa" turns "aaa" into six letters and gives 3.
    for (std::size_t found; (found = m_text.find(from.m_text, copied)) != kNotFound; ++count) {
        result.append(m_text, copied, found - copied).append(to.m_text);
        copied = found + from.m_text.size();
    }
    // The part after the last match stays in place. As m_text changes only here, from and to may
    // be this string itself.
    m_text.replace(0, copied, result);
    return count;
}

int CString::Remove(wchar_t character)
{
    return static_cast<int>(std::erase(m_text, character));
}

int CString::Insert(int index, wchar_t character)
{
    return Insert(index, CString(character));
}

int CString::Insert(int index, const CString& text)
{
    m_text.insert(Clamp(index), text.m_text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    m_text.erase(Clamp(index), ToCount(count));
    return GetLength();
}

CString& CString::MakeUpper()
{
    ShiftLetters(m_text, L'a', L'A');
    return *this;
}

CString& CString::MakeLower()
{
    ShiftLetters(m_text, L'A', L'a');
    return *this;
}

CString& CString::TrimLeft(LPCWSTR characters)
{
    // When all characters are to be trimmed, the search gives npos, and erasing that many empties
    // the text.
    m_text.erase(0, m_text.find_first_not_of(characters));
    return *this;
}

CString& CString::TrimRight(LPCWSTR characters)
{
    const std::size_t last = m_text.find_last_not_of(characters);
    m_text.resize(last == kNotFound ? 0 : last + 1);
    return *this;
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(LPCWSTR text)
{
    if (text)
        m_text += text;
    return *this;
}

CString& CString::operator+=(wchar_t character)
{
    m_text += character;
    return *this;
}

// left is a copy of its own, so the operand is untouched, and a temporary from a longer chain of
// sums can be moved in.
CString operator+(CString left, const CString& right)
{
    left += right;
    return left;
}

CString operator+(CString left, LPCWSTR right)
{
    left += right;
    return left;
}

CString operator+(CString left, wchar_t right)
{
    left += right;
    return left;
}

CString operator+(LPCWSTR left, const CString& right)
{
    // The constructor turns a null left into an empty text.
    return CString(left) + right;
}

CString operator+(wchar_t left, const CString& right)
{
    return CString(left) + right;
}

std::ostream& operator<<(std::ostream& stream, const CString& text)
{
    return stream << zyr::ToUtf8(text);
}
