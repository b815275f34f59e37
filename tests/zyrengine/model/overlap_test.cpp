// Overlap resolution, and the model's line utilities.

#include "zyrdrawbase/model/overlap_groups.h"
#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"
#include "zyrdrawbase/model/zyrdrawclass_base.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The fixture is itself a model, so the tests can call its overlap and line functions directly and
// set its members. Each test gets a new, empty one.
class Overlap : public testing::Test, public CZyrDrawBase_DrawCtrl {
protected:
    template <class Group>
    UINT Add(const Group& group, int formatKey = 1)
    {
        // Only units with the user flag take part in the overlap check, so a unit meant to be
        // ignored is added through AddDrawUnit without it.
        return AddDrawUnit(formatKey, group, {.userFlag = true});
    }

    CArray<T_ZYR_LEADERLINE> Leaders(int mode = zyr::OverlapNear, int textHeight = 10) const
    {
        // The stale record shows that the check replaces the contents of the list, even when it
        // finds nothing or is switched off.
        T_ZYR_DIMLEADERLINE_GROUP leaders{{.text = L"stale"}};
        OverlapChecking_Object(mode, leaders, {.textHeight = textHeight});
        return leaders.items;
    }

    std::vector<CString> Labels(int mode = zyr::OverlapNear) const
    {
        std::vector<CString> labels;
        for (const T_ZYR_LEADERLINE& leader : Leaders(mode))
            labels.push_back(leader.text);
        return labels;
    }
};

TEST_F(Overlap, CountsFlaggedPrimitivesOfOneKindInTheOrderOfTheKinds)
{
    // The line and the arrow line share their coordinates, yet are counted apart as different
    // kinds. The two equal rectangles give no label at all.
    const T_ZYR_CIRCLE circle{0, 0, 5};
    const T_ZYR_LINE line{0, 0, 10, 0};
    Add(T_ZYR_CIRCLE_GROUP{circle, circle, circle, circle});
    Add(T_ZYR_ARROWLINE_GROUP{line, line, line, line, line});
    Add(T_ZYR_LINE_GROUP{line, line});
    Add(T_ZYR_RECT_GROUP{line, line});
    Add(T_ZYR_POINT_GROUP{{0, 0}, {50, 50}, {0, 0}});
    Add(T_ZYR_POINT_GROUP{{0, 0}});
    AddDrawUnit(1, T_ZYR_POINT_GROUP{{0, 0}});
    EXPECT_THAT(Labels(), ElementsAre(L"x3", L"x2", L"x5", L"x4"));
    EXPECT_THAT(Labels(zyr::OverlapOff), IsEmpty());
}

TEST_F(Overlap, TheLeaderRisesFromTheMeanCentre)
{
    // The mean centre (100.5, 200.5) is cut to (100, 200). The leader goes 1.5 text heights across
    // and up: 15 for a height of 10, and 10 for a height of 7, where 10.5 is cut.
    Add(T_ZYR_CIRCLE_GROUP{{98, 200, 5}, {103, 201, 5}});
    EXPECT_THAT(Leaders()[0].points, ElementsAre(CPoint(100, 200), CPoint(115, 185), CPoint(117, 185)));
    EXPECT_THAT(Leaders(zyr::OverlapNear, 7)[0].points,
                ElementsAre(CPoint(100, 200), CPoint(110, 190), CPoint(112, 190)));
    // In a metafile y grows upwards, so rising means adding: 200 + 30 = 230.
    m_painter.SetIsEMF(true);
    EXPECT_THAT(Leaders(zyr::OverlapNear, 20)[0].points,
                ElementsAre(CPoint(100, 200), CPoint(130, 230), CPoint(134, 230)));
}

TEST_F(Overlap, PenWidthsGiveTheTolerance)
{
    m_drawFormats[1] = {.lineWidth = 3};
    Add(T_ZYR_POINT_GROUP{{0, 0}, {100, 0}});
    // With a width of 3 the points 2 apart overlap and those 3 apart do not, so one label x2
    // remains. The mode for identical primitives ignores the width.
    Add(T_ZYR_POINT_GROUP{{2, 0}, {103, 0}});
    EXPECT_THAT(Labels(), ElementsAre(L"x2"));
    EXPECT_THAT(Labels(zyr::OverlapIdentical), IsEmpty());

    // Without an outline the width counts only between the points of one unit.
    m_drawFormats[1].isLine = false;
    Add(T_ZYR_LINE_GROUP{{0, 0, 100, 0}, {0, 2, 100, 2}});
    EXPECT_THAT(Labels(), IsEmpty());
    // Neighbours are 2 apart but the outer points 4, so the three form one group only through the
    // middle one.
    Add(T_ZYR_POINT_GROUP{{500, 0}, {502, 0}, {504, 0}});
    EXPECT_THAT(Labels(), ElementsAre(L"x3"));
}

