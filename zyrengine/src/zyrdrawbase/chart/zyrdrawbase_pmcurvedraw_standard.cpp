// The standard layout of the P-M diagram, which the reports and the Vomu entry point draw too.

#include "zyrdrawbase/chart/pm_layouts.h"

using namespace zyr;
using namespace zyr::graph;
using namespace zyr::pm;

// Builds the standard P-M drawing, with moments running from zero to the right, and draws it for
// three entry points. Draw_PMCurve prepares the drawing, lets the overload without a CDC build the
// units, resizes the texts for reports and pictures and fits the result. The QReport form sets the
// canvas and then goes the same way, while the Vomu form has its own text size and margins.
// Set_Size must come before the other building steps, because they place their points through
// m_frame.
void CZyrDrawBase_PMCurveDraw::Draw_PMCurve(CDC* dc, const ZYRDRAW_PMCURVE_D& curve, bool build, bool report,
                                            bool picture)
{
    // Kept in a member because Draw_PM_Origin reads it later to title the force axis N or P.
    m_bNTitle = curve.bNTitle;
    BeginDrawing(dc);
    if (curve.curvePoints.IsEmpty() || !build)
        return;

    Draw_PMCurve(curve);
    if (report || picture) {
        // The report size wins when both flags are set.
        ScaleTexts(report ? kReportTextSize : kPictureTextSize);
        Set_EntityFormat();
    }
    if (report)
        FitAndDraw(Margins::All(0));
    else
        FitAndDrawWithNumbers();
}

void CZyrDrawBase_PMCurveDraw::Draw_PMCurve_QReport(CDC* dc, const CRect& rect, const ZYRDRAW_PMCURVE_D& curve,
                                                    bool build)
{
    m_rcCanvas = rect;
    Draw_PMCurve(dc, curve, build, true, false);
}

void CZyrDrawBase_PMCurveDraw::Draw_PMCurve_Vomu(CDC* dc, const ZYRDRAW_PMCURVE_D& curve, bool build, bool /*unused*/)
{
    ScaleTexts(kVomuTextSize);
    BeginDrawing(dc);
    if (curve.curvePoints.IsEmpty() || !build)
        return;

    Draw_PMCurve(curve);
    // The bottom margin depends on the largest moment, which Set_Size has set during the build, so
    // it cannot be worked out any earlier.
    FitAndDraw({.top = 0.1, .bottom = GetZoomRatio_Bottom(m_frame.horizontal.max), .left = 0.1, .right = 0.15});
}

void CZyrDrawBase_PMCurveDraw::Draw_PMCurve(const ZYRDRAW_PMCURVE_D& curve)
{
    Set_Size(curve);
    Draw_PM_Axis(curve);
    Draw_PM_Nominal(curve);
    Draw_PM_Design(curve);
    Draw_PM_PhiPnMn(curve);
    Draw_PM_PuMu(curve);
    Draw_PM_emin(curve);
    Draw_PM_PhiPnMax(curve);
    Draw_PM_PbMb(curve);
    Draw_PM_Origin(curve);
}

