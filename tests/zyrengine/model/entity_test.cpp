// Conversion, boxes, moving, cloning and drawing of the sixteen entity classes.

#include "entity_fixture.h"
#include "graphics/recording.h"

#include <gmock/gmock.h>

#include <limits>
#include <string>

namespace {

using namespace zyr;
using namespace zyr::test;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// Only conversion with a hatching format gives a unit stored hatch lines, so the tests that need
// m_hatching convert with this one.
constexpr T_ZYR_DRAW_FORMAT kHatched{.isHatch = true, .hatchSize = 4, .hatchType = Hatch{1}};

// The boxes are the expected results: minimum x, minimum y, maximum x and maximum y, with y
// growing upwards in realBox and downwards in paperBox.
struct KindCase {
    std::shared_ptr<CZyrDrawClass_Base> unit;
    FormatType formatType;
    std::array<double, 4> realBox;
    std::array<int, 4> paperBox;
};

// One unit of every kind, in the order of the class type codes.
std::vector<KindCase> AllKinds()
{
    // Neither point is the smaller one on both axes, so a box that took a as its minimum and b as
    // its maximum would come out wrong.
    const T_ZYR_POINT a{40, -20};
    const T_ZYR_POINT b{-20, 60};
    const T_ZYR_LINE_R line{a, b};
    const T_ZYR_POLYLINE_R path{{a, {0, 0}, b}};
    // Under kPaper a real x lands on 100 + x / 2 and a real y on 200 - y / 2. So a = (40, -20)
    // becomes (120, 210) and b = (-20, 60) becomes (90, 170), which gives the paper box 90, 170,
    // 120, 210.
    const auto spansAB = [](std::shared_ptr<CZyrDrawClass_Base> unit, FormatType type = FormatType::Draw) {
        return KindCase{std::move(unit), type, {-20, -20, 40, 60}, {90, 170, 120, 210}};
    };
    // The order carries meaning: one test compares the position with the class type code and
    // another pairs it with a pattern. The arc of radius 20 runs from (60, -20) to (40, 0), so its
    // box is that quadrant alone and not the full circle.
    return {
        spansAB(Converted(T_ZYR_POINT_R_GROUP{a, b})),
        spansAB(Converted(T_ZYR_LINE_R_GROUP{line})),
        spansAB(Converted(T_ZYR_ARROWLINE_R_GROUP{line})),
        {Converted(T_ZYR_CIRCLE_R_GROUP{{a, 10}}), FormatType::Draw, {30, -30, 50, -10}, {115, 205, 125, 215}},
        {Converted(T_ZYR_DONUT_R_GROUP{{a, 10, 4}}), FormatType::Draw, {30, -30, 50, -10}, {115, 205, 125, 215}},
        spansAB(Converted(T_ZYR_ELLIPSE_R_GROUP{line})),
        spansAB(Converted(T_ZYR_RECT_R_GROUP{line})),
        {Converted(T_ZYR_ARC_R_GROUP{{a, 20, 0, 90}}), FormatType::Draw, {40, -20, 60, 0}, {120, 200, 130, 210}},
        spansAB(Converted(T_ZYR_POLYLINE_R_GROUP{path})),
        spansAB(Converted(T_ZYR_POLYGON_R_GROUP{path})),
        spansAB(Converted(T_ZYR_ARROWPOLYLINE_R_GROUP{path})),
        spansAB(Converted(T_ZYR_TEXT_R_GROUP{{L"a long label", a}, {L"b", b}}), FormatType::Text),
        spansAB(Converted(T_ZYR_DIMENSION_R_GROUP{{L"100", a, b}}), FormatType::Dimension),
        spansAB(Converted(T_ZYR_DIMANGLE_R_GROUP{{L"90", a, 0, 90}, {L"30", b, 0, 30}}), FormatType::Dimension),
        spansAB(Converted(T_ZYR_DIMLEADERLINE_R_GROUP{{L"D25", true, path.points}}), FormatType::Dimension),
        spansAB(Converted(T_ZYR_CHART_R_GROUP{{.plotArea = line}}), FormatType::Chart),
    };
}

// The primitives that a unit draws, one letter each: Line, Polygon, Rectangle, Ellipse, Arc, Dot, Text, Image.
std::string Drawn(const CZyrDrawClass_Base& unit, FormatRef format)
{
    RecordingDC dc;
    CZyrDrawBase_DrawFunc painter;
    unit.Draw(&dc, &painter, format);
    std::string letters;
    // The index of the variant picks the letter, so the string has to follow the order of the
    // alternatives in page::Primitive.
    for (const page::Primitive& primitive : dc.Primitives())
        letters += "LPREADTI"[primitive.index()];
    return letters;
}

TEST(Entity, EveryKindKnowsItsTypesAndBoxes)
{
    int code = 0;
    for (const auto& [unit, formatType, realBox, paperBox] : AllKinds()) {
        // The increment sits in the trace, so code is already 1 when the first unit is checked.
        SCOPED_TRACE(++code);
        EXPECT_EQ(static_cast<int>(unit->GetClassType()), code);
        EXPECT_EQ(unit->GetFormatType(), formatType);
        EXPECT_THAT(RealBox(*unit), Pointwise(DoubleNear(1e-9), realBox));
        EXPECT_EQ(CachedBox(*unit), paperBox);
    }
}

// Clone has to copy the points themselves, and Move has to shift the paper copy, the real copy and
// the cached box together.
TEST(Entity, MovingACloneShiftsBothItsCopiesAndLeavesTheOriginal)
{
    for (const auto& [unit, formatType, real, paper] : AllKinds()) {
        SCOPED_TRACE(static_cast<int>(unit->GetClassType()));
        const auto clone = unit->Clone();
        // With true as its first argument Move reads the shift in paper units. One of them is two
        // real units and y is flipped, so (3, 4) on paper is (6, -8) in the real copy.
        const double shift[] = {3, 4};
        clone->Move(true, shift, &kPaper);

        const std::array movedPaper{paper[0] + 3, paper[1] + 4, paper[2] + 3, paper[3] + 4};
        const std::array movedReal{real[0] + 6, real[1] - 8, real[2] + 6, real[3] - 8};
        EXPECT_EQ(CachedBox(*clone), movedPaper);
        // Recalculating from the paper points must give the box that Move left in the cache; a
        // difference would mean that only one of them was shifted.
        clone->UpdateBoundary();
        EXPECT_EQ(CachedBox(*clone), movedPaper);
        EXPECT_THAT(RealBox(*clone), Pointwise(DoubleNear(1e-9), movedReal));
        EXPECT_TRUE(clone->m_bSelectable);
        // The cached box of the original could stay right even if its points were shared with the
        // clone, so it is recalculated before the comparison.
        unit->UpdateBoundary();
        EXPECT_EQ(CachedBox(*unit), paper);
    }
}

TEST(Entity, ConvertingBackRebuildsTheRealCopyFromThePaper)
{
    // The same draw format goes to texts, dimensions and charts as well: converting back does not
    // insist on the format type of the unit, as Draw does.
    const T_ZYR_DRAW_FORMAT unused;
    CZyrDrawBase_DrawFunc painter;
    for (const auto& [unit, formatType, real, paper] : AllKinds()) {
        SCOPED_TRACE(static_cast<int>(unit->GetClassType()));
        const double shift[] = {5, 0};
        // Without a paper mapping Move shifts the paper copy alone, which puts the two copies out
        // of step until the conversion back. The shift of 5 on paper then appears as 10 in the
        // real x.
        unit->Move(true, shift, nullptr);
        EXPECT_THAT(RealBox(*unit), Pointwise(DoubleNear(1e-9), real));
        unit->Convert(false, &painter, &kPaper, &unused);
        EXPECT_THAT(RealBox(*unit),
                    Pointwise(DoubleNear(1e-9), std::array{real[0] + 10, real[1], real[2] + 10, real[3]}));
    }
}

// The path alone would give 10, 20, 30, 40. The empty record beside it adds the point (0, 0) and
// pulls the left and top edges to zero.
TEST(Entity, AnEmptyUnitHasAZeroBoxAndAnEmptyRecordCountsAsTheOrigin)
{
    EXPECT_THAT(CachedBox(*OnPaper(T_ZYR_LINE_GROUP())), ElementsAre(0, 0, 0, 0));
    const T_ZYR_POLYLINE path{{{10, 20}, {30, 40}}};
    EXPECT_THAT(CachedBox(*OnPaper(T_ZYR_POLYLINE_GROUP{path, T_ZYR_POLYLINE()})), ElementsAre(0, 0, 30, 40));
}

TEST(Entity, CentresAreCutTowardsZero)
{
    // The first centre is (1.5, 2.5) and becomes (1, 2), the second is (-1.5, 0) and becomes (-1,
    // 0). Rounding down would turn the latter into -2.
    const auto unit = OnPaper(T_ZYR_DIMENSION_GROUP{{L"", {0, 0}, {3, 5}}, {L"", {-3, 0}, {0, 0}}});
    CPoint centre;
    EXPECT_TRUE(unit->GetCenterPoint(0, centre));
    EXPECT_EQ(centre, CPoint(1, 2));
    EXPECT_TRUE(unit->GetCenterPoint(1, centre));
    EXPECT_EQ(centre, CPoint(-1, 0));
    // Two records allow the indices 0 and 1. An index outside them returns false and also resets
    // the centre, so the previous result does not linger.
    EXPECT_FALSE(unit->GetCenterPoint(2, centre));
    EXPECT_EQ(centre, CPoint());
    EXPECT_FALSE(unit->GetCenterPoint(-1, centre));
}

TEST(Entity, AnArcsBoxEnclosesItAsPaintedOnScreenAndInAMetafile)
{
    const T_ZYR_ARC_R_GROUP quarter{{{0, 0}, 40, 0, 90}};
    CPoint centre;
    const auto onScreen = Converted(quarter);
    EXPECT_THAT(CachedBox(*onScreen), ElementsAre(100, 180, 120, 200));
    onScreen->GetCenterPoint(0, centre);
    // The centre point of an arc is the middle of its box, not the centre of its circle, which
    // lies at (100, 200).
    EXPECT_EQ(centre, CPoint(110, 190));

    // In a metafile y grows upwards, so the paper y is negated: the circle centre moves to (100,
    // -200) and the arc reaches up to -180.
    const auto inMetafile = Converted(quarter, {}, true);
    EXPECT_THAT(CachedBox(*inMetafile), ElementsAre(100, -200, 120, -180));
    // Both points lie 20 from the centre (100, -200), as 12² + 16² = 20². Only the first is in the
    // painted quadrant; the second is its mirror image, which a wrong sign of y would hit.
    EXPECT_TRUE(inMetafile->IsSelectCheck({112, -184}, false, 1));
    EXPECT_FALSE(inMetafile->IsSelectCheck({112, -216}, false, 1));
}

TEST(Entity, AnAbsurdSweepStillGivesABox)
{
    // Neither value can be turned into a whole number of degrees. The start point (10, 0) still
    // fixes the right edge, and the box may not grow wider than the diameter of 20.
    for (const float sweep : {1e30F, std::numeric_limits<float>::quiet_NaN()}) {
        const auto unit = OnPaper(T_ZYR_ARC_GROUP{{0, 0, 10, 0, sweep}});
        EXPECT_EQ(unit->m_rcBoundary.right, 10);
        EXPECT_LE(unit->m_rcBoundary.Width(), 20);
    }
}

TEST(Entity, AChartsBoxHoldsTitleAndLegendOnlyWhereShown)
{
    EXPECT_THAT(CachedBox(*OnPaper(T_ZYR_CHART_GROUP{PaperChart(false)})), ElementsAre(0, 0, 100, 100));
    EXPECT_THAT(CachedBox(*OnPaper(T_ZYR_CHART_GROUP{PaperChart(true)})), ElementsAre(0, -20, 160, 100));

    CZyrDrawClass_Chart unit;
    // Both show flags are still off, so the box is the plot area alone. Once they are on, the
    // legend extends it to x = 18 and the title to y = 30.
    unit.m_real = {{.titlePos = {5, 30}, .plotArea = {{1, 2}, {10, 20}}, .legendArea = {{12, 5}, {18, 9}}}};
    EXPECT_THAT(RealBox(unit), ElementsAre(1, 2, 10, 20));
    unit.m_real.items[0].info.showTitle = unit.m_real.items[0].info.showLegend = true;
    EXPECT_THAT(RealBox(unit), ElementsAre(1, 2, 18, 30));
}

TEST(Entity, AChartMovesWithAllItsPaperPartsButKeepsItsDataValues)
{
    // Title and legend are hidden in this chart, yet the legend text has to move as well, or it
    // would be misplaced when shown later.
    T_ZYR_CHART paper = PaperChart(false);
    paper.axisY.minorGridLines = {{1, 1, 2, 2}};
    paper.series = {{.points = {{1, 1}}, .lines = {{1, 1, 2, 2}}, .legendLine = {1, 1, 2, 2}, .legendMark = {1, 1}}};
    CZyrDrawClass_Base::MoveDrawUint(10, 20, paper);
    const T_ZYR_CHART_DATA& series = paper.series[0];
    EXPECT_THAT((std::array{series.points[0], series.legendMark}), testing::Each(CPoint(11, 21)));
    EXPECT_THAT((std::array{series.lines[0], series.legendLine, paper.axisY.minorGridLines[0]}),
                testing::Each(T_ZYR_LINE{11, 21, 12, 22}));
    EXPECT_EQ(paper.axisX.title.position, CPoint(60, 160));
    EXPECT_EQ(paper.legend.texts[0].position, CPoint(310, 320));

    // The title position is a place on the drawing and moves, keeping its z of 7. The series
    // points are measured values, so shifting them would falsify the chart.
    T_ZYR_CHART_R real{.titlePos = {1, 1, 7}, .series = {{.points = {{3, 4}}}}};
    CZyrDrawClass_Base::MoveDrawUintR(10, 20, real);
    EXPECT_EQ(real.titlePos, (T_ZYR_POINT{11, 21, 7}));
    EXPECT_EQ(real.series[0].points[0], (T_ZYR_POINT{3, 4}));
}

TEST(Entity, EveryKindIsPaintedByItsOwnPainter)
{
    // Lines of width 1 would get a dot on their last pixel.
    const T_ZYR_DRAW_FORMAT draw{.lineWidth = 2};
    const T_ZYR_TEXT_FORMAT text;
    const T_ZYR_DIMENSION_FORMAT dimension{.lineWidth = 2};
    const T_ZYR_CHART_FORMAT chart;
    // The format type minus one is the index here, so the order has to be draw, text, dimension,
    // chart.
    const FormatRef formats[] = {&draw, &text, &dimension, &chart};
    // There is one pattern for each entry of AllKinds, in the same order, and it must match the
    // whole string. A unit with two texts gives TT, for example.
    const char* const patterns[] = {"D+E*", "L",    "LPP",   "[AE]", "[AE]{2,}", "E",        "[LPR]", "APP",
                                    "L",    "[LP]", "LLPLP", "TT",   "TL+PP",    "TTL+AAP+", "TL+P",  ".*L.*T.*"};
    const char* const* pattern = patterns;
    for (const KindCase& kind : AllKinds()) {
        SCOPED_TRACE(static_cast<int>(kind.unit->GetClassType()));
        EXPECT_THAT(Drawn(*kind.unit, formats[static_cast<int>(kind.formatType) - 1]),
                    testing::MatchesRegex(*pattern++));
    }
}

// Draw checks the type of the format before use; a text format for a line and an empty reference
// both end in an exception.
TEST(Entity, AFormatOfAnotherTypeIsRefused)
{
    const T_ZYR_TEXT_FORMAT text;
    const auto unit = OnPaper(T_ZYR_LINE_GROUP{{0, 0, 9, 9}});
    EXPECT_THROW(Drawn(*unit, &text), CInvalidArgException);
    EXPECT_THROW(Drawn(*unit, FormatRef()), CInvalidArgException);
}

TEST(Entity, EachRectangleIsFollowedByItsOwnHatching)
{
    T_ZYR_DRAW_FORMAT format = kHatched;
    // The fill is painted with the rectangle, so hatch lines drawn before it would be covered.
    format.isFill = true;
    const T_ZYR_RECT_R_GROUP rects{{{0, 0}, {40, 40}}, {{100, 0}, {140, 40}}};
    const auto unit = Converted(rects, format);
    EXPECT_THAT(Drawn(*unit, &format), testing::MatchesRegex("RL+RL+"));
    // Hatching needs both the lines stored at conversion and the switch in the format used for
    // drawing. Here the lines are missing, and further down the switch is off.
    EXPECT_EQ(Drawn(*Converted(rects), &format), "RR");
    format.isHatch = false;
    EXPECT_EQ(Drawn(*unit, &format), "RR");
}

TEST(Entity, HatchingMovesAlongAndSurvivesAConversionBack)
{
    const auto unit = Converted(T_ZYR_RECT_R_GROUP{{{0, 0}, {40, 40}}}, kHatched);
    const T_ZYR_LINE before = unit->m_hatching[0].lines[0];
    const double shift[] = {14, 6};
    // With false the shift is in real units: (14, 6) moves the stored hatch lines by (7, -3) on
    // paper.
    unit->Move(false, shift, &kPaper);
    CZyrDrawBase_DrawFunc painter;
    const T_ZYR_DRAW_FORMAT plain;
    unit->Convert(false, &painter, &kPaper, &plain);
    EXPECT_EQ(unit->m_hatching[0].lines[0], (T_ZYR_LINE{before.x1 + 7, before.y1 - 3, before.x2 + 7, before.y2 - 3}));

    // Converting to paper rebuilds the hatching from the given format, so a plain one empties it.
    // The conversion back above used the same plain format and kept the lines.
    unit->Convert(true, &painter, &kPaper, &plain);
    EXPECT_TRUE(unit->m_hatching.IsEmpty());
}

TEST(Entity, OnlyAPolygonExpandsTheBulgeOfItsLastVertex)
{
    // A vertex holds in z the bulge of the segment that starts there. The last vertex starts one
    // only in a polygon, where it leads back to the first, so the polyline stays at 3 points.
    const T_ZYR_POLYLINE_R path{{{0, 0}, {40, 0}, {40, 40, 5}}};
    EXPECT_EQ(Converted(T_ZYR_POLYLINE_R_GROUP{path})->m_paper.items[0].points.GetSize(), 3);
    EXPECT_GT(Converted(T_ZYR_POLYGON_R_GROUP{path})->m_paper.items[0].points.GetSize(), 3);
}

TEST(Entity, ATextWithItsOwnFormatIgnoresTheUnitsFormat)
{
    const T_ZYR_TEXT_FORMAT own{.color = 1};
    const T_ZYR_TEXT_FORMAT shared{.color = 2};
    RecordingDC dc;
    CZyrDrawBase_DrawFunc painter;
    // Both records carry a format of their own, but the flag before it decides: the first has it
    // off and takes the shared colour 2, the second takes its own colour 1.
    OnPaper(T_ZYR_TEXT_GROUP{{L"a", {}, false, own}, {L"b", {}, true, own}})->Draw(&dc, &painter, &shared);
    EXPECT_THAT(dc.All<page::Text>(),
                ElementsAre(testing::Field(&page::Text::color, 2), testing::Field(&page::Text::color, 1)));
}

TEST(Entity, AChartWithoutUnicodeLeavesOutItsTextsAndRestoresThePainter)
{
    const auto unit = Converted(T_ZYR_CHART_R_GROUP{{.plotArea = {{0, 0}, {400, 300}}}});
    unit->SetUnicodeType(false);
    RecordingDC dc;
    CZyrDrawBase_DrawFunc painter;
    const T_ZYR_CHART_FORMAT format;
    unit->Draw(&dc, &painter, &format);
    // Something must have been drawn, otherwise the missing texts would prove nothing.
    EXPECT_FALSE(dc.Primitives().empty());
    EXPECT_TRUE(dc.All<page::Text>().empty());
    // The painter belongs to the caller, so the unit's setting may not stay behind in it and
    // affect what is drawn next.
    EXPECT_TRUE(painter.GetUnicodeType());
}

TEST(Entity, TheOutlineIsTheCachedBoxWithAMargin)
{
    RecordingDC dc;
    CZyrDrawBase_DrawFunc painter;
    const T_ZYR_DRAW_FORMAT format{.isFill = true};
    // The line runs from right to left, so the box is sorted to 20, 10, 30, 50 before the margin
    // of 2 is added on each side.
    OnPaper(T_ZYR_LINE_GROUP{{30, 10, 20, 50}})->DrawOutLine(&dc, &painter, &format, 2);
    EXPECT_EQ(dc.All<page::Rectangle>().at(0).box, (page::Box{18, 8, 32, 52}));
}

} // namespace
