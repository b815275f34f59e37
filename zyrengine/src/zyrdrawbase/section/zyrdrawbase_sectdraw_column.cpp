// Column sections: the outline, the core concrete, the rings of bars, and the ties of the Tavik style.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "bar_layers.h"
#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/frame/shapes.h"
#include "zyrdrawbase/paint/zyrdrawbase_tool.h"

#include <numeric>
#include <vector>

using namespace zyr;

namespace {

using Drawer = CZyrDrawBase_SectDraw;
using Column = ZYRDRAW_SECT_COLUMN;
using Layer = ZYRDRAW_MBAR_COLUMN;

} // namespace

/// The bars of one layer along one side, and the kind of their marks.
struct zyr::BarRun {
    CArray<T_ZYR_POINT> bars;
    int kind = Drawer::BarKind1;

    // The flag true makes PlaceBarsOnLine set bars on both end points too, so the run owns its two
    // corners.
    static BarRun WithEnds(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int count)
    {
        BarRun run;
        PlaceBarsOnLine(true, from, to, count, run.bars);
        return run;
    }

    // The ends stay free, because the neighbouring runs made by WithEnds already hold the corner
    // bars. Without this the corners would be drawn twice.
    static BarRun Interior(const T_ZYR_POINT& from, const T_ZYR_POINT& to, int count)
    {
        BarRun run{.kind = Drawer::BarKind2};
        PlaceBarsOnLine(false, from, to, count, run.bars);
        return run;
    }

    // The placing function is passed in, so full circles and half circles share this code. The
    // absolute value matters for HalfTrackRing, which hands over the signed y of its bottom bar
    // row, for example -250, as the radius.
    static BarRun OnArc(decltype(&PlaceBarsOnCircle) place, const T_ZYR_POINT& centre, double radius, int count,
                        int kind = Drawer::BarKind2)
    {
        BarRun run{.kind = kind};
        place(centre, std::abs(radius), count, run.bars);
        return run;
    }
};

namespace {

using Ring = std::vector<BarRun>;

/// The rectangle through the bar centres of a layer, measured from the centroid.
struct BarRectangle {
    double left, right, bottom, top;

