// Hatching: turns a pattern into primitives cut to a rectangle, and paints them.

#include "base/mathfunc.h"
#include "zyrdrawbase/paint/clip_box.h"
#include "zyrdrawbase/paint/hatch_pattern.h"
#include "zyrdrawbase/paint/page_frame.h"
#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include <algorithm>
#include <cmath>

using zyr::ClipBox;
using zyr::HatchLines;
using zyr::HatchMark;
using zyr::HatchPattern;
using zyr::WideCoord;

namespace {

/// More lines or pattern cells than any page can show. A rectangle that needs them (at a very deep zoom) stays blank
/// rather than exhausting the memory.
constexpr double kMaxRepeats = 1 << 24;

/// Adds the primitives of one pattern in one rectangle to a hatching record.
class RectHatcher {
public:
    // The initialisers build on each other: the top edge needs the box and the sign, the pattern
    // needs the spacing and the sign. They run in the order in which the members are declared, so
    // that order must not change. Painter and record are held by reference and must outlive this
    // object.
    RectHatcher(const CZyrDrawBase_DrawFunc& painter, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_LINE& rect,
                T_ZYR_HATCHING_D& hatch)
        : m_painter(painter), m_rect(rect), m_box(ClipBox::OfCorners(rect)), m_down(zyr::DownSign(painter.Is_EMF())),
          m_top(painter.Is_EMF() ? m_box.maxY : m_box.minY), m_spacing(format.hatchSize),
          m_outlineWidth(format.lineWidth), m_pattern(zyr::LayOutHatch(format.hatchType, m_spacing, m_down)),
          m_hatch(hatch)
    {
    }

    void Build()
    {
        // This test has to come first, because it bounds the loops and the lists that follow.
        if (IsTooFine())
            return;
        AddLines(m_pattern.lines);
        // Gravel is scaled once and then repeated, so it has a path of its own instead of going
        // through AddMark.
        if (m_pattern.mark == HatchMark::Stones || m_pattern.mark == HatchMark::StonesAndSand)
            AddGravel();
        else if (m_pattern.mark != HatchMark::None)
            ForEachGridPoint([this](WideCoord x, WideCoord y) { AddMark(x, y); });
    }

private:
    // Lines grow with the sum of columns and rows, marks with their product. At spacing 1, a
    // rectangle of 5000 by 5000 needs about 10,000 lines, which is fine, but 25 million marks,
    // which is over the limit of 16,777,216. Doubles keep the product from overflowing. The
    // spacing must not be 0.
    bool IsTooFine() const
    {
        const double columns = static_cast<double>(m_box.Width()) / m_spacing + 1;
        const double rows = static_cast<double>(m_box.Height()) / m_spacing + 1;
        return (m_pattern.mark == HatchMark::None ? columns + rows : columns * rows) > kMaxRepeats;
    }

    void AddLines(HatchLines lines)
    {
        switch (lines) {
        case HatchLines::None:
            return;
        case HatchLines::Horizontal:
        case HatchLines::Vertical:
        case HatchLines::Rising:
        case HatchLines::Falling:
            return AddParallels(lines);
        // Grids are two passes of parallels, since AddChord cuts one direction at a time.
        case HatchLines::Grid:
            AddParallels(HatchLines::Horizontal);
            return AddParallels(HatchLines::Vertical);
        case HatchLines::DiagonalGrid:
            AddParallels(HatchLines::Rising);
            return AddParallels(HatchLines::Falling);
        case HatchLines::HorizontalCosine:
            // The sign makes the first line fall on the bottom edge of the page whichever way
            // device y runs.
            return AddCosineLines(HatchLines::Horizontal, m_box.minY, m_box.maxY, m_down);
        case HatchLines::VerticalCosine:
            return AddCosineLines(HatchLines::Vertical, m_box.minX, m_box.maxX, 1);
        }
    }

