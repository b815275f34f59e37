// Section outlines from shape codes and sizes, and the section values of those outlines.
#pragma once

#include "base/gsec.h"
#include "base/zyrbase_secttool.h"

#include <span>

/// Every outline query replaces the contents of its output arrays and writes its boxes. When it fails (an unknown code,
/// impossible or non-finite sizes) the arrays are empty and a box is (x, y, 0, 0, 0, 0).
///
/// Outlines run counter-clockwise, unless the host supplied them. Circles are polygons with a vertex on each axis.
/// Openings are meant to be painted over the material, so they are notched around ribs and stiffeners.
///
///     zyr::SectionPolygons outer, inner;
///     ZYR_GSEC_BOX box;
///     const double sizes[] = {400, 200, 8, 13};
///     CZyrBase_Tool::Get_SectionPolygonData16(L"H", sizes, outer, inner, box, -100, -200);
///
/// docs/section-shapes.md lists the shape codes with their sizes and options. Sizes beyond the end of the caller's
/// array count as 0.
class CZyrBase_Tool : public CZyrBase_SectTool {
public:
    using Sizes = std::span<const double>;
    using Polygons = zyr::SectionPolygons;
    using Lines = CArray<ZYR_GSEC_LINE>;
    using VertexLines = CArray<ZYR_GSEC_VERTEXLINE>;

    /// What an outer outline of a general section belongs to.
    enum PartIndex { MainPart = 0, SecondPart = 1 };

    /// A regular shape, by code or index, with the lower-left corner of its box at (x, y).
    static bool Get_SectionPolygonData16(const CString& code, Sizes sizes, Polygons& outer, Polygons& inner,
                                         ZYR_GSEC_BOX& box, double x, double y, bool flip = false, int option1 = 0,
                                         int option2 = 0);
    static bool Get_SectionPolygonData16(int index, Sizes sizes, Polygons& outer, Polygons& inner, ZYR_GSEC_BOX& box,
                                         double x, double y, bool flip = false, int option1 = 0, int option2 = 0);

    /// The same without the second option.
    static bool Get_SectionPolygonData(const CString& code, Sizes sizes, Polygons& outer, Polygons& inner,
                                       ZYR_GSEC_BOX& box, double x, double y, bool flip = false, int option1 = 0);
    static bool Get_SectionPolygonData(int index, Sizes sizes, Polygons& outer, Polygons& inner, ZYR_GSEC_BOX& box,
                                       double x, double y, bool flip = false, int option1 = 0);

    /// Non-zero when the sizes make a regular shape that has an area.
    static int CheckData_RegularSection(const CString& code, Sizes sizes, int option1, int option2);

    /// The section values of a regular shape without ribs; zeros on failure.
    static bool Calc_SectRegular(const CString& code, Sizes sizes, ZYR_SECT_STIFFNESS& stiffness, const CString& name);
    static bool Calc_SectRegular(int index, Sizes sizes, ZYR_SECT_STIFFNESS& stiffness, const CString& name);

    /// A general section of any kind, with its lower-left corner at (dx, dy). A slab or an encasement comes before the
    /// main outlines, and a tube's core counts as an opening.
    static bool Get_SectionPolygonData(const ZYR_GSEC_SHAPE_D& shape, Polygons& outer, Polygons& inner,
                                       ZYR_GSEC_BOX& box, double dx, double dy);

    /// The same with the main part and the second part (slab or encasement) apart, and the section lines of a record
    /// that brings its own polygons.
    static bool Get_SectionPolygonData(const ZYR_GSEC_SHAPE_D& shape, Polygons& outer, Polygons& inner,
                                       Polygons& secondOuter, Polygons& secondInner, Lines& lines, ZYR_GSEC_BOX& box,
                                       double dx, double dy);

    /// The fullest form. It adds a PartIndex for each outline of `outer` and then of `secondOuter`, the section lines
    /// by coordinates, and the concrete that fills a tube. `flip` applies to regular shapes.
    static bool Get_SectionPolygonData(const ZYR_GSEC_SHAPE_D& shape, CArray<int>& partIndices, Polygons& outer,
                                       Polygons& inner, Polygons& secondOuter, Polygons& secondInner, Lines& lines,
                                       VertexLines& vertexLines, Polygons& filling, ZYR_GSEC_BOX& box, double dx,
                                       double dy, bool flip);

    /// A steel girder, or any other kind: the outlines of the six-argument form, each outer one with its PartIndex.
    static bool Get_SectionPolygonData_SOD(const ZYR_GSEC_SHAPE_D& shape, CArray<int>& partIndices, Polygons& outer,
                                           Polygons& inner, Lines& lines, VertexLines& vertexLines, ZYR_GSEC_BOX& box,
                                           double dx, double dy);

    /// A composite girder, by its code alone. A slab has no openings or lines. Without a slab, its box is the line of
    /// the girder's top.
    static bool Get_SectionPolygonData_Composite(const ZYR_GSEC_SHAPE_D& shape, Polygons& slab, Polygons& girder,
                                                 Polygons& slabOpenings, Polygons& girderOpenings, Lines& slabLines,
                                                 Lines& girderLines, VertexLines& slabVertexLines,
                                                 VertexLines& girderVertexLines, ZYR_GSEC_BOX& slabBox,
                                                 ZYR_GSEC_BOX& girderBox, double dx, double dy);

    /// A steel-reinforced concrete section, by its code alone. The encasement's openings are the steel's outlines; the
    /// core is a tube's inside, filled or void. Without an encasement, its box is the steel's.
    static bool Get_SectionPolygonData_SRC(const ZYR_GSEC_SHAPE_D& shape, Polygons& encasement,
                                           Polygons& encasementOpenings, Polygons& steel, Polygons& core,
                                           ZYR_GSEC_BOX& encasementBox, ZYR_GSEC_BOX& steelBox, double dx, double dy);

    /// The section values of a steel girder; false, with zeros, for every other kind.
    static bool Get_SectionPolygonDataIsCalcStiffSOD(const ZYR_GSEC_SHAPE_D& shape, ST_SECT_SECTBASE_D& base);

    /// The extents of a general section whose lower-left corner is the origin; zeros on failure.
    static bool Get_SectionBoundary(const ZYR_GSEC_SHAPE_D& shape, double& maxX, double& minX, double& maxY,
                                    double& minY);

    /// The sizes of a combined section: s1 to s6 are dim[0..5], s7 to s12 are dim2[0..5].
    static void GetCombinedSize(Sizes dim, Sizes dim2, double& s1, double& s2, double& s3, double& s4, double& s5,
                                double& s6, double& s7, double& s8, double& s9, double& s10, double& s11, double& s12);

    /// True for the steel-reinforced concrete codes whose steel is a tube filled with concrete.
    static bool IsFillConcret_SRC(const CString& code);
};
