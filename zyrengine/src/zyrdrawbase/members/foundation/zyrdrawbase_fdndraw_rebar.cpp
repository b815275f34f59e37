// The footing drawer: bars, ties and covers of a footing's section.

#include "zyrdrawbase/members/foundation/zyrdrawbase_fdndraw.h"

#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/frame/shapes.h"
#include "zyrdrawbase/members/foundation/footing_keys.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::footing;

namespace {

/// Ties and the transverse bar pass this many bar marks from the bars' centres.
constexpr double kTieClearance = 0.75;
/// From the side faces to the ends of the transverse bar, in the record's unit.
constexpr double kTransverseEndCover = 40;

bool HasNoRows(const ZYRDRAW_SECT_FOUND_FDN& found)
{
    return found.arrBarTop.IsEmpty() && found.arrBarBottom.IsEmpty();
}

// A mode names either one layer or both, so a layer shows when the mode is that layer or
// FdnBothLayers.
bool Shows(int mode, FdnBarLayers layer)
{
    return mode == FdnBothLayers || mode == layer;
}

} // namespace

// Adds up the bars of both layers, whichever of them is to be shown. Only the sign of the total
// matters, so fractions do no harm.
bool CZyrDrawBase_FdnDraw::HasBars(const ZYRDRAW_SECT_FOUND_FDN& found) const
{
    const double width = found.bUnitWidth ? Cng_UnitLen(m_nDimLenUnit) : found.dSize[1];
    double total = 0;
    for (const auto* layer : {&found.arrBarTop, &found.arrBarBottom}) {
        for (const ZYRDRAW_MBAR_BEAM_FDN& row : *layer) {
            if (found.nBarMode == ZYRDRAW_SECT_FOUND_FDN::ByCount)
                total += row.dCount;
            else if (row.dSpace != 0)
                total += width / row.dSpace;
        }
    }
    return total > 0;
}

void CZyrDrawBase_FdnDraw::Draw_Rebar_Found(const ZYRDRAW_SECT_FOUND_FDN& found, bool bRebarDims, bool bByKind,
                                            int nMode)
{
    if (HasBars(found))
        Draw_Rebar_Found_Rect(found, bRebarDims, bByKind, nMode);
}

// The bars come first, because the ties and the transverse bar are placed by the depths that
// DrawBarLayers returns.
void CZyrDrawBase_FdnDraw::Draw_Rebar_Found_Rect(const ZYRDRAW_SECT_FOUND_FDN& found, bool bRebarDims, bool bByKind,
                                                 int nMode)
{
    if (HasNoRows(found))
        return;
    const double halfHeight = found.dSize[0] / 2;
    const double width = found.dSize[1];
    // dSize[4] shifts the bars sideways from the centre. A side cover of zero means none was
    // given, and a tenth of the width stands in: 200 for a width of 2000.
    const BarZone zone{.left = found.dSize[4] - width / 2,
                       .width = width,
                       .sideCover = found.dSideCover == 0 ? 0.1 * width : found.dSideCover,
                       .leastSpacing = kTolerance};

    const LayerDepths depths = DrawBarLayers(found, zone, bByKind, nMode);
    if (found.dTieLegs > 0) {
        // Depths count from the nearer face, levels from mid-height. With a height of 600, a top
        // depth of 80 and a bottom depth of 100 give levels 220 and -200. A layer that drew no
        // bars falls back on the record's tie depth, with negative values raised to 0.
        DrawTies(found.dTieLegs, zone, halfHeight - depths.top.value_or(std::max(0.0, found.dTieTop)),
                 depths.bottom.value_or(std::max(0.0, found.dTieBottom)) - halfHeight);
    }
    if (found.dTrans1 > 0 && found.dTrans4 > 0) {
        // The bar passes just below the lowest row, or below the level from dTrans3 if no bottom
        // row was drawn.
        const double barLine = depths.bottom.value_or(std::max(0.0, found.dTrans3)) - halfHeight;
        DrawTransverseBar(found.dCenLeft - kTransverseEndCover, barLine - kTieClearance * BarMarkDiameter());
    }
    if (bRebarDims)
        DrawCovers(found, -width / 2, nMode);
}

