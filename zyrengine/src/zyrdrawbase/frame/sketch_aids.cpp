// The small shapes of every sketch drawer.

#include "zyrdrawbase/frame/sketch_aids.h"

namespace zyr::sketch {

T_ZYR_LINE_R_GROUP Crosses(const CArray<T_ZYR_POINT>& centres, double arm)
{
    T_ZYR_LINE_R_GROUP strokes;
    for (const T_ZYR_POINT& centre : centres) {
        for (const T_ZYR_POINT& reach : {T_ZYR_POINT{arm, 0}, T_ZYR_POINT{0, arm}})
            strokes.Add({centre - reach, centre + reach});
    }
    return strokes;
}

} // namespace zyr::sketch
