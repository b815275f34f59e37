// The footing drawer's formats, helpers, sections and analysis model.

#include "zyrdrawbase/members/foundation/zyrdrawbase_fdndrawhlx.h"

#include "footing_fixture.h"

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// The using-declarations republish inherited members in a struct whose default access is public,
// so the tests can call these helpers directly on the fixture's drawer.
struct OpenFootingDrawer : CZyrDrawBase_FdnDraw {
    using CZyrDrawBase_FdnDraw::ConvertZyrDraw, CZyrDrawBase_FdnDraw::Draw_Shape_Sect,
        CZyrDrawBase_FdnDraw::Draw_CircChkRebar, CZyrDrawBase_FdnDraw::Draw_CirLChkRebar,
        CZyrDrawBase_FdnDraw::Draw_CirRChkRebar, CZyrDrawBase_FdnDraw::Draw_LineChkRebar,
        CZyrDrawBase_FdnDraw::Draw_Rebar;
};

// The drawer type is a parameter so that the same footing can go through two drawers and their
// pictures can be compared, for example in how each treats the side cover and the ties.
template <class Drawer>
class SectionOf : public FootingFixture<Drawer> {
protected:
    /// Without dimensions the section fills the canvas at one unit to the pixel.
    void Draw(int mode = FdnBothLayers, bool covers = false)
    {
        // The this-> is needed because the base class depends on the template parameter; without
        // it the compiler would not look for drawer and dc there.
        this->drawer.Draw_Section_Found(&this->dc, found, true, true, false, covers, true, true, mode);
    }

    // A footing 500 high and 1000 wide with its origin in the middle. Bar depths count from the
    // nearer face, so the top row lies at 250 - 80 = 170 and the bottom row at -250 + 100 = -150.
    // Most expected coordinates below start from these two heights.
    ZYRDRAW_SECT_FOUND_FDN found{.strCode = L"SB",
                                 .bUnitWidth = false,
                                 .dSize = {500, 1000},
                                 .dCenLeft = 500,
                                 .arrBarTop = {{.dSpace = 300, .dCount = 3, .dDepth = 80}},
                                 .arrBarBottom = {{.dSpace = 500, .dCount = 2, .dDepth = 100}}};
};

using FootingSection = SectionOf<OpenFootingDrawer>;
using SimpleFootingSection = SectionOf<CZyrDrawBase_FdnDrawHlx>;

TEST_F(FootingSection, EachColourReachesItsFormats)
{
    // The 22 arguments are all different, so each expected number names the argument that a format
    // took its colour from.
    drawer.Set_CanvasColor(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22);
    drawer.Set_EntityFormat();
    std::vector<COLORREF> lines, fills;
    // Format keys start at 1, so position n of the expected lists belongs to key n. The line
    // colour 22, for instance, stands at positions 26 and 29.
    for (int key = 1; key <= 30; ++key) {
        lines.push_back(drawer.m_drawFormats[key].lineColor);
        fills.push_back(drawer.m_drawFormats[key].fillColor);
    }
    EXPECT_THAT(lines, ElementsAre(8, 12, 8, 8, 8, 3, 4, 5, 6, 9, 10, 8, 8, 8, 8, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 22, 8,
                                   8, 22, 8));
    EXPECT_THAT(fills, ElementsAre(kWhite, 10, 1, 2, 3, 3, 4, 5, 6, 9, 10, 2, 2, 13, 2, 7, 13, 15, 16, 17, 18, 19, 20,
                                   21, 2, 13, 13, 8, 13, kWhite));
    EXPECT_EQ(drawer.m_dimensionFormats[5].textColor, 11u);
    EXPECT_EQ(drawer.m_dimensionFormats[6].textColor, 14u);
}

