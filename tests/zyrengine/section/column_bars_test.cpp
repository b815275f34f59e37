// The bars, ties, core and bar zones of column sections.

#include "bar_painter_fixture.h"
#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Checks the painters that place column bars, ties, cores and bar zones, along with the helpers
// that compute bar geometry. The fixture is the drawer, so a test sets its members, calls a
// painter and reads back the recorded units. The standard column is 600 high and 400 wide about
// its centroid, with three bars along the top and bottom, one between them on either side, and a
// depth of 50: eight bars at x = 150, 0, -150 and y = 250, 0, -250. Calls add to the same record
// until Clear.
class ColumnBars : public BarPainterTest {
protected:
    ZYRDRAW_SECT_COLUMN column{
        .strShape = L"SB", .dCentroidX = 200, .dCentroidY = 300, .dDim = {600, 400}, .arMainBar = {{3, 1, 0, 50}}};
};

TEST_F(ColumnBars, RectangleRunsCounterClockwiseUntilALayerWithoutDepth)
{
    // The layer without depth ends the list, so the one at depth 100 is not drawn. The runs go
    // top, left, bottom, right, and the side runs hold just the bars between the corners, so that
    // no corner bar is drawn twice.
    column.arMainBar.Append({{2, 0, 0, 0}, {2, 0, 0, 100}});
    // In this unit the depth of 50 reads 5; the positions are not converted.
    m_nDimLenUnit = 1;
    m_dOffsetX = 1000;
    Draw_Rebar_Colm(column, true, true);
    EXPECT_THAT(Drawn(), ElementsAre("circle 7: (1150, 250) (1000, 250) (850, 250)", "circle 8: (850, 0)",
                                     "circle 7: (850, -250) (1000, -250) (1150, -250)", "circle 8: (1150, 0)",
                                     "dimension 3: '5' (800, -300) (800, -250)"));
}

TEST_F(ColumnBars, BarsAreSqueezedAndTurnedButTheirDimensionIsNot)
{
    column.arMainBar = {{2, 0, 0, 50}};
    // The factor halves the depth across the width: x = 200 - 25 = 175 while y stays 250. The turn
    // comes afterwards and takes (175, 250) to (-250, 175).
    m_dWidthFactor = 0.5;
    m_dAxisAngle = 90;
    m_nDrawKind = 13;
    Draw_Rebar_Colm(column, true, false);
    EXPECT_THAT(Drawn(), ElementsAre("circle 1: (-250, 175) (-250, -175)", "circle 1: (250, -175) (250, 175)",
                                     "dimension 3: 'Dc' (-200, -300) (-200, -250)"));
}

TEST_F(ColumnBars, CoverOfABoxWithUnequalFlangesStartsAtItsBottomFace)
{
    // The centroid is not at mid-height, so the faces lie at -460 and 1000 - 460 = 540. A depth of
    // 60 gives bars at -400 and 480; measuring from a half height of 500 would misplace both rows.
    column = {.strShape = L"B",
              .dCentroidX = 500,
              .dCentroidY = 460,
              .dDim = {1000, 1000, 200, 200, 0, 350},
              .arMainBar = {{2, 0, 0, 60}}};
    Draw_Rebar_Colm(column, true, true);
    EXPECT_THAT(Drawn(), ElementsAre("circle 7: (440, 480) (-440, 480)", "circle 7: (-440, -400) (440, -400)",
                                     "dimension 3: '60' (-500, -460) (-500, -400)"));
}

