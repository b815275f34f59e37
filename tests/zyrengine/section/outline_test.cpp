// The section drawer's outlines, general sections, axes, check points and bar marks.

#include "section_fixture.h"

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Calls the section drawer's routines directly through the fixture it inherits and compares the
// recorded units, written out as text, with expected strings. The axis mode, the offset and the
// length unit are members of the drawer, so a test sets them before a call and they hold for its
// later calls. Where routines add to the picture, TakeUnits empties it between steps. The number
// after a unit's kind is the key of its format.
class SectionOutline : public SectionCoreFixture {
protected:
    // Copies the text before the removal, so the next expectation sees only what is drawn later.
    // The axis settings survive, and a test has to reset them by hand.
    std::vector<std::string> TakeUnits()
    {
        const std::vector<std::string> units = Units(Model());
        RemoveDrawData(false, true, false);
        return units;
    }

    // The nines show up a field that a routine fails to write. The order is the two position
    // values, then right, left, top and bottom.
    ZYR_GSEC_BOX box{9, 9, 9, 9, 9, 9};
    ZYRDRAW_SECT general{.strShape = L"GEN",
                         .dGenHeight = 100,
                         .dGenWidth = 200,
                         .arOuterPoly = {{{{0, 0}, {200, 0}, {200, 100}, {0, 100}}}}};
};

TEST_F(SectionOutline, FormatsFollowTheMaterialAndTheFillSwitch)
{
    const std::tuple<int, bool, const char*> cases[] = {{1, true, "circle 4, circle 3"},
                                                        {2, true, "circle 5, circle 3"},
                                                        {3, true, "circle 0, circle 3"},
                                                        {2, false, "circle 12 x2"}};
    for (const auto& [type, fill, order] : cases) {
        Draw_Section(&dc, {.nType = type, .strShape = L"P", .dDim = {400, 16}}, true, false, fill, false, true);
        EXPECT_EQ(UnitOrder(Model()), order);
    }
}

TEST_F(SectionOutline, ARejectedCodeGivesAnEmptyUnitAndAZeroBox)
{
    Draw_Shape_Sect({}, box, 3, 4, false, true, false, false);
    EXPECT_EQ(box, (ZYR_GSEC_BOX{3, 4}));
    EXPECT_THAT(Units(Model()), ElementsAre("polygon 4:"));
}

TEST_F(SectionOutline, TurningTakesEarlierUnitsAlongButNotTheAxes)
{
    m_nAxisMode = SectionAxes;
    m_nAxisStyle = AxisLines;
    AddLine(7, {0, 0}, {10, 0});
    // The line's end (10, 0) turns to (0, 10), but the axes keep the lengths of the unturned
    // section: 400 / 2 plus a text height of 10 is 210 across, and 600 / 2 + 10 is 310 upward.
    Draw_Shape_Sect({.strShape = L"SB", .dDim = {600, 400}}, box, -200, -300, false, true, true, false, 90);
    EXPECT_THAT(Units(Model(), "line"),
                ElementsAre("line 7: (0, 0) (0, 10)", "line 1: (210, 0) (-210, 0); (0, 310) (0, -310)"));
}

TEST_F(SectionOutline, AxesOfAChannelRowStartAtItsLeftmostChannel)
{
    m_nAxisMode = SectionAxes;
    m_nAxisStyle = AxisLines;
    // Three channels of width 100 make a row from -150 to 150, although the position handed in is
    // -50. The axes follow the row and reach 150 + 10 = 160 each way.
    Draw_Shape_Sect({.strShape = L"CC", .dDim = {200, 100, 4, 0, 20}, .nCount = 3}, box, -50, -100, false, true, true,
                    false);
    EXPECT_EQ(box, (ZYR_GSEC_BOX{-50, -100, 150, -150, 100, -100}));
    EXPECT_EQ(Records<UnitKind::Polygon>(Model()).size(), 3u);
    EXPECT_THAT(Units(Model(), "line"), ElementsAre("line 1: (160, 0) (-160, 0); (0, 110) (0, -110)"));
}

TEST_F(SectionOutline, OwnOutlinesMoveByTheOffsetUnlessCentredOrPrestressed)
{
    m_dOffsetX = 1000;
    general.arInnerPoly = {{{{50, 20}, {60, 20}, {50, 30}}}};
    Draw_Shape_Sect(general, box, 0, 0, false, true, false, false);
    EXPECT_THAT(TakeUnits(), ElementsAre("polygon 4: (1000, 0) (1200, 0) (1200, 100) (1000, 100)",
                                         "polygon 3: (1050, 20) (1060, 20) (1050, 30)"));
    // The centred program shifts by half the section's size, 100 and 50, and leaves m_dOffsetX
    // out: (50, 20) becomes (-50, -30). It stays set for the PSC call below, which is exempt from
    // both shifts.
    SetPromgramID(CentredOutlinesProgram);
    Draw_Shape_Sect(general, box, 0, 0, false, true, false, false);
    EXPECT_EQ(TakeUnits().at(1), "polygon 3: (-50, -30) (-40, -30) (-50, -20)");
    general.strShape = L"PSC";
    Draw_Shape_Sect(general, box, 0, 0, false, true, false, false);
    EXPECT_EQ(TakeUnits().at(1), "polygon 3: (50, 20) (60, 20) (50, 30)");
}