    /// Horizontal lines are counted down the left edge, all others along the top edge and its prolongation.
    void AddParallels(HatchLines direction)
    {
        const bool isHorizontal = direction == HatchLines::Horizontal;
        const WideCoord offset = m_pattern.lineOffset;
        const WideCoord pitch = m_pattern.lineSpacing;
        // A rising line may meet the prolonged top edge as far right as the height of the box and
        // still cross the box, so the height is added to the reach.
        const WideCoord reach = isHorizontal                      ? m_box.Height()
                                : direction == HatchLines::Rising ? m_box.Width() + m_box.Height()
                                                                  : m_box.Width();
        // Falling lines that enter through the left edge meet the top line left of the box, so
        // their count starts below zero. For a box of 100 by 50 with offset 5 and pitch 10,
        // falling lines run from -5 to 9, at distances -45 to 95, and rising ones from 0 to 14, at
        // distances 5 to 145.
        const WideCoord first = direction == HatchLines::Falling ? -((m_box.Height() + offset) / pitch) : 0;
        // If the reach does not exceed the offset, no line from 0 upwards fits; falling lines with
        // a negative count can still follow.
        const WideCoord end = reach > offset ? (reach - offset) / pitch + 1 : 0;
        for (WideCoord line = first; line < end; ++line) {
            const WideCoord distance = offset + line * pitch;
            AddBundle(direction, isHorizontal ? m_top + m_down * distance : m_box.minX + distance);
        }
    }

    /// The single, double or triple line around one nominal position.
    void AddBundle(HatchLines direction, WideCoord position)
    {
        // A tenth of the line spacing in whole units: 25 gives 2, and anything below 10 gives 0,
        // which puts the outer lines on the nominal position.
        const int gap = m_pattern.lineSpacing / 10;
        // Single lines draw only the middle and double lines only the two outer ones; any other
        // multiplicity passes both tests and draws three.
        if (m_pattern.multiplicity != zyr::DoubleLines)
            AddChord(direction, position);
        if (m_pattern.multiplicity != zyr::SingleLines) {
            AddChord(direction, position - gap);
            AddChord(direction, position + gap);
        }
    }

    /// Lines spaced like evenly turning points of a half circle, seen from the side.
    void AddCosineLines(HatchLines direction, WideCoord low, WideCoord high, int sign)
    {
        // There is one line more than there are steps. With 4 steps between 0 and 100 and a
        // positive sign, the cosines 1, 0.71, 0, -0.71 and -1 put lines at about 100, 85, 50, 15
        // and 0, so they crowd towards both edges.
        const int steps = zyr::Saturate((high - low) / m_pattern.lineSpacing);
        // A range shorter than the line spacing has no steps. The angle is then 0 instead of a
        // division by zero, and the loop draws a single line.
        const double stepAngle = steps > 0 ? 180.0 / steps * CZyrMathFunc::Get_trrad() : 0.0;
        const double radius = 0.5 * static_cast<double>(sign * (high - low));
        for (int step = 0; step <= steps; ++step) {
            double share = std::cos(step * stepAngle);
            // The root is taken of the magnitude and the sign put back, since half of the cosines
            // are negative. A share of 0.25 becomes 0.5, which pushes the lines further towards
            // the edges.
            if (m_pattern.multiplicity == zyr::SquareRootLaw)
                share = std::copysign(std::sqrt(std::abs(share)), share);
            AddChord(direction, (low + high) / 2 + zyr::Truncate(radius * share));
        }
    }

    /// The position is the y of a horizontal line, else the x at which the line meets the top edge.
    void AddChord(HatchLines direction, WideCoord position)
    {
        // One point and a direction describe the endless line that the painter then cuts to the
        // rectangle.
        const CPoint point = direction == HatchLines::Horizontal ? zyr::DevicePoint(m_box.minX, position)
                                                                 : zyr::DevicePoint(position, m_top);
        T_ZYR_LINE chord;
        // The chord is stored only if the painter reports a crossing, so callers may pass
        // positions that miss the rectangle.
        if (m_painter.GetCrossLine_Rect(m_rect, point, static_cast<int>(direction), chord, m_outlineWidth))
            m_hatch.lines.Add(chord);
    }

