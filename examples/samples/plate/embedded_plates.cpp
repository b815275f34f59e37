// Plates cast into a concrete wall, and their results. Lengths are millimetres.

#include "samples/catalogue.h"
#include "samples/plate/analysis.h"
#include "zyrdrawbase/members/plate/zyrdrawbase_embplatedraw.h"

namespace zyr::samples {
namespace {

/// H 400 x 200 x 8 x 13 on a shear plate; the plate of 500 x 700 x 25 has six studs of 22 mm.
ZYRDRAW_EMBPLATE ShearConnection(PlateView view)
{
    // WeldedConnection copies this record, and through it so do the column head and the analysed
    // plates. For the analysis, the plate's sides and the studs have to stay on the 50 mm mesh
    // lines.
    return {.view = view,
            .plateThickness = 25,
            .plateHeight = 700,
            .plateWidth = 500,
            .memberDepth = 400,
            .memberWidth = 200,
            .webThickness = 8,
            .flangeThickness = 13,
            .rootRadius = 16,
            .gap = 20,
            .shearPlateThickness = 12,
            .shearPlateHeight = 280,
            .shearPlateLap = 100,
            .stud = {.diameter = 22, .headDiameter = 35, .headThickness = 10, .length = 200},
            .studs = {{-150, -250}, {150, -250}, {-150, 0}, {150, 0}, {-150, 250}, {150, 250}},
            .concreteThickness = 450};
}

/// The same beam welded on and stiffened, near the wall's left end.
ZYRDRAW_EMBPLATE WeldedConnection(PlateView view)
{
    ZYRDRAW_EMBPLATE plate = ShearConnection(view);
    // The shear plate's sizes remain in the record; the connection kind is what changes.
    plate.connection = EmbPlateConnection::Welded;
    plate.hasBars = plate.hasRibs = plate.ribsAlongX = plate.ribsAlongY = true;
    plate.barDiameter = 25;
    // The bars are added beside the six studs, not in place of them, and Analysed treats both as
    // anchors.
    plate.bars = {{-50, 300}, {50, 300}, {-50, 150}, {50, 150}};
    plate.ribGap = 50;
    plate.ribProjection = 150;
    plate.ribThickness = 13;
    plate.hasEdge.left = true;
    plate.extent.left = 250;
    return plate;
}

ZYRDRAW_EMBPLATE InColumnHead()
{
    ZYRDRAW_EMBPLATE plate = WeldedConnection(PlateView::Plan);
    plate.ribsAlongX = false;
    // These lists replace the whole set of edges and extents, including the left edge and its 250
    // set by WeldedConnection.
    plate.hasEdge = {true, true, true, true};
    plate.extent = {150, 150, 200, 300};
    return plate;
}

ZYRDRAW_EMBPLATE Analysed(PlateView view)
{
    ZYRDRAW_EMBPLATE plate = WeldedConnection(view);
    PlateAnalysis analysis(plate.plateWidth, plate.plateHeight);
    analysis.AddHSection(plate.memberDepth, plate.memberWidth);
    // The ribs start where the H section ends: at 200, half the member's depth, and at 100, half
    // its width. The ones along y run from 200 to 300 and the ones along x from 100 to 200, so
    // each becomes two elements. The literals repeat sizes from ShearConnection and must change
    // with them.
    for (const double y : {-200, 200}) {
        analysis.AddMember({0, y}, {0, 1.5 * y}, ZYRDRAW_RESULT_MODEL_BEAM::RibPlate);
        for (const double x : {-100, 100})
            analysis.AddMember({x, y}, {2 * x, y}, ZYRDRAW_RESULT_MODEL_BEAM::RibPlate);
    }
    // Studs and bars go through the same rule. On a plate 700 high the pressure turns negative
    // above y = 87.5, so the studs at 250 and the bars at 150 and 300 are pulled, while the lower
    // studs keep their bearing.
    for (const CArray<ZYRDRAW_POINT>& anchors : {plate.studs, plate.bars}) {
        for (const ZYRDRAW_POINT& anchor : anchors)
            analysis.AddAnchor(anchor);
    }
    // Taken last, so that the copy holds every member and anchor.
    plate.result = analysis.Result();
    plate.showContours = plate.showLegend = plate.showMesh = true;
    return plate;
}

// The parameter has the type of DrawEmbPlate, so another method can be passed only if its
// signature is the same, as with the report. The closure copies the method and the flag and makes
// a new drawer for each picture.
auto Drawn(decltype(&CZyrDrawBase_EmbPlateDraw::DrawEmbPlate) entry, bool below)
{
    return [=](const Canvas& canvas, const ZYRDRAW_EMBPLATE& plate) {
        CZyrDrawBase_EmbPlateDraw drawer;
        drawer.Set_Canvas(canvas.Settings());
        (drawer.*entry)(canvas.dc, plate, below);
    };
}

const Family kEmbeddedPlates("plate", [](const Family& plate) {
    const auto beside = Drawn(&CZyrDrawBase_EmbPlateDraw::DrawEmbPlate, false);
    // The flag puts the section under the plan, so the picture using it is taller than it is wide.
    const auto below = Drawn(&CZyrDrawBase_EmbPlateDraw::DrawEmbPlate, true);
    const auto report = Drawn(&CZyrDrawBase_EmbPlateDraw::DrawEmbPlateForReport, false);
    plate.Add("embedded_shear", ShearConnection(PlateView::PlanAndSection), beside, {1000, 700});
    plate.Add("embedded_shear_elevation", ShearConnection(PlateView::Section), beside);
    plate.Add("embedded_welded_below", WeldedConnection(PlateView::PlanAndSection), below, {700, 1200});
    plate.Add("embedded_welded_elevation", WeldedConnection(PlateView::Section), beside);
    plate.Add("embedded_welded_plan", InColumnHead(), beside, {700, 800});
    plate.Add("embedded_welded_report", WeldedConnection(PlateView::PlanAndSection), report, {1200, 700});
    // Runs a separate analysis for each view, although only the view differs between them.
    for (const auto& [name, view] : kPlateResultViews)
        plate.Add(std::string("embedded_result_") + name, Analysed(view), beside, {700, 800});
});

} // namespace
} // namespace zyr::samples
