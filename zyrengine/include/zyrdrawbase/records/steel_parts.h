// Small records that the drawers of steel members, plates and connections share.

#pragma once

#include "framework/cstring.h"

/// A row of headed studs. Lengths are in the unit of the record that holds it.
struct ZYRDRAW_SECT_STUDBOLT {
    int count = 0;
    CString sizeName;
    double diameter = 0; ///< of the shank
    double headDiameter = 0;
    double headThickness = 0;
    double length = 0; ///< overall, head included
    double spacing = 0;
};

/// A point in the plane of a plate.
struct ZYRDRAW_POINT {
    double x = 0;
    double y = 0;
};
