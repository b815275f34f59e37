// What a host tells a drawer before it draws: where, how large and in which units and colours.

#pragma once

#include "framework/geometry.h"
#include "zyrdrawbase/records/formats.h"

namespace zyr {

/// Values of `CanvasSettings::axisMode`.
enum AxisMode : int { NoAxes = 0, SectionAxes = 1, SectionAndPrincipalAxes = 2, AxesAlone = 3 };

/// Values of `CanvasSettings::axisStyle`.
enum AxisStyle : int { AxisLines = 1, AxisArrowsAtCentroid = 2, AxisArrowsThrough = 3 };

/// The arguments of `Set_Canvas` by name. Sizes are device units; each drawer reads only those that it needs.
struct CanvasSettings {
    CRect canvas;
    bool metafile = false; ///< the context is a metafile whose y axis points up
    int axisMode = NoAxes;
    int axisStyle = 0;
    int dimLevel = 0; ///< which layout of dimensions is drawn
    int drawKind = 0; ///< style of the dimensions: their end marks, and symbols in place of figures
    int textHeight = 12;
    int rebarPosiMode = 1; ///< how the zones of a column's bars are shown
    int barMarkSize = 4;
    int penWidth = 0;        ///< of outlines
    int markSize = 0;        ///< of check points
    int lenUnit = 0;         ///< of the records: 0 mm, 1 cm, 2 m, 3 in, 4 ft
    int dimLenUnit = 0;      ///< of the dimension figures
    int lenUnit2 = 0;        ///< the unit whose 1.0 is the width of a unit-width strip
    double areaRatio = 0.65; ///< the share of the canvas's width and height that the picture fills
    CString axisLabel;       ///< written at the centroid
    ZYR_POSITION_TYPE textAnchor = ZYR_POSITION_TYPE::CentreMiddle; ///< of that label
};

/// The canvas colours, numbered as the arguments of the fourteen-colour `Set_CanvasColor` and named by their commonest
/// use.
enum class CanvasRole : int {
    Background = 1,
    Concrete = 2,
    Steel = 3,
    Bar = 4,
    SecondBar = 5,
    ThirdBar = 6,
    FourthBar = 7,
    Line = 8, ///< outlines and texts
    BarZone = 9,
    Guide = 10,
    Faint = 11,
    CentreLine = 12,
    Mark = 13,
    SecondFaint = 14,
    Fixed = 15, ///< no form of `Set_CanvasColor` sets it
};

} // namespace zyr
