// The slenderness graph of a steel compression member: plate slenderness against column slenderness.

#include "zyrdrawbase/chart/zyrdrawbase_fhwadraw.h"

#include "framework/convert.h"
#include "zyrdrawbase/chart/graph_marks.h"
#include "zyrdrawbase/paint/chart_labels.h"

#include <cmath>

using namespace zyr;

namespace {

// Plots one member as a target on a graph of fixed reference curves, plate slenderness upwards and
// column slenderness to the right. Draw_FHWAGraph takes the canvas, starts the drawing, has
// Draw_FHWAGraphSub add the parts, and fits the result last. The parts share m_frame, which turns
// slenderness into drawing positions, so Set_Size must run before the others. Each part is added
// under a DrawKey or TextKey, and Set_EntityFormat holds the look for these keys; a new key needs
// an entry there too.
enum DrawKey { ReferenceLine = 100, KneeLine = 101, Axis = 102, PointCross = 103, PointRings = 104 };
enum TextKey { PlateNumber = 1, ColumnNumber = 2, AxisTitle = 3, CurveLabel = 4, PointValue = 5 };

/// It rises straight from the horizontal axis to its knee. Points are (column, plate) slenderness.
struct ReferenceCurve {
    // The lower piece is upright, so the knee's column value also gives the foot of the curve on
    // the horizontal axis.
    T_ZYR_POINT knee;
    // The first four curves stop on the vertical axis, at column slenderness 0; the other four
    // stop at plate slenderness 1.5, the upper limit that Set_Size asks for.
    T_ZYR_POINT end;
};

/// For the strength ratios 1.0, 0.9 ... 0.3.
constexpr std::array<ReferenceCurve, 8> kReferenceCurves = {{
    {{0.1516, 0.4989}, {0.0, 0.4989}},
    {{0.4557, 0.4989}, {0.0, 0.7601}},
    {{0.6776, 0.603}, {0.0, 0.9855}},
    {{0.8584, 0.6878}, {0.0, 1.2392}},
    {{1.0165, 0.762}, {0.1044, 1.5}},
    {{1.167, 0.8326}, {0.602, 1.5}},
    {{1.3833, 0.934}, {0.9487, 1.5}},
    {{1.6762, 1.0714}, {1.3621, 1.5}},
}};

/// The fewest decimals that state every multiple of a grid step, so that each number names its own gridline.
int StepDecimals(double step)
{
    constexpr int kMostDecimals = 6;
    constexpr double kClose = 1e-6;
    int decimals = 0;
    double scaled = std::abs(step);
    // Scaled binary fractions are seldom exactly whole, hence the tolerance. A step of 0.15
    // becomes 1.5 and then 15, which gives 2 decimals; a step of 2 gives 0. The cap ends the loop
    // for steps such as 1/3 that never become whole.
    while (decimals < kMostDecimals && std::abs(scaled - std::round(scaled)) > kClose) {
        scaled *= 10;
        ++decimals;
    }
    return decimals;
}

} // namespace

void CZyrDrawBase_FhwaDraw::Set_EntityFormat()
{
    constexpr COLORREF kGrey = RGB(127, 127, 127);
    const auto pen = [this](COLORREF color, COLORREF fill, int style = SolidLine) {
        return T_ZYR_DRAW_FORMAT{.lineColor = color, .fillColor = fill, .lineStyle = style, .lineWidth = m_lineWidth};
    };
    m_drawFormats[ReferenceLine] = pen(kGrey, kGrey);
    m_drawFormats[KneeLine] = pen(kGrey, kGrey, DotLine);
    m_drawFormats[Axis] = pen(kBlack, kBlack);
    m_drawFormats[PointCross] = pen(kMarkRed, CanvasColor(CanvasRole::Steel));
    m_drawFormats[PointRings] = pen(kMarkRed, kWhite);

    const COLORREF text = CanvasColor(CanvasRole::Line);
    const int labelHeight = Truncate(m_baseTextHeight * kLabelSize);
    m_textFormats[PlateNumber] = TextFormat(text, m_baseTextHeight, TextAnchor::RightMiddle);
    m_textFormats[ColumnNumber] = TextFormat(text, m_baseTextHeight, TextAnchor::RightMiddle, kUpright);
    m_textFormats[AxisTitle] = TextFormat(text, labelHeight, TextAnchor::LeftBottom);
    m_textFormats[AxisTitle].isOpaque = true;
    m_textFormats[CurveLabel] = TextFormat(kTextGrey, labelHeight, TextAnchor::LeftTop);
    m_textFormats[PointValue] = TextFormat(RGB(255, 0, 0), labelHeight, TextAnchor::LeftTop);
}

void CZyrDrawBase_FhwaDraw::Draw_FHWAGraph(CDC* dc, const CRect& canvas, double columnSlenderness,
                                           double plateSlenderness, double value)
{
    m_rcCanvas = canvas;
    BeginDrawing(dc);
    Draw_FHWAGraphSub(columnSlenderness, plateSlenderness, value);
    FitAndDraw(Margins::All(0.05));
}

