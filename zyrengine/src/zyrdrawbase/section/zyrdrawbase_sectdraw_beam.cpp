// Beam and CBSF sections: outlines, main layers, side and skin bars, and the stirrup with its legs.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "bar_layers.h"
#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/frame/pens.h"
#include "zyrdrawbase/frame/shapes.h"

#include <array>
#include <optional>

using namespace zyr;

namespace {

using Points = CArray<T_ZYR_POINT>;
using Skin = ZYRDRAW_SBAR_BEAM;

/// From the bar centres to the stirrup, in bar radii.
constexpr double kStirrupGapInBarRadii = 1.5;

double SideCover(double givenCover, double width)
{
    // Exactly 0 means that no cover was given, and a tenth of the width replaces it: 30 for a
    // width of 300.
    return givenCover == 0 ? width / 10 : givenCover;
}

// The box is the part of the outline that holds the bars, in the coordinates in which the outline
// is drawn. For T it ends dDim[4] short of the right edge: a width of 1000, a dDim[4] of 200 and a
// zone of 300 place it from 0 to 300. An unknown shape keeps the default box.
BarBox BoxOfCbsf(const ZYRDRAW_SECT_CBSF& cbsf)
{
    const double height = cbsf.dDim[0], width = cbsf.dDim[1], zoneWidth = cbsf.dDim[2];
    BarBox box;
    if (cbsf.strShape == L"SB")
        box = {-width / 2, width, -height / 2, height};
    else if (cbsf.strShape == L"T")
        box = {width / 2 - cbsf.dDim[4] - zoneWidth, zoneWidth, -height / 2, height};
    else if (cbsf.strShape == L"L") // the only outline that is placed by its centroid
        box = {-cbsf.dCentroidX, zoneWidth, -cbsf.dCentroidY, height};
    // The cover comes last, because the branches above replace the whole box and because it may
    // depend on the width just chosen.
    box.cover = SideCover(cbsf.dSideCover, box.width);
    return box;
}

/// Upright lines across a box: from cover to cover, or a single one in the middle.
struct Uprights {
    // This has to stay declared before `pitch`: members are initialised in the order of their
    // declaration, and the pitch is computed from the inset.
    double inset;
    // The distance between neighbouring lines, from the unrounded count. A box of 300 with a cover
    // of 50 gives 100 for 3 lines and 133.3 for 2.5; for a single line it is 0.
    double pitch;

