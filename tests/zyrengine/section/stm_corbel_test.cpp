// The strut-and-tie corbel.

#include "graphics/recording.h"
#include "language/zyrmsgfunction.h"
#include "support/units.h"
#include "zyrdrawbase/section/zyrdrawbase_stmdraw_corbel.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Switches for one picture, off unless a test names them. They stand in the order of the drawing
// call's arguments; as these are plain bools, a swapped pair would still compile.
struct View {
    bool shape = false, dimShape = false, values = false, rebar = false, dimRebar = false, model = false,
         forces = false, struts = false, loads = false, detail = false;
};

/// The bottom slopes at 45 degrees from (0, 650) to (300, 350), and the top lies at 850.
class StmCorbel : public testing::Test, protected CZyrDrawBase_STMDraw_Corbel {
protected:
    // The fixture derives from the drawer, so that tests can also reach its protected steps,
    // points and formats. The drawn model is therefore the fixture itself.
    std::vector<std::string> Picture(const View& view, const std::string& prefix = "")
    {
        EXPECT_TRUE(Draw_Section_Corbel(&dc, corbel, view.shape, view.dimShape, view.values, view.rebar, view.dimRebar,
                                        view.model, view.forces, view.struts, view.loads, view.detail));
        return Units(*this, prefix);
    }

    std::array<double, 4> Extent(const View& view)
    {
        // No picture is drawn here, so the data is loaded directly before the size is asked for.
        // The four results come back through references into the array.
        GetData(corbel);
        std::array<double, 4> size{};
        GetDrawSize(corbel.shape, view.shape, view.dimShape, view.rebar, view.dimRebar, view.loads, view.detail,
                    size[0], size[1], size[2], size[3]);
        return size;
    }

    RecordingDC dc;
    // The lower column is drawn 0.7 * (h1 + h2) high: 0.7 * 500 = 350, which puts the top at 850.
    // The angles have sines of 0.8 and 0.6, so the corners of the strut zones fall on whole
    // numbers.
    ZYRDRAW_STM_CORBEL corbel{
        .shape = {.b1 = 300, .b2 = 400, .h1 = 200, .h2 = 300, .dc1 = 50, .dc2 = 60, .bp = 100, .wp = 250, .e = 150},
        .mainBarName = L"D22",
        .mainBarCount = 2,
        .tieBarName = L"D13",
        .tieBarCount = 2,
        .tieBarSpacing = 150,
        .shearBarCount = 4,
        .shearBarSpacing = 150,
        .result = {std::asin(0.8), std::asin(0.6), -1000, -2000, -3000, 4000, 5000, 6000, 80, 100, 100}};
};

TEST_F(StmCorbel, DrawsTheOutlinesOfAllThreeViews)
{
    // The bearing plate is centred e = 150 to the left of the column face at 300 and is bp = 100
    // wide, hence 100 to 200.
    EXPECT_THAT(Picture({.shape = true, .detail = true}),
                ElementsAre("polygon 15: (300, 0) (300, 350) (0, 650) (0, 850) (300, 850) (300, 1150) (240, 1150) "
                            "(480, 1150) (490, 1190) (510, 1110) (520, 1150) (760, 1150) (700, 1150) (700, 0) (760, 0) "
                            "(520, 0) (510, -40) (490, 40) (480, 0) (240, 0)",
                            "rect 22: (100, 850) (200, 860)",
                            "polygon 15: (-1050, 850) (-1080, 850) (-960, 850) (-955, 860) (-945, 840) (-940, 850) "
                            "(-820, 850) (-850, 850) (-850, 1050) (-820, 1050) (-940, 1050) (-945, 1040) (-955, 1060) "
                            "(-960, 1050) (-1080, 1050) (-1050, 1050)",
                            "text 2: 'Bearing Plate' (-950, 950)"));
    // Section A-A is drawn by a direct call, which adds to the model, so the earlier picture has
    // to be removed first.
    RemoveDrawData();
    Draw_Shape_SectionAA(corbel.shape);
    EXPECT_THAT(Units(*this), ElementsAre("rect 15: (1540, 0) (2240, 400)", "text 2: 'Section A-A' (1890, 520)",
                                          "line 4: (-42, 800) (-84, 800)", "arrow 18: (-84, 850) (-84, 800)",
                                          "line 4: (742, 800) (784, 800)", "arrow 18: (784, 850) (784, 800)",
                                          "text 2: 'A' (-84, 880); 'A'' (784, 880)"));
    // Values and detail only modify other views; on their own they draw nothing.
    EXPECT_THAT(Picture({.values = true, .detail = true}), IsEmpty());
}

