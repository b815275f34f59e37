// Extents of section outlines.
#include "base/gsec.h"

#include <algorithm>

namespace zyr {

ZYR_GSEC_BOX BoxOf(const CArray<ZYR_GSEC_VERTEX>& vertices)
{
    if (vertices.IsEmpty())
        return {};
    const auto [left, right] = std::ranges::minmax(vertices, {}, &ZYR_GSEC_VERTEX::x);
    const auto [bottom, top] = std::ranges::minmax(vertices, {}, &ZYR_GSEC_VERTEX::y);
    return {.x = left.x, .y = bottom.y, .maxX = right.x, .minX = left.x, .maxY = top.y, .minY = bottom.y};
}

ZYR_GSEC_BOX BoxOf(const SectionPolygons& polygons)
{
    CArray<ZYR_GSEC_VERTEX> vertices;
    for (const ZYR_GSEC_POLYGON& polygon : polygons)
        vertices.Append(polygon.arVertex);
    return BoxOf(vertices);
}

} // namespace zyr
