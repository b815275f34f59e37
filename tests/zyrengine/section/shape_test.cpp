// The section drawer's shape codes: their dimensions, and the room that is kept for them.

#include "section_fixture.h"
#include "support/dimension_ends.h"

using namespace zyr;
using namespace zyr::test;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// Draws whole pictures of sections by their shape code and checks the dimensions, their texts and
// the scale that leaves room for them. The rows of kShapeCases feed two tests, one with the full
// set of dimensions and one with the overall ones; the others vary a single condition, such as the
// centroid, the program or a count. DrawPicture replaces the units of the picture before it, so
// the loops do not clear anything. Members such as m_nDrawKind and m_nDimLevel do persist and have
// to be set before the picture they are meant for.
constexpr int kSymbols = 3;

// The sizes go to the front of dDim in the order the code expects, overall height before width: H
// with {400, 200, 8, 13} is 400 high and 200 wide. The centroid is measured from the lower left
// corner, so 100, 200 puts that corner at (-100, -200). Codes that are centred anyway, such as SB
// or P, get 1, 2 in the table to show that the values have no effect.
ZYRDRAW_SECT Shape(const wchar_t* code, std::initializer_list<double> sizes, double centroidX, double centroidY,
                   int option1 = 0, int option2 = 0)
{
    ZYRDRAW_SECT sect{
        .strShape = code, .dCentroidX = centroidX, .dCentroidY = centroidY, .nOption1 = option1, .nOption2 = option2};
    std::ranges::copy(sizes, sect.dDim);
    return sect;
}

// The fourth size is unused here and 20 is the lip. The centroid counts for one or three channels:
// 140 puts a row of three at -140 to 160. Two or four are centred, so their 30 changes nothing.
ZYRDRAW_SECT Channels(int count, double centroidX)
{
    ZYRDRAW_SECT sect = Shape(L"CC", {200, 100, 4, 0, 20}, centroidX, 100);
    sect.nCount = count;
    sect.nArrange = 2;
    return sect;
}

// The symbols and the figures describe the same dimensions in the same order. For the first H,
// 'B', 'H', 'tf1', 'tf2' and 'tw' stand against 200 400 13 13 8.
struct ShapeCase {
    ZYRDRAW_SECT sect;
    std::vector<double> room;            ///< left, bottom, right and top, in text heights
    std::vector<std::string> dimensions; ///< format key, symbol and ends
    std::string figures;
};

