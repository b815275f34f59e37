// The painter: converts records between real and device units and paints them on a device context.

#pragma once

#include "zyrdrawbase/records/chart.h"
#include "zyrdrawbase/records/formats.h"
#include "zyrdrawbase/records/primitives.h"

#include <span>

class CBitmap;
class CDC;

namespace zyr {

/// How a paper format is mirrored within its rectangle. Other values do not mirror.
enum MirrorMode : int { MirrorNone = 0, MirrorLeftRight = 1, MirrorTopBottom = 2 };

} // namespace zyr

/// Every drawing model holds one painter. All painting is in device units, and leaves the pen, brush, font and
/// colours of the device context as it found them.
///
/// A primitive is painted either with a format, whose outline and fill switches decide what appears, or with explicit
/// pen and brush values. Both take one record or an array of them; an array shares one pen and one brush.
///
///     painter.Draw_Circle(dc, {.fillColor = RGB(200, 200, 200), .isFill = true}, painter.ToPaper(paper, bar));
class CZyrDrawBase_DrawFunc {
public:
    using Paper = T_ZYR_PAPER_FORMAT;

    virtual ~CZyrDrawBase_DrawFunc() = default;

    // Switches

    /// Puts back the defaults of all switches but the unicode switch and the nation code.
    void Reset_Variables();
    /// Set while the target is an enhanced metafile, whose y grows upwards.
    bool Is_EMF() const { return m_bIsEMF; }
    void SetIsEMF(bool isEmf) { m_bIsEMF = isEmf; }
    /// The mapping mode that ConvertToMapLength assumes for a metafile.
    void SetMapMode(int mapMode) { m_nMapMode = mapMode; }
    /// Device units added to the height of every text that is not turned.
    void SetFontAddSize_RZero(int size) { m_nFontAddSize_RZero = size; }
    /// Set to paint rectangles as four-corner polygons, which include their right and bottom edges.
    bool Is_RectTrPolyDraw() const { return m_bIsRectTrPolyDraw; }
    void SetIsRectTrPolyDraw(bool asPolygons) { m_bIsRectTrPolyDraw = asPolygons; }
    /// Charts get their texts only while this is set.
    bool GetUnicodeType() const { return m_bUnicodeType; }
    void SetUnicodeType(bool isUnicode) { m_bUnicodeType = isUnicode; }
    void SetNationCode(UINT nationCode) { m_nNationCode = nationCode; }
    bool IsNationCodeUS() const { return m_nNationCode == kNationUS; }

    // Primitives

    /// Point marks; a format's lineWidth is their size. Sizes 1 to 3 set a block of pixels.
    void Draw_Point(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const CPoint& point) const;
    void Draw_Point(CDC* dc, const T_ZYR_DRAW_FORMAT& format, std::span<const CPoint> points) const;
    void Draw_Point(CDC* dc, const T_ZYR_DRAW_FORMAT& format, int x, int y) const;
    void Draw_Point(CDC* dc, COLORREF color, int size, const CPoint& point, ZYR_POINT_TYPE mark, bool isFill,
                    COLORREF fillColor) const;
    void Draw_Point(CDC* dc, COLORREF color, int size, std::span<const CPoint> points, ZYR_POINT_TYPE mark, bool isFill,
                    COLORREF fillColor) const;
    void Draw_Point(CDC* dc, COLORREF color, int size, int x, int y, ZYR_POINT_TYPE mark, bool isFill,
                    COLORREF fillColor) const;

    void Draw_Line(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_LINE& line) const;
    void Draw_Line(CDC* dc, const T_ZYR_DRAW_FORMAT& format, std::span<const T_ZYR_LINE> lines) const;
    void Draw_Line(CDC* dc, const T_ZYR_DRAW_FORMAT& format, int ignored, int x1, int y1, int x2, int y2) const;
    void Draw_Line(CDC* dc, int penStyle, COLORREF color, int width, const T_ZYR_LINE& line,
                   int extPenStyle = zyr::PlainPen) const;
    void Draw_Line(CDC* dc, int penStyle, COLORREF color, int width, std::span<const T_ZYR_LINE> lines,
                   int extPenStyle = zyr::PlainPen) const;
    void Draw_Line(CDC* dc, int penStyle, COLORREF color, int width, int x1, int y1, int x2, int y2,
                   int extPenStyle = zyr::PlainPen) const;

    /// A box is given by two opposite corners.
    void Draw_Rect(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_LINE& box) const;
    void Draw_Rect(CDC* dc, const T_ZYR_DRAW_FORMAT& format, std::span<const T_ZYR_LINE> boxes) const;
    void Draw_Rect(CDC* dc, const T_ZYR_DRAW_FORMAT& format, int x1, int y1, int x2, int y2) const;
    void Draw_Rect(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                   const T_ZYR_LINE& box, int extPenStyle = zyr::PlainPen) const;
    void Draw_Rect(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                   std::span<const T_ZYR_LINE> boxes, int extPenStyle = zyr::PlainPen) const;
    void Draw_Rect(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width, int x1, int y1,
                   int x2, int y2, int extPenStyle = zyr::PlainPen) const;

