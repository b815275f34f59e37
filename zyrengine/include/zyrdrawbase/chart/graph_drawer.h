// The base of the graphs that are built in a fixed frame and take their text and pen sizes from the canvas.

#pragma once

#include "zyrdrawbase/chart/plot_frame.h"
#include "zyrdrawbase/frame/canvas_drawer.h"

namespace zyr {

/// Texts are a fiftieth of the canvas's height and pens a thousandth, whatever the other canvas settings say.
class GraphDrawer : public CanvasDrawer {
public:
    /// The bottom margin that makes room for an upright axis number: 0.07 up to three characters, 0.2 from ten.
    static double GetZoomRatio_Bottom(double largestNumber);

protected:
    static constexpr int kLeastTextHeight = 10;
    static constexpr double kLabelSize = 1.1; ///< labels over axis numbers
    static constexpr int kUpright = 900;      ///< escapement of the numbers under the horizontal axis
    static constexpr COLORREF kMarkRed = 0x6464FF;
    static constexpr COLORREF kTextGrey = 0x646464;

    GraphDrawer();

    void ApplyCanvas(const CanvasSettings& settings) override;
    /// Starts a figure in a plot box that has no ranges yet.
    void Reset_Variables(const PlotFrame& box) { m_frame = box; }

    /// Marks a point with three rings and a cross, and writes the label below and right of it.
    void DrawTarget(const T_ZYR_POINT& centre, const CString& label, int ringKey, int crossKey, int textKey);

    PlotFrame m_frame;
    int m_baseTextHeight = kLeastTextHeight;
    int m_lineWidth = 1;
};

} // namespace zyr
