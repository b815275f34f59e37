// The plans of slab panels.

#include "zyrdrawbase/members/rc/zyrdrawbase_slabdraw.h"

#include "graphics/recording.h"
#include "support/units.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace zyr;
using namespace zyr::test;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;
using testing::StartsWith;

namespace {

/// The beams' axes lie at x = ±600 and y = ±300, and the strips are 150 wide.
class SlabPanel : public testing::Test {
protected:
    SlabPanel() { drawer.Set_Canvas({.canvas = {0, 0, 1001, 800}}); }

    // Passes the fixture's slab itself, and the drawer may write into it, so a later Draw in the
    // same test starts from what the earlier one left.
    void Draw(bool detail = true) { drawer.Draw_Section_Slab(&dc, slab, detail); }

    CZyrDrawBase_SlabDraw drawer;
    RecordingDC dc;
    // The last four numbers are the beam widths in the order top, bottom, left, right. As they
    // differ, two beams that change places change the outline.
    ZYRDRAW_SECT_SLAB slab{600, 1200, SlabBarScheme::ShortTopBars, SlabSpan::TwoWay, 1, 20, 40, 60, 100};
};

TEST_F(SlabPanel, TwoWayPanelIsFramedByFourBeams)
{
    Draw();
    EXPECT_EQ(UnitOrder(drawer),
              "polygon 4, line 100, dimension 1, polygon 3, polygon 102, line 23, line 22, line 103, "
              "dimension 1, line 105, line 106, leader 1, text 5, leader 1, leader 3 x2, text 4, "
              "text 6, arrow 1, text 2");
    // Each beam reaches half its width from its axis: the left one, 60 wide, spans −630 to −570,
    // and the right one, 100 wide, 550 to 650.
    EXPECT_EQ(Units(drawer)[0],
              "polygon 4: (-570, 310) (-570, 500) (-630, 500) (-630, 310) (-700, 310) (-700, 290) (-630, 290) "
              "(-630, -280) (-700, -280) (-700, -320) (-630, -320) (-630, -500) (-570, -500) (-570, -320) "
              "(550, -320) (550, -500) (650, -500) (650, -320) (700, -320) (700, -280) (650, -280) "
              "(650, 290) (700, 290) (700, 310) (650, 310) (650, 500) (550, 500) (550, 310)");
    EXPECT_THAT(Units(drawer), IsSupersetOf({"dimension 1: 'Lx' (-800, -300) (-800, 300); 'Ly' (-600, 600) (600, 600)",
                                             "polygon 3: (-570, 290) (-570, -280) (550, -280) (550, 290)",
                                             "text 4: 'B1' (-370, 310); 'B2' (-370, -360)",
                                             "text 6: 'B3' (-630, -80); 'B4' (750, -80)",
                                             "text 2: 'y' (-750, 570); 'x' (-870, 450)"}));
    // A strip is a quarter of the shorter span, 600 / 4 = 150, so the middle part is 1200 − 2 ·
    // 150 = 900 long, from −450 to 450.
    EXPECT_THAT(Units(drawer, "dimension")[1], HasSubstr("'Ly - Lx/2' (-450, 500) (450, 500)"));

    // Now Ly is the shorter span: the strips become 1200 / 4 = 300, and the middle part 1800 − 600
    // = 1200 moves to the Lx direction.
    slab.lengthX = 1800;
    Draw();
    EXPECT_THAT(Units(drawer, "dimension")[1], HasSubstr("'Lx - Ly/2' (-900, -600) (-900, 600); 'Ly/4'"));
}

TEST_F(SlabPanel, EdgeCaseChoosesTheContinuousEdges)
{
    // Turns a drawn edge case into letters: T, B, L and R for the lines of format 22 in the order
    // they were drawn, then a dot for each line of format 23. A level line is told apart by the
    // sign of y, an upright one by the sign of x.
    const auto continuousEdges = [this](int edgeCase) {
        slab.edgeCase = edgeCase;
        Draw();
        std::string edges;
        for (const auto& [p1, p2] : Records<UnitKind::Line>(drawer, 22))
            edges += p1.y == p2.y ? (p1.y > 0 ? 'T' : 'B') : (p1.x < 0 ? 'L' : 'R');
        return edges + std::string(Records<UnitKind::Line>(drawer, 23).size(), '.');
    };
    int edgeCase = 0;
    // The position in the list is the edge case, so entries can't be reordered. Case 3, for
    // example, is continuous at the left and the bottom, and case 9 gives the same as 0.
    for (const char* edges : {"....", "TLBR", "LR..", "LB..", "TB..", "T...", "R...", "TLR.", "TBR.", "...."})
        EXPECT_EQ(continuousEdges(edgeCase++), edges);

    slab.slabType = SlabSpan::OneWay;
    edgeCase = 0;
    // A one-way panel has two edges to mark. Case 3 yields a single letter and no dot: the edge
    // opposite gets no line at all.
    for (const char* edges : {"..", "TB", "T.", "T"})
        EXPECT_EQ(continuousEdges(edgeCase++), edges);
}

TEST_F(SlabPanel, OneWayPanelHasTwoBeamsAndOnlyUprightBars)
{
    slab.slabType = SlabSpan::OneWay;
    Draw();
    // Drawing has changed the caller's slab: the fourth width was 100 and now equals the second.
    EXPECT_EQ(slab.beamWidth4, 40);
    // The cranked bar is split between two formats: 105 takes its outer parts and the slopes from
    // (−30, ±180) to (30, ±120), and 106 takes the middle part between them.
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"line 24: (-500, 420) (-500, 20); (-550, 0) (-500, 20); (-550, 0) (-450, 0); "
                              "(-500, -20) (-450, 0); (-500, -20) (-500, -420)",
                              "line 103: (-500, 300) (500, 300); (-500, -300) (500, -300)",
                              "line 105: (-60, 460) (-60, 112.5); (-60, -112.5) (-60, -460); (-30, 460) (-30, 180); "
                              "(30, 120) (-30, 180); (-30, -180) (30, -120); (-30, -180) (-30, -460)",
                              "line 106: (30, 120) (30, -120); (60, 460) (60, -460)",
                              "text 5: 'X1' (-120, -500); 'X2' (30, -500); 'X3' (120, -500)"}));
    EXPECT_THAT(UnitOrder(drawer), testing::EndsWith("leader 1, text 5, arrow 1, text 2"));
}

