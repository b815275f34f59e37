// A basement wall with its bars, its soil and the results of its three load cases. All lengths share one unit.

#pragma once

#include "zyrdrawbase/members/wall/soil_map_records.h"
#include "zyrdrawbase/records/result_model.h"

namespace zyr {

/// Any other value draws the section. The number of a result is its direction in a plate mesh; a beam has only one.
enum class BasementPicture : int {
    Section = 0,
    StaticMap = 1,
    SeismicMap = 2,
    CombinedMap = 3,
    StaticMoment1 = 4,
    StaticMoment2 = 5,
    SeismicMoment1 = 6,
    SeismicMoment2 = 7,
    TotalMoment1 = 8,
    TotalMoment2 = 9,
    StaticShear1 = 10,
    StaticShear2 = 11,
    SeismicShear1 = 12,
    SeismicShear2 = 13,
    TotalShear1 = 14,
    TotalShear2 = 15,
};

/// A vertical beam or a plate mesh. Any other value has no section, and the results of a mesh.
enum class BasementAnalysis : int { OneWay = 0, TwoWay = 1 };

/// Outer bars lie on the soil side. A one-way section has no OuterLeft, InnerCentre and OuterRight bars.
enum class BasementBar : int {
    None = 0,
    OuterVertical = 1,
    OuterTop = 2,
    InnerVertical = 3,
    InnerMiddle = 4,
    OuterBottom = 5,
    OuterHorizontal = 6,
    OuterLeft = 7,
    InnerHorizontal = 8,
    InnerCentre = 9,
    OuterRight = 10,
};

/// The check at one place of a story. A ratio passes up to 1.
struct BasementCheck {
    double momentRatio = 0;
    double shearRatio = 0;
    double zoneLength = 0; ///< of the shear reinforcement at an edge; replaces the story's own
};

} // namespace zyr

/// A group of bars.
struct ZYR_BASEWALL_REBAR {
    zyr::BasementBar nType = zyr::BasementBar::None;
    double dRadius = 0; ///< of a bar that the one-way section cuts
    CString strText;
    CString strText2; ///< label of the second bar
    bool bHide = false;
    bool bSecond = false; ///< a second bar lies beside the first; not for bars of full height or width

    void Init() { *this = {}; }
};

struct ZYRDRAW_BASEWALL_STORY {
    CString strName;    ///< written at the story's foot
    double dHeight = 0; ///< floor to floor
    double dWallThick = 0;
    double dZoneBottom = 0; ///< length of the shear zone and of the additional bars
    double dZoneTop = 0;
    double dZoneLeft = 0; ///< left and right count for a two-way wall only
    double dZoneRight = 0;
    bool bSlabTop = true; ///< a slab frames into the wall there
    bool bSlabBottom = true;
    bool bShearTop = false; ///< that edge has a zone of shear reinforcement
    bool bShearBottom = false;
    bool bShearLeft = false;
    bool bShearRight = false;
    CArray<ZYR_BASEWALL_REBAR> arrRebar; ///< only the first ten count

    void Init() { *this = {}; }
};

struct ZYRDRAW_BASEWALL_OPTN {
    bool bMeshLine = false;  ///< outline the cells of a mesh
    bool bMeshColor = false; ///< fill them with their colour band
    bool bMeshValue = false; ///< write their values
    bool bNoRebar = false;   ///< sections without bars and shear zones
    int nTextOption = 0;     ///< this and the next seven: see ZYRDRAW_SOILMAP_TEXT
    CString strTitle;
    CString strWaterLevel;
    CString strUnit;
    CString strUnit2;
    CString strUnitWeight;
    CString strVs;
    CString strKH;
    CString strTopStory; ///< name of the level on top of the wall; "1F" when empty

    void Init() { *this = {}; }
};

/// The checks of one story.
struct ZYRDRAW_BASEWALL_RESULT_DESIGN {
    zyr::BasementCheck top;
    zyr::BasementCheck bottom;
    zyr::BasementCheck left;
    zyr::BasementCheck right;
    zyr::BasementCheck centre1; ///< in the first direction
    zyr::BasementCheck centre2;

