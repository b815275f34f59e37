// Drawing units in the view, by mouse and by typed values.

#include "scripted_view.h"

namespace zyr::test {
namespace {

// Fixture that registers five edit boxes and a check box with the view. The same boxes serve in
// both directions: clicks write the coordinates of the unit being drawn into them, and the typed
// Set_CurrUnit calls read them. The kinds share the boxes, so a text left by one kind is still
// there for the next unless a test clears it.
class Editing : public ViewTest {
protected:
    Editing()
    {
        Set_WndPointEdit(&m_start);
        Set_WndLineEdit(&m_start, &m_end);
        Set_WndCircleEdit(&m_start, &m_end, &m_radius);
        Set_WndArcEdit(&m_start, &m_second, &m_end, &m_bulge, &m_radius, &m_minor);
        Set_WndPolylineEdit(&m_start, &m_second, &m_end);
    }

    // Joins the boxes in the order start, second, end, bulge, radius. A box that the current kind
    // leaves alone shows as nothing between two bars, so a line reads "10.000, 20.000||30.000,
    // 40.000||".
    std::string Edits() const
    {
        return Text(m_start) + '|' + Text(m_second) + '|' + Text(m_end) + '|' + Text(m_bulge) + '|' + Text(m_radius);
    }

    void Fill(LPCWSTR start, LPCWSTR second, LPCWSTR end)
    {
        m_start.SetWindowTextW(start);
        m_second.SetWindowTextW(second);
        m_end.SetWindowTextW(end);
    }

    template <UnitKind Kind>
    std::vector<std::string> Preview()
    {
        CZyrDrawBase_DrawCtrl model;
        if (!CurrUnit<Kind>().m_real.items.IsEmpty())
            model.AddDrawUnit(0, CurrUnit<Kind>().m_real);
        return Units(model);
    }

