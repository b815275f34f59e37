// The drawers of general sections, and the entry point that chooses among them.

#include "graphics/recording.h"
#include "support/dimension_ends.h"
#include "support/units.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw_combined.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw_psc.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw_src.h"

#include <gmock/gmock.h>

#include <numeric>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

// Draws sections of several kinds through GDraw_Section and checks what the drawer holds
// afterwards: its units in order, the text, key and end points of each dimension, the paper's
// origin and scale, and the formats. Helpers build a shape from a kind, a code and sizes or
// vertices; the fixture passes it on with one option set, and the tests read the drawer's state,
// which belongs to the latest drawing. A test must therefore change the options before it draws
// and read the results before it draws again. The last tests call single helper functions without
// the fixture.
enum Kind { Regular = 1, Reinforced = 2, Combined = 4, Composite = 9, Prestressed = 11, SteelGirder = 17 };
// In this style a dimension's text is a symbol such as "H"; style 0 gives the measured figure
// instead.
constexpr int kSymbols = 3;
constexpr int kOverall = 2;
constexpr const char* kAxesAlone = "line 1, text 1, text 2";

using Sizes = std::initializer_list<double>;

// Copies the lists to the front of dDim and dDim2, and the two counts into nParam. The copy does
// not check the room in the arrays, so a list must not be longer than its array. Sizes left out
// keep the value that initialisation gave them, which some tests rely on to describe an incomplete
// section.
ZYR_GSEC_SHAPE_D Shape(int kind, const wchar_t* code, Sizes main, Sizes second = {}, int count1 = 0, int count2 = 0)
{
    ZYR_GSEC_SHAPE_D shape{.nSectKind = kind, .strShape = code, .nParam = {count1, count2}};
    std::ranges::copy(main, shape.dDim);
    std::ranges::copy(second, shape.dDim2);
    return shape;
}

/// The first member is 400 x 200 x 8 x 20, with a gap of 50; the second is 300 x 100 x 10 x 15.
ZYR_GSEC_SHAPE_D BuiltUp(const wchar_t* code)
{
    return Shape(Combined, code, {400, 200, 8, 20, 50}, {300, 100, 10, 15});
}

/// The girder is 2240 x 1050, under a slab of 3000 x 200 and a gap of 50.
ZYR_GSEC_SHAPE_D BoxGirder(int topRibs = 3, int bottomRibs = 2)
{
    // The width is 2000 + 2 x 120 = 2240, and the height is 20 + 1000 + 30 = 1050: bottom flange,
    // web and top flange.
    return Shape(Composite, L"CP_B", {1000, 10, 2000, 120, 30, 1500, 100, 20, 150, 140, 12, 14}, {3000, 200, 50},
                 topRibs, bottomRibs);
}

ZYR_GSEC_SHAPE_D Encased(const wchar_t* code, Sizes steel)
{
    // The concrete is 1000 high (HC) and 800 wide (BC), height first. Round codes have only HC
    // dimensioned.
    return Shape(Reinforced, code, steel, {1000, 800});
}

ZYR_GSEC_SHAPE_D StiffenedBox(int perFlange, int perWeb)
{
    // The box is 1400 high and 1600 wide, with flanges of 30 and webs of 20. Flange stiffeners are
    // 150 apart and 100 x 10; web stiffeners are 120 apart and 90 x 8. They lie symmetrically
    // about the middle: two on a web 1400 high are at 700 - 60 = 640 and 760.
    return Shape(Reinforced, L"SBSF", {1400, 1600, 30, 20, 150, 100, 10, 120, 90, 8}, {}, perFlange, perWeb);
}

ZYR_GSEC_SHAPE_D HollowSquare(int kind, const wchar_t* code)
{
    // Given as vertices rather than sizes: 1250 wide and 1000 high, with walls of 200 around a
    // hole of 850 x 600.
    return {.nSectKind = kind,
            .strShape = code,
            .arOutPoly = {{{{0, 0}, {1250, 0}, {1250, 1000}, {0, 1000}}}},
            .arInPoly = {{{{200, 200}, {1050, 200}, {1050, 800}, {200, 800}}}}};
}

// Each test gets a new fixture, so a changed option does not reach the next test, but within a
// test it holds for every later drawing.
class GeneralSection : public testing::Test {
protected:
    // Colour i has the value 100 + i, so an expected 107 means crColor[7].
    GeneralSection() { std::iota(std::begin(option.crColor), std::end(option.crColor), 100); }

    bool Draw(const ZYR_GSEC_SHAPE_D& shape) { return drawer.GDraw_Section(&dc, option, shape); }

