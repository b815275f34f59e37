// The interface object that passes the host's calls on to the toolbox and to the M-M diagram.

#include "zyrdrawbase/frame/tmpzyrdrawlibimpl.h"

#include "zyrdrawbase/chart/zyrdrawbase_pmdiagram.h"
#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

// Forwards each call to a static function of the toolbox or, for the M-M diagram, of the diagram
// class. Nothing is stored or altered on the way: output references go straight through, so the
// callee fills the caller's own containers, and its return value comes back unchanged.
bool CTmpZyrDrawLibImpl::Get_SectionPolygonData(const ZYR_GSEC_SHAPE_D& shape, Polygons& outer, Polygons& inner,
                                                Polygons& secondOuter, Polygons& secondInner,
                                                CArray<ZYR_GSEC_LINE>& lines, ZYR_GSEC_BOX& box, double dx, double dy)
{
    return CZyrDrawBase_Tool::Get_SectionPolygonData(shape, outer, inner, secondOuter, secondInner, lines, box, dx, dy);
}

// The argument list alone tells the two overloads apart, here and in the toolbox. The four polygon
// lists share one type, so exchanging two of them would still compile and would silently mix
// outlines and openings.
bool CTmpZyrDrawLibImpl::Get_SectionPolygonData(const ZYR_GSEC_SHAPE_D& shape, Polygons& outer, Polygons& inner,
                                                Polygons& secondOuter, Polygons& secondInner,
                                                CArray<ZYR_GSEC_LINE>& lines, CArray<ZYR_GSEC_VERTEXLINE>& vertexLines,
                                                Polygons& filling, ZYR_GSEC_BOX& box, double dx, double dy, bool flip)
{
    return CZyrDrawBase_Tool::Get_SectionPolygonData(shape, outer, inner, secondOuter, secondInner, lines, vertexLines,
                                                     filling, box, dx, dy, flip);
}

// `partIndices` comes directly after the shape and is a non-const reference, so the callee can
// change the caller's array.
bool CTmpZyrDrawLibImpl::Get_SectionPolygonDataSOD(const ZYR_GSEC_SHAPE_D& shape, CArray<int>& partIndices,
                                                   Polygons& outer, Polygons& inner, Polygons& secondOuter,
                                                   Polygons& secondInner, CArray<ZYR_GSEC_LINE>& lines,
                                                   CArray<ZYR_GSEC_VERTEXLINE>& vertexLines, Polygons& filling,
                                                   ZYR_GSEC_BOX& box, double dx, double dy, bool flip)
{
    return CZyrDrawBase_Tool::Get_SectionPolygonDataSOD(shape, partIndices, outer, inner, secondOuter, secondInner,
                                                        lines, vertexLines, filling, box, dx, dy, flip);
}

bool CTmpZyrDrawLibImpl::Get_SectionPolygonDataIsCalcStiffSOD(const ZYR_GSEC_SHAPE_D& shape, ST_SECT_SECTBASE_D& base)
{
    return CZyrDrawBase_Tool::Get_SectionPolygonDataIsCalcStiffSOD(shape, base);
}

// `isMinor`, `count` and `withEnds` convert into one another without an error, so their order has
// to be kept by hand.
bool CTmpZyrDrawLibImpl::GetArcPolyline_Radius(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, double radius,
                                               bool isMinor, int count, bool withEnds, CArray<T_ZYR_POINT>& points)
{
    return CZyrDrawBase_Tool::GetArcPolyline_Radius(p1, p2, radius, isMinor, count, withEnds, points);
}

// The one call that goes to the diagram class; having no return value, it reports no outcome to
// the host.
void CTmpZyrDrawLibImpl::DrawMMDiagram(const ZYRDRAW_PM_CURVE_IN_D& input, const ZYRDRAW_MN_CURVE_D& curves)
{
    CZyrDrawBase_PMDiagram::DrawMMDiagram(input, curves);
}

bool CTmpZyrDrawLibImpl::IsFillConcret_SRC(const T_ZYR_STR_D& code)
{
    return CZyrDrawBase_Tool::IsFillConcret_SRC(code);
}