TEST_F(ColumnBars, OtherShapes)
{
    // In the octagon the bars lie on a parallel outline 50 further in, whose corners move along
    // the flats by 50 tan(22.5 degrees) = 20.711: 300 - 20.711 = 279.289. The track shapes have
    // half circles of bar radius 250, so the end bar of the first is at 200 + 250 = 450. For
    // listed bars the centroid is subtracted, (200, 310) - (200, 300) = (0, 10). Zero counts and a
    // shape this painter does not know give no unit.
    const struct {
        ZYRDRAW_SECT_COLUMN column;
        std::vector<std::string> units;
    } cases[] = {
        {{.strShape = L"P", .dDim = {600}, .arMainBar = {{4, 0, 0, 50}}},
         {"circle 7: (0, 250) (-250, 0) (0, -250) (250, 0)", "dimension 3: '50' (-300, -300) (-300, -250)"}},
        {{.strShape = L"SOCT", .dDim = {600, 800, 100, 100}, .arMainBar = {{2, 1, 2, 50}}},
         {"circle 7: (279.289, 250) (-279.289, 250)", "circle 8: (-314.645, 214.645)",
          "circle 7: (-350, 179.289) (-350, -179.289)", "circle 8: (-314.645, -214.645)",
          "circle 7: (-279.289, -250) (279.289, -250)", "circle 8: (314.645, -214.645)",
          "circle 7: (350, -179.289) (350, 179.289)", "circle 8: (314.645, 214.645)",
          "dimension 3: '50' (-400, 250) (-400, 300)"}},
        {{.strShape = L"TRK", .dDim = {600, 1000}, .arMainBar = {{2, 1, 0, 50}}},
         {"circle 7: (200, 250) (-200, 250)", "circle 8: (-450, 0)", "circle 7: (-200, -250) (200, -250)",
          "circle 8: (450, 0)", "dimension 3: '50' (-500, 250) (-500, 300)"}},
        {{.strShape = L"HTRK", .dCentroidX = 450, .dCentroidY = 300, .dDim = {600, 1000}, .arMainBar = {{2, 1, 3, 50}}},
         {"circle 7: (250, 250) (-400, 250)", "circle 8: (-400, 125) (-400, 0) (-400, -125)",
          "circle 7: (-400, -250) (250, -250)", "circle 8: (500, 0)", "dimension 3: '50' (-450, 250) (-450, 300)"}},
        {{.strShape = L"GEN", .dCentroidX = 200, .dCentroidY = 300, .nGenBarShift = 1, .arGenBar = {{200, 310}}},
         {"circle 7: (0, 10)"}},
        {{.strShape = L"SB", .dDim = {600, 400}, .arMainBar = {{0, 0, 0, 50}}}, {}},
        {{.strShape = L"T", .dDim = {600, 400}, .arMainBar = {{2, 2, 0, 50}}}, {}},
    };
    for (const auto& row : cases) {
        Clear();
        Draw_Rebar_Colm(row.column, true, true);
        EXPECT_EQ(Drawn(), row.units);
    }
}

TEST_F(ColumnBars, TavikStyleTiesEverySecondBarFromBothCorners)
{
    // The first layer gives four runs and a later one two more, six in all, so this painter does
    // not stop at the layer without depth as Draw_Rebar_Colm does.
    column.arMainBar = {{7, 5, 0, 50}, {2, 0, 0, 0}, {2, 0, 0, 100}};
    column.dDim[0] = 700;
    Draw_Rebar_Colm_Tvk(column, true, true);
    EXPECT_EQ(Order(), "circle 7 x6, line 7, line 20, dimension 3");
    // Bars along the top are 300 / 6 = 50 apart, so the second from either corner is at -50 or 50,
    // and its tie passes 2 outside it, at -52 or 52. The hoop keeps the same distance of 2 from
    // the outer bars.
    EXPECT_THAT(Drawn("line"),
                ElementsAre("line 7: (-52, 300) (-52, -300); (52, 300) (52, -300); (-52, 300) (-52, -300); "
                            "(-150, 102) (150, 102); (-150, -102) (150, -102); (-150, 102) (150, 102)",
                            "line 20: (-152, 302) (152, 302); (152, 302) (152, -302); (152, -302) (-152, -302); "
                            "(-152, -302) (-152, 302)"));
    EXPECT_EQ(m_drawFormats[20].lineColor, kBlack);
    EXPECT_EQ(m_drawFormats[20].lineStyle, DotLine);
}

TEST_F(ColumnBars, TavikStyleTiesALoneBarOnlyWhenAllAreTied)
{
    // With three bars a side the middle one is next to a corner bar and remains untied by default.
    Draw_Rebar_Colm_Tvk(column, false, true);
    EXPECT_THAT(RecordsOfKey<UnitKind::Line>(7), IsEmpty());

    // These two entries ask for a tie at every bar, one for each direction. The middle bars lie on
    // the axes, so their ties pass at x = -2 and y = -2.
    column.dDim[3] = column.dDim[4] = 1;
    Clear();
    Draw_Rebar_Colm_Tvk(column, false, true);
    EXPECT_THAT(Drawn("line 7"), ElementsAre("line 7: (-2, 250) (-2, -250); (-150, -2) (150, -2)"));
}

