// The direct section painter: columns with their rings of bars.

#include "zyrdrawbase/section/zyrdrawbase_sectionfunc.h"

#include "bar_layers.h"
#include "direct_picture.h"
#include "zyrdrawbase/frame/bar_placing.h"

using namespace zyr;

namespace {

using Painter = CZyrDrawBase_SectionFunc;
using Column = ZYRDRAW_SECT_COLUMN;
using BarPainter = decltype(&Painter::Draw_Rebar_Colm);

// Run takes one of these as its first argument. A ring gives its corner bars to the runs with
// ends, and the runs between them are interior ones, so a corner bar is not painted twice.
constexpr bool kWithEnds = true;
constexpr bool kInterior = false;

/// In section units: how far above the bars' centres the cover dimension of a round or chamfered column ends.
constexpr double kCoverEndRise = 2;

/// Null for a shape that is no column's.
BarPainter BarPainterOf(const Column& column)
{
    // A pair of codes such as B and SB can share a painter because the rings are placed from the
    // outer sizes alone. Every entry must have the signature of Draw_Rebar_Colm.
    static constexpr std::pair<const wchar_t*, BarPainter> kPainters[] = {
        {L"B", &Painter::Draw_Rebar_Colm_Rect},    {L"SB", &Painter::Draw_Rebar_Colm_Rect},
        {L"P", &Painter::Draw_Rebar_Colm_Circ},    {L"SR", &Painter::Draw_Rebar_Colm_Circ},
        {L"OCT", &Painter::Draw_Rebar_Colm_Octa},  {L"SOCT", &Painter::Draw_Rebar_Colm_Octa},
        {L"TRK", &Painter::Draw_Rebar_Colm_Trck},  {L"STRK", &Painter::Draw_Rebar_Colm_Trck},
        {L"HTRK", &Painter::Draw_Rebar_Colm_Htrk}, {L"GEN", &Painter::Draw_Rebar_Colm_Gen},
    };
    // This compares the text of the code with each row, not the pointers. Both callers test the
    // null that an unlisted code gives.
    const auto found = std::ranges::find_if(kPainters, [&](const auto& row) { return column.strShape == row.first; });
    return found != std::end(kPainters) ? found->second : nullptr;
}

/// A column's box in section coordinates, and the depth of its first ring.
struct Sizes {
    // Taken from dDim[0], with the width from dDim[1]. The round painter uses the height as its
    // diameter and does not read the width.
    double height;
    double width;
    // Stays 0 for a column without rings, and the painters then leave the cover dimension out.
    double cover;

    explicit Sizes(const Column& column)
        : height(column.dDim[0] * kSectionScale), width(column.dDim[1] * kSectionScale),
          cover(column.arMainBar.IsEmpty() ? 0 : column.arMainBar[0].dDepth * kSectionScale)
    {
    }

    // Negative, so the dimension stands left of the section, whose box starts at x = 0. A height
    // of 400 and a width of 600 give -0.2 * 500 = -100.
    double CoverX() const { return -0.2 * (height + width) / 2; }
};

} // namespace

// Draw_Shape also knows codes that are no column's, such as T or H. Asking BarPainterOf first
// keeps those from being painted as columns, and keeps outlines and bars to the same set of codes.
void Painter::Draw_Colm(CDC* dc, const Column& column, bool bDim, bool bFill)
{
    if (BarPainterOf(column))
        Draw_Shape(dc, ConcreteSection(column), bDim, bFill);
}

void Painter::Draw_Rebar_Colm(CDC* dc, const Column& column, bool bDim, bool bFill) const
{
    // The shape is looked up before the bars, so an unknown code or a column without bars paints
    // nothing, not even a cover dimension.
    if (const BarPainter paint = BarPainterOf(column); paint && HasBars(column))
        (this->*paint)(dc, column, bDim, bFill);
}

void Painter::Draw_Rebar_Colm_Rect(CDC* dc, const Column& column, bool bDim, bool bFill) const
{
    const Sizes size(column);
    for (const ZYRDRAW_MBAR_COLUMN& ring : UsedLayers(column.arMainBar)) {
        // Each ring is the box drawn in by its depth on all sides. With a width of 600, a height
        // of 400 and a depth of 50, right is 550 and top is 350, and the runs go round from (550,
        // 350) by way of (50, 350) and (50, 50) to (550, 50).
        const double depth = ring.dDepth * kSectionScale, right = size.width - depth, top = size.height - depth;
        PaintRing(dc,
                  {Run(kWithEnds, {right, top}, {depth, top}, ring.nBarCount1),
                   Run(kInterior, {depth, top}, {depth, depth}, ring.nBarCount2),
                   Run(kWithEnds, {depth, depth}, {right, depth}, ring.nBarCount1),
                   Run(kInterior, {right, depth}, {right, top}, ring.nBarCount2)},
                  bFill);
    }
    // Measured up from the bottom face, y = 0, to the centres of the first ring.
    if (bDim && size.cover > 0)
        PaintSize(dc, size.cover, {size.CoverX(), 0}, {size.CoverX(), size.cover});
}

