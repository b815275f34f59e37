// Footing sections with a simpler reinforcement.

#pragma once

#include "zyrdrawbase/members/foundation/zyrdrawbase_fdndraw.h"

/// Is called like its base. It draws neither ties nor a transverse bar, keeps counted bars a tenth of the width from
/// the side faces, and spreads the bars of a unit-width strip over that strip.
class CZyrDrawBase_FdnDrawHlx : public CZyrDrawBase_FdnDraw {
protected:
    void Draw_Rebar_Found(const ZYRDRAW_SECT_FOUND_FDN& found, bool bRebarDims, bool bByKind, int nMode) override;
    void Draw_Rebar_Found_Rect(const ZYRDRAW_SECT_FOUND_FDN& found, bool bRebarDims, bool bByKind, int nMode) override;
};
