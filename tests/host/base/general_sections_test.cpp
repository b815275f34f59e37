// The outlines of combined, composite, steel-reinforced and polygon sections.
#include "outline_checks.h"

#include <algorithm>
#include <cmath>

namespace {

using Points = std::vector<ZYR_GSEC_VERTEX>;
using Sizes = std::vector<double>;
using Tool = CZyrBase_Tool;

enum Kind { Regular = 1, Reinforced = 2, Combined = 4, Composite = 9, Prestressed = 11, Girder = 17 };

// Sizes that are not given stay 0. The lists are copied without a check of their length, so they
// must fit into dDim and dDim2. The counts are numbers of ribs in the stiffened sections.
ZYR_GSEC_SHAPE_D Shape(int kind, const CString& code, const Sizes& dim, const Sizes& dim2 = {}, int count1 = 0,
                       int count2 = 0)
{
    ZYR_GSEC_SHAPE_D shape = {.nSectKind = kind, .strShape = code, .nParam = {count1, count2}};
    std::ranges::copy(dim, shape.dDim);
    std::ranges::copy(dim2, shape.dDim2);
    return shape;
}

// Members with their areas as an H or a channel, and as a tee.
const Sizes kSmall = {300, 150, 10, 20, 40}; // 8600, 5800; a gap of 40
// As an H, two flanges of 200 x 16 and a web of 368 x 12 make 6400 + 4416; as a tee, one flange
// and a stem of 384 x 12 make 3200 + 4608.
const Sizes kLarge = {400, 200, 12, 16};     // 10816, 7808
const Sizes kChannel = {300, 90, 10, 15};    // 5400
const Sizes kPlate = {500, 12};              // 6000

// Flanges 2200 x 20 and 1700 x 25, webs of 14 that lean outward by 200, ribs 200 x 16 and 150 x 12.
const Sizes kBoxGirder = {1500, 14, 1800, 200, 20, 1400, 150, 25, 200, 150, 16, 12};
// A web of 1200 x 12, a top flange of 300 x 20 and a bottom flange of 500 x 30: 14400 + 6000 +
// 15000, and 1250 high.
const Sizes kPlateGirder = {1200, 12, 300, 20, 500, 30}; // 35400

// What a shape must give. The box and the area alone would not notice a member that is turned
// round or misplaced; the points in the material and in the air do.
struct Case {
    ZYR_GSEC_SHAPE_D shape;
    double width, height, area;
    Points material, air; ///< x from the centre line, y from the bottom
};

// Worked out by hand from the sizes. In 2H the large H lies on its side, 400 wide, with its web
// from y = 94 to 106; the small one stands on that web, so the height is 106 + 300 = 406 and the
// area 8600 + 10816 = 19416. In CP_I a slab of 2000 x 200 floats 50 above the girder: 1250 + 50 +
// 200 = 1500, with air at y = 1275. STLB adds three ribs of 200 x 16 and two of 150 x 12, 13200 in
// all, to the 128500 of its plates.
const Case kCases[] = {
    {Shape(Combined, L"2H", kSmall, kLarge), 400, 406, 19416, {{195, 5}, {70, 107}, {70, 405}}, {{0, 93}, {70, 127}}},
    {Shape(Combined, L"HT", kSmall, kLarge), 400, 406, 16616, {{0, 107}, {70, 405}}, {{70, 107}}},
    {Shape(Combined, L"HC1", kSmall, kChannel), 300, 310, 14000, {{145, 221}, {100, 305}}, {{145, 219}, {100, 299}}},
    {Shape(Combined, L"HC2", kSmall, kChannel), 300, 390, 14000, {{145, 389}, {100, 305}}, {{100, 311}}},
    {Shape(Combined, L"1CW1", kChannel, kPlate), 300, 510, 11400, {{0, 1}, {145, 421}, {100, 505}}, {{145, 419}}},
    {Shape(Combined, L"1CW2", kChannel, kPlate), 300, 590, 11400, {{145, 589}, {100, 505}}, {{100, 511}}},
    {Shape(Combined, L"2CW1", kChannel, kPlate),
     300,
     680,
     16800,
     {{145, 1}, {100, 85}, {100, 595}},
     {{0, 79}, {0, 601}}},
    {Shape(Combined, L"2CW2", kChannel, kPlate), 300, 520, 16800, {{100, 5}, {145, 89}, {145, 431}}, {{145, 91}}},
    {Shape(Combined, L"2T1", kSmall, kLarge), 200, 740, 13608, {{95, 5}, {70, 735}}, {{0, 420}, {70, 445}}},
    {Shape(Combined, L"2T2", kSmall, kLarge), 200, 740, 13608, {{95, 395}, {70, 445}}, {{0, 420}, {95, 5}}},
    {Shape(Combined, L"WOH", kSmall, kLarge), 200, 740, 19416, {{95, 5}, {95, 395}, {70, 445}}, {{0, 420}}},
    {Shape(Combined, L"H2T", kLarge, kSmall), 612, 400, 22416, {{-305, 130}, {305, 270}, {150, 200}}, {{285, 130}}},
    {Shape(Combined, L"4L", {100, 75, 10, 8}, {20}),
     170,
     220,
     6080,
     {{-15, 1}, {-80, 95}, {80, 125}},
     {{0, 1}, {80, 110}}},
    {Shape(Combined, L"HP", kLarge, {150, 10}), 200, 400, 18176, {{-75, 200}, {79, 17}}, {{69, 200}}},
    {Shape(Girder, L"STLI", kPlateGirder, {2000, 200}), 500, 1250, 35400, {{245, 29}, {145, 1231}}, {{155, 1240}}},
    {Shape(22, L"STLB", kBoxGirder, {}, 3, 2),
     2200,
     1545,
     141700,
     {{450, 1326}, {233, 174}, {787, 625}},
     {{0, 100}, {779, 625}}},
    {Shape(Composite, L"CP_I", kPlateGirder, {2000, 200, 50}),
     2000,
     1500,
     435400,
     {{0, 1249}, {999, 1301}},
     {{0, 1275}}},
    {Shape(16, L"CP_B", kBoxGirder, {3000, 250}), 3000, 1795, 878500},
    {Shape(Composite, L"CPCT", kSmall), 150, 300, 5800},
    {Shape(Composite, L"CP_T", kSmall), 150, 300, 5800},
    {Shape(Composite, L"CPCI", kLarge), 200, 400, 10816},
    {Shape(Composite, L"CPPC", kLarge), 200, 400, 10816},
    {Shape(Composite, L"CP_G", kLarge), 200, 400, 10816},
    {Shape(3, L"BSTF", {1000, 1200, 20, 16, 300, 150, 12, 300, 120, 10}, {}, 3, 2), 1200, 1000, 94320},
};

TEST(GeneralSections, HaveTheirBoxesAreasAndMembersInPlace)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.shape.strShape);
        Outlines result;
        // Placed with its left edge at minus half the width and its bottom at 0, the section has
        // its centre line at x = 0, as the points of the table expect.
        ASSERT_TRUE(Tool::Get_SectionPolygonData(c.shape, result.outer, result.inner, result.box, -c.width / 2, 0));
        ExpectBox(result.box, -c.width / 2, 0, c.width, c.height);
        EXPECT_NEAR(result.Area(), c.area, 1e-6);
        result.ExpectMaterial(c.material, true);
        result.ExpectMaterial(c.air, false);
    }
}

