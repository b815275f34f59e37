// The sixteen kinds of drawing unit, and the groups: the primitives that one unit holds.

#pragma once

#include "zyrdrawbase/records/chart.h"
#include "zyrdrawbase/records/primitives.h"

#include <initializer_list>
#include <utility>

namespace zyr {

/// The class type code of a unit.
enum class UnitKind : int {
    // Values start at 1, so a zero-initialised `UnitKind` matches no enumerator. A new kind also
    // needs its own `RecordsOf` specialisation below: the primary template is only declared, so a
    // group of a kind without one does not compile.
    Point = 1,
    Line = 2,
    ArrowLine = 3,
    Circle = 4,
    Donut = 5,
    Ellipse = 6,
    Rect = 7,
    Arc = 8,
    Polyline = 9,
    Polygon = 10,
    ArrowPolyline = 11,
    Text = 12,
    Dimension = 13,
    DimAngle = 14,
    DimLeaderline = 15,
    Chart = 16,
};

/// Which of a model's four format tables a unit's format key refers to.
enum class FormatType : int { Draw = 1, Text = 2, Dimension = 3, Chart = 4 };

// Carries the three types of a kind into its `RecordsOf` specialisation by inheritance. Kinds that
// name only two records take the default drawing format; text, the dimension kinds and the chart
// name their own.
template <class PaperRecord, class RealRecord, class FormatRecord = T_ZYR_DRAW_FORMAT>
struct RecordTypes {
    using Paper = PaperRecord;
    using Real = RealRecord;
    using Format = FormatRecord;
};

/// The paper record, the real record and the format record of a kind.
template <UnitKind>
struct RecordsOf;

// clang-format off
template <> struct RecordsOf<UnitKind::Point> : RecordTypes<CPoint, T_ZYR_POINT> {};
template <> struct RecordsOf<UnitKind::Line> : RecordTypes<T_ZYR_LINE, T_ZYR_LINE_R> {};
template <> struct RecordsOf<UnitKind::ArrowLine> : RecordTypes<T_ZYR_LINE, T_ZYR_LINE_R> {};
template <> struct RecordsOf<UnitKind::Circle> : RecordTypes<T_ZYR_CIRCLE, T_ZYR_CIRCLE_R> {};
template <> struct RecordsOf<UnitKind::Donut> : RecordTypes<T_ZYR_DONUT, T_ZYR_DONUT_R> {};
// The ellipse is kept as the box around it, not as centre and radii: centre (50, 30) with
// half-axes 20 and 10 is the paper record {30, 20, 70, 40}.
template <> struct RecordsOf<UnitKind::Ellipse> : RecordTypes<T_ZYR_LINE, T_ZYR_LINE_R> {};
template <> struct RecordsOf<UnitKind::Rect> : RecordTypes<T_ZYR_LINE, T_ZYR_LINE_R> {};
// The paper record holds its angles as float and the real one as double, so going from real to
// paper narrows them.
template <> struct RecordsOf<UnitKind::Arc> : RecordTypes<T_ZYR_ARC, T_ZYR_ARC_R> {};
template <> struct RecordsOf<UnitKind::Polyline> : RecordTypes<T_ZYR_POLYLINE, T_ZYR_POLYLINE_R> {};
// The record is the same as a polyline's, so only the kind tells that the outline closes. A
// triangle has three points here, while a closed polyline needs the first one again as a fourth.
template <> struct RecordsOf<UnitKind::Polygon> : RecordTypes<T_ZYR_POLYLINE, T_ZYR_POLYLINE_R> {};
template <> struct RecordsOf<UnitKind::ArrowPolyline> : RecordTypes<T_ZYR_POLYLINE, T_ZYR_POLYLINE_R> {};
template <> struct RecordsOf<UnitKind::Text> : RecordTypes<T_ZYR_TEXT, T_ZYR_TEXT_R, T_ZYR_TEXT_FORMAT> {};
template <> struct RecordsOf<UnitKind::Dimension>
    : RecordTypes<T_ZYR_DIMENSION, T_ZYR_DIMENSION_R, T_ZYR_DIMENSION_FORMAT> {};
// The second angle is a sweep, not an end: a dimension from 30 to 75 degrees has `angle1` 30 and
// `angle2` 45.
template <> struct RecordsOf<UnitKind::DimAngle> : RecordTypes<T_ZYR_ANGLE, T_ZYR_ANGLE_R, T_ZYR_DIMENSION_FORMAT> {};
template <> struct RecordsOf<UnitKind::DimLeaderline>
    : RecordTypes<T_ZYR_LEADERLINE, T_ZYR_LEADERLINE_R, T_ZYR_DIMENSION_FORMAT> {};
template <> struct RecordsOf<UnitKind::Chart> : RecordTypes<T_ZYR_CHART, T_ZYR_CHART_R, T_ZYR_CHART_FORMAT> {};
// clang-format on

/// The primitives of one unit, all of one kind: `T_ZYR_LINE_R_GROUP{{a, b}, {b, c}}`.
template <UnitKind Kind, class Record>
struct Group {
    CArray<Record> items;

