// The drawers of steel-reinforced and concrete-filled columns.

#include "zyrdrawbase/members/steel/zyrdrawbase_cftcolumndraw.h"
#include "zyrdrawbase/members/steel/zyrdrawbase_srccolumndraw.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

#include <climits>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Draws a steel section inside a concrete one, both centred on the origin, and compares the
// recorded units. The three flags of the drawer choose the outlines with their studs, then the
// bars with their tie, then the dimensions, and Draw sets them all. Bars come from the points in
// arGenBar, whereas the layer in arMainBar supplies the cover that places the tie.
class EncasedColumn : public testing::Test {
protected:
    EncasedColumn() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 1000}, .dimLenUnit = 1}); }

    void Draw() { drawer.Draw_Section_SRCColumn(&dc, column, true, true, true); }

    // Lets a second drawer draw the expected studs at the given feet and angles and compares the
    // texts, so the outline of a stud need not be spelled out. The order of the list counts. Studs
    // of the flange are compared with the shape of studWeb too, so both kinds must keep the same
    // shape sizes, and only count and spacing may differ.
    void ExpectStuds(std::initializer_list<std::pair<T_ZYR_POINT, double>> feetAndAngles) const
    {
        CZyrDrawBase_SRCColumnDraw reference;
        for (const auto& [foot, angle] : feetAndAngles)
            reference.Draw_Stud(column.studWeb, foot, angle, 20);
        std::vector<std::string> studs = Units(drawer);
        // Studs are the units with format key 20. The space and the colon keep coordinates and
        // longer keys from matching.
        std::erase_if(studs, [](const std::string& unit) { return unit.find(" 20:") == std::string::npos; });
        EXPECT_EQ(studs, Units(reference));
    }

    CZyrDrawBase_SRCColumnDraw drawer;
    RecordingDC dc;
    ZYRDRAW_SECT_SRCCOLUMN column{.sectSteel = {.strShape = L"H", .dDim = {400, 300, 12, 20, 0, 0, 15}},
                                  .sectConc = {.strShape = L"SB",
                                               .dValue1 = 20,
                                               .dValue2 = 10,
                                               .dDim = {800, 700},
                                               .arMainBar = {{.dDepth = 60}},
                                               .arGenBar = {{-290, 340}, {290, 340}}},
                                  .studWeb = {0, L"M19", 19, 32, 10, 80, 200},
                                  .studFlange = {0, L"M19", 19, 32, 10, 80, 150}};
};

TEST_F(EncasedColumn, HasConcreteSteelBarsAndTieWithOnlyTheCoverInTheDisplayUnit)
{
    Draw();
    // The tie runs 60 - 10 - 10 = 40 inside the concrete: the layer's depth less the bar's radius
    // and less dValue2. That gives 350 - 40 = 310 and 400 - 40 = 360. Only the cover of 60 is
    // converted, to 6.
    EXPECT_THAT(Units(drawer),
                ElementsAre("rect 13: (-350, -400) (350, 400)", "dimension 4: '700' (-350, -400) (350, -400)",
                            "dimension 3: '800' (-350, -400) (-350, 400)", testing::StartsWith("polygon 14"),
                            "dimension 6: '300' (-150, -200) (150, -200)",
                            "dimension 5: '400' (-150, -200) (-150, 200)",
                            "circle 16: (-290, 340) r 10; (290, 340) r 10",
                            "line 21: (-310, 360) (310, 360); (310, 360) (310, -360); (310, -360) (-310, -360); "
                            "(-310, -360) (-310, 360)",
                            "dimension 5: '6' (-350, -400) (-350, -340)"));
    // With just the bars asked for, the tie still comes with them.
    drawer.Draw_Section_SRCColumn(&dc, column, false, true, false);
    EXPECT_EQ(UnitOrder(drawer), "circle 16, line 21");
}

TEST_F(EncasedColumn, StudsShareTheFacesEvenlyAndOneIsLabelled)
{
    column.studWeb.count = 3;
    column.studFlange.count = 2;
    Draw();
    // A face is divided into as many equal parts as it has studs, with one stud in the middle of
    // each. The web has 400 - 2 * 20 - 2 * 15 = 330 between its fillets, so three studs are 110
    // apart, and two on a flange of 300 stand at 75 either side. Every row is repeated on the
    // opposite face.
    ExpectStuds({{{-6, 110}, 90},
                 {{-6, 0}, 90},
                 {{-6, -110}, 90},
                 {{6, 110}, 270},
                 {{6, 0}, 270},
                 {{6, -110}, 270},
                 {{-75, 200}, 0},
                 {{75, 200}, 0},
                 {{-75, -200}, 180},
                 {{75, -200}, 180}});
    // The leader starts at the head of a flange stud, 200 + 80 = 280, and the web studs get none.
    EXPECT_THAT(Units(drawer, "leader"), ElementsAre("leader 9: 'M19@150' (75, 280) (75, 520) (267, 520)"));

    column.sectSteel.strShape = L"B";
    column.studWeb.count = 1;
    column.studFlange.count = 0;
    Draw();
    // On a box the web studs stand on the outer side faces at 150, not beside a web at the middle.
    ExpectStuds({{{-150, 0}, 90}, {{150, 0}, 270}});
    EXPECT_THAT(Units(drawer, "leader"), IsEmpty());
}

