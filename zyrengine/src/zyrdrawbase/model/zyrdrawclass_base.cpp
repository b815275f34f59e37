// The geometry that the entity classes share: boxes, move vectors, arcs as polylines, hit and snap tests.

#include "zyrdrawbase/model/zyrdrawclass_base.h"

#include "zyrdrawbase/model/paper_geometry.h"
#include "zyrdrawbase/paint/zyrdrawbase_drawfunc.h"

#include <algorithm>
#include <cmath>
#include <utility>

using zyr::AsReal;

namespace {

template <class Number>
zyr::Box BoxFromEdges(const Number edges[4])
{
    const auto edge = [edges](int i) { return static_cast<double>(edges[i]); };
    return {edge(0), edge(1), edge(2), edge(3), true};
}

bool Contains(const zyr::Box& outer, const zyr::Box& inner)
{
    return outer.minX <= inner.minX && outer.minY <= inner.minY && outer.maxX >= inner.maxX && outer.maxY >= inner.maxY;
}

zyr::BoxRelation Relation(const zyr::Box& unit, const zyr::Box& given, double tolerance)
{
    const auto isSame = [tolerance](double a, double b) { return std::fabs(a - b) < tolerance; };
    if (isSame(unit.minX, given.minX) && isSame(unit.minY, given.minY) && isSame(unit.maxX, given.maxX) &&
        isSame(unit.maxY, given.maxY))
        return zyr::BoxSame;
    if (Contains(unit, given))
        return zyr::BoxContains;
    if (Contains(given, unit))
        return zyr::BoxInside;
    const bool meetInX = unit.minX <= given.maxX && given.minX <= unit.maxX;
    const bool meetInY = unit.minY <= given.maxY && given.minY <= unit.maxY;
    return meetInX || meetInY ? zyr::BoxInLine : zyr::BoxApart;
}

bool IsWithinSquare(const T_ZYR_POINT& a, const T_ZYR_POINT& b, double halfSide)
{
    return std::fabs(a.x - b.x) <= halfSide && std::fabs(a.y - b.y) <= halfSide;
}

int DeviceLength(double length, double scale)
{
    return scale == 0 ? 0 : zyr::Round(length / scale);
}

CPoint Rounded(const T_ZYR_POINT& point)
{
    return {zyr::Round(point.x), zyr::Round(point.y)};
}

} // namespace

UINT CZyrDrawClass_Base::m_nSnapDis = 2;

void CZyrDrawClass_Base::GetBoundary(int& left, int& top, int& right, int& bottom, bool recalc)
{
    if (recalc)
        UpdateBoundary();
    left = m_rcBoundary.left;
    top = m_rcBoundary.top;
    right = m_rcBoundary.right;
    bottom = m_rcBoundary.bottom;
}

void CZyrDrawClass_Base::UpdateBoundary()
{
    int box[4];
    GetCalcBoundary(box);
    m_rcBoundary = {box[0], box[1], box[2], box[3]};
}

int CZyrDrawClass_Base::GetBoundaryInclude(const int box[4], bool recalc) const
{
    int own[] = {m_rcBoundary.left, m_rcBoundary.top, m_rcBoundary.right, m_rcBoundary.bottom};
    if (recalc)
        GetCalcBoundary(own);
    return Relation(BoxFromEdges(own), BoxFromEdges(box), m_dTolerance);
}

int CZyrDrawClass_Base::GetBoundaryIncludeR(const double box[4]) const
{
    double own[4];
    GetCalcBoundaryR(own);
    return Relation(BoxFromEdges(own), BoxFromEdges(box), m_dTolerance);
}

void CZyrDrawClass_Base::DrawOutLine(CDC* dc, CZyrDrawBase_DrawFunc* painter, const T_ZYR_DRAW_FORMAT* format,
                                     int margin) const
{
    CRect box = m_rcBoundary;
    box.NormalizeRect();
    box.InflateRect(margin, margin);
    painter->Draw_Rect(dc, *format, T_ZYR_LINE{box.left, box.top, box.right, box.bottom});
}

void CZyrDrawClass_Base::GetMoveVector(bool byDevice, const double vector[2], const T_ZYR_PAPER_FORMAT* paper,
                                       double vectorR[2], int vectorD[2])
{
    const double dx = vector[0];
    const double dy = vector[1];
    if (byDevice) {
        vectorD[0] = zyr::Truncate(dx);
        vectorD[1] = zyr::Truncate(dy);
        vectorR[0] = paper ? dx * paper->scaleX : 0.0;
        vectorR[1] = paper ? -dy * paper->scaleY : 0.0;
    } else {
        vectorR[0] = dx;
        vectorR[1] = dy;
        vectorD[0] = paper ? DeviceLength(dx, paper->scaleX) : 0;
        vectorD[1] = paper ? DeviceLength(-dy, paper->scaleY) : 0;
    }
}

void CZyrDrawClass_Base::GetArcPolyline(const T_ZYR_ARC& arc, int segments, CArray<CPoint>& points)
{
    const double angle = zyr_math_lib::radian(arc.startAngle);
    const CPoint centre(arc.x, arc.y);
    const CPoint start = centre + Rounded({std::cos(angle) * arc.radius, std::sin(angle) * arc.radius});
    GetArcPolyline(start, centre, segments == 0 ? 0.0 : static_cast<double>(arc.sweepAngle) / segments, segments,
                   points);
}

void CZyrDrawClass_Base::GetArcPolyline(CPoint start, CPoint centre, double stepAngle, int segments,
                                        CArray<CPoint>& points)
{
    T_ZYR_POLYLINE_R exact;
    GetArcPolylineR(AsReal(start), AsReal(centre), stepAngle, segments, exact);
    points.SetSize(exact.points.GetSize());
    std::ranges::transform(exact.points, points.begin(), Rounded);
}

