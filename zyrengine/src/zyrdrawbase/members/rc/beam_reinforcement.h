// Turns the bars of a host's beam or buttress section into those of the record that the beam drawer draws.

#pragma once

#include "zyrdrawbase/members/rc/zyrdrawbasercbeam.h"
#include "zyrdrawbase/records/section.h"

namespace zyr::rc {

/// Layers count by number, never by spacing. Missing stirrup and skin diameters follow from the first main bar.
void SetReinforcement(ZYRDRAW_KUFBE& beam, const CArray<ZYRDRAW_MBAR_BEAM>& top,
                      const CArray<ZYRDRAW_MBAR_BEAM>& bottom, const ZYRDRAW_SBAR_BEAM& skin, double stirrupLegs,
                      double stirrupDiameter);

} // namespace zyr::rc
