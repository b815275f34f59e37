// The Hlx layout of the P-M diagram with its two tables, and its export to metafiles and printers.

#include "zyrdrawbase/chart/pm_layouts.h"

using namespace zyr;
using namespace zyr::graph;
using namespace zyr::pm;

namespace {

// Lays out one P-M diagram, with a results table below or a table of points beside it, and sends
// it to a device context or a metafile. Both export methods end in Draw_PMCurve_forPrint, which
// sets up the canvas and calls Draw_PMCurve. From there Draw_PMCurve_Hlx fixes the frame and adds
// the parts on top of it, and the drawing is fitted at the end. The layout travels in two ways: as
// an argument it picks the paper frame, and as m_tableLayout it picks the text scale and the
// table.
constexpr double kRowHeight = 750;

/// In 0.01 mm.
CRect FrameOf(enPMTable layout)
{
    switch (layout) {
    case enPMTable::None:
        // 105 mm by 74.25 mm.
        return {0, 0, 10500, 7425};
    case enPMTable::PointsBeside:
        // 210 mm by 118.8 mm, leaving room at the right for the table of points.
        return {0, 0, 21000, 11880};
    // The results table needs the height of an upright A4 sheet, 210 mm by 297 mm; a layout
    // without a case of its own gets the same.
    default:
        return {0, 0, 21000, 29700};
    }
}

/// Gives a model its device context back at the end of the scope.
class ContextKeeper {
public:
    // The context is read at construction, so the keeper must exist before drawing sets another
    // one.
    explicit ContextKeeper(CZyrDrawBase_DrawCtrl& model) : m_model(model), m_context(model.GetDC()) {}
    // A copy would put the context back a second time, at the end of its own scope.
    ContextKeeper(const ContextKeeper&) = delete;
    ContextKeeper& operator=(const ContextKeeper&) = delete;
    // Being a destructor, this also runs when drawing leaves by an exception.
    ~ContextKeeper() { m_model.SetCDC(m_context); }

private:
    // The model is held by reference and must outlive the keeper.
    CZyrDrawBase_DrawCtrl& m_model;
    CDC* m_context;
};

} // namespace

bool CZyrDrawBase_PMCurveDraw::Draw_PMCurve_Convert_EmfImage(const CString& path, int style,
                                                             const ZYRDRAW_PMCURVE_D& curve, enPMTable layout)
{
    // Recorded before any drawing, because ApplyCanvas and Draw_PMCurve_Hlx read the member and
    // not the argument.
    m_tableLayout = layout;
    return Draw_PMCurve_Convert_BmpImage(path, style, curve, layout);
}

// The output is a metafile here as well, whatever the extension of the path. The result is that of
// DrawIntoMetafile.
bool CZyrDrawBase_PMCurveDraw::Draw_PMCurve_Convert_BmpImage(const CString& path, int style,
                                                             const ZYRDRAW_PMCURVE_D& curve, enPMTable layout)
{
    return DrawIntoMetafile(path, FrameOf(layout), kMetafileDescription, [&](CDC& dc) {
        // Draw_PMCurve_forPrint draws on the metafile's context, which belongs to this callback.
        // The keeper returns the model to its earlier context before the callback ends.
        const ContextKeeper keeper(*this);
        Draw_PMCurve_forPrint(&dc, style, curve, layout);
    });
}

void CZyrDrawBase_PMCurveDraw::Draw_PMCurve_forPrint(CDC* dc, int style, const ZYRDRAW_PMCURVE_D& curve,
                                                     enPMTable layout)
{
    const CRect frame = FrameOf(layout);
    // Uses the same frame as the metafile, so the drawing and its paper have equal proportions.
    Set_Canvas({.canvas = frame,
                .metafile = true,
                .axisMode = style,
                .axisStyle = AxisLines,
                .dimLevel = 1,
                .drawKind = 1,
                .textHeight = 300,
                .barMarkSize = 100,
                .penWidth = 1,
                .markSize = 100,
                .lenUnit2 = 2,
                .areaRatio = 0.7});
    Draw_PMCurve(dc, frame, curve, true, layout != enPMTable::None);
}

