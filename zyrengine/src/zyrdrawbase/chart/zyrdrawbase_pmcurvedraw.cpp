// The interaction diagrams' formats, and the steps that their layouts share.

#include "zyrdrawbase/chart/zyrdrawbase_pmcurvedraw.h"

#include "framework/convert.h"
#include "zyrdrawbase/chart/pm_layouts.h"

using namespace zyr;
using namespace zyr::graph;
using namespace zyr::pm;

// Supplies the formats, text heights and drawing steps that the interaction diagrams have in
// common. A layout first sets the ranges and scale of m_frame, then calls the helpers, which turn
// forces and moments into positions through that frame and add units under shared keys. Text
// heights flow one way, from m_baseTextHeight through ScaleTexts into Set_EntityFormat, so a
// change of scale has to come before the formats are filled in. Forces and moments stay in the
// curve's own units for placing; unit factors are applied to the printed numbers.
CZyrDrawBase_PMCurveDraw::CZyrDrawBase_PMCurveDraw()
{
    ScaleTexts(1.0);
}

// The table layout decides the scale here, so m_tableLayout must be set before the canvas is
// applied. The two low frames get texts half as large again.
void CZyrDrawBase_PMCurveDraw::ApplyCanvas(const CanvasSettings& settings)
{
    GraphDrawer::ApplyCanvas(settings);
    const bool isLowFrame = m_tableLayout == enPMTable::None || m_tableLayout == enPMTable::PointsBeside;
    ScaleTexts(isLowFrame ? 1.5 : 1.0);
}

// Both heights are worked out afresh from the base height, so repeated calls do not add up: with a
// base of 300, a factor of 1.5 gives a title height of 450, and a later 1.0 gives 300 again.
void CZyrDrawBase_PMCurveDraw::ScaleTexts(double factor)
{
    m_titleHeight = Truncate(m_baseTextHeight * factor);
    m_labelHeight = Truncate(m_baseTextHeight * kLabelSize * factor);
}

void CZyrDrawBase_PMCurveDraw::Set_EntityFormat()
{
    const COLORREF path = CanvasColor(CanvasRole::Steel);
    const COLORREF text = CanvasColor(CanvasRole::Line);
    const auto line = [this](COLORREF color, bool isFill, int style = SolidLine) {
        return T_ZYR_DRAW_FORMAT{
            .lineColor = color, .fillColor = color, .isFill = isFill, .lineStyle = style, .lineWidth = m_lineWidth};
    };
    const auto shape = [](COLORREF outline, COLORREF fill, int width) {
        return T_ZYR_DRAW_FORMAT{.lineColor = outline, .fillColor = fill, .isFill = true, .lineWidth = width};
    };
    m_drawFormats[Grid] = line(CanvasColor(CanvasRole::Bar), false, DotLine);
    m_drawFormats[Axis] = line(kBlack, false);
    m_drawFormats[LightRule] = line(RGB(225, 225, 225), false);
    m_drawFormats[Section] = shape(text, CanvasColor(CanvasRole::Concrete), m_nPenWidth);
    m_drawFormats[NominalCurve] = line(RGB(50, 50, 0), true);
    m_drawFormats[DesignCurve] = line(RGB(0, 0, 255), true);
    // Paths within and beyond the capacity have separate keys but the same look, as do the
    // projections below. Drawing code can keep choosing by result, and a distinct colour would
    // need a change only here.
    m_drawFormats[PathWithin] = m_drawFormats[PathBeyond] = line(path, true);
    for (const int key : {CapacityMark, LoadMark, MaximumForceLine, BalanceLine, SpareMark})
        m_drawFormats[key] = shape(kMarkRed, path, m_lineWidth);
    m_drawFormats[HeavyRule] = shape(kBlack, kBlack, 3 * m_lineWidth);
    m_drawFormats[LoadRings] = shape(kMarkRed, kWhite, m_lineWidth);
    m_drawFormats[ProjectionWithin] = m_drawFormats[ProjectionBeyond] = line(path, true, DotLine);

    using enum ZYR_POSITION_TYPE;
    m_textFormats[RowNumber] = TextFormat(kTextGrey, m_titleHeight, RightMiddle);
    m_textFormats[ColumnNumber] = TextFormat(kTextGrey, m_titleHeight, RightMiddle, kUpright);
    m_textFormats[AxisTitle] = m_textFormats[EccentricityLabel] = TextFormat(text, m_labelHeight, LeftBottom);
    m_textFormats[BalanceLabel] = m_textFormats[TableValue] = TextFormat(text, m_labelHeight, LeftMiddle);
    m_textFormats[ZeroLabel] = m_textFormats[LeftTopLabel] = TextFormat(text, m_labelHeight, LeftTop);
    m_textFormats[CornerLabel] = m_textFormats[RightTopLabel] = TextFormat(text, m_labelHeight, RightTop);
    m_textFormats[MaximumForceLabel] = TextFormat(RGB(0, 0, 255), m_labelHeight, RightMiddle);
    m_textFormats[CapacityLabel] = TextFormat(RGB(200, 0, 200), m_labelHeight, LeftMiddle);
    m_textFormats[LoadLabel] = TextFormat(RGB(0, 125, 125), m_labelHeight, LeftMiddle);
    m_textFormats[TableHeading] = TextFormat(text, m_labelHeight, CentreMiddle);
}

