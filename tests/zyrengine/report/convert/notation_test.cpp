// The report markup in the notation of each format.

#include "conversion.h"
#include "zyrdrawbase/report/document/zyrdrawbase_docconverter.h"
#include "zyrdrawbase/report/sheet/zyrdrawbase_libxlconverter.h"
#include "zyrdrawbase/report/sheet/zyrdrawbase_xlsconverter.h"
#include "zyrdrawbase/report/text/zyrdrawbase_txtconverter.h"

#include <random>

namespace {

using namespace zyr::test;

// Checks how the converters for plain text, both kinds of spreadsheet and documents rewrite the
// report's markup. Most tests are tables of cases that pass one text straight to a converter's own
// method and compare the result. A $ anywhere is what marks a text as markup; without one, braces
// and underscores are ordinary characters. The last test instead runs whole conversions over
// random markup and asks only that each gives a file.
class Notation : public Conversion {
protected:
    /// The converter learns of the equation editor when it converts a report.
    CString ForExcel(CString text)
    {
        CZyrDrawBase_XlsConverter converter;
        EXPECT_TRUE(converter.SetData(&report) && converter.ConvertToXLS());
        bool isEquation = false;
        // Looked up before the conversion, which takes the $ out of the text it is given.
        const bool hasMarkup = text.Find(L'$') >= 0;
        converter.ConvertTextForExcel(text, isEquation);
        EXPECT_EQ(isEquation, hasMarkup);
        return text;
    }