TEST_F(StmCorbel, DimensionsCarrySymbolsOrFiguresInTheDisplayUnit)
{
    EXPECT_THAT(Picture({.dimShape = true, .detail = true}),
                ElementsAre("dimension 2: 'h1' (-140, 850) (-140, 650); 'h2' (-140, 650) (-140, 350); "
                            "'b1' (0, 0) (300, 0); 'b2' (300, 0) (700, 0)",
                            "dimension 2: 'Dc1' (700, 800) (700, 850)",
                            "dimension 1: 'e' (150, 1150) (300, 1150); 'dc2' (640, 850) (700, 850)",
                            "dimension 2: 'bp' (-1050, 850) (-850, 850); 'wp' (-1050, 1050) (-1050, 850)"));

    // Unit 1 divides the figures by ten. They come from the data and not from the drawn length: wp
    // is drawn 200 long but reads 25, from 250.
    Set_Canvas({.dimLenUnit = 1});
    Picture({.dimShape = true, .values = true, .detail = true});
    std::vector<CString> texts;
    for (const T_ZYR_DIMENSION_R& dimension : Records<UnitKind::Dimension>(*this))
        texts.push_back(dimension.text);
    EXPECT_THAT(texts, ElementsAre(L"20", L"30", L"30", L"40", L"5", L"15", L"6", L"10", L"25"));
}

// A shear bar starts where it meets the main bar. At 600 it is 70.711 below the upper bend, and
// the 45 degree slope moves its start to 50 + 70.711 = 120.711; at 300 it is below the lower bend
// and starts on the upright part at 350.
TEST_F(StmCorbel, BarsFollowTheSlopedBottomAndAreLabelled)
{
    // The cover is 700 / 14, and the bends lie 50 tan 22.5 = 20.711 above the corners.
    EXPECT_THAT(Picture({.rebar = true, .dimRebar = true}),
                ElementsAre("polyline 1004: (50, 850) (50, 670.711) (350, 370.711) (350, 0)",
                            "polyline 1005: (0, 800) (580, 800, -12) (640, 750) (640, 0)",
                            "line 1006: (350, 370.711) (640, 370.711); (350, 220.711) (640, 220.711)",
                            "line 1007: (50, 750) (640, 750); (120.711, 600) (640, 600); (270.711, 450) (640, 450); "
                            "(350, 300) (640, 300)",
                            "line 1005: (1540, 100) (2180, 100); (1540, 300) (2180, 300)",
                            testing::StartsWith("dimension 2: '200' (-140, 850)"),
                            "dimension 2: '300' (1540, 0) (1840, 0); '400' (1840, 0) (2240, 0); "
                            "'400' (2240, 0) (2240, 400)",
                            "leader 1008: 'Main Bar D22 x 2' (470, 800) (470, 850) (1170, 850)",
                            "leader 1008: '150.0 @ D13 x  2ea' (495, 370.711) (495, 420.711) (770, 420.711)"));
    // Text and lines of the bar labels have separate colours. Both are greys with equal bytes, so
    // the order of red and blue does not matter here.
    EXPECT_EQ(m_dimensionFormats[1008].textColor, 0x333333U);
    EXPECT_EQ(m_dimensionFormats[1008].lineColor, 0xC0C0C0U);

    // This mode overrides the bar count, which is still 4.
    corbel.shearBarMode = ZYRDRAW_STM_CORBEL::WithoutShearBars;
    EXPECT_THAT(Picture({.rebar = true}, "line 1007"), IsEmpty());
}

TEST_F(StmCorbel, BarsStayFiniteWithoutSlopeOrSpacing)
{
    corbel.shearBarCount = 2;
    // A level bottom puts both bends at 240 - 50 = 190. The second bar, at 90, is below them and
    // so starts at 350.
    corbel.shape.h2 = 0; // the top is at 340, and the bend 200 - 100 - 50 below the first shear bar
    EXPECT_THAT(Picture({.rebar = true}, "line 1007"),
                ElementsAre("line 1007: (50, 240) (640, 240); (350, 90) (640, 90)"));
    // With no spacing the second bar falls on the first rather than vanishing.
    corbel.shearBarSpacing = 0;
    EXPECT_THAT(Picture({.rebar = true}, "line 1007"),
                ElementsAre("line 1007: (50, 240) (640, 240); (50, 240) (640, 240)"));

    // With b1 and h2 both zero the slope would be 0 / 0. The angle must come out as 0, and the two
    // bends coincide; b2 takes over the 300 so that the total width, and with it the cover of 50,
    // stays the same.
    corbel.shape.b1 = 0;
    corbel.shape.b2 = 700;
    EXPECT_THAT(Picture({.rebar = true}, "polyline 1004"),
                ElementsAre("polyline 1004: (50, 340) (50, 190) (50, 190) (50, 0)"));
    EXPECT_EQ(corbel.shape.slopeAngle, 0);
}

