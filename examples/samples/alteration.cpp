// Spoils a sample's record, a field or a few at a time, to see that no input crashes or hangs a drawer.

#include "samples/alteration.h"

#include <algorithm>
#include <random>
#include <string_view>

namespace zyr::samples {

namespace {

/// True when one field holds the other, or they are the same.
bool AreRelated(const std::vector<int>& a, const std::vector<int>& b)
{
    const std::size_t common = std::min(a.size(), b.size());
    return std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(common), b.begin());
}

/// The words said again and again, cut at that many characters.
CString Repeated(std::wstring_view words, std::size_t length)
{
    std::wstring text;
    while (text.size() < length)
        text += words;
    text.resize(length);
    return text;
}

} // namespace

CString Alteration::LongText()
{
    return Repeated(L"Wall W12-3 ", 10'000);
}

CString Alteration::NoteText()
{
    return Repeated(L"Wall W12-3 철근 D25@200 קיר جدار ", 100'000);
}

CString Alteration::OddText()
{
    // Lone surrogates, non-characters, stacked combining marks, right-to-left marks and overrides, a zero inside, a
    // code past the last of Unicode, characters beyond the basic plane and Korean.
    static const std::wstring kText = std::wstring(L"A\u0301\u0302\u0303 \u200F\u202Eright\u202C ") + L'\xD800' +
                                      L" x" + L'\xDC00' + L" \uFFFF\uFFFE " + L'\0' + L" after " +
                                      static_cast<wchar_t>(0x110000) + L" \U0001F600\U00020000 철근 콘크리트";
    return kText;
}

void Alteration::ChooseCombination()
{
    const auto changes = static_cast<unsigned>(m_fieldOfChange.size());
    std::mt19937 generator(m_seed);
    const unsigned wanted = 2 + generator() % 2;
    // Drawing at random rather than walking the list keeps the choice free of the record's order; a few tries suffice
    // since nearly all pairs of changes fall on unrelated fields.
    for (int tries = 0; tries < 100 && m_due.size() < wanted && changes > 0; ++tries) {
        const int number = static_cast<int>(generator() % changes);
        const bool isFree = std::ranges::none_of(
            m_due, [&](int chosen) { return AreRelated(m_fieldOfChange[chosen], m_fieldOfChange[number]); });
        if (isFree)
            m_due.push_back(number);
    }
    std::ranges::sort(m_due);
    m_fieldOfChange.clear();
}

void Alteration::ChooseText()
{
    if (!m_textChanges.empty())
        m_due.push_back(m_textChanges[m_seed % m_textChanges.size()]);
    m_fieldOfChange.clear();
    m_textChanges.clear();
}

bool Alteration::IsDue(const char* change)
{
    const int number = m_number++;
    if (m_isSurvey) {
        m_fieldOfChange.push_back(m_path);
        return false;
    }
    if (!std::ranges::binary_search(m_due, number))
        return false;

    m_description.append(m_description.empty() ? "field " : ", field ");
    const char* separator = "";
    for (const int step : m_path) {
        m_description.append(step > 0 ? separator : "[").append(std::to_string(step > 0 ? step : -1 - step));
        m_description.append(step > 0 ? "" : "]");
        separator = ".";
    }
    m_description.append(" ").append(change);
    return true;
}

} // namespace zyr::samples
