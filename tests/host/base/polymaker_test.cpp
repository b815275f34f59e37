// Cutting polygons with holes into pieces without.
#include "base/mathfunc.h"
#include "base/polymaker.h"

#include <gtest/gtest.h>

namespace {

using Polygon = CPolyMaker::Polygon;

// Counterclockwise for ordered arguments. Swapping left and right, as in Box(8, 4, 4, 8), gives
// the same square clockwise.
Polygon Box(double left, double bottom, double right, double top)
{
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

PVL_Line3d Level(double y)
{
    return {{0, y}, {10, y}};
}

// Each piece adds a positive area whatever its winding, so pieces that overlap would push the
// total too high.
double TotalArea(const CPolyMaker& maker)
{
    double total = 0;
    for (int i = 0; i < maker.GetResultPolyCount(); ++i) {
        PVL_3dp centroid;
        double area = 0;
        CZyrMathFunc::mathPolyCentroid(maker.GetResultPoly(i), centroid, area);
        total += area;
    }
    return total;
}

TEST(PolyMaker, PiecesAddUpToTheOutlineLessItsHoles)
{
    const Polygon square = Box(0, 0, 10, 10);
    const Polygon channel = {{0, 0}, {0, 10}, {3, 10}, {3, 3}, {7, 3}, {7, 10}, {10, 10}, {10, 0}};
    const struct {
        const char* name;
        Polygon outline;
        CArray<Polygon> holes;
        CArray<PVL_Line3d> lines;
        int mostPieces;
        double area;
    } cases[] = {
        {"tube", square, {Box(2, 2, 8, 8)}, {Level(-1e-7), Level(5), Level(10 + 1e-7)}, 2, 64},
        {"concave, a hole in each leg", channel, {Box(1, 5, 2, 7), Box(8, 5, 9, 7)}, {Level(6)}, 3, 68},
        {"holes that no line opens", square, {Box(1, 1, 3, 3), Box(5, 6, 9, 9)}, {}, 3, 84},
        {"overlapping holes of both windings", square, {Box(2, 2, 6, 6), Box(8, 4, 4, 8)}, {Level(5)}, 2, 72},
        {"a line along a hole's edge", square, {Box(2, 2, 8, 8)}, {Level(2)}, 4, 64},
        {"a hole across the outline", square, {Box(8, 4, 12, 6)}, {}, 1, 96},
        {"slanting, remote and empty lines", square, {Box(4, 4, 6, 6)}, {{{0, 1}, {1, 2}}, Level(1e30), {}}, 2, 96},
    };
    for (const auto& [name, outline, holes, lines, mostPieces, area] : cases) {
        SCOPED_TRACE(name);
        CPolyMaker maker;
        maker.SetSlicingLines(lines);
        maker.SetOutterPoly(outline);
        for (const Polygon& hole : holes)
            maker.AddInnerPoly(hole);
        EXPECT_TRUE(maker.MakeSlicedPolygons());
        EXPECT_LE(maker.GetResultPolyCount(), mostPieces);
        EXPECT_NEAR(TotalArea(maker), area, 1e-8);
    }
}

TEST(PolyMaker, FailsWhenNothingIsLeft)
{
    CPolyMaker maker;
    // Without an outline there is nothing to cut, so the call fails.
    EXPECT_FALSE(maker.MakeSlicedPolygons());
    maker.SetOutterPoly(Box(0, 0, 1, 1));
    // The hole covers the whole outline, so no piece remains and that too is a failure.
    maker.AddInnerPoly(Box(0, 0, 1, 1));
    EXPECT_FALSE(maker.MakeSlicedPolygons());
    // The outline survives both the failed run and the removal of the holes, so the same maker can
    // run again.
    maker.RemoveAllInnerPolys();
    EXPECT_TRUE(maker.MakeSlicedPolygons());
    // A NaN corner is refused, and the count of 0 below shows that the pieces of the successful
    // run before it are gone as well.
    maker.SetOutterPoly(Box(0, 0, NAN, 1));
    EXPECT_FALSE(maker.MakeSlicedPolygons());
    EXPECT_EQ(maker.GetResultPolyCount(), 0);
}

} // namespace
