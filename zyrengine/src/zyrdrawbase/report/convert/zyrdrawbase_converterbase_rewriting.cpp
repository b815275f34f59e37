// The converters' base: rewriting the fractions, roots and scripts of a line in the notation of an output format.

#include "base/zyrbaselib.h"
#include "zyrdrawbase/report/convert/markup_dialect.h"
#include "zyrdrawbase/report/convert/zyrdrawbase_converterbase.h"

using namespace zyr;

namespace {

using Toolkit = CZyrDrawBase_ConverterBase;

// Rewrites the markup of a line in the notation that a MarkupDialect describes. RewriteMarkup
// takes fractions first, then square and cube roots, then subscripts and superscripts, and finally
// drops the dollar signs that are left. Most steps work alike: they cut the line at the first
// mark, take the operands beside it, put the finished construct in their place and search again,
// up to kMaxMarkupPasses times. A MarkupOperand carries the rest of the line along with the
// operand, so the surrounding text can be joined on again.
CString Spliced(const CString& before, const CString& construct, const CString& after)
{
    return before + L' ' + construct + L' ' + after;
}

CString WrapInParentheses(CString operand)
{
    // "a + b" becomes "(a + b)", while "a+b" has no space and stays as it is.
    return Contains(operand, L" ") ? L'(' + operand.Trim() + L')' : operand;
}

/// Keeps "a + b" together beside a slash.
CString EncloseCompound(const CString& operand)
{
    // The first character is skipped so that a sign does not count: "-a" stays bare, but "a-b"
    // becomes "( a-b )".
    const bool isCompound = Contains(operand, L" ") || operand.Mid(1).FindOneOf(L"+-") >= 0;
    // The first parenthesis has to close at the very end. In "(a)+(b)" it closes earlier, so that
    // operand still gets its own pair.
    const bool isEnclosed = Toolkit::FindMatchingParenthesis(operand) == operand.GetLength() - 1;
    return isCompound && !isEnclosed ? Format(L"( %s )", operand) : operand;
}

CStringArray InlinePieces(const CArray<ZYR_FRACTION_DATA>& pieces, const CString& format)
{
    CStringArray texts;
    for (const ZYR_FRACTION_DATA& piece : pieces) {
        // A piece that is no fraction carries its plain text in the numerator.
        texts.Add(Toolkit::IsFraction(piece)
                      ? Format(format, WrapInParentheses(piece.numerator), WrapInParentheses(piece.denominator))
                      : piece.numerator);
    }
    return texts;
}

/// AddBracketSpaces cuts a word such as "(a+b)^2$" apart. This gives an operand the rest of its word back.
MarkupOperand WithWholeWord(MarkupOperand operand, LPCWSTR wordEnds = L" ,")
{
    while (operand.text.View().ends_with(L'(')) {
        const int close = Toolkit::FindMatchingParenthesis(L'(' + operand.rest) - 1;
        if (close < 0)
            break;
        // For the operand "(" with the rest "a+b )^2 + c", close is 4 and the word ends 3
        // characters later, at 7. The operand becomes "( a+b )^2" and " + c" remains. The added
        // space marks an end when the word closes the line.
        const int end = close + (operand.rest.Mid(close) + L' ').FindOneOf(wordEnds);
        operand = {operand.text + L' ' + operand.rest.Left(end), operand.rest.Mid(end)};
    }
    return operand;
}

/// Of the text after a root's keyword; empty when it cannot be told.
MarkupOperand GetRadicand(CString text, const MarkupDialect& dialect)
{
    // With only one kind of brace in the text the extent of the radicand is unclear, so none is
    // returned.
    if (Contains(text, L"{") != Contains(text, L"}"))
        return {};
    if (text.TrimLeft().View().starts_with(L'{')) {
        const int close = text.Find(L'}');
        return {text.Mid(1, close - 1).Trim(), text.Mid(close + 1)};
    }
    // TrimLeft above has already changed the text, so a space right after the keyword does not end
    // the radicand at once.
    if (const int end = text.FindOneOf(dialect.radicandEnds); end >= 0)
        return {text.Left(end).Trim(), text.Mid(end)};
    return {dialect.needsRadicandEnd ? CString() : text.Trim()};
}

void ConvertRoots(CString& text, LPCWSTR keyword, const CString& format, const MarkupDialect& dialect)
{
    for (int pass = 0; pass < kMaxMarkupPasses && Contains(text, keyword); ++pass) {
        const auto [before, after] = CutAt(text, keyword);
        MarkupOperand radicand = GetRadicand(after, dialect);
        if (dialect.keepsRadicandWhole)
            radicand = WithWholeWord(radicand, dialect.radicandEnds);
        // Gives up on this keyword for the whole line if the radicand is unknown or holds the same
        // keyword again. RewriteMarkup later removes just the dollar sign.
        if (radicand.text.IsEmpty() || Contains(radicand.text, keyword))
            return;
        text = Spliced(before, Format(format, radicand.text), radicand.rest);
    }
}

} // namespace

bool CZyrDrawBase_ConverterBase::RewriteMarkup(CString& text, const MarkupDialect& dialect) const
{
    // Runs before the test for markup, so the spacing may have changed even when the answer is
    // false.
    AddBracketSpaces(text);
    if (!Contains(text, L"$"))
        return false;

    // Fractions have to come before roots, because they look for root keywords beside their
    // operands, and ConvertRoots replaces those.
    if (HasFraction(text))
        ConvertFractions(text, dialect);
    ConvertRoots(text, kSquareRootKeyword, dialect.squareRoot, dialect);
    ConvertRoots(text, kCubeRootKeyword, dialect.cubeRoot, dialect);
    // Once no dollar sign is left, a remaining "_" or "^" is ordinary text and stays.
    if (Contains(text, L"$")) {
        ConvertSubscripts(text, dialect);
        ConvertSuperscripts(text, dialect);
    }
    text.Remove(L'$');
    return true;
}

