// The section of a steel girder.

#pragma once

#include "zyrdrawbase/section/zyrdrawbase_sectdraw_base.h"

/// Draws a general section of kind 17, 18 or 22: the box girder "STLB" or the plate girder "STLI". Only the overall
/// layout has dimensions.
class CZyrDrawBase_SectDraw_StlGirder : public CZyrDrawBase_SectDraw_Base {
public:
    bool Draw_StlGirder(CDC* dc, const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape);

protected:
    void Set_EntityFormat() override;
    bool Make_StlGirderSection(const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape);

    // The girders' own dimension sets are empty.
    static void Make_Dimention_CompoB() {}
    static void Make_Dimention_CompoI() {}
};
