// Finds the format of a stored unit, and converts the unit with it.

#pragma once

#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"
#include "zyrdrawbase/model/zyrdrawclass_base.h"

namespace zyr {

/// The unit's entry in the model's table of its format type, or that type's defaults with the font of the nation.
FormatRef FindFormat(const CZyrDrawBase_DrawCtrl& model, const CZyrDrawClass_Base& unit,
                     int nationCode = kDefaultNation);

/// Rebuilds the unit's paper records and cached box from its real records, or its real records from the paper ones.
void ConvertUnit(CZyrDrawBase_DrawCtrl& model, CZyrDrawClass_Base& unit, bool toPaper, int nationCode = kDefaultNation);

} // namespace zyr
