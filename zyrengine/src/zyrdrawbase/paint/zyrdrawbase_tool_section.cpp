// The part of the drawers' toolbox that rests on the host's base library: section outlines and polygon slicing.
#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

#include "base/qsortd.h"
#include "base/zyrbase_tool.h"

#include <algorithm>
#include <cmath>

namespace {

// Slices section outlines along level lines so that the holes are taken into account, and passes
// questions about section shapes on to CZyrBase_Tool. GetConvOuterPolyType_Poly derives one set of
// lines from all outlines and holes together and gives it to a single CPolyMaker before the first
// outline is sliced. That slicer then takes the outlines one after the other, and whatever it
// yields is gathered in one group. The methods after it return the base library's answer unchanged
// and only supply arguments that their own callers do not pass, such as an empty string or a
// closing 1.
constexpr double kTolerance = 1e-7;

template <class Outlines>
ZYR_GSEC_BOX BoundaryOf(const Outlines& outlines)
{
    ZYR_GSEC_BOX box;
    // GetBoundary fills the box through its arguments and takes the maximum of each axis before
    // the minimum. A swapped pair would turn the box inside out and upset every comparison in
    // Contains.
    CZyrDrawBase_Tool::GetBoundary(outlines, box.maxX, box.minX, box.maxY, box.minY);
    return box;
}

bool Contains(const ZYR_GSEC_BOX& outer, const ZYR_GSEC_BOX& inner)
{
    // Edges that touch count as inside. Only bounding boxes are compared, not the outlines
    // themselves.
    return outer.minX <= inner.minX && inner.maxX <= outer.maxX && outer.minY <= inner.minY && inner.maxY <= outer.maxY;
}

/// Level lines through the middle of every hole, and just above and below the outlines.
CArray<PVL_Line3d> SlicingLines(const T_ZYR_POLYGON_R_GROUP& outers, const T_ZYR_POLYGON_R_GROUP& holes)
{
    CArray<double> levels;
    for (const T_ZYR_POLYLINE_R& hole : holes.items) {
        const double middle = BoundaryOf(hole).CenterY();
        // Holes at the same height share one line: middles of 2.0 and 2.00000001 differ by less
        // than the tolerance, so the second adds no level.
        if (std::ranges::none_of(levels, [=](double level) { return std::abs(level - middle) < kTolerance; }))
            levels.Add(middle);
    }
    const ZYR_GSEC_BOX box = BoundaryOf(outers);
    // An outline box from 0 to 10 gives the outer levels -0.0000001 and 10.0000001, so the highest
    // and lowest edges lie strictly between two lines and not on one.
    levels.Append({box.maxY + kTolerance, box.minY - kTolerance});
    // The holes come in no particular order and the two outer levels are appended last, so the
    // lines have to be sorted by height here.
    CQSortD::QSortDbl(levels);

    CArray<PVL_Line3d> lines;
    // Each line overshoots the common box on both sides, so it crosses the full width of every
    // outline.
    for (const double level : levels)
        lines.Add({{box.minX - kTolerance, level}, {box.maxX + kTolerance, level}});
    return lines;
}

// Slices one outline and adds its pieces to those already gathered. An outline that cannot be
// converted or sliced adds nothing, and the caller goes on with the next. The slicing lines must
// already be set.
void AppendPieces(CPolyMaker& slicer, const T_ZYR_POLYLINE_R& outer, const T_ZYR_POLYGON_R_GROUP& holes,
                  T_ZYR_POLYGON_R_GROUP& pieces)
{
    CArray<PVL_3dp> points;
    if (!CZyrDrawBase_Tool::Cng_PolyData(outer, points))
        return;
    slicer.SetOutterPoly(points);
    // The slicer is reused for the next outline, so the holes of the previous one have to go
    // first.
    slicer.RemoveAllInnerPolys();
    const ZYR_GSEC_BOX box = BoundaryOf(outer);
    for (const T_ZYR_POLYLINE_R& hole : holes.items) {
        // The holes of all outlines arrive together. The box test picks those for this outline and
        // spares the others the conversion.
        if (Contains(box, BoundaryOf(hole)) && CZyrDrawBase_Tool::Cng_PolyData(hole, points))
            slicer.AddInnerPoly(points);
    }
    if (!slicer.MakeSlicedPolygons())
        return;
    for (int i = 0; i < slicer.GetResultPolyCount(); ++i) {
        T_ZYR_POLYLINE_R piece;
        if (CZyrDrawBase_Tool::Cng_PolyData(slicer.GetResultPoly(i), piece))
            pieces.Add(std::move(piece));
    }
}

} // namespace

