// What drawing does to the pixels of a bitmap.

#include "graphics/recording.h"
#include "support/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

using namespace zyr;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

/// The pixels as # black, r red, . white and ? anything else; a blank ends each row but the last.
std::string Art(const CBitmap& bitmap)
{
    std::string art;
    for (int y = 0; y < bitmap.Height(); ++y) {
        art += y > 0 ? " " : "";
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Colours are compared exactly, so an edge pixel blended by antialiasing becomes '?'.
            // A test that expects a whole picture without '?' therefore also checks that its edges
            // are crisp.
            const COLORREF color = bitmap.GetPixel(x, y);
            art += color == kBlack ? '#' : color == kRed ? 'r' : color == kWhite ? '.' : '?';
        }
    }
    return art;
}

// The default area reaches far beyond any bitmap here, and the copy is cut to the bitmap's own
// size, so the text has one character for each real pixel.
std::string Art(const BitmapDC& dc, CRect area = {0, 0, INT_MAX, INT_MAX})
{
    return Art(dc.Bitmap().Copy(area));
}

TEST(Raster, ThinLinesAreCrispAndLeaveOutTheirLastPixel)
{
    // A pixel at 96 to the inch is 26.46 units of MM_HIMETRIC, so multiples of 27 fall just past
    // whole pixels: 5 * 27 = 135 units is 5.1 pixels. The height is negative because y grows
    // upwards in that mode. Both modes must give the same picture.
    for (const auto& [mode, unit] : {std::pair(MM_TEXT, CSize(1, 1)), std::pair(MM_HIMETRIC, CSize(27, -27))}) {
        BitmapDC dc(6, 4);
        dc.SetMapMode(mode);
        dc.MoveTo(unit.cx, 0);
        dc.LineTo(4 * unit.cx, 0);
        dc.MoveTo(5 * unit.cx, 3 * unit.cy);
        // Drawn upwards from row 3 to row 1, the line fills rows 3 and 2. The pixel left out is
        // the one where the line ends, not the lowest or rightmost.
        dc.LineTo(5 * unit.cx, unit.cy);
        dc.SetPixel(0, 3 * unit.cy, kRed);
        EXPECT_EQ(Art(dc), ".###.. ...... .....# r....#");
    }
}

TEST(Raster, BoxesLeaveOutTheirRightAndBottomEdge)
{
    BitmapDC dc(9, 4);
    dc.SelectObject(CBrush(kRed));
    // The corners come in reverse order and are sorted first, giving columns 0 to 3 and rows 0 to
    // 2. The negative height of the PatBlt likewise reaches up from 3 and fills rows 1 and 2.
    dc.Rectangle(4, 3, 0, 0);
    dc.PatBlt(5, 3, 2, -2);
    dc.Ellipse(8, 0, 9, 1);
    EXPECT_EQ(Art(dc), "####....# #rr#.rr.. ####.rr.. .........");

    BitmapDC round(40, 40);
    round.Ellipse(30, 25, 10, 5);
    EXPECT_EQ(test::InkBox(round.Bitmap()), CRect(10, 5, 30, 25));
    // Some '?' must be present, since the curve is antialiased, although the box of its ink is
    // still exact.
    EXPECT_NE(Art(round).find('?'), std::string::npos);
}

TEST(Raster, PenStylesHaveTheirPatterns)
{
    const std::string patterns[] = {"##########################", "##################......##",
                                    "###...###...###...###...##", "#########......###......##",
                                    "#########...###...###...##", ".........................."};
    // The styles from PS_SOLID to PS_NULL are the numbers 0 to 5 and index the patterns, so the
    // strings must stay in that order.
    for (int style = PS_SOLID; style <= PS_NULL; ++style) {
        BitmapDC dc(26, 1);
        dc.SelectObject(CPen(style, 1, kBlack));
        // The start is a whole number of pattern periods to the left: 24 pixels for the dashed
        // styles (18 + 6, or 9 + 6 + 3 + 6) and 6 for dots. Each pattern thus begins afresh at
        // pixel 0, even on a line this long.
        dc.MoveTo(-24000, 0);
        dc.LineTo(INT_MAX, 0);
        EXPECT_EQ(Art(dc), patterns[style]);
    }
}

