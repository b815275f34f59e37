// The drawing model: its store, fitting, the drawing pass, moving and turning, and its text services.

#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

#include "graphics/recording.h"
#include "window/wnd.h"
#include "zyrdrawbase/model/entities.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using zyr::UnitKind;
namespace page = zyr::page;

// COLORREF holds its bytes as 0x00BBGGRR, so red sits in the lowest byte and blue in the highest.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kBlue = 0xFF0000;

// Opens protected state of the model to the tests, so that they can set the key counter and read
// units in their own types.
class Model : public CZyrDrawBase_DrawCtrl {
public:
    using CZyrDrawBase_DrawCtrl::m_lastKey;

    template <UnitKind Kind>
    const auto& Unit(UINT key) const
    {
        // The key must belong to a stored unit, because the result of the lookup is dereferenced
        // unchecked. A unit of another kind makes the cast throw std::bad_cast, which fails the
        // test. The reference is good only while the unit stays in the model.
        return dynamic_cast<const zyr::EntityClass<Kind>&>(*Get_DrawClass(key));
    }

    // Converts with the paper format in force at the time of the call, so call it after the
    // fitting under test.
    CPoint OnPaper(const T_ZYR_POINT& point) const { return m_painter.ToPaper(m_paperFormat, point); }
};

// Real y grows upwards and paper y downwards: with the default paper format the default line ends
// at (100, -50) on paper.
T_ZYR_LINE_R_GROUP RealLine(const T_ZYR_POINT& from = {0, 0}, const T_ZYR_POINT& to = {100, 50})
{
    return {{from, to}};
}

T_ZYR_LINE_GROUP PaperLine(int x1, int y1, int x2, int y2)
{
    return {{x1, y1, x2, y2}};
}

T_ZYR_CHART_R_GROUP RealChart()
{
    return {{.plotArea = {{0, 0}, {400, 200}}, .series = {{.points = {{0, 0}, {10, 10}}}}}};
}

class DrawCtrl : public testing::Test {
protected:
    DrawCtrl() { model.SetCDC(&dc); }

    /// Draws afresh and gives the primitives of one kind.
    template <class Primitive>
    std::vector<Primitive> Drawn(const CRect& clip = {})
    {
        // The recorder gathers primitives over successive passes, so without this a second call
        // would count the first pass again. The recording stays in dc afterwards, and a test can
        // read other kinds of primitive from the same pass.
        dc.Clear();
        model.Draw(clip);
        return dc.All<Primitive>();
    }

    // Must stand before the model, which keeps its address: members are destroyed in reverse
    // order, so the recorder outlives the model.
    zyr::RecordingDC dc;
    Model model;
};

TEST_F(DrawCtrl, GivesEachKeyOnce)
{
    EXPECT_EQ(model.AddDrawUnit(0, RealLine()), 1U);
    EXPECT_EQ(model.AddDrawUnit(0, T_ZYR_TEXT_R_GROUP{{L"A"}}), 2U);
    EXPECT_EQ(model.AddDrawUnit(0, RealLine()), 3U);
    EXPECT_EQ(model.Get_DrawClass(2)->GetClassType(), UnitKind::Text);

    model.AddSelectedKey(2);
    model.AddHideKey(2);
    // The list is unsorted, names 3 twice and holds the unknown key 9; neither the repeat nor the
    // stranger may disturb the rest.
    model.DelDrawUnit(CArray<UINT>{3, 2, 3, 9});
    EXPECT_FALSE(model.IsSelected(2) || model.IsHideKey(2));
    EXPECT_EQ(model.Get_DrawClass(2), nullptr);
    EXPECT_NE(model.Get_DrawClass(1), nullptr);
    // Units 2 and 3 are gone, yet the next key is 4: deleting does not set the counter back, so a
    // stale key cannot reach a newer unit.
    EXPECT_EQ(model.AddDrawUnit(0, RealLine()), 4U);
}

