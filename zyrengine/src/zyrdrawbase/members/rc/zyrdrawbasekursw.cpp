// Plan section of a reinforced-concrete shear wall. The drawn piece is centred on the origin, with x along the wall.

#include "zyrdrawbase/members/rc/zyrdrawbasekursw.h"

#include "base/qsortd.h"
#include "zyrdrawbase/members/rc/figure_formats.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::rc::figure;

namespace {

// Lays out a wall section in plan, either whole or as its left end only, and draws it to a device
// context. Bar positions come first, since they decide the length of the drawn piece and with it
// the place of everything else. The positions stay in wall coordinates, centred on the whole wall,
// and are shifted only when bars or their spacings are drawn. Concrete, vertical bars and
// horizontal bars are then added in turn, and the finished drawing is fitted to the context last.
enum DrawKey { CentreLine = 1, Concrete = 2, Outline = 3, WebBar = 4, HorizontalBar = 5, EndBar = 6 };

void MovePoint(CArray<T_ZYR_POINT>& points, const T_ZYR_POINT& shift)
{
    for (T_ZYR_POINT& point : points)
        point += shift;
}

/// The place of x among ascending columns, or -1.
int ColumnIndex(const CArray<double>& columns, double x)
{
    // The search starts a tolerance below x, so a column equal to x apart from rounding is still
    // found. With columns 100, 200 and 300, x = 200 gives index 1 and x = 250 gives -1. The
    // columns must be sorted ascending.
    const auto column = std::ranges::upper_bound(columns, x - kTolerance);
    return column != columns.end() && IsZero(*column - x) ? static_cast<int>(column - columns.begin()) : -1;
}

/// A quarter circle, counter-clockwise.
CArray<T_ZYR_POINT> Bend(const T_ZYR_POINT& centre, double radius, double startAngle)
{
    constexpr int kSteps = 6;
    CArray<T_ZYR_POINT> points;
    // Both ends are included, so six steps of 15 degrees give seven points.
    for (int step = 0; step <= kSteps; ++step)
        points.Add(Rotated({centre.x + radius, centre.y}, startAngle + 90.0 * step / kSteps, centre));
    return points;
}

} // namespace

bool CZyrDrawBaseKURSW::DRAW_KURSW(CDC* dc, const ZYRDRAW_KURSW& wall)
{
    SetData(dc, wall);
    // Too few bars end the drawing here, before anything of the section has been added.
    if (!GetBarPos())
        return false;
    DrawSect();
    DrawVBar();
    DrawHBar();
    DrawToDC();
    return true;
}

void CZyrDrawBaseKURSW::Set_EntityFormat()
{
    SetFormatDraw();
    SetFormatText();
    SetFormatDimm();
}

void CZyrDrawBaseKURSW::SetFormatDraw()
{
    const COLORREF line = CanvasColor(CanvasRole::Line);
    const COLORREF concrete = CanvasColor(CanvasRole::Concrete);
    m_drawFormats[CentreLine] = CentreLineFormat();
    m_drawFormats[Concrete] = rc::FilledFormat(concrete);
    m_drawFormats[Outline] = rc::FilledFormat(line, concrete);
    m_drawFormats[WebBar] = rc::FilledFormat(line);
    m_drawFormats[HorizontalBar] = rc::UnfilledFormat(kBarBlue, kBarRed);
    m_drawFormats[EndBar] = rc::FilledFormat(line, kBarRed);
    SizeArrows(*this, m_nTextHeight);
}

void CZyrDrawBaseKURSW::SetFormatText()
{
    SetTextFormats(*this, CanvasColor(CanvasRole::Line), m_nTextHeight);
}

void CZyrDrawBaseKURSW::SetFormatDimm()
{
    T_ZYR_DIMENSION_FORMAT format =
        OverallDimensionFormat(CanvasColor(CanvasRole::Line), m_nTextHeight, kNearDimension);
    format.textHeight = Truncate(m_nTextHeight * 0.9);
    format.fontName = FontOfLanguage();
    // The second format is copied from the first with its offsets reversed, so text height and
    // font have to be set before this point.
    m_dimensionFormats[AboveOrLeft] = format;
    m_dimensionFormats[BelowOrRight] = WithOffsets(format, -kNearDimension);
}

void CZyrDrawBaseKURSW::SetData(CDC* dc, const ZYRDRAW_KURSW& wall)
{
    m_wall = wall;
    BeginDrawing(dc);
}