TEST_F(FootingSection, StylesAndCanvasHeightShapeDimensionsAndTexts)
{
    // The last column is a fiftieth of the canvas height: 1000 gives 20, 600 gives 12, and 499
    // gives 9.98, which comes out as 10. The narrow dimensions appear at 499 and are gone at 600.
    const struct {
        int height, axisStyle, dimStyle;
        double gap;
        EndMark mark;
        bool isNarrow;
        int titleHeight;
    } cases[] = {{499, 0, 2, 1.0, EndMark::Filled, true, 10},
                 {1000, 1, 4, 1.5, EndMark::Filled, false, 20},
                 {600, 0, 3, 1.5, EndMark::Dot, false, 12}};
    for (const auto& row : cases) {
        drawer.Set_Canvas({0, 0, 800, row.height}, 0, 0, row.axisStyle, 0, row.dimStyle, 12, 1, 4, 0, 0, 0, 0, 0, 0.8,
                          L"", 5, 0, 0);
        // The formats are set up again after each new canvas, so that the values read below belong
        // to this row and not to the one before.
        drawer.Set_EntityFormat();
        EXPECT_EQ(drawer.m_dimensionFormats[1].ratio2, row.gap);
        // Format 9 carries the gap of format 1 with its sign reversed, so a change to one has to
        // reach the other.
        EXPECT_EQ(drawer.m_dimensionFormats[9].ratio2, -row.gap);
        EXPECT_EQ(drawer.m_dimensionFormats[1].arrowType, row.mark);
        EXPECT_EQ(drawer.m_dimensionFormats[1].isNarrow, row.isNarrow);
        EXPECT_EQ(drawer.m_textFormats[6].height, row.titleHeight);
    }
}

TEST_F(FootingSection, AxesAloneSpanAUnitSquare)
{
    settings.axisMode = SectionAndPrincipalAxes;
    settings.axisStyle = AxisLines;
    settings.axisLabel = L"G";
    settings.canvas = {0, 0, 220, 220}; // 200 pixels to the unit, so a text is 0.05 high
    drawer.Set_Canvas(settings);
    drawer.Draw_AxisYZOnly(&dc);
    // The canvas shows 220 / 200 = 1.1 units, so each axis reaches 0.55 from the origin. The
    // labels stand half a text height further out, at 0.55 + 0.025 = 0.575. The second axis format
    // draws a single line here and puts its label on the origin.
    EXPECT_THAT(Units(drawer),
                ElementsAre("line 1: (0.55, 0) (-0.55, 0); (0, 0.55) (0, -0.55)", "text 1: 'y' (0.575, 0)",
                            "text 2: 'z' (0, 0.575)", "line 2: (0.55, 0) (-0.55, 0)", "text 5: 'G' (0, 0)"));
}

TEST_F(FootingSection, PlacersTakeBothXBeforeBothYAndMarksFollowTheKind)
{
    // The four placers append to this one array, which is why a single Draw_Rebar call afterwards
    // can show the bars of all of them.
    CArray<T_ZYR_POINT> bars;
    // The arguments are a point (13, 24) on the circle and the centre (10, 20). The differences 3
    // and 4 give a radius of 5, so the bar goes to the top of the circle, (10, 25). Swapping an x
    // with a y would change that radius.
    drawer.Draw_CircChkRebar(13, 10, 24, 20, 1, bars);
    // The extra argument 6 is the straight length between two round ends. Half of it plus the
    // radius 5 puts the bar at 10 - 3 - 5 = 2, and the right-hand counterpart puts its bar at 10 +
    // 3 + 5 = 18.
    drawer.Draw_CirLChkRebar(13, 10, 24, 20, 6, 1, bars);
    drawer.Draw_CirRChkRebar(13, 10, 24, 20, 6, 1, bars);
    // The bar of a line goes to its midpoint, here (5, 50). It comes out as a cross with arms of
    // 2, while the three bars on round outlines share one circle record.
    drawer.Draw_LineChkRebar(false, 0, 10, 40, 60, 1, bars);
    drawer.Draw_Rebar(bars, false, 2, true);
    EXPECT_THAT(Units(drawer), ElementsAre("circle 1: (10, 25) r 2; (2, 20) r 2; (18, 20) r 2",
                                           "line 8: (3, 50) (7, 50); (5, 48) (5, 52)"));
}