void Painter::Draw_Rebar_Colm_Circ(CDC* dc, const Column& column, bool bDim, bool bFill) const
{
    const Sizes size(column);
    const double diameter = size.height, middle = diameter / 2;
    for (const ZYRDRAW_MBAR_COLUMN& ring : UsedLayers(column.arMainBar)) {
        Points bars;
        // The second point of the radius lies straight above the centre, so the bars' circle has
        // the radius diameter / 2 - depth. A diameter of 500 and a depth of 60 give 440 - 250 =
        // 190.
        Draw_CircChkRebar(middle, middle, diameter - ring.dDepth * kSectionScale, middle, ring.nBarCount1, bars);
        Draw_Rebar(dc, bars, bFill, false);
    }
    // The value handed on is size.cover itself. The rise moves only the end of the dimension.
    if (bDim && size.cover > 0)
        PaintSize(dc, size.cover, {-0.2 * diameter, 0}, {-0.2 * diameter, size.cover + kCoverEndRise});
}

void Painter::Draw_Rebar_Colm_Octa(CDC* dc, const Column& column, bool bDim, bool bFill) const
{
    const Sizes size(column);
    const T_ZYR_POINT middle{size.width / 2, size.height / 2};
    for (const ZYRDRAW_MBAR_COLUMN& ring : UsedLayers(column.arMainBar)) {
        // The corners are measured from the middle of the section, which is what lets the code
        // below mirror them by a change of sign and add `middle` last.
        const auto [top, side] = OctagonBarCorners(size.height, size.width, column.dDim[2] * kSectionScale,
                                                   column.dDim[3] * kSectionScale, ring.dDepth * kSectionScale);
        const T_ZYR_POINT topLeft{-top.x, top.y}, sideLeft{-side.x, side.y};
        // The lower right half is the upper left one, turned by half a turn.
        for (const double sign : {1, -1}) {
            const auto at = [&middle, sign](const T_ZYR_POINT& corner) { return middle + sign * corner; };
            // One pass covers the top edge, the upper left chamfer, the left side and the lower
            // left chamfer. The top and the side own their corners, so both passes together place
            // each of the eight corners once.
            PaintRing(dc,
                      {Run(kWithEnds, at(top), at(topLeft), ring.nBarCount1),
                       Run(kInterior, at(topLeft), at(sideLeft), ring.nBarCount2),
                       Run(kWithEnds, at(sideLeft), at(-side), ring.nBarCount3),
                       Run(kInterior, at(-side), at(-top), ring.nBarCount2)},
                      bFill);
        }
    }
    if (bDim)
        PaintTopCover(dc, column);
}

void Painter::Draw_Rebar_Colm_Trck(CDC* dc, const Column& column, bool bDim, bool bFill) const
{
    const Sizes size(column);
    // The distance between the centres of the two half circles. A width of 900 and a height of 300
    // give 600, with the centres at x = 150 and x = 750.
    const double straight = size.width - size.height, middle = size.width / 2;
    const double left = middle - straight / 2, right = middle + straight / 2;
    for (const ZYRDRAW_MBAR_COLUMN& ring : UsedLayers(column.arMainBar)) {
        const double depth = ring.dDepth * kSectionScale, top = size.height - depth;
        Points leftEnd, rightEnd;
        // The left end passes `top` and the right end `depth`, but both lie equally far from
        // mid-height, so both radii are height / 2 - depth. The gap then shifts each centre from
        // the middle to its own end.
        Draw_CirLChkRebar(middle, middle, top, size.height / 2, straight, ring.nBarCount2, leftEnd);
        Draw_CirRChkRebar(middle, middle, depth, size.height / 2, straight, ring.nBarCount2, rightEnd);
        PaintRing(dc,
                  {Run(kWithEnds, {right, top}, {left, top}, ring.nBarCount1), leftEnd,
                   Run(kWithEnds, {left, depth}, {right, depth}, ring.nBarCount1), rightEnd},
                  bFill);
    }
    if (bDim)
        PaintTopCover(dc, column);
}

