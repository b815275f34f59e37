// Section outlines, arcs and M-M diagrams, as services of the drawing library.
#pragma once

#include "base/gsec.h"
#include "base/point.h"
#include "link/published.h"

// Declares the abstract interface through which calls reach the drawing library's geometry and
// diagram code. The implementing object registers itself through the Published base, and callers
// fetch it with Instance(), which can be null, and call its virtual functions. Inputs come as
// const references and results go into the caller's arrays and boxes, so incomplete record types
// are enough here.
struct T_ZYR_STR_D;
struct ZYRDRAW_MN_CURVE_D;
struct ZYRDRAW_PM_CURVE_IN_D;

namespace zyr::link {

/// `DrawMMDiagram` does what that of `CZyrDrawBase_PMDiagram` does, and the other operations what their namesakes in
/// `CZyrDrawBase_Tool` do, for a host that does not link the library.
class ITmpZyrDrawLib : public Published<ITmpZyrDrawLib> {
public:
    using Polygons = SectionPolygons;

    // Virtual because the destructor of Published is protected and not virtual. Destroying the
    // object also runs that base destructor, which withdraws the published pointer.
    virtual ~ITmpZyrDrawLib() = default;

    // Host and library meet only in the table of virtual functions, so both must be built from the
    // same declarations; adding, removing or reordering one can shift the others.
    virtual bool Get_SectionPolygonData(const ZYR_GSEC_SHAPE_D& shape, Polygons& outer, Polygons& inner,
                                        Polygons& secondOuter, Polygons& secondInner, CArray<ZYR_GSEC_LINE>& lines,
                                        ZYR_GSEC_BOX& box, double dx, double dy) = 0;
    // Differs from the overload above by the vertex lines, the filling and the flip flag; the
    // argument list alone selects between them.
    virtual bool Get_SectionPolygonData(const ZYR_GSEC_SHAPE_D& shape, Polygons& outer, Polygons& inner,
                                        Polygons& secondOuter, Polygons& secondInner, CArray<ZYR_GSEC_LINE>& lines,
                                        CArray<ZYR_GSEC_VERTEXLINE>& vertexLines, Polygons& filling, ZYR_GSEC_BOX& box,
                                        double dx, double dy, bool flip) = 0;
    virtual bool Get_SectionPolygonDataSOD(const ZYR_GSEC_SHAPE_D& shape, CArray<int>& partIndices, Polygons& outer,
                                           Polygons& inner, Polygons& secondOuter, Polygons& secondInner,
                                           CArray<ZYR_GSEC_LINE>& lines, CArray<ZYR_GSEC_VERTEXLINE>& vertexLines,
                                           Polygons& filling, ZYR_GSEC_BOX& box, double dx, double dy, bool flip) = 0;
    virtual bool Get_SectionPolygonDataIsCalcStiffSOD(const ZYR_GSEC_SHAPE_D& shape, ST_SECT_SECTBASE_D& base) = 0;
    virtual bool GetArcPolyline_Radius(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, double radius, bool isMinor,
                                       int count, bool withEnds, CArray<T_ZYR_POINT>& points) = 0;
    // Returns nothing, so a caller cannot tell from the call whether a diagram was drawn.
    virtual void DrawMMDiagram(const ZYRDRAW_PM_CURVE_IN_D& input, const ZYRDRAW_MN_CURVE_D& curves) = 0;
    virtual bool IsFillConcret_SRC(const T_ZYR_STR_D& code) = 0;
};

} // namespace zyr::link