void CZyrDrawBase_PMCurveDraw::Set_Size(const ZYRDRAW_PMCURVE_D& curve)
{
    Reset_Variables(kLargePlot);
    IncludeCurve(curve);
    // The load counts towards the ranges, so a load beyond the curve still falls inside the plot.
    IncludeLoad(curve.dPu, curve.dMu);
    m_frame.RoundAndScale();
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_Axis(const ZYRDRAW_PMCURVE_D& curve)
{
    DrawGrid(m_frame.left, m_frame.right, 1, [&](int line) {
        // The moments start at zero on the left edge, so the line at half the divisions carries
        // half the maximum: 250 for a maximum of 500.
        return GridStep{m_frame.RowValue(line) * curve.dForceFactor, m_frame.left + m_frame.GridOffset(line),
                        m_frame.horizontal.max / PlotFrame::kDivisions * line * curve.dMomentFactor};
    });
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_Nominal(const ZYRDRAW_PMCURVE_D& curve)
{
    // The two placers differ in their moment: the start takes the stored dMn, the other the
    // resultant of dMnz and dMny.
    const auto placeStart = [this](const ZYRDRAW_PMCURVE_UNIT& point) { return m_frame.At(point.dMn, point.dPn); };
    DrawCurve(curve, NominalCurve, placeStart, [this](const ZYRDRAW_PMCURVE_UNIT& point) {
        return m_frame.At(Resultant(point.dMnz, point.dMny), point.dPn);
    });
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_Design(const ZYRDRAW_PMCURVE_D& curve)
{
    const auto place = [this](const ZYRDRAW_PMCURVE_UNIT& point) {
        // Force and moment take the same factor, so a design point lies on the ray from zero to
        // its nominal point: at 0.7, a force of 2000 and a moment of 300 become 1400 and 210.
        return m_frame.At(point.dPhi * point.dMn, point.dPhi * point.dPn);
    };
    DrawCurve(curve, DesignCurve, place, place);
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_PhiPnMn(const ZYRDRAW_PMCURVE_D& curve)
{
    // Unlike the Pqn layout, this one takes no mode and keeps to the radial path.
    DrawLoadPath(m_frame.Origin(), curve.dPhiMn, curve.dPhiPn, IsWithinCapacity(curve), RadialPath);
    DrawCapacityPoint(m_frame.At(curve.dPhiMn, curve.dPhiPn), CapacityText(curve), CapacityLabel);
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_PuMu(const ZYRDRAW_PMCURVE_D& curve)
{
    DrawLoadPoint(m_frame.At(curve.dMu, curve.dPu), ForceMomentText(curve, curve.dPu, curve.dMu));
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_emin(const ZYRDRAW_PMCURVE_D& curve)
{
    DrawMinimumEccentricity(curve, LevelArms(m_frame.At(curve.dMemin, curve.dPemin), kShortArm), EccentricityLabel);
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_PhiPnMax(const ZYRDRAW_PMCURVE_D& curve)
{
    // The line starts 100 units left of the force axis and ends at half the balance moment, at 200
    // for a dMb of 400. The label shares its start.
    const T_ZYR_POINT start{m_frame.left - 100, m_frame.Y(curve.dPhiPnMax)};
    AddLine(MaximumForceLine, start, {m_frame.X(0.5 * curve.dMb), start.y});
    AddText(MaximumForceLabel, MaximumForceText(curve), start);
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_PbMb(const ZYRDRAW_PMCURVE_D& curve)
{
    const T_ZYR_POINT balance = m_frame.At(curve.dMb, curve.dPb);
    AddUnit(BalanceLine, BalanceLines(m_frame.Origin(), balance));
    AddText(BalanceLabel, Format(L"eb=%.2f%s", curve.dLenFactor * curve.dEb, curve.strLenUnit),
            {balance.x + kShoulder, balance.y});
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_Origin(const ZYRDRAW_PMCURVE_D& curve)
{
    const T_ZYR_POINT origin = m_frame.Origin();
    AddUnit(Axis, Axes(m_frame, origin));
    AddUnit(ZeroLabel, T_ZYR_TEXT_R_GROUP{{L"0", origin + kAxialZeroOffset}, {L"0", {m_frame.left, m_frame.bottom}}});
    AddUnit(AxisTitle, T_ZYR_TEXT_R_GROUP{
                           {Format(m_bNTitle ? L"N (%s)" : L"P (%s)", curve.strForceUnit), {m_frame.left, m_frame.top}},
                           {Format(L"M (%s)", curve.strMomentUnit), {m_frame.right - 1000, origin.y}}});
    // The neutral axis text sits one line spacing below the moment angle, so the two stay apart in
    // the same corner.
    AddUnit(CornerLabel,
            T_ZYR_TEXT_R_GROUP{{MomentAngleText(curve), {m_frame.right, m_frame.top}},
                               {NeutralAxisText(curve), {m_frame.right, m_frame.top - kCornerLineSpacing}}});
}
