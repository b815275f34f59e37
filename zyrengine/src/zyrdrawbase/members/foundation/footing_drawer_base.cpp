// What the footing drawer and the combined-footing drawer share: canvas and colours.

#include "zyrdrawbase/members/foundation/footing_drawer_base.h"

#include "zyrdrawbase/frame/shapes.h"
#include "zyrdrawbase/frame/sketch_aids.h"

#include <algorithm>

namespace zyr {

// Takes over the canvas settings, units and colours that both footing drawers work with. Either
// form of Set_Canvas ends in ApplyCanvas, which adds the title height to what CanvasDrawer sets
// up. Set_CanvasColor hands the general colours to CanvasDrawer and keeps those of soils and water
// here, where the format tables pick them up.
void FootingDrawerBase::Set_Canvas(const CanvasSettings& settings, int forceUnit, int dispForceUnit)
{
    ApplyCanvas(settings);
    m_nForceUnit = forceUnit;
    m_nDispForceUnit = dispForceUnit;
}

void FootingDrawerBase::Set_Canvas(const CRect& canvas, int emfFlag, int axisMode, int axisStyle, int layoutStyle,
                                   int dimStyle, int textHeight, int rebarPosiMode, int barMarkSize, int penWidth,
                                   int chkMarkSize, int lenUnit, int dispLenUnit, int widthUnit, double areaRatio,
                                   const CString& centreLabel, int labelPos, int forceUnit, int dispForceUnit)
{
    // The braces fill CanvasSettings by position, so the order must follow its members; the
    // compiler would not notice two swapped int values. Only an emfFlag of exactly 1 counts as
    // set.
    Set_Canvas({canvas, emfFlag == 1, axisMode, axisStyle, layoutStyle, dimStyle, textHeight, rebarPosiMode,
                barMarkSize, penWidth, chkMarkSize, lenUnit, dispLenUnit, widthUnit, areaRatio, centreLabel,
                TextAnchor{labelPos}},
               forceUnit, dispForceUnit);
}

void FootingDrawerBase::ApplyCanvas(const CanvasSettings& settings)
{
    CanvasDrawer::ApplyCanvas(settings);
    // Needs the canvas that the base call has just stored. A height of 800 gives 16, while 400
    // would give 8 and is raised to 10.
    m_nTitleHeight = std::max(10, m_rcCanvas.Height() / 50);
}

void FootingDrawerBase::Set_CanvasColor(COLORREF background, COLORREF concrete, COLORREF steel, COLORREF bar,
                                        COLORREF secondBar, COLORREF thirdBar, COLORREF fourthBar, COLORREF line,
                                        COLORREF barZone, COLORREF guide, COLORREF faint, COLORREF centreLine,
                                        COLORREF mark, COLORREF secondFaint, COLORREF soil1, COLORREF soil2,
                                        COLORREF soil3, COLORREF soil4, COLORREF soil5, COLORREF soil6, COLORREF soil7,
                                        COLORREF water)
{
    CanvasDrawer::Set_CanvasColor(background, concrete, steel, bar, secondBar, thirdBar, fourthBar, line, barZone,
                                  guide, faint, centreLine, mark, secondFaint);
    // The order matters: SetSoilFormats gives these colours to consecutive keys from FirstSoil on.
    m_clrSoils = {soil1, soil2, soil3, soil4, soil5, soil6, soil7};
    m_clrWater = water;
}

bool FootingDrawerBase::ConvertToCalcBase_PolyData(const ZYRDRAW_GSEC_POLYGON_FDN& polygon, T_ZYR_POLYLINE_R& outline)
{
    // Only the points are replaced. An empty polygon is no failure: the result is true whatever it
    // holds.
    outline.points = PointsOf(polygon.arrVertex);
    return true;
}

} // namespace zyr