    /// An ellipse without fill is painted with the brush that the device context holds.
    void Draw_Ellipse(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_LINE& box) const;
    void Draw_Ellipse(CDC* dc, const T_ZYR_DRAW_FORMAT& format, std::span<const T_ZYR_LINE> boxes) const;
    void Draw_Ellipse(CDC* dc, const T_ZYR_DRAW_FORMAT& format, int x1, int y1, int x2, int y2) const;
    void Draw_Ellipse(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                      const T_ZYR_LINE& box, int extPenStyle = zyr::PlainPen) const;
    void Draw_Ellipse(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                      std::span<const T_ZYR_LINE> boxes, int extPenStyle = zyr::PlainPen) const;
    void Draw_Ellipse(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width, int x1, int y1,
                      int x2, int y2, int extPenStyle = zyr::PlainPen) const;

    void Draw_Circle(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_CIRCLE& circle) const;
    void Draw_Circle(CDC* dc, const T_ZYR_DRAW_FORMAT& format, std::span<const T_ZYR_CIRCLE> circles) const;
    void Draw_Circle(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                     const T_ZYR_CIRCLE& circle, int extPenStyle = zyr::PlainPen) const;
    void Draw_Circle(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                     std::span<const T_ZYR_CIRCLE> circles, int extPenStyle = zyr::PlainPen) const;

    void Draw_Donut(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_DONUT& donut) const;
    void Draw_Donut(CDC* dc, const T_ZYR_DRAW_FORMAT& format, std::span<const T_ZYR_DONUT> donuts) const;
    void Draw_Donut(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                    const T_ZYR_DONUT& donut, int extPenStyle = zyr::PlainPen) const;
    void Draw_Donut(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                    std::span<const T_ZYR_DONUT> donuts, int extPenStyle = zyr::PlainPen) const;

    void Draw_Polygon(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_POLYLINE& polygon) const;
    void Draw_Polygon(CDC* dc, const T_ZYR_DRAW_FORMAT& format, std::span<const T_ZYR_POLYLINE> polygons) const;
    void Draw_Polygon(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                      const T_ZYR_POLYLINE& polygon, int extPenStyle = zyr::PlainPen) const;
    void Draw_Polygon(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                      std::span<const T_ZYR_POLYLINE> polygons, int extPenStyle = zyr::PlainPen) const;

    void Draw_Polyline(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_POLYLINE& polyline) const;
    void Draw_Polyline(CDC* dc, const T_ZYR_DRAW_FORMAT& format, std::span<const T_ZYR_POLYLINE> polylines) const;
    void Draw_Polyline(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                       const T_ZYR_POLYLINE& polyline, int extPenStyle = zyr::PlainPen) const;
    void Draw_Polyline(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                       std::span<const T_ZYR_POLYLINE> polylines, int extPenStyle = zyr::PlainPen) const;

    /// Fills an area of the rectangle's size at the device origin, or without stretch centres the bitmap in it.
    /// The area reaches down the page from the origin, in a metafile too.
    void Draw_Image(CDC* dc, const CBitmap* bitmap, const CRect& rect, bool stretch) const;

    // Primitives with end marks; arrowLength and arrowWidth are multiples of the pen width

    void Draw_Arrow(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_LINE& line) const;
    void Draw_Arrow(CDC* dc, const T_ZYR_DRAW_FORMAT& format, std::span<const T_ZYR_LINE> lines) const;
    void Draw_Arrow(CDC* dc, const T_ZYR_DRAW_FORMAT& format, int x1, int y1, int x2, int y2) const;
    void Draw_Arrow(CDC* dc, int penStyle, COLORREF color, int width, double arrowLength, double arrowWidth,
                    ZYR_ARROW_TYPE arrowStart, ZYR_ARROW_TYPE arrowEnd, const T_ZYR_LINE& line,
                    int extPenStyle = zyr::PlainPen) const;
    void Draw_Arrow(CDC* dc, int penStyle, COLORREF color, int width, double arrowLength, double arrowWidth,
                    ZYR_ARROW_TYPE arrowStart, ZYR_ARROW_TYPE arrowEnd, std::span<const T_ZYR_LINE> lines,
                    int extPenStyle = zyr::PlainPen) const;
    void Draw_Arrow(CDC* dc, int penStyle, COLORREF color, int width, double arrowLength, double arrowWidth,
                    ZYR_ARROW_TYPE arrowStart, ZYR_ARROW_TYPE arrowEnd, int x1, int y1, int x2, int y2,
                    int extPenStyle = zyr::PlainPen) const;

