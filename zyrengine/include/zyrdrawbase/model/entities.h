// The sixteen entity classes: one for each kind of drawing unit.

#pragma once

#include "zyrdrawbase/model/entity.h"

#include <tuple>

/// Point marks. Picked within a square around the point.
class CZyrDrawClass_Point final : public zyr::Entity<zyr::UnitKind::Point> {
public:
    void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const override;

private:
    bool IsHit(const CPoint& mark, CPoint point, bool inside, int tolerance) const override;
};

/// Straight lines. They snap at their ends.
class CZyrDrawClass_Line final : public zyr::Entity<zyr::UnitKind::Line> {
public:
    void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const override;

private:
    bool IsHit(const T_ZYR_LINE& line, CPoint point, bool inside, int tolerance) const override;
};

/// Straight lines with end marks.
class CZyrDrawClass_ArrowLine final : public zyr::Entity<zyr::UnitKind::ArrowLine> {
public:
    void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const override;

private:
    bool IsHit(const T_ZYR_LINE& line, CPoint point, bool inside, int tolerance) const override;
};

/// Circles. They snap at their centre.
class CZyrDrawClass_Circle final : public zyr::Entity<zyr::UnitKind::Circle> {
public:
    void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const override;

private:
    bool IsHit(const T_ZYR_CIRCLE& circle, CPoint point, bool inside, int tolerance) const override;
};

/// Rings between an outer radius1 and an inner radius2. They snap at their centre.
class CZyrDrawClass_Donut final : public zyr::Entity<zyr::UnitKind::Donut> {
public:
    void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const override;

private:
    bool IsHit(const T_ZYR_DONUT& donut, CPoint point, bool inside, int tolerance) const override;
};

/// Ellipses, each given by two opposite corners of its box. They snap at their centre.
class CZyrDrawClass_Ellipse final : public zyr::Entity<zyr::UnitKind::Ellipse> {
public:
    void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const override;

private:
    bool IsHit(const T_ZYR_LINE& box, CPoint point, bool inside, int tolerance) const override;
    bool SnapTo(const T_ZYR_LINE& box, const T_ZYR_LINE_R* real, CPoint point, CPoint& snapPoint,
                T_ZYR_POINT& snapPointR) const override;
};

/// Upright rectangles, each given by two opposite corners. They snap at all four.
class CZyrDrawClass_Rect final : public zyr::HatchedEntity<zyr::UnitKind::Rect> {
public:
    void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const override;

private:
    bool IsHit(const T_ZYR_LINE& rect, CPoint point, bool inside, int tolerance) const override;
    bool SnapTo(const T_ZYR_LINE& rect, const T_ZYR_LINE_R* real, CPoint point, CPoint& snapPoint,
                T_ZYR_POINT& snapPointR) const override;
};

/// Circular arcs. They snap at their centre, their start and their end.
class CZyrDrawClass_Arc final : public zyr::Entity<zyr::UnitKind::Arc> {
public:
    void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const override;

private:
    bool IsHit(const T_ZYR_ARC& arc, CPoint point, bool inside, int tolerance) const override;
    bool SnapTo(const T_ZYR_ARC& arc, const T_ZYR_ARC_R* real, CPoint point, CPoint& snapPoint,
                T_ZYR_POINT& snapPointR) const override;
    bool IsInSweep(const T_ZYR_ARC& arc, CPoint point) const;
};

/// Open polylines. They snap at their vertices and at the points of their bulges.
class CZyrDrawClass_Polyline final : public zyr::HatchedEntity<zyr::UnitKind::Polyline> {
public:
    void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const override;

private:
    bool IsHit(const T_ZYR_POLYLINE& polyline, CPoint point, bool inside, int tolerance) const override;
};

/// Closed outlines.
class CZyrDrawClass_Polygon final : public zyr::HatchedEntity<zyr::UnitKind::Polygon> {
public:
    void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const override;

private:
    bool IsHit(const T_ZYR_POLYLINE& polygon, CPoint point, bool inside, int tolerance) const override;
};

/// Open polylines with end marks.
class CZyrDrawClass_ArrowPolyline final : public zyr::Entity<zyr::UnitKind::ArrowPolyline> {
public:
    void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const override;

private:
    bool IsHit(const T_ZYR_POLYLINE& polyline, CPoint point, bool inside, int tolerance) const override;
};

