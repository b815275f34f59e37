// The section records that several families of drawers share: shapes, RC beams and columns, and their bars.
// Lengths are in the length unit that the drawer's canvas names; x runs to the right and y upward.
#pragma once

#include "base/gsec.h"

using ZYRDRAW_GSEC_VERTEX = ZYR_GSEC_VERTEX;
using ZYRDRAW_GSEC_POLYGON = ZYR_GSEC_POLYGON;
using ZYRDRAW_GSEC_LINE = ZYR_GSEC_LINE;

/// One section shape. docs/section-shapes.md lists the shape codes with their sizes.
struct ZYRDRAW_SECT {
    enum Material { Concrete = 1, Steel = 2 };

    int nType = Concrete;    ///< a Material
    CString strShape;        ///< a regular shape code, or "GEN" or "PSC" for a section given by its outlines
    double dDim[16] = {};    ///< sizes of a regular shape
    double dCentroidX = 0.0; ///< from the left edge; the centroid becomes the drawing's origin
    double dCentroidY = 0.0; ///< from the bottom edge
    int nOption1 = 0;        ///< "BSTF": stiffeners per flange; "PSTF": ribs
    int nOption2 = 0;        ///< "BSTF": stiffeners per web
    int nOption3 = 0;        ///< taken over from a general section and only carried along
    int nOption4 = 0;        ///< the same
    int nOption5 = 0;        ///< not 0: open steel shapes get figures with three decimals and a closer height dimension
    CArray<ZYRDRAW_GSEC_VERTEX> arChkPoint;   ///< stress check points
    double dGenHeight = 0.0;                  ///< y extent of the outer outlines
    double dGenWidth = 0.0;                   ///< x extent of the outer outlines
    CArray<ZYRDRAW_GSEC_POLYGON> arOuterPoly; ///< outer outlines of a general section
    CArray<ZYRDRAW_GSEC_POLYGON> arInnerPoly; ///< its openings
    CArray<ZYRDRAW_GSEC_LINE> arLine;         ///< its section lines; if there are any, they are drawn instead
    int nCount = 1;                           ///< "CC": channels in a row, 1 to 4
    int nArrange = 0;                         ///< "CC": the first two channels stand 1 back to back, 2 as a box
    CString strMemo;                          ///< free text, such as the name of a channel connector

    void Init() { *this = {}; }
};

/// One layer of main bars of a beam, wall, plate, footing or corbel.
struct ZYRDRAW_MBAR_BEAM {
    double dSpacing = 0.0; ///< read when the section gives its bars by spacing
    double dCount = 0.0;   ///< read when it gives them by number; a fraction is allowed
    double dDepth = 0.0;   ///< from the face to the bar centres; 0 or less ends the list in section drawings
    double dAux = 0.0;     ///< bar diameter; read by the RC member drawings only
};

/// The skin bars on the side faces of a beam.
struct ZYRDRAW_SBAR_BEAM {
    /// Section drawings put the bars of any other zone between the main layers, with no bars at the ends. RC member
    /// drawings take 0 for the whole height, and the lower half for everything but 0 and UpperHalf.
    enum Zone { WholeHeight = 1, LowerHalf = 2, UpperHalf = 3 };

    int nZone = 0;             ///< a Zone
    double dAux = 0.0;         ///< bar diameter, 0 for 0.75 main bar diameters; read by the RC member drawings only
    double dCountLeft = 0.0;   ///< bars on the left face; RC member drawings use it for both faces
    double dCountRight = 0.0;  ///< bars on the right face
    double dTopDepth = 0.0;    ///< from the top face to the top of the row, when there is no top main layer
    double dBottomDepth = 0.0; ///< from the bottom face to the bottom of the row, when there is no bottom main layer
};

