// The footing drawer: the two geologic columns, which show the footing among its soil layers.

#include "zyrdrawbase/members/foundation/zyrdrawbase_fdndraw.h"

#include "base/zyrbaseunit.h"
#include "framework/convert.h"
#include "language/zyrmsgfunction.h"
#include "zyrdrawbase/members/foundation/footing_keys.h"
#include "zyrdrawbase/members/foundation/footing_schematic.h"

#include <algorithm>
#include <cmath>

using namespace zyr;
using namespace zyr::footing;

namespace {

// A layer with its own thickness. The pointer leads into the caller's layer array, so strata must
// not outlive that array.
struct Stratum {
    const ZYRDRAW_SOIL_LAYER_FDN* layer = nullptr;
    double thickness = 0;
};

/// The layers down to the first one that lies no deeper than its predecessor.
CArray<Stratum> StrataOf(const CArray<ZYRDRAW_SOIL_LAYER_FDN>& layers)
{
    CArray<Stratum> strata;
    double above = 0;
    for (const ZYRDRAW_SOIL_LAYER_FDN& layer : layers) {
        // The first layer is taken whatever its depth, and the negated comparison also stops at a
        // depth that is not a number. Depths 2, 5, 5, 9 give thicknesses 2 and 3; the layer at 9
        // is dropped as well.
        if (!strata.IsEmpty() && !(layer.dDepth > above))
            break;
        strata.Add({&layer, layer.dDepth - above});
        above = layer.dDepth;
    }
    return strata;
}

/// The water line with its triangle and ripples; the ground is at y = 0.
T_ZYR_LINE_R_GROUP WaterMark(double width, double depth)
{
    const double size = width / 32;
    // The apex lies on the water line and the other two corners above it, so the triangle stands
    // on its tip. A width of 32 gives a size of 1 and an apex at x = -12.
    const T_ZYR_POINT apex{-0.375 * width, -depth};
    const T_ZYR_POINT left = apex + T_ZYR_POINT{-size, size};
    const T_ZYR_POINT right = apex + T_ZYR_POINT{size, size};
    T_ZYR_LINE_R_GROUP lines{{{-width / 2, -depth}, {width / 2, -depth}}, {apex, left}, {left, right}, {right, apex}};
    double reach = size;
    // The strokes lie a third, two thirds and one whole size below the water line, and each is
    // half as long as the one above it.
    for (const int ripple : {1, 2, 3}) {
        const double y = apex.y - ripple * size / 3;
        lines.Add({{apex.x - reach, y}, {apex.x + reach, y}});
        reach /= 2;
    }
    return lines;
}

} // namespace

/// The soil column, centred on x = 0, and the table on its left.
struct CZyrDrawBase_FdnDraw::GroundColumn {
    CArray<Stratum> strata;
    double soilDepth = 0;
    double columnTop = 0; ///< above the footing's underside
    double height = 0;    ///< of the whole drawing
    double width = 0;

    // Turns a depth below ground into a y that grows upward: the ground is at height / 2, and a
    // negative depth lies above it.
    double Level(double depth) const { return height / 2 - depth; }
    /// The x that lies so many table columns to the left of the soil: first come the N values, then the depths.
    double TableX(double columns) const { return -width / 2 - columns * 0.15 * width; }
};

// Settles the measures that the other ground methods share, so it has to run before any of them
// draws. The order inside matters too: the height needs the top of the column, and the width needs
// the height.
CZyrDrawBase_FdnDraw::GroundColumn CZyrDrawBase_FdnDraw::LayOutGround(const Shape& shape, bool detailed) const
{
    GroundColumn ground{.strata = StrataOf(shape.arrLayer)};
    // The plain column reaches down to the deepest of all the layers, the detailed one only to the
    // strata kept. The strata are the first entries of arrLayer, so the same index serves both.
    for (int i = 0; i < (detailed ? ground.strata.GetSize() : shape.arrLayer.GetSize()); ++i)
        ground.soilDepth = std::max(ground.soilDepth, shape.arrLayer[i].dDepth);

    // The column is lengthened until it stands clear of the ground, or of water above the ground.
    ground.columnTop = 3 * shape.dFootT + (detailed ? 0 : shape.dBaseT);
    // dDw is a depth below ground, so a negative value means water standing above it.
    const bool isFlooded = shape.bWater && shape.dDw < 0;
    double topDepth = shape.dDf - ground.columnTop;
    // With dDf = 2 and dFootT = 0.5 the detailed column would end at depth 0.5, inside the ground.
    // On dry ground the top moves to -0.25 and columnTop becomes 2.25; with water at -1 they
    // become -1.5 and 3.5.
    if (topDepth >= (isFlooded ? shape.dDw : 0)) {
        topDepth = isFlooded ? shape.dDw - shape.dFootT : -shape.dFootT / 2;
        ground.columnTop = shape.dDf - topDepth;
    } else if (isFlooded && !detailed) {
        // topDepth is negative here, so doubling it adds room above the column; columnTop, and
        // with it the drawn column, stays the same.
        topDepth *= 2;
    }

    const double tip = shape.dDf + shape.dBaseT + (shape.nFoundType == FdnSupport::Piles ? shape.dPileLen : 0);
    ground.height = std::max(ground.soilDepth, tip) - topDepth;
    ground.width = 1.2 * std::max(shape.dBaseB, shape.dFootB);
    // Widens the drawing to the canvas's proportions: a height of 10 on a 400 by 200 canvas needs
    // a width of at least 20. The test keeps an empty canvas out of the division.
    if (m_rcCanvas.Height() != 0)
        ground.width = std::max(ground.width, ground.height * m_rcCanvas.Width() / m_rcCanvas.Height());
    return ground;
}