// clang-format off
const ShapeCase kShapeCases[] = {
    {Shape(L"H", {400, 200, 8, 13}, 100, 200), {3.5, 3.5, 2, 1},
     {"2: 'B' (-100, -200) (100, -200)", "1: 'H' (-100, -200) (-100, 200)", "4: 'tf1' (100, 187) (100, 200)",
      "4: 'tf2' (100, -200) (100, -187)", "4: 'tw' (-4, -200) (4, -200)"}, "200 400 13 13 8"},
    {Shape(L"H", {400, 300, 8, 13, 200, 20, 16}, 150, 210), {3.5, 3.5, 2, 2},
     {"3: 'B1' (-150, 190) (150, 190)", "2: 'B2' (-100, -210) (100, -210)", "1: 'H' (-150, -210) (-150, 190)",
      "4: 'tf1' (150, 177) (150, 190)", "4: 'tf2' (150, -210) (150, -190)", "4: 'tw' (-4, -210) (4, -210)"},
     "300 200 400 13 20 8"},
    {Shape(L"C", {300, 80, 9, 12, 100, 15}, 25, 140), {3.5, 3.5, 2, 2},
     {"3: 'B1' (-25, 160) (55, 160)", "2: 'B2' (-25, -140) (75, -140)", "1: 'H' (-25, -140) (-25, 160)",
      "4: 'tf1' (75, 148) (75, 160)", "4: 'tf2' (75, -140) (75, -125)", "4: 'tw' (-25, -140) (-16, -140)"},
     "80 100 300 12 15 9"},
    {Shape(L"L", {150, 100, 9, 12}, 25, 50), {3.5, 3.5, 2, 1},
     {"2: 'B' (-25, -50) (75, -50)", "1: 'H' (-25, -50) (-25, 100)", "4: 'tf' (75, -38) (75, -50)",
      "4: 'tw' (-25, -50) (-16, -50)"}, "100 150 12 9"},
    {Shape(L"T", {200, 160, 8, 13}, 80, 150), {3.5, 2, 2, 1},
     {"2: 'B' (-80, -150) (80, -150)", "1: 'H' (-80, -150) (-80, 50)", "4: 'tf' (80, 37) (80, 50)",
      "4: 'tw' (-4, -150) (4, -150)"}, "160 200 13 8"},
    {Shape(L"UP", {120, 200, 8, 10}, 100, 35), {3.5, 2, 2, 1},
     {"2: 'B' (-100, -35) (100, -35)", "1: 'H' (-100, -35) (-100, 85)"}, "200 120"},
    {Shape(L"Z", {200, 140, 6, 8}, 70, 100), {3.5, 2, 2, 1},
     {"2: 'B' (-70, -100) (70, -100)", "1: 'H' (-70, -100) (-70, 100)"}, "140 200"},
    {Shape(L"2L", {132, 100, 9, 12, 20}, 110, 90), {3.5, 2, 1, 2},
     {"2: 'B' (-110, -90) (-10, -90)", "1: 'H' (-110, -90) (-110, 42)", "4: 'tf' (110, 30) (110, 42)",
      "4: 'C' (-10, -90) (10, -90)", "13: 'tw' (10, -60) (19, -60)"}, "100 132 12 20 9"},
    {Shape(L"2C", {200, 80, 7, 10, 12}, 86, 100), {3.5, 2, 1, 2},
     {"2: 'B' (-86, -100) (-6, -100)", "1: 'H' (-86, -100) (-86, 100)", "4: 'tf' (86, -100) (86, -90)",
      "4: 'tf' (86, 90) (86, 100)", "4: 'C' (-6, -100) (6, -100)", "13: 'tw' (6, -45) (13, -45)"},
     "80 200 10 10 12 7"},
    {Channels(1, 30), {3.5, 2, 1, 2},
     {"2: 'B' (-30, -100) (70, -100)", "1: 'H' (-30, -100) (-30, 100)", "4: 'd' (70, 80) (70, 100)",
      "4: 'tw' (-30, -100) (-26, -100)"}, "100 200 20 4"},
    {Channels(2, 30), {3.5, 2, 1, 2},
     {"2: 'B' (-100, -100) (0, -100)", "1: 'H' (-100, -100) (-100, 100)", "4: 'd' (100, 80) (100, 100)",
      "4: 'tw' (-100, -100) (-96, -100)"}, "100 200 20 4"},
    {Channels(3, 140), {3.5, 2, 1, 2},
     {"2: 'B' (-140, -100) (-40, -100)", "1: 'H' (-140, -100) (-140, 100)", "4: 'd' (160, 80) (160, 100)",
      "4: 'tw' (-140, -100) (-136, -100)"}, "100 200 20 4"},
    {Channels(4, 30), {3.5, 2, 1, 2},
     {"2: 'B' (-200, -100) (-100, -100)", "1: 'H' (-200, -100) (-200, 100)", "4: 'd' (200, 80) (200, 100)",
      "4: 'tw' (-200, -100) (-196, -100)"}, "100 200 20 4"},
    {Shape(L"UDT", {320, 90, 140, 10, 20}, 110, 80), {3.5, 2, 1, 2},
     {"2: 'B' (-110, -80) (130, -80)", "1: 'H' (-110, -80) (-110, 240)", "4: 'tf' (130, -80) (130, -60)",
      "13: 'tw' (-20, 140) (-10, 140)", "4: 'B1' (-110, -80) (-20, -80)", "4: 'B2' (-10, -80) (130, -80)"},
     "240 320 20 10 90 140"},
    {Shape(L"BSTF", {1200, 1600, 30, 20, 380, 180, 24, 400, 160, 16}, 800, 600, 3, 2), {3.5, 3.5, 1, 2},
     {"2: 'B' (-800, -600) (800, -600)", "1: 'H' (-800, -600) (-800, 600)", "4: 'tw' (-800, -600) (-780, -600)",
      "4: 'Hr2' (620, -600) (780, -600)", "4: 'S1' (-380, -600) (0, -600)", "4: 'tf' (800, -600) (800, -570)",
      "4: 'Hr1' (800, 390) (800, 570)", "4: 'S2' (800, -200) (800, 200)", "15: 'tr1' (-392, -390) (-368, -390)",
      "15: 'tr2' (620, 192) (620, 208)"}, "1600 1200 20 160 380 30 180 400 24 16"},
    {Shape(L"PSTF", {1000, 20, 150}, 1, 2, 3), {2, 2, 1, 1},
     {"4: 'D' (-500, -500) (500, -500)", "3: 'tw' (-500, -500) (-500, -480)", "3: 'Hr' (-500, 330) (-500, 480)"},
     "1000 20 150"},
    {Shape(L"URIB", {300, 300, 200, 8, 40}, 150, 100), {3.5, 2, 1, 2},
     {"2: 'B2' (-100, -100) (100, -100)", "1: 'H' (-150, -100) (-150, 200)", "3: 'B1' (-150, 200) (150, 200)",
      "13: 't' (127.524, 113.808) (135.415, 112.493)"}, "200 300 300 8"},
    {Shape(L"SB", {600, 400}, 1, 2), {3.5, 2, 1, 1},
     {"4: 'B' (-200, -300) (200, -300)", "1: 'H' (-200, -300) (-200, 300)"}, "400 600"},
    {Shape(L"B", {500, 400, 16, 22}, 200, 250), {3.5, 3.5, 2, 1},
     {"2: 'B' (-200, -250) (200, -250)", "1: 'H' (-200, -250) (-200, 250)", "4: 'tw' (-200, -250) (-184, -250)",
      "4: 'tw' (184, -250) (200, -250)", "4: 'tf1' (200, 228) (200, 250)", "4: 'tf2' (200, -250) (200, -228)"},
     "400 500 16 16 22 22"},
    {Shape(L"B", {500, 400, 16, 22, 340, 28}, 200, 240), {3.5, 3.5, 2, 1},
     {"2: 'B' (-200, -240) (200, -240)", "1: 'H' (-200, -240) (-200, 260)", "4: 'tw' (-178, -240) (-162, -240)",
      "4: 'tw' (162, -240) (178, -240)", "4: 'tf1' (200, 238) (200, 260)", "4: 'tf2' (200, -240) (200, -212)"},
     "400 500 16 16 22 28"},
    {Shape(L"SR", {800}, 1, 2), {2, 2, 1, 1}, {"4: 'D' (-400, -400) (400, -400)"}, "800"},
    {Shape(L"P", {400, 16}, 1, 2), {2, 2, 1, 1},
     {"4: 'D' (-200, -200) (200, -200)", "3: 'tw' (-200, 184) (-200, 200)"}, "400 16"},
    {Shape(L"SOCT", {600, 800, 200, 150}, 1, 2), {3.5, 3.5, 1, 1},
     {"2: 'B' (-400, -300) (400, -300)", "1: 'H' (-400, -300) (-400, 300)", "4: 'a' (-400, -300) (-200, -300)",
      "3: 'b' (-400, -300) (-400, -150)"}, "800 600 200 150"},
    {Shape(L"OCT", {600, 800, 200, 150, 100}, 1, 2), {3.5, 3.5, 1, 1},
     {"2: 'B' (-400, -300) (400, -300)", "1: 'H' (-400, -300) (-400, 300)", "4: 'a' (-400, -300) (-200, -300)",
      "3: 'b' (-400, -300) (-400, -150)"}, "800 600 200 150"},
    {Shape(L"STRK", {600, 1000}, 1, 2), {3.5, 2, 1, 1},
     {"4: 'B' (-500, -300) (500, -300)", "1: 'H' (-500, -300) (-500, 300)"}, "1000 600"},
    {Shape(L"TRK", {600, 1000, 120}, 1, 2), {3.5, 2, 1, 1},
     {"4: 'B' (-500, -300) (500, -300)", "1: 'H' (-500, -300) (-500, 300)", "3: 't' (-500, -300) (-500, -180)"},
     "1000 600 120"},
    {Shape(L"HTRK", {600, 1000}, 470, 2), {3.5, 2, 1, 1},
     {"4: 'B' (-470, -300) (530, -300)", "1: 'H' (-470, -300) (-470, 300)"}, "1000 600"},
    {Shape(L"ROCT", {800, 1000, 100, 80, 150, 120}, 500, 400), {3.5, 3.5, 2, 1},
     {"2: 'B' (-500, -400) (500, -400)", "1: 'H' (-500, -400) (-500, 400)", "4: 't1' (-500, -400) (-350, -400)",
      "4: 'a' (250, -400) (350, -400)", "3: 't2' (-500, -400) (-500, -280)", "4: 'b' (500, -280) (500, -200)"},
     "1000 800 150 100 120 80"},
    {{.strShape = L"GEN", .dCentroidX = 100, .dCentroidY = 200, .dGenHeight = 600, .dGenWidth = 300,
      .arOuterPoly = {{{{-100, -200}, {200, -200}, {-100, 400}}}}}, {2, 2, 1, 1},
     {"4: 'B' (-100, -200) (200, -200)", "3: 'H' (-100, -200) (-100, 400)"}, "300 600"},
    {{.strShape = L"PSC", .dGenHeight = 600, .dGenWidth = 300, .arOuterPoly = {{{{0, 0}, {300, 0}, {0, 600}}}}},
     {2, 2, 1, 1}, {"4: 'B' (0, 0) (300, 0)", "3: 'H' (0, 0) (0, 600)"}, "300 600"},
};
// clang-format on

