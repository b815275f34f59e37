// The unit of texts.

#include "zyrdrawbase/model/entities.h"

#include <algorithm>

void CZyrDrawClass_Text::Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const
{
    const Format& unitFormat = FormatOf(format);
    // If no text has its own format, one call draws them all. A single exception makes every text
    // go out separately, in stored order, each with its own format or that of the unit.
    if (std::ranges::none_of(m_paper.items, &T_ZYR_TEXT::ownFormat)) {
        painter->Draw_Text(dc, unitFormat, m_paper.items);
        return;
    }
    for (const T_ZYR_TEXT& text : m_paper.items)
        painter->Draw_Text(dc, text.ownFormat ? text.format : unitFormat, text);
}

// Only the position is tested, so a click far along a long text misses.
bool CZyrDrawClass_Text::IsHit(const T_ZYR_TEXT& text, CPoint point, bool /*inside*/, int tolerance) const
{
    return IsInPickSquare(text.position, point, tolerance);
}
