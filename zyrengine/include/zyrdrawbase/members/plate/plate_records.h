// What the records of the base-plate, embedded-plate and anchor drawers share, and the results of a plate's analysis.

#pragma once

#include "framework/array.h"
#include "zyrdrawbase/records/result_model.h"
#include "zyrdrawbase/records/steel_parts.h"

namespace zyr {

/// What a plate drawer shows. Any other value gives an empty picture.
enum class PlateView : int {
    PlanAndSection = 0,
    Plan = 1,
    Section = 2, ///< the elevation of an embedded plate
    PlateMoment1 = 3,
    PlateMoment2 = 4,
    PlateShear1 = 5,
    PlateShear2 = 6,
    BeamMoment = 7, ///< along the rib and wing plates
    BeamShear = 8,
    Bearing = 9,
    Tension = 10,
};

/// Any other value draws a shaft without an end piece.
enum class AnchorKind : int { CastIn = 0, PostInstalled = 1 };

/// The end of a cast-in anchor. Both heads look alike; any other value draws none.
enum class AnchorEnd : int { BoltHead = 0, StudHead = 1, HookL = 2, HookJ = 3 };

/// One value for each side of a plate in plan.
template <class Value>
struct PlateSides {
    Value left{};
    Value right{};
    Value top{};
    Value bottom{};
};

} // namespace zyr

/// A rib plate in plan, relative to the plate's centre.
struct ZYRDRAW_BASEPLATE_RIB {
    ZYRDRAW_POINT columnEnd;
    ZYRDRAW_POINT outerEnd;
};

/// The plate element that is marked as governing.
struct ZYRDRAW_BASEPLATE_RESULT_MAX1 {
    std::int64_t plateIndex = -1; ///< from 0; negative for no mark
    CString label;                ///< blank for no mark; a leading "-" makes the mark blue instead of red
};

/// The forces of a beam element, eight values each: at its first node, twice at each quarter point, at its second node.
struct ZYRDRAW_BASEPLATE_RESULT_BEAM {
    CArray<double> shear;
    CArray<double> moment;
};

struct ZYRDRAW_BASEPLATE_RESULT_REACTION {
    double value = 0; ///< bearing is positive, tension negative
};

/// The analysis model of a plate, centred on the origin, and its results. An entry without its partner in the parallel
/// array is passed over.
struct ZYRDRAW_BASEPLATE_RESULT {
    ZYRDRAW_BASEPLATE_RESULT_MAX1 firstMax; ///< a mark finds node n at position n, from 1, in `nodes`
    ZYRDRAW_BASEPLATE_RESULT_MAX1 secondMax;
    CArray<ZYRDRAW_RESULT_MODEL_NODE> nodes;
    CArray<ZYRDRAW_RESULT_MODEL_PLATE> plates;
    CArray<ZYRDRAW_RESULT_MODEL_BEAM> beams;
    CArray<ZYRDRAW_RESULT_MODEL_PLATE_FORCE> plateForces; ///< parallel to `plates`
    CArray<ZYRDRAW_BASEPLATE_RESULT_BEAM> beamForces;     ///< parallel to `beams`
    CArray<ZYRDRAW_BASEPLATE_RESULT_REACTION> reactions;  ///< parallel to `nodes`
};
