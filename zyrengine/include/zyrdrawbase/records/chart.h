// Charts: a drawer fills `T_ZYR_CHART_R`, and the painter lays it out as a `T_ZYR_CHART`.

#pragma once

#include "zyrdrawbase/records/primitives.h"

namespace zyr {

enum class ChartKind : int { Lines = 1 };
enum class AxisTicks : int { None = 0, Outside = 1, Inside = 2, BothSides = 3 };
enum class AxisLabels : int { None = 0, TopOrRight = 1, BottomOrLeft = 2, BesideAxis = 3 };
enum class TickOrigin : int { Maximum = 1, Minimum = 2, MultiplesOfStep = 3 };
enum class SeriesLabel : int { None = 0, InLegend = 1, AtFirstPoint = 2, AtLastPoint = 3 };

} // namespace zyr

/// One axis. A value whose automatic switch is on is worked out from the series.
struct T_ZYR_CHART_INFO_AXIS {
    bool visible = true;
    CString title;
    bool showTitle = false;
    bool majorGrid = true;
    bool minorGrid = false;
    int decimals = -1;       ///< of the labels; negative gives the shortest form
    double tickRatio = -1.0; ///< tick length over label height; 0 or less is one third
    zyr::AxisTicks majorTick = zyr::AxisTicks::Inside;
    zyr::AxisTicks minorTick = zyr::AxisTicks::None;
    zyr::AxisLabels labelPos = zyr::AxisLabels::BottomOrLeft;
    bool autoMax = true;
    double max = 0;
    bool autoMin = true;
    double min = 0;
    bool autoStep = true;
    double step = 0;
    bool autoMinorStep = true;
    double minorStep = 0;
    bool autoCross = true;
    double cross = 0; ///< the value on the other axis at which this axis line is drawn
    bool reversed = false;
    zyr::TickOrigin tickOrigin = zyr::TickOrigin::Minimum;

    void Init() { *this = {}; }
};

struct T_ZYR_CHART_INFO {
    zyr::ChartKind kind = zyr::ChartKind::Lines; ///< any other kind gives an empty chart
    CString title;
    bool showTitle = false; ///< the title takes part in fitting, picking and snapping
    bool showLegend = false;
    bool clipSeries = true; ///< cut lines and marks at the plot rectangle
    T_ZYR_CHART_INFO_AXIS axisX;
    T_ZYR_CHART_INFO_AXIS axisY;

    void Init() { *this = {}; }
};

/// Look of one series; sizes are device units.
struct T_ZYR_CHART_DATA_FORMAT {
    CString label;
    zyr::SeriesLabel labelKind = zyr::SeriesLabel::InLegend;
    ZYR_POSITION_TYPE labelAnchor = ZYR_POSITION_TYPE::CentreTop; ///< of a label written at a point
    bool drawLine = true;
    bool drawMark = true;
    bool fillMark = true;
    ZYR_POINT_TYPE markType = ZYR_POINT_TYPE::Dot;
    COLORREF lineColor = zyr::kBlack;
    COLORREF markColor = zyr::kBlack;
    COLORREF markFillColor = zyr::kWhite;
    int penStyle = zyr::SolidLine;
    int lineWidth = 1;
    int markSize = 3;

    void Init() { *this = {}; }
};

struct T_ZYR_CHART_DATA_R {
    CArray<T_ZYR_POINT> points; ///< in the units of the axes
    T_ZYR_CHART_DATA_FORMAT format;

    void Init() { *this = {}; }
};

struct T_ZYR_CHART_R {
    T_ZYR_POINT titlePos;
    T_ZYR_LINE_R plotArea;   ///< two opposite corners
    T_ZYR_LINE_R legendArea; ///< two opposite corners
    T_ZYR_CHART_INFO info;
    CArray<T_ZYR_CHART_DATA_R> series;

    void Init() { *this = {}; }
};

struct T_ZYR_CHART_DATA {
    CArray<CPoint> points;
    CArray<T_ZYR_LINE> lines; ///< the series' polyline as segments
    T_ZYR_LINE legendLine;    ///< the sample in the legend
    CPoint legendMark;
    T_ZYR_CHART_DATA_FORMAT format;

    void Init() { *this = {}; }
};

struct T_ZYR_CHART_ELEMENT {
    CArray<T_ZYR_TEXT> texts;
    CArray<T_ZYR_LINE> lines;

    void Init() { *this = {}; }
};

struct T_ZYR_CHART_AXIS {
    T_ZYR_TEXT title;
    CArray<T_ZYR_TEXT> labels;
    CArray<T_ZYR_LINE> lines; ///< the axis line, then the major ticks, then the minor ticks
    CArray<T_ZYR_LINE> majorGridLines;
    CArray<T_ZYR_LINE> minorGridLines;

    void Init() { *this = {}; }
};

struct T_ZYR_CHART {
    T_ZYR_CHART_ELEMENT plot;   ///< the title, and the plot rectangle as its diagonal
    T_ZYR_CHART_ELEMENT legend; ///< the labels, and the legend box as its diagonal
    T_ZYR_CHART_AXIS axisX;
    T_ZYR_CHART_AXIS axisY;
    T_ZYR_CHART_INFO info; ///< with the automatic values settled
    CArray<T_ZYR_CHART_DATA> series;

    void Init() { *this = {}; }
};