TEST_F(SectionOutline, SectionLinesReplaceThePolygonsAndSkipUnknownVertices)
{
    // The pairs are zero-based vertex indices. Here 7 is past the four vertices and -1 before
    // them, so just the right edge is drawn, and the box shrinks to it.
    general.arLine = {{1, 2}, {2, 7}, {-1, 0}};
    Draw_Shape_Sect(general, box, 1, 2, false, false, false, false);
    EXPECT_THAT(Units(Model()), ElementsAre("line 6: (200, 0) (200, 100)"));
    EXPECT_EQ(box, (ZYR_GSEC_BOX{1, 2, 200, 200, 100, 0}));
}

TEST_F(SectionOutline, LongEdgesAreChosenInTheRecordsOwnUnit)
{
    m_nDimLenUnit = 2;
    // The 100 is compared with lengths as the record holds them: the two edges of 200 pass and the
    // two of exactly 100 do not. Compared with the converted 0.2, no edge would pass.
    Draw_Shape_Gen(general, true, true, false, false, false, false, -1, false, 100, false);
    EXPECT_EQ(TakeUnits().at(1), "dimension 3: '0.2' (200, 0) (0, 0); '0.2' (0, 100) (200, 100)");

    Draw_Section_AluGen(&dc, general);
    EXPECT_EQ(Records<UnitKind::Dimension>(Model()).size(), 4u);
    EXPECT_DOUBLE_EQ(m_paperFormat.scaleX, 200.0 / 700);
    SetDrawMode(true);
    Draw_Section_AluGen(&dc, general);
    EXPECT_DOUBLE_EQ(m_paperFormat.scaleX, 200.0 / 800);
}

TEST_F(SectionOutline, OriginMarkHighlightsAndVertexNumbers)
{
    // The highlighted vertex is a zero-based index while the printed numbers start at one, so 2
    // marks (200, 100), which bears the number 3.
    Draw_Shape_Gen(general, true, true, false, false, false, true, 2, true, 0, true);
    EXPECT_THAT(TakeUnits(), ElementsAre(testing::StartsWith("polygon 4"), "line 2: (-2, -2) (2, 2); (2, -2) (-2, 2)",
                                         "text 5: '(0,0)' (-30, -30)",
                                         "circle 7: (0, 0) r 4.8; (200, 0) r 4.8; (200, 100) r 4.8; (0, 100) r 4.8",
                                         "circle 16: (200, 100) r 4.8", "dimension 4: '200' (0, 0) (200, 0)",
                                         "dimension 3: '100' (0, 0) (0, 100)",
                                         "text 3: '1' (3, 3); '2' (203, 3); '3' (203, 103); '4' (3, 103)"));

    SetDrawMode(true);
    general.arOuterPoly[0] = {};
    Draw_Shape_Gen(general, true, true, false, false, false, true, 2, true, 0, true);
    EXPECT_EQ(UnitOrder(Model()), "polygon 4");
}

TEST_F(SectionOutline, AxesByModeStyleAndShape)
{
    m_strAxisLabel = L"G";
    Draw_AxisYZ(300, 500, 100, 200, false);
    EXPECT_THAT(TakeUnits(), ElementsAre("text 5: 'G' (0, 0)"));

    m_strAxisLabel = L"";
    m_nAxisMode = SectionAndPrincipalAxes;
    m_dAxisAngle = Radians(45);
    m_dOffsetX = 1000;
    // The arms start at x = 1000 and end one text height past the section: 300 - 100 + 10 = 210 to
    // the right and 500 - 200 + 10 = 310 up. The principal axis also runs back by 100 + 10 = 110.
    Draw_AxisYZ(300, 500, 100, 200, true, true);
    EXPECT_THAT(TakeUnits(), ElementsAre("arrow 1: (1210, 0) (1000, 0); (1000, 310) (1000, 0)", "text 1: 'y' (1215, 0)",
                                         "text 2: 'x' (1000, 315)", "line 2: (1210, 210) (890, -110)"));

    m_nAxisMode = AxesAlone;
    m_nAxisStyle = AxisLines;
    m_dOffsetX = 0;
    m_nTextHeight = 0;
    // The last argument makes the axes symmetric about the origin, 100 + 40 = 140 each way.
    // Without it they cross at (100, 200) and follow the real extents, 200 + 40 to the right and
    // 100 + 40 to the left.
    Draw_AxisYZ(300, 500, -100, -200, false, false, L"GEN", true);
    EXPECT_THAT(TakeUnits(), ElementsAre("line 1: (140, 0) (-140, 0); (0, 240) (0, -240)", "text 1: 'y' (140, 0)",
                                         "text 2: 'z' (0, 240)"));
    Draw_AxisYZ(300, 500, -100, -200, false, false, L"GEN", false);
    EXPECT_EQ(TakeUnits().at(0), "line 1: (340, 200) (-40, 200); (100, 540) (100, -40)");
    Draw_AxisYZ(0, 0, -5, -7, false);
    EXPECT_EQ(TakeUnits().at(0), "line 1: (5, 0) (0, 0); (0, 7) (0, 0)");
}

