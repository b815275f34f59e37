// The purlin and girt drawer.

#include "zyrdrawbase/members/steel/zyrdrawbase_purlingirt.h"

#include "base/zyrbase_secttool.h"
#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

#include <map>
#include <numbers>

using namespace zyr;
using namespace zyr::test;
using testing::Contains;
using testing::ElementsAre;
using enum PurlinMember;
using enum PurlinRoof;

namespace {

/// The rectangles of a zone figure, as they cover one another.
class ZoneMap {
public:
    // Both lists come from the same model, so index i has to mean the same rectangle in each: its
    // format in m_units, its corners in m_rects.
    explicit ZoneMap(const CZyrDrawBase_DrawCtrl& model)
        : m_units(Units(model, "rect")), m_rects(Records<UnitKind::Rect>(model))
    {
    }

    // The search runs from the last rectangle to the first, so the one on top decides even if a
    // highlighted one lies underneath. A point outside them all gives false.
    bool IsHighlighted(const T_ZYR_POINT& point) const
    {
        for (size_t i = m_rects.size(); i-- > 0;) {
            const auto& [low, high] = m_rects[i];
            if (low.x < point.x && point.x < high.x && low.y < point.y && point.y < high.y)
                return m_units[i].starts_with("rect 202");
        }
        return false;
    }

    /// In squares of the given side. Every edge of a zone lies on a grid of 100.
    double HighlightedArea(double side) const
    {
        // Samples sit at cell centres, -4950 to 4950 in steps of 100. None can fall on an edge,
        // which the strict comparisons in IsHighlighted would count as outside.
        int cells = 0;
        for (double x = -4950; x < 5000; x += 100) {
            for (double y = -4950; y < 5000; y += 100)
                cells += IsHighlighted({x, y});
        }
        // With a side of 800 one square holds 64 cells, so 8.5 squares are 544 cells, and the
        // quotient is exact enough for EXPECT_EQ.
        return cells * 100.0 * 100.0 / (side * side);
    }

private:
    std::vector<std::string> m_units;
    std::vector<T_ZYR_RECT_R> m_rects;
};

class Purlins : public testing::Test {
protected:
    Purlins() { drawer.Set_Canvas({.canvas = {0, 0, 1000, 1000}}); }

    // Taken by value, since the view is set here and the caller's member must stay as it was.
    void DrawZones(ZYRDRAW_KUSPG member)
    {
        member.nDrawType = PurlinView::Zones;
        drawer.DRAW_KUSPG(&dc, member);
    }

