// The model's drawing pass, with the ways of showing selected units.

#include "zyrdrawbase/model/entities.h"
#include "zyrdrawbase/model/unit_format.h"

#include <algorithm>

namespace {

// Paints the units in key order on m_dc, leaving out those apart from the clip box and, depending
// on the hide mode, the hidden ones. Each takes its format from FindFormat; a selected one goes
// through PaintSelectedUnit, which alters a copy of that format according to m_selectionMode.
// While m_isUnicode is off, the pass also collects the charts it painted in m_drawnChartFormats
// and m_drawnChartGroups.
constexpr int kOutlineMargin = 2; // device units between a selected unit and its box

// Each Highlight gives a format the colours, and optionally the pen widths, of the selection format.

void Highlight(T_ZYR_DRAW_FORMAT& format, const T_ZYR_DRAW_FORMAT& selection, bool withWidths)
{
    format.lineColor = selection.lineColor;
    format.fillColor = selection.fillColor;
    if (withWidths)
        format.lineWidth = selection.lineWidth;
}

// Nothing is taken over for withWidths here; the parameter is there so that SelectedLook can call
// every overload alike.
void Highlight(T_ZYR_TEXT_FORMAT& format, const T_ZYR_TEXT_FORMAT& selection, bool /*withWidths*/)
{
    format.color = selection.color;
    format.bkColor = selection.bkColor;
}

void Highlight(T_ZYR_DIMENSION_FORMAT& format, const T_ZYR_DIMENSION_FORMAT& selection, bool withWidths)
{
    format.textColor = selection.textColor;
    format.lineColor = selection.lineColor;
    if (withWidths)
        format.lineWidth = selection.lineWidth;
}

void Highlight(T_ZYR_CHART_BOX_FORMAT& format, const T_ZYR_CHART_BOX_FORMAT& selection, bool withWidths)
{
    format.lineColor = selection.lineColor;
    format.fillColor = selection.fillColor;
    format.textColor = selection.textColor;
    if (withWidths)
        format.width = selection.width;
}

void Highlight(T_ZYR_CHART_AXIS_FORMAT& format, const T_ZYR_CHART_AXIS_FORMAT& selection, bool withWidths)
{
    format.axisColor = selection.axisColor;
    format.majorGridColor = selection.majorGridColor;
    format.minorGridColor = selection.minorGridColor;
    format.labelColor = selection.labelColor;
    format.titleColor = selection.titleColor;
    if (withWidths) {
        format.axisWidth = selection.axisWidth;
        format.majorGridWidth = selection.majorGridWidth;
        format.minorGridWidth = selection.minorGridWidth;
    }
}

void Highlight(T_ZYR_CHART_FORMAT& format, const T_ZYR_CHART_FORMAT& selection, bool withWidths)
{
    // Only the two boxes and the two axes take the selection's look; whatever else the chart
    // format holds stays the unit's own.
    Highlight(format.plotBox, selection.plotBox, withWidths);
    Highlight(format.legendBox, selection.legendBox, withWidths);
    Highlight(format.axisX, selection.axisX, withWidths);
    Highlight(format.axisY, selection.axisY, withWidths);
}

template <class Format>
Format SelectedLook(const CZyrDrawBase_DrawCtrl& model, Format format)
{
    // std::get by type picks the one selection format whose type is Format, without copying it. It
    // compiles only while the four types are distinct.
    const auto& selection =
        std::get<const Format&>(std::tie(model.m_selectionDrawFormat, model.m_selectionTextFormat,
                                         model.m_selectionDimensionFormat, model.m_selectionChartFormat));
    if (model.m_selectionMode == zyr::SelectionFormats)
        return selection;
    // The modes are compared by their order: from SelectionColors upwards the colours change,
    // above it the widths too, and below it the format stays as it was. The format was passed by
    // value, so the stored one is untouched.
    if (model.m_selectionMode >= zyr::SelectionColors)
        Highlight(format, selection, model.m_selectionMode > zyr::SelectionColors);
    return format;
}

} // namespace

