// The page engine: splitting a line of markup into words, and rewriting the formulas that cannot be drawn nested.

#include "zyrdrawbase/report/page_text.h"
#include "zyrdrawbase/report/zyrdrawbase_textpagedraw.h"

#include <algorithm>
#include <vector>

using zyr::ReportWordKind;

namespace {

constexpr LPCWSTR kOver = L"over$";
constexpr LPCWSTR kSquareRoot = L"sqrt$";
constexpr LPCWSTR kCubeRoot = L"rtn3$";
constexpr LPCWSTR kWhiteSpace = L" \t\n";
// The length of kOver; the two must change together.
constexpr int kOverLength = 5;
// A bound on the rewriting loops, which normally end earlier, when a round finds nothing more.
constexpr int kMaxRewrites = 102;

bool Contains(const CString& text, LPCWSTR piece)
{
    return text.Find(piece) >= 0;
}

CString Trimmed(CString text)
{
    return text.Trim();
}

CString Unbraced(CString text)
{
    CZyrDrawBase_TextPageDraw::RemoveBracket(text);
    return text;
}

/// Scanning from one end, the brace that balances the first one met of the kind `first`.
int MatchingBrace(const CString& text, bool fromEnd, wchar_t first, wchar_t second)
{
    int depth = 0;
    // In "{a {b} c}" the scan from the start meets depth 2 at the inner group and returns 8, the
    // last brace. Without a brace of the first kind the loop does not run and the result is -1.
    for (int i = fromEnd ? text.ReverseFind(first) : text.Find(first); i >= 0 && i < text.GetLength();
         i += fromEnd ? -1 : 1) {
        if (text[i] == first)
            ++depth;
        else if (text[i] == second && --depth == 0)
            return i;
    }
    return -1;
}

/// The first group, with its braces, that follows the root keyword and holds a fraction; empty when there is none.
CString RadicandWithFraction(const CString& line, const CString& rootKeyword)
{
    // White space may stand between keyword and brace. If nothing else precedes the brace, the
    // search gives npos, which plus one is 0, and the text compared is empty.
    const auto followsKeyword = [&](int brace) {
        const std::wstring_view before = line.View().substr(0, brace);
        return before.substr(0, before.find_last_not_of(kWhiteSpace) + 1).ends_with(rootKeyword.View());
    };
    std::vector<int> openBraces;
    int lastOver = -1;
    int start = line.GetLength();
    int length = 0;
    for (int i = 0; i < line.GetLength(); ++i) {
        if (line[i] == L'{') {
            openBraces.push_back(i);
        } else if (line[i] == L'}' && !openBraces.empty()) {
            // A group holds a fraction if the latest "over$" lies behind its opening brace. Inner
            // groups close first, so an enclosing radicand replaces them by its smaller start,
            // while a later group cannot. In "sqrt$ {a over$ b}" the brace is at 6, the keyword at
            // 9, and the group is 11 long.
            if (const int open = openBraces.back(); open < lastOver && open < start && followsKeyword(open)) {
                start = open;
                length = i + 1 - open;
            }
            openBraces.pop_back();
        } else if (line.View().substr(i).starts_with(kOver)) {
            lastOver = i;
        }
    }
    // If nothing was found, start is still the length of the line and the result is empty.
    return line.Mid(start, length);
}

/// Puts parentheses in place of the braces of the first or last group.
CString WithGroupInParentheses(const CString& text, bool fromEnd)
{
    const CString group = CZyrDrawBase_TextPageDraw::GetTextSurroundedByBracket(text, fromEnd);
    // Without a complete group the text stays as it is.
    if (group.IsEmpty())
        return text;
    const int start = CZyrDrawBase_TextPageDraw::GetOpenBracketPos(text, fromEnd);
    return text.Left(start) + CZyrDrawBase_TextPageDraw::GetText(L"( %s )", Unbraced(group)) +
           text.Mid(start + group.GetLength());
}

/// The word or group that a text starts with; a root keyword comes with its radicand.
CString LeadingOperand(const CString& text, const CString& rootKeyword)
{
    const bool isRoot = text.View().starts_with(rootKeyword.View());
    const CString rest = isRoot ? text.Mid(rootKeyword.GetLength()).TrimLeft() : text;
    const CString item = CZyrDrawBase_TextPageDraw::GetTextSeperatedBySpaceOrBracket(rest, false);
    // The group found may lie further right, behind other text, and is then no leading operand.
    if (!rest.View().starts_with(item.View()))
        return {};
    // Counts back from the end, so the keyword and the blanks behind it are included: "sqrt$ {x} +
    // 1" gives "sqrt$ {x}".
    return text.Left(text.GetLength() - rest.GetLength() + item.GetLength());
}

/// The word or group that a text ends with. The search may also find a group further left, which is no operand.
CString TrailingOperand(const CString& text)
{
    const CString item = CZyrDrawBase_TextPageDraw::GetTextSeperatedBySpaceOrBracket(text, true);
    return text.View().ends_with(item.View()) ? item : CString();
}

/// Rewrites a text with powers for its roots, and without braces.
class PowerWriter {
public:
    PowerWriter(const CString& text, const CString& rootKeyword)
    {
        // Both kinds of root are rewritten whichever keyword the caller asked for.
        const CString keywords[] = {rootKeyword, kSquareRoot, kCubeRoot};
        for (std::wstring_view rest = text.View(); !rest.empty();) {
            const auto keyword =
                std::ranges::find_if(keywords, [rest](const CString& word) { return rest.starts_with(word.View()); });
            if (keyword != std::end(keywords)) {
                rest = OpenRoot(*keyword, rest.substr(keyword->GetLength()));
            } else {
                Read(rest.front());
                rest.remove_prefix(1);
            }
        }
        // Ends the roots that have no closing brace. Unbraced causes one: the denominator "sqrt$
        // {x}" arrives as "sqrt$ {x" and still becomes "( x )^1/2$".
        while (!m_open.empty())
            Close();
    }

