// The member-drawing base: the local axes through a section's centroid.

#include "zyrdrawbase/frame/zyrdrawbase_common.h"

#include "zyrdrawbase/frame/section_axes.h"

#include <algorithm>

using namespace zyr;

// Adds a section's local axes through its centroid, with their letters and, depending on the mode,
// the principal axis; a label, if set, goes to the centroid. Draw_AxisYZ_Tavik only packs its
// sizes for this method. Draw_AxisYZ writes just the label, and Draw_AxisYZOnly wraps that in a
// complete drawing pass, from BeginDrawing to ConvertAndDraw.
void CZyrDrawBase_Common::Draw_AxisYZ_CenYZ(const DRAW_AXIS& axis, bool nameXY, bool swapNames)
{
    const double overhang = AxisOverhang(axis.width, axis.height, m_nTextHeight, m_paperFormat);
    const T_ZYR_POINT centroid{axis.centroidY, axis.centroidZ};
    // Each arm reaches the section's edge plus the overhang: a width of 300 with `fromLeft` 100
    // gives 200 to the right and 100 to the left.
    const T_ZYR_POINT right{centroid.x + (axis.width - axis.fromLeft) + overhang, centroid.y};
    const T_ZYR_POINT left{centroid.x - axis.fromLeft - overhang, centroid.y};
    const T_ZYR_POINT top{centroid.x, centroid.y + (axis.height - axis.fromBottom) + overhang};
    const T_ZYR_POINT bottom{centroid.x, centroid.y - axis.fromBottom - overhang};

    // Tests a range of enumerators, so the order in which the modes are declared matters here.
    if (m_nAxisMode >= SectionAxes && m_nAxisMode <= AxesAlone) {
        if (m_nAxisStyle == AxisLines)
            AddUnit(m_nAxisKey.line, T_ZYR_LINE_R_GROUP{{right, left}, {top, bottom}});
        else if (m_nAxisStyle == AxisArrowsAtCentroid)
            AddUnit(m_nAxisKey.line, T_ZYR_ARROWLINE_R_GROUP{{right, centroid}, {top, centroid}});
        else if (m_nAxisStyle == AxisArrowsThrough)
            AddUnit(m_nAxisKey.line, T_ZYR_ARROWLINE_R_GROUP{{right, left}, {top, bottom}});

        const wchar_t* const names[] = {nameXY ? L"x" : L"y", nameXY ? L"y" : L"z"};
        // The gap is 0.075 of the larger end coordinate, times the paper scale: 200 at scale 1
        // gives 15. The horizontal letter moves by it in x only, the vertical one in both
        // directions.
        const T_ZYR_POINT gap =
            T_ZYR_POINT{m_paperFormat.scaleX, m_paperFormat.scaleY} * (0.5 * 0.15 * std::max(right.x, top.y));
        AddText(m_nAxisKey.horizontalLetter, names[swapNames ? 1 : 0], {right.x + gap.x, right.y});
        AddText(m_nAxisKey.verticalLetter, names[swapNames ? 0 : 1], top + gap);
    }
    if (m_nAxisMode == SectionAndPrincipalAxes) {
        const T_ZYR_LINE_R principal = PrincipalAxis(centroid, m_dAxisAngle, {{left.x, bottom.y}, {right.x, top.y}});
        AddLine(m_nAxisKey.principal, principal.p1, principal.p2);
    }
    if (!m_strAxisLabel.IsEmpty())
        AddText(m_nAxisKey.centreLabel, m_strAxisLabel, centroid);
}

void CZyrDrawBase_Common::Draw_AxisYZ_Tavik(double width, double height, double fromLeft, double fromBottom,
                                            bool nameXY, bool swapNames)
{
    // Members of DRAW_AXIS not listed here keep the struct's defaults.
    Draw_AxisYZ_CenYZ({width, height, fromLeft, fromBottom}, nameXY, swapNames);
}

void CZyrDrawBase_Common::Draw_AxisYZ()
{
    // Without an axis key or a label nothing is added.
    if (m_nAxisKey.line != 0 && !m_strAxisLabel.IsEmpty())
        AddText(m_nAxisKey.line, m_strAxisLabel, {});
}

void CZyrDrawBase_Common::Draw_AxisYZOnly(CDC* dc)
{
    BeginDrawing(dc);
    CalcCanvasRange(1, 1, 0.5, 0.5, 1, 1, 1, 1, true);
    // The mode is a member, so it outlasts this call.
    m_nAxisMode = AxesAlone;
    Draw_AxisYZ();
    ConvertAndDraw();
}