    void Init() { *this = {}; }
};

/// The analysis model of one load case: beams for a one-way wall, plates for a two-way wall.
struct ZYRDRAW_RESULT_MODEL_BASEWALL {
    CArray<double> arrPosX;  ///< of the vertical mesh lines, from 0 to the panel's length
    CArray<double> arrDepth; ///< of the horizontal mesh lines, down to the foot; of a beam, at least its two ends
    CArray<ZYRDRAW_RESULT_MODEL_NODE> arrNode;
    CArray<ZYRDRAW_RESULT_MODEL_BEAM> arrBeam;
    CArray<ZYRDRAW_RESULT_MODEL_PLATE> arrPlate;
    CArray<ZYRDRAW_RESULT_MODEL_BEAM_FORCE> arrBeamForce;
    CArray<ZYRDRAW_RESULT_MODEL_PLATE_FORCE> arrPlateForce; ///< the values at a plate's first node are drawn
    CArray<ZYRDRAW_RESULT_MODEL_PLATE_ZYR_FORCE> arrZyrForce;

    void Init() { *this = {}; }
};

struct ZYRDRAW_BASEWALL_RES_STAT {
    CArray<ZYRDRAW_SOILMAP_STAT_PRES> arrPres;
    CArray<ZYRDRAW_SOILMAP_STAT_FORC> arrForc;
    ZYRDRAW_RESULT_MODEL_BASEWALL model;
    CArray<ZYRDRAW_BASEWALL_RESULT_DESIGN> arrDesign; ///< one per story, from the top down

    void Init() { *this = {}; }
};

struct ZYRDRAW_BASEWALL_RES_SEIS {
    CArray<ZYRDRAW_SOILMAP_SEIS_STAT> arrStat;
    CArray<ZYRDRAW_SOILMAP_SEIS_SEIS> arrSeis;
    ZYRDRAW_RESULT_MODEL_BASEWALL model;
    CArray<ZYRDRAW_BASEWALL_RESULT_DESIGN> arrDesign; ///< one per story, from the top down

    void Init() { *this = {}; }
};

struct ZYRDRAW_BASEWALL {
    zyr::BasementPicture nDrawKind = zyr::BasementPicture::Section;
    zyr::BasementAnalysis nAnalysis = zyr::BasementAnalysis::OneWay;
    int nHideLevel = 0;                      ///< not 0: a section without the ground and water levels
    double dPanelWidth = 0;                  ///< of a two-way wall, clear between its supports
    double dSlabThick = 0;                   ///< also sizes the symbols of a section
    CArray<ZYRDRAW_BASEWALL_STORY> arrStory; ///< from the top down
    zyr::WallEdgeSupport nEdgeTop = zyr::WallEdgeSupport::Free; ///< a free top has no slab
    zyr::WallEdgeSupport nEdgeBottom = zyr::WallEdgeSupport::Free;
    zyr::WallEdgeSupport nEdgeLeft = zyr::WallEdgeSupport::Free;
    zyr::WallEdgeSupport nEdgeRight = zyr::WallEdgeSupport::Free;
    ZYRDRAW_BASEWALL_OPTN optn;
    double dSupportWidth = 0; ///< of the supports beside a two-way panel; sizes the slabs when dSlabThick is 0
    double dTextGap = 0;      ///< from the wall to its check ratios, and from a mesh to its dimensions
    double dBandWidth = 0;    ///< of the bands along a mesh's supported edges
    double dResultScale = 0;  ///< 50 times the distance between the two ratios of a one-way check
    ZYRDRAW_SOILMAP_INP_SOIL soil;
    ZYRDRAW_SOILMAP_INP_SEIS seis;
    double dFootingDepth = 0; ///< in the soil-pressure maps
    ZYRDRAW_BASEWALL_RES_STAT stat;
    ZYRDRAW_BASEWALL_RES_SEIS seisInc;   ///< the seismic increment
    ZYRDRAW_BASEWALL_RES_SEIS seisTotal; ///< static and seismic together; the section shows its checks

    void Init() { *this = {}; }
};
