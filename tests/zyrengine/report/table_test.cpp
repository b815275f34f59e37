// Tables on report pages.

#include "page_fixture.h"

namespace zyr::test {
namespace {

using testing::ElementsAre;

/// Its letters are 10 x 20.
ZYRDRAW_TABLE_CELL Cell(const CString& text)
{
    // The fraction of the height is dropped, so 20.9 gives letters 20 high and not 21.
    return {.textHeight = 20.9, .text = text};
}

/// A flowing table starts at (20, -20).
class ReportTable : public PageTest {
protected:
    void Draw(TextUnitKind kind = TextUnitKind::TableWithoutGap)
    {
        // The position of the engine is not reset here: a second Draw continues below the first
        // unless the test calls SetPosY. The recording is cleared, so Fills and Placed show the
        // latest table alone.
        ZYRDRAW_TEXT_PAGE chapter = ChapterOf({{.nKind = kind}});
        chapter.tables = {table};
        dc.Clear();
        engine.WriteText(chapter);
    }

    std::vector<page::Box> Fills() const
    {
        std::vector<page::Box> boxes;
        for (const page::Rectangle& rectangle : dc.All<page::Rectangle>())
            boxes.push_back(rectangle.box);
        return boxes;
    }

    // The second row has one cell for two columns, which is allowed and gives three cells in
    // total. The rows are 50 and 60 high, 110 together, a sum that the page break tests build on.
    ZYRDRAW_TABLE table{
        .columnWidths = {100, 200}, .rowHeights = {50, 60}, .rows = {{{Cell(L"a"), Cell(L"b")}}, {{Cell(L"c")}}}};
};

TEST_F(ReportTable, FlowsOrStandsAtItsOwnPlace)
{
    // The scale applies to the table's sizes and its left edge, 20 x 2 = 40, but not to the
    // current y, which stays at -20. The kind Table adds a gap of 0.675 letter heights below the
    // last row, with letters 72 high at this scale.
    engine.SetScale(2);
    Draw(TextUnitKind::Table);
    EXPECT_THAT(Fills(), ElementsAre(page::Box{40, -120, 240, -20}, page::Box{240, -120, 640, -20},
                                     page::Box{40, -240, 240, -120}));
    EXPECT_NEAR(engine.GetPosY(), -240 - 0.675 * 72, 1e-9);

    engine.SetPosY(-20);
    // A start of its own is scaled too, to (60, -1000), and the flow position is left untouched.
    table.start = {30, -500};
    Draw();
    EXPECT_EQ(Fills().at(0), (page::Box{60, -1100, 260, -1000}));
    EXPECT_EQ(engine.GetPosY(), -20);
}

TEST_F(ReportTable, BreaksThePageBeforeARowThatWouldCrossTheFooter)
{
    engine.SetPosY(-2301);
    Draw();
    EXPECT_EQ(engine.GetPosY(), -2411) << "a window has no pages";

    engine.SetReportDevice(ReportToPrinter);
    // Rows may reach down to -2410 on the printer. From -2300 the table ends exactly there and
    // stays whole. One unit lower, the second row would end at -2411, so it moves to a new page,
    // where it starts at y = 20 and ends at 20 - 60 = -40.
    engine.SetPosY(-2300);
    Draw();
    EXPECT_EQ(engine.GetPosY(), -2410);

    engine.SetPosY(-2301);
    Draw();
    EXPECT_EQ(Fills().back(), (page::Box{20, -40, 120, 20}));
    EXPECT_EQ(engine.GetPosY(), -40);
}

TEST_F(ReportTable, DrawsASpanningCellInPlaceOfItsColumn)
{
    table.mergeType = TableMerge::Column;
    // Merge columns count from 1, so 2 is the column that holds "b", and "b" is not drawn. The
    // width 100.7 is cut to 100, which puts the spanning cell at x = 120. It is drawn before the
    // other cells and covers both rows, 110 high.
    table.mergeColumn = 2;
    table.columnWidths[0] = 100.7;
    table.spanCell = Cell(L"s");
    table.spanCell.border = {CellEdge::Solid, CellEdge::None, CellEdge::None, CellEdge::None};
    Draw();
    EXPECT_THAT(Placed(), ElementsAre("s@215,-65", "a@65,-35", "c@65,-90"));
    EXPECT_EQ(Fills().at(0), (page::Box{120, -130, 320, -20}));
    EXPECT_THAT(dc.All<page::Polyline>().at(0).points, ElementsAre(page::Point{122, -20}, page::Point{320, -20}));

    table.mergeType = TableMerge::EmptyCells;
    Draw();
    EXPECT_TRUE(dc.Primitives().empty());
    EXPECT_EQ(engine.GetPosY(), -130);
}

TEST_F(ReportTable, ASpanningCellStaysAboveTheFooterOnThePageOfTheFirstRow)
{
    table.mergeType = TableMerge::Column;
    table.mergeColumn = 2;
    struct Case {
        ReportDevice device;
        double top;
        page::Box span;
    };
    // The spanning cell ends where the page does. From -2301 the second row moves on, so the span
    // covers just the 50 of the first row. From -2361 the first row itself would end at -2411, so
    // the whole table starts on the new page at y = 20. A window has no breaks.
    const Case cases[] = {
        {ReportToPrinter, -2300, {120, -2410, 320, -2300}},
        {ReportToPrinter, -2301, {120, -2351, 320, -2301}},
        {ReportToPrinter, -2361, {120, -90, 320, 20}},
        {ReportToWindow, -2361, {120, -2471, 320, -2361}},
    };
    for (const Case& test : cases) {
        engine.SetReportDevice(test.device);
        engine.SetPosY(test.top);
        Draw();
        ASSERT_EQ(Fills().size(), 3u) << test.top;
        EXPECT_EQ(Fills()[0], test.span) << test.top;
    }
}

TEST_F(ReportTable, GivesEachEdgeItsOwnPen)
{
    // The value 7 names no line style, so the second edge and its colour 2 are missing from the
    // result while the other edges keep their own colours.
    table.rows = {{{{.border = {CellEdge::Dashed, CellEdge(7), CellEdge::Dotted, CellEdge::Solid, 1, 2, 3, 4}}}}};
    Draw();
    std::vector<std::pair<int, COLORREF>> pens;
    for (const page::Polyline& edge : dc.All<page::Polyline>())
        pens.emplace_back(edge.stroke.style, edge.stroke.color);
    EXPECT_THAT(pens, ElementsAre(std::pair(PS_DASH, 1u), std::pair(PS_DOT, 3u), std::pair(PS_SOLID, 4u)));
}

TEST_F(ReportTable, PlacesTheLinesAndScriptsOfACell)
{
    struct Case {
        CString text;
        CellAlignment alignment;
        std::vector<std::string> placed;
    };
    // The cell reaches from x = 20 to 120, and its middle is at y = -45. Script letters are 6 x 12.
    const Case cases[] = {
        {L"ab\nc", CellAlignment::Left, {"ab@25,-25", "c@25,-45"}},
        {L"a\nb\nc\nd", CellAlignment::Right, {"a@105,-15", "b@105,-35", "c\nd@85,-55"}},
        {L"M_u$x^2$5$", CellAlignment::Centre, {"M@44,-35", "u@54,-43", "x@60,-35", "2@70,-33", "5$@76,-35"}},
        {L"a^b_c$", CellAlignment::Left, {"a^b@25,-35", "c@55,-43"}},
    };
    for (const Case& test : cases) {
        table.rows = {{{{.textHeight = 20, .alignment = test.alignment, .margin = 5.9, .text = test.text}}}};
        engine.SetPosY(-20);
        Draw();
        EXPECT_EQ(Placed(), test.placed);
    }
}

TEST_F(ReportTable, ThrowsForAMissingHeightWidthOrMergeColumn)
{
    // The table is restored before each change, so that a single defect causes each exception.
    const ZYRDRAW_TABLE sound = table;
    table.rowHeights = {50};
    EXPECT_THROW(Draw(), CInvalidArgException);
    table = sound;
    table.columnWidths = {100};
    EXPECT_THROW(Draw(), CInvalidArgException);
    table = sound;
    table.mergeType = TableMerge::Column;
    EXPECT_THROW(Draw(), CInvalidArgException);
}

} // namespace
} // namespace zyr::test
