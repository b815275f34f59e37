// The painter's arrows, arrow polylines and arcs, which share one set of end marks.

#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include "zyrdrawbase/paint/page_frame.h"
#include "zyrdrawbase/paint/paint_objects.h"

#include <algorithm>
#include <cmath>
#include <vector>

using zyr::EndMark;
using zyr::PageFrame;

namespace {

// Draws straight arrows, arrow polylines and arcs together with the marks at their ends.
// Draw_Arrow and Draw_Arc pass their ends to an EndMarks, which only collects shapes, and call its
// Paint after the strokes, so that the marks lie on top. Draw_ArrowPolyline strokes a longer line
// itself and leaves the marks to Draw_Arrow. Directions come from PageFrame with the sign that
// m_bIsEMF gives, so the same geometry serves both directions of y.
constexpr int kMinFillSegments = 3;

// Collects the marks of many lines, to paint each kind with one pen.
class EndMarks {
public:
    // Arrow length and width are multiples of the pen width: a pen of 2 with length 5 and width 4
    // gives marks 10 long and 4 to either side. With a pen width of 0 the marks shrink to nothing.
    EndMarks(int penWidth, double arrowLength, double arrowWidth)
        : m_penWidth(penWidth), m_length(penWidth * arrowLength), m_halfWidth(penWidth * arrowWidth / 2.0)
    {
    }

    // Both take the direction of travel, and give the point where a straight shaft ends under the mark.
    CPoint AddStart(EndMark mark, const CPoint& point, const PageFrame& travel)
    {
        // The sign leads from the mark into the line: with the travel at the start, against it at
        // the end. One set of shapes thus serves both ends.
        return Add(mark, point, travel, 1.0);
    }
    CPoint AddEnd(EndMark mark, const CPoint& point, const PageFrame& travel) { return Add(mark, point, travel, -1.0); }

    void Paint(const CZyrDrawBase_DrawFunc& painter, CDC* dc, COLORREF color) const
    {
        // Dots and filled marks get the thinnest outline, so that they keep their computed size,
        // while open heads are stroked as wide as the shaft. All are solid, even when the shaft is
        // dashed.
        painter.Draw_Circle(dc, zyr::SolidLine, color, color, true, 0, m_dots);
        painter.Draw_Polygon(dc, zyr::SolidLine, color, color, true, 0, m_filled);
        painter.Draw_Polyline(dc, zyr::SolidLine, color, color, true, m_penWidth, m_open);
    }

private:
    CPoint Add(EndMark mark, const CPoint& tip, const PageFrame& travel, double inward)
    {
        switch (mark) {
        case EndMark::Filled:
            m_filled.push_back(Head(tip, travel, inward));
            // The shaft stops halfway inside the head, where the fill covers its end; run up to
            // the tip, a wide pen would blunt it. With a length of 10 and a tip at x = 100, the
            // head spans 90 to 100 and the shaft ends at 95.
            return travel.At(tip, inward * m_length / 2.0);
        case EndMark::Open:
            m_open.push_back(Head(tip, travel, inward));
            // An open head has no body to hide the end of the shaft, so the shaft runs on to the
            // tip.
            break;
        case EndMark::Diamond:
            m_filled.push_back(Diamond(tip, travel));
            break;
        case EndMark::Dot:
            m_dots.push_back({tip.x, tip.y, zyr::Round(m_halfWidth)});
            break;
        case EndMark::None:
            break;
        }
        return tip;
    }

    // The tip is the middle point, so that an open head is one stroke from barb to barb. For
    // travel to the right with y growing down, an end at (100, 0) with length 10 and half width 4
    // gives (90, -4), (100, 0), (90, 4).
    T_ZYR_POLYLINE Head(const CPoint& tip, const PageFrame& travel, double inward) const
    {
        const double back = inward * m_length;
        const double side = inward * m_halfWidth;
        return {{travel.At(tip, back, -side), tip, travel.At(tip, back, side)}};
    }

