// A footing under a row of columns: the longitudinal section with the ground, the column stubs and the bars.

#include "zyrdrawbase/members/foundation/zyrdrawbasekercf.h"

#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/foundation/kercf_layout.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::kercf;

namespace {

// The values are multiplied into the step in Stations, so they have to stay 1 and -1.
enum class Direction { Forward = 1, Backward = -1 };

/// The first position and one every `spacing` from it, as far as the limit, and no more than `longest`. None unless
/// the spacing is positive.
std::vector<double> Stations(double first, double spacing, double limit, int longest,
                             Direction direction = Direction::Forward)
{
    const double step = spacing * static_cast<int>(direction);
    std::vector<double> stations;
    // Written as a negation so that a spacing that is not a number is refused as well.
    if (!(spacing > 0))
        return stations;
    // Going backward, both the distance and the step are negative, so the quotient is positive
    // again. From 100 by 200 to 700 gives 3 steps and four stations: 100, 300, 500 and 700. The
    // tolerance saves a station that rounding puts just past the limit, and a limit that lies well
    // before the first position gives none. The count stays a double because a tiny spacing could
    // take it beyond the range of an int.
    const double steps = (limit - first) / step + kTolerance;
    for (int i = 0; i <= steps && i < longest; ++i)
        stations.push_back(first + i * step);
    return stations;
}

// The spacing of the drawn hoops follows from the column size, not from the reinforcement data.
double GetHoopBarSpace(const ZYRDRAW_KERCF& footing)
{
    return GetColmSizeMin(footing) / 2;
}

double GetSoilLineThick(const ZYRDRAW_KERCF& footing)
{
    // The second term keeps the strip within the upper half of the soil: a column size of 400
    // gives 40, but with a soil depth of 60 the strip is only 30 thick.
    return std::min(GetColmSizeMin(footing) * 0.1, footing.soilDepth / 2);
}

double BottomBarLevel(const ZYRDRAW_KERCF& footing, double topFace)
{
    // Measured up from the underside: with the top face at 0, a thickness of 600 and a cover of 80
    // the level is -520.
    return topFace - footing.thickness + footing.cover;
}

double HalfWidth(const ZYRDRAW_KERCF_COLM& column)
{
    return GetColumnSize(column).width / 2;
}

/// The x of the footing's ends and of the columns' faces: each pair bounds a stretch without a column.
std::vector<double> GetPointByColmForSect(const ZYRDRAW_KERCF& footing, const T_ZYR_POINT& centre)
{
    // The list has two entries for the ends and two for each column, so its size is even and
    // callers can step through it in pairs. A footing from 0 to 10 with columns 0.6 wide at 2 and
    // 8 gives the stretches 0 to 1.7, 2.3 to 7.7 and 8.3 to 10.
    std::vector<double> xs{centre.x - GetFootSize(footing) / 2};
    for (int index = 0; index < footing.columns.GetSize(); ++index) {
        const double axis = GetColumnCenter(footing, centre, index).x;
        xs.insert(xs.end(), {axis - HalfWidth(footing.columns[index]), axis + HalfWidth(footing.columns[index])});
    }
    xs.push_back(centre.x + GetFootSize(footing) / 2);
    return xs;
}

/// The x at which the segments of the longitudinal bars begin and end.
std::vector<double> GetPointByColmForRbar(const ZYRDRAW_KERCF& footing, const T_ZYR_POINT& centre)
{
    const double left = centre.x - GetFootSize(footing) / 2;
    const double right = centre.x + GetFootSize(footing) / 2;
    // For n columns this makes 2n + 2 points and so 2n + 1 segments, the count that DrawSectRbar
    // walks through. Odd segments lie at the columns, even ones are the overhangs and the middles
    // of the spans.
    std::vector<double> xs{left, left + footing.leftExtension / 2};
    for (int index = 1; index < footing.columns.GetSize(); ++index) {
        const double from = GetColumnCenter(footing, centre, index - 1).x;
        const double to = GetColumnCenter(footing, centre, index).x;
        // A column's zone reaches a quarter of the span from its axis, but at least to the
        // column's face. Axes 6000 apart give 1500; axes 1000 apart with columns 600 wide give 300
        // instead of 250.
        const double quarterSpan = std::abs(to - from) / 4;
        xs.push_back(from + std::max(quarterSpan, HalfWidth(footing.columns[index - 1])));
        xs.push_back(to - std::max(quarterSpan, HalfWidth(footing.columns[index])));
    }
    xs.insert(xs.end(), {right - footing.rightExtension / 2, right});
    return xs;
}

CString BarText(const ZYRDRAW_KERCF_BAR& bar)
{
    if (bar.name.IsEmpty())
        return L"-";
    return Format(bar.spacing >= 100 - kTolerance ? L" %s@%.f " : L" %s@%.2f ", bar.name, bar.spacing);
}

} // namespace

