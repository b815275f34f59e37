// Cross-section of a beam that is strengthened with FRP strips.

#pragma once

#include "zyrdrawbase/members/rc/zyrdrawbasercbeam.h"

/// Draws a beam's section with its bars, and the strips in use with their position numbers and sizes.
class CZyrDrawBaseUFBE : public CZyrDrawBaseRcBeam {
public:
    /// Always true; the base class says when it throws.
    bool DRAW_KUFBE(CDC* dc, const ZYRDRAW_KUFBE& beam);
};
