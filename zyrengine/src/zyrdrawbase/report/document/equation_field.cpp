// The report markup in the notation of a document's equation fields.

#include "zyrdrawbase/report/document/equation_field.h"

#include "base/settings.h"

#include <algorithm>

namespace zyr {
namespace {

// Noncharacters, which keep the parentheses within a script from growing with a fraction.
constexpr wchar_t kScriptOpen = L'\uFDD2';
constexpr wchar_t kScriptClose = L'\uFDD3';

constexpr std::wstring_view kWordsWithOwnParentheses[] = {L"Sub", L"Sup", L"min", L"max", L"\\R", L"\\F"};

CString ListSeparator()
{
    CString separator;
    CRegistry::GetProfileStringW(L"HKEY_CURRENT_USER\\Control Panel\\International", L"sList", separator);
    return separator.Trim().IsEmpty() ? CString(L",") : separator;
}

void AdjustSuperscript(ScriptParts& parts)
{
    for (const std::wstring_view opening : {L"\\R(", L"\\F("}) {
        if (parts.base.View().starts_with(opening)) {
            parts.before += CString(opening);
            parts.base.Delete(0, static_cast<int>(opening.size()));
        }
    }
    parts.script.Replace(L',', L'.');
    parts.script.Replace(L'(', kScriptOpen);
    parts.script.Replace(L')', kScriptClose);
}

void AdjustSubscript(ScriptParts& parts)
{
    AdjustSuperscript(parts);
    if (parts.base.Trim().View().starts_with(L')')) {
        parts.base.Delete(0);
        parts.before += L" )";
    }
}

/// "Sup(Sub(x,i), 2)" becomes "Sub(x,i)Sup(, 2)".
void UnnestScripts(CString& text)
{
    const CString superscript = L"Sup(";
    const int start = text.Find(superscript + L"Sub(");
    const int firstComma = start < 0 ? -1 : text.Find(L',', start);
    const int secondComma = firstComma < 0 ? -1 : text.Find(L',', firstComma + 1);
    if (secondComma < 0)
        return;
    text.Insert(secondComma, superscript);
    text.Delete(start, superscript.GetLength());
}

bool IsBalanced(const CString& text)
{
    return std::ranges::count(text, L'(') == std::ranges::count(text, L')') &&
           std::ranges::count(text, L'[') == std::ranges::count(text, L']');
}

/// Turns plain parentheses into brackets as tall as what they hold.
CString WithTallParentheses(const CString& text)
{
    CString result;
    const auto followsWord = [&](std::wstring_view word) { return result.View().ends_with(word); };
    for (const wchar_t character : text) {
        if (character == L'(' && std::ranges::none_of(kWordsWithOwnParentheses, followsWord))
            result += L"\\b\\bc";
        result += character;
    }
    return result;
}

} // namespace

MarkupDialect EquationFieldDialect()
{
    CString separator = ListSeparator();
    separator.Replace(L"%", L"%%");
    return {
        .fraction = L"\\F( %s" + separator + L" %s )",
        .squareRoot = L"\\R( %s )",
        .cubeRoot = L"\\R( 3" + separator + L" %s )",
        .subscript = {.format = L"Sub(%s,%s)", .adjust = AdjustSubscript},
        .superscript = {.format = L"%sSup(, %s)", .adjust = AdjustSuperscript},
        .needsRadicandEnd = true,
    };
}

CString MakeEquationField(CString text)
{
    UnnestScripts(text);
    if (Contains(text, L"\\F") && IsBalanced(text))
        text = WithTallParentheses(text);
    text.Replace(kScriptOpen, L'(');
    text.Replace(kScriptClose, L')');
    return kFieldPrefix + text;
}

bool HasFieldSyntax(const CString& text)
{
    return Contains(text, L"\\") || Contains(text, L"Sub(") || Contains(text, L"Sup(");
}

} // namespace zyr
