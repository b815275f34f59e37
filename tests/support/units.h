// Reads the units of a drawing model back, in real coordinates.

#pragma once

#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"

#include <string>
#include <vector>

namespace zyr::test {

/// One line for each unit, in key order: its kind, its format key and its records, which "; " separates.
///
///     line 5: (0, 0) (100, 0); (0, 10) (100, 10)
///     circle 2: (150, 150) r 12.5               donut 0: (0, 0) r 450 300
///     arc 1: (0, 0) r 10 from 0 by 90           text 3: 'D25' (10, 20)
///     dimension 0: '500' (0, 0) (500, 0)        angle 4: '30' (0, 0) from 15 by 30
///
/// The other kinds are point, arrow, ellipse, rect, polyline, polygon, arrowpolyline, leader and chart. Numbers have
/// at most three decimals. A vertex with a bulge has it as a third number, a leader of the other kind ends in
/// "flipped".
std::vector<std::string> Units(const CZyrDrawBase_DrawCtrl& model);
/// Those that start with a prefix, such as "dimension" or "circle 2:".
std::vector<std::string> Units(const CZyrDrawBase_DrawCtrl& model, const std::string& prefix);

/// Kind and format key of each unit, runs folded: "polygon 0, dimension 0, circle 2 x12".
std::string UnitOrder(const CZyrDrawBase_DrawCtrl& model);

inline constexpr int kAnyFormat = -1;

/// The real records of all units of a kind, in key order: `Records<UnitKind::Circle>(drawer, 2)`.
template <UnitKind Kind>
std::vector<typename RecordsOf<Kind>::Real> Records(const CZyrDrawBase_DrawCtrl& model, int formatKey = kAnyFormat);

} // namespace zyr::test