void CZyrDrawBase_ConverterBase::ConvertFractions(CString& text, const MarkupDialect& dialect) const
{
    if (dialect.fractionNotation == FractionNotation::Pieces) {
        // If the line cannot be split, it is left as it was.
        if (const CArray<ZYR_FRACTION_DATA> pieces = SplitFractions(text); !pieces.IsEmpty())
            text = Join(InlinePieces(pieces, dialect.fraction), L" ");
        return;
    }
    for (int pass = 0; pass < kMaxMarkupPasses && HasFraction(text); ++pass) {
        const auto [before, after] = CutAt(text, kFractionKeyword);
        MarkupOperand numerator = GetLastOperand(before);
        MarkupOperand denominator = GetFirstOperand(after);
        numerator.text.Trim();
        denominator.text.Trim();
        if (dialect.fractionNotation == FractionNotation::Slash) {
            const bool isRadicand = IsRootKeyword(GetLastOperand(numerator.rest).text);
            // A numerator after a root keyword gets braces in place of parentheses. "sqrt$ a over$
            // b" thus keeps "{ a }" beside the keyword, and ConvertRoots later takes only that as
            // the radicand.
            numerator.text = isRadicand ? Format(L"{ %s }", numerator.text) : EncloseCompound(numerator.text);
            denominator.text = EncloseCompound(denominator.text);
        } else {
            // The words must be whole before a root is wrapped around them, so this order matters.
            TakeWordsIntoFraction(numerator, denominator);
            TakeRootsIntoFraction(numerator, denominator);
        }
        text = Spliced(numerator.rest, Format(dialect.fraction, numerator.text, denominator.text), denominator.rest);
    }
}

// Otherwise a bracket of the fraction would come between the parentheses of a word.
void CZyrDrawBase_ConverterBase::TakeWordsIntoFraction(MarkupOperand& numerator, MarkupOperand& denominator) const
{
    // A numerator such as ")^2" is only the tail of a word. The parenthesis is lent to the rest so
    // that GetLastOperand finds the group it closes, and the format supplies the opening one: "(
    // a+b )^2".
    if (numerator.text.View().starts_with(L')')) {
        const MarkupOperand group = GetLastOperand(numerator.rest + L')');
        numerator = {Format(L"( %s %s", group.text, numerator.text), group.rest};
    }
    denominator = WithWholeWord(denominator);
}

// Otherwise a bracket of the fraction would come between a root's keyword and its radicand.
void CZyrDrawBase_ConverterBase::TakeRootsIntoFraction(MarkupOperand& numerator, MarkupOperand& denominator) const
{
    const auto root = [](const CString& keyword, const CString& radicand) {
        return Format(L"%s { %s }", keyword, radicand);
    };
    if (const MarkupOperand keyword = GetLastOperand(numerator.rest); IsRootKeyword(keyword.text))
        numerator = {root(keyword.text, numerator.text), keyword.rest};
    // Here the operand after the fraction mark is the keyword itself, so the radicand is the
    // operand after that. The braces show ConvertRoots where it ends.
    if (IsRootKeyword(denominator.text)) {
        const MarkupOperand radicand = WithWholeWord(GetFirstOperand(denominator.rest));
        denominator = {root(denominator.text, radicand.text), radicand.rest};
    }
}

void CZyrDrawBase_ConverterBase::ConvertSubscripts(CString& text, const MarkupDialect& dialect) const
{
    ConvertScripts(text, L'_', dialect.subscript);
}

void CZyrDrawBase_ConverterBase::ConvertSuperscripts(CString& text, const MarkupDialect& dialect) const
{
    ConvertScripts(text, L'^', dialect.superscript);
}

void CZyrDrawBase_ConverterBase::ConvertScripts(CString& text, wchar_t mark, const ScriptNotation& notation) const
{
    for (int pass = 0; pass < kMaxMarkupPasses && text.Find(mark) >= 0; ++pass) {
        const auto [before, after] = CutAt(text, {&mark, 1});
        const MarkupOperand base = GetScriptBase(before);
        const MarkupOperand script = GetScriptOperand(after);
        ScriptParts parts{base.rest, base.text, script.text};
        // Runs before the parts are joined, so an adjustment may move text between them, including
        // the text before the base.
        if (notation.adjust)
            notation.adjust(parts);
        text = Format(notation.format, parts.base, parts.script) + L' ' + script.rest;
        if (!parts.before.IsEmpty())
            text = parts.before + L' ' + text;
    }
    // The real marks return only after the loop. Put in earlier, they would be found again in the
    // next pass.
    text.Replace(notation.placeholder, CString(mark));
}

// Belongs after RewriteMarkup, which needs the braces to find its radicands. Every brace in the
// line is dropped here, whichever step wrote it.
void CZyrDrawBase_ConverterBase::FinishCommasAndBraces(CString& text, bool isEquation)
{
    text.Replace(CZyrBaseLib::GetTemporaryCommaForWord(), isEquation ? L"\\," : L",");
    text.Remove(L'{');
    text.Remove(L'}');
}