    CEdit m_start, m_second, m_end, m_bulge, m_radius;
    CButton m_minor;
};

TEST_F(Editing, EachKindIsDrawnByClicks)
{
    // Each case holds the clicks in pixels and what they must leave behind: the finished unit, its
    // notice and the box texts as Edits joins them.
    struct Case {
        ViewMode mode;
        std::vector<CPoint> clicks;
        const char *unit, *notice, *edits;
    };
    // A pixel (x, y) is the point (x - 100, 200 - y). The circle's second click is (40, 60), which
    // lies 30 and 40 from the centre and so gives radius 50. The arc's chord lies at y = 30 and
    // its top at y = 50, so the bulge is 20; with ends, the third click at y = -50 gives -80 and
    // the long way round. The last polyline click, (15, 25), is near enough to the first vertex to
    // close on it.
    const Case cases[] = {{ModePoint, {{110, 180}}, "point 1: (10, 20)", "6 (10, 20)", "10.000, 20.000||||"},
                          {ModeLine,
                           {{110, 180}, {130, 160}},
                           "line 1: (10, 20) (30, 40)",
                           "7 (30, 40)",
                           "10.000, 20.000||30.000, 40.000||"},
                          {ModeCircle,
                           {{110, 180}, {140, 140}},
                           "circle 1: (10, 20) r 50",
                           "10 (40, 60)",
                           "10.000, 20.000||40.000, 60.000||50"},
                          {ModeArc,
                           {{140, 170}, {100, 150}, {60, 170}},
                           "arc 1: (0, 0) r 50 from 36.87 by 106.26",
                           "8 (-40, 30)",
                           "40.000, 30.000|0.00000, 50.000|-40.000, 30.000|20.000|50.000"},
                          {ModeArcByEnds,
                           {{140, 170}, {60, 170}, {100, 250}},
                           "arc 1: (0, 0) r 50 from 36.87 by -253.74",
                           "9 (0, -50)",
                           "40.000, 30.000|0.00000, -50.000|-40.000, 30.000|-80.000|50.000"},
                          {ModePolyline,
                           {{110, 180}, {150, 180}, {150, 150}, {115, 175}},
                           "polyline 1: (10, 20) (50, 20) (50, 50) (10, 20)",
                           "11 (10, 20)",
                           "10.000, 20.000|50.000, 50.000|10.000, 20.000||"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.mode);
        m_DrawCtrl.RemoveDrawData(false, true, false);
        // Kinds that use fewer boxes would otherwise show the texts of the case before. The start
        // box needs no clearing because every case writes it.
        for (CEdit* edit : {&m_second, &m_end, &m_bulge, &m_radius})
            edit->SetWindowTextW({});
        Set_Mode(each.mode);
        for (const CPoint click : each.clicks)
            Click({click});

        // Each click ends in a notice 13, and the finished unit is reported just before the 13 of
        // the last click. Two clicks for a line therefore give 13, "7 (30, 40)", 13.
        std::vector<std::string> notices(each.clicks.size() + 1, "13");
        notices[each.clicks.size() - 1] = each.notice;
        EXPECT_THAT(Units(m_DrawCtrl), ElementsAre(each.unit));
        EXPECT_EQ(Notices(), notices);
        EXPECT_EQ(Edits(), each.edits);
        EXPECT_EQ(m_nPhase, 0);
        // The check box tells the two arcs through the same ends apart: it is set for the sweep of
        // 106.26 degrees and cleared for the one of -253.74.
        if (each.mode == ModeArc || each.mode == ModeArcByEnds) {
            EXPECT_EQ(m_minor.GetCheck(), each.mode == ModeArc ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

TEST_F(Editing, ThePreviewFollowsTheMouseAndTheFinishedUnitTakesItsPlace)
{
    // With no connector to notify, the drawing must still work.
    Set_WndConnector(nullptr);
    Set_Mode(ModeLine);
    Click({{110, 180}});
    MoveTo({110, 100});
    MoveTo({200, 180});
    // The first preview ran up the column x = 110 and must be gone once the mouse has moved on;
    // only the level line to (200, 180) remains, in the black of a preview.
    EXPECT_EQ(Pixel(110, 150), kWhite);
    EXPECT_EQ(Pixel(150, 180), kBlack);

    Click({{200, 180}});
    // The finished unit replaces the black preview with its own colour, a COLORREF with red 200. A
    // drawn unit is not selectable, unlike those that AddLine adds with kEditable.
    EXPECT_EQ(Pixel(150, 180), COLORREF{0x0000C8});
    EXPECT_FALSE(m_DrawCtrl.Get_DrawClass(1)->m_bSelectable);
}

// The notice still comes when nothing is added, so a host cannot take it as proof of a new unit.
TEST_F(Editing, FiguresWithoutExtentAddNothingButAreReported)
{
    for (const ViewMode mode : {ModeLine, ModeCircle}) {
        Set_Mode(mode);
        Click({{110, 180}, {110, 180}});
    }
    EXPECT_THAT(Notices(), ElementsAre("13", "7 (10, 20)", "13", "13", "10 (10, 20)", "13"));

    Set_Mode(ModeArc);
    // The first two points and the pointer at (30, 0) lie on one line, through which no circle
    // passes. The preview then falls back to a straight line from the first point to the pointer,
    // with all three points marked.
    Click({{100, 200}, {110, 200}});
    MoveTo({130, 200});
    EXPECT_THAT(Preview<UnitKind::Line>(), ElementsAre("line 0: (0, 0) (30, 0)"));
    EXPECT_THAT(Preview<UnitKind::Point>(), ElementsAre("point 0: (0, 0); (10, 0); (30, 0)"));
    Click({{130, 200}});
    EXPECT_THAT(Units(m_DrawCtrl), IsEmpty());
}

// Ending a polyline keeps only the clicked vertices: the pointer at (300, 100) does not become
// one, and the double click adds no second (50, 50). A polyline with a single vertex is dropped,
// yet its end is still reported, which is the last 11.
TEST_F(Editing, ADoubleClickOrEscapeLeavesAPolylineOpen)
{
    Set_Mode(ModePolyline);
    Click({{100, 200}, {102, 200}, {150, 150}}); // the second is too early to close it
    On_LButtonDblClk(0, {150, 150});
    Click({{110, 200}, {120, 200}});
    MoveTo({300, 100});
    Type(VK_ESCAPE);
    Click({{130, 200}});
    MoveTo({300, 100});
    Type(VK_ESCAPE);

    EXPECT_THAT(Units(m_DrawCtrl), ElementsAre("polyline 1: (0, 0) (2, 0) (50, 50)", "polyline 1: (10, 0) (20, 0)"));
    EXPECT_THAT(Notices(), ElementsAre("13", "13", "13", "11", "13", "13", "11", "13", "11"));
}

TEST_F(Editing, ACoordinateHasExactlyOneComma)
{
    T_ZYR_POINT point;
    EXPECT_TRUE(Get_CoordFromString(L"12.5, -3", point.x, point.y));
    for (const LPCWSTR text : {L"", L"12", L",3", L"12,", L"1,2,3"})
        EXPECT_FALSE(Get_CoordFromString(text, point.x, point.y)) << text;
    // The failed calls have left both numbers as the first call set them.
    EXPECT_EQ(point, (T_ZYR_POINT{12.5, -3}));
    // Only the comma and a text on both sides of it are demanded; a text that is no number is read
    // as 0.
    EXPECT_TRUE(Get_CoordFromString(L"a,b", point.x, point.y));
    EXPECT_EQ(point, T_ZYR_POINT{});
}

TEST_F(Editing, TypedPointsLinesAndCircles)
{
    Fill(L"1.5, 2", L"", L"4.5, 6");
    // The radius differs on purpose from the distance between the typed points, which is 5 (3
    // across, 4 up), so the previews show which of the two was used: the second argument 0 takes
    // the distance, 1 takes the box.
    m_radius.SetWindowTextW(L"7");
    Set_Mode(ModePoint);
    Set_CurrUnit_Point();
    Set_CurrUnit_Line(1);
    EXPECT_THAT(Preview<UnitKind::Point>(), ElementsAre("point 0: (1.5, 2)"));
    EXPECT_EQ(m_nPhase, 0) << "a line is not typed in point mode";

    Set_Mode(ModeCircle);
    Set_CurrUnit_Circle(0, 0);
    EXPECT_THAT(Preview<UnitKind::Circle>(), ElementsAre("circle 0: (1.5, 2) r 5"));
    Set_CurrUnit_Circle(0, 1);
    EXPECT_THAT(Preview<UnitKind::Circle>(), ElementsAre("circle 0: (1.5, 2) r 7"));

    Set_Mode(ModeLine);
    // Two calls in a row leave one line, not two. The typed line stays unfinished at phase 1, so
    // the click below supplies only its end and keeps the typed start.
    Set_CurrUnit_Line(5);
    Set_CurrUnit_Line(-1);
    EXPECT_THAT(Preview<UnitKind::Line>(), ElementsAre("line 0: (1.5, 2) (4.5, 6)"));
    EXPECT_EQ(m_nPhase, 1);
    Click({{130, 160}});
    EXPECT_THAT(Units(m_DrawCtrl), ElementsAre("line 1: (1.5, 2) (30, 40)"));
}

TEST_F(Editing, TypedArcs)
{
    const std::string minor = "arc 0: (0, 0) r 50 from 36.87 by 106.26";
    // The three ways describe one arc. Half the chord is 40 and the bulge 20, so the radius is
    // (1600 + 400) / 40 = 50, and the centre lies 30 below the chord, at (0, 0).
    Fill(L"40, 30", L"0, 50", L"-40, 30");
    m_bulge.SetWindowTextW(L"20");
    m_radius.SetWindowTextW(L"50");
    m_minor.SetCheck(BST_CHECKED);
    Set_Mode(ModeArcByEnds);
    for (const TypedArc kind : {ArcByPoint, ArcByBulge, ArcByRadius}) {
        // Without this, an arc left by the previous way could pass for the result of the next.
        Clear_CurrUnit();
        Set_CurrUnit_Arc(9, kind);
        EXPECT_THAT(Preview<UnitKind::Arc>(), ElementsAre(minor)) << kind;
    }
    // Two circles of radius 50 pass through both ends. Unchecked, the radius selects the one
    // centred 30 above the chord, at (0, 60), and the long arc over its top.
    m_minor.SetCheck(BST_UNCHECKED);
    Set_CurrUnit_Arc(-1, ArcByRadius);
    EXPECT_THAT(Preview<UnitKind::Arc>(), ElementsAre("arc 0: (0, 60) r 50 from 323.13 by 253.74"));

    // The click replaces the typed shape but keeps the typed ends: the arc now has to pass through
    // (0, -50).
    Click({{100, 250}});
    EXPECT_THAT(Units(m_DrawCtrl), ElementsAre("arc 1: (0, 0) r 50 from 36.87 by -253.74"));
}

TEST_F(Editing, TypedPolylineVertices)
{
    Set_Mode(ModePolyline);
    Fill(L"1, 2", L"0, 0", L"5, 6");
    // The start and end boxes make the first vertex and the open end; the second box, "0, 0", is
    // not used here.
    Set_CurrUnit_Polyline(FirstVertex);
    EXPECT_THAT(Preview<UnitKind::Polyline>(), ElementsAre("polyline 0: (1, 2) (5, 6)"));
    // LastVertex rewrites the vertex fixed last: here that is still the first one, (1, 2). After
    // the click has fixed (50, 50), the next call turns that one into (7, 8).
    Set_CurrUnit_Polyline({}, {20000.25, 4}, {5, 6}, LastVertex);
    Click({{150, 150}});
    Set_CurrUnit_Polyline({}, {7, 8}, {20000, 4}, LastVertex);
    EXPECT_THAT(Preview<UnitKind::Polyline>(), ElementsAre("polyline 0: (20000.25, 4) (7, 8) (20000, 4)"));

    // The end is typed 0.25 beside the first vertex and is put exactly on it. Once the two
    // coincide, the next call moves both together to x = 20000.5, so the polyline stays closed.
    Set_CurrUnit_Polyline({}, {}, {20000, 4}, -1);
    EXPECT_THAT(Preview<UnitKind::Polyline>(), ElementsAre("polyline 0: (20000.25, 4) (7, 8) (20000.25, 4)"));
    Set_CurrUnit_Polyline({}, {}, {20000.5, 4}, CurrentVertex);
    EXPECT_THAT(Preview<UnitKind::Polyline>(), ElementsAre("polyline 0: (20000.5, 4) (7, 8) (20000.5, 4)"));
}

TEST_F(Editing, AConnectorMayChangeTheModeButNotTypeDuringANotice)
{
    CStatic modeText;
    Set_WndModeText(&modeText);
    // The unit is already in the model when the host hears of it. The new mode takes effect at
    // once, whereas the typed line is refused, which leaves the phase at 0 below. The mode text
    // proves that this branch ran.
    m_onNotice = [this](UINT kind) {
        if (kind == NoticePoint) {
            EXPECT_EQ(Units(m_DrawCtrl).size(), 1U);
            Set_Mode(ModeLine);
            Set_CurrUnit_Line({0, 0}, {5, 5}, 1);
        }
    };
    Set_Mode(ModePoint);
    Click({{110, 180}});
    EXPECT_EQ(Text(modeText), "LINE ");
    EXPECT_EQ(m_nPhase, 0);

    // Mode numbers beyond the named ones, above or below, give an empty text.
    for (const auto& [mode, text] : {std::pair{18, "DIM.LEADERLINE "}, {19, ""}, {-1, ""}}) {
        Set_Mode(mode);
        EXPECT_EQ(Text(modeText), text);
    }
}

TEST_F(Editing, APolylineClosesOnItsFirstVertexAfterAZoom)
{
    Set_Mode(ModePolyline);
    Click({{141, 200}, {180, 200}, {180, 160}});
    // The first vertex was clicked at x = 141 and now appears at 120.5, since its distance of 41
    // from the fixed pixel (100, 200) is halved. A comparison with the old pixel would miss by 20.
    // The click itself means x = 42, but the closing vertex is exactly (41, 0).
    Zoom_Ratio({100, 200}, 0.5);
    Click({{121, 200}});
    EXPECT_THAT(Units(m_DrawCtrl), ElementsAre("polyline 1: (41, 0) (80, 0) (80, 40) (41, 0)"));
}

TEST_F(Editing, AModeWithoutBehaviourPassesEveryEventOn)
{
    Set_Mode(ModeArrowLine);
    Press({});
    On_LButtonUp(0, {});
    On_LButtonDblClk(0, {});
    On_MButtonDown(0, {});
    On_MButtonUp(0, {});
    On_MButtonDblClk(0, {});
    On_RButtonDown(0, {});
    On_RButtonUp(0, {});
    On_RButtonDblClk(0, {});
    for (const UINT key : {UINT{'A'}, VK_RSHIFT, VK_CONTROL, VK_ESCAPE, VK_DELETE})
        Type(key);
    // The move and the nine button events each give a notice, 21 and then 12 to 20 in order. The
    // ten key events give only three.
    EXPECT_THAT(Notices(), ElementsAre("21", "12", "13", "14", "15", "16", "17", "18", "19", "20", "22", "23", "22"));
}

} // namespace
} // namespace zyr::test
