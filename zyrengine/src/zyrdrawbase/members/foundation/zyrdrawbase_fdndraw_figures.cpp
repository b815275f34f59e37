// The footing drawer: the figures of the bearing check and of the settlement check.
//
// The footing is built with its lower left corner at the origin, the layers with the ground at y = 0; each is then
// shifted into place. Values are written as the record holds them.

#include "zyrdrawbase/members/foundation/zyrdrawbase_fdndraw.h"

#include "language/zyrmsgfunction.h"
#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/foundation/footing_keys.h"

#include <algorithm>

using namespace zyr;
using namespace zyr::footing;

namespace {

using Shape = ZYRDRAW_FOUND_SHAPE_FDN;

// Exponents that ForceNote puts after the length unit, which turns a force per length into one per
// area or per volume.
constexpr const wchar_t* kPerArea = L"²";
constexpr const wchar_t* kPerVolume = L"³";

// The pointers refer to string literals, which last as long as the program, so these records can
// be copied freely.
struct WeightSymbols {
    const wchar_t* moist = L"";
    const wchar_t* saturated = L"";
};

struct Symbols {
    WeightSymbols firstLayer;
    WeightSymbols deeperLayers;
    const wchar_t* loadAngle = L"";
};

// Codes differ in whether γ1 or γ2 marks the layer beside the footing; the other symbol goes to
// the layers below it. The second case names no load angle and leaves that symbol empty, and a
// code outside the list leaves all of them empty.
Symbols SymbolsOf(FdnCode code)
{
    constexpr WeightSymbols kGamma1{L"γ1", L"γ1sat"};
    constexpr WeightSymbols kGamma2{L"γ2", L"γ2sat"};
    switch (code) {
    case FdnCode::FirstLayerGamma1:
        return {kGamma1, kGamma2, L"α"};
    case FdnCode::FirstLayerGamma2:
        return {kGamma2, kGamma1};
    case FdnCode::FirstLayerGamma2WithBeta:
        return {kGamma2, kGamma1, L"β"};
    }
    return {};
}

/// Whether the figure sets the footing at its depth and gives the soils' strengths and the water table.
bool IsEmbedded(const Shape& shape)
{
    return shape.nFigureType == FdnFigure::Bearing || shape.nFigureType == FdnFigure::Sliding;
}

// Each layer stores the depth of its bottom below the ground, not its thickness, so the last one
// gives the total: bottoms at 1.5, 4 and 9 give 9.
double SoilDepth(const Shape& shape)
{
    return shape.arrLayer.IsEmpty() ? 0 : shape.arrLayer.GetLast().dDepth;
}

double LayerTop(const Shape& shape, int index)
{
    return index == 0 ? 0 : shape.arrLayer[index - 1].dDepth;
}

// Needs at least one column and draws the first alone. Its position is measured from the footing's
// left end, so dPosX 1.5 and dL 0.5 put the stub between 1.25 and 1.75.
T_ZYR_POLYGON_R_GROUP FootingWithStub(const Shape& shape)
{
    const ZYRDRAW_FOUND_COLUMN_FDN& column = shape.arrColumn[0];
    const double left = column.dPosX - column.dL / 2;
    const double right = column.dPosX + column.dL / 2;
    const double top = shape.dFootT;
    const double stubTop = top + shape.dStubH;
    return {T_ZYR_POLYLINE_R{{{0, 0},
                              {0, top},
                              {left, top},
                              {left, stubTop},
                              {right, stubTop},
                              {right, top},
                              {shape.dFootL, top},
                              {shape.dFootL, 0}}}};
}

T_ZYR_POLYLINE_R ShearKey(const Shape& shape)
{
    // The key hangs from the footing's underside at y = 0, with both upper ends on that line.
    const double right = shape.dKeyX + shape.dKeyB;
    return {{{shape.dKeyX, 0}, {shape.dKeyX, -shape.dKeyD}, {right, -shape.dKeyD}, {right, 0}}};
}

/// The ground line, and for each layer its bottom and an upright line that marks its thickness.
T_ZYR_LINE_R_GROUP LayerLines(const Shape& shape, double left, double right, double markerX)
{
    T_ZYR_LINE_R_GROUP lines{T_ZYR_LINE_R{{left, 0}, {right, 0}}};
    for (int i = 0; i < shape.arrLayer.GetSize(); ++i) {
        // Depths count downward and y upward, hence the change of sign.
        const double bottom = -shape.arrLayer[i].dDepth;
        lines.Add({{left, bottom}, {right, bottom}});
        lines.Add({{markerX, -LayerTop(shape, i)}, {markerX, bottom}});
    }
    return lines;
}

/// The diagram that hangs from y = 0 down to the line between the tips of its two end ordinates.
T_ZYR_LINE_R_GROUP PressureLines(const T_ZYR_POINT& left, const T_ZYR_POINT& right)
{
    constexpr int kStrips = 6;
    T_ZYR_LINE_R_GROUP lines{{{left.x, 0}, left}, {left, right}, {right, {right.x, 0}}};
    for (int i = 1; i < kStrips; ++i) {
        // Six strips need five inner ordinates, spaced evenly between the tips. With tips at (0,
        // -1) and (3, -0.4), the third ends at (1.5, -0.7).
        const T_ZYR_POINT tip = left + (right - left) * i / kStrips;
        lines.Add({{tip.x, 0}, tip});
    }
    return lines;
}

} // namespace

