// The converters' base: cutting a line of markup into pieces and operands.

#include "zyrdrawbase/report/convert/markup_dialect.h"
#include "zyrdrawbase/report/convert/zyrdrawbase_converterbase.h"

using namespace zyr;

namespace {

/// Where the brackets first balance, going from `start` in steps of 1 or -1; -1 when they never do.
int FindBalance(const CString& text, wchar_t open, wchar_t close, int start, int step)
{
    // The character at `start` is counted too, so it has to be a bracket: with any other character
    // the depth is 0 at once and `start` itself comes back. Going backwards the depth runs below
    // zero: in "a(b(c))" from 6 it reaches -2 at 5, -1 at 3 and 0 at 1, the partner. An empty text
    // gives -1.
    int depth = 0;
    for (int i = start; i >= 0 && i < text.GetLength(); i += step) {
        depth += (text[i] == open) - (text[i] == close);
        if (depth == 0)
            return i;
    }
    return -1;
}

MarkupOperand Trimmed(CString operand, CString rest)
{
    CZyrDrawBase_ConverterBase::TrimOperand(operand);
    CZyrDrawBase_ConverterBase::TrimOperand(rest);
    return {std::move(operand), std::move(rest)};
}

// A '$' ends the script and is dropped, even when a '/' stands before it: "2$+y" gives "2" and
// "+y". Without one, the script stops before the first '/' or ')', which stays in the rest: "n/m"
// gives "n" and "/m".
MarkupOperand GetUnbracketedScript(const CString& text)
{
    if (const int dollar = text.Find(L'$'); dollar >= 0)
        return {text.Left(dollar), text.Mid(dollar + 1)};
    const int end = text.FindOneOf(L"/)");
    return {text.Left(end), text.Mid(end)};
}

} // namespace

bool CZyrDrawBase_ConverterBase::HasFraction(const CString& text)
{
    return Contains(text, kFractionKeyword);
}

// SplitFractions puts plain text into the first member alone, so an empty denominator marks a
// piece that is no fraction.
bool CZyrDrawBase_ConverterBase::IsFraction(const ZYR_FRACTION_DATA& piece)
{
    return !piece.numerator.IsEmpty() && !piece.denominator.IsEmpty();
}

// Lengths are compared in UTF-16 units, and a tie gives the denominator. The result refers into
// `piece`, which must outlive it.
const CString& CZyrDrawBase_ConverterBase::GetLongerText(const ZYR_FRACTION_DATA& piece)
{
    return ToUtf16(piece.numerator).size() > ToUtf16(piece.denominator).size() ? piece.numerator : piece.denominator;
}

void CZyrDrawBase_ConverterBase::AddBracketSpaces(CString& text)
{
    // The marker is taken out, and its presence alone means the text gets no spaces.
    if (text.Replace(L"forcebrace@", L"") > 0)
        return;
    std::wstring spaced;
    for (const wchar_t character : text) {
        if (character == L')' || character == L'}' || character == L']')
            spaced += L' ';
        spaced += character;
        if (character == L'(' || character == L'{' || character == L'[')
            spaced += L' ';
    }
    text = std::move(spaced);
    // A bracket that already had a space beside it now has two: "( x )" has become "(  x  )" and
    // returns to "( x )", while "f(x)" ends as "f( x )".
    RemoveDoubleSpaces(text);
}

void CZyrDrawBase_ConverterBase::RemoveDoubleSpaces(CString& text)
{
    // One pass isn't enough for longer runs: four spaces become two, and the next pass makes them
    // one.
    while (Contains(text, L"  "))
        text.Replace(L"  ", L" ");
}

void CZyrDrawBase_ConverterBase::TrimOperand(CString& text)
{
    // One space goes from each end before the tab tests, so a tab right behind it counts as the
    // end of the operand and is kept: " \tx" becomes "\tx". An end without a tab is trimmed in
    // full.
    if (text.View().starts_with(L' '))
        text.Delete(0);
    if (text.View().ends_with(L' '))
        text.Delete(text.GetLength() - 1);
    if (!text.View().starts_with(L'\t'))
        text.TrimLeft();
    if (!text.View().ends_with(L'\t'))
        text.TrimRight();
}

void CZyrDrawBase_ConverterBase::TrimLine(CString& text)
{
    // A line that is just a line break is content; trimming would empty it.
    if (text != L"\n")
        text.Trim();
}

