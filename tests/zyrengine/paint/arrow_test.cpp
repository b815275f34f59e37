// End marks on lines, polylines and arcs, and the fill of arcs.

#include "sheet.h"

#include <cmath>

namespace page = zyr::page;
using zyr::EndMark;

namespace {

using Arrows = Sheet;
ZYR_ON_BOTH_TARGETS(Arrows);

// Marks have to be switched off by hand, because a default format puts a filled mark at both ends.
constexpr T_ZYR_DRAW_FORMAT kUnmarked{.arrowStart = EndMark::None, .arrowEnd = EndMark::None};

// Without a given size a mark is four line widths long and wide, so 8 here. A filled mark shortens
// the line by half its length, to 4 and 96, which keeps the line's blunt end from showing beside
// the tip. Diamond and dot sit centred on the end and need no shortening. An unknown mark value
// draws the bare line.
TEST_P(Arrows, EndMarks)
{
    const std::pair<EndMark, Picture> marks[] = {
        {EndMark::Filled, {"line 4,0 96,0", "polygon 0,0 8,-4 8,4", "polygon 92,-4 92,4 100,0"}},
        {EndMark::Diamond, {"line 0,0 100,0", "polygon -4,0 0,-4 0,4 4,0", "polygon 96,0 100,-4 100,4 104,0"}},
        {EndMark::Dot, {"line 0,0 100,0", "ellipse -4,-4 4,4", "ellipse 96,-4 104,4"}},
        {EndMark::Open, {"line 0,0 100,0", "line 8,4 0,0 8,-4", "line 92,-4 100,0 92,4"}},
        {EndMark{5}, {"line 0,0 100,0"}},
    };
    for (const auto& [mark, picture] : marks) {
        painter.Draw_Arrow(&dc, {.lineWidth = 2, .arrowStart = mark, .arrowEnd = mark}, 0, 0, 100, 0);
        EXPECT_EQ(Take(), picture);
    }
}

// The line is 50 long, in direction (0.6, 0.8). The end mark takes half of its 10 off the line,
// which stops at 45, or (27, 36). Its base is 40 along at (24, 32), with corners 5 to either side
// at (20, 35) and (28, 29).
TEST_P(Arrows, MarksAreSolidAndInTheLineColour)
{
    const T_ZYR_DRAW_FORMAT format{.lineColor = kRed,
                                   .fillColor = kGreen,
                                   .lineStyle = zyr::DashLine,
                                   .arrowLength = 10,
                                   .arrowWidth = 10,
                                   .arrowStart = EndMark::Open};
    painter.Draw_Arrow(&dc, format, 0, 0, 30, Y(40));
    // Stroke and fill are read before Take, which empties the recording.
    EXPECT_EQ(dc.All<page::Polyline>().at(1).stroke, (page::Stroke{kRed, 1, PS_SOLID}));
    EXPECT_EQ(dc.All<page::Polygon>().at(0).fill, kRed);
    EXPECT_EQ(Take(), (Picture{"line 0,0 27,36", "polygon 20,35 28,29 30,40", "line 2,11 0,0 10,5"}));
}

TEST_P(Arrows, PolylineIsMarkedAtItsEndsOnly)
{
    const T_ZYR_POLYLINE corner{{At(0, 0), At(50, 0), At(50, 50)}};
    painter.Draw_ArrowPolyline(&dc, {}, corner);
    // The whole path is painted first; then the first and last segments are painted again as lines
    // with one mark each.
    EXPECT_EQ(Take(), (Picture{"line 0,0 50,0 50,50", "line 2,0 50,0", "polygon 0,0 4,-2 4,2", "line 50,0 50,48",
                               "polygon 48,46 50,50 52,46"}));

    painter.Draw_ArrowPolyline(&dc, {.arrowStart = EndMark::None},
                               CArray<T_ZYR_POLYLINE>{{{At(9, 9)}}, {{At(0, 0), At(50, 0)}}});
    // A path of one point paints nothing, and one of two points is painted once as a single arrow.
    EXPECT_EQ(Take(), (Picture{"line 0,0 48,0", "polygon 46,-2 46,2 50,0"}));

    painter.Draw_ArrowPolyline(&dc, {.isFill = true, .isLine = false}, corner);
    EXPECT_EQ(Take(), Picture{"line 0,0 50,0 50,50"});
}

// A negative radius is painted as a positive one with the start turned by 180 degrees, so 270
// becomes 90. A sweep too small to paint as an arc still gets both marks, pointing away from each
// other along the tangent.
TEST_P(Arrows, ArcMarksFollowTheTangent)
{
    const std::pair<T_ZYR_ARC, Picture> arcs[] = {
        {{0, 0, 50, 0, 90}, {"arc 0,0 r50 from 0 by 90", "polygon 48,-4 50,0 52,-4", "polygon 0,-50 4,-52 4,-48"}},
        {{0, 0, 50, 0, -90}, {"arc 0,0 r50 from 0 by -90", "polygon 48,4 50,0 52,4", "polygon 0,50 4,48 4,52"}},
        {{0, 0, -50, 270, 90},
         {"arc 0,0 r50 from 90 by 90", "polygon -4,-52 -4,-48 0,-50", "polygon -52,-4 -50,0 -48,-4"}},
        {{0, 0, 50, 0, 1e-10F}, {"polygon 48,-4 50,0 52,-4", "polygon 48,4 50,0 52,4"}},
    };
    for (const auto& [arc, picture] : arcs) {
        painter.Draw_Arc(&dc, {}, arc);
        EXPECT_EQ(Take(), picture);
    }
}

// Sweeps of whole degrees get one vertex per degree plus one. The middle vertex shows the side
// that was filled: at 45 degrees and radius 100 it is (71, -71), above the centre on the page.
TEST_P(Arrows, ArcFillLiesBetweenThePaintedArcAndItsChord)
{
    const struct {
        T_ZYR_ARC arc;
        size_t vertices;
        page::Point middle;
    } cases[] = {
        {{0, 0, 100, 0, 90}, 91, {71, -71}},    {{0, 0, 100, 0, -90}, 91, {71, 71}},
        {{0, 0, 100, 0, -270}, 271, {-71, 71}}, {{0, 0, -100, 0, 90}, 91, {-71, 71}},
        {{0, 0, 100, 0, 180}, 181, {0, -100}},  {{0, 0, 100, -1, 1.5}, 4, {100, 0}},
    };
    T_ZYR_DRAW_FORMAT format = kUnmarked;
    format.isFill = true;
    for (const auto& [arc, vertices, middle] : cases) {
        painter.Draw_Arc(&dc, format, arc);
        // The fill has to come first so that the outline is painted over it.
        const auto& fill = std::get<page::Polygon>(dc.Primitives().at(0));
        ASSERT_EQ(fill.points.size(), vertices);
        EXPECT_EQ(fill.points[vertices / 2], middle);
        dc.Clear();
    }

    // A full circle has no chord and gets no fill here; a sweep that is not a number and a zero
    // radius paint nothing.
    painter.Draw_Arc(&dc, format, CArray<T_ZYR_ARC>{{0, 0, 100, 0, 360}, {0, 0, 100, 0, NAN}, {0, 0, 0, 0, 90}});
    EXPECT_EQ(Take(), Picture{"arc 0,0 r100 from 0 by 360"});
}

} // namespace
