// The bolt checks and stiffener checks of a steel box girder bridge. Lengths are millimetres, stresses MPa.

#include "samples/catalogue.h"
#include "zyrdrawbase/members/plate/zyrdrawbase_boltchkdraw.h"
#include "zyrdrawbase/members/plate/zyrdrawbase_stiffnerchkdraw.h"

namespace zyr::samples {
namespace {

using BoltDrawer = CZyrDrawBase_BoltChkDraw;
using StiffenerDrawer = CZyrDrawBase_StiffnerChkDraw;
using Splice = ZYRDRAW_SECT_BOLTCHK;
using Girder = ZYRDRAW_SECT_STIFFNERCHK;

/// Values of `CanvasSettings::drawKind`.
enum DimensionStyle { Figures = 1, Letters = 3 };

CanvasSettings CheckSettings(const Canvas& canvas, DimensionStyle style = Figures)
{
    // Starts from the canvas's own settings and changes only what the check drawings need, so
    // anything else set on the canvas still applies.
    CanvasSettings settings = canvas.Settings();
    settings.drawKind = style;
    settings.markSize = 6;
    settings.areaRatio = 0.75;
    return settings;
}

// Wraps a drawing method as a callback for Family::Add. The drawer and record types are deduced
// from the method pointer, and the closure copies the pointer and the style, so it stays valid
// after this call returns. Every picture gets a fresh drawer, whose canvas must be set before the
// method runs. The four flags are fixed here; a method that needs others gets its own lambda.
template <class Drawer, class Record>
auto Dimensioned(void (Drawer::*entry)(CDC*, const Record&, bool, bool, bool, bool), DimensionStyle style = Figures)
{
    return [=](const Canvas& canvas, const Record& record) {
        Drawer drawer;
        drawer.Set_Canvas(CheckSettings(canvas, style));
        (drawer.*entry)(canvas.dc, record, true, true, false, false);
    };
}

// Chosen by overload resolution when the method also takes a rectangle, which is filled from the
// canvas. Callers write the same expression for both kinds, but only the other overload accepts a
// style.
template <class Drawer, class Record>
auto Dimensioned(void (Drawer::*entry)(CDC*, CRect, const Record&, bool, bool, bool, bool))
{
    return [=](const Canvas& canvas, const Record& record) {
        Drawer drawer;
        drawer.Set_Canvas(CheckSettings(canvas));
        (drawer.*entry)(canvas.dc, canvas.rect, record, true, true, false, false);
    };
}

Splice SplicePlate()
{
    // The first pitch is the edge distance and the rest are spacings. Across, 40 + 75 + 75 + 150 +
    // 75 + 75 = 490 leaves 40 of the 530 at the far edge; down, 350 leaves 50 of the 400.
    return {
        .spliceWidth = 530, .spliceHeight = 400, .pitchX = {40, 75, 75, 150, 75, 75}, .pitchY = {50, 100, 100, 100}};
}

/// A narrow plate on each outstand, and two wide ones between the webs.
Splice FlangeSplice()
{
    // Shared by the three layouts, so the bolt rows line up across the flange. They keep 40 mm
    // from both edges of the 480 mm plates.
    const CArray<double> rows{40, 115, 190, 290, 365, 440};
    // Plates and layouts go in pairs by index, and lastPlate is the index of the last pair.
    // Widths, gaps and offsets must add up to the length: 160 + 80 + 420 + 80 + 420 + 80 + 160 =
    // 1400. Bolt columns count from the flange's left end, so the second plate, which starts at
    // 240, has its first column at 300.
    return {.drawType = Splice::Flange,
            .lastPlate = 2,
            .length = 1400,
            .plates = {{.count = 1, .width = 160, .height = 480},
                       {.count = 2, .width = 420, .height = 480, .gap = 80, .offset = 80},
                       {.count = 1, .width = 160, .height = 480, .offset = 80}},
            .layouts = {{{40, 120}, rows}, {{300, 400, 500, 600, 800, 900, 1000, 1100}, rows}, {{1280, 1360}, rows}}};
}

Splice RibSplice()
{
    // Here the bolt positions count from the plate's own corner, and they leave 40 mm at each edge
    // of the 480 x 160 plate.
    return {.drawType = Splice::Rib,
            .length = 220,
            .plates = {{.count = 1, .width = 480, .height = 160}},
            .layouts = {{{40, 115, 190, 290, 365, 440}, {40, 120}}}};
}

/// Two plates, above and below a longitudinal stiffener.
Splice WebSplice()
{
    // Both plates are 480 wide and use the same bolt columns.
    const CArray<double> columns{40, 115, 190, 290, 365, 440};
    // The first plate covers 120 to 420 from the top and the second 580 to 1680, which leaves 160
    // between them for the stiffener and 120 below. Rows count from the top of their own plate:
    // the last of the second is at 1050, 50 short of its height of 1100. The stresses at the two
    // edges have opposite signs.
    return {
        .drawType = Splice::Web,
        .lastPlate = 1,
        .webHeight = 1800,
        .plates = {{.topOffset = 120, .width = 480, .height = 300}, {.topOffset = 580, .width = 480, .height = 1100}},
        .layouts = {{columns, {50, 150, 250}}, {columns, {50, 150, 250, 350, 450, 550, 650, 750, 850, 950, 1050}}},
        .stressTop = 165,
        .stressBottom = -120};
}

Girder BoxGirder()
{
    // The web figures depend on one another. Stiffeners at 340 and 860 cut the height of 2400 into
    // panels of 340, 520 and 1540, one more than there are stiffeners. Stress falls evenly from
    // 180 to -180, or 0.15 per mm, so the first panel ends at 180 - 51 = 129, where the second
    // begins. Moving a stiffener means working out the panels again.
    return {.flangeCrossRibs = true,
            .flangePanels = 4,
            .flangeWidth = 2400,
            .flangeThickness = 28,
            .flangeRibHeight = 220,
            .flangeRibThickness = 20,
            .crossRibKind = Girder::Shaped,
            .crossRibSpacing = 1000,
            .crossRibHeight = 400,
            .crossRibThickness = 12,
            .crossRibFlangeWidth = 200,
            .crossRibFlangeThickness = 16,
            .webLongStiffeners = true,
            .webStiffenerCount = 2,
            .webStiffenerWidth = 180,
            .webStiffenerThickness = 16,
            .webPanelLength = 1000,
            .webTransverseWidth = 200,
            .webTransverseThickness = 16,
            .webHeight = 2400,
            .webThickness = 14,
            .webStiffenerPositions = {340, 860},
            .webShearStress = 62,
            .supportStiffenerCount = 3,
            .supportStiffenerWidth = 240,
            .supportStiffenerThickness = 28,
            .supportStiffenerSpacing = 200,
            .supportWebThickness = 22,
            .jackUpStiffenerCount = 2,
            .jackUpInnerWidth = 200,
            .jackUpOuterWidth = 180,
            .jackUpStiffenerThickness = 22,
            .jackUpStiffenerSpacing = 450,
            .jackUpWebThickness = 16,
            .webPanels = {{340, 180, 129}, {520, 129, 51}, {1540, 51, -180}}};
}

Girder TroughGirder()
{
    // Differs from the box girder only in the kinds of rib and the cross rib flag. The flange
    // sizes of the shaped cross rib stay in the record although the kind is now flat.
    Girder girder = BoxGirder();
    girder.flangeRibKind = Girder::Shaped;
    girder.flangeCrossRibs = false;
    girder.crossRibKind = Girder::Flat;
    return girder;
}

ZYRDRAW_SECT_STIFF CheckedSection()
{
    // The check points are the four corners, in order around the outline. They are measured from
    // the centre, so they are half of the first two dimensions: 900 / 2 = 450 and 1200 / 2 = 600.
    return {.type = CheckSection::Concrete,
            .shape = L"B",
            .dims = {1200, 900, 150, 180},
            .checkPoints = {{-450, 600}, {450, 600}, {450, -600}, {-450, -600}}};
}

const Family kBoltChecks("plate", [](const Family& plate) {
    plate.Add("check_bolts_splice", SplicePlate(), Dimensioned(&BoltDrawer::Draw_Section_BoltChk_Splice));
    plate.Add("check_bolts_flange", FlangeSplice(), Dimensioned(&BoltDrawer::Draw_Section_BoltChk_Flange), {1000, 600});
    plate.Add("check_bolts_rib", RibSplice(), Dimensioned(&BoltDrawer::Draw_Section_BoltChk_Rib));
    plate.Add("check_bolts_web", WebSplice(), Dimensioned(&BoltDrawer::Draw_Section_BoltChk_Web), {600, 800});
    // Draws the same record as the picture before it, through a different method.
    plate.Add("check_bolts_web_stress", WebSplice(), Dimensioned(&BoltDrawer::Draw_Section_BoltChk_Web_Stress));

    // The sketch is placed by the second size, so a round bar gives its diameter twice.
    const ZYRDRAW_SECT_STL pin{.shape = L"SR", .dims = {120, 120}, .checkPoints = {{0, 60}, {60, 0}}};
    // Has its own lambda because the last flag is true here, while Dimensioned passes false.
    plate.Add("check_section_round", pin, [](const Canvas& canvas, const ZYRDRAW_SECT_STL& section) {
        BoltDrawer drawer;
        drawer.Set_Canvas(CheckSettings(canvas));
        drawer.Draw_Section(canvas.dc, section, true, true, false, true);
    });
    // This picture has no record, so the callback takes the canvas alone. The axis settings must
    // be changed before Set_Canvas hands them to the drawer.
    plate.Add("check_axes", [](const Canvas& canvas) {
        CanvasSettings settings = CheckSettings(canvas);
        settings.axisMode = SectionAxes;
        settings.axisStyle = AxisArrowsAtCentroid;
        BoltDrawer drawer;
        drawer.Set_Canvas(settings);
        drawer.Draw_AxisYZOnly(canvas.dc);
    });
});

const Family kStiffenerChecks("plate", [](const Family& plate) {
    using Drawer = StiffenerDrawer;
    plate.Add("check_flange", BoxGirder(), Dimensioned(&Drawer::Draw_Section_StiffnerChk_Flange), {700, 800});
    // Passes Letters for the dimension style, where the picture before it uses the default
    // Figures.
    plate.Add("check_flange_troughs", TroughGirder(), Dimensioned(&Drawer::Draw_Section_StiffnerChk_Flange, Letters));
    plate.Add("check_cross_rib", BoxGirder(), Dimensioned(&Drawer::Draw_Section_StiffnerChk_Flange_CRib));
    plate.Add("check_cross_rib_flat", TroughGirder(), Dimensioned(&Drawer::Draw_Section_StiffnerChk_Flange_CRib));
    plate.Add("check_jack_up", BoxGirder(), Dimensioned(&Drawer::Draw_Section_StiffnerChk_JackUp, Letters));
    plate.Add("check_support", BoxGirder(), Dimensioned(&Drawer::Draw_Section_StiffnerChk_Support));
    plate.Add("check_web", BoxGirder(), Dimensioned(&Drawer::Draw_Section_StiffnerChk_Web), {800, 800});
    plate.Add("check_web_stiffener", BoxGirder(), Dimensioned(&Drawer::Draw_Section_StiffnerChk_Web_HStiff));
    // The method takes an extra number after the record, which does not fit the signatures that
    // Dimensioned accepts.
    plate.Add("check_web_panel", BoxGirder(), [](const Canvas& canvas, const Girder& girder) {
        Drawer drawer;
        drawer.Set_Canvas(CheckSettings(canvas));
        drawer.Draw_Section_StiffnerChk_WebDetail(canvas.dc, girder, 2, true, true, false, false);
    });
    // All four flags are true here, so Dimensioned cannot be used.
    plate.Add("check_section", CheckedSection(), [](const Canvas& canvas, const ZYRDRAW_SECT_STIFF& section) {
        Drawer drawer;
        drawer.Set_Canvas(CheckSettings(canvas));
        drawer.Draw_Section(canvas.dc, section, true, true, true, true);
    });
});

} // namespace
} // namespace zyr::samples
