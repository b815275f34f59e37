// The section drawer: sections that are given by their outlines.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "zyrdrawbase/frame/shapes.h"

#include <algorithm>

using namespace zyr;

void CZyrDrawBase_SectDraw::Draw_Shape_Gen(const ZYRDRAW_SECT& sect, bool bDim, bool bFill, bool bFit, bool bAxis,
                                           bool bAxisXY, bool bVertexMark, int nVertex, bool bOriginMark,
                                           double dMinEdgePct, bool bCentroid)
{
    const Span span{sect.dGenWidth, sect.dGenHeight, bCentroid ? sect.dCentroidX : 0, bCentroid ? sect.dCentroidY : 0};
    const ZYR_GSEC_BOX box = FitAndOutline(sect, {bDim, bFill, bFit, bAxis, bAxisXY}, span, {2, 2, 1, 1});
    if (bOriginMark && !m_bDrawMode)
        AddOriginMark(span.height / 50);
    if (sect.arOuterPoly.IsEmpty())
        return;

    const CArray<T_ZYR_POINT> vertices = PointsOf(sect.arOuterPoly[0].arVertex);
    if (bVertexMark) {
        if (vertices.IsEmpty())
            return;
        Draw_HighLight_Circle(vertices, BarKind1);
    }
    if (vertices.IsValidIndex(nVertex))
        Draw_HighLight_Circle({vertices[nVertex]}, BarKind3);
    if (!bDim)
        return;

    if (bCentroid)
        AddSizes({WidthOf(box, m_nDimKey4), HeightOf(box, m_nDimKey3)});
    else
        DimensionEdges(vertices, std::min(span.height, span.width) * dMinEdgePct / 100);
    if (bVertexMark)
        NumberPoints(vertices);
}

/// A cross at the origin, and the coordinates that this point has in the general column's own frame.
void CZyrDrawBase_SectDraw::AddOriginMark(double reach)
{
    AddDrawUnit(m_nKeyCentreLine,
                T_ZYR_LINE_R_GROUP{{{-reach, -reach}, {reach, reach}}, {{reach, -reach}, {-reach, reach}}});
    const ZYR_GSEC_BOX box = BoxOf(m_GenColumn.arOutline);
    const double offset = -5.0 * m_nMarkSize * PaperScale();
    AddDrawUnit(m_nTextKeyGrey,
                T_ZYR_TEXT_R_GROUP{T_ZYR_TEXT_R{Format(L"(%g,%g)", box.minX, box.minY), {offset, offset}}});
}

/// Each dimension runs against its edge, which puts it outside a counter-clockwise outline.
void CZyrDrawBase_SectDraw::DimensionEdges(const CArray<T_ZYR_POINT>& vertices, double threshold)
{
    T_ZYR_DIMENSION_R_GROUP dimensions;
    const int count = vertices.GetSize();
    for (int i = 0; count > 1 && i < count; ++i) {
        const T_ZYR_POINT start = vertices[i], end = vertices[(i + 1) % count];
        if (const double length = CZyrMathFunc::mathLength(start, end); length > threshold)
            dimensions.Add({LengthText(length), end, start});
    }
    AddUnit(m_nDimKey3, std::move(dimensions));
}
