// Device polylines as the base library's geometry takes them, and a walk along their segments.

#pragma once

#include "base/mathfunc.h"
#include "framework/array.h"
#include "framework/geometry.h"
#include "zyrdrawbase/paint/device_points.h"

namespace zyr {

inline CArray<T_ZYR_POINT> AsReal(const CArray<CPoint>& points)
{
    CArray<T_ZYR_POINT> real;
    real.Reserve(points.GetSize());
    for (const CPoint point : points)
        real.Add(AsReal(point));
    return real;
}

/// Whether test(start, end) holds for a segment of the polyline; with `closed`, that back to the first vertex counts.
template <class Point, class Test>
bool AnySegment(const CArray<Point>& vertices, bool closed, const Test& test)
{
    for (int i = 1; i < vertices.GetSize(); ++i) {
        if (test(vertices[i - 1], vertices[i]))
            return true;
    }
    return closed && !vertices.IsEmpty() && test(vertices.GetLast(), vertices[0]);
}

} // namespace zyr