    std::vector<std::string> Dimensions(const ZYR_GSEC_SHAPE_D& shape)
    {
        EXPECT_TRUE(Draw(shape));
        return Units(drawer, "dimension");
    }

    /// Each dimension's text and format key: "H:2 B:24".
    std::string TextsAndKeys(const ZYR_GSEC_SHAPE_D& shape)
    {
        std::string list;
        for (const std::string& unit : Dimensions(shape)) {
            // The key lies between the first space and the first colon. The text runs from the
            // first quote to the last, so a prime within it survives: "dimension 13: 'tw'' (392.5,
            // 496)" gives "tw':13".
            const std::size_t key = unit.find(' ') + 1, text = unit.find('\'') + 1;
            list += list.empty() ? "" : " ";
            list += unit.substr(text, unit.rfind('\'') - text) + ":" + unit.substr(key, unit.find(':') - key);
        }
        return list;
    }

    void FixSize(double width, double height)
    {
        option.bFixedSize = true;
        option.dFixedWidth = width;
        option.dFixedHeight = height;
    }

    /// The paper's origin and its real units per device unit.
    std::tuple<int, int, double> Paper() const
    {
        return {drawer.m_paperFormat.originX, drawer.m_paperFormat.originY, drawer.m_paperFormat.scaleX};
    }

    RecordingDC dc;
    CZyrDrawBase_SectDraw drawer;
    // Shape, dimensions and fill are on; axes and check points stay off until a test asks for
    // them.
    ZYRDRAW_SECT_OPTION option{.rcCanvas = {0, 0, 1000, 1000},
                               .nDimStyle = kSymbols,
                               .nTextHeight = 20,
                               .nLineWidth = 2,
                               .nChkPointSize = 6,
                               .dCanvasRatio = 1,
                               .bDrawShape = true,
                               .bDrawDim = true,
                               .bFillShape = true};
};