double CZyrDrawBase_PMCurveDraw::GetRotationAngle(double x, double y, bool full)
{
    if (!full)
        return AcuteAngle(x, y);
    if (x == 0 && y < 0)
        return 180;
    // Testing x first keeps the division away from zero. The quotient is negative when x and y
    // have opposite signs, and the full angle is then counted back from 360.
    return x != 0 && y / x < 0 ? 360 - AcuteAngle(x, y) : AcuteAngle(x, y);
}

// Scaling comes ahead of BeginDrawing because the formats copy the text heights when they are
// filled in. The picture's heights stay in force until ScaleTexts is called again.
void CZyrDrawBase_PMCurveDraw::BeginBiaxialDrawing(CDC* dc)
{
    if (m_painter.Is_EMF())
        ScaleTexts(kPictureTextSize);
    BeginDrawing(dc);
}

void CZyrDrawBase_PMCurveDraw::FitAndDrawWithNumbers()
{
    // The bottom margin alone depends on the frame, since the column numbers stand upright and
    // longer ones reach further down.
    FitAndDraw({.top = 0.05, .bottom = GetZoomRatio_Bottom(m_frame.LongerEnd()), .left = 0.1, .right = 0.08});
}

void CZyrDrawBase_PMCurveDraw::IncludeCurve(const ZYRDRAW_PMCURVE_D& curve)
{
    // The count itself is included so that both ways of keying are covered: three points may have
    // keys 0 to 2 or 1 to 3, and the loop visits 0 to 3.
    for (int key = 0; key <= curve.curvePoints.GetCount(); ++key) {
        const ZYRDRAW_PMCURVE_UNIT point = PointOf(curve, key);
        IncludeLoad(point.dPn, point.dMn);
    }
}

// The order is force, then moment, the reverse of m_frame.At, which takes the horizontal value
// first.
void CZyrDrawBase_PMCurveDraw::IncludeLoad(double force, double moment)
{
    m_frame.vertical.Include(force);
    m_frame.horizontal.RaiseTo(moment);
}

// The caller's stepOf gives, for each line, the row number, the column's x and the column number,
// in that order. Rows run between the given left and right, which may differ from the frame, while
// columns keep to the frame's height.
void CZyrDrawBase_PMCurveDraw::DrawGrid(double left, double right, int firstNumberedColumn,
                                        const std::function<GridStep(int)>& stepOf)
{
    T_ZYR_TEXT_R_GROUP rowNumbers;
    T_ZYR_TEXT_R_GROUP columnNumbers;
    T_ZYR_LINE_R_GROUP rows;
    T_ZYR_LINE_R_GROUP columns;
    for (int line = 0; line <= PlotFrame::kDivisions; ++line) {
        const auto [rowNumber, x, columnNumber] = stepOf(line);
        const double y = m_frame.top - m_frame.GridOffset(line);
        rows.Add({{left, y}, {right, y}});
        rowNumbers.Add({AxisNumber(L"%9.0f", rowNumber), {left - 100, y}});
        columns.Add({{x, m_frame.top}, {x, m_frame.bottom}});
        // Lower columns still get their gridline and lose just the number; 0 numbers them all.
        if (line >= firstNumberedColumn)
            columnNumbers.Add({AxisNumber(L"%.0f", columnNumber), {x - 100, m_frame.bottom - 200}});
    }
    AddUnit(RowNumber, std::move(rowNumbers));
    AddUnit(ColumnNumber, std::move(columnNumbers));
    AddUnit(Grid, std::move(rows));
    AddUnit(Grid, std::move(columns));
}

