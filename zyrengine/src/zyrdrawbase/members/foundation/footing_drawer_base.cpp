// What the footing drawer and the combined-footing drawer share: canvas, axes, unit texts and bar marks.

#include "zyrdrawbase/members/foundation/footing_drawer_base.h"

#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/frame/section_axes.h"
#include "zyrdrawbase/members/foundation/footing_keys.h"
#include "zyrdrawbase/members/foundation/footing_schematic.h"

#include <algorithm>

namespace zyr {

using namespace footing;

namespace {

CString NameOf(const CArray<CString>& names, int code)
{
    return names.IsValidIndex(code) ? names[code] : CString();
}

} // namespace

FootingDrawerBase::FootingDrawerBase()
{
    SetCanvasColor(CanvasRole::Steel, 0x000080);
}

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
    Set_Canvas({canvas, emfFlag == 1, axisMode, axisStyle, layoutStyle, dimStyle, textHeight, rebarPosiMode,
                barMarkSize, penWidth, chkMarkSize, lenUnit, dispLenUnit, widthUnit, areaRatio, centreLabel,
                TextAnchor{labelPos}},
               forceUnit, dispForceUnit);
}

void FootingDrawerBase::ApplyCanvas(const CanvasSettings& settings)
{
    CanvasDrawer::ApplyCanvas(settings);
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
    m_clrSoils = {soil1, soil2, soil3, soil4, soil5, soil6, soil7};
    m_clrWater = water;
}

void FootingDrawerBase::Draw_AxisYZOnly(CDC* dc)
{
    BeginDrawing(dc);
    CalcCanvasRange(1, 1, 0.5, 0.5, 1, 1, 1, 1, true);
    Draw_AxisYZ(1, 1, 0.5, 0.5, false, 0);
    ConvertAndDraw();
}

void FootingDrawerBase::Draw_AxisYZ(double width, double height, double fromLeft, double fromBottom, bool bXY,
                                    double yOffset)
{
    const double overhang = AxisOverhang(width, height, m_nTextHeight, m_paperFormat);
    T_ZYR_RECT_R box = AxisBox(width, height, fromLeft, fromBottom, overhang);
    box.p2.y += yOffset;
    AddSectionAxes(*this, {0, yOffset}, box,
                   {.mode = m_nAxisMode,
                    .style = m_nAxisStyle,
                    .textHeight = m_nTextHeight,
                    .angle = m_dAxisAngle,
                    .horizontalName = bXY ? L"x" : L"y",
                    .verticalName = bXY ? L"y" : L"z",
                    .label = m_strAxisLabel,
                    .shift = UnitShift()});
}

double FootingDrawerBase::Cng_UnitForce(int unit) const
{
    return ForceFactor(m_nForceUnit, unit);
}

CString FootingDrawerBase::Get_UnitString_Length(int unit)
{
    return NameOf({L"mm", L"cm", L"m", L"in", L"ft"}, unit);
}

CString FootingDrawerBase::Get_UnitString_Force(int unit)
{
    return NameOf({L"kgf", L"tonf", L"N", L"kN", L"lbf", L"kip"}, unit);
}

bool FootingDrawerBase::IsDimMark() const
{
    return m_nDrawKind == 3 || m_nDrawKind == 4;
}

CString FootingDrawerBase::LetterOrLength(const wchar_t* letter, double length) const
{
    return IsDimMark() ? CString(letter) : LengthText(length);
}

bool FootingDrawerBase::Draw_LineChkRebar(bool withStart, double x1, double x2, double y1, double y2, int count,
                                          CArray<T_ZYR_POINT>& bars)
{
    return PlaceBarsOnLine(withStart, {x1, y1}, {x2, y2}, count, bars);
}

bool FootingDrawerBase::Draw_LineChkRebar_BeamType(bool withStart, double x1, double x2, double y1, double y2,
                                                   double count, CArray<T_ZYR_POINT>& bars, bool& addedEnd)
{
    return PlaceBarsAtPitch(withStart, {x1, y1}, {x2, y2}, count, bars, addedEnd);
}

bool FootingDrawerBase::Draw_CircChkRebar(double x1, double x2, double y1, double y2, int count,
                                          CArray<T_ZYR_POINT>& bars)
{
    return PlaceBarsOnCircle({x2, y2}, CZyrMathFunc::mathLength(x1, y1, x2, y2), count, bars);
}

bool FootingDrawerBase::Draw_CirLChkRebar(double x1, double x2, double y1, double y2, double gap, int count,
                                          CArray<T_ZYR_POINT>& bars)
{
    return PlaceBarsOnLeftHalf({x2 - gap / 2, y2}, CZyrMathFunc::mathLength(x1, y1, x2, y2), count, bars);
}

bool FootingDrawerBase::Draw_CirRChkRebar(double x1, double x2, double y1, double y2, double gap, int count,
                                          CArray<T_ZYR_POINT>& bars)
{
    return PlaceBarsOnRightHalf({x2 + gap / 2, y2}, CZyrMathFunc::mathLength(x1, y1, x2, y2), count, bars);
}

int FootingDrawerBase::BarKey(int kind)
{
    return kind == FirstBarKind ? Bar : kind == SecondBarKind ? SecondBar : ThirdBar;
}

double FootingDrawerBase::BarMarkDiameter() const
{
    return m_nBarMarkSize * std::max(m_paperFormat.scaleX, m_paperFormat.scaleY);
}

void FootingDrawerBase::Draw_Rebar(const CArray<T_ZYR_POINT>& bars, bool byKind, int kind, bool lastCross)
{
    if (bars.IsEmpty())
        return;
    T_ZYR_CIRCLE_R_GROUP circles;
    for (int i = 0; i < bars.GetSize() - (lastCross ? 1 : 0); ++i)
        circles.Add({bars[i], BarMarkDiameter() / 2});
    if (!circles.items.IsEmpty())
        AddUnit(byKind ? BarKey(kind) : ThinLine, std::move(circles));
    if (lastCross)
        Draw_Rebar_CrossMark({bars.GetLast()}, kind);
}

void FootingDrawerBase::Draw_Rebar_CrossMark(const CArray<T_ZYR_POINT>& bars, int kind)
{
    if (!bars.IsEmpty())
        AddUnit(BarKey(kind), Crosses(bars, BarMarkDiameter() / 2));
}

bool FootingDrawerBase::ConvertToCalcBase_PolyData(const ZYR_GSEC_POLYGON& polygon, T_ZYR_POLYLINE_R& outline)
{
    outline.points = PointsOf(polygon.arVertex);
    return true;
}

bool FootingDrawerBase::ConvertToCalcBase_PolyData(const ZYRDRAW_GSEC_POLYGON_FDN& polygon, T_ZYR_POLYLINE_R& outline)
{
    outline.points = PointsOf(polygon.arrVertex);
    return true;
}

} // namespace zyr
