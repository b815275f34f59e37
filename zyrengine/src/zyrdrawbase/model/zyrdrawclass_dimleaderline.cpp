// The unit of leader lines.

#include "zyrdrawbase/model/entities.h"

void CZyrDrawClass_DimLeaderline::Draw(CDC* dc, CZyrDrawBase_DrawFunc* painter, zyr::FormatRef format) const
{
    painter->Draw_DimLeaderLine(dc, FormatOf(format), m_paper.items);
}

// The leader is tested as an open path, so no segment from its last point back to the first can be
// hit.
bool CZyrDrawClass_DimLeaderline::IsHit(const T_ZYR_LEADERLINE& leader, CPoint point, bool inside, int tolerance) const
{
    return IsPointOfPolyLine(leader.points, point, /*closed=*/false, inside, tolerance);
}
