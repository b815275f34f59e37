// The unit of circular arcs.

#include "zyrdrawbase/model/entities.h"

#include "base/mathfunc.h"

#include <cmath>

namespace {

constexpr double kHalfTurn = 180.0;
constexpr double kFullTurn = 360.0;

CPoint PointAt(const T_ZYR_ARC& arc, double degrees)
{
    const double angle = zyr_math_lib::radian(degrees);
    return CPoint(arc.x, arc.y) +
           CPoint(zyr::Truncate(arc.radius * std::cos(angle)), zyr::Truncate(-(arc.radius * std::sin(angle))));
}

T_ZYR_POINT PointAt(const T_ZYR_ARC_R& arc, double degrees)
{
    const double angle = zyr_math_lib::radian(degrees);
    return {arc.centre.x + arc.radius * std::cos(angle), arc.centre.y + arc.radius * std::sin(angle)};
}

} // namespace

void CZyrDrawClass_Arc::Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const
{
    painter->Draw_Arc(dc, FormatOf(format), m_paper.items);
}

bool CZyrDrawClass_Arc::IsHit(const T_ZYR_ARC& arc, CPoint point, bool inside, int tolerance) const
{
    const double distance = Distance({arc.x, arc.y}, point);
    const double radius = std::fabs(arc.radius);
    const double reach = tolerance + m_dTolerance;
    if (distance <= reach)
        return inside || radius <= reach;
    return IsInSweep(arc, point) && IsPointOfCircle(distance, radius, inside, tolerance);
}

bool CZyrDrawClass_Arc::IsInSweep(const T_ZYR_ARC& arc, CPoint point) const
{
    const double dx = static_cast<double>(point.x) - arc.x;
    const double dy = static_cast<double>(point.y) - arc.y;
    const double pageAngle = zyr_math_lib::degree(std::atan2(m_isMetafile ? dy : -dy, dx));
    const double startAngle = arc.startAngle + (arc.radius < 0 ? kHalfTurn : 0.0);

    double travelled = std::fmod(arc.sweepAngle < 0 ? startAngle - pageAngle : pageAngle - startAngle, kFullTurn);
    if (travelled < 0)
        travelled += kFullTurn;
    return travelled <= std::fabs(arc.sweepAngle) + m_dTolerance || travelled >= kFullTurn - m_dTolerance;
}

bool CZyrDrawClass_Arc::SnapTo(const T_ZYR_ARC& arc, const T_ZYR_ARC_R* real, CPoint point, CPoint& snapPoint,
                               T_ZYR_POINT& snapPointR) const
{
    if (Entity::SnapTo(arc, real, point, snapPoint, snapPointR))
        return true;

    for (const bool atEnd : {false, true}) {
        const CPoint candidate = PointAt(arc, atEnd ? arc.startAngle + arc.sweepAngle : arc.startAngle);
        if (!IsInSnapArea(candidate, point))
            continue;
        snapPoint = candidate;
        if (real)
            snapPointR = PointAt(*real, atEnd ? real->startAngle + real->sweepAngle : real->startAngle);
        return true;
    }
    return false;
}
