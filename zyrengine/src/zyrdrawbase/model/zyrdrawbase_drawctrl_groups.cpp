// The model's operations that take a group of any of the sixteen kinds: adding, modifying and immediate drawing.
// They are instantiated here, so that callers need not see the entity classes.

#include "language/zyrmsginfo.h"
#include "zyrdrawbase/model/entities.h"
#include "zyrdrawbase/model/unit_format.h"

namespace {

using zyr::UnitKind;

template <UnitKind Kind, class Record>
constexpr bool kIsPaper = std::is_same_v<Record, typename zyr::RecordsOf<Kind>::Paper>;

template <UnitKind Kind>
void Assign(zyr::Entity<Kind>& unit, zyr::RealGroup<Kind> group)
{
    unit.m_real = std::move(group);
}

template <UnitKind Kind>
void Assign(zyr::Entity<Kind>& unit, zyr::PaperGroup<Kind> group)
{
    unit.m_paper = std::move(group);
    unit.UpdateBoundary();
}

void ApplyOptions(CZyrDrawClass_Base& unit, const zyr::UnitOptions& options, bool isPaper)
{
    unit.m_nLinkKey = options.linkKey;
    unit.m_bSelectable = options.selectable;
    unit.m_nUserValue = options.userValue;
    unit.m_nSnapMode = options.snapMode;
    unit.m_bUserFlag = options.userFlag;
    if (options.moveX != 0 || options.moveY != 0) {
        const double offset[] = {options.moveX, options.moveY};
        unit.Move(isPaper, offset, nullptr);
        if (isPaper)
            unit.UpdateBoundary();
    }
}

int LanguageCode()
{
    return CZyrMSGInfo::Instance().GetLanguageCode();
}

} // namespace

template <UnitKind Kind, class Record>
UINT CZyrDrawBase_DrawCtrl::AddDrawUnit(int formatKey, zyr::Group<Kind, Record> group, const zyr::UnitOptions& options)
{
    constexpr bool isPaper = kIsPaper<Kind, Record>;
    auto unit = std::make_unique<zyr::EntityClass<Kind>>();
    unit->m_nFormatKey = formatKey;
    Assign<Kind>(*unit, std::move(group));
    ApplyOptions(*unit, options, isPaper);
    if (options.convertNow)
        zyr::ConvertUnit(*this, *unit, !isPaper, Kind == UnitKind::Chart ? zyr::kDefaultNation : LanguageCode());
    return StoreUnit(std::move(unit));
}

template <UnitKind Kind, class Record>
bool CZyrDrawBase_DrawCtrl::ModifyDrawUnit(UINT key, zyr::Group<Kind, Record> group, bool convertNow)
{
    auto* unit = zyr::EntityCast<Kind>(Get_DrawClass(key));
    if (!unit)
        return false;
    Assign<Kind>(*unit, std::move(group));
    if (convertNow)
        zyr::ConvertUnit(*this, *unit, !kIsPaper<Kind, Record>, LanguageCode());
    return true;
}