TEST_F(GeneralSection, EveryCodeHasItsDimensionsAndTheyEndOnItsOutline)
{
    // The lists are compared whole, so the order in which dimensions are added counts as well as
    // their texts and keys. A symbol may occur twice, as Bf1 does for the two overhangs of a box
    // girder.
    const char* const channelAndPlate = "H:2 B:24 tw:3 tf:4 BS:3 ts':13";
    const char* const crossed = "B':4 H':3 tf':24 tw':13 H:2 B:24 tw:3 tf:4";
    const char* const stacked = "B':3 H':3 tf':24 tw':13 C:3 B:4 H:3 tf:24 tw:13";
    const char* const concreteGirder = "Bc:3 tc:3 Hh:3 H:3 B:4";
    const std::string rectangle = "BC:1 HC:2 ", round = "HC:2 ";
    const std::string box = "B:2 H:1 tw:4 tw:4 tf1:4 tf2:4", pipe = "D:4 tw:3";
    const std::string withTee = rectangle + "B:3 H:1 tf:3 tw:13 H':2 B':3 tw':13 tf':4";
    const Sizes boxSizes = {500, 400, 16, 22, 320, 28}, pipeSizes = {500, 16}, slab = {2000, 200, 50};
    const Sizes cross = {600, 200, 11, 17, 250, 180, 10, 16}, girder = {1000, 600, 200, 150};

    const std::pair<ZYR_GSEC_SHAPE_D, std::string> cases[] = {
        {BuiltUp(L"1CW1"), channelAndPlate},
        {BuiltUp(L"1CW2"), channelAndPlate},
        {BuiltUp(L"2CW1"), channelAndPlate},
        {BuiltUp(L"2CW2"), channelAndPlate},
        {BuiltUp(L"2H"), crossed},
        {BuiltUp(L"HT"), crossed},
        {BuiltUp(L"HC1"), "B':4 H':3 tf':24 tw'':13 H:2 B:24 tw:3 tf:4"},
        {BuiltUp(L"HC2"), crossed},
        {BuiltUp(L"2T1"), stacked},
        {BuiltUp(L"2T2"), stacked},
        {BuiltUp(L"WOH"), stacked},
        {BuiltUp(L"H2T"), "B':3 H':1 tf':3 tw':13 H:2 B:3 tw:13 tf:4"},
        {BuiltUp(L"4L"), "H:1 B:2 tw:4 tf:3 C:2"},
        {BoxGirder(),
         "Bc:1 tc:3 Hh:3 tf1:3 Hw:3 tf2:3 Bf1:3 Bf1:3 B1:3 Bf2:4 Bf2:4 B2:4 tw:13 Hr1:24 tr1:26 Hr2:24 tr2:15"},
        {Shape(Composite, L"CP_I", {1000, 10, 300, 20, 500, 30}, slab),
         "Bc:1 tc:3 Hh:3 tf1:3 Hw:3 tf2:3 B1:3 B2:4 tw:13"},
        {Shape(Composite, L"CPCI", girder, slab), concreteGirder},
        {Shape(Composite, L"CPCT", girder, slab), concreteGirder},
        {Shape(Composite, L"CPPC", girder, slab), concreteGirder},
        {Shape(Composite, L"CP_T", girder, slab), concreteGirder},
        {Shape(Composite, L"CP_G", girder, slab), "B:4 H:3"},
        {Encased(L"RBO", boxSizes), rectangle + box},
        {Encased(L"RBC", {500, 400, 16, 22}), rectangle + box},
        {Encased(L"CBO", boxSizes), round + box},
        {Encased(L"CBC", boxSizes), round + box},
        {Encased(L"EBC", boxSizes), box},
        {Encased(L"RPO", pipeSizes), rectangle + pipe},
        {Encased(L"RPC", pipeSizes), rectangle + pipe},
        {Encased(L"CPO", pipeSizes), round + pipe},
        {Encased(L"CPC", pipeSizes), round + pipe},
        {Encased(L"EPC", pipeSizes), pipe},
        {Encased(L"RHB", {550, 250, 12, 20, 400, 28}), rectangle + "B1:3 B2:2 H:1 tf1:4 tf2:4 tw:4"},
        {Encased(L"CHB", {400, 300, 12, 20}), round + "B:2 H:1 tf1:4 tf2:4 tw:4"},
        {Encased(L"RHT", cross), withTee},
        {Encased(L"RH2T", cross), withTee},
        {StiffenedBox(1, 1), "B:2 H:1 tw:4 Hr2:4 tf:4 Hr1:4 tr1:15 tr2:15"},
        {StiffenedBox(0, 0), "B:2 H:1 tw:4 tf:4"},
        {Shape(Reinforced, L"SPSF", {1200, 25, 150, 18}), pipe},
        {HollowSquare(Prestressed, L""), "B:2 H:1"},
        {Shape(SteelGirder, L"STLI", {1000, 10, 300, 20}), ""},
    };
    // Taken by value because the reference point is set on each shape below.
    for (auto [shape, expected] : cases) {
        SCOPED_TRACE(ToUtf8(shape.strShape));
        // With a reference point other than zero, the dimension ends must still agree with the
        // outline.
        shape.dRefX = 70;
        shape.dRefY = 130;
        EXPECT_EQ(TextsAndKeys(shape), expected);
        // Looks at the drawing that TextsAndKeys has just made, so it has to come after it.
        EXPECT_THAT(DimensionEndsOffOutline(drawer), IsEmpty());
    }
}

TEST_F(GeneralSection, OnlyDimensionsToCentreLinesAndHiddenFacesEndOffTheOutline)
{
    EXPECT_EQ(TextsAndKeys(Shape(Combined, L"HP", {400, 300, 8, 20}, {200, 10})),
              "H:1 B:2 tw1:13 tf:3 C:4 tw2:13 tw2:13");
    // C is 200, laid out about the middle of a section 300 wide: 150 - 100 = 50 and 150 + 100 =
    // 250. These are centre lines, not edges, so both ends are reported.
    EXPECT_THAT(DimensionEndsOffOutline(drawer), ElementsAre("'C' (50, 0)", "'C' (250, 0)"));

    EXPECT_EQ(TextsAndKeys(StiffenedBox(3, 2)), "B:2 H:1 tw:4 Hr2:4 S1:4 tf:4 Hr1:4 S2:4 tr1:15 tr2:15");
    // Stiffener spacings also run between centre lines: S1 from 800 - 150 = 650 to the middle at
    // 800, S2 from 700 - 60 = 640 to 760.
    EXPECT_THAT(DimensionEndsOffOutline(drawer),
                ElementsAre("'S1' (650, 0)", "'S1' (800, 0)", "'S2' (1600, 640)", "'S2' (1600, 760)"));

    EXPECT_EQ(TextsAndKeys(Shape(Reinforced, L"SPSF", {1200, 25, 150, 18}, {}, 3)), "D:4 tw:3 Hr:3");
    // The rib starts at the inner face of the wall, 1200 - 25 = 1175, where the rib itself
    // interrupts the outline. Its free end is on the outline and is not reported.
    EXPECT_THAT(DimensionEndsOffOutline(drawer), ElementsAre("'Hr' (0, 1175)"));
}

