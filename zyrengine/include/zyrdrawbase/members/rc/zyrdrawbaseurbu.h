// Level section through a buttress and its wall.

#pragma once

#include "zyrdrawbase/members/rc/zyrdrawbasercbeam.h"
#include "zyrdrawbase/records/section.h"

/// A buttress, seen as a beam whose slab is the wall. All lengths share one unit.
struct ZYRDRAW_SECT_BUTTSECT {
    double height = 0; ///< from the free edge to the soil face of the wall
    double width = 0;
    double wallThickness = 0;
    double cover = 0;                     ///< from every face to the outside of the stirrup
    CArray<ZYRDRAW_MBAR_BEAM> topBars;    ///< layers from the soil face inward
    CArray<ZYRDRAW_MBAR_BEAM> bottomBars; ///< layers from the free edge inward
    ZYRDRAW_SBAR_BEAM skinBars;
    double stirrupLegs = 0;
    double stirrupDiameter = 0; ///< 0 for 0.4 main bar diameters
};

/// Draws a buttress with its bars and dimensions; the wall stands on its right, with the soil behind it.
class CZyrDrawBaseURBU : public CZyrDrawBaseRcBeam {
public:
    CZyrDrawBaseURBU() : CZyrDrawBaseRcBeam(false) {}

    /// Always true; the base class says when it throws.
    bool DRAW_KURBU(CDC* dc, const ZYRDRAW_SECT_BUTTSECT& buttress);
};