bool CZyrDrawBase_Tool::GetConvOuterPolyType_Poly(const T_ZYR_POLYGON_R_GROUP& outers,
                                                  const T_ZYR_POLYGON_R_GROUP& holes, T_ZYR_POLYGON_R_GROUP& result)
{
    // Without holes there is nothing to slice around. The outlines are copied as they are, and the
    // answer is true even for an empty group.
    if (holes.items.IsEmpty()) {
        result = outers;
        return true;
    }
    // The pieces are gathered apart from the result, so a caller may pass the same group as input
    // and result. Whatever the result held before is replaced.
    T_ZYR_POLYGON_R_GROUP pieces;
    CPolyMaker slicer;
    slicer.SetSlicingLines(SlicingLines(outers, holes));
    for (const T_ZYR_POLYLINE_R& outer : outers.items)
        AppendPieces(slicer, outer, holes, pieces);
    result = std::move(pieces);
    // One piece is enough for true, even if other outlines gave none. On false the result has been
    // emptied.
    return !result.items.IsEmpty();
}

int CZyrDrawBase_Tool::Get_SectShapeIndex(const CString& code)
{
    return CZyrBase_Tool::Get_SectShapeIndex(code);
}

CString CZyrDrawBase_Tool::Get_SectShapeString(int index)
{
    return CZyrBase_Tool::Get_SectShapeString(index);
}

bool CZyrDrawBase_Tool::Calc_SectRegular(const CString& code, Sizes sizes, ZYR_SECT_STIFFNESS& stiffness)
{
    return CZyrBase_Tool::Calc_SectRegular(code, sizes, stiffness, CString());
}

bool CZyrDrawBase_Tool::Calc_SectRegular(int index, Sizes sizes, ZYR_SECT_STIFFNESS& stiffness)
{
    return CZyrBase_Tool::Calc_SectRegular(index, sizes, stiffness, CString());
}

bool CZyrDrawBase_Tool::Get_SectionPolygonData(const CString& code, Sizes sizes, Polygons& outer, Polygons& inner,
                                               ZYR_GSEC_BOX& box, double x, double y, bool flip)
{
    return CZyrBase_Tool::Get_SectionPolygonData(code, sizes, outer, inner, box, x, y, flip, 1);
}

bool CZyrDrawBase_Tool::Get_SectionPolygonData(int index, Sizes sizes, Polygons& outer, Polygons& inner,
                                               ZYR_GSEC_BOX& box, double x, double y, bool flip)
{
    return CZyrBase_Tool::Get_SectionPolygonData(index, sizes, outer, inner, box, x, y, flip, 1);
}

bool CZyrDrawBase_Tool::Get_SectionPolygonData(const ZYR_GSEC_SHAPE_D& shape, Polygons& outer, Polygons& inner,
                                               Polygons& secondOuter, Polygons& secondInner,
                                               CArray<ZYR_GSEC_LINE>& lines, ZYR_GSEC_BOX& box, double dx, double dy)
{
    return CZyrBase_Tool::Get_SectionPolygonData(shape, outer, inner, secondOuter, secondInner, lines, box, dx, dy);
}

bool CZyrDrawBase_Tool::Get_SectionPolygonData(const ZYR_GSEC_SHAPE_D& shape, Polygons& outer, Polygons& inner,
                                               Polygons& secondOuter, Polygons& secondInner,
                                               CArray<ZYR_GSEC_LINE>& lines, CArray<ZYR_GSEC_VERTEXLINE>& vertexLines,
                                               Polygons& filling, ZYR_GSEC_BOX& box, double dx, double dy, bool flip)
{
    // This overload has no parameter for the part indices, so they are collected here and dropped.
    CArray<int> partIndices;
    return Get_SectionPolygonDataSOD(shape, partIndices, outer, inner, secondOuter, secondInner, lines, vertexLines,
                                     filling, box, dx, dy, flip);
}

bool CZyrDrawBase_Tool::Get_SectionPolygonDataSOD(const ZYR_GSEC_SHAPE_D& shape, CArray<int>& partIndices,
                                                  Polygons& outer, Polygons& inner, Polygons& secondOuter,
                                                  Polygons& secondInner, CArray<ZYR_GSEC_LINE>& lines,
                                                  CArray<ZYR_GSEC_VERTEXLINE>& vertexLines, Polygons& filling,
                                                  ZYR_GSEC_BOX& box, double dx, double dy, bool flip)
{
    return CZyrBase_Tool::Get_SectionPolygonData(shape, partIndices, outer, inner, secondOuter, secondInner, lines,
                                                 vertexLines, filling, box, dx, dy, flip);
}

bool CZyrDrawBase_Tool::Get_SectionPolygonDataIsCalcStiffSOD(const ZYR_GSEC_SHAPE_D& shape, ST_SECT_SECTBASE_D& base)
{
    return CZyrBase_Tool::Get_SectionPolygonDataIsCalcStiffSOD(shape, base);
}

bool CZyrDrawBase_Tool::IsFillConcret_SRC(const T_ZYR_STR_D& code)
{
    return CZyrBase_Tool::IsFillConcret_SRC(code.text);
}
