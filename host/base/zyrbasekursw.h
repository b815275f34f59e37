// Lays out the vertical bars in the plan section of a shear wall. x runs along the wall and y across it, both from the
// centre of the section; all lengths are in one unit of the caller's choice.
#pragma once

#include "base/point.h"
#include "framework/array.h"

struct ZYRBASE_KURSW_BAR {
    CString name;
    double diameter = 0.0;
    double spacing = 0.0; ///< Centre to centre. With 0 or less there are no such vertical bars.
    int count = 0;        ///< Read of the end bars only: the number at each end of the wall.
};

struct ZYRBASE_KURSW_INP {
    bool forceFullSection = false; ///< Asks for the full view however long the wall is.
    double thickness = 0.0;
    double cover = 0.0; ///< From a face to the outer edge of the horizontal bars.
    double length = 0.0;
    /// The depths of the vertical bars from a wall end and from a face. Unless `endDepth` is 0, the cover at the ends
    /// exceeds `cover` by their difference.
    double endDepth = 0.0;
    double faceDepth = 0.0;
    ZYRBASE_KURSW_BAR webBar;
    ZYRBASE_KURSW_BAR horizontalBar;
    ZYRBASE_KURSW_BAR endBar;
};

struct ZYRBASE_KURSW_RES {
    bool isFullSection = false;  ///< Whether the wall is short enough to read whole; else show only its left end.
    CArray<T_ZYR_POINT> endBars; ///< Centres; the first is the upper one at the left end.
    CArray<T_ZYR_POINT> webBars;
    CArray<double> endBarXs; ///< The distinct columns, ascending.
    CArray<double> webBarXs;
    double leftZoneX = 0.0;  ///< Where the left end zone stops, half a spacing past its last column; 0 without zones.
    double rightZoneX = 0.0; ///< Where the right one starts.
};

class CZyrBaseKURSW {
public:
    /// Replaces the result by two curtains of bars just inside the horizontal bars, symmetric about the centre.
    ///
    /// The end bars stand in pairs from each end inward, as far as the middle of the wall; an odd one goes between
    /// the outermost pair. The web columns are centred between the two zones. Without end bars they start in the
    /// corners of the horizontal bars, and the odd length is shared out at mid-wall. Bars that do not fit are left
    /// out. Throws CInvalidArgException for a spacing so small that it gives more than 10,000 columns.
    static void GET_BAR_POS(const ZYRBASE_KURSW_INP& wall, ZYRBASE_KURSW_RES& result);
};