/// Texts. Box, pick and snap know only the anchor, not the extent of the letters.
class CZyrDrawClass_Text final : public zyr::Entity<zyr::UnitKind::Text> {
public:
    void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const override;

private:
    bool IsHit(const T_ZYR_TEXT& text, CPoint point, bool inside, int tolerance) const override;
};

/// Linear dimensions. Box, pick and snap know only the two measured points.
class CZyrDrawClass_Dimension final : public zyr::Entity<zyr::UnitKind::Dimension> {
public:
    void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const override;

private:
    bool IsHit(const T_ZYR_DIMENSION& dimension, CPoint point, bool inside, int tolerance) const override;
};

/// Angular dimensions. Box, pick and snap know only the centre.
class CZyrDrawClass_DimAngle final : public zyr::Entity<zyr::UnitKind::DimAngle> {
public:
    void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const override;

private:
    bool IsHit(const T_ZYR_ANGLE& angle, CPoint point, bool inside, int tolerance) const override;
};

/// Leader lines with a label.
class CZyrDrawClass_DimLeaderline final : public zyr::Entity<zyr::UnitKind::DimLeaderline> {
public:
    void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const override;

private:
    bool IsHit(const T_ZYR_LEADERLINE& leader, CPoint point, bool inside, int tolerance) const override;
};

/// Whole charts. Picked at plot, title, legend and axes; they snap at the title and the corners of plot and legend.
class CZyrDrawClass_Chart final : public zyr::Entity<zyr::UnitKind::Chart> {
public:
    void Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const override;

private:
    bool IsHit(const T_ZYR_CHART& chart, CPoint point, bool inside, int tolerance) const override;
    bool SnapTo(const T_ZYR_CHART& chart, const T_ZYR_CHART_R* real, CPoint point, CPoint& snapPoint,
                T_ZYR_POINT& snapPointR) const override;
    bool IsOnFrame(const CArray<T_ZYR_LINE>& frames, CPoint point, bool inside, int tolerance) const;
    bool IsOnText(const CArray<T_ZYR_TEXT>& texts, CPoint point, int tolerance) const;
    bool IsOnAxis(const T_ZYR_CHART_AXIS& axis, CPoint point, int tolerance) const;
};

namespace zyr {

/// The entity classes in the order of their class type codes.
using EntityClasses =
    std::tuple<CZyrDrawClass_Point, CZyrDrawClass_Line, CZyrDrawClass_ArrowLine, CZyrDrawClass_Circle,
               CZyrDrawClass_Donut, CZyrDrawClass_Ellipse, CZyrDrawClass_Rect, CZyrDrawClass_Arc,
               CZyrDrawClass_Polyline, CZyrDrawClass_Polygon, CZyrDrawClass_ArrowPolyline, CZyrDrawClass_Text,
               CZyrDrawClass_Dimension, CZyrDrawClass_DimAngle, CZyrDrawClass_DimLeaderline, CZyrDrawClass_Chart>;

/// The class of a kind: EntityClass<UnitKind::Line> is CZyrDrawClass_Line.
template <UnitKind Kind>
using EntityClass = std::tuple_element_t<static_cast<int>(Kind) - 1, EntityClasses>;

/// The unit as an object of the kind's class; null when it is of another kind, or null itself.
template <UnitKind Kind>
EntityClass<Kind>* EntityCast(CZyrDrawClass_Base* unit)
{
    return dynamic_cast<EntityClass<Kind>*>(unit);
}

template <UnitKind Kind>
const EntityClass<Kind>* EntityCast(const CZyrDrawClass_Base* unit)
{
    return dynamic_cast<const EntityClass<Kind>*>(unit);
}

/// Calls visit with the unit, const or not, as an object of its own class.
template <int Code = static_cast<int>(UnitKind::Point), class Unit, class Visit>
void VisitEntity(Unit& unit, const Visit& visit)
{
    constexpr auto kind = static_cast<UnitKind>(Code);
    using Class = std::conditional_t<std::is_const_v<Unit>, const EntityClass<kind>, EntityClass<kind>>;
    if (unit.GetClassType() == kind)
        visit(static_cast<Class&>(unit));
    else if constexpr (Code < std::tuple_size_v<EntityClasses>)
        VisitEntity<Code + 1>(unit, visit);
}

} // namespace zyr
