// The composite beam: outlines of the steel beam, the slab and the deck. The origin is the centre of the steel beam.

#include "zyrdrawbase/members/steel/zyrdrawbase_compositebeamdraw.h"

#include "zyrdrawbase/frame/bar_placing.h"
#include "zyrdrawbase/frame/shapes.h"
#include "zyrdrawbase/members/steel/composite_beam_keys.h"
#include "zyrdrawbase/members/steel/steel_shapes.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::composite_beam;
using namespace zyr::steel_member;

namespace {

using Points = CArray<T_ZYR_POINT>;

// Builds the outlines of steel beam, concrete slab and deck sheet, and dimensions them.
// DrawConcrete branches on deck, slab reach and rib direction; each branch joins point lists from
// small helpers into one closed polygon. CutEdge supplies the broken ends of the slab and
// RibProfile the folded line of the sheet, while reversing and mirroring make the pieces run on in
// one direction. Deck lines are added as a separate unit over the same coordinates. Dimensions
// above the beam all pass through DimensionAboveBeam, which respects m_showDimensions.
double SlabMiddle(const ZYRDRAW_SECT_COMPOSITEBEAM& beam)
{
    return ISection(beam.sectBeam.dDim).Top() + beam.slab.dThk / 2;
}

Points Reversed(Points points)
{
    // Works on its own copy, so callers can go on using their list in its first order.
    std::ranges::reverse(points);
    return points;
}

Points WithoutFirst(Points points)
{
    // The list must hold at least one point. Used to drop a corner that the neighbouring piece
    // already contains.
    points.RemoveAt(0);
    return points;
}

/// The broken edge of the slab at x, from its underside to its top. The line overshoots both faces.
Points CutEdge(const ZYRDRAW_SECT_COMPOSITEBEAM& beam, double x)
{
    const double bottom = ISection(beam.sectBeam.dDim).Top();
    const double top = bottom + beam.slab.dThk;
    const double middle = SlabMiddle(beam);
    // For a slab of 170 on a beam top at 200, the rise is 10 and the reach 20: the line dips to
    // 180, jogs between x - 20 and x + 20 from level 275 to 295, and climbs to 390 before it
    // returns to 370.
    const double rise = beam.slab.dThk / 17;
    const double reach = 2 * rise;
    return {{x, bottom},
            {x, bottom - reach},
            {x, middle - rise},
            {x + reach, middle - rise},
            {x - reach, middle + rise},
            {x, middle + rise},
            {x, top + reach},
            {x, top}};
}

/// Both faces of a rib that crosses the beam, from the flange to the slab's edge; `side` is 1 on the right, else -1.
void AppendHiddenRib(T_ZYR_LINE_R_GROUP& lines, const ZYRDRAW_SECT_COMPOSITEBEAM& beam, double side, double slabEdge)
{
    const ISection steel(beam.sectBeam.dDim);
    // The second pass draws the other face of the sheet, moved outwards and down by its thickness.
    // With Edge() 100, flange 10 and sheet 1, the upright lines stand at 80 and 81 from the centre
    // line.
    for (const double inset : {0.0, beam.dDeckThk}) {
        const T_ZYR_POINT corner{side * (steel.Edge() - 2 * steel.flange + inset),
                                 steel.Top() + beam.dDeckHeight - inset};
        lines.Add({{corner.x, steel.Top()}, corner});
        lines.Add({corner, {side * slabEdge, corner.y}});
    }
}

/// The ribs along the beam, from the web's centre line to the slab's right edge, their troughs at the level `base`.
Points RibProfile(const ZYRDRAW_SECT_COMPOSITEBEAM& beam, double base)
{
    const double slabEdge = beam.slab.dWidth / 2;
    // One slope and one flat together advance by half this sum. If it is not positive, x would
    // never reach the slab's edge, so the profile stays a single level line.
    const bool advances = beam.dDeckTop + beam.dDeckBottom > kTolerance;
    double x = ISection(beam.sectBeam.dDim).Edge();
    double y = base;
    Points profile{{0, y}, {x, y}};
    for (int step = 0; advances && step < kMostInRow; ++step) {
        // Four steps make one wave: up, along the top, down, along the trough. With dDeckTop 180
        // and dDeckBottom 120, slopes take 30 and flats 120; from a flange edge at 100 the corners
        // fall at 130, 250, 280 and 400.
        const bool isSlope = step % 2 == 0;
        x += isSlope ? (beam.dDeckTop - beam.dDeckBottom) / 2 : beam.dDeckBottom;
        y = step % 4 < 2 ? base + beam.dDeckHeight : base;
        if (!(x < slabEdge))
            break;
        profile.Add({x, y});
    }
    // Closes the profile exactly at the slab's edge. Since y was set before the loop broke off, a
    // slope cut short there still ends at its full height.
    profile.Add({slabEdge, y});
    return profile;
}

Points Mirrored(Points points)
{
    for (T_ZYR_POINT& point : points)
        point.x = -point.x;
    return points;
}

/// The underside of the sheet, closed at its far end by a line up to the top face.
Points SheetUnderside(const ZYRDRAW_SECT_COMPOSITEBEAM& beam)
{
    Points underside = RibProfile(beam, ISection(beam.sectBeam.dDim).Top());
    underside.Add(underside.GetLast() + T_ZYR_POINT{0, beam.dDeckThk});
    return underside;
}

} // namespace