void CZyrDrawBase_PMCurveDraw::Draw_PMCurve(CDC* dc, const CRect& rect, const ZYRDRAW_PMCURVE_D& curve, bool build,
                                            bool table)
{
    m_rcCanvas = rect;
    BeginDrawing(dc);
    // BeginDrawing has already run at this point, so an empty curve or a call without build still
    // starts a drawing but adds nothing to it.
    if (curve.curvePoints.IsEmpty() || !build)
        return;

    Draw_PMCurve_Hlx(curve, table);
    FitAndDraw({.top = 0.05, .bottom = table ? 0.05 : 0.15, .left = 0.1, .right = 0.08});
}

void CZyrDrawBase_PMCurveDraw::Draw_PMCurve_Hlx(const ZYRDRAW_PMCURVE_D& curve, bool table)
{
    // Has to be first: the parts below take their positions from the frame that it scales.
    Set_Size_Hlx(curve);
    Draw_PM_Axis(curve);
    Draw_PM_Nominal_Hlx(curve);
    Draw_PM_Design_Hlx(curve);
    // Diagrams with named loads carry several load points, so no single capacity point is marked.
    if (!HasNamedLoads(curve.nKind))
        Draw_PM_PhiPnMn_Hlx(curve);
    Draw_PM_PuMu_Hlx(curve);
    Draw_PM_emin_Hlx(curve);
    Draw_PM_PhiPnMax_Hlx(curve);
    Draw_PM_PbMb_Hlx(curve);
    Draw_PM_Origin_Hlx(curve);

    // The comparison relies on the kinds with named loads being numbered from PMNamedLoads
    // upwards. The results table has room for one load only.
    if (!table || curve.nKind >= PMNamedLoads)
        return;
    if (m_tableLayout == enPMTable::ResultsBelow)
        Draw_PM_Res_Table_Hlx(curve);
    else if (m_tableLayout == enPMTable::PointsBeside)
        Draw_PM_Res_Table(curve);
}