    void Draw_ArrowPolyline(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_POLYLINE& polyline) const;
    void Draw_ArrowPolyline(CDC* dc, const T_ZYR_DRAW_FORMAT& format, std::span<const T_ZYR_POLYLINE> polylines) const;
    void Draw_ArrowPolyline(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                            double arrowLength, double arrowWidth, ZYR_ARROW_TYPE arrowStart, ZYR_ARROW_TYPE arrowEnd,
                            const T_ZYR_POLYLINE& polyline, int extPenStyle = zyr::PlainPen) const;
    void Draw_ArrowPolyline(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width,
                            double arrowLength, double arrowWidth, ZYR_ARROW_TYPE arrowStart, ZYR_ARROW_TYPE arrowEnd,
                            std::span<const T_ZYR_POLYLINE> polylines, int extPenStyle = zyr::PlainPen) const;

    /// The fill of an arc is the segment between the arc and its chord.
    void Draw_Arc(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_ARC& arc) const;
    void Draw_Arc(CDC* dc, const T_ZYR_DRAW_FORMAT& format, std::span<const T_ZYR_ARC> arcs) const;
    void Draw_Arc(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width, double arrowLength,
                  double arrowWidth, ZYR_ARROW_TYPE arrowStart, ZYR_ARROW_TYPE arrowEnd, const T_ZYR_ARC& arc,
                  int extPenStyle = zyr::PlainPen) const;
    void Draw_Arc(CDC* dc, int penStyle, COLORREF color, COLORREF fillColor, bool isFill, int width, double arrowLength,
                  double arrowWidth, ZYR_ARROW_TYPE arrowStart, ZYR_ARROW_TYPE arrowEnd,
                  std::span<const T_ZYR_ARC> arcs, int extPenStyle = zyr::PlainPen) const;

    // Texts: a line feed starts a new line, ^ a superscript and ` a subscript; $ ends either

    /// Paints with the given format; the records' own formats are not read.
    void Draw_Text(CDC* dc, const T_ZYR_TEXT_FORMAT& format, const T_ZYR_TEXT& text) const;
    void Draw_Text(CDC* dc, const T_ZYR_TEXT_FORMAT& format, std::span<const T_ZYR_TEXT> texts) const;

    /// Breaks texts into lines one height apart, so that each block is anchored like a single text.
    void ConvertNextLineText(int height, ZYR_POSITION_TYPE anchor, int escapement, std::span<const T_ZYR_TEXT> texts,
                             CArray<T_ZYR_TEXT>& lines) const;
    /// Cuts lines into pieces for the main font, which the device context must hold, and pieces for the script font.
    void ConvertMathText(CDC* dc, int height, int scriptHeight, ZYR_POSITION_TYPE anchor, int escapement,
                         std::span<const T_ZYR_TEXT> lines, CArray<T_ZYR_TEXT>& mainPieces,
                         CArray<T_ZYR_TEXT>& scriptPieces) const;

    // Dimensions

    /// With positive ratios the dimension line lies to the left of the way from p1 to p2, as seen on the page. The
    /// figure runs the same way, unless it would stand on its head; that of a downward dimension reads downwards.
    void Draw_Dimension(CDC* dc, const T_ZYR_DIMENSION_FORMAT& format, const T_ZYR_DIMENSION& dimension) const;
    void Draw_Dimension(CDC* dc, const T_ZYR_DIMENSION_FORMAT& format,
                        std::span<const T_ZYR_DIMENSION> dimensions) const;

    void Draw_DimAngle(CDC* dc, const T_ZYR_DIMENSION_FORMAT& format, const T_ZYR_ANGLE& angle) const;
    void Draw_DimAngle(CDC* dc, const T_ZYR_DIMENSION_FORMAT& format, std::span<const T_ZYR_ANGLE> angles) const;

    /// The mark sits on the first point; the last segment is continued by a shoulder that carries the text.
    void Draw_DimLeaderLine(CDC* dc, const T_ZYR_DIMENSION_FORMAT& format, const T_ZYR_LEADERLINE& leader) const;
    void Draw_DimLeaderLine(CDC* dc, const T_ZYR_DIMENSION_FORMAT& format,
                            std::span<const T_ZYR_LEADERLINE> leaders) const;
    void Draw_DimLeaderLine(CDC* dc, COLORREF textColor, COLORREF lineColor, int textHeight, const CString& fontName,
                            int lineWidth, double arrowLength, double arrowWidth, ZYR_ARROW_TYPE arrowType,
                            double ratio1, double ratio2, double ratio3, double ratio4, ZYR_DIMENSION_TYPE dimType1,
                            bool dimOption, ZYR_DIMENSION_TYPE dimType2, const T_ZYR_LEADERLINE& leader,
                            bool byTextHeight, bool isExtLine1, bool isExtLine2, bool isNarrow) const;
    void Draw_DimLeaderLine(CDC* dc, COLORREF textColor, COLORREF lineColor, int textHeight, const CString& fontName,
                            int lineWidth, double arrowLength, double arrowWidth, ZYR_ARROW_TYPE arrowType,
                            double ratio1, double ratio2, double ratio3, double ratio4, ZYR_DIMENSION_TYPE dimType1,
                            bool dimOption, ZYR_DIMENSION_TYPE dimType2, std::span<const T_ZYR_LEADERLINE> leaders,
                            bool byTextHeight, bool isExtLine1, bool isExtLine2, bool isNarrow) const;