    Group() = default;
    // Not explicit, so a braced list can be passed where a group is expected. The records are
    // copied out of the list.
    Group(std::initializer_list<Record> records) : items(records) {}
    // Explicit because several kinds share a record type: a bare array of lines does not say
    // whether it means lines, arrows, rectangles or ellipses. An array passed as an rvalue is
    // moved in rather than copied.
    explicit Group(CArray<Record> records) : items(std::move(records)) {}

    /// Appends a record and returns its index.
    int Add(Record record) { return items.Add(std::move(record)); }
    // Empties the group, so indices that `Add` returned before no longer refer to anything. The
    // kind stays, being part of the type.
    void Init() { items = {}; }
};

// `Kind` is passed on beside the record to keep the types apart: the line and rectangle groups
// both hold `T_ZYR_LINE`, yet overloads can tell them apart and a template can deduce the kind.
template <UnitKind Kind>
using PaperGroup = Group<Kind, typename RecordsOf<Kind>::Paper>;

template <UnitKind Kind>
using RealGroup = Group<Kind, typename RecordsOf<Kind>::Real>;

} // namespace zyr

using T_ZYR_POINT_GROUP = zyr::PaperGroup<zyr::UnitKind::Point>;
using T_ZYR_LINE_GROUP = zyr::PaperGroup<zyr::UnitKind::Line>;
using T_ZYR_ARROWLINE_GROUP = zyr::PaperGroup<zyr::UnitKind::ArrowLine>;
using T_ZYR_CIRCLE_GROUP = zyr::PaperGroup<zyr::UnitKind::Circle>;
using T_ZYR_DONUT_GROUP = zyr::PaperGroup<zyr::UnitKind::Donut>;
using T_ZYR_ELLIPSE_GROUP = zyr::PaperGroup<zyr::UnitKind::Ellipse>;
using T_ZYR_RECT_GROUP = zyr::PaperGroup<zyr::UnitKind::Rect>;
using T_ZYR_ARC_GROUP = zyr::PaperGroup<zyr::UnitKind::Arc>;
using T_ZYR_POLYLINE_GROUP = zyr::PaperGroup<zyr::UnitKind::Polyline>;
using T_ZYR_POLYGON_GROUP = zyr::PaperGroup<zyr::UnitKind::Polygon>;
using T_ZYR_ARROWPOLYLINE_GROUP = zyr::PaperGroup<zyr::UnitKind::ArrowPolyline>;
using T_ZYR_TEXT_GROUP = zyr::PaperGroup<zyr::UnitKind::Text>;
using T_ZYR_DIMENSION_GROUP = zyr::PaperGroup<zyr::UnitKind::Dimension>;
using T_ZYR_DIMANGLE_GROUP = zyr::PaperGroup<zyr::UnitKind::DimAngle>;
using T_ZYR_DIMLEADERLINE_GROUP = zyr::PaperGroup<zyr::UnitKind::DimLeaderline>;
using T_ZYR_CHART_GROUP = zyr::PaperGroup<zyr::UnitKind::Chart>;

using T_ZYR_POINT_R_GROUP = zyr::RealGroup<zyr::UnitKind::Point>;
using T_ZYR_LINE_R_GROUP = zyr::RealGroup<zyr::UnitKind::Line>;
using T_ZYR_ARROWLINE_R_GROUP = zyr::RealGroup<zyr::UnitKind::ArrowLine>;
using T_ZYR_CIRCLE_R_GROUP = zyr::RealGroup<zyr::UnitKind::Circle>;
using T_ZYR_DONUT_R_GROUP = zyr::RealGroup<zyr::UnitKind::Donut>;
using T_ZYR_ELLIPSE_R_GROUP = zyr::RealGroup<zyr::UnitKind::Ellipse>;
using T_ZYR_RECT_R_GROUP = zyr::RealGroup<zyr::UnitKind::Rect>;
using T_ZYR_ARC_R_GROUP = zyr::RealGroup<zyr::UnitKind::Arc>;
using T_ZYR_POLYLINE_R_GROUP = zyr::RealGroup<zyr::UnitKind::Polyline>;
using T_ZYR_POLYGON_R_GROUP = zyr::RealGroup<zyr::UnitKind::Polygon>;
using T_ZYR_ARROWPOLYLINE_R_GROUP = zyr::RealGroup<zyr::UnitKind::ArrowPolyline>;
using T_ZYR_TEXT_R_GROUP = zyr::RealGroup<zyr::UnitKind::Text>;
using T_ZYR_DIMENSION_R_GROUP = zyr::RealGroup<zyr::UnitKind::Dimension>;
using T_ZYR_DIMANGLE_R_GROUP = zyr::RealGroup<zyr::UnitKind::DimAngle>;
using T_ZYR_DIMLEADERLINE_R_GROUP = zyr::RealGroup<zyr::UnitKind::DimLeaderline>;
using T_ZYR_CHART_R_GROUP = zyr::RealGroup<zyr::UnitKind::Chart>;
