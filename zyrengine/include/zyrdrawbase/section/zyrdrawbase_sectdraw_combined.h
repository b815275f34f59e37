// Built-up steel sections of rolled shapes and plates.

#pragma once

#include "zyrdrawbase/section/zyrdrawbase_sectdraw_base.h"

/// Draws a general section of kind 4 with the sizes of its members. It is filled with the concrete's colour. Where
/// there are two shapes, the symbols of the first carry a prime.
class CZyrDrawBase_SectDraw_Combined : public CZyrDrawBase_SectDraw_Base {
public:
    bool Draw_Combined(CDC* dc, const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape);

protected:
    /// The sizes of a rolled shape.
    struct Member {
        double depth = 0;
        double width = 0;
        double web = 0;
        double flange = 0;

        /// The clear height of the web, in an H section and in a tee.
        double BetweenFlanges() const { return depth - 2 * flange; }
        double Stem() const { return depth - flange; }
    };

    /// What the dimension sets measure. A second member that is a plate has its sizes in `depth` and `width`.
    struct Assembly {
        ZYR_GSEC_BOX box;
        Member first;
        Member second;
        double gap = 0;

        static Assembly Of(const ZYR_GSEC_SHAPE_D& shape, const ZYR_GSEC_BOX& box);
    };

    void Set_EntityFormat() override;
    bool Make_CombinedSection(const ZYRDRAW_SECT_OPTION& option, const ZYR_GSEC_SHAPE_D& shape);

    void Make_Dimention_1CW1(const Assembly& section);
    void Make_Dimention_1CW2(const Assembly& section);
    void Make_Dimention_2CW1(const Assembly& section);
    void Make_Dimention_2CW2(const Assembly& section);
    void Make_Dimention_2H(const Assembly& section);
    void Make_Dimention_HT(const Assembly& section);
    void Make_Dimention_HC1(const Assembly& section);
    void Make_Dimention_HC2(const Assembly& section);
    void Make_Dimention_2T1(const Assembly& section);
    void Make_Dimention_2T2(const Assembly& section);
    void Make_Dimention_WOH(const Assembly& section);
    void Make_Dimention_H2T(const Assembly& section);
    void Make_Dimention_4L(const Assembly& section);
    void Make_Dimention_HP(const Assembly& section);

private:
    struct Code;

    /// Where the thicknesses of an upright member are dimensioned, as heights above its lowest point.
    struct Stations {
        double flangeUnderside = 0;
        double web = 0;
    };

    static const Code* CodeOf(const ZYR_GSEC_SHAPE_D& shape);

    /// `bottom` is the y of a member's lowest point, and `webRise` the height of its web's underside above that.
    void DimensionLyingMember(const ZYR_GSEC_BOX& box, const Member& member, double bottom, double webRise);
    void DimensionFirstMember(const Assembly& section, double bottom, const Stations& at, DimensionKey widthKey,
                              const wchar_t* webSymbol = L"tw'");
    /// `share` is the part of the plate's height below the dimension of its thickness.
    void DimensionPlate(const Assembly& section, double bottom, double share);
    void DimensionOnLyingH(const Assembly& section, double webStation);
    void DimensionStack(const Assembly& section, const Stations& upper, const Stations& lower);
};