TEST_F(GeneralSection, BuiltUpSectionsHaveTheirThicknessesDimensionedAtFixedHeights)
{
    // The sums show how a height is built up. For 2H the upper member starts at 55, its flange
    // takes 20, and 240 is two thirds of the 400 - 2 x 20 = 360 between the flanges. HT subtracts
    // a single flange, so its share is two thirds of 380, or 760 / 3. In WOH, 90 is one third of
    // 300 - 2 x 15 = 270.
    const std::pair<const wchar_t*, std::vector<double>> cases[] = {
        {L"1CW1", {75}},
        {L"1CW2", {75}},
        {L"2CW1", {200 + 50}},
        {L"2CW2", {8 + 75}},
        {L"2H", {55 + 20 + 240}},
        {L"HT", {55 + 760.0 / 3}},
        {L"HC1", {140}},
        {L"HC2", {140}},
        {L"2T1", {730 - 760.0 / 3, 15 + 95}},
        {L"2T2", {750 - 760.0 / 3, 95}},
        {L"WOH", {730 - 240, 15 + 90}},
        {L"H2T", {20 + 60, 195}},
        {L"HP", {260, 80, 80}},
    };
    for (const auto& [code, expected] : cases) {
        // Stops the test on failure, so that no heights are read from a drawing that was not made.
        ASSERT_TRUE(Draw(BuiltUp(code)));
        std::vector<double> heights;
        for (const T_ZYR_DIMENSION_R& thickness : Records<UnitKind::Dimension>(drawer, 13))
            heights.push_back(thickness.p1.y);
        // Pointwise also compares the number of heights. The tolerance is needed because thirds
        // such as 760 / 3 have no exact double.
        EXPECT_THAT(heights, testing::Pointwise(testing::DoubleNear(1e-9), expected)) << ToUtf8(code);
    }
}

TEST_F(GeneralSection, FiguresAreInTheDimensionUnit)
{
    option.nDimStyle = 0;
    // Only the text is converted. The 200 between (50, 0) and (250, 0) reads '20', a factor of 10,
    // while the end points stay in the units of the shape.
    option.nDimUnit = 1;
    EXPECT_THAT(Dimensions(BuiltUp(L"2H")),
                ElementsAre("dimension 4: '20' (50, 0) (250, 0)", "dimension 3: '40' (0, 55) (0, 455)",
                            "dimension 24: '2' (300, 435) (300, 455)", "dimension 13: '0.8' (146, 315) (154, 315)",
                            "dimension 2: '30' (0, 0) (300, 0)", "dimension 24: '10' (300, 0) (300, 100)",
                            "dimension 3: '1' (0, 45) (0, 55)", "dimension 4: '1.5' (0, 0) (15, 0)"));
    // The factor is now 1000, the one Cng_UnitLen gives for this unit below: 1250 reads '1.25'.
    option.nDimUnit = 2;
    EXPECT_THAT(Dimensions(HollowSquare(Prestressed, L"")),
                ElementsAre("dimension 2: '1.25' (0, 0) (1250, 0)", "dimension 1: '1' (0, 0) (0, 1000)"));
    EXPECT_EQ(CZyrDrawBase_SectDraw_Base::Cng_UnitLen(0, 2), 1000);
}

TEST_F(GeneralSection, ABoxGirderHasItsSlopingWebAndOneRibOfEachFlangeDimensioned)
{
    // The girder is centred under the slab, so its left edge is at (3000 - 2240) / 2 = 380. The
    // right web slopes from x = 2250 at y = 20 to 2500 at y = 1020; at y = 420, four tenths of the
    // way up, it is at 2250 + 100 = 2350. The top ribs hang from 1020 down to 870, and the
    // thickness tr1 is measured at that free end, as tr2 is at 20 + 140 = 160.
    EXPECT_THAT(
        Dimensions(BoxGirder(3, 2)),
        IsSupersetOf({"dimension 3: 'Hh' (0, 1050) (0, 1100)", "dimension 3: 'Bf1' (380, 1300) (500, 1300)",
                      "dimension 13: 'tw' (2350, 420) (2360, 420)", "dimension 24: 'Hr1' (3000, 870) (3000, 1020)",
                      "dimension 26: 'tr1' (1494, 870) (1506, 870)", "dimension 15: 'tr2' (1743, 160) (1757, 160)"}));

    // No top ribs means no Hr1 and tr1, while a single bottom rib keeps Hr2 and tr2. Switching
    // bCompoDim off takes away Bc, tc and Hh, the dimensions of the slab and its gap.
    ZYR_GSEC_SHAPE_D bare = BoxGirder(0, 1);
    bare.bCompoDim = false;
    EXPECT_EQ(TextsAndKeys(bare), "tf1:3 Hw:3 tf2:3 Bf1:3 Bf1:3 B1:3 Bf2:4 Bf2:4 B2:4 tw:13 Hr2:24 tr2:15");
}