// The strip has neither ties nor a transverse bar, so the depths that DrawBarLayers returns are
// not needed. In count mode each row gets one bar more than its count.
void CZyrDrawBase_FdnDraw::Draw_Rebar_Found_UWidth(const ZYRDRAW_SECT_FOUND_FDN& found, bool bRebarDims, bool bByKind,
                                                   int nMode)
{
    const double width = UnitWidth();
    const BarZone zone{
        .left = -width / 2, .width = width, .extraBars = 1, .leastSpacing = CZyrMathFunc::Get_NormalZero()};
    DrawBarLayers(found, zone, bByKind, nMode);
    if (bRebarDims)
        DrawCovers(found, zone.left, nMode);
}

// A layer that the mode hides keeps an empty depth, which tells the caller to use its fallback.
CZyrDrawBase_FdnDraw::LayerDepths CZyrDrawBase_FdnDraw::DrawBarLayers(const ZYRDRAW_SECT_FOUND_FDN& found,
                                                                      const BarZone& zone, bool bByKind, int nMode)
{
    LayerDepths depths;
    if (Shows(nMode, FdnTopLayer))
        depths.top = DrawBarLayer(found, true, zone, bByKind);
    if (Shows(nMode, FdnBottomLayer))
        depths.bottom = DrawBarLayer(found, false, zone, bByKind);
    return depths;
}

// Draws the rows of one layer and returns the smallest depth among those drawn, that of the row
// nearest the face, or nothing if none was drawn.
std::optional<double> CZyrDrawBase_FdnDraw::DrawBarLayer(const ZYRDRAW_SECT_FOUND_FDN& found, bool isTop,
                                                         const BarZone& zone, bool bByKind)
{
    const bool byCount = found.nBarMode == ZYRDRAW_SECT_FOUND_FDN::ByCount;
    const double inset = byCount ? zone.sideCover : 0;
    std::optional<double> leastDepth;
    for (const ZYRDRAW_MBAR_BEAM_FDN& row : isTop ? found.arrBarTop : found.arrBarBottom) {
        // A row without a positive depth ends the layer, even if usable rows follow. A spacing
        // that is too small skips just its own row.
        if (row.dDepth <= 0)
            break;
        if (!byCount && row.dSpace < zone.leastSpacing)
            continue;
        // A spacing gives one bar more than it has gaps: 1000 / 200 + 1 = 6. The result may be a
        // fraction and is passed on unrounded.
        const double count = byCount ? row.dCount + zone.extraBars : zone.width / row.dSpace + 1;
        // Depth is measured from the layer's own face: with a height of 600, a depth of 80 gives
        // 220 at the top and -220 at the bottom.
        const double y = (found.dSize[0] / 2 - row.dDepth) * (isTop ? 1 : -1);
        CArray<T_ZYR_POINT> bars;
        bool addedEnd = false;
        // Fills bars and addedEnd, which Draw_Rebar then needs, so the two calls must keep this
        // order.
        Draw_LineChkRebar_BeamType(true, zone.left + inset, zone.left + zone.width - inset, y, y, count, bars,
                                   addedEnd);
        Draw_Rebar(bars, bByKind, FirstBarKind, addedEnd);
        leastDepth = std::min(leastDepth.value_or(row.dDepth), row.dDepth);
    }
    return leastDepth;
}

