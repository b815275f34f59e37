// The pens, brushes and fonts that the painters make from their formats.

#pragma once

#include "graphics/dc.h"
#include "zyrdrawbase/records/formats.h"

#include <optional>

namespace zyr {

/// Only solid lines take the end caps and joins of a geometric pen.
inline CPen MakePen(int penStyle, int width, COLORREF color, int extPenStyle = PlainPen)
{
    CPen pen(penStyle, width, color);
    if (penStyle == PS_SOLID && extPenStyle >= 0)
        pen.ExtCreatePen(extPenStyle, width, color);
    return pen;
}

inline CBrush MakeBrush(bool isFill, COLORREF fillColor)
{
    return isFill ? CBrush(fillColor) : CBrush::Hollow();
}

inline CFont MakeFont(const CString& face, int height, bool isNarrow, int escapement)
{
    return CFont(
        {.lfHeight = height, .lfWidth = isNarrow ? height / 2 : 0, .lfEscapement = escapement, .lfFaceName = face});
}

/// The size of a text in the selected font; an empty text has no height either.
inline CSize MeasureText(const CDC& dc, const CString& text, bool isEmf)
{
    if (text.IsEmpty())
        return {};
    return isEmf ? dc.GetOutputTextExtent(text) : dc.GetTextExtentPoint32W(text);
}

struct Outline {
    int penStyle;
    COLORREF color;
    int width;
};

/// A shape that is only filled gets the thinnest outline in its fill colour; one that is neither is not painted.
inline std::optional<Outline> OutlineOf(const T_ZYR_DRAW_FORMAT& format)
{
    if (format.isLine)
        return Outline{format.lineStyle, format.lineColor, format.lineWidth};
    if (format.isFill)
        return Outline{SolidLine, format.fillColor, 0};
    return std::nullopt;
}

} // namespace zyr