TEST_F(StmCorbel, SurvivesATranslationWithWrongConversions)
{
    const CString key = L"IDS_ZYRDRAWBASE_MAIN_REBAR__s";
    // The label takes a bar name and a count. Here %d meets the name, there are more conversions
    // than arguments, and %n would make plain printf write through a pointer. The picture must
    // still hold one label with the new opening words.
    CZyrMSGFunction::SetValue(key, L"Bars %d %s %s %n");
    EXPECT_THAT(Picture({.dimRebar = true}, "leader 1008: 'Bars "), testing::SizeIs(1));
    // SetValue is static, so the entry outlives the fixture and is set again here. An EXPECT that
    // fails above does not skip this step, as an ASSERT would.
    CZyrMSGFunction::SetValue(key, L"");
}

TEST_F(StmCorbel, DrawsStrutsThenModelThenForcesAndLoads)
{
    constexpr int kNewtons = 2, kKilonewtons = 3;
    // The last two arguments are the units of the input and of the display, so a force of -1000 is
    // labelled -1.0.
    Set_Canvas({0, 0, 800, 600}, 0, 0, 0, 0, 0, 12, 1, 4, 1, 0, 0, 0, 0, 1.0, L"", 5, kNewtons, kKilonewtons);
    // Zones come before lines and nodes, which would otherwise be covered. A zone of width 80 has
    // its ends 40 to each side of D: with sine 0.8 that is 24 across and 32 up or down, from (326,
    // 382) to (374, 318).
    EXPECT_THAT(
        Picture({.model = true, .forces = true, .struts = true, .loads = true}),
        ElementsAre("rect 21: (300, 0) (400, 350)", "line 15: (300, 0) (300, 350)",
                    "polygon 21: (326, 382) (374, 318) (640, 750) (640, 800) (616, 800)",
                    "polygon 21: (310, 320) (390, 380) (200, 850) (0, 750)",
                    "line 20: (350, 0) (350, 350); (350, 350) (640, 800); (350, 350) (140, 800); (437, 0) (640, 350); "
                    "(140, 800) (210, 1150)",
                    "line 15: (640, 0) (640, 800); (350, 350) (640, 350); (140, 800) (640, 800)",
                    "circle 7: (640, 350) r 17.5; (640, 800) r 17.5; (140, 800) r 17.5; (350, 350) r 17.5",
                    "text 2: 'A' (605, 385); 'B' (605, 835); 'C' (105, 765); 'D' (315, 315)",
                    "dimension 17: '4.0' (140, 800) (640, 800); '6.0' (640, 350) (640, 800); "
                    "'5.0' (350, 350) (640, 350); '-2.0' (140, 800) (350, 350); '-3.0' (350, 0) (350, 350); "
                    "'-1.0' (350, 350) (640, 800)",
                    "arrow 18: (150, 890) (150, 990); (-20, 890) (50, 890)",
                    "text 2: 'Vu' (150, 1020); '0.2 Vu' (-20, 920)"));

    // One missing width suppresses the zones of the other struts too, but the nodes are still
    // placed. D normally stands half the strut width, 50, from the face at 300; without a width it
    // stands 60 from it.
    corbel.result.widthStrutD = 0;
    EXPECT_THAT(Picture({.struts = true}), IsEmpty());
    EXPECT_DOUBLE_EQ(stmPoint.d.x, 360);
    // The last picture was empty, so nothing has to be removed first. The guides lie at twice the
    // covers: 2 * 50 below the top and 2 * 60 in from the right.
    Draw_TieGuide(corbel.shape);
    EXPECT_THAT(Units(*this),
                ElementsAre("line 1003: (300, 850) (700, 850); (0, 750) (700, 750); (580, 850) (580, 0)"));
}

TEST_F(StmCorbel, TheExtentGrowsWithEachView)
{
    // The last two numbers include a margin of 5 percent of the size: 0.05 * 700 = 35 and 0.05 *
    // 1190 = 59.5. The sums in the expectations keep the offset and this margin apart, as in 1350
    // + 0.05 * 3310.
    const auto is = [](std::array<double, 4> size) { return testing::Pointwise(testing::DoubleNear(1e-9), size); };
    EXPECT_THAT(Extent({.shape = true}), is({700, 1190, 35, 59.5}));
    EXPECT_THAT(Extent({.shape = true, .rebar = true, .detail = true}), is({3310, 1190, 1350 + 165.5, 59.5}));
    EXPECT_THAT(Extent({.dimShape = true, .dimRebar = true, .loads = true, .detail = true}),
                is({490 + 140 + 280, 200, 140 + 45.5, 10}));
}

} // namespace
