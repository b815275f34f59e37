// Turns the bars of a host's beam or buttress section into those of the record that the beam drawer draws.

#include "zyrdrawbase/members/rc/beam_reinforcement.h"

#include "zyrdrawbase/frame/drawing_aids.h"

#include <algorithm>

namespace zyr::rc {

namespace {

// Fills the reinforcement fields of a beam record from a host's bar layers, skin bars and stirrup
// data. The layers carry over one by one in their given order, while missing stirrup and skin
// diameters are derived from the first main bar.
CArray<ZYRDRAW_REBAR> Layers(const CArray<ZYRDRAW_MBAR_BEAM>& given)
{
    CArray<ZYRDRAW_REBAR> layers;
    for (const ZYRDRAW_MBAR_BEAM& layer : given)
        layers.Add({.count = Truncate(layer.dCount), .depth = layer.dDepth, .diameter = layer.dAux});
    return layers;
}

UINT Count(double value)
{
    // A negative count becomes 0 here; converted straight to UINT it would wrap to a huge number.
    return std::max(Truncate(value), 0);
}

} // namespace

void SetReinforcement(ZYRDRAW_KUFBE& beam, const CArray<ZYRDRAW_MBAR_BEAM>& top,
                      const CArray<ZYRDRAW_MBAR_BEAM>& bottom, const ZYRDRAW_SBAR_BEAM& skin, double stirrupLegs,
                      double stirrupDiameter)
{
    const CArray<ZYRDRAW_MBAR_BEAM>& firstFace = top.IsEmpty() ? bottom : top;
    // Without top layers the first bottom layer counts, and without either the derived diameters
    // are 0. A main bar of 20 gives 8 for the stirrups and 15 for the skin bars.
    const double mainDiameter = firstFace.IsEmpty() ? 0 : firstFace[0].dAux;
    beam.topBars = Layers(top);
    beam.bottomBars = Layers(bottom);
    beam.stirrupLegs = Count(stirrupLegs);
    beam.stirrupDiameter = stirrupDiameter < kTolerance ? 0.4 * mainDiameter : stirrupDiameter;
    beam.skinBarCount = Count(skin.dCountLeft);
    beam.skinOverFullDepth = skin.nZone == 0;
    beam.skinBarDiameter = skin.dAux < kTolerance ? 0.75 * mainDiameter : skin.dAux;
    beam.skinBarHalf = skin.nZone == ZYRDRAW_SBAR_BEAM::UpperHalf ? beam.kUpperHalf : beam.kLowerHalf;
}

} // namespace zyr::rc
