// An analysis model and its member forces, as the host hands them to the result drawings.
// The wall and stair drawers take an element's node number as a position, from 1, in the model's node array, and the
// combined-footing drawer as an index into it; the plate and anchor drawers look it up among the nodes' own numbers.
#pragma once

#include <cstdint>

/// A model in elevation lies in the x-y plane with y up; a stair lies in the x-z plane.
struct ZYRDRAW_RESULT_MODEL_NODE {
    enum Kind { Free = 0, Pinned = 1, Fixed = 2, FixedSecondFormat = 3, Anchor = 5 };

    int nNo = 0; ///< node number
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    bool bSupport = false; ///< the node is supported
    int nKind = Free;      ///< a Kind: the type of a wall's support, or the mark of a plate's anchor
};

struct ZYRDRAW_RESULT_MODEL_BEAM {
    enum Kind { Column1 = 1, Column2 = 2, RibPlate = 3, WingPlate = 4 };

    std::int64_t nNodeI = 0; ///< first node
    std::int64_t nNodeJ = 0; ///< second node
    std::int64_t nKind = 0;  ///< the Kind of member it belongs to; read by the plate drawers only
};

/// The end forces of the beam element with the same position in its array.
struct ZYRDRAW_RESULT_MODEL_BEAM_FORCE {
    double dShearI = 0.0;
    double dMomentI = 0.0;
    double dShearJ = 0.0;
    double dMomentJ = 0.0;
};

/// The design forces at one level of a story, and the beam elements (indices from 0) at which they are written.
struct ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE_UNIT {
    double dMu = 0.0; ///< design moment
    double dVu = 0.0; ///< design shear
    std::int64_t nBeamMu = 0;
    std::int64_t nBeamVu = 0;
};

/// The design forces of one story of a counterfort.
struct ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE {
    ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE_UNIT top;
    ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE_UNIT middle;
    ZYRDRAW_RESULT_MODEL_BEAM_ZYR_FORCE_UNIT bottom;
};

struct ZYRDRAW_RESULT_MODEL_PLATE {
    int nNode[4] = {};      ///< node numbers around the element
    bool bTriangle = false; ///< the element has the first three nodes only
};

/// The forces of the plate element with the same position in its array, each at its four nodes.
struct ZYRDRAW_RESULT_MODEL_PLATE_FORCE {
    double dShear1[4] = {};  ///< in the first direction
    double dShear2[4] = {};  ///< in the second direction
    double dMoment1[4] = {}; ///< in the first direction
    double dMoment2[4] = {}; ///< in the second direction
};

/// The members that govern the design of a wall panel, as positions in the array of beam elements; below 1 for none.
struct ZYRDRAW_RESULT_MODEL_PLATE_ZYR_FORCE {
    std::int64_t nShearBeam[4] = {};  ///< at the critical shear sections
    std::int64_t nMomentBeam[2] = {}; ///< with the largest moment in the span
};

/// One anchor of a group and its result.
struct ZYRDRAW_RESULT_MODEL_ANCHOR {
    double x = 0.0; ///< from the group's lower-left anchor
    double y = 0.0;
    double dTension = 0.0;
};
