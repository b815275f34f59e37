// The direct section painter's description of a shape, in its section coordinates.

#pragma once

#include "base/point.h"
#include "framework/array.h"

#include <vector>

namespace zyr {

/// Section units to one unit of the records.
inline constexpr double kSectionScale = 1000;

struct DirectDimension {
    T_ZYR_POINT from;
    T_ZYR_POINT to;
    double size = 0;
    bool isVertical = false;
    bool isDetail = false; ///< left out of the overall layout; it keeps its direction however short it is

    static DirectDimension Level(double x1, double x2, double y) { return {{x1, y}, {x2, y}, x2 - x1}; }
    static DirectDimension Upright(double y1, double y2, double x) { return {{x, y1}, {x, y2}, y2 - y1, true}; }

    DirectDimension Detail() const { return {from, to, size, isVertical, true}; }
    DirectDimension Reversed() const { return {to, from, size, isVertical, isDetail}; }
};

struct DirectPicture {
    /// What the fit adds for dimensions; on the right and on top, only for detail dimensions.
    struct Room {
        double left = 0;
        double bottom = 0;
        double right = 0;
        double top = 0;
    };

    double width = 0;
    double height = 0;
    Room room;
    bool isRound = false; ///< the outline and the hole are ellipses, each given by two corners of its box
    CArray<T_ZYR_POINT> outline;
    CArray<T_ZYR_POINT> hole;
    CArray<T_ZYR_POINT> axes; ///< left, right, bottom and top end
    std::vector<DirectDimension> dimensions;

    /// A solid rectangle whose axes overhang it by its mean size over `overhangDivisor`.
    static DirectPicture Rectangle(double width, double height, double overhangDivisor);

    /// The unit of the room, of the dimensions' distances and of the axes' overhang.
    double MeanSize() const { return (width + height) / 2; }
    /// The axes through a point, across the box and beyond it.
    void SetAxes(const T_ZYR_POINT& crossing, double overhang)
    {
        axes = {{-overhang, crossing.y},
                {width + overhang, crossing.y},
                {crossing.x, -overhang},
                {crossing.x, height + overhang}};
    }
    /// The axes through the box's middle; the level one spans an outline that starts at x = `left`.
    void SetMiddleAxes(double overhang, double left = 0)
    {
        SetAxes({width / 2, height / 2}, overhang);
        axes[0].x += left;
        axes[1].x += left;
    }
};

} // namespace zyr
