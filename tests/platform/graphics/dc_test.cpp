// State, mapping and the resolving of calls into primitives.

#include "graphics/recording.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace zyr;
using testing::ElementsAre;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// Draws one pixel and compares where the newest recorded one landed. A tolerance is needed because
// the scales are fractions.
void ExpectMapped(RecordingDC& dc, CPoint logical, page::Point expected)
{
    dc.SetPixel(logical.x, logical.y, kRed);
    const page::Point mapped = dc.All<page::Pixel>().back().position;
    EXPECT_NEAR(mapped.x, expected.x, 1e-9) << "mode " << dc.GetMapMode();
    EXPECT_NEAR(mapped.y, expected.y, 1e-9) << "mode " << dc.GetMapMode();
}

TEST(DC, SelectionOutlivesItsObjectAndRestoresTheStartState)
{
    RecordingDC dc;
    {
        // The pen and brush are temporaries that end with this statement, so the DC has to keep
        // what it needs of them. At the end of the scope each Selection puts the former object
        // back.
        Selection pen(dc, CPen(PS_SOLID, 3, kRed));
        Selection brush(dc, CBrush::Hollow());
        dc.Rectangle(30, 40, 10, 20);
    }
    dc.Rectangle(0, 0, 1, 1);

    const auto rectangles = dc.All<page::Rectangle>();
    ASSERT_EQ(rectangles.size(), 2u);
    // The corners were given in reverse and come out in order.
    EXPECT_EQ(rectangles[0].box, (page::Box{10, 20, 30, 40}));
    EXPECT_EQ(rectangles[0].stroke, (page::Stroke{.color = kRed, .width = 3}));
    EXPECT_EQ(rectangles[0].fill, std::nullopt);
    EXPECT_EQ(rectangles[1].stroke, page::Stroke{});
    EXPECT_EQ(rectangles[1].fill, RGB(255, 255, 255));
}

TEST(DC, PhysicalModesPointUpAndIgnoreExtents)
{
    const std::pair<int, int> unitsPerInch[] = {
        {MM_LOMETRIC, 254}, {MM_HIMETRIC, 2540}, {MM_LOENGLISH, 100}, {MM_HIENGLISH, 1000}, {MM_TWIPS, 1440}};
    for (const auto& [mode, inch] : unitsPerInch) {
        RecordingDC dc;
        dc.SetMapMode(mode);
        dc.SetWindowExt(7, 9);
        // One inch to the right and two inches down, as y points up in these modes, is 96 and 192
        // at 96 units per inch.
        ExpectMapped(dc, {inch, -2 * inch}, {96, 192});
    }
}

TEST(DC, ScaledModesFollowTheirExtentsAndTextModeKeepsTheOrigin)
{
    RecordingDC dc;
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(100, -100);
    dc.SetViewportExt(200, 300);
    // An extent with a zero in it is ignored, so 200 by 300 stays in force.
    dc.SetViewportExt(0, 5);
    dc.SetWindowOrg(-10, 20);
    // The scales are 2 and -3: (0 + 10) * 2 = 20 and (0 - 20) * -3 = 60.
    ExpectMapped(dc, {0, 0}, {20, 60});
    dc.SetMapMode(MM_ISOTROPIC);
    // Both axes now take the smaller scale, 2, with their own signs, so y becomes -20 * -2 = 40.
    ExpectMapped(dc, {0, 0}, {20, 40});
    EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_ISOTROPIC);
    // An unknown mode returns 0 and changes nothing. Text mode has scale 1 but still subtracts the
    // window origin.
    EXPECT_EQ(dc.SetMapMode(9), 0);
    ExpectMapped(dc, {0, 0}, {10, -20});
}

TEST(DC, PlainPenIsDashedOnlyUpToOneScreenPixel)
{
    // In MM_HIMETRIC a width of 26 is 26 * 96 / 2540, about 0.98 of a pixel, and keeps its dots;
    // 53 is about 2 pixels and turns solid. A negative width keeps them too.
    const struct {
        int mode, width, style;
    } cases[] = {{MM_TEXT, -4, PS_DOT},
                 {MM_TEXT, 1, PS_DOT},
                 {MM_TEXT, 2, PS_SOLID},
                 {MM_HIMETRIC, 26, PS_DOT},
                 {MM_HIMETRIC, 53, PS_SOLID}};
    for (const auto& [mode, width, style] : cases) {
        RecordingDC dc;
        dc.SetMapMode(mode);
        dc.SelectObject(CPen(PS_DOT, width, 0));
        dc.LineTo(100, 0);
        EXPECT_EQ(dc.All<page::Polyline>().at(0).stroke.style, style) << width;
    }
}

TEST(DC, AngleArcLeadsInAndEndsAtTheSameLogicalPointInEveryMode)
{
    RecordingDC dc;
    dc.AngleArc(100, 100, 50, 0, 90);
    // The arc starts at 0 degrees, (100 + 50, 100), and a line leads there from the current
    // position. It ends at 90 degrees, which is y = 100 - 50.
    EXPECT_THAT(dc.All<page::Polyline>().at(0).points, ElementsAre(page::Point{0, 0}, page::Point{150, 100}));
    EXPECT_EQ(dc.All<page::Arc>().at(0).sweep, 90);
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(100, 50));

    dc.Clear();
    dc.SetMapMode(MM_LOENGLISH);
    dc.AngleArc(100, 100, 50, 90, 90);
    // The arc begins at logical (100, 50), where the last one ended and which Clear did not reset,
    // so no line leads in.
    ASSERT_EQ(dc.Primitives().size(), 1u);
    const page::Arc arc = dc.All<page::Arc>().at(0);
    // With y pointing up the angles change sign on the page, and the radius is 50 * 0.96 = 48.
    EXPECT_EQ(arc.start, -90);
    EXPECT_EQ(arc.sweep, -90);
    EXPECT_NEAR(arc.radiusY, 48, 1e-9);
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(50, 100));
}

TEST(DC, DrawsNothingWithoutPenPointsOrNumbers)
{
    RecordingDC dc;
    dc.Polyline({});
    dc.Polygon({});
    // An angle that is no number, like a negative radius, drops the whole arc, including the line
    // that leads in.
    dc.AngleArc(0, 0, 10, std::nan(""), 90);
    dc.AngleArc(0, 0, -10, 0, 90);
    dc.TextOutW(0, 0, L"");
    EXPECT_FALSE(dc.BitBlt(0, 0, 5, 5, &dc, 0, 0));
    dc.SelectObject(CPen(PS_NULL, 1, 0));
    // Without a pen nothing is drawn, but the position still moves, so that a later line starts in
    // the right place.
    dc.LineTo(5, 6);
    EXPECT_TRUE(dc.Primitives().empty());
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(5, 6));
}

} // namespace
