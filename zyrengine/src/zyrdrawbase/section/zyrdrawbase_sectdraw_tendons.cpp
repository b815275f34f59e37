// A prestressed-concrete section with its bars and tendons.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "bar_layers.h"
#include "zyrdrawbase/frame/shapes.h"

// Turns a PSC section into the general section form and has Draw_Shape draw it. Bars and tendons
// are added by separate calls, which pass their positions through Turned with the same centroid.
void CZyrDrawBase_SectDraw::Draw_PSC(const ZYRDRAW_SECT_PSC& psc, bool bDim, bool bFill, bool bFit, bool bAxis,
                                     bool bFarWidth, bool bAxisXY)
{
    ZYRDRAW_SECT sect = zyr::ConcreteSection(psc);
    sect.strShape = L"PSC";
    Draw_Shape(sect, bDim, bFill, bFit, bAxis, bFarWidth, bAxisXY);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_PSC(const ZYRDRAW_SECT_PSC& psc, bool, bool bFill)
{
    Draw_Rebar(Turned(zyr::PointsOf(psc.arBarPos), {psc.dCentroidX, psc.dCentroidY}), bFill, BarKind1);
}

void CZyrDrawBase_SectDraw::Draw_Tendon_PSC(const ZYRDRAW_SECT_PSC& psc)
{
    Draw_Tendon(Turned(zyr::PointsOf(psc.arTendon), {psc.dCentroidX, psc.dCentroidY}), true, 0, false, false);
}

// bFill selects just the first key, m_nKeyTendon or m_nKeyLine; the second stays m_nKeyTendon. The
// unnamed int has no effect.
void CZyrDrawBase_SectDraw::Draw_Tendon(const Points& pts, bool bFill, int, bool bLast, bool bLarge)
{
    AddBarMarks(bFill ? m_nKeyTendon : m_nKeyLine, m_nKeyTendon, pts, bLast, bLarge);
}