void CZyrDrawBaseKERCF::DrawSectSoil(const T_ZYR_POINT& centre)
{
    if (m_footing.soilDepth < kTolerance)
        return;
    const double ground = centre.y + m_footing.soilDepth;
    const std::vector<double> xs = GetPointByColmForSect(m_footing, centre);
    for (std::size_t i = 0; i < xs.size(); i += 2) {
        DrawRect(xs[i], ground, xs[i + 1], ground - GetSoilLineThick(m_footing), Ground);
        DrawLine(xs[i], ground, xs[i + 1], ground, SectionOutline);
    }
    // The second entry is the left face of the first column, so the value stands at the inner end
    // of the left stretch.
    AddText(GroundValue, Format(L" %.2f%s ", m_footing.groundValue, m_footing.groundUnit), {xs[1], ground});
    if (m_footing.showDimensions)
        DrawDimension(xs[0], centre.y, xs[0], ground, AboveOrLeft);
}

void CZyrDrawBaseKERCF::DrawSectFoot(const T_ZYR_POINT& centre)
{
    const std::vector<double> xs = GetPointByColmForSect(m_footing, centre);
    const double left = xs.front();
    const double right = xs.back();
    const double top = centre.y;
    const double bottom = top - m_footing.thickness;
    DrawRect(left, bottom, right, top, SectionFooting);
    DrawCentreLine(centre);

    DrawLine(left, top, left, bottom, SectionOutline);
    DrawLine(left, bottom, right, bottom, SectionOutline);
    DrawLine(right, bottom, right, top, SectionOutline);
    // The top edge is drawn in stretches, so that no line separates a column from the footing.
    for (std::size_t i = 0; i < xs.size(); i += 2)
        DrawLine(xs[i], top, xs[i + 1], top, SectionOutline);
    if (m_footing.showDimensions)
        DrawDimension(left, bottom, left, top, AboveOrLeft);
}

void CZyrDrawBaseKERCF::DrawSectColm(const T_ZYR_POINT& centre)
{
    const bool standsAlone = m_footing.view == KercfView::Section; // else the plan carries the dimensions
    const double stubTop = centre.y + GetColmHeight(m_footing);
    for (int index = 0; index < m_footing.columns.GetSize(); ++index) {
        const T_ZYR_POINT axis = GetColumnCenter(m_footing, centre, index);
        const ColumnRebar rebar = GetColumnRebar(m_footing, index);
        DrawSectColmSect(axis, m_footing.columns[index]);
        DrawSectColmRbar(axis, m_footing.columns[index], rebar.inset, rebar.diameter);
        if (standsAlone)
            DrawSpacingDimension(centre, index, stubTop);
    }
    if (standsAlone)
        DrawExtensionDimensions(centre, stubTop);
}