TEST(Raster, APictureOfPaperDrawsThinPensAsPrintedPagesDo)
{
    // 25 pixels on 2.2 mm are 0.088 mm each: the hairline of 0.18 mm is 2 of them, and the pixel of the screen,
    // 0.265 mm, in which the dots of a thin pen are counted, 3. A bitmap without a size on paper has the screen's.
    const std::pair<CSize, std::string> cases[] = {
        {{},
         "......................... ###...###...###...###...# ......................... "
         "...#..................... ........................."},
        {{22, 4},
         "#########.........####### #########.........####### ..##..................... "
         "..##..................... ........................."},
    };
    for (const auto& [paper, art] : cases) {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateBitmap(25, 5, kWhite));
        // The size is in tenths of a millimetre, so 22 is the 2.2 mm above. Three dots' pixels of
        // 3 each give the runs of 9 in the second picture.
        bitmap.SetBitmapDimension(paper.cx, paper.cy);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(bitmap);
        dc.SelectObject(CPen(PS_DOT, 0, kBlack));
        dc.MoveTo(0, 1);
        dc.LineTo(25, 1);
        // On paper a single pixel grows with the hairline to 2 by 2, covering columns and rows 2
        // and 3.
        dc.SetPixel(3, 3, kBlack);
        EXPECT_EQ(Art(bitmap), art) << paper.cx;
    }
}

TEST(Raster, WidePensHaveRoundOrFlatEnds)
{
    const std::pair<int, CRect> cases[] = {{PS_SOLID, {25, 25, 76, 75}},
                                           {PS_GEOMETRIC | PS_ENDCAP_ROUND, {25, 25, 76, 75}},
                                           {PS_GEOMETRIC | PS_ENDCAP_FLAT, {50, 25, 51, 75}}};
    for (const auto& [styleWord, ink] : cases) {
        BitmapDC dc(100, 100);
        CPen pen;
        pen.ExtCreatePen(styleWord, 50, kBlack);
        dc.SelectObject(pen);
        dc.MoveTo(50, 50);
        dc.LineTo(51, 50);
        EXPECT_EQ(test::InkBox(dc.Bitmap()), ink);
        // This pixel lies within the ink box of the round ends but about 31 from the centre,
        // beyond the radius of 25. It would be black if the ends were square.
        EXPECT_EQ(dc.Bitmap().GetPixel(28, 28), kWhite);
    }
}

TEST(Raster, AbuttingFillsShowNoSeam)
{
    for (const int style : {PS_NULL, PS_SOLID}) {
        BitmapDC dc(37, 23);
        dc.SelectObject(CPen(style, 0, kRed));
        dc.SelectObject(CBrush(kRed));
        // The two triangles share the diagonal. If each blended its edge with what lies beneath,
        // two half covered pixels would still let a quarter of the white through and show as '?'.
        dc.Polygon({{{0, 0}, {37, 0}, {0, 23}}});
        dc.Polygon({{{37, 0}, {37, 23}, {0, 23}}});
        EXPECT_EQ(Art(dc).find_first_not_of("r "), std::string::npos);
    }
}

TEST(Raster, SelfCrossingPolygonIsFilledEvenOdd)
{
    BitmapDC dc(100, 100);
    dc.SelectObject(CBrush(kRed));
    dc.Polygon({{{50, 0}, {80, 95}, {0, 35}, {100, 35}, {20, 95}}});
    EXPECT_EQ(dc.Bitmap().GetPixel(50, 20), kRed);
    // Going left from the middle crosses two edges of the star, at about x = 34 and x = 20, so
    // even-odd filling leaves it empty. Filling by winding number would make it red.
    EXPECT_EQ(dc.Bitmap().GetPixel(50, 50), kWhite);
}

TEST(Raster, FarCoordinatesLandWhereTheyShould)
{
    constexpr int kFar = 1'000'000'000;
    BitmapDC dc(8, 4);
    dc.SelectObject(CBrush(kRed));
    // Only the leftmost part of this huge ellipse is in view, so flat that it is a straight
    // outline in column 6 with the fill in column 7. The polygon mirrors it with its right edge in
    // column 1.
    dc.Ellipse(6, -kFar, 2 * kFar + 6, kFar);
    dc.Polygon({{{INT_MIN, INT_MIN}, {1, INT_MIN}, {1, INT_MAX}, {INT_MIN, INT_MAX}}});
    dc.Rectangle(1 << 24, 0, (1 << 24) + 8, 4); // would wrap round in 24.8 fixed point
    EXPECT_EQ(Art(dc), "r#....#r r#....#r r#....#r r#....#r");
}

