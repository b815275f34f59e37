// The Pqn layout of the P-M diagram: a cut through the interaction surface, with moments on both sides of the axis.

#include "base/zyrspecialchar.h"
#include "zyrdrawbase/chart/pm_layouts.h"

using namespace zyr;
using namespace zyr::graph;
using namespace zyr::pm;

namespace {

// Builds the P-M drawing in which a cut through the interaction surface shows moments on both
// sides of the force axis. Set_Size_Pqn runs first: it gives the curve points a sign from their
// projection and fixes the ranges and scales in m_frame. The later steps read m_signs and m_frame
// and add units of lines and texts, which FitAndDrawWithNumbers then draws. In a mirrored frame
// MirrorFactor turns the moments over, so that the longer side lies on the right.
double MirrorFactor(const PlotFrame& frame)
{
    return frame.IsMirrored() ? -1 : 1;
}

// Mirroring swaps the ends of the range: for moments from -300 to 100 the left end lies at -100,
// the old maximum with its sign turned.
double LeftEnd(const PlotFrame& frame)
{
    return frame.X(frame.IsMirrored() ? -frame.horizontal.max : frame.horizontal.min);
}

double RightEnd(const PlotFrame& frame)
{
    return frame.X(std::abs(frame.LongerEnd()));
}

// The load is compared with the capacity by force on an upright path, or when it has no moment and
// the moments could not tell how much is used. Otherwise the moments are compared. The sign is
// dropped.
double CapacityRatio(const ZYRDRAW_PMCURVE_D& curve, int mode)
{
    const bool byForce = mode == UprightPath || curve.dMu == 0;
    return std::abs(byForce ? Ratio(curve.dPu, curve.dPhiPn) : Ratio(curve.dMu, curve.dPhiMn));
}

} // namespace

void CZyrDrawBase_PMCurveDraw::Draw_PMCurve_Pqn(CDC* dc, const ZYRDRAW_PMCURVE_D& curve, bool show, int mode)
{
    BeginBiaxialDrawing(dc);
    if (curve.curvePoints.IsEmpty())
        return;
    Draw_PMCurve_Pqn(curve, show, mode);
    FitAndDrawWithNumbers();
}

void CZyrDrawBase_PMCurveDraw::Draw_PMCurve_Pqn(const ZYRDRAW_PMCURVE_D& curve, bool show, int mode)
{
    Set_Size_Pqn(curve);
    Draw_PM_Axis_Pqn(curve);
    Draw_PM_Nominal_Pqn(curve);
    Draw_PM_Design_Pqn(curve);
    Draw_PM_PhiPnMax_Pqn(curve);
    Draw_PM_PhiPnMn_Pqn(curve, show, mode);
    Draw_PM_PuMu_Pqn(curve, show);
    Draw_PM_Origin_Pqn(curve, show, mode);
}

