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
/// Regular shapes, with their sizes from [0]. Sizes beyond the end of the caller's array count as 0.
///
///     H, C        H, B1 (top), tw, tf1, B2 (0 = B1), tf2 (0 = tf1), root radius (limited to what fits);
///                 C has its web on the left
///     L           H, B, tw, tf (0 = tw); upright leg on the left; level leg on top, flipped at the bottom
///     T           H, B, tw, tf (limited to H); flange on top, flipped at the bottom; the stem is centred, unless the
///                 tee is flipped and [4] is a distance from the right edge that leaves it on the flange
///     2L, 2C      H, B of one piece, tw, tf (0 = tw), gap; back to back, 2L with its legs on top
///     CC          H, B, t, (free), lip; web on the left, flipped on the right
///     2CCI, 2CCB  as CC: the pair back to back, and the pair as a box
///     UDT         H, B1 (left outstand), B2 (right outstand), tw, tf; flange below
///     UP          H, B, tw (sides), tf (bottom, 0 = tw); open at the top
///     Z           H, B (overall), tw, tf (0 = tw); the top flange points to the right
///     B           H, B, tw, tf1, distance of the web centres (0 = B - tw), tf2 (0 = tf1)
///     SB          H, B; zero and negative sizes are outlined too, from (x, y) to (x + B, y + H)
///     SR; P       D; D, t
///     SOCT; OCT   H, B, chamfer x, chamfer y; OCT adds the wall t
///     STRK; TRK   H, B (overall); TRK adds the wall t; the shorter size is the diameter of the ends
///     HTRK        H (end diameter), B (overall); flat on the left
///     ROCT        H, B, hole chamfer x, hole chamfer y, side wall, top and bottom wall
///     BSTF        H, B, tf, tw, then spacing, height and thickness of the flange and of the web stiffeners;
///                 option 1 stiffeners per flange, option 2 per web
///     PSTF        D, t, rib height, rib thickness (0 = t); option 1 ribs, one of them at the top
///     URIB        H, B1 (top), B2 (bottom), t, inner radius; open at the top
///
/// General sections, by family (zyr::SectionFamilyOf). nParam[0] and [1] are the two options.
///
/// Regular: a code above, or "GEN" for the record's own polygons. Prestressed: its own polygons, whatever the code.
///
/// Combined: P is dDim[0..3] and Q is dDim2[0..3] (depth, width, web, flange), centred in x. Each member is an outline
/// of its own, and is not checked against the others.
///
///     2H, HT      an upright H, or a tee, P on the web of a lying H Q
///     HC1, HC2    an H P capped by a lying channel Q, flanges down or up
///     1CW1, 1CW2  a plate (dDim2: height, thickness) hanging from a lying channel P, flanges down or up
///     2CW1, 2CW2  that plate between two such channels, flanges outward or inward
///     2T1, 2T2    a tee P above a tee Q with the gap dDim[4], flanges outside or facing
///     WOH         as 2T1 with two H sections
///     H2T         an H P with a tee Q on each web face
///     4L          four angles P as a cross, with the gap dDim2[0]
///     HP          an H P with two plates between its flanges (dDim2: distance of their centres, thickness)
///
/// Composite: a girder under a centred deck slab (dDim2: width, thickness, gap above the girder; none if the width or
/// the thickness is 0).
///
///     CP_I        Hw, tw, B1 (top), tf1, B2, tf2
///     CP_B        Hw, tw, B1, Bf1, tf1, B2, Bf2, tf2, Hr1, Hr2, tr1, tr2; B is the clear width between the webs, the
///                 outstand Bf starts at a web's inner face; the options are the evenly spaced ribs of the two flanges
///     CPCT, CP_T  the record's own polygons, else the regular "T"
///     CPCI, CPPC, CP_G   the record's own polygons, else the regular "H"
///
/// SteelGirder: "STLI" as CP_I and "STLB" as CP_B, without a slab.
///
/// SteelReinforced: a code that starts with R has a rectangular encasement (dDim2: height, width), with C a round one
/// (dDim2: diameter), with E or S none. The steel is centred in it. Codes ending in O have a void core.
///
///     RBO, RBC, CBO, CBC, EBC  as "B"       RHB, CHB  as "H"       SBSF  as "BSTF"
///     RPO, RPC, CPO, CPC, EPC  as "P"                              SPSF  as "PSTF"
///     RH2T, RHT   an H dDim[0..3] with a tee dDim[4..7] on each web face, or on the left one only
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