    // The width factor scales the bar depth across the width but not over the height. With height
    // 600, width 400, depth 50, factor 1 and the centroid at (200, 300), left and right become
    // -150 and 150, bottom and top -250 and 250.
    BarRectangle(const Column& column, double depth, double widthFactor)
        : left(depth * widthFactor - column.dCentroidX),
          right(column.dDim[1] - depth * widthFactor - column.dCentroidX), bottom(depth - column.dCentroidY),
          top(column.dDim[0] - depth - column.dCentroidY)
    {
    }
};

// The runs go round the outline in one closed path from the top right corner. The top and bottom
// runs own the four corners, so nBarCount1 includes corner bars and nBarCount2 counts those
// strictly between them.
Ring RectangleRing(const Column& column, const Layer& layer, double widthFactor)
{
    const auto [left, right, bottom, top] = BarRectangle(column, layer.dDepth, widthFactor);
    return {BarRun::WithEnds({right, top}, {left, top}, layer.nBarCount1),
            BarRun::Interior({left, top}, {left, bottom}, layer.nBarCount2),
            BarRun::WithEnds({left, bottom}, {right, bottom}, layer.nBarCount1),
            BarRun::Interior({right, bottom}, {right, top}, layer.nBarCount2)};
}

// A circle has no separate width, so the factor goes unused; the parameter stays so that DrawRings
// can call each layout in the same way. The full circle is a single run and takes the kind that
// runs with ends have.
Ring CircleRing(const Column& column, const Layer& layer, double)
{
    return {
        BarRun::OnArc(PlaceBarsOnCircle, {}, column.dDim[0] / 2 - layer.dDepth, layer.nBarCount1, Drawer::BarKind1)};
}

Ring OctagonRing(const Column& column, const Layer& layer, double widthFactor)
{
    // Two corners in the right upper quadrant are enough: top lies on the upper edge and side on
    // the right edge. Mirroring and negating them gives the other six, which holds because the
    // octagon is centred on the origin.
    const auto [top, side] =
        OctagonBarCorners(column.dDim[0], column.dDim[1], column.dDim[2], column.dDim[3], layer.dDepth, widthFactor);
    const T_ZYR_POINT topLeft{-top.x, top.y};
    const T_ZYR_POINT sideLeft{-side.x, side.y};
    // Upright and level edges own the corners and the four oblique edges take interior bars, so
    // each of the eight corners is held by one run. nBarCount1 serves the level edges, nBarCount3
    // the upright ones and nBarCount2 the oblique ones.
    return {
        BarRun::WithEnds(top, topLeft, layer.nBarCount1),    BarRun::Interior(topLeft, sideLeft, layer.nBarCount2),
        BarRun::WithEnds(sideLeft, -side, layer.nBarCount3), BarRun::Interior(-side, -top, layer.nBarCount2),
        BarRun::WithEnds(-top, -topLeft, layer.nBarCount1),  BarRun::Interior(-topLeft, -sideLeft, layer.nBarCount2),
        BarRun::WithEnds(-sideLeft, side, layer.nBarCount3), BarRun::Interior(side, top, layer.nBarCount2)};
}

Ring TrackRing(const Column& column, const Layer& layer, double)
{
    // Half the length of the straight part, which is also the distance of each arc centre from the
    // origin. With width 1000, height 600 and depth 50, the centres lie at -200 and 200 and the
    // bar radius is 250.
    const double end = (column.dDim[1] - column.dDim[0]) / 2;
    const double radius = column.dDim[0] / 2 - layer.dDepth;
    return {BarRun::WithEnds({end, radius}, {-end, radius}, layer.nBarCount1),
            BarRun::OnArc(PlaceBarsOnLeftHalf, {-end, 0}, radius, layer.nBarCount2),
            BarRun::WithEnds({-end, -radius}, {end, -radius}, layer.nBarCount1),
            BarRun::OnArc(PlaceBarsOnRightHalf, {end, 0}, radius, layer.nBarCount2)};
}

Ring HalfTrackRing(const Column& column, const Layer& layer, double widthFactor)
{
    const BarRectangle box(column, layer.dDepth, widthFactor);
    // The arc centre lies half a height inside the right edge, measured from the centroid. With
    // width 1000, height 600 and a centroid at 450 it is at 1000 - 300 - 450 = 250.
    const double end = column.dDim[1] - column.dDim[0] / 2 - column.dCentroidX;
    // The left side is flat and takes nBarCount3, while the rounded right side takes nBarCount2.
    // The arc's radius is the distance of the bottom row from the centroid, and OnArc drops its
    // sign.
    return {BarRun::WithEnds({end, box.top}, {box.left, box.top}, layer.nBarCount1),
            BarRun::Interior({box.left, box.top}, {box.left, box.bottom}, layer.nBarCount3),
            BarRun::WithEnds({box.left, box.bottom}, {end, box.bottom}, layer.nBarCount1),
            BarRun::OnArc(PlaceBarsOnRightHalf, {end, 0}, box.bottom, layer.nBarCount2)};
}

/// In the Tavik style the upright sides hold the corner bars, and opposite runs go the same way.
struct TavikRing {
    // CrossTies pairs bars by index, so top[i] and bottom[i] must share their x, and left[i] and
    // right[i] their y. Reversing one run alone would make the ties slanted.
    CArray<T_ZYR_POINT> top, left, bottom, right;