void CZyrDrawBase_PMCurveDraw::Set_Size_Pqn(const ZYRDRAW_PMCURVE_D& curve)
{
    Reset_Variables(kLargePlot);
    m_signs.RemoveAll();
    const T_ZYR_POINT neutralAxis = CZyrMathFunc::mathRotateZ(Degrees(curve.dNAAngle), {1, 0, 0});
    for (int key = 1; key <= curve.curvePoints.GetCount(); ++key) {
        const ZYRDRAW_PMCURVE_UNIT point = PointOf(curve, key);
        T_ZYR_POINT projected;
        // A point that cannot be projected gets no entry in m_signs and does not widen the ranges.
        if (!CZyrMathFunc::project_on_plane_normal({point.dMny, point.dMnz, point.dPn}, {0, 0, 1}, {}, neutralAxis,
                                                   1e-10, projected))
            continue;
        // The resultant has no sign of its own, so the projected x supplies it, with zero counted
        // as positive: components of 30 and 40 give 50 on one side and -50 on the other.
        const double sign = m_signs[key] = projected.x >= 0 ? 1 : -1;
        m_frame.horizontal.Include(sign * Resultant(point.dMnz, point.dMny));
        m_frame.vertical.Include(point.dPn);
    }

    // The load is drawn to the right, so it widens the longer side.
    m_frame.horizontal.Include(MirrorFactor(m_frame) * std::max(0.0, curve.dMu));
    m_frame.vertical.Include(curve.dPu);
    // The scales follow from the final ranges, so this has to come after the last Include.
    m_frame.RoundAndScale();
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_Axis_Pqn(const ZYRDRAW_PMCURVE_D& curve)
{
    const double mirror = MirrorFactor(m_frame);
    const AxisRange& moments = m_frame.horizontal;
    DrawGrid(LeftEnd(m_frame), RightEnd(m_frame), 0, [&](int line) {
        return GridStep{m_frame.RowValue(line) * curve.dForceFactor,
                        m_frame.left + mirror * m_frame.scaleX * moments.min + mirror * m_frame.GridOffset(line),
                        mirror * (moments.min + moments.Span() * line / PlotFrame::kDivisions) * curve.dMomentFactor};
    });
}

void CZyrDrawBase_PMCurveDraw::DrawSignedCurve(const ZYRDRAW_PMCURVE_D& curve, bool design)
{
    ZYRDRAW_PMCURVE_UNIT point;
    double sign = 1;
    T_ZYR_POINT previous;
    T_ZYR_LINE_R_GROUP segments;
    for (int key = 1; key <= curve.curvePoints.GetCount(); ++key) {
        curve.curvePoints.Lookup(key, point);
        m_signs.Lookup(key, sign);
        // The factor scales force and moment alike: with 0.65, a force of 1000 and a moment of 200
        // become 650 and 130.
        const double phi = design ? point.dPhi : 1;
        const double moment = MirrorFactor(m_frame) * sign * phi * Resultant(point.dMnz, point.dMny);
        const T_ZYR_POINT current = m_frame.At(moment, phi * point.dPn);
        // The first point has no predecessor, so n points give n - 1 segments.
        if (key > 1)
            segments.Add({previous, current});
        previous = current;
    }
    AddUnit(DesignCurve, std::move(segments));
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_PhiPnMax_Pqn(const ZYRDRAW_PMCURVE_D& curve)
{
    const ZYRDRAW_PMCURVE_UNIT* apex = curve.curvePoints.Find(1);
    const double printed = curve.dPhiPnMax * curve.dForceFactor;
    // The zero test stands before the division by dPhiPnMax. The line is left out when the first
    // point just reaches the maximum: 0.65 * 1000 against 650 gives 0, while against 520 it gives
    // 0.25 and the line is drawn.
    if (!apex || IsZero(printed) || IsZero(1 - std::abs(apex->dPhi * apex->dPn / curve.dPhiPnMax)))
        return;

    const double y = m_frame.Y(curve.dPhiPnMax);
    AddLine(MaximumForceLine, {m_frame.left, y}, {RightEnd(m_frame), y});
    AddText(LeftTopLabel, Format(L"Max. Design Axial Force : %6.0f", printed), {m_frame.left + 200, y + 500});
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_PhiPnMn_Pqn(const ZYRDRAW_PMCURVE_D& curve, bool show, int mode)
{
    if (!show)
        return;
    const bool isWithin = IsWithinCapacity(curve);
    const T_ZYR_POINT origin = m_frame.Origin();
    DrawLoadPath(origin, curve.dPhiMn, curve.dPhiPn, isWithin, mode);
    // The two axis-parallel paths also get a line to the capacity point, from the level of the
    // origin for LevelPath and from the force axis for UprightPath.
    if (mode == LevelPath || mode == UprightPath) {
        const T_ZYR_POINT capacity = origin + m_frame.Offset(curve.dPhiMn, curve.dPhiPn);
        const auto foot = mode == LevelPath ? T_ZYR_POINT{capacity.x, origin.y} : T_ZYR_POINT{origin.x, capacity.y};
        AddLine(isWithin ? ProjectionWithin : ProjectionBeyond, foot, capacity);
    }
    DrawCapacityPoint(m_frame.At(curve.dPhiMn, curve.dPhiPn), CapacityText(curve), CapacityLabel);
}

// Shares the load point of the standard layout. dMu goes in without the mirror factor, so a
// positive load moment lies on the right even in a mirrored frame.
void CZyrDrawBase_PMCurveDraw::Draw_PM_PuMu_Pqn(const ZYRDRAW_PMCURVE_D& curve, bool show)
{
    if (show)
        Draw_PM_PuMu(curve);
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_Origin_Pqn(const ZYRDRAW_PMCURVE_D& curve, bool show, int mode)
{
    const double y = m_frame.Origin().y;
    const T_ZYR_LINE_R momentAxis = HorizontalAxis(LeftEnd(m_frame), RightEnd(m_frame), y);
    AddUnit(Axis, T_ZYR_LINE_R_GROUP{momentAxis, VerticalAxis(m_frame, m_frame.left)});
    AddUnit(ZeroLabel, T_ZYR_TEXT_R_GROUP{{L"0", T_ZYR_POINT{LeftEnd(m_frame), y} + kAxialZeroOffset},
                                          {L"0", {m_frame.left + 100, m_frame.bottom}}});
    AddUnit(AxisTitle, T_ZYR_TEXT_R_GROUP{{Format(L"P (%s)", curve.strForceUnit), {m_frame.left, m_frame.top}},
                                          {Format(L"M (%s)", curve.strMomentUnit), momentAxis.p2}});

    // The slots are fixed and counted down from the top, so the neutral axis keeps the second one
    // when the angle and the ratio are not shown.
    const auto corner = [&](int line) { return T_ZYR_POINT{momentAxis.p2.x, m_frame.top - kCornerLineSpacing * line}; };
    const CString degree = CZyrSpecialChar::GetcsDegree();
    T_ZYR_TEXT_R_GROUP labels;
    if (show) {
        const double angle = GetRotationAngle(curve.dDirY, curve.dDirZ, true);
        labels.Add({Format(L"%s=%.2f%s", CZyrSpecialChar::GetcsTheta(), angle, degree), corner(0)});
    }
    labels.Add({Format(L"N.A=%.2f%s", Degrees(curve.dNAAngle), degree), corner(1)});
    if (show)
        labels.Add({Format(L"Rat=%.3f", CapacityRatio(curve, mode)), corner(2)});
    AddUnit(CornerLabel, std::move(labels));
}
