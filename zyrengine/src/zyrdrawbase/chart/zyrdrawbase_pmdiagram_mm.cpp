// The two M-M diagrams that are written straight into metafiles: of point lists, and of a P-M record.

#include "zyrdrawbase/chart/diagram_sheet.h"
#include "zyrdrawbase/chart/pm_layouts.h"
#include "zyrdrawbase/chart/zyrdrawbase_pmdiagram.h"

using namespace zyr;
using namespace zyr::graph;

namespace {

// Draws two kinds of moment-moment diagram, into a metafile or onto a given CDC. The point-list
// form fits one ListAxis to the x values and one to the y values, turns down lists without extent,
// and draws a grid, titles, two curves and a marked point in a square. The record form puts zero
// moment in the middle and uses one scale for both directions, so angles keep their size. In both
// forms DrawMMDiagram opens the metafile and the matching PaintMMDiagram does the drawing.
constexpr double kListPlotSize = 3000;
// The two limits must stay at least a factor of two apart: Step doubles or halves, and with a
// narrower band a halving could jump over it.
constexpr int kFewestIntervals = 8;
constexpr int kMostIntervals = 16;
constexpr double kHalfPlotSize = 4000; // of the record's diagram

/// One axis of the point-list diagram: the range of the values with 5 % to spare at each end.
class ListAxis {
public:
    ListAxis(const ZYRDRAW_MN_CURVE_D& curves, double MN_CURVE_POINT::*coordinate)
    {
        // The marked point seeds the range, so it lies on the plot even when it is off both
        // curves, and two empty lists leave an extent of zero.
        double least = MN_CURVE_POINT{curves.pointX, curves.pointY}.*coordinate;
        double most = least;
        for (const CArray<MN_CURVE_POINT>* curve : {&curves.firstCurve, &curves.secondCurve}) {
            for (const MN_CURVE_POINT& point : *curve) {
                least = std::min(least, point.*coordinate);
                most = std::max(most, point.*coordinate);
            }
        }
        // Values from 0 to 100 give an extent of 110 and a start of -5.
        m_extent = 1.1 * (most - least);
        m_start = least - (m_extent - (most - least)) / 2;
    }

    // Guards the division in Place, which needs an extent that is finite and not close to zero.
    bool HasExtent() const { return std::isfinite(m_extent) && m_extent >= kTolerance; }
    // With a start of -5 and an extent of 110, the value 50 lands at 55 * 3000 / 110 = 1500, the
    // middle.
    double Place(double value) const { return (value - m_start) * kListPlotSize / m_extent; }

    /// The multiples of the step that lie on the axis.
    CArray<double> Ticks() const
    {
        const double step = Step();
        // Truncation goes towards zero. That is up to a multiple on the axis for a negative start
        // but down for a positive one, hence the added 1: with a step of 12.5, a start of -5 gives
        // 0 and a start of 30 gives 3 * 12.5 = 37.5.
        const double first = std::trunc(m_start / step) + (m_start < 0 ? 0 : 1);
        CArray<double> ticks;
        // Multiplying the index avoids the drift of repeated addition, and the bound on the index
        // ends the loop after at most 17 ticks.
        for (int index = 0; index <= kMostIntervals && (first + index) * step < m_start + m_extent; ++index)
            ticks.Add((first + index) * step);
        return ticks;
    }

private:
    double Step() const
    {
        // An extent of 550 starts with a step of 100, which makes 5.5 intervals, and one halving
        // to 50 makes 11.
        double step = m_extent <= 1 ? 0.1 : std::pow(10.0, WholeNumberLength(m_extent) - 1);
        while (m_extent / step > kMostIntervals)
            step *= 2;
        while (m_extent / step < kFewestIntervals)
            step /= 2;
        return step;
    }

    double m_start = 0;
    double m_extent = 0;
};

struct ListPlot {
    explicit ListPlot(const ZYRDRAW_MN_CURVE_D& curves) : x(curves, &MN_CURVE_POINT::x), y(curves, &MN_CURVE_POINT::y)
    {
    }

    bool HasArea() const { return x.HasExtent() && y.HasExtent(); }
    T_ZYR_POINT Place(const MN_CURVE_POINT& point) const { return {x.Place(point.x), y.Place(point.y)}; }

    CArray<T_ZYR_POINT> Place(const CArray<MN_CURVE_POINT>& curve) const
    {
        CArray<T_ZYR_POINT> points;
        for (const MN_CURVE_POINT& point : curve)
            points.Add(Place(point));
        return points;
    }

    ListAxis x;
    ListAxis y;
};

LOGFONT ListFont(int height, int width, int escapement)
{
    return {height, width, escapement, FW_NORMAL, false, false, L"MS UI Gothic"};
}

void DrawListGrid(DiagramSheet& sheet, const ListPlot& plot)
{
    sheet.UsePen(2);
    // The first corner is repeated to close the square.
    sheet.DrawCurve({{0, 0}, {0, kListPlotSize}, {kListPlotSize, kListPlotSize}, {kListPlotSize, 0}, {0, 0}});

    sheet.UsePen(1, PS_DOT);
    sheet.UseFont(ListFont(60, 20, 0));
    for (const double value : plot.x.Ticks()) {
        const double x = plot.x.Place(value);
        sheet.DrawLine({x, 0}, {x, kListPlotSize});
        sheet.Write({x, -10}, Format(L"%g", value), TA_CENTER | TA_TOP);
    }
    for (const double value : plot.y.Ticks()) {
        const double y = plot.y.Place(value);
        sheet.DrawLine({0, y}, {kListPlotSize, y});
        sheet.Write({-10, y}, Format(L"%g", value), TA_RIGHT | TA_BASELINE);
    }
}

void DrawBiaxialGrid(DiagramSheet& sheet, double largest, double momentFactor)
{
    for (int line = 0; line <= PlotFrame::kDivisions; ++line) {
        const double offset = 2 * kHalfPlotSize * line / PlotFrame::kDivisions - kHalfPlotSize;
        const double number = (2 * largest * line / PlotFrame::kDivisions - largest) * momentFactor;
        sheet.DrawLine({-kHalfPlotSize, -offset}, {kHalfPlotSize, -offset});
        sheet.Write({-4800, -offset}, AxisNumber(L"%9.0f", -number));
        sheet.DrawLine({offset, kHalfPlotSize}, {offset, -kHalfPlotSize});
        sheet.Write({offset - 100, -4200}, AxisNumber(L"%.0f", number));
    }
}

} // namespace