    // Hatching

    /// The primitives of the format's pattern, cut to a rectangle; isHatch is not read. Polygons are never hatched.
    void MakeHatchingData(const T_ZYR_DRAW_FORMAT& format, const T_ZYR_LINE& rect, T_ZYR_HATCHING_D& hatch) const;
    void MakeHatchingData(const T_ZYR_DRAW_FORMAT& format, const T_ZYR_POLYLINE& polygon,
                          T_ZYR_HATCHING_D& hatch) const;
    /// One record for each shape, or none at all without isHatch.
    void MakeArHatchingData(const T_ZYR_DRAW_FORMAT& format, std::span<const T_ZYR_LINE> rects,
                            CArray<T_ZYR_HATCHING_D>& hatches) const;
    void MakeArHatchingData(const T_ZYR_DRAW_FORMAT& format, std::span<const T_ZYR_POLYLINE> polygons,
                            CArray<T_ZYR_HATCHING_D>& hatches) const;

    void Draw_Hatching(CDC* dc, const T_ZYR_DRAW_FORMAT& format, const T_ZYR_HATCHING_D& hatch) const;
    void Draw_Hatching(CDC* dc, ZYR_HATCHING_TYPE type, COLORREF color, bool isOn, int width,
                       const T_ZYR_HATCHING_D& hatch) const;

    /// How a pattern is laid out for a spacing: parallel lines, and a grid of points that carry marks of the extent
    /// markBox. lineDirection is 1 to 4 as for clipping, 5 and 6 for both of a pair, 11 and 12 for cosine spacing.
    void GetHatchingSubData(ZYR_HATCHING_TYPE type, int spacing, bool& dotGrid, bool& lines, int& lineMultiplicity,
                            bool& staggered, int& staggerCode, int& lineDirection, int& lineOffset, int& dotOffset,
                            int& lineSpacing, int& dotStepX, int& dotStepY, T_ZYR_LINE& markBox) const;
    /// The gravel motif about the origin, scaled to a tile of sizeX by sizeY, and its extent.
    void GetGravelData(int sizeX, int sizeY, CArray<T_ZYR_POLYLINE>& stones, CArray<CPoint>& sand, int& maxX, int& minX,
                       int& maxY, int& minY) const;

    // Clipping in device units; each call tells whether anything lies inside.
    // Directions, as seen on the page: 1 horizontal, 2 vertical, 3 rising, 4 falling.

    /// The rectangle forms cut inside an outline of the given pen width. A diagonal runs down the page from the point.
    bool GetCrossLine_Rect(const T_ZYR_LINE& rect, CPoint point, int direction, T_ZYR_LINE& chord, int width) const;
    bool GetCrossArc_Rect(const T_ZYR_LINE& rect, CPoint centre, int radius, CArray<T_ZYR_ARC>& arcs, int width) const;
    /// Polygons that lie inside go to whole; those that cross the boundary leave open pieces.
    bool GetCrossPolyline_Rect(const T_ZYR_LINE& rect, std::span<const T_ZYR_POLYLINE> polygons,
                               CArray<T_ZYR_POLYLINE>& whole, CArray<T_ZYR_POLYLINE>& pieces, int width) const;

    /// The inside pieces of a segment, from its first point on. A crossed edge is named by the vertex at its end.
    bool GetCrossLine_Poly(const T_ZYR_POLYLINE& polygon, T_ZYR_LINE line, CArray<T_ZYR_LINE>& pieces,
                           CArray<int>& crossedEdges) const;
    bool GetCrossLine_Poly(const T_ZYR_POLYLINE& polygon, T_ZYR_LINE line, CArray<T_ZYR_LINE>& pieces) const;
    /// The line reaches as far to either side of the point as the polygon's box, which the caller gives, is large.
    bool GetCrossLine_Poly(const T_ZYR_POLYLINE& polygon, CPoint point, int direction, int maxX, int minX, int maxY,
                           int minY, CArray<T_ZYR_LINE>& pieces) const;
    /// A circle that crosses no edge gives no arc, even when it lies inside.
    bool GetCrossArc_Poly(const T_ZYR_POLYLINE& polygon, CPoint centre, int radius, CArray<T_ZYR_ARC>& arcs) const;
    /// With closePieces, the inside pieces are closed along the clip boundary and go to whole.
    bool GetCrossPolyline_Poly(const T_ZYR_POLYLINE& clip, std::span<const T_ZYR_POLYLINE> polygons,
                               CArray<T_ZYR_POLYLINE>& whole, CArray<T_ZYR_POLYLINE>& pieces, bool closePieces) const;
    /// The distance to the nearest edge of a closed polyline, each edge taken as an unbounded line.
    double GetDistanceFromIntersectPointToPolyine(const T_ZYR_POLYLINE& polyline, CPoint point) const;

