// The sketches that go with the check of a bolted splice: bolt patterns, and the bending stress of a web.

#include "zyrdrawbase/members/plate/zyrdrawbase_boltchkdraw.h"

#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/frame/shapes.h"
#include "zyrdrawbase/members/plate/check_aids.h"

#include <algorithm>
#include <numeric>

using namespace zyr;
using namespace zyr::checks;

namespace {

using Splice = ZYRDRAW_SECT_BOLTCHK;

// Keys this drawer adds to the shared ones, such as Solid, Dashed and Disc. They go into the same
// key parameters, so their numbers must not clash with those, and Set_EntityFormat has to give
// them a format.
enum BoltDrawKey { BoltLine = 24, Plate = 25, JointMark = 26 };

// The dimensions hang on the lower and left edges of the sketch, so those two sides get the room.
// Splice, flange and rib share these margins; the web sketch brings its own.
constexpr Margins kDimensionRoom{.top = 0.5, .bottom = 2.5, .left = 2.5, .right = 0.5};
// AddBolts cuts larger radii down to this, in the units of the sketch. A splice plate of 600 by
// 400 just reaches it: 0.025 * 400 = 10.
constexpr double kLargestBoltRadius = 10;
constexpr double kWidestJointMark = 20;

// Turns pitches into positions from the plate's edge: 40, 60, 60 becomes 40, 100, 160. The
// argument is taken by value because the sum is written over it; the caller's pitches stay as they
// were.
CArray<double> PositionsOf(CArray<double> distances)
{
    std::partial_sum(distances.begin(), distances.end(), distances.begin());
    return distances;
}

// The way back from PositionsOf: 40, 100, 160 becomes 40, 60, 60. The first value passes
// unchanged, so the edge distance stays at the front, where ChainLengths expects it.
CArray<double> DistancesOf(CArray<double> positions)
{
    std::adjacent_difference(positions.begin(), positions.end(), positions.begin());
    return positions;
}

/// What a chain measures: the edge distance, each run of equal pitches as a whole, and what is left of the total.
CArray<double> ChainLengths(const CArray<double>& distances, double total)
{
    // With distances 40, 60, 60, 60 and a total of 260 the result is 40, 180, 40: the edge, three
    // pitches as one length, and the 40 that remain after 220 are taken off.
    CArray<double> lengths;
    int run = 0;
    for (int i = 0; i < distances.GetSize(); ++i) {
        total -= distances[i];
        ++run;
        // The test i > 0 keeps the edge distance apart even when it equals the first pitch: 50,
        // 50, 50 gives 50, 100 and the rest. Pitches are compared exactly, so the slightest
        // difference starts a new run.
        const bool runGoesOn = i > 0 && i + 1 < distances.GetSize() && distances[i + 1] == distances[i];
        // The exchange hands out the length of the run and sets the counter back to zero for the
        // next one.
        if (!runGoesOn)
            lengths.Add(std::exchange(run, 0) * distances[i]);
    }
    // Without distances the list stays empty and no chain is drawn. Otherwise the remainder closes
    // the chain, so that its lengths add up to the total.
    if (!lengths.IsEmpty())
        lengths.Add(total);
    return lengths;
}

// lastPlate is the index of the last plate in use, not a count, hence the <= in this and the other
// loops over plates. With lastPlate at -1 the result is 0.
double WidestPlate(const Splice& splice)
{
    double widest = 0;
    for (int i = 0; i <= splice.lastPlate; ++i)
        widest = std::max(widest, splice.plates[i].width);
    return widest;
}

/// The upper left corner of a plate on a web whose axis lies at x = axis.
T_ZYR_POINT WebPlateCorner(const Splice& splice, int index, double axis)
{
    // The web is centred on y = 0 and topOffset counts down from its upper edge. A web 1000 high
    // with a plate 300 wide, offset by 100, gives the corner (-150, 400) for an axis at 0.
    const ZYRDRAW_BOLTCHK_PLATE& plate = splice.plates[index];
    return {axis - plate.width / 2, splice.webHeight / 2 - plate.topOffset};
}

} // namespace

/// A layout in the coordinates of the sketch. Asking for an edge of an empty one throws.
struct CZyrDrawBase_BoltChkDraw::BoltGrid {
    // Columns and rows hold coordinates, not pitches. Left, Right, Top and Bottom take the first
    // or last entry without searching, so the layout must list its positions in ascending order.
    CArray<double> columns;
    CArray<double> rows;

