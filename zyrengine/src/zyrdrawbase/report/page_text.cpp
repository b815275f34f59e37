// Fractions on one line, and the splitting and placing of words with a subscript or superscript.

#include "zyrdrawbase/report/page_text.h"

namespace zyr {

// Puts a fraction on one line, with brackets around an operand that holds a space, and cuts a word
// such as "M_u$" into base and script, which Place measures and draws beside each other.
CString InlineFractionText(const CString& numerator, const CString& denominator)
{
    const auto operand = [](CString text) { return text.Trim().Find(L' ') < 0 ? text : L"( " + text + L" )"; };
    return operand(numerator) + L" / " + operand(denominator);
}

ScriptedWord::ScriptedWord(const CString& word) : base(word), isSubscript(word.Find(L'_') >= 0)
{
    const int mark = word.Find(isSubscript ? L'_' : L'^');
    const int end = word.Find(L'$');
    // Without both marks the whole word stays the base and the script is empty.
    if (mark < 0 || end < 0)
        return;
    base = word.Left(mark);
    script = word.Mid(mark + 1, end - mark - 1);
}

CSize ScriptedWord::Place(CDC& dc, CPoint corner, const CFont& scriptFont, const CString& padding, bool draw) const
{
    if (draw)
        dc.TextOutW(corner.x, corner.y, base);
    const CSize baseSize = dc.GetTextExtentPoint32W(base);
    if (script.IsEmpty())
        return baseSize;

    const Selection font(dc, scriptFont);
    const CSize scriptSize = dc.GetTextExtentPoint32W(script);
    if (draw) {
        // With a base 20 high and a script 12 high, a subscript moves by 12 - 20 = -8, which lines
        // up the bottoms, and a superscript by 5 - 3 = 2, upwards.
        const int rise =
            isSubscript ? scriptSize.cy - baseSize.cy : Round(0.25 * baseSize.cy) - Round(0.25 * scriptSize.cy);
        const CPoint scriptCorner = corner + CSize(baseSize.cx, rise);
        dc.TextOutW(scriptCorner.x, scriptCorner.y, script);
    }
    return {Saturate(std::int64_t{baseSize.cx} + scriptSize.cx + dc.GetTextExtentPoint32W(padding).cx), baseSize.cy};
}

} // namespace zyr