/// Starts at key 1 and then visits 0 to the count, so that curves keyed from 0 and from 1 are both drawn whole.
void CZyrDrawBase_PMCurveDraw::DrawCurve(const ZYRDRAW_PMCURVE_D& curve, int key, const PointPlacer& placeStart,
                                         const PointPlacer& place)
{
    ZYRDRAW_PMCURVE_UNIT point = PointOf(curve, 1);
    T_ZYR_POINT previous = placeStart(point);
    T_ZYR_LINE_R_GROUP segments;
    for (int index = 0; index <= curve.curvePoints.GetCount(); ++index) {
        // A key that is not in the map leaves point unchanged, so the segment shrinks to nothing.
        // Keys 1 to 3 draw 1-2-3, with an empty segment for key 0; keys 0 to 2 draw 1-0-1-2, with
        // an empty one for key 3.
        curve.curvePoints.Lookup(index, point);
        const T_ZYR_POINT current = place(point);
        // The exchange hands over the old end as this segment's start and keeps the new end for
        // the next round.
        segments.Add({std::exchange(previous, current), current});
    }
    AddUnit(key, std::move(segments));
}

// A radial path leaves the origin towards the capacity point. For the other two modes one
// coordinate of both ends is replaced by the capacity's: with the origin at (0, 0) and the
// capacity at (300, 200), a level path starts at (0, 200) and an upright one at (300, 0). Any
// other mode value is drawn as radial.
void CZyrDrawBase_PMCurveDraw::DrawLoadPath(const T_ZYR_POINT& origin, double capacityX, double capacityY,
                                            bool withinCapacity, int mode)
{
    const T_ZYR_POINT capacity = origin + m_frame.Offset(capacityX, capacityY);
    T_ZYR_POINT start = origin;
    T_ZYR_POINT end = origin + m_frame.Offset(capacityX, capacityY, kCapacityOnPath);
    if (mode == LevelPath)
        start.y = end.y = capacity.y;
    else if (mode == UprightPath)
        start.x = end.x = capacity.x;
    AddLine(withinCapacity ? PathWithin : PathBeyond, start, end);
}

void CZyrDrawBase_PMCurveDraw::DrawCapacityPoint(const T_ZYR_POINT& point, const CString& label, int textKey)
{
    AddCircle(CapacityMark, point, kDotRadius);
    AddText(textKey, label, point);
}

void CZyrDrawBase_PMCurveDraw::DrawLoadPoint(const T_ZYR_POINT& point, const CString& label)
{
    AddUnit(LoadMark, graph::Cross(point, kShortArm));
    AddCircle(LoadMark, point, kDotRadius);
    AddText(LoadLabel, label, point);
}

void CZyrDrawBase_PMCurveDraw::DrawMinimumEccentricity(const ZYRDRAW_PMCURVE_D& curve, const T_ZYR_LINE_R& pointer,
                                                       int textKey)
{
    // One zero among the three makes the product zero, and then neither the pointer, the dot nor
    // the texts are drawn.
    if (curve.dMemin * curve.dPemin * curve.dEmin == 0)
        return;
    const T_ZYR_POINT point = m_frame.At(curve.dMemin, curve.dPemin);
    AddLine(LoadMark, pointer.p1, pointer.p2);
    AddCircle(LoadMark, point, kDotRadius);
    AddUnit(textKey, T_ZYR_TEXT_R_GROUP{{ForceMomentText(curve, curve.dPemin, curve.dMemin), point + kAboveRight},
                                        {MinimumEccentricityText(curve), point + kBelowRight}});
}
