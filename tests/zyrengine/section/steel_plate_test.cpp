// Steel-plate concrete slabs and walls. With a rib spacing of 100, the ribs stand at 36, 136 and 236 in a strip of 272.

#include "graphics/recording.h"
#include "support/units.h"
#include "zyrdrawbase/section/zyrdrawbase_scdraw_slab.h"
#include "zyrdrawbase/section/zyrdrawbase_scdraw_wall.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

namespace {

/// The x at which each rib and stud stands.
std::vector<double> Feet(const CZyrDrawBase_DrawCtrl& model)
{
    std::vector<double> feet;
    // An outline begins at the middle of its foot, so its first point gives the position: the rib
    // drawn from (136, 10) stands at 136. The 7 keeps the plates, which are polygon 15, out of the
    // list, and the order is that of drawing.
    for (const T_ZYR_POLYLINE_R& outline : Records<UnitKind::Polygon>(model, 7))
        feet.push_back(outline.points[0].x);
    return feet;
}

auto AreAt(const std::vector<double>& positions)
{
    // Pointwise compares lengths as well as values, so a missing or extra rib or stud fails too.
    return Pointwise(DoubleNear(1e-9), positions);
}

// Holds one slab and one drawer for a whole test. A test changes the slab and calls Picture again;
// the new picture replaces the last one, so units do not pile up between calls.
class ScSlab : public testing::Test {
protected:
    std::vector<std::string> Picture(const std::string& prefix = "", bool valueText = false)
    {
        drawer.Draw_Section_ScSlab(&dc, slab, 0, valueText, false);
        return Units(drawer, prefix);
    }

