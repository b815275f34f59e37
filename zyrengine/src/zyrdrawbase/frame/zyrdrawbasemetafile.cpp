// The base of a host's own drawers that print result values in the units of the report.

#include "zyrdrawbase/frame/zyrdrawbasemetafile.h"

// Converts result values from model units to report units and supplies the matching unit names.
// SetUnitData stores both unit sets and has InitUnitData fill a table from them; GetDrawValue and
// GetUnitText just look things up there, so SetUnitData must run first, and again after a change
// of units.
void CZyrDrawBaseMetaFile::SetUnitData(const T_ZYR_UNIT_INDEX& units, const ZYRBASE_RPRT_UNIT& report)
{
    m_units = units;
    m_reportUnits = report;
    InitUnitData();
}

CArray<zyr::Quantity> CZyrDrawBaseMetaFile::GetUnitType()
{
    using enum zyr::Quantity;
    // A quantity left out of this list gets no table row: its values come back unconverted and its
    // unit text is empty.
    return {Area,         Density,      DistLoad,      DistStiff,   Force,      L5,
            L6,           Length,       MembDistStiff, MembArea,    MembLength, Moment,
            PileCapacity, SoilCapacity, SoilStiffness, Stif,        Stress,     UnitForce,
            UnitMoment,   Velocity,     Volume,        WindVelocity};
}

void CZyrDrawBaseMetaFile::InitUnitData()
{
    // Starting from a copy keeps the model's setting for whatever the report does not replace
    // below.
    T_ZYR_UNIT_INDEX target = m_units;
    if (!m_reportUnits.keepModelUnits) {
        target.system = m_reportUnits.system;
        target.subsystem = m_reportUnits.subsystem;
        target.length = m_reportUnits.length;
        target.force = m_reportUnits.force;
    }
    for (const Quantity quantity : GetUnitType()) {
        // The factor leads from model to target units, so a model value is multiplied by it.
        m_unitTable[quantity] = {.factor = CZyrBaseUnit::Change_Factor(target, m_units, quantity),
                                 .text = CZyrBaseUnit::Get_UnitName(target, quantity)};
    }
}

double CZyrDrawBaseMetaFile::GetDrawValue(Quantity quantity, double value) const
{
    const ZYRBASE_OUTUNIT* unit = m_unitTable.Find(quantity);
    return unit && !m_reportUnits.keepModelUnits ? unit->factor * value : value;
}

CString CZyrDrawBaseMetaFile::GetUnitText(Quantity quantity) const
{
    const ZYRBASE_OUTUNIT* unit = m_unitTable.Find(quantity);
    return unit ? unit->text : CString();
}