class SectionShape : public SectionCoreFixture {
protected:
    std::vector<std::string> Dimensions() const
    {
        std::vector<std::string> lines = Units(Model(), "dimension");
        // Cuts the word before the first space, so "dimension 2: 'B'" becomes "2: 'B'". In a line
        // without a space, npos + 1 wraps to 0 and nothing is erased.
        for (std::string& line : lines)
            line.erase(0, line.find(' ') + 1);
        return lines;
    }

    std::string Texts() const
    {
        // A text may itself be padded with blanks, so two spaces in the result do not mean an
        // empty text.
        std::string texts;
        for (const T_ZYR_DIMENSION_R& dimension : Records<UnitKind::Dimension>(Model()))
            texts += (texts.empty() ? "" : " ") + ToUtf8(dimension.text);
        return texts;
    }

    /// The units fill a square canvas less the room, and lie in the middle of it.
    void ExpectFittedWithRoom(const std::vector<double>& room) const
    {
        double minX, maxX, minY, maxY;
        GetMinMax(minX, maxX, minY, maxY);
        // Room is counted in text heights of 10 on a canvas of 1000, and device y grows downward,
        // so the bottom is the larger value. {3.5, 3.5, 2, 1} gives left 35, bottom 965, right 980
        // and top 10, which leaves 945 by 955.
        const double left = 10 * room[0], bottom = 1000 - 10 * room[1], right = 1000 - 10 * room[2], top = 10 * room[3];
        // The larger ratio wins, so that both directions fit. An H of 200 by 400 in that space
        // gives 400 / 955 = 0.419 and not 200 / 945.
        const double scale = std::max((maxX - minX) / (right - left), (maxY - minY) / (bottom - top));
        EXPECT_NEAR(m_paperFormat.scaleX, scale, 1e-9);
        // The middle may be off by one device unit, whereas the scale has to match closely. Real y
        // points up, hence the minus sign in the vertical check.
        EXPECT_NEAR(m_paperFormat.originX + (minX + maxX) / 2 / scale, (left + right) / 2, 1);
        EXPECT_NEAR(m_paperFormat.originY - (minY + maxY) / 2 / scale, (top + bottom) / 2, 1);
    }
};

