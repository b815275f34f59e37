// The records of footing sections and of isolated foundations. Lengths are in the canvas's length unit.

#pragma once

#include "base/gsec.h"

#include <cstdint>

using ZYRDRAW_GSEC_VERTEX_FDN = ZYR_GSEC_VERTEX;

/// A closed outline; the first vertex is not repeated.
struct ZYRDRAW_GSEC_POLYGON_FDN {
    CArray<ZYRDRAW_GSEC_VERTEX_FDN> arrVertex;
};

/// A line between two vertices, counted from 0, of a section's first outline.
struct ZYRDRAW_GSEC_LINE_FDN {
    int nVertex1 = 0;
    int nVertex2 = 0;
};

/// One row of bars.
struct ZYRDRAW_MBAR_BEAM_FDN {
    double dSpace = 0; ///< read when the section gives its bars by spacing
    double dCount = 0; ///< read when it gives them by count
    double dDepth = 0; ///< of the bar centres from the near face; 0 or less ends the list of rows
};

/// The outline of a member's section.
struct ZYRDRAW_SECT_FDN {
    enum Kind { Concrete = 1, Steel = 2 };

    int nKind = Concrete;  ///< chooses the fill; for anything but a Kind, nSubKind does
    int nSubKind = 0;      ///< 1 to 7 the soil colours, 8 concrete, 9 an outline in the water colour
    CString strCode;       ///< "SB", "T", "SR", "STRK", "P", "GEN" or another code of "base/zyrbase_tool.h"
    double dSize[16] = {}; ///< height and width; the diameter of "SR"; diameter and wall of "P"
    double dCenLeft = 0;   ///< from the left edge to the centroid
    double dCenBottom = 0; ///< from the bottom edge to the centroid
    CArray<ZYRDRAW_GSEC_VERTEX_FDN> arrChkPoint; ///< points to be marked and numbered
    CArray<ZYRDRAW_MBAR_BEAM_FDN> arrBar1;       ///< the host's own; only carried along
    CArray<ZYRDRAW_MBAR_BEAM_FDN> arrBar2;

    // For "GEN" only
    double dGenSize1 = 0; ///< overall sizes
    double dGenSize2 = 0;
    CArray<ZYRDRAW_GSEC_POLYGON_FDN> arrOuter;
    CArray<ZYRDRAW_GSEC_POLYGON_FDN> arrInner; ///< openings
    CArray<ZYRDRAW_GSEC_LINE_FDN> arrLine;     ///< when there are any, they are drawn in place of the polygons

    void Init() { *this = {}; }
};

/// The cross-section of a footing with its reinforcement.
struct ZYRDRAW_SECT_FOUND_FDN {
    enum BarMode { ByCount = 0, BySpacing = 1 };

    CString strCode;        ///< shape code
    bool bUnitWidth = true; ///< a strip of unit width cut from a long footing
    double dSize[8] = {};   ///< [0] depth, [1] width, [4] from the left face to where the bar zone starts
    double dCenLeft = 0;    ///< from the left edge to the centroid
    double dCenBottom = 0;  ///< from the bottom edge to the centroid
    int nBarMode = ByCount; ///< any other value gives the bars by spacing
    CArray<ZYRDRAW_MBAR_BEAM_FDN> arrBarTop;
    CArray<ZYRDRAW_MBAR_BEAM_FDN> arrBarBottom;
    double dSideCover = 0; ///< from the side faces to the outermost bars; 0 means a tenth of the width
    double dTieLegs = 0;   ///< number of legs; 0 for no ties
    double dTieTop = 0;    ///< depth of the tie's top run when there are no top bars
    double dTieBottom = 0; ///< height of its bottom run when there are no bottom bars
    double dTrans1 = 0;    ///< a transverse bar is drawn when this and dTrans4 are positive
    double dTrans2 = 0;    ///< the host's own
    double dTrans3 = 0;    ///< height of the bar line above the transverse bar when there are no bottom bars
    double dTrans4 = 0;

    void Init() { *this = {}; }
};

namespace zyr {

/// Values of the `nMode` of footing sections. Any other draws no bars.
enum FdnBarLayers : int { FdnBothLayers = 0, FdnTopLayer = 1, FdnBottomLayer = 2 };

enum class FoundationKind : int { OnSoil = 0, OnPiles = 1, Strip = 2 };

/// The critical perimeter of punching shear.
enum class PerimeterRule : int {
    HalfDepth = 0, ///< sharp corners, half the effective depth from the column's faces
    Rounded = 1,   ///< round corners, `perimeterOffset` from the faces
};

/// The fields mean the same as in ZYRDRAW_SECT_FOUND_FDN.
struct FoundationRebar {
    CArray<ZYRDRAW_MBAR_BEAM_FDN> arrBarTop;
    CArray<ZYRDRAW_MBAR_BEAM_FDN> arrBarBottom;
    double dTieLegs = 0;
    double dTieTop = 0;
    double dTieBottom = 0;
    double dTrans1 = 0;
    double dTrans2 = 0;
    double dTrans3 = 0;
    double dTrans4 = 0;
};

} // namespace zyr

/// A footing on soil, a pile cap or a strip footing. Positions are measured from the footing's centre.
struct ZYRDRAW_SECT_FOUNDATION {
    double width = 0;      ///< along x
    double length = 0;     ///< along y
    double colWidth = 0;   ///< along x; the diameter of a round column; the thickness of a wall
    double colDepth = 0;   ///< along y; the length of a wall
    double colOffsetX = 0; ///< of the column's centre
    double colOffsetY = 0;
    double thickness = 0;
    double soilDepth = 0; ///< from the ground down to the top of the footing
    double cover = 0;     ///< from the underside to the lower bars
    double depthX = 0;    ///< effective depths; thickness less cover serves unless both are positive
    double depthY = 0;
    double perimeterOffset = 0; ///< of a rounded perimeter from the column's faces
    double barSpacing1 = 0;     ///< of the lower row of cut bars; 0 for none
    double barSpacing2 = 0;     ///< of the upper row
    double barLine1 = 0;        ///< the lower bar in the plane of the section is drawn when this is positive
    double barLine2 = 0;        ///< likewise the upper one
    zyr::FoundationKind kind = zyr::FoundationKind::OnSoil;
    CString shape;                  ///< of the column: "SB" rectangular, "SR" round
    zyr::FoundationRebar soilRebar; ///< the reinforcement of the cross-section, one for each kind
    zyr::FoundationRebar pileRebar;
    zyr::FoundationRebar stripRebar;
    double pileDiameter = 0;
    std::int64_t pileCount = 0; ///< with three piles, the two rows are centred on the cap
    CArray<double> pileX;
    CArray<double> pileY;
    CArray<int> pileRowCodes; ///< one for each row, in ascending y; rows with equal codes look alike in section
    zyr::PerimeterRule perimeterRule = zyr::PerimeterRule::HalfDepth;
};
