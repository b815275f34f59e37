// The section of a prestressed-concrete girder.

#pragma once

#include "zyrdrawbase/section/zyrdrawbase_sectdraw_base.h"

/// Draws a general section of kind 11 from its own polygons. Every layout has the two overall dimensions.
class CZyrDrawBase_SectDraw_PSC : public CZyrDrawBase_SectDraw_Base {
public:
    bool Draw_PSC(CDC* dc, const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape);

protected:
    /// The options' last two colours, with small filled arrow heads.
    enum OwnDrawKey { ExtraArrowLine = 101, ExtraArrowFill = 102 };

    void Set_EntityFormat() override;
    bool Make_PSCSection(const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape);
};