    // Centred on the end point, so half of it reaches beyond the line. The corners go front, left,
    // back, right; another order could make the sides cross.
    T_ZYR_POLYLINE Diamond(const CPoint& centre, const PageFrame& travel) const
    {
        const double half = m_length / 2.0;
        return {{travel.At(centre, half), travel.At(centre, 0.0, m_halfWidth), travel.At(centre, -half),
                 travel.At(centre, 0.0, -m_halfWidth)}};
    }

    int m_penWidth;
    double m_length;
    double m_halfWidth;
    std::vector<T_ZYR_CIRCLE> m_dots;
    std::vector<T_ZYR_POLYLINE> m_filled;
    std::vector<T_ZYR_POLYLINE> m_open;
};

// Angles run counter-clockwise on the page: 90 degrees at radius 10 lies 10 above the centre,
// which is y - 10 where y grows down. A negative radius gives the point opposite.
CPoint PointOnArc(const T_ZYR_ARC& arc, double angle, int downSign)
{
    return PageFrame::Turned(angle, downSign).At({arc.x, arc.y}, arc.radius);
}

PageFrame TravelOnArc(const T_ZYR_ARC& arc, double angle, int downSign)
{
    // The tangent is a quarter turn ahead of the radius when the arc turns counter-clockwise, and
    // behind it otherwise. A negative radius puts the point on the far side, which reverses the
    // tangent, hence the sign of the product.
    const bool turnsLeft = static_cast<double>(arc.radius) * arc.sweepAngle >= 0.0;
    return PageFrame::Turned(angle + (turnsLeft ? 90.0 : -90.0), downSign);
}

// The region between the arc and its chord, in steps of a degree; a full turn has no chord.
T_ZYR_POLYLINE SegmentOf(const T_ZYR_ARC& arc, int downSign)
{
    T_ZYR_POLYLINE segment;
    const double sweep = arc.sweepAngle;
    // The empty result leaves a full turn unfilled, since Draw_Polygon passes over polygons
    // without points.
    if (std::abs(sweep) >= 360.0)
        return segment;

    // A sweep of 90 gives 90 steps and 91 points, both ends included. A sweep of 2.5 would
    // truncate to 2 and is raised to 3 steps. The chord is not added, because the polygon closes
    // itself.
    const int count = std::max(zyr::Truncate(std::abs(sweep)), kMinFillSegments);
    segment.points.Reserve(count + 1);
    for (int i = 0; i <= count; ++i)
        segment.points.Add(PointOnArc(arc, arc.startAngle + sweep * i / count, downSign));
    return segment;
}

void StrokeArc(CDC& dc, const T_ZYR_ARC& arc, int downSign)
{
    double start = arc.startAngle;
    // AngleArc gets the radius without its sign, so the start moves half a turn instead: 90
    // becomes 270, and 270 becomes 90. The sweep stays as it is.
    if (arc.radius < 0)
        start += start > 180.0 ? -180.0 : 180.0;
    // AngleArc first draws a line from the current position to the start of the arc; moving there
    // beforehand leaves nothing of it to see.
    dc.MoveTo(PointOnArc(arc, arc.startAngle, downSign));
    dc.AngleArc(arc.x, arc.y, zyr::Truncate(std::fabs(arc.radius)), downSign * start,
                downSign * double{arc.sweepAngle});
}

} // namespace

void CZyrDrawBase_DrawFunc::Draw_Arrow(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_LINE& line) const
{
    Draw_Arrow(dc, format, std::span(&line, 1));
}