    // Charts

    /// Paints a chart as MakeChartData has laid it out.
    void Draw_Chart(CDC* dc, const T_ZYR_CHART_FORMAT& format, const T_ZYR_CHART& chart) const;
    void Draw_Chart(CDC* dc, const T_ZYR_CHART_FORMAT& format, std::span<const T_ZYR_CHART> charts) const;

    /// Settles the automatic axis values and lays out frame, axes, series and legend as lines and texts.
    void MakeChartData(const Paper& paper, const T_ZYR_CHART_FORMAT& format, const T_ZYR_CHART_R& real,
                       T_ZYR_CHART& chart) const;
    void ConvertToChart(const Paper& paper, const T_ZYR_CHART_FORMAT& format, const T_ZYR_CHART_R& source,
                        T_ZYR_CHART& target) const;
    void ConvertToArChart(const Paper& paper, const T_ZYR_CHART_FORMAT& format, std::span<const T_ZYR_CHART_R> source,
                          CArray<T_ZYR_CHART>& target) const;
    /// The data values cannot be recovered: every point of the target's series is zero.
    void ConvertToChartR(const Paper& paper, const T_ZYR_CHART& source, T_ZYR_CHART_R& target) const;
    void ConvertToArChartR(const Paper& paper, std::span<const T_ZYR_CHART> source,
                           CArray<T_ZYR_CHART_R>& target) const;

    /// Works out the automatic limits and steps of an axis; its lengths are device units. isNarrow says that the
    /// labels stand across the axis, and so take less room along it.
    static void GetAutoAxisInfo(int length, int otherLength, int labelHeight, int decimals, double dataMax,
                                double dataMin, T_ZYR_CHART_INFO_AXIS& axis, bool isNarrow);
    /// The round step nearest to a spacing: 1, 2, 2.5 or 5 times a power of ten, for which stepKind becomes 0 to 3.
    /// A spacing that is rounded up to the next power of ten gets kind 1.
    static double FindAutoSpace(double spacing, int& stepKind);
    /// The rising ratios of major to minor step that suit a minor step of that kind.
    static double GetIncreaseDiv(int stepKind, int index);
    /// The device position of a value on an axis that shows value1 at p1 and value2 at p2.
    static int ConvertToChartValue(int p1, int p2, double value1, double value2, double value);
    /// Keeps the points within a rectangle and the segments that touch it, cut off up to `margin` outside it.
    static void Cutting_OutRect(T_ZYR_LINE rect, int margin, std::span<const CPoint> points,
                                std::span<const T_ZYR_LINE> lines, CArray<CPoint>& outPoints,
                                CArray<T_ZYR_LINE>& outLines);

    // Conversion of one record of any kind

    /// Lines at 45 degrees stay exactly diagonal; dimensions that shrink to 2 device units keep their direction.
    CPoint ToPaper(const Paper& paper, const T_ZYR_POINT& real) const;
    T_ZYR_LINE ToPaper(const Paper& paper, const T_ZYR_LINE_R& real) const;
    T_ZYR_CIRCLE ToPaper(const Paper& paper, const T_ZYR_CIRCLE_R& real) const;
    T_ZYR_DONUT ToPaper(const Paper& paper, const T_ZYR_DONUT_R& real) const;
    T_ZYR_ARC ToPaper(const Paper& paper, const T_ZYR_ARC_R& real) const;
    T_ZYR_ANGLE ToPaper(const Paper& paper, const T_ZYR_ANGLE_R& real) const;
    T_ZYR_DIMENSION ToPaper(const Paper& paper, const T_ZYR_DIMENSION_R& real) const;
    T_ZYR_LEADERLINE ToPaper(const Paper& paper, const T_ZYR_LEADERLINE_R& real) const;
    T_ZYR_TEXT ToPaper(const Paper& paper, const T_ZYR_TEXT_R& real) const;
    /// Bulges become arc points; that of the last vertex only when the outline is closed.
    T_ZYR_POLYLINE ToPaper(const Paper& paper, const T_ZYR_POLYLINE_R& real, bool closed = false) const;