CString CZyrDrawBase_FdnDraw::LengthNote(const wchar_t* symbol, double length) const
{
    return Format(L"%s = %.2f %s", symbol, length, Get_UnitString_Length(m_nDimLenUnit));
}

// With kN and m as units, a value of 18 and the power for volumes, the note ends in "18.00 kN/m³".
CString CZyrDrawBase_FdnDraw::ForceNote(const wchar_t* symbol, double value, const wchar_t* power) const
{
    return Format(L"%s = %.2f %s/%s%s", symbol, value, Get_UnitString_Force(m_nDispForceUnit),
                  Get_UnitString_Length(m_nDimLenUnit), power);
}

// Depth counts downward from the ground, which shift must place. The second line is the upright
// marker from the ground to the water, beside which the callers write the depth.
void CZyrDrawBase_FdnDraw::DrawWaterTable(double depth, double left, double right, double markerX,
                                          const T_ZYR_POINT& shift)
{
    AddUnitAt(Water, T_ZYR_LINE_R_GROUP{T_ZYR_LINE_R{{left, -depth}, {right, -depth}}}, shift);
    AddUnitAt(Diagram, T_ZYR_LINE_R_GROUP{T_ZYR_LINE_R{{markerX, 0}, {markerX, -depth}}}, shift);
}

void CZyrDrawBase_FdnDraw::Draw_Found_Shape_TopAndGeoLayerView(const Shape& shape, bool, bool, bool, bool)
{
    const double bodyHeight = shape.dFootT + shape.dStubH;
    // A footing of 0.5 with a stub of 1.5, set 1.5 deep, stands 0.5 above the ground; over 9 of
    // soil the figure is 9.5 high. A body that ends below the ground adds nothing.
    const double aboveGround = std::max(0.0, bodyHeight - shape.dDf);
    const double height = aboveGround + SoilDepth(shape);
    const double span = 1.5 * shape.dFootL;
    // The height is tested first because it divides the span. A length of 3 gives a span of 4.5;
    // over a height of 9.5 the ratio is 0.47, so the fitted width is 1.2 * 4.5 = 5.4.
    FitSection(height == 0 || span / height < 0.8 ? 1.2 * span : 1.3 * height, height, false);

    // The figure is centred on y = 0, so its top is at height / 2 and the ground lies lower by the
    // part that stands out: 4.75 - 0.5 = 4.25.
    const T_ZYR_POINT ground{(IsEmbedded(shape) ? -0.6 : -0.5) * span, height / 2 - aboveGround};
    T_ZYR_POINT corner{ground.x, 0};
    // An embedded footing has its underside dDf below the ground, here 4.25 - 1.5 = 2.75. The
    // pressure and layer figures instead align the top of the stub with the top of the picture;
    // any other figure leaves the underside at 0.
    if (IsEmbedded(shape))
        corner.y = ground.y - shape.dDf;
    else if (shape.nFigureType == FdnFigure::Pressure || shape.nFigureType == FdnFigure::Layers)
        corner.y = height / 2 - bodyHeight;

    T_ZYR_POLYGON_R_GROUP body = FootingWithStub(shape);
    if (shape.nFigureType == FdnFigure::Sliding && shape.bShearKey)
        body.Add(ShearKey(shape));
    AddUnitAt(Steel, std::move(body), corner);

    if (shape.nFigureType == FdnFigure::Pressure)
        DrawSoilPressure(shape, corner);
    else if (IsEmbedded(shape) || shape.nFigureType == FdnFigure::Layers)
        DrawBearingLayers(shape, 0.05 * height, ground);
    if (shape.dLoadAngle != 0)
        DrawLoadLine(shape, corner);
}