TEST(GeneralSections, ImpossibleOnesGiveNoPolygon)
{
    // Among them are codes under a kind that does not go with them, a code in the wrong case, a
    // second member without sizes, a NaN, a negative gap, 200 ribs on one flange, an encasement of
    // 300 x 300 around steel 400 high, and kinds that need polygons of their own but have none.
    const ZYR_GSEC_SHAPE_D shapes[] = {
        Shape(19, L"STLI", kPlateGirder),
        Shape(Girder, L"CP_I", kPlateGirder),
        Shape(Combined, L"2h", kSmall, kLarge),
        Shape(Combined, L"2H", kSmall),
        Shape(Combined, L"2CW1", kChannel, {std::nan(""), 12}),
        Shape(Composite, L"CP_I", kPlateGirder, {2000, 200, -1}),
        Shape(Composite, L"CP_B", kBoxGirder, {}, 200),
        Shape(Reinforced, L"RHB", kLarge, {300, 300}),
        Shape(Regular, L"GEN", kLarge),
        Shape(Prestressed, L"H", kLarge),
    };
    for (const ZYR_GSEC_SHAPE_D& shape : shapes) {
        // Each list starts with one entry, so that finding it empty proves that the refused call
        // cleared it.
        Outlines result = {.outer = {{}}, .inner = {{}}};
        EXPECT_FALSE(Tool::Get_SectionPolygonData(shape, result.outer, result.inner, result.box, 1, 2))
            << shape.strShape;
        EXPECT_TRUE(result.outer.IsEmpty() && result.inner.IsEmpty());
        // The box keeps the position asked for, 1 and 2, and is 0 in all else.
        EXPECT_EQ(result.box, (ZYR_GSEC_BOX{1, 2, 0, 0, 0, 0}));
    }
}

