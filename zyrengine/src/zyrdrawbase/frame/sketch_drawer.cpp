// What the footing drawers and the check drawers share: axes, unit texts and bar marks.

#include "zyrdrawbase/frame/sketch_drawer.h"

#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/frame/section_axes.h"
#include "zyrdrawbase/frame/shapes.h"
#include "zyrdrawbase/frame/sketch_aids.h"

#include <algorithm>

namespace zyr {

using namespace sketch;

namespace {

// Adds axes, unit names and bar marks to the canvas drawer. The Chk methods only work out bar
// positions and put them into the caller's array; Draw_Rebar then turns such an array into circles
// and crosses. Mark sizes and the overhang of the axes depend on m_paperFormat, so the scale must
// be set before anything here adds units.
CString NameOf(const CArray<CString>& names, int code)
{
    return names.IsValidIndex(code) ? names[code] : CString();
}

} // namespace

SketchDrawer::SketchDrawer()
{
    SetCanvasColor(CanvasRole::Steel, 0x000080);
}

void SketchDrawer::Draw_AxisYZOnly(CDC* dc)
{
    BeginDrawing(dc);
    // A square of side 1 with the axes through its middle stands in for a section, with one text
    // height free on each side. The range comes first because Draw_AxisYZ reads the scale.
    CalcCanvasRange(1, 1, 0.5, 0.5, 1, 1, 1, 1, true);
    Draw_AxisYZ(1, 1, 0.5, 0.5, false);
    ConvertAndDraw();
}

void SketchDrawer::Draw_AxisYZ(double width, double height, double fromLeft, double fromBottom, bool bXY,
                               double yOffset)
{
    const double overhang = AxisOverhang(width, height, m_nTextHeight, m_paperFormat);
    T_ZYR_RECT_R box = AxisBox(width, height, fromLeft, fromBottom, overhang);
    // The crossing and the top move by the offset while the bottom stays. With a height of 10,
    // fromBottom 5, an offset of 2 and no overhang, the upright axis runs from -5 to 7 and is
    // crossed at 2.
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

double SketchDrawer::Cng_UnitForce(int unit) const
{
    return ForceFactor(m_nForceUnit, unit);
}

CString SketchDrawer::Get_UnitString_Length(int unit)
{
    // The order must match the table in LengthFactor, since one code picks both the name and the
    // factor. A code outside the list gives an empty text.
    return NameOf({L"mm", L"cm", L"m", L"in", L"ft"}, unit);
}

CString SketchDrawer::Get_UnitString_Force(int unit)
{
    // Kept in step with the table in ForceFactor for the same reason.
    return NameOf({L"kgf", L"tonf", L"N", L"kN", L"lbf", L"kip"}, unit);
}

bool SketchDrawer::IsDimMark() const
{
    return m_nDrawKind == 3 || m_nDrawKind == 4;
}

// In the kinds that IsDimMark names, a dimension shows its letter; in the others, the length in
// the dimension unit.
CString SketchDrawer::LetterOrLength(const wchar_t* letter, double length) const
{
    return IsDimMark() ? CString(letter) : LengthText(length);
}

bool SketchDrawer::Draw_LineChkRebar(bool withStart, double x1, double x2, double y1, double y2, int count,
                                     CArray<T_ZYR_POINT>& bars)
{
    return PlaceBarsOnLine(withStart, {x1, y1}, {x2, y2}, count, bars);
}

bool SketchDrawer::Draw_LineChkRebar_BeamType(bool withStart, double x1, double x2, double y1, double y2, double count,
                                              CArray<T_ZYR_POINT>& bars, bool& addedEnd)
{
    return PlaceBarsAtPitch(withStart, {x1, y1}, {x2, y2}, count, bars, addedEnd);
}

bool SketchDrawer::Draw_CircChkRebar(double x1, double x2, double y1, double y2, int count, CArray<T_ZYR_POINT>& bars)
{
    // The second point is the centre and the first lies on the circle, so their distance is the
    // radius: (3, 4) and (0, 0) give 5.
    return PlaceBarsOnCircle({x2, y2}, CZyrMathFunc::mathLength(x1, y1, x2, y2), count, bars);
}

bool SketchDrawer::Draw_CirLChkRebar(double x1, double x2, double y1, double y2, double gap, int count,
                                     CArray<T_ZYR_POINT>& bars)
{
    // The left half is centred half a gap to the left of the given centre and Draw_CirRChkRebar's
    // half as far to the right, so a gap of 100 puts the centres at x2 - 50 and x2 + 50.
    return PlaceBarsOnLeftHalf({x2 - gap / 2, y2}, CZyrMathFunc::mathLength(x1, y1, x2, y2), count, bars);
}

bool SketchDrawer::Draw_CirRChkRebar(double x1, double x2, double y1, double y2, double gap, int count,
                                     CArray<T_ZYR_POINT>& bars)
{
    return PlaceBarsOnRightHalf({x2 + gap / 2, y2}, CZyrMathFunc::mathLength(x1, y1, x2, y2), count, bars);
}

int SketchDrawer::BarKey(int kind)
{
    // Every kind other than the first two shares the third key, unknown ones included.
    return kind == FirstBarKind ? Bar : kind == SecondBarKind ? SecondBar : ThirdBar;
}

double SketchDrawer::BarMarkDiameter() const
{
    // The size is in canvas units; the larger scale turns it into a model length.
    return m_nBarMarkSize * std::max(m_paperFormat.scaleX, m_paperFormat.scaleY);
}

void SketchDrawer::Draw_Rebar(const CArray<T_ZYR_POINT>& bars, bool byKind, int kind, bool lastCross)
{
    // GetLast below needs at least one bar.
    if (bars.IsEmpty())
        return;
    T_ZYR_CIRCLE_R_GROUP circles;
    for (int i = 0; i < bars.GetSize() - (lastCross ? 1 : 0); ++i)
        circles.Add({bars[i], BarMarkDiameter() / 2});
    // A single bar drawn as a cross leaves no circles, and then no unit is added.
    if (!circles.items.IsEmpty())
        AddUnit(byKind ? BarKey(kind) : ThinLine, std::move(circles));
    // The cross takes the key of its kind even when byKind is false and the circles use the thin
    // line.
    if (lastCross)
        Draw_Rebar_CrossMark({bars.GetLast()}, kind);
}

void SketchDrawer::Draw_Rebar_CrossMark(const CArray<T_ZYR_POINT>& bars, int kind)
{
    if (!bars.IsEmpty())
        AddUnit(BarKey(kind), Crosses(bars, BarMarkDiameter() / 2));
}

bool SketchDrawer::ConvertToCalcBase_PolyData(const ZYR_GSEC_POLYGON& polygon, T_ZYR_POLYLINE_R& outline)
{
    // Replaces whatever points the outline held; a polygon without vertices leaves it empty and
    // still counts as success.
    outline.points = PointsOf(polygon.arVertex);
    return true;
}

} // namespace zyr
