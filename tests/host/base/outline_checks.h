// Measures section outlines without the help of the code that made them.
#pragma once

#include "base/zyrbase_tool.h"

#include <gtest/gtest.h>

#include <vector>

// Receives what a section call produces and measures it on its own, so an error in the outline
// code cannot hide in the check.
struct Outlines {
    zyr::SectionPolygons outer, inner;
    ZYR_GSEC_BOX box;

    /// Clockwise outlines count against the area, so a wrong sense of rotation shows.
    double Area() const { return SignedArea(outer) - SignedArea(inner); }

    bool IsMaterial(ZYR_GSEC_VERTEX point) const { return Encloses(outer, point) && !Encloses(inner, point); }

    // Points should keep clear of the edges, because on an edge the answer depends on which side
    // the comparisons in Encloses favour.
    void ExpectMaterial(const std::vector<ZYR_GSEC_VERTEX>& points, bool expected) const
    {
        for (const ZYR_GSEC_VERTEX& point : points)
            EXPECT_EQ(IsMaterial(point), expected) << "at " << point.x << ", " << point.y;
    }

    static double SignedArea(const zyr::SectionPolygons& polygons)
    {
        double area = 0.0;
        // Sums the signed area between each edge and the x axis. For a counterclockwise unit
        // square the top edge, from (1, 1) to (0, 1), adds 1 * 2 / 2 = 1.
        ForEachEdge(polygons, [&](auto a, auto b) { area += (a.x - b.x) * (a.y + b.y) / 2; });
        return area;
    }

    static bool Encloses(const zyr::SectionPolygons& polygons, ZYR_GSEC_VERTEX point)
    {
        int winding = 0;
        ForEachEdge(polygons, [&](auto a, auto b) {
            // The two strict comparisons count a vertex level with the point once and skip level
            // edges, which also keeps the division from having a zero divisor.
            if ((a.y > point.y) != (b.y > point.y) && a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) > point.x)
                winding += b.y > a.y ? 1 : -1;
        });
        return winding != 0;
    }

    static void ForEachEdge(const zyr::SectionPolygons& polygons, auto visit)
    {
        for (const auto& [path] : polygons) {
            // The modulo supplies the closing edge from the last vertex to the first, and an empty
            // path never reaches it.
            for (int i = 0; i < path.GetSize(); ++i)
                visit(path[i], path[(i + 1) % path.GetSize()]);
        }
    }
};

inline void ExpectBox(const ZYR_GSEC_BOX& box, double left, double bottom, double width, double height)
{
    EXPECT_NEAR(box.x, left, 1e-9);
    EXPECT_NEAR(box.y, bottom, 1e-9);
    EXPECT_NEAR(box.minX, left, 1e-9);
    EXPECT_NEAR(box.minY, bottom, 1e-9);
    EXPECT_NEAR(box.Width(), width, 1e-9);
    EXPECT_NEAR(box.Height(), height, 1e-9);
}