// The order of adding matters: the line from 10 to 20 came before the long one that covers it and
// stays uncounted, while the one from 60 to 70 came after it.
TEST_F(Overlap, AShortLineIsFoundOnlyAfterTheLongOne)
{
    Add(T_ZYR_LINE_GROUP{{10, 0, 20, 0}});
    Add(T_ZYR_LINE_GROUP{{0, 0, 100, 0}});
    EXPECT_THAT(Labels(), IsEmpty());
    Add(T_ZYR_LINE_GROUP{{60, 0, 70, 0}});
    EXPECT_THAT(Labels(), ElementsAre(L"x2"));
}

TEST_F(Overlap, APairThatBridgesTwoGroupsMergesThemIntoTheFirst)
{
    const UINT key = Add(T_ZYR_POINT_GROUP{{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}});
    zyr::OverlapGroups overlaps;
    // The first two pairs open two groups, and {2, 1} joins them. {0, 3} is already together and
    // adds nothing, {4, 3} adds a fifth member, and {0, 99} is dropped because the unit has no
    // such index.
    for (const auto& [a, b] : {std::pair{0, 1}, {2, 3}, {2, 1}, {0, 3}, {4, 3}, {0, 99}})
        InsertOverlapKey(overlaps, key, a, key, b);

    ASSERT_EQ(overlaps.groups.GetCount(), 1);
    const T_OVERLAP_RES_D& group = overlaps.groups[1];
    EXPECT_EQ(group.count, 5);
    // The sums count each member once, 1 + 2 + 3 + 4 + 5 = 15; a member added twice by the merge
    // would shift the mean centre.
    EXPECT_EQ(group.centreSumX, 15);
    EXPECT_EQ(group.centreSumY, 150);
    for (int i = 0; i < group.count; ++i)
        EXPECT_EQ(group.keys[i], zyr::PrimitiveKey(key, i));
}

TEST_F(Overlap, LargeKeysAndIndicesNameDistinctPrimitives)
{
    const UINT low = Add(T_ZYR_POINT_GROUP{{0, 0}});
    // The next key now needs 21 bits and the index 4096 needs 13, together 34, so a name packed
    // into 32 bits could mix up primitives.
    m_lastKey = 1U << 20;
    T_ZYR_POINT_GROUP many;
    many.items.SetSize(4097);
    const UINT high = Add(many);

    zyr::OverlapGroups overlaps;
    InsertOverlapKey(overlaps, low, 0, high, 4096);
    InsertOverlapKey(overlaps, low, 0, high, 0);
    EXPECT_EQ(overlaps.groups[1].count, 3);
}

TEST_F(Overlap, OffsetLineShiftsToTheLeftAndKeepsZ)
{
    T_ZYR_LINE_R line{{0, 0, 7}, {30, 40, 8}};
    // The direction is (0.6, 0.8), so its left normal times 5 is (-4, 3), which is added to both
    // ends.
    OffsetLine(line, 5);
    const std::array coordinates{line.p1.x, line.p1.y, line.p1.z, line.p2.x, line.p2.y, line.p2.z};
    EXPECT_THAT(coordinates, testing::Pointwise(testing::DoubleNear(1e-9), {-4.0, 3.0, 7.0, 26.0, 43.0, 8.0}));
}

TEST_F(Overlap, FilletLineJoinsLinesUnlessTheyAreParallel)
{
    T_ZYR_LINE_R first{{0, 0}, {10, 0, 1}};
    T_ZYR_LINE_R parallel{{12, 2}, {20, 2}};
    // Parallel lines have no intersection, so the call returns false and leaves the end of the
    // first line alone.
    EXPECT_FALSE(FilletLine(first, parallel));
    EXPECT_EQ(first.p2, (T_ZYR_POINT{10, 0, 1}));

    T_ZYR_LINE_R second{{12, 2, 2}, {12, 10}};
    // The lines are extended to their intersection (12, 0). Only the end of the first and the
    // start of the second move, and each keeps its own z.
    EXPECT_TRUE(FilletLine(first, second));
    EXPECT_EQ(first.p2, (T_ZYR_POINT{12, 0, 1}));
    EXPECT_EQ(second.p1, (T_ZYR_POINT{12, 0, 2}));
}

} // namespace
