// The section drawer: the entry points that draw one member.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

using namespace zyr;

void CZyrDrawBase_SectDraw::Draw_Section(CDC* dc, const ZYRDRAW_SECT& sect, bool bShape, bool bDim, bool bFill,
                                         bool bChkPoint, bool bFit)
{
    const T_ZYR_PAPER_FORMAT lastPaper = m_paperFormat;
    BeginMember(dc);
    if (!bFit)
        m_paperFormat = lastPaper;
    if (bShape)
        Draw_Shape(sect, bDim, bFill, bFit, true, false, false);
    if (bChkPoint)
        Draw_ChkPoint(sect);
    ConvertAndDraw();
}

void CZyrDrawBase_SectDraw::Draw_Section_AluGen(CDC* dc, const ZYRDRAW_SECT& sect, bool, bool, bool, bool, bool)
{
    constexpr double kShortestEdgePercent = 40;
    BeginPicture(dc);
    Draw_Shape_Gen(sect, true, true, true, false, false, false, -1, false, kShortestEdgePercent, false);
    FitAndDraw(GeneralMargins(sect, 0.15));
}

void CZyrDrawBase_SectDraw::BeginMember(CDC* dc, double angle)
{
    BeginPicture(dc);
    m_dAxisAngle = angle;
}

Margins CZyrDrawBase_SectDraw::GeneralMargins(const ZYRDRAW_SECT& sect, double plainMargin) const
{
    if (!m_bDrawMode)
        return Margins::All(plainMargin);
    if (sect.dGenHeight + m_dTolerance > sect.dGenWidth)
        return {.top = 0.1, .bottom = 0.15, .left = 0.05, .right = 0.05};
    return {.top = 0.05, .bottom = 0.05, .left = 0.1, .right = 0.1};
}
