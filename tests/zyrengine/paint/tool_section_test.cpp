// The toolbox's polygon slicing and section queries.
#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using Tool = CZyrDrawBase_Tool;

// Counterclockwise with y upwards, and the first corner is not repeated at the end.
T_ZYR_POLYLINE_R Rectangle(double left, double bottom, double right, double top)
{
    return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
}

/// The bottom, the top and the area of each piece.
std::multiset<std::tuple<long, long, long>> Measure(const T_ZYR_POLYGON_R_GROUP& pieces)
{
    // A multiset, so the order in which the pieces come does not matter but equal pieces still
    // count.
    std::multiset<std::tuple<long, long, long>> measures;
    for (const T_ZYR_POLYLINE_R& piece : pieces.items) {
        double maxX = 0, minX = 0, maxY = 0, minY = 0, area = 0;
        Tool::GetBoundary(piece, maxX, minX, maxY, minY);
        // Starting from the last point takes in the closing edge. The sum is positive for
        // counterclockwise outlines, so a piece that runs the other way would show as a negative
        // area.
        T_ZYR_POINT last = piece.points.GetLast();
        for (const T_ZYR_POINT& point : piece.points) {
            area += (last.x - point.x) * (last.y + point.y) / 2;
            last = point;
        }
        measures.insert({std::lround(minY), std::lround(maxY), std::lround(area)});
    }
    return measures;
}

// The pieces start out with a unit square to show that old content is replaced. Without holes the
// outline comes back whole.
TEST(ToolSlicing, CutsThroughTheMiddleOfEachHoleThatAnOutlineHolds)
{
    using Measures = decltype(Measure({}));
    const T_ZYR_POLYGON_R_GROUP outers = {Rectangle(0, 0, 100, 60)};
    T_ZYR_POLYGON_R_GROUP pieces = {Rectangle(0, 0, 1, 1)};

    ASSERT_TRUE(Tool::GetConvOuterPolyType_Poly(outers, {}, pieces));
    EXPECT_EQ(Measure(pieces), (Measures{{0, 60, 6000}}));

    // This hole reaches past the right edge at 100, so it is not held by the outline and must not
    // take any area away.
    const T_ZYR_POLYLINE_R stickingOut = Rectangle(90, 10, 110, 30);
    ASSERT_TRUE(Tool::GetConvOuterPolyType_Poly(outers, {Rectangle(20, 10, 50, 30), stickingOut}, pieces));
    // The held hole spans 10 to 30, so the cut runs at 20. Each side loses half of the 30 x 20
    // hole: 100 x 20 - 300 = 1700 and 100 x 40 - 300 = 3700.
    EXPECT_EQ(Measure(pieces), (Measures{{0, 20, 1700}, {20, 60, 3700}}));

    // A hole that equals the outline leaves nothing over: the call returns false and the earlier
    // pieces are cleared.
    EXPECT_FALSE(Tool::GetConvOuterPolyType_Poly(outers, outers, pieces));
    EXPECT_TRUE(pieces.items.IsEmpty());
}

TEST(ToolSections, ARegularShapeGetsOneRib)
{
    const double pipe[] = {1000, 20, 100, 10};
    Tool::Polygons outer, inner;
    ZYR_GSEC_BOX box;
    ASSERT_TRUE(Tool::Get_SectionPolygonData(Tool::Get_SectShapeIndex(L"PSTF"), pipe, outer, inner, box, -500, -400));
    EXPECT_EQ(box, (ZYR_GSEC_BOX{-500, -400, 500, -500, 600, -400}));
    // The box spans -500 to 500 and -400 to 600, so the centre is at 0,100 and has to be taken off
    // before measuring. Two vertices closer than 400 are the two corners at the end of one rib.
    const auto isRibTip = [](ZYR_GSEC_VERTEX v) { return std::hypot(v.x, v.y - 100) < 400; };
    EXPECT_EQ(std::ranges::count_if(inner[0].arVertex, isRibTip), 2);
}

// The offsets 10 and 20 place the lower left corner of the whole section. The steel, 200 x 300,
// sits in the middle of the 400 x 500 concrete, so it begins at 10 + 100 = 110 and 20 + 100 = 120.
TEST(ToolSections, AGeneralSectionComesInParts)
{
    ZYR_GSEC_SHAPE_D shape = {.nSectKind = 2, .strShape = L"RBC", .dDim = {300, 200, 10, 20}, .dDim2 = {500, 400}};
    CArray<int> parts;
    Tool::Polygons steel, core, concrete, concreteOpenings, filling;
    CArray<ZYR_GSEC_LINE> lines;
    CArray<ZYR_GSEC_VERTEXLINE> vertexLines;
    ZYR_GSEC_BOX box;
    ASSERT_TRUE(Tool::Get_SectionPolygonDataSOD(shape, parts, steel, core, concrete, concreteOpenings, lines,
                                                vertexLines, filling, box, 10, 20, false));
    EXPECT_EQ(parts, (CArray<int>{0, 1}));
    EXPECT_EQ(zyr::BoxOf(steel), (ZYR_GSEC_BOX{110, 120, 310, 110, 420, 120}));
    EXPECT_EQ(zyr::BoxOf(concrete), box);
    // The concrete is opened along the outline of the steel, so the two do not overlap.
    EXPECT_EQ(concreteOpenings, steel);
    // The filling lies inside the steel walls: 200 - 2 x 10 = 180.
    EXPECT_EQ(zyr::BoxOf(filling).Width(), 180);

    // The same lists are passed again, so the filling of the first call must be cleared for a
    // shape that has none. IsFillConcret_SRC has to agree with that from the shape name alone.
    shape.strShape = L"RBO";
    ASSERT_TRUE(Tool::Get_SectionPolygonData(shape, steel, core, concrete, concreteOpenings, lines, vertexLines,
                                             filling, box, 10, 20, false));
    EXPECT_TRUE(filling.IsEmpty());
    EXPECT_EQ(core.GetSize(), 1);
    EXPECT_FALSE(Tool::IsFillConcret_SRC({shape.strShape}));
    EXPECT_TRUE(Tool::IsFillConcret_SRC({L"RBC"}));
}

} // namespace