    // Positions count from topLeft, to the right in x but downwards in y, while y in the sketch
    // grows upwards. A posY of 40 below a corner at 200 becomes 160, so the rows run from top to
    // bottom.
    BoltGrid(const ZYRDRAW_BOLTCHK_LAYOUT& layout, const T_ZYR_POINT& topLeft) : columns(layout.posX), rows(layout.posY)
    {
        for (double& x : columns)
            x = topLeft.x + x;
        for (double& y : rows)
            y = topLeft.y - y;
    }

    // A layout with positions in one direction alone has no crossing and therefore no bolt, so it
    // counts as empty too.
    bool IsEmpty() const { return columns.IsEmpty() || rows.IsEmpty(); }
    double Left() const { return columns[0]; }
    double Right() const { return columns.GetLast(); }
    double Top() const { return rows[0]; }
    double Bottom() const { return rows.GetLast(); }
};

/// One copy of a plate on a flange.
struct CZyrDrawBase_BoltChkDraw::FlangePlate {
    // Copies of one record share this index. DrawFlangeBolts uses it to find where the next
    // record's first copy begins.
    int index; ///< of its record
    // The record's offset for its first copy, its gap for the further ones.
    double gapBefore;
    double left, width, height;
    // A plate that is not counted still takes up its place along the strip and is outlined, but
    // joint marks, dimensions and the size of the bolts leave it out.
    bool isCounted; ///< its record asks for one copy at least
};

// The base class takes the colours up to secondFaint; the last three are kept here. They must be
// in place before Set_EntityFormat reads them to build the formats.
void CZyrDrawBase_BoltChkDraw::Set_CanvasColor(COLORREF background, COLORREF concrete, COLORREF steel, COLORREF bar,
                                               COLORREF secondBar, COLORREF thirdBar, COLORREF fourthBar, COLORREF line,
                                               COLORREF barZone, COLORREF guide, COLORREF faint, COLORREF centreLine,
                                               COLORREF mark, COLORREF secondFaint, COLORREF bolt, COLORREF boltLine,
                                               COLORREF plate)
{
    CanvasDrawer::Set_CanvasColor(background, concrete, steel, bar, secondBar, thirdBar, fourthBar, line, barZone,
                                  guide, faint, centreLine, mark, secondFaint);
    m_clrBolt = bolt;
    m_clrBoltLine = boltLine;
    m_clrPlate = plate;
}

void CZyrDrawBase_BoltChkDraw::Set_EntityFormat()
{
    // The shared check formats are set up first, then those that depend on this drawer's colours.
    // Disc is among the latter because AddBolts draws with it, so it needs the bolt colour.
    SetCheckFormats();
    StoreDrawFormats(
        {
            {Disc, m_clrBolt, m_clrBolt, true, DotLine},
            {BoltLine, m_clrBoltLine, m_clrBolt, false},
            {Plate, CanvasColor(CanvasRole::Line), m_clrPlate, true},
            {JointMark, CanvasColor(CanvasRole::Mark), m_clrPlate, false},
        },
        OpenArrowFormat());
}

void CZyrDrawBase_BoltChkDraw::Draw_Section_BoltChk_Splice(CDC* dc, const Splice& splice, bool draw, bool dimensions,
                                                           bool, bool)
{
    // The entry points differ in the sketch they hand to Paint. The lambda refers to the arguments
    // instead of copying them, so it may not outlive the call.
    Paint(dc, draw, [&] { Draw_BoltChk_Splice(splice, dimensions); });
}

void CZyrDrawBase_BoltChkDraw::Draw_Section_BoltChk_Flange(CDC* dc, const Splice& splice, bool draw, bool dimensions,
                                                           bool, bool)
{
    Paint(dc, draw, [&] { Draw_BoltChk_Flange(splice, dimensions); });
}

void CZyrDrawBase_BoltChkDraw::Draw_Section_BoltChk_Rib(CDC* dc, const Splice& splice, bool draw, bool dimensions, bool,
                                                        bool)
{
    Paint(dc, draw, [&] { Draw_BoltChk_Rib(splice, dimensions); });
}

