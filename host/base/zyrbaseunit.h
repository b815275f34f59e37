// Unit sets, and the factors and names of the quantities measured in them.
#pragma once

#include "framework/cstring.h"

namespace zyr {

enum LengthUnit : int { Millimetre = 0, Centimetre = 1, Metre = 2, Inch = 3, Foot = 4 };
enum ForceUnit : int { KilogramForce = 0, TonneForce = 1, Newton = 2, Kilonewton = 3, PoundForce = 4, Kip = 5 };

/// Each with its unit in the set of newtons and millimetres.
enum class Quantity : UINT {
    Length = 1,          ///< mm
    Force = 2,           ///< N
    Area = 9,            ///< mm²
    Volume = 10,         ///< mm³
    Stif = 11,           ///< mm⁴, a second moment of area
    Moment = 12,         ///< N·mm
    UnitMoment = 13,     ///< N·mm/mm
    UnitForce = 14,      ///< N/mm
    Stress = 17,         ///< N/mm²
    Density = 18,        ///< N/mm³
    Velocity = 22,       ///< mm/s
    L6 = 33,             ///< mm⁶
    DistStiff = 53,      ///< mm⁴/mm
    MembDistStiff = 55,  ///< mm⁴/mm
    L5 = 56,             ///< mm⁵
    MembLength = 101,    ///< mm
    DistLoad = 102,      ///< N/mm
    SoilCapacity = 104,  ///< N/mm²
    PileCapacity = 105,  ///< N
    WindVelocity = 109,  ///< mm/s
    MembArea = 110,      ///< mm²
    SoilStiffness = 112, ///< N/mm³
};

} // namespace zyr

/// A set of units. Factors and names follow from its length and force alone; the other codes are the host's.
struct T_ZYR_UNIT_INDEX {
    int system = 1;
    int subsystem = 1;
    int length = zyr::Millimetre; ///< A zyr::LengthUnit.
    int force = zyr::Newton;      ///< A zyr::ForceUnit.
    int heat = 0;
    int temperature = 0;
};

/// The units that a report asks for.
struct ZYRBASE_RPRT_UNIT {
    bool keepModelUnits = true; ///< When false, the four codes below replace their namesakes in the model's unit set.
    BYTE system = 0;
    int subsystem = 0;
    int length = 0;
    int force = 0;
};

/// How one quantity is printed.
struct ZYRBASE_OUTUNIT {
    double factor = 1.0; ///< From model units to printed units.
    CString text;        ///< The name of the printed unit.
};

/// An unknown unit code or quantity has an empty name and converts nothing.
class CZyrBaseUnit {
public:
    /// What a value in the source's units is multiplied by to be in the target's: (mm, m, Length) gives 1000.
    static double Change_Factor(const T_ZYR_UNIT_INDEX& target, const T_ZYR_UNIT_INDEX& source, zyr::Quantity quantity);

    static CString Get_UnitName(const T_ZYR_UNIT_INDEX& units, zyr::Quantity quantity);
    static CString Get_UnitName_Length(int code);
    static CString Get_UnitName_Force(int code);
};
