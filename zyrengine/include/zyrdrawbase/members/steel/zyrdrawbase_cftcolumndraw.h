// Cross-section of a concrete-filled steel tube.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"
#include "zyrdrawbase/records/section.h"

/// Draws a box ("B") or a pipe ("P") with its core, centred on the origin. Any other shape gets its axes alone.
class CZyrDrawBase_CFTColumnDraw : public CZyrDrawBase_Common {
public:
    /// Without `fit`, the axes' overhang is sized as if a real unit were a device unit. The last argument is not read.
    void Draw_Section_CFTColumn(CDC* dc, const ZYRDRAW_SECT& sect, bool dimensions, bool fit, bool axes, bool = false);
    void Set_EntityFormat() override;

protected:
    /// Adds the tube and its core; false for a shape that is neither a box nor a pipe.
    bool Draw_Section_Stl(const T_ZYR_POINT& centre, const ZYRDRAW_SECT& sect, bool dimensions, bool fit);
    /// Adds nothing, since the core comes with the tube.
    static bool Draw_Section_Con(const T_ZYR_POINT&, const ZYRDRAW_SECT&, bool, bool) { return true; }

private:
    bool Draw_Section_Stl_B(const T_ZYR_POINT& centre, const ZYRDRAW_SECT& sect, bool dimensions, bool fit);
    bool Draw_Section_Stl_P(const T_ZYR_POINT& centre, const ZYRDRAW_SECT& sect, bool dimensions, bool fit);
    void FitTube(const ZYRDRAW_SECT& sect, bool dimensions, double roomLeftAndBelow, double roomRight);
};
