// The section drawer: bar marks and highlights, which keep their size on the paper whatever the scale.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "zyrdrawbase/frame/pens.h"

using namespace zyr;

int CZyrDrawBase_SectDraw::MarkKey(int nKind) const
{
    return nKind == BarKind1 ? m_nKeyBar1 : nKind == BarKind2 ? m_nKeyBar2 : m_nKeyBar3;
}

void CZyrDrawBase_SectDraw::AddBarCircles(int key, const CArray<T_ZYR_POINT>& centres, double radius)
{
    T_ZYR_CIRCLE_R_GROUP circles;
    for (const T_ZYR_POINT& centre : centres)
        circles.Add({{centre.x, centre.y}, radius});
    if (!centres.IsEmpty())
        AddUnit(key, std::move(circles));
}

void CZyrDrawBase_SectDraw::AddBarCrosses(int key, const CArray<T_ZYR_POINT>& centres, double radius)
{
    T_ZYR_LINE_R_GROUP strokes;
    for (const T_ZYR_POINT& centre : centres) {
        strokes.Add({{centre.x - radius, centre.y}, {centre.x + radius, centre.y}});
        strokes.Add({{centre.x, centre.y - radius}, {centre.x, centre.y + radius}});
    }
    if (!centres.IsEmpty())
        AddUnit(key, std::move(strokes));
}

void CZyrDrawBase_SectDraw::AddBarMarks(int circleKey, int crossKey, const Points& centres, bool lastIsCross,
                                        bool bLarge)
{
    if (centres.IsEmpty())
        return;
    const auto firstCross = centres.end() - (lastIsCross ? 1 : 0);
    AddBarCircles(circleKey, Points(centres.begin(), firstCross), BarRadius(bLarge));
    AddBarCrosses(crossKey, Points(firstCross, centres.end()), BarRadius(bLarge));
}

void CZyrDrawBase_SectDraw::NumberPoints(const Points& points)
{
    const double offset = m_nMarkSize * PaperScale() / 2;
    T_ZYR_TEXT_R_GROUP numbers;
    for (int i = 0; i < points.GetSize(); ++i)
        numbers.Add({Format(L"%d", i + 1), points[i] + T_ZYR_POINT{offset, offset}});
    AddDrawUnit(m_nTextKeyLabel3, std::move(numbers));
}

void CZyrDrawBase_SectDraw::Draw_Rebar(const CArray<T_ZYR_POINT>& pts, bool bFill, int nKind, bool bLastCross,
                                       bool bLarge)
{
    const int filledKey = nKind == BarKind4 ? m_nKeyBar4 : MarkKey(nKind);
    AddBarMarks(bFill ? filledKey : m_nKeyLine, MarkKey(nKind), pts, bLastCross, bLarge);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_CrossMark(const CArray<T_ZYR_POINT>& pts, int nKind)
{
    AddBarCrosses(MarkKey(nKind), pts, BarRadius());
}

void CZyrDrawBase_SectDraw::Draw_HighLight_Circle(const CArray<T_ZYR_POINT>& pts, int nKind)
{
    AddBarCircles(MarkKey(nKind), pts, m_nBarMarkSize * PaperScale() * 1.2);
}

void CZyrDrawBase_SectDraw::Draw_HighLight_Donut(const CArray<T_ZYR_POINT>& pts, int nKind)
{
    const double innerRadius = m_nBarMarkSize * PaperScale();
    T_ZYR_DONUT_R_GROUP rings;
    for (const T_ZYR_POINT& centre : pts)
        rings.Add({{centre.x, centre.y}, 1.5 * innerRadius, innerRadius});
    if (!pts.IsEmpty())
        AddUnit(MarkKey(nKind), std::move(rings));
}

void CZyrDrawBase_SectDraw::Draw_HighLight_Line(const CArray<T_ZYR_LINE_R>& lines, int nKind)
{
    constexpr int kHighlightKey = 22;
    const COLORREF color = CanvasColor(nKind == BarKind3 ? CanvasRole::FourthBar : CanvasRole::Mark);
    m_drawFormats[kHighlightKey] = Pens{m_nTextHeight * 0.25}.Unfilled(color, kWhite, SolidLine, 2);
    if (!lines.IsEmpty())
        AddUnit(kHighlightKey, T_ZYR_LINE_R_GROUP(lines));
}