TEST_F(FootingSection, FoundationRecordGivesTheSizesAndTheBarsOfItsKind)
{
    ZYRDRAW_SECT_FOUNDATION foundation{.width = 2000,
                                       .colWidth = 400,
                                       .colDepth = 450,
                                       .colOffsetX = 30,
                                       .thickness = 600,
                                       .cover = 80,
                                       .shape = L"T"};
    // The two bar sets hold different leg counts, 4 and 2, so the converted value tells which set
    // was read.
    foundation.pileRebar = {.arrBarBottom = {{.dCount = 9}}, .dTieLegs = 4, .dTrans4 = 7};
    foundation.stripRebar.dTieLegs = 2;
    ZYRDRAW_SECT_FDN sect;
    // A refused kind returns false and must leave the output usable: the section code set by the
    // fixture is still there afterwards.
    EXPECT_FALSE(drawer.ConvertZyrDraw(3, foundation, sect, found));
    EXPECT_EQ(found.strCode, L"SB");

    ASSERT_TRUE(drawer.ConvertZyrDraw(1, foundation, sect, found));
    EXPECT_THAT(found.dSize, ElementsAre(600, 400, 400, 450, 30, 0, 0, 0));
    // The centre is derived from the sizes: half the width 2000 gives 1000 and half the thickness
    // 600 gives 300. The cover of 80 becomes the side cover.
    EXPECT_THAT((std::array{sect.dSize[1], sect.dCenLeft, found.dCenBottom, found.dSideCover, found.dTieLegs,
                            found.dTrans4, found.arrBarBottom[0].dCount}),
                ElementsAre(2000, 1000, 300, 80, 4, 7, 9));
    // The fixture had given this section a top layer. The conversion replaces it with the empty
    // one of the chosen bar set, so no bars are left over from earlier use.
    EXPECT_TRUE(found.bUnitWidth && found.arrBarTop.IsEmpty());

    foundation.shape = L"H";
    ASSERT_TRUE(drawer.ConvertZyrDraw(-1, foundation, sect, found));
    EXPECT_EQ(found.dTieLegs, 2);
    EXPECT_EQ(sect.dSize[0], 0);
}

TEST_F(FootingSection, ComponentsTurnIntoADirection)
{
    const double a[5] = {1, 2, 3, 4, 5}, b[5] = {6, 7, 8, 9, 10};
    double out[5];
    // The returned value is the fifth component. At 90 degrees the cosine is 0 and the sine 1, so
    // direction 0 yields b[4] = 10 and direction 1, at right angles to it, yields -a[4] = -5. The
    // other components follow the same rule, hence out[0] = -1.
    EXPECT_DOUBLE_EQ(drawer.ConvertToCodeDatabyAngle(a, b, 90, out, 0), 10);
    EXPECT_DOUBLE_EQ(drawer.ConvertToCodeDatabyAngle(a, b, 90, out, 1), -5);
    EXPECT_DOUBLE_EQ(out[0], -1);
}

TEST_F(FootingSection, MemberSectionHasOutlineDimensionsAndCheckPoints)
{
    // With this unit the dimension texts show a tenth of the length: 400 reads '40' and 600 reads
    // '60', while the coordinates stay as they are.
    settings.dimLenUnit = 1;
    drawer.Set_Canvas(settings);
    ZYRDRAW_SECT_FDN sect{.nKind = 0, .nSubKind = 3, .strCode = L"SB", .dSize = {600, 400}};
    // The first two points differ by 0.00001 and count as one place, so they share the label "1,2"
    // instead of printing two labels over each other. The third point keeps a label of its own.
    sect.arrChkPoint = {{200, 300}, {200, 300.00001}, {-200, 0}};
    drawer.Draw_Section(&dc, sect, true, true, true, true);
    EXPECT_EQ(UnitOrder(drawer), "polygon 20, dimension 4, dimension 1, circle 14, text 3, text 4");
    EXPECT_THAT(Units(drawer, "dimension"), ElementsAre("dimension 4: '40' (-200, -300) (200, -300)",
                                                        "dimension 1: '60' (-200, -300) (-200, 300)"));
    EXPECT_THAT(Texts(3), ElementsAre(L"1,2"));

    sect.strCode = L"SR"; // circles know no sub-kinds
    drawer.Draw_Section(&dc, sect, true, true, true, false);
    // The first size is the diameter, 600, which gives the radius 300. The second size, 400, plays
    // no part for a circle.
    EXPECT_THAT(Units(drawer), ElementsAre("circle 0: (0, 0) r 300", "dimension 4: '60' (-300, -300) (300, -300)"));
}

