// The three notations in which equations reach the writers, and their readable form.

#include "office/detail/equation.h"

#include <algorithm>

namespace zyr::office {
namespace {

using Text = std::wstring_view;

constexpr std::size_t kNone = Text::npos;
constexpr int kMaxNesting = 40;
constexpr Text kFieldKeyword = L"EQ ";

bool IsOneOf(wchar_t character, Text characters)
{
    return characters.find(character) != kNone;
}

bool IsLetter(wchar_t character)
{
    return (character >= L'a' && character <= L'z') || (character >= L'A' && character <= L'Z');
}

Script ScriptOfMark(wchar_t mark)
{
    return mark == L'_' ? Script::Sub : mark == L'^' ? Script::Super : Script::None;
}

/// The position of the ")" that closes the "(" at `open`. A backslash hides the character after it.
std::size_t FindClose(Text text, std::size_t open)
{
    if (open >= text.size() || text[open] != L'(')
        return kNone;
    int depth = 0;
    for (std::size_t i = open; i < text.size() && depth <= kMaxNesting; ++i) {
        if (text[i] == L'\\')
            ++i;
        else if (text[i] == L'(')
            ++depth;
        else if (text[i] == L')' && --depth == 0)
            return i;
    }
    return kNone;
}

/// Takes `prefix` and the parenthesised group after it off the front of the text, and gives the group's content.
std::optional<Text> TakeGroup(Text& text, Text prefix = {})
{
    const std::size_t close = text.starts_with(prefix) ? FindClose(text, prefix.size()) : kNone;
    if (close == kNone)
        return std::nullopt;
    const Text content = text.substr(prefix.size() + 1, close - prefix.size() - 1);
    text.remove_prefix(close + 1);
    return content;
}

Text TakeFront(Text& text, std::size_t count)
{
    const Text front = text.substr(0, count);
    text.remove_prefix(front.size());
    return front;
}

RichText Enclosed(const RichText& text, Text open = L"(", Text close = L")")
{
    return RichText(open).Append(text).Append(close);
}

/// Puts parentheses around an operand that has an operator or a space outside parentheses and scripts.
RichText AsOperand(const RichText& operand)
{
    int depth = 0;
    for (const TextRun& run : operand.Runs()) {
        if (run.script != Script::None)
            continue;
        for (const wchar_t character : run.text) {
            depth += (character == L'(') - (character == L')');
            if (depth == 0 && IsOneOf(character, L" +-*/=<>±×÷·ㆍ"))
                return Enclosed(operand);
        }
    }
    return operand;
}

RichText Fraction(const RichText& numerator, const RichText& denominator)
{
    return AsOperand(numerator).Append(L"/").Append(AsOperand(denominator));
}

RichText Root(const RichText& degree, const RichText& radicand)
{
    return RichText().Append(degree, Script::Super).Append(L"√").Append(AsOperand(radicand));
}

/// Takes one character, or a script that ends at the next space or mark, off the front of the text.
void TakeMarkedText(Text& text, RichText& result)
{
    const Script script = ScriptOfMark(text.front());
    const std::size_t end = script == Script::None ? 1 : std::min(text.find_first_of(L" _^", 1), text.size());
    if (end > 1)
        result.Append(ParseScriptMarks(TakeFront(text, end).substr(1)), script);
    else if (text.starts_with(L"\\,"))
        result.Append(TakeFront(text, 2).substr(1));
    else
        result.Append(TakeFront(text, 1));
}

RichText ParseLinearOperand(Text text)
{
    return ParseLinearEquation(TrimSpaces(text));
}

/// Takes a root, a script, a fraction or a group off the front of the text, if it starts with one.
std::optional<RichText> TakeLinearTerm(Text& text, bool startsWord)
{
    if (const auto radicand = TakeGroup(text, L"\\sqrt"))
        return Root({}, ParseLinearOperand(*radicand));
    for (const Text mark : {L"_", L"^"}) {
        if (const auto script = TakeGroup(text, mark))
            return RichText().Append(ParseLinearOperand(*script), ScriptOfMark(mark.front()));
    }
    const auto group = TakeGroup(text);
    if (!group)
        return std::nullopt;
    // The parentheses of "f( x )/( b )" belong to the function.
    if (const auto denominator = startsWord ? TakeGroup(text, L"/") : std::nullopt)
        return Fraction(ParseLinearOperand(*group), ParseLinearOperand(*denominator));
    return Enclosed(ParseLinearOperand(*group));
}

/// A piece of an equation field in both its forms.
struct Term : Field {
    void Append(const Field& other)
    {
        instruction.Append(other.instruction);
        result.Append(other.result);
    }
};

/// Positions of the commas and semicolons outside parentheses.
std::vector<std::size_t> FindSeparators(Text text)
{
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\\')
            ++i;
        else if (IsOneOf(text[i], L",;"))
            positions.push_back(i);
        else if (const std::size_t close = FindClose(text, i); close != kNone)
            i = close;
    }
    return positions;
}

/// Positions of the list separators of a switch. In a list that is set with spaces, as in "( 1,5; 2 )", they are
/// followed by one; and where the semicolon separates, commas are text.
std::vector<std::size_t> FindListSeparators(Text list)
{
    std::vector<std::size_t> positions = FindSeparators(list);
    if (list.starts_with(L' '))
        std::erase_if(positions, [&](std::size_t at) { return !list.substr(at + 1).starts_with(L' '); });
    if (std::ranges::any_of(positions, [&](std::size_t at) { return list[at] == L';'; }))
        std::erase_if(positions, [&](std::size_t at) { return list[at] == L','; });
    return positions;
}

/// Reads field syntax. After any fault the terms it gives are of no use.
class FieldParser {
public:
    Term Parse(Text text)
    {
        Term term;
        for (text = TrimSpaces(text); !text.empty() && m_sound;)
            term.Append(TakeTerm(text));
        return term;
    }

