// The base of a host's own drawers that print result values in the units of the report.

#pragma once

#include "base/zyrbaseunit.h"
#include "framework/array.h"
#include "framework/map.h"

/// The host calls `SetUnitData` once. Its drawer then passes every value through the GetDraw member of its quantity and
/// labels it with the matching GetUnitText. Until then values stay as they are and the texts are empty.
class CZyrDrawBaseMetaFile {
public:
    // Virtual, so that a drawer derived by the host can be destroyed through a pointer to this
    // base.
    virtual ~CZyrDrawBaseMetaFile() = default;

    /// `units` are those of the values that will be handed in.
    void SetUnitData(const T_ZYR_UNIT_INDEX& units, const ZYRBASE_RPRT_UNIT& report);

protected:
    using Quantity = zyr::Quantity;

    // Each member of this family fixes one quantity and hands the work to the private
    // GetDrawValue, so a derived drawer picks a quantity only by the member it calls. The result
    // is a plain double with no mark of its unit, so convert once, as the last step before
    // printing: with metres coming in and millimetres in the report, a length of 2 becomes 2000,
    // and a second pass would make it 2000000.
    double GetDrawArea(double value) const { return GetDrawValue(Quantity::Area, value); }
    double GetDrawDensity(double value) const { return GetDrawValue(Quantity::Density, value); }
    double GetDrawDistLoad(double value) const { return GetDrawValue(Quantity::DistLoad, value); }
    double GetDrawDistStiff(double value) const { return GetDrawValue(Quantity::DistStiff, value); }
    double GetDrawForce(double value) const { return GetDrawValue(Quantity::Force, value); }
    double GetDrawL5(double value) const { return GetDrawValue(Quantity::L5, value); }
    double GetDrawL6(double value) const { return GetDrawValue(Quantity::L6, value); }
    double GetDrawLength(double value) const { return GetDrawValue(Quantity::Length, value); }
    // The Memb quantities have keys of their own, apart from DistStiff, Area and Length, so a
    // value converted here must not be labelled with the text of its namesake without the prefix:
    // the two may have different units.
    double GetDrawMembDistStiff(double value) const { return GetDrawValue(Quantity::MembDistStiff, value); }
    double GetDrawMembArea(double value) const { return GetDrawValue(Quantity::MembArea, value); }
    double GetDrawMembLength(double value) const { return GetDrawValue(Quantity::MembLength, value); }
    double GetDrawMoment(double value) const { return GetDrawValue(Quantity::Moment, value); }
    double GetDrawPileCapacity(double value) const { return GetDrawValue(Quantity::PileCapacity, value); }
    double GetDrawSoilCapacity(double value) const { return GetDrawValue(Quantity::SoilCapacity, value); }
    double GetDrawSoilStiffness(double value) const { return GetDrawValue(Quantity::SoilStiffness, value); }
    double GetDrawStif(double value) const { return GetDrawValue(Quantity::Stif, value); }
    double GetDrawStress(double value) const { return GetDrawValue(Quantity::Stress, value); }
    // UnitForce and UnitMoment are likewise keys separate from Force and Moment, and the members
    // are not interchangeable even though all of them take a double.
    double GetDrawUnitForce(double value) const { return GetDrawValue(Quantity::UnitForce, value); }
    double GetDrawUnitMoment(double value) const { return GetDrawValue(Quantity::UnitMoment, value); }
    double GetDrawVelocity(double value) const { return GetDrawValue(Quantity::Velocity, value); }
    double GetDrawVolume(double value) const { return GetDrawValue(Quantity::Volume, value); }
    double GetDrawWindVelocity(double value) const { return GetDrawValue(Quantity::WindVelocity, value); }

    // The texts mirror the conversions above one for one, under the same Quantity. A new quantity
    // needs a member in both families, or its values could be converted but not labelled.
    CString GetUnitTextArea() const { return GetUnitText(Quantity::Area); }
    CString GetUnitTextDensity() const { return GetUnitText(Quantity::Density); }
    CString GetUnitTextDistLoad() const { return GetUnitText(Quantity::DistLoad); }
    CString GetUnitTextDistStiff() const { return GetUnitText(Quantity::DistStiff); }
    CString GetUnitTextForce() const { return GetUnitText(Quantity::Force); }
    CString GetUnitTextL5() const { return GetUnitText(Quantity::L5); }
    CString GetUnitTextL6() const { return GetUnitText(Quantity::L6); }
    CString GetUnitTextLength() const { return GetUnitText(Quantity::Length); }
    CString GetUnitTextMembDistStiff() const { return GetUnitText(Quantity::MembDistStiff); }
    CString GetUnitTextMembArea() const { return GetUnitText(Quantity::MembArea); }
    CString GetUnitTextMembLength() const { return GetUnitText(Quantity::MembLength); }
    CString GetUnitTextMoment() const { return GetUnitText(Quantity::Moment); }
    CString GetUnitTextPileCapacity() const { return GetUnitText(Quantity::PileCapacity); }
    CString GetUnitTextSoilCapacity() const { return GetUnitText(Quantity::SoilCapacity); }
    CString GetUnitTextSoilStiffness() const { return GetUnitText(Quantity::SoilStiffness); }
    CString GetUnitTextStif() const { return GetUnitText(Quantity::Stif); }
    CString GetUnitTextStress() const { return GetUnitText(Quantity::Stress); }
    CString GetUnitTextUnitForce() const { return GetUnitText(Quantity::UnitForce); }
    CString GetUnitTextUnitMoment() const { return GetUnitText(Quantity::UnitMoment); }
    CString GetUnitTextVelocity() const { return GetUnitText(Quantity::Velocity); }
    CString GetUnitTextVolume() const { return GetUnitText(Quantity::Volume); }
    CString GetUnitTextWindVelocity() const { return GetUnitText(Quantity::WindVelocity); }

private:
    // Static, so the list of quantities cannot depend on the units of a particular drawer.
    static CArray<Quantity> GetUnitType();
    void InitUnitData();
    // Const, as is GetUnitText, so a lookup for a quantity without an entry cannot add one to the
    // table.
    double GetDrawValue(Quantity quantity, double value) const;
    CString GetUnitText(Quantity quantity) const;

    // The units in which values arrive; the report's units are kept apart in the next member,
    // since a conversion needs both sides.
    T_ZYR_UNIT_INDEX m_units;
    ZYRBASE_RPRT_UNIT m_reportUnits;
    // Keyed by quantity and empty in a new object. It is private, so derived drawers reach it only
    // through the members above.
    CMap<Quantity, ZYRBASE_OUTUNIT> m_unitTable;
};