TEST_F(SectionShape, EveryCodeHasItsDimensionsOnItsOutlineAndRoomForThem)
{
    for (const ShapeCase& shape : kShapeCases) {
        SCOPED_TRACE(ToUtf8(shape.sect.strShape) + " " + shape.figures);
        // Has to be set in each round, because the second picture of the round before has switched
        // it to 0 for the figures.
        m_nDrawKind = kSymbols;
        DrawPicture(shape.sect);
        EXPECT_THAT(Dimensions(), ElementsAreArray(shape.dimensions));
        ExpectFittedWithRoom(shape.room);

        // The spacings of stiffeners run between their centre lines, where no edge is, and a pipe's top rib hides
        // the inner face from which it is measured.
        std::vector<std::string> misses = DimensionEndsOffOutline(Model());
        // The rib is excused by its full text and end point, 500 - 20 = 480 being the inner face,
        // so a miss at its other end would still be reported. The prefix 'S covers both S1 and S2.
        std::erase_if(misses,
                      [](const std::string& miss) { return miss.starts_with("'S") || miss == "'Hr' (-500, 480)"; });
        EXPECT_THAT(misses, IsEmpty());

        m_nDrawKind = 0;
        DrawPicture(shape.sect);
        EXPECT_EQ(Texts(), shape.figures);

        // The second switch is off here, which drops the dimensions and their room together: the
        // section then fills the canvas from edge to edge.
        Draw_Section(&dc, shape.sect, true, false, true, false, true);
        EXPECT_THAT(Dimensions(), IsEmpty());
        ExpectFittedWithRoom({0, 0, 0, 0});
    }
}

