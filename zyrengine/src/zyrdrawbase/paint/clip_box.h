// Upright boxes in device units, as hatching and clipping use them.

#pragma once

#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace zyr {

/// Holds sums and differences of device coordinates without overflow.
using WideCoord = std::int64_t;

constexpr CPoint DevicePoint(WideCoord x, WideCoord y)
{
    return {Saturate(x), Saturate(y)};
}

constexpr T_ZYR_LINE DeviceLine(WideCoord x1, WideCoord y1, WideCoord x2, WideCoord y2)
{
    return {Saturate(x1), Saturate(y1), Saturate(x2), Saturate(y2)};
}

/// All four edges belong to the box.
struct ClipBox {
    WideCoord minX = 0;
    WideCoord maxX = 0;
    WideCoord minY = 0;
    WideCoord maxY = 0;

    static ClipBox OfCorners(const T_ZYR_LINE& corners)
    {
        return {std::min(corners.x1, corners.x2), std::max(corners.x1, corners.x2), std::min(corners.y1, corners.y2),
                std::max(corners.y1, corners.y2)};
    }

    static ClipBox OfCircle(WideCoord x, WideCoord y, WideCoord radius)
    {
        return {x - radius, x + radius, y - radius, y + radius};
    }

    /// The origin alone when there are no points.
    static ClipBox OfPoints(std::span<const CPoint> points)
    {
        ClipBox box = points.empty() ? ClipBox() : OfCircle(points[0].x, points[0].y, 0);
        box.Include(points);
        return box;
    }

    void Include(std::span<const CPoint> points)
    {
        for (const CPoint& point : points)
            *this = {std::min<WideCoord>(minX, point.x), std::max<WideCoord>(maxX, point.x),
                     std::min<WideCoord>(minY, point.y), std::max<WideCoord>(maxY, point.y)};
    }

    WideCoord Width() const { return maxX - minX; }
    WideCoord Height() const { return maxY - minY; }
    bool IsEmpty() const { return maxX <= minX || maxY <= minY; }
    ClipBox Moved(WideCoord dx, WideCoord dy) const { return {minX + dx, maxX + dx, minY + dy, maxY + dy}; }

    /// What is left inside a painted rectangle, whose outline runs within its right and bottom edges.
    ClipBox InsideOutline(const CZyrDrawBase_DrawFunc& painter, int outlineWidth) const
    {
        const int inset = painter.Is_RectTrPolyDraw() ? 0 : std::max(1, outlineWidth / 2);
        return painter.Is_EMF() ? ClipBox{minX, maxX - inset, minY + inset, maxY}
                                : ClipBox{minX, maxX - inset, minY, maxY - inset};
    }

    bool Contains(WideCoord x, WideCoord y) const { return minX <= x && x <= maxX && minY <= y && y <= maxY; }

    bool Contains(const ClipBox& other) const
    {
        return minX <= other.minX && other.maxX <= maxX && minY <= other.minY && other.maxY <= maxY;
    }

    /// Boxes that only touch do not overlap.
    bool Overlaps(const ClipBox& other) const
    {
        return other.minX < maxX && other.maxX > minX && other.minY < maxY && other.maxY > minY;
    }
};

} // namespace zyr
