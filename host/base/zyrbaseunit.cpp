// Factors and names of units.
#include "base/zyrbaseunit.h"

#include <cmath>
#include <span>

namespace {

// Converts values and names units by way of two tables indexed by unit code. A quantity is reduced
// to a power of force, a power of length and a name pattern. Change_Factor raises the ratio of the
// two force units and that of the two length units to those powers, and Get_UnitName puts the
// names of the set's units into the pattern. Both reach the tables through FindUnit, which checks
// the code first.
struct Unit {
    LPCWSTR name;
    double size; ///< In millimetres or newtons.
};

/// Both in the order of their codes.
constexpr Unit kLengthUnits[] = {{L"mm", 1.0}, {L"cm", 10.0}, {L"m", 1000.0}, {L"in", 25.4}, {L"ft", 304.8}};
constexpr Unit kForceUnits[] = {{L"kgf", 9.80665}, {L"tonf", 9806.65},        {L"N", 1.0},
                                {L"kN", 1000.0},   {L"lbf", 4.4482216152605}, {L"kip", 4448.2216152605}};

const Unit* FindUnit(std::span<const Unit> units, int code)
{
    return code >= 0 && code < std::ssize(units) ? &units[code] : nullptr;
}

// The source's size is on top because a smaller target unit needs a larger number: metres to
// millimetres is 1000 / 1 = 1000. An unknown code on either side gives 1, so the other dimension
// still converts.
double Ratio(std::span<const Unit> units, int targetCode, int sourceCode)
{
    const Unit* target = FindUnit(units, targetCode);
    const Unit* source = FindUnit(units, sourceCode);
    return target && source ? source->size / target->size : 1.0;
}

CString NameOf(std::span<const Unit> units, int code)
{
    const Unit* unit = FindUnit(units, code);
    return unit ? unit->name : L"";
}

struct Dimension {
    int forcePower = 0;
    int lengthPower = 0;
    LPCWSTR pattern = L""; ///< The name, with F and L for those of the force and length units.
};

Dimension DimensionOf(zyr::Quantity quantity)
{
    switch (quantity) {
        using enum zyr::Quantity;
    case Length:
    case MembLength:
        return {0, 1, L"L"};
    case Area:
    case MembArea:
        return {0, 2, L"L²"};
    case Volume:
        return {0, 3, L"L³"};
    case Stif:
        return {0, 4, L"L⁴"};
    case L5:
        return {0, 5, L"L⁵"};
    case L6:
        return {0, 6, L"L⁶"};
    case DistStiff:
    case MembDistStiff:
        // The powers are the reduced ones, 4 - 1 = 3, while the pattern keeps the quotient that
        // readers expect to see.
        return {0, 3, L"L⁴/L"};
    case Velocity:
    case WindVelocity:
        return {0, 1, L"L/s"};
    case Force:
    case PileCapacity:
        return {1, 0, L"F"};
    case Moment:
        return {1, 1, L"F·L"};
    case UnitMoment:
        return {1, 0, L"F·L/L"};
    case UnitForce:
    case DistLoad:
        return {1, -1, L"F/L"};
    case Stress:
    case SoilCapacity:
        return {1, -2, L"F/L²"};
    case Density:
    case SoilStiffness:
        return {1, -3, L"F/L³"};
    }
    // A value outside the enumeration gets powers of 0 and an empty pattern, hence a factor of 1
    // and no name.
    return {};
}

} // namespace

double CZyrBaseUnit::Change_Factor(const T_ZYR_UNIT_INDEX& target, const T_ZYR_UNIT_INDEX& source,
                                   zyr::Quantity quantity)
{
    const Dimension dimension = DimensionOf(quantity);
    // Stress from kN and m to N and mm is (1000 / 1)^1 * (1000 / 1)^-2 = 0.001.
    return std::pow(Ratio(kForceUnits, target.force, source.force), dimension.forcePower) *
           std::pow(Ratio(kLengthUnits, target.length, source.length), dimension.lengthPower);
}

CString CZyrBaseUnit::Get_UnitName(const T_ZYR_UNIT_INDEX& units, zyr::Quantity quantity)
{
    CString name = DimensionOf(quantity).pattern;
    name.Replace(L"L", Get_UnitName_Length(units.length));
    // No length name contains a capital F, so this replacement meets only the pattern's own
    // letter.
    name.Replace(L"F", Get_UnitName_Force(units.force));
    return name;
}

CString CZyrBaseUnit::Get_UnitName_Length(int code)
{
    return NameOf(kLengthUnits, code);
}

CString CZyrBaseUnit::Get_UnitName_Force(int code)
{
    return NameOf(kForceUnits, code);
}
