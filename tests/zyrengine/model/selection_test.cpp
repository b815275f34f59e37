// The model's selected and hidden keys, link keys, picking, window selection and object snap.

#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Selection : public testing::Test {
protected:
    // The snap distance is shared by all models, so a changed value would carry over into the next
    // test.
    ~Selection() override { CZyrDrawBase_DrawCtrl::Set_SnapDis(m_snapDistance); }

    UINT AddLine(const T_ZYR_LINE& line, const zyr::UnitOptions& options = {.selectable = true})
    {
        return m_model.AddDrawUnit(1, T_ZYR_LINE_GROUP{line}, options);
    }

    // Link keys 30, 10, 30, 0 and 10; unit 2 may not be moved and unit 5 not be selected.
    void AddLinkedUnits()
    {
        // A new model numbers its units from 1, so these five get the keys 1 to 5 that the tests
        // use directly.
        AddLine({}, {.linkKey = 30, .selectable = true});
        AddLine({}, {.linkKey = 10, .selectable = true, .userValue = 0});
        AddLine({}, {.linkKey = 30, .selectable = true});
        AddLine({}, {.linkKey = 0, .selectable = true});
        AddLine({}, {.linkKey = 10});
    }

    UINT Pick(int x, int y) const
    {
        // Zero stands for no unit, and the check below ties it to the returned flag.
        UINT key = 0;
        const bool found = m_model.Get_SelectDrawUnitKey({x, y}, key);
        EXPECT_EQ(found, key != 0);
        return key;
    }

    CZyrDrawBase_DrawCtrl m_model;
    // The leftover 99 shows that each query replaces the list instead of appending to it.
    CArray<UINT> m_keys{99};
    const UINT m_snapDistance = CZyrDrawBase_DrawCtrl::Get_SnapDis();
};

