// The fixed colours of the drawers, and the making of their draw formats.

#pragma once

#include "zyrdrawbase/records/formats.h"

namespace zyr {

inline constexpr COLORREF kRed = 0x0000FF;
inline constexpr COLORREF kBlue = 0xFF0000;
inline constexpr COLORREF kGrey = 0x808080;
inline constexpr COLORREF kCaptionGrey = 0x828282;

/// Makes draw formats that all have the same arrows.
struct Pens {
    double arrowSize = 4; ///< length and width of an end mark, in line widths
    EndMark arrowStart = EndMark::None;
    EndMark arrowEnd = EndMark::None;

    /// Arrows of half a text height, which most drawers use.
    static Pens ForText(int textHeight, EndMark start = EndMark::None) { return {textHeight * 0.5, start}; }

    T_ZYR_DRAW_FORMAT Make(COLORREF line, COLORREF fill, bool isFill, int style = SolidLine, int width = 1) const;
    T_ZYR_DRAW_FORMAT Filled(COLORREF line, COLORREF fill, int style = SolidLine, int width = 1) const;
    T_ZYR_DRAW_FORMAT Unfilled(COLORREF line, COLORREF fill = kWhite, int style = SolidLine, int width = 1) const;
};

} // namespace zyr
