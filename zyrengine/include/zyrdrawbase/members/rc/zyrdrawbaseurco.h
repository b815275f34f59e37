// Cross-section of a plain reinforced-concrete column.

#pragma once

#include "zyrdrawbase/members/rc/zyrdrawbaseufco.h"

/// Draws a rectangular, round or hollow column's section with its bars, ties, hoop and dimensions.
class CZyrDrawBaseURCO : public CZyrDrawBaseUFCO {
public:
    /// False, with nothing painted, for fewer than four main bars. Leaves the strengthening layer switched off.
    bool DRAW_KURCO(CDC* dc, const ZYRDRAW_UFCO_RCS& section);
};
