// A pier's footing in its ground, in every view. Values are in metres and kilonewtons.

#include "base/zyrbaseunit.h"
#include "samples/catalogue.h"
#include "zyrdrawbase/members/foundation/zyrdrawbase_fdndraw.h"

namespace zyr::samples {
namespace {

using Drawer = CZyrDrawBase_FdnDraw;
using Shape = ZYRDRAW_FOUND_SHAPE_FDN;

// Describes a piled pier footing and a spread footing in layered ground, and draws them as views,
// soil columns and figures. PierFooting feeds View and the two column functions; SpreadFooting and
// InFullContact feed Figure. View and Figure turn a drawer method into a draw function, so one
// description can serve several methods with the same signature. The draw functions share SetUp,
// which sets metres and kilonewtons to match the data and must run before drawing.
Shape PierFooting(FdnColumnShape columnShape)
{
    // Spacings add up from the edge. The rows lie at 0.75, 2.25 and 3.75, leaving 0.75 of the 4.5
    // width; the outer rows end at 8.25, leaving 0.75 of the 9 length, and the middle row at 7.5,
    // leaving 1.5. The columns at 2.25 and 6.75 are placed the same way. The base is 0.2 larger on
    // each side. Change a size and these sums must be worked out again.
    return {
        .nFoundType = FdnSupport::Piles,
        .dFootB = 4.5,
        .dFootL = 9,
        .dFootT = 1.2,
        .dBaseB = 4.9,
        .dBaseL = 9.4,
        .dBaseT = 0.15,
        .nColShape = columnShape,
        .arrColumn = {{.dB = 1.2, .dL = 2, .dD = 1.4, .dSpace = 2.25}, {.dB = 1.2, .dL = 2, .dD = 1.4, .dSpace = 4.5}},
        .dPileD = 0.5,
        .dPileLen = 11,
        .arrPileRowSpace = {0.75, 1.5, 1.5},
        .arrPileRow = {{0.75, 1.5, 1.5, 1.5, 1.5, 1.5}, {1.5, 2, 2, 2}, {0.75, 1.5, 1.5, 1.5, 1.5, 1.5}},
        .bDimSecondRow = true,
        .dDf = 2.5,
        .bWater = true,
        .dDw = 4.2,
        .arrLayer = {{0, L"Fill", 2, 17, 4, 25, 0},
                     {1, L"Silty clay", 7, 17.5, 8, 0, 45},
                     {3, L"Dense sand", 12.5, 19, 32, 35, 0},
                     {5, L"Weathered rock", 16, 21, 50, 38, 30}}};
}

Shape SpreadFooting(FdnFigure figure)
{
    // The depth of 1.8 is also that of the fill, so the footing rests on the silty sand. Water at
    // 4.9 stays within the sand, which ends at 5.6; this is why only the sand has a saturated
    // weight. The column position of 1.5 is half the width.
    Shape shape{.nCodeId = FdnCode::FirstLayerGamma1,
                .nFigureType = figure,
                .dFootB = 3,
                .dFootL = 3,
                .dFootT = 0.6,
                .dStubH = 1.6,
                .bShearKey = true,
                .dKeyX = 1.2,
                .dKeyB = 0.6,
                .dKeyD = 0.4,
                .arrColumn = {{.dB = 0.5, .dL = 0.5, .dPosX = 1.5}},
                .dDf = 1.8,
                .bWater = true,
                .dDw = 4.9,
                .nGammaSatMode = FdnSaturation::BelowFooting,
                .arrLayer = {{.strName = L"Fill", .dDepth = 1.8, .dGammaT = 17, .dElastic = 8000},
                             {.strName = L"Silty sand",
                              .dDepth = 5.6,
                              .dPhi = 30,
                              .dCohesion = 10,
                              .dGammaT = 18.5,
                              .dGammaSat = 20,
                              .dElastic = 24000}}};
    // Load and pressure belong to this figure alone; the others keep the defaults. A contact
    // length of 2.4 on a width of 3 means that part of the base is lifted.
    if (figure == FdnFigure::Pressure) {
        shape.dLoadAngle = 30;
        shape.nPressShape = 2;
        shape.dPressMax = 280;
        shape.dContactLen = 2.4;
    }
    return shape;
}

Shape InFullContact()
{
    // Asks for the pressure figure, so the load values are already filled in and are replaced
    // below.
    Shape shape = SpreadFooting(FdnFigure::Pressure);
    shape.dLoadAngle = 0;
    // The pressures follow from this eccentricity: with a mean of 150 and 6 * 0.2 / 3 = 0.4, the
    // edges get 150 * 1.4 = 210 and 150 * 0.6 = 90. Both are positive, so the whole base stays in
    // contact.
    shape.dEccB = -0.2;
    shape.nPressShape = 1;
    shape.dPressMax = 210;
    shape.dPressMin = 90;
    return shape;
}

void SetUp(Drawer& drawer, const Canvas& canvas, double areaRatio = 0.8)
{
    CanvasSettings settings = canvas.Settings();
    // Data and dimensions use the same unit, so the figures are written as they were entered.
    settings.lenUnit = settings.dimLenUnit = Metre;
    settings.areaRatio = areaRatio;
    drawer.Set_Canvas(settings, Kilonewton, Kilonewton);
    // Gives steel the colour that the drawer uses for concrete. It is read from the drawer, so
    // this follows Set_Canvas.
    drawer.SetCanvasColor(CanvasRole::Steel, drawer.CanvasColor(CanvasRole::Concrete));
}

// Fits drawer methods that take no rectangle; the flags are the same for each view made here.
auto View(void (Drawer::*entry)(CDC*, const Shape&, bool, bool, bool, bool, bool, bool, int))
{
    return [entry](const Canvas& canvas, const Shape& shape) {
        Drawer drawer;
        SetUp(drawer, canvas);
        (drawer.*entry)(canvas.dc, shape, true, false, true, false, true, false, 0);
    };
}

/// The layer lines reach further to the right than to the left, so the figure is centred `shift` to the left.
auto Figure(void (Drawer::*entry)(CDC*, CRect, const Shape&, bool, bool, bool, bool), int shift)
{
    return [entry, shift](const Canvas& canvas, const Shape& shape) {
        Drawer drawer;
        SetUp(drawer, canvas, 0.85);
        CRect rect = canvas.rect;
        // Moving only the right edge shifts the centre by half as much, hence the factor 2. With
        // 110 on a width of 1400 the right edge goes to 1180 and the centre from 700 to 590.
        rect.right -= 2 * shift;
        (drawer.*entry)(canvas.dc, rect, shape, true, false, false, false);
    };
}

void DrawGeologicColumn(const Canvas& canvas, const Shape& shape)
{
    Drawer drawer;
    SetUp(drawer, canvas);
    // Needs a rectangle and a longer list of flags, so it fits neither View nor Figure.
    drawer.Draw_Section_GeologicalColm(canvas.dc, canvas.rect, shape, true, false, false, false, true, false, 0);
}

void DrawDetailedColumn(const Canvas& canvas, const Shape& shape)
{
    Drawer drawer;
    SetUp(drawer, canvas);
    // Takes the same arguments as the plain column and one more flag at the end.
    drawer.Draw_Section_GeologicalColm_Detail(canvas.dc, canvas.rect, shape, true, false, false, false, true, false, 0,
                                              true);
}

const Family kFootingShapes("foundation", [](const Family& family) {
    using enum FdnColumnShape;
    family.Add("footing_shape_front", PierFooting(Circle), View(&Drawer::Draw_Section_FoundShape_OnFront));
    family.Add("footing_shape_side", PierFooting(Track), View(&Drawer::Draw_Section_FoundShape_OnSide));
    family.Add("footing_shape_top", PierFooting(Track), View(&Drawer::Draw_Section_FoundShape_OnTop));
    family.Add("footing_shape_piles", PierFooting(Rectangle), View(&Drawer::Draw_Section_PileArray));
    family.Add("footing_shape_geologic", PierFooting(Circle), DrawGeologicColumn, {700, 700});
    family.Add("footing_shape_geologic_detail", PierFooting(Circle), DrawDetailedColumn, {1200, 700});

    // The same method serves these figures; the figure type stored in the shape tells them apart.
    const auto bearing = Figure(&Drawer::Draw_Found_Shape_TopAndGeoLayer, 110);
    family.Add("footing_figure_bearing", SpreadFooting(FdnFigure::Bearing), bearing, {1400, 420});
    family.Add("footing_figure_sliding", SpreadFooting(FdnFigure::Sliding), bearing, {1400, 420});
    family.Add("footing_figure_layers", SpreadFooting(FdnFigure::Layers), bearing, {1440, 420});
    // No shift, so the pressure figures use the full canvas.
    const auto pressure = Figure(&Drawer::Draw_Found_Shape_TopAndGeoLayer, 0);
    family.Add("footing_figure_pressure", SpreadFooting(FdnFigure::Pressure), pressure);
    family.Add("footing_figure_pressure_full_contact", InFullContact(), pressure);
    // Reuses the bearing data; what differs is the drawer method and a smaller shift of 20.
    family.Add("footing_figure_settlement", SpreadFooting(FdnFigure::Bearing),
               Figure(&Drawer::Draw_Found_Shape_GeologicalColm, 20), {1000, 420});
});

} // namespace
} // namespace zyr::samples
