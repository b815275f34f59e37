// Lines, closed shapes, point marks and bitmaps.

#include "sheet.h"

#include <climits>

namespace page = zyr::page;
using zyr::PointMark;

namespace {

using Primitives = Sheet;
// With an empty prefix and Bool() each TEST_P of the suite runs twice, as Screen with false and as
// Metafile with true, and both runs must meet the same expectations.
ZYR_ON_BOTH_TARGETS(Primitives);

// A plain TEST, since the switches are read back without a context. The two drawing switches fall
// back to false, while the text type and the nation keep the values set before the reset.
TEST(PainterSwitches, ResetKeepsUnicodeAndNation)
{
    CZyrDrawBase_DrawFunc painter;
    painter.SetIsEMF(true);
    painter.SetIsRectTrPolyDraw(true);
    painter.SetUnicodeType(false);
    painter.SetNationCode(1);
    painter.Reset_Variables();
    EXPECT_FALSE(painter.Is_EMF());
    EXPECT_FALSE(painter.Is_RectTrPolyDraw());
    EXPECT_FALSE(painter.GetUnicodeType());
    EXPECT_TRUE(painter.IsNationCodeUS());
}

// A thin line gets an extra pixel at its end point. The second line starts and ends at 7,7, so its
// pixel is all it leaves and the picture holds one line for two records.
TEST_P(Primitives, ThinLinesGetTheirEndPixelEvenWithoutLength)
{
    const CArray<T_ZYR_LINE> lines{{0, 0, 10, Y(5)}, {7, Y(7), 7, Y(7)}};
    painter.Draw_Line(&dc, {}, lines);
    // The pixels have to be read before Take, which leaves them out of its words and then clears
    // the record.
    const auto pixels = dc.All<page::Pixel>();
    ASSERT_EQ(pixels.size(), 2U);
    EXPECT_EQ(pixels[0].position, (page::Point{10, 5}));
    EXPECT_EQ(pixels[1].position, (page::Point{7, 7}));
    EXPECT_EQ(Take(), Picture{"line 0,0 10,5"});

    // At width 2 the end pixel is no longer added, so the line stands alone in the record.
    painter.Draw_Line(&dc, {.lineWidth = 2}, 99, 1, Y(2), 3, Y(4));
    EXPECT_TRUE(dc.All<page::Pixel>().empty());
    EXPECT_EQ(Take(), Picture{"line 1,2 3,4"});

    // Without isLine nothing is drawn, and isFill does not make up for it, as a line has no
    // inside.
    painter.Draw_Line(&dc, {.isFill = true, .isLine = false}, lines);
    EXPECT_TRUE(dc.Primitives().empty());
}

// Both calls ask for flat ends. The solid line of width 5 records them, while the dashed one of
// width 1 is recorded with round ends.
TEST_P(Primitives, OnlySolidLinesTakeEndCaps)
{
    painter.Draw_Line(&dc, zyr::SolidLine, kRed, 5, 0, 0, 9, 0, zyr::FlatEnds);
    painter.Draw_Line(&dc, zyr::DashLine, kRed, 1, 0, 0, 9, 0, zyr::FlatEnds);
    const auto lines = dc.All<page::Polyline>();
    EXPECT_EQ(lines.at(0).stroke, (page::Stroke{kRed, 5, PS_SOLID, PS_ENDCAP_FLAT}));
    EXPECT_EQ(lines.at(1).stroke, (page::Stroke{kRed, 1, PS_DASH, PS_ENDCAP_ROUND}));
}

// Four calls give three circles, because neither outline nor fill means no primitive at all. That
// is why the size is asserted before the circles are indexed.
TEST_P(Primitives, OutlineAndFillSwitches)
{
    const T_ZYR_CIRCLE circle{0, 0, 5};
    for (const auto& [isFill, isLine] : {std::pair{false, true}, {true, true}, {true, false}, {false, false}})
        painter.Draw_Circle(
            &dc, {.lineColor = kRed, .fillColor = kGreen, .isFill = isFill, .isLine = isLine, .lineWidth = 3}, circle);

    const auto circles = dc.All<page::Ellipse>();
    ASSERT_EQ(circles.size(), 3U);
    EXPECT_FALSE(circles[0].fill);
    EXPECT_EQ(circles[1].stroke, (page::Stroke{kRed, 3}));
    EXPECT_EQ(circles[1].fill, kGreen);
    // Fill without outline is stroked in the fill colour at width 0, so the red line colour must
    // not show at the edge.
    EXPECT_EQ(circles[2].stroke, (page::Stroke{kGreen, 0}));
    EXPECT_EQ(circles[2].fill, kGreen);
    // The pen and brush used for a shape must not stay selected: after the calls the context holds
    // the default ones again.
    EXPECT_EQ(dc.GetCurrentPen(), CPen());
    EXPECT_EQ(dc.GetCurrentBrush(), CBrush());
}

// Without isFill the ellipse is painted with whatever brush the context holds, here red, and its
// own fillColor is ignored. With isFill the green one replaces it for that call.
TEST_P(Primitives, UnfilledEllipseTakesTheBrushOfTheContext)
{
    dc.SelectObject(CBrush(kRed));
    painter.Draw_Ellipse(&dc, {.fillColor = kGreen}, 0, 0, 20, Y(10));
    painter.Draw_Ellipse(&dc, {.fillColor = kGreen, .isFill = true}, 0, 0, 20, Y(10));
    EXPECT_EQ(dc.All<page::Ellipse>().at(0).fill, kRed);
    EXPECT_EQ(dc.All<page::Ellipse>().at(1).fill, kGreen);
}

// The switch changes the primitive and not the place: an outline becomes a polyline of five points
// that returns to its start, a filled box becomes a polygon. The polygon's words are sorted by x
// and then y, so they do not follow its edges.
TEST_P(Primitives, RectanglesAsPolygons)
{
    const T_ZYR_LINE box{0, 0, 20, Y(10)};
    painter.Draw_Rect(&dc, {}, box);
    painter.SetIsRectTrPolyDraw(true);
    painter.Draw_Rect(&dc, {}, box);
    painter.Draw_Rect(&dc, {.isFill = true}, box);
    // A polyline stays open and stays a line even when isFill is set.
    painter.Draw_Polyline(&dc, {.isFill = true}, T_ZYR_POLYLINE{{At(0, 0), At(5, 0), At(5, 5)}});
    EXPECT_EQ(Take(), (Picture{"rect 0,0 20,10", "line 0,0 20,0 20,10 0,10 0,0", "polygon 0,0 0,10 20,0 20,10",
                               "line 0,0 5,0 5,5"}));
}

// For radii 20 and 10 the ring is a circle at the mean radius 15 with a stroke of 20 - 10 = 10,
// which covers exactly the band from 10 to 20. The two edge circles come after it, since the wide
// stroke would otherwise paint over them.
TEST_P(Primitives, RingIsOneWideStrokeUnderItsEdges)
{
    const CArray<T_ZYR_DONUT> rings{{0, 0, 20, 10}};
    painter.Draw_Donut(&dc, {.fillColor = kGreen, .isFill = true}, rings);
    EXPECT_EQ(dc.All<page::Ellipse>().at(0).stroke, (page::Stroke{kGreen, 10}));
    EXPECT_FALSE(dc.All<page::Ellipse>().at(1).fill);
    EXPECT_EQ(Take(), (Picture{"ellipse -15,-15 15,15", "ellipse -20,-20 20,20", "ellipse -10,-10 10,10"}));
}

// Each call here has a zero radius, a box without width and height, no points or a mark of size 0.
// Such records must leave no primitive, not even a pixel.
TEST_P(Primitives, RecordsWithoutExtentAreSkipped)
{
    painter.Draw_Circle(&dc, {}, T_ZYR_CIRCLE{5, 5, 0});
    painter.Draw_Donut(&dc, {}, T_ZYR_DONUT{5, 5, 0, 4});
    painter.Draw_Rect(&dc, {}, 5, 5, 5, 5);
    painter.Draw_Ellipse(&dc, {}, 5, 5, 5, 5);
    painter.Draw_Polygon(&dc, {}, T_ZYR_POLYLINE{});
    painter.Draw_Polyline(&dc, {}, T_ZYR_POLYLINE{});
    painter.Draw_Point(&dc, {.lineWidth = 0}, 5, 5);
    EXPECT_TRUE(dc.Primitives().empty());
}

// The right edge would be INT_MAX + 10, which overflows an int. It stops at INT_MAX instead while
// the left edge stays 10 below it, so the box is 10 wide and not 20.
TEST_P(Primitives, CircleAtTheEndOfTheRangeDoesNotWrap)
{
    painter.Draw_Circle(&dc, {}, T_ZYR_CIRCLE{INT_MAX, 0, 10});
    EXPECT_EQ(dc.All<page::Ellipse>().at(0).box.Width(), 10);
}

// A size of 12 reaches 6 to each side of the position. The thin and the bold form of a mark share
// one picture and differ in stroke width, 1 against 3, which is checked for marks made of
// polylines. Dot and Circle read alike because the words leave out the fill. None and the unlisted
// value 19 draw nothing.
TEST_P(Primitives, PointMarks)
{
    const std::string falling = "line -6,-6 6,6";
    const std::string rising = "line 6,-6 -6,6";
    const struct {
        PointMark thin;
        PointMark bold;
        Picture picture;
    } marks[] = {
        {PointMark::Square, PointMark::BoldSquare, {"rect -6,-6 6,6"}},
        {PointMark::Circle, PointMark::BoldCircle, {"ellipse -6,-6 6,6"}},
        {PointMark::Diamond, PointMark::BoldDiamond, {"line 0,-6 -6,0 0,6 6,0 0,-6"}},
        {PointMark::Cross, PointMark::BoldCross, {falling, rising}},
        {PointMark::Star, PointMark::BoldStar, {falling, rising, "line 0,-6 0,6"}},
        {PointMark::Plus, PointMark::BoldPlus, {"line 0,-6 0,6", "line -6,0 6,0"}},
        {PointMark::Dash, PointMark::BoldDash, {"line -6,0 6,0"}},
        {PointMark::Dot, PointMark::Dot, {"ellipse -6,-6 6,6"}},
        {PointMark::FlatRectangle, PointMark::FlatRectangle, {"rect -6,-4 6,4"}},
        {PointMark::None, PointMark{19}, {}},
    };
    // This replaces the y extent of -1 that the fixture sets for a metafile. With it the marks,
    // which are centred on the origin, would come out mirrored there.
    dc.SetViewportExt(1, 1); // these marks are the same in device units on both targets
    for (const auto& [thin, bold, picture] : marks) {
        for (const PointMark mark : {thin, bold}) {
            painter.Draw_Point(&dc, {.lineWidth = 12, .pointType = mark}, 0, 0);
            // The widths must be checked before Take clears the record. Rows with the same mark
            // twice count as thin, but they record no polylines.
            for (const page::Polyline& line : dc.All<page::Polyline>())
                EXPECT_EQ(line.stroke.width, mark == thin ? 1 : 3);
            EXPECT_EQ(Take(), picture) << static_cast<int>(mark);
        }
    }
}

// For size 12 at 50,50 the tip lies 6 above the position and the base 3 below it, with device y
// growing downwards.
TEST_P(Primitives, TrianglePointsUpAndStrokesGetABackground)
{
    painter.Draw_Point(&dc, kRed, 12, At(50, 50), PointMark::Triangle, true, kGreen);
    EXPECT_EQ(Take(), Picture{"polygon 44,53 50,44 56,53"});

    // A dash has no area to fill, so the background is a box of the full size, 44 to 56, painted
    // first so that the stroke stays visible on it.
    painter.Draw_Point(&dc, kRed, 12, At(50, 50), PointMark::Dash, true, kGreen);
    EXPECT_EQ(dc.All<page::Rectangle>().at(0).fill, kGreen);
    EXPECT_EQ(Take(), (Picture{"rect 44,44 56,56", "line 44,50 56,50"}));
}

// A mark of size 3 becomes 3 x 3 pixels around the position, so the first column is 10 - 1 = 9.
// Only x is compared.
TEST_P(Primitives, SmallPointsArePixelBlocks)
{
    painter.Draw_Point(&dc, {.lineWidth = 3, .pointType = PointMark::Square}, 10, 0);
    EXPECT_EQ(dc.Primitives().size(), 9U);
    EXPECT_EQ(dc.All<page::Pixel>().at(0).position.x, 9);
    dc.Clear();

    // At size 2 there is no middle pixel: the block of four begins at the position itself, and a
    // rectangle from 9,-1 to 11,1 is recorded as well.
    painter.Draw_Point(&dc, {.lineWidth = 2, .pointType = PointMark::Square}, 10, 0);
    EXPECT_EQ(dc.All<page::Pixel>().size(), 4U);
    EXPECT_EQ(dc.All<page::Pixel>().at(0).position.x, 10);
    EXPECT_EQ(Take(), Picture{"rect 9,-1 11,1"});
}

// A null bitmap and one without an image are skipped. The boxes start at 0,0 although the
// rectangle starts at 100,50, so only its size of 200 x 100 counts.
TEST_P(Primitives, ImageIsPlacedFromTheDeviceOrigin)
{
    CBitmap bitmap;
    const CRect rect(100, 50, 300, 150);
    painter.Draw_Image(&dc, nullptr, rect, false);
    painter.Draw_Image(&dc, &bitmap, rect, false);
    EXPECT_TRUE(dc.Primitives().empty());

    bitmap.CreateBitmap(10, 20);
    // The flag true stretches the image over the whole area. With false the 10 x 20 image keeps
    // its proportions: the height of 100 allows a factor of 5, the width becomes 50, and (200 -
    // 50) / 2 = 75 centres it.
    painter.Draw_Image(&dc, &bitmap, rect, true);
    painter.Draw_Image(&dc, &bitmap, rect, false);
    EXPECT_EQ(dc.All<page::Image>().at(0).box, (page::Box{0, 0, 200, 100}));
    EXPECT_EQ(dc.All<page::Image>().at(1).box, (page::Box{75, 0, 125, 100}));
}

} // namespace