TEST(GeneralSections, OwnPolygonsMoveWithTheirOpeningsAndLines)
{
    ZYR_GSEC_SHAPE_D shape = Shape(Regular, L"GEN", {});
    shape.arOutPoly = {{{{-50, 10}, {50, 10}, {0, 90}}}};
    shape.arInPoly = {{{{-5, 20}, {5, 20}, {0, 30}}}};
    // The numbers are indices from 0 into the outer polygon. The first line joins (50, 10) and (0,
    // 90); the second names a vertex 3 that does not exist, so it stays in `lines` but is not
    // placed.
    shape.arLine = {{1, 2}, {2, 3}};

    Outlines result;
    CArray<int> parts;
    Tool::Lines lines;
    Tool::VertexLines placed;
    ASSERT_TRUE(
        Tool::Get_SectionPolygonData_SOD(shape, parts, result.outer, result.inner, lines, placed, result.box, 5, 7));
    // The polygon's lower left corner moves from (-50, 10) to (5, 7), a shift of 55 and -3, which
    // takes the opening's tip from (0, 30) to (55, 27).
    ExpectBox(result.box, 5, 7, 100, 80);
    EXPECT_EQ(result.inner[0].arVertex[2], (ZYR_GSEC_VERTEX{55, 27}));
    EXPECT_EQ(lines.GetSize(), 2);
    ASSERT_EQ(placed.GetSize(), 1);
    EXPECT_EQ((Sizes{placed[0].x1, placed[0].y1, placed[0].x2, placed[0].y2}), (Sizes{105, 7, 55, 87}));

    // These kinds take the shape's own polygons too, whatever the code says for a prestressed one.
    // The minima start at 1 so that the expected 0 must have been written.
    for (const auto& [kind, code] : {std::pair{Prestressed, L"any"}, {Composite, L"CPPC"}}) {
        shape.nSectKind = kind;
        shape.strShape = code;
        double maxX = 0, minX = 1, maxY = 0, minY = 1;
        EXPECT_TRUE(Tool::Get_SectionBoundary(shape, maxX, minX, maxY, minY));
        EXPECT_EQ((Sizes{maxX, minX, maxY, minY}), (Sizes{100, 0, 80, 0}));
    }
}

TEST(GeneralSections, ASlabHasItsOwnBoxOrLiesOnTheGirdersTop)
{
    Outlines slab, girder;
    const auto query = [&](const Sizes& slabSizes) {
        Tool::Lines slabLines, girderLines;
        Tool::VertexLines slabPlaced, girderPlaced;
        return Tool::Get_SectionPolygonData_Composite(Shape(Composite, L"CP_B", kBoxGirder, slabSizes), slab.outer,
                                                      girder.outer, slab.inner, girder.inner, slabLines, girderLines,
                                                      slabPlaced, girderPlaced, slab.box, girder.box, -100, -200);
    };
    // The girder's top is at -200 + 1545 = 1345 and the gap of 55 puts the slab at 1400. The
    // narrower girder is centred below it, at -100 + (3000 - 2200) / 2 = 300.
    ASSERT_TRUE(query({3000, 250, 55}));
    ExpectBox(slab.box, -100, 1400, 3000, 250);
    ExpectBox(girder.box, 300, -200, 2200, 1545);
    EXPECT_NEAR(slab.Area(), 750000, 1e-6);
    EXPECT_NEAR(girder.Area(), 128500, 1e-6);

    // Without slab sizes the old slab must go from the reused lists. Its box becomes a line of no
    // height on the girder's top, as wide as the girder, which now starts at -100 itself.
    ASSERT_TRUE(query({}));
    EXPECT_TRUE(slab.outer.IsEmpty());
    ExpectBox(slab.box, -100, 1345, 2200, 0);
}

