// The box that a drawing record occupies.

#pragma once

#include "zyrdrawbase/model/record_points.h"

namespace zyr {

/// An upright box in real or in device coordinates. It is all zero until it has been given a point.
struct Box {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
    bool isSet = false;

    void Include(double x, double y);
    void Include(const Box& other); ///< a box that was given no point counts as the origin
    double Width() const { return maxX - minX; }
    double Height() const { return maxY - minY; }
    CRect ToRect() const;
    T_ZYR_POINT Middle() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
    CPoint Centre() const; ///< the middle, cut towards zero

    bool operator==(const Box&) const = default;
};

/// The box of a record's points.
template <class Record>
Box BoxOf(const Record& record)
{
    Box box;
    ForEachPoint(record, [&box](double x, double y) { box.Include(x, y); });
    return box;
}

Box BoxOf(const T_ZYR_CIRCLE& circle);
Box BoxOf(const T_ZYR_CIRCLE_R& circle);
Box BoxOf(const T_ZYR_DONUT& donut);
Box BoxOf(const T_ZYR_DONUT_R& donut);
Box BoxOf(const T_ZYR_ARC& arc); ///< with angles that run from +x towards +y
Box BoxOf(const T_ZYR_ARC_R& arc);
/// The plot area, with the title and the legend where they are shown.
Box BoxOf(const T_ZYR_CHART& chart);
Box BoxOf(const T_ZYR_CHART_R& chart);

} // namespace zyr