    const CString& Result() const { return m_result; }

private:
    struct Level {
        LPCWSTR exponent; ///< null for a plain group
        bool isGroup;     ///< otherwise it lasts as long as the group around it
    };

    /// Gives the text from the radicand on.
    std::wstring_view OpenRoot(const CString& keyword, std::wstring_view rest)
    {
        const std::size_t next = rest.find_first_not_of(kWhiteSpace);
        const bool isGroup = next != rest.npos && rest[next] == L'{';
        // In "sqrt$ {x + 1}" the root owns the group, its brace is consumed here, and the result
        // is "( x + 1 )^1/2$". A root without a group gets a level that lasts until the group
        // around it closes, or the text ends.
        m_open.push_back({keyword == kCubeRoot ? L"1/3" : L"1/2", isGroup});
        EndWord();
        m_result += L"( ";
        return isGroup ? rest.substr(next + 1) : rest;
    }

    void Read(wchar_t character)
    {
        if (character == L'{') {
            m_open.push_back({nullptr, true});
        } else if (character == L'}') {
            // Closes the roots without braces inside the group as well, and stops at the group
            // itself. A closing brace with nothing open is dropped.
            while (!m_open.empty() && !Close()) {
            }
        } else {
            if (character != L' ' && m_isAfterGroup)
                EndWord(); // or the text would be lost behind the "$" of an exponent
            m_isAfterGroup = false;
            m_result += character;
        }
    }

    /// True when the innermost level was a group.
    bool Close()
    {
        // Copied, because the reference would dangle after pop_back.
        const Level level = m_open.back();
        m_open.pop_back();
        if (level.exponent)
            m_result.AppendFormat(L" )^%s$", level.exponent);
        m_isAfterGroup = true;
        return level.isGroup;
    }

    // Adds a blank unless the text is empty or already ends with one.
    void EndWord()
    {
        if (!m_result.IsEmpty() && !m_result.View().ends_with(L' '))
            m_result += L' ';
    }