TEST_F(DrawCtrl, FailsForGoodAtTheKeyLimit)
{
    CWnd status;
    model.m_statusWindow = &status;
    // Two below the largest signed 32-bit value, which leaves room for exactly one more unit.
    model.m_lastKey = 2'147'483'645;
    EXPECT_EQ(model.AddDrawUnit(0, RealLine()), 2'147'483'646U);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(model.AddDrawUnit(0, RealLine()), 0U);
    // The first refused unit moves the counter on to 2,147,483,647 and the later ones leave it
    // there. It therefore names a key without a unit, as the next check shows, and cannot wrap
    // round to keys in use.
    EXPECT_EQ(model.Get_FinalEntityNum(), 2'147'483'647U);
    EXPECT_EQ(model.Get_DrawClass(2'147'483'647), nullptr);
    EXPECT_EQ(status.GetWindowTextW(), L"The allowed maximum number of additional Unit already reached!");
}

TEST_F(DrawCtrl, RemovesOnlyWhatIsAskedFor)
{
    model.m_drawFormats[1] = {};
    model.m_selectionTextFormat.height = 30;
    model.m_paperFormat.originX = 7;
    model.AddDrawUnit(1, RealLine());
    // The flags choose, in order, the formats, the units and the paper format. Removing the units
    // also restarts the counter, so the next unit gets key 1 again.
    model.RemoveDrawData(false, true, false);
    EXPECT_TRUE(model.m_drawFormats.Find(1));
    EXPECT_EQ(model.m_paperFormat.originX, 7);
    EXPECT_EQ(model.AddDrawUnit(1, RealLine()), 1U);

    // The unit stays this time, so the counter goes on to 2. The selection formats return to their
    // defaults with the tables, which is why the height falls from 30 to 10.
    model.RemoveDrawData(true, false, true);
    EXPECT_TRUE(model.m_drawFormats.IsEmpty());
    EXPECT_EQ(model.m_selectionTextFormat.height, 10);
    EXPECT_EQ(model.m_paperFormat.originX, 0);
    EXPECT_EQ(model.AddDrawUnit(1, RealLine()), 2U);
}

TEST_F(DrawCtrl, MovesANewUnitInItsOwnUnitsBeforeConverting)
{
    model.m_paperFormat = {0, 100, 2, 2};
    // The shift (3, -2) is in paper units because the group is a paper group; it is applied before
    // the real copy is worked out.
    const UINT paperKey = model.AddDrawUnit(4, PaperLine(0, 0, 10, 20), true, 77, 1, true, 3, -2, true, 0);
    const auto& paper = model.Unit<UnitKind::Line>(paperKey);
    EXPECT_EQ(paper.m_rcBoundary, CRect(3, -2, 13, 18));
    // The end (10, 20) moves to (13, 18) and is then converted: x = (13 - 0) * 2 = 26 and y = (100
    // - 18) * 2 = 164.
    EXPECT_EQ(paper.m_real.items[0].p2, T_ZYR_POINT(26, 164));
    EXPECT_EQ(std::tuple(paper.m_nFormatKey, paper.m_nLinkKey, paper.m_nSnapMode, paper.m_nUserValue),
              std::tuple(4, 77, 1, 0));
    EXPECT_TRUE(paper.m_bSelectable && paper.m_bUserFlag);

    // Here the shift is in real units: the line runs from (10, 20) to (110, 70). Divided by the
    // scale 2, and with y taken from 100, that gives x from 5 to 55 and y from 65 to 90.
    const UINT converted = model.AddDrawUnit(0, RealLine(), {.convertNow = true, .moveX = 10, .moveY = 20});
    EXPECT_EQ(model.Get_DrawClass(converted)->m_rcBoundary, CRect(5, 65, 55, 90));
    // Without convertNow only the real copy exists, so there is no paper boundary yet.
    const auto& waiting = model.Unit<UnitKind::Line>(model.AddDrawUnit(0, RealLine(), {.moveX = 10}));
    EXPECT_TRUE(waiting.m_paper.items.IsEmpty());
    EXPECT_EQ(waiting.m_rcBoundary, CRect());
}

TEST_F(DrawCtrl, ModifiesOneCopyAndConvertsOnRequest)
{
    // The reference is taken once and used throughout, so modifying has to change the stored unit
    // in place and not replace it.
    const auto& line = model.Unit<UnitKind::Line>(model.AddDrawUnit(0, RealLine(), {.convertNow = true}));
    // The group must be of the unit's own kind: an arrow line is refused for a line, as is a key
    // that is not stored.
    EXPECT_FALSE(model.ModifyDrawUnit(1, T_ZYR_ARROWLINE_R_GROUP(), true));
    EXPECT_FALSE(model.ModifyDrawUnit(2, RealLine(), true));

    EXPECT_TRUE(model.ModifyDrawUnit(1, RealLine({0, 0}, {8, 4}), false));
    // The boundary comes from the paper copy, so it still shows the old line until a conversion is
    // asked for.
    EXPECT_EQ(line.m_rcBoundary, CRect(0, -50, 100, 0));
    model.ModifyDrawUnit(1, RealLine({0, 0}, {8, 4}), true);
    EXPECT_EQ(line.m_rcBoundary, CRect(0, -4, 8, 0));

    model.ModifyDrawUnit(1, PaperLine(1, 2, 3, 9), false);
    // A new paper copy updates the boundary at once, even without conversion; the real copy then
    // lags behind and still ends at (8, 4).
    EXPECT_EQ(line.m_rcBoundary, CRect(1, 2, 3, 9));
    EXPECT_EQ(line.m_real.items[0].p2, T_ZYR_POINT(8, 4));
    model.ModifyDrawUnit(1, PaperLine(1, 2, 3, 9), true);
    EXPECT_EQ(line.m_real.items[0].p2, T_ZYR_POINT(3, -9));

    EXPECT_TRUE(model.ModifyDrawFormat(1, 5) && model.ModifyLinkKey(1, 6));
    EXPECT_EQ(std::pair(line.m_nFormatKey, line.m_nLinkKey), std::pair(5, 6));
    EXPECT_FALSE(model.ModifyDrawFormat(2, 5) || model.ModifyLinkKey(2, 6));
}

TEST_F(DrawCtrl, CopiesDeeplyAndKeepsItsOwnSettings)
{
    Model source;
    source.SetCDC(&dc);
    source.SetFontName(L"Calibri");
    source.m_mirrorMode = zyr::MirrorLeftRight;
    source.m_drawFormats[1] = {.lineColor = kRed};
    for (int i = 0; i < 3; ++i)
        source.AddDrawUnit(1, PaperLine(i, 0, 10, 20));
    // Key 3 is used up before the copy, so the copied counter must go on with 4 although two units
    // remain.
    source.DelDrawUnit(3);
    source.AddSelectedKey(1);
    source.AddHideKey(2);

    model.m_drawFormats[2] = {};
    model.AddDrawUnit(2, RealChart());
    model.Copy(&source);
    // Copying from itself or from null must leave the content as it is; clearing the target first
    // would lose it here.
    model.Copy(&model);
    model.Copy(nullptr);
    // Emptying the source shows that the copy shares no units or formats with it.
    source.RemoveDrawData();

    const auto lines = Drawn<page::Polyline>();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[1].points[0].x, 1);
    EXPECT_EQ(lines[1].stroke.color, kRed);
    EXPECT_FALSE(model.m_drawFormats.Find(2));
    EXPECT_TRUE(model.IsSelected(1) && model.IsHideKey(2));
    EXPECT_EQ(model.AddDrawUnit(1, RealLine()), 4U);
    // The font name and the mirror mode belong to the target and are not taken over, unlike
    // formats, units, selection and hidden keys.
    EXPECT_TRUE(model.GetFontName().IsEmpty());
    EXPECT_EQ(model.m_mirrorMode, zyr::MirrorNone);
}

TEST_F(DrawCtrl, FitsAnExtentIntoTheMargins)
{
    // The larger of the two ratios of extent to room sets both scales, and the drawing is centred
    // in the room. In the first row 100 / 800 = 0.125 beats 50 / 640; the drawing is then 400
    // high, centred on 400, so its lower edge and the real origin lie at y = 600. The single point
    // lands at 220 + 30 = 250 and 1100 - 900 = 200, the middle of its rectangle.
    const struct {
        const char* what;
        CRect rect;
        zyr::Margins margins;
        double maxX, minX, maxY, minY;
        T_ZYR_PAPER_FORMAT paper;
    } cases[] = {
        {"width decides", {0, 0, 1000, 800}, zyr::Margins::All(0.1), 100, 0, 50, 0, {100, 600, 0.125, 0.125}},
        {"uneven", {10, 20, 410, 220}, {.top = 0.5, .right = 0.25}, 10, 0, 10, 0, {110, 220, 0.1, 0.1}},
        {"no width", {0, 0, 200, 100}, {}, 0, 0, 10, 0, {100, 100, 0.1, 0.1}},
        {"no height", {0, 0, 200, 100}, {}, 10, 0, 0, 0, {0, 50, 0.05, 0.05}},
        {"empty", {50, 50, 450, 350}, {}, 0, 0, 0, 0, {200, 150}},
        {"one point", {50, 50, 450, 350}, {}, 30, 30, 900, 900, {220, 1100}},
        {"no room", {0, 0, 400, 300}, {.left = 0.5, .right = 0.5}, 10, 0, 10, 0, {}},
        {"not a number", {0, 0, 400, 300}, {}, std::nan(""), 0, 10, 0, {}},
    };
    // One model serves all rows, so the last two also prove that an impossible fit goes back to
    // the default format and does not keep that of the row before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model.Set_PaperFormat(c.rect, c.margins, c.maxX, c.minX, c.maxY, c.minY);
        const T_ZYR_PAPER_FORMAT& paper = model.m_paperFormat;
        EXPECT_EQ(CPoint(paper.originX, paper.originY), CPoint(c.paper.originX, c.paper.originY));
        EXPECT_DOUBLE_EQ(paper.scaleX, c.paper.scaleX);
        EXPECT_DOUBLE_EQ(paper.scaleY, c.paper.scaleY);
    }
}

TEST_F(DrawCtrl, FitsAllUnitsAndMirrors)
{
    model.AddDrawUnit(0, RealLine({60, 20}, {100, 50}));
    double extent[4];
    // The order here is min x, max x, min y, max y, whereas Set_PaperFormat takes each maximum
    // before its minimum.
    model.GetMinMax(extent[0], extent[1], extent[2], extent[3]);
    EXPECT_EQ(std::to_array(extent), (std::array{60.0, 100.0, 20.0, 50.0}));

    model.AddDrawUnit(0, T_ZYR_LINE_R_GROUP()); // brings in the origin
    model.m_mirrorMode = zyr::MirrorLeftRight;
    // With the origin the extent is 100 by 50, which gives origin (100, 600) and scale 0.125 as in
    // the fitting table. The point (60, 20) falls on (580, 440), and mirroring turns x into 1000 -
    // 580 = 420.
    model.Auto_PaperFormat({0, 0, 1000, 800}, 0.1, 0.1, 0.1, 0.1);
    model.ConvertDrawData(true);
    EXPECT_EQ(model.Unit<UnitKind::Line>(1).m_paper.items[0], (T_ZYR_LINE{420, 440, 100, 200}));
}

// The short side is 1000 in each row, so the expected start divided by 1000 is the margin that
// results: 0.1 becomes 0.45 in the second row and 0.15 on square paper.
TEST_F(DrawCtrl, WidensChosenMarginsByTheShapeOfThePaper)
{
    // A line along the short side of the paper starts exactly at the top or left margin.
    const struct {
        CSize paper;
        double margin, width, height;
        bool minExtra;
        int start;
    } cases[] = {
        {{3000, 1000}, 0, 2, 1, true, 110},    {{3000, 1000}, 0.1, 1, 2, false, 450},
        {{1200, 1000}, 0.1, 2, 1, false, 180}, {{1000, 2000}, 0.1, 1, 2, false, 300},
        {{1000, 1000}, 0.1, 1, 2, false, 150},
    };
    for (const auto& c : cases) {
        const bool isWide = c.paper.cx > c.paper.cy;
        model.RemoveDrawData();
        // The line begins at its top or left end, since a negative real y lies lower on the paper.
        // Having no extent across, it is scaled by the short side alone.
        model.AddDrawUnit(0, RealLine({0, 0}, isWide ? T_ZYR_POINT(0, -10) : T_ZYR_POINT(10, 0)));
        model.AdjustMarginToFitImage({{}, c.paper}, c.margin, c.width, c.height, true, false, true, false, c.minExtra);
        const CPoint start = model.OnPaper({0, 0});
        // One unit of tolerance allows for rounding to whole paper units; the pointer difference
        // prints the row's index on failure.
        EXPECT_NEAR(isWide ? start.y : start.x, c.start, 1) << &c - cases;
    }
}

TEST_F(DrawCtrl, SkipsClippedAndHiddenUnits)
{
    model.AddDrawUnit(0, PaperLine(10, 10, 20, 20));
    model.AddDrawUnit(0, PaperLine(500, 500, 600, 600));
    EXPECT_EQ(Drawn<page::Polyline>({0, 0, 100, 100}).size(), 1U);

    model.AddHideKey(1);
    // An empty clip rectangle means no clipping, and a hidden key alone changes nothing: the unit
    // drops out only once the hide mode says so.
    EXPECT_EQ(Drawn<page::Polyline>().size(), 2U);
    model.m_hideMode = zyr::HiddenUnitsLeftOut;
    EXPECT_EQ(Drawn<page::Polyline>().at(0).points[0].x, 500);
}

TEST_F(DrawCtrl, ShowsTheSelectionByMode)
{
    model.m_drawFormats[1] = {.lineColor = kBlue, .lineWidth = 2};
    model.m_selectionDrawFormat = {.lineColor = kRed, .lineWidth = 5};
    model.m_selectionTextFormat = {.color = kGreen, .escapement = 900};
    model.AddSelectedKey(model.AddDrawUnit(1, PaperLine(30, 10, 10, 20)));
    model.AddSelectedKey(model.AddDrawUnit(1, T_ZYR_TEXT_GROUP{{L"A"}}));
    model.AddDrawUnit(1, PaperLine(0, 0, 5, 9));

    // The index is the selection mode. Modes 0 and 1 keep the unit's own look, mode 2 takes the
    // selection formats whole, including the text angle (900 tenths of a degree are 90), and mode
    // 3 takes colours but leaves the width at 2.
    const struct {
        page::Stroke line;
        COLORREF textColor;
        double textAngle;
    } looks[] = {{{kBlue, 2}, 0, 0},     {{kBlue, 2}, 0, 0},     {{kRed, 5}, kGreen, 90},
                 {{kRed, 2}, kGreen, 0}, {{kRed, 5}, kGreen, 0}, {{kRed, 5}, kGreen, 0}};
    for (int mode = 0; mode < std::ssize(looks); ++mode) {
        SCOPED_TRACE(mode);
        model.m_selectionMode = mode;
        const auto lines = Drawn<page::Polyline>();
        EXPECT_EQ(lines.at(0).stroke.color, looks[mode].line.color);
        EXPECT_EQ(lines.at(0).stroke.width, looks[mode].line.width);
        EXPECT_EQ(lines.at(1).stroke.color, kBlue);
        EXPECT_EQ(dc.All<page::Text>().at(0).color, looks[mode].textColor);
        EXPECT_EQ(dc.All<page::Text>().at(0).angle, looks[mode].textAngle);
        // One box for each selected unit; the third unit is not selected and gets none.
        EXPECT_EQ(dc.All<page::Rectangle>().size(), mode == zyr::SelectionBox ? 2U : 0U);
    }
    model.m_selectionMode = zyr::SelectionBox;
    // The line runs from right to left, so its boundary is first put in order as (10, 10, 30, 20);
    // the box lies 2 outside it on each side.
    EXPECT_EQ(Drawn<page::Rectangle>().at(0).box, (page::Box{8, 8, 32, 22}));
}

TEST_F(DrawCtrl, GivesASelectedPointARim)
{
    model.m_drawFormats[1] = {.lineWidth = 6};
    model.m_selectionDrawFormat = {.lineColor = kRed, .fillColor = kGreen, .lineWidth = 2};
    model.m_selectionMode = zyr::SelectionColorsAndWidths;
    model.AddSelectedKey(model.AddDrawUnit(1, T_ZYR_POINT_GROUP{CPoint(50, 50)}));

    const auto dots = Drawn<page::Ellipse>();
    // The order matters: the rim is the larger dot drawn first, 6 + 2 * 2 = 10 wide, and the point
    // of width 6 then covers its middle.
    ASSERT_EQ(dots.size(), 2U);
    EXPECT_EQ(std::pair(dots[0].box.Width(), *dots[0].fill), std::pair(10.0, kRed));
    EXPECT_EQ(std::pair(dots[1].box.Width(), *dots[1].fill), std::pair(6.0, kGreen));
}

TEST_F(DrawCtrl, LeavesChartTextsToTheCallerWithoutUnicode)
{
    model.m_chartFormats[2].axisY.labelHeight = 14;
    model.m_selectionChartFormat.axisY = {.labelColor = kRed, .labelHeight = 30};
    model.m_selectionMode = zyr::SelectionColors;
    model.AddDrawUnit(1, RealChart(), {.convertNow = true});
    model.AddSelectedKey(model.AddDrawUnit(2, RealChart(), {.convertNow = true}));

    model.SetUnicodeType(false);
    model.Draw();
    // This is a second pass, yet the lists checked next hold two charts and not four: each pass
    // starts them afresh.
    EXPECT_TRUE(Drawn<page::Text>().empty());
    ASSERT_EQ(model.m_drawnChartFormats.GetSize(), 2);
    // The kept format is the one after the selection is applied: the mode takes over colours only,
    // so the label turns red but keeps its height of 14, not 30.
    EXPECT_EQ(model.m_drawnChartFormats[1].axisY.labelHeight, 14);
    EXPECT_EQ(model.m_drawnChartFormats[1].axisY.labelColor, kRed);
    EXPECT_EQ(model.m_drawnChartGroups[1].items[0].plot.lines[0], (T_ZYR_LINE{0, 0, 400, -200}));

    model.SetUnicodeType(true);
    EXPECT_FALSE(Drawn<page::Text>().empty());
    EXPECT_EQ(model.m_drawnChartGroups.GetSize(), 2);
}

TEST_F(DrawCtrl, DrawsAGroupAtOnceWithTheGivenFormat)
{
    // The text carries its own blue format with the flag set, yet the format handed to the call
    // wins. Nothing is stored, so the key counter stays at 0.
    model.DrawUnit({.color = kRed}, T_ZYR_TEXT_GROUP{{L"A", {}, true, {.color = kBlue}}});
    model.DrawUnit({}, T_ZYR_ELLIPSE_GROUP{{0, 0, 40, 20}});
    EXPECT_EQ(dc.All<page::Text>().at(0).color, kRed);
    EXPECT_EQ(dc.All<page::Ellipse>().size(), 1U);
    EXPECT_EQ(model.Get_FinalEntityNum(), 0U);
}

TEST_F(DrawCtrl, KindsThatShareARecordDrawAtOnceAsTheirOwnKind)
{
    // An arrow's two heads and a filled area are polygons.
    const auto polygonsOf = [this](const auto& group) {
        // Drawing at once adds to the recording, so each count has to start from an empty one.
        dc.Clear();
        // Filling is on for every kind, so a polyline that gives no polygon shows that the group's
        // type, not the format or the record, decides what is drawn.
        model.DrawUnit({.isFill = true}, group);
        return dc.All<page::Polygon>().size();
    };
    const T_ZYR_POLYLINE bend{.points = {{0, 0}, {100, 0}, {100, 100}}};
    EXPECT_EQ(polygonsOf(T_ZYR_LINE_GROUP{{0, 0, 100, 50}}), 0U);
    EXPECT_EQ(polygonsOf(T_ZYR_ARROWLINE_GROUP{{0, 0, 100, 50}}), 2U);
    EXPECT_EQ(polygonsOf(T_ZYR_POLYLINE_GROUP{bend}), 0U);
    EXPECT_EQ(polygonsOf(T_ZYR_POLYGON_GROUP{bend}), 1U);
    EXPECT_EQ(polygonsOf(T_ZYR_ARROWPOLYLINE_GROUP{bend}), 2U);
}

TEST_F(DrawCtrl, MovesBothCopies)
{
    model.m_paperFormat = {0, 0, 0.5, 0.5};
    const auto& line = model.Unit<UnitKind::Line>(model.AddDrawUnit(0, RealLine(), {.convertNow = true}));
    // Key 1 is listed twice and moves twice, by (6, 8) on paper; the unknown key 9 is passed over.
    // At scale 0.5 the real copy moves by (3, -4), with y reversed.
    model.MoveDrawUnit(CArray<UINT>{1, 9, 1}, 3, 4);
    EXPECT_EQ(line.m_real.items[0].p1, T_ZYR_POINT(3, -4));
    EXPECT_EQ(line.m_rcBoundary, CRect(6, -92, 206, 8));

    // The shift is now real: (-3, 4) is (-6, -8) on paper, which takes both copies back to where
    // they began.
    model.MoveDrawUnitR(CArray<UINT>{1}, -3, 4);
    EXPECT_EQ(line.m_paper.items[0], (T_ZYR_LINE{0, 0, 200, -100}));
}

TEST_F(DrawCtrl, TurnsAboutAPivotOnTheXAxisAndThenShifts)
{
    double x = 1;
    double y = 0;
    // The arguments are the angle in degrees, the pivot's x and the shift in y. From the pivot (2,
    // 0) the point lies at (-1, 0), turns to (0, -1), and so reaches (2, -1); adding 5 gives (2,
    // 4).
    Model::RotateData(90, 2, 5, x, y);
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_NEAR(y, 4, 1e-12);

    CPoint point(10, 0);
    // Whole coordinates are cut, not rounded: (8.66, 5 + 0.5) becomes (8, 5).
    Model::RotateData(30, 0, 0.5, point.x, point.y);
    EXPECT_EQ(point, CPoint(8, 5));
}

TEST_F(DrawCtrl, TurnsUnitsFromAKeyOn)
{
    const T_ZYR_POINT start(10, 0);
    model.AddDrawUnit(0, T_ZYR_CIRCLE_R_GROUP{{start, 2}});
    model.AddDrawUnit(0, T_ZYR_CIRCLE_R_GROUP{{start, 2}}, {.convertNow = true});
    model.AddDrawUnit(0, T_ZYR_ARC_R_GROUP{{start, 2, 0, 90}});
    model.AddDrawUnit(0, T_ZYR_ELLIPSE_R_GROUP{{start, {20, 5}}});
    model.AddDrawUnit(0, T_ZYR_RECT_R_GROUP{{start, {20, 5}}});

    // The key goes in as the first unit to turn and comes back as the last one, so it must be a
    // variable.
    UINT key = 2;
    model.RotateDrawData(60, 0, 0, key);
    EXPECT_EQ(key, 5U);
    EXPECT_EQ(model.Unit<UnitKind::Circle>(1).m_real.items[0].centre, start);
    EXPECT_NEAR(model.Unit<UnitKind::Circle>(2).m_real.items[0].centre.y, 8.660, 1e-3);
    // The paper copy is turned in its own coordinates and not converted from the real one: y is
    // 8.66 cut to 8, without a change of sign.
    EXPECT_EQ(model.Unit<UnitKind::Circle>(2).m_paper.items[0].y, 8);
    // Arcs and ellipses are left where they are, while a rectangle has its corners turned: 10 *
    // cos 60° = 5.
    EXPECT_EQ(model.Unit<UnitKind::Arc>(3).m_real.items[0].centre, start);
    EXPECT_EQ(model.Unit<UnitKind::Ellipse>(4).m_real.items[0].p1, start);
    EXPECT_NEAR(model.Unit<UnitKind::Rect>(5).m_real.items[0].p1.x, 5, 1e-12);
}

TEST(NumberText, ChoosesDecimalsByMagnitude)
{
    // Below 10 there are two decimals from 1 upwards and more for smaller values; from 10 there
    // are none, but thousands are grouped. The count is settled before rounding, so 9.999 gives
    // 10.00 and not 10, while grouping follows rounding, as 999.7 shows. A minus sign does not
    // count as a digit.
    const std::pair<double, const wchar_t*> cases[] = {
        {0, L"0.000"},        {5.678, L"5.68"},     {9.999, L"10.00"},         {0.0456, L"0.046"},
        {12.4, L"12"},        {999.7, L"1,000"},    {0.00012345, L"0.00012"},  {1.23e-7, L"0.00000012"},
        {-1234.2, L"-1,234"}, {123456, L"123,456"}, {1234567.2, L"1,234,567"}, {-999, L"-999"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Model::GetNumStr(value, true), text);
    EXPECT_EQ(Model::GetNumStr(-5e-8, false), L"-");
}

TEST_F(DrawCtrl, OverridesTheFontsOfTheTablesOnly)
{
    model.m_textFormats[1] = {};
    model.m_dimensionFormats[1] = {};
    model.m_chartFormats[1] = {};
    model.AddDrawUnit(1, T_ZYR_TEXT_GROUP{{L"table"}});
    // The third field marks the text as using its own format, which the font override does not
    // touch.
    model.AddDrawUnit(1, T_ZYR_TEXT_GROUP{{L"own", {}, true}});
    model.SetFontInfo(L"Calibri", 12, 9);

    const auto texts = Drawn<page::Text>();
    EXPECT_EQ(CString(texts.at(0).font.lfFaceName), L"Calibri");
    EXPECT_EQ(CString(texts.at(1).font.lfFaceName), L"Arial");
    EXPECT_EQ(model.m_dimensionFormats[1].fontName, L"Calibri");
    EXPECT_EQ(model.m_chartFormats[1].axisY.titleFont, L"Calibri");
    EXPECT_EQ(model.m_selectionTextFormat.fontName, L"Arial");
}

TEST_F(DrawCtrl, ScalesTheChosenSizesAndTruncates)
{
    model.m_textFormats[1] = {.height = 7};
    model.m_drawFormats[1] = {.lineWidth = 3, .hatchSize = 9};
    model.m_dimensionFormats = {{1, {}}, {2, {.byTextHeight = false}}};

    // A ratio of 0 is ignored; had it been applied, the height of 7 could not become 10 in the
    // next step.
    model.SetTextUnit_FormatSizeRatio(0, true, true, true, true);
    // The flags stand for drawing, text, dimension and chart formats. 7 * 1.5 = 10.5 is cut to 10,
    // and the selection's text format is scaled along with the table.
    model.SetTextUnit_FormatSizeRatio(1.5, false, true, false, false);
    EXPECT_EQ(model.m_textFormats[1].height, 10);
    EXPECT_EQ(model.m_selectionTextFormat.height, 15);
    EXPECT_EQ(model.m_drawFormats[1].lineWidth, 3);

    model.SetTextUnit_FormatSizeRatio(2, false, false, true, false);
    EXPECT_EQ(model.m_dimensionFormats[1].ratio1, 0.2);
    // Only a dimension that does not go by text height has its ratios scaled, and these are cut to
    // whole numbers too: 0.2 * 2 = 0.4 becomes 0.
    EXPECT_EQ(model.m_dimensionFormats[2].ratio1, 0);
    EXPECT_EQ(model.m_dimensionFormats[2].ratio3, 3);
    EXPECT_EQ(model.m_dimensionFormats[2].textHeight, 20);

    model.SetTextUnit_FormatSizeRatio(0.5, true, false, false, false);
    EXPECT_EQ(model.m_drawFormats[1].hatchSize, 4);
    EXPECT_EQ(model.m_dimensionFormats[1].lineWidth, 0);
    EXPECT_EQ(model.m_textFormats[1].height, 10);
}

TEST_F(DrawCtrl, LaysChartsOutAgainAfterScaling)
{
    model.m_chartFormats[1].axisX.labelHeight = 12;
    // The reference is to the list and not to a chart, because the unit is added unconverted and
    // the list is still empty; scaling the chart formats is what lays the chart out and fills it.
    const auto& charts = model.Unit<UnitKind::Chart>(model.AddDrawUnit(1, RealChart())).m_paper.items;
    model.SetTextUnit_FormatSizeRatio(2, true, false, false, true);
    EXPECT_EQ(charts[0].axisX.labels[0].position.y, 32);
    EXPECT_EQ(charts[0].series[0].format.markSize, 6);
    EXPECT_EQ(charts[0].info.axisY.tickRatio, -2);
}

TEST_F(DrawCtrl, ScalesTheOwnHeightsOfTexts)
{
    const auto& text =
        model.Unit<UnitKind::Text>(model.AddDrawUnit(0, T_ZYR_TEXT_R_GROUP{{L"A"}}, {.convertNow = true}));
    // This scales the heights held in the texts themselves, in both copies alike: 10 * 1.99 = 19.9
    // is cut to 19.
    model.SetTextUnit_CurrFormatSizeRatio(1.99);
    EXPECT_EQ(text.m_real.items[0].format.height, 19);
    EXPECT_EQ(text.m_paper.items[0].format.height, 19);
}

} // namespace