TEST_F(FootingSection, PipesGeneralSectionsAndUnknownCodes)
{
    ZYR_GSEC_BOX extent;
    // The pipe has the diameter 100 and the wall 10, so the radii are 50 and 40. The offset (10,
    // 20) is its lower left corner, which puts the centre at (60, 70).
    drawer.Draw_Shape_Sect({.nKind = 2, .strCode = L"P", .dSize = {100, 10}}, extent, 10, 20, true);
    ZYRDRAW_SECT_FDN general{
        .strCode = L"GEN", .arrOuter = {{{{1, 1}, {9, 1}, {9, 7}}}}, .arrInner = {{{{7, 2}, {8, 2}, {8, 3}}}}};
    drawer.Draw_Shape_Sect(general, extent, 10, 20, false);
    // The extent holds the offset, then the largest and smallest x, then the largest and smallest
    // y. The general section keeps its own coordinates: the offset shows up in the extent and does
    // not move the outline.
    EXPECT_EQ(extent, (ZYR_GSEC_BOX{10, 20, 9, 1, 7, 1}));
    // Lines name outer points by index from 0. Index 3 lies past the three points, so the second
    // line is dropped, and the extent shrinks to the first one, from (1, 1) to (9, 1).
    general.arrLine = {{0, 1}, {1, 3}};
    drawer.Draw_Shape_Sect(general, extent, 10, 20, true);
    EXPECT_EQ(extent, (ZYR_GSEC_BOX{10, 20, 9, 1, 1, 1}));
    drawer.Draw_Shape_Sect({.strCode = L"?"}, extent, 3, 4, true);
    // An unknown code draws nothing, but it still overwrites the extent, so no bounds of the
    // previous shape survive.
    EXPECT_EQ(extent, (ZYR_GSEC_BOX{3, 4, 0, 0, 0, 0}));
    EXPECT_THAT(Units(drawer),
                ElementsAre("circle 5: (60, 70) r 50", "circle 3: (60, 70) r 40", "polygon 12: (1, 1) (9, 1) (9, 7)",
                            "polygon 12: (7, 2) (8, 2) (8, 3)", "line 6: (1, 1) (9, 1)"));
}

TEST_F(FootingSection, CountedBarsKeepTheSideCoverAndARowWithoutDepthEndsTheLayer)
{
    // This entry moves the bars sideways by 20: the outer ones stand at -380 and 420 instead of
    // -400 and 400.
    found.dSize[4] = 20;
    // The row without a depth ends the layer, so the row at depth 150 behind it is not drawn
    // either, although it is complete.
    found.arrBarTop.Append({{.dCount = 2}, {.dCount = 2, .dDepth = 150}});
    Draw(FdnBothLayers, true);
    EXPECT_THAT(Units(drawer),
                ElementsAre(StartsWith("polygon 4"), "circle 7: (-380, 170) r 2; (20, 170) r 2; (420, 170) r 2",
                            "circle 7: (-380, -150) r 2; (420, -150) r 2",
                            "dimension 3: '100' (-500, -250) (-500, -150); '80' (-500, 170) (-500, 250)"));
    Draw(FdnBottomLayer, true);
    EXPECT_THAT(CircleXs(7), ElementsAre(-380, 420));
    EXPECT_THAT(Texts<UnitKind::Dimension>(3), ElementsAre(L"100"));
}

TEST_F(FootingSection, SpacedBarsEndInACrossWhereTheSpacingDoesNotFit)
{
    found.nBarMode = ZYRDRAW_SECT_FOUND_FDN::BySpacing;
    // This row has a depth but no spacing. Unlike a row without a depth, it is passed over and the
    // row behind it is still drawn.
    found.arrBarTop.InsertAt(0, {.dDepth = 40});
    Draw(FdnTopLayer);
    // Bars start at the left edge and step by 300 from -500 to 400. The next one would land at
    // 700, outside the section, so a cross marks the right edge at 500. The count of 3 is not used
    // in this mode.
    EXPECT_THAT(CircleXs(7), ElementsAre(-500, -200, 100, 400));
    EXPECT_THAT(Units(drawer, "line"), ElementsAre("line 7: (498, 170) (502, 170); (500, 168) (500, 172)"));
}