    T_ZYR_POINT ToReal(const Paper& paper, const CPoint& device) const;
    T_ZYR_LINE_R ToReal(const Paper& paper, const T_ZYR_LINE& device) const;
    T_ZYR_CIRCLE_R ToReal(const Paper& paper, const T_ZYR_CIRCLE& device) const;
    T_ZYR_DONUT_R ToReal(const Paper& paper, const T_ZYR_DONUT& device) const;
    T_ZYR_ARC_R ToReal(const Paper& paper, const T_ZYR_ARC& device) const;
    T_ZYR_ANGLE_R ToReal(const Paper& paper, const T_ZYR_ANGLE& device) const;
    T_ZYR_DIMENSION_R ToReal(const Paper& paper, const T_ZYR_DIMENSION& device) const;
    T_ZYR_LEADERLINE_R ToReal(const Paper& paper, const T_ZYR_LEADERLINE& device) const;
    T_ZYR_TEXT_R ToReal(const Paper& paper, const T_ZYR_TEXT& device) const;
    T_ZYR_POLYLINE_R ToReal(const Paper& paper, const T_ZYR_POLYLINE& device) const;

    // The same conversions by kind: to device units, and with an R behind to real units; Ar replaces a whole array

    void ConvertToCPoint(const Paper& paper, const T_ZYR_POINT& source, CPoint& target) const;
    void ConvertToArCPoint(const Paper& paper, std::span<const T_ZYR_POINT> source, CArray<CPoint>& target) const;
    void ConvertToZYRPoint(const Paper& paper, const CPoint& source, T_ZYR_POINT& target) const;
    void ConvertToArZYRPoint(const Paper& paper, std::span<const CPoint> source, CArray<T_ZYR_POINT>& target) const;

    void ConvertToLine(const Paper& paper, const T_ZYR_LINE_R& source, T_ZYR_LINE& target) const;
    void ConvertToArLine(const Paper& paper, std::span<const T_ZYR_LINE_R> source, CArray<T_ZYR_LINE>& target) const;
    void ConvertToLineR(const Paper& paper, const T_ZYR_LINE& source, T_ZYR_LINE_R& target) const;
    void ConvertToArLineR(const Paper& paper, std::span<const T_ZYR_LINE> source, CArray<T_ZYR_LINE_R>& target) const;

    void ConvertToCircle(const Paper& paper, const T_ZYR_CIRCLE_R& source, T_ZYR_CIRCLE& target) const;
    void ConvertToArCircle(const Paper& paper, std::span<const T_ZYR_CIRCLE_R> source,
                           CArray<T_ZYR_CIRCLE>& target) const;
    void ConvertToCircleR(const Paper& paper, const T_ZYR_CIRCLE& source, T_ZYR_CIRCLE_R& target) const;
    void ConvertToArCircleR(const Paper& paper, std::span<const T_ZYR_CIRCLE> source,
                            CArray<T_ZYR_CIRCLE_R>& target) const;

    void ConvertToDonut(const Paper& paper, const T_ZYR_DONUT_R& source, T_ZYR_DONUT& target) const;
    void ConvertToArDonut(const Paper& paper, std::span<const T_ZYR_DONUT_R> source, CArray<T_ZYR_DONUT>& target) const;
    void ConvertToDonutR(const Paper& paper, const T_ZYR_DONUT& source, T_ZYR_DONUT_R& target) const;
    void ConvertToArDonutR(const Paper& paper, std::span<const T_ZYR_DONUT> source,
                           CArray<T_ZYR_DONUT_R>& target) const;

    void ConvertToArc(const Paper& paper, const T_ZYR_ARC_R& source, T_ZYR_ARC& target) const;
    void ConvertToArArc(const Paper& paper, std::span<const T_ZYR_ARC_R> source, CArray<T_ZYR_ARC>& target) const;
    void ConvertToArcR(const Paper& paper, const T_ZYR_ARC& source, T_ZYR_ARC_R& target) const;
    void ConvertToArArcR(const Paper& paper, std::span<const T_ZYR_ARC> source, CArray<T_ZYR_ARC_R>& target) const;

    void ConvertToAngle(const Paper& paper, const T_ZYR_ANGLE_R& source, T_ZYR_ANGLE& target) const;
    void ConvertToArAngle(const Paper& paper, std::span<const T_ZYR_ANGLE_R> source, CArray<T_ZYR_ANGLE>& target) const;
    void ConvertToAngleR(const Paper& paper, const T_ZYR_ANGLE& source, T_ZYR_ANGLE_R& target) const;
    void ConvertToArAngleR(const Paper& paper, std::span<const T_ZYR_ANGLE> source,
                           CArray<T_ZYR_ANGLE_R>& target) const;

    void ConvertToDimension(const Paper& paper, const T_ZYR_DIMENSION_R& source, T_ZYR_DIMENSION& target) const;
    void ConvertToArDimension(const Paper& paper, std::span<const T_ZYR_DIMENSION_R> source,
                              CArray<T_ZYR_DIMENSION>& target) const;
    void ConvertToDimensionR(const Paper& paper, const T_ZYR_DIMENSION& source, T_ZYR_DIMENSION_R& target) const;
    void ConvertToArDimensionR(const Paper& paper, std::span<const T_ZYR_DIMENSION> source,
                               CArray<T_ZYR_DIMENSION_R>& target) const;