/// One RC beam section.
struct ZYRDRAW_SECT_BEAM {
    CString strShape;                   ///< "SB" rectangle, "T" T-beam, "GEN" general section
    double dDim[8] = {};                ///< height, width (of the flange for "T"), web width, flange or slab thickness
    double dCentroidX = 0.0;            ///< from the left edge
    double dCentroidY = 0.0;            ///< from the bottom face
    int nBySpace = 0;                   ///< 0: the layers give numbers of bars; otherwise spacings
    CArray<ZYRDRAW_MBAR_BEAM> arTopBar; ///< layers from the top face inward
    CArray<ZYRDRAW_MBAR_BEAM> arBotBar; ///< layers from the bottom face inward
    double dSideCover = 0.0;            ///< from the side faces to the outer bar centres; 0 for a tenth of the width
    /// The top and bottom cover. Section drawings dimension these depths (0 or less: the first layer's); RC member
    /// drawings put the outside of the stirrup there.
    double dTopDimDepth = 0.0;
    double dBotDimDepth = 0.0;
    double dSideColumns = 0.0;     ///< columns of side bars; a fraction adds a last column marked with crosses
    double dSideSpacing = 0.0;     ///< vertical spacing of the side bars
    double dSideTopDepth = 0.0;    ///< from the top face to the top of the columns, when there is no top layer
    double dSideBotDepth = 0.0;    ///< the same at the bottom
    ZYRDRAW_SBAR_BEAM sbSkin1;     ///< skin bars
    ZYRDRAW_SBAR_BEAM sbSkin2;     ///< a second set, drawn by the section drawings only
    double dStirrupLegs = 0.0;     ///< number of vertical legs; 0 or less for no stirrup
    double dStirrupDia = 0.0;      ///< 0 for 0.4 main bar diameters; read by the RC member drawings only
    double dStirrupTopDepth = 0.0; ///< from the top face to the stirrup, when there is no top layer
    double dStirrupBotDepth = 0.0; ///< the same at the bottom
    double dGenHeight = 0.0;       ///< y extent of a "GEN" outline
    double dGenWidth = 0.0;        ///< its x extent
    CArray<ZYRDRAW_GSEC_POLYGON> arOuterPoly; ///< outlines of a "GEN" section
    CArray<ZYRDRAW_GSEC_POLYGON> arInnerPoly; ///< its openings
    int nGenBarShift = 0;                     ///< not 0: the centroid distances are added to the bar centres
    CArray<ZYRDRAW_GSEC_VERTEX> arGenBar;     ///< bar centres of a "GEN" section

    void Init() { *this = {}; }
};

/// One ring of column bars. A run "with ends" has a bar at both of its end points, an interior run only between them.
///
///     shape       nBarCount1                   nBarCount2                  nBarCount3
///     B, SB       top and bottom, with ends    left and right, interior
///     P, SR       the whole ring
///     OCT, SOCT   top and bottom, with ends    each chamfer, interior      left and right, with ends
///     TRK, STRK   top and bottom, with ends    each half circle, interior
///     HTRK        top and bottom, with ends    the half circle, interior   left, interior
///
/// In the Tavik style the two counts of "SB" apply to the other pair of sides.
struct ZYRDRAW_MBAR_COLUMN {
    int nBarCount1 = 0;
    int nBarCount2 = 0;
    int nBarCount3 = 0;
    double dDepth = 0.0; ///< from the faces to the bar centres; 0 or less ends the list
};

/// One RC column section.
struct ZYRDRAW_SECT_COLUMN {
    CString strShape;        ///< "B", "SB", "P", "SR", "OCT", "SOCT", "TRK", "STRK", "HTRK" or "GEN"
    double dCentroidX = 0.0; ///< from the left edge
    double dCentroidY = 0.0; ///< from the bottom edge
    double dValue1 = 0.0;    ///< main bar diameter (0: dDim[6]); read by the steel-reinforced column drawing only
    double dValue2 = 0.0;    ///< tie bar diameter; the same
    CArray<ZYRDRAW_GSEC_VERTEX> arChkPoint;       ///< stress check points
    double dDim[8] = {};                          ///< sizes, as the first eight of ZYRDRAW_SECT
    CArray<ZYRDRAW_MBAR_COLUMN> arMainBar;        ///< rings of bars, from the faces inward
    double dGenHeight = 0.0;                      ///< y extent of a "GEN" outline
    double dGenWidth = 0.0;                       ///< its x extent
    CArray<ZYRDRAW_GSEC_POLYGON> arOuterPoly;     ///< outlines of a "GEN" section
    CArray<ZYRDRAW_GSEC_POLYGON> arInnerPoly;     ///< its openings
    int nGenBarShift = 0;                         ///< not 0: the centroid distances are taken off the bar centres
    CArray<ZYRDRAW_GSEC_VERTEX> arGenBar;         ///< bar centres of a "GEN" section
    CArray<ZYRDRAW_GSEC_POLYGON> arCorePoly;      ///< outlines of the core concrete; drawn if there are any
    CArray<ZYRDRAW_GSEC_POLYGON> arCoreInnerPoly; ///< openings of the core concrete

    void Init() { *this = {}; }
};

/// A tie between two bars of a general column.
struct ZYRDRAW_SECT_GENCOLUMN_TIEBAR {
    int nTieNo = 0;   ///< the number on its label
    int nBarFrom = 0; ///< the tied bars, counted from 1
    int nBarTo = 0;
};

