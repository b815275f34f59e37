// Cutting a closed outline at the edges of a clip region; shared by clipping against rectangles and polygons.

#pragma once

#include "zyrdrawbase/paint/device_points.h"
#include "zyrdrawbase/records/primitives.h"

#include <functional>
#include <span>

/// A point at which an outline meets the clip boundary.
struct T_ZYR_EX_CROSS_ID {
    int vertex = -1; ///< index in the outline with its crossings inserted
    int edge = -1;   ///< index of the clip edge

    bool operator==(const T_ZYR_EX_CROSS_ID&) const = default;
};

/// A piece of boundary between two crossings, both included.
struct T_ZYR_EX_POLYLINE {
    CArray<CPoint> points;
    T_ZYR_EX_CROSS_ID start;
    T_ZYR_EX_CROSS_ID end;
};

namespace zyr {

/// Crossings of a circle that lie closer together than this many degrees fall together.
inline constexpr double kSameAngle = 0.1;

/// An outline with a vertex at every crossing.
struct CutOutline {
    CArray<CPoint> points;
    CArray<T_ZYR_EX_CROSS_ID> crossings; ///< in the order of the outline

    /// Whether the crossings pair up into entries and exits.
    bool IsSeparable() const { return !crossings.IsEmpty() && crossings.GetSize() % 2 == 0; }
    /// The outline from one crossing to the next; from the last one it wraps round to the first.
    T_ZYR_EX_POLYLINE Stretch(int crossing) const;
};

/// A vertex that passes `isOnBoundary` is itself a crossing, of no particular edge, and its segment is not examined.
CutOutline CutAtEdges(const CArray<CPoint>& outline, std::span<const T_ZYR_LINE_R> edges,
                      const std::function<bool(CPoint)>& isOnBoundary = {});

} // namespace zyr