void CZyrDrawBase_BoltChkDraw::Draw_Section_BoltChk_Web(CDC* dc, CRect canvas, const Splice& splice, bool draw,
                                                        bool dimensions, bool, bool)
{
    // The rectangle must be stored before Paint starts. It is not put back afterwards.
    m_rcCanvas = canvas;
    Paint(dc, draw, [&] { Draw_BoltChk_Web(splice, dimensions); });
}

void CZyrDrawBase_BoltChkDraw::Draw_Section_BoltChk_Web_Stress(CDC* dc, const Splice& splice, bool draw,
                                                               bool dimensions, bool, bool)
{
    Paint(dc, draw, [&] { Draw_BoltChk_Web_Stress(splice, dimensions); });
}

// The single splice plate

void CZyrDrawBase_BoltChkDraw::Draw_BoltChk_Splice(const Splice& splice, bool dimensions, bool, bool)
{
    // The plate is centred on the origin, so negating a corner gives the opposite one: -bottomLeft
    // is the upper right corner and -topLeft the lower right. The outline below relies on this.
    const double width = splice.spliceWidth, height = splice.spliceHeight;
    const T_ZYR_POINT topLeft{-width / 2, height / 2}, bottomLeft{-width / 2, -height / 2};
    // This sketch gets pitches and not positions, so they are summed up first. Both directions
    // need at least one pitch, for the lines below ask the grid for its edges.
    const BoltGrid grid({PositionsOf(splice.pitchX), PositionsOf(splice.pitchY)}, topLeft);

    AddPolygon(Plate, {topLeft, -bottomLeft, -topLeft, bottomLeft});
    AddColumnLines(BoltLine, grid, grid.Top(), grid.Bottom());
    AddRowLines(BoltLine, grid, grid.Left(), grid.Right());
    AddBolts(grid, 0.025 * std::min(width, height));

    // The letters change places with the kind of splice: the horizontal side is Bs on a flange and
    // Hs elsewhere, the vertical side the other way round.
    const bool onFlange = splice.drawType == Splice::Flange;
    // The chains of pitches lie close to the plate, the overall sizes further out. With letters
    // instead of lengths the chains drop out and the overall sizes remain.
    AddColumnChain(bottomLeft, splice.pitchX, width);
    AddWidth(Behind, LetterOrLength(onFlange ? L"Bs" : L"Hs", width), bottomLeft, width);
    AddRowChain(topLeft, splice.pitchY, height);
    AddHeight(Ahead, LetterOrLength(onFlange ? L"Hs" : L"Bs", height), bottomLeft, height);
    FitCentred(width, height, dimensions, kDimensionRoom);
}

// The flange

void CZyrDrawBase_BoltChkDraw::Draw_BoltChk_Flange(const Splice& splice, bool dimensions, bool, bool)
{
    // Another kind of splice leaves the sketch empty; the rib and web sketches do the same with
    // their own kinds.
    if (splice.drawType != Splice::Flange)
        return;
    // The strip reaches a quarter of the first plate's height beyond that plate on both sides: a
    // plate 400 high gets a strip of 600, with 100 above and 100 below.
    const double stripDepth = 1.5 * splice.plates[0].height;
    const CArray<FlangePlate> plates = FlangePlates(splice);

    DrawFlangeStrip(splice.length, stripDepth);
    DrawJointMarks(plates, stripDepth);
    // AddPlate wants the lower left corner, so starting at minus half the height centres the plate
    // on the strip's axis.
    for (const FlangePlate& plate : plates)
        AddPlate(Plate, {plate.left, -plate.height / 2}, plate.width, plate.height);
    DrawFlangeBolts(splice, plates);
    AddLine(Dashed, {-splice.length / 2, 0}, {splice.length / 2, 0});
    if (dimensions)
        DimensionFlange(splice, plates, stripDepth);
    FitCentred(splice.length, stripDepth, dimensions, kDimensionRoom);
}

auto CZyrDrawBase_BoltChkDraw::FlangePlates(const Splice& splice) -> CArray<FlangePlate>
{
    CArray<FlangePlate> copies;
    // The right end of what has been placed so far, beginning at the strip's left edge. For a
    // length of 600, a plate with offset 20 and width 250 lies from -280 to -30; the next, with
    // offset 60, begins at 30.
    double end = -splice.length / 2;
    for (int i = 0; i <= splice.lastPlate; ++i) {
        const ZYRDRAW_BOLTCHK_PLATE& plate = splice.plates[i];
        // The count is checked against the limit before the loop below runs on it.
        CheckedCount(plate.count, kMostOnGirder);
        // A count of zero still yields one copy, marked as not counted, so that the plates after
        // it keep their places.
        for (int copy = 0; copy < std::max(plate.count, 1); ++copy) {
            const double gap = copy == 0 ? plate.offset : plate.gap;
            copies.Add({i, gap, end + gap, plate.width, plate.height, plate.count > 0});
            end += gap + plate.width;
        }
    }
    return copies;
}

