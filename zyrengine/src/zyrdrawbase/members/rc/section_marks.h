// The symbols that the beam and slab sections share: break lines and bar crosses.

#pragma once

#include "zyrdrawbase/frame/zyrdrawbase_common.h"

namespace zyr::rc {

/// The four points of the zigzag in an upright break line.
CArray<T_ZYR_POINT> Notch(const T_ZYR_POINT& centre, double width, double height, bool upward);

/// A break line through a slab, reaching a quarter of its thickness beyond each face. The notch runs downward.
void DrawBreakLine(CZyrDrawBase_Common& drawer, const CArray<T_ZYR_POINT>& notch, double thickness, int key);

/// The two diagonals of a square.
void DrawCross(CZyrDrawBase_Common& drawer, const T_ZYR_POINT& centre, double size, int key);

} // namespace zyr::rc