TEST_F(SectionShape, AWrongCentroidTakesTheWebsDimensionOffTheOutline)
{
    // Half of 160 would be 80. With 60 the outline moves 20 to the right and its web lies from 16
    // to 24, while the web's dimension is still placed at -4 and 4 about the origin.
    DrawPicture(Shape(L"T", {200, 160, 8, 13}, 60, 150));
    EXPECT_THAT(DimensionEndsOffOutline(Model()), ElementsAre("'8' (-4, -150)", "'8' (4, -150)"));
    EXPECT_THAT(DimensionEndsOffOutline(Model(), {4}), IsEmpty());
}

TEST_F(SectionShape, OverallLevelKeepsOnlyTheWholeWidthAndHeight)
{
    m_nDimLevel = 2;
    for (const ShapeCase& shape : kShapeCases) {
        SCOPED_TRACE(ToUtf8(shape.sect.strShape) + " " + shape.figures);
        DrawPicture(shape.sect);
        double minX, maxX, minY, maxY;
        GetMinMax(minX, maxX, minY, maxY);
        // Round sections have a single overall dimension, the diameter. Their format has one %g,
        // and the height handed over as well is ignored.
        const bool isRound = shape.dimensions[0].starts_with("4: 'D'");
        EXPECT_EQ(Texts(), ToUtf8(Format(isRound ? L"%g" : L"%g %g", maxX - minX, maxY - minY)));
        ExpectFittedWithRoom({shape.room[0], shape.sect.strShape == L"BSTF" ? 2 : shape.room[1], 1, 1});
    }
}

TEST_F(SectionShape, FiguresFollowTheUnitAndTheFifthOptionOfOpenShapes)
{
    m_nDimLenUnit = 1;
    ZYRDRAW_SECT tee = Shape(L"T", {300, 160, 9, 13}, 80, 150);
    // With this option the tee writes three decimals padded to six characters, hence the double
    // space before 1.300, and its height moves from format 1 to format 3. The double angle drawn
    // below keeps the short form, and its 0 is the gap, for which no size was given.
    tee.nOption5 = 1;
    DrawPicture(tee);
    EXPECT_EQ(Texts(), "16.000 30.000  1.300  0.900");
    EXPECT_EQ(UnitOrder(Model()), "polygon 4, dimension 2, dimension 3, dimension 4 x2");

    tee.strShape = L"2L";
    DrawPicture(tee);
    EXPECT_EQ(Texts(), "16 30 1.3 0 0.9");
}

TEST_F(SectionShape, AnglesLegLiesWhereItIsDimensionedInEitherProgram)
{
    SetPromgramID(AngleLegOnTopProgram);
    m_bCbsfMode = true;
    // The leg lies on top here: the upper edge is at 150 - 100 = 50 and the leg's inner face at 50
    // - 12 = 38. In the table the same angle has its leg at the bottom, from -50 to -38.
    DrawPicture(Shape(L"L", {150, 100, 9, 12}, 25, 100));
    EXPECT_EQ(Dimensions().at(2), "4: '12' (75, 38) (75, 50)");
    EXPECT_THAT(DimensionEndsOffOutline(Model()), IsEmpty());
}

