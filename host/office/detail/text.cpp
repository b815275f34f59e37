// Fonts, and text with sub- and superscripts, as both the workbook and the document hold them.

#include "office/detail/text.h"

#include <algorithm>

namespace zyr::office {

// Limits font settings and builds script-marked text run by run, with helpers that cut, trim and
// confine values.
void Font::SetFace(const CString& name)
{
    constexpr std::size_t kMaxFaceLength = 31;
    if (!name.IsEmpty())
        face = CString(LeftUnits(name.View(), kMaxFaceLength));
}

void Font::SetSize(double points)
{
    constexpr double kMaxSize = 409.0;
    if (points > 0.0)
        size = Confine(points, 1.0, kMaxSize);
}

RichText& RichText::Append(std::wstring_view text, Script script)
{
    if (text.empty())
        return *this;
    // A new run starts only where the script changes, and empty text has already returned.
    if (m_runs.empty() || m_runs.back().script != script)
        m_runs.push_back({.script = script});
    m_runs.back().text += text;
    return *this;
}

RichText& RichText::Append(const RichText& text, Script script)
{
    for (const TextRun& run : text.m_runs)
        Append(run.text, run.script == Script::None ? script : run.script);
    return *this;
}

std::wstring_view LeftUnits(std::wstring_view text, std::size_t units)
{
    std::size_t used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A wchar_t can exceed U+FFFF here and then takes two UTF-16 units; a character that would
        // straddle the limit is left out whole.
        used += text[i] > 0xFFFF ? 2 : 1;
        if (used > units)
            return text.substr(0, i);
    }
    return text;
}

std::wstring_view TrimSpaces(std::wstring_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(L' '), text.size()));
    // For text of spaces alone, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(L' ') + 1);
}

double Confine(double value, double low, double high)
{
    return value > low ? std::min(value, high) : low;
}

} // namespace zyr::office