TEST_F(EncasedColumn, RoundColumnWithAFilledPipeHasAtLeastTwoStuds)
{
    column.sectSteel = {.strShape = L"P", .dDim = {400, 12}};
    column.sectConc.strShape = L"SR";
    // Without dValue1 the bar's diameter is taken from dDim[6], so the radius is 15.
    column.sectConc.dValue1 = 0;
    column.sectConc.dDim[6] = 30;
    column.studWeb.count = 1;
    column.bFillSteel = true;
    Draw();
    // Discs are painted over each other: concrete, pipe, then the filling of radius 200 - 12 =
    // 188. The round tie follows the same rule as the square one, 400 - (60 - 15 - 10) = 365.
    EXPECT_THAT(Units(drawer, "circle"),
                ElementsAre("circle 13: (0, 0) r 400", "circle 14: (0, 0) r 200", "circle 13: (0, 0) r 188",
                            "circle 16: (-290, 340) r 15; (290, 340) r 15", "circle 21: (0, 0) r 365"));
    // One stud was asked for, but a pipe gets a second one opposite the first.
    ExpectStuds({{{0, 200}, 0}, {{0, -200}, 180}});
}

TEST_F(EncasedColumn, RowOfStudsEndsAtTenThousand)
{
    column.sectSteel = {.strShape = L"P", .dDim = {400, 12}};
    column.sectConc = {};
    // Studs are drawn one by one, so a count this large has to be cut off. The ten thousand are
    // the total around the pipe.
    column.studWeb.count = INT_MAX;
    drawer.Draw_Section_SRCColumn(&dc, column, true, false, false);
    EXPECT_EQ(UnitOrder(drawer), "circle 14, circle 12, polygon 20 x10000");
}

TEST_F(EncasedColumn, WithoutBarLayersThereAreBarsButNoTieOrCover)
{
    // The tie and the cover need the depth of a layer, but the bars have their own points. Both
    // shapes are tried because one has a rectangular tie and the other a round one.
    column.sectConc.arMainBar.RemoveAll();
    for (const wchar_t* shape : {L"SB", L"SR"}) {
        column.sectConc.strShape = shape;
        drawer.Draw_Section_SRCColumn(&dc, column, false, true, true);
        EXPECT_EQ(UnitOrder(drawer), "circle 16");
    }
}

TEST_F(EncasedColumn, UnknownShapesDoNotTakeTheSizesOfThePreviousColumn)
{
    // This draw is needed to leave sizes behind in the drawer. The second must start from nothing,
    // which shows in dimensions whose two ends coincide.
    Draw();
    column.sectSteel.strShape = L"T";
    column.sectConc.strShape = L"OCT";
    Draw();
    EXPECT_EQ(UnitOrder(drawer), "dimension 4, dimension 6, dimension 5");
    for (const T_ZYR_DIMENSION_R& dimension : Records<UnitKind::Dimension>(drawer))
        EXPECT_EQ(dimension.p1, dimension.p2);
}

TEST(FilledTube, BoxAndPipeHaveTubeCoreAndDimensionsAndOtherShapesOnlyAxes)
{
    CZyrDrawBase_CFTColumnDraw drawer;
    RecordingDC dc;
    drawer.Set_Canvas({.canvas = {0, 0, 1000, 1000}, .axisMode = SectionAxes, .axisStyle = AxisLines});

    drawer.Draw_Section_CFTColumn(&dc, {.strShape = L"B", .dDim = {500, 400, 16, 20}}, true, true, false, false);
    // The tube is painted as a full shape and the core over it, smaller by the wall on each side:
    // 200 - 16 = 184 and 250 - 20 = 230.
    EXPECT_THAT(Units(drawer),
                ElementsAre("polygon 5: (-200, -250) (-200, 250) (200, 250) (200, -250)",
                            "polygon 4: (-184, -230) (-184, 230) (184, 230) (184, -230)",
                            "dimension 6: '400' (-200, -250) (200, -250)",
                            "dimension 5: '500' (-200, -250) (-200, 250)", "dimension 5: '16' (184, 0) (200, 0)",
                            "dimension 5: '20' (0, 230) (0, 250)"));

    ZYRDRAW_SECT round{.strShape = L"P", .dDim = {500, 12}, .dCentroidX = 250, .dCentroidY = 250};
    drawer.Draw_Section_CFTColumn(&dc, round, true, true, false, false);
    EXPECT_THAT(Units(drawer),
                ElementsAre("circle 5: (0, 0) r 250", "circle 4: (0, 0) r 238",
                            "dimension 6: '500' (-250, -250) (250, -250)", "dimension 5: '12' (238, 0) (250, 0)"));

    // A solid round bar has no core, so neither outline nor dimensions are drawn even though both
    // are asked for. The axes appear since the third flag is now set, and they reach 12 past the
    // half size of 250.
    round.strShape = L"SR";
    drawer.Draw_Section_CFTColumn(&dc, round, true, true, true, false);
    EXPECT_EQ(UnitOrder(drawer), "line 1, text 1, text 2");
    EXPECT_EQ(Units(drawer).front(), "line 1: (262, 0) (-262, 0); (0, 262) (0, -262)");
}

} // namespace
