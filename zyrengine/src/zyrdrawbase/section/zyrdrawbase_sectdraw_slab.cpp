// Walls, plates and footings, whole or as a strip of unit width, and the views of a footing with its piles.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include "bar_layers.h"

using namespace zyr;

namespace {

constexpr const wchar_t* kWallThicknessSymbol = L" H + h / 3 ";

/// The size of a break mark is this share of the length that it is drawn beside.
constexpr double kBreakMarkDivisor = 17;

template <class Record>
ZYRDRAW_SECT WholeSection(const Record& record, double thickness)
{
    ZYRDRAW_SECT sect{.strShape = record.strShape, .dDim = {thickness, record.dB}};
    // The thickness and the width take the first two places, so dDim must have room for two more
    // values than dSize holds.
    std::ranges::copy(record.dSize, sect.dDim + 2);
    return sect;
}

/// The right side of a centred strip, upward: it overshoots both faces and zigzags at mid-thickness.
CArray<T_ZYR_POINT> CutSide(double x, double thickness, const T_ZYR_POINT& zigzag, double overshoot)
{
    const double y = thickness / 2;
    // With x 500, thickness 200 and 20 for both marks, the points are (500,-100), (500,-120),
    // (500,-20), (520,-20), (480,20), (500,20), (500,120), (500,100). The path begins and ends
    // exactly on the faces, which lets the callers join it to the rest of an outline.
    return {{x, -y},       {x, -y - overshoot}, {x, -zigzag.y}, {x + zigzag.x, -zigzag.y}, {x - zigzag.x, zigzag.y},
            {x, zigzag.y}, {x, y + overshoot},  {x, y}};
}

const wchar_t* PileShapeCode(int pileShape)
{
    switch (pileShape) {
    case ZYRDRAW_FOUND_SHAPE::RectangularPiles:
        return L"SB";
    case ZYRDRAW_FOUND_SHAPE::RoundPiles:
        return L"SR";
    case ZYRDRAW_FOUND_SHAPE::TrackPiles:
        return L"STRK";
    default:
        return L"";
    }
}

/// The y of a wall's layers of bars, of which two lie `reach` from its middle. None for an unknown layer type.
CArray<double> LayerLevels(const ZYRDRAW_SECT_WALL& wall, double reach)
{
    // The lower level comes first. Draw_Rebar_Wall_UWidth4Tavik goes through the levels in this
    // order and handles an empty list as nothing to draw.
    if (wall.nLayerType == ZYRDRAW_SECT_WALL::TwoLayers)
        return {-reach, reach};
    return wall.nLayerType == ZYRDRAW_SECT_WALL::OneLayer ? CArray<double>{0.0} : CArray<double>();
}

} // namespace

// What walls, plates and footings share

double CZyrDrawBase_SectDraw::StripWidth() const
{
    const double factor = Cng_UnitLen(m_nLenUnit2);
    // One unit of length is turned into drawing units: a factor of 0.001 gives a strip 1000 wide.
    // A zero factor gives 1 instead of a division by zero.
    return factor == 0 ? 1.0 : 1 / factor;
}

void CZyrDrawBase_SectDraw::FitSlab(double width, double thickness, bool bDim)
{
    FitSpan(Span::Centred(width, thickness), bDim, {3.5, 2, 1, 1});
}

void CZyrDrawBase_SectDraw::DrawSlabSizes(const T_ZYR_POINT& corner, double width, double thickness,
                                          const wchar_t* thicknessSymbol)
{
    // The corner is the lower left one. The width is measured to the right of it and the thickness
    // upward.
    AddSizes({Level(L"B", corner, width, m_nDimKey4), Upright(thicknessSymbol, corner, thickness, m_nDimKey1)});
}

void CZyrDrawBase_SectDraw::DrawWholeSlab(const ZYRDRAW_SECT& sect, bool bDim, bool bFill)
{
    // The order is the one WholeSection fills in: thickness first, then width.
    const double thickness = sect.dDim[0], width = sect.dDim[1];
    FitSlab(width, thickness, bDim);
    ZYR_GSEC_BOX box;
    // The shape is placed by its lower left corner, so minus half of each size centres it on the
    // origin, where FitSlab expects it. The box comes back from this call, and the sizes below are
    // taken from it.
    Draw_Shape_Sect(sect, box, -width / 2, -thickness / 2, bDim, bFill, true, false);
    if (bDim)
        DrawSlabSizes({box.minX, box.minY}, box.Width(), box.Height(), L"H");
}

