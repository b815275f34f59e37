// The outlines, numbering and section values of the regular shapes.
#include "outline_checks.h"

#include <cmath>
#include <limits>

namespace {

using Points = std::vector<ZYR_GSEC_VERTEX>;

// One call's arguments. What each size means depends on the code, and the options are rib counts
// for the stiffened shapes.
struct Request {
    CString code;
    std::vector<double> sizes;
    bool flip = false;
    int option1 = 0, option2 = 0;

    // The point (x, y) is where the lower-left corner of the section's box is to lie.
    bool Run(Outlines& result, double x = 0.0, double y = 0.0) const
    {
        return CZyrBase_Tool::Get_SectionPolygonData16(code, sizes, result.outer, result.inner, result.box, x, y, flip,
                                                       option1, option2);
    }
};

// A request with results worked out by hand. The sample points may be left out, in which case just
// the box and the area are checked.
struct Shape {
    Request request;
    double width, height, area;
    Points material, air; ///< from the lower-left corner
};

// Sizes start with the height, then the width where there is one. Some rows go past a limit on
// purpose: the T with a flange of 900 in a height of 600 becomes a solid 2000 by 600. In the BSTF
// row the walls give 1200 * 1000 - 1168 * 960 = 78720, and three 150 by 12 ribs on each flange and
// two 120 by 10 on each web add 15600, making 94320.
const Shape kShapes[] = {
    {{L"H", {400, 200, 8, 13, 0, 0, 16}}, 200, 400, 8412, {{105, 14}, {95, 386}}, {{110, 200}}},
    {{L"H", {500, 200, 10, 20, 300, 25}}, 300, 500, 16050, {{5, 24}, {55, 481}}, {{45, 490}, {55, 479}}},
    // The radius shrinks to the outstand of 20: 1800 + 4 * 20² * (1 - pi / 4).
    {{L"H", {100, 50, 10, 10, 0, 0, 500}}, 50, 100, 2143.4},
    {{L"C", {200, 80, 7.5, 11}}, 80, 200, 3095, {{3, 100}}, {{77, 100}}},
    {{L"L", {100, 75, 10, 0, 75, 99}}, 75, 100, 1650, {{5, 5}, {70, 95}}, {{70, 5}}},
    {{L"L", {100, 75, 10, 8}, true}, 75, 100, 1520, {{5, 95}, {70, 5}}, {{70, 95}}},
    {{L"T", {200, 150, 10, 20, 30}}, 150, 200, 4800, {{5, 195}, {75, 5}}, {{5, 5}}},
    {{L"T", {200, 150, 10, 20, 30}, true}, 150, 200, 4800, {{5, 5}, {115, 195}}, {{75, 195}}},
    {{L"T", {200, 150, 10, 20, 150}, true}, 150, 200, 4800, {{75, 195}}},
    {{L"T", {600, 2000, 400, 900}, true}, 2000, 600, 1200000},
    {{L"2L", {100, 75, 10, 10, 12}}, 162, 100, 3300, {{70, 5}, {92, 5}, {5, 95}}, {{81, 95}, {5, 5}}},
    {{L"2C", {200, 80, 7.5, 11, 10}}, 170, 200, 6190, {{77, 100}, {93, 100}}, {{85, 100}, {3, 100}}},
    {{L"CC", {150, 65, 3, 0, 20}}, 65, 150, 924, {{1, 75}, {64, 131}}, {{64, 129}}},
    {{L"CC", {150, 65, 3, 0, 20}, true}, 65, 150, 924, {{64, 75}, {1, 19}}, {{1, 21}}},
    {{L"2CCI", {150, 65, 3, 0, 20}}, 130, 150, 1848, {{64, 75}, {66, 75}}, {{1, 75}}},
    {{L"2CCB", {150, 65, 3, 0, 20}}, 130, 150, 1848, {{1, 75}, {129, 75}}, {{64, 75}}},
    {{L"UDT", {600, 150, 100, 300, 200}}, 550, 600, 230000, {{5, 5}, {155, 595}}, {{145, 595}, {455, 595}}},
    {{L"UP", {100, 80, 5, 8}}, 80, 100, 1560, {{40, 7}}, {{40, 95}}},
    {{L"Z", {200, 140, 4, 5}}, 140, 200, 1480, {{139, 199}, {1, 1}}, {{1, 199}}},
    {{L"B", {300, 200, 10, 20}}, 200, 300, 13200, {{5, 150}}, {{15, 150}}},
    {{L"B", {400, 400, 10, 20, 250, 30}}, 400, 400, 27000, {{75, 200}, {5, 29}}, {{5, 200}, {5, 379}}},
    {{L"SB", {500, 300, 7, 7}}, 300, 500, 150000},
    {{L"SR", {500}}, 500, 500, 196350},
    {{L"P", {400, 10}}, 400, 400, 12252},
    {{L"SOCT", {600, 800, 100, 150}}, 800, 600, 450000, {{105, 1}}, {{1, 140}}},
    {{L"OCT", {600, 600, 150, 150, 50}}, 600, 600, 94142},
    {{L"OCT", {600, 600, 300, 300, 50}}, 600, 600, 74853},
    {{L"OCT", {600, 600, 0, 0, 50}}, 600, 600, 110000},
    {{L"ROCT", {800, 1000, 100, 50, 150, 100}}, 1000, 800, 390000, {{145, 400}, {200, 105}}, {{500, 105}}},
    {{L"STRK", {400, 1000}}, 1000, 400, 365664},
    {{L"STRK", {1000, 400}}, 400, 1000, 365664},
    {{L"TRK", {400, 1000, 50}}, 1000, 400, 114978},
    {{L"HTRK", {400, 500}}, 500, 400, 182832, {{1, 1}}, {{499, 1}}},
    {{L"BSTF", {1000, 1200, 20, 16, 300, 150, 12, 300, 120, 10}, false, 3, 2},
     1200,
     1000,
     94320,
     {{300, 169}, {600, 831}, {135, 350}, {1065, 650}},
     {{450, 100}, {100, 500}}},
    {{L"PSTF", {1000, 20, 100, 10}, false, 3}, 1000, 1000, 64575, {{500, 881}}, {{500, 879}, {500, 100}}},
    {{L"URIB", {300, 200, 200, 8, 40}}, 200, 300, 5970, {{100, 4}}, {{100, 296}, {2, 2}}},
};

TEST(RegularShapes, HaveTheirBoxesAreasAndOrientation)
{
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.request.code << " in row " << &shape - kShapes);
        Outlines result;
        ASSERT_TRUE(shape.request.Run(result));
        // Arcs are drawn as chords, so the area falls a little short. The round SR with 72 corners
        // has about 196100 instead of 196350, or 0.13 percent less, which the 0.2 percent allows.
        EXPECT_NEAR(result.Area(), shape.area, shape.area * 0.002);
        // The sample points are measured from the lower-left corner, so they have to be checked on
        // this first run, which starts at (0, 0).
        result.ExpectMaterial(shape.material, true);
        result.ExpectMaterial(shape.air, false);