    void ConvertToLeaderLine(const Paper& paper, const T_ZYR_LEADERLINE_R& source, T_ZYR_LEADERLINE& target) const;
    void ConvertToArLeaderLine(const Paper& paper, std::span<const T_ZYR_LEADERLINE_R> source,
                               CArray<T_ZYR_LEADERLINE>& target) const;
    void ConvertToLeaderLineR(const Paper& paper, const T_ZYR_LEADERLINE& source, T_ZYR_LEADERLINE_R& target) const;
    void ConvertToArLeaderLineR(const Paper& paper, std::span<const T_ZYR_LEADERLINE> source,
                                CArray<T_ZYR_LEADERLINE_R>& target) const;

    void ConvertToText(const Paper& paper, const T_ZYR_TEXT_R& source, T_ZYR_TEXT& target) const;
    void ConvertToArText(const Paper& paper, std::span<const T_ZYR_TEXT_R> source, CArray<T_ZYR_TEXT>& target) const;
    void ConvertToTextR(const Paper& paper, const T_ZYR_TEXT& source, T_ZYR_TEXT_R& target) const;
    void ConvertToArTextR(const Paper& paper, std::span<const T_ZYR_TEXT> source, CArray<T_ZYR_TEXT_R>& target) const;

    void ConvertToPolyline(const Paper& paper, const T_ZYR_POLYLINE_R& source, T_ZYR_POLYLINE& target) const;
    void ConvertToArPolyline(const Paper& paper, std::span<const T_ZYR_POLYLINE_R> source,
                             CArray<T_ZYR_POLYLINE>& target) const;
    void ConvertToPolylineR(const Paper& paper, const T_ZYR_POLYLINE& source, T_ZYR_POLYLINE_R& target) const;
    void ConvertToArPolylineR(const Paper& paper, std::span<const T_ZYR_POLYLINE> source,
                              CArray<T_ZYR_POLYLINE_R>& target) const;

    void ConvertToPolygon(const Paper& paper, const T_ZYR_POLYLINE_R& source, T_ZYR_POLYLINE& target) const;
    void ConvertToArPolygon(const Paper& paper, std::span<const T_ZYR_POLYLINE_R> source,
                            CArray<T_ZYR_POLYLINE>& target) const;
    void ConvertToPolygonR(const Paper& paper, const T_ZYR_POLYLINE& source, T_ZYR_POLYLINE_R& target) const;
    void ConvertToArPolygonR(const Paper& paper, std::span<const T_ZYR_POLYLINE> source,
                             CArray<T_ZYR_POLYLINE_R>& target) const;

    /// Expands the bulges of a polyline into arc points about 5 degrees apart.
    void ConvertToPathline(const T_ZYR_POLYLINE_R& source, T_ZYR_POLYLINE_R& target, bool closed) const;
    /// Changes the mirroring of a paper format within rect from one `zyr::MirrorMode` to another.
    static void ConvertPaperFormat_Mirror(Paper& paper, const CRect& rect, int oldMode, int newMode);

    // Geometry in real units

    /// A length in device units. Kinds 1 and 3 give it in screen pixels, kinds 2 and 4 in millimetres; on a metafile
    /// kinds 1 and 2 are reduced to three quarters.
    int ConvertToMapLength(int kind, double length) const;

    /// The |count| + 1 points of an arc, or of start turned about centre in steps of stepAngle degrees.
    static void GetArcPolylineR(const T_ZYR_ARC_R& arc, int count, T_ZYR_POLYLINE_R& polyline);
    static void GetArcPolylineR(const T_ZYR_POINT& start, const T_ZYR_POINT& centre, double stepAngle, int count,
                                T_ZYR_POLYLINE_R& polyline);

    /// A chain of dimensions between neighbouring coordinates, each labelled with its rounded length times factor.
    /// Order 0 sorts the coordinates ascending and 1 descending (a list in place); any other keeps them as given.
    static void GetHorizontalDimensionR(const T_ZYR_POLYLINE_R& polyline, CArray<T_ZYR_DIMENSION_R>& chain, double y,
                                        int decimals, double factor, int order);
    static void GetHorizontalDimensionR(CArray<double>& xs, CArray<T_ZYR_DIMENSION_R>& chain, double y, int decimals,
                                        double factor, int order);
    static void GetVerticalDimensionR(const T_ZYR_POLYLINE_R& polyline, CArray<T_ZYR_DIMENSION_R>& chain, double x,
                                      int decimals, double factor, int order);
    static void GetVerticalDimensionR(CArray<double>& ys, CArray<T_ZYR_DIMENSION_R>& chain, double x, int decimals,
                                      double factor, int order);
    /// The format text that prints a double with that many decimals.
    static CString GetDoubleStringFormat(int decimals);

