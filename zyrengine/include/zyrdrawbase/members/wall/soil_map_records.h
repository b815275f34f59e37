// The soil behind an earth-retaining wall and the pressures that it exerts. Nothing is converted: all lengths share
// one unit, and so do all pressures. Levels count upwards from the ground line (G.L), depths downwards from it.

#pragma once

#include "framework/array.h"

namespace zyr {

enum SoilMapKind : int { StaticSoilMap = 0, SeismicSoilMap = 1, CombinedSoilMap = 2 };

/// The static map shows the soil layers and the water level only for `Layers`.
enum class SoilInput : int { Layers = 0, UserPressures = 1, HiddenLayers = 2 };

/// Which list of a seismic result counts: `arrStat` for the pseudo-static method, else `arrSeis`. Any other value
/// gives no seismic diagram.
enum class SeismicPressureMethod : int { PseudoStatic = 0, Displacement1 = 1, Displacement2 = 2, Displacement3 = 3 };

/// How an edge of a wall is held. Any other value draws no support.
enum class WallEdgeSupport : int { Free = 0, Pinned = 1, Fixed = 2, PartlyFixed = 3 };

} // namespace zyr

struct ZYRDRAW_SOILMAP_STORY {
    CString strName; ///< labels the floor level at the story's bottom
    double dHeight = 0;
    double dSlabThick = 0;  ///< of the slab at its top; 0 takes the thickest slab of all stories
    double dColumnSize = 0; ///< only sizes the picture
    double dWallThick = 0;
    bool bSlabTop = false;
    bool bSlabBottom = false; ///< kept for the host
};

struct ZYRDRAW_SOILMAP_INP_WALL {
    bool bNoTopSlab = false;                ///< overrides the first story's `bSlabTop`
    CArray<ZYRDRAW_SOILMAP_STORY> arrStory; ///< from the top down
};

/// A soil layer.
struct ZYRDRAW_SOILMAP_PROP {
    CString strName; ///< kept for the host
    double dThick = 0;
    double dPhi = 0; ///< friction angle
    double dN = 0;   ///< blow count of the penetration test
    double dKH = 0;  ///< horizontal seismic coefficient
    double dVs = 0;  ///< shear-wave velocity
};

/// A pressure that the user entered; kept for the host.
struct ZYRDRAW_SOILMAP_USER {
    double dDepth = 0;
    double dPress = 0;
};

struct ZYRDRAW_SOILMAP_INP_SOIL {
    zyr::SoilInput nSoilType = zyr::SoilInput::Layers;
    bool bActive = false; ///< the pressure coefficient is named Ka, else Ko
    bool bUseN = false;   ///< layers show their N value, else their friction angle
    double dSurcharge = 0;
    double dTopLevel = 0; ///< of the wall
    double dWaterLevel = 0;
    double dGroundDepth = 0;              ///< of G.L below the wall's top; places it in a basement wall's section
    CArray<ZYRDRAW_SOILMAP_PROP> arrProp; ///< from the ground surface down
    CArray<ZYRDRAW_SOILMAP_USER> arrUser;
};

struct ZYRDRAW_SOILMAP_INP_SEIS {
    bool bUserKH = false; ///< the user gave KH, so the displacement methods show it
    zyr::SeismicPressureMethod nSeisMethod = zyr::SeismicPressureMethod::PseudoStatic;
};

/// The static pressure at a floor level.
struct ZYRDRAW_SOILMAP_STAT_FORC {
    double dDepth = 0;
    double dPress = 0;
};

/// A linear segment of a pressure diagram.
struct ZYRDRAW_SOILMAP_STAT_PRES {
    double dThick = 0; ///< its length; kept for the host
    double dGamma = 0; ///< unit weight, shown for a layer whose middle lies in the segment
    double dPressTop = 0;
    double dPressBottom = 0;
    double dCoef = 0; ///< earth-pressure coefficient, shown like dGamma
    double dDepthTop = 0;
    double dDepthBottom = 0;
};

/// Both lists run from the top down.
struct ZYRDRAW_SOILMAP_RES_STAT {
    CArray<ZYRDRAW_SOILMAP_STAT_FORC> arrForc;
    CArray<ZYRDRAW_SOILMAP_STAT_PRES> arrPres;
};

/// A point of the pseudo-static method.
struct ZYRDRAW_SOILMAP_SEIS_STAT {
    double dDepth = 0;
    double dPress = 0;
};

/// A point of a displacement method. Its two pressures differ where the diagram has a step.
struct ZYRDRAW_SOILMAP_SEIS_SEIS {
    double dDepth = 0;
    double dDisp = 0; ///< displacement of the ground
    double dPressAbove = 0;
    double dPressBelow = 0;
};

/// Both lists run from the top down.
struct ZYRDRAW_SOILMAP_RES_SEIS {
    CArray<ZYRDRAW_SOILMAP_SEIS_STAT> arrStat;
    CArray<ZYRDRAW_SOILMAP_SEIS_SEIS> arrSeis;
};

struct ZYRDRAW_SOILMAP_TEXT {
    int nTextOption = 0;   ///< kept for the host
    CString strTitle;      ///< kept for the host
    CString strWaterLevel; ///< label of the water mark
    CString strUnit;       ///< unit of pressures
    CString strUnit2;      ///< kept for the host
    CString strUnitWeight; ///< unit of dGamma
    CString strVs;         ///< unit of dVs
    CString strKH;         ///< unit of dKH
};

struct ZYRDRAW_SOILMAP {
    ZYRDRAW_SOILMAP_INP_WALL wall;
    ZYRDRAW_SOILMAP_INP_SOIL soil;
    ZYRDRAW_SOILMAP_INP_SEIS seis;
    double dFootingDepth = 0; ///< thickness of the footing; 0 derives it from the stories
    ZYRDRAW_SOILMAP_RES_STAT stat;
    ZYRDRAW_SOILMAP_RES_SEIS seisInc;   ///< the seismic increment
    ZYRDRAW_SOILMAP_RES_SEIS seisTotal; ///< static and seismic together
    ZYRDRAW_SOILMAP_TEXT text;

    void Init() { *this = {}; }
};
