// Splitting, rewriting and drawing of the report markup.

#include "page_fixture.h"

#include <random>

namespace zyr::test {
namespace {

using Engine = CZyrDrawBase_TextPageDraw;
using enum ReportWordKind;
using testing::ElementsAre;

// Feeds report markup to the engine in two ways. The first three tests call the static parsers
// directly and compare words, rewritten lines and positions. The ReportLine tests send a line
// through WriteText and read back what the recording context holds, so a fault in Divide_Word also
// shows there as misplaced text. Divide_Word changes the line it is given, which is why the tables
// of cases are looped over by copy. Lines with over$ are the ones that may be refused with
// CInvalidArgException.
TEST(ReportMarkup, SplitsALineIntoWords)
{
    // A word keeps the blank that ends it, and the end of the line counts as a blank, so "b" comes
    // back as "b ". Braces are stripped from an operand. In a chain the last over$ makes the
    // fraction and the earlier one is folded into its numerator: "a over$ {b c} over$ d" gives "a
    // / ( b c )" over "d ". Inside a plain group, $$ and sqrt$ stay ordinary text.
    const std::pair<CString, CArray<T_WORD_D>> cases[] = {
        {L"a over$ b", {{Fraction, L"a ", L"b "}}},
        {L"{a + b} over$ {c + d}", {{Fraction, L"a + b", L"c + d "}}},
        {L"a over$ {b c} over$ d", {{Fraction, L"a / ( b c )", L"d "}}},
        {L"a over$", {{Fraction, L"a "}}},
        {L"sqrt$ x + 1", {{SquareRoot, L"x "}, {Plain, L"+ "}, {Plain, L"1 "}}},
        {L"sqrt$ {x + 1} rtn3$ y", {{SquareRoot, L"x + 1"}, {CubeRoot, L"y "}}},
        {L"sqrt$ x over$ y", {{Fraction, L"x ", L"y "}}},
        {L"300\t a$$b } sqrt$", {{Tab, L"300\t"}, {HalfSpace}, {Plain, L"} "}}},
        {L"{a $$ sqrt$ b}", {{Plain, L"a $$ sqrt$ b"}}},
    };
    for (auto [line, expected] : cases) {
        CArray<T_WORD_D> words;
        EXPECT_EQ(Engine::Divide_Word(line, words), expected[0].kind == Fraction) << line;
        EXPECT_EQ(words, expected) << line;
    }

    // A missing numerator is an error, while a missing denominator, as in "a over$" above, gives a
    // fraction with an empty lower part.
    CString line = L"over$ b";
    CArray<T_WORD_D> words;
    EXPECT_THROW(Engine::Divide_Word(line, words), CInvalidArgException);
}

TEST(ReportMarkup, RewritesNestedRootsAndFractions)
{
    // A fraction inside a root's group is written with a slash, and a root inside an operand of
    // over$ becomes a power closed by $, because neither is stacked within the other. Braced
    // operands turn into parentheses to keep their grouping. In the last case "+ b" separates the
    // group from over$, so the group is no operand and just the closing blank is added.
    const std::pair<CString, CString> cases[] = {
        {L"sqrt$ {{a+b} over$ c}", L"sqrt$ {( a+b ) / c} "},
        {L"rtn3$ {a over$ {b c}} d", L"rtn3$ {a / ( b c )} d "},
        {L"sqrt$ {a over$ b} + sqrt$ {{c+d} over$ e}", L"sqrt$ {a / b} + sqrt$ {( c+d ) / e} "},
        {L"sqrt$ x {a over$ b} sqrt$ {c over$ {d + e}}", L"sqrt$ x {a over$ b} sqrt$ {c / ( d + e )} "},
        {L"{sqrt$ x} over$ 2", L"{ (  x )^1/2$ } over$ 2 "},
        {L"1 over$ {rtn3$ {x}} + 2", L"1 over$ { ( x )^1/3$ } + 2 "},
        {L"z = {a + sqrt$ {x} + 1} over$ y", L"z = { a + ( x )^1/2$ + 1 } over$ y "},
        {L"{{a b} sqrt$ {x}+rtn3$ {y}} over$ z", L"{ a b ( x )^1/2$ + ( y )^1/3$ } over$ z "},
        {L"{sqrt$ {1 + sqrt$ x} + 2} over$ z", L"{ ( 1 + (  x )^1/2$ )^1/2$ + 2 } over$ z "},
        {L"y over$ sqrt$ x + 1", L"y over$ { (  x )^1/2$ } + 1 "},
        {L"y over$ sqrt$ {a + b} + 1", L"y over$ { ( a + b )^1/2$ } + 1 "},
        {L"{2 sqrt$ x} + b over$ c", L"{2 sqrt$ x} + b over$ c "},
    };
    for (auto [line, expected] : cases) {
        CArray<T_WORD_D> words;
        Engine::Divide_Word(line, words);
        EXPECT_EQ(line, expected);
    }
}

TEST(ReportMarkup, FindsTheFirstAndLastItem)
{
    // The flag true searches from the end. Blanks and brackets within a group do not count: the
    // blank at 5 and the bracket at 6 are passed over, so the outer group from 3 to 9 is found
    // whole. The leading blank at 0 is no separator either. An unbalanced group yields an empty
    // text.
    const CString text = L" a {b {c}} d";
    EXPECT_EQ(Engine::GetBlankPosition(text, false), 2);
    EXPECT_EQ(Engine::GetBlankPosition(text, true), 10);
    EXPECT_EQ(Engine::GetOpenBracketPos(text, true), 3);
    EXPECT_EQ(Engine::GetCloseBracketPos(text, false), 9);
    EXPECT_EQ(Engine::GetTextSeperatedBySpaceOrBracket(text, false), L" a");
    EXPECT_EQ(Engine::GetTextSeperatedBySpaceOrBracket(text, true), L"{b {c}}");
    EXPECT_EQ(Engine::GetTextSurroundedByBracket(L"{a {b}", false), L"");
    EXPECT_EQ(Engine::GetSeperatorType(L"{a}", false), Engine::NoSeparator);
}

/// A plain line starts at (20, -20) with three blanks, so that its first word is at x = 74.
class ReportLine : public PageTest {
protected:
    void Write(const CString& line) { engine.WriteText(ChapterOf({{line}})); }
};

TEST_F(ReportLine, PlacesScriptsTabsAndHalfSpaces)
{
    // The tab takes its stop from the number before it, so "300\t" moves to x = 300, and a bare
    // tab moves to 0. "a_b " is 4 x 18 = 72 wide and $$ adds 9, which puts "5$" at 300 + 72 + 9 =
    // 381. An underscore without a closing $ is drawn as it stands.
    Write(L"M_u$lost x^2$ 300\t a_b $$ 5$ \t z");
    EXPECT_THAT(Placed(),
                ElementsAre("M@74,-20", "u@92,-35", "x@124,-20", "2@142,-16", "a_b@300,-20", "5$@381,-20", "z@0,-20"));
    EXPECT_EQ(Find(L"u").font.lfHeight, 21);
}

TEST_F(ReportLine, CentresAFractionOnItsBar)
{
    // The narrower operand is centred on the wider one with the closing blanks included: "abc " is
    // 72 wide and "d " 36, so d starts at 78 + (72 - 36) / 2 = 96.
    Write(L"abc over$ d e");
    EXPECT_THAT(Placed(), ElementsAre("abc@78,-18", "d@96,-61", "e@159,-40"));
    EXPECT_THAT(dc.All<page::Polyline>().at(0).points, ElementsAre(page::Point{76, -58}, page::Point{150, -58}));
    EXPECT_NEAR(engine.GetPosY(), -20 - (1.1 + 1.35) * 36, 1e-9);
}

TEST_F(ReportLine, DrawsARootSignOverItsRadicand)
{
    // The radicand is set in by half a letter, 74 + 9 = 83, and the same gap follows it: 83 + 36 +
    // 9 = 128 for y.
    Write(L"sqrt$ x y");
    EXPECT_THAT(Placed(), ElementsAre("x@83,-20", "y@128,-20"));
    EXPECT_THAT(dc.All<page::Polyline>().at(0).points,
                ElementsAre(page::Point{71, -47}, page::Point{75, -56}, page::Point{77, -15}, page::Point{116, -15}));
}

TEST_F(ReportLine, WritesAFractionInAGroupOnOneLine)
{
    Write(L"{a over$ b_1$ c}");
    EXPECT_THAT(Placed(), ElementsAre("a@74,-20", "/@110,-20", "b@146,-20", "1@164,-35", "c@196,-20"));
}

TEST_F(ReportLine, ScalesScriptsOnlyOnThePrinterAndRootIndicesNever)
{
    engine.SetScale(2);
    for (const auto& [device, scriptHeight] : {std::pair{ReportToWindow, 21}, {ReportToPrinter, 42}}) {
        // Find returns the first match, so the drawing of the previous device has to go first.
        dc.Clear();
        engine.SetReportDevice(device);
        Write(L"rtn3$ M_u$");
        EXPECT_EQ(Find(L"M").font.lfHeight, 72);
        EXPECT_EQ(Find(L"u").font.lfHeight, scriptHeight);
        EXPECT_EQ(Find(L"3").font.lfHeight, 21);
    }
}

TEST_F(ReportLine, FuzzedMarkupIsDrawnOrRefused)
{
    const LPCWSTR pieces[] = {L"{", L"}",  L" ",  L" ", L" over$ ", L"over$", L"sqrt$", L" sqrt$ ", L" rtn3$ ",    L"_",
                              L"^", L"$$", L"\t", L"$", L"\n",      L"a",     L"{x}",   L"가",      L"99999999999"};
    // The fixed seed repeats the same lines in every run, so a failure can be reproduced from the
    // line it prints.
    std::mt19937 random(2024);
    int drawn = 0;
    for (int run = 0; run < 5000; ++run) {
        CString line;
        for (auto count = random() % (run % 100 == 0 ? 600 : 24); count > 0; --count)
            line += pieces[random() % std::size(pieces)];
        // The line goes through both text paths, as a paragraph unit and as the text of a table
        // cell.
        ZYRDRAW_TEXT_PAGE chapter = ChapterOf({{.nKind = TextUnitKind::Table}, {line, TextUnitKind(run % 3)}});
        chapter.tables = {{.columnWidths = {500}, .rowHeights = {50}, .rows = {{{{.textHeight = 30, .text = line}}}}}};
        try {
            engine.WriteText(chapter);
            ++drawn;
        } catch (const CInvalidArgException&) {
            ASSERT_GE(line.Find(L"over$"), 0) << line;
        }
        // The context outlives the run, so its font must be back to the default even when
        // WriteText left by an exception.
        ASSERT_EQ(dc.GetCurrentFont(), CFont()) << line;
        dc.Clear();
    }
    // Without this bound the test would also pass if nearly every line were refused.
    EXPECT_GT(drawn, 2500);
}

} // namespace
} // namespace zyr::test