    CString m_result;
    std::vector<Level> m_open;
    bool m_isAfterGroup = false;
};

/// Collects the words of a line from its characters.
class WordSplitter {
public:
    explicit WordSplitter(CArray<T_WORD_D>& words) : m_words(words) {}

    // A word ends at a blank, or inside a group at the closing brace, so a group keeps its blanks.
    // Groups do not nest here: the first closing brace ends the group. Repeated blanks give no
    // empty words.
    void Read(wchar_t character)
    {
        if (character == L'{')
            m_isInGroup = true;
        else if (character != (m_isInGroup ? L'}' : L' '))
            m_word += character;
        else if (!m_word.IsEmpty())
            EndWord(std::exchange(m_word, {}), std::exchange(m_isInGroup, false));
    }

    bool HasFraction() const { return m_hasFraction; }

private:
    // An operand that is awaited comes before any keyword: a denominator is stored in the fraction
    // already in the list, a radicand becomes a root word. The text of a group is not searched for
    // keywords.
    void EndWord(const CString& word, bool isGroup)
    {
        const auto add = [&](ReportWordKind kind) { m_words.Add({kind, isGroup ? word : word + L' '}); };
        if (std::exchange(m_awaitsDenominator, false))
            m_words.GetLast().secondText = word + L' ';
        else if (std::exchange(m_awaitsSquareRoot, false))
            add(ReportWordKind::SquareRoot);
        else if (std::exchange(m_awaitsCubeRoot, false))
            add(ReportWordKind::CubeRoot);
        else if (isGroup || !TakeKeyword(word))
            add(ReportWordKind::Plain);
    }

    // Looks for the keyword anywhere in the word. The keywords for fractions and roots add nothing
    // themselves; they determine what happens to a neighbouring word.
    bool TakeKeyword(const CString& word)
    {
        if (Contains(word, kOver)) {
            BeginFraction();
        } else if (Contains(word, kSquareRoot)) {
            m_awaitsSquareRoot = true;
        } else if (Contains(word, kCubeRoot)) {
            m_awaitsCubeRoot = true;
        } else if (Contains(word, L"\t")) {
            m_words.Add({ReportWordKind::Tab, word});
        } else if (Contains(word, L"$$")) {
            m_words.Add({ReportWordKind::HalfSpace});
        } else {
            return false;
        }
        return true;
    }

    /// The last word becomes the numerator; a fraction does so as a whole.
    void BeginFraction()
    {
        if (m_words.IsEmpty())
            throw CInvalidArgException("a fraction has no numerator");
        T_WORD_D& word = m_words.GetLast();
        const bool isFraction = word.kind == ReportWordKind::Fraction;
        // A word has room for only two texts, so in "a over$ b over$ c" the first fraction is put
        // on one line and becomes the numerator of the second.
        word = {ReportWordKind::Fraction, isFraction ? zyr::InlineFractionText(word.text, word.secondText) : word.text};
        m_awaitsDenominator = m_hasFraction = true;
    }

    CArray<T_WORD_D>& m_words;
    CString m_word;
    bool m_isInGroup = false;
    bool m_awaitsDenominator = false;
    bool m_awaitsSquareRoot = false;
    bool m_awaitsCubeRoot = false;
    bool m_hasFraction = false;
};

} // namespace

// Splits a line into words, appended to those already in the array, and tells whether there is a
// fraction. The line itself is changed. A fraction without a numerator throws
// CInvalidArgException.
bool CZyrDrawBase_TextPageDraw::Divide_Word(CString& line, CArray<T_WORD_D>& words)
{
    if (Contains(line, kOver)) {
        // Fractions inside roots go first. They turn into text with a slash, so the second step no
        // longer meets their "over$" when it looks for roots in numerators and denominators.
        ChangeSqrtIncludingFraction(line);
        ChangeFractionIncludingSqrt(line);
    }
    // WordSplitter hands over a word only when it meets a separator, so the last word needs this
    // blank.
    line += L' ';

    WordSplitter splitter(words);
    for (const wchar_t character : line)
        splitter.Read(character);
    return splitter.HasFraction();
}

