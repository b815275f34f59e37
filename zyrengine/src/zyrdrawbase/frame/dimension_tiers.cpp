// The dimension formats that most drawers share: dots as end marks, on a far, a middle and a near line.

#include "zyrdrawbase/frame/dimension_tiers.h"

#include "zyrdrawbase/frame/pens.h"

namespace zyr {

// Builds the dimension formats from one base. The overall format sizes its dots by the text
// height, the detail formats copy it and change only the marks, and the note format is written out
// by itself. The offsets go through WithOffsets, which puts gap, distance and overshoot into
// ratio2 to ratio4.
T_ZYR_DIMENSION_FORMAT OverallDimensionFormat(COLORREF color, int textHeight, const DimensionOffsets& offsets)
{
    // The designated fields must stay in the order in which the record declares them, or this does
    // not compile. A text height of 12 gives marks 8 long and 4 wide.
    return WithOffsets({.textColor = color,
                        .lineColor = color,
                        .arrowLength = textHeight / 1.5,
                        .arrowWidth = textHeight / 3.0,
                        .arrowType = EndMark::Dot,
                        .ratio1 = 0.1,
                        .textHeight = textHeight,
                        .fontName = kDimensionFont},
                       offsets);
}

T_ZYR_DIMENSION_FORMAT DetailDimensionFormat(COLORREF color, int textHeight, const DimensionOffsets& offsets)
{
    T_ZYR_DIMENSION_FORMAT format = OverallDimensionFormat(color, textHeight, offsets);
    // A fixed size replaces the one derived from the text height, so these marks do not grow with
    // the text.
    format.arrowLength = format.arrowWidth = 2.0;
    return format;
}

// Differs from the overload above only in allowing a second placement for the figure.
T_ZYR_DIMENSION_FORMAT DetailDimensionFormat(COLORREF color, int textHeight, const DimensionOffsets& offsets,
                                             TextPlacement fallback)
{
    return WithFallback(DetailDimensionFormat(color, textHeight, offsets), fallback);
}

T_ZYR_DIMENSION_FORMAT NoteDimensionFormat(COLORREF color, int textHeight, double gap, TextPlacement fallback)
{
    // A note is text beside a line of its own: no arrows, no extension lines and no end marks,
    // with the line in red whatever the text colour. Only the gap is given, so distance and
    // overshoot keep the defaults of DimensionOffsets.
    return WithOffsets({.isArrow = false,
                        .isExtLine1 = false,
                        .isExtLine2 = false,
                        .textColor = color,
                        .lineColor = kRed,
                        .lineWidth = 0,
                        .arrowLength = 0,
                        .arrowWidth = 0,
                        .arrowType = EndMark::None,
                        .ratio1 = 0,
                        .dimType1 = TextPlacement::Near,
                        .dimType2 = fallback,
                        .textHeight = textHeight,
                        .fontName = kDimensionFont},
                       {.gap = gap});
}

} // namespace zyr