// Both columns call this after drawing their strata, so that the footing lies on top of the soil.
// Levels are taken from the footing's underside: the base hangs below it, the footing and the
// column stand above it.
void CZyrDrawBase_FdnDraw::DrawFootingInGround(const Shape& shape, const GroundColumn& ground, int footingKey,
                                               int otherKey)
{
    const double underside = ground.Level(shape.dDf);
    DrawBlock(footingKey, {-shape.dFootB / 2, underside}, shape.dFootB, shape.dFootT);
    DrawBlock(otherKey, {-shape.dBaseB / 2, underside - shape.dBaseT}, shape.dBaseB, shape.dBaseT);

    const ZYRDRAW_FOUND_COLUMN_FDN& column = shape.arrColumn[0];
    const double columnWidth = shape.nColShape == FdnColumnShape::Circle ? column.dD : column.dB;
    DrawBlock(otherKey, {-columnWidth / 2, underside + shape.dFootT}, columnWidth, ground.columnTop - shape.dFootT);

    if (shape.nFoundType == FdnSupport::Piles) {
        // The first spacing counts from the footing's left edge, the later ones from the row
        // before. A dFootB of 4 with spacings 1 and 2 puts the rows at x = -1 and x = 1.
        double x = -shape.dFootB / 2;
        for (const double spacing : shape.arrPileRowSpace) {
            x += spacing;
            DrawBlock(otherKey, {x - shape.dPileD / 2, underside - shape.dPileLen}, shape.dPileD, shape.dPileLen);
        }
    }
    if (shape.bWater)
        AddUnitAt(Water, WaterMark(ground.width, shape.dDw), {0, ground.Level(0)});
}

void CZyrDrawBase_FdnDraw::Draw_Found_GeologicalColm(const Shape& shape, bool, bool bFill, bool)
{
    const GroundColumn ground = LayOutGround(shape, false);
    const double right = ground.width / 2;
    for (const auto& [layer, thickness] : ground.strata) {
        // Soil kinds are shifted up by one before they select a key; the saturating sum keeps the
        // largest kind from overflowing.
        const int key = SubKindKey(SaturatingAdd(layer->nSoilKind, 1));
        DrawBlock(key, {-right, ground.Level(layer->dDepth)}, ground.width, thickness);
    }
    const int key = bFill ? int{Body} : Unfilled;
    DrawFootingInGround(shape, ground, key, key);
    // A second pass over the strata, so that neither the blocks nor the footing cover the texts.
    // Each text sits at the bottom of its layer.
    for (const auto& [layer, thickness] : ground.strata) {
        AddText(LayerName, layer->strName, {-right, ground.Level(layer->dDepth)});
        AddText(LayerDepth, Format(L"%g", layer->dDepth), {right, ground.Level(layer->dDepth)});
    }
    Auto_PaperFormat(m_rcCanvas, Margins::All(0.1));
}

void CZyrDrawBase_FdnDraw::Draw_Found_GeologicalColm_Detail(const Shape& shape, bool, bool bFill, bool,
                                                            bool bKilonewtons)
{
    const GroundColumn ground = LayOutGround(shape, true);
    const double left = -ground.width / 2;
    for (const auto& [layer, thickness] : ground.strata)
        DrawBlock(Plain, {left, ground.Level(layer->dDepth)}, ground.width, thickness);
    DrawFootingInGround(shape, ground, Plain, bFill ? Plain : Unfilled);

    AddText(LayerName, CZyrMSGFunction::GetValue(L"IDS_ZYRDRAWBASE_ORG_GROUND"), {left, ground.Level(0)});
    for (const auto& [layer, thickness] : ground.strata)
        AddText(LayerName, SoilProperties(*layer, bKilonewtons), {left, ground.Level(layer->dDepth)});
    DrawSoilTable(shape, ground);
    DrawSoilTableHeader(ground);
    DrawDepthScale(ground);
    Auto_PaperFormat(m_rcCanvas, Margins::All(0.05));
}

