// Pens, brushes and fonts.

#include "graphics/objects.h"

#include <algorithm>

void CPen::CreatePen(int style, int width, COLORREF color)
{
    // A style outside 0 to 5 becomes solid, as 6 would. Assigning the whole word also clears
    // geometric bits from an earlier call.
    m_styleWord = style >= PS_SOLID && style <= PS_NULL ? style : PS_SOLID;
    m_width = std::max(width, 0);
    m_color = color;
}

void CPen::ExtCreatePen(int styleWord, int width, COLORREF color)
{
    CreatePen(styleWord & PS_STYLE_MASK, width, color);
    // CreatePen has just overwritten the style word, so these bits must be added after it. Without
    // PS_GEOMETRIC a flat cap is dropped.
    if (styleWord & PS_GEOMETRIC)
        m_styleWord |= styleWord & (PS_GEOMETRIC | PS_ENDCAP_FLAT);
}

CBrush CBrush::Hollow()
{
    CBrush brush;
    brush.CreateBrushIndirect({.lbStyle = BS_NULL});
    return brush;
}

void CFont::CreateFontW(int height, int width, int escapement, int weight, bool italic, bool underline,
                        const CString& faceName)
{
    m_description = {height, width, escapement, weight, italic, underline, faceName};
}
