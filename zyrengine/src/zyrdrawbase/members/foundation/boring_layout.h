// The format keys and the layout of a boring log, in canvas units with y downward.

#pragma once

#include "base/point.h"

#include <vector>

namespace zyr::boring {

enum DrawKey {
    UnknownSoil = 0,
    Frame = 1,
    HighlightedPile = 2,
    Concrete = 3,
    Grid = 4,
    RedLine = 5,
    TestPoint = 6,
    Water = 7,
    Topsoil = 8,
    Backfill = 9,
    Loam = 10,
    Silt = 11,
    Clay = 12,
    SandySoil = 13,
    Sand = 14,
    SandyGravel = 15,
    Gravel = 16,
    PlainSoil = 17,
    SandySoilDot = 18,
    SandDot = 19,
    PileEdge = 20,
};

enum TextKey {
    Centred = 1,
    RightBottom = 2,
    GroundLevel = 3,
    WaterDepth = 4,
    RightMiddle = 5,
    RulerFigure = 6,
    LayerFigure = 7,
    ScaleFigure = 8,
    NValueFigure = 9,
};

enum DimensionKey { SegmentLength = 1, SegmentLabel = 2 };

inline constexpr double kHeaderHeight = 55;
/// The upper part of the last column's heading.
inline constexpr double kTitleHeight = 0.33 * kHeaderHeight;

/// The body of a column, with its depth scale.
struct Column {
    double x = 0;
    double width = 0;
    double top = 0;
    double height = 0;
    double topDepth = 0;  ///< below the records' datum, in metres
    double topFigure = 0; ///< the depth that the log shows there
    double scale = 0;     ///< canvas units to the metre; 0 when the log has no depth range
    double range = 0;     ///< in metres

    bool HasScale() const { return range > 0; }
    double Right() const { return x + width; }
    double Middle() const { return x + width / 2; }
    double Bottom() const { return top + height; }
    /// How far a depth lies below the body's top.
    double Offset(double depth) const { return (depth - topDepth) * scale; }
    double Y(double depth) const { return top + Offset(depth); }
    double Figure(double depth) const { return depth - topDepth + topFigure; }
};

/// A mark of the depth scale.
struct DepthTick {
    double figure = 0;
    double y = 0;

    bool IsMultipleOf(double step) const;
};

/// A mark every tenth of a metre down the body. Where the scale would crowd them, every half metre or metre instead,
/// and none where even metres would stand closer than two canvas units.
std::vector<DepthTick> DepthTicks(const Column& column);

} // namespace zyr::boring
