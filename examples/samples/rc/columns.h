// The column that other samples show too.

#pragma once

#include "zyrdrawbase/members/rc/zyrdrawbaseufco.h"

namespace zyr::samples {

/// 500 x 500 with 12 bars of 25 mm and two ties each way.
ZYRDRAW_UFCO_RCS SquareColumn();

} // namespace zyr::samples