    template <class Visit>
    void ForEachGridPoint(Visit visit) const
    {
        // An extended pattern gets one column and one row beyond the box, for marks whose shape
        // reaches back into it.
        const int extra = m_pattern.isExtended ? 1 : 0;
        // Grid points start on the left edge: a width of 100 with steps of 30 gives 4 columns, at
        // 0, 30, 60 and 90, and an extended pattern adds one at 120. A box without width has no
        // columns unless the pattern is extended.
        const WideCoord columns = (m_box.Width() > 0 ? m_box.Width() / m_pattern.stepX + 1 : 0) + extra;
        const WideCoord rows = m_box.Height() / m_pattern.stepY + 1 + extra;
        for (WideCoord column = 0; column < columns; ++column)
            for (WideCoord row = 0; row < rows; ++row)
                if (CarriesMark(column, row))
                    visit(m_box.minX + column * m_pattern.stepX, m_top + m_down * row * m_pattern.stepY);
    }

    bool CarriesMark(WideCoord column, WideCoord row) const
    {
        // The last digit of the code is the period and a code of 10 or more selects the other
        // diagonal. Code 2 marks points whose column and row add up to an even number; code 13
        // marks those where column minus row is a multiple of 3. A negative difference works too,
        // as only a remainder of 0 is tested.
        const int code = m_pattern.staggerCode;
        const WideCoord diagonal = code < 10 ? column + row : column - row;
        // The first test short-circuits, so the code is not used as a divisor for patterns that
        // are not staggered.
        return !m_pattern.isStaggered || diagonal % (code % 10) == 0;
    }

    void AddMark(WideCoord x, WideCoord y)
    {
        // The mark box is laid out around the origin and shifted to the grid point. Circles take
        // half of its height as their radius.
        const ClipBox mark = ClipBox::OfCorners(m_pattern.markBox).Moved(x, y);
        const int radius = zyr::Saturate(mark.Height() / 2);
        switch (m_pattern.mark) {
        case HatchMark::Dot:
            return AddDot(x, y);
        case HatchMark::Disc:
        case HatchMark::Ring:
            return AddCircle(x, y, radius);
        case HatchMark::RingPair:
            AddCircle(x, y, radius);
            // The companion sits one column to the right at half the radius, rounded down: 9 gives
            // 4. It is cut on its own, so it can appear where the main ring does not.
            return AddCircle(x + m_pattern.stepX, y, radius / 2);
        case HatchMark::RingAndDashes:
            AddCircle(x, y, radius);
            // The dashes replace the small ring of a ring pair: they are the horizontal sides of
            // the box around it.
            return AddDashPair(ClipBox::OfCircle(x + m_pattern.stepX, y, radius / 2));
        case HatchMark::Block:
        case HatchMark::SmallBlock:
        case HatchMark::Square:
            return AddBlock(mark);
        case HatchMark::Dash:
            return AddDash(mark.minX, mark.maxX, y);
        case HatchMark::Joint:
            return AddJoint(x, mark.minY, mark.maxY);
        case HatchMark::Cross:
            AddDash(mark.minX, mark.maxX, y);
            return AddJoint(x, mark.minY, mark.maxY);
        case HatchMark::TickRight:
        case HatchMark::TickLeft:
            return AddTick(x, y);
        default:
            return;
        }
    }

    void AddDot(WideCoord x, WideCoord y)
    {
        if (m_box.Contains(x, y))
            m_hatch.dots.Add(zyr::DevicePoint(x, y));
    }

    void AddCircle(WideCoord x, WideCoord y, int radius)
    {
        // A circle fully inside is stored whole, one that overlaps the edge is cut into arcs, and
        // one outside adds nothing. The cheap overlap test spares the painter the cutting of far
        // circles.
        const ClipBox circle = ClipBox::OfCircle(x, y, radius);
        const CPoint centre = zyr::DevicePoint(x, y);
        CArray<T_ZYR_ARC> arcs;
        if (m_box.Contains(circle))
            m_hatch.circles.Add({centre.x, centre.y, radius});
        else if (m_box.Overlaps(circle) && m_painter.GetCrossArc_Rect(m_rect, centre, radius, arcs, m_outlineWidth))
            m_hatch.arcs.Append(arcs);
    }

