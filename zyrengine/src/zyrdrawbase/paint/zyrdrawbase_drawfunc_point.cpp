// The painter's point marks.

#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include "zyrdrawbase/paint/page_frame.h"
#include "zyrdrawbase/paint/paint_objects.h"

#include <algorithm>
#include <numbers>

using zyr::PointMark;

namespace {

constexpr int kLargestPixelBlock = 3;

enum class Shape { Square, Diamond, Triangle, Circle, Strokes, FlatRectangle };

// Each stroke runs through the point, from -h to +h times the direction; h is half the size.
constexpr CPoint kCrossStrokes[] = {{1, 1}, {-1, 1}};
constexpr CPoint kStarStrokes[] = {{1, 1}, {-1, 1}, {0, 1}};
constexpr CPoint kPlusStrokes[] = {{0, 1}, {1, 0}};
constexpr CPoint kDashStrokes[] = {{1, 0}};

// One row serves a thin mark and its bold twin: the shape is the same, and Draw_Point picks the
// pen width by the column that matched. The strokes are empty except for Shape::Strokes; they view
// the constant arrays above, which live as long as the program.
struct MarkRow {
    PointMark thin;
    PointMark bold;
    Shape shape;
    std::span<const CPoint> strokes = {};
};

// The flat rectangle stands in both columns, so it matches as thin and gets a pen of width 1.
// PointMark::Dot has no row because Draw_Point paints it before the lookup.
constexpr MarkRow kMarks[] = {
    {PointMark::Square, PointMark::BoldSquare, Shape::Square},
    {PointMark::Diamond, PointMark::BoldDiamond, Shape::Diamond},
    {PointMark::Triangle, PointMark::BoldTriangle, Shape::Triangle},
    {PointMark::Circle, PointMark::BoldCircle, Shape::Circle},
    {PointMark::Cross, PointMark::BoldCross, Shape::Strokes, kCrossStrokes},
    {PointMark::Star, PointMark::BoldStar, Shape::Strokes, kStarStrokes},
    {PointMark::Plus, PointMark::BoldPlus, Shape::Strokes, kPlusStrokes},
    {PointMark::Dash, PointMark::BoldDash, Shape::Strokes, kDashStrokes},
    {PointMark::FlatRectangle, PointMark::FlatRectangle, Shape::FlatRectangle},
};

T_ZYR_LINE BoxAt(const CPoint& topLeft, int width, int height)
{
    return zyr::LineBetween(topLeft, topLeft + CSize(width, height));
}

// Half the size is an integer division, so an odd size reaches one unit further on the far side:
// size 5 around (10, 10) gives (8, 8) to (13, 13).
T_ZYR_LINE SquareAround(const CPoint& point, int size)
{
    return BoxAt(point - CSize(size / 2, size / 2), size, size);
}

// The marks that have a shape of their own, painted through the other primitives.
struct ShapeMark {
    const CZyrDrawBase_DrawFunc& painter;
    CDC* dc;
    const MarkRow& row;
    int size;
    int penWidth;
    COLORREF color;
    bool isFill;
    COLORREF fillColor;

    void Paint(const CPoint& point) const
    {
        const int half = size / 2;
        switch (row.shape) {
        case Shape::Square:
            return PaintBox(SquareAround(point, size));
        case Shape::Diamond:
            // The corners go round the outline; in another order the edges would cross. With size
            // 9 each corner lies 4 from the point.
            return PaintPolygon(point, {{0, -half}, {-half, 0}, {0, half}, {half, 0}});
        case Shape::Triangle:
            return PaintTriangle(point);
        case Shape::Circle:
            return painter.Draw_Circle(dc, zyr::SolidLine, color, fillColor, isFill, penWidth,
                                       T_ZYR_CIRCLE{point.x, point.y, half});
        case Shape::Strokes:
            return PaintStrokes(point);
        case Shape::FlatRectangle:
            return PaintBox(BoxAt(point - CSize(half, size / 3), size, zyr::Truncate(2.0 * size / 3.0)));
        }
    }

    void PaintBox(const T_ZYR_LINE& box) const
    {
        painter.Draw_Rect(dc, zyr::SolidLine, color, fillColor, isFill, penWidth, box);
    }

    void PaintPolygon(const CPoint& point, std::initializer_list<CPoint> offsets) const
    {
        T_ZYR_POLYLINE polygon;
        for (const CPoint& offset : offsets)
            polygon.points.Add(point + offset);
        painter.Draw_Polygon(dc, zyr::SolidLine, color, fillColor, isFill, penWidth, polygon, zyr::FlatEnds);
    }

    // Equilateral, apex up, with its centroid on the point.
    void PaintTriangle(const CPoint& point) const
    {
        // An equilateral triangle of side s is s * sqrt(3) / 2 high, with its centroid two thirds
        // of that from the apex. This puts the apex at down / 3 on one side and the base at down /
        // 6 on the other: about 6.9 and 3.5 for size 12. The sign decides on which side of the
        // point the apex falls.
        const double down = zyr::DownSign(painter.Is_EMF()) * std::numbers::sqrt3 * size;
        const int base = zyr::Truncate(down / 6.0);
        PaintPolygon(point, {{0, zyr::Truncate(-down / 3.0)}, {-(size / 2), base}, {size / 2, base}});
    }

