// The page engine: words, fractions and roots.

#include "zyrdrawbase/report/page_text.h"
#include "zyrdrawbase/report/zyrdrawbase_textpagedraw.h"

#include <algorithm>

using zyr::ReportWordKind;

namespace {

// Positions are summed up in double, and become whole units only here, at the drawing call, so
// that rounding errors do not add up along a line.
CPoint Rounded(double x, double y)
{
    return {zyr::Round(x), zyr::Round(y)};
}

bool IsRoot(ReportWordKind kind)
{
    return kind == ReportWordKind::SquareRoot || kind == ReportWordKind::CubeRoot;
}

/// The plain words of a fraction on one line.
CArray<T_WORD_D> InlineFraction(const T_WORD_D& fraction)
{
    const CString line = zyr::InlineFractionText(fraction.text, fraction.secondText);
    CArray<T_WORD_D> words;
    int position = 0;
    // Tokenize sets the position to -1 when no token is left, so an empty line gives no words. The
    // blank lost in splitting is put back to keep the words apart.
    for (CString word = line.Tokenize(L" ", position); position >= 0; word = line.Tokenize(L" ", position))
        words.Add({ReportWordKind::Plain, word + L' '});
    return words;
}

/// The words of a group, radicand, numerator or denominator, where there is no room for a fraction bar.
CArray<T_WORD_D> InlineWords(CString text)
{
    CArray<T_WORD_D> words;
    // Divide_Word rewrites the text it is given, which is why the text comes in by value.
    if (!CZyrDrawBase_TextPageDraw::Divide_Word(text, words))
        return words;

    CArray<T_WORD_D> inlined;
    // One pass is enough, because InlineFraction gives plain words only.
    for (const T_WORD_D& word : words)
        inlined.Append(word.kind == ReportWordKind::Fraction ? InlineFraction(word) : CArray{word});
    return inlined;
}

} // namespace

// Draws one word at the writing position and moves x past it. Draw_ContentText puts x back, so the
// cases that call it advance x themselves, while DrawFraction and ColumnMove set x on their own.
void CZyrDrawBase_TextPageDraw::Draw_WordText(const T_WORD_D& word)
{
    const double halfSpace = 0.5 * m_dCharWidth;
    double width = 0;
    double height = 0;
    switch (word.kind) {
    case ReportWordKind::Fraction:
        DrawFraction(word.text, word.secondText);
        break;
    case ReportWordKind::Tab:
        ColumnMove(word.text);
        break;
    case ReportWordKind::HalfSpace:
        m_dPosX += halfSpace;
        break;
    case ReportWordKind::SquareRoot:
    case ReportWordKind::CubeRoot:
        // The radicand goes first, because the sign needs its size. With x at 100 and a character
        // width of 30, the radicand starts at 115, the sign at 95, and the next word at 130 plus
        // the radicand's width.
        m_dPosX += halfSpace;
        Draw_ContentText(word.text, width, height, true);
        DrawRootSign(word.kind, m_dPosX - m_dCharWidth / 1.5, width, height);
        m_dPosX += halfSpace + width;
        break;
    default:
        Draw_ContentText(word.text, width, height, true);
        m_dPosX += width;
    }
}

/// Leaves the writing position where it was.
void CZyrDrawBase_TextPageDraw::Draw_ContentText(CString text, double& width, double& height, bool draw)
{
    const double halfSpace = 0.5 * m_dCharWidth;
    const double startX = m_dPosX;
    width = height = 0;
    for (const T_WORD_D& word : InlineWords(std::move(text))) {
        if (word.kind == ReportWordKind::HalfSpace) {
            m_dPosX += halfSpace;
            continue;
        }
        double wordWidth = 0;
        double wordHeight = 0;
        // With draw false the position still runs along the words, so DrawFraction can use the
        // same path to measure.
        Draw_ContentWord(word.text, wordWidth, wordHeight, draw);
        if (draw && IsRoot(word.kind)) {
            DrawRootSign(word.kind, m_dPosX - halfSpace, wordWidth, wordHeight);
            m_dPosX += halfSpace;
        }
        width += wordWidth;
        height = std::max(height, wordHeight);
        m_dPosX += wordWidth;
    }
    // Callers place root signs and centre fractions relative to the start of the text, so they
    // count on x being unchanged.
    m_dPosX = startX;
}