void CZyrDrawBase_CompositeBeamDraw::DrawSectBeam()
{
    const ISection steel(m_beam.sectBeam.dDim);
    const double edge = steel.Edge();
    const double top = steel.Top();
    // The offset moves the section's corner to (-edge, -top), which puts the beam's centre at the
    // origin that the other shapes rely on.
    AddUnit(SteelBeam, OutlinesOf(m_beam.sectBeam, {-edge, -top}).outer);
    if (!m_showDimensions)
        return;
    DrawDimension(edge, -top, edge, top, true, Right);
    DrawDimension(-edge, -top, edge, -top, false, Right);
    DrawDimension(-edge, top - steel.flange, -edge, top, true, FlangeThickness);
    DrawDimension(-steel.web / 2, 0, steel.web / 2, 0, false, WebThickness);
}

void CZyrDrawBase_CompositeBeamDraw::DrawConcrete()
{
    m_beam.bDeck ? DrawSectDeck() : DrawSectSlab();
}

void CZyrDrawBase_CompositeBeamDraw::DrawSectSlab()
{
    // Any reach other than BothSides is drawn as a slab on one side; the deck variant below
    // decides the same way.
    m_beam.nSlabType == CompositeSlabReach::BothSides ? DrawSlabFull(false) : DrawSlabHalf(false);
}

void CZyrDrawBase_CompositeBeamDraw::DrawSectDeck()
{
    m_beam.nSlabType == CompositeSlabReach::BothSides ? DrawDeckFull() : DrawDeckHalf();
}

void CZyrDrawBase_CompositeBeamDraw::DrawDeckFull()
{
    m_beam.nDeckDir == DeckRibs::AcrossBeam ? DrawDeckFullPerpendi() : DrawDeckFullParallel();
}

void CZyrDrawBase_CompositeBeamDraw::DrawDeckHalf()
{
    m_beam.nDeckDir == DeckRibs::AcrossBeam ? DrawDeckHalfPerpendi() : DrawDeckHalfParallel();
}

void CZyrDrawBase_CompositeBeamDraw::DrawSlabFull(bool deckLines)
{
    const double edge = m_beam.slab.dWidth / 2;
    const Points leftEdge = CutEdge(m_beam, -edge);
    // The outline runs from the lower left corner to the right edge, up it, and down the left
    // edge. That edge is reversed without its first point, which already opened the polygon.
    Points outline{leftEdge[0]};
    outline.Append(CutEdge(m_beam, edge));
    outline.Append(Reversed(WithoutFirst(leftEdge)));
    AddPolygon(Slab, std::move(outline));
    DimensionSlab(edge);
    if (!deckLines)
        return;

    T_ZYR_LINE_R_GROUP ribs;
    AppendHiddenRib(ribs, m_beam, 1, edge);
    AppendHiddenRib(ribs, m_beam, -1, edge);
    AddUnit(HiddenDeck, std::move(ribs));
    DimensionDeck(edge);
}

void CZyrDrawBase_CompositeBeamDraw::DrawSlabHalf(bool deckLines)
{
    const ISection steel(m_beam.sectBeam.dDim);
    // The slab's left face lines up with the flange, so half the width is counted from there:
    // width 2000 and flange 200 give a slab from -100 to 900.
    const double edge = m_beam.slab.dWidth / 2 - steel.Edge();
    Points outline{{-steel.Edge(), steel.Top()}};
    outline.Append(CutEdge(m_beam, edge));
    outline.Add({-steel.Edge(), steel.Top() + m_beam.slab.dThk});
    AddPolygon(Slab, std::move(outline));
    DimensionSlab(edge);
    if (!deckLines)
        return;

    T_ZYR_LINE_R_GROUP rib;
    AppendHiddenRib(rib, m_beam, 1, edge);
    AddUnit(HiddenDeck, std::move(rib));
    DimensionDeck(edge);
}