void CZyrDrawBase_SectDraw::DrawStrip(double thickness, const wchar_t* thicknessSymbol, bool bDim, bool bFill,
                                      bool bAxis)
{
    const double width = StripWidth();
    // The break marks scale with the width of the strip, not with its thickness: a strip 1000 wide
    // gets marks of about 59.
    const double x = width / 2, y = thickness / 2, mark = width / kBreakMarkDivisor;
    FitSlab(width, thickness, bDim);

    // The left side is the right one turned half round; its last point starts the outline.
    const Points rightSide = CutSide(x, thickness, {mark, mark}, mark);
    Points outline{-rightSide.GetLast()};
    outline.Append(rightSide);
    // The loop stops before the last point, because its turned image already opens the outline.
    // With the 8 points of CutSide the outline has 1 + 8 + 7 = 16 points.
    for (int i = 0; i < rightSide.GetUpperBound(); ++i)
        outline.Add(-rightSide[i]);
    AddPolygon(bFill ? m_nKeyConcreteThin : m_nKeyOutlineThin, std::move(outline));
    // The two faces are added again by themselves under another key, so the cut sides carry the
    // key of the outline alone and can look different from real edges.
    AddUnit(bFill ? m_nKeyConcrete : m_nKeyOutline, T_ZYR_LINE_R_GROUP{{{-x, -y}, {x, -y}}, {{-x, y}, {x, y}}});

    if (bAxis)
        Draw_AxisYZ(width, thickness, x, y, false);
    if (bDim)
        DrawSlabSizes({-x, -y}, width, thickness, thicknessSymbol);
}

void CZyrDrawBase_SectDraw::DrawWholeSlabBars(const BarLayers& layers, double width, double thickness, bool bDim,
                                              bool bFill, int nFace)
{
    // The box starts at the left edge and the lower face and is centred on the origin like the
    // slab of DrawWholeSlab, so bars and outline fall into the same place.
    const BarBox box{-width / 2, width, -thickness / 2, thickness, width / 10};
    DrawLayers(layers, box, bFill, nFace);
    if (bDim)
        DrawLayerDepths(layers, box, box.left, nFace);
}

// The layers are taken by value because extraBars is changed here; the caller's own layers stay as
// they were.
void CZyrDrawBase_SectDraw::DrawStripBars(BarLayers layers, double thickness, bool bDim, bool bFill, int nFace)
{
    // Both cuts pass through a bar, and the strip owns half of each.
    layers.extraBars = 1;
    const BarBox box{-StripWidth() / 2, StripWidth(), -thickness / 2, thickness};
    DrawLayers(layers, box, bFill, nFace);
    if (bDim)
        DrawLayerDepths(layers, box, box.left, nFace);
}

// Walls

void CZyrDrawBase_SectDraw::Draw_Wall(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill)
{
    // A strip takes no fill switch from the caller: bFill reaches only the whole section, and
    // Draw_Wall_UWidth fills the strip in either case.
    if (wall.bUnitWidth)
        Draw_Wall_UWidth(wall, bDim);
    else
        Draw_Wall_Rect(wall, bDim, bFill);
}

void CZyrDrawBase_SectDraw::Draw_Wall_Rect(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill)
{
    DrawWholeSlab(WholeSection(wall, wall.dH + wall.dAddH), bDim, bFill);
}

