// The base of the drawers of bolted connections.

#include "zyrdrawbase/members/connection/zyrdrawbase_sbc_common.h"

#include "support/units.h"
#include "zyrdrawbase/members/connection/kesmc_record.h"

#include <gmock/gmock.h>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::StartsWith;

namespace {

// The fixture is itself the drawer, so tests can reach inherited members and formats directly,
// protected ones included. GoogleTest builds a new object for each test, which gives every test
// untouched state.
class ConnectionBase : public testing::Test, public CZyrDrawBase_SBC_Common {
protected:
    /// The units added since the last call.
    std::vector<std::string> Take(const std::string& prefix = "")
    {
        // The units are read before they are removed. The prefix filters only what is returned:
        // units that do not match are dropped from the drawer too.
        std::vector<std::string> units = Units(*this, prefix);
        RemoveDrawData();
        return units;
    }

    // Tests change this bolt in place, and the change lasts until the end of the test.
    ZYRDRAW_BOLTCON m20{
        .headHeight = 10, .diameter = 20, .headWidth = 30, .nutHeight = 20, .washerDiameter = 40, .washerThickness = 4};
    const ZYRDRAW_STL_SECT beam{.shape = L"H", .H = 400, .B = 200, .tw = 8, .tf = 13};
};

TEST_F(ConnectionBase, FormatsFollowTheCanvas)
{
    // Values unlike one another show where each setting ends up: the text height of 15 gives
    // arrows of 7.5, and the pen of 3 gives widths of 3 and, doubled, 6.
    Set_Canvas({.textHeight = 15, .penWidth = 3, .textAnchor = TextAnchor::RightTop});
    SetCanvasColor(CanvasRole::Line, 0x123456);
    Set_EntityFormat();

    // Stops the test here on a wrong count, before the loop looks up keys 1 to 19.
    ASSERT_EQ(m_drawFormats.GetCount(), 19);
    for (int key = 1; key <= 19; ++key) {
        const T_ZYR_DRAW_FORMAT& format = m_drawFormats[key];
        SCOPED_TRACE(key);
        // Comparing two truth values checks both directions: the listed keys must have the line
        // colour, and the others must not.
        EXPECT_EQ(format.lineColor == 0x123456, key <= 8 || key == 15 || key == 17 || key == 18);
        EXPECT_EQ(format.isFill, key != 1 && key != 9 && key != 10 && key != 15 && key != 16);
        EXPECT_EQ(format.lineWidth, key == 3 ? 3 : key == 19 ? 6 : 1);
        EXPECT_EQ(format.arrowLength, 7.5);
    }
    EXPECT_EQ(m_textFormats[5].position, TextAnchor::RightTop);

    // Formats are numbered from 1 and these arrays from 0, hence key - 1 below. The sign of a
    // distance tells formats of one size apart, such as 4 and -4 for keys 1 and 2.
    const double distances[] = {4, -4, 2.5, -2.5, 1, -1, 1, 1, -1, -1, 2.5};
    const int fallbacks[] = {4, 4, 4, 4, 4, 4, 8, 7, 8, 7, 7};
    for (int key = 1; key <= 11; ++key) {
        const T_ZYR_DIMENSION_FORMAT& format = m_dimensionFormats[key];
        SCOPED_TRACE(key);
        EXPECT_EQ(format.ratio3, distances[key - 1]);
        EXPECT_EQ(format.dimType2, TextPlacement{fallbacks[key - 1]});
        EXPECT_EQ(format.dimOption, key >= 7);
        EXPECT_EQ(format.arrowLength, key <= 4 ? 10 : 2);
    }
}

TEST_F(ConnectionBase, StateStartsAtZero)
{
    EXPECT_THAT((std::array{curH, curB, curTw, curTf, curR}), testing::Each(0.0));
    EXPECT_EQ(connType, 0);
    EXPECT_FALSE(singleWebPlate);
    EXPECT_TRUE(allViews);
}

TEST_F(ConnectionBase, BoltHasHeadTailAndShank)
{
    // The grip of 30 is centred on the point, so its faces are at 15 and -15. Outwards come the
    // washer to 19 and the head to 29; on the other side the washer ends at -19, the nut at -39
    // and the tail at -49. Head and nut are bevelled over a tenth of their height, 1 and 2. The
    // shank, between the faces, has a format of its own.
    DrawSection_HTBolt({0, 0}, m20, 30, 0, true, FmtBolt);
    EXPECT_THAT(Take(),
                ElementsAre("line 9: (-20, 15) (-20, 19); (-20, 19) (20, 19); (20, 19) (20, 15); (20, 15) (-20, 15)",
                            "line 9: (-15, 19) (-15, 28); (-9, 19) (-9, 28); (9, 19) (9, 28); (15, 19) (15, 28); "
                            "(-15, 28) (-12, 29); (-12, 29) (-9, 28); (-9, 28) (0, 29); (0, 29) (9, 28); "
                            "(9, 28) (12, 29); (12, 29) (15, 28); (-12, 29) (12, 29); (-15, 19) (15, 19)",
                            StartsWith("line 9: (-20, -15) (-20, -19);"), StartsWith("line 9: (-15, -19) (-15, -37);"),
                            "line 9: (-10.5, -39) (-10.5, -48.5); (-10.5, -48.5) (-10, -49); (-10, -49) (10, -49); "
                            "(10, -49) (10.5, -48.5); (10.5, -48.5) (10.5, -39); (-10, -39) (-10, -49); "
                            "(10, -39) (10, -49); (-10.5, -48.5) (10.5, -48.5)",
                            "line 14: (-10, 15) (-10, -15); (10, 15) (10, -15)"));

    // Turned by 90 degrees the head points left. A round one is at most 1.5 washers high.
    m20.headType = BoltHead::Round;
    // A round head has no separate washer unit, so it comes first in the list. Its height is 1.5 *
    // 4 = 6, not the 10 of headHeight, which puts its top at 85 - 6 = 79. The shank stays in a
    // bolt format although steel is passed, here the visible one.
    DrawSection_HTBolt({100, 0}, m20, 30, 90, false, FmtSteel);
    const auto turned = Take();
    EXPECT_EQ(turned.front(), "line 5: (85, -20) (79, -20); (79, -20) (79, 20); (79, 20) (85, 20); "
                              "(85, 20) (85, -20); (85, -10) (79, -16); (85, 10) (79, 16)");
    EXPECT_EQ(turned.back(), "line 9: (85, -10) (115, -10); (85, 10) (115, 10)");

    // A head type outside the known ones leaves out the head and its washer; the other washer,
    // nut, tail and shank remain.
    m20.headType = BoltHead{2};
    DrawSection_HTBolt({}, m20, 30, 0, true, FmtBolt);
    EXPECT_EQ(UnitOrder(*this), "line 9 x3, line 14");
}

TEST_F(ConnectionBase, PlanMarkComesFromAnyBoltRecord)
{
    // One matcher serves two record types, which must give identical marks. The radii are half the
    // bolt, head and washer diameters, and the cross reaches 24 from the centre.
    const auto mark = ElementsAre("circle 9: (5, 0) r 10", "circle 9: (5, 0) r 15", "circle 9: (5, 0) r 20",
                                  "line 9: (-19, 0) (29, 0); (5, 24) (5, -24)");
    Draw_HTBolt_Plan({5, 0}, ZYRDRAW_SBC_EC_BOLT{BoltHead::Round, 10, 20, 30, 20, 40, 4}, FmtBolt, true);
    EXPECT_THAT(Take(), mark);
    const ZYRDRAW_KESMC moment{.headType = BoltHead::Round, .diameter = 20, .headWidth = 30, .washerDiameter = 40};
    Draw_HTBolt_Plan({5, 0}, moment, FmtBolt, true);
    EXPECT_THAT(Take(), mark);
    // This bolt keeps its default head, a hexagon whose width of 30 is measured across the
    // corners: 5 - 15 * cos 30° = -7.99.
    Draw_HTBolt_Plan({5, 0}, m20, FmtBolt, true);
    EXPECT_THAT(Take("polygon"), ElementsAre(StartsWith("polygon 9: (5, 15) (-7.99, 7.5)")));
}

TEST_F(ConnectionBase, HolesAndTheirDimensions)
{
    using enum BoltHoleType;
    using enum SlotLengthMode;
    // A standard hole adds nothing, whatever its sizes. An oversized one is never smaller than the
    // bolt, so 12 becomes 20. Overall length includes the round ends, leaving (50 - 22) / 2 = 14
    // from the middle to each arc's centre; as a straight part, 12 puts the centres at 6.
    const struct {
        BoltHoleType type;
        SlotLengthMode mode;
        double width, length;
        bool horizontal;
        std::vector<std::string> units;
    } cases[] = {
        {Standard, Overall, 24, 50, true, {}},
        {Oversized, Overall, 12, 0, true, {"circle 10: (0, 0) r 10", "dimension 6: '20' (-10, -10) (10, -10)"}},
        {LongSlot,
         Overall,
         22,
         50,
         true,
         {"arc 10: (-14, 0) r 11 from 90 by 180", "arc 10: (14, 0) r 11 from 270 by 180", "line 10: (-14, 11) (14, 11)",
          "line 10: (-14, -11) (14, -11)", "dimension 6: '22' (25, -11) (25, 11)",
          "dimension 6: '50' (-25, -11) (25, -11)"}},
        {ShortSlot,
         StraightPart,
         22,
         12,
         false,
         {"arc 10: (0, 6) r 11 from 0 by 180", "arc 10: (0, -6) r 11 from 180 by 180", "line 10: (-11, -6) (-11, 6)",
          "line 10: (11, -6) (11, 6)", "dimension 6: '22' (-11, 0) (11, 0)", "dimension 6: '12' (11, -6) (11, 6)"}},
    };
    for (const auto& hole : cases) {
        m20.holeType = hole.type;
        m20.slotLengthMode = hole.mode;
        m20.holeWidth = hole.width;
        m20.slotLength = hole.length;
        Draw_HTBolt_Plan({}, m20, FmtBolt, hole.horizontal);
        DrawBoltHoleDimension({}, m20, hole.horizontal);
        const auto units = Take();
        // The first four units are the bolt's own mark, the same in every case; the hole and its
        // dimensions follow.
        EXPECT_THAT(std::vector(units.begin() + 4, units.end()), ElementsAreArray(hole.units));
    }

    // The bolt still has the last case's short slot, 22 wide.
    m20.slotLength = 0;
    DrawBoltHoleDimension({}, m20, true);
    EXPECT_EQ(Take().size(), 1u) << "a slot without a straight part has only a width";
}

TEST_F(ConnectionBase, BreakSymbolsAreSizedByTheShape)
{
    SetCurrentMember(beam);
    // The current member must be set first, as this overload takes the shape from it. At angle 0
    // the length runs upwards, so 270 turns it to the right. The first argument is how far the cut
    // line extends past each edge, 100 to 120.
    DrawCuttingRect(20, 5, 12, 200, 300, {10, 0}, 270, FmtSteel);
    EXPECT_THAT(Take(), ElementsAre("polygon 5: (10, 100) (310, 100) (310, 5) (298, 0) (322, 0) (310, -5) (310, -100) "
                                    "(10, -100)",
                                    "line 5: (310, 120) (310, 100); (310, -120) (310, -100)"));
    // Here the shape is an argument and overrides the current member. For a box the symbol's two
    // sides close up to the middle instead of standing 5 away, and an overhang of 0 adds no lines.
    DrawCuttingRect(0, {5, 12}, L"B", 200, 300, {}, 0, FmtSteel);
    EXPECT_THAT(Take(), ElementsAre("polygon 5: (-100, 0) (-100, 300) (0, 300) (0, 288) (0, 312) (0, 300) (100, 300) "
                                    "(100, 0)"));

    // This one is cut at both ends and centred on the point, so 300 reaches 150 each way. It takes
    // the symbol's full size, 10 by 24, where the calls above take halves.
    DrawCuttingRect2(20, {10, 24}, 200, 300, {}, 0, FmtSteel);
    EXPECT_THAT(Take(), ElementsAre("polygon 5: (-100, 0) (-100, 150) (-5, 150) (0, 138) (0, 162) (5, 150) (100, 150) "
                                    "(100, 0) (100, -150) (5, -150) (0, -138) (0, -162) (-5, -150) (-100, -150) "
                                    "(-100, 0)",
                                    "line 5: (-120, 150) (-100, 150); (120, 150) (100, 150); "
                                    "(-120, -150) (-100, -150); (120, -150) (100, -150)"));
    // For this shape B sets the opening: the break starts 9 from the middle, not 5.
    SetCurrentMember(ZYRDRAW_STL_SECT{.shape = L"P", .H = 200, .B = 9});
    DrawCuttingRect2(0, {10, 24}, 200, 300, {}, 0, FmtSteel);
    EXPECT_THAT(Take(), ElementsAre(StartsWith("polygon 5: (-100, 0) (-100, 150) (-9, 150)")));
}

TEST_F(ConnectionBase, CopedBeamHidesItsFlangesWhenItIsABox)
{
    const ZYRDRAW_NOTCH notch{.topNotch = true, .notchLength = 90, .topDepth = 30, .endGap = 10};
    // The end gap shifts the start to 10, and the notch ends at 10 + 90 = 100, where the top
    // flange line has to begin. There is no bottom notch, so its corners collapse into one point,
    // repeated three times.
    DrawElevWithNotch(beam, notch, {12, 40}, {}, 300, 0, FmtSteel, FmtSteelHidden);
    EXPECT_THAT(Take(), ElementsAre("polygon 5: (10, -30) (100, -30) (100, 0) (300, 0) (300, -194) (280, -200) "
                                    "(320, -200) (300, -206) (300, -400) (10, -400) (10, -400) (10, -400)",
                                    "line 5: (100, -13) (300, -13); (10, -387) (300, -387); (300, 0) (300, 20); "
                                    "(300, -400) (300, -420)"));
    // Only the flange lines change to the hidden format; the cut lines at the end keep the steel
    // one.
    DrawElevWithNotch({.shape = L"B", .H = 400, .tf = 13}, notch, {12, 40}, {}, 300, 0, FmtSteel, FmtSteelHidden);
    EXPECT_THAT(Take("line"), ElementsAre("line 11: (100, -13) (300, -13); (10, -387) (300, -387)",
                                          "line 5: (300, 0) (300, 20); (300, -400) (300, -420)"));
}

TEST_F(ConnectionBase, MemberLinesAndOpenRectangles)
{
    SetCurrentMember(beam);
    // Angle 0 runs up in an elevation but along x in a plan, so -90 here points right. Flange
    // lines lie at 200 - 13 = 187. The plan's negative length runs back from 10 to -90. All calls
    // add to one list, which is compared in call order.
    DrawSteelElevation_H(-90, {10, 0}, 100);
    DrawSteelPlan_H(0, {10, 0}, -100);
    SetCurrentMember(ZYRDRAW_STL_SECT{.shape = L"P", .H = 200, .B = 9});
    DrawSteelElevation_P(0, {}, 100);
    DrawSteelShape_P({});
    DrawRectOpen({4, 3}, {0, 0}, OpenSide::Bottom, FmtPlate);
    EXPECT_THAT(Take(), ElementsAre("line 11: (10, 187) (110, 187); (10, -187) (110, -187)",
                                    "line 5: (10, -100) (-90, -100); (10, 100) (-90, 100)",
                                    "line 11: (10, -4) (-90, -4); (10, 4) (-90, 4)",
                                    "line 11: (-91, 0) (-91, 100); (91, 0) (91, 100)", "circle 5: (0, 0) r 100",
                                    "circle 5: (0, 0) r 91", "line 7: (0, 0) (0, 3); (0, 3) (4, 3); (4, 3) (4, 0)"));
}

TEST_F(ConnectionBase, BoltChainHasEdgesPitchesAndTotal)
{
    // Positions are relative to the origin at 100, so -100 to 100 becomes 0 to 200 and the bolts
    // land on 40, 100 and 160. The edge distance of 40 matches the gap from -100 to the first bolt
    // at -60. The total comes last, in the other format.
    DrawBoltChain(ChainLine::Upright(5, 100), -100, 100, 40, CArray<double>{-60, 0, 60}, DimFmtNear, DimFmtMid);
    EXPECT_THAT(Take(), ElementsAre("dimension 5: '40' (5, 0) (5, 40)", "dimension 5: '60' (5, 40) (5, 100)",
                                    "dimension 5: '60' (5, 100) (5, 160)", "dimension 5: '40' (5, 160) (5, 200)",
                                    "dimension 3: '200' (5, 0) (5, 200)"));
}

} // namespace
