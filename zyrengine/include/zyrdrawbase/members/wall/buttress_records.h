// A wall with four counterforts, its soil and the results of its three load cases. All lengths share one unit.

#pragma once

#include "zyrdrawbase/members/wall/soil_map_records.h"
#include "zyrdrawbase/records/result_model.h"

namespace zyr {

/// Any other value gives an empty picture.
enum class ButtressPicture : int {
    Elevation = 0,
    StaticMap = 1,
    SeismicMap = 2,
    CombinedMap = 3,
    StaticMoment = 4,
    StaticShear = 5,
    SeismicMoment = 6,
    SeismicShear = 7,
    TotalMoment = 8,
    TotalShear = 9,
};

} // namespace zyr

struct ZYRDRAW_BUTTRESS_OPTION {
    bool bMesh = false;        ///< draw a line through every row and column of nodes
    bool bDiagram = false;     ///< draw the force diagram
    bool bDesignValue = false; ///< write the design forces
    int nTextOption = 0;       ///< this and the rest: see ZYRDRAW_SOILMAP_TEXT
    CString strTitle;
    CString strWaterLevel;
    CString strUnit;
    CString strUnit2;
    CString strUnitWeight;
    CString strVs;
    CString strKH;
};

/// The check ratios at one level of a counterfort; above 1 they are red.
struct ZYRDRAW_RESULT_SECT_BUTTRESS {
    double dPosM = 0; ///< shown where the design moment is positive
    double dNegM = 0; ///< shown elsewhere
    double dShear = 0;
};

struct ZYRDRAW_SECT_BUTTRESS_STORY {
    CString strName; ///< labels the floor level at the story's bottom
    double dHeight = 0;
    double dCounterfort = 0; ///< thickness
    double dWall = 0;        ///< thickness
    ZYRDRAW_RESULT_SECT_BUTTRESS resTop;
    ZYRDRAW_RESULT_SECT_BUTTRESS resMid;
    ZYRDRAW_RESULT_SECT_BUTTRESS resBottom;
    bool bSlabTop = false; ///< the middle span has a slab there
    bool bSlabBottom = false;
};

/// The counterforts as beams, each running from the top down. The design lists have one entry per story.
struct ZYRDRAW_RESULT_MODEL_BUTTRESS {
    CArray<double> arrX; ///< of the vertical grid lines
    CArray<double> arrY; ///< depths of the horizontal grid lines, down to the foot
    CArray<ZYRDRAW_RESULT_MODEL_NODE> arrNode;
    CArray<ZYRDRAW_RESULT_MODEL_BEAM> arrBeam;
    CArray<ZYRDRAW_RESULT_MODEL_BEAM_FORCE> arrBeamForce;
    CArray<ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE> arrDesign1; ///< the inner left counterfort
    CArray<ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE> arrDesign2; ///< inner right
    CArray<ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE> arrDesign3; ///< outer left
    CArray<ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE> arrDesign4; ///< outer right
};

struct ZYRDRAW_BUTTRESS_STAT {
    CArray<ZYRDRAW_SOILMAP_STAT_FORC> arrForc;
    CArray<ZYRDRAW_SOILMAP_STAT_PRES> arrPres;
    ZYRDRAW_RESULT_MODEL_BUTTRESS model;
    CArray<ZYRDRAW_SECT_BUTTRESS_STORY> arrStory; ///< from the top down
};

struct ZYRDRAW_BUTTRESS_SEIS {
    CArray<ZYRDRAW_SOILMAP_SEIS_STAT> arrStat;
    CArray<ZYRDRAW_SOILMAP_SEIS_SEIS> arrSeis;
    ZYRDRAW_RESULT_MODEL_BUTTRESS model;
    CArray<ZYRDRAW_SECT_BUTTRESS_STORY> arrStory; ///< from the top down
};

/// The counterforts' axes lie at x = -dSpanL, 0, dSpanM and dSpanM + dSpanR.
struct ZYRDRAW_BUTTRESS {
    zyr::ButtressPicture nKind = zyr::ButtressPicture::Elevation;
    bool bNoTopSlab = false; ///< in the soil-pressure maps
    zyr::WallEdgeSupport nTopSupport = zyr::WallEdgeSupport::Free;
    zyr::WallEdgeSupport nBottomSupport = zyr::WallEdgeSupport::Free;
    double dSpanL = 0;
    double dSpanM = 0;
    double dSpanR = 0;
    double dSlabThick = 0;
    double dFootHeight = 0; ///< of the band below the last story; also sizes the water mark and the supports
    ZYRDRAW_BUTTRESS_OPTION option;
    double dEndLength = 0; ///< of the wall beyond the outer axes
    ZYRDRAW_SOILMAP_INP_SOIL soil;
    ZYRDRAW_SOILMAP_INP_SEIS seis;
    double dFootingDepth = 0;       ///< in the soil-pressure maps
    ZYRDRAW_BUTTRESS_STAT resStat;  ///< the soil-pressure maps show its stories
    ZYRDRAW_BUTTRESS_SEIS resSeis1; ///< the seismic increment
    ZYRDRAW_BUTTRESS_SEIS resSeis2; ///< static and seismic together; the elevation shows its stories and checks

    void Init() { *this = {}; }
};
