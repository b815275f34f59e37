// The base of the graphs that are built in a fixed frame and take their text and pen sizes from the canvas.

#include "zyrdrawbase/chart/graph_drawer.h"

#include "zyrdrawbase/chart/graph_marks.h"

#include <algorithm>

namespace zyr {

GraphDrawer::GraphDrawer()
{
    SetCanvasColor(CanvasRole::Steel, RGB(128, 0, 0));
}

void GraphDrawer::ApplyCanvas(const CanvasSettings& settings)
{
    CanvasDrawer::ApplyCanvas(settings);
    const int textHeight = m_rcCanvas.Height() / 50;
    m_baseTextHeight = std::max(textHeight, kLeastTextHeight);
    m_lineWidth = textHeight < kLeastTextHeight ? 1 : m_rcCanvas.Height() / 1000;
}

double GraphDrawer::GetZoomRatio_Bottom(double largestNumber)
{
    constexpr int kShortest = 3;
    constexpr int kLongest = 10;
    const int length = std::clamp(WholeNumberLength(largestNumber), kShortest, kLongest);
    return 0.07 + (length - kShortest) * 0.13 / (kLongest - kShortest);
}

void GraphDrawer::DrawTarget(const T_ZYR_POINT& centre, const CString& label, int ringKey, int crossKey, int textKey)
{
    AddUnit(ringKey, T_ZYR_CIRCLE_R_GROUP{{centre, 75}, {centre, 50}, {centre, 25}});
    AddUnit(crossKey, graph::Cross(centre));
    AddText(textKey, label, centre + graph::kBelowRight);
}

} // namespace zyr