    // Each call makes a new converter, so a changed list separator counts from the next call on.
    // The text is a copy because the conversion rewrites it in place.
    static CString ForDocument(CString text)
    {
        CZyrDrawBase_DocConverter().ConvertToEquation(text);
        return text;
    }
};

TEST_F(Notation, PlainText)
{
    // Braces come back as parentheses only where the operand has a space: {c + d} gives "(c + d)",
    // but a+b stays bare. An unclosed brace leaves the root unconverted and only the $ goes. A
    // lone $$ marks a line as markup, so "a_b" loses its underscore, while forcebrace@ keeps it.
    const std::pair<LPCWSTR, LPCWSTR> cases[] = {
        {L"x = a over$ b", L"x = a/b"},
        {L"2(a+b) over$ {c + d}", L"a+b/(c + d)"},
        {L"1 over$ sqrt$ 3 m", L"1/( SQRT(3)) m"},
        {L"A_s$ = x^2$ y^3$", L"As = x^2 y^3"},
        {L"a!@#$b^2$", L"a^b^2"},
        {L"sqrt$ {a+b} c", L"SQRT(a+b) c"},
        {L"rtn3$ 8", L"(8)^1/3"},
        {L"sqrt$ x + sqrt$ {y}", L"SQRT(x) + SQRT(y)"},
        {L"sqrt$ {x", L"sqrt { x"},
        {L"sqrt$ (x)", L"SQRT(() x )"},
        {L"a_b $$ f(x)", L"ab f( x )"},
        {L"a_b  forcebrace@f(x) → c", L"a_b f(x)  →  c"},
        {L"\n", L"\n"},
    };
    for (const auto& [markup, text] : cases)
        EXPECT_EQ(CZyrDrawBase_TxtConverter().ConvertMarkupLine(markup), text);
}

TEST_F(Notation, Cells)
{
    // One markup in three notations: for the library that writes sheets itself, then for Excel
    // without and with its equation editor. The root of 3 is "SQRT( 3 )", "( 3 )^1/2" and "\sqrt(
    // 3 )" in turn.
    const struct {
        LPCWSTR markup;
        LPCWSTR plain;
        LPCWSTR editorOff;
        LPCWSTR editorOn;
    } cases[] = {
        {L"a over$ b", L"a / b", L"a / b", L"( a )/( b )"},
        {L"{a + b} over$ {c-d}", L"( a + b ) / ( c-d )", L"( a + b ) / ( c-d )", L"( a + b )/( c-d )"},
        {L"{(a + b)} over$ -c", L"( a + b ) / -c", L"( a + b ) / -c", L"( ( a + b ) )/( -c )"},
        {L"2(a+b) over$ c", L"2 ( a+b ) / c", L"2 ( a+b ) / c", L"2 ( a+b )/( c )"},
        {L"1 over$ sqrt$ 3 m", L"1 / SQRT( 3 ) m", L"1 / ( 3 )^1/2 m", L"( 1 )/( \\sqrt( 3 ) ) m"},
        {L"sqrt$ {x+1}", L"SQRT( x+1 )", L"( x+1 )^1/2", L"\\sqrt( x+1 )"},
        {L"sqrt$ (x+1) m", L"SQRT( ( x+1 ) ) m", L"( ( x+1 ) )^1/2 m", L"\\sqrt( ( x+1 ) ) m"},
        {L"sqrt$ {a + b} over$ c", L"SQRT( a + b ) / c", L"( a + b )^1/2 / c", L"( \\sqrt( a + b ) )/( c )"},
        {L"a over$ (b+c) d", L"a / ( b+c ) d", L"a / ( b+c ) d", L"( a )/( ( b+c ) ) d"},
        {L"rtn3$ x", L"( x )^(1/3)", L"( x )^1/3", L"(x)^(1/3)"},
        {L"$M_u$ V_c$ x^2$", L"Mu Vc x^2", L"M_u V_c x^2", L"M_(u) V_(c) x^(2)"},
        {L"x^{2}y$", L"x^2 y", L"x^2 y", L"x^(2) y"},
        {L"a_ b / c ㆍ d\u201A", L"a b / cㆍd,", L"a_b / c ㆍ d,", L"a_ b/c ㆍ d,"},
        {L"a\u201Ab$", L"a\\,b", L"a\\,b", L"a\\,b"},
    };
    for (const auto& [markup, plain, editorOff, editorOn] : cases) {
        EXPECT_EQ(CZyrDrawBase_LibXLConverter().ConvertTextForCell(markup), plain);
        // Versions 13 and 14 lie on either side of the step at which the equation notation is
        // used. The version has to be set before ForExcel, whose converter looks for the editor
        // during its conversion.
        zyr::Office().spreadsheetVersion = 13;
        EXPECT_EQ(ForExcel(markup), editorOff);
        zyr::Office().spreadsheetVersion = 14;
        EXPECT_EQ(ForExcel(markup), editorOn);
    }
    // The setting wins over the version, which the loop has left at 14: the result is "M_u", not
    // "M_(u)".
    SetTestSetting(L"[ZyrEngine]ExcelReportWithoutEquationEditor", L"yes");
    EXPECT_EQ(ForExcel(L"M_u$"), L"M_u");
}

TEST_F(Notation, EquationFields)
{
    // Sub(...) and Sup(...) are a step on the way: in the finished DOCX, Sub(M,u) has become
    // M\s\do2(u). That is why a Sub( written by the host must be escaped here. A comma inside a
    // subscript turns into a point, n,max into n.max, as a comma ends the first argument of Sub.
    const std::pair<LPCWSTR, LPCWSTR> cases[] = {
        {L"P over$ A", L"EQ \\F( P, A )"},
        {L"sqrt$ x + rtn3$ {y}", L"EQ \\R( x ) + \\R( 3, y )"},
        {L"sqrt$ x", L"EQ sqrt x"},
        {L"sqrt$ {x} over$ b", L"EQ \\F( \\R( x ) , b )"},
        {L"(a+b)^2$ over$ (c+d)^3$ e", L"EQ \\F( \\b\\bc( a+b)Sup(, 2) , \\b\\bc( c+d)Sup(, 3) ) e"},
        {L"P_n,max$ x^2$", L"EQ Sub(P,n.max) xSup(, 2)"},
        {L"max(1 + a over$ b) (c)", L"EQ max( 1 + \\F( a, b ) ) \\b\\bc( c )"},
        {L"(1 + a over$ b", L"EQ ( 1 + \\F( a, b )"},
        {L"{a_{f(x)}$} over$ b", L"EQ \\F( Sub(a,f\\( x \\)) , b )"},
        // The host's own backslashes, commas and parentheses are escaped; only the markup makes syntax.
        {L"x_{(1}$ + sqrt$ {a, b} + {1,5} over$ 2", L"EQ Sub(x,\\( 1) + \\R( a\\, b ) + \\F( 1\\,5, 2 )"},
        {L"\\R(2) M_u$", L"EQ \\\\R( 2 ) Sub(M,u)"},
        {L"forcebrace@Sup(Sub(x,i), 2)$", L"EQ Sup\\(Sub\\(x\\,i\\)\\, 2\\)"},
        {L"{sqrt$ f} over$ 6 b", L"EQ \\F( \\R( f ) , 6 ) b"},
        {L"$$ Sub(M,u)", L"EQ Sub\\(M\\,u\\)"},
        {L"{a;b, c} over$ d", L"EQ \\F( a\\;b\\, c, d )"},
        {L"*** NG ``` a\u201Ab", L"*** NG ``` a,b"},
        {L"***$ a\u201Ab", L"EQ *** a\\,b"},
    };
    for (const auto& [markup, field] : cases)
        EXPECT_EQ(ForDocument(markup), field);

    // The separator is used without its spaces. It goes between the arguments of \F and \R, but
    // Sub and Sup keep their comma, and the host's own commas and semicolons are escaped under
    // either setting.
    SetRegistryValue(L"HKEY_CURRENT_USER\\Control Panel\\International", L"sList", L" ; ");
    EXPECT_EQ(ForDocument(L"P over$ rtn3$ A"), L"EQ \\F( P; \\R( 3; A ) )");
    EXPECT_EQ(ForDocument(L"{a;b, c} over$ d"), L"EQ \\F( a\\;b\\, c; d )");
    EXPECT_EQ(ForDocument(L"P_n,max$ x^2$"), L"EQ Sub(P,n.max) xSup(, 2)");
}

TEST_F(Notation, NoMarkupIsTooBrokenToConvert)
{
    // The space is listed twice and so is drawn twice as often as the others. The "%s" would show
    // a text used as a format string.
    constexpr LPCWSTR kTokens[] = {L"over$", L"sqrt$", L"rtn3$", L"{", L"}", L"(",  L")",  L"_", L"^",
                                   L"$",     L" ",     L" ",     L",", L"=", L"\t", L"\n", L"x", L"%s"};
    // The fixed seed gives the same 500 lines on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int line = 0; line < 500; ++line) {
        CString text;
        // Gives 1 to 12 tokens, as line % 12 runs from 0 to 11 and the bound is included.
        for (int token = 0; token <= line % 12; ++token)
            text += kTokens[random() % std::size(kTokens)];
        Units().Append({Numbered(text), Bullet(text), TableUnit(Table({1500}, {{text}}))});
    }
    for (const int device : {zyr::ReportToTxt, zyr::ReportToLibXL, zyr::ReportToXls, zyr::ReportToDoc})
        EXPECT_FALSE(Convert(device).empty()) << device;
}

} // namespace