void CZyrDrawBaseKERCF::DrawSectColmSect(const T_ZYR_POINT& axis, const ZYRDRAW_KERCF_COLM& column)
{
    const double left = axis.x - HalfWidth(column);
    const double right = axis.x + HalfWidth(column);
    const double top = axis.y + GetColmHeight(m_footing);
    // Only the sides of the stub are outlined. Its foot stays open to the footing and its top has
    // no closing line.
    const auto drawUprights = [&](double inset, DrawKey key) {
        DrawLine(left + inset, axis.y, left + inset, top, key);
        DrawLine(right - inset, axis.y, right - inset, top, key);
    };

    DrawRect(left, axis.y, right, top, Stub);
    drawUprights(0, SectionOutline);
    if (column.shape == KercfColumnShape::Circle) {
        // The distances from each side grow towards the middle, which makes the shaft look round:
        // for a width of 400 the lines stand 20, 40, 80 and 140 in.
        for (const double fraction : {0.05, 0.1, 0.2, 0.35})
            drawUprights(fraction * column.width, StubShading);
    }
    const double overshoot = GetColmSizeMin(m_footing) / 2;
    DrawLine(axis.x, top + overshoot, axis.x, axis.y - m_footing.thickness - overshoot, CentreLine);
    // In other views the name is left out here; DrawPlanColmSect writes it in the plan.
    if (m_footing.view == KercfView::Section && m_footing.showColumnNames)
        AddText(ColumnName, column.name, {axis.x, top});
}

void CZyrDrawBaseKERCF::DrawSectColmRbar(const T_ZYR_POINT& axis, const ZYRDRAW_KERCF_COLM& column, double inset,
                                         double diameter)
{
    const double hoop = HalfWidth(column) - inset;
    const double top = axis.y + GetColmHeight(m_footing);
    const double spacing = GetHoopBarSpace(m_footing);
    // The first hoop lies half a spacing above the footing.
    for (const double y : Stations(axis.y + spacing / 2, spacing, top, LongestRow(m_rcCanvas)))
        DrawLine(axis.x - hoop, y, axis.x + hoop, y, ColumnHoop);

    const double bar = hoop - kBarInset * diameter;
    // The column bars run down through the footing to the level of its bottom bars.
    for (const double x : {axis.x - bar, axis.x + bar})
        DrawLine(x, BottomBarLevel(m_footing, axis.y), x, top, ColumnBar);
}

bool CZyrDrawBaseKERCF::DrawSectRbar(const T_ZYR_POINT& centre)
{
    // Switched-off bars count as success. False means that there are fewer than two columns, and
    // nothing has been drawn.
    if (!m_footing.showBars)
        return true;
    if (m_footing.columns.GetSize() < 2)
        return false;

    const std::vector<double> xs = GetPointByColmForRbar(m_footing, centre);
    // This is the index of the last segment, so segmentBars needs 2n + 1 entries for n columns.
    // Two columns give five: overhang, column, span, column, overhang.
    const int last = 2 * m_footing.columns.GetSize();
    for (int segment = 0; segment <= last; ++segment) {
        const ZYRDRAW_KERCF_BAR& bar = m_footing.segmentBars[segment];
        const T_ZYR_POINT axis = GetColumnCenter(m_footing, centre, segment / 2);
        const SegmentPlace place = segment == 0      ? SegmentPlace::LeftOverhang
                                   : segment == last ? SegmentPlace::RightOverhang
                                                     : SegmentPlace::Span;
        if (segment % 2 == 1)
            DrawSectRbarColm(xs[segment], xs[segment + 1], axis, bar, segment / 2);
        else
            DrawSectRbarMidd(xs[segment], xs[segment + 1], axis, bar, place);
    }
    return true;
}

void CZyrDrawBaseKERCF::DrawSectRbarMidd(double left, double right, const T_ZYR_POINT& axis,
                                         const ZYRDRAW_KERCF_BAR& bar, SegmentPlace place)
{
    // Bars in an overhang lie at the bottom whatever their layer; in a span a positive layer means
    // the bottom and any other the top.
    const bool isBottom = place != SegmentPlace::Span || bar.layer > 0;
    const double y = isBottom ? BottomBarLevel(m_footing, axis.y) : axis.y - m_footing.cover;
    const auto drawBar = [&](double from, double to, double labelAt, LabelSide side, double leaderFactor) {
        DrawLine(from, y, to, y, SpanBar);
        DrawBarInfo({from + (to - from) * labelAt, y}, bar, side, BarMark::Arrow, leaderFactor);
    };

    // The bar of an overhang runs on to the far face of its column.
    switch (place) {
    case SegmentPlace::LeftOverhang:
        return drawBar(left + m_footing.cover, axis.x + HalfWidth(m_footing.columns[0]) + bar.diameter, 0.15,
                       LabelSide::BelowLeft, 1);
    case SegmentPlace::Span:
        // The bar runs one diameter past each end of its segment, and the column zone bars do the
        // same, so neighbours overlap.
        return drawBar(left - bar.diameter, right + bar.diameter, 0.25, LabelSide::AboveRight, isBottom ? 2 : 1);
    case SegmentPlace::RightOverhang:
        return drawBar(axis.x - HalfWidth(m_footing.columns.GetLast()) - bar.diameter, right - m_footing.cover, 0.9,
                       LabelSide::BelowRight, 1);
    }
}

