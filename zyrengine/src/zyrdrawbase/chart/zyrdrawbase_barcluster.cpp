// The bar-cluster figure of a report: one bar for each check ratio, on a scale from 0 to 1.5.

#include "zyrdrawbase/chart/zyrdrawbase_barcluster.h"

#include "framework/convert.h"
#include "framework/shell.h"
#include "zyrdrawbase/frame/drawing_aids.h"

#include <cmath>

using namespace zyr;

namespace {

enum DrawKey {
    Border = 0,
    GridLine = 1,
    PlainLine = 2,
    UsedBar = 3,
    ExcessBar = 4,
    CapacityBar = 5,
    SecondExcessBar = 6
};
enum class ResultType { WithinLimit, OverLimit, SecondaryOverLimit };

constexpr double kChartWidth = 1550;
// A bar takes 15 to 35 of these 50, which leaves it 20 high and centred in its row.
constexpr double kRowPitch = 50;
constexpr double kBarTop = 15; // below the top of the row
constexpr double kBarBottom = 35;
constexpr double kScaleEnd = 1.5;
// Fifteen steps up to 1.5 make 0.1 a step, so labels with two decimals show the scale without
// rounding.
constexpr int kScaleSteps = 15;

// Rows go down from zero, so y is negative: row 2 starts at -100. Passing the number of rows gives
// the bottom edge of the last one.
double RowTop(int row)
{
    return -kRowPitch * row;
}

/// The width of the label column, where the bars start.
double Get_ColSize_Category(double wantedWidth)
{
    // The column grows in fixed steps: a wanted 575 still gets 575, while 580 gets 650. The 800
    // below is the upper limit, so a label wider than that gets no more room.
    for (const double width : {575, 650, 725}) {
        if (wantedWidth < width + kTolerance)
            return width;
    }
    return 800;
}

ResultType Get_Result_Type(UINT kind, double ratio)
{
    // A ratio of exactly 1 is still within the limit, and so is one above it by less than the
    // tolerance. A NaN fails this comparison and is treated as over the limit.
    if (ratio - 1 < kTolerance)
        return ResultType::WithinLimit;
    return kind == ZYRDRAW_CLUSTER_ITEM::kSecondaryKind ? ResultType::SecondaryOverLimit : ResultType::OverLimit;
}

int Get_TextSize(bool picture, CZyrDrawBase_BarCluster::FORMAT_TEXT key)
{
    // A picture uses text ten times as high, 350 and 250 instead of 35 and 25, before the caller's
    // scale is applied.
    return (key == CZyrDrawBase_BarCluster::ItemLabel ? 35 : 25) * (picture ? 10 : 1);
}

/// Turns the reports' subscript mark into the painter's.
CString ConvertMathText(CString text)
{
    text.Replace(L'_', L'`');
    return text;
}

// The corners run down the left side and up the right one. In row 1 the bar lies between y = -65
// and y = -85. Equal ends give a bar of no width.
T_ZYR_POLYGON_R_GROUP Get_BarPolygon(int row, double from, double to)
{
    const double top = RowTop(row) - kBarTop;
    const double bottom = RowTop(row) - kBarBottom;
    return {T_ZYR_POLYLINE_R{{{from, top}, {from, bottom}, {to, bottom}, {to, top}}}};
}

T_ZYR_TEXT_R_GROUP Number(double value, const T_ZYR_POINT& position)
{
    return {T_ZYR_TEXT_R{Format(L"%.2f", value), position}};
}

} // namespace

void CZyrDrawBase_BarCluster::Set_Canvas(const CRect& canvas)
{
    // Draw_Cluster fits the figure into this canvas, so it must be set before drawing.
    m_rcCanvas = canvas;
    m_painter.Reset_Variables();
    m_painter.SetIsEMF(true);
}

void CZyrDrawBase_BarCluster::Draw_Cluster(CDC* dc, const ZYRDRAW_CLUSTER& cluster, int textScale, bool picture)
{
    const CWaitCursor wait;
    SetCDC(dc);
    // Clearing comes before the test for an empty cluster, so an empty one also drops the units of
    // the previous figure.
    RemoveDrawData();
    Set_EntityFormat(picture, textScale);
    if (cluster.items.IsEmpty())
        return;

    Draw_Value(cluster);
    Draw_Ratio(cluster);
    Draw_Table(cluster); // last, so that the grid lies over the bars
    // The paper format and the conversion come after the three Draw_ steps, so that they see the
    // whole set of units.
    Auto_PaperFormat(m_rcCanvas,
                     {.top = 0.01, .bottom = 0.01, .left = picture ? 0.0005 : 0.022, .right = picture ? 0.0005 : 0.01});
    ConvertDrawData();
    Draw();
}