        // Runs again into the same result, so the second outlines must replace the first ones
        // rather than join them.
        ASSERT_TRUE(shape.request.Run(result, -70, 30));
        ExpectBox(result.box, -70, 30, shape.width, shape.height);
        EXPECT_EQ(zyr::BoxOf(result.outer), result.box);
    }
}

TEST(RegularShapes, HaveNoNeedlessVertices)
{
    // Features of size zero must not leave doubled vertices: an SOCT without chamfers has 4
    // corners, not 8, and a CC without lips has 8. The circle takes a corner every 5 degrees,
    // hence 72.
    const std::pair<Request, int> cases[] = {{{L"H", {400, 200, 8, 13}}, 12}, {{L"L", {100, 75, 10}}, 6},
                                             {{L"B", {300, 200, 10, 20}}, 4}, {{L"SOCT", {600, 800, 0, 0}}, 4},
                                             {{L"CC", {150, 65, 3}}, 8},      {{L"SR", {500}}, 72}};
    for (const auto& [request, count] : cases) {
        Outlines result;
        ASSERT_TRUE(request.Run(result));
        EXPECT_EQ(result.outer[0].arVertex.GetSize(), count) << request.code;
    }
}

TEST(RegularShapes, TheSlopingWebOfAURibHasItsThickness)
{
    // The web's faces pass through (127.524, 213.808) and (135.415, 212.493), measured from the centre line.
    Outlines rib;
    // The rib is 300 wide, so starting at -150 puts its centre line on x = 0. The extra
    // parentheses keep the commas in the braces from splitting the macro's argument.
    ASSERT_TRUE((Request{L"URIB", {300, 300, 200, 8, 40}}.Run(rib, -150, 0)));
    ExpectBox(rib.box, -150, 0, 300, 300);
    // The two face points are 7.891 and 1.315 apart, which is a distance of 8, the plate's
    // thickness. Each sample lies less than 0.01 inside or outside its face, so a web measured
    // level instead of square to its slope would fail.
    rib.ExpectMaterial({{127.53, 213.808}, {135.41, 212.493}}, true);
    rib.ExpectMaterial({{127.52, 213.808}, {135.42, 212.493}}, false);
}