    RecordingDC dc;
    CZyrDrawBase_SCDraw_Slab drawer;
    // The values go in by position, so a field added or moved in the struct shifts what they mean.
    ZYRDRAW_SC_SLAB slab{L"", 0, 30, 50, 200, 4, 25, 30, 100, 50, 20, 2, 3, 12, 4};
};

TEST_F(ScSlab, DrawsPlateBarsStudsDimensionsAndAxes)
{
    // ElementsAre fixes both the number and the order of the units. The three wildcards are the
    // studs after the first, whose feet the next test checks. The studs of a pair stand 15 either
    // side of the middle between two ribs: 171 and 201 about 186.
    EXPECT_THAT(
        Picture(),
        ElementsAre("polygon 15: (0, 210) (36, 210) (136, 210) (236, 210) (272, 210)",
                    "polygon 15: (0, 0) (36, 0) (136, 0) (236, 0) (272, 0) (272, 10) (236, 10) (136, 10) (36, 10) "
                    "(0, 10)",
                    "line 15: (0, -20) (0, 10); (0, 10) (0, 95); (0, 95) (-10, 100); (-10, 100) (10, 100); "
                    "(10, 100) (0, 105); (0, 105) (0, 210); (0, 210) (0, 230)",
                    testing::HasSubstr("(272, 95) (262, 100)"), "dimension 3: 'T' (272, 210) (272, 0)",
                    "dimension 21: 'tp' (0, 0) (0, 10)",
                    "circle 7: (0, 170) r 40; (68, 170) r 40; (136, 170) r 40; (204, 170) r 40; (272, 170) r 40",
                    "polygon 7: (71, 10) (72, 10) (72, 34) (74, 34) (74, 35) (68, 35) (68, 34) (70, 34) (70, 10)",
                    testing::_, testing::_, testing::_, "dimension 4: 'Br' (36, 0) (136, 0)",
                    "dimension 4: 'B' (171, 0) (201, 0)", "arrow 1: (192.2, 100) (136, 100); (136, 223.6) (136, 100)",
                    "text 1: 'y' (199, 100)", "text 2: 'z' (136, 230.4)"));
    slab.nAxisX = 1;
    EXPECT_THAT(Picture("text 1"), ElementsAre("text 1: 'x' (199, 100)"));
}

TEST_F(ScSlab, RibsTakeTheirOutlineFromTheShapeCode)
{
    const std::pair<const wchar_t*, std::string> cases[] = {
        {L"H", "(136, 10) (142, 10) (142, 14) (137, 14) (137, 57) (146, 57) (146, 60) (136, 60) (126, 60) (126, 57) "
               "(135, 57) (135, 14) (130, 14) (130, 10)"},
        {L"C", "(136, 10) (142, 10) (148, 10) (148, 14) (139, 14) (139, 58) (156, 58) (156, 60) (146, 60) (136, 60)"},
        {L"T", "(136, 10) (137, 10) (137, 58) (146, 58) (146, 60) (136, 60) (126, 60) (126, 58) (135, 58) (135, 10)"},
        {L"L", "(136, 10) (137, 10) (137, 57) (155, 57) (155, 60) (145, 60) (135, 60) (135, 10)"},
    };
    for (const auto& [code, outline] : cases) {
        slab.strRibShape = code;
        // Ribs are drawn from the middle outwards and before the studs, so the first polygon is
        // the rib at 136. It rises from the top of the plate at 10 to 60.
        EXPECT_EQ(Picture("polygon 7").at(0), "polygon 7: " + outline);
        EXPECT_THAT(Feet(drawer), AreAt({136, 36, 236, 71, 101, 171, 201}));
    }
    // The shape code is case-sensitive: a small h matches no shape, the ribs are left out and the
    // four studs remain.
    slab.strRibShape = L"h";
    EXPECT_EQ(Picture("polygon 7").size(), 4U);
}

TEST_F(ScSlab, BarRowStopsShortOfTheEndOrIsLeftOut)
{
    drawer.Set_Canvas({.barMarkSize = 9, .lenUnit = 2});
    slab.dBarSpacing = 30;
    // The drawn pitch is 244.8 - 204 = 40.8, and one more bar would stand at 285.6, beyond the end
    // at 272.
    EXPECT_THAT(Picture("circle"), ElementsAre(testing::EndsWith("(204, 170) r 0.04; (244.8, 170) r 0.04")));
    // None of these gives a usable number of bars: zero and 1e-12 would ask for endless or
    // trillions of bars, and NaN fails any ordered comparison that could end a loop.
    for (const double spacing : {0.0, -500.0, 1e-12, std::nan("")}) {
        slab.dBarSpacing = spacing;
        EXPECT_THAT(Picture("circle"), IsEmpty()) << spacing;
    }
}

TEST_F(ScSlab, FiguresHaveNoDecimalsOrTwo)
{
    drawer.Set_Canvas({.lenUnit = 1, .dimLenUnit = 0});
    // The figures are ten times the input. 250.000000001 still counts as whole and loses its
    // decimals, while 250.99999999 is too far from 251 for that and is rounded to two decimals.
    const std::pair<double, const wchar_t*> cases[] = {
        {25, L"250"}, {1.25, L"12.50"}, {25.0000000001, L"250"}, {25.099999999, L"251.00"}, {-0.325, L"-3"}};
    for (const auto& [thickness, text] : cases) {
        slab.dThick = thickness;
        Picture("", true);
        // The whole thickness is the first dimension drawn, ahead of that of the plate.
        EXPECT_EQ(Records<UnitKind::Dimension>(drawer).at(0).text, text);
    }
}

class ScWall : public testing::Test {
protected:
    std::vector<std::string> Picture(const std::string& prefix = "", bool valueText = false)
    {
        drawer.Draw_Section_ScWall(&dc, wall, 0, valueText, false);
        return Units(drawer, prefix);
    }