CStringArray CZyrDrawBase_ConverterBase::SplitText(const CString& text, const CString& separator)
{
    CStringArray pieces;
    int start = 0;
    // Past the limit on pieces the remaining text is added whole below, with its separators still
    // in it.
    for (int end = text.Find(separator); end >= 0 && pieces.GetSize() < kMaxMarkupPasses;
         end = text.Find(separator, start)) {
        pieces.Add(text.Mid(start, end - start).Trim());
        start = end + separator.GetLength();
    }
    // Empty pieces between separators are kept, but a separator at the very end adds none, and an
    // empty text gives no pieces.
    if (start < text.GetLength())
        pieces.Add(text.Mid(start).Trim());
    return pieces;
}

CStringArray CZyrDrawBase_ConverterBase::SplitAtEquals(const CString& text)
{
    // The added space gives SplitText something after a closing "=", so "a=" yields "a" and an
    // empty right side instead of "a" alone.
    return SplitText(text + L' ', L"=");
}

CString CZyrDrawBase_ConverterBase::Join(const CStringArray& pieces, const CString& separator)
{
    CString joined;
    for (int i = 0; i < pieces.GetSize(); ++i)
        joined += i == 0 ? pieces[i] : separator + pieces[i];
    return joined;
}

CStringArray CZyrDrawBase_ConverterBase::SplitTokens(CString text)
{
    CStringArray tokens;
    for (TrimOperand(text); tokens.GetSize() < kMaxMarkupPasses; TrimOperand(text)) {
        const bool isGroup = text.View().starts_with(L'{');
        const int end = isGroup ? FindMatchingBrace(text) : text.Find(L' ');
        // No space left, or a group that isn't closed, gives -1; what remains then becomes the
        // last token.
        if (end <= 0)
            break;
        tokens.Add(text.Left(end));
        // The space after a plain token is left here and goes with TrimOperand at the head of the
        // next round.
        text.Delete(0, isGroup ? end + 1 : end);
    }
    if (!text.IsEmpty())
        tokens.Add(text);
    return tokens;
}

CArray<double> CZyrDrawBase_ConverterBase::SplitTabStops(CString& line)
{
    CStringArray pieces = SplitText(line, L"\t");
    CArray<double> stops;
    // The last piece follows the last tab and so carries no stop. "a 3\tb 5\tc" gives the stops 3
    // and 5 and the line "a \t b \t c".
    for (int i = 0; i < pieces.GetUpperBound(); ++i) {
        // Without a space this is 0: the whole piece is then read as the number, and no text is
        // left of it.
        const int numberStart = pieces[i].ReverseFind(L' ') + 1;
        stops.Add(ParseDouble(pieces[i].Mid(numberStart)));
        pieces[i] = pieces[i].Left(numberStart);
    }
    line = Join(pieces, L"\t ");
    return stops;
}

int CZyrDrawBase_ConverterBase::FindMatchingBrace(const CString& text)
{
    return FindBalance(text, L'{', L'}', 0, 1);
}

int CZyrDrawBase_ConverterBase::FindMatchingParenthesis(const CString& text)
{
    return FindBalance(text, L'(', L')', 0, 1);
}

bool CZyrDrawBase_ConverterBase::IsDroppedBesideBracket(wchar_t character) const
{
    return m_rules.dropsBracketNeighbour || character == L'$' || CString(character).Trim().IsEmpty();
}

MarkupOperand CZyrDrawBase_ConverterBase::GetLeadingGroup(const CString& text, int close) const
{
    // An unclosed group yields an empty operand; its opening bracket is dropped and the text
    // behind it becomes the rest.
    if (close < 0)
        return {{}, text.Mid(1)};
    // One neighbour of the closing bracket may go with it: "{a} b" leaves "b", not " b".
    return {text.Mid(1, close - 1), text.Mid(close + (IsDroppedBesideBracket(text[close + 1]) ? 2 : 1))};
}

