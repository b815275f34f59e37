// The one visitor over the points of a drawing record, on which boxes, moves and turns are built.

#pragma once

#include "zyrdrawbase/records/groups.h"

#include <concepts>
#include <type_traits>

namespace zyr {

/// Whether Record, const or not, is one of Types.
template <class Record, class... Types>
concept OneOf = (std::same_as<std::remove_const_t<Record>, Types> || ...);

template <class Visit, class... Records>
void ForEachPointOf(const Visit& visit, Records&... records);

/// Calls visit(x, y) with references to the coordinates of every point that places the record: ends, corners, centre,
/// anchor or vertices. The coordinates are ints in a paper record and doubles in a real one. `record` may also be an
/// array or a group of records. Radii, angles and the data values of a real chart are not points.
/// A visitor of real records that needs z takes the whole T_ZYR_POINT instead.
template <class Record, class Visit>
void ForEachPoint(Record& record, const Visit& visit)
{
    if constexpr (OneOf<Record, T_ZYR_POINT> && std::invocable<Visit, T_ZYR_POINT&>) {
        visit(record);
    } else if constexpr (OneOf<Record, CPoint, T_ZYR_POINT, T_ZYR_CIRCLE, T_ZYR_DONUT, T_ZYR_ARC>) {
        visit(record.x, record.y);
    } else if constexpr (OneOf<Record, T_ZYR_LINE>) {
        visit(record.x1, record.y1);
        visit(record.x2, record.y2);
    } else if constexpr (OneOf<Record, T_ZYR_LINE_R, T_ZYR_DIMENSION, T_ZYR_DIMENSION_R>) {
        ForEachPointOf(visit, record.p1, record.p2);
    } else if constexpr (OneOf<Record, T_ZYR_CIRCLE_R, T_ZYR_DONUT_R, T_ZYR_ARC_R, T_ZYR_ANGLE, T_ZYR_ANGLE_R>) {
        ForEachPoint(record.centre, visit);
    } else if constexpr (OneOf<Record, T_ZYR_TEXT, T_ZYR_TEXT_R>) {
        ForEachPoint(record.position, visit);
    } else if constexpr (OneOf<Record, T_ZYR_POLYLINE, T_ZYR_POLYLINE_R, T_ZYR_LEADERLINE, T_ZYR_LEADERLINE_R>) {
        ForEachPoint(record.points, visit);
    } else if constexpr (OneOf<Record, T_ZYR_HATCHING_D>) {
        ForEachPointOf(visit, record.dots, record.lines, record.rects, record.circles, record.arcs, record.polygons,
                       record.polylines);
    } else if constexpr (OneOf<Record, T_ZYR_CHART_R>) {
        ForEachPointOf(visit, record.titlePos, record.plotArea, record.legendArea);
    } else if constexpr (OneOf<Record, T_ZYR_CHART>) {
        ForEachPointOf(visit, record.plot, record.legend, record.axisX, record.axisY, record.series);
    } else if constexpr (OneOf<Record, T_ZYR_CHART_ELEMENT>) {
        ForEachPointOf(visit, record.texts, record.lines);
    } else if constexpr (OneOf<Record, T_ZYR_CHART_AXIS>) {
        ForEachPointOf(visit, record.title, record.labels, record.lines, record.majorGridLines, record.minorGridLines);
    } else if constexpr (OneOf<Record, T_ZYR_CHART_DATA>) {
        ForEachPointOf(visit, record.points, record.lines, record.legendLine, record.legendMark);
    } else if constexpr (requires { record.items; }) {
        ForEachPoint(record.items, visit);
    } else {
        for (auto& element : record)
            ForEachPoint(element, visit);
    }
}

/// ForEachPoint over several records in turn.
template <class Visit, class... Records>
void ForEachPointOf(const Visit& visit, Records&... records)
{
    (ForEachPoint(records, visit), ...);
}

} // namespace zyr