TEST_F(ColumnBars, RingHugsTheFirstLayerAndNeedsOne)
{
    // The radius comes from the first layer: 300 - 50 + 2 = 252. A column without layers has no
    // such radius, hence the exception.
    Draw_Rebar_Colm_Rond(column, true, true);
    EXPECT_THAT(Drawn(), ElementsAre("circle 20: (0, 0) r 252"));
    EXPECT_THROW(Draw_Rebar_Colm_Rond({}, true, true), CInvalidArgException);
}

TEST_F(ColumnBars, CoreIsFilledOutlinedAndCoveredByTheOutline)
{
    column.arCorePoly = {{{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}}};
    // Later units cover earlier ones, so the order is part of the result: the fill, then two
    // outlines, then the covering polygon. With all flags off the two outlines remain.
    Draw_CoreConcrete_Colm(column, true, false, true);
    EXPECT_EQ(Order(), "polygon 19, polygon 20 x2, polygon 12");
    Clear();
    Draw_CoreConcrete_Colm(column, false, false, false);
    EXPECT_EQ(Order(), "polygon 20 x2");
}

TEST_F(ColumnBars, ArcPlacersTakeTheirRadiusFromAPointAndDrawTheHalvesApart)
{
    Points bars;
    // The arguments go x, centre x, y, centre y. The point (13, 24) is 3 and 4 away from the
    // centre (10, 20), so the radius is 5. For the halves the centre moves by 50 to either side,
    // which gives -40 - 5 = -45 and 60 + 5 = 65. The three calls add to the same list.
    Draw_CircChkRebar(13, 10, 24, 20, 1, bars);
    Draw_CirLChkRebar(13, 10, 24, 20, 100, 1, bars);
    Draw_CirRChkRebar(13, 10, 24, 20, 100, 1, bars);
    Draw_Rebar(bars, true, BarKind1);
    EXPECT_THAT(Drawn(), ElementsAre("circle 7: (10, 25) (-45, 20) (65, 20)"));
}

TEST_F(ColumnBars, MeanHeightsOfCompressedAndStretchedBars)
{
    // The results come back through references, and a case may leave one unset. A start value of
    // 99 tells that apart from a true mean of 0.
    constexpr double kUntouched = 99;
    const struct {
        int bendCase;
        bool aboutX;
        double compressed, stretched;
    } cases[] = {
        {0, true, 150, -250}, // the two bars on the axis count with the three above it
        {3, true, -250, 150}, {1, true, 0, kUntouched},          {2, true, kUntouched, 0},
        {0, false, 0, 0},     {4, true, kUntouched, kUntouched},
    };
    for (const auto& row : cases) {
        double compressed = kUntouched, stretched = kUntouched;
        CalcCompRbarF_TensRbarF(column, row.bendCase, row.aboutX, compressed, stretched);
        EXPECT_DOUBLE_EQ(compressed, row.compressed) << row.bendCase;
        EXPECT_DOUBLE_EQ(stretched, row.stretched) << row.bendCase;
    }
}

TEST_F(ColumnBars, OctagonOfBarCentres)
{
    double height, width, legX, legY, cornerDistance, angle;
    // The depth of 50 is taken off at both faces: 600 - 100 = 500 and 800 - 100 = 700. The cut
    // corner shrinks by 50 (2 - sqrt 2) = 29.289, from 100 to 70.711.
    ASSERT_TRUE(
        CalcSectRegular_InOCT({.dDim = {600, 800, 100, 100, 50}}, height, width, legX, legY, cornerDistance, angle));
    EXPECT_THAT((std::vector{height, width, legX, legY, cornerDistance, angle}),
                testing::Pointwise(testing::DoubleNear(1e-3), {500.0, 700.0, 70.711, 70.711, 70.711, 0.785}));
    // A corner of 20 is less than that 29.289, so no cut corner is left inside and the function
    // says so.
    EXPECT_FALSE(
        CalcSectRegular_InOCT({.dDim = {600, 800, 20, 20, 50}}, height, width, legX, legY, cornerDistance, angle));
    // A height smaller than twice the depth is held at 0 instead of turning negative, and does not
    // count as failure.
    EXPECT_TRUE(
        CalcSectRegular_InOCT({.dDim = {60, 800, 0, 20, 50}}, height, width, legX, legY, cornerDistance, angle));
    EXPECT_EQ(height, 0);
}