TEST(GeneralSections, ReinforcingSteelIsCentredInItsEncasement)
{
    // These areas also tell the cases apart below: a rectangle 800 high and 700 wide, a circle of
    // diameter 800, or no encasement.
    constexpr double kRectangle = 800 * 700, kCircle = 502655, kNone = 0;
    const Sizes box = {300, 200, 10, 20}, pipe = {400, 10}, tees = {400, 200, 12, 16, 300, 150, 10, 20};
    const struct {
        CString code;
        Sizes steel;
        double concreteArea, steelArea, steelWidth, steelHeight;
        bool filled;
    } cases[] = {
        {L"RBO", box, kRectangle, 13200, 200, 300, false},
        {L"RBC", box, kRectangle, 13200, 200, 300, true},
        {L"CBO", box, kCircle, 13200, 200, 300, false},
        {L"CBC", box, kCircle, 13200, 200, 300, true},
        {L"RPO", pipe, kRectangle, 12252, 400, 400, false},
        {L"RPC", pipe, kRectangle, 12252, 400, 400, true},
        {L"CPO", pipe, kCircle, 12252, 400, 400, false},
        {L"CPC", pipe, kCircle, 12252, 400, 400, true},
        {L"EBC", box, kNone, 13200, 200, 300, true},
        {L"EPC", pipe, kNone, 12252, 400, 400, true},
        {L"RHB", kLarge, kRectangle, 10816, 200, 400, false},
        {L"CHB", kLarge, kCircle, 10816, 200, 400, false},
        {L"RHT", tees, kRectangle, 16616, 406, 400, false},
        {L"RH2T", tees, kRectangle, 22416, 612, 400, false},
        {L"SBSF", {1000, 1200, 20, 16, 300, 150, 12, 300, 120, 10}, kNone, 94320, 1200, 1000, true},
        {L"SPSF", {1000, 20, 100, 10}, kNone, 64575, 1000, 1000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Outlines concrete, steel;
        // The counts are given to every case but add area only to the ribbed ones: SPSF is a ring
        // of 61575 with three ribs of 100 x 10.
        ASSERT_TRUE(Tool::Get_SectionPolygonData_SRC(Shape(Reinforced, c.code, c.steel, {800, 700}, 3, 2),
                                                     concrete.outer, concrete.inner, steel.outer, steel.inner,
                                                     concrete.box, steel.box, 10, 20));
        const double width = c.concreteArea == kNone ? c.steelWidth : c.concreteArea == kCircle ? 800 : 700;
        const double height = c.concreteArea == kNone ? c.steelHeight : 800;
        ExpectBox(concrete.box, 10, 20, width, height);
        // For RBO the steel starts at 10 + (700 - 200) / 2 = 260 and 20 + (800 - 300) / 2 = 270.
        ExpectBox(steel.box, 10 + (width - c.steelWidth) / 2, 20 + (height - c.steelHeight) / 2, c.steelWidth,
                  c.steelHeight);
        // Circles are drawn as polygons and fall a little short of the true area, hence 0.2 %.
        // Without an encasement the tolerance is 0 too, so the area must be exactly 0.
        EXPECT_NEAR(Outlines::SignedArea(concrete.outer), c.concreteArea, c.concreteArea * 0.002);
        EXPECT_NEAR(steel.Area(), c.steelArea, c.steelArea * 0.002);
        EXPECT_EQ(Tool::IsFillConcret_SRC(c.code), c.filled);
        // A mirrored section would have the same box and area. The steel lies from y = 220 to 620:
        // at the left edge the tee's flange, 150 high about the middle, reaches 495, and at the
        // right edge the flange of the H reaches down to 220.
        if (c.code == L"RHT")
            steel.ExpectMaterial({{steel.box.minX + 1, 490}, {steel.box.maxX - 1, 221}}, true);
    }
}

TEST(GeneralSections, OnlySteelGirdersGetSectionValues)
{
    ST_SECT_SECTBASE_D base;
    ASSERT_TRUE(Tool::Get_SectionPolygonDataIsCalcStiffSOD(Shape(Girder, L"STLI", kPlateGirder), base));
    EXPECT_EQ((Sizes{base.dHeight, base.dWidth}), (Sizes{1250, 500}));
    // The area of each plate times the height of its middle: the bottom flange at 15, the web at
    // 30 + 600 and the top flange at 1230 + 10.
    EXPECT_NEAR(base.stiffness.dCentroidY, (15000 * 15 + 14400 * 630 + 6000 * 1240) / 35400.0, 1e-9);

    // The same `base` goes in again, so the area of 0 shows that a refused shape leaves no values
    // of the girder behind.
    EXPECT_FALSE(Tool::Get_SectionPolygonDataIsCalcStiffSOD(Shape(Regular, L"H", kLarge), base));
    EXPECT_EQ(base.stiffness.dArea, 0.0);
}

TEST(GeneralSections, CombinedSizesAreTheFirstSixOfEachMember)
{
    // Starting from -1 shows that the sizes missing from the second member are set to 0 rather
    // than left alone; the seventh size of the first is dropped.
    Sizes s(12, -1.0);
    Tool::GetCombinedSize(Sizes{1, 2, 3, 4, 5, 6, 7}, Sizes{8, 9, 10, 11}, s[0], s[1], s[2], s[3], s[4], s[5], s[6],
                          s[7], s[8], s[9], s[10], s[11]);
    EXPECT_EQ(s, (Sizes{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 0, 0}));
}

} // namespace