/// The outline, bars and ties of a column of any shape.
struct ZYRDRAW_SECT_GENCOLUMN {
    CArray<ZYRDRAW_SECT_GENCOLUMN_TIEBAR> arTieBar; ///< in drawing order
    CArray<ZYRDRAW_GSEC_VERTEX> arOutline;          ///< closed from the last vertex to the first
    CArray<ZYRDRAW_GSEC_VERTEX> arBar;              ///< bar centres
    double dHoopOffset = 0.0;                       ///< distance of the hoop inside the outline
    double dCentroidX = 0.0;                        ///< in the outline's coordinates
    double dCentroidY = 0.0;

    void Init() { *this = {}; }

    /// Moves outline, bars and centroid so that the outline's lower-left corner is the origin.
    void MoveToZero()
    {
        const ZYR_GSEC_BOX box = zyr::BoxOf(arOutline);
        for (auto* vertices : {&arOutline, &arBar}) {
            for (ZYRDRAW_GSEC_VERTEX& vertex : *vertices)
                vertex = {vertex.x - box.minX, vertex.y - box.minY};
        }
        dCentroidX -= box.minX;
        dCentroidY -= box.minY;
    }
};

/// A rectangular, tee or angle section whose bars lie in a zone of its width.
struct ZYRDRAW_SECT_CBSF {
    CString strShape; ///< "SB", "T" (bar zone set off from the right edge) or "L"
    /// Height, width; for "T" and "L" the width of the bar zone and the flange thickness; for "T" the distance from
    /// the right edge to the bar zone.
    double dDim[8] = {};
    double dCentroidX = 0.0;            ///< from the left edge
    double dCentroidY = 0.0;            ///< from the bottom edge
    int nBySpace = 0;                   ///< 0: the layers give numbers of bars; otherwise spacings
    CArray<ZYRDRAW_MBAR_BEAM> arTopBar; ///< layers from the top face inward
    CArray<ZYRDRAW_MBAR_BEAM> arBotBar; ///< layers from the bottom face inward
    double dSideCover = 0.0;            ///< from the zone's sides to the outer bar centres; 0 for a tenth of its width
    double dStirrupLegs = 0.0;          ///< 0 or less for no stirrup; a fraction counts as one more leg
    double dAux1 = 0.0;                 ///< the host's own; only carried along, like dAux2 and dAux3
    double dStirrupTopDepth = 0.0;      ///< from the top face to the stirrup, when there is no top layer
    double dStirrupBotDepth = 0.0;      ///< the same at the bottom
    double dAux2 = 0.0;
    double dAux3 = 0.0;
    double dLineHeight = 0.0; ///< height of the marker line above the bottom face
};

struct ZYRDRAW_CORBEL_STEP {
    double dWidth = 0.0; ///< along x
    double dRise = 0.0;  ///< at the step's far end; negative for a drop
};

struct ZYRDRAW_CORBEL_LOAD {
    double dDistance = 0.0; ///< from the column face
};

/// The side view of a corbel.
struct ZYRDRAW_SECT_CORBEL {
    double dB1 = 0.0;                   ///< length of the top, from the column face to the free end
    double dB2 = 0.0;                   ///< length of the level part of the bottom, from the column face
    double dH1 = 0.0;                   ///< depth at the column face
    double dH2 = 0.0;                   ///< depth at the free end, down from the level dH1
    bool bStep = false;                 ///< the top is stepped
    int nStep = 0;                      ///< number of steps
    int nLoad = 0;                      ///< number of loads to draw
    CArray<ZYRDRAW_CORBEL_STEP> arStep; ///< from the column face outward
    CArray<ZYRDRAW_MBAR_BEAM> arBar;    ///< each layer with a dCount is drawn dDepth below the level dH1
    CArray<ZYRDRAW_CORBEL_LOAD> arLoad;

    /// The height of the top at a distance from the column face. Throws CInvalidArgException if that takes more steps
    /// than arStep holds.
    double LevelAt(double distance) const
    {
        double level = dH1, run = 0.0;
        for (int i = 0; bStep && i < nStep; ++i) {
            run += arStep[i].dWidth;
            if (run > distance)
                break;
            level += arStep[i].dRise;
        }
        return level;
    }
};