// Each round rewrites at most one radicand for each kind of root, so a line with several fractions
// under roots takes several rounds.
void CZyrDrawBase_TextPageDraw::ChangeSqrtIncludingFraction(CString& line)
{
    for (int i = 0; i < kMaxRewrites; ++i) {
        const bool changedSquare = ChangeSqrtIncludingFraction(line, kSquareRoot);
        const bool changedCube = ChangeSqrtIncludingFraction(line, kCubeRoot);
        if (!changedSquare && !changedCube)
            return;
    }
}

bool CZyrDrawBase_TextPageDraw::ChangeSqrtIncludingFraction(CString& line, const CString& rootKeyword)
{
    const CString radicand = RadicandWithFraction(line, rootKeyword);
    const int over = radicand.Find(kOver);
    if (over < 0)
        return false;

    // Each half keeps one of the radicand's own braces, so the root still has its group
    // afterwards. Inner groups become parentheses, because WordSplitter would end the radicand at
    // the first closing brace: "{{a + b} over$ c}" becomes "{( a + b ) / c}".
    const CString numerator = WithGroupInParentheses(Trimmed(radicand.Left(over)), true);
    const CString denominator = WithGroupInParentheses(Trimmed(radicand.Mid(over + kOverLength)), false);
    line.Replace(radicand, GetText(L"%s / %s", numerator, denominator));
    return true;
}

void CZyrDrawBase_TextPageDraw::ChangeFractionIncludingSqrt(CString& line)
{
    // Each kind of root has its own place in the line, as both go through the fractions
    // independently.
    UINT squarePosition = 0;
    UINT cubePosition = 0;
    for (int i = 0; i < kMaxRewrites; ++i) {
        const bool foundForSquare = ChangeFractionIncludingSqrt(line, kSquareRoot, squarePosition);
        const bool foundForCube = ChangeFractionIncludingSqrt(line, kCubeRoot, cubePosition);
        if (!foundForSquare && !foundForCube)
            return;
    }
}

// Looks at the next fraction from the position and rewrites roots in its operands as powers. True
// means that a fraction was found, changed or not, so that the caller goes on.
bool CZyrDrawBase_TextPageDraw::ChangeFractionIncludingSqrt(CString& line, const CString& rootKeyword, UINT& position)
{
    const int over = line.Find(kOver, zyr::Saturate(position));
    if (over < 0)
        return false;
    position = over + kOverLength;

    CString left = Trimmed(line.Left(over));
    CString right = Trimmed(line.Mid(over + kOverLength));
    const CString numerator = TrailingOperand(left);
    const CString denominator = LeadingOperand(right, rootKeyword);
    bool isChanged = false;
    // In "{1 + sqrt$ {x}} over$ y" the numerator loses its outer braces, and comes back as "{ 1 +
    // ( x )^1/2$ }".
    if (CString core = Unbraced(numerator); ReplaceSqrtInFraction(core, rootKeyword)) {
        left = left.Left(left.GetLength() - numerator.GetLength()) + core;
        isChanged = true;
    }
    if (CString core = Unbraced(denominator); ReplaceSqrtInFraction(core, rootKeyword)) {
        right = core + right.Mid(denominator.GetLength());
        isChanged = true;
    }
    if (isChanged)
        line = GetText(L"%s %s %s", left, kOver, right);
    return true;
}

bool CZyrDrawBase_TextPageDraw::ReplaceSqrtInFraction(CString& item, const CString& rootKeyword)
{
    if (rootKeyword.IsEmpty() || !Contains(item, rootKeyword))
        return false;
    // The new braces make the result one group, so WordSplitter takes it as a single operand
    // despite its blanks.
    item = GetText(L"{ %s }", Trimmed(PowerWriter(item, rootKeyword).Result()));
    return true;
}

