// The three equation notations.

#include "office/detail/equation.h"

#include <gtest/gtest.h>

namespace {

using namespace zyr::office;

/// Scripts as "_{u}" and "^{2}".
CString Marked(const RichText& text)
{
    CString marked;
    // Each run gets braces of its own, so a script split into two runs would show as two pairs and
    // fail the comparison.
    for (const TextRun& run : text.Runs())
        marked.AppendFormat(run.script == Script::Sub     ? L"_{%s}"
                            : run.script == Script::Super ? L"^{%s}"
                                                          : L"%s",
                            run.text);
    return marked;
}

TEST(Equation, AMarkedScriptRunsToTheNextSpaceOrMark)
{
    // A backslash before a comma keeps the comma as text, even inside a script, as in b_{1,2}. A
    // mark with nothing behind it stays an ordinary character.
    const std::pair<LPCWSTR, LPCWSTR> cases[] = {
        {L"M_u + x^2", L"M_{u} + x^{2}"},
        {L"f_ck^1/2 b", L"f_{ck}^{1/2} b"},
        {L"min( a\\, b_1\\,2 )", L"min( a, b_{1,2} )"},
        {L"a _ b^", L"a _ b^"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Marked(ParseScriptMarks(text)), expected);
}

TEST(Equation, TheLinearFormatKeepsOnlyTheParenthesesThatMatter)
{
    // Parentheses go when they hold a single term or are replaced by a script's position, and stay
    // around sums, products in a denominator and nested fractions. In f( x )/( y ) the first pair
    // belongs to the function, so nothing is taken off. Unbalanced input comes back unchanged.
    const std::pair<LPCWSTR, LPCWSTR> cases[] = {
        {L"σ = ( P )/( A ) + 1", L"σ = P/A + 1"},
        {L"( M_(u) )/( a + b )", L"M_{u}/(a + b)"},
        {L"( ( a )/( b ) )/( c d )", L"(a/b)/(c d)"},
        {L"\\sqrt( f_(ck) ) + \\sqrt( x+1 )", L"√f_{ck} + √(x+1)"},
        {L"(x + y)^(1/3)", L"(x + y)^{1/3}"},
        {L"f( x )/( y )", L"f(x)/(y)"},
        {L"max( a\\, b )", L"max(a, b)"},
        {L"1) \\sqrt( x", L"1) \\sqrt( x"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Marked(ParseLinearEquation(text)), expected);
}

TEST(Equation, AFieldGetsSwitchesAndAReadableResult)
{
    // The instruction is what a word processor evaluates, the result is the text shown without
    // evaluation. A comma inside a number is escaped because a bare one separates arguments: 1,5
    // becomes 1\,5. An unmatched parenthesis is escaped too.
    const struct {
        LPCWSTR text, instruction, result;
    } cases[] = {
        {L"EQ \\F( P, A )", L"EQ \\F(P,A)", L"P/A"},
        {L"EQ \\F( 1,5; a + b )", L"EQ \\F(1\\,5;a + b)", L"1,5/(a + b)"},
        {L"EQ \\F( 1,000, 2 )", L"EQ \\F(1\\,000,2)", L"1,000/2"},
        {L"EQ \\R( x ) + \\R( 3, y )", L"EQ \\R(x) + \\R(3,y)", L"√x + ^{3}√y"},
        {L"EQ Sub(x,i)Sup(, 2)", L"EQ x\\s\\do2(_{i})\\s\\up4(^{2})", L"x_{i}^{2}"},
        {L"EQ \\b\\bc( \\F( Sub(M,u) , 2 ) )", L"EQ \\b(\\F(M\\s\\do2(_{u}),2))", L"(M_{u}/2)"},
        {L"EQ \\F( min( a\\, b ), c )", L"EQ \\F(min(a\\, b),c)", L"min(a, b)/c"},
        {L"EQ ( Sub(f,y)", L"EQ \\( f\\s\\do2(_{y})", L"( f_{y}"},
        {L"EQ \\b\\bc\\[(a) \\x\\to(b)", L"EQ \\b\\bc\\[(a) \\x\\to(b)", L"[a] b"},
        {L"EQ sqrt x", L"EQ sqrt x", L"sqrt x"},
    };
    for (const auto& [text, instruction, result] : cases) {
        const std::optional<Field> field = ParseEquationField(text);
        // Stops here on a missing field, because the next lines dereference it.
        ASSERT_TRUE(field) << CString(text);
        EXPECT_EQ(Marked(field->instruction), instruction);
        EXPECT_EQ(Marked(field->result), result);
    }
}

TEST(Equation, BadSyntaxMakesNoField)
{
    // The cases cover EQ as part of a longer word, no content, an open parenthesis, too few or too
    // many arguments, and backslashes that start no known switch.
    for (const LPCWSTR text : {L"EQUAL", L"EQ ", L"EQ \\F( a, b", L"EQ \\F( a )", L"EQ \\R( 1, 2, 3 )", L"EQ Sub(x)",
                               L"EQ \\q(a)", L"EQ C:\\folder"})
        EXPECT_FALSE(ParseEquationField(text)) << CString(text);
}

TEST(Equation, DeepNestingDoesNotExhaustTheStack)
{
    // With 50,000 levels, a parser that calls itself for each level could run out of stack.
    // Nothing is simplified, so the text must come back as it was.
    const std::wstring nested = std::wstring(50'000, L'(') + L"x" + std::wstring(50'000, L')');
    EXPECT_EQ(Marked(ParseLinearEquation(nested)), CString(nested));
    EXPECT_EQ(Marked(ParseEquationField(L"EQ " + nested).value().result), CString(nested));
}

} // namespace