void CZyrDrawBase_BoltChkDraw::DrawFlangeStrip(double width, double depth)
{
    // Both long edges carry a zigzag at mid-length to show that the flange is cut. For 600 by 300,
    // the upper one rises from (-30, 150) to (-30, 165), slants through (0, 150) to (30, 135) and
    // returns to (30, 150). The order of the points makes the shape. Short lines then carry the
    // edges on past the ends.
    const double x = width / 2, y = depth / 2;
    const double bx = width / 20, by = depth / 20;
    // clang-format off
    AddPolygon(Solid, {{-x, y}, {-bx, y}, {-bx, y + by}, {0, y}, {bx, y - by}, {bx, y}, {x, y},
                       {x, -y}, {bx, -y}, {bx, -y - by}, {0, -y}, {-bx, by - y}, {-bx, -y}, {-x, -y}});
    // clang-format on
    AddUnit(Solid,
            T_ZYR_LINE_R_GROUP{
                {{-x, y}, {-x - bx, y}}, {{x, y}, {x + bx, y}}, {{x, -y}, {x + bx, -y}}, {{-x, -y}, {-x - bx, -y}}});
}

void CZyrDrawBase_BoltChkDraw::DrawJointMarks(const CArray<FlangePlate>& plates, double stripDepth)
{
    // A joint lies between two neighbours, so the search starts at the second plate; the space
    // before the first is an edge distance.
    for (int i = 1; i < plates.GetSize(); ++i) {
        const FlangePlate& plate = plates[i];
        // Written as a negation, the test turns away a gap that is not a number as well as zero
        // and negative ones.
        if (!plate.isCounted || !(plate.gapBefore > 0))
            continue;
        // Two lines stand on either side of the middle of the gap. A gap of 60 before a plate at
        // 30 has its middle at 0 and lines at -6 and 6; from a gap of 100 on they stay 20 apart.
        const double middle = plate.left - plate.gapBefore / 2;
        const double apart = std::min(0.2 * plate.gapBefore, kWidestJointMark);
        for (const double x : {middle - apart / 2, middle + apart / 2})
            AddLine(JointMark, {x, stripDepth / 2}, {x, -stripDepth / 2});
    }
}

void CZyrDrawBase_BoltChkDraw::DrawFlangeBolts(const Splice& splice, const CArray<FlangePlate>& plates)
{
    // On a flange the columns count from the left end of the whole strip, not from their own
    // plate; the rows count from the top of their plate.
    const auto gridOf = [&](int i) {
        return BoltGrid(splice.layouts[i], {-splice.length / 2, splice.plates[i].height / 2});
    };

    // The rows run on through the joints: each plate's start where those of the one before end.
    double rowEnd = 0;
    for (int i = 0; i <= splice.lastPlate; ++i) {
        const BoltGrid grid = gridOf(i);
        // An empty layout has no edges to ask for, so the lines end here.
        if (grid.IsEmpty())
            break;
        const T_ZYR_POINT topLeft{grid.Left(), grid.Top()}, topRight{grid.Right(), grid.Top()};
        const T_ZYR_POINT bottomLeft{grid.Left(), grid.Bottom()}, bottomRight{grid.Right(), grid.Bottom()};
        // A frame through the outermost bolts; repeating the first corner closes it.
        AddUnit(BoltLine, LinesThrough({topLeft, topRight, bottomRight, bottomLeft, topLeft}));

        const double rowStart = i == 0 ? grid.Left() : rowEnd;
        // Copies are stored in the order of their records, so the first match is the next record's
        // leftmost copy.
        const auto next = std::ranges::find(plates, i + 1, &FlangePlate::index);
        // The rows meet in the middle of the joint: with the next plate at 30 and a gap of 60 they
        // change over at 0. After the last plate they stop at the last bolt.
        rowEnd = next == plates.end() ? grid.Right() : next->left - next->gapBefore / 2;
        AddRowLines(BoltLine, grid, rowStart, rowEnd);
        AddColumnLines(BoltLine, grid, grid.Bottom(), grid.Top());
    }

    double coveredWidth = 0;
    for (const FlangePlate& plate : plates)
        coveredWidth += plate.isCounted ? plate.width : 0;
    // One radius serves the whole flange, so the covered width must be complete before the first
    // bolt is added. A height of 200 with 500 covered gives 0.03 * 200 = 6.
    for (int i = 0; i <= splice.lastPlate; ++i)
        AddBolts(gridOf(i), 0.03 * std::min(splice.plates[0].height, coveredWidth));
}

