// Units and records for the tests of the entity classes.

#pragma once

#include "zyrdrawbase/model/entities.h"

#include <array>
#include <memory>

namespace zyr::test {

/// Two real units to the device unit, with the real origin at (100, 200).
inline constexpr T_ZYR_PAPER_FORMAT kPaper{100, 200, 2.0, 2.0};

/// A selectable, snapping unit that holds only a paper copy.
template <UnitKind Kind, class Record>
std::shared_ptr<EntityClass<Kind>> OnPaper(const Group<Kind, Record>& group)
{
    auto unit = std::make_shared<EntityClass<Kind>>();
    unit->m_bSelectable = true;
    unit->m_nSnapMode = CZyrDrawClass_Base::kSnapOn;
    unit->m_paper = group;
    unit->UpdateBoundary();
    return unit;
}

/// A selectable, snapping unit of real records, converted with kPaper.
template <UnitKind Kind, class Record>
std::shared_ptr<EntityClass<Kind>> Converted(const Group<Kind, Record>& group,
                                             const typename RecordsOf<Kind>::Format& format = {},
                                             bool isMetafile = false)
{
    const auto unit = OnPaper(PaperGroup<Kind>());
    unit->m_real = group;
    CZyrDrawBase_DrawFunc painter;
    painter.SetIsEMF(isMetafile);
    unit->Convert(true, &painter, &kPaper, &format);
    unit->UpdateBoundary();
    return unit;
}

/// A plot from (0, 0) to (100, 100), with the title above it, the legend to its right and an axis below and left.
inline T_ZYR_CHART PaperChart(bool showAll)
{
    T_ZYR_CHART chart;
    chart.plot = {.texts = {{.position = {50, -20}}}, .lines = {{0, 0, 100, 100}}};
    chart.legend = {.texts = {{.position = {300, 300}}}, .lines = {{120, 10, 160, 40}}};
    chart.axisX.lines = {{0, 100, 100, 100}, {50, 100, 50, 110}};
    chart.axisX.labels = {{.position = {50, 120}}};
    chart.axisX.title.position = {50, 140};
    chart.axisY.labels = {{.position = {-20, 50}}};
    chart.info.showTitle = chart.info.showLegend = chart.info.axisX.visible = chart.info.axisY.visible = showAll;
    return chart;
}

inline std::array<int, 4> CachedBox(const CZyrDrawClass_Base& unit)
{
    const CRect& box = unit.m_rcBoundary;
    return {box.left, box.top, box.right, box.bottom};
}

inline std::array<double, 4> RealBox(const CZyrDrawClass_Base& unit)
{
    std::array<double, 4> box;
    unit.GetCalcBoundaryR(box.data());
    return box;
}

} // namespace zyr::test