    TavikRing(const Column& column, const Layer& layer)
    {
        // A layer without a positive depth leaves all four runs empty. The loop in
        // Draw_Rebar_Colm_Tvk counts on this, as it goes through arMainBar without filtering it by
        // UsedLayers.
        if (!(layer.dDepth > 0))
            return;
        const double x = column.dDim[1] / 2 - layer.dDepth;
        const double y = column.dDim[0] / 2 - layer.dDepth;
        PlaceBarsOnLine(false, {-x, y}, {x, y}, layer.nBarCount2, top);
        PlaceBarsOnLine(true, {-x, y}, {-x, -y}, layer.nBarCount1, left);
        PlaceBarsOnLine(false, {-x, -y}, {x, -y}, layer.nBarCount2, bottom);
        PlaceBarsOnLine(true, {x, y}, {x, -y}, layer.nBarCount1, right);
    }
};

/// Of the bars between two corners, those that get a tie: all, or every second one counted from either corner. The
/// count from the far corner runs one bar past the middle, so a bar may be listed twice.
std::vector<int> TiedBars(int count, bool all)
{
    std::vector<int> tied;
    if (all) {
        for (int i = 0; i < count; ++i)
            tied.push_back(i);
        return tied;
    }
    // With count 5 this adds 1, and the loop from the far end adds 3 and then 1 again. With count
    // 6 the result is 1, 4, 2.
    for (int i = 1; i < count / 2; i += 2)
        tied.push_back(i);
    // The lower limit of 0 is needed for a count of 1, where the start value -1 would otherwise be
    // listed as an index. Zero and negative counts give an empty list.
    for (int i = count - 2; i >= std::max(count / 2 - 1, 0); i -= 2)
        tied.push_back(i);
    return tied;
}

/// Each tie passes along the outer side of its two bars.
T_ZYR_LINE_R_GROUP CrossTies(const Column& column, const TavikRing& ring, double barRadius)
{
    T_ZYR_LINE_R_GROUP ties;
    // The switch for upright ties compares dDim[3] with dDim[2]; the level ties below compare
    // dDim[4] with the same value, so each direction is decided on its own.
    const bool allUpright = column.dDim[3] > column.dDim[2];
    for (const int i : TiedBars(ring.top.GetSize(), allUpright)) {
        // A bar exactly on the middle axis goes left when all bars are tied and right otherwise.
        // With a bar radius of 10, a bar at x = -50 gets its tie at x = -60.
        const bool passesRight = allUpright ? ring.top[i].x > 0 : ring.top[i].x >= 0;
        const T_ZYR_POINT shift{passesRight ? barRadius : -barRadius, 0};
        ties.Add({ring.top[i] + shift, ring.bottom[i] + shift});
    }

    // The left and right runs include the corners, so two bars are taken off the count and the
    // index is moved up by one. An empty run yields -2, for which TiedBars returns nothing.
    for (const int i : TiedBars(ring.left.GetSize() - 2, column.dDim[4] > column.dDim[2])) {
        const T_ZYR_POINT shift{0, ring.left[i + 1].y > 0 ? barRadius : -barRadius};
        ties.Add({ring.left[i + 1] + shift, ring.right[i + 1] + shift});
    }
    return ties;
}

// An empty group leaves meanY as the caller set it, which also avoids dividing by zero.
void SetToMeanY(const CArray<T_ZYR_POINT>& bars, double& meanY)
{
    if (!bars.IsEmpty())
        meanY = std::accumulate(bars.begin(), bars.end(), T_ZYR_POINT{}).y / bars.GetSize();
}

/// The painters of one column shape.
struct ColumnPainters {
    const wchar_t* code;
    void (Drawer::*bars)(const Column&, bool, bool);
    void (Drawer::*zones)(const Column&, bool, bool);
};

// Returns null for a shape code that is not in the table, and callers must test for that. The
// table is static, so the returned pointer stays valid after the call. GEN has no zone painter,
// hence the second test in Draw_RebarPosi_Colm.
const ColumnPainters* PaintersOf(const Column& column)
{
    static constexpr ColumnPainters kShapes[] = {
        {L"B", &Drawer::Draw_Rebar_Colm_Rect, &Drawer::Draw_RebarPosi_Colm_Rect},
        {L"SB", &Drawer::Draw_Rebar_Colm_Rect, &Drawer::Draw_RebarPosi_Colm_Rect},
        {L"P", &Drawer::Draw_Rebar_Colm_Circ, &Drawer::Draw_RebarPosi_Colm_Circ},
        {L"SR", &Drawer::Draw_Rebar_Colm_Circ, &Drawer::Draw_RebarPosi_Colm_Circ},
        {L"OCT", &Drawer::Draw_Rebar_Colm_Octa, &Drawer::Draw_RebarPosi_Colm_Octa},
        {L"SOCT", &Drawer::Draw_Rebar_Colm_Octa, &Drawer::Draw_RebarPosi_Colm_Octa},
        {L"TRK", &Drawer::Draw_Rebar_Colm_Trck, &Drawer::Draw_RebarPosi_Colm_Trck},
        {L"STRK", &Drawer::Draw_Rebar_Colm_Trck, &Drawer::Draw_RebarPosi_Colm_Trck},
        {L"HTRK", &Drawer::Draw_Rebar_Colm_Htrk, &Drawer::Draw_RebarPosi_Colm_Htrk},
        {L"GEN", &Drawer::Draw_Rebar_Colm_Gen, nullptr},
    };
    const auto found = std::ranges::find_if(kShapes, [&](const auto& shape) { return column.strShape == shape.code; });
    return found == std::end(kShapes) ? nullptr : found;
}

} // namespace

