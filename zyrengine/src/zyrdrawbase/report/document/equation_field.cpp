// The report markup in the notation of a document's equation fields.

#include "zyrdrawbase/report/document/equation_field.h"

#include "base/settings.h"

#include <algorithm>

namespace zyr {
namespace {

// Noncharacters, which keep the parentheses within a script from growing with a fraction.
constexpr wchar_t kScriptOpen = L'\uFDD2';
constexpr wchar_t kScriptClose = L'\uFDD3';
// The host's own characters that the field's syntax would read, and the separator of a construct's elements.
constexpr wchar_t kHostBackslash = L'\uFDD4';
constexpr wchar_t kHostOpen = L'\uFDD5';
constexpr wchar_t kHostClose = L'\uFDD6';
constexpr wchar_t kElementSeparator = L'\uFDD7';
// The comma of "Sub(" and "Sup(", which is a comma whatever the list separator.
constexpr wchar_t kScriptSeparator = L'\uFDD8';
// The closing zero is needed, since UnnestScripts hands the array to find_first_of as a C string.
// Plain commas are left out on purpose of the search: they are text, not dividers.
constexpr wchar_t kSeparators[] = {kElementSeparator, kScriptSeparator, L'\0'};
constexpr wchar_t kRadicandEnds[] = {L' ', L',', kElementSeparator, L'\0'};

// A parenthesis right after one of these stays as it is. The test looks at how the text before it
// ends, so "xmax(" is covered by "max".
constexpr std::wstring_view kWordsWithOwnParentheses[] = {L"Sub", L"Sup", L"min", L"max", L"\\R", L"\\F"};

void AdjustSuperscript(ScriptParts& parts)
{
    // An opening at the start of the base moves in front of it, so that the script attaches to
    // what stands inside: "\\R(x" becomes "\\R(" before the base "x".
    for (const std::wstring_view opening : {L"\\R(", L"\\F("}) {
        if (parts.base.View().starts_with(opening)) {
            parts.before += CString(opening);
            parts.base.Delete(0, static_cast<int>(opening.size()));
        }
    }
    // A script is left without commas: "i,j" shows as "i.j".
    parts.script.Replace(L',', L'.');
    parts.script.Replace(L'(', kScriptOpen);
    parts.script.Replace(L')', kScriptClose);
}

void AdjustSubscript(ScriptParts& parts)
{
    AdjustSuperscript(parts);
    // A closing parenthesis at the start of the base belongs to what comes before, and inside
    // "Sub(" it would end the construct early. The base ")x" becomes "x".
    if (parts.base.Trim().View().starts_with(L')')) {
        parts.base.Delete(0);
        parts.before += L" )";
    }
}

/// "Sup(Sub(x,i), 2)" becomes "Sub(x,i)Sup(, 2)".
void UnnestScripts(CString& text)
{
    const CString superscript = L"Sup(";
    // One pair is handled, the first in the text.
    const int start = text.Find(superscript + L"Sub(");
    const auto findComma = [&](int from) {
        const std::size_t at = text.View().find_first_of(kSeparators, from);
        return at == std::wstring_view::npos ? -1 : static_cast<int>(at);
    };
    const int firstComma = start < 0 ? -1 : findComma(start);
    const int secondComma = firstComma < 0 ? -1 : findComma(firstComma + 1);
    if (secondComma < 0)
        return;
    // Inserting comes first because it happens behind `start`, which stays valid; deleting first
    // would shift `secondComma` by four.
    text.Insert(secondComma, superscript);
    text.Delete(start, superscript.GetLength());
}

bool IsBalanced(const CString& text)
{
    // Numbers are compared, not order, so ")(" passes too.
    return std::ranges::count(text, L'(') == std::ranges::count(text, L')') &&
           std::ranges::count(text, L'[') == std::ranges::count(text, L']');
}

/// Turns plain parentheses into brackets as tall as what they hold.
CString WithTallParentheses(const CString& text)
{
    CString result;
    const auto followsWord = [&](std::wstring_view word) { return result.View().ends_with(word); };
    for (const wchar_t character : text) {
        // The output so far is tested, so the second of two parentheses in a row is marked as
        // well. "(a)" becomes "\\b\\bc(a)"; the closing one needs no change.
        if (character == L'(' && std::ranges::none_of(kWordsWithOwnParentheses, followsWord))
            result += L"\\b\\bc";
        result += character;
    }
    return result;
}

} // namespace

MarkupDialect EquationFieldDialect()
{
    const CString separator(kElementSeparator);
    const CString scriptSeparator(kScriptSeparator);
    return {
        .fraction = L"\\F( %s" + separator + L" %s )",
        .squareRoot = L"\\R( %s )",
        .cubeRoot = L"\\R( 3" + separator + L" %s )",
        .subscript = {.format = L"Sub(%s" + scriptSeparator + L"%s)", .adjust = AdjustSubscript},
        .superscript = {.format = L"%sSup(" + scriptSeparator + L" %s)", .adjust = AdjustSuperscript},
        .needsRadicandEnd = true,
        .radicandEnds = kRadicandEnds,
    };
}

CString FieldListSeparator()
{
    CString separator;
    CRegistry::GetProfileStringW(L"HKEY_CURRENT_USER\\Control Panel\\International", L"sList", separator);
    // Trim changes the separator in place, so it is returned without blanks. A missing or blank
    // setting gives a comma.
    return separator.Trim().IsEmpty() ? CString(L",") : separator;
}

void ProtectHostText(CString& text)
{
    // This has to run before the markup is rewritten, as afterwards the constructs' own
    // backslashes and words would be hidden too. One character replaces one, so positions hold
    // throughout.
    std::wstring protectedText(text.View());
    std::ranges::replace(protectedText, L'\\', kHostBackslash);
    for (const std::wstring_view word : {L"Sub(", L"Sup("}) {
        for (std::size_t start = protectedText.find(word); start != std::wstring::npos;
             start = protectedText.find(word, start + 1)) {
            const std::size_t open = start + word.size() - 1;
            protectedText[open] = kHostOpen;
            int depth = 1;
            for (std::size_t i = open + 1; i < protectedText.size() && depth > 0; ++i) {
                // Inner pairs are counted but kept: in "Sub(a(b))" the first and last parentheses
                // change. If the word's parenthesis isn't closed, just the opening one does.
                depth += protectedText[i] == L'(' ? 1 : protectedText[i] == L')' ? -1 : 0;
                if (depth == 0)
                    protectedText[i] = kHostClose;
            }
        }
    }
    text = CString(protectedText);
}

CString MakeEquationField(CString text, const CString& separator)
{
    // The order matters from here on: unnesting needs the noncharacter separators, and the
    // brackets must be made while host and script parentheses are still noncharacters, or those
    // would be counted and grow too.
    UnnestScripts(text);
    if (Contains(text, L"\\F") && IsBalanced(text))
        text = WithTallParentheses(text);

    // What is left of these is the host's, and shows as it stands.
    // A semicolon separates a field's elements wherever it stands, so it is escaped as the comma is.
    text.Replace(L",", L"\\,");
    text.Replace(L";", L"\\;");
    // Comma and semicolon are already escaped. A backslash must be left out, since doubling it
    // would break the constructs' own commands.
    if (separator.GetLength() == 1 && separator != L"," && separator != L";" && separator != L"\\")
        text.Replace(separator, L"\\" + separator);
    const std::pair<wchar_t, LPCWSTR> hostCharacters[] = {{kHostBackslash, L"\\\\"},
                                                          {kHostOpen, L"\\("},
                                                          {kHostClose, L"\\)"},
                                                          {kScriptOpen, L"\\("},
                                                          {kScriptClose, L"\\)"}};
    for (const auto& [character, escaped] : hostCharacters)
        text.Replace(CString(character), escaped);
    // The real separators come in after the escaping, or they would be escaped with the text and
    // divide nothing.
    text.Replace(CString(kElementSeparator), separator);
    text.Replace(kScriptSeparator, L',');
    return kFieldPrefix + text;
}

} // namespace zyr