    bool IsSound() const { return m_sound; }

private:
    Term Fail()
    {
        m_sound = false;
        return {};
    }

    Term TakeTerm(Text& text)
    {
        if (text.starts_with(L"Sub(") || text.starts_with(L"Sup("))
            return TakeScript(text);
        if (text.size() > 1 && text[0] == L'\\' && IsLetter(text[1]))
            return TakeSwitch(text);
        if (const auto group = TakeGroup(text)) {
            const Term content = Parse(*group);
            return {{Enclosed(content.instruction), Enclosed(content.result)}};
        }
        if (text.size() > 1 && text[0] == L'\\' && IsOneOf(text[1], L",;()\\"))
            return Literal(TakeFront(text, 2).substr(1), true);
        const bool isSyntax = IsOneOf(text[0], L",()\\");
        return Literal(TakeFront(text, 1), isSyntax);
    }

    static Term Literal(Text character, bool escaped)
    {
        return {{RichText(escaped ? L"\\" : L"").Append(character), RichText(character)}};
    }

    /// "Sub(base,index)" and "Sup(base,exponent)"
    Term TakeScript(Text& text)
    {
        const bool isSub = text.starts_with(L"Sub");
        const Text list = TakeGroup(text, isSub ? L"Sub" : L"Sup").value_or(L"");
        std::vector<std::size_t> commas = FindSeparators(list);
        std::erase_if(commas, [&](std::size_t at) { return list[at] != L','; });
        if (commas.empty())
            return Fail();

        const Script position = isSub ? Script::Sub : Script::Super;
        const Term script = Parse(list.substr(commas.back() + 1));
        Term term = Parse(list.substr(0, commas.back()));
        term.instruction.Append(isSub ? L"\\s\\do2(" : L"\\s\\up4(").Append(script.instruction, position).Append(L")");
        term.result.Append(script.result, position);
        return term;
    }