TEST_F(FootingSection, TiesGoRoundTheBars)
{
    // Ties run 3 outside the bar centres, so the hoop around bars at -400 to 400 and -150 to 170
    // spans -403 to 403 and -153 to 173. Five legs divide the width of 800 into steps of 200: the
    // hoop supplies the outer two and the inner ones stand at -200, 0 and 200, each set off by 3.
    // A single leg has no hoop.
    const struct {
        double legs;
        std::vector<std::string> hoops;
        std::vector<double> innerLegs;
    } cases[] = {{1, {}, {-3}}, {2, {"-403 -153 403 173"}, {}}, {5, {"-403 -153 403 173"}, {-203, -3, 203}}};
    for (const auto& [legs, hoops, innerLegs] : cases) {
        found.dTieLegs = legs;
        Draw();
        EXPECT_EQ(Boxes(9), hoops) << legs;
        std::vector<double> backs;
        for (const T_ZYR_POLYLINE_R& leg : Records<UnitKind::Polyline>(drawer, 9))
            backs.push_back(Round(leg.points[2].x));
        EXPECT_EQ(backs, innerLegs) << legs;
    }
    // Without top bars the hoop takes its upper end from this depth: 250 - 50 + 3 = 203.
    found.dTieTop = 50;
    Draw(FdnBottomLayer);
    EXPECT_THAT(Boxes(9), ElementsAre("-403 -153 403 203"));

    // The five legs are still set here, but ties need bars to go round, so with both counts at
    // zero the outline alone remains.
    found.arrBarTop[0].dCount = found.arrBarBottom[0].dCount = 0;
    Draw();
    EXPECT_EQ(UnitOrder(drawer), "polygon 4");
}

TEST_F(FootingSection, TransverseBarLiesUnderTheBottomBarsInAFormatOfItsOwn)
{
    found.dTrans1 = found.dTrans4 = 1;
    found.dTrans3 = 60;
    Draw();
    // The bar lies 3 below the centres of the bottom row, at -150 - 3 = -153.
    EXPECT_THAT(Units(drawer, "line"), ElementsAre("line 22: (-460, -153) (460, -153)"));
    EXPECT_EQ(drawer.m_drawFormats[22].lineWidth, 2);
    // When the bottom row is not drawn, dTrans3 supplies the depth from the lower face instead:
    // -250 + 60 - 3 = -193.
    Draw(FdnTopLayer);
    EXPECT_THAT(Units(drawer, "line"), ElementsAre("line 22: (-460, -193) (460, -193)"));
}

TEST_F(SimpleFootingSection, UnitStripHasBrokenFacesAndOneBarMore)
{
    settings.drawKind = 3;
    drawer.Set_Canvas(settings);
    // The unit width takes precedence over the stored width: the next line sets 300, yet the bars
    // still spread over 1000. The outline reaches 58.824 further on each side, both across and in
    // height.
    found.bUnitWidth = true;
    found.dSize[1] = 300;
    drawer.Draw_Section_Found(&dc, found, true, true, true, true, true, true, FdnBottomLayer);
    EXPECT_EQ(UnitOrder(drawer), "polygon 15, line 4, dimension 4, dimension 1, circle 7, dimension 3");
    EXPECT_THAT(Boxes(15), ElementsAre("-558.824 -308.824 558.824 308.824"));
    // Two bars are asked for and three are drawn, from edge to edge, because the strip goes on
    // beyond both faces.
    EXPECT_THAT(CircleXs(7), ElementsAre(-500, 0, 500));
    EXPECT_THAT(Texts<UnitKind::Dimension>(kAnyFormat), ElementsAre(L"B", L" H + h / 3 ", L"Dc"));
}

TEST_F(SimpleFootingSection, RectangleIgnoresSideCoverTiesAndTransverseBar)
{
    // These values would shift the bars and add ties and a transverse bar in the other drawer.
    // Here the positions stay at -400 to 400, as if none had been set.
    found.dSize[4] = found.dSideCover = 20;
    found.dTieLegs = found.dTrans1 = found.dTrans4 = 4;
    Draw();
    EXPECT_EQ(UnitOrder(drawer), "polygon 4, circle 7 x2");
    EXPECT_THAT(CircleXs(7), ElementsAre(-400, 0, 400, -400, 400));
}

class StripSectionList : public FootingSection {
protected:
    // The list always gets two sections, so the number of names is what a caller can get wrong.
    void DrawList(const CArray<CString>& names)
    {
        drawer.Draw_Strip_Section_List(&dc, names, {sect, sect}, {found, found}, true, false, false, false, true, true,
                                       FdnBothLayers);
    }

