// The primitives of a drawing, each in two forms: on the paper (device units, y down) and, with the suffix _R, in the
// drawing's own real units (y up). Angles are degrees, counter-clockwise.

#pragma once

#include "base/point.h"
#include "framework/array.h"
#include "framework/geometry.h"
#include "zyrdrawbase/records/formats.h"

/// A segment, or two opposite corners of a rectangle or of an ellipse's box.
struct T_ZYR_LINE {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    bool operator==(const T_ZYR_LINE&) const = default;
};

struct T_ZYR_LINE_R {
    T_ZYR_POINT p1;
    T_ZYR_POINT p2;
};

using T_ZYR_RECT_R = T_ZYR_LINE_R;
using T_ZYR_ARROWLINE_R = T_ZYR_LINE_R;

struct T_ZYR_CIRCLE {
    int x = 0;
    int y = 0;
    int radius = 0;

    bool operator==(const T_ZYR_CIRCLE&) const = default;
};

struct T_ZYR_CIRCLE_R {
    T_ZYR_POINT centre;
    double radius = 0;
};

struct T_ZYR_DONUT {
    int x = 0;
    int y = 0;
    int radius1 = 0; ///< outer
    int radius2 = 0; ///< inner
};

struct T_ZYR_DONUT_R {
    T_ZYR_POINT centre;
    double radius1 = 0; ///< outer
    double radius2 = 0; ///< inner
};

struct T_ZYR_ARC {
    int x = 0;
    int y = 0;
    int radius = 0;
    float startAngle = 0;
    float sweepAngle = 0; ///< from the start; negative runs clockwise
};

struct T_ZYR_ARC_R {
    T_ZYR_POINT centre;
    double radius = 0;
    double startAngle = 0;
    double sweepAngle = 0; ///< from the start; negative runs clockwise
};

/// A polyline, or a polygon whose first vertex is not repeated.
struct T_ZYR_POLYLINE {
    CArray<CPoint> points;
};

/// The z of a vertex is the signed height of the arc from it to the next vertex; 0 makes a straight segment.
struct T_ZYR_POLYLINE_R {
    CArray<T_ZYR_POINT> points;
};

/// A line feed starts a new line, ^ a superscript and a grave accent a subscript; $ ends either.
struct T_ZYR_TEXT {
    CString text;
    CPoint position;
    bool ownFormat = false; ///< draw with `format` instead of the unit's format
    T_ZYR_TEXT_FORMAT format;
};

struct T_ZYR_TEXT_R {
    CString text;
    T_ZYR_POINT position;
    bool ownFormat = false; ///< draw with `format` instead of the unit's format
    T_ZYR_TEXT_FORMAT format;

    void Init() { *this = {}; }
};

struct T_ZYR_DIMENSION {
    CString text;
    CPoint p1; ///< the measured points
    CPoint p2;
    bool isShort = false; ///< the points lie too close on the paper to give a direction
    double angle = 0;     ///< the direction of a short dimension
};

struct T_ZYR_DIMENSION_R {
    CString text;
    T_ZYR_POINT p1; ///< the measured points
    T_ZYR_POINT p2;
};

/// An angular dimension about a centre; its format gives the radius.
struct T_ZYR_ANGLE {
    CString text;
    CPoint centre;
    float angle1 = 0; ///< start
    float angle2 = 0; ///< sweep from the start; negative runs clockwise
};

struct T_ZYR_ANGLE_R {
    CString text;
    T_ZYR_POINT centre;
    double angle1 = 0; ///< start
    double angle2 = 0; ///< sweep from the start; negative runs clockwise
};

struct T_ZYR_LEADERLINE {
    CString text;
    bool leaderKind = true; ///< false puts the text on the other side of the shoulder, turned by 180 degrees
    CArray<CPoint> points;
};

struct T_ZYR_LEADERLINE_R {
    CString text;
    bool leaderKind = true; ///< false puts the text on the other side of the shoulder, turned by 180 degrees
    CArray<T_ZYR_POINT> points;
};

/// The paper primitives that hatch one closed shape, in drawing order.
struct T_ZYR_HATCHING_D {
    CArray<CPoint> dots;
    CArray<T_ZYR_LINE> lines;
    CArray<T_ZYR_LINE> rects;
    CArray<T_ZYR_CIRCLE> circles;
    CArray<T_ZYR_ARC> arcs;
    CArray<T_ZYR_POLYLINE> polygons;
    CArray<T_ZYR_POLYLINE> polylines;

    void Init() { *this = {}; }
};