    /// A switch with its options, such as "\F", "\s\up8" or "\b\bc\[".
    static Text TakeSwitchName(Text& text)
    {
        std::size_t end = 0;
        while (end < text.size() && text[end] != L'(') {
            const bool namesBracket = text[end] == L'\\' && end > 0 && text[end - 1] == L'c' && end + 1 < text.size();
            if (text[end] == L' ' && !text.substr(end + 1).starts_with(L'\\') &&
                !text.substr(end + 1).starts_with(L'('))
                break;
            end += namesBracket ? 2 : 1;
        }
        return TakeFront(text, end);
    }

    Term TakeSwitch(Text& text)
    {
        Text name = TakeSwitchName(text);
        const auto list = TakeGroup(text);
        if (!list)
            return Fail();
        if (name == L"\\b\\bc")
            name = L"\\b"; // the option lacks its bracket character, and parentheses are the default

        // A bracket takes one element, so its commas are text.
        const wchar_t letter = CString(name[1]).MakeLower()[0];
        std::vector<std::size_t> ends = letter == L'b' ? std::vector<std::size_t>() : FindListSeparators(*list);
        ends.push_back(list->size());

        Term term{{RichText(name).Append(L"(")}};
        std::vector<RichText> elements;
        std::size_t start = 0;
        for (const std::size_t end : ends) {
            Term element = Parse(list->substr(start, end - start));
            term.instruction.Append(element.instruction).Append(list->substr(end, 1));
            elements.push_back(std::move(element.result));
            start = end + 1;
        }
        term.instruction.Append(L")");
        term.result = Evaluate(letter, name, elements);
        return term;
    }

    RichText Evaluate(wchar_t letter, Text name, const std::vector<RichText>& elements)
    {
        const std::size_t count = elements.size();
        if (letter == L'f' && count == 2)
            return Fraction(elements[0], elements[1]);
        if (letter == L'r' && count <= 2)
            return Root(count == 2 ? elements.front() : RichText(), elements.back());
        if (letter == L'b')
            return Bracketed(name, elements[0]);
        if (letter == L's')
            return RichText().Append(Joined(elements), name.find(L"\\do") != kNone ? Script::Sub : Script::Super);
        if (IsOneOf(letter, L"adilox"))
            return Joined(elements);
        return Fail().result;
    }

    static RichText Bracketed(Text name, const RichText& content)
    {
        for (const Text pair : {L"[]", L"{}", L"<>", L"||"}) {
            if (name.find(pair.front()) != kNone)
                return Enclosed(content, pair.substr(0, 1), pair.substr(1));
        }
        return Enclosed(content);
    }

    static RichText Joined(const std::vector<RichText>& elements)
    {
        RichText text;
        for (const RichText& element : elements)
            text.Append(text.IsEmpty() ? L"" : L" ").Append(element);
        return text;
    }

    bool m_sound = true;
};

} // namespace

RichText ParseScriptMarks(std::wstring_view text)
{
    RichText result;
    while (!text.empty())
        TakeMarkedText(text, result);
    return result;
}

RichText ParseLinearEquation(std::wstring_view text)
{
    RichText result;
    for (bool startsWord = true; !text.empty();) {
        const wchar_t first = text.front();
        if (const std::optional<RichText> term = TakeLinearTerm(text, startsWord))
            result.Append(*term);
        else
            TakeMarkedText(text, result);
        startsWord = first == L' ';
    }
    return result;
}

std::optional<Field> ParseEquationField(std::wstring_view text)
{
    if (!text.starts_with(kFieldKeyword))
        return std::nullopt;
    FieldParser parser;
    Term term = parser.Parse(text.substr(kFieldKeyword.size()));
    if (!parser.IsSound() || term.result.IsEmpty())
        return std::nullopt;
    return Field{RichText(kFieldKeyword).Append(term.instruction), std::move(term.result)};
}

} // namespace zyr::office