    ZYRDRAW_SECT_FDN sect{.strCode = L"SB", .dSize = {400, 100}, .dCenLeft = 50, .dCenBottom = 200};
};

TEST_F(StripSectionList, SpreadsOverAWideCanvasAndKeepsTwoWidthsOnATinyOne)
{
    settings.canvas = {0, 0, 1245, 450}; // 1200 by 400 without the texts; the sections count as 200 wide
    drawer.Set_Canvas(settings);
    DrawList({L"F1", L"F2"});
    // Each section is centred in its half of the 1200 units, at -300 and 300, and its dimension
    // spans its real width of 100 around that centre.
    EXPECT_THAT(Units(drawer, "dimension"), ElementsAre("dimension 6: 'F1' (-350, -200) (-250, -200)",
                                                        "dimension 6: 'F2' (250, -200) (350, -200)"));
    settings.canvas.bottom = 50;
    drawer.Set_Canvas(settings);
    DrawList({L"F1", L"F2"});
    // Nothing is left of the height once the texts are taken off. The centres then stay 400 apart,
    // which is twice the width of 200 that a section counts for.
    EXPECT_THAT(Boxes(4), ElementsAre("-250 -200 -150 200", "150 -200 250 200"));

    sect.dSize[1] = 0;
    DrawList({L"F1", L"F2"});
    EXPECT_THAT(Units(drawer), IsEmpty());
}

TEST_F(StripSectionList, LeavesLaterPicturesUnshiftedEvenAfterAnException)
{
    DrawList({L"F1", L"F2"});
    Draw();
    EXPECT_THAT(Boxes(4), ElementsAre("-500 -250 500 250"));
    // One name for two sections is refused. The shift used to place the sections must be undone on
    // this path too, or the next picture would come out off centre.
    EXPECT_THROW(DrawList({L"F1"}), CInvalidArgException);
    Draw();
    EXPECT_THAT(Boxes(4), ElementsAre("-500 -250 500 250"));
}

TEST_F(FootingSection, AnalysisModelNumbersItsElementsOnTopOfTheirCircles)
{
    // The elements are 400 and 600 long, so their circles sit at 200 and 700. Two node numbers for
    // three nodes mean that the last node stays without a number.
    ZYRDRAW_ANALYSIS_MODEL model{.dLength = 1000,
                                 .arrNodeNo = {11, 12},
                                 .arrElemList = {0, 0},
                                 .arrSupport = {1, 3},
                                 .arrNode = {{0}, {400}, {1000}},
                                 .arrElem = {{7, 400}, {8, 600}}};
    // The lambda holds the model by reference, so the changed supports further down reach the
    // second call.
    const auto draw = [&] { drawer.Draw_Anlysis_Model_Shape(&dc, model, true, false, false, false, false, false, 0); };
    draw();
    // The order matters: circles come before the numbers, or a filled circle would cover its text.
    // The axis labels all lie 125 from the point (-150, 0); for 'X', which runs diagonally, that
    // is 88.388 in each direction.
    EXPECT_THAT(Units(drawer),
                ElementsAre("line 27: (0, 0) (1000, 0)",
                            StartsWith("line 27: (0, 0) (-20, -40); (0, 0) (20, -40); (-20, -40) (20, -40); "
                                       "(-40, -40) (40, -40); (-20, -40) (-30, -50);"),
                            "circle 4: (1000, -20) r 20", StartsWith("line 27: (960, -40) (1040, -40);"),
                            "text 10: '11' (0, 40)", "text 10: '12' (400, 40)",
                            "circle 28: (0, -6.25) r 12.5; (400, -6.25) r 12.5", "circle 4: (200, -40) r 50",
                            "circle 4: (700, -40) r 50", "text 10: '7' (200, -40)", "text 10: '8' (700, -40)",
                            StartsWith("line 27: (-150, 0) (-50, 0); (-50, 0) (-70, 10);"),
                            "text 10: 'Y' (-25, 0); 'Z' (-150, 125); 'X' (-238.388, -88.388)"));
    model.arrSupport = {4};
    EXPECT_THROW(draw(), CInvalidArgException);
}

} // namespace
