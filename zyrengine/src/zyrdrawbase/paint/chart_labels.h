// The text of a value on a chart's axis.

#pragma once

#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

namespace zyr {

/// With a fixed number of decimals, or in the shortest form when that number is negative.
inline CString AxisLabelText(double value, int decimals)
{
    return Format(decimals < 0 ? CString(L"%g") : CZyrDrawBase_DrawFunc::GetDoubleStringFormat(decimals), value);
}

} // namespace zyr
