// The records of general sections (ZYR_GSEC_*): what a host describes, and the outlines it gets back.
// Lengths are in the section's own unit; x runs to the right and y upward.
#pragma once

#include "framework/array.h"
#include "framework/cstring.h"

struct ZYR_GSEC_VERTEX {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const ZYR_GSEC_VERTEX&) const = default;
};

/// A closed outline; the first vertex is not repeated at the end.
struct ZYR_GSEC_POLYGON {
    CArray<ZYR_GSEC_VERTEX> arVertex;

    bool operator==(const ZYR_GSEC_POLYGON&) const = default;
};

/// A line between two vertices, counted from 0, of a section's first outer outline.
struct ZYR_GSEC_LINE {
    int nStart = 0;
    int nEnd = 0;
    double dValue = 0.0; ///< the host's own; only carried along
    int nValue = 0;      ///< the host's own; only carried along
};

/// A line given by the coordinates of its ends.
struct ZYR_GSEC_VERTEXLINE {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};

/// Where outlines were placed, and their extents there.
struct ZYR_GSEC_BOX {
    double x = 0.0; ///< the reference corner: where the lower-left corner was put
    double y = 0.0;
    double maxX = 0.0;
    double minX = 0.0;
    double maxY = 0.0;
    double minY = 0.0;

    double Width() const { return maxX - minX; }
    double Height() const { return maxY - minY; }
    double CenterX() const { return (minX + maxX) / 2; }
    double CenterY() const { return (minY + maxY) / 2; }

    bool operator==(const ZYR_GSEC_BOX&) const = default;
};

/// A section of any kind. docs/section-shapes.md lists the shape codes of each kind with their sizes.
struct ZYR_GSEC_SHAPE_D {
    int nSectKind = 1;     ///< see zyr::SectionFamilyOf
    int nMatlType = 1;     ///< 1 concrete, 2 steel
    CString strShape;      ///< shape code; "GEN" for a section given by its outlines
    double dDim[16] = {};  ///< sizes of the main shape
    double dDim2[16] = {}; ///< sizes of the second component: encasement, deck slab or second member
    double dRefX = 0.0;    ///< the point that becomes the drawing's origin, from the section's left edge
    double dRefY = 0.0;    ///< and from its bottom edge
    int nParam[4] = {};    ///< [0] and [1]: numbers of ribs or stiffeners; [2] and [3] are only carried along
    CArray<ZYR_GSEC_VERTEX> arChkPoint; ///< stress check points to mark and number
    CArray<ZYR_GSEC_POLYGON> arOutPoly; ///< outer outlines of a section given by its outlines
    CArray<ZYR_GSEC_POLYGON> arInPoly;  ///< its openings
    CArray<ZYR_GSEC_LINE> arLine;       ///< its section lines
    int nCCParam[2] = {};               ///< "CC" only: the number of channels and their arrangement
    bool bCompoDim = true;              ///< composite girders: dimension the deck slab too

    void Init() { *this = {}; }
};

/// Section values of an outline less its openings. The y axis is level and the z axis upright; both pass through the
/// centroid.
struct ZYR_SECT_STIFFNESS {
    CString strName;         ///< the name that the caller gave the section
    double dArea = 0.0;      ///< length²
    double dCentroidX = 0.0; ///< from the left edge
    double dCentroidY = 0.0; ///< from the bottom edge
    double dIyy = 0.0;       ///< second moment about the level axis, length⁴
    double dIzz = 0.0;       ///< second moment about the upright axis
    double dIyz = 0.0;       ///< product moment
};

/// What is worked out for a steel girder.
struct ST_SECT_SECTBASE_D {
    double dHeight = 0.0; ///< overall sizes
    double dWidth = 0.0;
    ZYR_SECT_STIFFNESS stiffness;
};

namespace zyr {

using SectionPolygons = CArray<ZYR_GSEC_POLYGON>;

enum class SectionFamily { Unknown, Regular, SteelReinforced, Combined, Composite, Prestressed, SteelGirder };

/// The family that a ZYR_GSEC_SHAPE_D::nSectKind belongs to.
constexpr SectionFamily SectionFamilyOf(int sectKind)
{
    switch (sectKind) {
    case 1:
    case 3:
        return SectionFamily::Regular;
    case 2:
        return SectionFamily::SteelReinforced;
    case 4:
        return SectionFamily::Combined;
    case 11:
        return SectionFamily::Prestressed;
    case 17:
    case 18:
    case 22:
        return SectionFamily::SteelGirder;
    default:
        return sectKind >= 9 && sectKind <= 16 ? SectionFamily::Composite : SectionFamily::Unknown;
    }
}

/// The extents of the vertices, with their lower-left corner as the reference; all zeros without a vertex.
ZYR_GSEC_BOX BoxOf(const CArray<ZYR_GSEC_VERTEX>& vertices);
ZYR_GSEC_BOX BoxOf(const SectionPolygons& polygons);

} // namespace zyr
