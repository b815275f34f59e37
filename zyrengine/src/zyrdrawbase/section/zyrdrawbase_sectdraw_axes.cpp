// The section drawer: the axes and the check points that lie on top of an outline.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "zyrdrawbase/frame/section_axes.h"
#include "zyrdrawbase/frame/shapes.h"

#include <cmath>

using namespace zyr;

namespace {

// Below this, in both directions, a section counts as having no size.
constexpr double kSmallestExtent = 1e-8;

} // namespace

void CZyrDrawBase_SectDraw::Draw_AxisYZ(double dWidth, double dHeight, double dOrgX, double dOrgY, bool bAxisXY,
                                        bool bSwapLetters, const CString& strShape, bool bAtOrigin)
{
    const double overhang = AxisOverhang(dWidth, dHeight, m_nTextHeight, m_paperFormat);
    T_ZYR_RECT_R box = AxisBox(dWidth, dHeight, dOrgX, dOrgY, overhang);
    T_ZYR_POINT crossing;
    // A named shape has its axes cross at the default point, with a box laid around the section.
    // If the section has no extent, the box's first corner is pulled onto the crossing, so that
    // the axes extend to one side only.
    if (strShape != L"GEN") {
        if (std::abs(dWidth) < kSmallestExtent && std::abs(dHeight) < kSmallestExtent)
            box.p1 = crossing;
    } else if (bAtOrigin) {
        // The box is made symmetric about the origin. With dOrgX = -2, dOrgY = -1 and an overhang
        // of 0.5, its corners are (-2.5, -1.5) and (2.5, 1.5).
        box.p1 = {dOrgX - overhang, dOrgY - overhang};
        box.p2 = -box.p1;
    } else {
        // Here the origin offset goes into the crossing instead of the box, so the box ignores it
        // and the axes move by its negative.
        box = AxisBox(dWidth, dHeight, 0, 0, overhang);
        crossing = {-dOrgX, -dOrgY};
    }

    // The flag bAxisXY picks the pair x and y or y and z, and bSwapLetters exchanges the two names
    // without moving the axes.
    const wchar_t* const names[] = {bAxisXY ? L"x" : L"y", bAxisXY ? L"y" : L"z"};
    AddSectionAxes(*this, crossing, box,
                   {.mode = m_nAxisMode,
                    .style = m_nAxisStyle,
                    .textHeight = m_nTextHeight,
                    .angle = m_dAxisAngle,
                    .horizontalName = names[bSwapLetters ? 1 : 0],
                    .verticalName = names[bSwapLetters ? 0 : 1],
                    .label = m_strAxisLabel,
                    .shift = UnitShift(),
                    .lineKey = m_nKeyLine,
                    .principalKey = m_nKeyCentreLine,
                    .horizontalNameKey = m_nTextKeyNormal,
                    .verticalNameKey = m_nTextKeyNormal2,
                    .labelKey = m_nTextKeyGrey});
}

void CZyrDrawBase_SectDraw::Draw_ChkPoint(const ZYRDRAW_SECT& sect)
{
    // The sum of two sides serves as the measure of the section's size. A GEN section takes them
    // from its bounding box, others from their first two dimensions.
    const double size = sect.strShape == L"GEN" ? sect.dGenHeight + sect.dGenWidth : sect.dDim[0] + sect.dDim[1];
    // The marks get the same UnitShift() as the axes; with different shifts the two would drift
    // apart.
    AddCheckPoints(*this, PointsOf(sect.arChkPoint), size,
                   {.markSize = m_nMarkSize,
                    .textHeight = m_nTextHeight,
                    .tolerance = m_dTolerance,
                    .shift = UnitShift(),
                    .markKey = m_nKeyCheckPoint,
                    .rightLabelKey = m_nTextKeyLabel3,
                    .leftLabelKey = m_nTextKeyLabel9});
}

void CZyrDrawBase_SectDraw::Draw_AxisYZOnly(CDC* dc)
{
    // With no section to measure, a unit square stands in and the axes cross at its centre.
    // FitSpan comes before Draw_AxisYZ because the overhang of the axes depends on m_paperFormat.
    BeginPicture(dc);
    FitSpan(Span::Centred(1, 1), true, {1, 1, 1, 1});
    Draw_AxisYZ(1, 1, 0.5, 0.5, false);
    ConvertAndDraw();
}