void CZyrDrawBase_PMCurveDraw::Set_Size_Hlx(const ZYRDRAW_PMCURVE_D& curve)
{
    Reset_Variables(kSmallPlot);
    IncludeCurve(curve);
    // Just this kind widens the ranges for its named loads. Other kinds, including the remaining
    // one with names, count the single pair dPu and dMu.
    if (curve.nKind == PMNamedLoadsInRange) {
        for (const ZYRDRAW_PMCURVE_UNIT2& load : curve.loadPoints)
            IncludeLoad(load.dP, load.dM);
    } else {
        IncludeLoad(curve.dPu, curve.dMu);
    }
    // Comes after the last load, since the scale must follow from the final ranges.
    m_frame.RoundAndScale();
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_PhiPnMn_Hlx(const ZYRDRAW_PMCURVE_D& curve)
{
    const T_ZYR_POINT origin = m_frame.Origin();
    const T_ZYR_POINT capacity = m_frame.At(curve.dPhiMn, curve.dPhiPn);
    // Within the capacity, one radial path is enough. Beyond it, a solid line stops at the
    // capacity point and a dotted line continues from there to the load, which shows the excess.
    if (IsWithinCapacity(curve)) {
        DrawLoadPath(origin, curve.dPhiMn, curve.dPhiPn, true, RadialPath);
    } else {
        AddLine(PathBeyond, origin, capacity);
        AddUnit(ProjectionBeyond,
                T_ZYR_LINE_R_GROUP{{origin, capacity}, {capacity, origin + m_frame.Offset(curve.dMu, curve.dPu)}});
    }
    DrawCapacityPoint(capacity, CapacityText(curve), LeftTopLabel);
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_PuMu_Hlx(const ZYRDRAW_PMCURVE_D& curve)
{
    // The single load has no name, and the overload then prints its force and moment instead.
    if (!HasNamedLoads(curve.nKind))
        return Draw_PM_PuMu_Hlx(curve.dPu, curve.dMu, curve.dForceFactor, curve.dMomentFactor, curve.nKind, {});
    for (const ZYRDRAW_PMCURVE_UNIT2& load : curve.loadPoints)
        Draw_PM_PuMu_Hlx(load.dP, load.dM, curve.dForceFactor, curve.dMomentFactor, curve.nKind, load.strName);
}

// The unit factors reach only the label; the point is placed with the raw force and moment.
void CZyrDrawBase_PMCurveDraw::Draw_PM_PuMu_Hlx(double force, double moment, double forceFactor, double momentFactor,
                                                int kind, const CString& name)
{
    const CString label = HasNamedLoads(kind) ? name : PairText(force * forceFactor, moment * momentFactor);
    DrawTarget(m_frame.At(moment, force), label, LoadRings, LoadMark, LeftTopLabel);
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_emin_Hlx(const ZYRDRAW_PMCURVE_D& curve)
{
    DrawMinimumEccentricity(curve, {m_frame.Origin(), m_frame.At(curve.dMemin, curve.dPemin)}, LeftTopLabel);
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_PhiPnMax_Hlx(const ZYRDRAW_PMCURVE_D& curve)
{
    // The level is the maximum force, and the line ends at the moment of the minimum eccentricity.
    // It starts 500 to the left of the frame so that it leads to its text.
    const T_ZYR_POINT end = m_frame.At(curve.dMemin, curve.dPhiPnMax);
    AddLine(MaximumForceLine, {m_frame.left - 500, end.y}, end);
    AddText(RightTopLabel, MaximumForceText(curve), {m_frame.left - 1400, end.y + 100});
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_PbMb_Hlx(const ZYRDRAW_PMCURVE_D& curve)
{
    const T_ZYR_POINT balance = m_frame.At(curve.dMb, curve.dPb);
    AddUnit(BalanceLine, BalanceLines(m_frame.Origin(), balance));
    AddText(LeftTopLabel, Format(L"eb=%.3f%s", curve.dLenFactor * curve.dEb, curve.strLenUnit), balance + kAboveRight);
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_Origin_Hlx(const ZYRDRAW_PMCURVE_D& curve)
{
    const T_ZYR_POINT origin = m_frame.Origin();
    AddUnit(Axis, Axes(m_frame, origin));
    // Two zeros are needed because the origin need not lie in the frame's lower left corner: one
    // belongs to the force axis at the origin, the other to the moment numbers below the frame.
    AddUnit(LeftTopLabel,
            T_ZYR_TEXT_R_GROUP{{L"0", origin + kAxialZeroOffset}, {L"0", {m_frame.left - 200, m_frame.bottom - 300}}});
    AddText(RightTopLabel, Format(L"P (%s)", curve.strForceUnit), {m_frame.left - 1200, m_frame.top + 300});
    // Follows the origin's height, as the moment axis does, and not the bottom of the frame.
    AddText(LeftTopLabel, Format(L"M (%s)", curve.strMomentUnit), {m_frame.right - 800, origin.y - 100});
    AddUnit(LeftTopLabel, T_ZYR_TEXT_R_GROUP{{MomentAngleText(curve), {m_frame.right - 1500, m_frame.top - 200}},
                                             {NeutralAxisText(curve), {m_frame.right - 1500, m_frame.top - 600}}});
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_Res_Table_Hlx(const ZYRDRAW_PMCURVE_D& curve)
{
    // x from the table's left edge, and rows from its top.
    const auto at = [this](double x, double row) {
        // Row 0 lies 1250 below the plot, clear of the column numbers, and row 3 at 1250 + 3 x 750
        // = 3500 below it. Half rows are the middle of a line of text.
        return T_ZYR_POINT{m_frame.left + x, m_frame.bottom - 1250 - kRowHeight * row};
    };
    const auto rule = [&](int row) { return T_ZYR_LINE_R{at(0, row), at(8000, row)}; };
    // Dividers end at the bottom rule. Those at 4000 and 5000 begin at row 1, because the ratio in
    // the first row spans the right part of the table.
    const auto divider = [&](double x, int firstRow) { return T_ZYR_LINE_R{at(x, firstRow), at(x, 3)}; };
    const auto force = [&](double value) { return Format(L"%.0f%s", value * curve.dForceFactor, curve.strForceUnit); };
    const auto moment = [&](double value) {
        return Format(L"%.0f%s", value * curve.dMomentFactor, curve.strMomentUnit);
    };

    AddUnit(HeavyRule, T_ZYR_LINE_R_GROUP{rule(0), rule(3)});
    AddUnit(Axis, T_ZYR_LINE_R_GROUP{rule(1), rule(2), divider(1000, 0), divider(4000, 1), divider(5000, 1)});
    AddUnit(TableHeading, T_ZYR_TEXT_R_GROUP{{L"ρ", at(500, 0.5)},
                                             {L"ΦPn", at(500, 1.5)},
                                             {L"Pu", at(4500, 1.5)},
                                             {L"ΦMn", at(500, 2.5)},
                                             {L"Mu", at(4500, 2.5)}});
    AddUnit(TableValue, T_ZYR_TEXT_R_GROUP{{Format(L"%.4f", curve.dRho), at(4200, 0.5)},
                                           {force(curve.dPhiPn), at(1200, 1.5)},
                                           {force(curve.dPu), at(5200, 1.5)},
                                           {moment(curve.dPhiMn), at(1200, 2.5)},
                                           {moment(curve.dMu), at(5200, 2.5)}});
}

void CZyrDrawBase_PMCurveDraw::Draw_PM_Res_Table(const ZYRDRAW_PMCURVE_D& curve)
{
    constexpr double kForceColumn = 2250; // left edges, from the plot's right edge
    constexpr double kMomentColumn = 5350;
    constexpr double kColumnWidth = 3000;
    constexpr double kIndent = 300;
    const auto at = [this](double x, double row) {
        return T_ZYR_POINT{m_frame.right + x, m_frame.top - kRowHeight * row};
    };

    const int count = curve.curvePoints.GetCount();
    // Every second point gets a row, below one heading row. With 11 points, keys 0 to 10 fill six
    // rows from 1.5 to 6.5, and the last rule is 11 / 2 + 2 = 7, just beneath them.
    const int lastRule = count / 2 + 2;
    T_ZYR_LINE_R_GROUP heavy;
    T_ZYR_LINE_R_GROUP light;
    for (int rule = 0; rule <= lastRule; ++rule) {
        // The two columns are ruled separately, from 2250 to 5250 and from 5350 to 8350, which
        // leaves a gap of 100. The rules around the heading and the last one are heavy.
        for (const double column : {kForceColumn, kMomentColumn})
            (rule < 2 || rule == lastRule ? heavy : light).Add({at(column, rule), at(column + kColumnWidth, rule)});
    }

    T_ZYR_TEXT_R_GROUP values;
    for (int key = 0; key < count; key += 2) {
        const ZYRDRAW_PMCURVE_UNIT point = PointOf(curve, key);
        // Keys advance by 2 and rows by 1: key 0 stands at 1.5, the middle of the row under the
        // heading, and key 4 at 3.5.
        const double row = 1.5 + 0.5 * key;
        // The curve holds nominal values, and each point is reduced by its own factor dPhi before
        // the unit conversion.
        values.Add({Format(L"%18.2f", point.dPhi * point.dPn * curve.dForceFactor), at(kForceColumn + kIndent, row)});
        values.Add({Format(L"%18.2f", point.dMn * point.dPhi * curve.dMomentFactor), at(kMomentColumn + kIndent, row)});
    }

    AddUnit(Axis, std::move(heavy));
    AddUnit(LightRule, std::move(light));
    AddUnit(TableHeading,
            T_ZYR_TEXT_R_GROUP{{Format(L"øPn (%s)", curve.strForceUnit), at(kForceColumn + kColumnWidth / 2, 0.5)},
                               {Format(L"øMn (%s)", curve.strMomentUnit), at(kMomentColumn + kColumnWidth / 2, 0.5)}});
    AddUnit(TableValue, std::move(values));
}
