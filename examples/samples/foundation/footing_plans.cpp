// Isolated and combined footings in plan and section. Lengths are millimetres.

#include "samples/catalogue.h"
#include "zyrdrawbase/members/foundation/zyrdrawbase_combfootingdraw.h"
#include "zyrdrawbase/members/foundation/zyrdrawbase_foundationdraw.h"

namespace zyr::samples {
namespace {

using Drawer = CZyrDrawBase_FoundationDraw;

// Describes footings on soil, on piles and under a wall, and combined footings, then draws them in
// plan and section or as shear diagrams. PadFooting is the base that PileCap and WallFooting copy
// and adjust, so its sizes show up in those too. Isolated footings go through the lambda made by
// Picture, combined ones through DrawCombinedFooting. Both routes prepare the drawer with SetUp,
// draw, and then pass the drawer to the canvas's Keep.
ZYRDRAW_SECT_FOUNDATION PadFooting(const CString& columnShape)
{
    return {.width = 3000,
            .length = 2600,
            .colWidth = 500,
            .colDepth = 500,
            .colOffsetX = 200,
            .thickness = 550,
            .soilDepth = 500,
            .cover = 80,
            .barSpacing1 = 200,
            .barLine1 = 200,
            .shape = columnShape};
}

ZYRDRAW_SECT_FOUNDATION PileCap(const CArray<double>& x, const CArray<double>& y, const CArray<int>& rowCodes)
{
    // Width 3000, length 2600 and the 500 column remain from the pad; the lines below replace what
    // differs on piles.
    ZYRDRAW_SECT_FOUNDATION cap = PadFooting(L"SB");
    cap.kind = FoundationKind::OnPiles;
    // Centres the column again, as the pad has it 200 off centre.
    cap.colOffsetX = 0;
    cap.thickness = 750;
    cap.cover = 150;
    // 600 is the thickness of 750 less the cover of 150, and depthY is 25 less. Adjust these when
    // thickness or cover changes, as nothing computes them.
    cap.depthX = 600;
    cap.depthY = 575;
    cap.perimeterRule = PerimeterRule::Rounded;
    // Half of depthX.
    cap.perimeterOffset = 300;
    cap.pileDiameter = 400;
    // The count comes from x alone, so y must have as many entries. The row codes must add up to
    // it as well: {2, 2} goes with four piles, {2, 1} with three.
    cap.pileCount = x.GetSize();
    cap.pileX = x;
    cap.pileY = y;
    cap.pileRowCodes = rowCodes;
    return cap;
}

ZYRDRAW_SECT_FOUNDATION WallFooting()
{
    ZYRDRAW_SECT_FOUNDATION strip = PadFooting(L"SB");
    strip.kind = FoundationKind::Strip;
    strip.width = 1800;
    // The wall is as long as the footing, so both get the same value.
    strip.length = strip.colDepth = 1500;
    strip.colWidth = 300;
    strip.colOffsetX = 0;
    strip.thickness = 400;
    return strip;
}

/// The drawers leave little room for their dimensions and names, so they get a canvas inside the sample's.
template <class FootingDrawer>
void SetUp(FootingDrawer& drawer, const Canvas& canvas, bool withAxes)
{
    // A template because the two drawer classes are set up alike. The settings are changed in full
    // before Set_Canvas receives them.
    CanvasSettings settings = canvas.Settings();
    settings.canvas.DeflateRect(70, 20);
    settings.axisMode = withAxes ? SectionAxes : NoAxes;
    settings.axisStyle = AxisArrowsAtCentroid;
    settings.textHeight = 14;
    drawer.Set_Canvas(settings);
}

auto Picture(void (Drawer::*entry)(CDC*, const ZYRDRAW_SECT_FOUNDATION&))
{
    // Captures only the member pointer; each call makes a new drawer, so no state passes from one
    // picture to the next. Strip footings are drawn without axes.
    return [entry](const Canvas& canvas, const ZYRDRAW_SECT_FOUNDATION& footing) {
        Drawer drawer;
        SetUp(drawer, canvas, footing.kind != FoundationKind::Strip);
        (drawer.*entry)(canvas.dc, footing);
        // Comes after the drawing and while the local drawer still exists.
        canvas.Keep(drawer);
    };
}

ZYRDRAW_SECT_COMBFOOTING TaperedMat()
{
    // A trapezium that widens to the right, from 2600 to 3800. Both ends are centred on y = 700,
    // the line on which the columns stand.
    return {.outline = {{0, -600}, {7200, -1200}, {7200, 2600}, {0, 2000}},
            .thickness = 900,
            .cover = 100,
            .soilDepth = 700,
            .columns = {{.width = 500, .depth = 500, .x = 700, .y = 700},
                        {.width = 600, .depth = 600, .x = 3400, .y = 700},
                        {.width = 700, .depth = 700, .x = 6100, .y = 700}},
            .barSpacing1 = 400,
            .barLine1 = 400};
}

ZYRDRAW_SECT_COMBFOOTING CombinedPileCap()
{
    // Coordinates start at a corner of the cap. The columns at 1200 and 4200 lie evenly about the
    // middle, 2700, and halfway up at 1200.
    return {.kind = ZYRDRAW_SECT_COMBFOOTING::OnPiles,
            .outline = {{0, 0}, {5400, 0}, {5400, 2400}, {0, 2400}},
            .piles = {{600, 600}, {2700, 600}, {4800, 600}, {600, 1800}, {2700, 1800}, {4800, 1800}},
            .columns = {{.width = 600, .depth = 600, .x = 1200, .y = 1200},
                        {.width = 600, .depth = 600, .x = 4200, .y = 1200}}};
}

void DrawCombinedFooting(const Canvas& canvas, ZYRDRAW_SECT_COMBFOOTING& footing)
{
    CZyrDrawBase_CombFootingDraw drawer;
    SetUp(drawer, canvas, false);
    drawer.Draw_CombFooting(canvas.dc, footing);
    canvas.Keep(drawer);
}

const Family kFootingPlans("foundation", [](const Family& family) {
    constexpr CSize kUpright{760, 860};
    const auto planAndSection = Picture(&Drawer::DrawFoundation);
    const auto fourPiles = PileCap({-1000, 1000, -1000, 1000}, {-800, -800, 800, 800}, {2, 2});
    // The coordinates balance about the column: -500 - 500 + 1000 = 0 in y, and likewise in x.
    const auto threePiles = PileCap({-1000, 1000, 0}, {-500, -500, 1000}, {2, 1});
    family.Add("footing_plan_on_soil", PadFooting(L"SB"), planAndSection, kUpright);
    family.Add("footing_plan_round_column", PadFooting(L"SR"), planAndSection, kUpright);
    family.Add("footing_plan_four_piles", fourPiles, planAndSection, kUpright);
    family.Add("footing_plan_three_piles", threePiles, planAndSection, kUpright);
    family.Add("footing_plan_strip", WallFooting(), planAndSection, kUpright);
    // The shear entries reuse the same footings with another drawer method, on a wide, low canvas.
    family.Add("footing_shear_on_soil", PadFooting(L"SB"), Picture(&Drawer::Draw2WayShearInfo), {1300, 380});
    family.Add("footing_shear_on_piles", threePiles, Picture(&Drawer::Draw2WayShearInfo), {1300, 380});
    family.Add("footing_plan_combined", TaperedMat(), DrawCombinedFooting, {860, 760});
    family.Add("footing_plan_combined_on_piles", CombinedPileCap(), DrawCombinedFooting, {860, 520});
});

} // namespace
} // namespace zyr::samples