void CZyrDrawBase_SectDraw::Draw_Wall_UWidth(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool)
{
    DrawStrip(wall.dH + wall.dAddH, kWallThicknessSymbol, bDim, true, true);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Wall(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill, int nFace)
{
    // The bars are counted over the width that will be drawn, the strip or the full dB. Without
    // bars the method leaves before the depths of the layers are dimensioned too.
    if (!BarLayers::Of(wall).HasBars(wall.bUnitWidth ? StripWidth() : wall.dB))
        return;
    if (wall.bUnitWidth)
        Draw_Rebar_Wall_UWidth(wall, bDim, bFill, nFace);
    else
        Draw_Rebar_Wall_Rect(wall, bDim, bFill, nFace);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Wall_Rect(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill, int nFace)
{
    DrawWholeSlabBars(BarLayers::Of(wall), wall.dB, wall.dH, bDim, bFill, nFace);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Wall_UWidth(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill, int nFace)
{
    DrawStripBars(BarLayers::Of(wall), wall.dH + wall.dAddH, bDim, bFill, nFace);
}

// The end piece of a wall

void CZyrDrawBase_SectDraw::Draw_Wall4Tavik(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill)
{
    Draw_Wall_UWidth4Tavik(wall, bDim, bFill);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Wall4Tavik(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill, int nFace)
{
    Draw_Rebar_Wall_UWidth4Tavik(wall, bDim, bFill, nFace);
}

void CZyrDrawBase_SectDraw::Draw_Wall_UWidth4Tavik(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool)
{
    // The break marks follow the thickness here, as the cut runs across the wall: dH 340 gives a
    // mark of 20, hence a zigzag 40 to each side and an overshoot of 40.
    const double x = wall.dB / 2, y = wall.dH / 2, cover = wall.dSize[0], mark = wall.dH / kBreakMarkDivisor;
    // Only the right side is cut. The left one is the real end of the wall, so it gets two plain
    // corners, one before and one after the cut side.
    Points outline{{-x, -y}};
    outline.Append(CutSide(x, wall.dH, {2 * mark, mark}, 2 * mark));
    outline.Add({-x, y});
    AddPolygon(m_nKeyConcreteThin, std::move(outline));

    // Both points lie one cover inside the end and the faces. With dB 1000, dH 200 and a cover of
    // 40 they are (-460,-60) and (-460,60).
    const T_ZYR_POINT lower{cover - x, cover - y}, upper{cover - x, y - cover};
    // Two layers are drawn as one bar bent round the end of the wall: along the lower face, up,
    // and back along the upper face, open at the cut. One layer is a straight line at
    // mid-thickness.
    if (wall.nLayerType == ZYRDRAW_SECT_WALL::TwoLayers)
        AddUnit(m_nKeyConcrete, T_ZYR_LINE_R_GROUP{{lower, {x, lower.y}}, {lower, upper}, {upper, {x, upper.y}}});
    else if (wall.nLayerType == ZYRDRAW_SECT_WALL::OneLayer)
        AddLine(m_nKeyConcrete, {cover - x, 0}, {x, 0});
    else
        return;

    // An unknown layer type has already returned, so it shows the bare outline without dimensions.
    if (bDim) {
        AddDimension(m_nDimKey1, LengthText(cover), {-x, 0}, {cover - x, 0});
        AddSizes({{kWallThicknessSymbol, {-x, -y}, {-x, y}, wall.dH, m_nDimKey1}});
    }
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Wall_UWidth4Tavik(const ZYRDRAW_SECT_WALL& wall, bool bDim, bool bFill, int)
{
    const ZYRDRAW_MBAR_BEAM& endZone = wall.arBotBar[0];
    // The inset reaches the centre of a bar, not its edge. With a cover of 40, a bar radius of 10
    // and dH 200 it is 50, so two layers lie at -50 and 50.
    const double cut = wall.dB / 2, face = wall.dH / 2, inset = wall.dSize[0] + BarRadius();
    const CArray<double> levels = LayerLevels(wall, face - inset);
    if (levels.IsEmpty())
        return;

    // This is the x of the first bar's centre: an inset of 50 in a wall with dB 1000 gives -450.
    const double first = inset - cut;
    Points row;
    for (const double y : levels) {
        Points placed;
        // Half of the end zone's count goes to each level, so a count of 8 asks for 4 bars per
        // level.
        Draw_LineChkRebar_SWallType(first, y, endZone.dSpacing, Truncate(endZone.dCount / 2), placed);
        row.RemoveAll();
        // The end zone can be longer than the piece that is drawn. Bars whose centre lies beyond
        // the cut are dropped; one exactly on it stays.
        for (const T_ZYR_POINT& bar : placed) {
            if (bar.x <= cut)
                row.Add(bar);
        }
        Draw_Rebar(row, bFill, BarKind3);
    }

    const double spacing = wall.arTopBar[0].dSpacing;
    // After the loop above, row holds the end zone bars kept at the last level. The other bars go
    // on from there: a last bar at -150 and a spacing of 200 give a start at 50. If no bar was
    // kept they start in the first bar's place.
    const double start = row.IsEmpty() ? first : row.GetLast().x + spacing;
    for (const double y : levels) {
        // The row is emptied even when nothing is placed. Otherwise the bars of the end zone would
        // be drawn a second time and would also pass the test for the spacing dimension below.
        row.RemoveAll();
        if (start < cut)
            Draw_LineChkRebar_SWallType(start, cut, y, spacing, 0, row);
        Draw_Rebar(row, bFill, BarKind2);
    }
    if (!bDim)
        return;

    AddDimension(m_nDimKey9, Format(L"%g", wall.dSize[1]), {-cut, -face}, {first, -face});
    T_ZYR_DIMENSION_R_GROUP spacings;
    if (endZone.dCount > 2)
        spacings.Add({LengthText(endZone.dSpacing), {first, -face}, {first + endZone.dSpacing, -face}});
    // By now row holds the bars beyond the end zone, and a spacing can be shown only between two
    // of them.
    if (row.GetSize() > 1)
        spacings.Add({LengthText(spacing), {row[0].x, -face}, {row[1].x, -face}});
    AddUnit(m_nDimKey2, std::move(spacings));
}

// Plates

void CZyrDrawBase_SectDraw::Draw_Plate(const ZYRDRAW_SECT_PLATE& plate, bool bDim, bool bFill, bool bAxis)
{
    Draw_Plate_UWidth(plate, bDim, bFill, bAxis);
}

void CZyrDrawBase_SectDraw::Draw_Plate_UWidth(const ZYRDRAW_SECT_PLATE& plate, bool bDim, bool bFill, bool bAxis)
{
    // Unlike walls and footings, a plate leaves both the fill and the axes to the caller.
    DrawStrip(plate.dT, L"H", bDim, bFill, bAxis);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Plate(const ZYRDRAW_SECT_PLATE& plate, bool bDim, bool bFill, int nFace)
{
    if (BarLayers::Of(plate).HasBars(StripWidth()))
        Draw_Rebar_Plate_UWidth(plate, bDim, bFill, nFace);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Plate_UWidth(const ZYRDRAW_SECT_PLATE& plate, bool bDim, bool bFill, int nFace)
{
    DrawStripBars(BarLayers::Of(plate), plate.dT, bDim, bFill, nFace);
}

// Footings

void CZyrDrawBase_SectDraw::Draw_Found(const ZYRDRAW_SECT_FOUND& found, bool bDim, bool bFill)
{
    if (found.bUnitWidth)
        Draw_Found_UWidth(found, bDim);
    else
        Draw_Found_Rect(found, bDim, bFill);
}

void CZyrDrawBase_SectDraw::Draw_Found_Rect(const ZYRDRAW_SECT_FOUND& found, bool bDim, bool bFill)
{
    ZYRDRAW_SECT sect = WholeSection(found, found.dH);
    // WholeSection doesn't set the centroid, so the footing's own is added before the section is
    // drawn.
    sect.dCentroidX = found.dCentroidX;
    sect.dCentroidY = found.dCentroidY;
    DrawWholeSlab(sect, bDim, bFill);
}

void CZyrDrawBase_SectDraw::Draw_Found_UWidth(const ZYRDRAW_SECT_FOUND& found, bool bDim, bool)
{
    DrawStrip(found.dH, kWallThicknessSymbol, bDim, true, true);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Found(const ZYRDRAW_SECT_FOUND& found, bool bDim, bool bFill, int nFace)
{
    if (!BarLayers::Of(found).HasBars(found.bUnitWidth ? StripWidth() : found.dB))
        return;
    if (found.bUnitWidth)
        Draw_Rebar_Found_UWidth(found, bDim, bFill, nFace);
    else
        Draw_Rebar_Found_Rect(found, bDim, bFill, nFace);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Found_Rect(const ZYRDRAW_SECT_FOUND& found, bool bDim, bool bFill, int nFace)
{
    DrawWholeSlabBars(BarLayers::Of(found), found.dB, found.dH, bDim, bFill, nFace);
}

void CZyrDrawBase_SectDraw::Draw_Rebar_Found_UWidth(const ZYRDRAW_SECT_FOUND& found, bool bDim, bool bFill, int nFace)
{
    DrawStripBars(BarLayers::Of(found), found.dH, bDim, bFill, nFace);
}

void CZyrDrawBase_SectDraw::DrawDisc(const T_ZYR_POINT& centre, double diameter)
{
    ZYR_GSEC_BOX box;
    // The shape is placed by the lower left corner of its bounding square, so the radius is taken
    // off both coordinates.
    Draw_Shape_Sect_sCirc({.strShape = L"SR", .dDim = {diameter}}, box, centre.x - diameter / 2,
                          centre.y - diameter / 2, true);
}

void CZyrDrawBase_SectDraw::DrawPile(int nPileShape, const T_ZYR_POINT& centre, double width, double height,
                                     double diameter, bool bFill)
{
    // A round pile is sized by its diameter alone; width, height and bFill have no effect on it.
    if (nPileShape == ZYRDRAW_FOUND_SHAPE::RoundPiles)
        return DrawDisc(centre, diameter);
    ZYR_GSEC_BOX box;
    // Sizes go in as height, then width, while the position is given as x, then y.
    Draw_Shape_Sect({.strShape = PileShapeCode(nPileShape), .dDim = {height, width}}, box, centre.x - width / 2,
                    centre.y - height / 2, false, bFill, true, false);
}

void CZyrDrawBase_SectDraw::Draw_Found_Shape_TopView(const ZYRDRAW_FOUND_SHAPE& shape, bool bDim, bool bFill, bool bFit)
{
    Draw_Shape({.strShape = L"SB", .dDim = {shape.dLength, shape.dWidth}}, bDim, bFill, bFit, true, false, false);
    // The length runs up the page here and dPos counts down from the top edge: with a length of 6,
    // a pile at 1 lies at y = 2.
    for (const ZYRDRAW_FOUND_PILE& pile : shape.arPile)
        DrawPile(shape.nPileShape, {0, shape.dLength / 2 - pile.dPos}, pile.dSize1, pile.dSize2, pile.dDiameter, bFill);
}

void CZyrDrawBase_SectDraw::Draw_Found_PilePositionView(const ZYRDRAW_FOUND_SHAPE& shape, bool bDim, bool bFill,
                                                        bool bFit)
{
    Draw_Shape({.strShape = L"SB", .dDim = {shape.dWidth, shape.dLength}}, bDim, bFill, bFit, true, false, false);
    // The footing is turned on its side compared with the top view. The length now runs to the
    // right, so a pile at 1 of 6 lies at x = -2, and the two sizes of the pile change places.
    for (const ZYRDRAW_FOUND_PILE& pile : shape.arPile)
        DrawPile(shape.nPileShape, {pile.dPos - shape.dLength / 2, 0}, pile.dSize2, pile.dSize1, pile.dDiameter, bFill);

    T_ZYR_POINT mark{shape.dLength / 2, shape.dWidth / 2};
    for (int row = 0; row < shape.arMarkRow.GetSize(); ++row) {
        for (const double spacing : shape.arMarkSpace[row]) {
            mark.x += spacing;
            // dMarkOffset serves as the radius, and DrawDisc wants a diameter.
            DrawDisc(mark, 2 * shape.dMarkOffset);
        }
    }
}

void CZyrDrawBase_SectDraw::Draw_Found_Shape_SideView(const ZYRDRAW_FOUND_SHAPE& shape, bool bDim, bool bFill,
                                                      bool bFit)
{
    // The view is a single round shape that takes dWidth as its diameter; neither the length nor
    // the piles enter into it.
    Draw_Shape({.strShape = L"SR", .dDim = {shape.dWidth}}, bDim, bFill, bFit, true, false, false);
}