TEST_F(SlabPanel, SchemesDifferInTheirTopBars)
{
    // This stays set for both schemes below. The continuous scheme draws the additional bars with
    // format 107, while the straight one ignores the flag and also has no strips.
    slab.extraBars = true;
    slab.rebarType = SlabBarScheme::ContinuousTopBars;
    Draw();
    EXPECT_THAT(Units(drawer, "line 105")[0],
                StartsWith("line 105: (-680, 60) (680, 60); (-680, 30) (-480, 30); (-420, -30) (-480, 30);"));
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"line 107: (-680, -130) (680, -130); (420, 460) (420, -460)",
                              "line 106: (-680, -190) (680, -190); (480, 460) (480, -460)",
                              "leader 1: '' (420, -400) (360, -400) (360, -500); '' (480, -400) (480, -500)",
                              "leader 3: 'Y5' (650, -190) (650, -250) (720, -250)"}));

    slab.rebarType = SlabBarScheme::StraightBars;
    Draw();
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 105: (-680, 30) (680, 30); (-30, 460) (-30, -460)",
                                             "leader 1: 'Y1' (650, 30) (650, 90) (720, 90)"}));
    EXPECT_THAT(Units(drawer, "line 107"), IsEmpty());
    EXPECT_THAT(Units(drawer, "polygon 102"), IsEmpty());
    EXPECT_THAT(Units(drawer, "dimension"), SizeIs(1));
}

TEST_F(SlabPanel, MarginsDependOnTheEntryAndTheEdgeCase)
{
    Draw();
    // Has to be read before the next call replaces the scale. The panel and canvas stay the same,
    // so the two scales differ by the margins alone, in the ratio 0.7 to 0.75.
    const double width = drawer.m_paperFormat.scaleX * 0.7;
    CArray<CString> texts;
    slab.edgeCase = 0;
    drawer.Draw_Section_Slab_QReport(&dc, texts, slab, true, true, true, true, true, true, 1, 2, 3, true);
    EXPECT_DOUBLE_EQ(drawer.m_paperFormat.scaleX * 0.75, width);
}

