// The bending-moment diagram of a member, in strips that are coloured by their moment.

#include "zyrdrawbase/chart/zyrdrawbase_momentcurvedraw.h"

#include "framework/convert.h"
#include "framework/shell.h"
#include "zyrdrawbase/frame/drawing_aids.h"

#include <algorithm>
#include <cmath>

using namespace zyr;

namespace {

// Draws a member as a level line and fills the area between it and the moment line with narrow
// polygons, each coloured by the moment it carries. Draw_MomentCurve keeps a copy of the input in
// m_curve, and the later steps read it from there. SetMinMaxValue must come before DrawCurve,
// because both the height scale and the choice of colour band use m_minimum and m_maximum. The
// values and ticks at the quarter points are added last.
enum DrawKey { Member = 1, Tick = 2, FirstBand = 101 };
enum TextKey { MomentValue = 1 };

// Four quarters have five boundaries, so the curve must supply moments 0 to 4.
constexpr int kQuarters = 4;
constexpr int kStripsPerQuarter = 30;

struct StripMoments {
    double larger = 0;
    double smaller = 0;
    double mean = 0;
};

StripMoments GetMaxMinAvg(double a, double b)
{
    return {std::max(a, b), std::min(a, b), (a + b) * 0.5};
}

// The minus signs put positive moments below the member. Moments 40 and 50 at scale 1 give the
// corners (x0, 0), (x0, -40), (x1, -50) and (x1, 0).
T_ZYR_POLYGON_R_GROUP GetPolyLineInfo(double x0, double x1, double moment0, double moment1, double scale)
{
    return {T_ZYR_POLYLINE_R{{{x0, 0}, {x0, -moment0 * scale}, {x1, -moment1 * scale}, {x1, 0}}}};
}

} // namespace

void CZyrDrawBase_MomentCurveDraw::Draw_MomentCurve(CDC* dc, const ZYRDRAW_MOMENT_CURVE& curve)
{
    const CWaitCursor wait;
    m_curve = curve;
    BeginDrawing(dc);
    SetMinMaxValue();
    DrawCurve();
    FitAndDraw(Margins::All(0.05));
}

void CZyrDrawBase_MomentCurveDraw::Set_EntityFormat()
{
    // One format is changed step by step and copied at each stage, so the order of the assignments
    // matters: the ticks inherit the member's width, and the bands inherit the ticks' colour but
    // use width 1.
    T_ZYR_DRAW_FORMAT format{.lineColor = CanvasColor(CanvasRole::Line),
                             .lineWidth = 2,
                             .arrowLength = m_nTextHeight * 0.25,
                             .arrowWidth = m_nTextHeight * 0.25,
                             .arrowStart = EndMark::Open,
                             .arrowEnd = EndMark::None};
    m_drawFormats[Member] = format;
    format.lineColor = CanvasColor(CanvasRole::ThirdBar);
    m_drawFormats[Tick] = format;
    format.lineWidth = 1;
    SetEntityFormatForDiagram(format, FirstBand);
    m_textFormats[MomentValue] = TextFormat(kBlack, m_nTextHeight, TextAnchor::LeftMiddle, 900);
}

// Moments between the quarter points are interpolated linearly, so these two limits hold for every
// strip as well.
void CZyrDrawBase_MomentCurveDraw::SetMinMaxValue()
{
    m_minimum = std::ranges::min(m_curve.moments);
    m_maximum = std::ranges::max(m_curve.moments);
}

/// A diagram that would be taller than the canvas's shape allows is squeezed to that shape.
double CZyrDrawBase_MomentCurveDraw::GetScaleFactor() const
{
    // On a canvas of 400 by 200 the aspect is 2. A length of 10 with moments ranging over 20 has
    // aspect 0.5, so the scale is 0.25 and the range is drawn 5 high, again 2 to 1. Equal moments
    // make the aspect of a real length infinite, which leaves the scale at 1.
    const double canvasAspect = static_cast<double>(m_rcCanvas.Width()) / m_rcCanvas.Height();
    const double diagramAspect = m_curve.length / (m_maximum - m_minimum);
    const double scale = diagramAspect <= canvasAspect ? diagramAspect / canvasAspect : 1.0;
    // Catches 0 / 0, as from a member of no length on a canvas of no width.
    return std::isfinite(scale) ? scale : 1.0;
}

int CZyrDrawBase_MomentCurveDraw::GetFormatIDbyValue(double moment) const
{
    constexpr int kLastBand = kDiagramBands - 1;
    // Dividing by one less than the number of bands puts the maximum itself at the start of the
    // last band. Equal moments give a width of 0 and take band 0 without dividing; the clamp keeps
    // rounding errors from indexing outside the keys.
    const double bandWidth = (m_maximum - m_minimum) / kLastBand;
    const int band = bandWidth > 0 ? Truncate((moment - m_minimum) / bandWidth) : 0;
    return m_nDiagramKey[std::clamp(band, 0, kLastBand)];
}

void CZyrDrawBase_MomentCurveDraw::DrawCurve()
{
    DrawContour();
    DrawMember();
    DrawTextW();
}

void CZyrDrawBase_MomentCurveDraw::DrawContour()
{
    const double scale = GetScaleFactor();
    const double quarterLength = m_curve.length / kQuarters;
    for (int quarter = 0; quarter < kQuarters; ++quarter) {
        const double first = m_curve.moments[quarter];
        const double rise = m_curve.moments[quarter + 1] - first;
        const auto x = [&](int edge) { return quarter * quarterLength + edge * quarterLength / kStripsPerQuarter; };
        // With 0 at one quarter point and 60 at the next, strip 10 runs from 20 to 22. Edge 30
        // equals the first edge of the next quarter, so the strips join without a gap.
        const auto moment = [&](int edge) { return first + edge * rise / kStripsPerQuarter; };
        for (int strip = 0; strip < kStripsPerQuarter; ++strip) {
            const auto [larger, smaller, mean] = GetMaxMinAvg(moment(strip), moment(strip + 1));
            // Strips above half the maximum take the colour of their larger edge and the rest that
            // of their smaller one, so the extremes reach the end bands. With a maximum of 100, a
            // strip from 60 to 64 is coloured as 64 and one from 20 to 24 as 20.
            AddUnit(GetFormatIDbyValue(mean > m_maximum / 2 ? larger : smaller),
                    GetPolyLineInfo(x(strip), x(strip + 1), moment(strip), moment(strip + 1), scale));
        }
    }
}

void CZyrDrawBase_MomentCurveDraw::DrawMember()
{
    AddLine(Member, {0, 0}, {m_curve.length, 0});
}

void CZyrDrawBase_MomentCurveDraw::DrawTextW()
{
    for (int index = 0; index <= kQuarters; ++index) {
        const T_ZYR_POINT point{index * m_curve.length / kQuarters, 0};
        DrawMessage(Format(L"  %.2f", m_curve.moments[index]), point, MomentValue);
        DrawTick(point, m_curve.length / 100);
    }
}

// The mark is a diagonal cross that fills a square of the given size around the centre: size 2
// reaches 1 to each side.
void CZyrDrawBase_MomentCurveDraw::DrawTick(const T_ZYR_POINT& centre, double size)
{
    const T_ZYR_POINT falling{size / 2, -size / 2};
    const T_ZYR_POINT rising{size / 2, size / 2};
    AddUnit(Tick, T_ZYR_LINE_R_GROUP{{centre - falling, centre + falling}, {centre - rising, centre + rising}});
}