// Draws a schematic pressure diagram under the footing, with shift at the footing's lower left
// corner. A pressure shape outside 0 to 6 draws nothing.
void CZyrDrawBase_FdnDraw::DrawSoilPressure(const Shape& shape, const T_ZYR_POINT& shift)
{
    if (shape.nPressShape < 0 || shape.nPressShape > 6)
        return;
    // Shapes 2, 4 and 6 touch the soil over just a part of the length; the others use the full
    // length of the footing.
    const bool liftsOff = shape.nPressShape > 0 && shape.nPressShape % 2 == 0;
    const bool peaksOnRight = shape.bEccOnL ? shape.dEccL >= 0 : shape.dEccB < 0;
    const double larger = shape.dFootB / 4;
    // The larger ordinate is a quarter of dFootB whatever the pressure, and the smaller keeps the
    // ratio of the two: with dFootB 2 and pressures of 200 and 80 they are 0.5 and 0.2. A maximum
    // of 0 would divide by zero.
    const double smaller = shape.dPressMax == 0 ? 0 : larger * shape.dPressMin / shape.dPressMax;
    const double contact = liftsOff ? shape.dContactLen : shape.dFootL;
    // The contact zone lies against the end with the peak: 2.4 of a length of 3 starts at 0.6 for
    // a peak on the right, at 0 for one on the left.
    const double start = peaksOnRight ? shape.dFootL - contact : 0;

    const T_ZYR_POINT left{start, peaksOnRight ? -smaller : -larger};
    const T_ZYR_POINT right{start + contact, peaksOnRight ? -larger : -smaller};
    AddUnitAt(ThinLine, PressureLines(left, right), shift);
    if (liftsOff) {
        // At 1.2 times the larger ordinate the dimension runs clear below the diagram.
        const T_ZYR_DIMENSION_R length{Format(L"%g", contact), {left.x, -1.2 * larger}, {right.x, -1.2 * larger}};
        AddUnitAt(CloseBehind, T_ZYR_DIMENSION_R_GROUP{length}, shift);
    }
}

// The horizontal places are multiples of the footing's length, so the figure keeps its proportions
// for any size. The ground is at y = 0 until shift moves lines and notes together.
void CZyrDrawBase_FdnDraw::DrawBearingLayers(const Shape& shape, double lineSpacing, const T_ZYR_POINT& shift)
{
    const double length = shape.dFootL;
    const double left = -2.25 * length;
    const double right = 5.25 * length;
    const double layerMarker = 1.68 * length;
    const double waterMarker = -0.345 * length;
    AddUnitAt(Diagram, LayerLines(shape, left, right, layerMarker), shift);

    T_ZYR_TEXT_R_GROUP notes;
    for (int i = 0; i < shape.arrLayer.GetSize(); ++i) {
        const double thickness = shape.arrLayer[i].dDepth - LayerTop(shape, i);
        const double middle = -LayerTop(shape, i) - thickness / 2;
        // The first value stands at the middle of the layer and each further one a lineSpacing
        // lower.
        int line = 0;
        for (const CString& value : BearingValues(shape, i))
            notes.Add({value, {0.9 * length, middle - line++ * lineSpacing}});
        // The first layer's thickness is labelled as the footing's depth, that of the deeper ones
        // as B'. The factor 1.02 sets the text just right of the marker.
        notes.Add({LengthNote(i == 0 ? L"Df" : L"B'", thickness), {1.02 * layerMarker, middle}});
    }
    if (IsEmbedded(shape) && shape.bWater) {
        DrawWaterTable(shape.dDw, left, right, waterMarker, shift);
        // waterMarker is negative, so 0.95 of it lies a little to the right of the line.
        notes.Add({LengthNote(L"Dw", shape.dDw), {0.95 * waterMarker, -shape.dDw / 2}});
    }
    notes.Add({CZyrMSGFunction::GetValue(L"IDS_ZYRDRAWBASE_FND_EFFECT_RANGE"),
               {0.95 * waterMarker, -0.95 * SoilDepth(shape)}});
    AddUnitAt(BearingNote, std::move(notes), shift);
}