void CZyrDrawBase_DrawFunc::Draw_Arrow(CDC* dc, const T_ZYR_DRAW_FORMAT& format,
                                       std::span<const T_ZYR_LINE> lines) const
{
    if (format.isLine)
        Draw_Arrow(dc, format.lineStyle, format.lineColor, format.lineWidth, format.arrowLength, format.arrowWidth,
                   format.arrowStart, format.arrowEnd, lines, format.extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Arrow(CDC* dc, const T_ZYR_DRAW_FORMAT& format, int x1, int y1, int x2, int y2) const
{
    Draw_Arrow(dc, format, T_ZYR_LINE{x1, y1, x2, y2});
}

void CZyrDrawBase_DrawFunc::Draw_Arrow(CDC* dc, int penStyle, COLORREF color, int width, double arrowLength,
                                       double arrowWidth, ZYR_ARROW_TYPE arrowStart, ZYR_ARROW_TYPE arrowEnd, int x1,
                                       int y1, int x2, int y2, int extPenStyle) const
{
    Draw_Arrow(dc, penStyle, color, width, arrowLength, arrowWidth, arrowStart, arrowEnd, T_ZYR_LINE{x1, y1, x2, y2},
               extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Arrow(CDC* dc, int penStyle, COLORREF color, int width, double arrowLength,
                                       double arrowWidth, ZYR_ARROW_TYPE arrowStart, ZYR_ARROW_TYPE arrowEnd,
                                       const T_ZYR_LINE& line, int extPenStyle) const
{
    Draw_Arrow(dc, penStyle, color, width, arrowLength, arrowWidth, arrowStart, arrowEnd, std::span(&line, 1),
               extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Arrow(CDC* dc, int penStyle, COLORREF color, int width, double arrowLength,
                                       double arrowWidth, ZYR_ARROW_TYPE arrowStart, ZYR_ARROW_TYPE arrowEnd,
                                       std::span<const T_ZYR_LINE> lines, int extPenStyle) const
{
    // The context is not tested here: up to the drawing calls below only points are worked out,
    // and those calls return by themselves when it is null.
    EndMarks marks(width, arrowLength, arrowWidth);
    std::vector<T_ZYR_LINE> shafts;
    shafts.reserve(lines.size());
    for (const T_ZYR_LINE& line : lines) {
        const CPoint start(line.x1, line.y1);
        const CPoint end(line.x2, line.y2);
        // When both ends coincide the direction has no length. Heads and diamonds then collapse
        // into the point and the shaft is skipped, but a dot keeps its radius.
        const PageFrame travel = PageFrame::Along(start, end, zyr::DownSign(m_bIsEMF));
        const CPoint shaftStart = marks.AddStart(arrowStart, start, travel);
        shafts.push_back(zyr::LineBetween(shaftStart, marks.AddEnd(arrowEnd, end, travel)));
    }
    Draw_Line(dc, penStyle, color, width, shafts, extPenStyle);
    marks.Paint(*this, dc, color);
}

void CZyrDrawBase_DrawFunc::Draw_ArrowPolyline(CDC* dc, const T_ZYR_DRAW_FORMAT& format,
                                               const T_ZYR_POLYLINE& polyline) const
{
    Draw_ArrowPolyline(dc, format, std::span(&polyline, 1));
}

void CZyrDrawBase_DrawFunc::Draw_ArrowPolyline(CDC* dc, const T_ZYR_DRAW_FORMAT& format,
                                               std::span<const T_ZYR_POLYLINE> polylines) const
{
    // Without a line there are no marks either; the polyline is then drawn only if the format
    // fills, in the fill colour.
    if (format.isLine)
        Draw_ArrowPolyline(dc, format.lineStyle, format.lineColor, format.fillColor, format.isFill, format.lineWidth,
                           format.arrowLength, format.arrowWidth, format.arrowStart, format.arrowEnd, polylines,
                           format.extPenStyle);
    else
        Draw_Polyline(dc, format, polylines);
}

void CZyrDrawBase_DrawFunc::Draw_ArrowPolyline(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill,
                                               int width, double arrowLength, double arrowWidth,
                                               ZYR_ARROW_TYPE arrowStart, ZYR_ARROW_TYPE arrowEnd,
                                               const T_ZYR_POLYLINE& polyline, int extPenStyle) const
{
    const CArray<CPoint>& points = polyline.points;
    const auto drawSegment = [&](int index, EndMark start, EndMark end) {
        Draw_Arrow(dc, penStyle, color, width, arrowLength, arrowWidth, start, end,
                   zyr::LineBetween(points[index], points[index + 1]), extPenStyle);
    };

    // Two points make a plain arrow, whose shaft can be shortened under filled heads. Fewer than
    // two draw nothing.
    if (points.GetSize() == 2) {
        drawSegment(0, arrowStart, arrowEnd);
    } else if (points.GetSize() > 2) {
        Draw_Polyline(dc, penStyle, color, fillColor, isFill, width, polyline, extPenStyle);
        // The whole polyline is already stroked, so its first or last segment is drawn once more
        // along with its mark. Without a mark that second stroke is spared.
        if (arrowStart != EndMark::None)
            drawSegment(0, arrowStart, EndMark::None);
        if (arrowEnd != EndMark::None)
            drawSegment(points.GetSize() - 2, EndMark::None, arrowEnd);
    }
}

void CZyrDrawBase_DrawFunc::Draw_ArrowPolyline(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill,
                                               int width, double arrowLength, double arrowWidth,
                                               ZYR_ARROW_TYPE arrowStart, ZYR_ARROW_TYPE arrowEnd,
                                               std::span<const T_ZYR_POLYLINE> polylines, int extPenStyle) const
{
    for (const T_ZYR_POLYLINE& polyline : polylines)
        Draw_ArrowPolyline(dc, penStyle, color, fillColor, isFill, width, arrowLength, arrowWidth, arrowStart, arrowEnd,
                           polyline, extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Arc(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_ARC& arc) const
{
    Draw_Arc(dc, format, std::span(&arc, 1));
}

void CZyrDrawBase_DrawFunc::Draw_Arc(CDC* dc, const T_ZYR_DRAW_FORMAT& format, std::span<const T_ZYR_ARC> arcs) const
{
    if (const auto outline = zyr::OutlineOf(format))
        Draw_Arc(dc, outline->penStyle, outline->color, format.fillColor, format.isFill, outline->width,
                 format.arrowLength, format.arrowWidth, format.arrowStart, format.arrowEnd, arcs, format.extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Arc(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                                     double arrowLength, double arrowWidth, ZYR_ARROW_TYPE arrowStart,
                                     ZYR_ARROW_TYPE arrowEnd, const T_ZYR_ARC& arc, int extPenStyle) const
{
    Draw_Arc(dc, penStyle, color, fillColor, isFill, width, arrowLength, arrowWidth, arrowStart, arrowEnd,
             std::span(&arc, 1), extPenStyle);
}

void CZyrDrawBase_DrawFunc::Draw_Arc(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                                     double arrowLength, double arrowWidth, ZYR_ARROW_TYPE arrowStart,
                                     ZYR_ARROW_TYPE arrowEnd, std::span<const T_ZYR_ARC> arcs, int extPenStyle) const
{
    if (!dc || arcs.empty())
        return;
    const int downSign = zyr::DownSign(m_bIsEMF);
    const zyr::Selection pen(dc, zyr::MakePen(penStyle, width, color, extPenStyle));
    EndMarks marks(width, arrowLength, arrowWidth);
    for (const T_ZYR_ARC& arc : arcs) {
        // An arc with a shorter sweep or no radius is not stroked or filled, yet its end marks are
        // still added below.
        if (arc.radius != 0 && std::abs(arc.sweepAngle) >= m_dTolerance) {
            // The fill goes first so that the stroke covers its edge. Draw_Polygon selects its own
            // pen, and the stroke needs the arc's pen back in the context afterwards.
            if (isFill)
                Draw_Polygon(dc, zyr::SolidLine, fillColor, fillColor, true, 0, SegmentOf(arc, downSign));
            StrokeArc(*dc, arc, downSign);
        }
        const double start = arc.startAngle;
        const double end = start + arc.sweepAngle;
        // The shortened end points are not used here: the arc keeps its full sweep and runs on
        // beneath the marks.
        marks.AddStart(arrowStart, PointOnArc(arc, start, downSign), TravelOnArc(arc, start, downSign));
        marks.AddEnd(arrowEnd, PointOnArc(arc, end, downSign), TravelOnArc(arc, end, downSign));
    }
    marks.Paint(*this, dc, color);
}
