// The numbering of the regular section shapes.
#pragma once

#include "framework/cstring.h"

/// Shape indices. The enumerators are spelt as the shape codes are, save the two that start with a digit.
struct ZYR_SECT_SHAPE {
    enum Index {
        None = -1,
        L = 0,     ///< angle
        C = 1,     ///< channel
        H = 2,     ///< H section
        T = 3,     ///< tee
        B = 4,     ///< box
        P = 5,     ///< pipe
        SR = 6,    ///< solid round
        SB = 7,    ///< solid rectangle
        TwoL = 8,  ///< "2L", a pair of angles
        TwoC = 9,  ///< "2C", a pair of channels
        CC = 10,   ///< lipped channel
        URIB = 11, ///< U-rib
        OCT = 12,  ///< hollow octagon
        SOCT = 13, ///< solid octagon
        TRK = 14,  ///< hollow track
        STRK = 15, ///< solid track
        HTRK = 16, ///< half track
        CL = 17,   ///< numbered, but without an outline; so are CR and CB
        ROCT = 18, ///< rectangle with an octagonal hole
        BSTF = 19, ///< stiffened box
        PSTF = 20, ///< stiffened pipe
        GEN = 21,  ///< given by its own outlines
        CR = 22,
        UDT = 23, ///< upside-down tee
        CB = 24,
        UP = 26, ///< U profile
        Z = 27,
    };
};

class CZyrBase_SectTool {
public:
    /// The ZYR_SECT_SHAPE index of a shape code, compared exactly; None for an unknown code.
    static int Get_SectShapeIndex(const CString& code);

    /// The shape code of an index; empty for an unknown index.
    static CString Get_SectShapeString(int index);
};