void CZyrDrawBase_PMDiagram::DrawMMDiagram(const ZYRDRAW_PM_CURVE_IN_D& input, const ZYRDRAW_MN_CURVE_D& curves)
{
    // Checked before the metafile is started, so that lists without extent do not lead to one.
    if (ListPlot(curves).HasArea()) {
        DrawIntoMetafile(input.filePath, kPointListFrame, kMetafileDescription,
                         [&](CDC& dc) { PaintMMDiagram(dc, input, curves); });
    }
}

void CZyrDrawBase_PMDiagram::PaintMMDiagram(CDC& dc, const ZYRDRAW_PM_CURVE_IN_D& input,
                                            const ZYRDRAW_MN_CURVE_D& curves)
{
    const ListPlot plot(curves);
    // Checked here too, because this method can be called with another CDC, and Place would divide
    // by a zero extent.
    if (!plot.HasArea())
        return;
    DiagramSheet sheet(dc);
    DrawListGrid(sheet, plot);

    sheet.UseFont(ListFont(100, 0, 0));
    sheet.Write({kListPlotSize / 2, -180}, input.horizontalTitle, TA_CENTER | TA_BASELINE);
    // Escapement counts in tenths of a degree, so 2700 turns the title by 270 degrees to run along
    // the vertical axis.
    sheet.UseFont(ListFont(100, 0, 2700));
    sheet.Write({-310, kListPlotSize / 2}, input.verticalTitle, TA_CENTER | TA_BASELINE);

    sheet.UsePen(1, PS_DASH);
    sheet.DrawCurve(plot.Place(curves.firstCurve));
    sheet.UsePen(1);
    sheet.DrawCurve(plot.Place(curves.secondCurve));

    // The shortest line of a wide pen is a dot.
    const T_ZYR_POINT marked = plot.Place(MN_CURVE_POINT{curves.pointX, curves.pointY});
    sheet.UsePen(50, PS_SOLID, RGB(250, 0, 0));
    sheet.DrawLine(marked, {marked.x, marked.y + 1});
}

void CZyrDrawBase_PMDiagram::DrawMMDiagram(const CString& path, const ZYRDRAW_PMCURVE_D& curve, int mode)
{
    DrawIntoMetafile(path, kBiaxialFrame, kMetafileDescription, [&](CDC& dc) { PaintMMDiagram(dc, curve, mode); });
}

void CZyrDrawBase_PMDiagram::PaintMMDiagram(CDC& dc, const ZYRDRAW_PMCURVE_D& curve, int mode)
{
    constexpr int kCurveWidth = 20;
    const int count = curve.curvePoints.GetCount();
    // Keys run from 0 in this diagram, so count - 1 is the last one; the P-M curves count from 1.
    const double largest = pm::LargestComponent(curve, count - 1);
    // A largest component of zero gives scale 0, which puts the points at the centre instead of
    // dividing by zero. A largest of 200 gives 20, so a component of 150 lies 3000 from the
    // centre.
    const double scale = IsZero(largest) ? 0 : kHalfPlotSize / largest;
    DiagramSheet sheet(dc);
    DrawBiaxialGrid(sheet, largest, curve.dMomentFactor);

    CArray<T_ZYR_POINT> points;
    ZYRDRAW_PMCURVE_UNIT point;
    for (int key = 0; key < count; ++key) {
        curve.curvePoints.Lookup(key, point);
        points.Add({point.dMnz * scale, point.dMny * scale});
    }
    sheet.UsePen(kCurveWidth);
    sheet.DrawCurve(points);

    const T_ZYR_POINT load{curve.dDirZ * scale, curve.dDirY * scale};
    const auto mark = [&sheet](const T_ZYR_POINT& centre, double radius, const CString& label) {
        sheet.DrawCircle(centre, radius);
        sheet.Write(centre, label);
    };
    sheet.UseFill(kBlack);
    if (mode == kLoadPointMode) {
        sheet.UsePen(10, PS_DASH);
        sheet.DrawLine({0, 0}, load / kCapacityOnPath);
        sheet.UsePen(kCurveWidth);
        mark(load, 80, PairText(curve.dDirY * curve.dMomentFactor, curve.dDirZ * curve.dMomentFactor));
    } else {
        // Outside the load point mode the two components are marked apart, dDirZ on the horizontal
        // axis and dDirY on the vertical one, with no path from the centre.
        mark({load.x, 0}, 60, Format(L"Mnz(%.0f)", curve.dDirZ * curve.dMomentFactor));
        mark({0, load.y}, 60, Format(L"Mny(%.0f)", curve.dDirY * curve.dMomentFactor));
    }

    sheet.UsePen(5);
    sheet.DrawLines(Axes({-kHalfPlotSize, kHalfPlotSize, kHalfPlotSize, -kHalfPlotSize}, {0, 0}));
    sheet.Write({-4800, 4400}, Format(L"My (%s)", curve.strMomentUnit));
    sheet.Write({3900, -4500}, Format(L"Mz (%s)", curve.strMomentUnit));
}