    CZyrDrawBase_PurlinGirt drawer;
    RecordingDC dc;
};

TEST_F(Purlins, EachZoneHasItsAreaAndItsNumberLiesInIt)
{
    // The squares of a row add up to the whole figure: 84 + 37 + 4 = 125 squares of 800 make 8000
    // by 10000. The gables at 10 and 11 degrees, and the free ones at 9 and 10, enclose the slope
    // at which the zones change.
    const struct {
        const char* name;
        ZYRDRAW_KUSPG member;
        double side;
        std::map<int, double> squares;
    } cases[] = {
        {"low gable", {.dSlope = 10}, 800, {{1, 84}, {2, 37}, {3, 4}}},
        {"steep gable", {.dSlope = 11}, 800, {{1, 63}, {2, 54}, {3, 8}}},
        {"multi-span", {.dSlope = 11, .nRoofType = MultiGable}, 800, {{1, 63}, {2, 54}, {3, 8}}},
        {"low mono-slope", {.nRoofType = MonoSlope}, 800, {{1, 59.5}, {2, 8.5}, {3, 8}, {4, 33}, {5, 16}}},
        {"steep mono-slope", {.dSlope = 20, .nRoofType = MonoSlope}, 800, {{1, 73.5}, {2, 35.5}, {3, 16}}},
        {"low saw-tooth", {.dSlope = 10, .nRoofType = SawTooth}, 800, {{1, 59.5}, {2, 8.5}, {3, 8}, {4, 33}, {5, 16}}},
        {"steep saw-tooth", {.dSlope = 20, .nRoofType = SawTooth}, 800, {{1, 84}, {2, 35}, {3, 6}}},
        {"tall roof", {.bOver = true}, 800, {{1, 84}, {2, 29}, {3, 12}}},
        {"wall", {.nMemberType = Girt}, 400, {{4, 180}, {5, 20}}},
        {"tall wall", {.nMemberType = Girt, .bOver = true}, 800, {{4, 92}, {5, 33}}},
        {"free low gable", {.dSlope = 9, .bStandAlone = true}, 100, {{1, 86 * 56}, {2, 7000 - 86 * 56}}},
        {"free steep gable", {.dSlope = 10, .bStandAlone = true}, 100, {{1, 2 * 86 * 21}, {2, 7000 - 2 * 86 * 21}}},
        {"free mono-slope",
         {.nRoofType = MonoSlope, .bStandAlone = true},
         100,
         {{1, 42 * 72}, {2, 56 * 86 - 42 * 72}, {3, 7000 - 56 * 86}}},
    };
    // A copy is needed: cases is const, while the loop changes nZone and squares[] inserts 0 for a
    // zone the row does not list. That 0 checks that a zone the figure lacks highlights nothing.
    for (auto [name, member, side, squares] : cases) {
        for (member.nZone = 1; member.nZone <= 5; ++member.nZone) {
            SCOPED_TRACE(std::string(name) + ", zone " + std::to_string(member.nZone));
            DrawZones(member);
            const ZoneMap zones(drawer);
            EXPECT_EQ(zones.HighlightedArea(side), squares[member.nZone]);
            // The equality works both ways: the number of the chosen zone must lie on a
            // highlighted area, and other texts must lie off it.
            for (const T_ZYR_TEXT_R& text : Records<UnitKind::Text>(drawer))
                EXPECT_EQ(zones.IsHighlighted(text.position), text.text == Format(L"(%d)", member.nZone));
        }
    }
}

TEST_F(Purlins, ElevationStandsAboveThePlanWithARoofThatRisesByTheArctangent)
{
    // The slope is one radian, whose arctangent is pi / 4. Mid-span stays at 10500, the upper end
    // of 'H', so the roof's ends are at 10500 - 3141.593 = 7358.407 and 10500 + 3141.593 =
    // 13641.593.
    DrawZones({.dSlope = 180 / std::numbers::pi, .nRoofType = MonoSlope}); // a rise of 4000 * pi / 4
    EXPECT_THAT(Units(drawer, "line"),
                ElementsAre("line 3: (-4000, 6500) (4000, 6500)", "line 3: (4000, 6500) (4000, 7358.407)",
                            "line 3: (4000, 7358.407) (-4000, 13641.593)", "line 3: (-4000, 13641.593) (-4000, 6500)"));
    EXPECT_THAT(Units(drawer), Contains("dimension 1: 'H' (-4000, 6500) (-4000, 10500)"));

    DrawZones({.dSlope = 10, .bStandAlone = true});
    EXPECT_EQ(UnitOrder(drawer), "line 3 x13, dimension 1, text 21, rect 3 x4, line 200, dimension 3, dimension 1, "
                                 "dimension 7, text 20");
    EXPECT_EQ(Units(drawer).at(10), "line 3: (-5000, 5600) (5000, 5600)");
}

TEST_F(Purlins, OtherFreeStandingRoofsAreDrawnAsEnclosedOnes)
{
    DrawZones({.dSlope = 20, .nRoofType = SawTooth, .bStandAlone = true});
    const std::vector<std::string> freeStanding = Units(drawer);
    EXPECT_THAT(freeStanding, Contains("rect 3: (-4000, -5000) (4000, 5000)"));
    DrawZones({.dSlope = 20, .nRoofType = SawTooth});
    EXPECT_EQ(Units(drawer), freeStanding);
}

TEST_F(Purlins, SectionRestsOnItsSupportAndAGirtStandsUpright)
{
    ZYRDRAW_KUSPG member{.nShape = ZYR_SECT_SHAPE::SB, .dSect = {100, 200}};
    member.dSect[17] = 50;
    drawer.DRAW_KUSPG(&dc, member);
    EXPECT_EQ(UnitOrder(drawer), "polygon 3, line 3 x6, polygon 5, dimension 2, dimension 1, line 200");
    EXPECT_EQ(Units(drawer).front(),
              "polygon 3: (-400, -200) (400, -200) (400, -132.5) (377.5, -125) (422.5, -125) (400, -117.5) "
              "(400, -50) (-400, -50) (-400, -117.5) (-377.5, -125) (-422.5, -125) (-400, -132.5)");
    EXPECT_THAT(Units(drawer, "line"),
                ElementsAre("line 3: (-400, -55) (400, -55)", "line 3: (-400, -195) (400, -195)",
                            "line 3: (-400, -50) (-400, -27.5)", "line 3: (-400, -200) (-400, -222.5)",
                            "line 3: (400, -50) (400, -27.5)", "line 3: (400, -200) (400, -222.5)",
                            "line 200: (-437.5, -125) (437.5, -125)"));

    member.nMemberType = Girt;
    // The slope must not tilt a girt: the axis line from (-437.5, -125) to (437.5, -125) makes an
    // exact quarter turn, (x, y) to (-y, x), with no 15 degrees added.
    member.dSlope = 15;
    drawer.DRAW_KUSPG(&dc, member);
    EXPECT_EQ(Units(drawer).back(), "line 200: (125, -437.5) (125, 437.5)");
}

TEST_F(Purlins, PreviewWidensThePictureAndHatchingIsNeverDenserThanTen)
{
    drawer.SetHatchSpace(4);
    DrawZones({.nMemberType = Girt});
    // Without preview the 8000 wide wall takes 700 of the canvas's 1000 units, with preview 800.
    EXPECT_DOUBLE_EQ(drawer.m_paperFormat.scaleX, 8000.0 / 700);
    EXPECT_EQ(drawer.m_drawFormats[202].hatchSize, 10);

    drawer.SetHatchSpace(25);
    drawer.SetPreviewType(true);
    DrawZones({.nMemberType = Girt});
    EXPECT_DOUBLE_EQ(drawer.m_paperFormat.scaleX, 8000.0 / 800);
    EXPECT_EQ(drawer.m_drawFormats[202].hatchSize, 25);
}

} // namespace
