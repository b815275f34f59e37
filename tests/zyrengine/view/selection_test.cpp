// Picking, window selection, moving, deleting and overlap marks in the view.

#include "scripted_view.h"

namespace zyr::test {
namespace {

/// Three level lines from x = 100 to 150 on the screen, at y = 200, 180 and 160. The last cannot be moved.
class Selecting : public ViewTest {
protected:
    Selecting()
    {
        AddLine({0, 0}, {50, 0});
        AddLine({0, 20}, {50, 20});
        AddLine({0, 40}, {50, 40}, {.convertNow = true, .linkKey = 9, .selectable = true, .userValue = 0});
        Set_Mode(ModeSelect);
    }

    CArray<UINT> Selected() const
    {
        CArray<UINT> keys;
        Get_SelectedKeyList(keys);
        return keys;
    }
};

TEST_F(Selecting, AClickPicksAndShiftToggles)
{
    Set_SelectDrawType(SelectionColors);
    // Without Shift the second click replaces the first selection instead of adding to it.
    Click({{120, 200}, {120, 180}});
    EXPECT_THAT(Selected(), ElementsAre(2));
    EXPECT_EQ(Pixel(130, 180), COLORREF{0x008CFF});
    EXPECT_THAT(Notices(), ElementsAre("4", "selection 4", "4", "selection 4"));

    KeyDown(VK_SHIFT);
    Click({{120, 200}, {120, 160}, {120, 180}});
    KeyUp(VK_SHIFT);
    EXPECT_THAT(Notices(), ElementsAre("1", "selection 1", "1", "selection 1", "1", "selection 1"));
    Click({{120, 200}});
    EXPECT_THAT(Selected(), ElementsAre(1, 3));

    // With selecting disabled, a click still clears what was selected, even when it hits a unit.
    m_bSelectEnable = false;
    Click({{120, 200}});
    EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(Selecting, ARubberBandSelectsWhatLiesInside)
{
    Set_SelectedLinkKeyList({9}, true);
    EXPECT_THAT(Selected(), ElementsAre(3));
    Press({160, 210});
    MoveTo({90, 170});
    EXPECT_THAT(m_SelectGroup.items, ElementsAre(T_ZYR_LINE{160, 210, 90, 170}));
    Release({90, 170});
    EXPECT_THAT(Selected(), ElementsAre(1, 2));
    EXPECT_THAT(m_SelectGroup.items, IsEmpty());
    EXPECT_THAT(Notices(), ElementsAre("1", "selection 1"));

    KeyDown(VK_LSHIFT);
    Drag({90, 150}, {160, 190});
    EXPECT_THAT(Selected(), ElementsAre(1, 3));
}

TEST_F(Selecting, ADragShowsCopiesAndThenMovesTheMovableUnits)
{
    const UINT text = m_DrawCtrl.AddDrawUnit(1, T_ZYR_TEXT_R_GROUP{{L"B1", {0, 60}}}, kEditable);
    AddSelectedKey(CArray<UINT>{1, 2, 3, text, 99}); // the last names no unit
    Press({120, 200});
    MoveTo({220, 195});
    EXPECT_THAT(CurrUnit<UnitKind::Line>().m_paper.items,
                ElementsAre(T_ZYR_LINE{200, 195, 250, 195}, T_ZYR_LINE{200, 175, 250, 175}));
    EXPECT_EQ(CurrUnit<UnitKind::Text>().m_paper.items[0].position, CPoint(200, 135));
    EXPECT_EQ(Pixel(220, 195), kBlack);
    // Until the release the model itself is unchanged.
    EXPECT_EQ(Units(m_DrawCtrl)[0], "line 1: (0, 0) (50, 0)");

    Set_Snap(false, true, 5);
    Set_GridMode(2, 10, 10);
    // The pointer ends at (122, 11) in the model and snaps to (120, 10). Measured from the press
    // at (20, 0), that is a move by (100, 10), which the notice carries in place of a position.
    Release({222, 189});
    EXPECT_THAT(Units(m_DrawCtrl), ElementsAre("line 1: (100, 10) (150, 10)", "line 1: (100, 30) (150, 30)",
                                               "line 1: (0, 40) (50, 40)", "text 1: 'B1' (100, 70)"));
    EXPECT_THAT(Notices(), ElementsAre("4 (100, 10)", "selection 4"));
}

TEST_F(Selecting, EscapeDeselectsAndDeleteDeletesWhatTheHostLeavesSelected)
{
    Type(VK_ESCAPE);
    Type(VK_DELETE);
    // Escape with nothing selected gives no notice. Delete passes its key on as 22, but with
    // nothing selected no deletion is announced.
    EXPECT_THAT(Notices(), ElementsAre("22"));

    AddSelectedKey(2);
    // The notice comes before the selection is cleared, so the host can still ask what was
    // selected.
    m_onNotice = [this](UINT) { EXPECT_TRUE(IsSelected(2)); };
    Type(VK_ESCAPE);
    EXPECT_THAT(Notices(), ElementsAre("2", "selection 2"));
    EXPECT_THAT(Selected(), IsEmpty());

    Set_SelectedKeyList({1, 2, 3}, false);
    m_onNotice = [this](UINT kind) {
        if (kind == NoticeDeleting)
            DelSelectedKey(2);
    };
    Type(VK_DELETE);
    EXPECT_THAT(Notices(), ElementsAre("22", "3", "selection 3"));
    EXPECT_THAT(Units(m_DrawCtrl), ElementsAre("line 1: (0, 20) (50, 20)"));
    EXPECT_EQ(Pixel(120, 200), kWhite);
}

TEST_F(Selecting, AModeSetFromANoticeDoesNotInheritTheHeldButton)
{
    Click({{120, 200}});
    for (const ViewMode mode : {ModeSelect, ModeView}) {
        Set_Mode(ModePoint);
        Notices();
        m_onNotice = [this, mode](UINT) { Set_Mode(mode); };
        // The notice changes the mode in the middle of this gesture. If the new mode took the rest
        // of it for its own drag, the two pixels would move the selected line, change the
        // selection or pan the view.
        Drag({300, 100}, {302, 100});
        EXPECT_EQ(Units(m_DrawCtrl)[0], "line 1: (0, 0) (50, 0)");
        EXPECT_THAT(Selected(), ElementsAre(1));
        EXPECT_EQ(CPoint(Paper().originX, Paper().originY), CPoint(100, 200));
    }
}

TEST_F(Selecting, TheHostMayDeleteEverythingAndChangeTheModeFromAnyNotice)
{
    // Pairs each notice with a gesture that brings it about: a band round all lines, Escape,
    // Delete, and a drag of the selected line.
    const std::pair<ViewNotice, std::function<void()>> gestures[] = {{NoticeSelected,
                                                                      [this] {
                                                                          Drag({90, 150}, {160, 210});
                                                                      }},
                                                                     {NoticeDeselecting, [this] { Type(VK_ESCAPE); }},
                                                                     {NoticeDeleting, [this] { Type(VK_DELETE); }},
                                                                     {NoticeMoved, [this] {
                                                                          Drag({120, 200}, {120, 100});
                                                                      }}};
    for (const auto& [notice, gesture] : gestures) {
        Set_Mode(ModeSelect);
        // The previous round has emptied the model, so each round adds a line of its own and
        // selects it by the key it gets.
        AddSelectedKey(AddLine({0, 0}, {50, 0}));
        m_onNotice = [this, awaited = notice](UINT kind) {
            if (kind != awaited)
                return;
            // Removes the units that the running handler is working on. The handler must not touch
            // them after the notice returns, nor leave a selection, a preview or the mouse capture
            // behind.
            m_DrawCtrl.RemoveDrawData(false, true, false);
            Set_Mode(ModeLine);
            // A nested event must not clear the busy flag of the event around it.
            KeyUp(VK_SHIFT);
            EXPECT_TRUE(m_bMsgBusy) << "the outer handler is still running";
        };
        gesture();
        EXPECT_EQ(Get_Mode(), ModeLine);
        EXPECT_THAT(Units(m_DrawCtrl), IsEmpty());
        EXPECT_THAT(Selected(), IsEmpty());
        EXPECT_EQ(Pixel(120, 100), kWhite);
        EXPECT_FALSE(m_bMsgBusy);
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(Selecting, OverlapMarksAreRebuiltOnlyInTheirFirstMode)
{
    const auto labels = [this] { return Drawn<page::Text>([this] { Overlap_Draw(); }); };
    m_nOverlapMode = kOverlapsChecked;
    Drag({120, 180}, {120, 200});
    ASSERT_EQ(labels().size(), 1U);
    EXPECT_EQ(labels()[0].text, L"x2");
    EXPECT_EQ(labels()[0].color, COLORREF{0x0000FF});

    m_nOverlapMode = 2;
    // Takes one of the pair away again. In this mode the marks are not computed anew, so the old
    // one stays.
    Drag({120, 200}, {120, 100});
    EXPECT_EQ(labels().size(), 1U);
    m_nOverlapMode = kOverlapsChecked;
    // Back in the first mode a zoom is enough to rebuild the marks, and the outdated one goes.
    Zoom_In();
    EXPECT_THAT(labels(), IsEmpty());
}

} // namespace
} // namespace zyr::test