    // The units that the wall pictures share, in drawing order: both plates, both broken ends, the
    // whole thickness and the two plate thicknesses. Tests append what the stud type and the ties
    // add.
    const std::string plates = "polygon 15 x2, line 15 x2, dimension 3, dimension 21 x2";
    RecordingDC dc;
    CZyrDrawBase_SCDraw_Wall drawer;
    ZYRDRAW_SC_WALL wall{L"H", true, ZYRDRAW_SC_WALL::StudRows, 400, 10, 25, 40, 100, 50, 80, 60, 2, 3, 12, 4};
};

TEST_F(ScWall, StudRowsWithTieBars)
{
    // IsSupersetOf ignores order and further units. A plate labelled 10 is drawn 25 thick, so text
    // and drawn size are checked apart. The tie bars are 8 wide about 111 and 161, which puts them
    // 50 apart around the middle, 136.
    EXPECT_THAT(Picture("", true),
                testing::IsSupersetOf(
                    {"polygon 15: (0, 375) (36, 375) (136, 375) (236, 375) (272, 375) (272, 400) (236, 400) (136, 400) "
                     "(36, 400) (0, 400)",
                     "line 15: (0, -20) (0, 25); (0, 25) (0, 195); (0, 195) (-10, 200); (-10, 200) (10, 200); "
                     "(10, 200) (0, 205); (0, 205) (0, 375); (0, 375) (0, 395)",
                     "dimension 3: '400' (272, 400) (272, 0)", "dimension 21: '10' (0, 375) (0, 400)",
                     "dimension 21: '10' (0, 0) (0, 25)", "dimension 3: '40' (136, 375) (176, 375)",
                     "line 15: (107, 375) (107, 25)", "line 15: (115, 375) (115, 25)", "line 15: (157, 375) (157, 25)",
                     "line 15: (165, 375) (165, 25)", "dimension 4: '50' (111, 0) (161, 0)"}));
    // The row starts in the middle and steps right, then left, by 40; the second plate repeats it.
    EXPECT_THAT(Feet(drawer), AreAt({136, 176, 96, 216, 56, 136, 176, 96, 216, 56}));
    EXPECT_EQ(Units(drawer, "polygon 7").at(0), "polygon 7: (136, 375) (137, 375) (137, 351) (139, 351) (139, 350) "
                                                "(133, 350) (133, 351) (135, 351) (135, 375)");

    wall.bTie = false;
    Picture();
    EXPECT_EQ(UnitOrder(drawer), plates + ", polygon 7 x10, dimension 3");
    wall.nStudType = ZYRDRAW_SC_WALL::StudType{2};
    Picture();
    EXPECT_EQ(UnitOrder(drawer), plates);
}

TEST_F(ScWall, CountsTheWholePitchesOfARow)
{
    wall.dRibSpacing = 0.6;
    // Each side of the middle stud gets the whole pitches that fit in the rib spacing, on two
    // plates: 0.6 / 0.2 gives 2 * (1 + 2 * 3) = 14. That quotient falls just under 3 in floating
    // point, so plain truncation would lose a stud. Zero, negative and tiny pitches leave the
    // middle stud alone.
    const std::pair<double, std::size_t> cases[] = {{0.2, 14}, {0.6, 6}, {0.61, 2}, {0, 2}, {-0.2, 2}, {1e-300, 2}};
    for (const auto& [pitch, studs] : cases) {
        wall.dStudSpacing = pitch;
        EXPECT_EQ(Picture("polygon 7").size(), studs) << pitch;
    }
}

TEST_F(ScWall, TieShapesJoinTheTipsOfFacingRibs)
{
    wall.nStudType = ZYRDRAW_SC_WALL::RibsAndStudPairs;
    const std::pair<const wchar_t*, double> leftEdges[] = {{L"H", 21}, {L"C", 51}, {L"T", 21}, {L"L", 50}};
    for (const auto& [code, left] : leftEdges) {
        wall.strRibShape = code;
        Picture();
        // Three ribs and four studs on each plate make the 14 polygons. ASSERT stops here, before
        // edges are read from a wrong picture.
        ASSERT_EQ(UnitOrder(drawer), plates + ", polygon 7 x14, dimension 3 x2, line 15 x6");
        std::vector<double> edges;
        for (const T_ZYR_LINE_R& line : Records<UnitKind::Line>(drawer)) {
            // The tips lie at 375 - 80 = 295 and 25 + 80 = 105, so this picks the upright tie
            // edges and skips the broken ends. Less the left edge, they form pairs 30 wide that
            // repeat at the rib spacing of 100.
            if (line.p1.y == 295 && line.p2.y == 105 && line.p1.x == line.p2.x)
                edges.push_back(line.p1.x - left);
        }
        EXPECT_THAT(edges, AreAt({0, 30, 100, 130, 200, 230})) << left;
    }
    EXPECT_THAT(Units(drawer, "dimension 3: 'B"),
                ElementsAre("dimension 3: 'Br' (36, 375) (136, 375)", "dimension 3: 'B' (166, 375) (206, 375)"));

    // Without a known shape there are no tips to join: ribs and ties both go, and the studs and
    // dimensions stay.
    wall.strRibShape = L"Z";
    Picture();
    EXPECT_EQ(UnitOrder(drawer), plates + ", polygon 7 x8, dimension 3 x2");
}

} // namespace
