// The interface object that passes the host's calls on to the toolbox and to the M-M diagram.

#pragma once

#include "link/itmpzyrdrawlib.h"

// Implements the host's drawing interface without any data members, so an object carries nothing
// from one call to the next and calls may come in any order. The section queries and the arc hand
// their results back through reference parameters.
class CTmpZyrDrawLibImpl : public zyr::link::ITmpZyrDrawLib {
public:
    bool Get_SectionPolygonData(const ZYR_GSEC_SHAPE_D& shape, Polygons& outer, Polygons& inner, Polygons& secondOuter,
                                Polygons& secondInner, CArray<ZYR_GSEC_LINE>& lines, ZYR_GSEC_BOX& box, double dx,
                                double dy) override;
    // Differs from the overload above by `vertexLines`, `filling` and `flip`. `override` ties each
    // signature to the interface, so a parameter changed here must change there too, or the class
    // no longer compiles.
    bool Get_SectionPolygonData(const ZYR_GSEC_SHAPE_D& shape, Polygons& outer, Polygons& inner, Polygons& secondOuter,
                                Polygons& secondInner, CArray<ZYR_GSEC_LINE>& lines,
                                CArray<ZYR_GSEC_VERTEXLINE>& vertexLines, Polygons& filling, ZYR_GSEC_BOX& box,
                                double dx, double dy, bool flip) override;
    bool Get_SectionPolygonDataSOD(const ZYR_GSEC_SHAPE_D& shape, CArray<int>& partIndices, Polygons& outer,
                                   Polygons& inner, Polygons& secondOuter, Polygons& secondInner,
                                   CArray<ZYR_GSEC_LINE>& lines, CArray<ZYR_GSEC_VERTEXLINE>& vertexLines,
                                   Polygons& filling, ZYR_GSEC_BOX& box, double dx, double dy, bool flip) override;
    bool Get_SectionPolygonDataIsCalcStiffSOD(const ZYR_GSEC_SHAPE_D& shape, ST_SECT_SECTBASE_D& base) override;
    bool GetArcPolyline_Radius(const T_ZYR_POINT& p1, const T_ZYR_POINT& p2, double radius, bool isMinor, int count,
                               bool withEnds, CArray<T_ZYR_POINT>& points) override;
    void DrawMMDiagram(const ZYRDRAW_PM_CURVE_IN_D& input, const ZYRDRAW_MN_CURVE_D& curves) override;
    bool IsFillConcret_SRC(const T_ZYR_STR_D& code) override;
};