TEST(Raster, AbsurdSizesLeaveTheContextUsable)
{
    BitmapDC source(2, 2);
    BitmapDC dc(3, 1);
    for (const int size : {INT_MIN, -1, 0, 1, 3000, 100'000, INT_MAX}) {
        dc.SelectObject(CPen(PS_DOT, size, kBlack));
        dc.SelectObject(CFont({.lfHeight = size, .lfWidth = 1, .lfEscapement = size, .lfUnderline = true}));
        dc.Ellipse(INT_MIN, INT_MIN, size, INT_MAX);
        dc.AngleArc(size, 0, INT_MAX, 1e300, 1e9);
        dc.TextOutW(0, 0, L"Wide");
        dc.StretchBlt(0, 0, size, 1, &source, 0, 0, 2, 2);
        // Halving by -2 centres the picture on the origin and cannot overflow, even for INT_MIN,
        // which gives 1073741824.
        dc.StretchBlt(size / -2, size / -2, size, size, &source, 0, 0, 2, 2);
    }
    dc.SelectObject(CBrush(kRed));
    // What the loop drew does not matter. This fill covers it all, and shows that the context
    // still draws.
    dc.PatBlt(0, 0, INT_MAX, INT_MAX);
    EXPECT_EQ(Art(dc), "rrr");
}

TEST(Raster, BlitsStretchMirrorAndStopAtTheSourcesEdge)
{
    BitmapDC source(2, 2);
    source.SetPixel(0, 0, kRed);
    source.SetPixel(1, 0, kBlack);

    BitmapDC dc(11, 2);
    EXPECT_TRUE(dc.StretchBlt(0, 0, 4, 2, &source, 0, 0, 2, 2));
    // A negative width mirrors: columns 4 and 5 receive the source's row as black, red. The
    // negative height below does the same to the rows, so the coloured row lands at the bottom.
    EXPECT_TRUE(dc.StretchBlt(6, 0, -2, 2, &source, 0, 0, 2, 2));
    EXPECT_TRUE(dc.StretchBlt(6, 2, 2, -2, &source, 0, 0, 2, 2));
    // Column 8 would come from source column -1, which does not exist, so it stays white while
    // columns 9 and 10 get the source. The call still succeeds.
    EXPECT_TRUE(dc.BitBlt(8, 0, 3, 2, &source, -1, 0));
    EXPECT_EQ(Art(dc), "rr###r...r# ......r#...");
}

TEST(Raster, MemoryContextKeepsADeletedBitmapAndGivesItBack)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(2, 1));
    const CBitmap first = dc.SelectObject(bitmap);
    bitmap.DeleteObject();
    // The default brush paints the right pixel white through the context alone, as the bitmap's
    // own handle is already deleted.
    dc.PatBlt(1, 0, 1, 1);

    const CBitmap drawn = dc.SelectObject(first);
    // Drawing now goes to the first bitmap. The black left pixel of the other proves that it is no
    // longer the target.
    dc.PatBlt(0, 0, 2, 1);
    EXPECT_EQ(drawn.GetPixel(0, 0), kBlack);
    EXPECT_EQ(drawn.GetPixel(1, 0), kWhite);
}

TEST(Raster, ReplayGivesThePictureOfDrawingDirectly)
{
    BitmapDC direct(60, 40);
    RecordingDC recording(TextMetrics::Real);
    for (CDC* dc : std::initializer_list<CDC*>{&direct, &recording}) {
        dc->Ellipse(0, 0, 40, 40);
        dc->TextOutW(2, 10, L"D25");
        dc->AngleArc(30, 20, 15, 30, -200);
    }
    BitmapDC replayed(60, 40);
    recording.Replay(*replayed.GetSurface());
    // The raw pixels are compared because Art would show every blended shade as the same '?'.
    EXPECT_TRUE(std::ranges::equal(replayed.Bitmap().Pixels(), direct.Bitmap().Pixels()));
}

} // namespace
