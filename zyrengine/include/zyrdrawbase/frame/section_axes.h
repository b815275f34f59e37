// A section's axes and check points, which the member drawers and the section drawers share.

#pragma once

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/records/canvas.h"
#include "zyrdrawbase/records/primitives.h"

class CZyrDrawBase_DrawCtrl;

namespace zyr {

/// The line through `centroid` at `angle` radians, from border to border of `box` (lower-left to upper-right corner).
/// It runs from the end that lies at `angle` to the opposite one.
T_ZYR_LINE_R PrincipalAxis(const T_ZYR_POINT& centroid, double angle, const T_ZYR_RECT_R& box);

/// How far the axes reach beyond a section: a tenth of its mean size, but at most one text height.
double AxisOverhang(double width, double height, int textHeight, const T_ZYR_PAPER_FORMAT& paper);

/// The box, overhang included, that the axes of a section span when the origin lies at these distances from its edges.
T_ZYR_RECT_R AxisBox(double width, double height, double fromLeft, double fromBottom, double overhang);

struct AxesLook {
    int mode = NoAxes;
    int style = 0; ///< anything but AxisLines gives arrows from the crossing
    int textHeight = 0;
    double angle = 0; ///< of the principal axis, in radians
    CString horizontalName = L"y";
    CString verticalName = L"z";
    CString label; ///< written at the crossing, whatever the mode
    T_ZYR_POINT shift;
    int lineKey = 1;
    int principalKey = 2;
    int horizontalNameKey = 1;
    int verticalNameKey = 2;
    int labelKey = 5;
};

/// Adds the two axes across `box` with their names, the principal axis and the label, to a model that has been fitted.
void AddSectionAxes(CZyrDrawBase_DrawCtrl& model, const T_ZYR_POINT& crossing, const T_ZYR_RECT_R& box,
                    const AxesLook& look);

struct NumberedPoint {
    T_ZYR_POINT position;
    CString label; ///< the numbers, from 1, of the points that lie here: "2" or "1,4"
};

/// The distinct places of the points, in order; a point joins the first place that is within `mergeDistance`.
CArray<NumberedPoint> NumberCheckPoints(const CArray<T_ZYR_POINT>& points, double mergeDistance);

struct CheckPointLook {
    int markSize = 0; ///< diameter, in device units
    int textHeight = 0;
    double tolerance = kTolerance; ///< points within this share of the section's size count as one
    T_ZYR_POINT shift;
    int markKey = 14;
    int rightLabelKey = 3;
    int leftLabelKey = 4;
};

/// Adds three units, empty or not, to a model that has been fitted: the marks, the numbers of the points with x >= 0,
/// and those of the others. `sectionSize` is the section's width plus its height.
void AddCheckPoints(CZyrDrawBase_DrawCtrl& model, const CArray<T_ZYR_POINT>& points, double sectionSize,
                    const CheckPointLook& look);

} // namespace zyr
