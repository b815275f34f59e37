// The section drawer's bar placers, and the layers of main bars that beams, walls, plates and footings share.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "bar_layers.h"
#include "zyrdrawbase/frame/bar_placing.h"

using namespace zyr;

namespace {

bool ShowsTop(int face)
{
    return face == CZyrDrawBase_SectDraw::BothFaces || face == CZyrDrawBase_SectDraw::TopFace;
}

bool ShowsBottom(int face)
{
    return face == CZyrDrawBase_SectDraw::BothFaces || face == CZyrDrawBase_SectDraw::BottomFace;
}

/// 0 when there is nothing to dimension.
double DimensionedDepth(const CArray<ZYRDRAW_MBAR_BEAM>& layers, double givenDepth)
{
    if (layers.IsEmpty())
        return 0;
    return givenDepth > 0 ? givenDepth : layers[0].dDepth;
}

} // namespace

bool CZyrDrawBase_SectDraw::Draw_LineChkRebar(bool bWithEnds, double x1, double x2, double y1, double y2, int nCount,
                                              Points& pts)
{
    return PlaceBarsOnLine(bWithEnds, {x1, y1}, {x2, y2}, nCount, pts);
}

bool CZyrDrawBase_SectDraw::Draw_LineChkRebar_BeamType(bool bWithEnds, double x1, double x2, double y1, double y2,
                                                       double count, Points& pts, bool& bEndAdded)
{
    return PlaceBarsAtPitch(bWithEnds, {x1, y1}, {x2, y2}, count, pts, bEndAdded);
}

bool CZyrDrawBase_SectDraw::Draw_LineChkRebar_SWallType(double x0, double y, double step, int count, Points& pts)
{
    if (count > kMostInRow)
        return false;
    for (int i = 0; i < count; ++i)
        pts.Add({x0 + i * step, y});
    return true;
}

bool CZyrDrawBase_SectDraw::Draw_LineChkRebar_SWallType(double x1, double x2, double y, double step, int, Points& pts)
{
    const double length = std::abs(x2 - x1);
    if (!(step > 0 && length / step <= kMostInRow))
        return false;
    for (int i = 0; i * step < length; ++i)
        pts.Add({x1 + i * step, y});
    return true;
}

bool CZyrDrawBase_SectDraw::Draw_CircChkRebar(double px, double cx, double py, double cy, int n, Points& pts)
{
    return PlaceBarsOnCircle({cx, cy}, CZyrMathFunc::mathLength(cx, cy, px, py), n, pts);
}

bool CZyrDrawBase_SectDraw::Draw_CirLChkRebar(double px, double cx, double py, double cy, double length, int n,
                                              Points& pts)
{
    return PlaceBarsOnLeftHalf({cx - length / 2, cy}, CZyrMathFunc::mathLength(cx, cy, px, py), n, pts);
}

bool CZyrDrawBase_SectDraw::Draw_CirRChkRebar(double px, double cx, double py, double cy, double length, int n,
                                              Points& pts)
{
    return PlaceBarsOnRightHalf({cx + length / 2, cy}, CZyrMathFunc::mathLength(cx, cy, px, py), n, pts);
}

double CZyrDrawBase_SectDraw::BarRadius(bool bLarge) const
{
    return m_nBarMarkSize * PaperScale() * (bLarge ? 2 : 0.5);
}

CZyrDrawBase_SectDraw::Points CZyrDrawBase_SectDraw::Turned(Points points, const T_ZYR_POINT& shift) const
{
    for (T_ZYR_POINT& point : points) {
        point += shift;
        RotateData(m_dAxisAngle, 0, 0, point.x, point.y);
    }
    return points;
}

T_ZYR_DIMENSION_R CZyrDrawBase_SectDraw::CoverDimension(double depth, const T_ZYR_POINT& lowerEnd) const
{
    return {IsDimMark() ? CString(L"Dc") : LengthText(depth), lowerEnd, {lowerEnd.x, lowerEnd.y + depth}};
}

bool CZyrDrawBase_SectDraw::DrawLayer(const BarLayers& layers, const ZYRDRAW_MBAR_BEAM& layer, const BarBox& box,
                                      double y, bool bFill)
{
    if (layers.bySpacing && layer.dSpacing < layers.leastSpacing)
        return false;

    const double inset = layers.bySpacing ? 0 : box.cover;
    const double count = layers.bySpacing ? box.width / layer.dSpacing + 1 : layer.dCount + layers.extraBars;
    Points bars;
    bool endAdded = false;
    Draw_LineChkRebar_BeamType(true, box.left + inset, box.Right() - inset, y, y, count, bars, endAdded);
    Draw_Rebar(bars, bFill, BarKind1, endAdded);
    return true;
}

DrawnLayers CZyrDrawBase_SectDraw::DrawLayers(const BarLayers& layers, const BarBox& box, bool bFill, int nFace)
{
    DrawnLayers drawn;
    for (const ZYRDRAW_MBAR_BEAM& layer : UsedLayers(layers.top)) {
        if (ShowsTop(nFace) && DrawLayer(layers, layer, box, box.Top() - layer.dDepth, bFill))
            drawn.top.Include(layer.dDepth);
    }
    for (const ZYRDRAW_MBAR_BEAM& layer : UsedLayers(layers.bottom)) {
        if (ShowsBottom(nFace) && DrawLayer(layers, layer, box, box.bottom + layer.dDepth, bFill))
            drawn.bottom.Include(layer.dDepth);
    }
    return drawn;
}

void CZyrDrawBase_SectDraw::DrawLayerDepths(const BarLayers& layers, const BarBox& box, double x, int nFace,
                                            double topDepth, double bottomDepth)
{
    T_ZYR_DIMENSION_R_GROUP dimensions;
    if (const double depth = DimensionedDepth(layers.bottom, bottomDepth); ShowsBottom(nFace) && depth > 0)
        dimensions.Add(CoverDimension(depth, {x, box.bottom}));
    if (const double depth = DimensionedDepth(layers.top, topDepth); ShowsTop(nFace) && depth > 0)
        dimensions.Add(CoverDimension(depth, {x, box.Top() - depth}));
    if (!dimensions.items.IsEmpty())
        AddUnit(m_nDimKey3, std::move(dimensions));
}