MarkupOperand CZyrDrawBase_ConverterBase::GetLastOperand(CString text) const
{
    const int last = text.TrimRight().GetLength() - 1;
    const bool endsWithBrace = text.View().ends_with(L'}');
    if (endsWithBrace || text.View().ends_with(L')')) {
        // Just the kind of bracket that ends the text is counted. Without a partner `open` is -1,
        // and the operand is all that stands before the closing bracket. "x + {a}" gives the
        // operand "a" and the rest "x +".
        const int open = FindBalance(text, endsWithBrace ? L'{' : L'(', text[last], last, -1);
        const bool dropsNeighbour = open > 0 && IsDroppedBesideBracket(text[open - 1]);
        return Trimmed(text.Mid(open + 1, last - open - 1), text.Left(dropsNeighbour ? open - 1 : open));
    }
    const int space = text.ReverseFind(L' ');
    return Trimmed(text.Mid(space + 1), text.Left(space));
}

MarkupOperand CZyrDrawBase_ConverterBase::GetFirstOperand(CString text) const
{
    // Braces alone group here, whereas GetLastOperand strips parentheses as well.
    if (text.TrimLeft().View().starts_with(L'{')) {
        const MarkupOperand group = GetLeadingGroup(text, FindMatchingBrace(text));
        return Trimmed(group.text, group.rest);
    }
    if (const int space = text.Find(L' '); space >= 0) {
        // TrimLeft above has put the first space at 1 or later, so the index is valid. The comma
        // belongs to the rest: "a, b" gives "a" and ",b".
        if (text[space - 1] == L',')
            return Trimmed(text.Left(space - 1), L',' + text.Mid(space + 1));
        return Trimmed(text.Left(space), text.Mid(space + 1));
    }
    const int comma = text.Find(L',');
    return comma < 0 ? Trimmed(text, {}) : Trimmed(text.Left(comma), text.Mid(comma));
}

CArray<ZYR_FRACTION_DATA> CZyrDrawBase_ConverterBase::SplitFractions(CString line) const
{
    CArray<ZYR_FRACTION_DATA> pieces;
    // Each pass uses up one keyword and goes on with what follows its denominator. With K for the
    // keyword, "x {a} K {b} y" gives "x", the fraction a over b, and "y". Keywords beyond the
    // limit stay in the last, plain piece.
    for (int pass = 0; pass < kMaxMarkupPasses && HasFraction(line); ++pass) {
        const auto [before, after] = CutAt(line, kFractionKeyword);
        const MarkupOperand numerator = GetLastOperand(before);
        MarkupOperand denominator = GetFirstOperand(after);
        // A root keyword is no denominator without its radicand, so the next token joins it: a
        // rest of "x + 1" gives up "x" and becomes " + 1".
        CStringArray tokens = IsRootKeyword(denominator.text) ? SplitTokens(denominator.rest) : CStringArray();
        if (!tokens.IsEmpty()) {
            denominator.text += L' ' + tokens[0];
            tokens.RemoveAt(0);
            denominator.rest = L' ' + Join(tokens, L" ");
        }
        if (!numerator.rest.IsEmpty())
            pieces.Add({numerator.rest});
        if (const ZYR_FRACTION_DATA fraction{numerator.text, denominator.text}; IsFraction(fraction))
            pieces.Add(fraction);
        line = denominator.rest;
    }
    if (!line.IsEmpty())
        pieces.Add({line});
    return pieces;
}

MarkupOperand CZyrDrawBase_ConverterBase::GetScriptBase(CString text)
{
    // The base is the word after the last space; without a space it is the whole text.
    const int start = text.TrimRight().ReverseFind(L' ') + 1;
    const MarkupOperand base = Trimmed(text.Mid(start), text.Left(start));
    const int cut = base.text == L")" ? FindMatchingParenthesis(base.rest) : -1;
    return cut < 0 ? base : MarkupOperand{base.rest.Mid(cut) + L')', base.rest.Left(cut)};
}

MarkupOperand CZyrDrawBase_ConverterBase::GetScriptOperand(CString text) const
{
    const wchar_t first = text.TrimLeft()[0];
    MarkupOperand script = first == L'{'   ? GetLeadingGroup(text, FindMatchingBrace(text))
                           : first == L'(' ? GetLeadingGroup(text, FindMatchingParenthesis(text))
                                           : GetUnbracketedScript(text);
    // A '$' may also end the script inside its brackets: "{2$}" gives "2".
    if (script.text.View().ends_with(L'$'))
        script.text.Delete(script.text.GetLength() - 1);
    return Trimmed(script.text, script.rest);
}