TEST_F(GeneralSection, ACompositeGirderIsDimensionedAsItIsDrawnWhenSizesAreLeftOut)
{
    option.nDimStyle = 0;
    // The bottom flange was left out and takes the top one's 300 x 20. The missing slab is
    // dimensioned as wide as the girder, 300, with a thickness and gap of 0.
    EXPECT_EQ(TextsAndKeys(Shape(Composite, L"CP_I", {1000, 10, 300, 20})),
              "300:1 0:3 0:3 20:3 1000:3 20:3 300:3 300:4 10:13");
}

TEST_F(GeneralSection, EncasedSteelIsDimensionedOutsideTheConcrete)
{
    // The steel is 250 + 5 + 100 wide, so its left end lies at 222.5 and the web's left face at 472.5.
    EXPECT_THAT(Dimensions(Encased(L"RHT", {640, 200, 10, 20, 250, 180, 8, 10})),
                ElementsAre("dimension 1: 'BC' (0, 1000) (800, 1000)", "dimension 2: 'HC' (800, 0) (800, 1000)",
                            "dimension 3: 'B' (377.5, 1000) (577.5, 1000)", "dimension 1: 'H' (0, 180) (0, 820)",
                            "dimension 3: 'tf' (0, 800) (0, 820)", "dimension 13: 'tw' (472.5, 300) (482.5, 300)",
                            "dimension 2: 'H'' (222.5, 0) (472.5, 0)", "dimension 3: 'B'' (0, 410) (0, 590)",
                            "dimension 13: 'tw'' (392.5, 496) (392.5, 504)",
                            "dimension 4: 'tf'' (222.5, 0) (232.5, 0)"));
}

TEST_F(GeneralSection, TheDimensionedStiffenerMovesOutwardAmongMany)
{
    // Five flange stiffeners lie at 500, 650, 800, 950 and 1100, and the one at 650 is
    // dimensioned; of four on the web, at 520, 640, 760 and 880, it is the one at 760.
    EXPECT_THAT(Dimensions(StiffenedBox(5, 4)), IsSupersetOf({"dimension 15: 'tr1' (645, 130) (655, 130)",
                                                              "dimension 15: 'tr2' (1490, 756) (1490, 764)"}));
    // Six flange stiffeners start at 425, and the second, at 575, is dimensioned. Seven on the web
    // end at 1060, and the one below that, at 940, is taken. In all four counts it is the second
    // from an end.
    EXPECT_THAT(Dimensions(StiffenedBox(6, 7)), IsSupersetOf({"dimension 15: 'tr1' (570, 130) (580, 130)",
                                                              "dimension 15: 'tr2' (1490, 936) (1490, 944)"}));
}

TEST_F(GeneralSection, EachKindStacksItsPartsInTheirMaterials)
{
    option.bDrawDim = false;
    ZYR_GSEC_SHAPE_D steelBox = BoxGirder();
    steelBox.nSectKind = 22;
    steelBox.strShape = L"STLB";
    // The order of the units is the order of stacking. Key 3 has the background's fill colour, so
    // its polygon shows as a hole in what lies beneath. RPO is therefore concrete, tube and hole;
    // CPC fills the tube with key 4 again; EPC has no concrete outside the tube.
    const std::pair<ZYR_GSEC_SHAPE_D, const char*> cases[] = {
        {steelBox, "polygon 5, polygon 3, line 6, polygon 3"},
        {Shape(18, L"STLI", {1000, 10, 300, 20}), "polygon 5, line 6"},
        {HollowSquare(Prestressed, L"CP_G"), "polygon 4, polygon 3"},
        {BuiltUp(L"2H"), "polygon 4"},
        {BoxGirder(), "polygon 4, line 6, polygon 5, polygon 3, line 6, polygon 3"},
        {HollowSquare(16, L"CPPC"), "line 6, polygon 4, polygon 3, line 6, polygon 3"},
        {Encased(L"RPO", {500, 16}), "polygon 4, polygon 5, polygon 3"},
        {Encased(L"CPC", {500, 16}), "polygon 4, polygon 5, polygon 4"},
        {Encased(L"EPC", {500, 16}), "polygon 5, polygon 4"},
        {HollowSquare(3, L"GEN"), "polygon 4, polygon 3"},
    };
    for (const auto& [shape, expected] : cases) {
        EXPECT_TRUE(Draw(shape));
        EXPECT_EQ(UnitOrder(drawer), expected) << ToUtf8(shape.strShape);
    }

    // Without fill, every polygon takes key 12, whatever its material, and neighbouring units with
    // the same key are counted together as "x2".
    option.bFillShape = false;
    Draw(steelBox);
    EXPECT_EQ(UnitOrder(drawer), "polygon 12 x2, line 6, polygon 12");
}