void CZyrDrawBaseKERCF::DrawSectRbarColm(double left, double right, const T_ZYR_POINT& axis,
                                         const ZYRDRAW_KERCF_BAR& bar, int index)
{
    const double y = BottomBarLevel(m_footing, axis.y) + bar.diameter / 2;
    DrawLine(left - bar.diameter, y, right + bar.diameter, y, ZoneBar);
    // Without transverse bars for this column, the longitudinal bar is drawn but gets no label.
    if (!m_footing.columnBars.IsValidIndex(index))
        return;
    DrawBarInfo({(left + axis.x) / 2, y}, bar, LabelSide::BelowRight, BarMark::Arrow);

    const ZYRDRAW_KERCF_BAR& transverse = m_footing.columnBars[index];
    const double spacing = transverse.spacing;
    // The transverse bars rest on the longitudinal one, so the centres lie the sum of both radii
    // apart: 18 for diameters of 20 and 16.
    const double level = y + (bar.diameter + transverse.diameter) / 2;
    // Both rows start half a spacing from the axis, which keeps the spacing across the axis the
    // same as elsewhere. With the axis at 3000, a spacing of 200 and the right end at 3700, the
    // bars stand at 3100, 3300, 3500 and 3700.
    for (const double x : Stations(axis.x + spacing / 2, spacing, right, LongestRow(m_rcCanvas)))
        DrawRebar(x, level, transverse.diameter, TransverseBar);
    DrawBarInfo({axis.x + spacing / 2, level}, transverse, LabelSide::AboveLeft, BarMark::Ring);
    for (const double x : Stations(axis.x - spacing / 2, spacing, left, LongestRow(m_rcCanvas), Direction::Backward))
        DrawRebar(x, level, transverse.diameter, TransverseBar);
}

void CZyrDrawBaseKERCF::DrawBarInfo(const T_ZYR_POINT& point, const ZYRDRAW_KERCF_BAR& bar, LabelSide side,
                                    BarMark mark, double leaderFactor)
{
    const double size = GetColmSizeMin(m_footing);
    const double up = side == LabelSide::AboveLeft || side == LabelSide::AboveRight ? 1 : -1;
    const bool isRightward = side == LabelSide::AboveRight || side == LabelSide::BelowRight;
    // The leader goes straight up or down to the knee and then sideways to the text. For a size of
    // 400 and a factor of 1 the knee is 180 away and the label 120 to the side.
    const T_ZYR_POINT knee{point.x, point.y + up * 0.45 * size * leaderFactor};
    const T_ZYR_POINT label{point.x + (isRightward ? 0.3 : -0.3) * size, knee.y};

    T_ZYR_POINT start = point;
    if (mark == BarMark::Arrow) {
        for (const double spread : {-size / 16, size / 16})
            DrawLine(point, point + T_ZYR_POINT{spread, up * size / 4}, BarLeader);
    } else {
        // The cap of 0.375 of the size keeps the ring short of the knee, which is 0.45 of the size
        // away at a factor of 1. The leader then starts on the rim, not in the centre.
        const double radius = std::min(1.25 * bar.diameter, 0.375 * size);
        DrawCircle(radius, point, BarLeader);
        start.y += up * radius;
    }
    DrawLine(start, knee, BarLeader);
    DrawLine(knee, label, BarLeader);
    AddText(isRightward ? BarTextRightward : BarTextLeftward, BarText(bar), label);
}