    /// The box of a record; texts and dimensions count with their anchor points only.
    void GetPossessionRegion(const T_ZYR_ANGLE_R& angle, double& maxX, double& minX, double& maxY, double& minY) const;
    void GetPossessionRegion(const T_ZYR_ARC_R& arc, double& maxX, double& minX, double& maxY, double& minY) const;
    void GetPossessionRegion(const T_ZYR_CIRCLE_R& circle, double& maxX, double& minX, double& maxY,
                             double& minY) const;
    void GetPossessionRegion(const T_ZYR_DIMENSION_R& dimension, double& maxX, double& minX, double& maxY,
                             double& minY) const;
    void GetPossessionRegion(const T_ZYR_DONUT_R& donut, double& maxX, double& minX, double& maxY, double& minY) const;
    void GetPossessionRegion(const T_ZYR_LEADERLINE_R& leader, double& maxX, double& minX, double& maxY,
                             double& minY) const;
    void GetPossessionRegion(const T_ZYR_LINE_R& line, double& maxX, double& minX, double& maxY, double& minY) const;
    void GetPossessionRegion(const T_ZYR_POLYLINE_R& polyline, double& maxX, double& minX, double& maxY,
                             double& minY) const;
    void GetPossessionRegion(const T_ZYR_TEXT_R& text, double& maxX, double& minX, double& maxY, double& minY) const;

protected:
    // Texts and dimensions with the fields of their format as separate values

    void Draw_Text(CDC* dc, COLORREF color, COLORREF bkColor, bool isOpaque, int height, const CString& fontName,
                   ZYR_POSITION_TYPE anchor, const T_ZYR_TEXT& text, int escapement, bool isNarrow) const;
    void Draw_Text(CDC* dc, COLORREF color, COLORREF bkColor, bool isOpaque, int height, const CString& fontName,
                   ZYR_POSITION_TYPE anchor, std::span<const T_ZYR_TEXT> texts, int escapement, bool isNarrow) const;
    void Draw_Dimension(CDC* dc, COLORREF textColor, COLORREF lineColor, int textHeight, const CString& fontName,
                        int lineWidth, double arrowLength, double arrowWidth, ZYR_ARROW_TYPE arrowType, double ratio1,
                        double ratio2, double ratio3, double ratio4, ZYR_DIMENSION_TYPE dimType1, bool dimOption,
                        ZYR_DIMENSION_TYPE dimType2, const T_ZYR_DIMENSION& dimension, bool byTextHeight, bool isArrow,
                        bool isExtLine1, bool isExtLine2, bool isNarrow, double extLength1, double extLength2) const;
    void Draw_Dimension(CDC* dc, COLORREF textColor, COLORREF lineColor, int textHeight, const CString& fontName,
                        int lineWidth, double arrowLength, double arrowWidth, ZYR_ARROW_TYPE arrowType, double ratio1,
                        double ratio2, double ratio3, double ratio4, ZYR_DIMENSION_TYPE dimType1, bool dimOption,
                        ZYR_DIMENSION_TYPE dimType2, std::span<const T_ZYR_DIMENSION> dimensions, bool byTextHeight,
                        bool isArrow, bool isExtLine1, bool isExtLine2, bool isNarrow, double extLength1,
                        double extLength2) const;
    void Draw_DimAngle(CDC* dc, COLORREF textColor, COLORREF lineColor, int textHeight, const CString& fontName,
                       int lineWidth, double arrowLength, double arrowWidth, ZYR_ARROW_TYPE arrowType, double ratio1,
                       double ratio2, double ratio3, double ratio4, ZYR_DIMENSION_TYPE dimType1, bool dimOption,
                       ZYR_DIMENSION_TYPE dimType2, const T_ZYR_ANGLE& angle, bool byTextHeight, bool isArrow,
                       bool isExtLine1, bool isExtLine2, bool isNarrow) const;
    void Draw_DimAngle(CDC* dc, COLORREF textColor, COLORREF lineColor, int textHeight, const CString& fontName,
                       int lineWidth, double arrowLength, double arrowWidth, ZYR_ARROW_TYPE arrowType, double ratio1,
                       double ratio2, double ratio3, double ratio4, ZYR_DIMENSION_TYPE dimType1, bool dimOption,
                       ZYR_DIMENSION_TYPE dimType2, std::span<const T_ZYR_ANGLE> angles, bool byTextHeight,
                       bool isArrow, bool isExtLine1, bool isExtLine2, bool isNarrow) const;

    static constexpr int kDefaultMapMode = 3; // MM_HIMETRIC
    static constexpr double kDefaultTolerance = 1e-9;
    static constexpr UINT kNationUS = 1;

    bool m_bIsEMF = false;
    int m_nMapMode = kDefaultMapMode;
    double m_dTolerance = kDefaultTolerance; ///< lengths and angles below this count as zero
    int m_nFontAddSize_RZero = 0;
    bool m_bIsRectTrPolyDraw = false;
    bool m_bUnicodeType = true;
    UINT m_nNationCode = 0;
};
