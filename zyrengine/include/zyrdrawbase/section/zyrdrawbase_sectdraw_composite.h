// The section of a composite girder: a steel or concrete girder under a deck slab.

#pragma once

#include "zyrdrawbase/section/zyrdrawbase_sectdraw_base.h"

/// Draws a composite girder by its code, whatever its kind. The steel girders "CP_B" and "CP_I" get the sizes of all
/// their plates, the concrete ones their width and height; the record's bCompoDim adds those of the slab.
class CZyrDrawBase_SectDraw_Composite : public CZyrDrawBase_SectDraw_Base {
public:
    bool Draw_Composite(CDC* dc, const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape);

protected:
    struct Boxes {
        ZYR_GSEC_BOX slab;
        ZYR_GSEC_BOX girder;
        ZYR_GSEC_BOX extent; ///< of both
    };

    void Set_EntityFormat() override;
    bool Make_CompositeSection(const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape);

    void Make_Dimention_CompoB(const ZYR_GSEC_SHAPE_D& shape, const Boxes& boxes);
    void Make_Dimention_CompoI(const ZYR_GSEC_SHAPE_D& shape, const Boxes& boxes);
    void Make_Dimention_CompoPC(const ZYR_GSEC_SHAPE_D& shape, const Boxes& boxes);
    void Make_Dimention_CompoG(const ZYR_GSEC_SHAPE_D& shape, const Boxes& boxes);

private:
    struct Code;

    static const Code* CodeOf(const ZYR_GSEC_SHAPE_D& shape);

    void DimensionSlab(const ZYR_GSEC_SHAPE_D& shape, const Boxes& boxes, DimensionKey widthKey);
    void DimensionPlateHeights(const Boxes& boxes, double topFlange, double webHeight, double bottomFlange);
    void DimensionRibs(const ZYR_GSEC_SHAPE_D& shape, const Boxes& boxes);
};
