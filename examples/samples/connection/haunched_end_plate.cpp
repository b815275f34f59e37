// A portal frame's rafter on an end plate with a haunch. Lengths are millimetres, forces kilonewtons.

#include "samples/connection/stock.h"
#include "zyrdrawbase/members/connection/zyrdrawbasekesmc.h"

namespace zyr::samples {
namespace {

using namespace stock;

/// H-450x200 on the flange of an H-400x300, with ten M20 bolts.
ZYRDRAW_KESMC HaunchedEndPlate(ConnectionView view, double slope = 6)
{
    // Used for the rafter, for the section at the column face and for the haunch, so one change
    // here reaches all three.
    const ZYRDRAW_KESMC_STLSECT rafter{.shape = L"H", .H = 450, .B = 200, .tw = 9, .tf = 14, .r = 18};
    ZYRDRAW_KESMC_STLSECT atFace = rafter;
    // Only the depth is adjusted for the slope; width, thicknesses and radius stay those of the
    // rafter. This has to happen before the joint is built from it.
    atFace.H = CZyrDrawBase_Common::GetRotatedSize(rafter.H, slope);

    // The rows carry both position and force, and the lowest has no force set. Only the last has
    // its own label, which repeats 226.4 as text, so a new force has to be entered in both places.
    ZYRDRAW_KESMC joint{
        .column = {.section = {.shape = L"H", .H = 400, .B = 300, .tw = 10, .tf = 16, .r = 22}},
        .girder = {slope, rafter},
        .jointGirder = {slope, atFace},
        .endPlateThick = 25,
        .bottomBracket = {.present = true, .section = rafter, .plateThick = 12, .length = 700, .faceHeight = 300},
        .topStiffener = {.present = true, .thick = 14, .width = 130, .clip = 25},
        .bottomStiffener = {.present = true, .thick = 14, .width = 110, .clip = 25},
        .webPlate = {.present = true, .sides = 2, .thick = 10, .x1 = -150, .y1 = 60, .x2 = 150, .y2 = 690},
        .headHeight = kM20.headHeight,
        .diameter = kM20.diameter,
        .headWidth = kM20.headWidth,
        .nutHeight = kM20.nutHeight,
        .washerDiameter = kM20.washerDiameter,
        .washerThickness = kM20.washerThickness,
        .endPlate = {110, 25, 0, 0, 0, 0, -120, -25, 120, 860},
        .boltGauges = {{.pos = -60}, {.pos = 60}},
        .boltRows = {{.pos = 80},
                     {.pos = 480, .force = 142.6},
                     {.pos = 580, .force = 188.3},
                     {.pos = 680, .force = 254.9},
                     {.pos = 800, .force = 226.4, .label = L"Ft1 = 226.4 kN"}},
        .viewMode = view,
        .showDimensions = true};
    // Five rows by two gauges give the ten bolts. Both lists must already be in the joint, and the
    // two bolts of a row are stored side by side: (-60, 80), then (60, 80).
    for (const auto& row : joint.boltRows) {
        for (const auto& gauge : joint.boltGauges)
            joint.bolts.Add({gauge.pos, row.pos});
    }
    return joint;
}

/// A level girder on a plate bracket, without stiffeners or dimensions.
ZYRDRAW_KESMC PlateBracket()
{
    // A slope of 0 replaces the default of 6, for the girder as well as for its depth at the face.
    ZYRDRAW_KESMC joint = HaunchedEndPlate(ConnectionView::All, 0);
    // The bracket keeps the length, face height and plate thickness it had as a haunch; only its
    // kind and tip height are set anew.
    joint.bottomBracket.kind = GirderBracketKind::Plate;
    joint.bottomBracket.tipHeight = 30;
    // Clearing the flags is enough to leave the parts out; their sizes stay in the record.
    joint.topStiffener.present = joint.bottomStiffener.present = joint.webPlate.present = false;
    joint.showDimensions = false;
    return joint;
}

const Family kHaunchedEndPlates("connection", [](const Family& connection) {
    using enum ConnectionView;
    const auto draw = WithBorder(&CZyrDrawBaseKESMC::DRAW_KESMC, 30);
    connection.Add("haunch", HaunchedEndPlate(All), draw, {1200, 1000});
    connection.Add("haunch_plan", HaunchedEndPlate(Plan), draw);
    connection.Add("haunch_elevation", HaunchedEndPlate(Elevation), draw, {900, 800});
    connection.Add("haunch_side", HaunchedEndPlate(Side), draw, {600, 900});
    // The only full haunch drawn level, in the view that goes with the bolt forces.
    connection.Add("haunch_bolt_forces", HaunchedEndPlate(ElevationWithForces, 0), draw, {900, 800});
    connection.Add("haunch_plate_bracket", PlateBracket(), draw);
});

} // namespace
} // namespace zyr::samples