TEST(RegularShapes, ImpossibleRequestsGiveNoPolygon)
{
    // Most rows break one limit by a little: two flanges of 200 fill an H of 400, and a pipe wall
    // of 200 leaves no bore. Five ribs 300 apart need the full width of 1200. Sixty ribs of 10
    // take 600 around a circle of radius 80, which measures about 503. The last row's ribs are
    // thin enough to fit, so their number alone has to be refused.
    const Request requests[] = {
        {L"", {400, 200, 8, 13}},
        {L"h", {400, 200, 8, 13}},
        {L"GEN", {400, 200}},
        {L"H", {400, 200, 8, 200}},
        {L"H", {400, 200, 201, 13}},
        {L"B", {300, 200, 100, 20}},
        {L"B", {300, 200, 10, 20, 195}},
        {L"P", {400, 200}},
        {L"2L", {100, 75, 10, 10, -1}},
        {L"SOCT", {600, 600, 301, 100}},
        {L"URIB", {300, 300, 200, 8, 150}},
        {L"BSTF", {1000, 1200, 20, 16, 300, 150, 12}, false, 5},
        {L"BSTF", {1000, 1000, 20, 20, 800, 150, 12, 800, 150, 12}, false, 2, 2},
        {L"PSTF", {1000, 20, 400, 10}, false, 60},
        {L"PSTF", {1000, 20, 100, 1e-12}, false, std::numeric_limits<int>::max()},
    };
    for (const Request& request : requests) {
        SCOPED_TRACE(testing::Message() << request.code << " in row " << &request - requests);
        // Starts with an empty polygon in each list and nines in the box, so anything a failed
        // call leaves behind is noticed.
        Outlines result = {.outer = {{}}, .inner = {{}}, .box = {9, 9, 9, 9, 9, 9}};
        EXPECT_FALSE(request.Run(result, 1, 2));
        EXPECT_TRUE(result.outer.IsEmpty() && result.inner.IsEmpty());
        // On failure the box keeps the requested position and everything else is zero.
        EXPECT_EQ(result.box, (ZYR_GSEC_BOX{1, 2, 0, 0, 0, 0}));
        EXPECT_EQ(
            CZyrBase_Tool::CheckData_RegularSection(request.code, request.sizes, request.option1, request.option2), 0);
    }
}

TEST(RegularShapes, NoSizeGivesANonFiniteVertex)
{
    // Besides zero, negative, infinite and NaN sizes there is one so small that dividing by it can
    // overflow and one so large that doubling it does.
    const double spoilers[] = {0.0, -5.0, 1e-300, 1.7e308, std::numeric_limits<double>::infinity(), std::nan("")};
    for (const Shape& shape : kShapes) {
        for (std::size_t slot = 0; slot < shape.request.sizes.size(); ++slot) {
            for (const double spoiler : spoilers) {
                // A fresh copy for each spoiler keeps all the other sizes valid, so a failure
                // points to a single slot.
                Request request = shape.request;
                request.sizes[slot] = spoiler;
                Outlines result;
                const bool found = request.Run(result);
                // The return value must agree with the polygons: success means at least one outer
                // polygon, failure none.
                EXPECT_EQ(found, !result.outer.IsEmpty());
                // Joins the holes to the outer polygons so that one pass sees every vertex. Each
                // vertex starts exactly one edge, so the second argument is not needed.
                result.outer.Append(result.inner);
                Outlines::ForEachEdge(result.outer, [&](ZYR_GSEC_VERTEX vertex, ZYR_GSEC_VERTEX) {
                    EXPECT_TRUE(std::isfinite(vertex.x) && std::isfinite(vertex.y)) << request.code << " " << slot;
                });
            }
        }
    }
}