    void AddBlock(const ClipBox& block)
    {
        // The common part of two upright rectangles is again one, so no painter call is needed. A
        // block from 10 to 30 in a box from 0 to 20 leaves 10 to 20.
        const ClipBox cut{std::max(m_box.minX, block.minX), std::min(m_box.maxX, block.maxX),
                          std::max(m_box.minY, block.minY), std::min(m_box.maxY, block.maxY)};
        if (!cut.IsEmpty())
            m_hatch.rects.Add(zyr::DeviceLine(cut.maxX, cut.maxY, cut.minX, cut.minY));
    }

    void AddDash(WideCoord left, WideCoord right, WideCoord y)
    {
        left = std::max(left, m_box.minX);
        // A dash stops one unit short of the right edge, and one that would lie on the top or
        // bottom edge is dropped, as is one with no length left.
        right = std::min(right, m_box.maxX - 1);
        if (left < right && m_box.minY < y && y < m_box.maxY)
            m_hatch.lines.Add(zyr::DeviceLine(left, y, right, y));
    }

    void AddDashPair(const ClipBox& pair)
    {
        AddDash(pair.minX, pair.maxX, pair.minY);
        AddDash(pair.minX, pair.maxX, pair.maxY);
    }

    /// Runs down the page and stops one unit short of the bottom edge.
    void AddJoint(WideCoord x, WideCoord low, WideCoord high)
    {
        // The bottom of the page is maxY when device y runs down and minY when it runs up, so the
        // unit is taken off at a different end. The order of the end points changes with it.
        const bool isYDown = m_down > 0;
        low = std::max(low, isYDown ? m_box.minY : m_box.minY + 1);
        high = std::min(high, isYDown ? m_box.maxY - 1 : m_box.maxY);
        if (low < high && m_box.minX < x && x < m_box.maxX)
            m_hatch.lines.Add(isYDown ? zyr::DeviceLine(x, low, x, high) : zyr::DeviceLine(x, high, x, low));
    }

    void AddTick(WideCoord x, WideCoord y)
    {
        // For ticks the mark box holds the two ends as offsets from the grid point, and which end
        // is which matters.
        const T_ZYR_LINE& tick = m_pattern.markBox;
        const CPoint start = SlideInside(x + tick.x1, y + tick.y1);
        const CPoint end = SlideInside(x + tick.x2, y + tick.y2);
        // An end can slide past the opposite edge when the tick misses the box, so both are tested
        // again. A tick shrunk to a point is dropped.
        if (start != end && m_box.Contains(start.x, start.y) && m_box.Contains(end.x, end.y))
            m_hatch.lines.Add(zyr::LineBetween(start, end));
    }

    /// Moves an end of a tick along the tick, which lies at 45 degrees, onto the edges that it has passed.
    CPoint SlideInside(WideCoord x, WideCoord y) const
    {
        // The ends are held inside the inner side of the outline, not on the bare rectangle.
        const ClipBox inset = m_box.InsideOutline(m_painter, m_outlineWidth);
        // The slope is 1 or -1 for a tick at 45 degrees. The layout must give such marks an x2
        // other than 0.
        const int slope = m_pattern.markBox.y2 / m_pattern.markBox.x2;
        const auto slideRight = [&](WideCoord dx) {
            x += dx;
            y += dx * slope;
        };
        if (x > inset.maxX)
            slideRight(inset.maxX - x);
        // As the slope is 1 or -1, multiplying by it equals dividing by it, which turns a change
        // in y into one in x. With slope -1, y 25 and a limit of 20, x moves by 5 and y lands on
        // 20. Each step starts from where the one before left the point.
        if (y > inset.maxY)
            slideRight((inset.maxY - y) * slope);
        if (x < inset.minX)
            slideRight(inset.minX - x);
        if (y < inset.minY)
            slideRight((inset.minY - y) * slope);
        return zyr::DevicePoint(x, y);
    }