// The painter table doubles as the list of known shapes: with a code missing from it, even the
// outline is not drawn.
void CZyrDrawBase_SectDraw::Draw_Colm(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill, bool bFit, bool bAxis,
                                      bool bFarWidth, bool bAxisXY)
{
    if (!PaintersOf(col))
        return;
    ZYRDRAW_SECT sect = ConcreteSection(col);
    sect.arChkPoint = col.arChkPoint;
    Draw_Shape(sect, bDim, bFill, bFit, bAxis, bFarWidth, bAxisXY);
}

void CZyrDrawBase_SectDraw::Draw_CoreConcrete_Colm(const ZYRDRAW_SECT_COLUMN& col, bool bRedraw, bool bOutlineFlag,
                                                   bool bFillCore)
{
    // Without a core outline the method ends here, so the redraw asked for by bRedraw is skipped
    // as well.
    if (col.arCorePoly.IsEmpty())
        return;

    const T_ZYR_POLYGON_R_GROUP outlines = PolygonsOf(col.arCorePoly);
    const T_ZYR_POLYGON_R_GROUP openings = PolygonsOf(col.arCoreInnerPoly);
    // The fill is added ahead of the edges and built from outlines and openings together, while
    // the edges are added separately for each.
    if (bFillCore) {
        T_ZYR_POLYGON_R_GROUP pieces;
        CZyrDrawBase_Tool::GetConvOuterPolyType_Poly(outlines, openings, pieces);
        AddUnit(m_nKeyZone2, std::move(pieces));
    }
    AddUnit(m_nKeyZone2Edge, outlines);
    AddUnit(m_nKeyZone2Edge, openings);
    // The column is redrawn without its own fill, and bOutlineFlag goes in as the switch for
    // dimensions.
    if (bRedraw)
        Draw_Colm(col, bOutlineFlag, false, true, true, false, false);
}