/// A section through a footing.
struct ZYRDRAW_SECT_FOUND {
    CString strShape;                   ///< shape code
    bool bUnitWidth = false;            ///< draw a strip of unit width instead of the whole section
    double dH = 0.0;                    ///< thickness
    double dB = 0.0;                    ///< width
    double dSize[6] = {};               ///< the shape's further sizes, from its third on
    double dCentroidX = 0.0;            ///< from the left edge
    double dCentroidY = 0.0;            ///< from the bottom edge
    int nBySpace = 0;                   ///< 0: the layers give numbers of bars; otherwise spacings
    CArray<ZYRDRAW_MBAR_BEAM> arTopBar; ///< layers from the upper face inward
    CArray<ZYRDRAW_MBAR_BEAM> arBotBar; ///< layers from the lower face inward
};

/// One pile under a footing. Directions are those of the top view.
struct ZYRDRAW_FOUND_PILE {
    double dSize1 = 0.0;    ///< along x, of a pile that is not round
    double dSize2 = 0.0;    ///< along y
    double dDiameter = 0.0; ///< of a round pile
    double dPos = 0.0;      ///< from the footing's upper edge to the pile's centre
};

/// The plan of a footing with one row of piles along its length.
struct ZYRDRAW_FOUND_SHAPE {
    enum PileShape { RectangularPiles = 0, RoundPiles = 1, TrackPiles = 2 };

    double dWidth = 0.0;  ///< along x in the top view; the side view draws a circle of this diameter
    double dLength = 0.0; ///< along y in the top view
    int nPileShape = 0;   ///< a PileShape
    CArray<ZYRDRAW_FOUND_PILE> arPile;
    double dMarkOffset = 0.0; ///< radius of the spacing marks, which stand on the upper edge of the pile-position view
    CArray<int> arMarkRow;    ///< one element for each row of arMarkSpace that is drawn; the values are the host's own
    /// By row, the distance from each mark to the next, rightward. The first is measured from the view's right edge.
    CArray<CArray<double>> arMarkSpace;
};

/// A level section through a wall. For the Tavik end piece, the first layer of arBotBar is the end zone (its bars
/// counted over both faces) and the first layer of arTopBar gives the spacing beyond it.
struct ZYRDRAW_SECT_WALL {
    enum LayerType { TwoLayers = 0, OneLayer = 1 };

    CString strShape;        ///< shape code
    bool bUnitWidth = false; ///< draw a strip of unit width instead of the whole section
    double dH = 0.0;         ///< thickness
    double dB = 0.0;         ///< width; for the Tavik end piece the length drawn
    /// The shape's further sizes, from its third on. Tavik: the end cover, and the figure of the end dimension.
    double dSize[6] = {};
    double dAddH = 0.0;                 ///< added to the thickness that is drawn
    int nBySpace = 0;                   ///< 0: the layers give numbers of bars; otherwise spacings
    int nLayerType = 0;                 ///< Tavik: 0 bars near both faces, 1 one layer in the middle, else none
    CArray<ZYRDRAW_MBAR_BEAM> arTopBar; ///< layers from the upper face inward
    CArray<ZYRDRAW_MBAR_BEAM> arBotBar; ///< layers from the lower face inward
};

/// A plate, which is always drawn as a strip of unit width.
struct ZYRDRAW_SECT_PLATE {
    double dT = 0.0;                    ///< thickness
    int nBySpace = 0;                   ///< 0: the layers give numbers of bars; otherwise spacings
    CArray<ZYRDRAW_MBAR_BEAM> arTopBar; ///< layers from the upper face inward
    CArray<ZYRDRAW_MBAR_BEAM> arBotBar; ///< layers from the lower face inward
};

/// A curved wall.
struct ZYRDRAW_SECT_CURVEWALL {
    double dThick = 0.0;    ///< wall thickness
    double dCover = 0.0;    ///< from each face to the horizontal bars
    double dBarSpace = 0.0; ///< spacing of the vertical bars
    int nLayout = 0;        ///< 0 bars near both faces, 1 one layer in the middle; not read by the section drawer
};

/// A prestressed-concrete section with its bars and tendons.
struct ZYRDRAW_SECT_PSC {
    CString strShape;                         ///< the host's code; the section is drawn from its outlines in any case
    double dCentroidX = 0.0;                  ///< from the left edge; added to every bar and tendon
    double dCentroidY = 0.0;                  ///< from the bottom edge; the same
    double dGenHeight = 0.0;                  ///< y extent of the outlines
    double dGenWidth = 0.0;                   ///< their x extent
    CArray<ZYRDRAW_GSEC_POLYGON> arOuterPoly; ///< outer outlines
    CArray<ZYRDRAW_GSEC_POLYGON> arInnerPoly; ///< openings
    CArray<ZYRDRAW_GSEC_VERTEX> arBarPos;     ///< centres of the ordinary bars
    CArray<ZYRDRAW_GSEC_VERTEX> arTendon;     ///< centres of the tendons
};