void CZyrDrawBase_FhwaDraw::Draw_FHWAGraphSub(double columnSlenderness, double plateSlenderness, double value)
{
    Set_Size();
    Draw_Axis();
    Draw_Lambda(columnSlenderness, plateSlenderness, value);
    Draw_RefLine();
    Draw_Label();
}

void CZyrDrawBase_FhwaDraw::Set_Size()
{
    Reset_Variables(
        {.left = 2000, .right = 12400, .top = 0, .bottom = -8000, .horizontal = {0, 1.7}, .vertical = {0, 1.5}});
    m_frame.RoundAndScale();
}

void CZyrDrawBase_FhwaDraw::Draw_Axis()
{
    constexpr int kDivisions = PlotFrame::kDivisions;
    constexpr int kLastNumberedColumn = 8; // the title takes the rest of the axis
    const int plateDecimals = StepDecimals(m_frame.vertical.Span() / kDivisions);
    T_ZYR_TEXT_R_GROUP plateNumbers;
    // Rows count down from the top. Starting at 1 leaves row 0 without a number, at the corner
    // where Draw_Label puts the plate title.
    for (int line = 1; line <= kDivisions; ++line) {
        plateNumbers.Add({AxisLabelText(m_frame.RowValue(line), plateDecimals),
                          {m_frame.left - 100, m_frame.top - m_frame.GridOffset(line)}});
    }
    const int columnDecimals = StepDecimals(m_frame.horizontal.max / kDivisions);
    T_ZYR_TEXT_R_GROUP columnNumbers;
    for (int line = 1; line <= kLastNumberedColumn; ++line) {
        const double x = m_frame.left + (m_frame.right - m_frame.left) * line / kDivisions;
        // Number and position agree only while the horizontal range starts at 0, as Set_Size has
        // it: the number is a share of the maximum, the position the same share of the width. A
        // range with another lower end would need that end added here.
        columnNumbers.Add({AxisLabelText(m_frame.horizontal.max / kDivisions * line, columnDecimals),
                           {x - 100, m_frame.bottom - 200}});
    }
    AddUnit(PlateNumber, std::move(plateNumbers));
    AddUnit(ColumnNumber, std::move(columnNumbers));
    AddLine(Axis, {m_frame.left, m_frame.bottom}, {m_frame.right, m_frame.bottom});
    AddLine(Axis, {m_frame.left, m_frame.top}, {m_frame.left, m_frame.bottom});
}

// Column slenderness is the horizontal coordinate and comes first. The value is only printed
// beside the target; it has no influence on where the target lies.
void CZyrDrawBase_FhwaDraw::Draw_Lambda(double columnSlenderness, double plateSlenderness, double value)
{
    DrawTarget(m_frame.At(columnSlenderness, plateSlenderness), Format(L"%.2f", value), PointRings, PointCross,
               PointValue);
}

// Each curve gives two segments, foot to knee and knee to end, so the eight curves make 16. The
// dotted knee line needs only seven, one between each pair of neighbours. Segments are gathered by
// format so that each format is added as one unit.
void CZyrDrawBase_FhwaDraw::Draw_RefLine()
{
    const auto place = [this](const T_ZYR_POINT& slenderness) { return m_frame.At(slenderness.x, slenderness.y); };
    constexpr int kLast = std::ssize(kReferenceCurves) - 1;
    T_ZYR_LINE_R_GROUP curves;
    T_ZYR_LINE_R_GROUP kneeLine;
    T_ZYR_TEXT_R_GROUP labels;
    for (int index = 0; index <= kLast; ++index) {
        const T_ZYR_POINT knee = place(kReferenceCurves[index].knee);
        // The foot takes its x from the placed knee and its y from the frame, which keeps this
        // piece upright whatever the scale.
        curves.Add({{knee.x, m_frame.bottom}, knee});
        curves.Add({knee, place(kReferenceCurves[index].end)});
        // The last curve has no successor, and the test also keeps index + 1 inside the table.
        if (index < kLast)
            kneeLine.Add({knee, place(kReferenceCurves[index + 1].knee)});
        // The ratio comes from the position in the table: index 0 prints 1.0 and index 7 prints
        // 0.3. The curves must therefore stay in order, in steps of 0.1. Only the last label
        // spells out what the numbers mean.
        labels.Add(
            {Format(index < kLast ? L"%1.1f" : L"%1.1f = Fu / Fy", 1.0 - index * 0.1), knee + graph::kBelowRight});
    }
    AddUnit(ReferenceLine, std::move(curves));
    AddUnit(KneeLine, std::move(kneeLine));
    AddUnit(CurveLabel, std::move(labels));
}

void CZyrDrawBase_FhwaDraw::Draw_Label()
{
    AddUnit(AxisTitle, T_ZYR_TEXT_R_GROUP{{L"λpl=(w/t)/1.9x√(fy/E)", {m_frame.left - 100, m_frame.top}},
                                          {L"λcol=(1/π)x√(fy/E)xL/r", {m_frame.right - 3000, m_frame.bottom}}});
}