    /// `wholeCount` is `count` rounded to the number that is drawn.
    Uprights(const BarBox& box, double count, int wholeCount)
        : inset(wholeCount == 1 ? box.width / 2 : box.cover),
          pitch(count > 1 ? (box.width - 2 * inset) / (count - 1) : 0)
    {
    }
};

/// `count` bars from `first` down to `last`, then those of the open ends.
Points UprightRow(double x, double first, double last, int count, std::optional<double> topBar,
                  std::optional<double> bottomBar)
{
    Points bars;
    bool endAdded = false; // never, for a whole count
    PlaceBarsAtPitch(true, {x, first}, {x, last}, count, bars, endAdded);
    // The end bars are appended after the row, so the list does not run strictly from top to
    // bottom. Draw_Rebar_Tension splits off the last bars of this list and therefore reaches the
    // end bars first.
    for (const std::optional<double>& y : {topBar, bottomBar}) {
        if (y)
            bars.Add({x, *y});
    }
    return bars;
}

std::optional<double> EndBar(bool isDrawn, double y)
{
    // No value means that UprightRow adds nothing at this end.
    return isDrawn ? std::optional(y) : std::nullopt;
}

/// The bars keep their spacing, and both ends share what is left over.
Points SideBarColumn(const ZYRDRAW_SECT_BEAM& beam, const BarBox& box, const DrawnLayers& drawn, double x,
                     double tolerance)
{
    const RowEnd topEnd = RowEnd::At(drawn.top.greatest, beam.dSideTopDepth);
    const RowEnd bottomEnd = RowEnd::At(drawn.bottom.greatest, beam.dSideBotDepth);
    const double length = box.height - topEnd.depth - bottomEnd.depth;
    const double spacing = beam.dSideSpacing;
    // A spacing of 0 must not be divided by; it counts as no spaces, and the whole length is then
    // left over.
    const int spaces = spacing == 0 ? 0 : Truncate(length / spacing);
    const double leftOver = length - spaces * spacing;
    // A length of 900 at a spacing of 300 divides evenly into 3 spaces, so 2 bars stand between
    // the ends, at 300 and 600. A length of 1000 leaves 100 over: 3 bars then stand at 200, 500
    // and 800, with a gap of 200 at each end.
    const bool fitsExactly = leftOver < tolerance;
    const int count = fitsExactly ? std::max(spaces, 1) - 1 : spaces;
    const double gap = fitsExactly ? spacing : (spacing + leftOver) / 2;

    const double top = box.Top() - topEnd.depth;
    const double bottom = box.bottom + bottomEnd.depth;
    return UprightRow(x, top - gap, bottom + gap, count, EndBar(topEnd.isOpen, top), EndBar(bottomEnd.isOpen, bottom));
}

/// The skin bars of one face. An end that no main layer covers carries a bar even when `count` is 0, unless it lies
/// at mid-height or `emptyFaceHasEnds` is off.
Points SkinBars(const Skin& skin, double count, double x, const BarBox& box, double topLayer, double bottomLayer,
                bool emptyFaceHasEnds = true)
{
    RowEnd topEnd{topLayer}, bottomEnd{bottomLayer};
    // A zone outside this range uses the layer depths as they are. Within it, the half zones
    // replace one end by mid-height, and a remaining end weighs the main layer against the skin's
    // own depth.
    if (skin.nZone >= Skin::WholeHeight && skin.nZone <= Skin::UpperHalf) {
        const RowEnd middle{box.height / 2, true};
        topEnd = skin.nZone == Skin::LowerHalf ? middle : RowEnd::At(topLayer, skin.dTopDepth);
        bottomEnd = skin.nZone == Skin::UpperHalf ? middle : RowEnd::At(bottomLayer, skin.dBottomDepth);
    }
    const auto hasEndBar = [&](const RowEnd& end, Skin::Zone zoneThatEndsAtMidHeight) {
        return end.isOpen && (count > 0 || (emptyFaceHasEnds && skin.nZone != zoneThatEndsAtMidHeight));
    };

    // Open ends take their bars out of the count. Of 5 bars with both ends open, 3 remain between
    // them; of 1 bar, none, since the negative result is raised to 0.
    const int between = std::max(Truncate(count - topEnd.isOpen - bottomEnd.isOpen), 0);
    const double top = box.Top() - topEnd.depth;
    const double bottom = box.bottom + bottomEnd.depth;
    // The bars between divide the height into one more step than there are bars: 3 bars over 800
    // stand 200 apart and 200 from the ends.
    const double step = (top - bottom) / (between + 1.0);
    return UprightRow(x, top - step, bottom + step, between, EndBar(hasEndBar(topEnd, Skin::LowerHalf), top),
                      EndBar(hasEndBar(bottomEnd, Skin::UpperHalf), bottom));
}

// The pointer to member names the count of one side without fixing the skin set, so the same loop
// can read that side from either set.
struct SkinFace {
    double Skin::*count;
    double x;
};

std::array<SkinFace, 2> SkinFaces(const BarBox& box)
{
    // The bars of a face stand one cover inside the box.
    return {{{&Skin::dCountLeft, box.left + box.cover}, {&Skin::dCountRight, box.Right() - box.cover}}};
}

} // namespace

// The first test takes out the T beam with a narrowed flange. The general painter therefore
// receives bNarrowFlange as true only for SB and GEN, which have no flange to narrow. A shape that
// is not named here draws nothing.
void CZyrDrawBase_SectDraw::Draw_Beam(const ZYRDRAW_SECT_BEAM& beam, bool bDim, bool bFill, bool bFit, bool bAxis,
                                      bool bFarWidth, bool bNarrowFlange)
{
    // The last switch also names the axes x and y.
    if (beam.strShape == L"T" && bNarrowFlange)
        Draw_Shape_tSect(ConcreteSection(beam), bDim, bFill, bFit, bNarrowFlange);
    else if (beam.strShape == L"SB" || beam.strShape == L"T" || beam.strShape == L"GEN")
        Draw_Shape(ConcreteSection(beam), bDim, bFill, bFit, bAxis, bFarWidth, bNarrowFlange);
}

