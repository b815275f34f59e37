// The P-M diagram of a column that is written straight into a metafile.

#include "zyrdrawbase/chart/zyrdrawbase_pmdiagram.h"

#include "zyrdrawbase/chart/diagram_sheet.h"
#include "zyrdrawbase/chart/graph_marks.h"

using namespace zyr;
using namespace zyr::graph;

namespace {

// Draws the P-M diagram of one column through a DiagramSheet, without building units first.
// FrameOf works out ranges and scales from the curve and the loads, ColumnDiagram keeps them for
// its drawing steps, and PaintPMDiagram calls these in order; DrawPMDiagram wraps that in a
// metafile. The pen is shared state: DrawCurve leaves it at kCurveWidth, and steps that set no pen
// of their own, such as the named loads and the minimum eccentricity, rely on that.
constexpr int kCurveWidth = 4; // of the marks too

PlotFrame FrameOf(const ZYRDRAW_RC_COL_PM_DATA& column)
{
    PlotFrame frame = kSmallPlot;
    // Forces can widen the range at both ends, but moments raise the upper end alone, since the
    // horizontal axis starts at zero.
    const auto include = [&frame](double force, double moment) {
        frame.vertical.Include(force);
        frame.horizontal.RaiseTo(moment);
    };
    for (int key = 1; key <= column.curvePoints.GetCount(); ++key) {
        // A key without a point is passed over.
        if (const ZYREDRAW_RC_PM_UNIT* point = column.curvePoints.Find(key))
            include(point->dPn, Resultant(point->dMn1, point->dMn2));
    }
    // The same choice as in PaintPMDiagram, so the ranges cover the loads that get drawn.
    if (HasNamedLoads(column.nKind)) {
        for (const ZYREDRAW_RC_PMDATA_UNIT& load : column.loadPoints)
            include(load.dP, load.dM);
    } else {
        include(column.dPu, column.dMu);
    }
    frame.RoundAndScale();
    return frame;
}

/// The steps of one picture.
class ColumnDiagram {
public:
    ColumnDiagram(CDC& dc, const ZYRDRAW_RC_COL_PM_DATA& column)
        : m_sheet(dc), m_column(column), m_frame(FrameOf(column)), m_origin(At(0, 0))
    {
    }

    void DrawGrid();
    void DrawCurve(bool design);
    void DrawCapacityAndLoad();
    void DrawNamedLoads();
    void DrawMinimumEccentricity();
    void DrawMaximumForce();
    void DrawBalancePoint();
    void DrawAxes(double momentAngle);

private:
    /// Unlike `PlotFrame::At` it keeps the fractions, for the sheet to cut.
    T_ZYR_POINT At(double moment, double force) const
    {
        // Forces count from the lowest one: with a minimum of -200, a force of 300 lies 500 *
        // scaleY above the bottom, and zero force lies 200 * scaleY above it.
        return {m_frame.left + moment * m_frame.scaleX,
                (force - m_frame.vertical.min) * m_frame.scaleY + m_frame.bottom};
    }

    void Mark(const T_ZYR_POINT& point, const CString& label, const T_ZYR_POINT& labelOffset = kBelowRight)
    {
        m_sheet.DrawCircle(point, kDotRadius);
        m_sheet.Write(point + labelOffset, label);
    }