// Bar zones reach 6 beyond the bar centres.

TEST_F(ColumnBars, RoundZoneIsARingThatOnlyTheFilledModeCovers)
{
    // The bars lie on a radius of 300 - 60 = 240, so the ring runs from 234 to 246.
    column = {.strShape = L"SR", .dDim = {600}, .arMainBar = {{8, 0, 0, 60}}};
    m_nRebarPosiMode = DottedBarZones;
    Draw_RebarPosi_Colm(column, true, false);
    EXPECT_THAT(Drawn(), ElementsAre("donut 11: (0, 0) r 246 234", "dimension 5: 'Posi1' (-60, 232) (60, 232)"));

    Clear();
    // The filled mode puts a fill below the outline and a covering circle above it, so the order
    // of the units matters.
    m_nRebarPosiMode = FilledBarZones;
    Draw_RebarPosi_Colm(column, true, false);
    EXPECT_EQ(Order(), "donut 10, donut 11, circle 12, dimension 5");
}

TEST_F(ColumnBars, SideZonesCoverTheInteriorBarsOnly)
{
    // The last bars lie at y = 100 and -100. A band's ends slope at 45 degrees, so its inner edge reaches
    // 6 tan(22.5 degrees) beyond them.
    const struct {
        // The first column has side bars 400 / 4 = 100 apart between its rows. In the second the
        // left run holds 2 bars, 600 / 3 = 200 apart. Both therefore end at 100 and -100. The
        // label stands at the inner edge: -150 + 6 = -144 and -350 + 6 = -344.
        ZYRDRAW_SECT_COLUMN column;
        std::size_t label;
        double x, reach;
    } cases[] = {
        {{.strShape = L"SB", .dCentroidX = 200, .dCentroidY = 250, .dDim = {500, 400}, .arMainBar = {{2, 3, 0, 50}}},
         1,
         -144,
         102.485},
        // The left run has its own count, whatever the half circle holds.
        {{.strShape = L"HTRK", .dCentroidX = 400, .dDim = {700, 900}, .arMainBar = {{2, 9, 2, 50}}}, 2, -344, 102.485},
    };
    for (const auto& row : cases) {
        Clear();
        Draw_RebarPosi_Colm(row.column, false, false);
        const T_ZYR_DIMENSION_R label = RecordsOfKey<UnitKind::Dimension>(5).at(row.label);
        EXPECT_NEAR(label.p1.x, row.x, 0.01);
        EXPECT_NEAR(label.p1.y, -row.reach, 0.01);
        EXPECT_NEAR(label.p2.y, row.reach, 0.01);
    }
}

TEST_F(ColumnBars, EachRunLiesInItsOwnZone)
{
    // In a zone's outline a z other than 0 bends the edge that leads to the next point. The inside
    // test works on straight edges, so such an edge is first broken into short chords; one chord
    // could leave bars of the round runs outside. The index wraps round to close the outline.
    const auto flattened = [](const T_ZYR_POLYLINE_R& band) {
        Points outline;
        for (int i = 0, count = band.points.GetSize(); i < count; ++i) {
            const T_ZYR_POINT &from = band.points[i], &to = band.points[(i + 1) % count];
            Points arc{from};
            if (from.z != 0)
                CZyrDrawBase_Tool::GetArcPolyline_Bulge(from, to, from.z, 100, true, arc);
            outline.Append(arc);
        }
        return outline;
    };
    const std::pair<const wchar_t*, std::size_t> shapes[] = {{L"SB", 4}, {L"OCT", 8}, {L"STRK", 4}, {L"HTRK", 4}};
    for (const auto& [shape, zoneCount] : shapes) {
        Clear();
        column = {.strShape = shape, .dCentroidX = 700, .dCentroidY = 500, .dDim = {1000, 1400, 300, 250}};
        // Two layers with different counts and depths share the same zones, so a zone has to span
        // both of them.
        column.arMainBar = {{5, 4, 3, 60}, {4, 3, 2, 140}};
        Draw_RebarPosi_Colm(column, false, false);
        Draw_Rebar_Colm(column, false, true);

        const auto zones = RecordsOfKey<UnitKind::Polygon>(11);
        ASSERT_EQ(zones.size(), zoneCount);
        for (const T_ZYR_CIRCLE_R& bar : RecordsOfKey<UnitKind::Circle>(kAnyFormat)) {
            const auto holdsBar = [&](const auto& zone) {
                return CZyrMathFunc::mathIsInsidePoint2D(bar.centre, flattened(zone), false);
            };
            // Exactly one means that zones neither leave a bar out nor overlap at the corners.
            EXPECT_EQ(std::ranges::count_if(zones, holdsBar), 1)
                << testing::PrintToString(shape) << " " << bar.centre.x << ", " << bar.centre.y;
        }
    }
}

