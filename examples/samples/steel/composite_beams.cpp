// Composite floor beams: sections, internal forces and floor vibration. Lengths are millimetres.

#include "samples/catalogue.h"
#include "zyrdrawbase/members/steel/zyrdrawbase_compositebeamdraw.h"

namespace zyr::samples {
namespace {

using Beam = ZYRDRAW_SECT_COMPOSITEBEAM;

// The base record of this family: OnDeck, WithChannel and Forces each take it and change the
// fields in which they differ, so a new size here reaches nearly all samples. DrawBeam then draws
// the record, with nDrawType deciding between the section, the forces and the vibration view.
Beam SolidSlab(CompositeSlabReach reach)
{
    // The zeros in dDim hold places, so that 16 arrives at index 6 and not right behind the flange
    // thickness.
    return {.sectBeam = {.nType = ZYRDRAW_SECT::Steel, .strShape = L"H", .dDim = {400, 200, 8, 13, 0, 0, 16}},
            .nSlabType = reach,
            .slab = {.dThk = 150,
                     .dWidth = 1200,
                     .bRebar = true,
                     .barTop = {L"D13", 200, 30, 13},
                     .barBottom = {L"D10", 200, 30, 10}},
            .stud = {2, L"M19", 19, 32, 10, 100, 200}};
}

// Keeps the slab, bars and beam of SolidSlab and adds the deck; the direction of the ribs changes
// no size.
Beam OnDeck(CompositeSlabReach reach, DeckRibs ribs)
{
    Beam beam = SolidSlab(reach);
    beam.bDeck = true;
    beam.nDeckDir = ribs;
    beam.dDeckHeight = 60;
    beam.dDeckBottom = 100;
    beam.dDeckTop = 160;
    beam.dDeckThk = 1.6;
    // Replaces the stud count of the solid slab: 3 with a slab on both sides, 1 at an edge.
    beam.stud.count = reach == CompositeSlabReach::BothSides ? 3 : 1;
    return beam;
}

// The studs of SolidSlab stay in the record; nConnType is what marks the channel as the connector.
// The memo repeats the four sizes as text, so the two have to be changed together.
Beam WithChannel()
{
    Beam beam = SolidSlab(CompositeSlabReach::BothSides);
    beam.nConnType = CompositeConnector::Channel;
    beam.channel = {
        .sect = {.strShape = L"C", .dDim = {75, 40, 5, 7}, .strMemo = L"C-75x40x5x7"}, .dLength = 150, .dSpacing = 400};
    return beam;
}

// An empty diagram is accepted as input too and gives the schematic sample.
Beam Forces(const ZYRDRAW_COMPBEAM_DIAGRAM& diagram)
{
    Beam beam = SolidSlab(CompositeSlabReach::BothSides);
    beam.nDrawType = CompositeBeamView::Forces;
    beam.diagram = diagram;
    return beam;
}

void DrawBeam(const Canvas& canvas, const Beam& beam)
{
    CZyrDrawBase_CompositeBeamDraw drawer(false);
    drawer.Set_Canvas(canvas.Settings());
    drawer.DRAW_COMP_BEAM(canvas.dc, beam, true, true);
}

// Takes the vibration values directly. The failed sample goes the other way, through DrawBeam with
// a record whose view is Vibration, so both entry points are exercised.
void DrawVibration(const Canvas& canvas, const ZYRDRAW_VIB& vibration)
{
    CZyrDrawBase_CompositeBeamDraw drawer(false);
    drawer.Set_Canvas(canvas.Settings());
    drawer.DRAW_VIBRATION(canvas.dc, vibration, true);
}

const Family kCompositeBeams("steel", [](const Family& steel) {
    using enum CompositeSlabReach;
    using enum DeckRibs;
    // Used for the two vibration charts; the remaining samples leave the size argument out.
    constexpr CSize kChartSize{900, 900};
    steel.Add("composite_solid_slab", SolidSlab(BothSides), DrawBeam);
    steel.Add("composite_solid_slab_edge", SolidSlab(OneSide), DrawBeam);
    steel.Add("composite_deck_across", OnDeck(BothSides, AcrossBeam), DrawBeam);
    steel.Add("composite_deck_across_edge", OnDeck(OneSide, AcrossBeam), DrawBeam);
    steel.Add("composite_deck_along", OnDeck(BothSides, AlongBeam), DrawBeam);
    steel.Add("composite_deck_along_edge", OnDeck(OneSide, AlongBeam), DrawBeam);
    steel.Add("composite_channel", WithChannel(), DrawBeam);
    steel.Add("composite_forces_schematic", Forces({}), DrawBeam);
    steel.Add("composite_forces",
              Forces({.strUnit = L"kN", .arrForce = {{300, 650}, {193.5, 611}, {173, 0}, {-7, -650}, {-193.5, -611}}}),
              DrawBeam);
    // The verdict is an input and is not worked out here, so it has to agree with the numbers.
    // Here 9.2 is above 4 and 0.32 below 0.5, with true; in the next sample 3.4 is below 4 and 1.3
    // above 0.5, with false.
    steel.Add("composite_vibration_passed", ZYRDRAW_VIB{true, 9.2, 4, 0.32, 0.5}, DrawVibration, kChartSize);
    steel.Add("composite_vibration_failed",
              Beam{.nDrawType = CompositeBeamView::Vibration, .vib = {false, 3.4, 4, 1.3, 0.5}}, DrawBeam, kChartSize);
});

} // namespace
} // namespace zyr::samples
