// A column of any outline: its hoop, its numbered bars and the ties between them.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "bar_layers.h"
#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/frame/shapes.h"

#include <optional>

using namespace zyr;

namespace {

constexpr int kNothingSelected = -1;

/// From bar centre to bar centre; none for a tie that names a bar beyond the last.
std::optional<T_ZYR_LINE_R> TiedCentres(const ZYRDRAW_SECT_GENCOLUMN& column, const ZYRDRAW_SECT_GENCOLUMN_TIEBAR& tie)
{
    if (std::max(tie.nBarFrom, tie.nBarTo) > column.arBar.GetSize())
        return std::nullopt;
    const ZYRDRAW_GSEC_VERTEX& from = column.arBar[SaturatingSubtract(tie.nBarFrom, 1)];
    const ZYRDRAW_GSEC_VERTEX& to = column.arBar[SaturatingSubtract(tie.nBarTo, 1)];
    return T_ZYR_LINE_R{{from.x, from.y}, {to.x, to.y}};
}

/// The tie runs beside its bars; the order of their numbers chooses the side.
std::optional<T_ZYR_LINE_R> TieLine(const ZYRDRAW_SECT_GENCOLUMN& column, const ZYRDRAW_SECT_GENCOLUMN_TIEBAR& tie,
                                    double barRadius)
{
    const auto centres = TiedCentres(column, tie);
    if (!centres)
        return std::nullopt;
    const double offset = tie.nBarFrom < tie.nBarTo ? -barRadius : barRadius;
    const bool isSteep = std::abs(CZyrMathFunc::GetAngle(centres->p1, centres->p2, false)) >= 45;
    const T_ZYR_POINT shift = isSteep ? T_ZYR_POINT{offset, 0} : T_ZYR_POINT{0, offset};
    return T_ZYR_LINE_R{centres->p1 + shift, centres->p2 + shift};
}

T_ZYR_TEXT_R_GROUP TieLabels(const ZYRDRAW_SECT_GENCOLUMN& column)
{
    T_ZYR_TEXT_R_GROUP labels;
    for (const ZYRDRAW_SECT_GENCOLUMN_TIEBAR& tie : column.arTieBar) {
        if (const auto centres = TiedCentres(column, tie))
            labels.Add({Format(L"(%d)", tie.nTieNo), Midpoint(centres->p1, centres->p2)});
    }
    return labels;
}

} // namespace

void CZyrDrawBase_SectDraw::Draw_Rebar_Hoop(const ZYRDRAW_SECT_GENCOLUMN& col)
{
    Points outline = PointsOf(col.arOutline);
    const bool insideIsLeft = CZyrMathFunc::GetRotationType(outline) == Winding::CounterClockwise;
    if (outline.GetSize() > 1)
        outline.Add(outline[0]);

    T_ZYR_LINE_R_GROUP hoop = LinesThrough(outline);
    for (T_ZYR_LINE_R& line : hoop.items)
        OffsetLine(line, insideIsLeft ? col.dHoopOffset : -col.dHoopOffset);
    for (int i = 0, count = hoop.items.GetSize(); i < count; ++i)
        FilletLine(hoop.items[i], hoop.items[(i + 1) % count]);
    AddUnit(UseHoopFormat(), std::move(hoop));
}

void CZyrDrawBase_SectDraw::Draw_Rebar_GenColm_Gen(const ZYRDRAW_SECT_GENCOLUMN& col, bool, bool bFill, bool bNumber,
                                                   int nSelBar)
{
    const Points bars = PointsOf(col.arBar);
    if (bars.IsEmpty())
        return;

    if (bNumber)
        Draw_HighLight_Donut(bars, BarKind1);
    Draw_Rebar(bars, bFill, BarKind1);
    if (bNumber)
        NumberPoints(bars);
    if (nSelBar != kNothingSelected && nSelBar < bars.GetSize())
        Draw_HighLight_Donut({bars[nSelBar]}, BarKind3);
}

void CZyrDrawBase_SectDraw::Draw_TieRebar_GenColm(const ZYRDRAW_SECT_GENCOLUMN& col, bool bNumber, int nSelTie)
{
    if (bNumber) {
        const Points bars = PointsOf(col.arBar);
        Draw_HighLight_Donut(bars, BarKind1);
        NumberPoints(bars);
    }

    m_drawFormats[m_nKeyStrut] = Pens::ForText(m_nTextHeight).Unfilled(m_clrBar4);
    for (const ZYRDRAW_SECT_GENCOLUMN_TIEBAR& tie : col.arTieBar) {
        if (const auto line = TieLine(col, tie, BarRadius()))
            AddLine(m_nKeyStrut, line->p1, line->p2);
    }
    if (bNumber)
        AddDrawUnit(m_nTextKeyGrey, TieLabels(col));

    if (nSelTie == kNothingSelected || nSelTie >= col.arTieBar.GetSize())
        return;
    if (const auto line = TieLine(col, col.arTieBar[nSelTie], BarRadius()))
        Draw_HighLight_Line({*line}, BarKind3);
}