void CZyrDrawBase_SectDraw::Draw_RebarPosi_Colm(const ZYRDRAW_SECT_COLUMN& col, bool bRedraw, bool bOutlineFlag)
{
    if (const ColumnPainters* painters = PaintersOf(col); painters && painters->zones)
        (this->*painters->zones)(col, bRedraw, bOutlineFlag);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Colm(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill)
{
    if (const ColumnPainters* painters = PaintersOf(col); painters && HasBars(col))
        (this->*painters->bars)(col, bDim, bFill);
}

// Each used layer passes through the layout of the shape, then Turned, then Draw_Rebar. The runs
// are temporary, so their points can be moved out, and the kind travels along to choose the mark.
void CZyrDrawBase_SectDraw::DrawRings(const ZYRDRAW_SECT_COLUMN& col, RingLayout layout, bool bFill)
{
    for (const Layer& layer : UsedLayers(col.arMainBar)) {
        for (BarRun& run : layout(col, layer, m_dWidthFactor))
            Draw_Rebar(Turned(std::move(run.bars)), bFill, run.kind);
    }
}

void CZyrDrawBase_SectDraw::DrawColumnCover(const ZYRDRAW_SECT_COLUMN& col, double x, Face face)
{
    // The emptiness test must come before front(), which has no defined result on an empty list.
    const auto layers = UsedLayers(col.arMainBar);
    if (layers.empty())
        return;
    // Only a box, whose flanges may differ, is placed by the height of its centroid.
    const double bottom = col.strShape == L"B" ? -col.dCentroidY : -col.dDim[0] / 2;
    const double depth = layers.front().dDepth;
    // In both cases y is the lower end of the cover. With height 600 and depth 50 that is 250 at
    // the top face, where the bar row lies, and -300 at the bottom face, where the concrete edge
    // lies.
    const double y = face == TopFace ? col.dDim[0] / 2 - depth : bottom;
    AddUnit(m_nDimKey3, T_ZYR_DIMENSION_R_GROUP{CoverDimension(depth, {x, y})});
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Colm_Rect(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill)
{
    DrawRings(col, RectangleRing, bFill);
    if (bDim)
        DrawColumnCover(col, -col.dDim[1] / 2, BottomFace);
}

// dDim[0] is the diameter here, so it also gives the left edge, where the other shapes use dDim[1]
// or the centroid.
void CZyrDrawBase_SectDraw::Draw_Rebar_Colm_Circ(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill)
{
    DrawRings(col, CircleRing, bFill);
    if (bDim)
        DrawColumnCover(col, -col.dDim[0] / 2, BottomFace);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Colm_Octa(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill)
{
    DrawRings(col, OctagonRing, bFill);
    if (bDim)
        DrawColumnCover(col, -col.dDim[1] / 2, TopFace);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Colm_Trck(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill)
{
    DrawRings(col, TrackRing, bFill);
    if (bDim)
        DrawColumnCover(col, -col.dDim[1] / 2, TopFace);
}

// The section is not symmetric from left to right, so its flat left edge lies at minus dCentroidX
// and not at half the width.
void CZyrDrawBase_SectDraw::Draw_Rebar_Colm_Htrk(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill)
{
    DrawRings(col, HalfTrackRing, bFill);
    if (bDim)
        DrawColumnCover(col, -col.dCentroidX, TopFace);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Colm_Gen(const ZYRDRAW_SECT_COLUMN& col, bool, bool bFill)
{
    Points bars = PointsOf(col.arGenBar);
    // A nonzero shift flag means the bars must be moved to coordinates about the centroid;
    // otherwise they are drawn where they are given.
    if (col.nGenBarShift != 0) {
        for (T_ZYR_POINT& bar : bars)
            bar -= {col.dCentroidX, col.dCentroidY};
    }
    Draw_Rebar(bars, bFill, BarKind1);
}

// The hoop shares its key with the core edges of Draw_CoreConcrete_Colm. Setting the dotted format
// here replaces the format kept under that key for both.
int CZyrDrawBase_SectDraw::UseHoopFormat()
{
    m_drawFormats[m_nKeyZone2Edge] =
        Pens::ForText(m_nTextHeight).Unfilled(CanvasColor(CanvasRole::Line), kWhite, DotLine);
    return m_nKeyZone2Edge;
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Colm_Tvk(const ZYRDRAW_SECT_COLUMN& col, bool bDim, bool bFill)
{
    if (!HasLayerBars(col))
        return;

    for (const Layer& layer : col.arMainBar) {
        const TavikRing ring(col, layer);
        for (const Points* run : {&ring.top, &ring.left, &ring.bottom, &ring.right})
            Draw_Rebar(*run, bFill, BarKind1);
    }

    // Ties and hoop follow the first layer alone, though the bars of all layers are drawn.
    const Layer& outer = col.arMainBar[0];
    AddUnit(m_nKeyBar1, CrossTies(col, TavikRing(col, outer), BarRadius()));

    // The hoop runs along the outer side of the bars, so the radius is added back. With width 400,
    // depth 50 and radius 10, x is 200 - 50 + 10 = 160.
    const double x = col.dDim[1] / 2 - outer.dDepth + BarRadius();
    const double y = col.dDim[0] / 2 - outer.dDepth + BarRadius();
    // The first corner is repeated as the fifth point to close the hoop.
    AddUnit(UseHoopFormat(), LinesThrough({{-x, y}, {x, y}, {x, -y}, {-x, -y}, {-x, y}}));
    if (bDim)
        DrawColumnCover(col, -col.dDim[1] / 2, BottomFace);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Colm_Rond(const ZYRDRAW_SECT_COLUMN& col, bool, bool)
{
    const int key = UseHoopFormat();
    AddCircle(key, {}, col.dDim[0] / 2 - col.arMainBar[0].dDepth + BarRadius());
}

// Uses the same corner function and width factor as the drawn octagon ring, so the returned
// corners agree with the bars on the canvas.
void CZyrDrawBase_SectDraw::CalcSectReqular_ObliquePosiOCT(double H, double B, double legX, double legY, double depth,
                                                           double& xTopEnd, double& yTop, double& xSide,
                                                           double& ySideEnd) const
{
    const auto [top, side] = OctagonBarCorners(H, B, legX, legY, depth, m_dWidthFactor);
    xTopEnd = top.x;
    yTop = top.y;
    xSide = side.x;
    ySideEnd = side.y;
}

bool CZyrDrawBase_SectDraw::CalcSectRegular_InOCT(const ZYRDRAW_SECT_COLUMN& col, double& innerH, double& innerB,
                                                  double& innerLegX, double& innerLegY, double& cornerDist,
                                                  double& chamferAngle)
{
    return InnerOctagon::Of(col.dDim).Unpack(innerH, innerB, innerLegX, innerLegY, cornerDist, chamferAngle);
}

// Sorts the bars of all used layers into a compressed and a stretched group and returns the mean y
// of each. Positions come from the rectangle layout with factor 1.0, so the drawing's width factor
// has no influence. If there are no bars, or a group stays empty, its output keeps the caller's
// value.
void CZyrDrawBase_SectDraw::CalcCompRbarF_TensRbarF(const ZYRDRAW_SECT_COLUMN& col, int nBendCase, bool bAboutX,
                                                    double& compY, double& tensY)
{
    if (!HasBars(col))
        return;

    Points compressed, stretched;
    for (const Layer& layer : UsedLayers(col.arMainBar)) {
        for (const BarRun& run : RectangleRing(col, layer, 1.0))
            CalcCompRbarF_TensRbarF_Sub(col, nBendCase, bAboutX, run.bars, compressed, stretched);
    }
    SetToMeanY(compressed, compY);
    SetToMeanY(stretched, tensY);
}

void CZyrDrawBase_SectDraw::CalcCompRbarF_TensRbarF_Sub(const ZYRDRAW_SECT_COLUMN&, int nBendCase, bool bAboutX,
                                                        const Points& run, Points& comp, Points& tens)
{
    // This relies on the two named cases being the lowest and highest valid numbers. Outside that
    // range both groups stay as they are.
    if (nBendCase < PositiveSideCompressed || nBendCase > NegativeSideCompressed)
        return;
    for (const T_ZYR_POINT& bar : run) {
        // A bar exactly on the axis counts as positive. With bAboutX set and
        // NegativeSideCompressed, a bar at y = -250 goes to comp and one at y = 0 to tens.
        const bool isPositive = (bAboutX ? bar.y : bar.x) >= 0;
        const bool isCompressed =
            nBendCase == AllCompressed || nBendCase == (isPositive ? PositiveSideCompressed : NegativeSideCompressed);
        (isCompressed ? comp : tens).Add(bar);
    }
}