// SB and T share one painter and are told apart by its last argument; L has its own. The last
// parameter is ignored, as is a shape of another name.
void CZyrDrawBase_SectDraw::Draw_Cbsf(const ZYRDRAW_SECT_CBSF& cbsf, bool bDim, bool bFill, bool bFit, bool)
{
    if (cbsf.strShape == L"SB" || cbsf.strShape == L"T")
        Draw_Shape_sRect(ConcreteSection(cbsf), bDim, bFill, bFit, true, false, false, cbsf.strShape == L"T");
    else if (cbsf.strShape == L"L")
        Draw_Shape_Angle(ConcreteSection(cbsf), bDim, bFill, bFit, true, false);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Beam(const ZYRDRAW_SECT_BEAM& beam, bool bDim, bool bFill, int nFace,
                                            int nSideBar, int nStirrup, bool bNarrowFlange)
{
    // Rectangles and T beams are skipped when their layers hold no bars. A GEN beam bypasses this
    // test because its bars are listed as points and not as layers.
    const bool hasLayerBars = BarLayers::Of(beam).HasBars(beam.dDim[1]);
    if (beam.strShape == L"GEN")
        Draw_Rebar_Beam_Gen(beam, bDim, bFill);
    else if (beam.strShape == L"SB" && hasLayerBars)
        Draw_Rebar_Beam_Rect(beam, bDim, bFill, nFace, nSideBar, nStirrup);
    else if (beam.strShape == L"T" && hasLayerBars)
        Draw_Rebar_Beam_Tee(beam, bDim, bFill, nFace, nSideBar, nStirrup, bNarrowFlange);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Beam_Rect(const ZYRDRAW_SECT_BEAM& beam, bool bDim, bool bFill, int nFace,
                                                 int nSideBar, int nStirrup)
{
    const double height = beam.dDim[0], width = beam.dDim[1];
    // The box is centred on x = 0 and raised by m_dSectShiftY, as it stands after the outline was
    // drawn. BeginPicture resets that shift, so it must not be called between the outline and the
    // bars.
    const BarBox box{-width / 2, width, m_dSectShiftY - height / 2, height, SideCover(beam.dSideCover, width)};
    DrawBeamBars(beam, box, false, bFill, nFace, nSideBar, nStirrup);
    if (bDim)
        DrawLayerDepths(BarLayers::Of(beam), box, box.left, nFace, beam.dTopDimDepth, beam.dBotDimDepth);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Beam_Tee(const ZYRDRAW_SECT_BEAM& beam, bool bDim, bool bFill, int nFace,
                                                int nSideBar, int nStirrup, bool bNarrowFlange)
{
    const double height = beam.dDim[0], webWidth = beam.dDim[2];
    // A narrowed T is centred on the origin, a full one is placed by its centroid. A flange of
    // 1000 on a web of 300 narrows to 399 and starts at -199.5; adding half of the remaining 99
    // puts the web at -150.
    const double flangeWidth = bNarrowFlange ? NarrowedFlangeWidth(beam.dDim[1], webWidth) : beam.dDim[1];
    const double flangeLeft = bNarrowFlange ? -flangeWidth / 2 : -beam.dCentroidX;
    const BarBox web{.left = flangeLeft + (flangeWidth - webWidth) / 2,
                     .width = webWidth,
                     .bottom = bNarrowFlange ? -height / 2 : m_dSectShiftY - beam.dCentroidY,
                     .height = height,
                     .cover = SideCover(beam.dSideCover, webWidth)};
    // The box covers the web alone, so the bars stay inside it. The depth dimensions below start
    // from the left end of the flange instead.
    DrawBeamBars(beam, web, true, bFill, nFace, nSideBar, nStirrup);
    if (bDim)
        DrawLayerDepths(BarLayers::Of(beam), web, flangeLeft, nFace);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Beam_Gen(const ZYRDRAW_SECT_BEAM& beam, bool, bool bFill)
{
    // The centroid serves as shift only if the record asks for it; otherwise the listed points are
    // taken with a zero shift. These bars share one kind, as the list has no layers to tell them
    // apart.
    const T_ZYR_POINT shift = beam.nGenBarShift != 0 ? T_ZYR_POINT{beam.dCentroidX, beam.dCentroidY} : T_ZYR_POINT{};
    Draw_Rebar(Turned(PointsOf(beam.arGenBar), shift), bFill, BarKind1);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Cbsf(const ZYRDRAW_SECT_CBSF& cbsf, bool bDim, bool bFill, int nFace,
                                            int nSideBar, int nStirrup, bool)
{
    // Without bars in the layers neither the stirrup, the line nor the depth dimensions are drawn.
    if (BarLayers::Of(cbsf).HasBars(cbsf.dDim[1]))
        Draw_Rebar_Cbsf_Rect(cbsf, bDim, bFill, nFace, nSideBar, nStirrup);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Cbsf_Rect(const ZYRDRAW_SECT_CBSF& cbsf, bool bDim, bool bFill, int nFace,
                                                 int nSideBar, int nStirrup)
{
    BarLayers layers = BarLayers::Of(cbsf);
    if (layers.IsEmpty())
        return;
    // The limit is set on the local copy and before DrawLayers, which receives it with the layers.
    layers.leastSpacing = m_dTolerance;

    const BarBox box = BoxOfCbsf(cbsf);
    // The layers come first because the stirrup is fitted around the depths at which they were
    // actually drawn.
    const DrawnLayers drawn = DrawLayers(layers, box, bFill, nFace);
    if (nStirrup == WithStirrup)
        DrawStirrup(cbsf, box, drawn);
    if (nSideBar == SideBarColumns) {
        // For this section the side bar setting draws a level line and no bars. The format under
        // m_nKeyBackground is replaced for it and is not restored in this method.
        m_drawFormats[m_nKeyBackground] = Pens::ForText(m_nTextHeight).Unfilled(CanvasColor(CanvasRole::FourthBar));
        // A negative height is raised to 0, which puts the line on the bottom of the box.
        const double y = box.bottom + std::max(0.0, cbsf.dLineHeight);
        // The ends are mirror images about x = 0, each one cover short of the centroid's distance.
        AddLine(m_nKeyBackground, {box.cover - cbsf.dCentroidX, y}, {cbsf.dCentroidX - box.cover, y});
    }
    if (bDim)
        DrawLayerDepths(layers, box, -box.width / 2, nFace);
}

void CZyrDrawBase_SectDraw::DrawBeamBars(const ZYRDRAW_SECT_BEAM& beam, const BarBox& box, bool isTee, bool bFill,
                                         int nFace, int nSideBar, int nStirrup)
{
    // A local copy, so that the limit set below does not reach the record. With no layers nothing
    // is drawn, side bars and stirrup included.
    BarLayers layers = BarLayers::Of(beam);
    if (layers.IsEmpty())
        return;
    // A T beam keeps the least spacing that came with its layers.
    if (!isTee)
        layers.leastSpacing = m_dTolerance;

    const DrawnLayers drawn = DrawLayers(layers, box, bFill, nFace);
    // The greatest depth is that of the layer furthest from the face, and the skin bars fill the
    // height between the two. The stirrup uses the least depth instead, as it goes round the
    // outermost layer.
    const double topLayer = drawn.top.greatest, bottomLayer = drawn.bottom.greatest;
    if (nSideBar == SideBarColumns) {
        DrawSideBars(beam, box, drawn, isTee, bFill);
    } else if (nSideBar == FirstSkinBars) {
        // In a T beam a face whose count is 0 stays empty; in a rectangle it may still get bars at
        // its open ends.
        for (const auto [count, x] : SkinFaces(box))
            Draw_Rebar(SkinBars(beam.sbSkin1, beam.sbSkin1.*count, x, box, topLayer, bottomLayer, !isTee), bFill,
                       BarKind3);
    } else if (nSideBar == BothSkinBars) {
        // Two sets in the same zone would lie on top of each other, so that case is passed on to
        // be drawn as a single column.
        DrawTensionBar(beam, beam.sbSkin1.nZone == beam.sbSkin2.nZone, box.width, topLayer, bottomLayer, box.height,
                       box.cover, box.left, box.bottom, false, bFill);
    }
    if (nStirrup == WithStirrup)
        DrawStirrup(beam, box, drawn);
}

void CZyrDrawBase_SectDraw::DrawSideBars(const ZYRDRAW_SECT_BEAM& beam, const BarBox& box, const DrawnLayers& drawn,
                                         bool isTee, bool bFill)
{
    // The whole columns are drawn as bars, and a fraction becomes a cross mark below. The limit
    // bounds the loop for an absurd count.
    const int count = Truncate(beam.dSideColumns);
    if (count > kMostInRow)
        return;

    // The pitch follows the unrounded count. In a box of 300 with a cover of 50, 2.5 columns put
    // bars at 50 and 183.3 and the cross mark at 250.
    const Uprights columns(box, beam.dSideColumns, count);
    const auto columnAt = [&](double x) { return SideBarColumn(beam, box, drawn, x, m_dTolerance); };
    for (int i = 0; i < count; ++i)
        Draw_Rebar(columnAt(box.left + columns.inset + i * columns.pitch), bFill, BarKind3);
    if (beam.dSideColumns - count > m_dTolerance)
        Draw_Rebar_CrossMark(columnAt(box.Right() - (isTee ? box.cover : columns.inset)), BarKind3);
}

// Beams and CBSF sections share this code, since both records carry the same stirrup fields. The
// stirrup is built on the centres of the outermost bars and then moved outwards, so DrawLayers has
// to run first to supply their depths.
template <class Record>
void CZyrDrawBase_SectDraw::DrawStirrup(const Record& record, const BarBox& box, const DrawnLayers& drawn)
{
    const double legs = record.dStirrupLegs;
    const double top = box.Top() - RowEnd::At(drawn.top.least, record.dStirrupTopDepth).depth;
    const double bottom = box.bottom + RowEnd::At(drawn.bottom.least, record.dStirrupBotDepth).depth;
    const double left = box.left + box.cover, right = box.Right() - box.cover;
    const double gap = kStirrupGapInBarRadii * BarRadius();
    // The test is written as a negation so that a NaN fails it too. It also refuses a box with no
    // room between the covers or layers, a leg count that would run the loop too long, and a zero
    // gap, with which the stirrup would pass through the bar centres.
    if (!(legs > 0 && legs <= kMostInRow && right - left > m_dTolerance && top - bottom > m_dTolerance && gap != 0))
        return;

    // A fraction counts as one more leg, so 2.5 legs draw 3. The tolerance keeps a rounding
    // residue from adding one.
    const int legCount = Truncate(legs) + (legs - Truncate(legs) > m_dTolerance ? 1 : 0);
    const bool isClosed = legCount >= 2;
    if (isClosed) {
        // The corners run clockwise, and the winding passed to the offset has to match, or the
        // loop would shrink instead of growing. Rounding by the same gap centres each arc on the
        // bar in its corner.
        Points corners{{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        CZyrMathFunc::mathOffsetOfPolyline(gap, corners, Winding::Clockwise);
        AddPolygon(m_nKeyTie, WithRoundCorners(std::move(corners), {gap, gap, gap, gap}).points);
    }

    // An inner leg passes its line of bars on the outer side and hooks round them.
    const Uprights lines(box, legs, legCount);
    T_ZYR_POLYLINE_R_GROUP innerLegs;
    // The loop already supplies the two outer legs, so 4 legs leave 2 inner ones. An open stirrup
    // has a single leg; its pitch is 0 and its inset half the width, which puts it in the middle
    // for i = 1.
    for (int i = 1; i <= (isClosed ? legCount - 2 : legCount); ++i) {
        const double x = box.left + lines.inset + i * lines.pitch;
        // Legs bend towards the nearer side of the box. With a width of 400, a cover of 50 and 4
        // legs, the inner lines lie at 150 and 250, and their legs pass to the left and right; a
        // line exactly in the middle goes left.
        const double side = i * lines.pitch + box.cover > box.width / 2 ? 1 : -1;
        const double legX = x + side * (gap + m_dTolerance);
        // The line starts above the top bar, passes outside the row and returns below the bottom
        // bar. Only its two inner points are corners, so the ends get a radius of 0.
        innerLegs.Add(WithRoundCorners({{x, top + gap}, {legX, top + gap}, {legX, bottom - gap}, {x, bottom - gap}},
                                       {0, gap, gap, 0}));
    }
    if (!innerLegs.items.IsEmpty())
        AddUnit(m_nKeyTie, std::move(innerLegs));
}

void CZyrDrawBase_SectDraw::DrawTensionBar(const ZYRDRAW_SECT_BEAM& beam, bool bSameZone, double W, double dTop,
                                           double dBot, double H, double inset, double x0, double y0, bool bEnd,
                                           bool bFill)
{
    if (bSameZone)
        return DrawTensionBar_SameType(beam, W, dTop, dBot, H, inset, x0, y0, bEnd, bFill);

    // Where the two sets meet, a bar of the second covers one of the first.
    Skin first = beam.sbSkin1;
    // Each face is judged by itself, and the extra bar is added only where both sets have bars.
    // With 3 bars in the first set and 2 in the second, the first is laid out with 4, of which 3
    // stay visible.
    for (const auto count : {&Skin::dCountLeft, &Skin::dCountRight}) {
        if (first.*count > 0 && beam.sbSkin2.*count > 0)
            first.*count += 1;
    }
    // The first set has to be added before the second, whose bar then covers the shared one.
    DrawTensionBar_Type(first, BarKind3, W, dTop, dBot, H, inset, x0, y0, bEnd, bFill);
    DrawTensionBar_Type(beam.sbSkin2, BarKind4, W, dTop, dBot, H, inset, x0, y0, bEnd, bFill);
}

// Both sets form one column as long as the larger, placed by the zone and depths of the first set.
// The bars that the first set has in excess take its own kind, the others that of the second.
void CZyrDrawBase_SectDraw::DrawTensionBar_SameType(const ZYRDRAW_SECT_BEAM& beam, double W, double dTop, double dBot,
                                                    double H, double inset, double x0, double y0, bool, bool bFill)
{
    const BarBox box{x0, W, y0, H, inset};
    for (const auto [count, x] : SkinFaces(box)) {
        const double first = beam.sbSkin1.*count, second = beam.sbSkin2.*count;
        // With 5 bars in the first set and 3 in the second, 5 are placed and the last 2 in the
        // list get BarKind3. If the second set is the larger, the difference is raised to 0 and
        // the column is BarKind4 throughout.
        Draw_Rebar_Tension(SkinBars(beam.sbSkin1, std::max(first, second), x, box, dTop, dBot), bFill, BarKind4,
                           BarKind3, std::max(Truncate(first - second), 0), false, false);
    }
}

void CZyrDrawBase_SectDraw::DrawTensionBar_Type(const ZYRDRAW_SBAR_BEAM& skin, int nKind, double W, double dTop,
                                                double dBot, double H, double inset, double x0, double y0, bool,
                                                bool bFill)
{
    // The loose measures are gathered into a box again: x0 and y0 are its left and bottom, and
    // `inset` is its cover.
    const BarBox box{x0, W, y0, H, inset};
    for (const auto [count, x] : SkinFaces(box))
        Draw_Rebar(SkinBars(skin, skin.*count, x, box, dTop, dBot), bFill, nKind);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Tension(const Points& pts, bool bFill, int nKindA, int nKindB, int nCountB,
                                               bool bLastIsEnd, bool bLarge)
{
    // With at least one point the count below cannot become negative, which std::clamp needs, as
    // its upper bound must not lie under 0.
    if (pts.IsEmpty())
        return;

    const auto keyOf = [&](int kind) {
        // Without a fill the kinds look alike. With one, a kind outside BarKind1 to BarKind3 gets
        // the key of the fourth bar.
        return !bFill ? m_nKeyLine : kind >= BarKind1 && kind <= BarKind3 ? MarkKey(kind) : m_nKeyBar4;
    };
    // A last bar marked as an end is left out of both groups and is not drawn here.
    const int count = pts.GetSize() - (bLastIsEnd ? 1 : 0);
    const auto end = pts.begin() + count;
    // The split is counted back from the end and clamped, so an nCountB beyond the number of bars
    // puts them all into the second group.
    const auto firstOfB = end - std::clamp(nCountB, 0, count);
    AddBarCircles(keyOf(nKindA), {pts.begin(), firstOfB}, BarRadius(bLarge));
    if (nCountB != 0)
        AddBarCircles(keyOf(nKindB), {firstOfB, end}, BarRadius(bLarge));
}