TEST_F(SectionShape, TheDimensionedStiffenerMovesOutwardWithTheCount)
{
    m_nDrawKind = kSymbols;
    // The stiffeners stand 200 apart about the middle and are 20 thick, so a left face is 10 left
    // of its centre line. Two have centres at -100 and 100, which gives -110. With twelve the
    // outermost is at -1100, yet the dimensioned one is at -500: it moves outward with the count
    // but need not be the last.
    const std::pair<int, double> leftFaces[] = {{1, -10}, {2, -110}, {5, -210}, {6, -310}, {7, -410}, {12, -510}};
    for (const auto& [count, leftFace] : leftFaces) {
        // The zero in the ninth place takes away the dimensions of the side stiffeners, Hr2, S2
        // and tr2. A single bottom stiffener has no neighbour and so no S1 either.
        DrawPicture(Shape(L"BSTF", {1200, 3000, 30, 20, 200, 150, 20, 400, 0, 16}, 1500, 600, count, 2));
        EXPECT_EQ(Texts(), count == 1 ? "B H tw tf Hr1 tr1" : "B H tw S1 tf Hr1 tr1");
        EXPECT_DOUBLE_EQ(Records<UnitKind::Dimension>(Model(), 15).at(0).p1.x, leftFace) << count;
    }
}

TEST_F(SectionShape, UnknownCodesAndChannelCountsDrawNothing)
{
    // Codes are case-sensitive, and a row holds one to four channels. As nothing is drawn, nothing
    // is fitted, and the scale keeps the fixture's 1.
    for (const ZYRDRAW_SECT& sect : {Shape(L"sb", {600, 400}, 0, 0), Channels(0, 30), Channels(5, 30)}) {
        DrawPicture(sect);
        EXPECT_THAT(Units(Model()), IsEmpty());
        EXPECT_EQ(m_paperFormat.scaleX, 1);
    }
}

TEST_F(SectionShape, RectangleTurnsWithoutItsDimensionsAndMayShowAFlange)
{
    m_nDrawKind = kSymbols;
    m_dAxisAngle = 90;
    // The angle is taken in degrees here, although Draw_AxisYZ reads the same member in radians.
    // The polygon's corner ends up 50 from the axis, half of the height 100, and its sign is left
    // open. The dimensions stay on the unturned outline. The flange is 150 wide and 50 from the
    // right edge, so B1 is 400 - 150 - 50 = 200.
    Draw_Shape_sRect(Shape(L"SB", {100, 400, 150, 30, 50}, 0, 0), true, false, false, false, true, false, true);
    EXPECT_NEAR(std::abs(Records<UnitKind::Polygon>(Model(), 12).at(0).points[0].x), 50, 1e-9);
    EXPECT_THAT(Dimensions(), ElementsAre("2: 'B' (-200, -50) (200, -50)", "1: 'H' (-200, -50) (-200, 50)",
                                          "1: 'B1' (-200, 16) (0, 16)", "1: 'B2' (150, 16) (200, 16)",
                                          "1: 'Tf' (160, -20) (160, -50)"));
}

TEST_F(SectionShape, WideFlangeOfATeeBeamIsCutWithBreakMarks)
{
    // The flange of 2000 would stand out 800 on either side of the web of 400, but is cut to 66,
    // so its ends are at 200 + 66 = 266. Its width gets no dimension, since the drawn one would
    // mislead. The section is centred on its height of 800, whatever the centroid says.
    Draw_Shape_tSect(Shape(L"T", {800, 2000, 400, 100}, 1000, 500), true, true, false, false);
    EXPECT_THAT(
        Units(Model()),
        ElementsAre(
            "polygon 4: (-266, 400) (266, 400) (266, 300) (200, 300) (200, -400) (-200, -400) (-200, 300) (-266, 300)",
            "line 17: (-266, 400) (-266, 300); (266, 400) (266, 300)",
            "line 15: (-266, 450) (-266, 370); (-299, 350) (-266, 370); (-299, 350) (-233, 350); "
            "(-266, 330) (-233, 350); (-266, 330) (-266, 250); (266, 450) (266, 370); (233, 350) (266, 370); "
            "(233, 350) (299, 350); (266, 330) (299, 350); (266, 330) (266, 250)",
            "dimension 1: '800' (-266, -400) (-266, 400)", "dimension 4: '100' (266, 300) (266, 400)",
            "dimension 4: '400' (-200, -400) (200, -400)"));
}

} // namespace