TEST_F(SectionOutline, AxesAloneSpanAUnitSquareOneTextHeightInsideTheCanvas)
{
    m_nAxisMode = SectionAxes;
    // The fit has to come first, because the arms are lengthened by a text height in the fitted
    // scale: 0.5 + 10 / 980 = 0.5102, printed as 0.51.
    Draw_AxisYZOnly(&dc);
    EXPECT_DOUBLE_EQ(m_paperFormat.scaleX, 1.0 / 980);
    EXPECT_EQ(Units(Model()).at(0), "arrow 1: (0.51, 0) (0, 0); (0, 0.51) (0, 0)");
}

TEST_F(SectionOutline, CoincidentCheckPointsShareALabel)
{
    // Points 1 and 3 lie 0.00005 apart and share one circle and one label, while 0.5 is far enough
    // to be separate. A negative x puts the label on the left, in format 4.
    Draw_ChkPoint({.dDim = {500, 300}, .arChkPoint = {{0, 20}, {-50, 20}, {0.00005, 20}, {0.5, 20}}});
    EXPECT_THAT(TakeUnits(), ElementsAre("circle 14: (0, 20) r 3; (-50, 20) r 3; (0.5, 20) r 3",
                                         "text 3: '1,3' (3, 23); '4' (3.5, 23)", "text 4: '2' (-52, 23)"));
    Draw_ChkPoint({});
    EXPECT_THAT(TakeUnits(), ElementsAre("circle 14:", "text 3:", "text 4:"));
}

TEST_F(SectionOutline, BarMarksKeepTheirSizeOnThePaper)
{
    // Only scaleY is raised, and the marks grow with it: 2 on the paper becomes a radius of 10,
    // and 8 becomes 40.
    m_paperFormat.scaleY = 5;
    const CArray<T_ZYR_POINT> bars{{0, 0}, {100, 0}};
    Draw_Rebar(bars, true, BarKind4, true);
    Draw_Rebar(bars, false, BarKind2, false, true);
    Draw_Rebar({{0, 0}}, false, BarKind2, true);
    Draw_Rebar({}, true, BarKind1, true);
    Draw_Rebar_CrossMark({{0, 0}}, BarKind1);
    Draw_HighLight_Donut({{0, 0}}, BarKind2);
    EXPECT_THAT(TakeUnits(),
                ElementsAre("circle 23: (0, 0) r 10", "line 16: (90, 0) (110, 0); (100, -10) (100, 10)",
                            "circle 1: (0, 0) r 40; (100, 0) r 40", "line 8: (-10, 0) (10, 0); (0, -10) (0, 10)",
                            "line 7: (-10, 0) (10, 0); (0, -10) (0, 10)", "donut 8: (0, 0) r 30 20"));
}

TEST_F(SectionOutline, LineHighlightReplacesItsFormatEvenWithoutLines)
{
    // The format is replaced before the empty list matters, so a return placed ahead of that step
    // would leave the old colour and width.
    Draw_HighLight_Line({}, BarKind1);
    EXPECT_THAT(Units(Model()), IsEmpty());
    EXPECT_EQ(m_drawFormats[22].lineColor, 0xFF0000u);
    EXPECT_EQ(m_drawFormats[22].lineWidth, 2);
    Draw_HighLight_Line({{{0, 0}, {5, 5}}}, BarKind3);
    EXPECT_THAT(Units(Model()), ElementsAre("line 22: (0, 0) (5, 5)"));
    EXPECT_EQ(m_drawFormats[22].lineColor, 0x000080u);
}

TEST_F(SectionOutline, GeneralSectionRecordBecomesASectionRecord)
{
    ZYR_GSEC_SHAPE_D shape{.nMatlType = 2,
                           .strShape = L"GEN",
                           .dRefX = 7,
                           .nParam = {1, 2, 3, 4},
                           .arOutPoly = {{{{100, 100}, {400, 100}, {400, 700}}}},
                           .nCCParam = {3, 2}};
    // The size already in the record is overwritten by the outline's extents, 400 - 100 and 700 -
    // 100. The count stays 1 although nCCParam holds 3, which is used for the code CC below.
    ConvertToCalcBase_SectData(shape, general);
    EXPECT_EQ(std::tuple(general.nType, general.dCentroidX, general.nOption4, general.nCount), std::tuple(2, 7, 4, 1));
    EXPECT_EQ(std::pair(general.dGenWidth, general.dGenHeight), std::pair(300.0, 600.0));

    shape.strShape = L"CC";
    shape.arOutPoly.Add({}); // counts as the origin
    ConvertToCalcBase_SectData(shape, general);
    EXPECT_EQ(std::tuple(general.dGenWidth, general.nCount, general.nArrange), std::tuple(400, 3, 2));
}

} // namespace