void CZyrDrawBase_BoltChkDraw::DimensionFlange(const Splice& splice, const CArray<FlangePlate>& plates,
                                               double stripDepth)
{
    const double left = -splice.length / 2, bottom = -stripDepth / 2;
    for (const FlangePlate& plate : plates) {
        // When dimensions show letters, the lengths of single plates and gaps are left out; Bf and
        // Hs below remain.
        if (IsDimMark() || !plate.isCounted)
            continue;
        if (plate.gapBefore > 0)
            AddWidth(CloseBehind, LengthText(plate.gapBefore), {plate.left - plate.gapBefore, bottom}, plate.gapBefore);
        AddWidth(CloseBehind, LengthText(plate.width), {plate.left, bottom}, plate.width);
    }
    AddWidth(Behind, LetterOrLength(L"Bf", splice.length), {left, bottom}, splice.length);

    const double height = splice.plates[0].height;
    // Layouts hold positions while the chain wants distances. It starts at the top of the first
    // plate, from which posY counts, but stands at the edge of the strip.
    AddRowChain({left, height / 2}, DistancesOf(splice.layouts[0].posY), height);
    AddHeight(Ahead, LetterOrLength(L"Hs", height), {left, -height / 2}, height);
}

// The rib

void CZyrDrawBase_BoltChkDraw::Draw_BoltChk_Rib(const Splice& splice, bool dimensions, bool, bool)
{
    if (splice.drawType != Splice::Rib)
        return;
    const double width = splice.plates[0].width, height = splice.plates[0].height;
    const double stripWidth = 1.2 * width;
    // The strip is centred on the origin and the plate hangs from its upper end, so this is the
    // top of both, and the bolt rows count down from it.
    const double top = splice.length / 2;

    // The break marks shrink with whatever is narrowest. A plate 200 by 300 on a strip 500 long
    // gives a strip width of 240 and marks of 40 / 4 = 10 by 200 / 4 = 50.
    DrawUprightStrip(Solid, stripWidth, splice.length,
                     {std::min(stripWidth - width, width) / 4, std::min(splice.length - height, height) / 4});
    AddPlate(Plate, {-width / 2, top - height}, width, height);
    const BoltGrid grid(splice.layouts[0], {-width / 2, top});
    // With a single column the row lines would have no length.
    if (grid.Left() != grid.Right())
        AddRowLines(BoltLine, grid, grid.Left(), grid.Right());
    AddColumnLines(BoltLine, grid, grid.Bottom(), grid.Top());
    AddBolts(grid, 0.015 * std::min(width, height));
    AddLine(Dashed, {0, -top}, {0, top});
    if (dimensions)
        DimensionRib(splice, stripWidth);
    FitCentred(stripWidth, splice.length, dimensions, kDimensionRoom);
}

void CZyrDrawBase_BoltChkDraw::DrawUprightStrip(int key, double width, double height, const T_ZYR_POINT& breakSize)
{
    // The sides break at mid-height, both leaning the same way: into the strip at one end of the
    // mark and out at the other on the left, mirrored through the centre on the right. The key
    // applies to the outline alone; the short lines past the ends are Solid.
    const double x = width / 2, y = height / 2;
    const double bx = breakSize.x, by = breakSize.y;
    // clang-format off
    AddPolygon(key, {{-x, -y}, {-x, -by}, {bx - x, -by}, {-x, 0}, {-x - bx, by}, {-x, by}, {-x, y},
                     {x, y}, {x, by}, {x - bx, by}, {x, 0}, {x + bx, -by}, {x, -by}, {x, -y}});
    // clang-format on
    AddUnit(Solid,
            T_ZYR_LINE_R_GROUP{
                {{-x, y}, {-x, y + by}}, {{x, y}, {x, y + by}}, {{x, -y}, {x, -y - by}}, {{-x, -y}, {-x, -y - by}}});
}

