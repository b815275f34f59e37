// The making of the drawers' draw formats.

#include "zyrdrawbase/frame/pens.h"

namespace zyr {

// Fills a draw format from the given colours, style and width, and adds the end marks that the
// Pens object holds, with one size for both their length and width. Filled and Unfilled only fix
// the fill flag; the fill colour is passed on in both cases.
T_ZYR_DRAW_FORMAT Pens::Make(COLORREF line, COLORREF fill, bool isFill, int style, int width) const
{
    return {.lineColor = line,
            .fillColor = fill,
            .isFill = isFill,
            .lineStyle = style,
            .lineWidth = width,
            .arrowLength = arrowSize,
            .arrowWidth = arrowSize,
            .arrowStart = arrowStart,
            .arrowEnd = arrowEnd};
}

T_ZYR_DRAW_FORMAT Pens::Filled(COLORREF line, COLORREF fill, int style, int width) const
{
    return Make(line, fill, true, style, width);
}

T_ZYR_DRAW_FORMAT Pens::Unfilled(COLORREF line, COLORREF fill, int style, int width) const
{
    return Make(line, fill, false, style, width);
}

} // namespace zyr