TEST_F(GeneralSection, AxesDimensionsAndCheckPointsFollowTheirSwitches)
{
    ZYR_GSEC_SHAPE_D shape = BuiltUp(L"HC2");
    // The first and third points differ by only 1e-9, so they count as one place and share the
    // label "1,3" checked below.
    shape.arChkPoint = {{0, 10}, {-5, 10}, {0, 10 + 1e-9}};
    option.bDrawShape = false;
    option.bDrawChkPoint = true;
    option.nDimLayout = kOverall;
    option.strLabel = L"C1";
    const std::string rest = "dimension 2, dimension 1, circle 14, text 3, text 4";
    // Mode 1 draws the axes as lines, modes 2 and 3 as arrows. Mode 5 leaves the label, text 5,
    // without axes, and mode 0 drops the label too. The other units do not depend on the mode.
    const std::pair<int, std::string> cases[] = {{0, ""},
                                                 {1, "line 1, text 1, text 2, text 5, "},
                                                 {2, "arrow 1, text 1, text 2, text 5, "},
                                                 {3, "arrow 1, text 1, text 2, text 5, "},
                                                 {5, "text 5, "}};
    for (const auto& [mode, axes] : cases) {
        option.nAxisMode = mode;
        Draw(shape);
        EXPECT_EQ(UnitOrder(drawer), axes + rest) << mode;
    }
    EXPECT_EQ(Records<UnitKind::Text>(drawer, 3).at(0).text, L"1,3");
}

TEST_F(GeneralSection, TheRoomGoesByLayoutThenByFixedSizeThenByCode)
{
    const ZYR_GSEC_SHAPE_D tube = Shape(Reinforced, L"EPC", {940, 20});
    Draw(tube);
    // The tube fills the room exactly: 40 + 940 + 20 = 1000 device units across, at a scale of 1.
    EXPECT_EQ(Paper(), std::tuple(40, 960, 1.0));

    FixSize(1720, 1720);
    Draw(tube);
    // The box sets the scale: 1720 over the 860 left between margins of 70 is 2. The tube is then
    // 470 across and centred, so it starts at (1000 - 470) / 2 = 265.
    EXPECT_EQ(Paper(), std::tuple(265, 735, 2.0));

    FixSize(1820, 1820);
    option.nDimLayout = kOverall;
    Draw(tube);
    // This layout leaves 910, from 70 to 980, so the scale is 1820 / 910 = 2 and the middle moves
    // to 525; 525 - 235 = 290.
    EXPECT_EQ(Paper(), std::tuple(290, 710, 2.0));

    FixSize(500, 500);
    option.bDrawDim = false;
    Draw(tube);
    // Without dimensions the whole canvas is room, and the scale is 500 / 1000. The tube is larger
    // than the box and runs over the canvas: 500 - 940 = -440.
    EXPECT_EQ(Paper(), std::tuple(-440, 1440, 0.5));
}

TEST_F(GeneralSection, InAFixedBoxTheAxesStayOnTheSection)
{
    option.nAxisMode = 1;
    option.bDrawDim = false;
    FixSize(1000, 1000);
    ZYR_GSEC_SHAPE_D column = Shape(Reinforced, L"RHB", {300, 200, 8, 13}, {600, 400});
    column.dRefX = 200;
    column.dRefY = 300;
    Draw(column);
    // The axes reach 20 beyond the concrete, 400 / 2 + 20 = 220 and 600 / 2 + 20 = 320, and not to
    // the limits of the box. Coordinates are measured from the reference point.
    EXPECT_THAT(Units(drawer, "line 1"), ElementsAre("line 1: (220, 0) (-220, 0); (0, 320) (0, -320)"));

    ZYR_GSEC_SHAPE_D girder = Shape(Composite, L"CP_G", {500, 300, 100, 100}, {900, 100});
    girder.dRefX = 450;
    Draw(girder);
    // The horizontal axis goes by the girder, 300 / 2 + 20 = 170, not by the slab of 900. The
    // vertical one spans both, from -20 to 500 + 100 + 20 = 620.
    EXPECT_THAT(Units(drawer, "line 1"), ElementsAre("line 1: (170, 0) (-170, 0); (0, 620) (0, -20)"));
    EXPECT_EQ(Paper(), std::tuple(500, 800, 1.0));
}

