// A footing under a row of columns: plan, section and result diagrams.

#include "samples/catalogue.h"
#include "zyrdrawbase/members/foundation/zyrdrawbasekercf.h"

namespace zyr::samples {
namespace {

/// Three columns of 1200, 1800 and 1200 kN on an evenly pressed footing; shears in kN, moments in kN·m.
ZYRDRAW_RESULT_MODEL_KERCF Results()
{
    // 24 elements of 500 mm make 12000 mm, the same as the footing's 1500 + 4500 + 4500 + 1500.
    // Change one and the other must follow.
    constexpr int kElements = 24;
    constexpr double kElementLength = 500;
    // The column loads add up to 4200 kN, so each element lifts 175 kN and the shear returns to
    // zero at the right end.
    constexpr double kUplift = 4200.0 / kElements;
    // The node list starts with one default node for the left end. The loop adds only right-hand
    // nodes, so element i joins nodes i and i + 1.
    ZYRDRAW_RESULT_MODEL_KERCF result{
        .firstBearing = {.q1 = 96.5, .q2 = 136.8},
        .secondBearing = {.q2 = 287.2, .x1 = 2250},
        .designPositions = {.moments = {3500, 8500}, .firstShears = {2500, 7000}, .secondShears = {5000, 9500}},
        .nodes = {{}}};
    double shear = 0;
    double moment = 0;
    for (int i = 0; i < kElements; ++i) {
        // The columns stand at nodes 3, 12 and 21, that is at 1500, 6000 and 10500 mm. The load
        // comes off before the element is stored, so its starting shear already includes the drop:
        // at i = 3 it goes from 525 to -675.
        shear -= i == 3 || i == 21 ? 1200 : i == 12 ? 1800 : 0;
        // Shear varies linearly along an element, so its midpoint value times the length gives the
        // exact change in moment; dividing by 1000 turns mm into m. The first element gives 87.5 *
        // 0.5 = 43.75 kN·m.
        const double nextMoment = moment + (shear + kUplift / 2) * kElementLength / 1000;
        result.nodes.Add({.x = (i + 1) * kElementLength});
        result.elements.Add({i, i + 1});
        // Order is shear and moment at the start, then shear and moment at the end. The running
        // values may only advance after this.
        result.forces.Add({shear, moment, shear + kUplift, nextMoment});
        shear += kUplift;
        moment = nextMoment;
    }
    return result;
}

// Results are attached by comparing the view with Section, so the order of the KercfView
// enumerators decides which views get them.
ZYRDRAW_KERCF Footing(KercfView view)
{
    const ZYRDRAW_KERCF_BAR overhang{L"D19", 19, 200};
    const ZYRDRAW_KERCF_BAR zone{L"D25", 25, 150};
    const ZYRDRAW_KERCF_BAR span{L"D22", 22, 200};
    // Segment bars alternate from left to right: an overhang, then a zone at each column with a
    // span between neighbours, then the other overhang, seven for three columns. Each distance is
    // taken from the previous column, so the first has none.
    return {.columns = {{.name = L"C1", .width = 700, .depth = 700},
                        {.name = L"C2", .shape = KercfColumnShape::Circle, .width = 900, .distance = 4500},
                        {.name = L"C3", .width = 700, .depth = 900, .distance = 4500}},
            .thickness = 800,
            .width = 3000,
            .cover = 90,
            .leftExtension = 1500,
            .rightExtension = 1500,
            .groundValue = 5,
            .soilDepth = 600,
            .groundUnit = L"kPa",
            .segmentBars = {overhang, zone, span, zone, span, zone, overhang},
            .columnBars = {span, zone, span},
            .shearMultipliers = {0.5, 0.75, 1},
            .governingMultipliers = {0.5, 0.5, 0.75},
            .view = view,
            .showDimensions = true,
            .showColumnNames = true,
            .showBars = true,
            .showShearPerimeters = true,
            .showDiagramValues = true,
            .result = view > KercfView::Section ? Results() : ZYRDRAW_RESULT_MODEL_KERCF{}};
}

ZYRDRAW_KERCF OpenPerimeters()
{
    ZYRDRAW_KERCF footing = Footing(KercfView::Plan);
    // Shortens the footing to 700 + 9000 + 700 = 10400 mm, which no longer fits the 12000 mm that
    // Results assumes.
    footing.leftExtension = footing.rightExtension = 700;
    // Positions are stated by hand, not derived from the extensions, so the middle column can be
    // shown as an edge column too.
    footing.columns[0].position = footing.columns[1].position = KercfColumnPosition::Edge;
    footing.columns[2].position = KercfColumnPosition::Corner;
    return footing;
}

/// The picture leaves little room for the texts at its rim.
bool Draw(const Canvas& canvas, const ZYRDRAW_KERCF& footing)
{
    CanvasSettings settings = canvas.Settings();
    // Deflating works on both sides, so the width loses 20 and the height 40. It has to happen
    // before the settings are handed to the drawer.
    settings.canvas.DeflateRect(10, 20);
    settings.textHeight = 13;
    CZyrDrawBaseKERCF drawer;
    drawer.Set_Canvas(settings);
    return drawer.DRAW_KERCF(canvas.dc, footing);
}

const Family kColumnRowFootings("foundation", [](const Family& foundation) {
    constexpr CSize kWide{1000, 450};
    // Taller than the others because plan and section share the picture.
    foundation.Add("column_row", Footing(KercfView::PlanAndSection), Draw, {1000, 650});
    foundation.Add("column_row_plan", OpenPerimeters(), Draw, kWide);
    foundation.Add("column_row_section", Footing(KercfView::Section), Draw, kWide);
    foundation.Add("column_row_bearing", Footing(KercfView::FirstBearing), Draw, kWide);
    foundation.Add("column_row_uplift", Footing(KercfView::SecondBearing), Draw, kWide);
    foundation.Add("column_row_moment", Footing(KercfView::Moment), Draw, kWide);
    foundation.Add("column_row_shear", Footing(KercfView::Shear), Draw, kWide);
});

} // namespace
} // namespace zyr::samples