/// The first layer lies beside the footing and acts only by its weight.
CArray<CString> CZyrDrawBase_FdnDraw::BearingValues(const Shape& shape, int layerIndex) const
{
    const ZYRDRAW_SOIL_LAYER_FDN& layer = shape.arrLayer[layerIndex];
    const bool isBelow = layerIndex > 0;
    CArray<CString> values;
    // The strengths appear for layers below the footing in the bearing and sliding figures. The
    // weights that follow belong to the bearing figure alone, so the Layers figure gets an empty
    // list.
    if (isBelow && IsEmbedded(shape))
        values = {ForceNote(L"c", layer.dCohesion, kPerArea), Format(L"Φ = %.2f˚", layer.dPhi)};
    if (shape.nFigureType != FdnFigure::Bearing)
        return values;

    const Symbols symbols = SymbolsOf(shape.nCodeId);
    const WeightSymbols& weight = isBelow ? symbols.deeperLayers : symbols.firstLayer;
    values.Add(ForceNote(weight.moist, layer.dGammaT, kPerVolume));
    // AllLayers gives the saturated weight to the first layer too, BelowFooting just to the deeper
    // ones.
    if (shape.nGammaSatMode == FdnSaturation::AllLayers ||
        (isBelow && shape.nGammaSatMode == FdnSaturation::BelowFooting))
        values.Add(ForceNote(weight.saturated, layer.dGammaSat, kPerVolume));
    return values;
}

void CZyrDrawBase_FdnDraw::DrawLoadLine(const Shape& shape, const T_ZYR_POINT& shift)
{
    const T_ZYR_POINT foot{shape.arrColumn[0].dPosX, shape.dFootT};
    // The angle is measured from the vertical over the height of the stub: 10 degrees and a stub
    // of 1.5 move the upper end about 0.26 to the right, and a negative angle moves it to the
    // left.
    const double lean = std::tan(Radians(shape.dLoadAngle)) * shape.dStubH;
    const double top = foot.y + shape.dStubH;
    const CString angle = Format(L"%s = %.1f˚", SymbolsOf(shape.nCodeId).loadAngle, shape.dLoadAngle);
    AddUnitAt(LoadLine, T_ZYR_LINE_R_GROUP{T_ZYR_LINE_R{foot, {foot.x + lean, top}}}, shift);
    AddUnitAt(BearingNote, T_ZYR_TEXT_R_GROUP{T_ZYR_TEXT_R{angle, {foot.x + lean / 3, top}}}, shift);
}

void CZyrDrawBase_FdnDraw::Draw_Found_Shape_GeologicalColm_DetailView(const Shape& shape, bool, bool, bool, bool)
{
    const double length = shape.dFootL;
    const double reach = 2.2 * length;
    // Half the soil's depth centres the layers on y = 0: a depth of 9 runs from 4.5 to -4.5.
    const T_ZYR_POINT ground{0, SoilDepth(shape) / 2};
    FitSection(length, SoilDepth(shape), false);
    // The footing stands at the left, clear of the columns of notes, with its underside dDf below
    // the ground.
    AddUnitAt(Steel, FootingWithStub(shape), {-2 * length, ground.y - shape.dDf});
    AddUnitAt(Diagram, LayerLines(shape, -reach, reach, 1.8 * length), ground);

    T_ZYR_TEXT_R_GROUP notes;
    for (int i = 0; i < shape.arrLayer.GetSize(); ++i) {
        const ZYRDRAW_SOIL_LAYER_FDN& layer = shape.arrLayer[i];
        // The mean of the top and bottom depths: a layer from 1.5 to 4 has its notes at -2.75.
        const double middle = -(LayerTop(shape, i) + layer.dDepth) / 2;
        notes.Add({layer.strName, {-0.8 * length, middle}});
        notes.Add({ForceNote(L"γ", layer.dGammaT, kPerVolume), {0, middle}});
        notes.Add({ForceNote(L"E", layer.dElastic, kPerArea), {0.6 * length, middle}});
        notes.Add({LengthNote(L"Δz", layer.dDepth - LayerTop(shape, i)), {1.9 * length, middle}});
    }
    // Here the flag alone decides, whereas DrawBearingLayers also asks for an embedded figure.
    if (shape.bWater) {
        const double marker = -2.1 * length;
        DrawWaterTable(shape.dDw, -reach, reach, marker, ground);
        notes.Add({LengthNote(L"Dw", shape.dDw), {0.9 * marker, -shape.dDw / 2}});
    }
    AddUnitAt(SettlementNote, std::move(notes), ground);
}