class GeneralColumnBars : public BarPainterTest {
protected:
    // A tie holds its number and then the two bars it joins, counted from 1. There are three bars,
    // so the last tie points to a bar that does not exist. The outline is an L with an inward
    // corner at (300, 300).
    ZYRDRAW_SECT_GENCOLUMN column{.arTieBar = {{7, 1, 2}, {8, 3, 1}, {9, 1, 4}},
                                  .arOutline = {{0, 0}, {800, 0}, {800, 300}, {300, 300}, {300, 800}, {0, 800}},
                                  .arBar = {{0, 0}, {100, 0}, {0, 300}},
                                  .dHoopOffset = 40};
};

TEST_F(GeneralColumnBars, HoopLiesInsideAConcaveOutlineOfEitherWinding)
{
    Draw_Rebar_Hoop(column);
    // Reversing the points turns the inner side from one hand to the other, so the winding has to
    // be found first. The inward corner moves to (260, 260) in both cases, deeper into the
    // section.
    std::ranges::reverse(column.arOutline);
    Draw_Rebar_Hoop(column);
    EXPECT_THAT(Drawn(), ElementsAre("line 20: (40, 40) (760, 40); (760, 40) (760, 260); (760, 260) (260, 260); "
                                     "(260, 260) (260, 760); (260, 760) (40, 760); (40, 760) (40, 40)",
                                     "line 20: (40, 760) (260, 760); (260, 760) (260, 260); (260, 260) (760, 260); "
                                     "(760, 260) (760, 40); (760, 40) (40, 40); (40, 40) (40, 760)"));
}

TEST_F(GeneralColumnBars, BarsAreRingedNumberedAndSelected)
{
    // The selected bar counts from 0 while the labels count from 1: selection 1 rings the bar
    // labelled 2, at (100, 0).
    Draw_Rebar_GenColm_Gen(column, true, true, true, 1);
    EXPECT_EQ(Order(), "donut 7, circle 7, text 3, donut 16");
    EXPECT_THAT(Drawn("text"), ElementsAre("text 3: '1' (3, 3); '2' (103, 3); '3' (3, 303)"));
    EXPECT_THAT(Drawn("donut 16"), ElementsAre("donut 16: (100, 0) r 6 4"));

    Clear();
    // Selection 3 is one past the last bar and marks none, but -2 is refused.
    Draw_Rebar_GenColm_Gen(column, true, false, false, 3);
    EXPECT_EQ(Order(), "circle 1");
    EXPECT_THROW(Draw_Rebar_GenColm_Gen(column, true, false, false, -2), CInvalidArgException);
}

TEST_F(GeneralColumnBars, TiesPassBesideTheirBarsAndNeedBothOfThem)
{
    // Selection 1 is the second tie, number 8, and is drawn again with key 22 on top of its
    // ordinary line. Tie 9 is left out, for its bar 4 is missing.
    Draw_TieRebar_GenColm(column, true, 1);
    EXPECT_THAT(Drawn("line"),
                ElementsAre("line 21: (0, -2) (100, -2)", "line 21: (2, 300) (2, 0)", "line 22: (2, 300) (2, 0)"));
    EXPECT_THAT(Drawn("text 5"), ElementsAre("text 5: '(7)' (50, 0); '(8)' (0, 150)"));
    EXPECT_EQ(m_drawFormats[21].lineColor, 0x008000u);

    Clear();
    // The selected tie is the one that cannot be drawn, so no line with key 22 appears.
    Draw_TieRebar_GenColm(column, false, 2);
    EXPECT_EQ(Order(), "line 21 x2");
    // Bar numbers start at 1, so 0 is refused, whereas a number past the end just drops the tie.
    column.arTieBar[0].nBarFrom = 0;
    EXPECT_THROW(Draw_TieRebar_GenColm(column, false, -1), CInvalidArgException);
}

} // namespace
