// Moves and turns the units of the model.

#include "base/mathfunc.h"
#include "zyrdrawbase/model/entities.h"
#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

namespace {

void MoveUnit(CZyrDrawBase_DrawCtrl& model, UINT key, bool byDevice, double dx, double dy)
{
    const double vector[] = {dx, dy};
    if (CZyrDrawClass_Base* unit = model.Get_DrawClass(key))
        unit->Move(byDevice, vector, &model.m_paperFormat);
}

constexpr bool IsTurned(zyr::UnitKind kind)
{
    using enum zyr::UnitKind;
    return kind != Donut && kind != Ellipse && kind != Arc && kind != Chart;
}

} // namespace

void CZyrDrawBase_DrawCtrl::MoveDrawUnit(UINT key, int dx, int dy)
{
    MoveUnit(*this, key, true, dx, dy);
}

void CZyrDrawBase_DrawCtrl::MoveDrawUnit(const CArray<UINT>& keys, int dx, int dy)
{
    for (const UINT key : keys)
        MoveDrawUnit(key, dx, dy);
}

void CZyrDrawBase_DrawCtrl::MoveDrawUnitR(UINT key, double dx, double dy)
{
    MoveUnit(*this, key, false, dx, dy);
}

void CZyrDrawBase_DrawCtrl::MoveDrawUnitR(const CArray<UINT>& keys, double dx, double dy)
{
    for (const UINT key : keys)
        MoveDrawUnitR(key, dx, dy);
}

void CZyrDrawBase_DrawCtrl::RotateData(double angle, double pivotX, double shiftY, double& x, double& y)
{
    double z = 0;
    CZyrMathFunc::mathRotate(angle, pivotX, 0, 0, 0, 0, 1, x, y, z);
    y += shiftY;
}

void CZyrDrawBase_DrawCtrl::RotateData(double angle, double pivotX, double shiftY, int& x, int& y)
{
    double turnedX = x;
    double turnedY = y;
    RotateData(angle, pivotX, shiftY, turnedX, turnedY);
    x = zyr::Truncate(turnedX);
    y = zyr::Truncate(turnedY);
}

void CZyrDrawBase_DrawCtrl::RotateDrawData(double angle, double pivotX, double shiftY, UINT& key)
{
    const auto turn = [=](auto& x, auto& y) { RotateData(angle, pivotX, shiftY, x, y); };
    for (auto entry = FirstUnitFrom(key); entry != m_units.end(); ++entry) {
        zyr::VisitEntity(*entry->unit, [&turn]<class Unit>(Unit& unit) {
            if constexpr (IsTurned(Unit::kKind))
                zyr::ForEachPointOf(turn, unit.m_paper.items, unit.m_real.items);
        });
    }
    key = m_lastKey;
}
