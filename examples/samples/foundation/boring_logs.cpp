// Boring logs with and without a pile, and a pile group.

#include "samples/catalogue.h"
#include "zyrdrawbase/members/foundation/zyrdrawbase_soilcolumndraw.h"

#include <tuple>

namespace zyr::samples {
namespace {

using enum BoringSoil;

// Builds sample borings, optionally with a pile, and pairs each with a function that draws it.
// RiverTerrace supplies the ground; BoredPile and PrecastPileToScale copy it and add a pile, and
// PileWithTaperedHead reworks the bored one, so a change to the terrace reaches all four borings.
// DrawLog and the lambda from PileLogWith each create a drawer, set its canvas and only then draw.
// The lambda given to kBoringLogs joins data, draw function and picture size under a name. The
// pile group has its own data type and shares nothing with the borings.
struct Site {
    ZYRDRAW_GRND_SECT boring;
    ZYRDRAW_FOUN_SECT footing;
    ZYRDRAW_PILE_SECT pile;
};

/// A boring that meets every soil symbol.
Site RiverTerrace()
{
    // Depths increase down each list. The era depth of 9.5 is also the depth of the SandySoil
    // entry, and the last N value, at 15.5, stays above the final layer depth of 16.
    return {.boring = {.showWater = true,
                       .waterDepth = 3.2,
                       .showEra = true,
                       .eraDepth = 9.5,
                       .nValues = {{1, 3},
                                   {2.5, 5},
                                   {4, 4},
                                   {5.5, 7},
                                   {7, 6},
                                   {8.5, 15},
                                   {10, 24},
                                   {11.5, 31},
                                   {13, 44},
                                   {14.5, 50},
                                   {15.5, 60}},
                       .layers = {{0.8, Topsoil},
                                  {2, Backfill},
                                  {3.6, Loam},
                                  {5.4, Silt},
                                  {7.5, Clay},
                                  {9.5, SandySoil},
                                  {11.6, MediumSand},
                                  {13.2, SandyGravel},
                                  {14.8, Gravel},
                                  {16, Rock}}},
            .footing = {.thickness = 0.9, .bottomDepth = 1.5}};
}

Site BoredPile()
{
    Site site = RiverTerrace();
    // Holds what the three segments have in common. Bottom and bar count are left out because the
    // loop below sets them per segment.
    const ZYRDRAW_PILE_DETAIL shaft{.diameter = 1, .mainBarName = L"D25", .hoopName = L"D13", .hoopSpacing = 0.15};
    site.pile.segments = {shaft, shaft, shaft};
    // The first element spells out std::tuple so that the braced ones after it take the same type.
    // Its 5.0 must stay a floating-point literal: with a plain 5 the second member would be an int
    // and 10.5 would lose its fraction.
    for (const auto& [index, bottom, bars] : {std::tuple{0, 5.0, 20}, {1, 10.5, 16}, {2, 14.0, 12}}) {
        site.pile.segments[index].bottom = bottom;
        site.pile.segments[index].mainBarCount = bars;
    }
    // A reference, so the edits land in the array itself; it must not be used after the array is
    // resized.
    ZYRDRAW_PILE_DETAIL& tip = site.pile.segments.GetLast();
    tip.enlargedEnd = 1;
    tip.endDiameter = 1.6;
    tip.endLength = 0.6;
    return site;
}

/// The first segment is all taper, since nothing is drawn between a taper and the end of its segment.
Site PileWithTaperedHead()
{
    Site site = BoredPile();
    ZYRDRAW_PILE_DETAIL& head = site.pile.segments[0];
    head.enlargedEnd = 1;
    head.endDiameter = 1.3;
    // Length and bottom are set together to keep the taper as long as its segment. The bottom
    // rises from 5 to 3, so the second segment gains those 2 metres and still ends at 10.5.
    head.endLength = head.bottom = 3;
    return site;
}

/// The boring starts below the ground level, and the window above it.
Site PrecastPileToScale()
{
    // Starts from the terrace and not from BoredPile, because the pile is replaced as a whole
    // further down.
    Site site = RiverTerrace();
    site.boring.topDepth = 0.5;
    site.boring.showEra = false;
    site.boring.useWindow = true;
    // The window runs from 1 above ground level to 16.5 below it, 17.5 in all, which leaves 0.5
    // under the deepest layer at 16.
    site.boring.windowTop = -1;
    site.boring.windowBottom = 16.5;
    // Assigning a complete value resets the members that are not named here to their defaults.
    // These segments carry texts where the bored pile has bar data.
    site.pile = {.kind = BoringPileKind::Described,
                 .segments = {{.bottom = 4, .diameter = 0.6, .texts = {L"", L"SC t=9"}},
                              {.bottom = 9, .diameter = 0.6, .texts = {L"", L"PHC type B"}},
                              {.bottom = 14, .diameter = 0.6, .texts = {L"", L"PHC type A"}}}};
    return site;
}

ZYRDRAW_GRND_STR_MSG EnglishTexts()
{
    // The soil names have no keys, so their order is what ties each one to its soil; insert or
    // move one only in step with that order.
    return {.rulerHeading = L"Scale",
            .depthHeading = L"Depth\nm",
            .thicknessHeading = L"Layer\nm",
            .symbolHeading = L"Symbol",
            .soilNameHeading = L"Soil",
            .waterHeading = L"Water\ntable",
            .nHeading = L"SPT N value",
            .soilNames = {L"Topsoil", L"Backfill", L"Loam", L"Silt", L"Clay", L"Sandy soil", L"Very fine\nsand",
                          L"Fine sand", L"Medium\nsand", L"Coarse\nsand", L"Sandy\ngravel", L"Gravel",
                          L"Cemented\nsoil", L"Rock"},
            .pileHeading = L"Applied pile"};
}

/// A log starts at the context's origin; its last ruler figure and its right edge need room.
CRect LogArea(const Canvas& canvas)
{
    // Left and top are fixed at 0 whatever the canvas rectangle holds. A rectangle reaching 560 by
    // 760 gives an area of 559 by 752.
    return {0, 0, canvas.rect.right - 1, canvas.rect.bottom - 8};
}

void DrawLog(const Canvas& canvas, const Site& site)
{
    CZyrDrawBase_SoilColumnDraw drawer;
    drawer.Set_Canvas(LogArea(canvas), canvas.metafile);
    drawer.Draw_SoilColumn(canvas.dc, site.boring, site.footing);
}

auto PileLogWith(const ZYRDRAW_GRND_STR_MSG& texts)
{
    // Captures the texts by value, since the argument is a temporary that is gone by the time a
    // stored lambda runs.
    return [texts](const Canvas& canvas, const Site& site) {
        CZyrDrawBase_SoilColumnDraw drawer;
        drawer.Set_Canvas(LogArea(canvas), canvas.metafile);
        // Passes the address of the lambda's own copy, which outlives the local drawer.
        drawer.Set_StrRes(&texts);
        drawer.Draw_SoilColumn_Pile(canvas.dc, site.boring, site.pile, site.footing);
    };
}

ZYRDRAW_PILE_ARRANGE PileGroup()
{
    // Centres are measured from the middle of the cap. The outer piles reach 1.5 + 0.3 = 1.8
    // across and 0.75 + 0.3 = 1.05 in depth, which leaves 0.45 to the cap's edge both ways.
    return {.capWidth = 4.5,
            .capDepth = 3,
            .pileDiameter = 0.6,
            .highlightedPile = 2,
            .centres = {{-1.5, -0.75}, {0, -0.75}, {1.5, -0.75}, {-1.5, 0.75}, {0, 0.75}, {1.5, 0.75}}};
}

const Family kBoringLogs("foundation", [](const Family& foundation) {
    constexpr CSize kTall{560, 760};
    foundation.Add("boring_log", RiverTerrace(), DrawLog, kTall);
    foundation.Add("boring_log_pile", BoredPile(), PileLogWith({}), kTall);
    foundation.Add("boring_log_pile_tapered_head", PileWithTaperedHead(), PileLogWith({}), kTall);
    foundation.Add("boring_log_pile_to_scale", PrecastPileToScale(), PileLogWith(EnglishTexts()), kTall);
    // The member function is registered directly, so no function here creates its drawer or sets
    // its canvas.
    foundation.Add("boring_pile_group", PileGroup(), &CZyrDrawBase_SoilColumnDraw::Draw_PileArrange, {360, 240});
});

} // namespace
} // namespace zyr::samples