bool CZyrDrawBaseKURSW::GetBarPos()
{
    CZyrBaseKURSW::GET_BAR_POS({.thickness = m_wall.thickness,
                                .cover = m_wall.cover,
                                .length = m_wall.length,
                                .endDepth = m_wall.endDepth,
                                .faceDepth = m_wall.faceDepth,
                                .webBar = m_wall.webBar,
                                .horizontalBar = m_wall.horizontalBar,
                                .endBar = m_wall.endBar},
                               m_bars);
    // Ascending order is required by the binary search in ColumnIndex and by the code that takes
    // index 0 as the leftmost column.
    CQSortD::QSortDbl(m_bars.endBarXs);
    CQSortD::QSortDbl(m_bars.webBarXs);
    // At least three bars, end and web together, are needed for a drawing.
    return m_bars.endBars.GetSize() + m_bars.webBars.GetSize() > 2;
}

// The last web column shown in the partial view: at most the third beside end bars, the fifth
// without them. Eight columns with end bars give 2, two columns give 1. No columns also give 0, so
// a caller must check for an empty list before indexing.
int CZyrDrawBaseKURSW::GetLastMBarIndexToDraw() const
{
    return std::clamp(m_bars.webBarXs.GetSize(), 1, IsExistEndBar() ? 3 : 5) - 1;
}

// The partial length runs from the wall's left end to half a web spacing past the last column
// drawn. For example, with a horizontal bar of 10, cover 40, first end column at -950, last drawn
// web column at -300 and spacing 200, it is 10 + 40 + 650 + 100 = 800.
double CZyrDrawBaseKURSW::GetDrawLength() const
{
    if (IsFullSectDraw())
        return m_wall.length;

    const CArray<double>& web = m_bars.webBarXs;
    const CArray<double>& end = m_bars.endBarXs;
    double barSpan = 0;
    if (!web.IsEmpty())
        barSpan = web[GetLastMBarIndexToDraw()] - (end.IsEmpty() ? web[0] : end[0]);
    else if (!end.IsEmpty())
        barSpan = m_bars.leftZoneX - end[0];
    return m_wall.horizontalBar.diameter + m_wall.cover + barSpan + m_wall.webBar.spacing / 2;
}

// The shift from wall to drawing coordinates, 0 in the full view. A 2000 wall drawn 800 long
// shifts by 600, which takes its left end from -1000 to -400, the left edge of the centred piece.
double CZyrDrawBaseKURSW::GetDrawOffset() const
{
    return (m_wall.length - GetDrawLength()) / 2;
}

void CZyrDrawBaseKURSW::DrawSect()
{
    const double right = GetDrawLength() / 2;
    const double top = m_wall.thickness / 2;
    DrawRect({}, GetDrawLength(), m_wall.thickness, Concrete);
    // The points start and finish on the right, so the partial view leaves the cut side open; the
    // full view closes it by repeating the first point.
    CArray<T_ZYR_POINT> outline{{right, -top}, {-right, -top}, {-right, top}, {right, top}};
    if (IsFullSectDraw())
        outline.Add(outline[0]);
    DrawLine(outline, Outline);

    DrawDimension({-right, -top}, {-right, top}, AboveOrLeft);
    // The partial piece is shorter than the wall, so its length is not dimensioned.
    if (IsFullSectDraw())
        DrawDimension({-right, -top}, {right, -top}, BelowOrRight);
}

// Picks the bars in wall coordinates, where x <= 0 means the left half, and shifts them
// afterwards. Shifting first would break both that test and the column lookup.
void CZyrDrawBaseKURSW::GetBarToDraw(CArray<T_ZYR_POINT>& endBars, CArray<T_ZYR_POINT>& webBars) const
{
    for (const T_ZYR_POINT& bar : m_bars.endBars) {
        if (IsFullSectDraw() || bar.x <= 0)
            endBars.Add(bar);
    }
    for (const T_ZYR_POINT& bar : m_bars.webBars) {
        if (IsFullSectDraw() || ColumnIndex(m_bars.webBarXs, bar.x) <= GetLastMBarIndexToDraw())
            webBars.Add(bar);
    }
    MovePoint(endBars, {GetDrawOffset(), 0});
    MovePoint(webBars, {GetDrawOffset(), 0});
}

