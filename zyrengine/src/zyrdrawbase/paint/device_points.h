// Device points as the base library's geometry takes them, and back.

#pragma once

#include "base/point.h"
#include "framework/convert.h"
#include "framework/geometry.h"

namespace zyr {

inline T_ZYR_POINT AsReal(CPoint point)
{
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

inline CPoint TruncatePoint(const T_ZYR_POINT& point)
{
    return {Truncate(point.x), Truncate(point.y)};
}

} // namespace zyr