void CZyrDrawBase_CompositeBeamDraw::CalcDeckPosition(Points& right, Points& left, double slabMiddle) const
{
    // The first two terms lead back to the top of the beam; the sheet's thickness then lifts the
    // profile to the face that carries the concrete. Points are appended, so callers pass empty
    // lists.
    const Points topFace = RibProfile(m_beam, slabMiddle - m_beam.slab.dThk / 2 + m_beam.dDeckThk);
    right.Append(topFace);
    left.Append(Mirrored(topFace));
}

void CZyrDrawBase_CompositeBeamDraw::DrawDeckFullParallel()
{
    const double edge = m_beam.slab.dWidth / 2;
    Points right, left;
    CalcDeckPosition(right, left, SlabMiddle(m_beam));

    Points outline = CutEdge(m_beam, edge);
    // Continues from the top of the right edge down the left one, then along the sheet back to the
    // centre line and out to the right. Both halves of the sheet share the centre point, hence
    // WithoutFirst below.
    outline.Append(Reversed(CutEdge(m_beam, -edge)));
    outline.Append(Reversed(left));
    outline.Append(WithoutFirst(right));
    AddPolygon(Slab, std::move(outline));
    DimensionSlab(edge);
    DimensionDeck(edge);

    const Points underside = SheetUnderside(m_beam);
    T_ZYR_LINE_R_GROUP sheet;
    for (const Points& face : {underside, Mirrored(underside), right, left})
        sheet.items.Append(LinesThrough(face).items);
    AddUnit(DeckSheet, std::move(sheet));
}

void CZyrDrawBase_CompositeBeamDraw::DrawDeckHalfParallel()
{
    const ISection steel(m_beam.sectBeam.dDim);
    // Measured from the centre line, unlike in DrawSlabHalf, because RibProfile ends at this same
    // x and the two must meet.
    const double edge = m_beam.slab.dWidth / 2;
    Points topFace, left;
    CalcDeckPosition(topFace, left, SlabMiddle(m_beam));
    // Stretches the trough's first point from the centre line to the left edge of the flange,
    // where this slab begins. The polygon and the sheet lines below both depend on it.
    topFace[0].x = -steel.Edge();

    Points outline = CutEdge(m_beam, edge);
    outline.Add({-steel.Edge(), steel.Top() + m_beam.slab.dThk});
    outline.Append(topFace);
    AddPolygon(Slab, std::move(outline));
    DimensionSlab(edge);
    DimensionDeck(edge);

    // Without its centre point the underside starts at the right edge of the flange. The next
    // lines join it to the left corner and close the sheet's left end with a short upright.
    const Points underside = WithoutFirst(SheetUnderside(m_beam));
    const T_ZYR_POINT flangeCorner{-steel.Edge(), steel.Top()};
    T_ZYR_LINE_R_GROUP sheet{{flangeCorner, underside[0]}, {flangeCorner, topFace[0]}};
    sheet.items.Append(LinesThrough(underside).items);
    sheet.items.Append(LinesThrough(topFace).items);
    AddUnit(DeckSheet, std::move(sheet));
}

void CZyrDrawBase_CompositeBeamDraw::DimensionSlab(double x)
{
    DimensionAboveBeam(x, m_beam.slab.dThk, Right);
}

void CZyrDrawBase_CompositeBeamDraw::DimensionDeck(double x)
{
    // The close format keeps this dimension apart from the slab's, which is drawn at the same x
    // with Right.
    DimensionAboveBeam(x, m_beam.dDeckHeight, CloseRight);
}

void CZyrDrawBase_CompositeBeamDraw::DimensionAboveBeam(double x, double height, int key)
{
    const double base = ISection(m_beam.sectBeam.dDim).Top();
    // The unit factor applies to the text alone, while the end points stay in drawing units: a
    // height of 150 with a factor of 0.1 reads "15" but still spans 150.
    if (m_showDimensions)
        AddDimension(key, GetValue(height * GetUnitFactorLeng()), {x, base}, {x, base + height});
}