void Painter::Draw_Rebar_Colm_Htrk(CDC* dc, const Column& column, bool bDim, bool bFill) const
{
    const Sizes size(column);
    // The centre of the round right end. The gap of 0 below leaves it there, while the flat left
    // side is a plain run with its own count, nBarCount3.
    const double right = size.width - size.height / 2;
    for (const ZYRDRAW_MBAR_COLUMN& ring : UsedLayers(column.arMainBar)) {
        const double depth = ring.dDepth * kSectionScale, top = size.height - depth;
        Points roundEnd;
        Draw_CirRChkRebar(right, right, depth, size.height / 2, 0, ring.nBarCount2, roundEnd);
        PaintRing(dc,
                  {Run(kWithEnds, {right, top}, {depth, top}, ring.nBarCount1),
                   Run(kInterior, {depth, top}, {depth, depth}, ring.nBarCount3),
                   Run(kWithEnds, {depth, depth}, {right, depth}, ring.nBarCount1), roundEnd},
                  bFill);
    }
    if (bDim)
        PaintTopCover(dc, column);
}

void Painter::Draw_Rebar_Colm_Gen(CDC* dc, const Column& column, bool, bool bFill) const
{
    // A shift other than 0 has the bars measured from the default vertex instead of the centroid.
    // Both go to ToDevice unscaled, like the bars themselves.
    const ZYRDRAW_GSEC_VERTEX centroid{column.dCentroidX, column.dCentroidY}, corner;
    Draw_Rebar(dc, ToDevice(column.arGenBar, column.nGenBarShift != 0 ? corner : centroid), bFill, false);
}

void Painter::PaintRing(CDC* dc, std::initializer_list<Points> runs, bool bFill) const
{
    // The runs are already device points, as the placers convert them, so nothing is scaled here.
    // The last argument tells Draw_Rebar that no end bar was added to the row.
    for (const Points& run : runs)
        Draw_Rebar(dc, run, bFill, false);
}

void Painter::PaintTopCover(CDC* dc, const Column& column) const
{
    const Sizes size(column);
    // Measured down from the top face. A height of 400 and a cover of 50 give a line from y = 400
    // to y = 352, because the end stays 2 above the bars' centres.
    if (size.cover > 0)
        PaintSize(dc, size.cover, {size.CoverX(), size.height},
                  {size.CoverX(), size.height - size.cover + kCoverEndRise});
}

// ---- Placers

auto Painter::Run(bool withEnds, const T_ZYR_POINT& from, const T_ZYR_POINT& to, int count) const -> Points
{
    Points bars;
    // The placer takes both x values before both y values. Its result is dropped, so a run that
    // could not be placed shows only in the points it returns.
    Draw_LineChkRebar(withEnds, from.x, to.x, from.y, to.y, count, bars);
    return bars;
}

// Places in section coordinates and converts afterwards. The points are appended, so `pts` keeps
// what it held, and that happens whatever the result is.
bool Painter::Draw_LineChkRebar(bool bWithEnds, double x1, double x2, double y1, double y2, int count,
                                Points& pts) const
{
    CArray<T_ZYR_POINT> bars;
    const bool placed = PlaceBarsOnLine(bWithEnds, {x1, y1}, {x2, y2}, count, bars);
    pts.Append(ToDevice(bars));
    return placed;
}

// The arguments alternate between a point on the circle and its centre: px, cx, py, cy. Only the
// distance between the two counts, not the direction.
bool Painter::Draw_CircChkRebar(double px, double cx, double py, double cy, int count, Points& pts) const
{
    CArray<T_ZYR_POINT> bars;
    const bool placed = PlaceBarsOnCircle({cx, cy}, std::hypot(px - cx, py - cy), count, bars);
    pts.Append(ToDevice(bars));
    return placed;
}

bool Painter::Draw_CirLChkRebar(double px, double cx, double py, double cy, double gap, int count, Points& pts) const
{
    CArray<T_ZYR_POINT> bars;
    // The radius is measured from the centre as given, before the shift by half the gap. The shift
    // therefore moves the arc without changing its size.
    const bool placed = PlaceBarsOnLeftHalf({cx - gap / 2, cy}, std::hypot(px - cx, py - cy), count, bars);
    pts.Append(ToDevice(bars));
    return placed;
}

bool Painter::Draw_CirRChkRebar(double px, double cx, double py, double cy, double gap, int count, Points& pts) const
{
    CArray<T_ZYR_POINT> bars;
    // The mirror case of the left half, with the centre moved right by half the gap.
    const bool placed = PlaceBarsOnRightHalf({cx + gap / 2, cy}, std::hypot(px - cx, py - cy), count, bars);
    pts.Append(ToDevice(bars));
    return placed;
}