void CZyrDrawBase_BoltChkDraw::DimensionRib(const Splice& splice, double stripWidth)
{
    const double width = splice.plates[0].width, height = splice.plates[0].height;
    const T_ZYR_POINT stripCorner{-stripWidth / 2, -splice.length / 2};
    // This covers the strip below the plate, and the chain of rows covers the plate itself, so
    // together they add up to Br.
    if (!IsDimMark())
        AddHeight(CloseAhead, LengthText(splice.length - height), stripCorner, splice.length - height);
    AddRowChain({stripCorner.x, splice.length / 2}, DistancesOf(splice.layouts[0].posY), height);
    AddHeight(Ahead, LetterOrLength(L"Br", splice.length), stripCorner, splice.length);

    // The plate's left edge, but the strip's lower end, so that the widths stand clear of the
    // strip.
    const T_ZYR_POINT belowPlate{-width / 2, stripCorner.y};
    AddColumnChain(belowPlate, DistancesOf(splice.layouts[0].posX), width);
    AddWidth(Behind, LetterOrLength(L"Hs", width), belowPlate, width);
}

// The web

void CZyrDrawBase_BoltChkDraw::Draw_BoltChk_Web(const Splice& splice, bool dimensions, bool, bool)
{
    if (splice.drawType != Splice::Web)
        return;
    // The strip is twice as wide as the widest plate, which leaves half that plate's width free on
    // both sides. DimensionWeb counts on this when it takes -widest as the left edge.
    const double width = 2 * WidestPlate(splice), height = splice.webHeight;

    DrawUprightStrip(Unformatted, width, height, {width / 10, height / 20});
    DrawWebPlates(Plate, splice, 0);
    DrawWebBoltLines(BoltLine, splice, 0);
    DrawWebBolts(splice, 0);
    AddLine(Dashed, {0, -height / 2}, {0, height / 2});
    if (dimensions)
        DimensionWeb(splice);
    FitCentred(width, height, dimensions, {.top = 0.5, .bottom = 0.5, .left = 3, .right = 0.1});
}

void CZyrDrawBase_BoltChkDraw::Draw_BoltChk_Web_Stress(const Splice& splice, bool dimensions, bool, bool)
{
    if (splice.drawType != Splice::Web)
        return;
    const double width = 2 * WidestPlate(splice), height = splice.webHeight;
    // Web, space and diagram take up 1.6 widths, centred on the origin. For a width of 400 the web
    // runs from -320 to 80 with its axis at -120, and the diagram from 120 to 320.
    const T_ZYR_POINT corner{-0.8 * width, -height / 2};
    const double axis = corner.x + width / 2;

    AddPlate(Solid, corner, width, height);
    AddLine(Dashed, {axis, -height / 2}, {axis, height / 2});
    DrawWebPlates(Unformatted, splice, axis);
    DrawWebBolts(splice, axis);
    DrawWebBoltLines(Solid, splice, axis);
    DrawStressDiagram({corner.x + 1.1 * width, corner.y}, width / 2, height, splice.stressTop, splice.stressBottom);
    FitCentred(1.6 * width, height, dimensions, Margins::All(0.5));
}

void CZyrDrawBase_BoltChkDraw::DrawWebPlates(int key, const Splice& splice, double axis)
{
    for (int i = 0; i <= splice.lastPlate; ++i) {
        const ZYRDRAW_BOLTCHK_PLATE& plate = splice.plates[i];
        // WebPlateCorner gives the upper left corner and AddPlate wants the lower left, hence the
        // step down by the plate's height.
        AddPlate(key, WebPlateCorner(splice, i, axis) - T_ZYR_POINT{0, plate.height}, plate.width, plate.height);
    }
}

void CZyrDrawBase_BoltChkDraw::DrawWebBoltLines(int key, const Splice& splice, double axis)
{
    for (int i = 0; i <= splice.lastPlate; ++i) {
        // Here both directions count from the corner of the plate itself, unlike on the flange.
        // Its edges are asked for at once, so the plates up to lastPlate all need bolts.
        const BoltGrid grid(splice.layouts[i], WebPlateCorner(splice, i, axis));
        AddRowLines(key, grid, grid.Left(), grid.Right());
        AddColumnLines(key, grid, grid.Bottom(), grid.Top());
    }
}

