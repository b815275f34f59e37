// Stress diagrams, and the squeezed sections that a report shows beside them. Lengths are millimetres.

#include "samples/catalogue.h"
#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

namespace zyr::samples {
namespace {

/// The strains and the stress block of a beam 600 deep.
ZYRDRAW_STRESS_DIAGRAM BendingDiagram(double stretch)
{
    // Scales horizontal distances only, label positions included, so a label stays centred on its
    // figure at any stretch: 850 is the middle of the block from 700 to 1000, and 2550 the middle
    // from 2100 to 3000. Heights stay as they are, between 300 and -300.
    const auto x = [stretch](double distance) { return distance * stretch; };
    return {
        .dOriginY = 300,
        .dHeight = 600,
        .dWidth = x(1000),
        .arPoly1 = {{{{x(200), 300}, {x(200), 130}, {x(320), 300}}}, {{{x(200), 130}, {0, -240}, {x(200), -240}}}},
        .arPoly2 = {{{{x(700), 300}, {x(700), 155}, {x(1000), 155}, {x(1000), 300}}}},
        .arPoly3 = {{{{x(480), -240}, {x(700), -246}, {x(700), -234}}}},
        .arLabel1 = {{x(260), 325, L"0.003"}, {x(100), -265, L"0.0065"}},
        .arLabel2 = {{x(850), 325, L"0.85 f`ck$"}, {x(850), 228, L"C = 1 020 kN"}, {x(590), -275, L"T = 1 020 kN"}}};
}

// The first size is the height and the second the width, so the centroid reads the other way
// round: half of 1200 across, then half of 400 up.
ZYRDRAW_SECT_BEAM BandBeam()
{
    return {.strShape = L"SB",
            .dDim = {400, 1200},
            .dCentroidX = 600,
            .dCentroidY = 200,
            .arTopBar = {{.dCount = 6, .dDepth = 60}},
            .arBotBar = {{.dCount = 9, .dDepth = 60}},
            .dSideCover = 60,
            .dStirrupLegs = 2};
}

ZYRDRAW_SECT_COLUMN BladeColumn()
{
    return {.strShape = L"SB",
            .dCentroidX = 500,
            .dCentroidY = 200,
            .dDim = {400, 1000},
            .arMainBar = {{.nBarCount1 = 6, .nBarCount2 = 1, .dDepth = 60}}};
}

/// The outline is given from its lower-left corner, the bars and tendons from the centroid.
ZYRDRAW_SECT_PSC DeckGirder()
{
    // To compare a bar with the outline, add the centroid: the bar at (-2700, 700) lies at (300,
    // 1900), 100 below the top, and the tendon at (-650, -1050) lies at (2350, 150), inside the
    // bottom slab that ends where the void starts at 300. Moving the centroid therefore means
    // shifting bars and tendons too.
    return {
        .strShape = L"PSC",
        .dCentroidX = 3000,
        .dCentroidY = 1200,
        .dGenHeight = 2000,
        .dGenWidth = 6000,
        .arOuterPoly =
            {{{{1500, 0}, {4500, 0}, {4800, 1600}, {6000, 1750}, {6000, 2000}, {0, 2000}, {0, 1750}, {1200, 1600}}}},
        .arInnerPoly = {{{{1900, 300}, {4100, 300}, {4350, 1700}, {1650, 1700}}}},
        .arBarPos = {{-2700, 700}, {-1800, 700}, {-900, 700}, {0, 700}, {900, 700}, {1800, 700}, {2700, 700}},
        .arTendon = {{-1350, -800}, {-1300, -1020}, {-650, -1050}, {650, -1050}, {1300, -1020}, {1350, -800}}};
}

/// Hands `draw` a drawer with the typical settings.
template <class Draw>
auto WithDrawer(Draw draw)
{
    // The callable is captured by copy because the returned lambda outlives this call. A new
    // drawer is made for each drawing, so no setting carries over from one sample to the next.
    return [draw](const Canvas& canvas, auto& record) {
        CZyrDrawBase_SectDraw drawer;
        drawer.Set_Canvas(canvas.Settings());
        draw(drawer, canvas.dc, record);
    };
}

// The functions above have internal linkage, so this constant's lambda is the only way to them; a
// new sample has to be added here.
const Family kDiagrams("section", [](const Family& section) {
    const auto stresses = WithDrawer([](auto& drawer, CDC* dc, auto& diagram) {
        drawer.Draw_StressDiagram4Web(dc, diagram, 0, 0, true, false, false, false, false, false, true, false);
    });
    section.Add("stress_diagram", BendingDiagram(1), stresses);
    // The width becomes 3000 against an unchanged height of 600, so the proportions go from 5:3 to
    // 5:1.
    section.Add("stress_diagram_squeezed", BendingDiagram(3), stresses);

    section.Add("squeezed_beam", BandBeam(), WithDrawer([](auto& drawer, CDC* dc, auto& beam) {
                    drawer.Draw_Section_Beam_With_Diagram(dc, beam, 0, true, true, false, false, true, true, 0, 0, 1);
                }));
    section.Add("squeezed_column", BladeColumn(), WithDrawer([](auto& drawer, CDC* dc, auto& column) {
                    drawer.Draw_Section_Column_With_Diagram(dc, column, 0, 0, true, true, false, false, false, true,
                                                            true);
                }));
    section.Add("squeezed_prestressed", DeckGirder(), WithDrawer([](auto& drawer, CDC* dc, auto& psc) {
                    drawer.Draw_Section_PSC_With_Diagram(dc, psc, 0, 0, true, true, true, false, false, false, true,
                                                         true);
                }));
    // The record still holds its tendons, and the arguments match those of the sample above. The
    // entry point is the only difference.
    section.Add("squeezed_without_tendons", DeckGirder(), WithDrawer([](auto& drawer, CDC* dc, auto& psc) {
                    drawer.Draw_Section_CSD_With_Diagram(dc, psc, 0, 0, true, true, true, false, false, false, true,
                                                         true);
                }));
});

} // namespace
} // namespace zyr::samples