TEST_F(Selection, TheTwoSetsAreSortedAndIndependent)
{
    m_model.AddSelectedKey(77);
    // Setting the list drops 77 and the second 9. The large key is beyond the range of a signed
    // int and has to be sorted last.
    m_model.Set_SelectedKeyList({9, 4'000'000'000, 2, 9});
    m_model.AddSelectedKey({5, 6});
    m_model.DelSelectedKey({6, 8});
    // Keys are toggled one by one: 5 is removed and added again, 2 is removed and 3 is added. From
    // 2, 5, 9 and the large key this leaves 3, 5, 9 and the large key.
    m_model.ReSelectedKey({5, 5, 2, 3});
    m_model.AddHideKey(77);
    m_model.Set_HideKeyList({8, 7});
    m_model.AddHideKey({1, 9});
    m_model.DelHideKey({9, 3});

    EXPECT_EQ(m_model.Get_SelectedKeyList(m_keys), 4);
    EXPECT_THAT(m_keys, ElementsAre(3, 5, 9, 4'000'000'000));
    m_model.RemoveAllSelectedKey();
    EXPECT_FALSE(m_model.IsSelected(3));
    EXPECT_EQ(m_model.Get_HideKeyList(m_keys), 3);
    EXPECT_THAT(m_keys, ElementsAre(1, 7, 8));
}

TEST_F(Selection, TheFilterDropsOnlyUnitsWithAnotherUserValue)
{
    AddLinkedUnits();
    m_model.AddSelectedKey({1, 2, 3, 4, 50});
    // Unit 2 is dropped for its user value. Key 50 belongs to no unit, so there is no value to
    // compare, and it stays.
    m_model.Get_SelectedKeyList(m_keys, true);
    EXPECT_THAT(m_keys, ElementsAre(1, 3, 4, 50));
    // The link keys come back sorted and without duplicates, although units 1 and 3 share 30. Key
    // 50 adds none.
    m_model.Get_SelectedLinkKeyList(m_keys, true);
    EXPECT_THAT(m_keys, ElementsAre(0, 30));
    EXPECT_EQ(m_model.Get_SelectedLinkKeyList(m_keys, false), 3);
    EXPECT_THAT(m_keys, ElementsAre(0, 10, 30));
}

TEST_F(Selection, LinkKeysSelectAndHideOnlySelectableLinkedUnits)
{
    AddLinkedUnits();
    m_model.AddSelectedKey(4);
    // The call replaces the earlier selection of 4. Link key 0 means not linked and selects
    // nothing, and unit 5 is left out because it is not selectable.
    m_model.Set_SelectedLinkKeyList({30, 0, 10});
    m_model.Get_SelectedKeyList(m_keys);
    EXPECT_THAT(m_keys, ElementsAre(1, 2, 3));

    m_model.AddHideKey(1);
    m_model.Set_HideLinkKeyList({10});
    m_model.Get_HideKeyList(m_keys);
    EXPECT_THAT(m_keys, ElementsAre(2));
    m_model.Get_HideLinkKeyList(m_keys);
    EXPECT_THAT(m_keys, ElementsAre(10));
}

TEST_F(Selection, FindsKeysAndLinkKeys)
{
    AddLinkedUnits();
    // Unlike selecting by link key, this search also returns unit 5, which is not selectable.
    EXPECT_TRUE(m_model.Find_DrawKeyFromLinkKey(10, m_keys));
    EXPECT_THAT(m_keys, ElementsAre(2, 5));
    EXPECT_FALSE(m_model.Find_DrawKeyFromLinkKey(20, m_keys));
    EXPECT_TRUE(m_keys.IsEmpty());

    UINT linkKey = 0;
    EXPECT_TRUE(m_model.Find_LinkKeyFromDrawKey(3, linkKey));
    // A failed search leaves linkKey as it was, so the 30 of unit 3 is still there.
    EXPECT_FALSE(m_model.Find_LinkKeyFromDrawKey(6, linkKey));
    EXPECT_EQ(linkKey, 30U);
}

TEST_F(Selection, PicksTheTopmostSelectableUnitEvenWhenHidden)
{
    EXPECT_EQ(Pick(50, 0), 0U);
    const UINT lower = AddLine({0, 0, 100, 0});
    const UINT upper = AddLine({40, 0, 60, 0});
    // The topmost line is not selectable, so the search goes on to the one below it. Being hidden
    // does not exclude a unit from picking.
    AddLine({0, 0, 100, 0}, {.selectable = false});
    m_model.AddHideKey(upper);
    EXPECT_EQ(Pick(50, 0), upper);
    EXPECT_EQ(Pick(10, 0), lower);
}

TEST_F(Selection, HalfThePenWidthWidensThePickOfItsOwnUnitOnly)
{
    const UINT text = m_model.AddDrawUnit(1, T_ZYR_TEXT_GROUP{{L"A", {200, 200}}}, {.selectable = true});
    const UINT line = AddLine({0, 0, 100, 0});
    // Even with a distance of 0 a line is still hit one unit beside it.
    m_model.Set_SelectDis(0);
    EXPECT_EQ(Pick(50, 1), line);
    EXPECT_EQ(Pick(50, 2), 0U);

    m_model.Set_SelectDis(3);
    // Half of 5 is cut to 2 and added to the distance of 3, so the line is hit up to 5. The text
    // has the same format key, but the width belongs to draw formats and its reach stays 3.
    m_model.m_drawFormats[1] = {.lineWidth = 5};
    EXPECT_EQ(Pick(50, 5), line);
    EXPECT_EQ(Pick(50, 6), 0U);
    EXPECT_EQ(Pick(203, 200), text);
    EXPECT_EQ(Pick(204, 200), 0U);
}

TEST_F(Selection, InteriorsCountForFilledShapesAndChartsButNotForLeaders)
{
    const UINT circle = m_model.AddDrawUnit(1, T_ZYR_CIRCLE_GROUP{{0, 0, 20}}, {.selectable = true});
    T_ZYR_CHART chart;
    chart.plot.lines = {{100, 100, 200, 200}};
    const UINT plot = m_model.AddDrawUnit(1, T_ZYR_CHART_GROUP{chart}, {.selectable = true});
    m_model.AddDrawUnit(1, T_ZYR_DIMLEADERLINE_GROUP{{.points = {{-50, -50}, {50, -50}, {0, 50}}}},
                        {.selectable = true});
    EXPECT_EQ(Pick(150, 150), plot);
    // The origin lies inside both the unfilled circle and the path of the leader, and neither
    // counts. With a fill the circle is found, although the leader lies above it.
    EXPECT_EQ(Pick(0, 0), 0U);
    m_model.m_drawFormats[1] = {.isFill = true};
    EXPECT_EQ(Pick(0, 0), circle);
}

TEST_F(Selection, AWindowTakesWhatLiesInsideIt)
{
    AddLine({0, 10, 50, 50});   // touches it from inside
    AddLine({0, 0, 100, 100});  // is the window itself
    AddLine({50, 50, 101, 60}); // crosses it
    AddLine({1, 1, 99, 99}, {.selectable = false});
    // The corners may come in any order. A box that touches the window from inside is taken, but
    // one equal to the window is not. The last argument limits the result to selectable units,
    // which removes 4.
    EXPECT_EQ(m_model.Get_IncludeKeyList({100, 0}, {0, 100}, m_keys, false), 2);
    EXPECT_THAT(m_keys, ElementsAre(1, 4));
    m_model.Get_IncludeKeyList({0, 0}, {100, 100}, m_keys, true);
    EXPECT_THAT(m_keys, ElementsAre(1));
    EXPECT_EQ(m_model.Get_IncludeKeyList({0, 0}, {0, 0}, m_keys, false), 0);
}

TEST_F(Selection, SnapsToTheTopmostUnitWithinTheSharedDistance)
{
    CPoint snapPoint(7, 7);
    T_ZYR_POINT snapPointR;
    EXPECT_FALSE(m_model.Get_OpjectSnapPoint({0, 0}, snapPoint, snapPointR));
    // With no unit found the model leaves the snap point untouched.
    EXPECT_EQ(snapPoint, CPoint(7, 7));

    AddLine({0, 0, 50, 20}, {.convertNow = true, .snapMode = 1});
    m_model.AddHideKey(AddLine({0, 0, 51, 20}, {.convertNow = true, .snapMode = 1}));
    AddLine({0, 0, 52, 20});
    EXPECT_FALSE(m_model.Get_OpjectSnapPoint({50, 23}, snapPoint, snapPointR));
    CZyrDrawBase_DrawCtrl::Set_SnapDis(3);
    // The click is 3 below the line ends, which the default distance did not reach. The line to 52
    // is on top but has no snap mode, so the hidden line to 51 wins. Its end is 1 and 3 away,
    // within 3 on each axis though 3.2 in a straight line.
    EXPECT_TRUE(m_model.Get_OpjectSnapPoint({50, 23}, snapPoint, snapPointR));
    EXPECT_EQ(snapPoint, CPoint(51, 20));
    EXPECT_EQ(snapPointR, (T_ZYR_POINT{51, -20}));
}

} // namespace