void CZyrDrawBaseKURSW::DrawVBar()
{
    CArray<T_ZYR_POINT> endBars;
    CArray<T_ZYR_POINT> webBars;
    GetBarToDraw(endBars, webBars);
    DrawVerBar(endBars, m_wall.endBar.diameter, EndBar);
    DrawVerBar(webBars, m_wall.webBar.diameter, WebBar);

    if (m_bars.endBarXs.GetSize() >= 4) // two columns or more at each end
        DrawFirstSpacing(m_bars.endBarXs, m_bars.endBars[0].y);
    if (!IsFullSectDraw() && m_bars.webBarXs.GetSize() >= 2)
        DrawFirstSpacing(m_bars.webBarXs, m_bars.webBars[0].y);
}

void CZyrDrawBaseKURSW::DrawVerBar(const CArray<T_ZYR_POINT>& centres, double diameter, int key)
{
    for (const T_ZYR_POINT& centre : centres)
        DrawRebar(centre, diameter, key);
}

void CZyrDrawBaseKURSW::DrawFirstSpacing(const CArray<double>& columns, double y)
{
    // The columns are still in wall coordinates, so the offset is added here to meet the bars
    // already shifted.
    DrawDimension({GetDrawOffset() + columns[0], y}, {GetDrawOffset() + columns[1], y}, AboveOrLeft);
}

void CZyrDrawBaseKURSW::DrawHBar()
{
    const double cover = m_wall.cover;
    // The difference between face depth and cover is taken off the end depth to give the cover at
    // the wall's end. End depth 80, face depth 60 and cover 40 give 60. A zero end depth falls
    // back on the face cover.
    const double endCover = IsZero(m_wall.endDepth) ? cover : m_wall.endDepth - (m_wall.faceDepth - cover);
    const double diameter = m_wall.horizontalBar.diameter;
    const double cornerBar = IsExistEndBar() ? m_wall.endBar.diameter : m_wall.webBar.diameter;
    // The horizontal bar appears as two lines one diameter apart, this one on the outside and the
    // later call on the inside. For a bar of 10 round a corner bar of 16, the bend radii are 13
    // and 8.
    DrawHorBar(cover, endCover, diameter / 2 + cornerBar / 2);
    if (cover > kTolerance)
        DrawCoverDimensions();
    DrawHorBar(cover + diameter, endCover + diameter, cornerBar / 2);
}

void CZyrDrawBaseKURSW::DrawHorBar(double faceOffset, double endOffset, double radius)
{
    const double right = GetDrawLength() / 2;
    const double top = m_wall.thickness / 2 - faceOffset;
    const T_ZYR_POINT corner{right - endOffset - radius, top - radius};

    // The line runs counter-clockwise from the top of the upper left bend, and the straight sides
    // arise from joining one bend to the next.
    CArray<T_ZYR_POINT> edge = Bend({-corner.x, corner.y}, radius, 90);
    edge.Append(Bend(-corner, radius, 180));
    if (IsFullSectDraw()) {
        edge.Append(Bend({corner.x, -corner.y}, radius, 270));
        edge.Append(Bend(corner, radius, 0));
        edge.Add({-corner.x, top});
    } else {
        // In the partial view both faces run on to the cut edge, so one end goes in front of the
        // bends and the other after them.
        edge.InsertAt(0, {right, top});
        edge.Add({right, -top});
    }
    DrawLine(edge, HorizontalBar);
}

void CZyrDrawBaseKURSW::DrawCoverDimensions()
{
    const double left = -GetDrawLength() / 2;
    const double bottom = -m_wall.thickness / 2;
    if (IsZero(m_wall.endDepth) || IsZero(m_wall.faceDepth))
        return DrawDimension({0, bottom}, {0, bottom + m_wall.cover}, AboveOrLeft);

    DrawDimension({left, bottom}, {left + m_wall.faceDepth, bottom}, BelowOrRight);
    DrawDimension({0, bottom}, {0, bottom + m_wall.endDepth}, AboveOrLeft);
}

void CZyrDrawBaseKURSW::DrawToDC()
{
    constexpr Margins kFullView{.top = 0.025, .bottom = 0.1, .left = 0.1, .right = 0.05};
    constexpr Margins kPartialView{.top = 0.05, .bottom = 0.05, .left = 0.1, .right = 0.05};
    // Only the full view has the length dimension beneath it, and it takes the larger bottom
    // margin.
    FitAndDraw(IsFullSectDraw() ? kFullView : kPartialView);
}