    DiagramSheet m_sheet;
    // Held by reference, so the record has to outlive the diagram.
    const ZYRDRAW_RC_COL_PM_DATA& m_column;
    PlotFrame m_frame;
    // Declared after m_frame, since members are initialised in this order and At(0, 0) reads the
    // frame.
    T_ZYR_POINT m_origin;
};

void ColumnDiagram::DrawGrid()
{
    // There is one more line than there are divisions, as both edges are drawn. Rows count from
    // the top down, columns from the left.
    for (int line = 0; line <= PlotFrame::kDivisions; ++line) {
        const double y = m_frame.top - m_frame.GridOffset(line);
        m_sheet.DrawLine({m_frame.left, y}, {m_frame.right, y});
        m_sheet.Write({1200, y + 100}, AxisNumber(L"%9.0f", m_frame.RowValue(line) * m_column.dForceFactor));

        const double x = m_frame.left + m_frame.GridOffset(line);
        const double moment = m_frame.horizontal.max / PlotFrame::kDivisions * line;
        m_sheet.DrawLine({x, m_frame.top}, {x, m_frame.bottom});
        // The number at the left edge is left out, because DrawAxes writes the zeros.
        if (line > 0)
            m_sheet.Write({x - 100, m_frame.bottom - 200}, AxisNumber(L"%.0f", moment * m_column.dMomentFactor));
    }
}

void ColumnDiagram::DrawCurve(bool design)
{
    CArray<T_ZYR_POINT> points;
    ZYREDRAW_RC_PM_UNIT point;
    for (int key = 1; key <= m_column.curvePoints.GetCount(); ++key) {
        m_column.curvePoints.Lookup(key, point);
        const double phi = design ? point.dPhi : 1;
        points.Add(At(phi * Resultant(point.dMn1, point.dMn2), phi * point.dPn));
    }
    m_sheet.UsePen(kCurveWidth);
    m_sheet.DrawCurve(points);
}

void ColumnDiagram::DrawCapacityAndLoad()
{
    // This is a difference of positions, so vertical.min does not enter. The division below puts
    // the capacity at the share kCapacityOnPath of the path: a share of 0.8 would turn 400 units
    // into a line of 500.
    const T_ZYR_POINT toCapacity{m_column.dPhiMn * m_frame.scaleX, m_column.dPhiPn * m_frame.scaleY};
    m_sheet.UsePen(1);
    m_sheet.DrawLine(m_origin, m_origin + toCapacity / kCapacityOnPath);
    m_sheet.UsePen(kCurveWidth);
    Mark(At(m_column.dPhiMn, m_column.dPhiPn), ForceMomentText(m_column, m_column.dPhiPn, m_column.dPhiMn));

    const T_ZYR_POINT load = At(m_column.dMu, m_column.dPu);
    m_sheet.DrawLines(graph::Cross(load, kShortArm));
    Mark(load, ForceMomentText(m_column, m_column.dPu, m_column.dMu));
}

void ColumnDiagram::DrawNamedLoads()
{
    for (const ZYREDRAW_RC_PMDATA_UNIT& load : m_column.loadPoints) {
        const T_ZYR_POINT point = At(load.dM, load.dP);
        m_sheet.DrawLines(graph::Cross(point));
        Mark(point, load.strName);
    }
}

void ColumnDiagram::DrawMinimumEccentricity()
{
    const T_ZYR_POINT point = At(m_column.dMemin, m_column.dPemin);
    Mark(point, ForceMomentText(m_column, m_column.dPemin, m_column.dMemin), kAboveRight);
    // Force and moment already stand above the point, so the eccentricity goes below it.
    m_sheet.Write(point + kBelowRight, MinimumEccentricityText(m_column));
    m_sheet.DrawLine(m_origin, point);
}

void ColumnDiagram::DrawMaximumForce()
{
    const T_ZYR_POINT end = At(m_column.dMemin, m_column.dPhiPnMax);
    m_sheet.UsePen(1, PS_DASH);
    m_sheet.DrawLine({1500, end.y}, end);
    m_sheet.Write({600, end.y + 100}, MaximumForceText(m_column));
    // Gives back the wide pen for DrawBalancePoint, which sets none itself.
    m_sheet.UsePen(kCurveWidth);
}

void ColumnDiagram::DrawBalancePoint()
{
    // In this mode the marked point is the moment dMPu at the load's own force, with a circle and
    // both values. Otherwise it is the balance point, labelled with its eccentricity.
    const bool atLoad = m_column.nMode == ZYRDRAW_RC_COL_PM_DATA::kMomentAtLoadMode;
    const T_ZYR_POINT point = atLoad ? At(m_column.dMPu, m_column.dPu) : At(m_column.dMb, m_column.dPb);
    if (atLoad)
        m_sheet.DrawCircle(point, kDotRadius);
    m_sheet.DrawLines(BalanceLines(m_origin, point));
    m_sheet.Write(point + kAboveRight,
                  atLoad ? ForceMomentText(m_column, m_column.dPu, m_column.dMPu)
                         : Format(L"eb=%.3f%s", m_column.dEb * m_column.dLenFactor, m_column.strLenUnit));
}

void ColumnDiagram::DrawAxes(double momentAngle)
{
    m_sheet.UsePen(3);
    m_sheet.DrawLines(Axes(m_frame, m_origin));
    // Labels that belong to the moment axis follow m_origin.y, because that axis moves with the
    // force range. The others have fixed places on the sheet.
    m_sheet.Write({1400, m_origin.y + 190}, L"0");
    m_sheet.Write({1900, -9300}, L"0");
    m_sheet.Write({800, -700}, Format(L"P (%s)", m_column.strForceUnit));
    m_sheet.Write({9200, m_origin.y - 100}, Format(L"M (%s)", m_column.strMomentUnit));
    m_sheet.Write({8500, -1200}, Format(L"θ  =%.2f˚", momentAngle));
    m_sheet.Write({8500, -1500}, NeutralAxisText(m_column));
}

} // namespace

double CZyrDrawBase_PMDiagram::GetRotationAngle(double dx, double dy)
{
    return AcuteAngle(dx, dy);
}

void CZyrDrawBase_PMDiagram::DrawPMDiagram(const CString& path, const ZYRDRAW_RC_COL_PM_DATA& column)
{
    DrawIntoMetafile(path, kColumnFrame, kMetafileDescription, [&](CDC& dc) { PaintPMDiagram(dc, column); });
}

void CZyrDrawBase_PMDiagram::PaintPMDiagram(CDC& dc, const ZYRDRAW_RC_COL_PM_DATA& column)
{
    ColumnDiagram diagram(dc, column);
    diagram.DrawGrid();
    diagram.DrawCurve(false);
    diagram.DrawCurve(true);
    if (HasNamedLoads(column.nKind))
        diagram.DrawNamedLoads();
    else
        diagram.DrawCapacityAndLoad();
    diagram.DrawMinimumEccentricity();
    // The switch works as a threshold: a value of 1 or more leaves out the line.
    if (column.dPhiPnMaxSwitch < 1.0)
        diagram.DrawMaximumForce();
    diagram.DrawBalancePoint();
    diagram.DrawAxes(GetRotationAngle(column.dPhiMny, column.dPhiMnz));
}