// The blank after the first word or, from the end, the one before the last word: in "a bc d" these
// are 1 and 4. White space at the outer edge is passed over, and -1 means that there is no such
// blank.
int CZyrDrawBase_TextPageDraw::GetBlankPosition(const CString& text, bool fromEnd)
{
    const std::wstring_view view = text.View();
    const std::size_t word = fromEnd ? view.find_last_not_of(kWhiteSpace) : view.find_first_not_of(kWhiteSpace);
    if (word == view.npos)
        return -1;
    const std::size_t blank = fromEnd ? view.rfind(L' ', word) : view.find(L' ', word);
    return blank == view.npos ? -1 : static_cast<int>(blank);
}

// From the end this is the brace that opens the last group, found by balancing, so inner groups
// are passed over.
int CZyrDrawBase_TextPageDraw::GetOpenBracketPos(const CString& text, bool fromEnd)
{
    return fromEnd ? MatchingBrace(text, true, L'}', L'{') : text.Find(L'{');
}

int CZyrDrawBase_TextPageDraw::GetCloseBracketPos(const CString& text, bool fromEnd)
{
    return fromEnd ? text.ReverseFind(L'}') : MatchingBrace(text, false, L'{', L'}');
}

CZyrDrawBase_TextPageDraw::SeparatorType CZyrDrawBase_TextPageDraw::GetSeperatorType(const CString& text, bool fromEnd)
{
    const int blank = GetBlankPosition(text, fromEnd);
    if (blank < 0)
        return NoSeparator;
    const int brace = GetOpenBracketPos(text, fromEnd);
    // Whichever comes first from the left decides. From the start, "a {b}" is split at the blank
    // and "{a b} c" at the group. From the end, a blank to the left of the last group also wins,
    // which still yields that group, as in "a {b}".
    return brace < 0 || blank < brace ? BlankSeparator : GroupSeparator;
}

// Gives the first or last word or group of a text, a group with its braces. A text without an
// inner blank comes back whole. From the end a group may be found that is not the last item, so
// TrailingOperand checks the result.
CString CZyrDrawBase_TextPageDraw::GetTextSeperatedBySpaceOrBracket(const CString& text, bool fromEnd)
{
    const SeparatorType type = GetSeperatorType(text, fromEnd);
    if (type == NoSeparator)
        return text;
    if (type == GroupSeparator)
        return GetTextSurroundedByBracket(text, fromEnd);
    const int blank = GetBlankPosition(text, fromEnd);
    return fromEnd ? text.Mid(blank + 1) : text.Left(blank);
}

CString CZyrDrawBase_TextPageDraw::GetTextSurroundedByBracket(const CString& text, bool fromEnd)
{
    const int open = GetOpenBracketPos(text, fromEnd);
    const int close = GetCloseBracketPos(text, fromEnd);
    // Both braces are part of the result; a missing or unbalanced one makes it empty.
    return open >= 0 && close > open ? text.Mid(open, close - open + 1) : CString();
}

// Takes at most one brace from each end, and each end is looked at separately, so "{a" becomes
// "a".
void CZyrDrawBase_TextPageDraw::RemoveBracket(CString& text)
{
    if (text.View().starts_with(L'{'))
        text.Delete(0);
    if (text.View().ends_with(L'}'))
        text.Delete(text.GetLength() - 1);
}

CString CZyrDrawBase_TextPageDraw::GetTextReferenceCodeByBracket(const CString& code, bool bracket)
{
    return bracket ? GetText(L"[ %s ]", code) : code;
}

void CZyrDrawBase_TextPageDraw::Divide_TableWord(const CString& line, CArray<CString>& words)
{
    for (int start = 0; start < line.GetLength();) {
        const int dollar = line.Find(L'$', start);
        // Each piece keeps its dollar sign: "ab$cd$e" gives "ab$", "cd$" and "e". The end always
        // lies beyond the start, so the loop finishes, and an empty line adds nothing.
        const int end = dollar < 0 ? line.GetLength() : dollar + 1;
        words.Add(line.Mid(start, end - start));
        start = end;
    }
}
