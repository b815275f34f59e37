// Steel-reinforced concrete sections: steel in an encasement, and filled tubes.

#pragma once

#include "zyrdrawbase/section/zyrdrawbase_sectdraw_base.h"

/// Draws a general section of kind 2: the encasement, the steel and a tube's core, with the sizes of the first two.
class CZyrDrawBase_SectDraw_SRC : public CZyrDrawBase_SectDraw_Base {
public:
    bool Draw_SRC(CDC* dc, const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape);

protected:
    using Shape = ZYR_GSEC_SHAPE_D;
    using Box = ZYR_GSEC_BOX;

    void Set_EntityFormat() override;
    bool Make_SRCSection(const ZYRDRAW_SECT_OPTION& option, const Shape& shape);

    void Make_Dimention_OutConc_Rect(const Shape& shape, const Box& concrete);
    void Make_Dimention_OutConc_Circ(const Shape& shape, const Box& concrete);

    // The steel's dimensions stand outside the box of the whole section.
    void Make_Dimention_Steel_Box(const Shape& shape, const Box& steel, const Box& section);
    void Make_Dimention_Steel_Pipe(const Shape& shape, const Box& steel, const Box& section);
    void Make_Dimention_Steel_HBeam(const Shape& shape, const Box& steel, const Box& section);
    void Make_Dimention_Steel_HT(const Shape& shape, const Box& steel, const Box& section);
    void Make_Dimention_Steel_H2T(const Shape& shape, const Box& steel, const Box& section);
    void Make_Dimention_Steel_BStf(const Shape& shape, const Box& steel, const Box& section);
    void Make_Dimention_Steel_PStf(const Shape& shape, const Box& steel, const Box& section);

private:
    struct Code;

    static const Code* CodeOf(const Shape& shape);

    void DimensionTube(const Box& steel, const Box& section);
    /// An H section about `centre`, and the tee on its left.
    void DimensionBeamAndTee(const Shape& shape, const T_ZYR_POINT& centre, const Box& section);
};