    void AddGravel()
    {
        CArray<T_ZYR_POLYLINE> stones;
        CArray<CPoint> sand;
        T_ZYR_LINE extent;
        // The outputs come as maximum before minimum, so x2 is passed ahead of x1 and y2 ahead of
        // y1.
        m_painter.GetGravelData(m_pattern.stepX, m_pattern.stepY, stones, sand, extent.x2, extent.x1, extent.y2,
                                extent.y1);
        if (m_pattern.mark != HatchMark::StonesAndSand)
            sand.RemoveAll();

        const int grainRadius = zyr::GrainRadius(m_spacing);
        ForEachGridPoint([&](WideCoord x, WideCoord y) {
            AddStones(Moved(stones, x, y), ClipBox::OfCorners(extent).Moved(x, y));
            // Grains take the way of other circles, so those on an edge are cut to arcs one by
            // one.
            for (const CPoint& grain : sand)
                AddCircle(x + grain.x, y + grain.y, grainRadius);
        });
    }

    // The stones come in by value, so the shift works on a copy and the caller's motif stays at
    // the origin for the next grid point.
    static CArray<T_ZYR_POLYLINE> Moved(CArray<T_ZYR_POLYLINE> stones, WideCoord dx, WideCoord dy)
    {
        for (T_ZYR_POLYLINE& stone : stones)
            for (CPoint& point : stone.points)
                point = zyr::DevicePoint(point.x + dx, point.y + dy);
        return stones;
    }

    void AddStones(CArray<T_ZYR_POLYLINE> stones, const ClipBox& extent)
    {
        CArray<T_ZYR_POLYLINE> whole;
        CArray<T_ZYR_POLYLINE> pieces;
        // If the whole motif lies inside, cutting is skipped. Otherwise the painter sorts the
        // stones into untouched ones, stored as closed polygons, and cut remains, stored as
        // polylines.
        if (m_box.Contains(extent))
            whole = std::move(stones);
        else
            m_painter.GetCrossPolyline_Rect(m_rect, stones, whole, pieces, m_outlineWidth);
        for (T_ZYR_POLYLINE& stone : whole)
            m_hatch.polygons.Add(std::move(stone));
        m_hatch.polylines.Append(pieces);
    }

    const CZyrDrawBase_DrawFunc& m_painter;
    const T_ZYR_LINE m_rect;
    const ClipBox m_box;
    const int m_down;      ///< sign of device y down the page
    const WideCoord m_top; ///< y of the edge that is on top on the page
    const int m_spacing;
    // Handed to the painter's cutting methods along with the rectangle, and used to inset the ends
    // of ticks.
    const int m_outlineWidth;
    const HatchPattern m_pattern;
    T_ZYR_HATCHING_D& m_hatch;
};

template <class Shape>
void HatchEach(const CZyrDrawBase_DrawFunc& painter, const T_ZYR_DRAW_FORMAT& format, std::span<const Shape> shapes,
               CArray<T_ZYR_HATCHING_D>& hatches)
{
    // Old records go even when hatching is switched off, so the caller then gets an empty list.
    // Otherwise record i belongs to shape i.
    hatches.RemoveAll();
    if (!format.isHatch)
        return;
    // Add returns the index of the new record, which is then filled in place; the type of the
    // shape picks the overload.
    for (const Shape& shape : shapes)
        painter.MakeHatchingData(format, shape, hatches[hatches.Add({})]);
}

} // namespace

