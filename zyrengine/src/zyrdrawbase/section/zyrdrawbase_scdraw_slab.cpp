// Cross-section of a steel-plate concrete slab.

#include "zyrdrawbase/section/zyrdrawbase_scdraw_slab.h"

#include <algorithm>

namespace {

constexpr int kBarMarkSize = 4; ///< the radius of a bar in centimetres
constexpr int kMillimetres = 0;

} // namespace

// The parts read m_strip and m_rib, so GetData has to come before them, and FitAndDraw has to
// follow the last part. The unnamed parameters have no effect.
void CZyrDrawBase_SCDraw_Slab::Draw_Section_ScSlab(CDC* pDC, const ZYRDRAW_SC_SLAB& data, int, bool bValueText, bool)
{
    BeginPicture(pDC);
    GetData(data);
    DrawSection();
    DrawDimension_base(bValueText);
    DrawRebar(data);
    DrawRib();
    DrawStud();
    DrawDimension(bValueText);
    DrawAxis(data);
    FitAndDraw({.top = 0.05, .bottom = 0.1, .left = 0.1, .right = 0.1});
}

void CZyrDrawBase_SCDraw_Slab::DrawSection()
{
    // A single row of stations encloses no area, so this polygon shows as the line of the top
    // face.
    AddPolygon(m_nKeyConcreteThin, Stations(Top()));
    AddPlate(0);
    AddBreakMarks(Top());
}

void CZyrDrawBase_SCDraw_Slab::DrawDimension_base(bool bValueText)
{
    AddSize({L"T", {m_strip.Width(), Top()}, {m_strip.Width(), 0}, m_strip.thickness, m_nDimKey3}, bValueText);
    AddSize({L"tp", {0, 0}, {0, m_strip.DrawnPlate()}, m_strip.plateThickness, m_nDimKey21}, bValueText);
}

void CZyrDrawBase_SCDraw_Slab::DrawRebar(const ZYRDRAW_SC_SLAB& data)
{
    m_nBarMarkSize = kBarMarkSize;
    // Two rib spacings of 300 with bars at 150 make 4 gaps, hence the 5 bars asked for below.
    const double gaps = 2 * m_strip.ribSpacing / data.dBarSpacing; // the placer refuses an endless or absurd number
    const double y = m_strip.thickness - data.dBarDepth;
    Points centres;
    bool endAdded = false;
    if (gaps <= 0 || !Draw_LineChkRebar_BeamType(true, 0, m_strip.Width(), y, y, gaps + 1, centres, endAdded))
        return;
    // When the placer reports a bar that it added at the end, that bar is the last in the list and
    // is dropped, leaving the bars that follow the pitch.
    if (endAdded)
        centres.RemoveAt(centres.GetUpperBound());

    T_ZYR_CIRCLE_R_GROUP bars;
    // The mark size is in centimetres: times 10 it is millimetres, and the division turns these
    // into the unit of the section's data. A size of 4 stands for 40 mm.
    for (const T_ZYR_POINT& centre : centres)
        bars.Add({centre, m_nBarMarkSize / Cng_UnitLen(kMillimetres) * 10});
    if (!bars.items.IsEmpty())
        AddUnit(m_nKeyBar1, std::move(bars));
}

void CZyrDrawBase_SCDraw_Slab::DrawAxis(const ZYRDRAW_SC_SLAB& data)
{
    const T_ZYR_POINT centre{m_strip.Width() / 2, m_strip.thickness / 2};
    // For a width of 2 and a thickness of 0.4 the centre is (1, 0.2) and the overshoot 0.12. The
    // horizontal arrow then ends at 1.44, inside the slab, and the upright one at 0.52, above its
    // top face.
    const double overshoot = (centre.x + centre.y) / 10;
    const double letterGap = std::max(centre.x, centre.y) / 20;
    const T_ZYR_POINT right{centre.x + (centre.x - overshoot) / 2, centre.y};
    const T_ZYR_POINT top{centre.x, m_strip.thickness + overshoot};
    AddUnit(m_nKeyLine, T_ZYR_ARROWLINE_R_GROUP{{right, centre}, {top, centre}});
    AddText(m_nTextKeyNormal, data.nAxisX != 0 ? L"x" : L"y", {right.x + letterGap, right.y});
    AddText(m_nTextKeyNormal2, L"z", {top.x, top.y + letterGap});
}
