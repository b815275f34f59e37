// The building blocks of section outlines: paths, ribs, and figures that can be turned, mirrored and joined.
#pragma once

#include "base/gsec.h"

#include <optional>
#include <span>

namespace zyr::outline {

using Vertex = ZYR_GSEC_VERTEX;
using Path = CArray<Vertex>;

/// A caller's sizes; those beyond the end read as 0.
class Slots {
public:
    Slots(std::span<const double> sizes) : m_sizes(sizes) {}
    template <std::size_t Count>
    Slots(const double (&sizes)[Count]) : m_sizes(sizes)
    {
    }

    double operator[](std::size_t slot) const { return slot < m_sizes.size() ? m_sizes[slot] : 0.0; }
    /// The size in the slot, or the fallback where that is 0.
    double Or(std::size_t slot, double fallback) const { return (*this)[slot] != 0.0 ? (*this)[slot] : fallback; }

private:
    std::span<const double> m_sizes;
};

/// Material and the openings in it. Every operation keeps the outlines' sense of rotation.
struct Figure {
    SectionPolygons outer;
    SectionPolygons inner;

    ZYR_GSEC_BOX Box() const { return BoxOf(outer); }
    bool IsFinite() const;

    Figure& Add(const Figure& other);
    Figure& Move(double dx, double dy);
    /// Puts the lower-left corner of the box at (x, y).
    Figure& PlaceCorner(double x, double y);
    /// Centres the box on x = 0 and stands it on the level given.
    Figure& StandOn(double level);
    Figure& Centre();
    Figure& MirrorLeftRight();
    Figure& MirrorUpDown();
    /// A quarter turn counter-clockwise about the origin.
    Figure& TurnLeft();
};

/// Nothing when the sizes are impossible.
using MaybeFigure = std::optional<Figure>;

/// The figures of counter-clockwise paths, less their repeated vertices and those inside level or upright edges.
Figure Solid(const Path& outline);
Figure Hollow(const Path& outline, const Path& opening);

Path Rectangle(double left, double bottom, double right, double top);
Path Circle(double radius);
/// The whole outline of a shape symmetric about x = 0, from its right half listed counter-clockwise.
Path Symmetric(Path rightHalf);

/// The point at a distance along a direction (degrees) and to the left of it; exact along the axes.
Vertex Polar(double degrees, double along, double left = 0.0);
/// Appends an arc, both ends included, from one direction to another (degrees).
void AppendArc(Path& path, Vertex centre, double radius, double from, double to);

/// A row of equal ribs, symmetric about the middle of a plate.
struct Ribs {
    static constexpr int kMaxCount = 1000;

    int count = 0;
    double spacing = 0.0;
    double height = 0.0;
    double thickness = 0.0;

    bool Exist() const { return count > 0 && spacing > 0.0 && height > 0.0 && thickness > 0.0; }
    /// The room that the row takes off the plate and along it; 0 without ribs.
    double Reach() const { return Exist() ? height : 0.0; }
    double Span() const { return Exist() ? (count - 1) * spacing + thickness : 0.0; }
    bool FitOn(double plateWidth) const;
};

/// Appends the notches that ribs cut into an opening, along its edge through `middle` in the direction given (degrees).
void AppendRibs(Path& opening, Vertex middle, double direction, const Ribs& ribs);

template <class... Sizes>
bool Positive(Sizes... sizes)
{
    return ((sizes > 0.0) && ...);
}

/// Whether a size is at most the room for it, give or take the rounding of a sum.
inline bool Fits(double size, double room)
{
    return size <= room * (1.0 + 1e-12);
}

} // namespace zyr::outline