/// `top` and `bottom` are the levels of the bars that the ties go round.
void CZyrDrawBase_FdnDraw::DrawTies(double legs, const BarZone& zone, double top, double bottom)
{
    const double radius = kTieClearance * BarMarkDiameter();
    const double span = zone.width - 2 * zone.sideCover;
    // Leaves without drawing when the bars span no width or height, when bar marks have no size,
    // or when there are too many legs. The negated test also catches values that are not numbers.
    if (!(span > kTolerance && top - bottom > kTolerance) || radius == 0 || legs > kMostInRow)
        return;

    const double left = zone.left + zone.sideCover;
    // Fractions round up, so 2.5 legs become 3, while the tolerance keeps a value a hair above 3
    // from becoming 4.
    const int legCount = Truncate(std::ceil(legs - kTolerance));
    const bool hasHoop = legCount > 1;
    if (hasHoop) {
        // The corners are the outer bar centres, listed clockwise to agree with the winding given
        // to the offset.
        T_ZYR_POLYLINE_R hoop{{{left, top}, {left + span, top}, {left + span, bottom}, {left, bottom}}};
        CZyrMathFunc::mathOffsetOfPolyline(radius, hoop.points, Winding::Clockwise);
        AddPolygon(Tie, WithRoundCorners(hoop.points, {radius, radius, radius, radius}).points);
    }

    // An inner leg hooks round its bars from the side of the nearer face.
    T_ZYR_POLYLINE_R_GROUP innerLegs;
    // The hoop provides the two outer legs, so the loop draws only those between them. Four legs
    // over a span of 1500 have a pitch of 500 and inner legs at 500 and 1000. Without a hoop the
    // single leg stands in the middle.
    const double pitch = hasHoop ? span / (legs - 1) : 0;
    for (int i = 1; i <= (hasHoop ? legCount - 2 : legCount); ++i) {
        const double x = hasHoop ? left + i * pitch : zone.left + zone.width / 2;
        // With a width of 2000, a side cover of 250 and a pitch of 500, the first inner leg is 750
        // from the face and turns left, the second 1250 and turns right. The added tolerance makes
        // the hook slightly longer than the corner radius it has to hold.
        const double back = x + (i * pitch + zone.sideCover <= zone.width / 2 ? -1 : 1) * (radius + kTolerance);
        innerLegs.Add(
            WithRoundCorners({{x, top + radius}, {back, top + radius}, {back, bottom - radius}, {x, bottom - radius}},
                             {0, radius, radius, 0}));
    }
    if (!innerLegs.items.IsEmpty())
        AddUnit(Tie, std::move(innerLegs));
}

// The format is stored under the bar's key before the line is added with that key. Each call
// replaces it, so it follows the current text height.
void CZyrDrawBase_FdnDraw::DrawTransverseBar(double halfLength, double y)
{
    T_ZYR_DRAW_FORMAT format{.lineColor = CanvasColor(CanvasRole::FourthBar), .lineWidth = 2};
    format.arrowLength = format.arrowWidth = m_nTextHeight * 0.25;
    format.arrowStart = format.arrowEnd = EndMark::None;
    m_drawFormats[TransverseBar] = format;
    AddLine(TransverseBar, {-halfLength, y}, {halfLength, y});
}

// Dimensions the depth of each shown layer's first row, measured from its own face along the line
// at x. A height of 600 with a bottom depth of 100 is marked from -300 to -200; a depth of zero or
// less gets no dimension.
void CZyrDrawBase_FdnDraw::DrawCovers(const ZYRDRAW_SECT_FOUND_FDN& found, double x, int nMode)
{
    const auto coverOf = [nMode](const CArray<ZYRDRAW_MBAR_BEAM_FDN>& rows, FdnBarLayers layer) {
        return Shows(nMode, layer) && !rows.IsEmpty() ? rows[0].dDepth : 0;
    };
    const double top = found.dSize[0] / 2;
    T_ZYR_DIMENSION_R_GROUP covers;
    if (const double cover = coverOf(found.arrBarBottom, FdnBottomLayer); cover > 0)
        covers.Add({LetterOrLength(L"Dc", cover), {x, -top}, {x, cover - top}});
    if (const double cover = coverOf(found.arrBarTop, FdnTopLayer); cover > 0)
        covers.Add({LetterOrLength(L"Dc", cover), {x, top - cover}, {x, top}});
    if (!covers.items.IsEmpty())
        AddUnit(CloseAhead, std::move(covers));
}
