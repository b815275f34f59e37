// What the host's code for the style of dimensions means.

#include "zyrdrawbase/frame/dimension_style.h"

#include "zyrdrawbase/frame/dimension_tiers.h"
#include "zyrdrawbase/records/canvas.h"

namespace zyr {

// Derives the extension gap and the dimension format from a style. Format starts from the shared
// format with dots and replaces only what differs, so a change to OverallDimensionFormat shows
// here too.
double DimensionStyle::ExtensionGap(int axisStyle) const
{
    return HasDots() || axisStyle == AxisLines ? 1.5 : 1.0;
}

T_ZYR_DIMENSION_FORMAT DimensionStyle::Format(COLORREF color, int textHeight, bool metafile) const
{
    T_ZYR_DIMENSION_FORMAT format = OverallDimensionFormat(color, textHeight, {0.5, 1.5, 0.5});
    format.fontName = FontOfLanguage();
    format.isNarrow = IsNarrow(metafile);
    if (!HasDots()) {
        format.arrowType = EndMark::Filled;
        format.dimType1 = TextPlacement::InLine;
    }
    // Without this early return the format would get a second placement, which only styles that
    // move long figures want.
    if (!MovesLongFigures())
        return format;
    return WithFallback(format, HasDots() ? TextPlacement::FarBeyondSecond : TextPlacement::InLineBeyondSecond);
}

} // namespace zyr