TEST_F(GeneralSection, ARegularSectionIsCentredInTheFixedBox)
{
    const ZYR_GSEC_SHAPE_D shape = Shape(Regular, L"SB", {600, 400});
    FixSize(1780, 1780);
    EXPECT_TRUE(Draw(shape));
    // The room is 1780 / 2 = 890 from a margin of 70. The section takes 200 x 300 device units of
    // it, which leaves (890 - 200) / 2 = 345 and (890 - 300) / 2 = 295 on either side.
    EXPECT_EQ(Paper(), std::tuple(70 + 345, 930 - 295, 2.0));

    // On an empty canvas a regular section still reports success, where a built-up one reports
    // failure.
    option.rcCanvas = {};
    EXPECT_TRUE(Draw(shape));
}

TEST_F(GeneralSection, WhatCannotBeDrawnGivesTheAxesAlone)
{
    option.nAxisMode = option.nDimExtMode = 1;
    FixSize(1000, 1000);
    const ZYR_GSEC_SHAPE_D withoutVertices{.strShape = L"GEN", .arOutPoly = {ZYR_GSEC_POLYGON{}}};
    // Among the causes are an unexpected kind, missing sizes or vertices, a code in the wrong case
    // ("2h"), a tube of 2000 in concrete of 1000 x 800, and a code that belongs to another kind.
    for (const ZYR_GSEC_SHAPE_D& shape :
         {HollowSquare(21, L"GEN"), Shape(Regular, L"GEN", {}), withoutVertices, Shape(Regular, L"H", {400, 200}),
          BuiltUp(L"2h"), Encased(L"RPC", {2000, 20}), Shape(Composite, L"CP_I", {}), Shape(Prestressed, L"", {}),
          Shape(SteelGirder, L"CP_I", {1000, 10, 300, 20})}) {
        EXPECT_FALSE(Draw(shape));
        EXPECT_EQ(UnitOrder(drawer), kAxesAlone) << shape.nSectKind << ToUtf8(shape.strShape);
    }

    option.nAxisMode = 3;
    EXPECT_TRUE(Draw(Shape(Regular, L"SB", {600, 400})));
    EXPECT_EQ(UnitOrder(drawer), kAxesAlone);

    option.rcCanvas = {};
    EXPECT_FALSE(Draw(BuiltUp(L"2H")));
}

TEST_F(GeneralSection, ADrawerRefusesAnotherKind)
{
    // The code and sizes suit an encased tube, so the refusal comes from the kind alone.
    ZYR_GSEC_SHAPE_D tube = Encased(L"EPC", {500, 16});
    tube.nSectKind = Combined;
    EXPECT_FALSE(CZyrDrawBase_SectDraw_SRC().Draw_SRC(&dc, option, tube));
    EXPECT_FALSE(CZyrDrawBase_SectDraw_PSC().Draw_PSC(&dc, option, HollowSquare(Regular, L"GEN")));
    EXPECT_FALSE(CZyrDrawBase_SectDraw_Combined().Draw_Combined(&dc, option, HollowSquare(3, L"GEN")));
}

TEST_F(GeneralSection, OnlyTheSectionDrawerItselfErasesTheBackground)
{
    option.bEraseBkgnd = true;
    Draw(BuiltUp(L"2H"));
    // Shows that something was drawn, so the missing rectangle below is not just the result of an
    // empty recording.
    EXPECT_FALSE(dc.Primitives().empty());
    EXPECT_THAT(dc.All<page::Rectangle>(), IsEmpty());

    Draw(Shape(Regular, L"SR", {500}));
    Draw(Shape(0, L"", {}));
    // The recording gathers all drawings of the test. The built-up section added no rectangle; the
    // regular one and the one of kind 0 added one each.
    ASSERT_EQ(dc.All<page::Rectangle>().size(), 2u);
    EXPECT_EQ(dc.All<page::Rectangle>()[0].fill, 100u);
    EXPECT_EQ(drawer.CanvasColor(CanvasRole::Mark), 112u);
    EXPECT_EQ(drawer.CanvasColor(CanvasRole::SecondFaint), 0xC8C8C8u);
}