void CZyrDrawClass_Base::GetArcPolylineR(const T_ZYR_ARC_R& arc, int segments, T_ZYR_POLYLINE_R& polyline)
{
    CZyrDrawBase_DrawFunc::GetArcPolylineR(arc, segments, polyline);
}

void CZyrDrawClass_Base::GetArcPolylineR(T_ZYR_POINT start, T_ZYR_POINT centre, double stepAngle, int segments,
                                         T_ZYR_POLYLINE_R& polyline)
{
    CZyrDrawBase_DrawFunc::GetArcPolylineR(start, centre, stepAngle, segments, polyline);
}

zyr::Box CZyrDrawClass_Base::PaperBoxOf(const T_ZYR_ARC& arc) const
{
    // Device y grows downwards on a screen, so the painted angles run from +x towards -y.
    return zyr::BoxOf(m_isMetafile ? arc : T_ZYR_ARC{arc.x, arc.y, arc.radius, -arc.startAngle, -arc.sweepAngle});
}

bool CZyrDrawClass_Base::IsInSnapArea(CPoint a, CPoint b)
{
    return IsWithinSquare(AsReal(a), AsReal(b), m_nSnapDis);
}

bool CZyrDrawClass_Base::IsSnapCheck_Rect(const T_ZYR_LINE& rect, const T_ZYR_LINE_R& rectR, bool withReal,
                                          CPoint point, CPoint& snapPoint, T_ZYR_POINT& snapPointR)
{
    const std::pair<CPoint, T_ZYR_POINT> corners[] = {
        {{rect.x1, rect.y1}, {rectR.p1.x, rectR.p1.y}},
        {{rect.x2, rect.y2}, {rectR.p2.x, rectR.p2.y}},
        {{rect.x1, rect.y2}, {rectR.p1.x, rectR.p2.y}},
        {{rect.x2, rect.y1}, {rectR.p2.x, rectR.p1.y}},
    };
    for (const auto& [corner, cornerR] : corners) {
        if (!IsInSnapArea(corner, point))
            continue;
        snapPoint = corner;
        if (withReal)
            snapPointR.Set(cornerR.x, cornerR.y, snapPointR.z);
        return true;
    }
    return false;
}

bool CZyrDrawClass_Base::IsPointOfLine(CPoint start, CPoint end, CPoint point, int tolerance, bool endResult) const
{
    const double reach = tolerance + 0.5;
    const T_ZYR_POINT a = AsReal(start);
    const T_ZYR_POINT b = AsReal(end);
    const T_ZYR_POINT at = AsReal(point);
    if (IsWithinSquare(a, at, reach) || IsWithinSquare(b, at, reach))
        return endResult;

    const double rightAngle = 90 + m_dTolerance;
    return CZyrMathFunc::mathDistanceToLine2D(a, b, at) <= reach &&
           CZyrMathFunc::mathCrossAngle2D(b - a, at - a) <= rightAngle &&
           CZyrMathFunc::mathCrossAngle2D(a - b, at - b) <= rightAngle;
}

bool CZyrDrawClass_Base::IsPointOfPolyLine(const CArray<CPoint>& vertices, CPoint point, bool closed, bool inside,
                                           int tolerance) const
{
    if (vertices.GetSize() < 2)
        return !vertices.IsEmpty() && IsWithinSquare(AsReal(vertices[0]), AsReal(point), tolerance);

    const auto isOnSegment = [&](CPoint start, CPoint end) {
        return IsPointOfLine(start, end, point, tolerance, true);
    };
    return zyr::AnySegment(vertices, closed, isOnSegment) ||
           (inside && CZyrMathFunc::mathIsInsidePoint2D(AsReal(point), AsReal(vertices), true));
}

bool CZyrDrawClass_Base::IsPointOfPolyLineR(const CArray<T_ZYR_POINT>& vertices, T_ZYR_POINT point, bool closed,
                                            bool inside) const
{
    if (vertices.GetSize() < 2)
        return !vertices.IsEmpty() && IsWithinSquare(vertices[0], point, m_dTolerance);
    if (inside)
        return CZyrMathFunc::mathIsInsidePoint2D(point, vertices, true);
    return zyr::AnySegment(vertices, closed, [&point](const T_ZYR_POINT& start, const T_ZYR_POINT& end) {
        return CZyrMathFunc::mathIsPointOfLine2D(start, end, point);
    });
}

bool CZyrDrawClass_Base::IsInPickSquare(CPoint centre, CPoint point, int tolerance) const
{
    return IsWithinSquare(AsReal(centre), AsReal(point), tolerance + m_dTolerance);
}

bool CZyrDrawClass_Base::IsInPickCircle(CPoint centre, CPoint point, int tolerance) const
{
    return Distance(centre, point) <= tolerance + m_dTolerance;
}

bool CZyrDrawClass_Base::IsPointOfRect(const T_ZYR_LINE& corners, CPoint point, bool inside, int tolerance) const
{
    const auto& [x1, y1, x2, y2] = corners;
    return IsPointOfPolyLine({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, point, /*closed=*/true, inside, tolerance);
}

bool CZyrDrawClass_Base::IsPointOfCircle(double distance, double radius, bool inside, int tolerance) const
{
    const double reach = tolerance + m_dTolerance;
    return distance <= radius + reach && (inside || distance >= radius - reach);
}

double CZyrDrawClass_Base::Distance(CPoint a, CPoint b)
{
    return CZyrMathFunc::mathLength(AsReal(a), AsReal(b));
}
