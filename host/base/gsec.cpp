// Extents of section outlines.
#include "base/gsec.h"

#include <algorithm>
#include <ranges>

namespace zyr {
namespace {

ZYR_GSEC_BOX Enclose(std::ranges::input_range auto&& vertices)
{
    ZYR_GSEC_BOX box;
    bool first = true;
    for (const auto& [x, y] : vertices) {
        if (std::exchange(first, false))
            box = {.maxX = x, .minX = x, .maxY = y, .minY = y};
        box.maxX = std::max(box.maxX, x);
        box.minX = std::min(box.minX, x);
        box.maxY = std::max(box.maxY, y);
        box.minY = std::min(box.minY, y);
    }
    box.x = box.minX;
    box.y = box.minY;
    return box;
}

} // namespace

ZYR_GSEC_BOX BoxOf(const CArray<ZYR_GSEC_VERTEX>& vertices)
{
    return Enclose(vertices);
}

ZYR_GSEC_BOX BoxOf(const SectionPolygons& polygons)
{
    return Enclose(polygons | std::views::transform(&ZYR_GSEC_POLYGON::arVertex) | std::views::join);
}

} // namespace zyr
