// Every hatch pattern, the gravel fills, and shapes clipped by a polygon.

#include "samples/catalogue.h"
#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

namespace zyr::samples {
namespace {

// Draws hatch swatches and shapes cut by a polygon, calling the painter directly without a model.
// Coordinates are therefore device units, and Sheet turns y round for a metafile. DrawPatterns and
// DrawGravel lay out calls of Swatch, while DrawClipping hands three shifted copies of one channel
// to helpers that cut lines, circles and an outline.
constexpr COLORREF kHatchBlue = RGB(30, 80, 160);
constexpr COLORREF kGuideGrey = RGB(190, 190, 190);
constexpr COLORREF kPaleBlue = RGB(215, 230, 250);

/// A painter for the canvas, addressed in pixels from the top-left corner of the page.
struct Sheet {
    CDC* dc;
    CZyrDrawBase_DrawFunc painter;

    explicit Sheet(const Canvas& canvas) : dc(canvas.dc) { painter.SetIsEMF(canvas.metafile); }

    // In a metafile y points up, so At(20, 30) gives (20, -30) there. A point must pass through
    // here just once, as a second pass would turn it back.
    CPoint At(int x, int y) const { return {x, painter.Is_EMF() ? -y : y}; }

    // Only y needs converting. The result serves both as a line and as the two opposite corners of
    // a box, which is how Swatch uses it.
    T_ZYR_LINE Diagonal(const CRect& box) const { return {box.left, At(0, box.top).y, box.right, At(0, box.bottom).y}; }

    // The points are taken by value, so the caller's list stays as it was and can be shifted
    // again. They must not have gone through At before.
    T_ZYR_POLYLINE Outline(CArray<CPoint> points, int dx) const
    {
        for (CPoint& point : points)
            point = At(point.x + dx, point.y);
        return {points};
    }

    void Caption(const CString& text, int x, int y) const
    {
        painter.Draw_Text(dc, {.height = 14, .position = TextAnchor::CentreTop}, T_ZYR_TEXT{text, At(x, y)});
    }