TEST_F(SlabPanel, SupportsFollowTheEdgeCase)
{
    drawer.DrawSupport(slab); // before any panel is set
    // The extents come from the drawer's own state and not from the slab passed in. They are still
    // zero, so the polygon has no height.
    EXPECT_EQ(Units(drawer)[0], "polygon 24: (100, 0) (100, 0) (120, 0) (120, 0)");

    // Case 2 stands last because the check after the loop reads the units it leaves. The symbols
    // match the letters of the one-way edge cases: a continuous edge has nine hatch lines, a
    // dotted one a triangle, and an edge without a line nothing.
    const std::pair<int, std::string> cases[] = {
        {0, ", polyline 24 x2"}, {1, ", line 24 x18"}, {3, ", line 24 x9"}, {4, ""}, {2, ", line 24 x9, polyline 24"}};
    for (const auto& [edgeCase, symbols] : cases) {
        slab.edgeCase = edgeCase;
        // Gives the drawer its panel extents and empties the unit list, so each pass sees the
        // symbols of its own case.
        drawer.Make_DrawUnit(&dc, false);
        drawer.DrawSupport(slab);
        EXPECT_EQ(UnitOrder(drawer), "polygon 24" + symbols);
    }
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 24: (292.5, 300) (287.5, 313.333)",
                                             "polyline 24: (320, -300) (340, -320) (340, -280) (320, -300)"}));
}

TEST_F(SlabPanel, DimensionsFollowTheCanvasStyle)
{
    // Kind 1 appears twice because its narrow figures depend on the metafile flag as well, whereas
    // its gap of 1.5 does not. Kind 11 alone sets the dimension option.
    const struct {
        int drawKind;
        bool metafile;
        double gap;
        bool isNarrow;
        bool movesLongFigures;
    } cases[] = {
        {0, false, 1.0, false, false}, {1, false, 1.5, true, false},  {1, true, 1.5, false, false},
        {11, false, 1.5, false, true}, {12, false, 1.0, true, false},
    };
    for (const auto& [drawKind, metafile, gap, isNarrow, movesLongFigures] : cases) {
        SCOPED_TRACE(drawKind);
        drawer.Set_Canvas({.canvas = {0, 0, 1001, 800}, .metafile = metafile, .drawKind = drawKind});
        Draw();
        const T_ZYR_DIMENSION_FORMAT& format = drawer.m_dimensionFormats[1];
        EXPECT_EQ(format.ratio2, gap);
        EXPECT_EQ(format.isNarrow, isNarrow);
        EXPECT_EQ(format.dimOption, movesLongFigures);
    }
}

TEST_F(SlabPanel, PanelAndCanvasCentreLieAtTheOriginBeforeTheFirstPicture)
{
    // Called without Draw or Make_DrawUnit, so the positions are plain offsets from (0, 0). The
    // next test finds the same label moved by the layout.
    drawer.DrawDimension(slab);
    EXPECT_THAT(Units(drawer), IsSupersetOf({"line 30: (-30, -35) (-60, -35)", "text 18: 'X1' (-60, -60)"}));
}

TEST_F(SlabPanel, FixedLayoutStandsAboutTheCanvasCentre)
{
    // Selects the fixed layout. The X1 label moves from (−60, −60) to (440, −360); the 500
    // sideways is half the canvas width of 1001 in whole numbers.
    drawer.Make_DrawUnit(&dc, true);
    drawer.DrawDimension(slab);
    EXPECT_THAT(Units(drawer),
                ElementsAre(HasSubstr("'Lx/2' (-250, -150) (-250, 150)"), "line 30: (470, -335) (440, -335)",
                            "line 31: (440, -335) (440, -360)", "text 18: 'X1' (440, -360)",
                            "leader 20: 'Y1' (230, 430) (230, 460) (240, 460); 'Y3' (230, 370) (230, 340) (240, 340)"));
    EXPECT_FALSE(drawer.m_textFormats[18].isOpaque);
}

// Turns the panel into an outline of four vertices with one beam for each side. Beam i belongs to
// the side from vertex i to the next, so the two lists must grow together. The base constructor
// has already set the canvas.
class PolygonalSlab : public SlabPanel {
protected:
    PolygonalSlab()
    {
        // The second value decides the edge line: 1 gives format 22 and 0 gives format 23. The
        // 90.9 appears as 90 in the labels, cut and not rounded.
        const ZYRDRAW_SECT_SLAB_GEN_BEAM beam{true, 1, 60, 90.9};
        slab.isGeneral = true;
        slab.rebarType = SlabBarScheme::ContinuousTopBars;
        slab.general = {0, {{0, 0}, {1200, 0}, {1200, 600}, {0, 600}}, {beam, {true, 0, 60, 80}, beam, beam}};
    }
};