void CZyrDrawBase_DrawCtrl::Draw(const CRect& clip)
{
    ChangeFontName();
    // Emptied before the check of m_dc, so a call without a device context does not leave the
    // charts of the previous pass in the lists.
    if (!m_isUnicode) {
        m_drawnChartFormats.RemoveAll();
        m_drawnChartGroups.RemoveAll();
    }
    if (!m_dc)
        return;

    // A default rectangle stands for no clipping at all.
    const bool isClipped = clip != CRect();
    const int clipBox[] = {clip.left, clip.top, clip.right, clip.bottom};
    for (const auto& [key, unit] : m_units) {
        if (isClipped && unit->GetBoundaryInclude(clipBox, false) == zyr::BoxApart)
            continue;
        if (m_hideMode == zyr::HiddenUnitsLeftOut && m_hiddenKeys.contains(key))
            continue;
        if (m_selectionMode != zyr::SelectionNotShown && m_selectedKeys.contains(key))
            PaintSelectedUnit(*unit);
        else
            std::visit([this, &unit = *unit](const auto* format) { PaintUnit(unit, *format); },
                       zyr::FindFormat(*this, *unit));
    }
}

void CZyrDrawBase_DrawCtrl::PaintSelectedUnit(CZyrDrawClass_Base& unit)
{
    const zyr::FormatRef format = zyr::FindFormat(*this, unit);
    // Above SelectionColors the selection's width would replace the unit's, which for a point
    // would change its size, so points are painted apart.
    if (m_selectionMode > zyr::SelectionColors && unit.GetClassType() == zyr::UnitKind::Point)
        PaintPointsWithRim(unit, *std::get<const T_ZYR_DRAW_FORMAT*>(format));
    else
        std::visit([&](const auto* own) { PaintUnit(unit, SelectedLook(*this, *own)); }, format);

    // Drawn after the unit, so that the box lies on top of it.
    if (m_selectionMode == zyr::SelectionBox)
        unit.DrawOutLine(m_dc, &m_painter, &m_selectionDrawFormat, kOutlineMargin);
}

// The line width of a point is its size, so the selection's width shows as a rim around the mark.
void CZyrDrawBase_DrawCtrl::PaintPointsWithRim(const CZyrDrawClass_Base& unit, T_ZYR_DRAW_FORMAT format)
{
    Highlight(format, m_selectionDrawFormat, false);
    T_ZYR_DRAW_FORMAT rim = format;
    // The selection's width, at least 1, is added on both sides: a point of width 6 with a
    // selection width of 2 gets a rim of 10, and with 0 a rim of 8.
    rim.lineWidth = zyr::Truncate(format.lineWidth + 2.0 * std::max(1, m_selectionDrawFormat.lineWidth));
    PaintUnit(unit, rim);
    // The wider mark is already painted in the selection's line colour. The second, at the point's
    // own size, goes over it in the fill colour; in reverse order the rim would cover it.
    format.lineColor = format.fillColor;
    PaintUnit(unit, format);
}

template <class Format>
void CZyrDrawBase_DrawCtrl::PaintUnit(const CZyrDrawClass_Base& unit, const Format& format)
{
    unit.Draw(m_dc, &m_painter, &format);
}

// Chosen over the template for charts, and takes the unit as non-const because the Unicode setting
// is switched on the unit itself around the drawing.
void CZyrDrawBase_DrawCtrl::PaintUnit(CZyrDrawClass_Base& unit, const T_ZYR_CHART_FORMAT& format)
{
    unit.SetUnicodeType(m_isUnicode);
    unit.Draw(m_dc, &m_painter, &format);
    if (!m_isUnicode) {
        // Format and records are added together, so equal indexes in the two lists belong to the
        // same chart. The format is the one painted, including any selection look.
        m_drawnChartFormats.Add(format);
        m_drawnChartGroups.Add(static_cast<const CZyrDrawClass_Chart&>(unit).m_paper);
    }
    unit.SetUnicodeType(false);
}