    /// False, and nothing drawn, for a type without a pattern.
    bool Swatch(Hatch type, int spacing, const CRect& box, const CString& caption) const
    {
        const T_ZYR_DRAW_FORMAT format{.hatchColor = kHatchBlue,
                                       .isHatch = true,
                                       .hatchWidth = type == Hatch::Dots ? 2 : 1,
                                       .hatchSize = spacing,
                                       .hatchType = type};
        T_ZYR_HATCHING_D hatch;
        painter.MakeHatchingData(format, Diagonal(box), hatch);
        // Whether a type has a pattern is judged by the data made for it, so all five kinds of
        // shape must be empty. The test comes before any drawing, so that a missing pattern leaves
        // no empty frame.
        if (hatch.dots.IsEmpty() && hatch.lines.IsEmpty() && hatch.rects.IsEmpty() && hatch.circles.IsEmpty() &&
            hatch.polygons.IsEmpty())
            return false;

        painter.Draw_Rect(dc, format, Diagonal(box));
        painter.Draw_Hatching(dc, format, hatch);
        Caption(caption, box.CenterPoint().x, box.bottom + 4);
        return true;
    }
};

void DrawPatterns(const Canvas& canvas)
{
    constexpr int kColumns = 7;
    const Sheet sheet(canvas);
    int cell = 0;
    for (int number = 1; number <= static_cast<int>(Hatch::GravelAndSand); ++number) {
        // The pitch of 170 by 140 leaves room below each box for its caption. Cell 9 is in column
        // 2, row 1, at (360, 160).
        const CRect box(CPoint(20 + cell % kColumns * 170, 20 + cell / kColumns * 140), CSize(150, 110));
        // The cell moves on only after a swatch is drawn, so numbers without a pattern leave no
        // gap.
        if (sheet.Swatch(static_cast<Hatch>(number), 20, box, Format(L"%d", number)))
            ++cell;
    }
}

void DrawGravel(const Canvas& canvas)
{
    const Sheet sheet(canvas);
    int left = 20;
    for (const int spacing : {5, 15, 35}) {
        sheet.Swatch(Hatch::Gravel, spacing, {left, 20, left + 240, 270}, Format(L"Gravel, spacing %d", spacing));
        sheet.Swatch(Hatch::GravelAndSand, spacing, {left, 310, left + 240, 560},
                     Format(L"Gravel and sand, spacing %d", spacing));
        left += 260;
    }
}

void DrawClippedLines(const Sheet& sheet, const T_ZYR_POLYLINE& clip)
{
    // Each line rises at 45 degrees, as the box is given with its bottom edge first. For these
    // lines x + y runs from 80 to 486, which covers the channel's range of 80 to 460.
    for (int x = -160; x < 260; x += 14) {
        // The channel is not convex, so one line can be cut into several pieces.
        CArray<T_ZYR_LINE> pieces;
        sheet.painter.GetCrossLine_Poly(clip, sheet.Diagonal({x, 240, x + 220, 20}), pieces);
        sheet.painter.Draw_Line(sheet.dc, {.lineColor = kHatchBlue}, pieces);
    }
}

// The centre must already be converted by At, while the radius is a length and stays positive.
void DrawClippedCircles(const Sheet& sheet, const T_ZYR_POLYLINE& clip, CPoint centre)
{
    const T_ZYR_DRAW_FORMAT format{.lineColor = kHatchBlue, .arrowStart = EndMark::None, .arrowEnd = EndMark::None};
    for (int radius = 16; radius < 160; radius += 12) {
        CArray<T_ZYR_ARC> arcs;
        sheet.painter.GetCrossArc_Poly(clip, centre, radius, arcs);
        sheet.painter.Draw_Arc(sheet.dc, format, arcs);
    }
}

void DrawClippedOutline(const Sheet& sheet, const T_ZYR_POLYLINE& clip, const T_ZYR_POLYLINE& outline)
{
    CArray<T_ZYR_POLYLINE> parts;
    CArray<T_ZYR_POLYLINE> pieces;
    sheet.painter.GetCrossPolyline_Poly(clip, {&outline, 1}, parts, pieces, true);
    // The whole outline goes first in grey, so the parts inside the polygon cover it and what was
    // cut off remains visible.
    sheet.painter.Draw_Polygon(sheet.dc, {.lineColor = kGuideGrey}, outline);
    sheet.painter.Draw_Polygon(sheet.dc, {.lineColor = kHatchBlue, .fillColor = kPaleBlue, .isFill = true}, parts);
}

void DrawClipping(const Canvas& canvas)
{
    const Sheet sheet(canvas);
    const CArray<CPoint> channel{{40, 40},  {240, 40}, {240, 220}, {190, 220},
                                 {180, 95}, {100, 95}, {90, 220},  {40, 220}};
    const CArray<T_ZYR_POLYLINE> clips{sheet.Outline(channel, 0), sheet.Outline(channel, 260),
                                       sheet.Outline(channel, 520)};

    DrawClippedLines(sheet, clips[0]);
    // 400 is the middle of the second channel, 140 plus its shift of 260.
    DrawClippedCircles(sheet, clips[1], sheet.At(400, 105));
    DrawClippedOutline(sheet, clips[2], sheet.Outline({{140, 15}, {265, 120}, {140, 235}, {15, 120}}, 520));
    // The channels are drawn after the clipped shapes so that their edges lie on top of the cut
    // ends.
    sheet.painter.Draw_Polygon(sheet.dc, T_ZYR_DRAW_FORMAT(), clips);
    sheet.Caption(L"Lines", 140, 245);
    sheet.Caption(L"Circles", 400, 245);
    sheet.Caption(L"A closed outline", 660, 245);
}

const Family kHatching("engine", [](const Family& engine) {
    engine.Add("hatch_patterns", DrawPatterns, {1210, 870});
    engine.Add("hatch_gravel", DrawGravel);
    engine.Add("polygon_clipping", DrawClipping, {800, 280});
});

} // namespace
} // namespace zyr::samples
