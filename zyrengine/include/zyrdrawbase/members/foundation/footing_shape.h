// The records of a spread footing in its ground, and of its analysis model. Values are in the canvas's units.

#pragma once

#include "framework/array.h"
#include "framework/cstring.h"

namespace zyr {

/// The design code, which decides how the bearing figure names unit weights and the load's angle.
enum class FdnCode : int { FirstLayerGamma1 = 5001, FirstLayerGamma2 = 5002, FirstLayerGamma2WithBeta = 5003 };

/// What the bearing figure shows besides the footing.
enum class FdnFigure : int {
    Bearing = 0,  ///< the layers with their strengths and unit weights, and the water table
    Pressure = 1, ///< the soil pressure
    Sliding = 2,  ///< the layers with their strengths, the water table and the shear key
    Layers = 3,   ///< the layers with their thicknesses alone
};

enum class FdnSupport : int {
    Plain = 0,
    BaseLayer = 1, ///< the elevations show the base layer even when it is no larger than the footing
    Piles = 2,
};

enum class FdnColumnShape : int { Rectangle = 0, Circle = 1, Track = 2 };

/// For which layers the bearing figure gives the saturated unit weight.
enum class FdnSaturation : int { None = 0, AllLayers = 1, BelowFooting = 2 };

} // namespace zyr

struct ZYRDRAW_FOUND_COLUMN_FDN {
    double dB = 0;     ///< along the footing's width; the diameter of a track's ends
    double dL = 0;     ///< along its length
    double dD = 0;     ///< diameter of a round column
    double dPosX = 0;  ///< from the footing's left end to the centre, in the bearing and settlement figures
    double dSpace = 0; ///< along the length, from the previous column's centre or from the footing's edge
};

struct ZYRDRAW_SOIL_LAYER_FDN {
    int nSoilKind = 0; ///< 0 to 8 choose the fill in the geologic column
    CString strName;
    double dDepth = 0;      ///< of the layer's bottom below the ground
    double dUnitWeight = 0; ///< shown in the detailed geologic column
    double dNValue = 0;     ///< of the standard penetration test
    double dPhi = 0;        ///< angle of internal friction, degrees
    double dCohesion = 0;
    double dGammaT = 0;   ///< unit weight shown in the bearing and settlement figures
    double dGammaSat = 0; ///< saturated unit weight
    double dElastic = 0;  ///< modulus of elasticity
};

struct ZYRDRAW_FOUND_SHAPE_FDN {
    zyr::FdnCode nCodeId = {};
    zyr::FdnFigure nFigureType = zyr::FdnFigure::Bearing;
    zyr::FdnSupport nFoundType = zyr::FdnSupport::Plain;
    CString strShapeCode; ///< has no effect on the drawings
    double dFootB = 0;    ///< width, length and thickness of the footing
    double dFootL = 0;
    double dFootT = 0;
    double dBaseB = 0; ///< the same of the base layer under it
    double dBaseL = 0;
    double dBaseT = 0;
    double dStubH = 0;      ///< height of the column stub in the bearing and settlement figures
    double dEccB = 0;       ///< load eccentricity; a negative one puts the larger pressure on the right
    double dEccL = 0;       ///< likewise, but a negative one puts it on the left
    bool bEccOnL = false;   ///< dEccL counts, not dEccB
    bool bShearKey = false; ///< there is a key under the footing
    double dKeyX = 0;       ///< from the footing's left end to the key
    double dKeyB = 0;       ///< width of the key
    double dKeyD = 0;       ///< its depth below the footing
    double dLoadAngle = 0;  ///< from the vertical, degrees; 0 draws no load line
    zyr::FdnColumnShape nColShape = zyr::FdnColumnShape::Rectangle;
    CArray<ZYRDRAW_FOUND_COLUMN_FDN> arrColumn;
    double dPileD = 0; ///< diameter and length of the piles
    double dPileLen = 0;
    CArray<double> arrPileRowSpace;    ///< across the width, each row from the previous one or from the edge
    CArray<CArray<double>> arrPileRow; ///< for each row, the same of its piles along the length
    bool bDimSecondRow = false;        ///< the pile plan dimensions the second row too
    double dDf = 0;                    ///< depth of the footing's underside
    bool bWater = false;               ///< there is ground water
    double dDw = 0;                    ///< depth of its table; negative above the ground
    zyr::FdnSaturation nGammaSatMode = zyr::FdnSaturation::None;
    CArray<ZYRDRAW_SOIL_LAYER_FDN> arrLayer; ///< from the ground down
    int nPressShape = 0;                     ///< 0, 1, 3, 5: over the whole length; 2, 4, 6: over dContactLen
    double dPressMax = 0;                    ///< soil pressures at the two ends
    double dPressMin = 0;
    double dContactLen = 0;
};

/// A footing as a beam on supports, along x from 0.
struct ZYRDRAW_ANALYSIS_MODEL {
    struct Node {
        double dX = 0;
    };
    struct Element {
        int nNo = 0;
        double dLen = 0;
    };

    double dLength = 0;
    CArray<int> arrNodeNo;   ///< entry i labels node i
    CArray<int> arrElemList; ///< as many elements are drawn as this has entries
    CArray<int> arrSupport;  ///< positions in arrNode, from 1; the first is pinned, the others stand on rollers
    CArray<Node> arrNode;
    CArray<Element> arrElem;
};