    void PaintStrokes(const CPoint& point) const
    {
        // The filled square goes first, so that the strokes lie on top of it. Its border takes the
        // fill colour too, which leaves the mark's colour to the strokes.
        if (isFill)
            painter.Draw_Rect(dc, zyr::SolidLine, fillColor, fillColor, true, 0, SquareAround(point, size));
        CArray<T_ZYR_LINE> lines;
        for (const CPoint& direction : row.strokes) {
            const CPoint reach(direction.x * (size / 2), direction.y * (size / 2));
            lines.Add(zyr::LineBetween(point - reach, point + reach));
        }
        painter.Draw_Line(dc, zyr::SolidLine, color, penWidth, lines, zyr::RoundEnds);
    }
};

void PaintPixelBlocks(CDC& dc, std::span<const CPoint> points, int size, COLORREF color)
{
    // Gives 0 for sizes 1 and 2 and -1 for size 3, so a block of 2 covers the offsets 0 and 1, and
    // a block of 3 covers -1 to 1.
    const int first = -((size - 1) / 2);
    for (const CPoint& point : points) {
        for (int dy = first; dy < first + size; ++dy) {
            for (int dx = first; dx < first + size; ++dx)
                dc.SetPixel(zyr::SaturatingAdd(point.x, dx), zyr::SaturatingAdd(point.y, dy), color);
        }
    }
}

void PaintDots(CDC& dc, std::span<const CPoint> points, int size, COLORREF color)
{
    // GDI outlines an ellipse with the current pen and fills it with the current brush; both get
    // the same colour, so the dot is one solid disc. They are selected once for the whole list.
    const zyr::Selection pen(dc, zyr::MakePen(zyr::SolidLine, 1, color));
    const zyr::Selection brush(dc, CBrush(color));
    for (const CPoint& point : points) {
        const T_ZYR_LINE box = SquareAround(point, size);
        dc.Ellipse(box.x1, box.y1, box.x2, box.y2);
    }
}

} // namespace

void CZyrDrawBase_DrawFunc::Draw_Point(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const CPoint& point) const
{
    Draw_Point(dc, format, std::span(&point, 1));
}

void CZyrDrawBase_DrawFunc::Draw_Point(CDC* dc, const T_ZYR_DRAW_FORMAT& format, std::span<const CPoint> points) const
{
    // The format's line width becomes the size of the mark, not the width of its pen, which is
    // worked out from the size in the last overload.
    Draw_Point(dc, format.lineColor, format.lineWidth, points, format.pointType, format.isFill, format.fillColor);
}

void CZyrDrawBase_DrawFunc::Draw_Point(CDC* dc, const T_ZYR_DRAW_FORMAT& format, int x, int y) const
{
    Draw_Point(dc, format, CPoint(x, y));
}

void CZyrDrawBase_DrawFunc::Draw_Point(CDC* dc, COLORREF color, int size, int x, int y, ZYR_POINT_TYPE mark,
                                       bool isFill, COLORREF fillColor) const
{
    Draw_Point(dc, color, size, CPoint(x, y), mark, isFill, fillColor);
}

void CZyrDrawBase_DrawFunc::Draw_Point(CDC* dc, COLORREF color, int size, const CPoint& point, ZYR_POINT_TYPE mark,
                                       bool isFill, COLORREF fillColor) const
{
    Draw_Point(dc, color, size, std::span(&point, 1), mark, isFill, fillColor);
}

void CZyrDrawBase_DrawFunc::Draw_Point(CDC* dc, COLORREF color, int size, std::span<const CPoint> points,
                                       ZYR_POINT_TYPE mark, bool isFill, COLORREF fillColor) const
{
    // The other overloads end up here, so this is the one place that turns away a null context, an
    // empty list and a size of 0.
    if (!dc || points.empty() || size == 0)
        return;
    if (size > 0 && size <= kLargestPixelBlock)
        PaintPixelBlocks(*dc, points, size, color);
    if (size == kLargestPixelBlock)
        return;
    if (mark == PointMark::Dot)
        return PaintDots(*dc, points, size, color);

    const auto* row =
        std::ranges::find_if(kMarks, [mark](const MarkRow& each) { return each.thin == mark || each.bold == mark; });
    if (row == std::end(kMarks))
        return;
    // A bold pen is a quarter of the size wide, but at least 1: size 12 gives 3, while sizes 4 to
    // 7 give 1, the same pen as the thin mark.
    const int penWidth = mark == row->thin ? 1 : std::max(size / 4, 1);
    const ShapeMark shape{*this, dc, *row, size, penWidth, color, isFill, fillColor};
    for (const CPoint& point : points)
        shape.Paint(point);
}
