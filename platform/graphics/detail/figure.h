// Plane geometry of outlines: curves, clipping and dashes, in page coordinates.

#pragma once

#include "graphics/surface.h"

#include <span>
#include <vector>

namespace zyr::detail {

struct Figure {
    std::vector<page::Point> points;
    bool isClosed = false;
    bool isCurved = false; ///< the points are a start, then three for each cubic Bézier
    bool isInset = false;  ///< the stroked outline of a box, gone in from its edges as StrokedOutline says
};

/// A piece of a clipped line.
struct LineRun {
    std::vector<page::Point> points;
    double distance = 0; ///< along the whole line, from its start to the start of this piece
};

/// Exact at multiples of 90 degrees; y is down, so the result is (cos, -sin).
page::Point Direction(double degrees);
/// The point that lies `along` a text's baseline and `down` across it from the top-left corner of its box.
page::Point PointOfText(const page::Text& text, double along, double down);
/// The corners of the strip of a text's box between two distances from its top.
std::vector<page::Point> StripOfText(const page::Text& text, double top, double bottom);

std::vector<page::Point> Corners(const page::Box& box);
page::Box BoxAround(std::span<const page::Point> points);
page::Box Inflated(const page::Box& box, double margin);
/// The line on which the outline of a box is stroked: half a pixel inside it, or half the pen where the pen is thinner,
/// so that a thin pen covers the box to its edges and leaves out the pixels to its right and below it.
page::Box StrokedOutline(const page::Box& box, double strokeWidth);
bool Contains(const page::Box& outer, const page::Box& inner);
bool Overlap(const page::Box& a, const page::Box& b);

std::vector<page::Point> ToBeziers(const page::Arc& arc);
/// Chords that follow the arc closely within `visible`, and only roughly elsewhere.
std::vector<page::Point> Flatten(const page::Arc& arc, const page::Box& visible);

std::vector<page::Point> ClipPolygon(std::vector<page::Point> points, const page::Box& box);
std::vector<LineRun> ClipPolyline(std::span<const page::Point> points, const page::Box& box);

/// Appends the dashes of a pen style, whose pattern is counted in `unit`s.
void AppendDashes(std::vector<Figure>& dashes, const LineRun& run, int style, double unit);

} // namespace zyr::detail