TEST_F(PolygonalSlab, DetailAddsBeamsSupportsAndLabels)
{
    Draw();
    EXPECT_THAT(Units(drawer),
                IsSupersetOf({"polygon 4: (-30, -30) (1230, -30) (1230, 630) (-30, 630)",
                              "polygon 3: (30, 30) (1170, 30) (1170, 570) (30, 570)", "line 22: (50, 50) (1150, 50)",
                              "line 23: (1150, 50) (1150, 550)", "text 101: 'B1(60x90)' (600, 50)",
                              "text 9: 'Angle=0.00' (600, 300)", "text 8: 'y' (600, 540)"}));
    EXPECT_THAT(Units(drawer, "line 30")[0], StartsWith("line 30: (-150, 0) (1350, 0);"));
    // Counted in tenths of a degree: the label turns 90° to run along the upright side.
    EXPECT_EQ(drawer.m_textFormats[102].escapement, 900);

    Draw(false);
    EXPECT_EQ(UnitOrder(drawer), "polygon 4, line 105, line 106, line 2, line 1 x2, text 7, text 8, text 9");
}

TEST_F(PolygonalSlab, BeamsInLineMeetInAStep)
{
    // The new vertex lies on the bottom side, so two neighbouring sides are parallel and their
    // offset lines have no crossing to use as a corner. Offsets of 100 / 2 = 50 and 60 / 2 = 30
    // are joined by a step at x = 500.
    slab.general.vertices.InsertAt(1, {500, 0});
    slab.general.beams.InsertAt(0, {true, 1, 100, 100});
    Draw();
    EXPECT_THAT(Units(drawer)[0], StartsWith("polygon 4: (-30, -50) (500, -50) (500, -30) (1230, -30)"));
    EXPECT_THAT(Units(drawer, "text 102"), ElementsAre(HasSubstr("'B3(60x90)'")));
    EXPECT_EQ(slab.general.beams.GetSize(), 5);
}

TEST_F(PolygonalSlab, BeamListMustBeEmptyOrMatchTheOutline)
{
    // One beam too many and one too few for four vertices: either way the picture stays empty.
    for (const int beams : {5, 3}) {
        slab.general.beams.SetSize(beams);
        Draw();
        EXPECT_THAT(Units(drawer), IsEmpty());
    }
    slab.general.beams.RemoveAll();
    slab.rebarType = SlabBarScheme::ShortTopBars;
    Draw();
    EXPECT_THAT(Units(drawer), ElementsAre("polygon 4: (-200, -200) (1400, -200) (1400, 800) (-200, 800)"));
    // The empty list has been filled by the drawing, one entry for each side.
    EXPECT_EQ(slab.general.beams.GetSize(), 4);
}

TEST_F(PolygonalSlab, CrankedBarsTurnAndTakeTheSpanOfTheirQuadrant)
{
    Draw();
    EXPECT_THAT(Units(drawer, "line 105")[0],
                StartsWith("line 105: (-75, 340) (1275, 340); (-75, 320) (75, 320); (75, 320) (135, 280);"));
    EXPECT_THAT(Units(drawer, "line 106")[0], HasSubstr("(620, 465) (620, 300); (640, -75) (640, 675)"));

    // The first bar passes 75 beyond the axes at both ends, so it is 1200 + 150 = 1350 or 600 +
    // 150 = 750 long. Up to 45° it takes the long span, then up to 135° the short one. The sign
    // counts: −90 gives 1350 where 90 gives 750.
    for (const auto& [angle, length] : {std::pair{45, 1350}, {90, 750}, {135, 750}, {180, 1350}, {-90, 1350}}) {
        slab.general.rebarAngle = angle;
        Draw();
        // Copies the line out of the temporary list, which is gone at the end of this statement.
        const auto [from, to] = Records<UnitKind::Line>(drawer, 105)[0];
        EXPECT_NEAR(std::hypot(to.x - from.x, to.y - from.y), length, 1e-9) << angle;
    }
}

TEST_F(PolygonalSlab, StraightBarsEndOnTheWidenedBox)
{
    slab.rebarType = SlabBarScheme::StraightBars;
    slab.general.rebarAngle = 90;
    Draw();
    // The box is the outline widened by 75 on each side. Turned by 90°, the first bar runs upright
    // from −75 to 675 and the crossing one from −75 to 1275.
    EXPECT_THAT(Units(drawer), Contains("line 105: (585, -75) (585, 675); (-75, 285) (1275, 285)"));
}

} // namespace