void CZyrDrawBase_BarCluster::Set_EntityFormat(bool picture, int textScale)
{
    // The bars have no outline, so two parts that meet at a common x show no line between them.
    const auto bar = [](COLORREF color) {
        return T_ZYR_DRAW_FORMAT{.fillColor = color, .isFill = true, .isLine = false};
    };
    m_drawFormats[Border] = m_drawFormats[PlainLine] = {};
    m_drawFormats[GridLine] = {.lineStyle = DotLine};
    m_drawFormats[UsedBar] = bar(RGB(50, 120, 203));
    m_drawFormats[ExcessBar] = bar(RGB(217, 58, 95));
    m_drawFormats[CapacityBar] = bar(RGB(230, 230, 230));
    m_drawFormats[SecondExcessBar] = bar(RGB(190, 88, 224));

    const auto setText = [&](FORMAT_TEXT key, TextAnchor anchor) {
        // The scale comes from the caller and the picture sizes are already tenfold, so the
        // product is saturated; a plain signed product could overflow.
        m_textFormats[key] = {.height = SaturatingMultiply(Get_TextSize(picture, key), textScale), .position = anchor};
    };
    setText(ItemLabel, TextAnchor::LeftTop);
    setText(ScaleLabel, picture ? TextAnchor::RightMiddle : TextAnchor::CentreMiddle);
    setText(RatioValue, picture ? TextAnchor::RightBottom : TextAnchor::LeftBottom);
}

void CZyrDrawBase_BarCluster::Draw_Value(const ZYRDRAW_CLUSTER& cluster)
{
    T_ZYR_TEXT_R_GROUP labels;
    for (int row = 0; row < cluster.items.GetSize(); ++row) {
        const ZYRDRAW_CLUSTER_ITEM& item = cluster.items[row];
        // The cluster chooses which label is preferred, and the other one steps in when that one
        // is empty. The row has an empty label only if both are.
        const bool useFirst = cluster.bFirstLabel ? !item.strLabel1.IsEmpty() : item.strLabel2.IsEmpty();
        labels.Add({ConvertMathText(useFirst ? item.strLabel1 : item.strLabel2), {10, RowTop(row) - 10}});
    }
    AddDrawUnit(ItemLabel, std::move(labels));
}

void CZyrDrawBase_BarCluster::Draw_Ratio(const ZYRDRAW_CLUSTER& cluster)
{
    const double start = Get_ColSize_Category(cluster.dLabelWidth);
    // A wanted label width of 500 puts the start at 575. One unit of ratio is then (1550 - 575) /
    // 1.5 = 650 long, and the limit stands at 1225.
    const double unitLength = (kChartWidth - start) / kScaleEnd;
    const double limit = start + unitLength;
    for (int row = 0; row < cluster.items.GetSize(); ++row) {
        const ZYRDRAW_CLUSTER_ITEM& item = cluster.items[row];
        // Such a row keeps its label from Draw_Value but gets neither bar nor number.
        if (!item.bShowBar)
            continue;
        // With the start at 575, a ratio of 0.8 ends at 1095 and 1.2 at 1355. A ratio of 2 is cut
        // off at the chart's edge of 1550, though its number still reads 2.00.
        const double end = item.dRatio < kScaleEnd - kTolerance ? start + item.dRatio * unitLength : kChartWidth;
        const ResultType type = Get_Result_Type(item.nKind, item.dRatio);
        // Within the limit the used part comes first and the spare capacity fills the rest: 575 to
        // 1095 and 1095 to 1225 for 0.8. Beyond it the capacity is drawn whole, and only the
        // excess, 1225 to 1355 for 1.2, takes the warning colour.
        if (type == ResultType::WithinLimit) {
            AddDrawUnit(UsedBar, Get_BarPolygon(row, start, end));
            AddDrawUnit(CapacityBar, Get_BarPolygon(row, end, limit));
        } else {
            AddDrawUnit(CapacityBar, Get_BarPolygon(row, start, limit));
            AddDrawUnit(type == ResultType::OverLimit ? ExcessBar : SecondExcessBar, Get_BarPolygon(row, limit, end));
        }
        AddDrawUnit(RatioValue, Number(item.dRatio, {end, RowTop(row) - kBarBottom}));
    }
}

void CZyrDrawBase_BarCluster::Draw_Table(const ZYRDRAW_CLUSTER& cluster)
{
    const auto addLine = [this](int key, const T_ZYR_LINE_R& line) { AddDrawUnit(key, T_ZYR_LINE_R_GROUP{line}); };
    const int rows = cluster.items.GetSize();
    const double bottom = RowTop(rows);
    for (const double y : {0.0, bottom})
        addLine(Border, {{0, y}, {kChartWidth, y}});
    // The outer edges are already drawn as borders, so only the edges between rows are left; a
    // single row has none.
    for (int row = 1; row < rows; ++row)
        addLine(GridLine, {{0, RowTop(row)}, {kChartWidth, RowTop(row)}});

    // This must be the same width as in Draw_Ratio, otherwise the scale would not match the bars.
    const double start = Get_ColSize_Category(cluster.dLabelWidth);
    for (int step = 0; step <= kScaleSteps; ++step) {
        // The four possible column widths give steps of 65, 60, 55 or 50, so the lines fall on
        // whole numbers. Step 10 is the ratio 1 and coincides with the limit of the bars.
        const double x = std::trunc(start + step * (kChartWidth - start) / kScaleSteps);
        addLine(GridLine, {{x, 0}, {x, bottom}});
        AddDrawUnit(ScaleLabel, Number(step * kScaleEnd / kScaleSteps, {x, bottom - 20}));
    }
}