// Outlining is more lenient than checking here. A height of 0 and a width of -300 still give four
// corners, with the box running from 150 back to -150, while the data check answers 0.
TEST(RegularShapes, ACollapsedOrInvertedRectangleIsOutlinedButNotValid)
{
    const Request request = {L"SB", {0, -300}};
    Outlines result;
    ASSERT_TRUE(request.Run(result, 150, 10));
    EXPECT_EQ(result.outer[0].arVertex.GetSize(), 4);
    EXPECT_EQ(result.box, (ZYR_GSEC_BOX{150, 10, 150, -150, 10, 10}));
    EXPECT_EQ(CZyrBase_Tool::CheckData_RegularSection(L"SB", request.sizes, 0, 0), 0);
    EXPECT_NE(CZyrBase_Tool::CheckData_RegularSection(L"SB", std::vector{500.0, 300.0}, 0, 0), 0);
}

TEST(RegularShapes, CodesAndIndicesCorrespond)
{
    // The numbers are checked in both directions, so changing one breaks code that relies on the
    // index as well as on the text.
    const std::pair<CString, int> pairs[] = {{L"L", 0},    {L"H", 2},   {L"SB", 7},  {L"CC", 10}, {L"HTRK", 16},
                                             {L"GEN", 21}, {L"CR", 22}, {L"CB", 24}, {L"UP", 26}, {L"Z", 27}};
    for (const auto& [code, index] : pairs) {
        EXPECT_EQ(CZyrBase_Tool::Get_SectShapeIndex(code), index);
        EXPECT_EQ(CZyrBase_Tool::Get_SectShapeString(index), code);
    }
    // Codes are case-sensitive, and a number written as text is not taken as an index.
    for (const CString code : {L"", L"h", L"25"})
        EXPECT_EQ(CZyrBase_SectTool::Get_SectShapeIndex(code), ZYR_SECT_SHAPE::None);
    // 25 is a gap between CB and UP, while -1 and 28 lie outside the range. All three give an
    // empty text.
    for (const int index : {-1, 25, 28})
        EXPECT_TRUE(CZyrBase_SectTool::Get_SectShapeString(index).IsEmpty());
}

TEST(RegularShapes, SectionValuesFollowTheTextbook)
{
    ZYR_SECT_STIFFNESS values;
    const double box[] = {300, 200, 10, 20};
    ASSERT_TRUE(CZyrBase_Tool::Calc_SectRegular(ZYR_SECT_SHAPE::B, box, values, L"B-300"));
    EXPECT_EQ(values.strName, L"B-300");
    EXPECT_NEAR(values.dArea, 13200, 1e-6);
    // The outer rectangle less the void: 200 - 2 * 10 = 180 wide and 300 - 2 * 20 = 260 high.
    EXPECT_NEAR(values.dIyy, (200 * std::pow(300, 3) - 180 * std::pow(260, 3)) / 12, 1e-3);
    EXPECT_NEAR(values.dIzz, (300 * std::pow(200, 3) - 260 * std::pow(180, 3)) / 12, 1e-3);

    // An upright leg of 1200 about (5, 60) and a level one of 800 about (50, 115).
    const double angle[] = {120, 90, 10, 10};
    ASSERT_TRUE(CZyrBase_Tool::Calc_SectRegular(L"L", angle, values, L""));
    // The 2000 of area balances at (1200 * 5 + 800 * 50) / 2000 = 23 and (1200 * 60 + 800 * 115) /
    // 2000 = 82.
    EXPECT_NEAR(values.dCentroidX, 23, 1e-9);
    EXPECT_NEAR(values.dCentroidY, 82, 1e-9);
    // Upright rectangles have no product of inertia of their own, so just the offsets from the
    // centroid count: (5 - 23, 60 - 82) and (50 - 23, 115 - 82).
    EXPECT_NEAR(values.dIyz, 1200 * -18 * -22 + 800 * 27 * 33, 1e-3);

    // Without sizes the call fails and must also wipe the values left by the angle.
    EXPECT_FALSE(CZyrBase_Tool::Calc_SectRegular(L"SB", {}, values, L""));
    EXPECT_EQ(values.dArea, 0.0);
}

} // namespace
