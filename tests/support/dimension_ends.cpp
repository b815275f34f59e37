// Checks that the dimensions of a drawing measure something that is drawn.

#include "support/dimension_ends.h"

#include "base/mathfunc.h"
#include "support/units.h"

#include <algorithm>
#include <cmath>

namespace zyr::test {

namespace {

// Reduces a model to edges and circles, then tests both ends of its dimensions against them, along
// each dimension's own direction. Polygons and rectangles become one list of edges, and dimensions
// found under an ignored key are dropped first. An end that no edge or circle holds is reported as
// text.
T_ZYR_POINT Direction(const T_ZYR_POINT& from, const T_ZYR_POINT& to)
{
    return (to - from) / CZyrMathFunc::mathLength(from, to);
}

std::vector<T_ZYR_LINE_R> EdgesOf(const CZyrDrawBase_DrawCtrl& model)
{
    std::vector<T_ZYR_POLYLINE_R> polygons = Records<UnitKind::Polygon>(model);
    // Two opposite corners become four in order round the box: (0, 0) and (4, 3) give (0, 0), (4,
    // 0), (4, 3), (0, 3).
    for (const auto& [p1, p2] : Records<UnitKind::Rect>(model))
        polygons.push_back({{p1, {p2.x, p1.y}, p2, {p1.x, p2.y}}});

    std::vector<T_ZYR_LINE_R> edges;
    for (const auto& [points] : polygons) {
        // The modulo joins the last point to the first, which closes the outline.
        for (int i = 0; i < points.GetSize(); ++i)
            edges.push_back({points[i], points[(i + 1) % points.GetSize()]});
    }
    return edges;
}

std::vector<T_ZYR_DIMENSION_R> DimensionsOf(const CZyrDrawBase_DrawCtrl& model, const std::set<int>& ignoredKeys)
{
    std::vector<T_ZYR_DIMENSION_R> dimensions = Records<UnitKind::Dimension>(model);
    for (const int key : ignoredKeys) {
        for (const T_ZYR_DIMENSION_R& note : Records<UnitKind::Dimension>(model, key)) {
            dimensions.erase(std::ranges::find_if(dimensions, [&](const T_ZYR_DIMENSION_R& other) {
                return other.text == note.text && other.p1 == note.p1 && other.p2 == note.p2;
            }));
        }
    }
    return dimensions;
}

} // namespace

std::vector<std::string> DimensionEndsOffOutline(const CZyrDrawBase_DrawCtrl& model, const std::set<int>& ignoredKeys,
                                                 double tolerance)
{
    const std::vector<T_ZYR_LINE_R> edges = EdgesOf(model);
    const std::vector<T_ZYR_CIRCLE_R> circles = Records<UnitKind::Circle>(model);
    const auto isZero = [tolerance](double value) { return std::abs(value) <= tolerance; };

    const auto holds = [&](const T_ZYR_POINT& end, const T_ZYR_POINT& along) {
        const auto meetsEdge = [&](const T_ZYR_LINE_R& edge) {
            // A direction of unit length makes the cross product below a distance, so the
            // tolerance is in the drawing's units. Testing p1 alone covers the corners, since each
            // edge's p2 is the next one's p1.
            const T_ZYR_POINT run = Direction(edge.p1, edge.p2);
            return isZero(Dot(edge.p1 - end, along)) ||
                   (!isZero(Cross(run, along)) && isZero(Cross(run, end - edge.p1)));
        };
        const auto meetsCircle = [&](const T_ZYR_CIRCLE_R& circle) {
            // Measured along the dimension only: with a centre at 50 and a radius of 8, ends at
            // 42, 50 and 58 hold.
            const double distance = std::abs(Dot(circle.centre - end, along));
            return isZero(distance) || isZero(distance - circle.radius);
        };
        return std::ranges::any_of(edges, meetsEdge) || std::ranges::any_of(circles, meetsCircle);
    };

    std::vector<std::string> misses;
    for (const T_ZYR_DIMENSION_R& dimension : DimensionsOf(model, ignoredKeys)) {
        for (const T_ZYR_POINT& end : {dimension.p1, dimension.p2}) {
            if (!holds(end, Direction(dimension.p1, dimension.p2)))
                misses.push_back(ToUtf8(Format(L"'%s' (%g, %g)", dimension.text, end.x, end.y)));
        }
    }
    return misses;
}

} // namespace zyr::test