// Spreads the layout that RectHatcher uses over separate outputs, with the same sign for device y,
// so both describe the same pattern.
void CZyrDrawBase_DrawFunc::GetHatchingSubData(ZYR_HATCHING_TYPE type, int spacing, bool& dotGrid, bool& lines,
                                               int& lineMultiplicity, bool& staggered, int& staggerCode,
                                               int& lineDirection, int& lineOffset, int& dotOffset, int& lineSpacing,
                                               int& dotStepX, int& dotStepY, T_ZYR_LINE& markBox) const
{
    const HatchPattern pattern = zyr::LayOutHatch(type, spacing, zyr::DownSign(m_bIsEMF));
    dotGrid = pattern.mark != HatchMark::None;
    lines = pattern.lines != HatchLines::None;
    lineMultiplicity = pattern.multiplicity;
    staggered = pattern.isStaggered;
    staggerCode = pattern.staggerCode;
    // The direction leaves as the number of the enumerator, so renumbering HatchLines would change
    // what callers receive.
    lineDirection = static_cast<int>(pattern.lines);
    lineOffset = pattern.lineOffset;
    dotOffset = 0;
    lineSpacing = pattern.lineSpacing;
    dotStepX = pattern.stepX;
    dotStepY = pattern.stepY;
    markBox = pattern.markBox;
}

void CZyrDrawBase_DrawFunc::MakeHatchingData(const T_ZYR_DRAW_FORMAT& format, const T_ZYR_LINE& rect,
                                             T_ZYR_HATCHING_D& hatch) const
{
    // The record is reset before the size is checked, so a spacing below 1 leaves it empty and not
    // with old primitives. RectHatcher divides by the spacing and depends on this check.
    hatch.Init();
    if (format.hatchSize >= 1)
        RectHatcher(*this, format, rect, hatch).Build();
}

void CZyrDrawBase_DrawFunc::MakeHatchingData(const T_ZYR_DRAW_FORMAT&, const T_ZYR_POLYLINE&,
                                             T_ZYR_HATCHING_D& hatch) const
{
    hatch.Init();
}

void CZyrDrawBase_DrawFunc::MakeArHatchingData(const T_ZYR_DRAW_FORMAT& format, std::span<const T_ZYR_LINE> rects,
                                               CArray<T_ZYR_HATCHING_D>& hatches) const
{
    HatchEach(*this, format, rects, hatches);
}

void CZyrDrawBase_DrawFunc::MakeArHatchingData(const T_ZYR_DRAW_FORMAT& format,
                                               std::span<const T_ZYR_POLYLINE> polygons,
                                               CArray<T_ZYR_HATCHING_D>& hatches) const
{
    HatchEach(*this, format, polygons, hatches);
}

void CZyrDrawBase_DrawFunc::Draw_Hatching(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_HATCHING_D& hatch) const
{
    Draw_Hatching(dc, format.hatchType, format.hatchColor, format.isHatch, format.hatchWidth, hatch);
}

void CZyrDrawBase_DrawFunc::Draw_Hatching(CDC* dc, ZYR_HATCHING_TYPE type, COLORREF color, bool isOn, int width,
                                          const T_ZYR_HATCHING_D& hatch) const
{
    if (!isOn)
        return;
    const bool fill = zyr::HasFilledMarks(type);
    // Gravel with sand fills its circles and arcs, which are the grains, while the stones follow
    // the general fill flag.
    const bool fillRound = fill || type == zyr::Hatch::GravelAndSand;
    const int rectWidth = type == zyr::Hatch::Checkerboard ? 0 : width;

    // The kinds are painted in a fixed order, so stones come after grains and lines and cover them
    // where they overlap.
    Draw_Point(dc, color, width, hatch.dots, zyr::PointMark::Dot, false, zyr::kBlack);
    Draw_Line(dc, zyr::SolidLine, color, width, hatch.lines, zyr::FlatEnds);
    Draw_Rect(dc, zyr::SolidLine, color, color, fill, rectWidth, hatch.rects);
    Draw_Circle(dc, zyr::SolidLine, color, color, fillRound, width, hatch.circles);
    Draw_Arc(dc, zyr::SolidLine, color, color, fillRound, width, 0.0, 0.0, zyr::EndMark::None, zyr::EndMark::None,
             hatch.arcs);
    // Whole stones are drawn closed; the pieces cut at the edge follow as polylines in the same
    // colour and width.
    Draw_Polygon(dc, zyr::SolidLine, color, color, fill, width, hatch.polygons);
    Draw_Polyline(dc, zyr::SolidLine, color, color, fill, width, hatch.polylines);
}