void CZyrDrawBase_BoltChkDraw::DrawWebBolts(const Splice& splice, double axis)
{
    // Measured on the whole strip, so that plates of different sizes get equal bolts: a web 1500
    // high with a widest plate of 400 gives 0.005 * 800 = 4.
    const double radius = 0.005 * std::min(splice.webHeight, 2 * WidestPlate(splice));
    for (int i = 0; i <= splice.lastPlate; ++i)
        AddBolts({splice.layouts[i], WebPlateCorner(splice, i, axis)}, radius);
}

void CZyrDrawBase_BoltChkDraw::DimensionWeb(const Splice& splice)
{
    const double widest = WidestPlate(splice), height = splice.webHeight;
    if (!IsDimMark()) {
        // How far down from the web's upper edge the chain has come. Plates must be listed from
        // top to bottom, or a length turns negative. A web of 1000 with plates at 100 (200 high)
        // and 400 (500 high) reads 100, 200, 100, 500, 100.
        double reached = 0;
        const auto measureDownTo = [&](double depth) {
            // AddHeight starts at the lower end, which is the new depth and not the one reached
            // before.
            AddHeight(CloseAhead, LengthText(depth - reached), {-widest, height / 2 - depth}, depth - reached);
            reached = depth;
        };
        for (int i = 0; i <= splice.lastPlate; ++i) {
            measureDownTo(splice.plates[i].topOffset);
            measureDownTo(splice.plates[i].topOffset + splice.plates[i].height);
        }
        measureDownTo(height);
    }
    AddHeight(Ahead, LetterOrLength(L"Hw", height), {-widest, -height / 2}, height);
    AddWidth(CloseBehind, LetterOrLength(L"Bs", widest), {-widest / 2, -height / 2}, widest);
}

// What the sketches are made of

void CZyrDrawBase_BoltChkDraw::AddPlate(int key, const T_ZYR_POINT& corner, double width, double height)
{
    // The corner is the lower left one; callers that know the upper left must subtract the height
    // first.
    const double right = corner.x + width, top = corner.y + height;
    AddPolygon(key, {corner, {corner.x, top}, {right, top}, {right, corner.y}});
}

void CZyrDrawBase_BoltChkDraw::AddRowLines(int key, const BoltGrid& grid, double from, double to)
{
    for (const double y : grid.rows)
        AddLine(key, {from, y}, {to, y});
}

void CZyrDrawBase_BoltChkDraw::AddColumnLines(int key, const BoltGrid& grid, double from, double to)
{
    for (const double x : grid.columns)
        AddLine(key, {x, from}, {x, to});
}

void CZyrDrawBase_BoltChkDraw::AddBolts(const BoltGrid& grid, double radius)
{
    // One disc for each crossing of a column and a row, gathered into a single unit. An empty grid
    // is allowed here, as no edge is asked for.
    T_ZYR_CIRCLE_R_GROUP bolts;
    for (const double x : grid.columns) {
        for (const double y : grid.rows)
            bolts.Add({{x, y}, std::min(radius, kLargestBoltRadius)});
    }
    AddUnit(Disc, std::move(bolts));
}

/// Like the next, it is left out when dimensions show letters.
void CZyrDrawBase_BoltChkDraw::AddColumnChain(const T_ZYR_POINT& leftEnd, const CArray<double>& distances, double total)
{
    if (IsDimMark())
        return;
    // Each length starts where the one before ends. From -130, the lengths 40, 180, 40 start at
    // -130, -90 and 90 and finish at 130.
    T_ZYR_POINT from = leftEnd;
    for (const double length : ChainLengths(distances, total)) {
        AddWidth(CloseBehind, LengthText(length), from, length);
        from.x += length;
    }
}

void CZyrDrawBase_BoltChkDraw::AddRowChain(const T_ZYR_POINT& topEnd, const CArray<double>& distances, double total)
{
    if (IsDimMark())
        return;
    T_ZYR_POINT from = topEnd;
    for (const double length : ChainLengths(distances, total)) {
        // The chain runs downwards but AddHeight starts at the lower end, so the step comes before
        // the drawing, the reverse of the column chain.
        from.y -= length;
        AddHeight(CloseAhead, LengthText(length), from, length);
    }
}