CString CZyrDrawBase_FdnDraw::SoilProperties(const ZYRDRAW_SOIL_LAYER_FDN& layer, bool bKilonewtons) const
{
    if (bKilonewtons) {
        const double metres = Cng_UnitLen(Metre);
        // Stress is force over length squared, and unit weight needs one more division by length.
        // If both factors are 0.001, stress is 1000: a cohesion of 0.02 prints as 20.00 and a unit
        // weight of 0.000018 as 18.00.
        const double stress = Cng_UnitForce(Kilonewton) / (metres * metres);
        return Format(L"%s : Φ= %.2f ˚, Υ= %.2f kN/㎥, C= %.2f kN/㎡", layer.strName, layer.dPhi,
                      layer.dUnitWeight * stress / metres, layer.dCohesion * stress);
    }
    // No factor is applied in this branch, so the values must already be in the units named here.
    const CString force = Get_UnitString_Force(m_nDispForceUnit);
    const CString length = Get_UnitString_Length(m_nDimLenUnit);
    return Format(L"%s : Φ= %.2f ˚, Υ= %s %s/%s³, C= %s %s/%s²", layer.strName, layer.dPhi,
                  Get_5_1e_S1(layer.dUnitWeight, 1), force, length, Get_5_1e_S1(layer.dCohesion, 1), force, length);
}

void CZyrDrawBase_FdnDraw::DrawSoilTable(const Shape& shape, const GroundColumn& ground)
{
    // Rules cross only the column of N values; the depth column beside it is left to
    // DrawDepthScale.
    const auto rule = [&](int key, double depth) {
        AddLine(key, {ground.TableX(0), ground.Level(depth)}, {ground.TableX(1), ground.Level(depth)});
    };
    for (const double x : {ground.TableX(1), ground.TableX(2)})
        AddLine(Diagram, {x, ground.Level(0)}, {x, ground.Level(ground.soilDepth)});
    rule(Diagram, 0);
    if (shape.bWater && shape.dDw < 0)
        rule(Water, shape.dDw);
    for (const auto& [layer, thickness] : ground.strata) {
        rule(Diagram, layer->dDepth);
        // The N value stands at mid-layer: a layer ending at 5 with thickness 3 has it at depth
        // 3.5.
        AddText(TableText, Format(L"%g", layer->dNValue),
                {ground.TableX(0.5), ground.Level(layer->dDepth - thickness / 2)});
    }
}

void CZyrDrawBase_FdnDraw::DrawSoilTableHeader(const GroundColumn& ground)
{
    // Measured from the bottom of the soil in shares of the drawing's height. That height covers
    // at least the stretch from the soil's bottom to the column's top, so any positive share
    // clears the column. The titles at 0.125 are midway between the header's lines at 0.05 and
    // 0.2.
    const auto above = [&](double share) { return ground.Level(ground.soilDepth) + (1 + share) * ground.height; };
    const double top = above(0.2);
    const double bottom = ground.Level(ground.soilDepth);
    T_ZYR_LINE_R_GROUP frame;
    for (const double x : {ground.width / 2, ground.TableX(0), ground.TableX(1), ground.TableX(2)})
        frame.Add({{x, ground.Level(0)}, {x, top}});
    frame.Add({{ground.width / 2, top}, {ground.TableX(2), top}});
    frame.Add({{ground.TableX(0), above(0.05)}, {ground.TableX(2), above(0.05)}});
    frame.Add({{ground.TableX(1), bottom}, {ground.TableX(2), bottom}});
    AddUnit(Diagram, std::move(frame));
    AddText(TableText, CZyrMSGFunction::GetValue(L"IDS_ZYRDRAWBASE_DEPTH"), {ground.TableX(1.5), above(0.125)});
    AddText(TableText, CZyrMSGFunction::GetValue(L"IDS_ZYRDRAWBASE_N_VALUE"), {ground.TableX(0.5), above(0.125)});
}

void CZyrDrawBase_FdnDraw::DrawDepthScale(const GroundColumn& ground)
{
    // The length of one metre in the drawing's own unit: 1000 when that unit is the millimetre, 1
    // when it is the metre.
    const double metre = 1000 / Cng_UnitLen(Millimetre);
    // Rounding down keeps the ticks within the soil: a depth of 7500 with 1000 to the metre passes
    // 8 as the limit, one above the last whole metre.
    for (const double metres : StepsBelow(0, 1, std::floor(ground.soilDepth / metre) + 1)) {
        const double y = ground.Level(metres * metre);
        // Every fifth metre, zero included, gets a number and a tick over half the column instead
        // of a quarter.
        const bool isNumbered = Truncate(metres) % 5 == 0;
        AddLine(Diagram, {ground.TableX(1), y}, {ground.TableX(isNumbered ? 1.5 : 1.25), y});
        if (isNumbered)
            AddText(ScaleNumber, Format(L"%d", Truncate(metres)), {ground.TableX(1.5), y});
    }
}