TEST_F(GeneralSection, TheOptionsColoursReachTheFormats)
{
    Draw(HollowSquare(Prestressed, L""));
    // Each row is key, line colour, fill colour and line width. Less 100, a colour is its index in
    // the options. Keys 101 and 102 repeat the looks of keys 8 and 9.
    const std::tuple<int, COLORREF, COLORREF, int> expected[] = {
        {3, 107, 100, 2}, {4, 107, 101, 2},  {5, 107, 102, 2},  {6, 102, 102, 2},   {7, 103, 103, 1},  {8, 113, 113, 1},
        {9, 107, 114, 1}, {14, 107, 112, 2}, {17, 100, 100, 2}, {101, 113, 113, 1}, {102, 107, 114, 1}};
    for (const auto& row : expected) {
        const int key = std::get<0>(row);
        const T_ZYR_DRAW_FORMAT& format = drawer.m_drawFormats[key];
        EXPECT_EQ(std::tuple(key, format.lineColor, format.fillColor, format.lineWidth), row);
    }
}

TEST_F(GeneralSection, DimensionFormatsGoByStyleAndByDrawer)
{
    using enum ZYR_DIMENSION_TYPE;
    // Sets the style before drawing, because the formats are made during the drawing and depend on
    // the shape's drawer as well as on the style.
    const auto look = [this](int style, const ZYR_GSEC_SHAPE_D& shape, int key) {
        option.nDimStyle = style;
        Draw(shape);
        const T_ZYR_DIMENSION_FORMAT& format = drawer.m_dimensionFormats[key];
        return std::tuple(format.ratio2, format.ratio3, format.dimType1, format.dimOption, format.dimType2);
    };
    EXPECT_EQ(look(11, BuiltUp(L"2H"), 4), std::tuple(-1.5, -0.5, Far, true, FarBeyondSecond));
    EXPECT_EQ(look(11, BuiltUp(L"2H"), 24), std::tuple(-1.5, -0.5, Near, true, FarBeyondSecond));
    EXPECT_EQ(look(0, BuiltUp(L"2H"), 21), std::tuple(1.0, 2.0, InLine, false, LeaderToSecond));
    EXPECT_EQ(look(0, BuiltUp(L"2H"), 13), std::tuple(0.0, 0.0, InLine, true, FarBeyondSecond));
    EXPECT_EQ(look(12, BoxGirder(), 15), std::tuple(0.15, 0.25, InLine, true, InLineBeyondSecond));
    EXPECT_EQ(look(11, BoxGirder(), 26), std::tuple(-0.15, -0.25, Near, false, FarBeyondSecond));
    EXPECT_EQ(look(1, StiffenedBox(1, 1), 15), std::tuple(0.25, 0.5, Far, false, LeaderToSecond));
    // Stays set for the last case, where the ratios under style 12 become -1.5 and -0.5.
    option.nDimExtMode = 1;
    EXPECT_EQ(look(12, BoxGirder(), 24), std::tuple(-1.5, -0.5, InLine, false, FarBeyondSecond));
}

TEST(GeneralSectionLines, RunBetweenVerticesThatExist)
{
    // The using-declaration makes the base's function public here, so the test can call it without
    // a drawer.
    struct Converter : CZyrDrawBase_SectDraw_Base {
        using CZyrDrawBase_SectDraw_Base::ConvertToCalcBase_LineData;
    };
    const ZYR_GSEC_POLYGON polygon{{{1, 2}, {3, 4}}};
    T_ZYR_LINE_R line;
    // Indices count from 0 and their order gives the direction: {1, 0} runs from (3, 4) to (1, 2).
    EXPECT_TRUE(Converter::ConvertToCalcBase_LineData(polygon, {1, 0}, line));
    EXPECT_EQ(std::pair(line.p1, line.p2), std::pair(T_ZYR_POINT{3, 4}, T_ZYR_POINT{1, 2}));
    EXPECT_FALSE(Converter::ConvertToCalcBase_LineData(polygon, {0, 2}, line));
    // Index 2 is past the last vertex, and the failed call also clears the line that the first
    // call had filled.
    EXPECT_EQ(line.p1, T_ZYR_POINT{});
}

TEST(AppendValue, SkipsZerosOnlyOnRequest)
{
    CArray<double> values;
    // On request, 1e-8 already counts as zero and is skipped, while -2 is kept: the size of a
    // value matters, not its sign.
    AppendValue(values, 1e-8, true);
    AppendValue(values, -2, true);
    AppendValue(values, 0, false);
    EXPECT_THAT(values, ElementsAre(-2, 0));
}

} // namespace
