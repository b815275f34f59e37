// Puts recorded primitives into words.

#include "sheet.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace page = zyr::page;

namespace {

// The stream's default format prints whole doubles without decimals and others with six
// significant digits, so the expected strings can say 10 and not 10.0.
std::string Words(const auto&... parts)
{
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// Adding 0.0 turns a negative zero, which a mirrored y can produce, into a plain one; otherwise it
// would print as -0. The leading space lets callers chain spots without separators.
std::string Spot(double x, double y)
{
    return Words(' ', x + 0.0, ',', y + 0.0);
}

std::string Spots(const std::vector<page::Point>& points)
{
    std::string words;
    for (const page::Point& point : points)
        words += Spot(point.x, point.y);
    return words;
}

std::string Corners(const page::Box& box)
{
    return Spot(box.left, box.top) + Spot(box.right, box.bottom);
}

// Brings an angle into one turn from 0: -90 becomes -90 + 360 = 270, and 360 becomes 0. Rounding
// down instead of towards zero is what makes negative angles work.
double OneTurn(double degrees)
{
    return degrees - 360.0 * std::floor(degrees / 360.0) + 0.0;
}

// The visitor for Take. Colours, strokes, fills and fonts are not put into words, so a test that
// cares about them has to read the primitives from the context.
struct Describe {
    std::string operator()(const page::Polyline& line) const { return "line" + Spots(line.points); }
    std::string operator()(const page::Rectangle& rect) const { return "rect" + Corners(rect.box); }
    std::string operator()(const page::Image& image) const { return "image" + Corners(image.box); }
    // Empty words are the sign by which Take leaves a primitive out.
    std::string operator()(const page::Pixel&) const { return {}; }
    std::string operator()(const page::Ellipse& ellipse) const { return "ellipse" + Corners(ellipse.box); }

    // The vertices from left to right, since the sense of a polygon does not show.
    std::string operator()(page::Polygon polygon) const
    {
        // The polygon came in by value, so sorting leaves the record as it was.
        std::ranges::sort(polygon.points, {}, [](const page::Point& point) { return std::pair(point.x, point.y); });
        return "polygon" + Spots(polygon.points);
    }

    // The start is brought into one turn, but the sweep is not, because its sign tells the
    // direction.
    std::string operator()(const page::Arc& arc) const
    {
        return Words("arc", Spot(arc.center.x, arc.center.y), " r", arc.radiusX, " from ",
                     std::round(OneTurn(arc.start)), " by ", std::round(arc.sweep));
    }

    // The turn is named only when it is not a multiple of 360 degrees, so level text reads the
    // same whatever full turns it carries.
    std::string operator()(const page::Text& text) const
    {
        return Words(text.text, " at", Spot(text.position.x, text.position.y),
                     OneTurn(text.angle) == 0.0 ? "" : Words(" turned ", OneTurn(text.angle)));
    }
};

} // namespace

// A y extent of -1 undoes the sign that Y puts on page coordinates in the metafile run: page y 5
// is passed as -5 and recorded as 5 again.
Sheet::Sheet()
{
    painter.SetIsEMF(GetParam());
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(1, Y(1));
}

Picture Sheet::Take()
{
    Picture picture;
    for (const page::Primitive& primitive : dc.Primitives()) {
        if (std::string words = std::visit(Describe{}, primitive); !words.empty())
            picture.push_back(std::move(words));
    }
    // Clearing comes after all words are made, as the loop refers to the primitives in the record
    // itself.
    dc.Clear();
    return picture;
}
