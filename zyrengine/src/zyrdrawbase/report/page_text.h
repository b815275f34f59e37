// What the lines, tables and headings of a report page share in writing their texts.

#pragma once

#include "graphics/dc.h"

namespace zyr {

/// Scripts and root indices are this much smaller than their base.
inline constexpr double kReportScriptRatio = 0.6;

/// A fraction on one line, as in "( a + b ) / c".
CString InlineFractionText(const CString& numerator, const CString& denominator);

/// Selects a font and a text colour until the end of the scope, which must not span a page break.
class [[nodiscard]] ScopedTextStyle {
public:
    ScopedTextStyle(CDC& dc, const CFont& font, COLORREF color)
        : m_dc(dc), m_font(dc, font), m_oldColor(dc.SetTextColor(color))
    {
    }
    ~ScopedTextStyle() { m_dc.SetTextColor(m_oldColor); }

private:
    CDC& m_dc;
    Selection<CFont> m_font;
    COLORREF m_oldColor;
};

/// A word of the markup in its two pieces: "M_u$" is "M" with the subscript "u".
struct ScriptedWord {
    explicit ScriptedWord(const CString& word);

    /// Measures the word and, with `draw`, writes it below and right of the corner, on a page whose y axis points up.
    /// The base is in the selected font; `padding` is measured after a script, in its font.
    CSize Place(CDC& dc, CPoint corner, const CFont& scriptFont, const CString& padding, bool draw) const;

    CString base;
    CString script;
    bool isSubscript = false;
};

} // namespace zyr
