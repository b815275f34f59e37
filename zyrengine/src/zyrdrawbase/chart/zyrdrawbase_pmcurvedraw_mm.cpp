// The M-M diagram: the design curve at one axial force, centred on the origin, with Mz to the right and My upwards.

#include "zyrdrawbase/chart/pm_layouts.h"

using namespace zyr;
using namespace zyr::graph;
using namespace zyr::pm;

namespace {

// Draws the design curve of two moments in a square plot whose origin is its centre, with the
// load, the capacity and their ratio added when show is set. The public Draw_MMCurve starts and
// fits the drawing, and its overload adds the parts, beginning with Set_Size_MM, on whose scale
// the others rely. In this diagram dPu and dMu hold the load's My and Mz, not a force and a
// moment. My is plotted upwards and Mz to the right, so Mz comes first in coordinates, whereas the
// texts name My first.
constexpr double kHalfSize = 5000;
// The frame is symmetrical about this point, so the offsets from m_frame.Offset serve directly as
// positions.
constexpr T_ZYR_POINT kCentre;

// The ratio is measured along the load path: Mz alone for a level path, My alone for an upright
// one, otherwise both together. Loads of 30 and 40 against capacities of 60 and 80 give 50 / 100 =
// 0.5.
double CapacityRatio(const ZYRDRAW_PMCURVE_D& curve, int mode)
{
    if (mode == LevelPath)
        return std::abs(Ratio(curve.dMu, curve.dPhiMnz));
    if (mode == UprightPath)
        return std::abs(Ratio(curve.dPu, curve.dPhiMny));
    return Ratio(Resultant(curve.dPu, curve.dMu), Resultant(curve.dPhiMny, curve.dPhiMnz));
}

CString MomentsText(const ZYRDRAW_PMCURVE_D& curve, double aboutY, double aboutZ)
{
    return PairText(aboutY * curve.dMomentFactor, aboutZ * curve.dMomentFactor);
}

} // namespace

void CZyrDrawBase_PMCurveDraw::Draw_MMCurve(CDC* dc, const ZYRDRAW_PMCURVE_D& curve, bool show, int mode)
{
    BeginBiaxialDrawing(dc);
    if (curve.curvePoints.IsEmpty())
        return;
    Draw_MMCurve(curve, show, mode);
    FitAndDrawWithNumbers();
}

void CZyrDrawBase_PMCurveDraw::Draw_MMCurve(const ZYRDRAW_PMCURVE_D& curve, bool show, int mode)
{
    Set_Size_MM(curve);
    Draw_MM_Axis(curve);
    Draw_MM_Nominal(curve);
    Draw_MM_PhiMyMz(curve, show, mode);
    Draw_MM_PuMu(curve, show);
    Draw_MM_Origin(curve, show, mode);
}

void CZyrDrawBase_PMCurveDraw::Set_Size_MM(const ZYRDRAW_PMCURVE_D& curve)
{
    Reset_Variables({.left = -kHalfSize, .right = kHalfSize, .top = kHalfSize, .bottom = -kHalfSize});
    const double largest = LargestComponent(curve, curve.curvePoints.GetCount());
    m_frame.horizontal = m_frame.vertical = {-largest, largest};
    // One scale for both axes keeps the curve's shape true. A largest moment of 250 gives 5000 /
    // 250 = 20 drawing units per unit of moment; for a curve of zeros the scale is 0, which avoids
    // the division and puts the points at the centre.
    m_frame.scaleX = m_frame.scaleY = IsZero(largest) ? 0 : kHalfSize / largest;
}

void CZyrDrawBase_PMCurveDraw::Draw_MM_Axis(const ZYRDRAW_PMCURVE_D& curve)
{
    DrawGrid(m_frame.left, m_frame.right, 0, [&](int line) {
        // One number serves both directions because the ranges are equal and symmetrical: rows run
        // from positive at the top to negative, columns from negative at the left to positive,
        // hence the changed sign.
        const double number = m_frame.RowValue(line) * curve.dMomentFactor;
        return GridStep{number, m_frame.left + m_frame.GridOffset(line), -number};
    });
}

void CZyrDrawBase_PMCurveDraw::Draw_MM_Nominal(const ZYRDRAW_PMCURVE_D& curve)
{
    const auto place = [this](const ZYRDRAW_PMCURVE_UNIT& point) {
        // The nominal moments are multiplied by the point's dPhi, so what is drawn is the design
        // curve, as its key says.
        return m_frame.Offset(point.dMnz * point.dPhi, point.dMny * point.dPhi);
    };
    DrawCurve(curve, DesignCurve, place, place);
}

void CZyrDrawBase_PMCurveDraw::Draw_MM_PhiMyMz(const ZYRDRAW_PMCURVE_D& curve, bool show, int mode)
{
    if (!show)
        return;
    // Each load is paired with the capacity about the same axis: dMu with dPhiMnz and dPu with
    // dPhiMny.
    const bool isWithin = IsWithinCapacity(curve.dMu, curve.dPhiMnz, curve.dPu, curve.dPhiMny);
    DrawLoadPath(kCentre, curve.dPhiMnz, curve.dPhiMny, isWithin, mode);
    DrawCapacityPoint(m_frame.Offset(curve.dPhiMnz, curve.dPhiMny), MomentsText(curve, curve.dPhiMny, curve.dPhiMnz),
                      CapacityLabel);
}

void CZyrDrawBase_PMCurveDraw::Draw_MM_PuMu(const ZYRDRAW_PMCURVE_D& curve, bool show)
{
    if (show)
        DrawLoadPoint(m_frame.Offset(curve.dMu, curve.dPu), MomentsText(curve, curve.dPu, curve.dMu));
}

void CZyrDrawBase_PMCurveDraw::Draw_MM_Origin(const ZYRDRAW_PMCURVE_D& curve, bool show, int mode)
{
    AddUnit(Axis, Axes(m_frame, kCentre));
    AddUnit(AxisTitle,
            T_ZYR_TEXT_R_GROUP{{Format(L"My (%s)", curve.strMomentUnit), {kCentre.x, m_frame.top}},
                               {Format(L"Mz (%s)", curve.strMomentUnit), {m_frame.right - 1000, kCentre.y}}});
    // The axes and titles are drawn in either case; the ratio goes with the load and capacity
    // points and is left out with them.
    if (show)
        AddText(CornerLabel, Format(L"Rat=%.3f", CapacityRatio(curve, mode)), {m_frame.right, m_frame.top});
}