// Gives the size of a word with its scripts and draws it if asked to. The writing position stays,
// and an empty word has the size zero.
void CZyrDrawBase_TextPageDraw::Draw_ContentWord(const CString& word, double& width, double& height, bool draw)
{
    width = height = 0;
    if (word.IsEmpty())
        return;
    const int scriptSize = zyr::Truncate(zyr::kReportScriptRatio * m_nContFontSize);
    const CFont scriptFont = ReportFont(m_nReportDevice == zyr::ReportToPrinter ? Scaled(scriptSize) : scriptSize);
    const CSize size = zyr::ScriptedWord(word).Place(Context(), Rounded(m_dPosX, m_dPosY), scriptFont, L"  ", draw);
    width = size.cx;
    height = size.cy;
}

// Sets both parts centred on a bar halfway down the line. With y growing upwards, a line top of
// 1000 and a line height of 40, the bar is at 980, the numerator's top at 1024 and the
// denominator's at 976. The parts reach beyond the line, so WriteUnit and WriteLine add room
// around it.
void CZyrDrawBase_TextPageDraw::DrawFraction(const CString& numerator, const CString& denominator)
{
    const double lineTop = m_dPosY;
    const double left = m_dPosX + m_dCharWidth / 5;
    const double barY = lineTop - 0.5 * m_dLineHeight;
    const double gap = 0.1 * m_dLineHeight;

    double numeratorWidth = 0;
    double denominatorWidth = 0;
    double height = 0;
    // Both parts are measured before anything is drawn, since the wider one sets the width of the
    // bar.
    Draw_ContentText(numerator, numeratorWidth, height, false);
    Draw_ContentText(denominator, denominatorWidth, height, false);
    const double barWidth = std::max(numeratorWidth, denominatorWidth);
    Context().MoveTo(Rounded(left - 0.1 * m_dCharWidth, barY));
    Context().LineTo(Rounded(left + barWidth, barY));

    const auto drawCentred = [&](const CString& text, double width, double top) {
        // Draw_ContentText reads the position from the members, so they are moved for each part.
        // With widths of 60 and 100, the narrower part starts 20 further right.
        m_dPosX = left + (barWidth - width) / 2;
        m_dPosY = top;
        Draw_ContentText(text, width, height, true);
    };
    drawCentred(numerator, numeratorWidth, barY + m_dLineHeight + gap);
    drawCentred(denominator, denominatorWidth, barY - gap);
    m_dPosX = left + barWidth + 0.5 * m_dCharWidth;
    // The words after the fraction stand on the line again.
    m_dPosY = lineTop;
}

void CZyrDrawBase_TextPageDraw::DrawRootSign(ReportWordKind kind, double x, double width, double height)
{
    if (kind == ReportWordKind::CubeRoot)
        DrawRootNum({x, m_dPosY}, width, height, m_dCharWidth, m_clrContent, L"3");
    else
        DrawRoot({x, m_dPosY}, width, height, m_dCharWidth, m_clrContent);
}

// Draws tick, stroke and top bar as one line of four points. With y 1000, line height and radicand
// height 40 and a unit of 30, the points lie at y 970, 960, 1006 and 1006, and at x 0, 6, 10 and
// the width plus 15 from the origin.
void CZyrDrawBase_TextPageDraw::DrawRoot(const T_ZYR_POINT& origin, double width, double height, double unit,
                                         COLORREF color)
{
    const double middle = origin.y - 0.5 * m_dLineHeight;
    const double top = middle + 0.65 * height;
    const CPoint sign[] = {Rounded(origin.x, middle - 0.25 * height),
                           Rounded(origin.x + unit / 5, middle - 0.5 * height), Rounded(origin.x + unit / 3, top),
                           Rounded(origin.x + width + 0.5 * unit, top)};
    const zyr::Selection pen(Context(), CPen(PS_SOLID, 1, color));
    Context().Polyline(sign);
}

void CZyrDrawBase_TextPageDraw::DrawRootNum(const T_ZYR_POINT& origin, double width, double height, double unit,
                                            COLORREF color, const CString& index)
{
    const zyr::Selection font(Context(), ReportFont(zyr::Truncate(zyr::kReportScriptRatio * m_nContFontSize)));
    // This is the height at which DrawRoot starts its line, so the index sits just above the tick.
    const double tickY = origin.y - 0.25 * height - 0.5 * m_dLineHeight;
    Context().DrawText(index, GetRect(origin.x - unit / 5, origin.y, origin.x + unit / 5, tickY),
                       DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    DrawRoot(origin, width, height, unit, color);
}

// The number before the tab is a column in page units, counted from the origin and not from the
// current x, so a move may also go left. WordSplitter makes tab words only from text with a tab,
// so Find succeeds here.
void CZyrDrawBase_TextPageDraw::ColumnMove(const CString& word)
{
    m_dPosX = Scaled(zyr::ParseInt(word.Left(word.Find(L'\t'))));
}