template <UnitKind Kind, class Record>
void CZyrDrawBase_DrawCtrl::DrawUnit(const typename zyr::RecordsOf<Kind>::Format& format,
                                     const zyr::Group<Kind, Record>& group) const
{
    if (!m_dc)
        return;
    if constexpr (Kind == UnitKind::Point)
        m_painter.Draw_Point(m_dc, format, group.items);
    else if constexpr (Kind == UnitKind::Line)
        m_painter.Draw_Line(m_dc, format, group.items);
    else if constexpr (Kind == UnitKind::ArrowLine)
        m_painter.Draw_Arrow(m_dc, format, group.items);
    else if constexpr (Kind == UnitKind::Circle)
        m_painter.Draw_Circle(m_dc, format, group.items);
    else if constexpr (Kind == UnitKind::Donut)
        m_painter.Draw_Donut(m_dc, format, group.items);
    else if constexpr (Kind == UnitKind::Ellipse)
        m_painter.Draw_Ellipse(m_dc, format, group.items);
    else if constexpr (Kind == UnitKind::Rect)
        m_painter.Draw_Rect(m_dc, format, group.items);
    else if constexpr (Kind == UnitKind::Arc)
        m_painter.Draw_Arc(m_dc, format, group.items);
    else if constexpr (Kind == UnitKind::Polyline)
        m_painter.Draw_Polyline(m_dc, format, group.items);
    else if constexpr (Kind == UnitKind::Polygon)
        m_painter.Draw_Polygon(m_dc, format, group.items);
    else if constexpr (Kind == UnitKind::ArrowPolyline)
        m_painter.Draw_ArrowPolyline(m_dc, format, group.items);
    else if constexpr (Kind == UnitKind::Text)
        m_painter.Draw_Text(m_dc, format, group.items);
    else if constexpr (Kind == UnitKind::Dimension)
        m_painter.Draw_Dimension(m_dc, format, group.items);
    else if constexpr (Kind == UnitKind::DimAngle)
        m_painter.Draw_DimAngle(m_dc, format, group.items);
    else if constexpr (Kind == UnitKind::DimLeaderline)
        m_painter.Draw_DimLeaderLine(m_dc, format, group.items);
    else
        m_painter.Draw_Chart(m_dc, format, group.items);
}

void CZyrDrawBase_DrawCtrl::DrawUnit(const CBitmap* bitmap, const CRect& rect) const
{
    m_painter.Draw_Image(m_dc, bitmap, rect, false);
}

#define ZYR_INSTANTIATE_GROUP_OPERATIONS(KIND)                                                                         \
    template UINT CZyrDrawBase_DrawCtrl::AddDrawUnit(int, zyr::RealGroup<KIND>, const zyr::UnitOptions&);              \
    template UINT CZyrDrawBase_DrawCtrl::AddDrawUnit(int, zyr::PaperGroup<KIND>, const zyr::UnitOptions&);             \
    template bool CZyrDrawBase_DrawCtrl::ModifyDrawUnit(UINT, zyr::RealGroup<KIND>, bool);                             \
    template bool CZyrDrawBase_DrawCtrl::ModifyDrawUnit(UINT, zyr::PaperGroup<KIND>, bool);                            \
    template void CZyrDrawBase_DrawCtrl::DrawUnit(const zyr::RecordsOf<KIND>::Format&, const zyr::PaperGroup<KIND>&)   \
        const

ZYR_INSTANTIATE_GROUP_OPERATIONS(UnitKind::Point);
ZYR_INSTANTIATE_GROUP_OPERATIONS(UnitKind::Line);
ZYR_INSTANTIATE_GROUP_OPERATIONS(UnitKind::ArrowLine);
ZYR_INSTANTIATE_GROUP_OPERATIONS(UnitKind::Circle);
ZYR_INSTANTIATE_GROUP_OPERATIONS(UnitKind::Donut);
ZYR_INSTANTIATE_GROUP_OPERATIONS(UnitKind::Ellipse);
ZYR_INSTANTIATE_GROUP_OPERATIONS(UnitKind::Rect);
ZYR_INSTANTIATE_GROUP_OPERATIONS(UnitKind::Arc);
ZYR_INSTANTIATE_GROUP_OPERATIONS(UnitKind::Polyline);
ZYR_INSTANTIATE_GROUP_OPERATIONS(UnitKind::Polygon);
ZYR_INSTANTIATE_GROUP_OPERATIONS(UnitKind::ArrowPolyline);
ZYR_INSTANTIATE_GROUP_OPERATIONS(UnitKind::Text);
ZYR_INSTANTIATE_GROUP_OPERATIONS(UnitKind::Dimension);
ZYR_INSTANTIATE_GROUP_OPERATIONS(UnitKind::DimAngle);
ZYR_INSTANTIATE_GROUP_OPERATIONS(UnitKind::DimLeaderline);
ZYR_INSTANTIATE_GROUP_OPERATIONS(UnitKind::Chart);
