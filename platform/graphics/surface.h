// The primitives that a device context resolves its calls into, and the surface that receives them.

#pragma once

#include "graphics/bitmap.h"
#include "graphics/objects.h"

#include <optional>
#include <vector>

/// Page coordinates are device pixels, as doubles, with y down. Angles are degrees, counter-clockwise as seen.
namespace zyr::page {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

/// Always left <= right and top <= bottom.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    Point Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool operator==(const Box&) const = default;
};

/// How a line is drawn. Corners are round.
struct Stroke {
    COLORREF color = 0;
    double width = 0;             ///< a surface widens it to its thinnest visible line
    int style = PS_SOLID;         ///< PS_SOLID to PS_DASHDOTDOT
    int endCap = PS_ENDCAP_ROUND; ///< one of the PS_ENDCAP_ values

    bool operator==(const Stroke&) const = default;
};

/// From LineTo and Polyline: two points or more.
struct Polyline {
    std::vector<Point> points;
    Stroke stroke;
};

/// Two points or more; filled by the even-odd rule.
struct Polygon {
    std::vector<Point> points;
    std::optional<Stroke> stroke;
    std::optional<COLORREF> fill;
};

/// From Rectangle and PatBlt.
struct Rectangle {
    Box box;
    std::optional<Stroke> stroke;
    std::optional<COLORREF> fill;
};

struct Ellipse {
    Box box;
    std::optional<Stroke> stroke;
    std::optional<COLORREF> fill;
};

/// Its point at the angle a is (center.x + radiusX cos a, center.y - radiusY sin a).
struct Arc {
    Point center;
    double radiusX = 0;
    double radiusY = 0;
    double start = 0;
    double sweep = 0; ///< -360 to 360
    Stroke stroke;
};

struct Pixel {
    Point position;
    COLORREF color = 0;
    double size = 1; ///< one logical unit, but at most 1; for surfaces that are finer than their pixels
};

/// One line of text, which fills a box that is turned about its top-left corner.
struct Text {
    CString text;
    Point position; ///< the top-left corner of the box, whatever the text alignment was
    double width = 0;
    double height = 0;
    double angle = 0;
    LOGFONT font; ///< as it was selected; surfaces take only the face and its style from it
    COLORREF color = 0;
    std::optional<COLORREF> background;
};

/// A picture, never empty, stretched over a box.
struct Image {
    CBitmap bitmap;
    Box box;
};

} // namespace zyr::page

namespace zyr {

/// Puts primitives somewhere: into pixels, a file or a list.
class Surface {
public:
    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    virtual ~Surface() = default;

    virtual void Draw(const page::Polyline& polyline) = 0;
    virtual void Draw(const page::Polygon& polygon) = 0;
    virtual void Draw(const page::Rectangle& rectangle) = 0;
    virtual void Draw(const page::Ellipse& ellipse) = 0;
    virtual void Draw(const page::Arc& arc) = 0;
    virtual void Draw(const page::Pixel& pixel) = 0;
    virtual void Draw(const page::Text& text) = 0;
    virtual void Draw(const page::Image& image) = 0;
};

} // namespace zyr
