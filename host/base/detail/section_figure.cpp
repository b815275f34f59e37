// The building blocks of section outlines.
#include "base/detail/section_figure.h"

#include "framework/convert.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zyr::outline {
namespace {

/// Degrees between the vertices of a curve. A circle's area then comes out 0.13 % short.
constexpr double kArcStep = 5.0;

enum class Sense { Kept, Reversed };

Figure& Transform(Figure& figure, Sense sense, auto map)
{
    for (SectionPolygons* polygons : {&figure.outer, &figure.inner}) {
        for (auto& [vertices] : *polygons) {
            std::ranges::transform(vertices, vertices.begin(), map);
            if (sense == Sense::Reversed)
                std::ranges::reverse(vertices);
        }
    }
    return figure;
}

/// Vanishing chamfers, lips and outstands leave vertices that are no corners.
ZYR_GSEC_POLYGON CornersOf(const Path& path)
{
    Path corners;
    corners.Reserve(path.GetSize());
    for (int i = 0, count = path.GetSize(); i < count; ++i) {
        const Vertex before = corners.IsEmpty() ? path.GetLast() : corners.GetLast();
        const Vertex after = i + 1 < count || corners.IsEmpty() ? path[(i + 1) % count] : corners[0];
        const Vertex vertex = path[i];
        const bool upright = before.x == vertex.x && vertex.x == after.x;
        const bool level = before.y == vertex.y && vertex.y == after.y;
        if (vertex != after && !upright && !level)
            corners.Add(vertex);
    }
    return {std::move(corners)};
}

Vertex Direction(double degrees)
{
    constexpr Vertex kAxes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const double quarters = degrees / 90.0;
    if (quarters == std::floor(quarters))
        return kAxes[Truncate(quarters) & 3];
    const double radians = degrees * std::numbers::pi / 180.0;
    return {std::cos(radians), std::sin(radians)};
}

void AppendPolar(Path& path, Vertex origin, double degrees, double along, double left = 0.0)
{
    const Vertex offset = Polar(degrees, along, left);
    path.Add({origin.x + offset.x, origin.y + offset.y});
}

} // namespace

bool Figure::IsFinite() const
{
    const auto isFinite = [](const ZYR_GSEC_POLYGON& polygon) {
        return std::ranges::all_of(polygon.arVertex, [](Vertex v) { return std::isfinite(v.x) && std::isfinite(v.y); });
    };
    return std::ranges::all_of(outer, isFinite) && std::ranges::all_of(inner, isFinite);
}

Figure& Figure::Add(const Figure& other)
{
    outer.Append(other.outer);
    inner.Append(other.inner);
    return *this;
}

Figure& Figure::Move(double dx, double dy)
{
    return Transform(*this, Sense::Kept, [=](Vertex v) { return Vertex{v.x + dx, v.y + dy}; });
}

Figure& Figure::PlaceCorner(double x, double y)
{
    // By way of the origin, so that the corner lands on (x, y) exactly.
    const ZYR_GSEC_BOX box = Box();
    return Move(-box.minX, -box.minY).Move(x, y);
}

Figure& Figure::StandOn(double level)
{
    return PlaceCorner(-Box().Width() / 2, level);
}

Figure& Figure::Centre()
{
    return StandOn(-Box().Height() / 2);
}

Figure& Figure::MirrorLeftRight()
{
    return Transform(*this, Sense::Reversed, [](Vertex v) { return Vertex{-v.x, v.y}; });
}

Figure& Figure::MirrorUpDown()
{
    return Transform(*this, Sense::Reversed, [](Vertex v) { return Vertex{v.x, -v.y}; });
}

Figure& Figure::TurnLeft()
{
    return Transform(*this, Sense::Kept, [](Vertex v) { return Vertex{-v.y, v.x}; });
}

Figure Solid(const Path& outline)
{
    Figure figure;
    figure.outer.Add(CornersOf(outline));
    return figure;
}

Figure Hollow(const Path& outline, const Path& opening)
{
    Figure figure = Solid(outline);
    figure.inner.Add(CornersOf(opening));
    return figure;
}

Path Rectangle(double left, double bottom, double right, double top)
{
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

Path Circle(double radius)
{
    Path circle;
    AppendArc(circle, {}, radius, 0.0, 360.0);
    return circle;
}

Path Symmetric(Path rightHalf)
{
    for (int i = rightHalf.GetUpperBound(); i >= 0; --i)
        rightHalf.Add({-rightHalf[i].x, rightHalf[i].y});
    return rightHalf;
}

Vertex Polar(double degrees, double along, double left)
{
    const Vertex unit = Direction(degrees);
    return {along * unit.x - left * unit.y, along * unit.y + left * unit.x};
}

void AppendArc(Path& path, Vertex centre, double radius, double from, double to)
{
    const int steps = radius == 0.0 ? 1 : std::max(1, Truncate(std::ceil(std::abs(to - from) / kArcStep)));
    for (int step = 0; step <= steps; ++step)
        AppendPolar(path, centre, from + (to - from) * step / steps, radius);
}

bool Ribs::FitOn(double plateWidth) const
{
    return !Exist() || (count <= kMaxCount && (count == 1 || thickness < spacing) && Span() < plateWidth);
}

void AppendRibs(Path& opening, Vertex middle, double direction, const Ribs& ribs)
{
    if (!ribs.Exist())
        return;
    for (int rib = 0; rib < ribs.count; ++rib) {
        const double centre = (rib - (ribs.count - 1) / 2.0) * ribs.spacing;
        AppendPolar(opening, middle, direction, centre - ribs.thickness / 2);
        AppendPolar(opening, middle, direction, centre - ribs.thickness / 2, ribs.height);
        AppendPolar(opening, middle, direction, centre + ribs.thickness / 2, ribs.height);
        AppendPolar(opening, middle, direction, centre + ribs.thickness / 2);
    }
}

} // namespace zyr::outline
